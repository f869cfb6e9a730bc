// "Geral": the item's price table, the proposed unit price and the FIFO campaign.
#include "orders/items/produto/abas_item.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"
#include "shell/banco.h"
#include "shell/pesquisa.h"

namespace karvo::pedidos::item {

namespace {

// The parameter is declared as ftFloat before the value goes in, whatever type the QVariant holds.
// The numeric parameters of this unit's own statements are therefore all bound as one type,
// whether the value comes from a field, a double or an integer.
void numero(TQuery& q, const QString& nome, const QVariant& valor)
{
    TParam& p = q.ParamByName(nome);
    p.DataType = TFieldType::ftFloat;
    p.SetValue(valor);
}

// The LEFT JOIN keeps a table whose type is missing, and NVL turns a missing or null flag into 1.
// A price table that exists therefore always yields one of its own rows here, with "allowed" as
// the default. An empty result means the table itself was not found.
constexpr auto kPermiteAlterarPreco = R"(SELECT /*PRG# 271*/ NVL(TT.PERMITIR_ALTERAR_PRECO, 1) PERMITE
  FROM KARVO_VEN.TABELA_PRECO T
  LEFT JOIN KARVO_VEN.TIPO_TABELA TT ON TT.ID_TIPO_TABELA = T.ID_TIPO_TABELA
 WHERE T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO)";

// The three checks of an item's own price table in one read: the order's payment condition fits it, its
// latest occurrence is no block, and it is the customer's or (for a customer without tables) the agent's.
constexpr auto kValidaTabela = R"(SELECT /*PRG# 271*/
       (SELECT COUNT(*) FROM DUAL
         WHERE EXISTS (SELECT 1
                         FROM KARVO_VEN.TABELA_PRECO_CONDICAO C
                         JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO
                        WHERE T.NUMERO_TABELA = :NUMERO_TABELA AND T.TIPO_PRECO = 'CA'
                          AND C.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO)
            OR EXISTS (SELECT 1
                         FROM KARVO_VEN.ITEM_PRECO IP
                         JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = IP.SEQUENCIAL_TABELA_PRECO
                        WHERE T.NUMERO_TABELA = :NUMERO_TABELA AND T.TIPO_PRECO = 'CO'
                          AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO)
            OR EXISTS (SELECT 1 FROM KARVO_VEN.TABELA_PRECO T
                        WHERE T.NUMERO_TABELA = :NUMERO_TABELA AND T.TIPO_PRECO = 'UN')) CONDICAO,
       (SELECT COUNT(*)
          FROM KARVO_VEN.OCORRENCIA_TABELA_PRECO O
          JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = O.SEQUENCIAL_TABELA_PRECO
         WHERE T.NUMERO_TABELA = :NUMERO_TABELA
           AND O.SITUACAO = 'B'
           AND O.DATA = (SELECT MAX(O2.DATA)
                           FROM KARVO_VEN.OCORRENCIA_TABELA_PRECO O2
                           JOIN KARVO_VEN.TABELA_PRECO T2 ON T2.SEQUENCIAL_TABELA_PRECO = O2.SEQUENCIAL_TABELA_PRECO
                          WHERE T2.NUMERO_TABELA = :NUMERO_TABELA)) BLOQUEADA,
       (SELECT COUNT(*) FROM DUAL
         WHERE EXISTS (SELECT 1
                         FROM KARVO_VEN.TABELA_PRECO_REPRESENTANTE TR
                         JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO
                        WHERE T.NUMERO_TABELA = :NUMERO_TABELA
                          AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
                          AND (:DESCENTRALIZADA <> 1 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)
                          AND NOT EXISTS (SELECT 1 FROM KARVO_FIN.CLIENTE_TABELA_PRECO CT
                                           WHERE CT.CODIGO_CLIENTE = :CODIGO_CLIENTE))
            OR EXISTS (SELECT 1
                         FROM KARVO_FIN.CLIENTE_TABELA_PRECO CT
                         JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO
                        WHERE T.NUMERO_TABELA = :NUMERO_TABELA
                          AND CT.CODIGO_CLIENTE = :CODIGO_CLIENTE
                          AND (:DESCENTRALIZADA <> 1 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA))) DONO
  FROM DUAL)";

// kValidaTabela filters by NUMERO_TABELA while the form works with SEQUENCIAL_TABELA_PRECO, so
// this translates one into the other. As a result the checks take in every price table row
// carrying that number, not just the row chosen in the combo.
constexpr auto kNumeroTabela = R"(SELECT /*PRG# 271*/ T.NUMERO_TABELA
  FROM KARVO_VEN.TABELA_PRECO T
 WHERE T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO)";

// BETWEEN includes both end dates. Company, emission date and product must all match, so an empty
// result does not tell which of them failed. Repeated item rows for a product only add rows, which
// does no harm because the caller asks only whether there are any.
constexpr auto kCampanhaVigente = R"(SELECT /*PRG# 271*/ 1
  FROM KARVO_VEN.CAMPANHA_FIFO C
  JOIN KARVO_VEN.CAMPANHA_FIFO_ITEM CI ON CI.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO
  JOIN KARVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = CI.SEQUENCIAL_PRODUTO
 WHERE C.ID_CAMPANHA_FIFO = :ID_CAMPANHA_FIFO
   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND :DATA_EMISSAO BETWEEN C.DATA_VIGENCIA_INICIAL AND C.DATA_VIGENCIA_FINAL
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

// Company, date and product conditions mirror kCampanhaVigente, so a campaign picked here also
// passes the check made afterwards; change both statements together. EXISTS instead of a join
// keeps a campaign on one line even when several of its item rows match the product.
constexpr auto kPesquisaCampanha = R"(SELECT /*PRG# 271*/ C.ID_CAMPANHA_FIFO "Código", C.DESCRICAO "Descrição",
       C.DATA_VIGENCIA_INICIAL "Vigência Inicial", C.DATA_VIGENCIA_FINAL "Vigência Final"
  FROM KARVO_VEN.CAMPANHA_FIFO C
 WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND :DATA_EMISSAO BETWEEN C.DATA_VIGENCIA_INICIAL AND C.DATA_VIGENCIA_FINAL
   AND EXISTS (SELECT 1
                 FROM KARVO_VEN.CAMPANHA_FIFO_ITEM CI
                 JOIN KARVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = CI.SEQUENCIAL_PRODUTO
                WHERE CI.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO
                  AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)
 ORDER BY C.DATA_VIGENCIA_INICIAL DESC)";

} // namespace

// Rebuilds the list behind the price table combo from the statement given by
// alimentaSqlTabelaPreco, narrowed by the order header. On a new item the header's table is then
// preselected; on an existing item the combo is locked.
void AbaGeral::MontaTabelasDePreco()
{
    TQuery& cab = f.Cabecalho();
    TQuery& q = f.Q_TabelaPreco;
    q.Close();
    QString sql = QStringLiteral("SELECT /*PRG# 271*/ TMP.*\n  FROM (")
        + f.Detalhe.alimentaSqlTabelaPreco(QStringLiteral("P"))
        + QStringLiteral(") TMP\n WHERE TMP.VARIACAO_UNIDADE_VENDIDA = :VARIACAO_UNIDADE_VENDIDA");
    // One flag guards both the extra condition and the binding of its parameter further down.
    // :TIPO_QTDE_NEGOCIADA is added to the text here only when the variation is 1, so the two
    // tests must stay in step.
    const bool porTipo = cab.FieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).AsInteger() == 1;
    if (porTipo)
        sql += QStringLiteral("\n   AND TMP.TIPO_QTDE_NEGOCIADA = :TIPO_QTDE_NEGOCIADA");
    q.SQL().SetText(sql);
    // The order's own values fill the statement's parameters named after header fields.
    for (int i = 0; i < q.Params().Count(); ++i)
        if (TField* c = cab.FindField(q.Params()[i].Name()))
            q.Params()[i].SetValue(c->Value());
    // Comes after the generic loop on purpose: the loop has already copied this header field by
    // name, and this call replaces that binding with one explicitly typed as a float.
    numero(q, QStringLiteral("VARIACAO_UNIDADE_VENDIDA"),
        cab.FieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).AsInteger());
    if (porTipo)
        q.ParamByName(QStringLiteral("TIPO_QTDE_NEGOCIADA"))
            .SetAsString(cab.FieldByName(QStringLiteral("TIPO_QTDE_NEGOCIADA")).AsString());
    q.Open();
    f.cmbTabelaPreco->Refresh();
    if (f.Inserindo()) {
        f.cmbTabelaPreco->SetEnabled(true);
        const QVariant tabela = cab.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).Value();
        q.Locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), tabela);
        // Combo and item field both take the key from the query's current row, so the two agree
        // with each other and with the row the dataset stands on.
        f.cmbTabelaPreco->SetKeyValue(q.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).Value());
        Campo(f, "SEQUENCIAL_TABELA_PRECO").SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).Value());
    } else {
        f.cmbTabelaPreco->SetEnabled(false);
    }
}

// Opening the list and closing it on the same table must not cost the user the product already
// typed, hence the early return. A real change clears product code and name, runs the product exit
// logic on the emptied code and validates the table last, when the new choice is already in the
// form.
void AbaGeral::cmbTabelaPrecoCloseUp()
{
    const double escolhida = f.cmbTabelaPreco->KeyValue().toDouble();
    if (escolhida == f.vSequencialTabelaPreco)
        return;
    f.vSequencialTabelaPreco = escolhida;
    // PrecoPelaQuantidade reads this flag later when deciding whether to look the price up again,
    // so it has to be refreshed with every change of table.
    f.AlteraPreco = PermiteAlterarPreco(escolhida);
    f.EditaItem();
    Campo(f, "CODIGO_PRODUTO").Clear();
    Campo(f, "NOME").Clear();
    Codigo_ProdutoExit();
    validaTabelaPrecoItem();
}

// Catches a change of table that did not pass through the list's close-up. Both handlers compare
// with f.vSequencialTabelaPreco: if close-up moved it from 12 to 15, leaving the combo compares 15
// with 15 and returns, so the product is not cleared a second time.
void AbaGeral::cmbTabelaPrecoExit()
{
    const double escolhida = f.cmbTabelaPreco->KeyValue().toDouble();
    if (escolhida == f.vSequencialTabelaPreco)
        return;
    f.vSequencialTabelaPreco = escolhida;
    f.AlteraPreco = PermiteAlterarPreco(escolhida);
    f.EditaItem();
    Campo(f, "CODIGO_PRODUTO").Clear();
    Campo(f, "NOME").Clear();
    validaTabelaPrecoItem();
}

// No row counts as permission, in line with the NVL default in the statement. Only a flag
// explicitly set to something other than 1 forbids changing the price.
bool AbaGeral::PermiteAlterarPreco(double sequencialTabelaPreco)
{
    TQuery q;
    q.SQL().SetText(QString::fromUtf8(kPermiteAlterarPreco));
    numero(q, QStringLiteral("SEQUENCIAL_TABELA_PRECO"), sequencialTabelaPreco);
    q.Open();
    return q.IsEmpty() || q.Fields(0).AsInteger() == 1;
}

// Never returns false: a failed check shows its warning and calls Abort, which raises a silent
// exception, so the rest of the caller is skipped too. Only the first failing check is reported.
// While the item's table field is still null, the table remembered in f.vSequencialTabelaPreco is
// checked instead.
bool AbaGeral::validaTabelaPrecoItem()
{
    TQuery& cab = f.Cabecalho();
    // The item's own table is the one checked.
    const QVariant tabelaDoItem = Campo(f, "SEQUENCIAL_TABELA_PRECO").IsNull()
        ? QVariant(f.vSequencialTabelaPreco)
        : Campo(f, "SEQUENCIAL_TABELA_PRECO").Value();
    TQuery n;
    n.SQL().SetText(QString::fromUtf8(kNumeroTabela));
    numero(n, QStringLiteral("SEQUENCIAL_TABELA_PRECO"), tabelaDoItem);
    n.Open();
    const QVariant numeroTabela = n.IsEmpty() ? QVariant() : n.Fields(0).Value();

    TQuery q;
    q.SQL().SetText(QString::fromUtf8(kValidaTabela));
    numero(q, QStringLiteral("NUMERO_TABELA"), numeroTabela);
    numero(q, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
        cab.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).Value());
    numero(q, QStringLiteral("CODIGO_REPRESENTANTE"), cab.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value());
    numero(q, QStringLiteral("CODIGO_CLIENTE"), cab.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    numero(q, QStringLiteral("CODIGO_EMPRESA"), cab.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    // With 1 here, the ownership check also requires the table to belong to the order's company.
    // Any other number makes ":DESCENTRALIZADA <> 1" true and so drops the company test.
    numero(q, QStringLiteral("DESCENTRALIZADA"), f.Detalhe.TabelaPrecoDescentralizada());
    q.Open();
    // What satisfies this depends on TIPO_PRECO: 'UN' accepts any payment condition, 'CA' needs
    // the condition linked to the table, and 'CO' needs at least one item price with that
    // condition, not necessarily for this product.
    if (q.FieldByName(QStringLiteral("CONDICAO")).AsInteger() == 0) {
        MessageDlg(QStringLiteral("Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela "
                                  "de preço informada neste Item !"),
            mtWarning, {mbOK});
        Abort();
    }
    // Only occurrences on the latest date count. A block followed by a later occurrence of another
    // kind no longer stops the item, whereas a block sharing the latest date with other
    // occurrences still does.
    if (q.FieldByName(QStringLiteral("BLOQUEADA")).AsInteger() > 0) {
        MessageDlg(
            QStringLiteral("Não é possível realizar esta operação com uma Tabela Bloqueada!"), mtWarning, {mbOK});
        Abort();
    }
    // The agent's tables count only for a customer with no row at all in CLIENTE_TABELA_PRECO. A
    // single table of the customer's own rules out all those held through the agent.
    if (q.FieldByName(QStringLiteral("DONO")).AsInteger() == 0) {
        MessageDlg(
            QStringLiteral("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"), mtWarning, {mbOK});
        Abort();
    }
    return true;
}

// The argument is unnamed and unused: the product comes from f.sequencial_produto and the table
// from f.vSequencialTabelaPreco, so both must be current before the call. The description is
// emptied first so that an old one does not remain if the lookup raises.
double AbaGeral::BuscaPrecoTabela(const QString&)
{
    f.lb_descricao_preco->SetCaption(QString());
    // The figure shown may be stale or empty: anything but a positive number is computed again first.
    const std::optional<double> mostrado = TryStrToFloat(f.lbMedia->Caption());
    if (!mostrado || *mostrado <= 0)
        CalculaMedia();
    // The caption is read afresh instead of reusing the number parsed above, because CalculaMedia
    // may have run in between.
    const double fator = FatorDaMedia(f.lbMedia->Caption());

    TQuery& cab = f.Cabecalho();
    ParametrosDoPreco p;
    p.sequencialTabelaPreco = f.vSequencialTabelaPreco;
    p.sequencialProduto = f.sequencial_produto;
    p.sequencialLinha = f.Detalhe.sequencial_linha();
    p.sequencialItemPedido = Campo(f, "SEQUENCIAL_ITEM_PEDIDO").Value();
    p.idCampanhaFifo = Campo(f, "ID_CAMPANHA_FIFO").Value();
    // The price is asked for either by expected quantity or by weight, and the unused figure is
    // sent as 0. In the first mode the larger quantity wins: with 100 expected, an item total of
    // 120 sends 120, while a total of 80 sends 100.
    if (f.Detalhe.vExibirQtdeNegociadaMixProduto()) {
        const double prevista = cab.FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).AsFloat();
        const double total = Campo(f, "TOTAL_QUANTIDADE_ITEM").AsFloat();
        p.peso = 0;
        p.quantidadePrevista = total > prevista ? total : prevista;
    } else {
        const bool porPeso = Campo(f, "TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("P");
        p.peso = PesoParaPreco(porPeso, Campo(f, "QUANTIDADE").AsFloat(), fator);
        p.quantidadePrevista = 0;
    }
    const PropostaDePreco proposta = PropoePreco(f.Detalhe.PrecoDoProduto(p));
    // Table price and description are left in the form as side effects. The proposed price is only
    // returned; writing it to VALOR_UNITARIO is up to the caller.
    f.v_preco_tabela = proposta.precoTabela;
    f.lb_descricao_preco->SetCaption(proposta.descricao);
    return proposta.preco;
}

// Gathers the state of item, order and settings into one structure and leaves the decision to
// BuscaPrecoNaSaidaDaQuantidade. When that says no, VALOR_UNITARIO stays exactly as it was.
void AbaGeral::PrecoPelaQuantidade()
{
    CondicaoPreco c;
    c.qtdeNegociadaPorItem = f.Detalhe.vQtdeNegociadaPorItem();
    c.inserindo = f.Inserindo();
    c.alteraPreco = f.AlteraPreco;
    c.condicaoDescontoAcrescer = CampoCabecalho(f, "CONDICAO_DESCONTO_ACRESCER").AsInteger() == 1;
    c.exigeQtdeAuxiliar = f.Detalhe.vExigeInfQtdeAuxiliar() == 1;
    // Null and zero differ here: a unit value of 0 counts as filled in.
    c.valorUnitarioNulo = Campo(f, "VALOR_UNITARIO").IsNull();
    c.temCampanha = Campo(f, "ID_CAMPANHA_FIFO").AsFloat() != 0;
    if (BuscaPrecoNaSaidaDaQuantidade(c))
        Campo(f, "VALOR_UNITARIO").SetAsFloat(BuscaPrecoTabela(Campo(f, "CODIGO_PRODUTO").AsString()));
}

// The campaign is taken from the item's field, not from an argument, so ID_CAMPANHA_FIFO must be
// set before the call. Only the product code is passed in, and it is trimmed just as in the
// campaign search.
bool AbaGeral::CampanhaVigente(const QString& codigoProduto)
{
    TQuery& cab = f.Cabecalho();
    TQuery q;
    q.SQL().SetText(QString::fromUtf8(kCampanhaVigente));
    numero(q, QStringLiteral("ID_CAMPANHA_FIFO"), Campo(f, "ID_CAMPANHA_FIFO").Value());
    numero(q, QStringLiteral("CODIGO_EMPRESA"), cab.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    q.ParamByName(QStringLiteral("DATA_EMISSAO"))
        .SetAsDateTime(cab.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigoProduto.trimmed());
    q.Open();
    return !q.IsEmpty();
}

void AbaGeral::B_CampanhaClick()
{
    f.edtI_CamanhaFIFO->SetFocus();
    TQuery& cab = f.Cabecalho();
    // The product code, the emission date and the company go to the statement as values, never as text.
    const ValoresPesquisa valores{
        {QStringLiteral("CODIGO_EMPRESA"), cab.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()},
        {QStringLiteral("DATA_EMISSAO"), cab.FieldByName(QStringLiteral("DATA_EMISSAO")).Value()},
        {QStringLiteral("CODIGO_PRODUTO"), Campo(f, "CODIGO_PRODUTO").AsString().trimmed()}};
    // The search form is a shared object, so its caption is borrowed for this search and put back
    // on both the normal and the exception path. Otherwise the next search would open under the
    // campaign title.
    F_PesquisaGlobal5->SetCaption(QStringLiteral("Pesquisa Campanha FIFO"));
    QVariant escolhida;
    try {
        escolhida = F_PesquisaGlobal5->Open(QString::fromUtf8(kPesquisaCampanha), 1, 2, 3, pgWordSearch, {}, valores);
    } catch (...) {
        F_PesquisaGlobal5->SetCaption(QStringLiteral("Pesquisa"));
        throw;
    }
    F_PesquisaGlobal5->SetCaption(QStringLiteral("Pesquisa"));
    // Leaving the search without a choice returns before EditaItem, so the item is neither put
    // into edit nor changed.
    if (!escolhida.isValid() || escolhida.isNull() || escolhida.toString().isEmpty())
        return;
    f.EditaItem();
    Campo(f, "ID_CAMPANHA_FIFO").SetValue(escolhida);
    // A picked campaign goes through the same path as a typed one, which checks it and fills in
    // the description and the price.
    edtI_CamanhaFIFOExit();
}

// Looks up the description first, then the validity, and only then writes to the item. A null or
// zero campaign means none: the description is blanked and the unit value is left alone.
void AbaGeral::edtI_CamanhaFIFOExit()
{
    const QVariant campanha = Campo(f, "ID_CAMPANHA_FIFO").Value();
    if (Campo(f, "ID_CAMPANHA_FIFO").AsFloat() != 0) {
        const QVariant descricao = BuscaCampo(QStringLiteral("KARVO_VEN.CAMPANHA_FIFO"), QStringLiteral("DESCRICAO"),
            QStringLiteral("ID_CAMPANHA_FIFO"), {}, campanha);
        if (descricao.isValid() && !descricao.isNull()) {
            // Runs before EditaItem, so a campaign refused here leaves description and unit value
            // untouched.
            if (!CampanhaVigente(Campo(f, "CODIGO_PRODUTO").AsString())) {
                MessageDlg(QStringLiteral("Data de vigência da campanha ") + Campo(f, "ID_CAMPANHA_FIFO").AsString()
                        + QStringLiteral(" está fora da data de emissão deste pedido!"),
                    mtWarning, {mbOK});
                if (f.ActiveControl() != f.edtI_CamanhaFIFO)
                    f.edtI_CamanhaFIFO->SetFocus();
                Abort();
            }
            f.EditaItem();
            Campo(f, "DESCRICAO_CAMPANHA").SetValue(descricao);
            // BuscaPrecoTabela passes the item's campaign to the price lookup, so a change of
            // campaign needs a new price. Without this the unit value would still be the one
            // proposed for the previous campaign.
            Campo(f, "VALOR_UNITARIO").SetAsFloat(BuscaPrecoTabela(Campo(f, "CODIGO_PRODUTO").AsString()));
        } else if (f.edtI_CamanhaFIFO->CanFocus()) {
            MessageDlg(QStringLiteral("Não foi localizado Campanha. Por favor verifique."), mtWarning, {mbOK});
            // The description is cleared before Abort, so that the previous campaign's text does
            // not stay beside a code that was not found.
            f.EditaItem();
            Campo(f, "DESCRICAO_CAMPANHA").Clear();
            if (f.ActiveControl() != f.edtI_CamanhaFIFO)
                f.edtI_CamanhaFIFO->SetFocus();
            Abort();
        }
    } else {
        f.EditaItem();
        Campo(f, "DESCRICAO_CAMPANHA").SetAsString(QString());
    }
    // Reached with a valid campaign as well as with none, but not after an Abort above. Both a
    // typed code and a resolved f.sequencial_produto are required, since a code alone may not have
    // been matched to a product yet.
    if (!Campo(f, "CODIGO_PRODUTO").AsString().trimmed().isEmpty() && f.sequencial_produto > 0)
        AtualizaDisponibilidade();
}

} // namespace karvo::pedidos::item

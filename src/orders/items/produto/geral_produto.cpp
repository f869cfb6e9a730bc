// "Geral": the product code, its search and the two stock panels.
#include "orders/items/produto/abas_item.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "shell/pesquisa.h"

namespace karvo::pedidos::item {

namespace {

// Numbers that may be null still reach the server typed.
void numero(TQuery& q, const QString& nome, const QVariant& valor)
{
    TParam& p = q.ParamByName(nome);
    p.DataType = TFieldType::ftFloat;
    p.SetValue(valor);
}

// Matches only when the code is in the given price table, and the constant 1 is all it returns
// because Codigo_ProdutoExit just asks whether a row came back. The two fragments below are
// appended to it as further AND conditions, so it must keep ending inside its WHERE clause.
constexpr auto kProdutoDaTabela = R"(SELECT /*PRG# 271*/ 1
  FROM KARVO_VEN.ITEM_PRECO IP
  JOIN KARVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
 WHERE IP.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";
constexpr auto kPelaCondicao = R"(
   AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO)";
// Narrows the match by material, not by product: a product passes when its CODIGO_MATERIAL appears
// on the returned invoice, even if several products share that material.
constexpr auto kDaNotaDevolvida = R"(
   AND P.CODIGO_MATERIAL IN (SELECT I.CODIGO_MATERIAL
                               FROM KARVO_MAT.ITEM_ENTRADA I
                              WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA_DEVOLUCAO))";

// The product as the item takes it: one read for its defaults, name, line, key and material.
constexpr auto kProduto
    = R"(SELECT /*PRG# 271*/ P.SEQUENCIAL_PRODUTO, P.DESCRICAO, P.CODIGO_MATERIAL, P.SEQUENCIAL_LINHA,
       P.TIPO_UNIDADE_EXPEDICAO, U.DESCRICAO DESCRICAO_UNIDADE, P.FORMA_EXPEDICAO_PADRAO,
       NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE, M.TIPO_MATERIAL,
       NVL(P.PERMITE_PRODUCAO_ENCOMENDA, 0) PERMITE_PRODUCAO_ENCOMENDA,
       NVL(P.PERMITE_CARREGAR_PRODUCAO_DIA, 0) PERMITE_CARREGAR_PRODUCAO_DIA, P.TIPO_CLASSIFICACAO
  FROM KARVO_VEN.PRODUTO P
  LEFT JOIN KARVO_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA
  LEFT JOIN KARVO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

// One row answers two questions in Codigo_ProdutoExit. Its presence means the line is released to
// the agent, and its DESCONTO decides whether the discount box opens. NVL turns a null discount
// into 0, so a released line without a discount still gives a row.
constexpr auto kLinhaDoAgente = R"(SELECT /*PRG# 271*/ NVL(L.DESCONTO, 0) DESCONTO
  FROM KARVO_VEN.LINHA_REPRESENTANTE L
 WHERE L.SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA
   AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)";

// The material's latest block record: rows of its greatest date.
constexpr auto kVerifica = R"(SELECT /*PRG# 271*/ H.TIPO
  FROM KARVO_MAT.HISTORICO_BLOQUEIO_MATERIAL H
 WHERE H.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND H.DATA = (SELECT MAX(X.DATA)
                   FROM KARVO_MAT.HISTORICO_BLOQUEIO_MATERIAL X
                  WHERE X.CODIGO_MATERIAL = :CODIGO_MATERIAL)
 ORDER BY H.ID_HISTORICO_BLOQUEIO_MATERIAL DESC)";

// Finds the customer's own code for this product from earlier orders of the same customer and
// company. The newest order comes first and, within it, the newest item, so the caller takes the
// first row. The order being edited is left out by its key.
constexpr auto kCodigoProdutoClienteAnterior = R"(SELECT /*PRG# 271*/ I.CODIGO_PRODUTO_CLIENTE
  FROM KARVO_VEN.ITEM_PEDIDO I
  JOIN KARVO_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
  JOIN KARVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.CODIGO_PRODUTO_CLIENTE IS NOT NULL
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND PE.SEQUENCIAL_PEDIDO <> :SEQUENCIAL_PEDIDO
   AND PE.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND PE.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY PE.SEQUENCIAL_PEDIDO DESC, I.SEQUENCIAL_ITEM_PEDIDO DESC)";

// An existence test: a row comes back only if one campaign covers the company, the agent, the
// price table and the product together and its validity includes the issue date, both end dates
// counted.
constexpr auto kCampanhaDoProduto = R"(SELECT /*PRG# 271*/ 1
  FROM KARVO_VEN.CAMPANHA_FIFO C
  JOIN KARVO_VEN.CAMPANHA_FIFO_REPRESENTANTE CR ON CR.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO
  JOIN KARVO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KARVO_VEN.CAMPANHA_FIFO_TABELA_PRECO CT ON CT.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO
  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO
  JOIN KARVO_VEN.CAMPANHA_FIFO_ITEM CI ON CI.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO
  JOIN KARVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = CI.SEQUENCIAL_PRODUTO
 WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND :DATA_EMISSAO BETWEEN C.DATA_VIGENCIA_INICIAL AND C.DATA_VIGENCIA_FINAL
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_REPRESENTANTE
   AND T.NUMERO_TABELA = :NUMERO_TABELA
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

// The commercial stock of one product in the configured stock version.
constexpr auto kEstoqueVenda = R"(SELECT /*PRG# 271*/ S.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA,
       S.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO,
       NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA
  FROM TABLE(KARVO_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(:CODIGO_EMPRESA, :CODIGO_ALMOXARIFADO,
                 (SELECT X.CODIGO_MATERIAL FROM KARVO_VEN.PRODUTO X WHERE X.CODIGO_PRODUTO = :CODIGO_PRODUTO),
                 TRUNC(SYSDATE))) S
  JOIN KARVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = S.SEQUENCIAL_PRODUTO
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND (SELECT NVL(C.VERSAO_ESTOQUE_COMERCIAL, 1) FROM KARVO.CONFIG_KARVO C WHERE ROWNUM = 1) = 1
UNION ALL
SELECT S.QUANTIDADE_DISPONIVEL DISPONIVEL_CAIXA, S.PESO_DISPONIVEL DISPONIVEL_PESO,
       NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA
  FROM TABLE(KARVO_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL(:CODIGO_ALMOXARIFADO,
                 (SELECT X.CODIGO_MATERIAL FROM KARVO_VEN.PRODUTO X WHERE X.CODIGO_PRODUTO = :CODIGO_PRODUTO),
                 TRUNC(SYSDATE), :DATA_EMBARQUE)) S
  JOIN KARVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = S.SEQUENCIAL_PRODUTO
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND (SELECT NVL(C.VERSAO_ESTOQUE_COMERCIAL, 1) FROM KARVO.CONFIG_KARVO C WHERE ROWNUM = 1) = 2)";

// The weight is the available count times the product's net weight: 10 available at 2.5 each gives
// 25. A null net weight counts as 0, so the weight shows 0 while the count stays right.
constexpr auto kDisponibilidade = R"(SELECT /*PRG# 271*/ KARVO_VEN.PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA(
           :p_codigo_empresa, :p_sequencial_produto, :p_sequencial_regiao_venda, :p_sequencial_setor_venda,
           :p_data, :p_id_campanha_fifo) DISPONIVEL,
       KARVO_VEN.PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA(
           :p_codigo_empresa, :p_sequencial_produto, :p_sequencial_regiao_venda, :p_sequencial_setor_venda,
           :p_data, :p_id_campanha_fifo) * NVL(P.PESO_LIQUIDO, 0) DISPONIVEL_PESO,
       NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA
  FROM KARVO_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO = :p_sequencial_produto)";

// Has no WHERE clause of its own: B_ProdutoClick adds one only when it has conditions, then the
// GROUP BY and ORDER BY. A WHERE placed here would clash with the one added there.
constexpr auto kPesquisaProduto
    = R"(SELECT /*PRG# 271*/ SUBSTR(P.DESCRICAO, 0, 70) "Descrição", P.CODIGO_PRODUTO "Código"
  FROM KARVO_VEN.PRODUTO P
  JOIN KARVO_VEN.LINHA_REPRESENTANTE L ON L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA
                                      AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
  JOIN KARVO_VEN.ITEM_PRECO IP ON IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
                              AND IP.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO)";

// Trimmed so that a code of blanks counts as empty and "A1 " equals "A1" when the old and new
// codes are compared.
QString codigoDe(TF_DigitacaoPedidoDetalheProduto& f)
{
    return Campo(f, "CODIGO_PRODUTO").AsString().trimmed();
}

void focaProduto(TF_DigitacaoPedidoDetalheProduto& f)
{
    // A box that already has the focus is left alone, and one that is disabled or hidden is
    // skipped, since focusing it would fail.
    if (f.ActiveControl() != f.Codigo_Produto && f.Codigo_Produto->CanFocus())
        f.Codigo_Produto->SetFocus();
}

void formataEstoque(TQuery& q)
{
    // Serves both stock queries, whose columns differ: one has DISPONIVEL_CAIXA, the other
    // DISPONIVEL, and both have DISPONIVEL_PESO. FindField gives null for a name the query lacks,
    // so that name is passed over. The format shows 1234.5 with a thousands separator and three
    // decimals.
    for (const char* c : {"DISPONIVEL_CAIXA", "DISPONIVEL_PESO", "DISPONIVEL"})
        if (TField* campo = q.FindField(QString::fromLatin1(c)))
            campo->DisplayFormat = QStringLiteral(",0.000");
}

// The panels show the figures in their format from the first paint.
void abreFormatado(TQuery& q)
{
    // Opening fires the AfterOpen handler set in the constructor, which formats the fields while
    // the bound controls are still held back. Releasing them only afterwards keeps unformatted
    // figures off the screen.
    q.DisableControls();
    try {
        q.Open();
    } catch (...) {
        // A failed open must undo DisableControls as well, or the panel would stay frozen after
        // the error. The exception then goes on to the caller.
        q.EnableControls();
        throw;
    }
    q.EnableControls();
}

} // namespace

// Sets the SQL of both panels once, so the later methods only bind parameters and reopen. The
// formatting hangs on AfterOpen and is applied again at each open. The handlers capture this, so
// the tab object must live as long as the form's queries can still open.
AbaGeral::AbaGeral(TF_DigitacaoPedidoDetalheProduto& form)
    : f(form)
{
    f.Q_Estoque_venda.SQL().SetText(QString::fromUtf8(kEstoqueVenda));
    f.Q_Estoque_venda.AfterOpen = [this](TDataSet&) { formataEstoque(f.Q_Estoque_venda); };
    f.Q_Disponibilidade.SQL().SetText(QString::fromUtf8(kDisponibilidade));
    f.Q_Disponibilidade.AfterOpen = [this](TDataSet&) { formataEstoque(f.Q_Disponibilidade); };
}

void AbaGeral::Codigo_ProdutoEnter()
{
    // Keeps the code as it stood on entry. Codigo_ProdutoExit compares against it to tell a
    // changed product from a mere pass through the box, and applies some product defaults only on
    // a change.
    f.Old_produto = codigoDe(f);
    f.DBEdit3->SetEnabled(true);
}

// Builds the product search with the same limits that Codigo_ProdutoExit checks later (price
// table, payment condition, returned invoice), so the list offers what the exit will accept. It
// also joins the agent's lines, which the exit tests with a separate query.
void AbaGeral::B_ProdutoClick()
{
    if (!f.B_Produto->Enabled())
        return;
    // The focus moves first, so that an enter event can record the old code in Old_produto before
    // the chosen one replaces it.
    f.Codigo_Produto->SetFocus();
    TQuery& cab = f.Cabecalho();
    QString sql = QString::fromUtf8(kPesquisaProduto);
    ValoresPesquisa valores{
        {QStringLiteral("CODIGO_REPRESENTANTE"), cab.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value()},
        {QStringLiteral("SEQUENCIAL_TABELA_PRECO"), f.vSequencialTabelaPreco}};
    QStringList condicoes;
    // Each condition is added together with its value, so the SQL text and the parameter list stay
    // in step. With TIPO_PRECO "CO" and a returned invoice, both conditions end up joined by AND.
    if (cab.FieldByName(QStringLiteral("TIPO_PRECO")).AsString() == QLatin1String("CO")) {
        condicoes << QStringLiteral("IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO");
        valores.emplace_back(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
            cab.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).Value());
    }
    if (cab.FieldByName(QStringLiteral("NOTA_DEVOLUCAO")).AsFloat() > 0) {
        condicoes << QStringLiteral("P.CODIGO_MATERIAL IN (SELECT I.CODIGO_MATERIAL FROM KARVO_MAT.ITEM_ENTRADA I "
                                    "WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA_DEVOLUCAO)");
        valores.emplace_back(
            QStringLiteral("NOTA_DEVOLUCAO"), cab.FieldByName(QStringLiteral("NOTA_DEVOLUCAO")).Value());
    }
    if (!condicoes.isEmpty())
        sql += QStringLiteral("\n WHERE ") + condicoes.join(QStringLiteral("\n   AND "));
    // A product can have several price rows in one table, for instance one per payment condition.
    // Grouping brings these down to one line per description and code. ORDER BY 1 sorts by the
    // description, the first column.
    sql += QStringLiteral("\n GROUP BY SUBSTR(P.DESCRICAO, 0, 70), P.CODIGO_PRODUTO\n ORDER BY 1");
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 2, 1, 3, pgWordSearch, {}, valores);
    // A search closed without a choice leaves the item untouched, not even put into editing.
    if (!escolhido.isValid() || escolhido.isNull() || escolhido.toString().isEmpty())
        return;
    f.EditaItem();
    Campo(f, "CODIGO_PRODUTO").SetValue(escolhido);
    // Called directly because the focus is still in the code box, so no exit event would validate
    // the chosen product and fill in its data.
    Codigo_ProdutoExit();
}

// Validates the typed code and spreads the product over the item. The checks run in order: price
// table, agent's line, blocked material. Only a code that passes them reaches the price, the
// commission, the stock and the campaigns. Two of the checks end in Abort, which raises a silent
// exception and so also stops a caller such as B_ProdutoClick.
void AbaGeral::Codigo_ProdutoExit()
{
    // Closed before anything else, so an early end through an empty or refused code does not leave
    // the former product's figures in the panel.
    f.Q_Disponibilidade.Close();
    const QString codigo = codigoDe(f);
    // An empty code is allowed and raises no message. The commission is still worked out, the
    // campaign panel is hidden, and the checks below are skipped.
    if (codigo.isEmpty()) {
        PassoComissao();
        f.PnlItemPedidoCampanhaFIFO->SetVisible(false);
        f.HabilitaFormaExpedicao();
        forms::ProcessMessages();
        return;
    }
    TQuery& cab = f.Cabecalho();
    f.New_produto = codigo;

    // The product must be in the item's price table (for the condition, from the returned invoice).
    {
        TQuery q;
        QString sql = QString::fromUtf8(kProdutoDaTabela);
        // The two flags drive both the SQL text and the binding below. A parameter is set only
        // when the fragment that names it has been appended.
        const bool porCondicao = cab.FieldByName(QStringLiteral("TIPO_PRECO")).AsString() == QLatin1String("CO");
        const bool devolucao = cab.FieldByName(QStringLiteral("NOTA_DEVOLUCAO")).AsFloat() > 0;
        if (porCondicao)
            sql += QString::fromUtf8(kPelaCondicao);
        if (devolucao)
            sql += QString::fromUtf8(kDaNotaDevolvida);
        q.SQL().SetText(sql);
        numero(q, QStringLiteral("SEQUENCIAL_TABELA_PRECO"), f.vSequencialTabelaPreco);
        q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigo);
        if (porCondicao)
            numero(q, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                cab.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).Value());
        if (devolucao)
            numero(q, QStringLiteral("NOTA_DEVOLUCAO"), cab.FieldByName(QStringLiteral("NOTA_DEVOLUCAO")).Value());
        q.Open();
        // The code and name are cleared before the message appears, so the refused product is no
        // longer in the item while the user reads it.
        if (q.IsEmpty()) {
            f.EditaItem();
            Campo(f, "CODIGO_PRODUTO").Clear();
            Campo(f, "NOME").Clear();
            focaProduto(f);
            MessageDlg(QStringLiteral("Este produto não pertence à tabela de preço selecionada ! "), mtWarning, {mbOK});
            Abort();
        }
    }

    TQuery produto;
    produto.SQL().SetText(QString::fromUtf8(kProduto));
    produto.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigo);
    produto.Open();
    // Gives a reference to a field of the local query, so it reads the current row and is valid
    // only while produto is open in this method.
    auto p = [&produto](const char* nome) -> TField& { return produto.FieldByName(QString::fromLatin1(nome)); };
    const bool existe = !produto.IsEmpty();

    f.EditaItem();
    // Defaults go only to a new item whose code changed and whose order has no returned invoice. A
    // stored item, or a code merely passed through, keeps what the user set.
    if (f.Inserindo() && f.New_produto != f.Old_produto && cab.FieldByName(QStringLiteral("NOTA_DEVOLUCAO")).IsNull()
        && existe) {
        // The first case that fits wins. Material type "S" or the simplified manual process fixes
        // "B" and locks the choice. A visible export group also gives "B" but leaves the choice
        // open. Otherwise the product's own default decides: "L" stays "L", and anything else,
        // null included, becomes "B".
        if (p("TIPO_MATERIAL").AsString() == QLatin1String("S") || f.Detalhe.ProcessoSimplificadoExpedicaoManual()) {
            f.rgModoEmbarque->SetEnabled(false);
            Campo(f, "MODO_EMBARQUE").SetAsString(QStringLiteral("B"));
        } else if (f.Exportacao->AbaEGrupoVisiveis()) {
            Campo(f, "MODO_EMBARQUE").SetAsString(QStringLiteral("B"));
        } else {
            Campo(f, "MODO_EMBARQUE")
                .SetAsString(p("FORMA_EXPEDICAO_PADRAO").AsString() == QLatin1String("L") ? QStringLiteral("L")
                                                                                          : QStringLiteral("B"));
        }
        // The product's permission counts only when the order detail works with production on
        // demand; otherwise the flag is 0 whatever the product says.
        Campo(f, "PRODUTO_ENCOMENDA")
            .SetAsInteger(f.Detalhe.vProducaoSobEncomenda() ? p("PERMITE_PRODUCAO_ENCOMENDA").AsInteger() : 0);
        Campo(f, "DESC_UNIDADE_PRODUTO").SetValue(p("DESCRICAO_UNIDADE").Value());
        Campo(f, "TIPO_UNIDADE_MEDIDA").SetValue(p("TIPO_UNIDADE_EXPEDICAO").Value());
        Campo(f, "CODIGO_UNIDADE_MEDIDA").SetValue(p("UNIDADE").Value());
        f.vUnidadeMedida = p("TIPO_UNIDADE_EXPEDICAO").AsString() == QLatin1String("U") ? QStringLiteral("UN")
                                                                                        : QStringLiteral("KG");
    }

    // The product's line must be released to the order's agent.
    TQuery linha;
    linha.SQL().SetText(QString::fromUtf8(kLinhaDoAgente));
    // A product without a line binds null here, which equals nothing in SQL, so it finds no row
    // and is refused like a line that was not released.
    numero(linha, QStringLiteral("SEQUENCIAL_LINHA"), p("SEQUENCIAL_LINHA").Value());
    numero(
        linha, QStringLiteral("CODIGO_REPRESENTANTE"), cab.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value());
    linha.Open();
    if (linha.IsEmpty()) {
        MessageDlg(QStringLiteral("Este produto pertence a uma linha que não está liberada para o agente.\n"
                                  "Verifique as preferências do cadastro do agente."),
            mtWarning, {mbOK});
        Campo(f, "CODIGO_PRODUTO").Clear();
        focaProduto(f);
        // A plain return, unlike the Abort of the price table check: no exception reaches the
        // caller, and the price, stock and campaign steps below are skipped.
        return;
    }

    // Runs for stored items too, but only when the code differs from the one on entry, so passing
    // through the box keeps a destination already chosen. For a product not classified "CCO" the
    // destination controls are hidden and their values cleared, so no hidden value stays in the
    // item.
    if (codigo != f.Old_produto) {
        Campo(f, "PERMITE_CARREGAR_PRODUCAO_DIA").SetValue(p("PERMITE_CARREGAR_PRODUCAO_DIA").Value());
        const bool cco = p("TIPO_CLASSIFICACAO").AsString() == QLatin1String("CCO");
        for (TControl* c :
            std::initializer_list<TControl*>{f.lblDestinoAbate, f.dbedtDestinoAbate, f.btnDestinoAbate, f.DBText15})
            c->SetVisible(cco);
        if (!cco) {
            Campo(f, "ID_DESTINO_ABATE").Clear();
            Campo(f, "DESCRICAO_DESTINO_ABATE").Clear();
        }
    }
    Campo(f, "NOME").SetValue(p("DESCRICAO").Value());

    // A blocked material may not be sold.
    {
        TQuery verifica(QStringLiteral("Q_Verifica"));
        verifica.SQL().SetText(QString::fromUtf8(kVerifica));
        numero(verifica, QStringLiteral("CODIGO_MATERIAL"), p("CODIGO_MATERIAL").Value());
        verifica.Open();
        // Several records can share the latest date; the query puts the highest id first and only
        // that row is read. A "B" followed by another type on the same date therefore does not
        // block. A material with no history passes.
        if (!verifica.IsEmpty() && verifica.Fields(0).AsString() == QLatin1String("B")) {
            MessageBox(QStringLiteral("Não é possível realizar esta operação com um material bloqueado"),
                QStringLiteral("Material bloqueado"), MB_OK | MB_ICONWARNING);
            focaProduto(f);
            Abort();
        }
    }

    const bool desconto = linha.Fields(0).AsFloat() != 0;
    // The box opens only if the agent's discount for this line is not zero, and turns grey
    // otherwise. A discount of 5 opens it; 0 or null closes it.
    f.DBEdit5->SetEnabled(desconto);
    f.DBEdit5->SetColor(desconto ? QColor(Qt::white) : QColor(192, 192, 192));

    if (existe && !p("SEQUENCIAL_LINHA").IsNull())
        f.Detalhe.SetSequencialLinha(p("SEQUENCIAL_LINHA").AsFloat());
    // Must be set before AtualizaDisponibilidade, which takes the product from this field and not
    // from a parameter.
    f.sequencial_produto = existe ? p("SEQUENCIAL_PRODUTO").AsFloat() : 0;
    if (existe)
        AtualizaDisponibilidade();
    const QVariant unidade = p("UNIDADE").Value();

    // Gathers the facts that decide whether the table price is fetched again; the decision itself
    // is made by BuscaPrecoNaSaidaDoProduto.
    CondicaoPreco c;
    c.qtdeNegociadaPorItem = f.Detalhe.vQtdeNegociadaPorItem();
    c.inserindo = f.Inserindo();
    c.alteraPreco = f.AlteraPreco;
    c.condicaoDescontoAcrescer = cab.FieldByName(QStringLiteral("CONDICAO_DESCONTO_ACRESCER")).AsInteger() == 1;
    c.valorUnitarioNulo = Campo(f, "VALOR_UNITARIO").IsNull();
    // Compares with the field's value before the pending edit, not with Old_produto. If a stored A
    // becomes B and the user enters and leaves the box again, Old_produto is already B, yet the
    // product still counts as changed. TextOf brings the old value to the same text form as the
    // code.
    c.produtoMudou = codigo != Campo(f, "CODIGO_PRODUTO").TextOf(Campo(f, "CODIGO_PRODUTO").OldValue()).trimmed();
    if (c.inserindo && !c.qtdeNegociadaPorItem && f.Detalhe.vExigeInfQtdeAuxiliar() == 1)
        Campo(f, "CODIGO_UNIDADE_MEDIDA").SetValue(unidade);
    if (BuscaPrecoNaSaidaDoProduto(c))
        Campo(f, "VALOR_UNITARIO").SetAsFloat(BuscaPrecoTabela(codigo));

    PassoComissao();
    Estoque_Vendas(codigo);

    // Suggests the customer's code from the latest earlier order, and only into an empty box, so a
    // code already typed is never overwritten.
    if (f.Detalhe.vExigeInfPedidoCompraXML() == 1 && f.edtCodigoProdutoCliente->Text().isEmpty()) {
        TQuery anterior(QStringLiteral("Q_CodigoProdutoClienteAnterior"));
        anterior.SQL().SetText(QString::fromUtf8(kCodigoProdutoClienteAnterior));
        anterior.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigo);
        numero(anterior, QStringLiteral("SEQUENCIAL_PEDIDO"),
            cab.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
        numero(anterior, QStringLiteral("CODIGO_CLIENTE"), cab.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        numero(anterior, QStringLiteral("CODIGO_EMPRESA"), cab.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        anterior.Open();
        if (!anterior.IsEmpty())
            Campo(f, "CODIGO_PRODUTO_CLIENTE").SetValue(anterior.Fields(0).Value());
    }

    // Left until near the end because it may move the focus to the campaign box, which should
    // happen only after the product has been accepted and its data filled in.
    verificaCampanhas();
    f.HabilitaFormaExpedicao();
    forms::ProcessMessages();
}

void AbaGeral::verificaCampanhas()
{
    const QString codigo = codigoDe(f);
    if (codigo.isEmpty()) {
        f.PnlItemPedidoCampanhaFIFO->SetVisible(false);
        return;
    }
    TQuery& cab = f.Cabecalho();
    TQuery q;
    q.SQL().SetText(QString::fromUtf8(kCampanhaDoProduto));
    numero(q, QStringLiteral("CODIGO_EMPRESA"), cab.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    q.ParamByName(QStringLiteral("DATA_EMISSAO"))
        .SetAsDateTime(cab.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
    numero(q, QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE"),
        cab.FieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).Value());
    numero(q, QStringLiteral("NUMERO_TABELA"), cab.FieldByName(QStringLiteral("NUMERO_TABELA")).Value());
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigo);
    q.Open();
    if (!q.IsEmpty()) {
        f.PnlItemPedidoCampanhaFIFO->SetVisible(true);
        if (f.edtI_CamanhaFIFO->CanFocus())
            f.SetActiveControl(f.edtI_CamanhaFIFO);
    } else {
        f.PnlItemPedidoCampanhaFIFO->SetVisible(false);
        // Without a matching campaign the item must not keep the one chosen for a former product.
        // Codigo_ProdutoExit has already called EditaItem by the time it gets here.
        Campo(f, "ID_CAMPANHA_FIFO").Clear();
    }
}

void AbaGeral::Estoque_Vendas(const QString& codigoProduto)
{
    // With the panel hidden the stock query is not run at all, which spares the server a
    // calculation nobody would see.
    if (!f.gbEstoqueVirtual->Visible())
        return;
    TQuery& cab = f.Cabecalho();
    TQuery& q = f.Q_Estoque_venda;
    q.Close();
    numero(q, QStringLiteral("CODIGO_EMPRESA"), cab.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    // Written with no decimals and no exponent. The default conversion of a double would turn
    // 1234567 into 1.23457e+06, which matches no warehouse.
    q.ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO")).SetAsString(QString::number(f.Codigo_Almoxarifado, 'f', 0));
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigoProduto.trimmed());
    TDateTime embarque = cab.FieldByName(QStringLiteral("DATA_EMBARQUE")).AsDateTime();
    // The shipping date falls back to the delivery date and then to the server's current day. An
    // order with no shipping date and delivery on the 20th is asked for the 20th.
    if (cab.FieldByName(QStringLiteral("DATA_EMBARQUE")).IsNull())
        embarque = cab.FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull()
            ? DateOf(DataHoraServidor())
            : cab.FieldByName(QStringLiteral("DATA_ENTREGA")).AsDateTime();
    q.ParamByName(QStringLiteral("DATA_EMBARQUE")).SetAsDate(embarque);
    // The configured version picks which half of the query gives rows: 1 or null the first, 2 the
    // second. Only the second uses the shipping date, so in version 1 the date bound above does
    // not change the figures.
    abreFormatado(q);
}

void AbaGeral::AtualizaDisponibilidade()
{
    TQuery& cab = f.Cabecalho();
    TQuery& q = f.Q_Disponibilidade;
    q.Close();
    // A header that lacks one of these columns yields a null parameter instead of an error.
    auto doCabecalho = [&cab](const char* nome) {
        TField* c = cab.FindField(QString::fromLatin1(nome));
        return c ? c->Value() : QVariant();
    };
    numero(q, QStringLiteral("p_sequencial_regiao_venda"), doCabecalho("SEQUENCIAL_REGIAO_VENDA"));
    numero(q, QStringLiteral("p_sequencial_setor_venda"), doCabecalho("SEQUENCIAL_SETOR_VENDA"));
    numero(q, QStringLiteral("p_sequencial_produto"), f.sequencial_produto);
    numero(q, QStringLiteral("p_codigo_empresa"), doCabecalho("CODIGO_EMPRESA"));
    // The time of day is cut off, so orders issued at 08:00 and 17:00 of one day ask for the same
    // date.
    q.ParamByName(QStringLiteral("p_data"))
        .SetAsDate(DateOf(cab.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime()));
    numero(q, QStringLiteral("p_id_campanha_fifo"), Campo(f, "ID_CAMPANHA_FIFO").Value());
    abreFormatado(q);
}

void AbaGeral::btnAtualizaEstoqueClick()
{
    // Closed even when no code is present, so the button then empties the panel instead of leaving
    // old figures on it.
    f.Q_Estoque_venda.Close();
    if (!codigoDe(f).isEmpty())
        Estoque_Vendas(codigoDe(f));
}

void AbaGeral::SpeedButton1Click()
{
    // Reopens with the parameters AtualizaDisponibilidade bound last. This refreshes the figures
    // from the server, but a header or campaign changed since then is not taken in.
    f.Q_Disponibilidade.Close();
    abreFormatado(f.Q_Disponibilidade);
}

} // namespace karvo::pedidos::item

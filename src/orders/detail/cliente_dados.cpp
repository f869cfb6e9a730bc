// The chosen customer's data: its region, the agent that serves it there, and its commercial sections,
// which fix the price table.
#include "orders/detail/cores.h"
#include "orders/detail/detalhe.h"

#include "orders/comum/consulta.h"
#include "orders/detail/consulta_cliente.h"
#include "orders/list/digitacao_pedido.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo {

using pedidos::Consulta;

namespace {

constexpr char16_t kSqlEntidade[]
    = uR"(SELECT /*PRG#270*/ ID_ENTIDADE FROM KARVO_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE)";

// The left join keeps the customer's row when it has no region, so the caller can test the region
// column itself.
constexpr char16_t kSqlRegiaoCliente[] = uR"(SELECT /*PRG#270*/ C.SEQUENCIAL_REGIAO_VENDA, R.NOME
  FROM KARVO_FIN.CLIENTE C
  LEFT JOIN KARVO_FIN.REGIAO_VENDA R ON R.SEQUENCIAL_REGIAO_VENDA = C.SEQUENCIAL_REGIAO_VENDA
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE)";

// The customer's live agents that serve the order's region, when the region has a user.
constexpr char16_t kSqlAgentesDoCliente[] = uR"(SELECT /*PRG#270*/ DISTINCT EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE,
       ER.CODIGO_ENTIDADE ENTIDADE_REPRESENTANTE,
       COUNT(*) OVER () QTDE_AGENTE
  FROM KARVO_FIN.CLIENTE_REPRESENTANTE CR
  JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE
  JOIN KARVO_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE
  JOIN KARVO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
  JOIN KARVO_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KARVO_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
 WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CR.DATA_EXCLUSAO IS NULL
   AND CR.USUARIO_EXCLUSAO IS NULL
   AND RR.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
   AND EXISTS (SELECT 1 FROM KARVO_FIN.REGIAO_USUARIO RU
                WHERE RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA))";

// The EXISTS gives one row per section, however many links the customer has to it.
constexpr char16_t kSqlSecoesDoCliente[] = uR"(SELECT /*PRG#270*/ S.DESCRICAO "Descrição", S.ID_SECAO_COMERCIAL "Código"
  FROM KARVO_VEN.SECAO_COMERCIAL S
 WHERE EXISTS (SELECT 1 FROM KARVO_VEN.SECAO_COMERCIAL_CLIENTE SC
                WHERE SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL
                  AND SC.CODIGO_CLIENTE = :CODIGO_CLIENTE))";

// The inner join to the price table means a section linked to the customer without a table returns
// no row, which DBEdit9Exit treats like a section of another customer.
constexpr char16_t kSqlSecaoComTabela[]
    = uR"(SELECT /*PRG#270*/ S.DESCRICAO, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA
  FROM KARVO_VEN.SECAO_COMERCIAL S
  JOIN KARVO_VEN.SECAO_COMERCIAL_CLIENTE SC ON SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL
  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = SC.SEQUENCIAL_TABELA_PRECO
 WHERE S.ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL
   AND SC.CODIGO_CLIENTE = :CODIGO_CLIENTE)";

// The discount conditions that match the order, the customer's own (REDE 0) before its network's (REDE 1).
constexpr char16_t kSqlCondicaoDesconto[] = uR"(SELECT /*DB# 1325*/ X.* FROM (
SELECT 0 REDE,
       CASE WHEN NVL(D.DESCONTO_FINANCEIRO, 0) > 0 THEN D.DESCONTO_FINANCEIRO ELSE NVL(D.DESCONTO_INSTRUCAO, 0) END
           CONDICAO_DESCONTO_VALOR,
       CASE WHEN NVL(D.DESCONTO_FINANCEIRO, 0) > 0 THEN D.DESCONTO_FINANCEIRO_ACRESCIDO
            ELSE D.DESCONTO_INSTRUCAO_ACRESCIDO END CONDICAO_DESCONTO_ACRESCER,
       D.CODIGO_EMPRESA, D.CODIGO_CLIENTE, D.CODIGO_REPRESENTANTE, D.ID_ESPECIE_COBRANCA SEQUENCIAL_ESPECIE_COBRANCA,
       D.SEQUENCIAL_CONDICAO_PAGAMENTO
  FROM KARVO_VEN.CONDICAO_DESCONTO D
 WHERE (D.CODIGO_EMPRESA IS NULL OR D.CODIGO_EMPRESA = :P_CODIGO_EMPRESA)
   AND (D.CODIGO_CLIENTE IS NULL OR D.CODIGO_CLIENTE = :P_CODIGO_CLIENTE)
   AND (D.CODIGO_REPRESENTANTE IS NULL OR D.CODIGO_REPRESENTANTE = :P_CODIGO_REPRESENTANTE)
   AND (D.ID_ESPECIE_COBRANCA IS NULL OR D.ID_ESPECIE_COBRANCA = :P_SEQ_ESPECIE_COBRANCA)
   AND (D.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR D.SEQUENCIAL_CONDICAO_PAGAMENTO = :P_SEQ_CONDICAO_PAGAMENTO)
   AND (NVL(:P_ID_SECAO_COMERCIAL, 0) = 0 OR D.ID_SECAO_COMERCIAL IS NULL
        OR D.ID_SECAO_COMERCIAL = :P_ID_SECAO_COMERCIAL)
UNION ALL
SELECT 1 REDE,
       CASE WHEN NVL(D.DESCONTO_FINANCEIRO, 0) > 0 THEN D.DESCONTO_FINANCEIRO ELSE NVL(D.DESCONTO_INSTRUCAO, 0) END,
       CASE WHEN NVL(D.DESCONTO_FINANCEIRO, 0) > 0 THEN D.DESCONTO_FINANCEIRO_ACRESCIDO
            ELSE D.DESCONTO_INSTRUCAO_ACRESCIDO END,
       D.CODIGO_EMPRESA, D.CODIGO_CLIENTE, D.CODIGO_REPRESENTANTE, D.ID_ESPECIE_COBRANCA SEQUENCIAL_ESPECIE_COBRANCA,
       D.SEQUENCIAL_CONDICAO_PAGAMENTO
  FROM KARVO_VEN.CONDICAO_DESCONTO D
  JOIN KARVO_FIN.CLIENTE MATRIZ ON MATRIZ.CODIGO_CLIENTE = D.CODIGO_CLIENTE
  JOIN KARVO_FIN.CLIENTE CLIENTE ON CLIENTE.CGC_MATRIZ = MATRIZ.CGC
 WHERE CLIENTE.CODIGO_CLIENTE = :P_CODIGO_CLIENTE
   AND NVL(D.INCLUIR_REDE, 0) = 1
   AND (D.CODIGO_EMPRESA IS NULL OR D.CODIGO_EMPRESA = :P_CODIGO_EMPRESA)
   AND (D.CODIGO_REPRESENTANTE IS NULL OR D.CODIGO_REPRESENTANTE = :P_CODIGO_REPRESENTANTE)
   AND (D.ID_ESPECIE_COBRANCA IS NULL OR D.ID_ESPECIE_COBRANCA = :P_SEQ_ESPECIE_COBRANCA)
   AND (D.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR D.SEQUENCIAL_CONDICAO_PAGAMENTO = :P_SEQ_CONDICAO_PAGAMENTO)
   AND (NVL(:P_ID_SECAO_COMERCIAL, 0) = 0 OR D.ID_SECAO_COMERCIAL IS NULL
        OR D.ID_SECAO_COMERCIAL = :P_ID_SECAO_COMERCIAL)
) X
 ORDER BY X.REDE, X.CODIGO_EMPRESA DESC, X.CODIGO_CLIENTE DESC, X.CODIGO_REPRESENTANTE DESC,
          X.SEQUENCIAL_ESPECIE_COBRANCA DESC, X.SEQUENCIAL_CONDICAO_PAGAMENTO DESC)";

QString S(const char16_t* texto)
{
    return QString::fromUtf16(texto);
}

} // namespace

// Sets the text only; AbreCliente supplies the values and opens the query.
void TF_DigitacaoPedidoDetalhe::PreparaQ_Cliente()
{
    Q_Cliente.SQL().SetText(pedidos::SqlCliente());
}

void TF_DigitacaoPedidoDetalhe::AbreCliente(const QVariant& codigoEntidade, const QVariant& codigoEmpresa)
{
    pedidos::AbreCliente(Q_Cliente, codigoEntidade, codigoEmpresa);
}

// Reads the customer currently open in Q_Cliente, so it belongs after AbreCliente. A form without
// the label is left as it is.
void TF_DigitacaoPedidoDetalhe::MostraTipoLimite()
{
    if (auto* rotulo = Find<TLabel>(QStringLiteral("Label20")))
        rotulo->SetCaption(pedidos::RotuloLimite(Q_Cliente));
}

// Works in a fixed order: the customer, then its region, then the agents serving that region, each
// step reading fields the one before has set. A missing region or agent ends it through Abort, so
// the caller's next statements do not run, and fields already set here are not put back.
void TF_DigitacaoPedidoDetalhe::CarregaDadosCliente()
{
    // When this test fails, only the reload is skipped: the region and agent steps still run with
    // the CODIGO_CLIENTE the header already holds.
    if (!DBEdit4->Text().trimmed().isEmpty() && RegistroAlterado(&Cabecalho()) && !sair) {
        Q_Entidade.Close();
        Q_Entidade.SQL().SetText(S(kSqlEntidade));
        Q_Entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetValue(Campo("CODIGO_ENTIDADE_CLIENTE").Value());
        Q_Entidade.Open();
        // Must come before the copies below, which read the row it opens. The form's field holds
        // the entity code, while the region, agent and section queries use CODIGO_CLIENTE, a
        // different key found only through this row.
        AbreCliente(Campo("CODIGO_ENTIDADE_CLIENTE").Value(), Campo("CODIGO_EMPRESA").Value());
        Campo("CODIGO_CLIENTE").SetValue(Q_Cliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        Campo("NOME_CLIENTE").SetValue(Q_Cliente.FieldByName(QStringLiteral("NOME")).Value());
        vUf_Cliente = Q_Cliente.FieldByName(QStringLiteral("UF")).AsString();
    }

    Consulta regiao(S(kSqlRegiaoCliente));
    regiao.Com(QStringLiteral("CODIGO_CLIENTE"), Campo("CODIGO_CLIENTE").Value()).Abre();
    // The region is the key of the agent search below; a null there would match no row and end in
    // the wrong message.
    if (regiao.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).IsNull()) {
        MessageDlg(QStringLiteral(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o "
                                  "cliente ou informe uma região \r na tela de seleção de pedidos."),
            mtInformation, {mbOK});
        Abort();
    }
    // The order takes the customer's region, replacing whatever region it had.
    Campo("SEQUENCIAL_REGIAO_VENDA").SetValue(regiao.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).Value());
    Campo("REGIAO_VENDA").SetValue(regiao.FieldByName(QStringLiteral("NOME")).Value());

    Consulta agentes(S(kSqlAgentesDoCliente));
    agentes.Com(QStringLiteral("CODIGO_CLIENTE"), Campo("CODIGO_CLIENTE").Value())
        .Com(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), Campo("SEQUENCIAL_REGIAO_VENDA").Value())
        .Abre();
    // Also empty when the customer has live agents but none serves this region, or when the region
    // has no user.
    if (agentes.IsEmpty()) {
        MessageDlg(QStringLiteral("Não existe Representante relacionado com este cliente!"), mtWarning, {mbOK});
        // A disabled or hidden field cannot take the focus, so the panel takes it instead.
        if (DBEdit4->CanFocus())
            DBEdit4->SetFocus();
        else
            Panel_AgenteCliente->SetFocus();
        Abort();
    }
    // The agent is replaced only when there is no choice to make. COUNT(*) OVER () is computed
    // before DISTINCT, so it counts joined rows: one live link in the region gives 1 and that
    // agent is taken, two agents give 2 and the typed one stays.
    if (!DBEdit1->Text().trimmed().isEmpty() && agentes.FieldByName(QStringLiteral("QTDE_AGENTE")).AsInteger() == 1) {
        Campo("CODIGO_ENTIDADE_REPRESENTANTE")
            .SetValue(agentes.FieldByName(QStringLiteral("ENTIDADE_REPRESENTANTE")).Value());
        // Setting a field from code moves no focus and so triggers no exit; both handlers are run
        // by hand, the agent's first, so that the customer's sees the new agent settled.
        Lados.Cliente().DBEdit1Exit();
        Lados.Cliente().DBEdit4Exit();
    }
}

void TF_DigitacaoPedidoDetalhe::Q_ClienteAfterOpen()
{
    if (Editando() || Inserindo()) {
        // An empty query has no row to read, so it counts as a customer without sections.
        const int secoes = Q_Cliente.IsEmpty() ? 0 : Q_Cliente.FieldByName(QStringLiteral("TEM_SECAO")).AsInteger();
        Panel_Secao->SetVisible(secoes > 0);
        // A customer with sections gets the price table from the section.
        if (Inserindo()) {
            // Done on a new header only; during an edit this method leaves the price table field
            // and its button as they are.
            Trava(DBEdit5, secoes <= 0, true);
            Trava(B_TabelaPreco, secoes <= 0);
        }
    }
    // Stands outside the test above, so it also follows the customer while the header is only
    // being browsed. No customer gives 0.
    vExigeInfPedidoCompraXML
        = Q_Cliente.IsEmpty() ? 0 : Q_Cliente.FieldByName(QStringLiteral("EXIGE_INF_PEDIDO_COMPRA_XML")).AsInteger();
}

// Runs before each opening, so a reopened query picks up the header's current values without its
// callers binding anything.
void TF_DigitacaoPedidoDetalhe::Q_CondicaoDescontoBeforeOpen()
{
    // The text is set once and kept; later openings only renew the values.
    if (Q_CondicaoDesconto.SQL().Text().isEmpty())
        Q_CondicaoDesconto.SQL().SetText(S(kSqlCondicaoDesconto));
    auto liga = [this](const char* parametro, const QVariant& valor) {
        Q_CondicaoDesconto.ParamByName(QString::fromLatin1(parametro)).SetValue(valor);
    };
    // The company comes from the order list's company query, unlike the other values, which come
    // from the header.
    liga("p_codigo_empresa", Lista.Dados.Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    liga("p_codigo_cliente", Campo("CODIGO_CLIENTE").Value());
    liga("p_codigo_representante", Campo("CODIGO_REPRESENTANTE").Value());
    // While this or the payment condition is null, the comparison in the statement cannot be true,
    // so only discount rows that leave that column null match.
    liga("p_seq_especie_cobranca", Campo("ID_ESPECIE_COBRANCA").Value());
    liga("p_seq_condicao_pagamento", Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").Value());
    // A null section works the other way: NVL turns it into 0 and the statement then accepts the
    // conditions of every section.
    liga("p_id_secao_comercial", Campo("ID_SECAO_COMERCIAL").Value());
}

void TF_DigitacaoPedidoDetalhe::b_secaoClick()
{
    // Moving the focus first lets the field being left finish its exit before the search reads
    // CODIGO_CLIENTE.
    DBEdit9->SetFocus();
    // The list shows description, then code: column 2 is returned and column 1 is searched.
    const QVariant escolhido = Pesquisa(
        S(kSqlSecoesDoCliente), 2, 1, 3, {{QStringLiteral("CODIGO_CLIENTE"), Campo("CODIGO_CLIENTE").Value()}});
    // Returning here keeps a cancelled search from putting the header into edit.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    // A field takes a value only while its record is being edited or inserted, so a browsed header
    // is opened for editing first.
    if (!Editando() && !Inserindo())
        Cabecalho().Edit();
    Campo("ID_SECAO_COMERCIAL").SetValue(escolhido);
    // Run by hand so the description and price table follow the choice at once, without waiting
    // for the user to leave the field.
    DBEdit9Exit();
}

void TF_DigitacaoPedidoDetalhe::DBEdit9Exit()
{
    // Merely passing through the field of an unchanged header must not overwrite its price table.
    if (Campo("ID_SECAO_COMERCIAL").IsNull() || !RegistroAlterado(&Cabecalho()))
        return;
    Consulta secao(S(kSqlSecaoComTabela));
    // Both keys are needed, because the price table belongs to the pair of section and customer:
    // the same section can give another customer a different table.
    secao.Com(QStringLiteral("ID_SECAO_COMERCIAL"), Campo("ID_SECAO_COMERCIAL").Value())
        .Com(QStringLiteral("CODIGO_CLIENTE"), Campo("CODIGO_CLIENTE").Value())
        .Abre();
    // A section of another customer changes nothing: the header's validation checks it at save.
    if (secao.IsEmpty())
        return;
    Campo("DESCRICAO_SECAO_COMERCIAL").SetValue(secao.FieldByName(QStringLiteral("DESCRICAO")).Value());
    // Replaces any price table already in the header, since the section decides it.
    Campo("NUMERO_TABELA").SetValue(secao.FieldByName(QStringLiteral("NUMERO_TABELA")).Value());
    Campo("DESCRICAO_TABELA_PRECO").SetValue(secao.FieldByName(QStringLiteral("DESCRICAO_TABELA")).Value());
    // Raised only once a row with a table was found; the early returns above leave both flags as
    // they were.
    Secao_OK = true;
    TabelaPreco_OK = true;
}

void TF_DigitacaoPedidoDetalhe::DBEdit9KeyDown(int& key)
{
    // Testing Enabled keeps F3 from opening a search that the locked button would refuse. Going
    // through Click gives the key and the button the same path.
    if (key == Qt::Key_F3 && b_secao->Enabled())
        b_secao->Click();
}

void TF_DigitacaoPedidoDetalhe::DBEdit4Enter()
{
    // Keeps the code as it was on entry, before any typing. AsFloat reads a null as 0, so a header
    // without a customer is remembered as 0.
    vcodClienteAntigo = Campo("CODIGO_ENTIDADE_CLIENTE").AsFloat();
}

} // namespace karvo

// The release sheet's header: the company box, and the customer, agent, price table and payment condition
// with their searches; each exit chooses its key and the next ones follow in a chain.
#include "orders/release/planilha_liberacao.h"

#include "orders/comum/consulta.h"
#include "orders/release/precos_liberacao.h"
#include "platform/forms/binder.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "shell/pesquisa.h"

namespace karvo {

using pedidos::Consulta;

namespace {

// Turns the codes typed or searched in the header into the internal keys that select the grid's
// rows. NumEdit2Exit resolves the customer, then fills in an agent and a price table and calls
// NumEdit1Exit and NumEdit3Exit itself; NumEdit3Exit calls NumEdit4Exit when the table takes a
// payment condition, and an accepted condition clicks b_execute to reload the grid. The keys live
// in the v_ members, where 0 means nothing is chosen, and each exit clears its own key before
// looking it up. A pending grid row has to be posted before a key changes, so the exits start with
// GravaPendente.
constexpr char16_t kSqlEmpresa[] = uR"(SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM (
SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL
  FROM KARVO_FIS.EMPRESA
 WHERE KARVO.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
UNION ALL
SELECT 0, '<Todas>' FROM DUAL)
 ORDER BY 2)";

// Lists customers with at least one agent link that is not deleted, the same condition
// NumEdit2Exit checks after the choice. DISTINCT is needed because a customer with three agents
// would otherwise appear three times.
constexpr char16_t kSqlClientes[] = uR"(SELECT DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia",
       E.NOME "Razão Social", E.CPF_CNPJ "CNPJ"
  FROM KARVO_FIN.CLIENTE_REPRESENTANTE CR
  JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL)";

constexpr char16_t kSqlAgentes[] = uR"(SELECT DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia",
       E.NOME "Razão Social", E.CPF_CNPJ "CNPJ"
  FROM KARVO_FIN.CLIENTE_REPRESENTANTE CR
  JOIN KARVO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL)";

// NVL lets a table whose CANCELADO is null count as live; a bare null <> 1 is not true in SQL and
// would drop the row.
constexpr char16_t kSqlTabelasAgente[] = uR"(SELECT T.NUMERO_TABELA "Número Tabela", T.DESCRICAO "Descrição"
  FROM KARVO_VEN.TABELA_PRECO_REPRESENTANTE TR
  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO
 WHERE TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NVL(T.CANCELADO, 0) <> 1)";

// The order matters: NumEdit2Exit takes the first row, so a customer linked to agents 12 and 40
// starts with agent 40.
constexpr char16_t kSqlAgentesDoCliente[] = uR"(SELECT DISTINCT E.CODIGO_ENTIDADE
  FROM KARVO_FIN.CLIENTE_REPRESENTANTE CR
  JOIN KARVO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
 ORDER BY E.CODIGO_ENTIDADE DESC)";

constexpr char16_t kSqlTabelasDoAgente[] = uR"(SELECT T.NUMERO_TABELA
  FROM KARVO_VEN.TABELA_PRECO T
  JOIN KARVO_VEN.TABELA_PRECO_REPRESENTANTE TR ON TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
 WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND NVL(T.CANCELADO, 0) <> 1)";

constexpr char16_t kSqlTabela[] = uR"(SELECT SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO,
       NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM KARVO_VEN.TABELA_PRECO
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NUMERO_TABELA = :NUMERO_TABELA)";

// The customer's default payment condition is reached through the customer's situation, and
// NumEdit3Exit takes the first row. It returns the condition's code, not its key, because the code
// goes into NumEdit4 and is resolved there like a typed one.
constexpr char16_t kSqlCondicaoDoCliente[] = uR"(SELECT CP.CODIGO_CONDICAO_PAGAMENTO
  FROM KARVO_FIN.CLIENTE C
  JOIN KARVO_FIN.CONDICAO_SITUACAO CS ON CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
  JOIN KARVO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE)";

constexpr char16_t kSqlTabelaDoCliente[] = uR"(SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO
  FROM KARVO_FIN.CLIENTE_TABELA_PRECO CT
  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO
 WHERE CT.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND NVL(T.CANCELADO, 0) <> 1)";

// Opens the shared search window, or throws when that window does not exist. The selects passed
// here put the code their edit holds in the first column, and their callers pass 1 as resultado.
QVariant Pesquisa(const char16_t* sql, int resultado, int coluna, int operador, const QString& ordem,
    const ValoresPesquisa& valores = {})
{
    if (!F_PesquisaGlobal5)
        throw Exception(QStringLiteral("A pesquisa não está disponível."));
    return F_PesquisaGlobal5->Open(QString::fromUtf16(sql), resultado, coluna, operador, pgWordSearch, ordem, valores);
}

void Erro(const QString& texto)
{
    MessageDlg(texto, mtError, {mbOK});
}

} // namespace

void TF_LiberacaoPrecoProduto::preparaCabecalho()
{
    // The union adds a row with code 0 for "<Todas>". With 0 in the box the grid can be read but
    // not typed in, as Q_ProdutosAfterOpen requires a nonzero company.
    QEmpresa.SQL().SetText(QString::fromUtf16(kSqlEmpresa));
    // One query serves both the customer's and the agent's exit, so whatever is needed from it
    // must be read before the other exit runs.
    Q_Entidade.SQL().SetText(QStringLiteral("SELECT ID_ENTIDADE, FANTASIA FROM KARVO_VEN.ENTIDADE"
                                            " WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE"));
}

// Ties each code edit to its search button and its exit handler. The searches capture this and
// read the keys when they run, so the agent search uses the customer chosen at that moment, not
// the one present at binding time.
void TF_LiberacaoPrecoProduto::ligaPesquisas()
{
    BindCodeField({.edit = NumEdit2,
        .button = SpeedButton8,
        .search = [] { return Pesquisa(kSqlClientes, 1, 2, 3, QStringLiteral("Fantasia")); },
        .exit = [this] { NumEdit2Exit(); }});
    BindCodeField({.edit = NumEdit1,
        .button = SpeedButton2,
        .search =
            [this] {
                return Pesquisa(kSqlAgentes, 1, 2, 3, QStringLiteral("Fantasia"),
                    {{QStringLiteral("CODIGO_CLIENTE"), v_codigo_cliente}});
            },
        .exit = [this] { NumEdit1Exit(); }});
    BindCodeField({.edit = NumEdit3,
        .button = SpeedButton3,
        .search =
            [this] {
                return Pesquisa(kSqlTabelasAgente, 1, 1, 3, QStringLiteral("Número Tabela"),
                    {{QStringLiteral("CODIGO_REPRESENTANTE"), v_codigo_representante},
                        {QStringLiteral("CODIGO_EMPRESA"), EmpresaDaCaixa()}});
            },
        .exit = [this] { NumEdit3Exit(); }});
    BindCodeField({.edit = NumEdit4,
        .button = SpeedButton4,
        .search =
            [this] {
                // This search takes its select from the liberacao helpers and calls Open directly,
                // so it needs its own check for the window.
                if (!F_PesquisaGlobal5)
                    throw Exception(QStringLiteral("A pesquisa não está disponível."));
                return F_PesquisaGlobal5->Open(liberacao::SqlCondicoesPermitidas(), 2, 1, 3, pgWordSearch,
                    QStringLiteral("Descrição"),
                    {{QStringLiteral("CODIGO_CLIENTE"), v_codigo_cliente},
                        {QStringLiteral("SEQUENCIAL_TABELA_PRECO"), v_sequencial_tabela_preco}});
            },
        .exit = [this] { NumEdit4Exit(); }});
}

double TF_LiberacaoPrecoProduto::EmpresaDaCaixa() const
{
    return dblEmpresa->KeyValue().toDouble();
}

// The payment condition is left out on purpose of this test: a table of price type UN has none and
// its key stays 0, yet rows may still be typed.
bool TF_LiberacaoPrecoProduto::chavesEscolhidas() const
{
    return v_codigo_representante != 0 && v_codigo_cliente != 0 && v_sequencial_tabela_preco != 0;
}

void TF_LiberacaoPrecoProduto::FormShow()
{
    TF_Single_Form5::FormShow();
    v_codigo_empresa = EmpresaAtual().toDouble();
    // Both days start as the server's date without the time, so the workstation's clock plays no
    // part in which releases match.
    const TDateTime hoje = DateOf(DataHoraServidor());
    dtInicial->SetDate(hoje.ToQDate());
    dtFinal->SetDate(hoje.ToQDate());
    QEmpresa.Close();
    QEmpresa.Open();
    dblEmpresa->Refresh();
    // The company and both dates must be set before Q_Produtos opens, because Q_ProdutosBeforeOpen
    // reads them from the controls.
    dblEmpresa->SetKeyValue(v_codigo_empresa);
    Q_Produtos.Close();
    Q_Produtos.Open();
    if (dblEmpresa->CanFocus())
        dblEmpresa->SetFocus();
    lblDica->SetCaption(QString());
}

// Resolves the customer in two steps, from the typed entity code to ID_ENTIDADE and from there to
// CODIGO_CLIENTE, then chooses the agent and the table. An entity that is not a customer leaves
// the key at 0.
void TF_LiberacaoPrecoProduto::NumEdit2Exit()
{
    // Posted first, while the keys the row was typed under still stand.
    GravaPendente();
    v_codigo_cliente = 0;
    const double codigo = NumEdit2->Value();
    Q_Entidade.Close();
    Q_Entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(codigo);
    Q_Entidade.Open();
    const double id = Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
    if (!Q_Entidade.IsEmpty()) {
        const QVariant cliente = BuscaCampo(QStringLiteral("KARVO_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"),
            QStringLiteral("ID_ENTIDADE"), {}, id);
        if (cliente.isValid() && !cliente.isNull())
            v_codigo_cliente = cliente.toDouble();
    }
    // Read before NumEdit1Exit is called below, which reopens Q_Entidade on the agent.
    Label5->SetCaption(Q_Entidade.FieldByName(QStringLiteral("FANTASIA")).AsString());
    if (codigo != 0 && !Q_Entidade.IsEmpty() && EntidadeAtiva(id) == 0) {
        Erro(QStringLiteral(
            "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        // The key was already found above, so it is cleared again; Abort then skips the agent and
        // table steps.
        v_codigo_cliente = 0;
        Abort();
    }
    Consulta agentes(QString::fromUtf16(kSqlAgentesDoCliente));
    agentes.Com(QStringLiteral("CODIGO_CLIENTE"), v_codigo_cliente).Abre();
    if (agentes.IsEmpty()) {
        Erro(QStringLiteral("Atenção! O cliente informado não está parametrizado em nenhum Representante. Por favor, "
                            "verifique!"));
        Abort();
    }
    NumEdit1->SetValue(agentes.Fields(0).AsFloat());
    // The exit is called directly to resolve the code just filled in. The table query below
    // depends on the v_codigo_representante it sets.
    NumEdit1Exit();
    Consulta tabelas(QString::fromUtf16(kSqlTabelasDoAgente));
    tabelas.Com(QStringLiteral("CODIGO_EMPRESA"), EmpresaDaCaixa())
        .Com(QStringLiteral("CODIGO_REPRESENTANTE"), v_codigo_representante)
        .Abre();
    // With no table for this agent and company the edit is emptied, and NumEdit3Exit still runs so
    // that it can fall back on the customer's own table.
    NumEdit3->SetText(tabelas.IsEmpty() ? QString() : tabelas.Fields(0).AsString());
    NumEdit3Exit();
}

// Resolves the agent from entity code to CODIGO_REPRESENTANTE. It does not go on to the table;
// NumEdit2Exit does that after this returns.
void TF_LiberacaoPrecoProduto::NumEdit1Exit()
{
    GravaPendente();
    v_codigo_representante = 0;
    Q_Entidade.Close();
    Q_Entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(NumEdit1->Value());
    Q_Entidade.Open();
    const double id = Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
    if (!Q_Entidade.IsEmpty()) {
        const QVariant agente = BuscaCampo(QStringLiteral("KARVO_FIN.REPRESENTANTE"),
            QStringLiteral("CODIGO_REPRESENTANTE"), QStringLiteral("ID_ENTIDADE"), {}, id);
        if (agente.isValid() && !agente.isNull()) {
            v_codigo_representante = agente.toDouble();
            if (id != 0 && EntidadeAtiva(id) == 0) {
                Erro(QStringLiteral(
                    "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
                v_codigo_representante = 0;
                // When NumEdit2Exit made the call, this Abort ends that handler too, so no table
                // is chosen for an inactive agent.
                Abort();
            }
        }
    }
    Label2->SetCaption(Q_Entidade.FieldByName(QStringLiteral("FANTASIA")).AsString());
}

// Resolves the table number within the company in the box and decides whether a payment condition
// applies. The table key must be set before NumEdit4Exit is called, since the check for a
// permitted condition uses it.
void TF_LiberacaoPrecoProduto::NumEdit3Exit()
{
    GravaPendente();
    v_sequencial_tabela_preco = 0;
    Consulta tabela(QString::fromUtf16(kSqlTabela));
    tabela.Com(QStringLiteral("CODIGO_EMPRESA"), EmpresaDaCaixa())
        .Com(QStringLiteral("NUMERO_TABELA"), NumEdit3->Text().trimmed())
        .Abre();
    if (!tabela.IsEmpty()) {
        v_sequencial_tabela_preco = tabela.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsFloat();
        Label6->SetCaption(tabela.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        // Also set before NumEdit4Exit: an accepted condition reloads the grid, and pesoEditavel
        // and Q_ProdutosAfterOpen read this value to set up the weight column.
        v_variacao_unidade_vendida = tabela.FieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).AsFloat();
        if (tabela.FieldByName(QStringLiteral("TIPO_PRECO")).AsString() != QLatin1String("UN")) {
            NumEdit4->SetEnabled(true);
            SpeedButton4->SetEnabled(true);
            Consulta condicao(QString::fromUtf16(kSqlCondicaoDoCliente));
            condicao.Com(QStringLiteral("CODIGO_CLIENTE"), v_codigo_cliente).Abre();
            NumEdit4->SetText(condicao.IsEmpty() ? QString() : condicao.Fields(0).AsString());
            NumEdit4Exit();
        } else {
            NumEdit4->SetText(QString());
            Label9->SetCaption(QString());
            // A UN table works without a condition. The key 0 matches releases whose condition is
            // null, because the grid's select compares NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0)
            // with it.
            v_sequencial_condicao_pagamento = 0;
            NumEdit4->SetEnabled(false);
            SpeedButton4->SetEnabled(false);
        }
    }
    // Reached with 0 when the number is blank or unknown in this company; the customer's own table
    // then replaces what was typed, if there is one.
    if (v_sequencial_tabela_preco == 0) {
        Consulta doCliente(QString::fromUtf16(kSqlTabelaDoCliente));
        doCliente.Com(QStringLiteral("CODIGO_CLIENTE"), v_codigo_cliente).Abre();
        if (!doCliente.IsEmpty()) {
            v_sequencial_tabela_preco = doCliente.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsFloat();
            NumEdit3->SetText(doCliente.FieldByName(QStringLiteral("NUMERO_TABELA")).AsString());
            Label6->SetCaption(doCliente.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        }
    }
}

// Accepts a condition when it exists and is permitted for the current customer and table. A blank
// code ends with the key at 0 and no message. Refusals return normally instead of aborting, so a
// calling exit carries on.
void TF_LiberacaoPrecoProduto::NumEdit4Exit()
{
    GravaPendente();
    v_sequencial_condicao_pagamento = 0;
    const QString codigo = NumEdit4->Text().trimmed();
    if (codigo.isEmpty())
        return;
    const QVariant sequencial = BuscaCampo(QStringLiteral("KARVO_VEN.CONDICAO_PAGAMENTO"),
        QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {}, codigo);
    if (!sequencial.isValid() || sequencial.isNull()) {
        MessageBox(QStringLiteral("Condição não informada ou não cadastrada!"), QStringLiteral("Atenção"),
            MB_OK | MB_ICONWARNING);
        if (NumEdit4->CanFocus())
            NumEdit4->SetFocus();
        return;
    }
    v_sequencial_condicao_pagamento = sequencial.toDouble();
    if (liberacao::CondicaoPermitida(v_codigo_cliente, v_sequencial_tabela_preco, v_sequencial_condicao_pagamento)) {
        Label9->SetCaption(BuscaCampo(QStringLiteral("KARVO_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("DESCRICAO"),
            QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), {}, v_sequencial_condicao_pagamento)
                               .toString());
        // Reloads the grid through the button, with all four keys now in place.
        b_execute->Click();
        return;
    }
    MessageDlg(liberacao::kCondicaoNaoPermitida, mtWarning, {mbOK});
    // The key was set before the permission test, so a refusal has to clear it or the next reload
    // would use the refused condition.
    v_sequencial_condicao_pagamento = 0;
    Label9->SetCaption(QString());
    if (NumEdit4->CanFocus())
        NumEdit4->SetFocus();
}

} // namespace karvo

// The release detail's code fields, price refresh, proposals of table and condition, and the commercial
// agreement.
#include "orders/release/liberacao_detalhe.h"
#include "orders/release/liberacao_preco.h"
#include "orders/release/precos_liberacao.h"
#include "orders/release/regra_faixa.h"
#include "platform/forms/binder.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"
#include "platform/values/rounding.h"
#include "shell/banco.h"
#include "shell/pesquisa.h"

namespace karvo {
namespace {

const QColor kJanela(Qt::white);
const QColor kMenu(240, 240, 240);

constexpr char16_t kSqlAgentes[] = uR"(SELECT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Nome Fantasia"
  FROM KARVO_VEN.ENTIDADE E
  JOIN KARVO_FIN.REPRESENTANTE R ON R.ID_ENTIDADE = E.ID_ENTIDADE)";

constexpr char16_t kSqlClientes[] = uR"(SELECT DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia",
       E.NOME "Razão Social", E.CPF_CNPJ "CNPJ"
  FROM KARVO_FIN.CLIENTE_REPRESENTANTE CR
  JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)";

// DESCENTRALIZADA 0 switches the company test off. With 1 and company 3 only tables of company 3
// remain, and a table without a company drops out too, since null equals nothing.
constexpr char16_t kSqlTabelasAgente[] = uR"(SELECT T.NUMERO_TABELA "Número Tabela", T.DESCRICAO "Descrição"
  FROM KARVO_VEN.TABELA_PRECO_REPRESENTANTE TR
  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO
 WHERE TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND NVL(T.CANCELADO, 0) <> 1
   AND (:DESCENTRALIZADA = 0 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA))";

constexpr char16_t kSqlProdutos[] = uR"(SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição"
  FROM KARVO_VEN.PRODUTO P
 WHERE EXISTS (SELECT 1 FROM KARVO_VEN.ITEM_PRECO IP
                WHERE IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
                  AND IP.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO))";

// Companies may keep tables of one number: the release's company's own comes first, then a shared one.
constexpr char16_t kSqlTabela[] = uR"(SELECT SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO,
       NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM KARVO_VEN.TABELA_PRECO
 WHERE NUMERO_TABELA = :NUMERO_TABELA
   AND (:DESCENTRALIZADA = 0 OR CODIGO_EMPRESA = :CODIGO_EMPRESA)
 ORDER BY CASE WHEN CODIGO_EMPRESA = :CODIGO_EMPRESA THEN 0 WHEN CODIGO_EMPRESA IS NULL THEN 1 ELSE 2 END,
          SEQUENCIAL_TABELA_PRECO)";

// The customer's default table sorts first, with a null PADRAO counting as 0; SugereTabelaPreco
// takes the first row.
constexpr char16_t kSqlTabelasCliente[] = uR"(SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO
  FROM KARVO_FIN.CLIENTE_TABELA_PRECO CT
  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO
 WHERE CT.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND NVL(T.CANCELADO, 0) <> 1
   AND (:DESCENTRALIZADA = 0 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)
 ORDER BY NVL(CT.PADRAO, 0) DESC)";

// The window count puts the total on each row, so the caller can tell a single table from several
// by reading the first.
constexpr char16_t kSqlTabelasDoAgente[] = uR"(SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO,
       COUNT(*) OVER () QUANTIDADE
  FROM KARVO_VEN.TABELA_PRECO_REPRESENTANTE TR
  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO
 WHERE TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND NVL(T.CANCELADO, 0) <> 1
   AND (:DESCENTRALIZADA = 0 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA))";

// %1 is the permitted-conditions query, and the extra AND is joined to its end, so that query must
// end inside its WHERE clause and use the alias CS.
constexpr char16_t kSqlCondicoesPrincipais[] = uR"(SELECT * FROM (%1
   AND NVL(CS.PRINCIPAL, 0) = %2))";

// The agreement of customer, agent and condition in the company: the most specific row first; a chain's head
// office may extend its agreement to its stores.
constexpr char16_t kSqlAcordo[] = uR"(SELECT * FROM (
SELECT CD.DESCONTO_INSTRUCAO DESCONTO_FIXO, CD.DESCONTO_INSTRUCAO_ACRESCIDO DESCONTO_ACRESCIDO, CD.CODIGO_CLIENTE,
       CD.CODIGO_REPRESENTANTE, CD.ID_ESPECIE_COBRANCA, CD.SEQUENCIAL_CONDICAO_PAGAMENTO, CD.CODIGO_EMPRESA,
       CD.ID_SECAO_COMERCIAL
  FROM KARVO_VEN.CONDICAO_DESCONTO CD
 WHERE (CD.CODIGO_EMPRESA IS NULL OR CD.CODIGO_EMPRESA = NVL(:CODIGO_EMPRESA, 0))
   AND (CD.CODIGO_CLIENTE IS NULL OR CD.CODIGO_CLIENTE = NVL(:CODIGO_CLIENTE, 0))
   AND (CD.CODIGO_REPRESENTANTE IS NULL OR CD.CODIGO_REPRESENTANTE = NVL(:CODIGO_REPRESENTANTE, 0))
   AND (CD.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL
        OR CD.SEQUENCIAL_CONDICAO_PAGAMENTO = NVL(:SEQUENCIAL_CONDICAO_PAGAMENTO, 0))
UNION ALL
SELECT CD.DESCONTO_INSTRUCAO, CD.DESCONTO_INSTRUCAO_ACRESCIDO, CD.CODIGO_CLIENTE, CD.CODIGO_REPRESENTANTE,
       CD.ID_ESPECIE_COBRANCA, CD.SEQUENCIAL_CONDICAO_PAGAMENTO, CD.CODIGO_EMPRESA, CD.ID_SECAO_COMERCIAL
  FROM KARVO_VEN.CONDICAO_DESCONTO CD
 WHERE NVL(CD.INCLUIR_REDE, 0) = 1
   AND CD.CODIGO_CLIENTE IN (SELECT M.CODIGO_CLIENTE
                               FROM KARVO_FIN.CLIENTE F
                               JOIN KARVO_FIN.CLIENTE M ON M.CGC = F.CGC_MATRIZ
                              WHERE F.CODIGO_CLIENTE = NVL(:CODIGO_CLIENTE, 0))
   AND (CD.CODIGO_EMPRESA IS NULL OR CD.CODIGO_EMPRESA = NVL(:CODIGO_EMPRESA, 0))
   AND (CD.CODIGO_REPRESENTANTE IS NULL OR CD.CODIGO_REPRESENTANTE = NVL(:CODIGO_REPRESENTANTE, 0))
   AND (CD.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL
        OR CD.SEQUENCIAL_CONDICAO_PAGAMENTO = NVL(:SEQUENCIAL_CONDICAO_PAGAMENTO, 0))
)
 ORDER BY NVL(CODIGO_EMPRESA, 0) DESC, NVL(CODIGO_CLIENTE, 0) DESC, NVL(CODIGO_REPRESENTANTE, 0) DESC,
          NVL(ID_ESPECIE_COBRANCA, 0) DESC, NVL(SEQUENCIAL_CONDICAO_PAGAMENTO, 0) DESC)";

// The search window is a global pointer that may be null; that is raised as an error instead of
// being called through. The SQL and its named values are passed on unchanged.
QVariant Pesquisa(const QString& sql, int resultado, int coluna, int operador, const QString& ordem,
    const ValoresPesquisa& valores = {})
{
    if (!F_PesquisaGlobal5)
        throw Exception(QStringLiteral("A pesquisa não está disponível."));
    return F_PesquisaGlobal5->Open(sql, resultado, coluna, operador, pgWordSearch, ordem, valores);
}

QVariant Pesquisa(const char16_t* sql, int resultado, int coluna, int operador, const QString& ordem,
    const ValoresPesquisa& valores = {})
{
    return Pesquisa(QString::fromUtf16(sql), resultado, coluna, operador, ordem, valores);
}

void Avisa(const QString& texto)
{
    MessageDlg(texto, mtWarning, {mbOK});
}

// Ends a field's exit handler: the cursor returns to the field and Abort() raises, so nothing
// after the call runs. That is why callers may use their lookup result without another test. The
// CanFocus() check is needed because setting the focus to a hidden or disabled control raises an
// error of its own.
[[noreturn]] void VoltaAoCampo(TControl* edit)
{
    if (edit->CanFocus())
        edit->SetFocus();
    Abort();
}

} // namespace

// Ties the code fields to their search buttons and exit handlers. The lambdas read the record when
// the search opens, not now, so a search follows the choices made before it: the agent narrows
// customers and tables, customer and table narrow the conditions, the table narrows the products.
void TF_LiberacaoPrecoDetalhe::ligaPesquisas()
{
    // A blank field reads as 0, so a search started before its agent or table is chosen looks for
    // key 0.
    auto inteiro = [this](const char16_t* nome) { return QVariant(campo(nome).AsFloat()); };
    BindCodeField({.edit = DBEdit3,
        .button = SpeedButton2,
        .search = [] { return Pesquisa(kSqlAgentes, 1, 2, 3, QStringLiteral("Nome Fantasia")); },
        .exit = [this] { DBEdit3Exit(); }});
    BindCodeField({.edit = DBEdit1,
        .button = SpeedButton8,
        .search =
            [=] {
                return Pesquisa(kSqlClientes, 1, 2, 3, QStringLiteral("Fantasia"),
                    {{QStringLiteral("CODIGO_REPRESENTANTE"), inteiro(u"CODIGO_REPRESENTANTE")}});
            },
        .exit = [this] { DBEdit1Exit(); }});
    BindCodeField({.edit = DBEdit5,
        .button = SpeedButton3,
        .search =
            [=, this] {
                return Pesquisa(kSqlTabelasAgente, 1, 1, 3, QStringLiteral("Número Tabela"),
                    {{QStringLiteral("CODIGO_REPRESENTANTE"), inteiro(u"CODIGO_REPRESENTANTE")},
                        {QStringLiteral("DESCENTRALIZADA"), lista_.TabelaPrecoDescentralizada() ? 1 : 0},
                        {QStringLiteral("CODIGO_EMPRESA"), lista_.EmpresaDaCaixa()}});
            },
        .exit = [this] { DBEdit5Exit(); }});
    BindCodeField({.edit = DBEdit6,
        .button = SpeedButton4,
        .search =
            [=] {
                return Pesquisa(liberacao::SqlCondicoesPermitidas(), 2, 1, 3, QStringLiteral("Descrição"),
                    {{QStringLiteral("CODIGO_CLIENTE"), inteiro(u"CODIGO_CLIENTE")},
                        {QStringLiteral("SEQUENCIAL_TABELA_PRECO"), inteiro(u"SEQUENCIAL_TABELA_PRECO")}});
            },
        .exit = [this] { DBEdit6Exit(); }});
    BindCodeField({.edit = DBEdit2,
        .button = SpeedButton1,
        .search =
            [=] {
                return Pesquisa(kSqlProdutos, 1, 2, 1, QStringLiteral("Descrição"),
                    {{QStringLiteral("SEQUENCIAL_TABELA_PRECO"), inteiro(u"SEQUENCIAL_TABELA_PRECO")}});
            },
        .exit = [this] { DBEdit2Exit(); }});
}

// Shared by the agent and customer fields, which differ in tables, columns and messages. A typed
// entity code is resolved in two steps, first to ID_ENTIDADE and then to the customer or agent
// with this id; key and name are then written to the record.
void TF_LiberacaoPrecoDetalhe::saidaEntidade(bool cliente)
{
    TDBEdit* edit = cliente ? DBEdit1 : DBEdit3;
    TField& entidade = campo(cliente ? u"CODIGO_ENTIDADE_CLIENTE" : u"CODIGO_ENTIDADE_REPRESENTANTE");
    TField& codigo = campo(cliente ? u"CODIGO_CLIENTE" : u"CODIGO_REPRESENTANTE");
    TField& nome = campo(cliente ? u"Cliente" : u"Representante");
    if (entidade.IsNull()) {
        if (editando()) {
            codigo.Clear();
            nome.Clear();
        }
    } else if (entidade.AsFloat() != 0 && RegistroAlterado(&lista_.MainTable)) {
        // Reached only for a changed record, so passing through the field of an unchanged one
        // costs no lookup and brings no message.
        Q_Entidade.Close();
        Q_Entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(entidade.AsFloat());
        Q_Entidade.Open();
        const double id = Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
        // An entity can exist without being a customer or an agent; an unknown entity and a
        // missing role end in the same "não cadastrado" warning.
        const QVariant achado = Q_Entidade.IsEmpty()
            ? QVariant()
            : BuscaCampo(cliente ? QStringLiteral("KARVO_FIN.CLIENTE") : QStringLiteral("KARVO_FIN.REPRESENTANTE"),
                cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_REPRESENTANTE"),
                QStringLiteral("ID_ENTIDADE"), {}, id);
        if (!achado.isValid() || achado.isNull()) {
            Avisa(
                cliente ? QStringLiteral("Cliente não cadastrado!") : QStringLiteral("Representante não cadastrado!"));
            VoltaAoCampo(edit);
        }
        codigo.SetAsFloat(achado.toDouble());
        nome.SetAsString(Q_Entidade.FieldByName(QStringLiteral("FANTASIA")).AsString());
        if (EntidadeAtiva(id) == 0) {
            MessageDlg(cliente ? QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o "
                                                "Cadastro de Entidades! ")
                               : QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o "
                                                "Cadastro de Entidades! "),
                mtError, {mbOK});
            Abort();
        }
        // A saved release keeps its keys: only a typed agent or customer brings a proposal.
        SugereTabelaCondicao();
    }
    AtualizaAcordoComercial();
}

void TF_LiberacaoPrecoDetalhe::DBEdit3Exit()
{
    saidaEntidade(false);
}

void TF_LiberacaoPrecoDetalhe::DBEdit1Exit()
{
    saidaEntidade(true);
}

// Resolves the table number to its key and description, then lets the table's settings shape the
// form: its price type opens or locks the condition, and its variation flag decides whether the
// weight counts in the price lookup.
void TF_LiberacaoPrecoDetalhe::DBEdit5Exit()
{
    const QString numero = campo(u"Número Tabela").AsString().trimmed();
    if (numero.isEmpty()) {
        if (editando()) {
            campo(u"SEQUENCIAL_TABELA_PRECO").Clear();
            campo(u"Tabela Preço").Clear();
        }
    } else if (numero != QLatin1String("0") && RegistroAlterado(&lista_.MainTable)) {
        TQuery q;
        q.SQL().SetText(QString::fromUtf16(kSqlTabela));
        q.ParamByName(QStringLiteral("NUMERO_TABELA")).SetAsString(numero);
        q.ParamByName(QStringLiteral("DESCENTRALIZADA")).SetAsInteger(lista_.TabelaPrecoDescentralizada() ? 1 : 0);
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(campo(u"CODIGO_EMPRESA").AsFloat());
        q.Open();
        if (q.IsEmpty()) {
            Avisa(QStringLiteral("Tabela de preço não cadastrada!"));
            VoltaAoCampo(DBEdit5);
        }
        // The first row decides when several tables share the number. With DESCENTRALIZADA 0 and a
        // release of company 3, tables of company 3, of no company and of company 5 sort as 0, 1
        // and 2, so company 3's own is taken.
        campo(u"SEQUENCIAL_TABELA_PRECO")
            .SetAsFloat(q.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsFloat());
        campo(u"Tabela Preço").SetAsString(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        // Type 'UN' takes no payment condition: the field is locked and what it held is cleared.
        HabilitaCondicaoTabela(q.FieldByName(QStringLiteral("TIPO_PRECO")).AsString() != QLatin1String("UN"));
        ConfiguraVariacaoUnidade(q.FieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).AsInteger() == 1);
    }
    AtualizaAcordoComercial();
}

// Finds the key of a typed condition, then checks that customer and table permit it. A refused
// condition is cleared from a record being edited.
void TF_LiberacaoPrecoDetalhe::DBEdit6Exit()
{
    const QString codigo = DBEdit6->Text().trimmed();
    auto limpa = [this] {
        if (!editando())
            return;
        for (const char16_t* c :
            {u"CODIGO_CONDICAO_PAGAMENTO", u"Condição Pagamento", u"SEQUENCIAL_CONDICAO_PAGAMENTO"})
            campo(c).Clear();
    };
    if (codigo.isEmpty()) {
        limpa();
    } else if (!campo(u"CODIGO_CONDICAO_PAGAMENTO").IsNull()) {
        // The key lookup is limited to a changed record, but the permission check below runs in
        // either case. The key must be in the record first, because the check reads it from there;
        // an unknown code leaves it null, which reads as 0.
        if (codigo != QLatin1String("0") && RegistroAlterado(&lista_.MainTable)) {
            auto linha = BuscaCampos(QStringLiteral("KARVO_VEN.CONDICAO_PAGAMENTO"),
                QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO"), QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"),
                {}, campo(u"CODIGO_CONDICAO_PAGAMENTO").AsFloat());
            campo(u"SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(linha ? (*linha)[0].Value() : QVariant());
            campo(u"Condição Pagamento").SetValue(linha ? (*linha)[1].Value() : QVariant());
        }
        if (!liberacao::CondicaoPermitida(campo(u"CODIGO_CLIENTE").AsFloat(),
                campo(u"SEQUENCIAL_TABELA_PRECO").AsFloat(), campo(u"SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat())) {
            Avisa(liberacao::kCondicaoNaoPermitida);
            limpa();
            Abort();
        }
    }
    AtualizaAcordoComercial();
}

// Resolves the product code, then refreshes the price and the value shown. The lookup also runs
// for an unchanged record; only the writing depends on the edit state.
void TF_LiberacaoPrecoDetalhe::DBEdit2Exit()
{
    const QString codigo = DBEdit2->Text().trimmed();
    if (codigo.isEmpty()) {
        if (editando()) {
            campo(u"SEQUENCIAL_PRODUTO").Clear();
            campo(u"Produto").Clear();
        }
    } else {
        auto linha = BuscaCampos(QStringLiteral("KARVO_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO, DESCRICAO"),
            QStringLiteral("CODIGO_PRODUTO"), {}, campo(u"CODIGO_PRODUTO").AsFloat());
        if (!linha) {
            Avisa(QStringLiteral("Produto não cadastrado!"));
            VoltaAoCampo(DBEdit2);
        }
        if (editando()) {
            campo(u"SEQUENCIAL_PRODUTO").SetValue((*linha)[0].Value());
            campo(u"Produto").SetValue((*linha)[1].Value());
        }
    }
    // Must come before ExibeValorTabela, which is given the previous price that this call may just
    // have replaced.
    DataExit();
    // Without an agreement both discount values are 0 and the price is shown as it stands.
    const bool acordo = qryAcordoComercial.Active() && !qryAcordoComercial.IsEmpty();
    ExibeValorTabela(acordo ? qryAcordoComercial.FieldByName(QStringLiteral("DESCONTO_ACRESCIDO")).AsFloat() : 0,
        acordo ? qryAcordoComercial.FieldByName(QStringLiteral("DESCONTO_FIXO")).AsFloat() : 0,
        campo(u"Preço Anterior").AsFloat());
}

void TF_LiberacaoPrecoDetalhe::DataExit()
{
    AtualizaPreco();
}

void TF_LiberacaoPrecoDetalhe::DBEdit9Exit()
{
    AtualizaPreco();
}

// Applies the band rule to the granted and the previous price in warning mode and passes the
// outcome to MostraAviso; the handler itself sets no field.
void TF_LiberacaoPrecoDetalhe::DBEdit4Exit()
{
    liberacao::MostraAviso(liberacao::AplicaRegraFaixa(campo(u"Preço Anterior").AsMoney(),
        campo(u"Preço Liberado").AsMoney(), liberacao::ModoFaixa::Aviso, lista_.Q_PermissaoUsuario));
}

// Looks up the price for table, product, condition and, when variacao_ is set, minimum weight.
// Previous price, cost and sale flag are filled from one result, so the three belong together.
void TF_LiberacaoPrecoDetalhe::AtualizaPreco()
{
    // A saved release keeps the previous price it was granted against.
    if (lista_.MainTable.State() != TDataSetState::dsInsert)
        return;
    // Without variation the weight goes in as 0, whatever the field holds.
    const auto preco = liberacao::BuscaPrecoDeTabela(campo(u"SEQUENCIAL_TABELA_PRECO").AsFloat(),
        campo(u"SEQUENCIAL_PRODUTO").AsFloat(), campo(u"SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat(),
        variacao_ ? campo(u"PESO_MINIMO_LIBERACAO").AsFloat() : 0);
    // With no price found the record keeps the values it had.
    if (!preco)
        return;
    campo(u"Preço Anterior").SetAsMoney(preco->preco);
    campo(u"PRECO_CUSTO_ANTERIOR").SetAsMoney(preco->custo);
    campo(u"VENDA_LIBERADA").SetAsInteger(preco->vendaLiberada);
}

// Waits until both agent and customer are there. The table goes first because the list of
// conditions is filtered by the table key it writes.
void TF_LiberacaoPrecoDetalhe::SugereTabelaCondicao()
{
    if (campo(u"CODIGO_ENTIDADE_REPRESENTANTE").IsNull() || campo(u"CODIGO_ENTIDADE_CLIENTE").IsNull())
        return;
    SugereTabelaPreco();
    SugereCondicaoPagamento();
}

// Prefers a table of the customer, which replaces one already in the record. The agent's table is
// only a fallback for an empty table number.
void TF_LiberacaoPrecoDetalhe::SugereTabelaPreco()
{
    if (!editando())
        return;
    auto escolhe = [this](TQuery& q) {
        campo(u"SEQUENCIAL_TABELA_PRECO")
            .SetAsFloat(q.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsFloat());
        campo(u"Número Tabela").SetValue(q.FieldByName(QStringLiteral("NUMERO_TABELA")).Value());
        campo(u"Tabela Preço").SetAsString(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    };
    const int descentralizada = lista_.TabelaPrecoDescentralizada() ? 1 : 0;
    TQuery doCliente;
    doCliente.SQL().SetText(QString::fromUtf16(kSqlTabelasCliente));
    doCliente.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(campo(u"CODIGO_CLIENTE").AsFloat());
    doCliente.ParamByName(QStringLiteral("DESCENTRALIZADA")).SetAsInteger(descentralizada);
    doCliente.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(campo(u"CODIGO_EMPRESA").AsFloat());
    doCliente.Open();
    if (!doCliente.IsEmpty())
        escolhe(doCliente);
    // A number that was in the record before also ends the search here, so the agent's table does
    // not overwrite a choice.
    if (!campo(u"Número Tabela").IsNull() || campo(u"CODIGO_REPRESENTANTE").IsNull())
        return;
    TQuery doAgente;
    doAgente.SQL().SetText(QString::fromUtf16(kSqlTabelasDoAgente));
    doAgente.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(campo(u"CODIGO_REPRESENTANTE").AsFloat());
    doAgente.ParamByName(QStringLiteral("DESCENTRALIZADA")).SetAsInteger(descentralizada);
    doAgente.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(campo(u"CODIGO_EMPRESA").AsFloat());
    doAgente.Open();
    // Only a lone table is proposed: with 3 tables the count is 3 and the field stays empty for
    // the user to choose.
    if (!doAgente.IsEmpty() && doAgente.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() == 1)
        escolhe(doAgente);
}

// Proposes the one permitted condition or, failing that, the first one flagged as principal. If
// neither exists, the record keeps the condition it has.
void TF_LiberacaoPrecoDetalhe::SugereCondicaoPagamento()
{
    if (!editando())
        return;
    // Opens the permitted conditions, narrowed to the principal ones on request. The two-argument
    // arg() fills both places in one pass, so a marker such as %1 inside the inserted SQL would
    // not be replaced.
    auto lista = [this](bool principal) {
        auto q = std::make_unique<TQuery>();
        q->SQL().SetText(principal ? QString::fromUtf16(kSqlCondicoesPrincipais)
                                         .arg(liberacao::SqlCondicoesPermitidas(), QStringLiteral("1"))
                                   : liberacao::SqlCondicoesPermitidas());
        q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(campo(u"CODIGO_CLIENTE").AsFloat());
        q->ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))
            .SetAsFloat(campo(u"SEQUENCIAL_TABELA_PRECO").AsFloat());
        q->Open();
        return q;
    };
    auto escolhe = [this](TQuery& q) {
        const QVariant codigo = q.FieldByName(QStringLiteral("Código")).Value();
        campo(u"CODIGO_CONDICAO_PAGAMENTO").SetValue(codigo);
        campo(u"Condição Pagamento").SetValue(q.FieldByName(QStringLiteral("Descrição")).Value());
        campo(u"SEQUENCIAL_CONDICAO_PAGAMENTO")
            .SetValue(BuscaCampo(QStringLiteral("KARVO_VEN.CONDICAO_PAGAMENTO"),
                QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {},
                codigo));
    };
    auto todas = lista(false);
    // A lone condition is taken whether or not it is principal. With 4 permitted and 1 of them
    // principal, the second query finds that one.
    if (todas->RecordCount() == 1) {
        escolhe(*todas);
        return;
    }
    auto principais = lista(true);
    if (!principais->IsEmpty())
        escolhe(*principais);
}

// Opens or locks the payment condition. Locking also empties it, since a value left in a read-only
// field could not be removed there by the user.
void TF_LiberacaoPrecoDetalhe::HabilitaCondicaoTabela(bool habilitar)
{
    if (!habilitar) {
        poeEmEdicao();
        for (const char16_t* c :
            {u"CODIGO_CONDICAO_PAGAMENTO", u"Condição Pagamento", u"SEQUENCIAL_CONDICAO_PAGAMENTO"})
            campo(c).Clear();
    }
    DBEdit6->SetReadOnly(!habilitar);
    DBEdit6->SetColor(habilitar ? kJanela : kMenu);
    SpeedButton4->SetEnabled(habilitar);
    condicaoAtiva_ = habilitar;
}

// Stores whether the minimum weight takes part in the price. The record changes only in edit or
// insert state, while variacao_ follows in either case, because AtualizaPreco decides by it and
// not by the field.
void TF_LiberacaoPrecoDetalhe::ConfiguraVariacaoUnidade(bool variacao)
{
    if (editando()) {
        // Only a new release loses its quantity: a saved one is found by it from its order.
        if (!variacao && lista_.MainTable.State() == TDataSetState::dsInsert)
            campo(u"PESO_MINIMO_LIBERACAO").Clear();
        campo(u"VARIACAO_UNIDADE_VENDIDA").SetAsInteger(variacao ? 1 : 0);
    }
    variacao_ = variacao;
}

// Looks up the discount agreement for the current customer, agent, condition and company and shows
// it. The query stays open afterwards, because DBEdit2Exit reads the discounts from it.
void TF_LiberacaoPrecoDetalhe::AtualizaAcordoComercial()
{
    qryAcordoComercial.Close();
    // Hidden first, so the early return for no agreement leaves no old figures on screen.
    gbAcordoComercial->SetVisible(false);
    qryAcordoComercial.SQL().SetText(QString::fromUtf16(kSqlAcordo));
    // A blank key becomes 0; agreements that leave the column null still apply, whatever the key.
    auto inteiro = [this](const char16_t* nome) { return static_cast<qint64>(campo(nome).AsFloat()); };
    qryAcordoComercial.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsInteger(inteiro(u"CODIGO_CLIENTE"));
    qryAcordoComercial.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE"))
        .SetAsInteger(inteiro(u"CODIGO_REPRESENTANTE"));
    qryAcordoComercial.ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))
        .SetAsInteger(inteiro(u"SEQUENCIAL_CONDICAO_PAGAMENTO"));
    qryAcordoComercial.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetAsInteger(static_cast<qint64>(lista_.EmpresaDaCaixa()));
    qryAcordoComercial.Open();
    if (qryAcordoComercial.IsEmpty())
        return;
    gbAcordoComercial->SetVisible(true);
    // The first row is the most specific, compared column by column with company ahead of
    // customer: an agreement for company 3 and no customer wins over one for customer 50 and no
    // company, because null sorts as 0.
    const double fixo = qryAcordoComercial.FieldByName(QStringLiteral("DESCONTO_FIXO")).AsFloat();
    const double acrescido = qryAcordoComercial.FieldByName(QStringLiteral("DESCONTO_ACRESCIDO")).AsFloat();
    dblblDescontoFixo->SetCaption(FormatFloat(QStringLiteral("##0.00"), fixo));
    chkDescontoAcrescido->SetCheckedSilent(acrescido == 1);
    ExibeValorTabela(acrescido, fixo, campo(u"Preço Anterior").AsFloat());
}

// The discount applies only when acrescido is exactly 1; with other values the price is shown
// without it.
void TF_LiberacaoPrecoDetalhe::ExibeValorTabela(double acrescido, double desconto, double preco)
{
    // The discounted value is rounded to two decimals, halves going to the even digit: 2.25 less
    // 50 percent is 1.125 and gives 1.12, while 2.50 less 5 percent is 2.375 and gives 2.38. The
    // label has four decimals, so an undiscounted price keeps its third and fourth.
    const double valor
        = acrescido == 1 ? ArredondaDecimal(preco - preco * desconto / 100, 2, Arredondamento::MetadeParaPar) : preco;
    lblVlrValorTabela->SetCaption(FormatFloat(QStringLiteral("##,###,##0.0000"), valor));
}

} // namespace karvo

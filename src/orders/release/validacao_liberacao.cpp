// The release list's new-release defaults and the checks before a release is posted.
#include "orders/release/liberacao_detalhe.h"
#include "orders/release/liberacao_preco.h"
#include "orders/release/precos_liberacao.h"
#include "orders/release/regra_faixa.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo {
namespace {

// The keys of the company's most recent release on a table still in use.
constexpr char16_t kSqlUltimaLiberacao[] = uR"(SELECT /*PRG#295*/ L.CODIGO_REPRESENTANTE, L.CODIGO_CLIENTE,
       L.SEQUENCIAL_TABELA_PRECO, L.SEQUENCIAL_CONDICAO_PAGAMENTO, ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,
       ER.FANTASIA "Representante", EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, EC.FANTASIA "Cliente",
       T.NUMERO_TABELA "Número Tabela", T.DESCRICAO "Tabela Preço", CP.DESCRICAO "Condição Pagamento",
       CP.CODIGO_CONDICAO_PAGAMENTO
  FROM KARVO_VEN.LIBERACAO_PRECO L
  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = L.SEQUENCIAL_TABELA_PRECO
  JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
  JOIN KARVO_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE
  JOIN KARVO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = L.CODIGO_REPRESENTANTE
  JOIN KARVO_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE
  LEFT JOIN KARVO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = L.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NVL(T.CANCELADO, 0) <> 1
 ORDER BY L.DATA_VENCIMENTO DESC, L.ID_LIBERACAO_PRECO DESC)";

// With DESCENTRALIZADA bound as 0 the first half of the OR holds and a table of another company
// also matches; bound as 1, the table must belong to the company in CODIGO_EMPRESA.
constexpr char16_t kSqlTabela[] = uR"(SELECT /*PRG#295*/ SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO
  FROM KARVO_VEN.TABELA_PRECO
 WHERE NUMERO_TABELA = :NUMERO_TABELA
   AND (:DESCENTRALIZADA = 0 OR CODIGO_EMPRESA = :CODIGO_EMPRESA))";

// Gives a row just when the table's TIPO_PRECO is 'UN'. The caller tests whether the result is
// empty and does not read the value.
constexpr char16_t kSqlTabelaUnica[] = uR"(SELECT /*PRG#295*/ SEQUENCIAL_TABELA_PRECO
  FROM KARVO_VEN.TABELA_PRECO
 WHERE SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND TIPO_PRECO = 'UN')";

// Each name is read from kSqlUltimaLiberacao and written to the field of the same name in
// MainTable, so it must exist, accents included, both as a column or alias of that select and as a
// field of the release list.
constexpr const char16_t* kCopiados[] = {u"CODIGO_REPRESENTANTE", u"CODIGO_CLIENTE", u"SEQUENCIAL_TABELA_PRECO",
    u"SEQUENCIAL_CONDICAO_PAGAMENTO", u"CODIGO_ENTIDADE_REPRESENTANTE", u"Representante", u"CODIGO_ENTIDADE_CLIENTE",
    u"Cliente", u"Número Tabela", u"Tabela Preço", u"Condição Pagamento", u"CODIGO_CONDICAO_PAGAMENTO"};

// Relies on Abort leaving by exception, as [[noreturn]] promises: the callers put no return after
// it, and the post is stopped by that exception.
[[noreturn]] void Recusa(const QString& mensagem, TControl* foco = nullptr)
{
    MessageDlg(mensagem, mtError, {mbOK});
    if (foco && foco->CanFocus())
        foco->SetFocus();
    Abort();
}

// An empty or zero code passes here; this check refuses inactive entities, not missing ones.
void ExigeEntidadeAtiva(const TField& codigo, const QString& mensagem)
{
    if (codigo.IsNull() || codigo.AsFloat() == 0)
        return;
    const QVariant id = BuscaCampo(QStringLiteral("KARVO_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"),
        QStringLiteral("CODIGO_ENTIDADE"), {}, codigo.AsFloat());
    if (EntidadeAtiva(id.toDouble()) == 0)
        Recusa(mensagem);
}

} // namespace

void TF_LiberacaoPreco::MainTableAfterInsert()
{
    auto campo = [this](const char16_t* nome) -> TField& { return MainTable.FieldByName(QString::fromUtf16(nome)); };
    campo(u"ID_LIBERACAO_PRECO").SetAsFloat(ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_LIBERACAO_PRECO")));
    campo(u"CODIGO_EMPRESA").SetAsFloat(EmpresaDaCaixa());
    // The server's clock is used, so a wrong date on the workstation does not reach the release;
    // DateOf drops the time.
    campo(u"Data").SetAsDateTime(DateOf(DataHoraServidor()));
    for (const char16_t* zero : {u"ALTERA_COMISSAO", u"ALTERA_PRECO_CUSTO", u"VENDA_LIBERADA", u"REDE"})
        campo(zero).SetAsInteger(0);
    // A first value only: the range rule may write the current login again when the record is
    // posted.
    campo(u"Usuário Liberação").SetAsString(UsuarioAtual());
    // Copying from the last release is done under METODO_C alone; with another setting the new row
    // keeps just the defaults above.
    if (LeConfiguracao(QStringLiteral("calculo_faturamento")).toString() != QLatin1String("METODO_C"))
        return;
    TQuery ultima;
    ultima.SQL().SetText(QString::fromUtf16(kSqlUltimaLiberacao));
    ultima.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaDaCaixa());
    ultima.Open();
    // A company without an earlier release on a table still in use starts with the copied fields
    // untouched.
    if (ultima.IsEmpty())
        return;
    for (const char16_t* nome : kCopiados)
        campo(nome).SetValue(ultima.FieldByName(QString::fromUtf16(nome)).Value());
}

void TF_LiberacaoPreco::MainTableBeforePost()
{
    auto campo = [this](const char16_t* nome) -> TField& { return MainTable.FieldByName(QString::fromUtf16(nome)); };
    ExigeEntidadeAtiva(campo(u"CODIGO_ENTIDADE_CLIENTE"),
        QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    ExigeEntidadeAtiva(campo(u"CODIGO_ENTIDADE_REPRESENTANTE"),
        QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    if (campo(u"SEQUENCIAL_PRODUTO").IsNull())
        Recusa(QStringLiteral("Não foi informado o produto. Por favor, verifique!"), F_LiberacaoPrecoDetalhe->DBEdit2);
    if (campo(u"Preço Liberado").IsNull())
        Recusa(QStringLiteral("Não foi informado o Preço Liberado. Por favor, verifique!"),
            F_LiberacaoPrecoDetalhe->DBEdit4);

    // The range rule on the previous price as it stands, and again on a refreshed one that differs: a
    // previous price replaced after the check must not let a larger discount through.
    auto regra = [&] {
        // Cleared first because the rule can run twice in one post: a 1 left by the first run, or
        // by an earlier post, must not survive a run that finds the price within range.
        campo(u"LIBERADO_PRECO_FORA_ALCADA").SetAsInteger(0);
        const liberacao::Reacao r = liberacao::AplicaRegraFaixa(campo(u"Preço Anterior").AsMoney(),
            campo(u"Preço Liberado").AsMoney(), liberacao::ModoFaixa::Exige, Q_PermissaoUsuario);
        // The warning comes before the abort, otherwise the post would stop without telling the
        // user why.
        liberacao::MostraAviso(r);
        if (r.aborta)
            Abort();
        if (r.gravaUsuario)
            campo(u"Usuário Liberação").SetAsString(UsuarioAtual());
        if (r.foraDaAlcada)
            campo(u"LIBERADO_PRECO_FORA_ALCADA").SetAsInteger(1);
    };
    regra();

    TQuery tabela;
    tabela.SQL().SetText(QString::fromUtf16(kSqlTabela));
    tabela.ParamByName(QStringLiteral("NUMERO_TABELA")).SetAsString(campo(u"Número Tabela").AsString());
    // Bound as a number because the select compares it with 0.
    tabela.ParamByName(QStringLiteral("DESCENTRALIZADA")).SetAsInteger(TabelaPrecoDescentralizada() ? 1 : 0);
    tabela.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(campo(u"CODIGO_EMPRESA").AsFloat());
    tabela.Open();
    if (tabela.IsEmpty())
        Recusa(QStringLiteral("Tabela de Preço não existente ou não permitida para a empresa selecionada! "));

    const bool variacao = campo(u"VARIACAO_UNIDADE_VENDIDA").AsInteger() == 1;
    const bool novo = MainTable.State() == TDataSetState::dsInsert;
    // The old value goes through TextOf so that both sides are compared as the field's own text.
    auto mudou = [&](const char16_t* nome) {
        const TField& f = campo(nome);
        return f.AsString() != f.TextOf(f.OldValue());
    };
    // An edit that touches neither product nor table keeps its stored previous price and cost; for
    // those records the first run of the rule is the only one.
    if (novo || mudou(u"SEQUENCIAL_PRODUTO") || mudou(u"SEQUENCIAL_TABELA_PRECO")) {
        // Both are taken before the field is overwritten below, since they decide whether the rule
        // has to run again.
        const Money antes = campo(u"Preço Anterior").AsMoney();
        const bool semPreco = campo(u"Preço Anterior").IsNull();
        // Without a result the previous price stays as typed and the first verdict stands. The
        // minimum weight takes part in the search only for products sold with unit variation;
        // others pass 0.
        if (auto preco = liberacao::BuscaPrecoDeTabela(campo(u"SEQUENCIAL_TABELA_PRECO").AsFloat(),
                campo(u"SEQUENCIAL_PRODUTO").AsFloat(), campo(u"SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat(),
                variacao ? campo(u"PESO_MINIMO_LIBERACAO").AsFloat() : 0)) {
            campo(u"Preço Anterior").SetAsMoney(preco->preco);
            campo(u"PRECO_CUSTO_ANTERIOR").SetAsMoney(preco->custo);
            // With 9.00 released, a typed previous price of 10.00 is checked as a discount of
            // 1.00; if the table gives 12.00, the discount is 3.00 and needs a new verdict.
            // semPreco covers a field that was null, whatever amount null reads as.
            if (semPreco || preco->preco != antes)
                regra();
        }
    }

    TQuery unica;
    unica.SQL().SetText(QString::fromUtf16(kSqlTabelaUnica));
    unica.ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))
        .SetAsFloat(campo(u"SEQUENCIAL_TABELA_PRECO").AsFloat());
    unica.Open();
    // A 'UN' table carries no payment condition, so the field is emptied and the customer's
    // permitted conditions are not consulted.
    if (!unica.IsEmpty()) {
        campo(u"SEQUENCIAL_CONDICAO_PAGAMENTO").Clear();
    } else if (!liberacao::CondicaoPermitida(campo(u"CODIGO_CLIENTE").AsFloat(),
                   campo(u"SEQUENCIAL_TABELA_PRECO").AsFloat(), campo(u"SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat())) {
        MessageDlg(liberacao::kCondicaoNaoPermitida, mtWarning, {mbOK});
        Abort();
    }

    // The same flag that brought the weight into the price search makes it mandatory: with unit
    // variation, zero, a negative value or an empty field reading as zero is refused.
    if (variacao && campo(u"PESO_MINIMO_LIBERACAO").AsFloat() <= 0)
        Recusa(QStringLiteral("A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor "
                              "verifique."));
}

} // namespace karvo

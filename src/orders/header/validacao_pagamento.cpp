// The header's price table and payment: the table of the typed number, not blocked, of the agent or the
// customer; the condition of the typed code, allowed for the customer's situation, with parcels, served by
// the table; a species of the customer's own or of the agent that the condition permits.
#include "orders/comum/consulta.h"
#include "orders/header/regras_cabecalho.h"
#include "orders/header/validacao.h"
#include "orders/list/dados_lista.h"
#include "orders/list/editor_cabecalho.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"

namespace karvo::pedidos {
namespace {

// With DESCENTRALIZADA 0 the company test is switched off and the number is searched across
// companies; with 1 only tables of CODIGO_EMPRESA match. The ORDER BY puts the lowest sequence
// first when several tables share a number.
constexpr char16_t kSqlTabela[] = uR"(SELECT SEQUENCIAL_TABELA_PRECO
  FROM KARVO_VEN.TABELA_PRECO
 WHERE NUMERO_TABELA = :NUMERO_TABELA
   AND (:DESCENTRALIZADA = 0 OR CODIGO_EMPRESA = :CODIGO_EMPRESA)
 ORDER BY SEQUENCIAL_TABELA_PRECO)";

// The table's latest occurrence.
constexpr char16_t kSqlSituacaoTabela[] = uR"(SELECT SITUACAO FROM (
SELECT SITUACAO
  FROM KARVO_VEN.OCORRENCIA_TABELA_PRECO
 WHERE SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
 ORDER BY DATA DESC, ID_OCORRENCIA_TABELA_PRECO DESC)
 WHERE ROWNUM = 1)";

// DUAL supplies a single row, so a table linked to both the agent and the customer still gives
// one. Either link is enough.
constexpr char16_t kSqlTabelaDoAgenteOuCliente[] = uR"(SELECT 1 FROM DUAL
 WHERE EXISTS (SELECT 1 FROM KARVO_VEN.TABELA_PRECO_REPRESENTANTE
                WHERE SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
                  AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)
    OR EXISTS (SELECT 1 FROM KARVO_FIN.CLIENTE_TABELA_PRECO
                WHERE SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
                  AND CODIGO_CLIENTE = :CODIGO_CLIENTE))";

constexpr char16_t kSqlCondicao[] = u"SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM KARVO_VEN.CONDICAO_PAGAMENTO "
                                    u"WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO";

// Two things must hold: the customer has the species, and the package function accepts it for the
// payment condition. Failing either one gives no row, so the caller cannot tell them apart and its
// message names both causes.
constexpr char16_t kSqlEspecieDoCliente[] = uR"(SELECT 1 FROM KARVO_FIN.ESPECIE_COBRANCA_CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
   AND KARVO_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(:ID_ESPECIE_COBRANCA,
                                                                 :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1)";

constexpr char16_t kSqlEspecieDoAgente[] = uR"(SELECT 1 FROM KARVO_FIN.ESPECIE_COBRANCA_REPRES
 WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
   AND KARVO_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(:ID_ESPECIE_COBRANCA,
                                                                 :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1)";

} // namespace

// Turns the typed number into SEQUENCIAL_TABELA_PRECO, which RecusaTabelaBloqueada and
// ExigeTabelaDoRepresentanteOuCliente read, so it has to run before them. A number without a table
// stores 0, which replaces the sequence left by an earlier number.
void DefineTabelaPreco(Validacao& v)
{
    const QVariant tabela
        = Consulta(QString::fromUtf16(kSqlTabela))
              .Com(QStringLiteral("NUMERO_TABELA"), v.campo("NUMERO_TABELA").AsFloat())
              .Com(QStringLiteral("DESCENTRALIZADA"),
                  v.lista.Parametro(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).toInt() == 1 ? 1 : 0)
              .Com(QStringLiteral("CODIGO_EMPRESA"), v.lista.EmpresaEscolhida())
              .Valor(QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
    v.campo("SEQUENCIAL_TABELA_PRECO").SetAsFloat(tabela.isNull() ? 0 : tabela.toDouble());
}

// Only the newest occurrence decides, so a later one of another state lifts an earlier "B". A
// table without occurrences gives an empty string and passes.
void RecusaTabelaBloqueada(Validacao& v)
{
    const QString situacao
        = Consulta(QString::fromUtf16(kSqlSituacaoTabela))
              .Com(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), v.campo("SEQUENCIAL_TABELA_PRECO").AsFloat())
              .Valor(QStringLiteral("SITUACAO"))
              .toString();
    if (situacao == QLatin1String("B"))
        RecusaErro(QStringLiteral("Não é possível realizar esta operação com uma Tabela Bloqueada!"));
}

void ExigeTabelaDoRepresentanteOuCliente(Validacao& v)
{
    // The link is tested only while the editor has the price table enabled and the record is being
    // inserted or edited; in other states the table is not questioned.
    if (!v.editor.TabelaPrecoHabilitada() || !(v.editando() || v.inserindo()))
        return;
    if (!Consulta(QString::fromUtf16(kSqlTabelaDoAgenteOuCliente))
             .Com(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), v.campo("SEQUENCIAL_TABELA_PRECO").AsFloat())
             .Com(QStringLiteral("CODIGO_REPRESENTANTE"), v.campo("CODIGO_REPRESENTANTE").AsFloat())
             .Com(QStringLiteral("CODIGO_CLIENTE"), v.campo("CODIGO_CLIENTE").AsFloat())
             .TemLinhas())
        RecusaAviso(QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"));
}

// Does for the condition what DefineTabelaPreco does for the table, except that the query result
// is stored as it comes, with no 0 put in place of a missing one. The three condition checks and
// the species check below work on this sequence, so it must be set first.
void DefineCondicaoPagamento(Validacao& v)
{
    v.campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
        .SetValue(Consulta(QString::fromUtf16(kSqlCondicao))
                      .Com(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), v.campo("CODIGO_CONDICAO_PAGAMENTO").AsFloat())
                      .Valor(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")));
}

void ExigeCondicaoAutorizadaParaCliente(Validacao& v)
{
    if (!regras::CondicaoDaSituacaoDoCliente(v.campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat(),
            v.campo("CODIGO_CLIENTE").AsFloat(), v.campo("CODIGO_EMPRESA").AsFloat(), true))
        RecusaErro(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"));
}

void ExigeParcelasDaCondicao(Validacao& v)
{
    if (!regras::CondicaoTemParcelas(v.campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat()))
        RecusaErro(QStringLiteral("Esta Condição de Pagamento não possui parcelas cadastradas !"));
}

// The table goes in by its typed number and the condition by its resolved sequence, so the two
// arguments are different kinds of key.
void ExigeCondicaoDaTabela(Validacao& v)
{
    if (!regras::CondicaoServidaPelaTabela(
            v.campo("NUMERO_TABELA").AsString(), v.campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat()))
        RecusaAviso(
            QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"));
}

// One list is consulted, not both: EspeciePagamentoCliente chooses between the customer's species
// and the agent's, and a species missing from the chosen list is not looked up in the other.
void ExigeEspecieCobrancaPermitida(Validacao& v)
{
    // Any value of this parameter other than 0 turns the check off.
    if (v.lista.Parametro(QStringLiteral("BUSCA_ESPECIE_COBRANCA_VENDA")).toInt() != 0)
        return;
    // Taken as variants so that an empty field can reach the query as null and not as 0. An SQL
    // comparison with null is not true, so no row matches and the species is refused.
    const QVariant especie = v.campo("ID_ESPECIE_COBRANCA").Value();
    const QVariant condicao = v.campo("SEQUENCIAL_CONDICAO_PAGAMENTO").Value();
    if (v.editor.EspeciePagamentoCliente() != 0) {
        if (!Consulta(QString::fromUtf16(kSqlEspecieDoCliente))
                 .Com(QStringLiteral("CODIGO_CLIENTE"), v.campo("CODIGO_CLIENTE").AsFloat())
                 .Com(QStringLiteral("ID_ESPECIE_COBRANCA"), especie)
                 .Com(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), condicao)
                 .TemLinhas()) {
            MessageDlg(
                QStringLiteral("Essa Espécie Cobrança não é autorizada para este Cliente ou não permitida para a "
                               "Condição de Pagamento!"),
                mtError, {mbOK});
            // Unlike the agent's branch, this one moves the focus to the species field. That has
            // to happen before Abort, as nothing after Abort runs.
            v.editor.Foca(CampoDoCabecalho::Especie);
            Abort();
        }
        return;
    }
    if (!Consulta(QString::fromUtf16(kSqlEspecieDoAgente))
             .Com(QStringLiteral("CODIGO_REPRESENTANTE"), v.campo("CODIGO_REPRESENTANTE").AsFloat())
             .Com(QStringLiteral("ID_ESPECIE_COBRANCA"), especie)
             .Com(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), condicao)
             .TemLinhas())
        RecusaErro(QStringLiteral("Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de "
                                  "Pagamento!"));
}

} // namespace karvo::pedidos

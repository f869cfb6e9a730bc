// What only some categories carry: the export port, the customer of a remittance note issued on the
// buyer's behalf, the returns note a shortfall is invoiced against, and the reserved invoice number.
#include "orders/comum/consulta.h"
#include "orders/detail/cliente/cliente_pedido.h"
#include "orders/detail/cliente/pesquisas.h"
#include "orders/detail/detalhe.h"
#include "orders/list/digitacao_pedido.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo::pedidos {
namespace {

// Only the existence of a row matters, hence the constant 1: AtualizaAbasCategoria asks TemLinhas
// and shows the SEFAZ panel when at least one block of this reason type is on record for the
// customer.
constexpr char16_t kSqlBloqueioSefazRemessa[] = u"SELECT /*PRG#270*/ 1 FROM KARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE "
                                                u"WHERE TIPO_MOTIVO = 7 AND CODIGO_CLIENTE = :CODIGO_CLIENTE";

// The remittance customer by its customer code, served by the order's agent through a live link.
constexpr char16_t kSqlClienteRemessa[] = uR"(SELECT /*PRG#270*/ E.NOME
  FROM KARVO_FIN.CLIENTE C
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
  JOIN KARVO_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND CR.DATA_EXCLUSAO IS NULL
   AND CR.USUARIO_EXCLUSAO IS NULL)";

// An open note of a category that asks for a returns bulletin, of the order's customer.
constexpr char16_t kSqlNotaDevolucao[] = uR"(SELECT /*PRG#270*/ N.NUMERO_NOTA, N.SERIE
  FROM KARVO_MAT.NOTA_ENTRADA N
  JOIN KARVO_MAT.CATEGORIA_NOTA_ENTRADA CNE ON CNE.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND CNE.SOLICITAR_BOLETIM_OCORRENCIA = 1
   AND NVL(N.SITUACAO, 'A') NOT IN ('F', 'C')
   AND N.CODIGO_CLIENTE = :CODIGO_CLIENTE)";

// An invalid variant and a null one both count as no choice, while a zero passes as a value.
// DBEdit15Exit also uses this on a query result, where it tells a customer that was found from one
// that was not.
bool Escolheu(const QVariant& v)
{
    return v.isValid() && !v.isNull();
}

} // namespace

// Reads the order's category again and decides from it which tabs show. A tab that goes away takes
// its field with it, so a port or remittance customer entered under an earlier category does not
// stay on an order whose category has no use for it.
void ClienteDoPedido::AtualizaAbasCategoria()
{
    TQuery& categoria = f_.Q_Categoria;
    // The query must be closed before the parameter changes and opened again afterwards, otherwise
    // the rows of the previous category would still be read below.
    categoria.Close();
    categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        .SetAsFloat(campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat());
    categoria.Open();
    // Clears a field only while the order is being edited, so that merely viewing an order adjusts
    // the tabs without changing its record.
    auto limpa = [this](const char* nome) {
        if (emEdicao())
            campo(nome).Clear();
    };
    if (categoria.IsEmpty()) {
        f_.Tab_Exp->SetVisible(false);
        limpa("SEQUENCIAL_PORTO");
        return;
    }
    // Either condition is enough. A category with SUB_OPERACAO "EXP" shows the tab for a customer
    // of any state, and a customer whose state is "EX" shows it under any category found.
    const bool exportacao = categoria.FieldByName(QStringLiteral("SUB_OPERACAO")).AsString() == QLatin1String("EXP")
        || f_.vUf_Cliente == QLatin1String("EX");
    f_.Tab_Exp->SetVisible(exportacao);
    if (!exportacao)
        limpa("SEQUENCIAL_PORTO");
    if (categoria.FieldByName(QStringLiteral("GERAR_NOTA_REMESSA")).AsInteger() != 1) {
        f_.tabRemessaContaOrdem->SetVisible(false);
        f_.tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
        limpa("CODIGO_CLIENTE_REMESSA");
        TQuery& observacoes = f_.Lista.Dados.Q_Observacoes;
        // The notes are a dataset of their own with their own state, so the order being in edit
        // does not prove that this field may be written. It is touched only when its own dataset
        // is open and in edit or insert.
        if (observacoes.Active()
            && (observacoes.State() == TDataSetState::dsEdit || observacoes.State() == TDataSetState::dsInsert)) {
            TField& obs = observacoes.FieldByName(QStringLiteral("OBSERVACAO_NOTA_REMESSA"));
            // A text made only of blanks counts as empty and is left alone, which spares the
            // dataset a needless change.
            if (!obs.AsString().trimmed().isEmpty())
                obs.Clear();
        }
        return;
    }
    f_.tabRemessaContaOrdem->SetVisible(true);
    // The tab depends on the category alone, but this panel also depends on the customer already
    // on the order, so the block history is queried again at each refresh.
    f_.tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(
        Consulta(QString::fromUtf16(kSqlBloqueioSefazRemessa))
            .Com(QStringLiteral("CODIGO_CLIENTE"), campo("CODIGO_CLIENTE_REMESSA").AsFloat())
            .TemLinhas());
}

// The panel is decided only for one configured country code. With any other value the method
// leaves before the lookup and the panel keeps the visibility it had.
void ClienteDoPedido::AtualizaNumeracaoReservada()
{
    if (LeConfiguracao(QStringLiteral("codigo_pais_empresa")).toString() != QLatin1String("5860"))
        return;
    // NVL turns a null flag into 0, and toInt gives 0 for an invalid or null variant, so only a
    // stored 1 shows the panel.
    const int reservada = BuscaCampo(QStringLiteral("KARVO_VEN.CATEGORIA_PEDIDO"),
        QStringLiteral("NVL(UTILIZA_NUMERACAO_NF_RESERVADA, 0)"), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
        QString(), campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat())
                              .toInt();
    f_.pnlNumeroReservado->SetVisible(reservada == 1);
}

void ClienteDoPedido::b_portoClick()
{
    f_.DBEdit14->SetFocus();
    const QVariant escolhido = pesquisas::Abre(pesquisas::Portos());
    if (!Escolheu(escolhido))
        return;
    campo("SEQUENCIAL_PORTO").SetValue(escolhido);
    // The value was set by code, so the exit handler is called directly to bring the port's
    // description along with the code.
    DBEdit14Exit();
}

void ClienteDoPedido::DBEdit14Exit()
{
    const TField& porto = campo("SEQUENCIAL_PORTO");
    if (porto.AsString().trimmed().isEmpty())
        return;
    // An unknown port leaves the description empty; the validation at save decides.
    campo("DESCRICAO_PORTO")
        .SetValue(BuscaCampo(QStringLiteral("KARVO_VEN.PORTO"), QStringLiteral("DESCRICAO"),
            QStringLiteral("SEQUENCIAL_PORTO"), QString(), porto.AsFloat()));
}

void ClienteDoPedido::SpeedButton4Click()
{
    f_.DBEdit15->SetFocus();
    const TField& agente = campo("CODIGO_REPRESENTANTE");
    // A missing agent goes to the search as an invalid variant and not as 0, so it cannot be
    // mistaken for an agent with code 0.
    const QVariant escolhido
        = pesquisas::Abre(pesquisas::ClientesRemessa(agente.IsNull() ? QVariant() : QVariant(agente.AsFloat())));
    if (!Escolheu(escolhido))
        return;
    campo("CODIGO_CLIENTE_REMESSA").SetValue(escolhido);
    DBEdit15Exit();
}

// Accepts a remittance customer only when the order's agent has a link to it with neither
// exclusion column filled. Customer 120 linked to agent 8 is accepted for agent 8; once that link
// has an exclusion date the query gives no name, the message appears and the code is emptied.
void ClienteDoPedido::DBEdit15Exit()
{
    TField& remessa = campo("CODIGO_CLIENTE_REMESSA");
    if (remessa.IsNull()) {
        f_.tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
        return;
    }
    const QVariant nome = Consulta(QString::fromUtf16(kSqlClienteRemessa))
                              .Com(QStringLiteral("CODIGO_CLIENTE"), remessa.AsFloat())
                              .Com(QStringLiteral("CODIGO_REPRESENTANTE"), campo("CODIGO_REPRESENTANTE").AsFloat())
                              .Valor(QStringLiteral("NOME"));
    if (Escolheu(nome)) {
        campo("RAZAO_CLIENTE_REMESSA").SetValue(nome);
        f_.Lista.Dados.ConsultaClienteNotaRemessaSituacaoSEFAZ();
        return;
    }
    // An unknown remittance customer is cleared, not refused: the focus may leave.
    MessageDlg(QStringLiteral("Cliente não Encontrado"), mtError, {mbOK});
    campo("RAZAO_CLIENTE_REMESSA").Clear();
    // The reference points at the order's own field, so this empties the code itself. Leaving the
    // field again then takes the null branch above and shows no second message.
    remessa.Clear();
    f_.tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
}

void ClienteDoPedido::b_nota_devClick()
{
    f_.DBNotaDevolucao->SetFocus();
    // The search is given the company but not the customer. That the note belongs to the order's
    // customer is checked in DBNotaDevolucaoExit, which therefore has to run after each choice.
    const QVariant escolhida = pesquisas::Abre(pesquisas::NotasDevolucao(campo("CODIGO_EMPRESA").AsFloat()));
    if (!Escolheu(escolhida))
        return;
    campo("NOTA_DEVOLUCAO").SetValue(escolhida);
    DBNotaDevolucaoExit();
}

void ClienteDoPedido::DBNotaDevolucaoExit()
{
    const TField& nota = campo("NOTA_DEVOLUCAO");
    // Zero means that no note was entered. Outside editing the method also stops here, because
    // everything below writes to the order.
    if (nota.AsFloat() == 0 || !emEdicao())
        return;
    // In this query a null SITUACAO is read as 'A' and so passes as open. Without the NVL,
    // comparing null with NOT IN would drop such notes from the result.
    Consulta q(QString::fromUtf16(kSqlNotaDevolucao));
    q.Com(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota.AsFloat())
        .Com(QStringLiteral("CODIGO_CLIENTE"), campo("CODIGO_CLIENTE").AsFloat())
        .Abre();
    if (q.IsEmpty()) {
        // The flag is lowered before the refusal, so it is already right if recusa leaves the
        // method by an exception.
        f_.NotaDevolucao_Ok = false;
        recusa(mtError,
            QStringLiteral("Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste "
                           "pedido! Por favor Verifique!"));
    }
    const QString numero = q.FieldByName(QStringLiteral("NUMERO_NOTA")).AsString();
    // Note 1234 of series 1 gives "Nota: 1234 Série: 1" here, while NRO_NOTA_DEV receives the bare
    // 1234.
    campo("DESC_ENTRADA_DEV")
        .SetAsString(QStringLiteral("Nota: ") + numero + QStringLiteral(" Série: ")
            + q.FieldByName(QStringLiteral("SERIE")).AsString());
    campo("NRO_NOTA_DEV").SetAsString(numero);
    f_.NotaDevolucao_Ok = true;
    // Comes last, when the note's number, its description and the flag are all in place.
    PrimeiroItemAutomatico();
}

} // namespace karvo::pedidos

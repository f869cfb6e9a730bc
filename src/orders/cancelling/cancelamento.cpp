/*
 * Undoes an order's card payment at the checkout and then has the database package cancel the
 * order. The dialog loads the reasons, refuses the blank one and hands order and reason to
 * CancelaPedido, which runs the card step before the database step. A card step that returns false
 * or raises stops the sequence, so the order is not cancelled in the database. The card operations
 * are injected as functions, which lets a caller replace the checkout.
 */
#include "orders/cancelling/cancelamento.h"

#include "orders/comum/consulta.h"
#include "payments/card/checkout.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo {
namespace pedidos {
namespace {

// The outer join keeps the row of an order that has no matching charge species; TIPO is then null.
constexpr char16_t kSqlPedidoCartao[]
    = uR"(SELECT /*PRG# 0263*/ P.ID_LINK, P.ORDER_NUMBER_LINK, E.TIPO, E.TIPO_INTEGRACAO_API
  FROM KARVO_VEN.PEDIDO P
  LEFT JOIN KARVO_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

// The COMMIT is reached only if CANCELAR does not raise. It ends the whole transaction of the
// session, so work left pending on the same connection is committed with it.
constexpr char16_t kSqlCancela[] = uR"(BEGIN /*PRG# 0263*/
  KARVO_VEN.PKG_PEDIDO.CANCELAR(:SEQUENCIAL_PEDIDO, :DATA, :SEQUENCIAL_MOTIVO);
  COMMIT;
END;)";

// Reason 1 is kept out of the list. The added row with key 0 is the blank entry that FormShow
// selects and btnConfirmarClick rejects; the ordering puts it ahead of positive keys.
constexpr char16_t kSqlMotivos[] = uR"(SELECT /*PRG# 0263*/ SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO
  FROM (SELECT SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO
          FROM KARVO_VEN.MOTIVO_CANCELAMENTO
         WHERE SEQUENCIAL_MOTIVO_CANCELAMENTO <> 1
        UNION ALL
        SELECT 0, ' ' FROM DUAL) MOTIVOS
 ORDER BY SEQUENCIAL_MOTIVO_CANCELAMENTO)";

using Operacao = std::function<QString(const QString&, QString&)>;

// Runs one card operation: its exception comes back under the operation's prefix; any answer other than
// "OK" is shown under the same prefix, since the operation itself never raises on a refusal.
QString Executa(const Operacao& operacao, const QString& prefixo, const QString& pedido, QString& json)
{
    QString resposta;
    try {
        // Raised inside the try, so a missing operation is reported under the same prefix as a
        // failing one.
        if (!operacao)
            throw Exception(QStringLiteral("Operação de cartão não disponível."));
        resposta = operacao(pedido, json);
    } catch (const EAbort&) {
        // Handlers are tried in order, so this one must come first: an abort passes through
        // unchanged instead of becoming an error message.
        throw;
    } catch (const std::exception& e) {
        throw Exception(prefixo + QStringLiteral("\r") + QString::fromUtf8(e.what()));
    }
    if (resposta != QLatin1String("OK"))
        MessageDlg(prefixo + QStringLiteral("\r") + resposta, mtWarning, {mbOK});
    return resposta;
}

} // namespace

OperacoesCartao OperacoesDoCheckout()
{
    // Designated initialisers must follow the order in which the struct declares its members.
    return {
        .ConsultarPagamentoIDLink
        = [](const QString& p, QString& j) { return TCieloCheckout().ConsultarPagamentoIDLink(p, j); },
        .CancelarTransacao = [](const QString& p, QString& j) { return TCieloCheckout().CancelarTransacao(p, j); },
        .ExcluirLinkPagamento
        = [](const QString& p, QString& j) { return TCieloCheckout().ExcluirLinkPagamento(p, j); },
    };
}

CancelamentoPedido::CancelamentoPedido(OperacoesCartao cartao)
    : cartao_(std::move(cartao))
{
}

// Decides from the order's row whether there is anything to undo. An order whose TIPO is not "CT",
// or one with no ID_LINK, returns true without a checkout call. With TIPO "CT", integration 1, a
// link and no stored order number, the number is looked up, the transaction cancelled and the link
// deleted, in that order.
bool CancelamentoPedido::CancelaPagamentoCartao(const QString& pedido)
{
    Consulta q(QString::fromUtf16(kSqlPedidoCartao));
    q.Com(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido).Abre();
    if (q.FieldByName(QStringLiteral("TIPO")).AsString() != QLatin1String("CT"))
        return true;
    // A card species the checkout does not serve: the order stays as it is, silently.
    if (q.FieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).AsInteger() != 1)
        return false;
    if (q.FieldByName(QStringLiteral("ID_LINK")).AsString().isEmpty())
        return true;

    QString numero = q.FieldByName(QStringLiteral("ORDER_NUMBER_LINK")).AsString();
    QString json;
    if (numero.isEmpty()) {
        const QString resposta = Executa(cartao_.ConsultarPagamentoIDLink,
            QStringLiteral("Erro cancelamento Cielo (ConsultarPagamentoIDLink) "), pedido, json);
        if (resposta == QLatin1String("OK"))
            numero = TCieloCheckout::getCamposJsonString(json, QStringLiteral("orderNumber"));
    }
    // When the lookup was refused or gave no number, the transaction step is skipped, but the
    // payment link is still deleted below.
    if (!numero.isEmpty()) {
        json.clear();
        Executa(
            cartao_.CancelarTransacao, QStringLiteral("Erro cancelamento Cielo (CancelarTransacao) "), pedido, json);
    }
    json.clear();
    Executa(
        cartao_.ExcluirLinkPagamento, QStringLiteral("Erro cancelamento Cielo(ExcluirLinkPagamento) "), pedido, json);
    return true;
}

void CancelamentoPedido::Cancela(double pedido, double motivo)
{
    Consulta q(QString::fromUtf16(kSqlCancela));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(DataHoraServidor());
    q.ParamByName(QStringLiteral("SEQUENCIAL_MOTIVO")).SetAsFloat(motivo);
    q.ExecSQL();
}

// The key is formatted with 'f' and no decimals because the default format switches to an
// exponent: 1234567 would become "1.23457e+06" instead of "1234567".
bool CancelamentoPedido::CancelaPedido(double pedido, double motivo)
{
    if (!CancelaPagamentoCartao(QString::number(pedido, 'f', 0)))
        return false;
    Cancela(pedido, motivo);
    return true;
}

} // namespace pedidos

TF_DigitacaoPedidoCancelamento::TF_DigitacaoPedidoCancelamento(QWidget* owner, pedidos::OperacoesCartao cartao)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoCancelamento"))
    , Label1(new TLabel(this, QStringLiteral("Label1"), QStringLiteral("Motivo")))
    , cmbMotivo(new TDBLookupComboBox(this, QStringLiteral("cmbMotivo")))
    , btnConfirmar(new TSpeedButton(ToolBar1, QStringLiteral("btnConfirmar"), QStringLiteral("&Confirmar")))
    , cancelamento_(std::move(cartao))
{
    SetCaption(QStringLiteral("Motivo Cancelamento Pedido"));
    Q_Motivo.SQL().SetText(QString::fromUtf16(pedidos::kSqlMotivos));
    cmbMotivo->KeyField = QStringLiteral("SEQUENCIAL_MOTIVO_CANCELAMENTO");
    cmbMotivo->ListField = QStringLiteral("DESCRICAO");
    cmbMotivo->SetListSource(&DS_Motivo);
    cmbMotivo->setMinimumWidth(360);
    Label1->SetFocusControl(cmbMotivo);
    btnConfirmar->SetHint(QStringLiteral("Confirmar o Cancelamento"));
    btnConfirmar->SetIcon(QStyle::SP_DialogApplyButton);
    B_Sair->SetHint(QStringLiteral("Fechar tela"));
    ToolBar1->Insert(ToolBar1->IndexOf(B_Sair), btnConfirmar);
    SetClient(layout::Row{layout::Labelled{Label1, cmbMotivo}, layout::Stretch{}});
    btnConfirmar->OnClick = [this] { btnConfirmarClick(); };
    OnShow = [this] { FormShow(); };
}

TF_DigitacaoPedidoCancelamento::~TF_DigitacaoPedidoCancelamento()
{
    // DS_Motivo is a member and is destroyed before the base class deletes its child widgets, so
    // the combo box has to let go of it first.
    cmbMotivo->SetListSource(nullptr);
}

void TF_DigitacaoPedidoCancelamento::FormShow()
{
    TF_Single_Form5::FormShow();
    Q_Motivo.Close();
    // Reopening reads the reasons afresh at each show; the blank key is selected after that, once
    // its row is loaded.
    Q_Motivo.Open();
    cmbMotivo->Refresh();
    cmbMotivo->SetKeyValue(0);
}

void TF_DigitacaoPedidoCancelamento::btnConfirmarClick()
{
    // A key value that holds no number also converts to 0, so it is refused like the blank row.
    if (cmbMotivo->KeyValue().toDouble() == 0) {
        MessageDlg(QStringLiteral("É Necessário Informar o Motivo de Cancelamento!"), mtWarning, {mbOK});
        Abort();
    }
    // The caller must set pedido before the dialog is confirmed. The dialog closes whether or not
    // the order was cancelled, and Cancelado() tells which; if CancelaPedido raises, Close is not
    // reached and the dialog stays open.
    cancelado_ = cancelamento_.CancelaPedido(pedido, cmbMotivo->KeyValue().toDouble());
    Close();
}

} // namespace karvo

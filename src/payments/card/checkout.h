#pragma once
// The card-payment operations of one sales order on the checkout API: create, update, query and delete the
// order's payment link, query its payment by link or by the API's order number, capture or cancel the card
// transaction. Each operation opens its own integration connection, renews the API's token when it has
// expired, sends one request and records the reply on the order and in its card history.
//
// Every operation takes the order's key as text and the reply text (in and out), answers "OK" or an error
// text, and never raises.

#include <QtCore/QString>

namespace karvo {

class TCieloCheckout {
public:
    QString CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno);
    QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno);
    QString CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno);

    // The value of the first member of that name in a JSON reply; empty when none (see card/retorno.h).
    static QString getCamposJsonString(const QString& json, const QString& value);
};

} // namespace karvo

/*
 * Raises the exception an unconnected call ends in, with the call's name in its message.
 */
#include "orders/detail/chamadas.h"

#include "platform/values/errors.h"

namespace karvo::pedidos {

void FalhaNaoLigado(const char* nome)
{
    throw Exception(
        QStringLiteral("%1: esta parte do detalhe do pedido ainda não está ligada.").arg(QString::fromLatin1(nome)));
}

} // namespace karvo::pedidos

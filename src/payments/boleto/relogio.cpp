/*
 * Converts the platform clock's current time to a QDateTime.
 */
#include "payments/boleto/relogio.h"

#include "platform/values/clock.h"

namespace karvo::cobranca {

QDateTime Agora()
{
    return Now().ToQDateTime();
}

} // namespace karvo::cobranca

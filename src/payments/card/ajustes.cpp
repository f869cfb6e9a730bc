/*
 * Holds the one settings object, created on the first call.
 */
#include "payments/card/ajustes.h"

namespace karvo::cartao {

AjustesCheckout& Ajustes()
{
    static AjustesCheckout ajustes;
    return ajustes;
}

} // namespace karvo::cartao

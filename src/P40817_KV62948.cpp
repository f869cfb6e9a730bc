// The module's exported entry points, with C linkage. Exceptions pass to the host unchanged.
#include "P40817_KV62948.h"
#include "shell/modulo.h"

#define KARVO_EXPORTA extern "C" __attribute__((visibility("default")))

// The host's open database connection is the second argument; the other two are not read.
KARVO_EXPORTA void DBSync(void*, void* conexaoDoHost, void*)
{
    karvo::DBSync(static_cast<QSqlDatabase*>(conexaoDoHost));
}

KARVO_EXPORTA void LibExit()
{
    karvo::LibExit();
}

// Opens the order list; the second argument says whether modally.
KARVO_EXPORTA void Ex_F_DigitacaoPedido(void*, bool modal)
{
    karvo::Ex_F_DigitacaoPedido(modal);
}

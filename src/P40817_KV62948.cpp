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

// The print exports of transit guides and sanitary certificates, one per client layout: each takes the
// address of the host's form variable and hands it to its layout.
#include "certificates/exportacoes.h"

#define KARVO_EXPORTA_IMPRESSAO(rotina, Formulario, pagina)                                                            \
    KARVO_EXPORTA void ex_##rotina(karvo::Formulario** formulario)                                                     \
    {                                                                                                                  \
        karvo::certificados::rotina(*formulario);                                                                      \
    }
KARVO_IMPRESSOES_CERTIFICADOS(KARVO_EXPORTA_IMPRESSAO)
#undef KARVO_EXPORTA_IMPRESSAO

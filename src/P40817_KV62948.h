#pragma once
// The entry points of the sales module, for a host that loads it. Look them up by these names; each
// raises C++ exceptions to its caller.
//
// Calling order: DBSync, then any number of Ex_F_DigitacaoPedido, then LibExit before unloading.

#ifdef __cplusplus
extern "C" {
#endif

// Binds the module to the host's open session; `conexaoDoHost` is the host's QSqlDatabase*. Before the
// call the host writes its session rows ("*BDE*" + parameter name, value, position) into
// KARVO.KARVO_SESSION on that session. The first and third arguments are not read.
typedef void (*DBSync_t)(void* naoLido1, void* conexaoDoHost, void* naoLido3);

// Opens the order list, modally (returns when it closes) or not (returns at once). The first argument
// is not read.
typedef void (*Ex_F_DigitacaoPedido_t)(void* naoLido, bool modal);

// Releases everything the module made; call it before unloading.
typedef void (*LibExit_t)(void);

#ifdef __cplusplus
}
#endif

// Starts the module when the host loads it. This unit is linked after every area of the module, so its
// start-up runs once all of theirs have run.
#include "shell/modulo.h"

#include <cstdio>

namespace {

struct Inicio {
    Inicio() { karvo::InicializaModulo(); }
    ~Inicio()
    {
        // Unloaded without LibExit: the host may already have torn its windows down, so the module's
        // objects are left alone rather than freed under it.
        if (karvo::ModuloAtivo())
            std::fputs("karvo: module unloaded without LibExit; its objects were not freed\n", stderr);
    }
} inicio;

} // namespace

// Starts the module when the host loads it. This unit is linked after every area of the module, so its
// start-up runs once all of theirs have run.
#include "payments/card/ajustes.h"
#include "shell/configuracao.h"
#include "shell/modulo.h"

#include <cstdio>

namespace {

struct Inicio {
    Inicio()
    {
        // The card checkout's own connection logs in with the same settings as the data module's.
        auto& checkout = karvo::cartao::Ajustes();
        checkout.Driver = [] { return karvo::ConfiguracaoConexao::Le().driver; };
        checkout.SenhaPapel = [] { return karvo::ConfiguracaoConexao::Le().senhaPapel; };
        karvo::InicializaModulo();
    }
    ~Inicio()
    {
        // Unloaded without LibExit: the host may already have torn its windows down, so the module's
        // objects are left alone rather than freed under it.
        if (karvo::ModuloAtivo())
            std::fputs("karvo: module unloaded without LibExit; its objects were not freed\n", stderr);
    }
} inicio;

} // namespace

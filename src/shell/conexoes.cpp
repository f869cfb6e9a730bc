/*
 * Builds the module's table of hooks once, on first use, with the server clock and the shell's
 * forms already connected.
 */
#include "shell/conexoes.h"

#include "shell/banco.h"
#include "shell/formularios.h"

namespace karvo {

TF_DigitacaoPedido* F_DigitacaoPedido = nullptr;

ConexoesDoModulo& Conexoes()
{
    static ConexoesDoModulo conexoes = [] {
        ConexoesDoModulo c{.DataHoraServidor = [] { return DataHoraServidor(); }};
        LigaFormulariosDoShell(c);
        return c;
    }();
    return conexoes;
}

} // namespace karvo

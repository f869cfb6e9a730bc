#include "shell/conexoes.h"

#include "shell/banco.h"

namespace karvo {

TF_DigitacaoPedido* F_DigitacaoPedido = nullptr;

ConexoesDoModulo& Conexoes()
{
    static ConexoesDoModulo conexoes{.DataHoraServidor = [] { return DataHoraServidor(); }};
    return conexoes;
}

} // namespace karvo

#pragma once
// The module-wide forms of the shell (the four search dialogs and the error window), as the module's
// life cycle creates and frees them.

namespace karvo {

struct ConexoesDoModulo;

void LigaFormulariosDoShell(ConexoesDoModulo& conexoes);

} // namespace karvo

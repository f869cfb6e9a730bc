#pragma once
// The kinds of PIX key and how a key's kind is told from its text.

#include <QString>

namespace karvo::pix {

enum TPixTipoChave { tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria };

// The kind of the trimmed key; tchNenhuma when it is of none.
TPixTipoChave DetectarTipoChave(const QString& chave);

} // namespace karvo::pix

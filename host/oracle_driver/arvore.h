#pragma once
// Tokens nested by parentheses: rewrites look at one level at a time, and at arguments as groups.

#include "host/oracle_driver/tokens.h"

#include <vector>

namespace karvo::host::ora {

struct No {
    Token token;            // the token, or "(" for a group
    std::vector<No> filhos; // a group's contents
    bool grupo = false;
    bool espacoFecha = false; // blank before the closing parenthesis

    bool palavra(const char* upper) const { return !grupo && token.palavra(upper); }
    bool simbolo(const char* s) const { return !grupo && token.simbolo(s); }
};

using Nivel = std::vector<No>;

Nivel Aninha(const Tokens& tokens); // raises ORA-00907 on unbalanced parentheses
Tokens Achata(const Nivel& nivel);
void Achata(const Nivel& nivel, Tokens& saida);

No Gerado(Tipo tipo, const QString& texto); // a new token with a blank before it
No Palavra(const QString& texto);
No Simbolo(const QString& texto);
No Grupo(Nivel filhos);

// The nodes of a level split at its top-level commas.
std::vector<Nivel> Argumentos(const Nivel& grupo);
Nivel JuntaArgumentos(const std::vector<Nivel>& argumentos);

} // namespace karvo::host::ora

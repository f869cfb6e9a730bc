#pragma once
// Oracle SQL and PL/SQL as tokens, the only form in which the driver reads or rewrites a statement.

#include <QtCore/QString>

#include <vector>

namespace karvo::host::ora {

enum class Tipo {
    Palavra, // unquoted identifier or keyword
    Citado,  // "quoted identifier", text without the quotes
    Texto,   // 'string literal', text without the quotes and with '' undoubled
    Numero,  // 12, 1.5, .5, 1e3
    Bind,    // :name, :1 or ?; text is the name without the colon ("?" for a positional one)
    Simbolo, // punctuation and operators: ( ) , ; . + - * / || := <= >= <> != => .. :: % @
};

struct Token {
    Tipo tipo;
    QString texto;
    bool espacoAntes = false; // blank or comment between this token and the previous one
    int posicao = 0;          // offset in the source text, for error messages

    bool palavra(const char* upper) const; // an unquoted word, compared ignoring case
    bool simbolo(const char* s) const { return tipo == Tipo::Simbolo && texto == QLatin1String(s); }
    QString upper() const { return texto.toUpper(); }
};

using Tokens = std::vector<Token>;

// Splits a statement into tokens; comments and blanks only set espacoAntes. Raises ErroOracle on an
// unterminated literal or comment and on characters that Oracle does not accept.
Tokens Tokeniza(const QString& sql);

// Writes tokens back as SQL text for the server (quotes restored, one blank where there was any).
QString Escreve(const Tokens& tokens);
QString Escreve(const Token& token);

} // namespace karvo::host::ora

/*
 * Splits Oracle text into tokens in one pass from left to right and writes tokens back as SQL.
 * Tokeniza looks at the current character, picks one branch and moves the index past what it
 * consumed; blanks and comments leave no token, only a flag on the token that follows. The Escreve
 * functions reverse this, restoring quotes and colons and putting a single blank where there was
 * any. Text that fits no branch raises an ErroOracle with an Oracle error number.
 */
#include "host/oracle_driver/tokens.h"

#include "host/oracle_driver/erro_oracle.h"

namespace karvo::host::ora {
namespace {

bool InicioDeNome(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

// Digits, $ and # may continue a name but not start one. Bind names are tested with this function
// alone, which is why :1 is accepted as a bind.
bool ParteDeNome(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

// Two-character operators, longest match first.
const char* const kOperadores[] = {"||", ":=", "<=", ">=", "<>", "!=", "=>", "..", "::", "**"};

} // namespace

bool Token::palavra(const char* upper) const
{
    // The type is tested first, so a quoted "BEGIN" or the literal 'BEGIN' does not pass for the
    // keyword. The argument is compared ignoring case.
    return tipo == Tipo::Palavra && texto.compare(QLatin1String(upper), Qt::CaseInsensitive) == 0;
}

Tokens Tokeniza(const QString& sql)
{
    Tokens tokens;
    const int n = sql.size();
    // Set by blanks and comments, copied into the next token by adiciona and then cleared, so it
    // describes just the gap before that token.
    bool espaco = false;
    int i = 0;
    auto adiciona = [&](Tipo tipo, QString texto, int inicio) {
        tokens.push_back(Token{tipo, std::move(texto), espaco, inicio});
        espaco = false;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            espaco = true;
            ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            // Stops on the line break without consuming it; the blank branch takes it in the next
            // round. A comment on the last line simply ends at the end of the text.
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
            espaco = true;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const int fim = sql.indexOf(QLatin1String("*/"), i + 2);
            if (fim < 0)
                throw ErroOracle(1742, QStringLiteral("comment not terminated properly"));
            i = fim + 2;
            espaco = true;
        } else if (c == QLatin1Char('\'')) {
            const int inicio = i;
            QString texto;
            ++i;
            for (;;) {
                if (i >= n)
                    throw ErroOracle(1756, QStringLiteral("quoted string not properly terminated"));
                // A quote followed by another is one quote of the text, and a lone one ends the
                // literal: 'it''s' gives it's. Reaching the end of the text inside the loop means
                // that the closing quote is absent.
                if (sql[i] == QLatin1Char('\'')) {
                    if (i + 1 < n && sql[i + 1] == QLatin1Char('\'')) {
                        texto += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                texto += sql[i++];
            }
            adiciona(Tipo::Texto, texto, inicio);
        } else if (c == QLatin1Char('"')) {
            const int inicio = i;
            const int fim = sql.indexOf(QLatin1Char('"'), i + 1);
            if (fim < 0)
                throw ErroOracle(1740, QStringLiteral("missing double quote in identifier"));
            if (fim == i + 1)
                throw ErroOracle(1741, QStringLiteral("illegal zero-length identifier"));
            // Only the text between the quotes is stored, with its case kept; the type Citado is
            // what records that it was quoted.
            adiciona(Tipo::Citado, sql.mid(i + 1, fim - i - 1), inicio);
            i = fim + 1;
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && sql[i + 1].isDigit())) {
            const int inicio = i;
            while (i < n && sql[i].isDigit())
                ++i;
            // "1..10" is a range, not the number "1."
            if (i < n && sql[i] == QLatin1Char('.') && !(i + 1 < n && sql[i + 1] == QLatin1Char('.'))) {
                ++i;
                while (i < n && sql[i].isDigit())
                    ++i;
            }
            // The exponent is taken only if a digit follows the e and its optional sign. "2e-3" is
            // one number, while "2e" gives the number 2 and then the word e, because i moves only
            // once the digit has been seen.
            if (i < n && (sql[i] == QLatin1Char('e') || sql[i] == QLatin1Char('E'))) {
                int j = i + 1;
                if (j < n && (sql[j] == QLatin1Char('+') || sql[j] == QLatin1Char('-')))
                    ++j;
                if (j < n && sql[j].isDigit()) {
                    i = j;
                    while (i < n && sql[i].isDigit())
                        ++i;
                }
            }
            adiciona(Tipo::Numero, sql.mid(inicio, i - inicio), inicio);
        } else if (InicioDeNome(c)) {
            const int inicio = i;
            while (i < n && ParteDeNome(sql[i]))
                ++i;
            adiciona(Tipo::Palavra, sql.mid(inicio, i - inicio), inicio);
        } else if (c == QLatin1Char(':') && i + 1 < n && (ParteDeNome(sql[i + 1]) || sql[i + 1] == QLatin1Char('"'))) {
            // The colon counts as a bind only before a name character or a double quote, so := and
            // :: go on to the operator branch below.
            const int inicio = i;
            ++i;
            if (sql[i] == QLatin1Char('"')) {
                const int fim = sql.indexOf(QLatin1Char('"'), i + 1);
                if (fim < 0)
                    throw ErroOracle(1740, QStringLiteral("missing double quote in identifier"));
                adiciona(Tipo::Bind, sql.mid(i + 1, fim - i - 1), inicio);
                i = fim + 1;
            } else {
                const int nome = i;
                while (i < n && ParteDeNome(sql[i]))
                    ++i;
                adiciona(Tipo::Bind, sql.mid(nome, i - nome), inicio);
            }
        } else if (c == QLatin1Char('?')) {
            // Positional binds all carry the same text "?", so they can be told apart only by
            // their order.
            adiciona(Tipo::Bind, QStringLiteral("?"), i);
            ++i;
        } else {
            QString simbolo;
            // Pairs are tried before single characters; otherwise "<=" would come out as "<" and
            // "=". None of the pairs contains a blank, so "< =" stays two tokens.
            for (const char* op : kOperadores) {
                if (sql.mid(i, 2) == QLatin1String(op)) {
                    simbolo = QLatin1String(op);
                    break;
                }
            }
            if (simbolo.isEmpty()) {
                // A colon is not in this list: one that starts neither a bind nor a pair ends in
                // error 911, as does any other character absent here.
                static const QString simples = QStringLiteral("()[],;.+-*/=<>%@|!^&~{}$");
                if (!simples.contains(c))
                    throw ErroOracle(911, QStringLiteral("invalid character"));
                simbolo = c;
            }
            adiciona(Tipo::Simbolo, simbolo, i);
            i += simbolo.size();
        }
    }
    return tokens;
}

QString Escreve(const Token& token)
{
    // Quotes inside the text are doubled again, the reverse of what Tokeniza does for literals.
    // Words, numbers and symbols are written as they stand, so a token whose type is changed to
    // Simbolo can carry any ready-made text.
    switch (token.tipo) {
    case Tipo::Texto:
        return QLatin1Char('\'') + QString(token.texto).replace(QLatin1Char('\''), QLatin1String("''"))
            + QLatin1Char('\'');
    case Tipo::Citado:
        return QLatin1Char('"') + QString(token.texto).replace(QLatin1Char('"'), QLatin1String("\"\""))
            + QLatin1Char('"');
    case Tipo::Bind:
        return token.texto == QLatin1String("?") ? token.texto : QLatin1Char(':') + token.texto;
    default:
        return token.texto;
    }
}

QString Escreve(const Tokens& tokens)
{
    QString sql;
    const Token* anterior = nullptr;
    for (const Token& t : tokens) {
        // Generated tokens may lack the blank that keeps two words apart.
        const bool juntaria = anterior && anterior->tipo != Tipo::Simbolo && t.tipo != Tipo::Simbolo;
        // A blank before the first token is dropped. Next to a symbol a blank appears only if the
        // token asks for one, so "a.b" is not pulled apart, but two adjacent words never merge.
        if ((t.espacoAntes || juntaria) && !sql.isEmpty())
            sql += QLatin1Char(' ');
        sql += Escreve(t);
        anterior = &t;
    }
    return sql;
}

} // namespace karvo::host::ora

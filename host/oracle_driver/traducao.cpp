/*
 * Turns one Oracle statement into a Traducao that says what to run and how. Traduz first looks for
 * a role request in the raw text, then tokenizes and sends session settings, transaction ends and
 * blocks down their own paths. What remains has its binds numbered, is nested into a Nivel,
 * checked, rewritten and flattened back to text. The role reader is shared with the trace
 * function, which uses the password's position to mask it. Errors in the statement leave as
 * ErroOracle.
 */
#include "host/oracle_driver/traducao.h"

#include "host/oracle_driver/bloco.h"
#include "host/oracle_driver/erro_oracle.h"
#include "host/oracle_driver/reescrita.h"

#include <optional>

namespace karvo::host::ora {
namespace {

// Drops a final ';' or '/' that tools write after a statement.
void TiraTerminador(Tokens& tokens, bool bloco)
{
    // A block keeps its last ';', which belongs to its END, and loses only the '/'. Other
    // statements lose both, in whatever number and order: "SELECT 1 FROM t; /" ends at t.
    while (!tokens.empty() && (tokens.back().simbolo("/") || (!bloco && tokens.back().simbolo(";"))))
        tokens.pop_back();
}

bool InicioDeBloco(const Tokens& tokens)
{
    return !tokens.empty() && (tokens.front().palavra("BEGIN") || tokens.front().palavra("DECLARE"));
}

// SET ROLE papel [IDENTIFIED BY senha], read from the text itself rather than from tokens: a password
// may start with a digit or hold any character, and it must not reach a tokenizer's error either.
struct PedidoDePapel {
    QString papel;
    bool comSenha = false;
    QString senha;
    // Offset of the password in the original text, or -1 without one. TextoParaRastro cuts the
    // statement here, so it must refer to the text as it was passed in.
    qsizetype inicioDaSenha = -1;
};

// An empty result means that the text is not a SET ROLE at all, while an exception means that it
// is one but badly written. Callers depend on this difference.
std::optional<PedidoDePapel> LePedidoDePapel(const QString& texto)
{
    const qsizetype n = texto.size();
    qsizetype i = 0;
    // Tells whether at least one blank was skipped, so the same call serves for optional blanks
    // and for required separators.
    auto brancos = [&] {
        const qsizetype antes = i;
        while (i < n && texto[i].isSpace())
            ++i;
        return i > antes;
    };
    auto palavra = [&](QLatin1StringView esperada) {
        if (texto.mid(i, esperada.size()).compare(esperada, Qt::CaseInsensitive) != 0)
            return false;
        // The word must end at a blank, a ';' or the end of the text, so "SET ROLES" is not taken
        // for SET ROLE. The index moves only on a match.
        const qsizetype fim = i + esperada.size();
        if (fim < n && !texto[fim].isSpace() && texto[fim] != QLatin1Char(';'))
            return false;
        i = fim;
        return true;
    };
    brancos();
    if (!palavra(QLatin1StringView("SET")) || !brancos() || !palavra(QLatin1StringView("ROLE")))
        return std::nullopt;
    PedidoDePapel pedido;
    brancos();
    if (i < n && texto[i] == QLatin1Char('"')) {
        const qsizetype fim = texto.indexOf(QLatin1Char('"'), i + 1);
        if (fim < 0)
            throw ErroOracle(1740, QStringLiteral("missing double quote in identifier"));
        // The role is put in lower case even when it was written in quotes, the same as in the
        // unquoted branch.
        pedido.papel = texto.mid(i + 1, fim - i - 1).toLower();
        i = fim + 1;
    } else {
        const qsizetype inicio = i;
        while (i < n
            && (texto[i].isLetterOrNumber() || texto[i] == QLatin1Char('_') || texto[i] == QLatin1Char('$')
                || texto[i] == QLatin1Char('#')))
            ++i;
        pedido.papel = texto.mid(inicio, i - inicio).toLower();
    }
    if (pedido.papel.isEmpty())
        throw ErroOracle(1919, QStringLiteral("role does not exist"));
    brancos();
    // Only terminators and blanks left means a request without password: "SET ROLE gerente; /"
    // returns here with comSenha false.
    while (i < n && (texto[i] == QLatin1Char(';') || texto[i] == QLatin1Char('/') || texto[i].isSpace()))
        ++i;
    if (i == n)
        return pedido;
    if (!palavra(QLatin1StringView("IDENTIFIED")) || !brancos() || !palavra(QLatin1StringView("BY")) || !brancos())
        throw ErroOracle(933, QStringLiteral("SQL command not properly ended"));
    pedido.comSenha = true;
    pedido.inicioDaSenha = i;
    // The order matters: blanks and one final ';' go first, then the enclosing quotes. From "a;b";
    // the result is a;b, since the inner semicolon is not at the end and the outer one is gone
    // before the quotes are tested.
    QString senha = texto.mid(i).trimmed();
    if (senha.endsWith(QLatin1Char(';')))
        senha = senha.chopped(1).trimmed();
    if (senha.size() >= 2 && senha.startsWith(QLatin1Char('"')) && senha.endsWith(QLatin1Char('"')))
        senha = senha.mid(1, senha.size() - 2);
    if (senha.isEmpty())
        throw ErroOracle(988, QStringLiteral("missing or invalid password(s)"));
    pedido.senha = senha;
    return pedido;
}

// ALTER SESSION SET NLS_X = 'valor' ...: the session setting karvo.nls_x, which the support functions read
// (karvo_ora.altera_sessao checks the values that name something).
Traducao AlteraSessao(const Tokens& tokens)
{
    Traducao t;
    QStringList ajustes;
    // The first three tokens are ALTER SESSION SET, and each setting after them takes three more:
    // name, =, value. An incomplete group fails the size test before its tokens are read.
    for (std::size_t i = 3; i < tokens.size(); i += 3) {
        if (i + 2 >= tokens.size() || tokens[i].tipo != Tipo::Palavra || !tokens[i + 1].simbolo("=")
            || (tokens[i + 2].tipo != Tipo::Texto && tokens[i + 2].tipo != Tipo::Palavra
                && tokens[i + 2].tipo != Tipo::Numero))
            throw ErroOracle(922, QStringLiteral("missing or invalid option"));
        // Both parts become literal tokens so that Escreve doubles any quote within them; pasted
        // in raw, a quote in the value would end the literal early. The two-argument arg() fills
        // both places in one pass, so a %1 inside a value stays as it is.
        const Token nome{Tipo::Texto, tokens[i].texto.toLower(), true};
        const Token valor{Tipo::Texto, tokens[i + 2].texto, true};
        ajustes << QStringLiteral("karvo_ora.altera_sessao(%1, %2)").arg(Escreve(nome), Escreve(valor));
    }
    if (ajustes.isEmpty())
        throw ErroOracle(922, QStringLiteral("missing or invalid option"));
    // Several settings become calls in one SELECT list. The kind stays at its default, Comando,
    // although the text is a SELECT.
    t.sql = QStringLiteral("SELECT ") + ajustes.join(QLatin1String(", "));
    return t;
}

} // namespace

bool EhPedidoDePapel(const QString& oracle)
{
    try {
        return LePedidoDePapel(oracle).has_value();
    } catch (const ErroOracle&) {
        return true; // a role request, badly written: its error comes when it runs
    }
}

QString TextoParaRastro(const QString& oracle)
{
    // The password is whatever follows IDENTIFIED BY; only the words before it are kept.
    try {
        // Keeps the text up to and including the blanks after BY. A request that raises an error
        // falls through to the token search below.
        if (const auto pedido = LePedidoDePapel(oracle); pedido && pedido->comSenha)
            return oracle.left(pedido->inicioDaSenha) + QLatin1String("********");
    } catch (const ErroOracle&) {
    }
    try {
        const Tokens tokens = Tokeniza(oracle);
        // Covers other statements that hold a password, such as CREATE USER. The offset of BY plus
        // its two letters is where the kept text ends.
        for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
            if (tokens[i].palavra("IDENTIFIED") && tokens[i + 1].palavra("BY"))
                return oracle.left(tokens[i + 1].posicao + 2) + QLatin1String(" ********");
        return oracle;
    } catch (const ErroOracle&) {
        // Not even tokens: nothing after the word may be shown.
        const qsizetype onde = oracle.indexOf(QLatin1String("IDENTIFIED"), 0, Qt::CaseInsensitive);
        // The 10 is the length of IDENTIFIED. Text without that word is returned whole.
        return onde < 0 ? oracle : oracle.left(onde + 10) + QLatin1String(" ********");
    }
}

Traducao Traduz(const QString& oracle, Catalogo& catalogo)
{
    // Must come before Tokeniza, which would raise an error on a password with, say, an unpaired
    // quote.
    if (auto pedido = LePedidoDePapel(oracle)) {
        Traducao t;
        t.especie = Especie::DefinePapel;
        t.papel = std::move(pedido->papel);
        t.papelComSenha = pedido->comSenha;
        t.senhaPapel = std::move(pedido->senha);
        return t;
    }
    Tokens tokens = Tokeniza(oracle);
    // Decided before the terminators are removed, because that step treats the final ';' of a
    // block differently.
    const bool bloco = InicioDeBloco(tokens);
    TiraTerminador(tokens, bloco);
    if (tokens.empty())
        throw ErroOracle(900, QStringLiteral("invalid SQL statement"));
    const Token& primeira = tokens.front();
    if (primeira.palavra("ALTER") && tokens.size() > 2 && tokens[1].palavra("SESSION") && tokens[2].palavra("SET"))
        return AlteraSessao(tokens);
    // Up to two tokens covers COMMIT and COMMIT WORK. ROLLBACK TO ponto has three and continues as
    // an ordinary command with semSalvaguarda set.
    if (tokens.size() <= 2 && (primeira.palavra("COMMIT") || primeira.palavra("ROLLBACK"))) {
        Traducao t;
        t.especie = primeira.palavra("COMMIT") ? Especie::Commit : Especie::Rollback;
        return t;
    }
    if (bloco)
        return TraduzBloco(tokens, catalogo);

    RecusaSintaxe(tokens, false);
    // Placeholders are numbered in the order they are written, which is the order Qt binds them in.
    Traducao t;
    // Each occurrence gets its own number, even for a repeated name: ":a + :b + :a" becomes "$1 +
    // $2 + $3" with binds A, B, A. The type changes to Simbolo because Escreve would put a colon
    // before a Bind.
    for (Token& token : tokens) {
        if (token.tipo == Tipo::Bind) {
            t.binds << token.texto.toUpper();
            token.tipo = Tipo::Simbolo;
            token.texto = QStringLiteral("$%1").arg(t.binds.size());
        }
    }
    Nivel nivel = Aninha(tokens);
    RecusaEstrutura(nivel);

    t.especie = EhConsulta(nivel) ? Especie::Consulta : Especie::Comando;
    t.semSalvaguarda = primeira.palavra("SAVEPOINT") || primeira.palavra("ROLLBACK");
    Contexto ctx{catalogo};
    ctx.ddl = primeira.palavra("CREATE") || primeira.palavra("ALTER");
    Reescreve(nivel, ctx);
    t.sql = Escreve(Achata(nivel));
    t.textoAntesDeIs = std::move(ctx.textoAntesDeIs);
    // Only quoted names with at least one letter and none in upper case are kept, each once:
    // "total" is listed, "Total" and "123" are not. The second comparison is the one that excludes
    // names without letters.
    for (const Token& token : tokens)
        if (token.tipo == Tipo::Citado && token.texto == token.texto.toLower() && token.texto != token.texto.toUpper()
            && !t.nomesCitados.contains(token.texto))
            t.nomesCitados << token.texto;
    return t;
}

} // namespace karvo::host::ora

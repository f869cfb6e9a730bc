#include "host/oracle_driver/traducao.h"

#include "host/oracle_driver/bloco.h"
#include "host/oracle_driver/erro_oracle.h"
#include "host/oracle_driver/reescrita.h"

namespace karvo::host::ora {
namespace {

// Drops a final ';' or '/' that tools write after a statement.
void TiraTerminador(Tokens& tokens, bool bloco)
{
    while (!tokens.empty() && (tokens.back().simbolo("/") || (!bloco && tokens.back().simbolo(";"))))
        tokens.pop_back();
}

bool InicioDeBloco(const Tokens& tokens)
{
    return !tokens.empty() && (tokens.front().palavra("BEGIN") || tokens.front().palavra("DECLARE"));
}

// SET ROLE papel [IDENTIFIED BY senha]
Traducao DefinePapel(const Tokens& tokens)
{
    Traducao t;
    t.especie = Especie::DefinePapel;
    if (tokens.size() < 3 || (tokens[2].tipo != Tipo::Palavra && tokens[2].tipo != Tipo::Citado))
        throw ErroOracle(1919, QStringLiteral("role does not exist"));
    t.papel = tokens[2].tipo == Tipo::Citado ? tokens[2].texto.toLower() : tokens[2].texto.toLower();
    if (tokens.size() == 3)
        return t;
    if (tokens.size() != 6 || !tokens[3].palavra("IDENTIFIED") || !tokens[4].palavra("BY"))
        throw ErroOracle(933, QStringLiteral("SQL command not properly ended"));
    t.papelComSenha = true;
    t.senhaPapel = tokens[5].texto;
    return t;
}

// ALTER SESSION SET NLS_X = 'valor' ...: the session setting karvo.nls_x, which the support functions read.
Traducao AlteraSessao(const Tokens& tokens)
{
    Traducao t;
    QStringList ajustes;
    for (std::size_t i = 3; i < tokens.size(); i += 3) {
        if (i + 2 >= tokens.size() || tokens[i].tipo != Tipo::Palavra || !tokens[i + 1].simbolo("=")
            || (tokens[i + 2].tipo != Tipo::Texto && tokens[i + 2].tipo != Tipo::Palavra
                && tokens[i + 2].tipo != Tipo::Numero))
            throw ErroOracle(922, QStringLiteral("missing or invalid option"));
        const Token nome{Tipo::Texto, QStringLiteral("karvo.") + tokens[i].texto.toLower(), true};
        const Token valor{Tipo::Texto, tokens[i + 2].texto, true};
        ajustes << QStringLiteral("set_config(%1, %2, false)").arg(Escreve(nome), Escreve(valor));
    }
    if (ajustes.isEmpty())
        throw ErroOracle(922, QStringLiteral("missing or invalid option"));
    t.sql = QStringLiteral("SELECT ") + ajustes.join(QLatin1String(", "));
    return t;
}

} // namespace

QString TextoParaRastro(const QString& oracle)
{
    // The password is whatever follows IDENTIFIED BY; only the words before it are kept.
    Tokens tokens;
    try {
        tokens = Tokeniza(oracle);
    } catch (const ErroOracle&) {
        return oracle;
    }
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
        if (tokens[i].palavra("IDENTIFIED") && tokens[i + 1].palavra("BY"))
            return oracle.left(tokens[i + 1].posicao + 2) + QLatin1String(" ********");
    return oracle;
}

Traducao Traduz(const QString& oracle, Catalogo& catalogo)
{
    Tokens tokens = Tokeniza(oracle);
    const bool bloco = InicioDeBloco(tokens);
    TiraTerminador(tokens, bloco);
    if (tokens.empty())
        throw ErroOracle(900, QStringLiteral("invalid SQL statement"));
    const Token& primeira = tokens.front();
    if (primeira.palavra("ALTER") && tokens.size() > 2 && tokens[1].palavra("SESSION") && tokens[2].palavra("SET"))
        return AlteraSessao(tokens);
    if (primeira.palavra("SET") && tokens.size() > 1 && tokens[1].palavra("ROLE"))
        return DefinePapel(tokens);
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
    return t;
}

} // namespace karvo::host::ora

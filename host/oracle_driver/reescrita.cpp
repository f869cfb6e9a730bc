#include "host/oracle_driver/reescrita.h"

#include "host/oracle_driver/erro_oracle.h"

#include <QtCore/QSet>

#include <optional>

namespace karvo::host::ora {
namespace {

// Functions that PostgreSQL has and Oracle does not.
const QSet<QString>& FuncoesSoDoServidor()
{
    static const QSet<QString> nomes = {
        QStringLiteral("NOW"),
        QStringLiteral("STRING_AGG"),
        QStringLiteral("ARRAY_AGG"),
        QStringLiteral("GENERATE_SERIES"),
        QStringLiteral("DATE_TRUNC"),
        QStringLiteral("DATE_PART"),
        QStringLiteral("AGE"),
        QStringLiteral("STRPOS"),
        QStringLiteral("POSITION"),
        QStringLiteral("SPLIT_PART"),
        QStringLiteral("LEFT"),
        QStringLiteral("RIGHT"),
        QStringLiteral("BTRIM"),
        QStringLiteral("CONCAT_WS"),
        QStringLiteral("FORMAT"),
        QStringLiteral("RANDOM"),
        QStringLiteral("CEILING"),
        QStringLiteral("CLOCK_TIMESTAMP"),
        QStringLiteral("STATEMENT_TIMESTAMP"),
        QStringLiteral("TRANSACTION_TIMESTAMP"),
        QStringLiteral("TIMEOFDAY"),
        QStringLiteral("MAKE_DATE"),
        QStringLiteral("MAKE_TIMESTAMP"),
        QStringLiteral("STRING_TO_ARRAY"),
        QStringLiteral("ARRAY_TO_STRING"),
        QStringLiteral("UNNEST"),
        QStringLiteral("CHAR_LENGTH"),
        QStringLiteral("CHARACTER_LENGTH"),
        QStringLiteral("OCTET_LENGTH"),
        QStringLiteral("MD5"),
        QStringLiteral("ENCODE"),
        QStringLiteral("BOOL_AND"),
        QStringLiteral("BOOL_OR"),
        QStringLiteral("EVERY"),
        QStringLiteral("PG_SLEEP"),
        QStringLiteral("SET_CONFIG"),
        QStringLiteral("CURRENT_SETTING"),
        QStringLiteral("NEXTVAL"),
        QStringLiteral("CURRVAL"),
        QStringLiteral("SETVAL"),
        QStringLiteral("STARTS_WITH"),
        QStringLiteral("REGEXP_MATCHES"),
        QStringLiteral("REGEXP_SPLIT_TO_TABLE"),
        QStringLiteral("QUOTE_IDENT"),
        QStringLiteral("QUOTE_LITERAL"),
        QStringLiteral("JSON_BUILD_OBJECT"),
        QStringLiteral("JSONB_BUILD_OBJECT"),
        QStringLiteral("ROW_TO_JSON"),
        QStringLiteral("TO_JSON"),
        QStringLiteral("JSON_AGG"),
        QStringLiteral("ISFINITE"),
    };
    return nomes;
}

// Functions that came after Oracle 11g Release 2, the oldest server the module supports: to 11g's parser
// they are names of nothing.
const QSet<QString>& FuncoesDepoisDo11g()
{
    static const QSet<QString> nomes = {
        QStringLiteral("JSON_VALUE"),
        QStringLiteral("JSON_QUERY"),
        QStringLiteral("JSON_TABLE"),
        QStringLiteral("JSON_EXISTS"),
        QStringLiteral("JSON_OBJECT"),
        QStringLiteral("JSON_OBJECTAGG"),
        QStringLiteral("JSON_ARRAY"),
        QStringLiteral("JSON_ARRAYAGG"),
        QStringLiteral("JSON_SERIALIZE"),
        QStringLiteral("JSON_TRANSFORM"),
        QStringLiteral("JSON_MERGEPATCH"),
        QStringLiteral("JSON_DATAGUIDE"),
        QStringLiteral("JSON_SCALAR"),
        QStringLiteral("VALIDATE_CONVERSION"),
    };
    return nomes;
}

bool PalavraEm(const Tokens& tokens, std::size_t i, const char* upper)
{
    return i < tokens.size() && tokens[i].palavra(upper);
}

// What 12c and later brought to SQL, refused with the error an 11g Release 2 server gives for it, so that a
// statement written the newer way fails here as it would at a plant with the older server. 11g's parser
// reads LATERAL and APPLY as names and stops at the first token it cannot place: a parenthesis after a
// table, CROSS without JOIN, a clause after the statement's (or the subquery's) end.
void RecusaODepoisDo11g(const Tokens& tokens, bool bloco)
{
    int profundidade = 0;
    // The statement ended where a top-level clause was expected; inside parentheses the subquery or the
    // argument list did, and the parser asks for the closing one.
    auto fimInesperado = [&] {
        if (profundidade > 0)
            return ErroOracle(907, QStringLiteral("missing right parenthesis"));
        return ErroOracle(933, QStringLiteral("SQL command not properly ended"));
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.simbolo("("))
            ++profundidade;
        else if (t.simbolo(")"))
            --profundidade;
        // Names of up to 128 bytes came with 12.2; 11g takes 30, placeholders included.
        const bool nome = t.tipo == Tipo::Palavra || t.tipo == Tipo::Citado || t.tipo == Tipo::Bind;
        if (nome && t.texto.size() > 10 && t.texto.toUtf8().size() > 30) {
            if (bloco)
                throw ErroOracle(6550, QStringLiteral("PLS-00114: identifier '%1' too long").arg(t.texto));
            throw ErroOracle(972, QStringLiteral("identifier is too long"));
        }
        if (t.tipo != Tipo::Palavra || (i > 0 && tokens[i - 1].simbolo(".")))
            continue;
        const bool chamada = i + 1 < tokens.size() && tokens[i + 1].simbolo("(");
        if (t.palavra("LATERAL") && chamada) {
            // After JOIN the table LATERAL must be followed by its ON; after CROSS JOIN or a comma it is complete.
            const bool pedeOn = i > 0 && tokens[i - 1].palavra("JOIN") && !(i > 1 && tokens[i - 2].palavra("CROSS"));
            if (pedeOn)
                throw ErroOracle(905, QStringLiteral("missing keyword"));
            throw fimInesperado();
        }
        if (t.palavra("CROSS") && PalavraEm(tokens, i + 1, "APPLY"))
            throw ErroOracle(905, QStringLiteral("missing keyword")); // CROSS JOIN was expected
        if (t.palavra("OUTER") && PalavraEm(tokens, i + 1, "APPLY"))
            throw fimInesperado(); // OUTER is read as the table's alias, and APPLY has no place
        if (t.palavra("FETCH") && (PalavraEm(tokens, i + 1, "FIRST") || PalavraEm(tokens, i + 1, "NEXT")))
            throw fimInesperado();
        if (t.palavra("OFFSET") && (PalavraEm(tokens, i + 2, "ROW") || PalavraEm(tokens, i + 2, "ROWS")))
            throw fimInesperado();
        if (t.palavra("ON") && (PalavraEm(tokens, i + 1, "OVERFLOW") || PalavraEm(tokens, i + 1, "CONVERSION")))
            throw fimInesperado(); // LISTAGG(... ON OVERFLOW ...), CAST/TO_NUMBER(... DEFAULT x ON CONVERSION ERROR)
        if (t.palavra("GENERATED")) {
            // 11g knows only the virtual column, GENERATED ALWAYS AS (expression): after GENERATED its parser
            // asks for ALWAYS, after ALWAYS AS for the expression's parenthesis.
            if (PalavraEm(tokens, i + 1, "BY") || PalavraEm(tokens, i + 1, "AS"))
                throw ErroOracle(2000, QStringLiteral("missing ALWAYS keyword"));
            if (PalavraEm(tokens, i + 1, "ALWAYS") && PalavraEm(tokens, i + 2, "AS")
                && PalavraEm(tokens, i + 3, "IDENTITY"))
                throw ErroOracle(2000, QStringLiteral("missing ( keyword"));
        }
        if (t.palavra("IS")
            && (PalavraEm(tokens, i + 1, "JSON")
                || (PalavraEm(tokens, i + 1, "NOT") && PalavraEm(tokens, i + 2, "JSON"))))
            throw ErroOracle(908, QStringLiteral("missing NULL keyword"));
        if (t.palavra("LISTAGG") && chamada && PalavraEm(tokens, i + 2, "DISTINCT"))
            throw ErroOracle(30482, QStringLiteral("DISTINCT option not allowed for this function"));
        if (chamada && FuncoesDepoisDo11g().contains(t.upper()))
            throw ErroOracle(904, QStringLiteral("\"%1\": invalid identifier").arg(t.upper()));
    }
}

bool Nome(const No& no)
{
    return !no.grupo && (no.token.tipo == Tipo::Palavra || no.token.tipo == Tipo::Citado);
}

QString Minusculo(const No& no)
{
    return no.token.tipo == Tipo::Citado ? no.token.texto : no.token.texto.toLower();
}

// Words after which a FROM list or a table ends at the same level.
bool FimDeFrom(const No& no)
{
    static const char* const palavras[] = {"WHERE", "GROUP", "ORDER", "HAVING", "UNION", "INTERSECT", "MINUS", "EXCEPT",
        "CONNECT", "START", "FOR", "INTO", "SET", "RETURNING"};
    for (const char* p : palavras)
        if (no.palavra(p))
            return true;
    return false;
}

bool PalavraReservada(const No& no)
{
    static const char* const palavras[]
        = {"WHERE", "GROUP", "ORDER", "HAVING", "UNION", "INTERSECT", "MINUS", "EXCEPT", "CONNECT", "START", "FOR",
            "JOIN", "INNER", "LEFT", "RIGHT", "FULL", "CROSS", "ON", "USING", "NATURAL", "OUTER", "SET", "INTO",
            "VALUES", "SELECT", "FROM", "AND", "OR", "WHEN", "THEN", "ELSE", "END", "LOOP", "RETURNING", "IS", "AS"};
    for (const char* p : palavras)
        if (no.palavra(p))
            return true;
    return false;
}

No Chamada(const QString& nome, Nivel argumentos)
{
    Nivel nos;
    nos.push_back(Palavra(nome));
    No grupo = Grupo(std::move(argumentos));
    grupo.token.espacoAntes = false;
    nos.push_back(std::move(grupo));
    // A call is returned as a group holding the name and its arguments, flattened later.
    No chamada = Grupo(std::move(nos));
    return chamada;
}

bool BindSozinho(const Nivel& expr)
{
    return expr.size() == 1 && !expr.front().grupo && expr.front().token.tipo == Tipo::Simbolo
        && expr.front().token.texto.startsWith(QLatin1Char('$'));
}

bool TemBind(const Nivel& expr)
{
    for (const No& no : expr)
        if ((no.grupo && TemBind(no.filhos))
            || (!no.grupo && no.token.tipo == Tipo::Simbolo && no.token.texto.startsWith(QLatin1Char('$'))))
            return true;
    return false;
}

bool EhNulo(const Nivel& expr)
{
    return expr.size() == 1 && expr.front().palavra("NULL");
}

No Parenteses(const Nivel& expr)
{
    return Grupo(expr);
}

// karvo_ora.nvl(a, b): b converted to a's type, as NVL converts its second argument (a text to a number, a
// number or a date to a text); the same types go through as COALESCE does.
No Nvl(const Nivel& a, const Nivel& b)
{
    return Chamada(QStringLiteral("karvo_ora.nvl"), {Parenteses(a), Simbolo(QStringLiteral(",")), Parenteses(b)});
}

// `valor` in the type of `modelo`, which is never evaluated: the server folds the CASE to a typed null.
No NoTipoDe(const Nivel& modelo, const Nivel& valor)
{
    Nivel nulo{Palavra(QStringLiteral("CASE")), Palavra(QStringLiteral("WHEN")), Palavra(QStringLiteral("FALSE")),
        Palavra(QStringLiteral("THEN")), Parenteses(modelo), Palavra(QStringLiteral("END"))};
    return Nvl(nulo, valor);
}

// NVL(a, b) takes a's type; NVL2(a, b, c) b's; DECODE(x, s1, r1, ..., d) compares as the server converts and
// answers in r1's type, null matching null. A placeholder alone keeps the plain COALESCE, whose type comes
// from the other side, as an untyped text bind has always met numbers.
bool ReescreveFuncao(Nivel& nivel, std::size_t i)
{
    No& nome = nivel[i];
    if (i + 1 >= nivel.size() || !nivel[i + 1].grupo)
        return false;
    if (i > 0 && nivel[i - 1].simbolo("."))
        return false;
    const std::vector<Nivel> args = Argumentos(nivel[i + 1].filhos);
    No novo;
    if (nome.palavra("NVL")) {
        if (args.size() != 2)
            throw ErroOracle(909, QStringLiteral("invalid number of arguments"));
        if (BindSozinho(args[0]) || EhNulo(args[0])) {
            nome.token.texto = QStringLiteral("COALESCE");
            return true;
        }
        novo = Nvl(args[0], args[1]);
    } else if (nome.palavra("NVL2")) {
        if (args.size() != 3)
            throw ErroOracle(909, QStringLiteral("invalid number of arguments"));
        const Nivel seNaoNulo{Palavra(QStringLiteral("CASE")), Palavra(QStringLiteral("WHEN")), Parenteses(args[0]),
            Palavra(QStringLiteral("IS")), Palavra(QStringLiteral("NOT")), Palavra(QStringLiteral("NULL")),
            Palavra(QStringLiteral("THEN")), Parenteses(args[1]), Palavra(QStringLiteral("END"))};
        const Nivel seNulo{Palavra(QStringLiteral("CASE")), Palavra(QStringLiteral("WHEN")), Parenteses(args[0]),
            Palavra(QStringLiteral("IS")), Palavra(QStringLiteral("NULL")), Palavra(QStringLiteral("THEN")),
            Parenteses(args[2]), Palavra(QStringLiteral("END"))};
        novo = Nvl(seNaoNulo, seNulo);
    } else if (nome.palavra("DECODE")) {
        if (args.size() < 3)
            throw ErroOracle(938, QStringLiteral("not enough arguments for function"));
        const Nivel& primeiro = args[2];
        const bool converte = !TemBind(primeiro);
        auto resultado = [&](std::size_t k) {
            if (k == 2 || !converte || EhNulo(args[k]))
                return Parenteses(args[k]);
            return NoTipoDe(primeiro, args[k]);
        };
        Nivel caso{Palavra(QStringLiteral("CASE"))};
        std::size_t k = 1;
        for (; k + 1 < args.size(); k += 2) {
            caso.push_back(Palavra(QStringLiteral("WHEN")));
            caso.push_back(Parenteses(args[0]));
            caso.push_back(Palavra(QStringLiteral("IS")));
            caso.push_back(Palavra(QStringLiteral("NOT")));
            caso.push_back(Palavra(QStringLiteral("DISTINCT")));
            caso.push_back(Palavra(QStringLiteral("FROM")));
            caso.push_back(Parenteses(args[k]));
            caso.push_back(Palavra(QStringLiteral("THEN")));
            caso.push_back(resultado(k + 1));
        }
        if (k < args.size()) {
            caso.push_back(Palavra(QStringLiteral("ELSE")));
            caso.push_back(resultado(k));
        }
        caso.push_back(Palavra(QStringLiteral("END")));
        novo = Grupo(std::move(caso));
    } else {
        return false;
    }
    novo.token.espacoAntes = nome.token.espacoAntes;
    nivel[i] = std::move(novo);
    nivel.erase(nivel.begin() + i + 1);
    return true;
}

bool TextoSozinho(const Nivel& nivel, std::size_t de, std::size_t ate)
{
    if (ate != de + 1)
        return false;
    // '' is NULL, which has no type.
    const No& no = nivel[de].grupo && nivel[de].filhos.size() == 1 ? nivel[de].filhos.front() : nivel[de];
    return !no.grupo && no.token.tipo == Tipo::Texto && !no.token.texto.isEmpty();
}

void TextoTipado(No& no)
{
    const bool espaco = no.token.espacoAntes;
    No literal = no.grupo ? no.filhos.front() : no;
    literal.token.espacoAntes = false;
    No cast = Grupo({literal, Palavra(QStringLiteral("AS")), Palavra(QStringLiteral("varchar"))});
    cast.token.espacoAntes = false;
    no = Grupo({Palavra(QStringLiteral("CAST")), cast});
    no.token.espacoAntes = espaco;
}

// COALESCE and CASE answer in one type family: a text literal among numbers or dates is ORA-00932 there, as
// the server refuses two typed values that do not match. The server would read the literal as the others'
// type instead, so it is given its text type.
void FamiliaDeTipos(Nivel& nivel)
{
    for (std::size_t i = 0; i < nivel.size(); ++i) {
        if (nivel[i].palavra("COALESCE") && i + 1 < nivel.size() && nivel[i + 1].grupo
            && !(i > 0 && nivel[i - 1].simbolo("."))) {
            Nivel& args = nivel[i + 1].filhos;
            std::size_t inicio = 0;
            for (std::size_t k = 0; k <= args.size(); ++k) {
                if (k == args.size() || args[k].simbolo(",")) {
                    if (TextoSozinho(args, inicio, k))
                        TextoTipado(args[inicio]);
                    inicio = k + 1;
                }
            }
            continue;
        }
        if (!nivel[i].palavra("CASE"))
            continue;
        // The results of this CASE: what follows THEN or ELSE up to the next WHEN, ELSE or END of its own.
        int profundidade = 0;
        std::size_t resultado = 0;
        for (std::size_t k = i; k < nivel.size(); ++k) {
            const No& no = nivel[k];
            const bool fecha = no.palavra("END") && profundidade == 1;
            if (profundidade == 1 && (no.palavra("WHEN") || no.palavra("ELSE") || fecha) && resultado > 0) {
                if (TextoSozinho(nivel, resultado, k))
                    TextoTipado(nivel[resultado]);
                resultado = 0;
            }
            if (no.palavra("CASE"))
                ++profundidade;
            else if (no.palavra("END") && --profundidade == 0)
                break;
            if (profundidade == 1 && (no.palavra("THEN") || no.palavra("ELSE")))
                resultado = k + 1;
        }
    }
}

// LISTAGG(x [, separador]) WITHIN GROUP (ORDER BY ...): the server's string_agg over x as || writes it, and
// like a VARCHAR2 of SQL the result holds at most 4000 bytes (ORA-01489).
bool Listagg(Nivel& nivel, std::size_t i)
{
    if (!nivel[i].palavra("LISTAGG") || i + 1 >= nivel.size() || !nivel[i + 1].grupo
        || (i > 0 && nivel[i - 1].simbolo(".")))
        return false;
    if (!(i + 3 < nivel.size() && nivel[i + 2].palavra("WITHIN") && nivel[i + 3].palavra("GROUP")))
        throw ErroOracle(2000, QStringLiteral("missing WITHIN keyword"));
    if (!(i + 4 < nivel.size() && nivel[i + 4].grupo && !nivel[i + 4].filhos.empty()
            && nivel[i + 4].filhos.front().palavra("ORDER")))
        throw ErroOracle(906, QStringLiteral("missing left parenthesis"));
    if (i + 5 < nivel.size() && nivel[i + 5].palavra("OVER"))
        throw ErroOracle(3001, QStringLiteral("unimplemented feature: LISTAGG ... OVER on this server"));
    const std::vector<Nivel> args = Argumentos(nivel[i + 1].filhos);
    if (args.empty() || args.size() > 2)
        throw ErroOracle(909, QStringLiteral("invalid number of arguments"));
    Nivel texto{Palavra(QStringLiteral("CAST")),
        Grupo({Palavra(QStringLiteral("NULL")), Palavra(QStringLiteral("AS")), Palavra(QStringLiteral("text"))}),
        Simbolo(QStringLiteral("||")), Parenteses(args[0])};
    Nivel agregado{Parenteses(texto), Simbolo(QStringLiteral(","))};
    if (args.size() == 2)
        agregado.push_back(Parenteses(args[1]));
    else
        agregado.push_back(Palavra(QStringLiteral("NULL")));
    agregado.insert(agregado.end(), nivel[i + 4].filhos.begin(), nivel[i + 4].filhos.end());
    No chamada = Chamada(QStringLiteral("karvo_ora.listagg_limite"), {Chamada(QStringLiteral("string_agg"), agregado)});
    chamada.token.espacoAntes = nivel[i].token.espacoAntes;
    nivel.erase(nivel.begin() + i + 1, nivel.begin() + i + 5);
    nivel[i] = std::move(chamada);
    return true;
}

// MAX(x) or MIN(x) KEEP (DENSE_RANK FIRST|LAST ORDER BY ...): the greatest or least x among the rows of the
// first (or last) rank of that order. The rows go in that order, reversed for LAST, and then by x itself,
// nulls after the values as MAX and MIN skip them; the first element is the answer.
bool Keep(Nivel& nivel, std::size_t i)
{
    if (!(i + 3 < nivel.size() && nivel[i + 1].grupo && nivel[i + 2].palavra("KEEP") && nivel[i + 3].grupo)
        || (i > 0 && nivel[i - 1].simbolo(".")))
        return false;
    const bool maximo = nivel[i].palavra("MAX");
    if (!maximo && !nivel[i].palavra("MIN"))
        throw ErroOracle(
            3001, QStringLiteral("unimplemented feature: %1 ... KEEP on this server").arg(nivel[i].token.upper()));
    if (i + 4 < nivel.size() && nivel[i + 4].palavra("OVER"))
        throw ErroOracle(3001, QStringLiteral("unimplemented feature: KEEP ... OVER on this server"));
    const Nivel& keep = nivel[i + 3].filhos;
    if (keep.empty() || !keep[0].palavra("DENSE_RANK"))
        throw ErroOracle(2000, QStringLiteral("missing DENSE_RANK keyword"));
    if (keep.size() < 2 || !(keep[1].palavra("FIRST") || keep[1].palavra("LAST")))
        throw ErroOracle(2000, QStringLiteral("missing FIRST keyword"));
    if (keep.size() < 5 || !keep[2].palavra("ORDER") || !keep[3].palavra("BY"))
        throw ErroOracle(924, QStringLiteral("missing BY keyword"));
    const bool ultimo = keep[1].palavra("LAST");
    const std::vector<Nivel> args = Argumentos(nivel[i + 1].filhos);
    if (args.size() != 1)
        throw ErroOracle(909, QStringLiteral("invalid number of arguments"));
    Nivel ordem{Palavra(QStringLiteral("ORDER")), Palavra(QStringLiteral("BY"))};
    for (Nivel item : Argumentos(Nivel(keep.begin() + 4, keep.end()))) {
        // Oracle's defaults: ascending with nulls last, descending with nulls first.
        std::optional<bool> nulosNoFim;
        if (item.size() > 2 && item[item.size() - 2].palavra("NULLS")) {
            nulosNoFim = item.back().palavra("LAST");
            item.resize(item.size() - 2);
        }
        bool crescente = true;
        if (item.size() > 1 && (item.back().palavra("ASC") || item.back().palavra("DESC"))) {
            crescente = item.back().palavra("ASC");
            item.pop_back();
        }
        bool nulosDepois = nulosNoFim.value_or(crescente);
        if (ultimo) {
            crescente = !crescente;
            nulosDepois = !nulosDepois;
        }
        if (ordem.size() > 2)
            ordem.push_back(Simbolo(QStringLiteral(",")));
        ordem.push_back(Parenteses(item));
        ordem.push_back(Palavra(crescente ? QStringLiteral("ASC") : QStringLiteral("DESC")));
        ordem.push_back(Palavra(QStringLiteral("NULLS")));
        ordem.push_back(Palavra(nulosDepois ? QStringLiteral("LAST") : QStringLiteral("FIRST")));
    }
    ordem.push_back(Simbolo(QStringLiteral(",")));
    ordem.push_back(Parenteses(args[0]));
    for (const char* palavra : {maximo ? "DESC" : "ASC", "NULLS", "LAST"})
        ordem.push_back(Palavra(QString::fromLatin1(palavra)));
    Nivel agregado{Parenteses(args[0])};
    agregado.insert(agregado.end(), ordem.begin(), ordem.end());
    No chamada = Chamada(QStringLiteral("karvo_ora.primeiro"), {Chamada(QStringLiteral("array_agg"), agregado)});
    chamada.token.espacoAntes = nivel[i].token.espacoAntes;
    nivel.erase(nivel.begin() + i + 1, nivel.begin() + i + 4);
    nivel[i] = std::move(chamada);
    return true;
}

// Names of the form a.b.c or a.b starting at i; returns the number of parts (1 when not dotted).
std::size_t PartesDoNome(const Nivel& nivel, std::size_t i, QStringList& partes)
{
    partes = {Minusculo(nivel[i])};
    std::size_t j = i + 1;
    while (j + 1 < nivel.size() && nivel[j].simbolo(".") && !nivel[j].token.espacoAntes && Nome(nivel[j + 1])) {
        partes << Minusculo(nivel[j + 1]);
        j += 2;
    }
    return j - i;
}

// seq.NEXTVAL, schema.seq.CURRVAL, SCHEMA.PACKAGE.ROUTINE[(...)], SCHEMA.ROUTINE[(...)].
bool ReescreveNomeComposto(Nivel& nivel, std::size_t i, Contexto& ctx)
{
    if (i > 0 && nivel[i - 1].simbolo("."))
        return false;
    QStringList partes;
    const std::size_t tamanho = PartesDoNome(nivel, i, partes);
    if (partes.size() < 2)
        return false;
    const QString ultima = partes.last().toUpper();
    if ((ultima == QLatin1String("NEXTVAL") || ultima == QLatin1String("CURRVAL")) && partes.size() <= 3) {
        partes.removeLast();
        No literal = Gerado(Tipo::Texto, partes.join(QLatin1Char('.')));
        literal.token.espacoAntes = false;
        No chamada = Chamada(ultima.toLower(), {literal});
        chamada.token.espacoAntes = nivel[i].token.espacoAntes;
        nivel.erase(nivel.begin() + i, nivel.begin() + i + tamanho);
        nivel.insert(nivel.begin() + i, std::move(chamada));
        return true;
    }
    QString esquema, rotina;
    if (partes.size() == 3) {
        esquema = partes[0];
        rotina = partes[1] + QLatin1String("__") + partes[2];
    } else if (partes.size() == 2) {
        esquema = partes[0];
        rotina = partes[1];
    } else {
        return false;
    }
    if (ctx.catalogo.rotina(esquema, rotina) == 0)
        return false;
    const bool comArgumentos = i + tamanho < nivel.size() && nivel[i + tamanho].grupo;
    Nivel nome{Palavra(esquema + QLatin1Char('.') + rotina)};
    nome.front().token.espacoAntes = nivel[i].token.espacoAntes;
    nivel.erase(nivel.begin() + i, nivel.begin() + i + tamanho);
    nivel.insert(nivel.begin() + i, nome.front());
    if (!comArgumentos) {
        No vazio = Grupo({});
        vazio.token.espacoAntes = false;
        nivel.insert(nivel.begin() + i + 1, std::move(vazio));
    }
    return true;
}

bool Precede(const Nivel& nivel, std::size_t i, const char* simbolo)
{
    return i > 0 && nivel[i - 1].simbolo(simbolo);
}

void ReescrevePalavra(Nivel& nivel, std::size_t i, Contexto& ctx)
{
    No& no = nivel[i];
    const bool qualificado = Precede(nivel, i, ".");
    const bool seguidoDePonto = i + 1 < nivel.size() && nivel[i + 1].simbolo(".");
    if (qualificado || seguidoDePonto)
        return;
    const QString u = no.token.upper();
    auto troca = [&](Nivel novo) {
        No grupo = Grupo(std::move(novo));
        grupo.token.espacoAntes = no.token.espacoAntes;
        no = std::move(grupo);
    };
    if (u == QLatin1String("SYSDATE")) {
        troca({Palavra(QStringLiteral("karvo_ora.sysdate")), Grupo({})});
    } else if (u == QLatin1String("SYSTIMESTAMP")) {
        troca({Palavra(QStringLiteral("statement_timestamp")), Grupo({})});
    } else if (u == QLatin1String("USER")) {
        troca({Palavra(QStringLiteral("upper")),
            Grupo({Palavra(QStringLiteral("CAST")),
                Grupo({Palavra(QStringLiteral("session_user")), Palavra(QStringLiteral("AS")),
                    Palavra(QStringLiteral("text"))})})});
    } else if (ctx.bloco && (u == QLatin1String("SQLCODE") || u == QLatin1String("SQLERRM"))) {
        troca({Palavra(QStringLiteral("karvo_ora.") + u.toLower()),
            Grupo({Palavra(QStringLiteral("SQLSTATE")), Simbolo(QStringLiteral(",")),
                Palavra(QStringLiteral("SQLERRM"))})});
    } else if (u == QLatin1String("UID")) {
        troca({Palavra(QStringLiteral("karvo_ora.uid")), Grupo({})});
    } else if (u == QLatin1String("MINUS")) {
        no.token.texto = QStringLiteral("EXCEPT");
    } else if (u == QLatin1String("NUMBER")) {
        no.token.texto = QStringLiteral("numeric");
    } else if (u == QLatin1String("VARCHAR2") || u == QLatin1String("NVARCHAR2")) {
        no.token.texto = QStringLiteral("varchar");
    } else if (ctx.bloco && (u == QLatin1String("PLS_INTEGER") || u == QLatin1String("BINARY_INTEGER"))) {
        no.token.texto = QStringLiteral("integer");
    } else if (u == QLatin1String("CLOB") || u == QLatin1String("NCLOB")) {
        no.token.texto = QStringLiteral("text");
    } else if (u == QLatin1String("BLOB") || u == QLatin1String("RAW")) {
        no.token.texto = QStringLiteral("bytea");
    } else if (u == QLatin1String("DATE")) {
        const bool literal = i + 1 < nivel.size() && nivel[i + 1].token.tipo == Tipo::Texto && !nivel[i + 1].grupo;
        if (!literal && (ctx.ddl || ctx.bloco || Precede(nivel, i, "AS") || (i > 0 && nivel[i - 1].palavra("AS"))))
            no.token.texto = QStringLiteral("timestamp(0)");
    } else if (u == QLatin1String("TABLE") && i + 1 < nivel.size() && nivel[i + 1].grupo && i > 0
        && (nivel[i - 1].palavra("FROM") || nivel[i - 1].palavra("JOIN") || nivel[i - 1].simbolo(","))) {
        // TABLE(f(...)) in a FROM list: the server takes the set-returning function itself.
        // Without an alias, the alias column_value names the column of a function of scalars, as
        // Oracle names a collection's elements.
        nivel.erase(nivel.begin() + i);
        No grupo = std::move(nivel[i]);
        nivel.erase(nivel.begin() + i);
        const bool temAlias = i < nivel.size() && Nome(nivel[i]) && !PalavraReservada(nivel[i]);
        if (!temAlias)
            nivel.insert(nivel.begin() + i, Palavra(QStringLiteral("column_value")));
        nivel.insert(nivel.begin() + i, grupo.filhos.begin(), grupo.filhos.end());
    }
}

// FROM (subquery) without an alias gets one, which the server requires.
void AliasDeSubconsultas(Nivel& nivel, Contexto& ctx)
{
    bool emFrom = false;
    for (std::size_t i = 0; i < nivel.size(); ++i) {
        const No& no = nivel[i];
        if (no.palavra("FROM") || no.palavra("JOIN")) {
            emFrom = true;
            continue;
        }
        if (FimDeFrom(no)) {
            emFrom = false;
            continue;
        }
        if (!emFrom || !no.grupo || !EhConsulta(no.filhos))
            continue;
        if (!(nivel[i - 1].palavra("FROM") || nivel[i - 1].palavra("JOIN") || nivel[i - 1].simbolo(",")))
            continue;
        const bool temAlias = i + 1 < nivel.size() && Nome(nivel[i + 1]) && !PalavraReservada(nivel[i + 1]);
        if (!temAlias)
            nivel.insert(nivel.begin() + i + 1, Palavra(QStringLiteral("karvo_sub%1").arg(++ctx.subconsultas)));
    }
}

// UPDATE t a SET a.col = ... : the server takes the column without its table.
void SetSemQualificador(Nivel& nivel)
{
    if (nivel.empty() || !nivel.front().palavra("UPDATE"))
        return;
    bool emSet = false;
    for (std::size_t i = 0; i < nivel.size(); ++i) {
        if (nivel[i].palavra("SET")) {
            emSet = true;
        } else if (nivel[i].palavra("WHERE") || nivel[i].palavra("RETURNING")) {
            emSet = false;
        } else if (emSet && (nivel[i - 1].palavra("SET") || nivel[i - 1].simbolo(",")) && Nome(nivel[i])
            && i + 3 < nivel.size() && nivel[i + 1].simbolo(".") && Nome(nivel[i + 2]) && nivel[i + 3].simbolo("=")) {
            nivel[i + 2].token.espacoAntes = nivel[i].token.espacoAntes;
            nivel.erase(nivel.begin() + i, nivel.begin() + i + 2);
        }
    }
}

// DELETE tabela WHERE ... is DELETE FROM tabela WHERE ...
void DeleteSemFrom(Nivel& nivel)
{
    if (nivel.size() > 1 && nivel.front().palavra("DELETE") && !nivel[1].palavra("FROM"))
        nivel.insert(nivel.begin() + 1, Palavra(QStringLiteral("FROM")));
}

bool EhRownum(const Nivel& expr)
{
    return expr.size() == 1 && expr.front().palavra("ROWNUM");
}

// An aggregate or an analytic function among these nodes, those of subqueries not counted.
bool TemAgregado(const Nivel& nivel)
{
    static const char* const nomes[] = {"COUNT", "SUM", "MIN", "MAX", "AVG", "STDDEV", "VARIANCE", "MEDIAN",
        "string_agg", "array_agg", "karvo_ora.listagg_limite"};
    for (std::size_t i = 0; i < nivel.size(); ++i) {
        const No& no = nivel[i];
        if (no.grupo) {
            if (!EhConsulta(no.filhos) && TemAgregado(no.filhos))
                return true;
            continue;
        }
        if (no.palavra("OVER"))
            return true;
        if (i + 1 < nivel.size() && nivel[i + 1].grupo && !(i > 0 && nivel[i - 1].simbolo(".")))
            for (const char* nome : nomes)
                if (no.palavra(nome))
                    return true;
    }
    return false;
}

// Oracle numbers the rows as the FROM list and WHERE give them, before they are grouped, aggregated, made
// distinct or sorted. A SELECT that does any of these takes its first rows in a derived table of its own
// table, under the table's name; over several tables the server has no name for such a table.
bool LimiteAntesDeAgrupar(Nivel& nivel, std::size_t fim, const Nivel& limite)
{
    std::size_t from = 0;
    while (from < fim && !nivel[from].palavra("FROM"))
        ++from;
    if (from >= fim)
        return false;
    bool antes = TemAgregado(Nivel(nivel.begin() + 1, nivel.begin() + from))
        || (from > 1 && (nivel[1].palavra("DISTINCT") || nivel[1].palavra("UNIQUE")));
    for (std::size_t i = fim; i < nivel.size() && !antes; ++i)
        antes = nivel[i].palavra("GROUP") || nivel[i].palavra("ORDER") || nivel[i].palavra("HAVING");
    if (!antes)
        return false;
    std::size_t fimDaTabela = from + 1;
    while (fimDaTabela < fim && !nivel[fimDaTabela].palavra("WHERE"))
        ++fimDaTabela;
    for (std::size_t i = from + 1; i < fimDaTabela; ++i)
        if (nivel[i].simbolo(",") || nivel[i].palavra("JOIN"))
            throw ErroOracle(3001,
                QStringLiteral("unimplemented feature: ROWNUM in a query of several tables that groups, aggregates "
                               "or sorts on this server"));
    if (fimDaTabela == from + 1 || !Nome(nivel[fimDaTabela - 1]) || PalavraReservada(nivel[fimDaTabela - 1]))
        return false;
    No nome = nivel[fimDaTabela - 1];
    nome.token.espacoAntes = true;
    Nivel linhas{Palavra(QStringLiteral("SELECT")), Simbolo(QStringLiteral("*")), Palavra(QStringLiteral("FROM"))};
    linhas.insert(linhas.end(), nivel.begin() + from + 1, nivel.begin() + fim);
    linhas.push_back(Palavra(QStringLiteral("LIMIT")));
    linhas.insert(linhas.end(), limite.begin(), limite.end());
    Nivel novo(nivel.begin(), nivel.begin() + from + 1);
    novo.push_back(Grupo(std::move(linhas)));
    novo.push_back(std::move(nome));
    novo.insert(novo.end(), nivel.begin() + fim, nivel.end());
    nivel = std::move(novo);
    return true;
}

// WHERE ... AND ROWNUM <= n becomes LIMIT n at the end of one SELECT; true when it did.
bool RownumDoRamo(Nivel& nivel)
{
    std::size_t onde = nivel.size();
    for (std::size_t i = 0; i < nivel.size(); ++i) {
        if (nivel[i].palavra("WHERE")) {
            onde = i;
            break;
        }
    }
    if (onde < nivel.size()) {
        std::size_t fim = onde + 1;
        while (fim < nivel.size()
            && !(nivel[fim].palavra("GROUP") || nivel[fim].palavra("ORDER") || nivel[fim].palavra("HAVING")
                || nivel[fim].palavra("UNION") || nivel[fim].palavra("INTERSECT") || nivel[fim].palavra("MINUS")
                || nivel[fim].palavra("EXCEPT") || nivel[fim].palavra("FOR")))
            ++fim;
        // Conditions joined by AND at this level.
        std::vector<std::pair<std::size_t, std::size_t>> condicoes;
        std::size_t inicio = onde + 1;
        for (std::size_t i = onde + 1; i <= fim; ++i) {
            if (i == fim || nivel[i].palavra("AND")) {
                condicoes.emplace_back(inicio, i);
                inicio = i + 1;
            }
            if (i < fim && nivel[i].palavra("OR")) {
                condicoes.clear();
                break;
            }
            if (i < fim && nivel[i].palavra("BETWEEN"))
                ++i; // BETWEEN a AND b: that AND is not a conjunction
        }
        for (auto [a, b] : condicoes) {
            std::size_t op = a;
            while (op < b && !(nivel[op].simbolo("<") || nivel[op].simbolo("<=") || nivel[op].simbolo("=")))
                ++op;
            if (op >= b)
                continue;
            const Nivel esquerda(nivel.begin() + a, nivel.begin() + op);
            const Nivel direita(nivel.begin() + op + 1, nivel.begin() + b);
            if (!EhRownum(esquerda))
                continue;
            Nivel limite;
            if (nivel[op].simbolo("<")) {
                limite = {Grupo(direita), Simbolo(QStringLiteral("-")), Gerado(Tipo::Numero, QStringLiteral("1"))};
            } else if (nivel[op].simbolo("=")) {
                if (!(direita.size() == 1 && direita.front().token.texto == QLatin1String("1")))
                    continue;
                limite = direita;
            } else {
                limite = {Grupo(direita)};
            }
            // Remove the condition with one neighbouring AND (or the WHERE when it was the only one).
            std::size_t de = a, ate = b;
            if (ate < fim && nivel[ate].palavra("AND"))
                ++ate;
            else if (de > onde + 1 && nivel[de - 1].palavra("AND"))
                --de;
            else if (condicoes.size() == 1)
                de = onde;
            nivel.erase(nivel.begin() + de, nivel.begin() + ate);
            fim -= ate - de;
            if (LimiteAntesDeAgrupar(nivel, fim, limite))
                return true;
            Nivel sufixo{Palavra(QStringLiteral("LIMIT"))};
            sufixo.insert(sufixo.end(), limite.begin(), limite.end());
            // After ORDER BY and before FOR UPDATE.
            std::size_t pos = nivel.size();
            for (std::size_t i = fim; i < nivel.size(); ++i)
                if (nivel[i].palavra("FOR")) {
                    pos = i;
                    break;
                }
            nivel.insert(nivel.begin() + pos, sufixo.begin(), sufixo.end());
            return true;
        }
    }
    return false;
}

bool OperadorDeConjunto(const No& no)
{
    return no.palavra("UNION") || no.palavra("INTERSECT") || no.palavra("EXCEPT") || no.palavra("MINUS");
}

// ROWNUM in each SELECT of a query (or of INSERT ... SELECT); ROWNUM left elsewhere numbers the rows.
void Rownum(Nivel& nivel)
{
    std::size_t inicio = 0;
    if (!nivel.empty() && nivel.front().palavra("INSERT")) {
        while (inicio < nivel.size() && !nivel[inicio].palavra("SELECT") && !nivel[inicio].palavra("WITH"))
            ++inicio;
    }
    std::vector<Nivel> ramos(1);
    Nivel resultado(nivel.begin(), nivel.begin() + inicio);
    std::vector<Nivel> operadores;
    for (std::size_t i = inicio; i < nivel.size(); ++i) {
        if (OperadorDeConjunto(nivel[i])) {
            Nivel op{nivel[i]};
            if (i + 1 < nivel.size() && (nivel[i + 1].palavra("ALL") || nivel[i + 1].palavra("DISTINCT")))
                op.push_back(nivel[++i]);
            operadores.push_back(op);
            ramos.emplace_back();
        } else {
            ramos.back().push_back(nivel[i]);
        }
    }
    for (std::size_t r = 0; r < ramos.size(); ++r) {
        if (r > 0)
            resultado.insert(resultado.end(), operadores[r - 1].begin(), operadores[r - 1].end());
        // A LIMIT inside a union belongs to its own SELECT only when that SELECT is in parentheses.
        if (RownumDoRamo(ramos[r]) && ramos.size() > 1)
            resultado.push_back(Grupo(ramos[r]));
        else
            resultado.insert(resultado.end(), ramos[r].begin(), ramos[r].end());
    }
    nivel = std::move(resultado);
    for (No& no : nivel)
        if (no.palavra("ROWNUM")) {
            const bool espaco = no.token.espacoAntes;
            no = Grupo({Palavra(QStringLiteral("row_number")), Grupo({}), Palavra(QStringLiteral("OVER")), Grupo({})});
            no.token.espacoAntes = espaco;
        }
}

// ROWID is the row's physical address as text; in a select list the column keeps Oracle's name.
void Rowid(Nivel& nivel)
{
    for (std::size_t i = 0; i < nivel.size(); ++i) {
        if (!nivel[i].palavra("ROWID"))
            continue;
        std::size_t de = i;
        Nivel endereco;
        if (i >= 2 && nivel[i - 1].simbolo(".") && Nome(nivel[i - 2])) {
            de = i - 2;
            endereco = {nivel[i - 2], nivel[i - 1]};
        } else if (i > 0) {
            // ROWID is reserved: it cannot name a column alias.
            const No& antes = nivel[i - 1];
            if (antes.grupo || antes.token.tipo == Tipo::Numero || antes.token.tipo == Tipo::Texto
                || (Nome(antes) && !PalavraReservada(antes) && !antes.palavra("DISTINCT") && !antes.palavra("BY")
                    && !antes.palavra("NOT") && !antes.palavra("PRIOR") && !antes.palavra("ALL")))
                throw ErroOracle(923, QStringLiteral("FROM keyword not found where expected"));
        }
        No ctid = Palavra(QStringLiteral("ctid"));
        ctid.token.espacoAntes = !endereco.empty() ? false : true;
        endereco.push_back(ctid);
        endereco.push_back(Palavra(QStringLiteral("AS")));
        endereco.push_back(Palavra(QStringLiteral("text")));
        No valor = Grupo({Palavra(QStringLiteral("CAST")), Grupo(endereco)});
        valor.token.espacoAntes = nivel[de].token.espacoAntes;
        const bool naLista = de > 0 && (nivel[de - 1].palavra("SELECT") || nivel[de - 1].simbolo(","))
            && (i + 1 == nivel.size() || nivel[i + 1].simbolo(",") || nivel[i + 1].palavra("FROM"));
        nivel.erase(nivel.begin() + de, nivel.begin() + i + 1);
        nivel.insert(nivel.begin() + de, std::move(valor));
        i = de;
        if (naLista)
            nivel.insert(nivel.begin() + ++i, Palavra(QStringLiteral("rowid")));
    }
}

// A placeholder that is the whole operand of IS [NOT] NULL has no type the server could infer from
// its neighbours; the parameter is then sent typed (as text when the value is untyped text). A cast
// in the text would turn a numeric parameter that an operator takes first ("1 + $1 IS NULL") into text.
void TipoAntesDeIsNull(Nivel& nivel, Contexto& ctx)
{
    static const char* const operadores[] = {"+", "-", "*", "/", "||", "%", "**"};
    for (std::size_t i = 0; i + 1 < nivel.size(); ++i) {
        const No& no = nivel[i];
        if (no.grupo || no.token.tipo != Tipo::Simbolo || !no.token.texto.startsWith('$')
            || !nivel[i + 1].palavra("IS"))
            continue;
        if (i > 0 && std::any_of(std::begin(operadores), std::end(operadores), [&](const char* op) {
                return nivel[i - 1].simbolo(op);
            }))
            continue;
        ctx.textoAntesDeIs.push_back(no.token.texto.mid(1).toInt() - 1);
    }
}

// || takes two numbers as well as texts, and an operand of unknown type would be read as the other's type:
// a literal text next to || is a text, and so is a placeholder's untyped text.
void OperandosDeConcatenacao(Nivel& nivel, Contexto& ctx)
{
    for (std::size_t i = 0; i < nivel.size(); ++i) {
        if (!nivel[i].simbolo("||"))
            continue;
        for (std::size_t k : {i - 1, i + 1}) {
            if (i == 0 || k >= nivel.size() || nivel[k].grupo)
                continue;
            No& operando = nivel[k];
            if (operando.token.tipo == Tipo::Texto) {
                const bool espaco = operando.token.espacoAntes;
                No literal = operando;
                literal.token.espacoAntes = false;
                No cast = Grupo({literal, Palavra(QStringLiteral("AS")), Palavra(QStringLiteral("text"))});
                cast.token.espacoAntes = false;
                operando = Grupo({Palavra(QStringLiteral("CAST")), cast});
                operando.token.espacoAntes = espaco;
            } else if (!ctx.bloco && operando.token.tipo == Tipo::Simbolo && operando.token.texto.startsWith('$')) {
                ctx.textoAntesDeIs.push_back(operando.token.texto.mid(1).toInt() - 1);
            }
        }
    }
}

// The names a query level's FROM list gives its tables: the alias, else the table's own name.
QSet<QString> NomesDoFrom(const Nivel& nivel)
{
    auto chave = [](const No& no) { return no.token.tipo == Tipo::Citado ? no.token.texto : no.token.upper(); };
    QSet<QString> nomes;
    bool emFrom = false;
    bool esperaTabela = false;
    for (std::size_t i = 0; i < nivel.size(); ++i) {
        const No& no = nivel[i];
        if (no.palavra("FROM")) {
            emFrom = esperaTabela = true;
        } else if (!emFrom) {
            continue;
        } else if (FimDeFrom(no)) {
            emFrom = esperaTabela = false;
        } else if (no.palavra("JOIN") || no.simbolo(",")) {
            esperaTabela = true;
        } else if (esperaTabela) {
            esperaTabela = false;
            std::size_t j = i;
            if (no.palavra("TABLE") && j + 1 < nivel.size() && nivel[j + 1].grupo)
                ++j;
            QString nome;
            if (!nivel[j].grupo) {
                if (!Nome(nivel[j]))
                    continue;
                nome = chave(nivel[j]);
                while (j + 2 < nivel.size() && nivel[j + 1].simbolo(".") && Nome(nivel[j + 2])) {
                    j += 2;
                    nome = chave(nivel[j]);
                }
            }
            if (j + 1 < nivel.size() && Nome(nivel[j + 1]) && !PalavraReservada(nivel[j + 1]))
                nome = chave(nivel[j + 1]);
            if (!nome.isEmpty())
                nomes.insert(nome);
            i = j;
        }
    }
    return nomes;
}

struct Escopo {
    QSet<QString> nomes;
    bool visao = false; // a subquery in a FROM list, which sees no name of the query around it
};

// 11g lets a subquery in a FROM list (an inline view) see neither the tables beside it nor, through it, any
// query around it: a column of those is an invalid identifier there, as it is for LATERAL's absence. Nested
// subqueries in WHERE or the select list see every level above them.
void RecusaVisaoCorrelacionada(const Nivel& nivel, std::vector<Escopo>& escopos, bool visao)
{
    const bool consulta = EhConsulta(nivel);
    if (consulta)
        escopos.push_back({NomesDoFrom(nivel), visao});
    bool emFrom = false;
    for (std::size_t i = 0; i < nivel.size(); ++i) {
        const No& no = nivel[i];
        if (consulta && no.palavra("FROM"))
            emFrom = true;
        else if (FimDeFrom(no))
            emFrom = false;
        if (no.grupo) {
            const bool noFrom = consulta && emFrom && i > 0
                && (nivel[i - 1].palavra("FROM") || nivel[i - 1].palavra("JOIN") || nivel[i - 1].simbolo(","));
            RecusaVisaoCorrelacionada(no.filhos, escopos, noFrom && EhConsulta(no.filhos));
            continue;
        }
        if (!Nome(no) || i + 2 >= nivel.size() || !nivel[i + 1].simbolo(".") || !Nome(nivel[i + 2])
            || (i > 0 && nivel[i - 1].simbolo(".")))
            continue;
        const QString nome = no.token.tipo == Tipo::Citado ? no.token.texto : no.token.upper();
        bool atravessou = false;
        for (std::size_t k = escopos.size(); k-- > 0;) {
            if (escopos[k].nomes.contains(nome)) {
                if (atravessou)
                    throw ErroOracle(
                        904, QStringLiteral("\"%1\".\"%2\": invalid identifier").arg(nome, nivel[i + 2].token.upper()));
                break;
            }
            atravessou = atravessou || escopos[k].visao;
        }
    }
    if (consulta)
        escopos.pop_back();
}

void RecusaEstruturaDoNivel(const Nivel& nivel);

} // namespace

bool EhConsulta(const Nivel& nivel)
{
    if (nivel.empty())
        return false;
    const No& primeiro = nivel.front();
    // "(SELECT ...) UNION ..." is a query too.
    return primeiro.palavra("SELECT") || primeiro.palavra("WITH") || (primeiro.grupo && EhConsulta(primeiro.filhos));
}

void RecusaSintaxe(const Tokens& tokens, bool bloco)
{
    RecusaODepoisDo11g(tokens, bloco);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        const bool qualificado = i > 0 && tokens[i - 1].simbolo(".");
        if (t.simbolo("::") || t.simbolo("$") || t.simbolo("[") || t.simbolo("]") || t.simbolo("{") || t.simbolo("}")
            || t.simbolo("&") || t.simbolo("~") || t.simbolo("^"))
            throw ErroOracle(911, QStringLiteral("invalid character"));
        if (t.tipo != Tipo::Palavra || qualificado)
            continue;
        if (t.palavra("LIMIT") || t.palavra("OFFSET") || (t.palavra("RETURNING") && !bloco))
            throw ErroOracle(933, QStringLiteral("SQL command not properly ended"));
        if (t.palavra("ILIKE") || t.palavra("SIMILAR"))
            throw ErroOracle(920, QStringLiteral("invalid relational operator"));
        if (!bloco && (t.palavra("TRUE") || t.palavra("FALSE")))
            throw ErroOracle(904, QStringLiteral("\"%1\": invalid identifier").arg(t.upper()));
        const bool chamada = i + 1 < tokens.size() && tokens[i + 1].simbolo("(");
        if (chamada && FuncoesSoDoServidor().contains(t.upper()))
            throw ErroOracle(904, QStringLiteral("\"%1\": invalid identifier").arg(t.upper()));
    }
}

void RecusaEstrutura(const Nivel& nivel)
{
    RecusaEstruturaDoNivel(nivel);
    std::vector<Escopo> escopos;
    RecusaVisaoCorrelacionada(nivel, escopos, false);
}

namespace {

void RecusaEstruturaDoNivel(const Nivel& nivel)
{
    bool emFrom = false;
    bool selectSemFrom = false;
    for (std::size_t i = 0; i < nivel.size(); ++i) {
        const No& no = nivel[i];
        if (no.grupo) {
            RecusaEstruturaDoNivel(no.filhos);
            continue;
        }
        if (no.palavra("SELECT")) {
            if (selectSemFrom)
                throw ErroOracle(923, QStringLiteral("FROM keyword not found where expected"));
            selectSemFrom = true;
            emFrom = false;
        } else if (no.palavra("FROM")) {
            selectSemFrom = false;
            emFrom = true;
        } else if (no.palavra("UNION") || no.palavra("INTERSECT") || no.palavra("MINUS")) {
            if (selectSemFrom)
                throw ErroOracle(923, QStringLiteral("FROM keyword not found where expected"));
            emFrom = false;
        } else if (FimDeFrom(no) && !no.palavra("INTO")) {
            emFrom = false;
        } else if (emFrom && no.palavra("AS")) {
            throw ErroOracle(933, QStringLiteral("SQL command not properly ended"));
        }
        // A statement ends at ";", and so does its SELECT.
        if (no.simbolo(";")) {
            if (selectSemFrom)
                throw ErroOracle(923, QStringLiteral("FROM keyword not found where expected"));
            emFrom = false;
        }
    }
    if (selectSemFrom)
        throw ErroOracle(923, QStringLiteral("FROM keyword not found where expected"));
}

} // namespace

void Reescreve(Nivel& nivel, Contexto& ctx)
{
    for (No& no : nivel)
        if (no.grupo)
            Reescreve(no.filhos, ctx);
    // Before NVL and DECODE become COALESCE and CASE, which convert as Oracle's do.
    FamiliaDeTipos(nivel);
    for (std::size_t i = 0; i < nivel.size(); ++i) {
        No& no = nivel[i];
        if (no.grupo)
            continue;
        switch (no.token.tipo) {
        case Tipo::Texto:
            if (no.token.texto.isEmpty()) { // '' is NULL
                no.token.tipo = Tipo::Palavra;
                no.token.texto = QStringLiteral("NULL");
            }
            break;
        case Tipo::Citado:
            // "CODIGO" is the unquoted name codigo; a name written in mixed case stays as it is.
            if (no.token.texto == no.token.texto.toUpper())
                no.token.texto = no.token.texto.toLower();
            break;
        case Tipo::Palavra:
            // The server folds only ASCII letters of unquoted names; Oracle's case rule covers the rest.
            if (std::any_of(no.token.texto.begin(), no.token.texto.end(), [](QChar c) { return c.unicode() > 127; })) {
                no.token.tipo = Tipo::Citado;
                no.token.texto = no.token.texto.toLower();
                break;
            }
            if (Listagg(nivel, i) || Keep(nivel, i) || ReescreveFuncao(nivel, i)
                || ReescreveNomeComposto(nivel, i, ctx))
                break;
            ReescrevePalavra(nivel, i, ctx);
            break;
        default:
            break;
        }
    }
    OperandosDeConcatenacao(nivel, ctx);
    if (!ctx.bloco)
        TipoAntesDeIsNull(nivel, ctx);
    Rowid(nivel);
    AliasDeSubconsultas(nivel, ctx);
    SetSemQualificador(nivel);
    DeleteSemFrom(nivel);
    if (EhConsulta(nivel) || (!nivel.empty() && nivel.front().palavra("INSERT")))
        Rownum(nivel);
}

} // namespace karvo::host::ora

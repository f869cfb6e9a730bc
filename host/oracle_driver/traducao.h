#pragma once
// From an Oracle statement to the text that the PostgreSQL server runs.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

namespace karvo::host::ora {

// What the translator asks of the database about names: is schema.name (lower case) a function ('f'),
// a procedure ('p') or no routine (0)?
class Catalogo {
public:
    virtual ~Catalogo() = default;
    virtual char rotina(const QString& esquema, const QString& nome) = 0;
};

enum class Especie {
    Consulta,    // returns rows
    Comando,     // INSERT, UPDATE, DELETE, DDL...
    Bloco,       // anonymous PL/SQL block: `sql` is the body of a PL/pgSQL procedure
    DefinePapel, // SET ROLE ... [IDENTIFIED BY ...]
    Commit,
    Rollback,
};

struct Traducao {
    Especie especie = Especie::Comando;
    QString sql;
    // Placeholders in order of occurrence, by name in upper case ("?" for a positional one). In a query
    // or command occurrence k is $k+1; in a block each distinct name is one parameter `karvo_p<i>`.
    QStringList binds;
    QStringList parametrosBloco;            // distinct names, in order of first occurrence
    std::vector<int> parametroDaOcorrencia; // for each occurrence, its index in parametrosBloco
    bool blocoTerminaTransacao = false;     // the block holds a COMMIT or ROLLBACK
    bool semSalvaguarda = false;            // SAVEPOINT and ROLLBACK TO manage savepoints themselves
    // Occurrences that stand alone before IS [NOT] NULL or next to ||, where the server cannot tell the type
    // of an untyped text: they are sent as text.
    std::vector<int> textoAntesDeIs;
    // Names written quoted in lower case: Oracle gives such a column its name as written.
    QStringList nomesCitados;
    QString papel;              // DefinePapel: the role, lower case
    bool papelComSenha = false; // DefinePapel: IDENTIFIED BY follows
    QString senhaPapel;         // DefinePapel: never cached, traced or shown
};

// Raises ErroOracle for text that is not Oracle or that the driver does not know how to run.
Traducao Traduz(const QString& oracle, Catalogo& catalogo);

// SET ROLE ...: a statement without placeholders, whose password no tokenizer may read.
bool EhPedidoDePapel(const QString& oracle);

// The statement as the trace records it: unchanged, except that a role password is masked.
QString TextoParaRastro(const QString& oracle);

} // namespace karvo::host::ora

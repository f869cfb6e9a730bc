#pragma once
// What the dispatch check does with one order line: the case it falls in, and for each case whether the
// registry is asked, which event and block rows are written, the order's registry situation, the cell
// shown, its colour and what the line adds to the check's result.

#include <QtCore/QString>
#include <QtGui/QColor>
#include <optional>

namespace karvo::expedicao {

enum class Caso {
    JaBloqueado,    // the customer's latest block row is a block
    PessoaFisica,   // not a company: nothing to ask
    Ativo,          // result 0
    Inativo,        // result 1
    SemCadastro,    // result -1
    SemComunicacao, // result 9
    Erro,           // the query or a write failed, or the registry gave an unknown result
};

struct Decisao {
    bool consulta;                // the registry is asked
    const char* historico;        // the event's text; null: no event
    bool gravaBloqueio;           // a block row is written
    std::optional<char> situacao; // the order's new registry situation; none: unchanged
    const char* celula;           // appended to the line's prefix; null: the error line alone
    QColor cor;
    bool bloqueia;      // the list holds a blocked customer: its code goes to the message
    bool naoConsultado; // counts as an order whose customer could not be queried
};

inline constexpr const char* kLinhaDeErro = "***ERRO NA CONSULTA A SEFAZ***";

const Decisao& DecisaoDe(Caso caso);

// Before asking: a customer blocked already, or a person, is settled without the registry.
std::optional<Caso> CasoSemConsulta(const QString& tipoUltimoBloqueio, const QString& tipoPessoa);
// After asking, by the result code.
Caso CasoDoResultado(int resultado);

} // namespace karvo::expedicao

/*
 * Holds the dispatch check's rules as a table with one row per Caso, plus the two functions that
 * choose the case. CasoSemConsulta is tried first; when it gives nothing the registry is asked and
 * CasoDoResultado maps the code. DecisaoDe then returns the row to apply.
 */
#include "loading/dispatch/decisao.h"

#include "loading/dispatch/consulta_cadastro.h"

namespace karvo::expedicao {

namespace {

constexpr const char* kAutomatica = "Consulta Automática Sefaz";
constexpr const char* kSemConexao = "Não foi possível efetuar a consulta na Sefaz no momento da Expedição por "
                                    "problemas com conexão na Internet.";

// Defined ahead of kTabela, which copies them while it is being initialised.
const QColor kVerde(0, 128, 0);
const QColor kVermelho(255, 0, 0);
const QColor kPreto(0, 0, 0);

// One row per case, in the order of Caso.
const Decisao kTabela[] = {
    /* JaBloqueado */ {false, nullptr, false, std::nullopt, " NAO CONSULTADO  |     SIM    |", kVermelho, true, false},
    /* PessoaFisica */ {false, nullptr, false, 'H', " HABILITADO      |     NÃO    |", kVerde, false, false},
    /* Ativo */ {true, kAutomatica, false, 'H', " HABILITADO      |     NÃO    |", kVerde, false, false},
    /* Inativo */ {true, kAutomatica, true, 'B', " BLOQUEADO       |     SIM    |", kVermelho, true, false},
    /* SemCadastro */ {true, kAutomatica, false, 'H', " ISENTO          |     NÃO    |", kVerde, false, false},
    /* SemComunicacao */ {true, kSemConexao, false, 'N', " NAO CONSULTADO  |     NÃO    |", kPreto, false, true},
    // An error is not a clearance: the order counts as not queried, so the list needs a release.
    /* Erro */ {true, nullptr, false, std::nullopt, nullptr, kVermelho, false, true},
};

} // namespace

const Decisao& DecisaoDe(Caso caso)
{
    // The enum value is the index, with no range check: Caso::Inativo is 3 and picks the fourth
    // row. A new case needs its row at the same position.
    return kTabela[static_cast<int>(caso)];
}

std::optional<Caso> CasoSemConsulta(const QString& tipoUltimoBloqueio, const QString& tipoPessoa)
{
    // Tested before the person type, so a blocked person is reported as blocked too.
    if (tipoUltimoBloqueio == QLatin1String("B"))
        return Caso::JaBloqueado;
    // Anything other than exactly J, an empty type included, is treated as a person.
    if (tipoPessoa != QLatin1String("J"))
        return Caso::PessoaFisica;
    return std::nullopt;
}

Caso CasoDoResultado(int resultado)
{
    switch (resultado) {
    case kCadastroAtivo:
        return Caso::Ativo;
    case kCadastroInativo:
        return Caso::Inativo;
    case kSemDadosCadastrais:
        return Caso::SemCadastro;
    case kFalhaComunicacao:
        return Caso::SemComunicacao;
    // A code outside the four, such as 2, must not pass as a clearance.
    default:
        return Caso::Erro;
    }
}

} // namespace karvo::expedicao

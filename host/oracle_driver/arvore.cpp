#include "host/oracle_driver/arvore.h"

#include "host/oracle_driver/erro_oracle.h"

namespace karvo::host::ora {
namespace {

Nivel AninhaDesde(const Tokens& tokens, std::size_t& i, bool dentro)
{
    Nivel nivel;
    while (i < tokens.size()) {
        const Token& t = tokens[i++];
        if (t.simbolo("(")) {
            No grupo{t, {}, true};
            grupo.filhos = AninhaDesde(tokens, i, true);
            grupo.espacoFecha = tokens[i - 1].espacoAntes;
            nivel.push_back(std::move(grupo));
        } else if (t.simbolo(")")) {
            if (!dentro)
                throw ErroOracle(933, QStringLiteral("SQL command not properly ended"));
            return nivel;
        } else {
            nivel.push_back(No{t});
        }
    }
    if (dentro)
        throw ErroOracle(907, QStringLiteral("missing right parenthesis"));
    return nivel;
}

} // namespace

Nivel Aninha(const Tokens& tokens)
{
    std::size_t i = 0;
    return AninhaDesde(tokens, i, false);
}

void Achata(const Nivel& nivel, Tokens& saida)
{
    for (const No& no : nivel) {
        saida.push_back(no.token);
        if (no.grupo) {
            Achata(no.filhos, saida);
            saida.push_back(Token{Tipo::Simbolo, QStringLiteral(")"), no.espacoFecha});
        }
    }
}

Tokens Achata(const Nivel& nivel)
{
    Tokens saida;
    Achata(nivel, saida);
    return saida;
}

No Gerado(Tipo tipo, const QString& texto)
{
    return No{Token{tipo, texto, true}};
}

No Palavra(const QString& texto)
{
    return Gerado(Tipo::Palavra, texto);
}

No Simbolo(const QString& texto)
{
    return Gerado(Tipo::Simbolo, texto);
}

No Grupo(Nivel filhos)
{
    No grupo{Token{Tipo::Simbolo, QStringLiteral("("), true}, std::move(filhos), true};
    return grupo;
}

std::vector<Nivel> Argumentos(const Nivel& grupo)
{
    std::vector<Nivel> argumentos(1);
    for (const No& no : grupo) {
        if (no.simbolo(","))
            argumentos.emplace_back();
        else
            argumentos.back().push_back(no);
    }
    if (argumentos.size() == 1 && argumentos.front().empty())
        argumentos.clear();
    return argumentos;
}

Nivel JuntaArgumentos(const std::vector<Nivel>& argumentos)
{
    Nivel nivel;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        if (i > 0)
            nivel.push_back(No{Token{Tipo::Simbolo, QStringLiteral(","), false}});
        nivel.insert(nivel.end(), argumentos[i].begin(), argumentos[i].end());
    }
    return nivel;
}

} // namespace karvo::host::ora

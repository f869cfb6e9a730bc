#pragma once
// Rewrites of Oracle SQL into PostgreSQL that the support schema karvo_ora does not cover by itself.

#include "host/oracle_driver/arvore.h"
#include "host/oracle_driver/traducao.h"

namespace karvo::host::ora {

struct Contexto {
    Catalogo& catalogo;
    bool bloco = false; // PL/SQL: TRUE and FALSE exist, Oracle types are declared
    bool ddl = false;   // CREATE/ALTER: Oracle types become the server's
    int subconsultas = 0;
    std::vector<int> textoAntesDeIs; // occurrences (0-based) of "$n" alone before IS or next to ||
};

// Refuses what only PostgreSQL accepts, so that a statement that runs here also runs on Oracle.
void RecusaSintaxe(const Tokens& tokens, bool bloco);
void RecusaEstrutura(const Nivel& nivel);

// Every rewrite, at this level and below.
void Reescreve(Nivel& nivel, Contexto& ctx);

// A level is a query when it starts with SELECT or WITH.
bool EhConsulta(const Nivel& nivel);

} // namespace karvo::host::ora

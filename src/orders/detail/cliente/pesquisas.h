#pragma once
// The searches of the header's code fields: each a statement with its bound values and the columns the
// search dialog returns and searches by default. They know no widget; the field handlers open them.

#include "orders/header/regras_cabecalho.h"
#include "shell/pesquisa.h"

#include <QtCore/QString>

namespace karvo::pedidos::pesquisas {

struct Pesquisa {
    QString sql;
    ValoresPesquisa valores;
    int resultado = 1;
    int coluna = 2;
    int operador = 3;
};

// Opens the global search in word-search style; null when cancelled.
QVariant Abre(const Pesquisa& p);

// Customers with an agent link: of any agent, of the agent (live links), in the order's region or in the
// agent's regions (key 2 of the scratch list, filled by the caller).
enum class ClientesDe { QualquerAgente, Agente, AgenteNaRegiao, AgenteNasRegioesDele };
Pesquisa Clientes(ClientesDe de, double codigoRepresentante, double regiao);

// Agents: team mode, the current user's teams (that team when given); region mode, agents of regions that
// have users (the order's region when not 0; the current user's regions only unless he sees every order),
// linked to the customer when one is chosen (by its entity code).
Pesquisa AgentesDaEquipe(const QString& codigoEquipe);
Pesquisa AgentesDaRegiao(double regiao, bool qualquerUsuario, const QVariant& codigoEntidadeCliente);
Pesquisa EquipesDoUsuario();

Pesquisa Categorias(regras::FiltroCategoria filtro, double codigoRepresentante, double codigoCliente, double empresa);
Pesquisa TabelasDePreco(const QString& sql);
Pesquisa CondicoesDoCliente(double codigoCliente, double empresa, const QString& numeroTabela);
// The species the condition permits among the customer's own or the agent's.
Pesquisa Especies(bool doCliente, double codigo, double sequencialCondicao);

Pesquisa Portos();
// Customers with an agent link, of the agent (live links) when there is one; returns the customer code.
Pesquisa ClientesRemessa(const QVariant& codigoRepresentante);
Pesquisa NotasDevolucao(double empresa);

} // namespace karvo::pedidos::pesquisas

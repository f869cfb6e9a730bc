#pragma once
// The header's rules of customer, agent, category, price table, payment condition and species, without
// widgets: each answers from the registers for the values it is given. The detail form's field handlers
// and the header validation at save both ask them. Customers and agents are keyed by their customer and
// agent codes unless a rule says it takes the entity code typed in the header.

#include "platform/data/dataset.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <optional>
#include <vector>

namespace karvo::pedidos::regras {

// ---- payment species ----------------------------------------------------------------------------------

struct Especie {
    QVariant id;
    QString descricao;
    QString tipo;
    bool validaMinimo = false;
    double valorMinimo = 0;
    // The smallest instalment as the header shows it: ",0.00" when the species checks it, else "Não há".
    QString TextoMinimo() const;
};

// The species, any condition; none when it does not exist.
std::optional<Especie> LeEspecie(double idEspecie);
// The species when the condition permits it.
std::optional<Especie> EspeciePermitida(double idEspecie, double sequencialCondicao);
// The one place that writes a species into a header: id, description, type and minimum together, so a
// changed species never keeps the old one's type.
void DefineEspecie(TDataSet& cabecalho, const Especie& especie);
// Empties what follows from the species (description, type, minimum), keeping the id as typed.
void LimpaDadosEspecie(TDataSet& cabecalho);

// The customer's own species that the condition permits, default first.
struct EspeciesPermitidas {
    std::vector<Especie> especies;
    std::vector<bool> padrao;
    int totalPadrao = 0;
};
EspeciesPermitidas EspeciesPermitidasDoCliente(double codigoCliente, double sequencialCondicao);
// Every species registered for the customer, and for the agent, whatever the condition.
std::vector<double> EspeciesDoCliente(double codigoCliente);
std::vector<double> EspeciesDoAgente(double codigoRepresentante);
bool EspecieDoCliente(double codigoCliente, double idEspecie);
bool EspecieDoAgente(double codigoRepresentante, double idEspecie);

// ---- customer and agent -------------------------------------------------------------------------------

// A live link (not dropped) between the customer, by its entity code, and the agent.
bool ClienteComVinculoVivo(double codigoEntidadeCliente, double codigoRepresentante);
// The same, with the customer in that sales region.
bool ClienteDoAgenteNaRegiao(double codigoEntidadeCliente, double codigoRepresentante, double regiao);
// Refills key 2 of the scratch key list with the agent's regions (a single 0 when he has none).
void PreencheRegioesDoAgente(double codigoRepresentante);
// The live link, with the customer's region among those of key 2.
bool ClienteDoAgenteNasRegioesDele(double codigoEntidadeCliente, double codigoRepresentante);

struct Regiao {
    double sequencial = 0;
    QString nome;
};
// The customer's sales region; none when the customer has no region.
std::optional<Regiao> RegiaoDoCliente(double codigoCliente);

// The first gap in the postal-code registration of the customer's entity, then of the customer itself, as
// the warning that names it; empty when both are complete.
QString FalhaCadastroCep(double codigoCliente);

struct Agente {
    double idEntidade = 0;
    QVariant codigoRepresentante;
    QString fantasia;
    QString vendaPadrao;
};
// The agent of an entity code; none when there is no such entity.
std::optional<Agente> AgentePorEntidade(double codigoEntidade);

// The agent, by entity code, serves a region that has users: `regiao` 0 any region; `doUsuario` only the
// regions of the current user.
bool AgenteNaRegiao(double codigoEntidadeAgente, double regiao, bool doUsuario);
// The agent, by entity code, is a member of a team of the current user (of that team when `codigoEquipe` is
// neither empty nor "0").
bool AgenteNaEquipeDoUsuario(double codigoEntidadeAgente, const QString& codigoEquipe);
// The only team of the current user that the agent (any agent for 0) belongs to; empty when none or several.
QString EquipeVendaRepresentante(double codigoRepresentante);
struct Equipe {
    QVariant id;
    QString descricao;
};
std::optional<Equipe> EquipeDoUsuario(const QString& codigoEquipe);

// ---- category -----------------------------------------------------------------------------------------

// Which lists a category is taken from (the company's FILTRO_CATEGORIA_PEDIDO).
enum class FiltroCategoria { DoAgente = 0, DoCliente = 1, AgenteECliente = 2, ClienteEAgente = 3 };

struct CategoriaProposta {
    double codigo = 0;
    QString descricao;
    int padrao = 0;
};
// The active categories of the agent, the customer or both, in the filter's order; `empresa` > 0 keeps
// those allowed for the company.
std::vector<CategoriaProposta> CategoriasDoPedido(
    FiltroCategoria filtro, double codigoRepresentante, double codigoCliente, double empresa = 0);
// The SQL of that list, for the search and the proposal.
QString SqlCategorias(FiltroCategoria filtro, bool comEmpresa);
// The category an order takes by itself: the only one, or a first one marked default.
std::optional<CategoriaProposta> CategoriaAutomatica(const std::vector<CategoriaProposta>& lista);
// The category belongs to the order's agent or customer by the filter and is active; its
// FATURAMENTO_PRODUTO_FALTA when it does.
std::optional<int> CategoriaDoPedido(
    FiltroCategoria filtro, double categoria, double codigoRepresentante, double codigoCliente);

// ---- price table --------------------------------------------------------------------------------------

struct Tabela {
    QVariant numero;
    QString descricao;
    QString tipoPreco;
    QString tipoQtdeNegociada;
    int variacaoUnidadeVendida = 0;
};
struct EscopoTabela {
    bool descentralizada = false;
    double empresa = 0;
};
// The customer's own tables that are not cancelled, default first.
std::vector<Tabela> TabelasDoCliente(double codigoCliente, EscopoTabela escopo);
std::vector<Tabela> TabelasDoAgente(double codigoRepresentante, EscopoTabela escopo);
// The latest occurrence of a table of that number blocks it.
bool TabelaBloqueada(const QString& numeroTabela);
// A table of that number that is the customer's, or the agent's while the customer has none of its own.
std::optional<Tabela> TabelaDoClienteOuAgente(
    const QString& numeroTabela, double codigoRepresentante, double codigoCliente, EscopoTabela escopo);
// The table's description, " - " and its index's where the company's tables follow a price index.
struct DescricaoTabela {
    QString descricao;
    std::optional<Tabela> doIndice;
    QVariant codigoIndice;
};
DescricaoTabela DescreveTabela(const QString& numeroTabela, bool comIndice, EscopoTabela escopo);

// ---- payment condition --------------------------------------------------------------------------------

struct Condicao {
    QVariant codigo;
    QString descricao;
    bool principal = false;
};
// The conditions of the customer's situation that the price table of that number serves.
std::vector<Condicao> CondicoesPermitidas(double codigoCliente, const QString& numeroTabela);
// The condition is in the customer's situation for no company or the given one; with parcels when asked.
bool CondicaoDaSituacaoDoCliente(double sequencialCondicao, double codigoCliente, double empresa, bool comParcelas);
bool CondicaoTemParcelas(double sequencialCondicao);
// A table of that number serves the condition: through its list ('CA'), its prices ('CO'), or any ('UN').
bool CondicaoServidaPelaTabela(const QString& numeroTabela, double sequencialCondicao);
// The key of a condition code; null when the code does not exist.
QVariant SequencialCondicao(const QVariant& codigoCondicao);

// ---- the header's completeness ------------------------------------------------------------------------

// The fields a new header must have accepted before its first item opens by itself, in focus order.
enum class Pendencia {
    Agente,
    Cliente,
    Secao,
    Categoria,
    TabelaPreco,
    Condicao,
    Especie,
    NotaDevolucao,
    DataEntrega,
    QuantidadePrevista,
    Nenhuma
};
struct Completude {
    bool agente = false, cliente = false, secao = false, categoria = false, tabelaPreco = false, condicao = false,
         especie = false, notaDevolucao = true, dataEntrega = true, quantidadePrevista = true;
};
// The first field not accepted; the section counts only when asked (the customer's exit asks).
Pendencia PrimeiraPendencia(const Completude& c, bool contaSecao);

} // namespace karvo::pedidos::regras

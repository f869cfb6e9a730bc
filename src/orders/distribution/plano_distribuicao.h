#pragma once
// The 50 store slots of a distributed order as a plan without widgets: the statements over the slots (built
// by a loop, so slot n of one statement is slot n of every other), the distributed total of an item with one
// cell changed, and which slot each chosen store or delivery takes.

#include "platform/values/money.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <array>
#include <optional>
#include <vector>

namespace karvo::pedidos::distribuicao {

inline constexpr int kColunas = 50;

// Every item of the order (:SEQUENCIAL_PEDIDO) with its distribution row, the 50 slot customers with their
// names, the 50 quantities, the row's and the order's distributed totals, product, quantity, weight and unit.
QString SqlItens();
// The order's delivery dates (child-order mode) numbered in date order, with the order's customer and the
// highest number.
QString SqlEntregas();
// Writes the 50 quantities of one row by its old key.
QString SqlAlteraQuantidades();
// The customer of every used slot: one row (CODIGO_CLIENTE, COLUNA) per slot n, taken from the order's first
// distribution row whose slot n is filled.
QString SqlLocalizaColunas();
// A distribution row for every item of the order that has none.
QString SqlCompletaLinhas();
// Slot n of every distribution row of the order gets the customer :CODIGO_CLIENTE.
QString SqlEspalhaCliente(int coluna);
// Slot n of every distribution row of the order gets :CODIGO_CLIENTE (null to free it) and no quantity.
QString SqlLimpaColuna(int coluna);
// Deletes every distribution row of the order's items.
QString SqlExcluiLinhas();

// The slot field names.
QString CampoCliente(int coluna);
QString CampoQuantidade(int coluna);
QString CampoNomeFantasia(int coluna);

// A quantity as typed or stored (null or empty text is 0), as an exact decimal.
Money Quantidade(const QVariant& valor);

// The distributed total of one row: the 50 quantities, with `novoValor` in place of slot `coluna` (1-based).
Money TotalComCelula(const std::array<QVariant, kColunas>& quantidades, int coluna, const QVariant& novoValor);
Money Total(const std::array<QVariant, kColunas>& quantidades);

// The refusal of a total beyond the item's quantity; empty when it fits.
QString RecusaDoTotal(Money total, Money quantidadeItem);
extern const QString kMensagemTotalExcedido;

// The slots of an order: the customer of each slot, none for a free slot.
using Colunas = std::array<std::optional<double>, kColunas>;

// What the stores dialog changes: the stores leaving and the stores coming in.
struct MudancaDeLojas {
    std::vector<double> removidas;
    std::vector<double> adicionadas;
};

// Where each change lands: removals free their slots first, then each added store takes the lowest free slot.
struct Atribuicao {
    int coluna = 0;                // 1-based
    std::optional<double> cliente; // none: the slot is freed
};
// Refuses (raises) when the added stores do not fit in the free slots; a store already in a slot keeps it.
std::vector<Atribuicao> Atribui(const Colunas& atuais, const MudancaDeLojas& mudanca);

} // namespace karvo::pedidos::distribuicao

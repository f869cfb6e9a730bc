#pragma once
// The order's 80-column text layout for the dot-matrix printer, and the run that prints the chosen orders one
// or two to a page.

#include "platform/print/rdprint.h"

#include <functional>
#include <memory>

namespace karvo {

class TDataSet;
class TReport;

namespace pedidos {

enum FormatoPagina { Continuo = 0, UmPorPagina = 1, DoisPorPagina = 2 };

// Prints the order of `pedido`'s current row with the items of `itens` (already opened for it) as one block
// whose lines are counted from `linhaInicial`: the header from linhaInicial + 1, items from linhaInicial + 10.
void ImprimePedidoMatricial(TRDprint& rd, const TDataSet& pedido, TDataSet& itens, int linhaInicial);

// Every order of `pedidos`, from its first row: `abreItens` opens the items of the current order. A page holds
// one order, or two with the second from line 35; no page is started after the last order.
void ImprimePedidosMatricial(
    TRDprint& rd, TDataSet& pedidos, TDataSet& itens, FormatoPagina formato, const std::function<void()>& abreItens);

// The printer's pages as a report, for the preview window and the print dialog.
std::unique_ptr<TReport> RelatorioDoRDprint(const TRDprint& rd);

} // namespace pedidos
} // namespace karvo

#pragma once
// The grouped report queries: one certificate line per product of one order (split by the product's
// certificate composition), with invoice, consignee and destination already reduced for printing.

#include "certificates/comum.h"

namespace karvo::certificados {

// Key 0 of the selection table becomes the orders selected in the form's order grid.
void RecarregaClausulaIn(Form& f);

// One group of lines per invoice; `observacao` adds the order's certificate observation and the number
// of lines of each invoice.
QString ConsultaNotasAgrupadas(bool observacao);
// One set of lines for the whole shipment, NOTAS holding the range of invoices.
QString ConsultaRemessaAgrupada();

// Replaces the report's text by `sql` and opens it on its first row.
void ReabreRelatorio(TQuery& q, const QString& sql);
// The report over the grouped shipment.
void ReabreRelatorioAgrupado(TQuery& q);

} // namespace karvo::certificados

#pragma once
// Printing a boleto: what hosts and tests need besides the title's own methods.

#include "payments/boleto/cobranca.h"
#include "platform/print/report.h"

#include <functional>

namespace karvo::cobranca {

// Shows a laid-out boleto and returns when the user closes it; replaceable by the host's viewer.
std::function<void(TReport&)>& VisualizadorDeBoleto();

// The user's private temporary folder for boleto PDFs, with its trailing separator.
QString PastaTemporariaPrivada();
// "Tit" + nosso número + document number + the 14 digits of now + ".pdf".
QString NomeDoPdf(const TTitulo& titulo);
// Writes the title's boleto, on the layout of its bank, to a PDF file of the caller's choice.
void GravaPdfDoBoleto(TTitulo& titulo, const QString& caminho);

} // namespace karvo::cobranca

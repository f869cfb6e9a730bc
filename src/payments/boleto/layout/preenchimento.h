#pragma once
// Writes a title into a freshly built layout: texts, which parts print, the bank's header, the
// instructions, the digitable line, the barcode and, on the default layout, the PIX QR code.

#include "payments/boleto/cobranca.h"
#include "payments/boleto/layout/formulario.h"

namespace karvo::cobranca {

// The layout a title prints on.
TipoFormulario FormularioDoTitulo(const TTitulo& titulo);

// Fills `f` from the title; the form must be new. Reading the barcode refreshes ChaveASBACE.
void PreencheBoleto(FormularioBoleto& f, TTitulo& titulo);

} // namespace karvo::cobranca

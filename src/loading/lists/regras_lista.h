#pragma once
// Two checks of the order list that only the loading-list dialogs call, and the choice of dialog. The
// order list connects the first two to its own members; they work on the context it hands over.

#include "loading/lists/contexto.h"

namespace karvo::romaneio {

// A list that mixes freight modalities cannot be sent when the company says so; warns and answers false.
bool ValidaTipoFretePedidoRomaneio(const ContextoRomaneio& lista, double pSequencialRomaneio);

// An overdue customer's order goes on a list only when a supervisor with the permission confirms with a
// login. Writes who includes the order, and when, into the context; false skips the order. An error while
// the login runs stops the whole add silently.
bool ValidaClienteInadimplenteRomaneio(ContextoRomaneio& lista, double codigoCliente, double codigoEmpresa);

// Opens the loading-list dialog, or the load-order dialog when the company loads by a given order, modally;
// `escreveuChaves`: the list wrote its preselected orders under key 2, and the dialog offers only those.
void AbreDialogoRomaneio(ContextoRomaneio& lista, bool escreveuChaves);

} // namespace karvo::romaneio

#pragma once
// The module's life cycle behind its exports: load, binding to the host's session, the order list, and
// release.

#include "platform/values/datetime.h"

class QSqlDatabase;

namespace karvo {

// Runs once when the host loads the module, after every unit of the module is initialised.
void InicializaModulo();
void DBSync(QSqlDatabase* conexaoDoHost);
void Ex_F_DigitacaoPedido(bool modal);
void LibExit();
// True while the module is loaded and not yet released.
bool ModuloAtivo();

// The server's and the local clock disagree by more than three hours (0.125 day), either way.
bool RelogiosDivergem(TDateTime servidor, TDateTime local);

} // namespace karvo

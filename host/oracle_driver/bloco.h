#pragma once
// Anonymous PL/SQL blocks as the body of a PL/pgSQL procedure.

#include "host/oracle_driver/tokens.h"
#include "host/oracle_driver/traducao.h"

namespace karvo::host::ora {

// `tokens` start with DECLARE or BEGIN. Binds become the parameters karvo_p1, karvo_p2 ... (one per
// distinct name, listed in parametrosBloco). Inside a transaction a COMMIT only flags the block, since
// the server cannot commit from a procedure there; the driver commits after it.
Traducao TraduzBloco(const Tokens& tokens, Catalogo& catalogo, bool emTransacao);

} // namespace karvo::host::ora

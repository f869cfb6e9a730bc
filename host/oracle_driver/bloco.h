#pragma once
// Anonymous PL/SQL blocks as the body of a PL/pgSQL procedure.

#include "host/oracle_driver/tokens.h"
#include "host/oracle_driver/traducao.h"

namespace karvo::host::ora {

// `tokens` start with DECLARE or BEGIN. Binds become the parameters karvo_p1, karvo_p2 ... (one per
// distinct name, listed in parametrosBloco). COMMIT and ROLLBACK only set karvo_ora.fim_transacao ('C'
// or 'R'): the server cannot end a transaction inside a block that handles exceptions, so the driver
// does it when the block returns.
Traducao TraduzBloco(const Tokens& tokens, Catalogo& catalogo);

} // namespace karvo::host::ora

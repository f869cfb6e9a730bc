#include "host/oracle_driver/bloco.h"

#include "host/oracle_driver/erro_oracle.h"

namespace karvo::host::ora {

Traducao TraduzBloco(const Tokens&, Catalogo&, bool)
{
    throw ErroOracle(6550, QStringLiteral("anonymous blocks are not available yet"));
}

} // namespace karvo::host::ora

#pragma once
// Server errors as the Oracle errors that the ERP's code knows.

#include "host/oracle_driver/erro_oracle.h"

#include <libpq-fe.h>

namespace karvo::host::ora {

ErroOracle ErroDoServidor(const PGresult* resultado, PGconn* conexao);
ErroOracle ErroDeConexao(PGconn* conexao);

} // namespace karvo::host::ora

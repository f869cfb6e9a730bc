/*
 * Pads the code to five digits, so 942 reads "ORA-00942", and gives what() and mensagem() the same
 * text.
 */
#include "host/oracle_driver/erro_oracle.h"

namespace karvo::host::ora {

QString TextoOra(int codigo, const QString& texto)
{
    return QStringLiteral("ORA-%1: %2").arg(codigo, 5, 10, QLatin1Char('0')).arg(texto);
}

ErroOracle::ErroOracle(int codigo, const QString& texto)
    : std::runtime_error(TextoOra(codigo, texto).toStdString())
    , codigo_(codigo)
    , mensagem_(TextoOra(codigo, texto))
{
}

} // namespace karvo::host::ora

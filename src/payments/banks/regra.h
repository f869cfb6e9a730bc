#pragma once
// The recipes the banks' table is written with, over the rule of payments/boleto/regra_banco.h.

#include "payments/boleto/regra_banco.h"

namespace karvo::cobranca {

// Check-digit recipes shared by several banks.
QString M10(const QString& t);
QString M11(const QString& t);
QString ReceitaP(const QString& t);
QString Modulo11Safra(const QString& t);
QString Modulo10Rural(const QString& t);
QString Modulo10Asbace(const QString& t);
QString Modulo11Asbace(const QString& k, QString& d1);
QString ChaveAsbace(const QString& k);
QString CalcularDVSicoob(const QString& t);
// Bank 399's Julian date of unregistered boletos: day of the year and the year's last digit ("0751").
int DataJuliano(const QDate& data);

} // namespace karvo::cobranca

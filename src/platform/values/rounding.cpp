/*
 * Turns a double into its decimal form, then rounds it or spells out its digits; a negative
 * exponent gives the number of decimals to print, so -2 means two.
 */
#include "platform/values/rounding.h"

#include "platform/values/decimal.h"

#include <QtCore/QString>

namespace karvo {

double ArredondaDecimal(double valor, int casas, Arredondamento regra)
{
    return decimal::ParaDouble(decimal::Arredonda(decimal::DeDouble(valor), casas, regra));
}

QString TextoDecimal(double valor)
{
    decimal::Decimal d = decimal::DeDouble(valor);
    int casas = d.expoente < 0 ? -d.expoente : 0;
    std::string t = decimal::ParteInteira(d);
    if (casas > 0)
        t += "." + decimal::ParteFracionaria(d, casas);
    return QString::fromStdString((d.negativo ? "-" : "") + t);
}

} // namespace karvo

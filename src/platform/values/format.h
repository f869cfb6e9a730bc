#pragma once
// Numbers as text, always Brazilian ("1.234,56") whatever the machine's locale.

#include "platform/values/money.h"

#include <QtCore/QString>
#include <optional>

namespace karvo {

// A numeric mask: '0' a digit always shown, '#' a digit shown when significant, the first '.' the
// decimal point, a ',' anywhere groups the thousands, "E+"/"E-" scientific, quoted text literal, and
// up to three sections "positive;negative;zero". Rounds half away from zero on the decimal value.
QString FormatFloat(const QString& mascara, double valor);
QString FormatFloat(const QString& mascara, Money valor);

// The shortest text that reads back as the same double, with a decimal comma: "1,5", "-0,25", "3".
QString FloatToStr(double valor);

// Reads a number typed the Brazilian way ("1.234,5", "-0,25") or with a decimal point when the
// text has no comma ("1234.5"). Blanks around it are ignored.
std::optional<double> TryStrToFloat(const QString& texto);
double StrToFloat(const QString& texto); // raises EConvertError
double StrToFloatDef(const QString& texto, double padrao);
std::optional<qint64> TryStrToInt(const QString& texto);
qint64 StrToInt(const QString& texto); // raises EConvertError
qint64 StrToIntDef(const QString& texto, qint64 padrao);

} // namespace karvo

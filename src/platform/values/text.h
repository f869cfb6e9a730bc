#pragma once
// Text helpers with positions counted in characters from 1, as the screens count them.

#include <QtCore/QString>

namespace karvo {

qsizetype Length(const QString& texto);
// `quantidade` characters from position `inicio` (1-based); out-of-range parts give less or nothing.
QString Copy(const QString& texto, qsizetype inicio, qsizetype quantidade);
// Position (1-based) of the first `procurado` in `texto`, 0 when absent.
qsizetype Pos(const QString& procurado, const QString& texto);
QString UpperCase(const QString& texto);
QString LowerCase(const QString& texto);
// Without leading and trailing characters up to blank (control characters included).
QString Trim(const QString& texto);
QString TrimLeft(const QString& texto);
QString TrimRight(const QString& texto);

} // namespace karvo

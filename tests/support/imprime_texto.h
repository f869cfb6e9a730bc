#pragma once
// Readable failures: texts print as text.

#include <QtCore/QString>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

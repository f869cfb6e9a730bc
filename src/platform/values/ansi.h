#pragma once
// Text that other programs write without naming its encoding: plant files and 8-bit bodies. Windows
// programs write the ANSI code page (1252), whose bytes 80 to 9F are letters and marks, not Latin-1's
// control characters.

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace karvo {

QString DeWindows1252(const QByteArray& bytes);
// A character the code page lacks is written as "?".
QByteArray ParaWindows1252(const QString& texto);

// A byte-order mark names the Unicode form (and is dropped); without one the text is UTF-8 when it decodes
// cleanly, else Windows-1252.
QString TextoSemCodificacao(const QByteArray& bytes);

} // namespace karvo

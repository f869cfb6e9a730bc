#pragma once
// Remittance and return files are text in the Windows ANSI code page (1252), whatever the machine.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace karvo::cobranca {

QByteArray ParaAnsi(const QString& texto);
QString DeAnsi(const QByteArray& bytes);

// The lines of a file: ANSI unless it starts with a Unicode byte-order mark; CR LF, CR and LF each
// end a line, and a break at the very end adds no empty line.
QStringList LinhasDoArquivo(const QByteArray& conteudo);

} // namespace karvo::cobranca

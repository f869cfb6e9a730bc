#pragma once
// Small text rules of the PIX area: accents, digits, document check digits, GUIDs and the bridge
// between QString and the UTF-8 text of JSON bodies.

#include <QString>

#include <string>

namespace karvo::pix {

QString SemAcentos(const QString& texto);
QString SoDigitos(const QString& texto);
bool CPFValido(const QString& digitos);
bool CNPJValido(const QString& digitos);
bool EmailValido(const QString& texto);

// A new GUID in its registry form: upper-case hexadecimal in braces.
QString NovoGUID();
// A new txid: the GUID's 32 hexadecimal digits, no braces or hyphens.
QString NovoTxId();

inline std::string utf8(const QString& s)
{
    return s.toStdString();
}
inline QString deUtf8(const std::string& s)
{
    return QString::fromStdString(s);
}

// A body read as UTF-8; a body that is no UTF-8 is read in the ANSI code page, the way 8-bit servers write.
std::string CorpoComoUtf8(const QByteArray& corpo);

} // namespace karvo::pix

/*
 * Tells the kind of a key by trying one format after another on the trimmed text, with length and
 * digits tested before the validators run.
 */
#include "payments/pix/chave.h"

#include "payments/pix/texto.h"

namespace karvo::pix {
namespace {

bool SoDigitosExatos(const QString& s)
{
    return !s.isEmpty() && SoDigitos(s) == s;
}

bool Aleatoria(const QString& s)
{
    if (s.size() != 36)
        return false;
    for (int i = 0; i < 36; ++i) {
        bool hifen = i == 8 || i == 13 || i == 18 || i == 23; // positions 9, 14, 19 and 24
        QChar c = s[i];
        // isLetterOrNumber also accepts letters outside ASCII; the limit of 128 shuts them out.
        if (hifen ? c != u'-' : !(c.isLetterOrNumber() && c.unicode() < 128))
            return false;
    }
    return true;
}

} // namespace

TPixTipoChave DetectarTipoChave(const QString& chave)
{
    QString k = chave.trimmed();
    if (k.size() == 11 && SoDigitosExatos(k) && CPFValido(k))
        return tchCPF;
    if (k.size() == 14 && SoDigitosExatos(k) && CNPJValido(k))
        return tchCNPJ;
    // "+55" and eleven digits make 14 characters, the length of a CNPJ too, but the plus sign
    // fails the digits-only test above.
    if (k.size() == 14 && k.startsWith(QStringLiteral("+55")) && SoDigitosExatos(k.mid(3)))
        return tchCelular;
    if (k.contains(u'@') && EmailValido(k))
        return tchEmail;
    if (Aleatoria(k))
        return tchAleatoria;
    return tchNenhuma;
}

} // namespace karvo::pix

#pragma once
// Check digits, text fitting and the due-date factor of bank collection documents. Pure functions
// over texts and dates: they know nothing of titles or banks.

#include "platform/values/datetime.h"

#include <QString>

namespace karvo::cobranca {

// Days from the base date, 1000 to 9999; the count starts again at 1000 every 9000 days from
// 22/02/2025 on; whole days, so a time of day does not change it. Raises for an empty date or one
// before the first base date (07/10/1997).
QString FatorVencimento(TDateTime data);

// Weights 2, 1, 2, 1 ... from the right, digits of each product summed; one digit.
QString Modulo10(const QString& digitos);
// Weights 2 .. pesoMaximo from the right, repeating. Raw: the remainder by 11 (0 to 10);
// otherwise 11 - remainder, with 10 and 11 becoming 0.
QString Modulo11(const QString& digitos, int pesoMaximo = 9, bool bruto = false);
QString Modulo11b(const QString& digitos);

// Fits a text to `largura` characters for a file or a barcode: upper case, trimmed, accents
// dropped, then cut or padded with `preenchimento` on the right (left-aligned) or on the left.
QString Formatar(const QString& texto, int largura, bool alinhadoEsquerda = false, QChar preenchimento = u'0');

// The edit-mask formatting of a stored text: "0 9 # L l A a C c" take one character each, "\"
// makes the next character literal, "!" fills from the right, ";0" means the text holds no
// literals and the last field is the placeholder. Never cuts: characters beyond the mask stay.
QString FormatarMascara(const QString& mascara, const QString& texto);

// From the first "-" or digit 1-9 on; empty when there is none.
QString RemoveZerosEsquerda(const QString& texto);

// Value of one decimal digit, or the platform's conversion error.
int ValorDigito(QChar c);

} // namespace karvo::cobranca

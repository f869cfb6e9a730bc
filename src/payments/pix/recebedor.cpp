/*
 * Cleans the receiver's data as it is set, so that readers get normalised fields. A refused value
 * throws before the field changes.
 */
#include "payments/pix/recebedor.h"

#include "payments/pix/excecoes.h"
#include "payments/pix/texto.h"

namespace karvo::pix {

void TPixRecebedor::setNome(const QString& valor)
{
    if (valor != nome_)
        nome_ = SemAcentos(valor.trimmed().left(25));
}

void TPixRecebedor::setCidade(const QString& valor)
{
    if (valor != cidade_)
        cidade_ = SemAcentos(valor.trimmed().left(15));
}

void TPixRecebedor::setUF(const QString& valor)
{
    if (valor == uf_)
        return;
    // The commas at both ends let a whole code be matched: SP is sought as ",SP,", so S alone
    // fails. An input with its own comma is refused, since "SP,SE" would otherwise match. Empty is
    // accepted; lower case is not.
    static const QString kUFs
        = QStringLiteral(",AC,AL,AP,AM,BA,CE,DF,ES,GO,MA,MT,MS,MG,PA,PB,PR,PE,PI,RJ,RN,RS,RO,RR,SC,SP,SE,TO,EX,");
    QString uf = valor.trimmed();
    if (!uf.isEmpty() && (uf.contains(u',') || !kUFs.contains(u',' + uf + u',')))
        throw EPixException(QStringLiteral("UF inválido: ") + uf);
    uf_ = uf;
}

void TPixRecebedor::setCEP(const QString& valor)
{
    if (valor != cep_)
        cep_ = SoDigitos(valor);
}

void TPixRecebedor::setCodCategoriaComerciante(int valor)
{
    if (valor == mcc_)
        return;
    // 0 passes as the unset value, the same one Clear restores.
    if (valor != 0 && (valor < 100 || valor > 9999))
        throw EPixException(QStringLiteral("MCC fora da Faixa, 0100-9999"));
    mcc_ = valor;
}

void TPixRecebedor::Clear()
{
    nome_.clear();
    cidade_.clear();
    uf_.clear();
    cep_.clear();
    mcc_ = 0;
}

void TPixRecebedor::Assign(const TPixRecebedor& origem)
{
    *this = origem;
}

} // namespace karvo::pix

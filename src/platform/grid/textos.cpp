#include "platform/grid/textos.h"

namespace karvo {

namespace {

FonteDeTextosDaGrade& Fonte()
{
    static FonteDeTextosDaGrade fonte;
    return fonte;
}

} // namespace

void InstalaTextosDaGrade(FonteDeTextosDaGrade fonte)
{
    Fonte() = std::move(fonte);
}

QString TextoDaGrade(const QString& identificador, const QString& padrao)
{
    const FonteDeTextosDaGrade& fonte = Fonte();
    return fonte ? fonte(identificador, padrao) : padrao;
}

QString TextoDaGrade(const TextoGrade& texto)
{
    return TextoDaGrade(texto.identificador.toString(), texto.padrao.toString());
}

} // namespace karvo

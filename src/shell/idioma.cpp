#include "shell/idioma.h"

#include <QtCore/QFile>
#include <QtCore/QStringDecoder>
#include <algorithm>

namespace karvo {

void TsiLangDispatcher::SetActiveLanguage(int idioma)
{
    if (idioma < Portugues || idioma > Ingles)
        idioma = Portugues;
    if (idioma == ativo_)
        return;
    ativo_ = idioma;
    // A listener may connect or disconnect another while it runs.
    const auto copia = ouvintes_;
    for (const auto& [id, ouvinte] : copia)
        ouvinte(ativo_);
}

int TsiLangDispatcher::Conecta(Ouvinte ouvinte)
{
    ouvintes_.emplace_back(++proximoId_, std::move(ouvinte));
    return proximoId_;
}

void TsiLangDispatcher::Desconecta(int id)
{
    std::erase_if(ouvintes_, [id](const auto& par) { return par.first == id; });
}

bool TcxLocalizer::LoadFromFile(const QString& arquivo)
{
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bruto = entrada.readAll();
    // Plant files come from older editors too: UTF-8 when it decodes cleanly, else Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bruto);
    if (utf8.hasError())
        texto = QString::fromLatin1(bruto);

    idiomas_.clear();
    textos_.clear();
    for (QString linha : texto.split(u'\n')) {
        linha = linha.trimmed();
        if (linha.isEmpty() || linha.startsWith(u';') || linha.startsWith(u'#'))
            continue;
        if (linha.startsWith(u'[') && linha.endsWith(u']')) {
            idiomas_ << linha.mid(1, linha.size() - 2).trimmed();
            textos_.emplace_back();
            continue;
        }
        const qsizetype igual = linha.indexOf(u'=');
        if (igual > 0 && !textos_.empty())
            textos_.back()[linha.left(igual).trimmed()] = linha.mid(igual + 1);
    }
    SetLanguageIndex(indice_);
    return true;
}

void TcxLocalizer::SetLanguageIndex(int indice)
{
    indice_ = idiomas_.isEmpty() ? 0 : std::clamp(indice, 0, int(idiomas_.size()) - 1);
}

QString TcxLocalizer::Texto(const QString& identificador, const QString& padrao) const
{
    if (!ativo_ || textos_.empty())
        return padrao;
    const auto& textos = textos_[std::size_t(indice_)];
    const auto achado = textos.find(identificador);
    return achado == textos.end() ? padrao : achado->second;
}

} // namespace karvo

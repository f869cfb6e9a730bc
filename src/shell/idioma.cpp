#include "shell/idioma.h"

#include "platform/values/ansi.h"

#include <QtCore/QFile>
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
    // Plant files come from any editor: Notepad's "Unicode" (UTF-16), UTF-8, or the ANSI code page.
    const QString texto = TextoSemCodificacao(entrada.readAll());

    idiomas_.clear();
    textos_.clear();
    std::map<QString, std::size_t> indices; // of the sections, by name in any case
    std::map<QString, QString>* secao = nullptr;
    for (QString linha : texto.split(u'\n')) {
        linha = linha.trimmed();
        if (linha.isEmpty() || linha.startsWith(u';') || linha.startsWith(u'#'))
            continue;
        if (linha.startsWith(u'[') && linha.endsWith(u']')) {
            // A section named again goes on with the first one, as in any ini file: one language each.
            const QString nome = linha.mid(1, linha.size() - 2).trimmed();
            const auto [posicao, nova] = indices.try_emplace(nome.toCaseFolded(), textos_.size());
            if (nova) {
                idiomas_ << nome;
                textos_.emplace_back();
            }
            secao = &textos_[posicao->second];
            continue;
        }
        const qsizetype igual = linha.indexOf(u'=');
        if (igual > 0 && secao)
            (*secao)[linha.left(igual).trimmed()] = linha.mid(igual + 1);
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

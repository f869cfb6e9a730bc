#pragma once
// The module-wide language switch that every form's translator follows, and the grid texts loaded from
// the plant's translation file.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <map>
#include <vector>

namespace karvo {

class TsiLangDispatcher {
public:
    enum : int { Portugues = 1, Espanhol = 2, Ingles = 3 };

    QStringList LangNames{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};

    int ActiveLanguage() const { return ativo_; }
    // A number outside 1 to 3 selects Portuguese. Every translator hears of a change.
    void SetActiveLanguage(int idioma);

    using Ouvinte = std::function<void(int idioma)>;
    int Conecta(Ouvinte ouvinte);
    void Desconecta(int id);

private:
    int ativo_ = Portugues;
    int proximoId_ = 0;
    std::vector<std::pair<int, Ouvinte>> ouvintes_;
};

// The grid's own texts (their identifiers are listed in platform/grid/textos.h) in the language chosen
// from the translation file. The file holds one section per language, in the file's order, with one line
// "identifier=text" per text.
class TcxLocalizer {
public:
    // False, and nothing loaded, when the file cannot be read.
    bool LoadFromFile(const QString& arquivo);
    const QStringList& Languages() const { return idiomas_; }
    // The index is clamped to the languages present.
    void SetLanguageIndex(int indice);
    int LanguageIndex() const { return indice_; }
    void SetActive(bool ativo) { ativo_ = ativo; }
    bool Active() const { return ativo_; }

    // The translated text, or `padrao` while inactive or when the language has none.
    QString Texto(const QString& identificador, const QString& padrao) const;

private:
    QStringList idiomas_;
    std::vector<std::map<QString, QString>> textos_;
    int indice_ = 0;
    bool ativo_ = false;
};

} // namespace karvo

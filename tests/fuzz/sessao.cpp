// The host's session rows that DBSync reads, and the plant's grid translation file.

#include "alvos.h"
#include "contrato.h"

#include "shell/datamodule.h"
#include "shell/idioma.h"

namespace karvo::fuzz {

// Rows end with a record separator (1E); a unit separator (1F) parts NAME from C_VALUE.
int FuzzSessaoDbSync(const std::uint8_t* dados, std::size_t tamanho)
{
    const char* alvo = "sessao_dbsync";
    std::vector<LinhaSessao> linhas;
    for (const QString& registro : QString::fromUtf8(Bytes(dados, tamanho)).split(QChar(0x1E))) {
        const qsizetype separador = registro.indexOf(QChar(0x1F));
        linhas.push_back(separador < 0 ? LinhaSessao{registro, QString()}
                                       : LinhaSessao{registro.left(separador), registro.mid(separador + 1)});
    }
    TDatabase banco(QStringLiteral("Fuzz_Sessao"));
    banco.Params = ParametrosSessao(linhas);
    Exige(banco.Params.size() == qsizetype(linhas.size()), alvo,
        QStringLiteral("%1 linhas viraram %2 parâmetros").arg(linhas.size()).arg(banco.Params.size()));
    // Each parameter reads as the value of the first row of its name. A name holding "=" is no BDE name,
    // and its line reads as another name's: the rows are then left unchecked.
    const bool nomesComuns
        = std::none_of(linhas.begin(), linhas.end(), [](const LinhaSessao& l) { return l.nome.contains(u'='); });
    for (std::size_t i = 0; nomesComuns && i < linhas.size(); ++i) {
        const QString nome = QString(linhas[i].nome).remove(QStringLiteral("*BDE*")).trimmed();
        if (nome.isEmpty())
            continue;
        bool primeira = true;
        for (std::size_t j = 0; j < i && primeira; ++j)
            primeira
                = QString(linhas[j].nome).remove(QStringLiteral("*BDE*")).trimmed().compare(nome, Qt::CaseInsensitive)
                != 0;
        if (primeira)
            Exige(banco.Param(nome) == linhas[i].valor, alvo,
                QStringLiteral("%1 leu \"%2\" em vez de \"%3\"").arg(nome, banco.Param(nome), linhas[i].valor));
    }
    TsiLangDispatcher idiomas;
    idiomas.SetActiveLanguage(IdiomaDaSessao(banco));
    const int idioma = idiomas.ActiveLanguage();
    Exige(idioma >= 1 && idioma <= 3, alvo, QStringLiteral("idioma %1").arg(idioma));
    return 0;
}

int FuzzTraducaoGrade(const std::uint8_t* dados, std::size_t tamanho)
{
    const char* alvo = "traducao_grade";
    TcxLocalizer tradutor;
    Exige(tradutor.LoadFromFile(ArquivoCom(Bytes(dados, tamanho), "grade.ini")), alvo,
        QStringLiteral("arquivo legível recusado"));
    tradutor.SetActive(true);
    for (int i = -1; i <= int(tradutor.Languages().size()); ++i) {
        tradutor.SetLanguageIndex(i);
        Exige(tradutor.Languages().isEmpty()
                || (tradutor.LanguageIndex() >= 0 && tradutor.LanguageIndex() < tradutor.Languages().size()),
            alvo, QStringLiteral("índice %1 fora dos idiomas").arg(tradutor.LanguageIndex()));
        for (const char* id : {"sGridNoDataInfoText", "scxGridFilterRowInfoText", "cxSFilterBoxCaption"})
            tradutor.Texto(QLatin1String(id), QStringLiteral("padrão"));
    }
    return 0;
}

} // namespace karvo::fuzz

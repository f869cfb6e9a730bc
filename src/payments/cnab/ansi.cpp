#include "payments/cnab/ansi.h"

#include "platform/values/ansi.h"

#include <QStringDecoder>

namespace karvo::cobranca {

QByteArray ParaAnsi(const QString& texto)
{
    return ParaWindows1252(texto);
}

QString DeAnsi(const QByteArray& bytes)
{
    return DeWindows1252(bytes);
}

QStringList LinhasDoArquivo(const QByteArray& conteudo)
{
    QString texto;
    if (conteudo.startsWith("\xEF\xBB\xBF"))
        texto = QString::fromUtf8(conteudo.mid(3));
    else if (conteudo.startsWith("\xFF\xFE") || conteudo.startsWith("\xFE\xFF"))
        texto = QStringDecoder(QStringConverter::Utf16)(conteudo);
    else
        texto = DeAnsi(conteudo);
    QStringList linhas;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == u'\r' || texto[i] == u'\n') {
            linhas << texto.mid(inicio, i - inicio);
            if (texto[i] == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
                ++i;
            inicio = i + 1;
        }
    }
    if (inicio < texto.size())
        linhas << texto.mid(inicio);
    return linhas;
}

} // namespace karvo::cobranca

#include "payments/cnab/ansi.h"

#include <QStringDecoder>

namespace karvo::cobranca {
namespace {
// 0x80 to 0x9F; 0 where the code page leaves the byte undefined.
constexpr char16_t kAlto[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161,
    0x203A, 0x0153, 0, 0x017E, 0x0178};
} // namespace

QByteArray ParaAnsi(const QString& texto)
{
    QByteArray r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            r += static_cast<char>(u);
            continue;
        }
        char b = '?';
        for (int i = 0; i < 32; ++i)
            if (kAlto[i] == u && u != 0)
                b = static_cast<char>(0x80 + i);
        r += b;
    }
    return r;
}

QString DeAnsi(const QByteArray& bytes)
{
    QString r;
    r.reserve(bytes.size());
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0)
            r += QChar(kAlto[b - 0x80] ? kAlto[b - 0x80] : b);
        else
            r += QChar(b);
    }
    return r;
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

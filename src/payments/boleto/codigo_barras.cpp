/*
 * Derives a keyable line, a bar pattern and a picture from the stored text and leaves that text
 * unchanged. Imagem draws what GetBarras returns, so the two share the element order and the
 * "Erro" marker. LinhaDigitavel instead cuts at fixed offsets meant for 44 digits.
 */
#include "payments/boleto/codigo_barras.h"

#include "payments/boleto/digitos.h"

namespace karvo::cobranca {

QString TCodigoBarras::LinhaDigitavel() const
{
    const QString& c = Codigo;
    // The last 25 digits are spread 5, 10 and 10 over the three groups, and a non-digit in any
    // group makes Modulo10 raise.
    QString g1 = c.mid(0, 4) + c.mid(19, 5);
    g1 += Modulo10(g1);
    QString g2 = c.mid(24, 10);
    g2 += Modulo10(g2);
    QString g3 = c.mid(34, 10);
    g3 += Modulo10(g3);
    auto parte = [](const QString& g, int antes) -> QString { return g.left(antes) + u'.' + g.mid(antes); };
    return parte(g1, 5) + u' ' + parte(g2, 5) + u' ' + parte(g3, 5) + u' ' + c.mid(4, 1) + u' ' + c.mid(5, 14);
}

QString TCodigoBarras::GetBarras() const
{
    static const char* const kPadrao[10]
        = {"00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010"};
    QString digitos = Codigo;
    for (QChar c : digitos)
        if (c < u'0' || c > u'9')
            return QStringLiteral("Erro");
    if (digitos.size() % 2 != 0)
        digitos.prepend(u'0');
    QString r = QStringLiteral("0000");
    // The first digit of a pair sets the bars and the second the spaces, so "12" adds 1001000011.
    for (qsizetype i = 0; i < digitos.size(); i += 2) {
        const char* barras = kPadrao[digitos[i].unicode() - u'0'];
        const char* espacos = kPadrao[digitos[i + 1].unicode() - u'0'];
        for (int k = 0; k < 5; ++k) {
            r += QChar(barras[k]);
            r += QChar(espacos[k]);
        }
    }
    return r + QStringLiteral("100");
}

QImage TCodigoBarras::Imagem() const
{
    const QString barras = GetBarras();
    if (barras == u"Erro") {
        // Nothing to draw on: the picture of an invalid code is empty.
        return QImage();
    }
    int largura = 0;
    for (QChar e : barras)
        largura += e == u'1' ? 3 : 1;
    QImage img(largura, 50, QImage::Format_Mono);
    img.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    img.fill(0);
    int x = 0;
    for (qsizetype i = 0; i < barras.size(); ++i) {
        int w = barras[i] == u'1' ? 3 : 1;
        // The start and each pair have an even number of elements, so bars stay at even indexes.
        if (i % 2 == 0)
            for (int k = 0; k < w; ++k)
                for (int y = 0; y < 50; ++y)
                    img.setPixel(x + k, y, 1);
        x += w;
    }
    return img;
}

} // namespace karvo::cobranca

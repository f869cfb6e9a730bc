/*
 * Converts text between QString and Windows-1252 bytes, and picks a reading for bytes that come
 * without a named encoding. Both table conversions share kAlto: one indexes it by byte, the other
 * searches it by character. Windows-1252 accepts every byte and so can never fail, which is why it
 * comes last, after the readings that can report an error.
 */
#include "platform/values/ansi.h"

#include <QtCore/QStringDecoder>

namespace karvo {
namespace {

// 80 to 9F; 0 where the code page leaves the byte undefined, which then reads as itself.
constexpr char16_t kAlto[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161,
    0x203A, 0x0153, 0, 0x017E, 0x0178};

} // namespace

QString DeWindows1252(const QByteArray& bytes)
{
    QString r;
    r.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        r += QChar(b >= 0x80 && b < 0xA0 && kAlto[b - 0x80] ? kAlto[b - 0x80] : char16_t(b));
    }
    return r;
}

QByteArray ParaWindows1252(const QString& texto)
{
    QByteArray r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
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

QString TextoSemCodificacao(const QByteArray& bytes)
{
    if (const auto marca = QStringConverter::encodingForData(bytes)) {
        // The decoder drops the mark itself.
        QStringDecoder unicode(*marca, QStringDecoder::Flag::Stateless);
        // Assigning to a QString is what runs the decoder, so hasError() has to be asked after
        // this line. Bytes that contradict their mark fall through to the unmarked reading.
        const QString texto = unicode.decode(bytes);
        if (!unicode.hasError())
            return texto;
    }
    // Stateless turns a sequence cut off at the end into an error instead of holding it for a next
    // call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8.decode(bytes);
    return utf8.hasError() ? DeWindows1252(bytes) : texto;
}

} // namespace karvo

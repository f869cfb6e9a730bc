/*
 * Encodes Interleaved 2 of 5 barcodes and QR codes, and draws each through a QPainter or into a
 * one-bit image. The two encoders check their input and throw, and the drawing functions call them
 * before touching the painter, so a rejected text leaves it unchanged. Painter output scales the
 * modules to the rectangle, while images use whole pixels per module. The functions share no state
 * between calls.
 */
#include "platform/print/barcode.h"

#include <QPainter>

#include <qrencode.h>

#include <stdexcept>

namespace karvo {

namespace {

// Narrow (0) and wide (1) elements of each digit.
constexpr const char* kI2of5[10]
    = {"00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010"};

} // namespace

// Digits are taken in pairs: the first sets five bars, the second the five spaces between them.
// With wide = 3, "12" combines 10001 and 01001 into 3 1 1 3 1 1 1 1 3 3. Start adds four entries
// and each pair ten, so bars stay at even indexes, which both drawing functions rely on. An empty
// string gives just start and stop.
std::vector<int> Interleaved2of5Widths(const QString& digits, int wide)
{
    // A last digit without a partner would have no spaces to go with its bars, and the loop would
    // read past the end of the string.
    if (digits.size() % 2 != 0)
        throw std::invalid_argument("Interleaved 2 of 5 needs an even number of digits");
    // This check also keeps the table index below within 0 to 9.
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw std::invalid_argument("Interleaved 2 of 5 encodes digits only");
    std::vector<int> w = {1, 1, 1, 1}; // start: bar, space, bar, space
    w.reserve(4 + digits.size() * 5 + 3);
    for (int i = 0; i < digits.size(); i += 2) {
        const char* bars = kI2of5[digits[i].unicode() - '0'];
        const char* spaces = kI2of5[digits[i + 1].unicode() - '0'];
        for (int k = 0; k < 5; ++k) {
            w.push_back(bars[k] == '1' ? wide : 1);
            w.push_back(spaces[k] == '1' ? wide : 1);
        }
    }
    w.insert(w.end(), {wide, 1, 1}); // stop: wide bar, space, bar
    return w;
}

void DrawInterleaved2of5(QPainter& p, const QRectF& rect, const QString& digits, int wide)
{
    const auto w = Interleaved2of5Widths(digits, wide);
    int total = 0;
    for (int x : w)
        total += x;
    // Each digit has two wide and three narrow elements, so 44 digits at wide = 3 take 44 * 9 + 4
    // + 5 = 405 modules. The first bar starts at the rectangle's left edge: blank margins are up
    // to the caller.
    const qreal module = rect.width() / total;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    int at = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        // Spaces are not painted, so the background shows through them. Positions come from the
        // integer sum of widths, so rounding does not build up along the code.
        if (i % 2 == 0)
            p.drawRect(QRectF(rect.left() + at * module, rect.top(), w[i] * module, rect.height()));
        at += w[i];
    }
    p.restore();
}

QImage Interleaved2of5Image(const QString& digits, int narrow, int height, int wide)
{
    const auto w = Interleaved2of5Widths(digits, wide);
    int total = 0;
    for (int x : w)
        total += x;
    QImage img(total * narrow, height, QImage::Format_Mono);
    img.setColor(0, qRgb(255, 255, 255));
    img.setColor(1, qRgb(0, 0, 0));
    // A new QImage has undefined pixels; index 0 makes them white before the bars are set.
    img.fill(0);
    int x = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const int px = w[i] * narrow;
        if (i % 2 == 0)
            for (int yy = 0; yy < height; ++yy)
                for (int k = 0; k < px; ++k)
                    img.setPixel(x + k, yy, 1);
        x += px;
    }
    return img;
}

QrModules EncodeQrCode(const QByteArray& text)
{
    // The length is passed explicitly, so a zero byte does not end the text. Version 0 lets the
    // library choose the smallest size that fits.
    QRcode* code = QRcode_encodeData(
        static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.constData()), 0, QR_ECLEVEL_M);
    // The library returns null for empty input and for more data than a QR code can hold.
    if (!code)
        throw std::runtime_error("QR code: texto não pode ser codificado");
    QrModules m;
    m.size = code->width;
    m.dark.resize(static_cast<std::size_t>(m.size) * m.size);
    // Only the lowest bit of each byte says whether the module is dark; the others describe its
    // role in the symbol.
    for (std::size_t i = 0; i < m.dark.size(); ++i)
        m.dark[i] = code->data[i] & 1;
    QRcode_free(code);
    return m;
}

void DrawQrCode(QPainter& p, const QRectF& rect, const QByteArray& text, int quiet)
{
    const QrModules m = EncodeQrCode(text);
    const int n = m.size + 2 * quiet;
    const qreal side = std::min(rect.width(), rect.height());
    const qreal module = side / n;
    // Example: a 21-module code with quiet = 2 spans 25 modules. In a 50 x 30 rectangle the side
    // is 30 and a module 1.2, so the first module starts at 10 + 2.4 = 12.4 from the left and 2.4
    // from the top.
    const QPointF origin(rect.left() + (rect.width() - side) / 2 + quiet * module,
        rect.top() + (rect.height() - side) / 2 + quiet * module);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white square covers the quiet zone too, and must be painted before the dark modules.
    p.drawRect(QRectF(origin.x() - quiet * module, origin.y() - quiet * module, side, side));
    p.setBrush(Qt::black);
    for (int y = 0; y < m.size; ++y) {
        // Runs of dark modules in a row become one rectangle, so no seam shows between them.
        int x = 0;
        while (x < m.size) {
            if (!m.at(x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < m.size && m.at(end, y))
                ++end;
            p.drawRect(QRectF(origin.x() + x * module, origin.y() + y * module, (end - x) * module, module));
            x = end;
        }
    }
    p.restore();
}

QImage QrCodeImage(const QByteArray& text, int modulePixels, int quiet)
{
    const QrModules m = EncodeQrCode(text);
    // With the default arguments a 21-module code gives (21 + 8) * 4 = 116 pixels a side.
    const int n = (m.size + 2 * quiet) * modulePixels;
    QImage img(n, n, QImage::Format_Mono);
    img.setColor(0, qRgb(255, 255, 255));
    img.setColor(1, qRgb(0, 0, 0));
    img.fill(0);
    for (int y = 0; y < m.size; ++y)
        for (int x = 0; x < m.size; ++x)
            if (m.at(x, y))
                for (int dy = 0; dy < modulePixels; ++dy)
                    for (int dx = 0; dx < modulePixels; ++dx)
                        img.setPixel((x + quiet) * modulePixels + dx, (y + quiet) * modulePixels + dy, 1);
    return img;
}

} // namespace karvo

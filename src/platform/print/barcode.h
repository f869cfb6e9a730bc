#pragma once
// Barcode and QR code drawing. Both are drawn as filled modules without smoothing, so that a scanner
// reads them from paper, from a PDF and from an image alike.

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace karvo {

// Interleaved 2 of 5 (the boleto's barcode): bar and space widths in narrow modules, start to stop,
// bars first. `digits` must hold an even number of decimal digits; otherwise std::invalid_argument.
std::vector<int> Interleaved2of5Widths(const QString& digits, int wide = 3);
// Fills `rect` with the bars, stretched to its width.
void DrawInterleaved2of5(QPainter& p, const QRectF& rect, const QString& digits, int wide = 3);
// One pixel per narrow module (times `narrow`), `height` pixels high, one bit per pixel.
QImage Interleaved2of5Image(const QString& digits, int narrow = 1, int height = 50, int wide = 3);

// QR code modules (true = dark), row by row, `size` x `size`; error correction level M, 8-bit text.
struct QrModules {
    int size = 0;
    std::vector<bool> dark;
    bool at(int x, int y) const { return dark[static_cast<std::size_t>(y) * size + x]; }
};
QrModules EncodeQrCode(const QByteArray& text); // throws std::runtime_error when it cannot be encoded
// Fills `rect` (kept square, centred) with the modules and a quiet zone of `quiet` modules.
void DrawQrCode(QPainter& p, const QRectF& rect, const QByteArray& text, int quiet = 2);
QImage QrCodeImage(const QByteArray& text, int modulePixels = 4, int quiet = 4);

} // namespace karvo

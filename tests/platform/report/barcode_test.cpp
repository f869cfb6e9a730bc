/*
 * Draws Interleaved 2 of 5 and QR codes, then has zbar read them back, so the checks rest on what
 * a scanner sees and not on pixels. Le turns an image into the list of symbols found; comparing
 * whole lists also catches a missing or an extra symbol. Both the ready-made images and the
 * painter-based drawing are covered, the linear code also through a prepared report page.
 */
#include "platform/print/barcode.h"
#include "platform/print/report.h"

#include <QPainter>

#include <zbar.h>

#include <gtest/gtest.h>

using namespace karvo;
using namespace zbar;

namespace {

// Every symbol that zbar reads in the image, as "TYPE:data".
std::vector<std::string> Le(const QImage& imagem)
{
    // One grey byte per pixel, the layout that the Y800 format set below announces.
    QImage g = imagem.convertToFormat(QImage::Format_Grayscale8);
    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    // ZBAR_NONE applies the setting to every symbology.
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
    zbar_image_t* img = zbar_image_create();
    zbar_image_set_format(img, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(img, g.width(), g.height());
    // QImage pads its rows to four bytes while zbar expects them packed, so only the width's bytes
    // of each row are copied.
    std::vector<unsigned char> bytes;
    for (int y = 0; y < g.height(); ++y)
        bytes.insert(bytes.end(), g.constScanLine(y), g.constScanLine(y) + g.width());
    // The null handler leaves the bytes owned by the vector, which must therefore outlive the zbar
    // image.
    zbar_image_set_data(img, bytes.data(), bytes.size(), nullptr);
    zbar_scan_image(scanner, img);
    std::vector<std::string> out;
    for (const zbar_symbol_t* s = zbar_image_first_symbol(img); s; s = zbar_symbol_next(s))
        out.push_back(std::string(zbar_get_symbol_name(zbar_symbol_get_type(s))) + ":" + zbar_symbol_get_data(s));
    zbar_image_destroy(img);
    zbar_image_scanner_destroy(scanner);
    return out;
}

// Adds the white quiet zone that a scanner needs around the bars.
QImage ComMargem(const QImage& i, int m = 40)
{
    QImage out(i.width() + 2 * m, i.height() + 2 * m, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(m, m, i);
    return out;
}

const QString kBoleto = "00193373700000001000500940144816060680935031"; // 44 digits

} // namespace

TEST(Barcode, Interleaved2of5ReadsBackFromAnImageAndFromAReportPage)
{
    // Digits go in pairs, the first in the bars and the second in the spaces between them. An odd
    // count has no partner and throws, as does a non-digit.
    const auto w = Interleaved2of5Widths("12");
    // start 1111, digit 1 bars wnnnw, digit 2 spaces nwnnw, stop 311
    EXPECT_EQ(w, (std::vector<int>{1, 1, 1, 1, 3, 1, 1, 3, 1, 1, 1, 1, 3, 3, 3, 1, 1}));
    EXPECT_EQ(Le(ComMargem(Interleaved2of5Image(kBoleto, 2, 60))),
        (std::vector<std::string>{"I2/5:" + kBoleto.toStdString()}));
    EXPECT_THROW(Interleaved2of5Widths("123"), std::invalid_argument);
    EXPECT_THROW(Interleaved2of5Widths("12a4"), std::invalid_argument);

    // Drawn in a band of the boleto's 415 x 49, on a page image at the layout's own scale.
    TReport r;
    auto* b = r.addBand(ReportBandKind::Summary, "ficha", 60);
    b->add({.kind = ReportItemKind::Custom, .rect = {0, 5, 415, 49}, .paint = [](QPainter& p, const QRectF& rc) {
                DrawInterleaved2of5(p, rc, kBoleto);
            }});
    r.prepare();
    EXPECT_EQ(Le(r.pageImage(0, 2.0)), (std::vector<std::string>{"I2/5:" + kBoleto.toStdString()}));
}

TEST(Barcode, QrCodeReadsBackWithItsBytes)
{
    const QByteArray pix = "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR"
                           "5913Fulano de Tal6008BRASILIA62070503***63041D3D";
    EXPECT_EQ(Le(QrCodeImage(pix, 3)), (std::vector<std::string>{"QR-Code:" + pix.toStdString()}));
    QImage img(300, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    DrawQrCode(p, QRectF(10, 20, 260, 200), pix);
    // Painting must be finished before the image is read.
    p.end();
    EXPECT_EQ(Le(img), (std::vector<std::string>{"QR-Code:" + pix.toStdString()}));
}

#include "mensagem.h"
#include "payments/pix/brcode.h"
#include "payments/pix/excecoes.h"
#include "payments/pix/qrcode.h"

#include <gtest/gtest.h>
#include <zbar.h>

#include <functional>

using namespace karvo::pix;
using karvo::Money;

namespace {

// Reads the code back from the picture, enlarged so that the reader finds its quiet zone.
std::string Ler(const QImage& qr)
{
    QImage grande = qr.scaled(qr.width() * 4, qr.height() * 4).convertToFormat(QImage::Format_Grayscale8);
    QImage moldura(grande.width() + 40, grande.height() + 40, QImage::Format_Grayscale8);
    moldura.fill(255);
    for (int y = 0; y < grande.height(); ++y)
        std::copy_n(grande.constScanLine(y), grande.width(), moldura.scanLine(y + 20) + 20);
    std::vector<unsigned char> pixels;
    for (int y = 0; y < moldura.height(); ++y)
        pixels.insert(pixels.end(), moldura.constScanLine(y), moldura.constScanLine(y) + moldura.width());
    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image imagem(moldura.width(), moldura.height(), "Y800", pixels.data(), pixels.size());
    if (scanner.scan(imagem) <= 0)
        return {};
    return imagem.symbol_begin()->get_data();
}

// Splits a payload into its top-level fields, checking every length on the way.
std::map<std::string, std::string> Campos(const QString& payload)
{
    std::map<std::string, std::string> campos;
    std::string s = payload.toStdString();
    for (std::size_t i = 0; i < s.size();) {
        std::string id = s.substr(i, 2);
        std::size_t n = std::stoul(s.substr(i + 2, 2));
        campos[id] = s.substr(i + 4, n);
        i += 4 + n;
        EXPECT_LE(i, s.size());
    }
    return campos;
}

} // namespace

TEST(BRCode, StaticCodeMatchesTheCentralBanksExample)
{
    EXPECT_EQ(CRC16BRCode("123456789"), "29B1");
    TPixQRCodeEstatico qr{"Fulano de Tal", "BRASILIA", "", "123e4567-e12b-12d1-a456-426655440000", Money(), "", ""};
    EXPECT_EQ(qr.QRCode(),
        "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR5913Fulano de "
        "Tal6008BRASILIA62070503***63041D3D");
}

TEST(BRCode, FieldsOfStaticAndDynamicCodes)
{
    TPixQRCodeEstatico estatico{"Frigorifico Karvo Industria e Comercio", "Sao Jose do Rio Preto", "15085000",
        "+5517999990000", Money::fromCents(123450), "Pedido 77", "TX-0123456789-ABCDEFGHIJ-XYZ"};
    auto e = Campos(estatico.QRCode());
    EXPECT_EQ(e["26"], "0014br.gov.bcb.pix0114+55179999900000209Pedido 77");
    EXPECT_EQ(e["54"], "1234.50");
    EXPECT_EQ(e["59"], "Frigorifico Karvo Industr"); // 25
    EXPECT_EQ(e["60"], "Sao Jose do Rio");           // 15
    EXPECT_EQ(e["61"], "15085000");
    EXPECT_EQ(e["62"], "0528TX-0123456789-ABCDEFGHIJ-XYZ"); // the txid whole
    EXPECT_EQ(e.count("01"), 0u);

    TPixQRCodeDinamico dinamico{"Karvo", "Cuiaba", "", "https://pix.banco.test/qr/v2/cobv/9d36b84f", "", Money()};
    QString codigo = dinamico.QRCode();
    auto d = Campos(codigo);
    EXPECT_EQ(d["01"], "12");
    EXPECT_EQ(d["26"], "0014br.gov.bcb.pix2534pix.banco.test/qr/v2/cobv/9d36b84f");
    EXPECT_EQ(d.count("54"), 0u);
    EXPECT_EQ(d.count("61"), 0u);
    EXPECT_EQ(d["62"], "0503***");
    EXPECT_EQ(d["63"], CRC16BRCode(codigo.left(codigo.size() - 4).toUtf8()).toStdString());
}

TEST(BRCode, QrImageDecodesBackToTheText)
{
    const QString texto
        = QStringLiteral("00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-"
                         "4266554400005204000053039865802BR5913Fulano de Tal6008BRASILIA62070503***63041D3D");
    for (auto encoding : {qrUTF8BOM, qrUTF8NoBOM, qrAuto, qrISO88591}) {
        QImage imagem;
        QrCodeParaBitmap(texto, imagem, encoding);
        ASSERT_FALSE(imagem.isNull());
        EXPECT_EQ(imagem.width(), imagem.height());
        // Version n has 17 + 4n modules, plus one module of quiet zone on each side.
        EXPECT_EQ((imagem.width() - 2 - 17) % 4, 0);
        EXPECT_EQ(imagem.pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_EQ(imagem.pixel(1, 1), qRgb(0, 0, 0)); // corner of a finder pattern
        std::string lido = Ler(imagem);
        if (lido.starts_with("\xEF\xBB\xBF"))
            lido.erase(0, 3);
        EXPECT_EQ(lido, texto.toStdString()) << encoding;
    }
    QImage numerico;
    QrCodeParaBitmap("0123456789", numerico, qrNumeric);
    EXPECT_EQ(Ler(numerico), "0123456789");
    QImage recusado;
    EXPECT_THROW(QrCodeParaBitmap("abc", recusado, qrNumeric), EPixException);
    QrCodeParaBitmap("", recusado, qrUTF8BOM);
    EXPECT_TRUE(recusado.isNull());
}

namespace {

// The top-level fields in their order, each identifier with its value; the lengths must use the text up.
std::vector<std::pair<std::string, std::string>> EmOrdem(const std::string& s)
{
    std::vector<std::pair<std::string, std::string>> campos;
    std::size_t i = 0;
    while (i + 4 <= s.size()) {
        const std::size_t n = std::stoul(s.substr(i + 2, 2));
        campos.emplace_back(s.substr(i, 2), s.substr(i + 4, n));
        i += 4 + n;
    }
    EXPECT_EQ(i, s.size()) << s;
    return campos;
}

} // namespace

TEST(BRCode, FieldsAtTheirLimitsAndTheTemplatesInside)
{
    // Worked bit by bit for "A": FFFF ^ 4100 = BEFF, then eight shifts (6DDF DBBE A75D 5E9B BD36 6A4D D49A B915).
    EXPECT_EQ(CRC16BRCode(""), "FFFF");
    EXPECT_EQ(CRC16BRCode("A"), "B915");

    // The account template holds 0014br.gov.bcb.pix (18) and 25 with its four-character head: 77 URL characters
    // bring it to 99, the most two digits can tell; one more has no length to be written with.
    const std::string url77 = "pix.banco.test/qr/v2/" + std::string(56, 'x');
    TPixQRCodeDinamico noLimite{"Karvo", "Cuiaba", "", QString::fromStdString("https://" + url77), "", Money()};
    const std::string codigo = noLimite.QRCode().toStdString();
    const auto campos = EmOrdem(codigo);
    std::vector<std::string> ids;
    for (const auto& [id, valor] : campos)
        ids.push_back(id);
    // Each mandatory field once, the format indicator first and the CRC last.
    EXPECT_EQ(ids, (std::vector<std::string>{"00", "01", "26", "52", "53", "58", "59", "60", "62", "63"}));
    EXPECT_EQ(campos[0].second, "01");
    EXPECT_EQ(campos[2].second.size(), 99u);
    EXPECT_EQ(EmOrdem(campos[2].second),
        (std::vector<std::pair<std::string, std::string>>{{"00", "br.gov.bcb.pix"}, {"25", url77}}));
    EXPECT_EQ(EmOrdem(campos[8].second), (std::vector<std::pair<std::string, std::string>>{{"05", "***"}}));
    EXPECT_EQ(
        campos[9].second, CRC16BRCode(QByteArray::fromStdString(codigo.substr(0, codigo.size() - 4))).toStdString());

    TPixQRCodeDinamico umAMais{"Karvo", "Cuiaba", "", QString::fromStdString(url77 + "x"), "", Money()};
    EXPECT_THROW(umAMais.QRCode(), EPixException);

    // The additional-data template: a txid of 95 fills it to 99, one of 96 does not fit.
    TPixQRCodeDinamico txid95{"Karvo", "Cuiaba", "", "pix.banco.test/qr/v2/1", QString(95, u'T'), Money()};
    EXPECT_EQ(EmOrdem(EmOrdem(txid95.QRCode().toStdString())[8].second),
        (std::vector<std::pair<std::string, std::string>>{{"05", std::string(95, 'T')}}));
    TPixQRCodeDinamico txid96{"Karvo", "Cuiaba", "", "pix.banco.test/qr/v2/1", QString(96, u'T'), Money()};
    EXPECT_THROW(txid96.QRCode(), EPixException);
}

TEST(BRCode, NoCodeWithoutTheReceiversNameAndCity)
{
    // The rebuilt code takes the configuration as it stands, so the builder itself refuses the mandatory
    // fields left empty, with the component's own messages.
    TPixQRCodeDinamico semNome{"", "Cuiaba", "", "pix.banco.test/qr/v2/1", "", Money()};
    EXPECT_EQ(Mensagem([&] { semNome.QRCode(); }), QStringLiteral("Nome do Recebedor não informado\r\n"));
    TPixQRCodeEstatico emBranco{"  ", " ", "", "+5565999990000", Money(), "", ""};
    EXPECT_EQ(Mensagem([&] { emBranco.QRCode(); }),
        QStringLiteral("Nome do Recebedor não informado\r\nCidade do Recebedor não informada\r\n"));

    TConfiguracaoPix configuracao;
    configuracao.RecebedorCidade = QStringLiteral("Cuiabá");
    TCobranca cobranca;
    cobranca.QR_IDLOCATION = "123";
    cobranca.QR_LOCATION = "pix.banco.test/qr/v2/loc123";
    EXPECT_EQ(Mensagem([&] { RefazerQrCodeDinamicoPix(configuracao, cobranca); }),
        QStringLiteral("Nome do Recebedor não informado\r\n"));
}

// The PIX provider's replies: token, immediate and due-date charges, locations and problem details, each
// read, written and read again; and the BR Codes the module reads back or builds from a location.

#include "alvos.h"
#include "contrato.h"

#include "payments/pix/brcode.h"
#include "payments/pix/esquemas.h"
#include "payments/pix/excecoes.h"
#include "payments/pix/itau.h"
#include "payments/pix/qrcode.h"
#include "payments/pix/texto.h"

#include <QtGui/QImage>

namespace karvo::fuzz {

namespace {

using namespace karvo::pix;

// What an object writes, read into a fresh one, writes the same again.
template <class T> int Esquema(const char* alvo, const std::uint8_t* dados, std::size_t tamanho)
{
    T lido;
    if (!Cumpre<EPixException>(alvo, [&] { lido.setAsJSON(CorpoComoUtf8(Bytes(dados, tamanho))); }))
        return 0;
    std::string escrito;
    Exige(Cumpre<EPixException>(alvo, [&] { escrito = lido.AsJSON(); }), alvo,
        QStringLiteral("um objeto lido não se escreve"));
    T relido;
    Exige(Cumpre<EPixException>(alvo, [&] { relido.setAsJSON(escrito); }), alvo,
        QStringLiteral("o próprio texto não se lê: %1").arg(QString::fromStdString(escrito)));
    std::string reescrito;
    Cumpre<EPixException>(alvo, [&] { reescrito = relido.AsJSON(); });
    Exige(reescrito == escrito, alvo,
        QStringLiteral("escrito %1, relido %2")
            .arg(QString::fromStdString(escrito), QString::fromStdString(reescrito)));
    return 0;
}

// The fields of a BR Code, two-digit identifier and two-digit length each, must use the text up exactly.
bool CamposInteiros(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size()) {
        if (i + 4 > s.size())
            return false;
        bool ok = false;
        const int n = s.mid(i + 2, 2).toInt(&ok);
        if (!ok || i + 4 + n > s.size())
            return false;
        i += 4 + n;
    }
    return true;
}

} // namespace

int FuzzPixToken(const std::uint8_t* dados, std::size_t tamanho)
{
    Exige(Cumpre<EPixException>("pix_token", [&] { LeTokenPix(Bytes(dados, tamanho)); }), "pix_token",
        QStringLiteral("a leitura do token levantou uma exceção"));
    return 0;
}

int FuzzPixCobranca(const std::uint8_t* dados, std::size_t tamanho)
{
    return Esquema<TPixCobCompleta>("pix_cobranca", dados, tamanho);
}

int FuzzPixCobrancaVencimento(const std::uint8_t* dados, std::size_t tamanho)
{
    return Esquema<TPixCobVGerada>("pix_cobranca_vencimento", dados, tamanho);
}

int FuzzPixLocation(const std::uint8_t* dados, std::size_t tamanho)
{
    return Esquema<TPixLocationCompleta>("pix_location", dados, tamanho);
}

int FuzzPixProblema(const std::uint8_t* dados, std::size_t tamanho)
{
    return Esquema<TPixProblema>("pix_problema", dados, tamanho);
}

// The first byte picks the QR encoding; the text is a charge's "pixCopiaECola", which the boleto prints as
// a QR image, and also the location a dynamic BR Code is built of.
int FuzzBrCode(const std::uint8_t* dados, std::size_t tamanho)
{
    const char* alvo = "brcode";
    if (tamanho == 0)
        return 0;
    const auto codificacao = static_cast<TQRCodeEncoding>(dados[0] % 6);
    const QString texto = QString::fromUtf8(Bytes(dados + 1, tamanho - 1));
    QImage imagem;
    Cumpre<EPixException>(alvo, [&] { QrCodeParaBitmap(texto, imagem, codificacao); });

    const TPixQRCodeDinamico dinamico{QStringLiteral("FRIGORIFICO MODELO LTDA"), QStringLiteral("SAO PAULO"),
        QStringLiteral("01310100"), texto, QStringLiteral("KV62948TX0001"), Money()};
    QString codigo;
    if (!Cumpre<EPixException>(alvo, [&] { codigo = dinamico.QRCode(); }))
        return 0;
    Exige(CamposInteiros(codigo), alvo, QStringLiteral("BR Code mal formado: %1").arg(codigo));
    Exige(codigo.right(4) == CRC16BRCode(codigo.left(codigo.size() - 4).toUtf8()), alvo,
        QStringLiteral("CRC errado: %1").arg(codigo));
    return 0;
}

} // namespace karvo::fuzz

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

#include <utility>
#include <vector>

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

// The fields of a BR Code or of one of its templates, two-digit identifier and two-digit length each, in
// their order; false when the lengths do not use the text up exactly.
bool Campos(const QString& s, std::vector<std::pair<QString, QString>>& campos)
{
    campos.clear();
    qsizetype i = 0;
    while (i < s.size()) {
        if (i + 4 > s.size())
            return false;
        bool id = false, ok = false;
        s.mid(i, 2).toInt(&id);
        const int n = s.mid(i + 2, 2).toInt(&ok);
        if (!id || !ok || n < 0 || i + 4 + n > s.size())
            return false;
        campos.emplace_back(s.mid(i, 2), s.mid(i + 4, n));
        i += 4 + n;
    }
    return true;
}

// A dynamic code as the Central Bank's rules lay it out: format first, each mandatory field once in its
// place, the account template with the arrangement's domain and the location, the additional-data template
// with its reference, and the CRC last.
QString ForaDasRegras(const QString& codigo, const QString& location)
{
    std::vector<std::pair<QString, QString>> campos, conta, adicionais;
    if (!Campos(codigo, campos))
        return QStringLiteral("comprimentos que não fecham");
    QStringList ids;
    for (const auto& [id, valor] : campos)
        ids << id;
    if (ids != QStringList{"00", "01", "26", "52", "53", "58", "59", "60", "62", "63"}
        && ids != QStringList{"00", "01", "26", "52", "53", "58", "59", "60", "61", "62", "63"})
        return QStringLiteral("campos ") + ids.join(u',');
    if (campos[0].second != u"01" || campos[1].second != u"12")
        return QStringLiteral("indicadores");
    if (!Campos(campos[2].second, conta) || conta.size() != 2
        || conta[0] != std::pair<QString, QString>{"00", "br.gov.bcb.pix"} || conta[1].first != u"25"
        || conta[1].second != location)
        return QStringLiteral("conta ") + campos[2].second;
    if (campos[6].second.isEmpty() || campos[7].second.isEmpty())
        return QStringLiteral("recebedor vazio");
    if (!Campos(campos[campos.size() - 2].second, adicionais) || adicionais.size() != 1 || adicionais[0].first != u"05")
        return QStringLiteral("dados adicionais ") + campos[campos.size() - 2].second;
    if (campos.back().second != CRC16BRCode(codigo.left(codigo.size() - 4).toUtf8()))
        return QStringLiteral("CRC");
    return {};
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
    // The location goes in without its scheme.
    QString location = texto.trimmed();
    for (const char* esquema : {"https://", "http://"}) {
        if (location.startsWith(QLatin1StringView(esquema), Qt::CaseInsensitive))
            location = location.mid(qsizetype(qstrlen(esquema)));
    }
    const QString falha = ForaDasRegras(codigo, location);
    Exige(falha.isEmpty(), alvo, QStringLiteral("BR Code fora das regras (%1): %2").arg(falha, codigo));
    return 0;
}

} // namespace karvo::fuzz

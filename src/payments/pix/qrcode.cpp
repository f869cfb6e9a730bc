/*
 * Runs the PIX charge and location operations through the bank provider and draws QR texts as
 * images. An operation that needs the bank builds a Par, gives up with an empty or false result
 * when that pair is not configured, and then works through one of the provider's endpoint objects.
 * Those objects hold both request and answer, so the request is prepared before the call and the
 * answer is copied out before the Par goes out of scope. Rebuilding a code from stored data and
 * drawing the image need no provider.
 */
#include "payments/pix/qrcode.h"

#include "payments/pix/brcode.h"
#include "payments/pix/componente.h"
#include "payments/pix/endpoints.h"
#include "payments/pix/excecoes.h"
#include "payments/pix/itau.h"
#include "payments/pix/texto.h"

#include <qrencode.h>

#include <cmath>

namespace karvo::pix {
namespace {

Money Valor(double reais)
{
    return Money::fromDouble(reais);
}

TPixAmbienteLoc Ambiente(int ordinal)
{
    // Ordinals other than 1 and 2 fall to test, so an unknown setting such as 7 cannot select
    // production.
    return ordinal == 1 ? ambProducao : ordinal == 2 ? ambPreProducao : ambTeste;
}

// The payer, when named, with the CPF or CNPJ that must come with the name.
TPixDevedor Devedor(const TCobranca& c)
{
    TPixDevedor d;
    QString nome = c.CompradorNome.trimmed();
    // Without a name the payer stays empty, even when a document was given.
    if (nome.isEmpty())
        return d;
    d.nome = nome;
    // Punctuation is dropped first because the length picks the field: a CPF typed with dots and
    // hyphen shrinks to 11 digits and goes to cpf, while 12 digits or more go to cnpj.
    QString doc = SoDigitos(c.CompradorDocumento);
    if (doc.isEmpty())
        throw EPixException(QStringLiteral("Caso o Nome do Devedor seja Informado, é necessário informar CPF ou CNPJ"));
    (doc.size() < 12 ? d.cpf : d.cnpj) = doc;
    return d;
}

// The result of a charge or location the bank made: its copy-and-paste text, or the QR code of its
// location when the bank sent none.
TDadosQrCode DaLocation(
    TPixLoc& componente, const QString& copiaECola, const TPixLocationCompleta& loc, const QString& txid)
{
    TDadosQrCode r;
    // Trimming makes a text of blanks count as missing, so the location then supplies the code.
    r.QrCode = copiaECola.trimmed();
    if (r.QrCode.isEmpty())
        r.QrCode = componente.GerarQRCodeDinamico(loc.location);
    r.idLocation = QString::number(loc.id);
    r.Location = loc.location;
    r.IdTX = txid;
    return r;
}

// The component and provider of one operation, linked and configured; the provider goes first
// when the pair is freed.
struct Par {
    // Declaration order matters: configurado is initialised by a call that writes into both
    // objects, so they must be declared, and thus constructed, before it.
    TPixLoc componente;
    TProvedorPixItau provedor;
    const bool configurado;

    explicit Par(const TConfiguracaoPix& configuracao)
        : configurado(ConfiguraPSPItau(configuracao, componente, provedor))
    {
    }
};

} // namespace

// Returns whether the provider was configured. Receiver, environment and timeout are set in either
// case, so a caller has to test the result before using the provider's endpoints.
bool ConfiguraPSPItau(const TConfiguracaoPix& Configuracao, TPixLoc& Componente, TProvedorPixItau& Provedor)
{
    Componente.Recebedor.setNome(Configuracao.RecebedorNome);
    Componente.Recebedor.setCEP(Configuracao.RecebedorCEP);
    Componente.Recebedor.setCidade(Configuracao.RecebedorCidade);
    Componente.Recebedor.setUF(Configuracao.RecebedorUF);
    // The bank code is a double, but whole numbers of this size are exact, so comparing with == is
    // reliable.
    bool configurado = Configuracao.CodigoBanco == 341;
    if (configurado) {
        // The component is given the address of the caller's provider, so the two must stay
        // together for the whole operation; Par does this by holding both.
        Componente.setPSP(&Provedor);
        Provedor.setChavePIX(Configuracao.ChavePIX);
        Provedor.setClientID(Configuracao.ClientID);
        Provedor.setClientSecret(Configuracao.ClientSecret);
        Provedor.setArquivoChavePrivada(Configuracao.ArqChavePrivada);
        Provedor.setArquivoCertificado(Configuracao.ArqCertificado);
    }
    Componente.Ambiente = Ambiente(Configuracao.Ambiente);
    Componente.TimeOut = Configuracao.TimeOut;
    return configurado;
}

// Builds the code again from the txid and location stored with the charge; if either is missing
// the whole record comes back empty.
TDadosQrCode MontarQrCodeDinamicoPix(const TConfiguracaoPix&, const TCobranca& Cobranca, TPixLoc& Componente)
{
    TDadosQrCode r;
    if (Cobranca.QR_TXID.isEmpty() || Cobranca.QR_LOCATION.isEmpty())
        return r;
    r.Location = Cobranca.QR_LOCATION;
    r.idLocation = Cobranca.QR_IDLOCATION;
    r.IdTX = Cobranca.QR_TXID;
    // A code that cannot be built becomes an empty text instead of an error.
    // CriarCobrancaImediataPix tests for that empty text and goes on to make a new charge.
    try {
        r.QrCode = Componente.GerarQRCodeDinamico(Cobranca.QR_LOCATION, Cobranca.QR_TXID);
    } catch (const EPixException&) {
        r.QrCode.clear();
    }
    return r;
}

TDadosQrCode CriarCobrancaImediataPix(TConfiguracaoPix Configuracao, TCobranca Cobranca)
{
    Par par(Configuracao);
    TDadosQrCode r;
    if (!par.configurado)
        return r;

    // Both references point into par and are valid only while it lives.
    TPixEndPointCob& cob = par.provedor.epCob();
    TPixCobSolicitada& pedido = cob.CobSolicitada;
    pedido.Clear();
    pedido.chave = par.provedor.ChavePIX();
    pedido.calendarioExpiracao = Cobranca.TempoExpiracao;
    pedido.solicitacaoPagador.clear();
    // Throws when a named payer has no document, which happens here before the bank is asked
    // anything.
    pedido.devedor = Devedor(Cobranca);
    pedido.valorOriginal = Valor(Cobranca.ValorOriginal);
    pedido.valorModalidadeAlteracao = Cobranca.AlterarValor;

    // A charge still active is shown again instead of making another.
    if (!Cobranca.QR_TXID.isEmpty() && cob.ConsultarCobrancaImediata(Cobranca.QR_TXID, 0)
        && cob.CobCompleta.status == stcATIVA)
        r = MontarQrCodeDinamicoPix(Configuracao, Cobranca, par.componente);

    // The text is empty when there was no txid, the query failed, the charge is no longer active,
    // its location was not stored or its code could not be built. Each of these leads to a new
    // charge under a new txid.
    if (r.QrCode.isEmpty()) {
        QString txid = NovoTxId();
        // A failed creation returns a blank record, dropping any stored location that the reuse
        // attempt had left in r.
        r = cob.CriarCobrancaImediata(txid)
            ? DaLocation(par.componente, cob.CobGerada.pixCopiaECola, cob.CobGerada.loc, txid)
            : TDadosQrCode{};
    }
    return r;
}

// Makes a new charge on every call; removing an earlier one is left to the caller, as
// GerarCobrancaPix does.
TDadosQrCode CriarCobrancaVencimentoPix(TConfiguracaoPix Configuracao, TCobranca Cobranca)
{
    Par par(Configuracao);
    if (!par.configurado)
        return {};

    TPixEndPointCobV& cobv = par.provedor.epCobV();
    TPixCobVSolicitada& pedido = cobv.CobVSolicitada;
    pedido.Clear();
    pedido.chave = par.provedor.ChavePIX();
    pedido.calendarioDataDeVencimento = Cobranca.Vencimento;
    pedido.calendarioValidadeAposVencimento = Cobranca.DiasPagarAposVenc;
    pedido.devedor = Devedor(Cobranca);
    pedido.valorOriginal = Valor(Cobranca.ValorOriginal);
    // Valor converts the figure whatever the modality, so a rate of 2 is passed on as the amount
    // 2.
    pedido.multa = {Cobranca.MultaModaliade, Valor(Cobranca.MultaValorPerc)};
    pedido.juros = {Cobranca.JurosModaliade, Valor(Cobranca.JurosValorPerc)};
    pedido.desconto.modalidade = Cobranca.DescontoModaliade;
    // Fixed-date modalities carry the discount on the due date; the others as a value or rate.
    if (Cobranca.DescontoModaliade == pdmValorFixo || Cobranca.DescontoModaliade == pdmPercentual)
        pedido.desconto.descontoDataFixa.append({Cobranca.Vencimento, Valor(Cobranca.DescontoValorPerc)});
    else
        pedido.desconto.valorPerc = Valor(Cobranca.DescontoValorPerc);

    // Generated once and kept, because the same txid goes to the bank and into the returned
    // record.
    QString txid = NovoTxId();
    if (!cobv.CriarCobranca(txid))
        return {};
    return DaLocation(par.componente, cobv.CobVGerada.pixCopiaECola, cobv.CobVGerada.loc, txid);
}

// With no txid there is nothing to cancel, which counts as success without contacting the bank.
bool CancelarCobrancaPix(TConfiguracaoPix Configuracao, TCobranca Cobranca)
{
    if (Cobranca.QR_TXID.isEmpty())
        return true;
    Par par(Configuracao);
    if (!par.configurado)
        return false;
    TPixEndPointCobV& cobv = par.provedor.epCobV();
    // Cancelling is a revision that sets just the status, so the object is cleared before it is
    // filled.
    cobv.CobVRevisada.Clear();
    cobv.CobVRevisada.status = stcREMOVIDA_PELO_USUARIO_RECEBEDOR;
    return cobv.RevisarCobranca(Cobranca.QR_TXID);
}

// An empty txid returns true and an unconfigured bank returns false, both leaving the output
// arguments untouched. Once the query has run, both outputs are overwritten even if it failed, so
// the returned flag must be read along with them.
bool ConsultarCobrancaPixTxId(
    TConfiguracaoPix Configuracao, TCobranca Cobranca, TDadosPagamento& Pagamento, TPixCobCompleta& CobCompleta)
{
    if (Cobranca.QR_TXID.isEmpty())
        return true;
    Par par(Configuracao);
    if (!par.configurado)
        return false;
    TPixEndPointCob& cob = par.provedor.epCob();
    bool ok = cob.ConsultarCobrancaImediata(Cobranca.QR_TXID, 0);
    // Copied because the endpoint's own object dies with par on return.
    CobCompleta = cob.CobCompleta;
    Pagamento = {};
    Pagamento.Status = cob.CobCompleta.status;
    Pagamento.Retorno = QByteArray::fromStdString(cob.CobCompleta.AsJSON());
    // Payment details are taken from the first payment of a concluded charge. In other cases the
    // reset above leaves the value at 0 and the id empty.
    if (cob.CobCompleta.status == stcCONCLUIDA && !cob.CobCompleta.pix.isEmpty()) {
        const TPixPagamento& pago = cob.CobCompleta.pix.first();
        Pagamento.Valor = pago.valor.toDouble();
        Pagamento.endToEndId = pago.endToEndId;
        Pagamento.DataHora = pago.horario;
    }
    return ok;
}

TDadosQrCode ConsultarLocationQrCodePix(TConfiguracaoPix Configuracao, TCobranca Cobranca)
{
    Par par(Configuracao);
    if (!par.configurado)
        return {};
    TPixEndPointLoc& loc = par.provedor.epLoc();
    loc.LocSolicitada.Clear();
    if (!loc.ConsultarLocation(Cobranca.QR_IDLOCATION))
        return {};
    // No copy-and-paste text is passed, so DaLocation builds the code from the location.
    return DaLocation(par.componente, {}, loc.LocCompleta, loc.LocCompleta.txid);
}

TDadosQrCode CriarLocationQrCodePix(TConfiguracaoPix Configuracao, TCobranca)
{
    Par par(Configuracao);
    if (!par.configurado)
        return {};
    TPixEndPointLoc& loc = par.provedor.epLoc();
    loc.LocSolicitada.Clear();
    if (!loc.CriarLocation(NovoTxId()))
        return {};
    return DaLocation(par.componente, loc.CopiaECola, loc.LocCompleta, loc.LocCompleta.txid);
}

// Works from stored data alone, without a Par. The location and its id are required, while the
// txid may be empty.
TDadosQrCode RefazerQrCodeDinamicoPix(TConfiguracaoPix Configuracao, TCobranca Cobranca)
{
    TDadosQrCode r;
    if (Cobranca.QR_IDLOCATION.isEmpty() || Cobranca.QR_LOCATION.isEmpty())
        return r;
    r.Location = Cobranca.QR_LOCATION;
    r.idLocation = Cobranca.QR_IDLOCATION;
    r.IdTX = Cobranca.QR_TXID;
    TPixQRCodeDinamico qr{Configuracao.RecebedorNome, Configuracao.RecebedorCidade, Configuracao.RecebedorCEP,
        Cobranca.QR_LOCATION, Cobranca.QR_TXID, Money()};
    r.QrCode = qr.QRCode();
    return r;
}

// Encodes the text, throws if no symbol came out, then draws it. Bitmap is assigned last, so an
// exception leaves the caller's image as it was.
void QrCodeParaBitmap(const QString& Texto, QImage& Bitmap, TQRCodeEncoding Encoding)
{
    if (Texto.isEmpty()) {
        Bitmap = QImage();
        return;
    }
    QRcode* codigo = nullptr;
    // Takes bytes with an explicit length; version 0 lets the library choose the smallest symbol
    // that fits.
    auto dados = [&codigo](const QByteArray& b) {
        codigo
            = QRcode_encodeData(int(b.size()), reinterpret_cast<const unsigned char*>(b.constData()), 0, QR_ECLEVEL_L);
    };
    switch (Encoding) {
    case qrAuto:
        codigo = QRcode_encodeString(Texto.toUtf8().constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
        break;
    case qrNumeric:
    case qrAlphanumeric: {
        QByteArray b = Texto.toLatin1();
        QRinput* entrada = QRinput_new2(0, QR_ECLEVEL_L);
        // Appending fails when a character does not belong to the mode, such as a letter in
        // numeric mode. codigo then stays null and the check after the switch throws.
        if (entrada
            && QRinput_append(entrada, Encoding == qrNumeric ? QR_MODE_NUM : QR_MODE_AN, int(b.size()),
                   reinterpret_cast<const unsigned char*>(b.constData()))
                == 0)
            codigo = QRcode_encodeInput(entrada);
        // The input is released on success and on failure alike; the encoded symbol is a separate
        // object, and freeing null does nothing.
        QRinput_free(entrada);
        break;
    }
    case qrISO88591:
        dados(Texto.toLatin1());
        break;
    case qrUTF8NoBOM:
        dados(Texto.toUtf8());
        break;
    case qrUTF8BOM:
        dados(QByteArray("\xEF\xBB\xBF") + Texto.toUtf8());
        break;
    }
    if (!codigo)
        throw EPixException(QStringLiteral("Não foi possível gerar o QR Code"));
    // One extra module on each side: the smallest symbol, 21 modules wide, gives an image of 23 by
    // 23 pixels.
    const int n = codigo->width, lado = n + 2;
    QImage imagem(lado, lado, QImage::Format_RGB32);
    imagem.fill(QColor(0xFF, 0xFF, 0xFF));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // The modules are stored row by row, one byte each, and only the lowest bit is the
            // colour; the others describe the module's role. The offset of 1 skips the margin,
            // which keeps the white fill.
            if (codigo->data[y * n + x] & 1)
                imagem.setPixel(x + 1, y + 1, qRgb(0, 0, 0));
        }
    }
    // The symbol belongs to this function and is freed only after its last module has been read.
    QRcode_free(codigo);
    Bitmap = imagem;
}

} // namespace karvo::pix

// The title's PIX methods, connected to the collection model when the library loads.
#include "payments/pix/titulo.h"

#include "payments/boleto/cobranca.h"
#include "payments/pix/qrcode.h"

#include <QLocale>

namespace karvo::cobranca {
namespace {

// Takes a copy of the title's settings, so the title can be changed afterwards without affecting
// the call.
pix::TConfiguracaoPix Configuracao(const TEmissaoQrCode& e)
{
    pix::TConfiguracaoPix c;
    c.ChavePIX = e.ChavePIX;
    c.RecebedorNome = e.RecebedorNome;
    c.RecebedorCEP = e.RecebedorCEP;
    c.RecebedorCidade = e.RecebedorCidade;
    c.RecebedorUF = e.RecebedorUF;
    c.Ambiente = e.Ambiente;
    c.TimeOut = e.TimeOut;
    c.CodigoBanco = e.CodigoBanco;
    c.ClientID = e.ClientID;
    c.ClientSecret = e.ClientSecret;
    c.ArqChavePrivada = e.ArqChavePrivada;
    c.ArqCertificado = e.ArqCertificado;
    return c;
}

// Must be taken before a caller clears the title's TXID, since the copy is what carries the old
// txid into the operation. Amounts become doubles here and are turned back into Money when the
// request is filled.
pix::TCobranca Cobranca(const TEmissaoQrCode& e)
{
    pix::TCobranca c;
    c.CompradorDocumento = e.CompradorDocumento;
    c.CompradorNome = e.CompradorNome;
    c.Vencimento = e.Vencimento;
    c.DiasPagarAposVenc = e.DiasPagarAposVenc;
    c.ValorOriginal = e.ValorOriginal.toDouble();
    c.MultaModaliade = e.MultaModaliade;
    c.MultaValorPerc = e.MultaValorPerc.toDouble();
    c.JurosModaliade = e.JurosModaliade;
    c.JurosValorPerc = e.JurosValorPerc.toDouble();
    c.DescontoModaliade = e.DescontoModaliade;
    c.DescontoValorPerc = e.DescontoValorPerc.toDouble();
    c.TempoExpiracao = e.TempoExpiracao;
    c.AlterarValor = e.AlterarValor;
    c.QR_TXID = e.TXID;
    c.QR_IDLOCATION = e.idLocation;
    c.QR_LOCATION = e.Location;
    return c;
}

void Copiar(TQrCodePIX& q, const pix::TDadosQrCode& r)
{
    q.QrCode = r.QrCode;
    q.idLocation = r.idLocation;
    q.Location = r.Location;
    q.IdTX = r.IdTX;
}

bool Ligado(const TTitulo& t)
{
    // Only the exact value 1 switches PIX on; other values count as off.
    return t.EmissaoQrCode.Gerar == 1;
}

// The location id as the machine reads a number; nullopt when it is none.
std::optional<double> IdComoNumero(const QString& id)
{
    bool ok = false;
    // Uses the program's default locale and ignores surrounding blanks; an empty id does not parse
    // and gives nullopt.
    double n = QLocale().toDouble(id.trimmed(), &ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

// Makes or reuses an immediate charge. Errors pass to the caller, and by then the title has
// already lost its QR text and txid.
void GerarCobrancaImediataPix(TTitulo& t)
{
    if (!Ligado(t)) {
        t.QRCodePix = {};
        return;
    }
    auto configuracao = Configuracao(t.EmissaoQrCode);
    auto cobranca = Cobranca(t.EmissaoQrCode); // the current txid, so that an active charge is reused
    t.QRCodePix.QrCode.clear();
    t.EmissaoQrCode.TXID.clear();
    Copiar(t.QRCodePix, pix::CriarCobrancaImediataPix(configuracao, cobranca));
}

void GerarCobrancaPix(TTitulo& t)
{
    if (!Ligado(t)) {
        t.QRCodePix = {};
        return;
    }
    auto configuracao = Configuracao(t.EmissaoQrCode);
    auto cobranca = Cobranca(t.EmissaoQrCode);
    if (!t.EmissaoQrCode.TXID.isEmpty()) {
        // The previous charge goes first; a removal the bank refuses does not stop the new one.
        try {
            // A false result is ignored just like an exception, so the new charge is attempted in
            // either case.
            pix::CancelarCobrancaPix(configuracao, cobranca);
        } catch (const std::exception&) {
        }
    }
    t.EmissaoQrCode.TXID.clear();
    Copiar(t.QRCodePix, pix::CriarCobrancaVencimentoPix(configuracao, cobranca));
}

// Works in two ways: a title that already has a location id gets its code rebuilt from stored
// data, and one without an id gets a new location from the bank.
void GerarLocationPix(TTitulo& t)
{
    if (!Ligado(t)) {
        t.QRCodePix = {};
        return;
    }
    auto configuracao = Configuracao(t.EmissaoQrCode);
    auto cobranca = Cobranca(t.EmissaoQrCode);
    // Set beforehand so that the title's txid survives when the rebuilt record brings none, as
    // happens when the location text is missing.
    t.QRCodePix.IdTX = t.EmissaoQrCode.TXID;
    if (!t.EmissaoQrCode.idLocation.trimmed().isEmpty()) {
        pix::TDadosQrCode r = pix::RefazerQrCodeDinamicoPix(configuracao, cobranca);
        t.QRCodePix.QrCode = r.QrCode;
        t.QRCodePix.idLocation = r.idLocation;
        t.QRCodePix.Location = r.Location;
        if (!r.IdTX.trimmed().isEmpty())
            t.QRCodePix.IdTX = r.IdTX;
        return;
    }
    t.EmissaoQrCode.TXID.clear();
    Copiar(t.QRCodePix, pix::CriarLocationQrCodePix(configuracao, cobranca));
}

void ConsultarLocation(TTitulo& t)
{
    if (!Ligado(t))
        return;
    try {
        auto configuracao = Configuracao(t.EmissaoQrCode);
        auto cobranca = Cobranca(t.EmissaoQrCode);
        t.QRCodePix.QrCode.clear();
        auto id = IdComoNumero(t.EmissaoQrCode.idLocation);
        // Only a positive id is looked up. With 0 or an unreadable id the method ends with the QR
        // text cleared and the other fields as they were.
        if (id && *id > 0) {
            t.EmissaoQrCode.TXID.clear();
            Copiar(t.QRCodePix, pix::ConsultarLocationQrCodePix(configuracao, cobranca));
        }
    } catch (const std::exception&) {
        // A reading method never raises; the title keeps an empty QR code.
    }
}

// Finds the txid through the location, then queries the charge under it. The returned pointer is
// never null: with PIX off or an unreadable id it holds a default result.
std::shared_ptr<TConsultaImediata> ConsultarCobrancaImediataTXId(TTitulo& t)
{
    auto resultado = std::make_shared<TConsultaImediata>();
    if (!Ligado(t))
        return resultado;
    try {
        auto configuracao = Configuracao(t.EmissaoQrCode);
        auto cobranca = Cobranca(t.EmissaoQrCode);
        t.QRCodePix.QrCode.clear();
        auto id = IdComoNumero(t.EmissaoQrCode.idLocation);
        if (!id)
            return resultado;
        QString txidDaLocation;
        // An id of 0 or less skips the location query, and the txid already held in QRCodePix is
        // used below.
        if (*id > 0) {
            t.EmissaoQrCode.TXID.clear();
            pix::TDadosQrCode r = pix::ConsultarLocationQrCodePix(configuracao, cobranca);
            Copiar(t.QRCodePix, r);
            txidDaLocation = r.IdTX;
        }
        // Copied after the location query so that the result shows the refreshed code.
        resultado->QrCodePIX = t.QRCodePix;
        resultado->ConsultaJson = txidDaLocation;
        // Without a txid there is no charge to ask about, and the result keeps just the location
        // data.
        if (!t.QRCodePix.IdTX.isEmpty()) {
            // cobranca was copied before the location was read, so the txid found there has to be
            // put in by hand.
            cobranca.QR_TXID = t.QRCodePix.IdTX;
            t.EmissaoQrCode.TXID = t.QRCodePix.IdTX;
            pix::TDadosPagamento pagamento;
            // The flag is not used; the charge is written straight into the result, and its status
            // and JSON tell the outcome.
            pix::ConsultarCobrancaPixTxId(configuracao, cobranca, pagamento, resultado->CobCompleta);
            resultado->RetornoJson = QString::fromStdString(resultado->CobCompleta.AsJSON());
            resultado->DadosPagamento
                = {pagamento.endToEndId, pagamento.Valor, pagamento.DataHora, pagamento.Status, pagamento.Retorno};
        }
    } catch (const std::exception&) {
        // The result holds what was filled before the error.
    }
    return resultado;
}

QImage QrCodeParaImagem(const QString& texto)
{
    QImage imagem;
    // The text is encoded as UTF-8 with a byte order mark in front. An empty text gives a null
    // image, and a failed encoding throws.
    pix::QrCodeParaBitmap(texto, imagem, pix::qrUTF8BOM);
    return imagem;
}

// The constant exists for the effect of its initialiser, which fills the shared operations table
// during static initialisation. The title's PIX calls reach the functions above through these
// entries, so a new operation has to be added here as well.
const bool kLigado = [] {
    OperacoesPixTitulo& ops = operacoesPix();
    ops.GerarCobrancaImediataPix = GerarCobrancaImediataPix;
    ops.GerarCobrancaPix = GerarCobrancaPix;
    ops.GerarLocationPix = GerarLocationPix;
    ops.ConsultarLocation = ConsultarLocation;
    ops.ConsultarCobrancaImediataTXId = ConsultarCobrancaImediataTXId;
    ops.QrCodeParaBitmap = QrCodeParaImagem;
    return true;
}();

} // namespace
} // namespace karvo::cobranca

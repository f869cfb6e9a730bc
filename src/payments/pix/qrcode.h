#pragma once
// The PIX operations of a boleto title: each takes its configuration and charge by value, makes its
// own component and provider, runs its calls at the bank, frees both and hands back a result record.
// Also the QR image that the boleto layouts print.

#include "payments/pix/esquemas.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QString>

namespace karvo::pix {

class TPixLoc;
class TProvedorPixItau;

struct TConfiguracaoPix {
    QString ChavePIX;
    QString RecebedorNome, RecebedorCEP, RecebedorCidade, RecebedorUF;
    int Ambiente = 0;       // 0 test, 1 production, 2 pre-production
    int TimeOut = 0;        // milliseconds
    double CodigoBanco = 0; // only 341 configures a provider
    QString ClientID, ClientSecret;
    QString ArqChavePrivada, ArqCertificado;
};

struct TCobranca {
    QString CompradorDocumento, CompradorNome;
    QDate Vencimento;
    int DiasPagarAposVenc = 0;
    double ValorOriginal = 0;
    int MultaModaliade = 0;
    double MultaValorPerc = 0;
    int JurosModaliade = 0;
    double JurosValorPerc = 0;
    int DescontoModaliade = 0;
    double DescontoValorPerc = 0;
    int TempoExpiracao = 0; // seconds
    bool AlterarValor = false;
    QString QR_TXID, QR_IDLOCATION, QR_LOCATION;
};

struct TDadosQrCode {
    QString idLocation, Location, QrCode, IdTX;
};

struct TDadosPagamento {
    QString endToEndId;
    double Valor = 0;
    QDateTime DataHora;
    TPixStatusCobranca Status = stcNENHUM;
    QByteArray Retorno;
};

enum TQRCodeEncoding { qrAuto, qrNumeric, qrAlphanumeric, qrISO88591, qrUTF8NoBOM, qrUTF8BOM };

bool ConfiguraPSPItau(const TConfiguracaoPix& Configuracao, TPixLoc& Componente, TProvedorPixItau& Provedor);
bool CancelarCobrancaPix(TConfiguracaoPix Configuracao, TCobranca Cobranca);
bool ConsultarCobrancaPixTxId(
    TConfiguracaoPix Configuracao, TCobranca Cobranca, TDadosPagamento& Pagamento, TPixCobCompleta& CobCompleta);
TDadosQrCode ConsultarLocationQrCodePix(TConfiguracaoPix Configuracao, TCobranca Cobranca);
TDadosQrCode CriarCobrancaVencimentoPix(TConfiguracaoPix Configuracao, TCobranca Cobranca);
TDadosQrCode CriarCobrancaImediataPix(TConfiguracaoPix Configuracao, TCobranca Cobranca);
TDadosQrCode CriarLocationQrCodePix(TConfiguracaoPix Configuracao, TCobranca Cobranca);
TDadosQrCode MontarQrCodeDinamicoPix(
    const TConfiguracaoPix& Configuracao, const TCobranca& Cobranca, TPixLoc& Componente);
TDadosQrCode RefazerQrCodeDinamicoPix(TConfiguracaoPix Configuracao, TCobranca Cobranca);

// One pixel a module, the quiet zone of one module included; black dark, white light, level L.
// An empty text gives an empty bitmap.
void QrCodeParaBitmap(const QString& Texto, QImage& Bitmap, TQRCodeEncoding Encoding);

} // namespace karvo::pix

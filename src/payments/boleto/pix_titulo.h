#pragma once
// PIX settings and result of one boleto title. The charge operations themselves belong to the PIX
// area, which connects them through OperacoesPixTitulo; until it does, calling one raises.

#include "platform/values/money.h"

#include <QDate>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

namespace karvo::cobranca {

class TTitulo;
class TConsultaImediata; // defined by the PIX area

// What the title's PIX methods send; everything starts empty or zero, so PIX starts switched off.
class TEmissaoQrCode {
public:
    int Gerar = 0; // 1 switches PIX on for the title
    QString ChavePIX;
    QString RecebedorNome, RecebedorCEP, RecebedorCidade, RecebedorUF;
    int Ambiente = 0;       // 0 test, 1 production, 2 pre-production
    int TimeOut = 0;        // milliseconds
    double CodigoBanco = 0; // only exactly 341 reaches a bank
    QString ClientID, ClientSecret;
    QString ArqChavePrivada, ArqCertificado;
    QString CompradorDocumento, CompradorNome;
    QDate Vencimento;
    int DiasPagarAposVenc = 0;
    Money ValorOriginal, ValorAbatimento;
    int MultaModaliade = 0;
    Money MultaValorPerc;
    int JurosModaliade = 0;
    Money JurosValorPerc;
    int DescontoModaliade = 0;
    Money DescontoValorPerc;
    int TempoExpiracao = 0; // seconds
    bool AlterarValor = false;
    QString TXID, idLocation, Location;
};

// What the bank answered: the location and the QR code text printed on the boleto.
class TQrCodePIX {
public:
    QString idLocation, Location, QrCode, IdTX;
};

// The PIX area fills these when it loads. Each operation works on the title's EmissaoQrCode and
// QRCodePix.
struct OperacoesPixTitulo {
    std::function<void(TTitulo&)> GerarCobrancaImediataPix;
    std::function<void(TTitulo&)> GerarCobrancaPix;
    std::function<void(TTitulo&)> GerarLocationPix;
    std::function<void(TTitulo&)> ConsultarLocation;
    std::function<std::shared_ptr<TConsultaImediata>(TTitulo&)> ConsultarCobrancaImediataTXId;
    // The QR code of a text as a one-module-per-pixel picture (UTF-8 with byte-order mark).
    std::function<QImage(const QString& texto)> QrCodeParaBitmap;
};

// The one set of PIX operations; every member raises until the PIX area replaces it.
OperacoesPixTitulo& operacoesPix();

} // namespace karvo::cobranca

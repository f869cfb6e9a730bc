#pragma once
// The PIX component: receiver and application data, proxy, time-out and environment that its linked
// provider reads on every call; the static and dynamic BR Codes; and the log of both.

#include "payments/pix/recebedor.h"
#include "platform/values/money.h"

#include <QString>

#include <functional>

namespace karvo::pix {

class TProvedorPix;

enum TPixAmbienteLoc { ambTeste, ambProducao, ambPreProducao };

class TPixLoc {
public:
    TPixLoc();
    ~TPixLoc();
    TPixLoc(const TPixLoc&) = delete;
    TPixLoc& operator=(const TPixLoc&) = delete;

    QString Name;
    TPixRecebedor Recebedor;
    TPixDadosAutomacao DadosAutomacao;
    THttpProxy Proxy;
    int TimeOut = 90000; // milliseconds; 0 keeps the HTTP client's own
    TPixAmbienteLoc Ambiente = ambTeste;
    QString ArqLOG;
    int NivelLog = 1;
    // Sees every line, masked; setting Tratado keeps it out of the file.
    std::function<void(const QString& ALogLine, bool& Tratado)> QuandoGravarLog;

    TProvedorPix* PSP() const { return psp_; }
    // Links both ways; the previous provider loses its link.
    void setPSP(TProvedorPix* provedor);

    void RegistrarLog(const QString& ALinha, int aNivelLog);

    // With the linked provider's key.
    QString GerarQRCodeEstatico(Money Valor, const QString& infoAdicional = {}, const QString& TxId = {});
    QString GerarQRCodeEstatico(
        const QString& ChavePix, Money Valor, const QString& infoAdicional = {}, const QString& TxId = {});
    QString GerarQRCodeDinamico(const QString& Location, const QString& TxID = {}, Money Valor = {});

    QString ClassName() const { return QStringLiteral("TPixLoc"); }

private:
    friend class TProvedorPix;
    void Log(const QString& linha);
    [[noreturn]] void Falhar(const QString& mensagem);
    QString ErrosDoRecebedor() const;

    TProvedorPix* psp_ = nullptr;
};

// The same component under the name that the charge operations use.
using TComponentePix = TPixLoc;

} // namespace karvo::pix

#pragma once
// The resources of the PIX API that the module uses: payload locations ("/loc"), immediate charges
// ("/cob") and due-date charges ("/cobv"). A call clears its objects, prepares the provider, sends,
// reads the answer on the expected status and otherwise fills Problema; it raises only for missing
// arguments and the provider's own errors.

#include "payments/pix/esquemas.h"

#include <QString>

namespace karvo::pix {

class TProvedorPix;

class TPixEndPoint {
public:
    explicit TPixEndPoint(TProvedorPix* AOwner, const QString& endPoint);
    virtual ~TPixEndPoint() = default;

    TProvedorPix& PSP() const { return *psp_; }
    TPixProblema Problema;
    const QString& EndPoint() const { return endPoint_; }

    virtual void Clear() { Problema.Clear(); }

protected:
    // Sends the prepared call; true on the expected status with an answer that reads, else the
    // problem is filled.
    template <class Resposta> bool Enviar(const QString& method, int esperado, Resposta& resposta);
    // The body as the request of the prepared call.
    void Corpo(const QString& method, std::string corpo);
    // A blank txid is refused before anything is sent.
    static QString TxIdValido(const QString& txid);

private:
    TProvedorPix* psp_;
    QString endPoint_;
};

class TPixEndPointLoc : public TPixEndPoint {
public:
    explicit TPixEndPointLoc(TProvedorPix* AOwner);

    TPixLocationCobSolicitada LocSolicitada;
    TPixLocationCompleta LocCompleta;
    QString CopiaECola;

    void Clear() override;
    bool CriarLocation(const QString& TxId);
    bool ConsultarLocation(const QString& idLocation);
};

class TPixEndPointCob : public TPixEndPoint {
public:
    explicit TPixEndPointCob(TProvedorPix* AOwner);

    TPixCobSolicitada CobSolicitada;
    TPixCobGerada CobGerada;
    TPixCobCompleta CobCompleta;

    void Clear() override;
    bool CriarCobrancaImediata(const QString& TxId);
    bool ConsultarCobrancaImediata(const QString& TxId, int Revisao = 0);
};

class TPixEndPointCobV : public TPixEndPoint {
public:
    explicit TPixEndPointCobV(TProvedorPix* AOwner);

    TPixCobVSolicitada CobVSolicitada;
    TPixCobVGerada CobVGerada;
    TPixCobVRevisada CobVRevisada;

    void Clear() override;
    bool CriarCobranca(const QString& TxId);
    bool RevisarCobranca(const QString& TxId);
};

} // namespace karvo::pix

#pragma once
// PIX on boleto titles: the result of a charge query, which the title hands to its caller.

#include "payments/boleto/pix_titulo.h"
#include "payments/pix/esquemas.h"

#include <QByteArray>
#include <QDateTime>

namespace karvo::cobranca {

class TPagamentoPix {
public:
    QString endToEndId;
    double Valor = 0;
    QDateTime DataHora;
    pix::TPixStatusCobranca Status = pix::stcNENHUM;
    QByteArray Retorno;
};

// Owned by whoever receives it; it shares no object with the title.
class TConsultaImediata {
public:
    TQrCodePIX QrCodePIX;
    pix::TPixCobCompleta CobCompleta;
    TPagamentoPix DadosPagamento;
    QString ConsultaJson, RetornoJson;
};

} // namespace karvo::cobranca

#pragma once
// BR Codes: the EMV merchant-presented QR payload of the Central Bank's PIX arrangement, static
// (with a key) or dynamic (with the payload location), closed by its CRC-16.

#include "platform/values/money.h"

#include <QString>

namespace karvo::pix {

// CRC-16/CCITT-FALSE (polynomial 1021, start FFFF) as four upper-case hexadecimal digits.
QString CRC16BRCode(const QByteArray& dados);

struct TPixQRCodeEstatico {
    QString NomeRecebedor, CidadeRecebedor, CEPRecebedor;
    QString ChavePix;
    Money Valor; // zero leaves the amount to the payer
    QString infoAdicional;
    QString TxId; // "***" when empty
    QString QRCode() const;
};

struct TPixQRCodeDinamico {
    QString NomeRecebedor, CidadeRecebedor, CEPRecebedor;
    QString URL; // the payload location, with or without "https://"
    QString TxId;
    Money Valor;
    QString QRCode() const;
};

} // namespace karvo::pix

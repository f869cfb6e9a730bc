/*
 * Builds the text of static and dynamic PIX codes as nested fields of ID, two-digit length and
 * value. Each QRCode method first makes the account field 26, with the key or the location inside,
 * then adds the fields shared through Comerciante and closes the text with Fechar, which must come
 * last because the checksum covers everything before it. Values that do not fit and missing
 * receiver data raise EPixException.
 */
#include "payments/pix/brcode.h"

#include "payments/pix/excecoes.h"

namespace karvo::pix {
namespace {

const QString kGUI = QStringLiteral("br.gov.bcb.pix");

// One ID-length-value field; the length counts characters and has two digits.
QString Campo(const char* id, const QString& valor)
{
    // The length has only two digits, so 99 is the limit, for nested fields as well. As an
    // example, "58" with "BR" becomes "5802BR".
    if (valor.size() > 99)
        throw EPixException(QStringLiteral("Campo %1 do BR Code excede 99 caracteres").arg(QLatin1StringView(id)));
    return QLatin1StringView(id) + QStringLiteral("%1").arg(valor.size(), 2, 10, QChar(u'0')) + valor;
}

// The fields that both kinds share after the merchant account.
QString Comerciante(const QString& nome, const QString& cidade, const QString& cep, Money valor, const QString& txid)
{
    // Name and city are mandatory fields: a code without them reads in no bank's app.
    QString faltam;
    // Both checks run before the throw, so one message can name both missing fields.
    if (nome.trimmed().isEmpty())
        faltam += QStringLiteral("Nome do Recebedor não informado\r\n");
    if (cidade.trimmed().isEmpty())
        faltam += QStringLiteral("Cidade do Recebedor não informada\r\n");
    if (!faltam.isEmpty())
        throw EPixException(faltam);
    QString s = Campo("52", QStringLiteral("0000")) + Campo("53", QStringLiteral("986"));
    if (valor > Money())
        s += Campo("54", QString::fromStdString(valor.toPlain(2)));
    s += Campo("58", QStringLiteral("BR")) + Campo("59", nome.left(25)) + Campo("60", cidade.left(15));
    if (!cep.isEmpty())
        s += Campo("61", cep);
    // Field 05 sits inside 62: an empty `txid` gives "0503***", seven characters, and so
    // "62070503***".
    s += Campo("62", Campo("05", txid.isEmpty() ? QStringLiteral("***") : txid));
    return s;
}

QString Fechar(const QString& payload)
{
    // The ID and length of the checksum field are part of what the checksum covers, so they are
    // appended before it is computed.
    QString s = payload + QStringLiteral("6304");
    return s + CRC16BRCode(s.toUtf8());
}

} // namespace

// Bitwise, highest bit first. The bytes of "123456789" give "29B1", a handy check after a change;
// smaller values keep their leading zeros.
QString CRC16BRCode(const QByteArray& dados)
{
    quint16 crc = 0xFFFF;
    for (char b : dados) {
        crc ^= quint16(static_cast<unsigned char>(b)) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QChar(u'0')).toUpper();
}

QString TPixQRCodeEstatico::QRCode() const
{
    QString conta = Campo("00", kGUI) + Campo("01", ChavePix);
    // The additional information gives way when the account field would pass its limit.
    int espaco = 99 - conta.size() - 4;
    // QString::left returns the whole string for a negative count, hence the floor of zero.
    QString info = infoAdicional.trimmed().left(std::max(espaco, 0));
    if (!info.isEmpty())
        conta += Campo("02", info);
    return Fechar(Campo("00", QStringLiteral("01")) + Campo("26", conta)
        + Comerciante(NomeRecebedor, CidadeRecebedor, CEPRecebedor, Valor, TxId));
}

QString TPixQRCodeDinamico::QRCode() const
{
    QString url = URL.trimmed();
    for (const char* esquema : {"https://", "http://"}) {
        if (url.startsWith(QLatin1StringView(esquema), Qt::CaseInsensitive))
            url = url.mid(int(qstrlen(esquema)));
    }
    QString conta = Campo("00", kGUI) + Campo("25", url);
    return Fechar(Campo("00", QStringLiteral("01")) + Campo("01", QStringLiteral("12")) + Campo("26", conta)
        + Comerciante(NomeRecebedor, CidadeRecebedor, CEPRecebedor, Valor, TxId));
}

} // namespace karvo::pix

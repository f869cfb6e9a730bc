#include "host/oracle_driver/valores.h"

#include <QtCore/QDateTime>

#include <charconv>

namespace karvo::host::ora {
namespace {

constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26, kFloat4 = 700,
              kFloat8 = 701, kBpchar = 1042, kVarchar = 1043, kDate = 1082, kTime = 1083, kTimestamp = 1114,
              kTimestampTz = 1184, kNumeric = 1700;

QDateTime LeDataHora(QByteArrayView t)
{
    // "2024-12-25 13:45:00[.ffffff][+03]" (DateStyle ISO)
    const QString s = QString::fromLatin1(t.data(), t.size());
    const QDate data = QDate::fromString(s.left(10), Qt::ISODate);
    QTime hora(0, 0);
    if (s.size() >= 19)
        hora = QTime::fromString(s.mid(11, 8), Qt::ISODate);
    if (s.size() > 20 && s[19] == QLatin1Char('.')) {
        int fim = 20;
        while (fim < s.size() && s[fim].isDigit())
            ++fim;
        hora = hora.addMSecs(qRound(QStringView(s).mid(19, fim - 19).toDouble() * 1000));
    }
    return QDateTime(data, hora);
}

} // namespace

QString NumeroExato(QByteArrayView texto)
{
    QString s = QString::fromLatin1(texto.data(), texto.size());
    if (s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e')) && !s.contains(QLatin1Char('E'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

ValorPg ParaServidor(const QVariant& valor)
{
    ValorPg v;
    v.tipoSql = QStringLiteral("text");
    const int id = valor.metaType().id();
    switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        v.tipo = kNumeric;
        v.tipoSql = QStringLiteral("numeric");
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        v.tipo = kTimestamp;
        v.tipoSql = QStringLiteral("timestamp(0)");
        break;
    case QMetaType::QByteArray:
        v.tipo = kBytea;
        v.tipoSql = QStringLiteral("bytea");
        break;
    default:
        break;
    }
    if (valor.isNull())
        return v;
    switch (id) {
    case QMetaType::Double:
    case QMetaType::Float: {
        char buffer[64];
        const auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, valor.toDouble());
        v.texto = erro == std::errc() ? QByteArray(buffer, int(fim - buffer)) : QByteArray::number(valor.toDouble());
        break;
    }
    case QMetaType::Bool:
        v.texto = valor.toBool() ? "1" : "0";
        break;
    case QMetaType::QDate:
        v.texto = valor.toDate().toString(Qt::ISODate).toLatin1();
        break;
    case QMetaType::QDateTime:
        v.texto = valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
        break;
    case QMetaType::QByteArray:
        v.texto = "\\x" + valor.toByteArray().toHex();
        break;
    default:
        v.texto = valor.toString().toUtf8();
        if (v.texto.isEmpty())
            return v; // '' is NULL
        break;
    }
    v.nulo = false;
    return v;
}

QMetaType TipoQt(Oid tipo)
{
    switch (tipo) {
    case kBool:
        return QMetaType::fromType<bool>();
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
        return QMetaType::fromType<qlonglong>();
    case kFloat4:
    case kFloat8:
    case kNumeric:
        return QMetaType::fromType<double>();
    case kDate:
    case kTimestamp:
    case kTimestampTz:
        return QMetaType::fromType<QDateTime>();
    case kTime:
        return QMetaType::fromType<QTime>();
    case kBytea:
        return QMetaType::fromType<QByteArray>();
    default:
        return QMetaType::fromType<QString>();
    }
}

QVariant DoServidor(const char* texto, int tamanho, Oid tipo, QSql::NumericalPrecisionPolicy precisao)
{
    const QByteArrayView t(texto, tamanho);
    switch (tipo) {
    case kBool:
        return QVariant(t == "t");
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
    case kFloat4:
    case kFloat8:
    case kNumeric: {
        if (precisao == QSql::HighPrecision)
            return NumeroExato(t);
        if (tipo == kInt2 || tipo == kInt4 || tipo == kInt8 || tipo == kOid) {
            qlonglong n = 0;
            std::from_chars(texto, texto + tamanho, n);
            return precisao == QSql::LowPrecisionInt32 ? QVariant(int(n)) : QVariant(n);
        }
        double d = 0;
        std::from_chars(texto, texto + tamanho, d);
        if (precisao == QSql::LowPrecisionInt32)
            return QVariant(int(d));
        if (precisao == QSql::LowPrecisionInt64)
            return QVariant(qlonglong(d));
        return QVariant(d);
    }
    case kDate:
    case kTimestamp:
        return LeDataHora(t);
    case kTimestampTz: {
        QDateTime dt = QDateTime::fromString(
            QString::fromLatin1(t.data(), t.size()).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODate);
        return dt.toLocalTime();
    }
    case kTime:
        return QTime::fromString(QString::fromLatin1(t.data(), t.size()).left(8), Qt::ISODate);
    case kBytea: {
        if (t.startsWith("\\x"))
            return QByteArray::fromHex(QByteArray(t.data() + 2, t.size() - 2));
        std::size_t n = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(texto), &n);
        QByteArray dados(reinterpret_cast<const char*>(bytes), int(n));
        PQfreemem(bytes);
        return dados;
    }
    case kBpchar:
    case kVarchar:
    case kText:
    default:
        return QString::fromUtf8(texto, tamanho);
    }
}

} // namespace karvo::host::ora

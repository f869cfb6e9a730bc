#include "host/oracle_driver/valores.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>

#include <charconv>

namespace karvo::host::ora {
namespace {

constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26, kFloat4 = 700,
              kFloat8 = 701, kBpchar = 1042, kVarchar = 1043, kDate = 1082, kTime = 1083, kTimestamp = 1114,
              kTimestampTz = 1184, kNumeric = 1700;

int Digitos(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}

// The local time zone's offset on a day, looked up once per day: building a local date-time asks the
// system's time zone files each time, which would dominate reading a large result.
int DeslocamentoLocal(const QDate& data)
{
    static thread_local QHash<qint64, int> deslocamentos;
    const auto achado = deslocamentos.constFind(data.toJulianDay());
    if (achado != deslocamentos.constEnd())
        return *achado;
    const int segundos = QDateTime(data, QTime(12, 0)).offsetFromUtc();
    deslocamentos.insert(data.toJulianDay(), segundos);
    return segundos;
}

QDateTime LeDataHora(QByteArrayView t)
{
    // "2024-12-25 13:45:00[.ffffff]" (DateStyle ISO)
    if (t.size() < 10 || t[4] != '-' || t[7] != '-')
        return QDateTime::fromString(QString::fromLatin1(t.data(), t.size()), Qt::ISODate);
    const QDate data(Digitos(t.data(), 4), Digitos(t.data() + 5, 2), Digitos(t.data() + 8, 2));
    QTime hora(0, 0);
    if (t.size() >= 19) {
        int ms = 0;
        if (t.size() > 20 && t[19] == '.') {
            int fim = 20;
            while (fim < t.size() && fim < 23 && t[fim] >= '0' && t[fim] <= '9')
                ++fim;
            ms = Digitos(t.data() + 20, fim - 20);
            for (int k = fim - 20; k < 3; ++k)
                ms *= 10;
        }
        hora = QTime(Digitos(t.data() + 11, 2), Digitos(t.data() + 14, 2), Digitos(t.data() + 17, 2), ms);
    }
    return QDateTime(data, hora, Qt::OffsetFromUTC, DeslocamentoLocal(data));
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

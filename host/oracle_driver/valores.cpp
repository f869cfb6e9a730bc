/*
 * Converts values between Qt and the text format of PostgreSQL. ParaServidor gives a bound
 * QVariant its server type and text, DoServidor turns a column's text into a QVariant, and TipoQt
 * names the Qt type for a column. Dates and decimals have fast paths for the usual forms and leave
 * the rest to Qt or from_chars. The only state kept between calls is a cache of time zone offsets,
 * one per thread.
 */
#include "host/oracle_driver/valores.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>

#include <charconv>
#include <limits>

namespace karvo::host::ora {
namespace {

constexpr qint64 kJuliano1970 = 2440588; // the Julian day of 1970-01-01

// Type numbers of PostgreSQL's built-in types, which are fixed across servers and so need no
// catalog lookup.
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26, kFloat4 = 700,
              kFloat8 = 701, kBpchar = 1042, kVarchar = 1043, kDate = 1082, kTime = 1083, kTimestamp = 1114,
              kTimestampTz = 1184, kNumeric = 1700;

// The caller must have checked that the characters are digits and that n is small enough for an
// int. With n = 0 the result is 0.
int Digitos(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
qint64 DiasDesde1970(int ano, int mes, int dia)
{
    // January and February count as months of the year before, so the leap day falls at the end of
    // the counted year and needs no special case.
    ano -= mes <= 2;
    // Division in C++ rounds toward zero, so negative years are shifted first to round down: year
    // -1 gives -400 / 400 = -1, not 0.
    const int era = (ano >= 0 ? ano : ano - 399) / 400;
    const int anoDaEra = ano - era * 400;
    // The day of a year that starts in March: March 1 gives 0 and April 1 gives (153 + 2) / 5 =
    // 31.
    const int diaDoAno = (153 * (mes > 2 ? mes - 3 : mes + 9) + 2) / 5 + dia - 1;
    const int diaDaEra = anoDaEra * 365 + anoDaEra / 4 - anoDaEra / 100 + diaDoAno;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01 the year becomes 1969, era 4, and 4 * 146097 + 135080 - 719468 = 0.
    return qint64(era) * 146097 + diaDaEra - 719468;
}

// The local time zone's offset on a day, looked up once per day: building a local date-time asks the
// system's time zone files each time, which would dominate reading a large result. Rows of a result
// mostly fall on the day of the row before, so that one is checked first.
int DeslocamentoLocal(qint64 dias)
{
    // Thread-local, so no lock is needed. The smallest qint64 marks that no day has been looked up
    // yet.
    static thread_local QHash<qint64, int> deslocamentos;
    static thread_local qint64 ultimoDia = std::numeric_limits<qint64>::min();
    static thread_local int ultimo = 0;
    if (dias == ultimoDia)
        return ultimo;
    auto achado = deslocamentos.constFind(dias);
    // The offset at noon stands for the whole day, so all times of a date get the same one, even
    // when the clocks change on it.
    if (achado == deslocamentos.constEnd())
        achado = deslocamentos.insert(
            dias, QDateTime(QDate::fromJulianDay(dias + kJuliano1970), QTime(12, 0)).offsetFromUtc());
    ultimoDia = dias;
    ultimo = *achado;
    return ultimo;
}

// Does no bounds check: the caller must first make sure that the view reaches de + n.
bool SaoDigitos(QByteArrayView t, int de, int n)
{
    for (int i = de; i < de + n; ++i)
        if (t[i] < '0' || t[i] > '9')
            return false;
    return true;
}

QDateTime LeDataHora(QByteArrayView t)
{
    // "2024-12-25 13:45:00[.ffffff]" (DateStyle ISO)
    const bool data = t.size() >= 10 && t[4] == '-' && t[7] == '-' && SaoDigitos(t, 0, 4) && SaoDigitos(t, 5, 2)
        && SaoDigitos(t, 8, 2);
    const bool hora = t.size() >= 19 && t[10] == ' ' && t[13] == ':' && t[16] == ':' && SaoDigitos(t, 11, 2)
        && SaoDigitos(t, 14, 2) && SaoDigitos(t, 17, 2);
    // Other shapes, such as years of five digits or "infinity", go to Qt's slower parser, which
    // gives an invalid QDateTime for what it cannot read. A date of ten characters alone passes
    // and means midnight.
    if (!data || (t.size() > 10 && !hora))
        return QDateTime::fromString(QString::fromLatin1(t.data(), t.size()), Qt::ISODate);
    const int ano = Digitos(t.data(), 4), mes = Digitos(t.data() + 5, 2), dia = Digitos(t.data() + 8, 2);
    if (mes < 1 || mes > 12 || dia < 1 || dia > 31)
        return QDateTime::fromString(QString::fromLatin1(t.data(), t.size()), Qt::ISODate);
    qint64 segundos = 0;
    int ms = 0;
    if (hora) {
        segundos = Digitos(t.data() + 11, 2) * 3600 + Digitos(t.data() + 14, 2) * 60 + Digitos(t.data() + 17, 2);
        if (t.size() > 20 && t[19] == '.') {
            // At most three decimals are read and the rest cut off, not rounded. Short fractions
            // are scaled up: ".5" reads 5 and becomes 500 ms, and ".123456" becomes 123 ms.
            int fim = 20;
            while (fim < t.size() && fim < 23 && t[fim] >= '0' && t[fim] <= '9')
                ++fim;
            ms = Digitos(t.data() + 20, fim - 20);
            for (int k = fim - 20; k < 3; ++k)
                ms *= 10;
        }
    }
    // The wall-clock time in the local offset of its day, as QDateTime(date, time, OffsetFromUTC, offset)
    // has it, without its calendar arithmetic.
    const qint64 dias = DiasDesde1970(ano, mes, dia);
    const int deslocamento = DeslocamentoLocal(dias);
    // Subtracting the offset gives the UTC instant, and attaching the same offset below brings the
    // wall clock back. At -10800 seconds, 1970-01-01 00:00 becomes 10800000 ms, 03:00 in UTC, and
    // still shows as 00:00.
    const qint64 instante = ((dias * 86400 + segundos) - deslocamento) * 1000 + ms;
    return deslocamento == 0 ? QDateTime::fromMSecsSinceEpoch(instante, Qt::UTC)
                             : QDateTime::fromMSecsSinceEpoch(instante, Qt::OffsetFromUTC, deslocamento);
}

// The server's exact decimal text as the nearest double. Up to 2^53 the digits are an exact double, and
// so is a power of ten up to 10^22: one division then rounds once, as from_chars does. Anything else
// (more digits, an exponent, NaN) goes to from_chars.
double LeReal(const char* texto, int tamanho)
{
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13,
        1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = texto;
    const char* fim = texto + tamanho;
    const bool negativo = p < fim && *p == '-';
    if (negativo)
        ++p;
    quint64 mantissa = 0;
    // decimais is -1 until the point is seen, then counts the digits after it. "-12.50" gives
    // mantissa 1250 and decimais 2, so 1250 / 100 = 12.5, negated at the end.
    int digitos = 0, decimais = -1;
    for (; p < fim; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            // Nineteen digits always fit in a quint64 and twenty may not. Breaking here leaves p
            // before fim, which rules out the fast path.
            if (++digitos > 19)
                break;
            mantissa = mantissa * 10 + quint64(c - '0');
            if (decimais >= 0)
                ++decimais;
        } else if (c == '.' && decimais < 0) {
            decimais = 0;
        } else {
            break;
        }
    }
    if (p == fim && digitos > 0 && digitos <= 19 && mantissa <= (quint64(1) << 53) && decimais <= 22) {
        const double d = decimais > 0 ? double(mantissa) / kPotencias[decimais] : double(mantissa);
        return negativo ? -d : d;
    }
    double d = 0;
    // Starts again from the beginning of the text, sign included. If nothing can be read, d stays
    // 0.
    std::from_chars(texto, texto + tamanho, d);
    return d;
}

} // namespace

QString NumeroExato(QByteArrayView texto)
{
    QString s = QString::fromLatin1(texto.data(), texto.size());
    // Zeros are removed only after a decimal point: "1.500" gives 1.5 and "2.00" gives 2, but
    // "100" is untouched. With an exponent the last zeros belong to the exponent, so that text is
    // left alone.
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
    // The type is chosen before the null test, so a null number or date still goes out with its
    // own type instead of as text.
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
        // to_chars writes the shortest text that reads back as the same double, so 0.1 is sent as
        // 0.1 and not with 17 digits.
        const auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, valor.toDouble());
        v.texto = erro == std::errc() ? QByteArray(buffer, int(fim - buffer)) : QByteArray::number(valor.toDouble());
        break;
    }
    case QMetaType::Bool:
        // Sent as 1 or 0 because the declared type is numeric, which does not accept true or
        // false.
        v.texto = valor.toBool() ? "1" : "0";
        break;
    case QMetaType::QDate:
        v.texto = valor.toDate().toString(Qt::ISODate).toLatin1();
        break;
    case QMetaType::QDateTime:
        // Uses the clock time as the value shows it, with no zone conversion, and drops the
        // milliseconds to match timestamp(0).
        v.texto = valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
        break;
    case QMetaType::QByteArray:
        // A byte array that is empty but not null is sent as \x, an empty value, unlike empty text
        // below, which returns as NULL.
        v.texto = "\\x" + valor.toByteArray().toHex();
        break;
    default:
        v.texto = valor.toString().toUtf8();
        if (v.texto.isEmpty())
            return v; // '' is NULL
        break;
    }
    // Reached only with a real value; the early returns for null and for empty text skip it.
    v.nulo = false;
    return v;
}

// Must agree with what DoServidor returns when no other precision is asked for. A plain date maps
// to QDateTime because DoServidor reads dates and timestamps with the same function.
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
        // Tested before the types are told apart, so under HighPrecision integers too come back as
        // text, and no digit is lost in a double.
        if (precisao == QSql::HighPrecision)
            return NumeroExato(t);
        if (tipo == kInt2 || tipo == kInt4 || tipo == kInt8 || tipo == kOid) {
            qlonglong n = 0;
            std::from_chars(texto, texto + tamanho, n);
            return precisao == QSql::LowPrecisionInt32 ? QVariant(int(n)) : QVariant(n);
        }
        const double d = LeReal(texto, tamanho);
        // The conversion cuts the fraction instead of rounding: 2.9 gives 2 and -2.9 gives -2.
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
        // Qt's ISO format expects a T between date and time where the server writes a blank. The
        // offset in the text fixes the instant, which is then shown in local time.
        QDateTime dt = QDateTime::fromString(
            QString::fromLatin1(t.data(), t.size()).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODate);
        return dt.toLocalTime();
    }
    case kTime:
        // Keeps only HH:mm:ss: "13:45:00.25" becomes 13:45:00.
        return QTime::fromString(QString::fromLatin1(t.data(), t.size()).left(8), Qt::ISODate);
    case kBytea: {
        if (t.startsWith("\\x"))
            return QByteArray::fromHex(QByteArray(t.data() + 2, t.size() - 2));
        std::size_t n = 0;
        // The escape form of bytea, told by the absence of \x. libpq reads up to the terminating
        // zero and not up to tamanho, so texto must be zero-terminated. The buffer belongs to
        // libpq: the bytes are copied before PQfreemem releases it.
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

// Server texts as Qt values: numbers to the nearest double, date-times in the local offset of their day.
#include "host/oracle_driver/valores.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace karvo::host::ora;

namespace {

constexpr Oid kNumeric = 1700, kFloat8 = 701, kDate = 1082, kTimestamp = 1114;

// Passes the byte count explicitly. LowPrecisionDouble asks for numerics as doubles, so a case
// that needs another policy calls DoServidor directly.
QVariant Le(const char* texto, Oid tipo)
{
    return DoServidor(texto, int(std::strlen(texto)), tipo, QSql::LowPrecisionDouble);
}

} // namespace

TEST(ValoresDoServidor, NumerosViramODoubleMaisProximo)
{
    // The compiler's reading of each literal is the reference.
    const struct {
        const char* texto;
        double esperado;
    } casos[] = {
        {"16.08", 16.08},
        {"-123.4500", -123.45},
        {"0.0025", 0.0025},
        {"12345", 12345.0},
        {"9007199254740992", 9007199254740992.0},
        {"9007199254740993", 9007199254740993.0}, // past 2^53: rounds to even
        {"123456789012.3456789", 123456789012.3456789},
        {"0.1234567890123456789012345", 0.1234567890123456789012345},
        {"99999999999999.9999", 99999999999999.9999},
        {"1e-05", 1e-05},
    };
    for (const auto& c : casos) {
        // Exact equality on purpose: EXPECT_DOUBLE_EQ would let a result a few last-place units
        // off pass as the nearest double.
        EXPECT_EQ(Le(c.texto, kNumeric).toDouble(), c.esperado) << c.texto;
        EXPECT_EQ(Le(c.texto, kFloat8).toDouble(), c.esperado) << c.texto;
    }
    // NaN compares unequal even to itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(Le("NaN", kNumeric).toDouble()));
    // Under HighPrecision the digits are checked as text, with the trailing zeros gone; 7 is the
    // length of "16.0800".
    EXPECT_EQ(DoServidor("16.0800", 7, kNumeric, QSql::HighPrecision).toString(), QStringLiteral("16.08"));
}

TEST(ValoresDoServidor, DatasEHorasNoDeslocamentoLocalDoDia)
{
    // The expected values are in the machine's local zone. A fraction is read by place, not as a
    // count: .12 is 120 ms, and .123456 keeps 123 ms.
    const struct {
        const char* texto;
        Oid tipo;
        QDateTime esperado;
    } casos[] = {
        {"2024-03-05 13:45:07.12", kTimestamp, QDateTime(QDate(2024, 3, 5), QTime(13, 45, 7, 120))},
        {"2024-03-05 13:45:07.123456", kTimestamp, QDateTime(QDate(2024, 3, 5), QTime(13, 45, 7, 123))},
        {"1969-12-31 23:59:59", kTimestamp, QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59))},
        {"1600-03-01 00:00:00", kTimestamp, QDateTime(QDate(1600, 3, 1), QTime(0, 0))},
        {"2000-02-29", kDate, QDateTime(QDate(2000, 2, 29), QTime(0, 0))},
        {"2100-12-31", kDate, QDateTime(QDate(2100, 12, 31), QTime(0, 0))},
    };
    for (const auto& c : casos) {
        const QDateTime lido = Le(c.texto, c.tipo).toDateTime();
        EXPECT_EQ(lido, c.esperado) << c.texto;
        // QDateTime's == compares instants, so a value with the wrong offset could still be equal;
        // offset, date and time are therefore checked separately.
        EXPECT_EQ(lido.offsetFromUtc(), c.esperado.offsetFromUtc()) << c.texto;
        EXPECT_EQ(lido.date(), c.esperado.date()) << c.texto;
        EXPECT_EQ(lido.time(), c.esperado.time()) << c.texto;
    }
    EXPECT_FALSE(Le("infinity", kTimestamp).toDateTime().isValid());
}

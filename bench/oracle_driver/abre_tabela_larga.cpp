// Opening 20,000 rows of 150 columns through the driver, against the same statement on bare libpq.
#include "tests/support/banco_de_teste.h"

#include <libpq-fe.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <cstdio>
#include <cstring>

namespace {

// Sets the rows CriaTabela inserts and the count ComDriver insists on reading back; the 20000x150
// in the printed names is plain text and does not follow it.
constexpr int kLinhas = 20000;

// 150 columns as an ERP's wide query has them: amounts, codes, texts and dates.
QString CriaTabela()
{
    QStringList colunas, valores;
    for (int c = 0; c < 150; ++c) {
        const QString nome = QStringLiteral("c%1").arg(c);
        // The four types take turns, so each row mixes their conversions. For g = 1, c0 holds
        // 1.3700, c1 holds 2, c2 holds 'Produto 1 coluna 2' and c3 holds 2024-01-01 08:01:00.
        switch (c % 4) {
        case 0:
            colunas << nome + QStringLiteral(" numeric(14,4)");
            valores << QStringLiteral("round((g * 1.37 + %1)::numeric, 4)").arg(c);
            break;
        case 1:
            colunas << nome + QStringLiteral(" numeric(10)");
            valores << QStringLiteral("g + %1").arg(c);
            break;
        case 2:
            colunas << nome + QStringLiteral(" varchar(40)");
            valores << QStringLiteral("'Produto ' || g || ' coluna %1'").arg(c);
            break;
        default:
            colunas << nome + QStringLiteral(" timestamp(0)");
            valores << QStringLiteral("timestamp '2024-01-01 08:00:00' + g * interval '1 minute'");
            break;
        }
    }
    return QStringLiteral("CREATE SCHEMA bench; CREATE TABLE bench.larga (%1); "
                          "INSERT INTO bench.larga SELECT %2 FROM generate_series(1, %3) g; ANALYZE bench.larga;")
        .arg(colunas.join(QLatin1String(", ")), valores.join(QLatin1String(", ")))
        .arg(kLinhas);
}

long PicoDeMemoriaKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // VmHWM is the peak resident size and does not fall when memory is freed. From "VmHWM: 51200
    // kB" the text after the colon is trimmed and split at the space, giving 51200.
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith("VmHWM:"))
            return linha.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

double ComLibpq(const karvo::test::BancoDeTeste& banco)
{
    // These arrays have to outlive the connect call, because valores holds bare pointers into
    // them.
    const QByteArray host = banco.servidor().toUtf8(), nome = banco.nome().toUtf8();
    const char* chaves[] = {"host", "dbname", "user", nullptr};
    const char* valores[] = {host.constData(), nome.constData(), "karvo_admin", nullptr};
    PGconn* conexao = PQconnectdbParams(chaves, valores, 0);
    QElapsedTimer relogio;
    // Started after connecting, so the time covers the statement and the reading of its values.
    relogio.start();
    PGresult* r = PQexec(conexao, "SELECT * FROM bench.larga");
    std::size_t bytes = 0;
    for (int i = 0; i < PQntuples(r); ++i)
        for (int c = 0; c < PQnfields(r); ++c)
            bytes += std::strlen(PQgetvalue(r, i, c));
    const double ms = relogio.nsecsElapsed() / 1e6;
    PQclear(r);
    PQfinish(conexao);
    // A failed connection or statement has no tuples to walk, so bytes stays 0 and the run ends
    // here instead of giving a flattering time.
    if (bytes == 0)
        throw std::runtime_error("libpq read nothing");
    return ms;
}

double ComDriver(karvo::test::BancoDeTeste& banco)
{
    QSqlQuery q(banco.admin());
    q.setForwardOnly(true);
    QElapsedTimer relogio;
    relogio.start();
    if (!q.exec(QStringLiteral("SELECT * FROM BENCH.LARGA")))
        throw std::runtime_error(q.lastError().text().toStdString());
    int linhas = 0;
    // Taken once before the loop, since record() builds a whole QSqlRecord on each call.
    const int colunas = q.record().count();
    while (q.next()) {
        for (int c = 0; c < colunas; ++c)
            (void)q.value(c);
        ++linhas;
    }
    if (linhas != kLinhas)
        throw std::runtime_error("the driver read a wrong number of rows");
    return relogio.nsecsElapsed() / 1e6;
}

} // namespace

int main()
{
    karvo::test::BancoDeTeste banco;
    banco.executaAdmin(CriaTabela());
    // Read once the table exists, so the growth printed below comes from the three rounds, libpq's
    // complete result included.
    const long antes = PicoDeMemoriaKb();
    double libpq = 1e300, driver = 1e300;
    for (int vez = 0; vez < 3; ++vez) {
        libpq = std::min(libpq, ComLibpq(banco));
        driver = std::min(driver, ComDriver(banco));
    }
    const double mb = (PicoDeMemoriaKb() - antes) / 1024.0;
    // Each line gives a name, the measured figure and the one to hold it against. With libpq at
    // 400 ms and the driver at 600, the first two print 600 against 800 and 1.50 against 2.
    std::printf("oracle_driver_20000x150_ms %.0f %.0f\n", driver, 2 * libpq);
    std::printf("oracle_driver_20000x150_vs_libpq %.2f 2\n", driver / libpq);
    std::printf("oracle_driver_20000x150_mb %.0f 250\n", mb);
    return 0;
}

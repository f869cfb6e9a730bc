// Opening 20,000 rows of 150 columns through TQuery against the same statement through bare libpq:
// time and peak memory.
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "tests/support/banco_de_teste.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtSql/QSqlQuery>

#include <libpq-fe.h>

#include <cstdio>
#include <ctime>
#include <fstream>

namespace {

constexpr int kLinhas = 20000;
constexpr int kColunas = 150;

// The table: numbers with decimals, codes, texts and dates in turn.
QString CriaTabela()
{
    QStringList colunas;
    for (int c = 1; c <= kColunas; ++c) {
        switch (c % 4) {
        case 0:
            colunas << QStringLiteral("(g * %1 + 0.25)::numeric(14,4) c%1").arg(c);
            break;
        case 1:
            colunas << QStringLiteral("(g + %1)::numeric(10) c%1").arg(c);
            break;
        case 2:
            colunas << QStringLiteral("('Produto ' || g || ' coluna %1')::varchar(40) c%1").arg(c);
            break;
        default:
            colunas << QStringLiteral("(timestamp '2024-01-01' + g * interval '1 minute')::timestamp(0) c%1").arg(c);
            break;
        }
    }
    return QStringLiteral("create table karvo.bench_linhas as select ") + colunas.join(QStringLiteral(", "))
        + QStringLiteral(" from generate_series(1, %1) g").arg(kLinhas);
}

// Resets the peak resident size, so that the next reading is the peak of what follows.
void ZeraPico()
{
    std::ofstream(("/proc/self/clear_refs")) << "5";
}

double PicoMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("VmHWM:"))
            return linha.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

double AtualMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("VmRSS:"))
            return linha.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// The process's own processor time, which a busy machine disturbs less than the clock on the wall.
double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace

int main()
{
    using namespace karvo;
    test::BancoDeTeste banco;
    banco.executaAdmin(CriaTabela());
    const QString sql = QStringLiteral("select * from karvo.bench_linhas");

    // Bare libpq: the whole result in one go, the way a client that only reads would take it.
    const QByteArray host = banco.servidor().toUtf8(), nome = banco.nome().toUtf8();
    const char* chaves[] = {"host", "dbname", "user", nullptr};
    const char* valores[] = {host.constData(), nome.constData(), "karvo_admin", nullptr};
    PGconn* pg = PQconnectdbParams(chaves, valores, 0);
    if (PQstatus(pg) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(pg));
        return 1;
    }
    double melhorPg = 1e9, melhorDriver = 1e9, melhorQuery = 1e9, memoria = 0;
    double cpuPg = 1e9, cpuDriver = 1e9, cpuQuery = 1e9, leitura = 0;
    QSqlDatabase conexao = banco.admin();
    TDatabase db;
    db.SetHandle(&conexao);
    // Best of three rounds; KARVO_BENCH_RODADAS asks for more when measuring a change.
    const int rodadas = std::max(3, qEnvironmentVariableIntValue("KARVO_BENCH_RODADAS"));
    for (int rodada = 0; rodada < rodadas; ++rodada) {
        QElapsedTimer t;
        t.start();
        double cpu = CpuMs();
        PGresult* r = PQexec(pg, sql.toUtf8().constData());
        if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) != kLinhas) {
            std::fprintf(stderr, "libpq: %s", PQresultErrorMessage(r));
            return 1;
        }
        melhorPg = std::min(melhorPg, t.nsecsElapsed() / 1e6);
        cpuPg = std::min(cpuPg, CpuMs() - cpu);
        PQclear(r);

        {
            // The driver alone, every value read once: what TQuery itself adds is the rest.
            t.restart();
            cpu = CpuMs();
            QSqlQuery nua(conexao);
            nua.setForwardOnly(true);
            nua.exec(sql);
            qint64 n = 0;
            while (nua.next())
                for (int i = 0; i < kColunas; ++i)
                    n += nua.value(i).isValid();
            if (n != qint64(kLinhas) * kColunas)
                return 1;
            melhorDriver = std::min(melhorDriver, t.nsecsElapsed() / 1e6);
            cpuDriver = std::min(cpuDriver, CpuMs() - cpu);
        }
        const double antes = AtualMb();
        ZeraPico();
        t.restart();
        cpu = CpuMs();
        TQuery q;
        q.SQL().Add(sql);
        q.Open();
        melhorQuery = std::min(melhorQuery, t.nsecsElapsed() / 1e6);
        cpuQuery = std::min(cpuQuery, CpuMs() - cpu);
        if (q.RecordCount() != kLinhas || q.FieldCount() != kColunas) {
            std::fprintf(stderr, "TQuery: %d rows, %d columns\n", q.RecordCount(), q.FieldCount());
            return 1;
        }
        memoria = std::max(memoria, PicoMb() - antes);
        if (rodada + 1 == rodadas) {
            // Opening leaves the cells where the driver keeps them; this is what reading all of them costs.
            t.restart();
            qint64 n = 0;
            for (q.First(); !q.Eof(); q.Next())
                for (int i = 0; i < kColunas; ++i)
                    n += q.Fields(i).Value().isValid();
            leitura = t.nsecsElapsed() / 1e6;
            if (n != qint64(kLinhas) * kColunas)
                return 1;
        }
    }
    PQfinish(pg);
    std::printf("# libpq %.0f ms, the driver's values %.0f ms, TQuery %.0f ms\n", melhorPg, melhorDriver, melhorQuery);
    std::printf("# processor time of this process: libpq %.0f ms, the driver's values %.0f ms, TQuery %.0f ms\n", cpuPg,
        cpuDriver, cpuQuery);
    std::printf("# then reading every cell once through TQuery's fields: %.0f ms\n", leitura);
    std::printf("query_open_vs_libpq %.2f 2\n", melhorQuery / melhorPg);
    std::printf("query_open_vs_driver %.2f 1.25\n", melhorQuery / melhorDriver);
    std::printf("query_open_mb %.0f 250\n", memoria);
    return 0;
}

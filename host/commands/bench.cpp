// `./run bench`: runs every benchmark program and fails when a measure is over its limit.
#include "host/commands.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <cstdio>

namespace karvo::host {
namespace {

struct Medida {
    QString nome;
    double valor = 0, limite = 0;
};

// A measure line is "name value limit"; anything else a program prints is passed through.
std::optional<Medida> LeMedida(const QString& linha)
{
    const QStringList partes = linha.split(u' ', Qt::SkipEmptyParts);
    if (partes.size() != 3)
        return std::nullopt;
    bool valorOk = false, limiteOk = false;
    Medida m{partes[0], partes[1].toDouble(&valorOk), partes[2].toDouble(&limiteOk)};
    if (!valorOk || !limiteOk)
        return std::nullopt;
    return m;
}

// Benchmarks on the database work on copies of the test template, in the test server of this build,
// which is held while they run and stopped after them when no test run holds it either.
class ServidorDeTeste {
public:
    ServidorDeTeste() { ok_ = TestDb(QStringLiteral("setup")); }
    ~ServidorDeTeste() { TestDb(QStringLiteral("cleanup")); }
    bool ok() const { return ok_; }

private:
    static bool TestDb(const QString& comando)
    {
        QProcess processo;
        processo.setProcessChannelMode(QProcess::ForwardedChannels);
        processo.start(
            QStringLiteral(KARVO_SOURCE_DIR "/tools/test-db"), {comando, QStringLiteral(KARVO_BUILD_DIR "/testdb")});
        return processo.waitForFinished(600'000) && processo.exitStatus() == QProcess::NormalExit
            && processo.exitCode() == 0;
    }
    bool ok_ = false;
};

int RodaBenchmarks(const QStringList& filtros)
{
    // The build writes the list; KARVO_BENCHMARKS names another one.
    QFile lista(qEnvironmentVariable("KARVO_BENCHMARKS", QStringLiteral(KARVO_BUILD_DIR "/benchmarks.txt")));
    QStringList programas;
    if (lista.open(QIODevice::ReadOnly))
        programas = QString::fromUtf8(lista.readAll()).split(u'\n', Qt::SkipEmptyParts);
    programas.removeIf([&](const QString& programa) {
        return !filtros.isEmpty()
            && std::none_of(filtros.begin(), filtros.end(), [&](const QString& f) { return programa.contains(f); });
    });
    int falhas = 0, medidas = 0;
    std::optional<ServidorDeTeste> servidor;
    if (!programas.isEmpty()) {
        servidor.emplace();
        if (!servidor->ok()) {
            std::puts("the test database server did not start");
            return 1;
        }
        qputenv("KARVO_TEST_PGHOST", KARVO_BUILD_DIR "/testdb/socket");
    }
    for (const QString& programa : programas) {
        QProcess processo;
        processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processo.start(programa, {});
        if (!processo.waitForFinished(-1) || processo.exitStatus() != QProcess::NormalExit
            || processo.exitCode() != 0) {
            std::printf("%s failed (exit %d)\n", qPrintable(programa), processo.exitCode());
            ++falhas;
        }
        for (const QString& linha :
            QString::fromUtf8(processo.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
            const auto medida = LeMedida(linha);
            if (!medida) {
                std::printf("%s\n", qPrintable(linha));
                continue;
            }
            ++medidas;
            const bool acima = medida->valor > medida->limite;
            falhas += acima;
            std::printf("%s %g %g%s\n", qPrintable(medida->nome), medida->valor, medida->limite, acima ? "  OVER" : "");
        }
        std::fflush(stdout);
    }
    std::printf("%d measures, %d over the limit or failed\n", medidas, falhas);
    return falhas == 0 ? 0 : 1;
}

Registra registro{{QStringLiteral("bench"),
    QStringLiteral("bench [NAME...]  runs the benchmarks; fails when one is over its limit"), RodaBenchmarks}};

} // namespace
} // namespace karvo::host

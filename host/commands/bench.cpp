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

int RodaBenchmarks(const QStringList& filtros)
{
    QFile lista(QStringLiteral(KARVO_BUILD_DIR "/benchmarks.txt"));
    QStringList programas;
    if (lista.open(QIODevice::ReadOnly))
        programas = QString::fromUtf8(lista.readAll()).split(u'\n', Qt::SkipEmptyParts);
    int falhas = 0, medidas = 0;
    for (const QString& programa : programas) {
        if (!filtros.isEmpty()
            && std::none_of(filtros.begin(), filtros.end(), [&](const QString& f) { return programa.contains(f); }))
            continue;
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
    QStringLiteral("[NAME...]  runs the benchmarks; fails when one is over its limit"), RodaBenchmarks}};

} // namespace
} // namespace karvo::host

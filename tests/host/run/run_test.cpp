// The development host's command line: the subcommand list and the benchmark runner's verdict.
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Saida {
    int codigo = -1;
    QString texto;
};

Saida Roda(const QStringList& argumentos, const QString& listaDeBenchmarks = {})
{
    QProcess host;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!listaDeBenchmarks.isEmpty())
        ambiente.insert(QStringLiteral("KARVO_BENCHMARKS"), listaDeBenchmarks);
    host.setProcessEnvironment(ambiente);
    host.start(QStringLiteral(KARVO_HOST_PROGRAM), argumentos);
    host.waitForFinished(60'000);
    return {host.exitCode(), QString::fromUtf8(host.readAllStandardOutput())};
}

// A benchmark program that prints the given lines.
QString Benchmark(const QTemporaryDir& pasta, const QString& nome, const QString& linhas)
{
    const QString arquivo = pasta.filePath(nome);
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\nprintf '" + linhas.toUtf8() + "'\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return arquivo;
}

QString Lista(const QTemporaryDir& pasta, const QStringList& programas)
{
    QFile f(pasta.filePath(QStringLiteral("benchmarks.txt")));
    f.open(QIODevice::WriteOnly);
    f.write(programas.join(u'\n').toUtf8() + '\n');
    return f.fileName();
}

TEST(Run, AjudaListaOsSubcomandos)
{
    const Saida s = Roda({QStringLiteral("--help")});
    EXPECT_EQ(s.codigo, 0);
    EXPECT_TRUE(s.texto.contains(QStringLiteral("bench [NAME...]"))) << s.texto.toStdString();
    EXPECT_TRUE(s.texto.contains(QStringLiteral("opens the order list"))) << s.texto.toStdString();
}

TEST(Run, BenchFalhaQuandoUmaMedidaPassaDoLimite)
{
    QTemporaryDir pasta;
    const QString dentro
        = Benchmark(pasta, QStringLiteral("abre_consulta"), QStringLiteral("aquecendo\\nabre_20000_linhas 1.4 2\\n"));
    const QString acima
        = Benchmark(pasta, QStringLiteral("pinta_grade"), QStringLiteral("pinta_20000_linhas 1.6 1.5\\n"));

    const Saida ok = Roda({QStringLiteral("bench")}, Lista(pasta, {dentro}));
    EXPECT_EQ(ok.codigo, 0) << ok.texto.toStdString();
    EXPECT_TRUE(ok.texto.contains(QStringLiteral("abre_20000_linhas 1.4 2\n"))) << ok.texto.toStdString();
    EXPECT_TRUE(ok.texto.contains(QStringLiteral("aquecendo"))) << ok.texto.toStdString();

    const Saida falha = Roda({QStringLiteral("bench")}, Lista(pasta, {dentro, acima}));
    EXPECT_EQ(falha.codigo, 1) << falha.texto.toStdString();
    EXPECT_TRUE(falha.texto.contains(QStringLiteral("pinta_20000_linhas 1.6 1.5  OVER"))) << falha.texto.toStdString();

    // A name picks the programs to run; the one over its limit is left out.
    EXPECT_EQ(Roda({QStringLiteral("bench"), QStringLiteral("abre")}, Lista(pasta, {dentro, acima})).codigo, 0);
}

TEST(Run, BenchQueFalhaReprova)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("quebra"));
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\necho 'abre 1 2'\nexit 3\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(Roda({QStringLiteral("bench")}, Lista(pasta, {arquivo})).codigo, 1);
}

} // namespace

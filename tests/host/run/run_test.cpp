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

// What a scanner reads from every page of a PDF rendered at 300 dpi, one symbol a line.
QStringList Simbolos(const QString& pdf)
{
    const QString base = pdf + QStringLiteral("-pagina");
    QProcess::execute(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
            base});
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), base + QStringLiteral(".png")});
    zbar.waitForFinished(60'000);
    QStringList r = QString::fromUtf8(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    r.sort();
    return r;
}

TEST(Run, BoletoComPixTrazOQrCodeDaCobranca)
{
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("boleto.pdf"));
    const Saida s = Roda({QStringLiteral("boleto"), QStringLiteral("341"), pdf, QStringLiteral("--pix")});
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    const QStringList linhas = s.texto.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2) << s.texto.toStdString();
    const QString& codigo = linhas[0];
    const QString& brCode = linhas[1];
    // A dynamic BR Code: payload format 01, point of initiation 12 (one payment), the location under the
    // PIX arrangement, and the CRC field closing it.
    EXPECT_TRUE(brCode.startsWith(QStringLiteral("000201010212"))) << brCode.toStdString();
    EXPECT_TRUE(brCode.contains(QStringLiteral("br.gov.bcb.pix2559pix.example.com/qr/v2/cobv/")))
        << brCode.toStdString();
    EXPECT_EQ(brCode.mid(brCode.size() - 8, 4), QStringLiteral("6304"));

    // The payer's receipt and the compensation stub each carry the QR code; the barcode is on the stub.
    QStringList esperado{
        QStringLiteral("I2/5:") + codigo, QStringLiteral("QR-Code:") + brCode, QStringLiteral("QR-Code:") + brCode};
    esperado.sort();
    EXPECT_EQ(Simbolos(pdf).join(u'\n').toStdString(), esperado.join(u'\n').toStdString());

    // Without the option the page has the barcode alone.
    const Saida semPix = Roda({QStringLiteral("boleto"), QStringLiteral("341"), pdf});
    ASSERT_EQ(semPix.codigo, 0);
    EXPECT_EQ(Simbolos(pdf).join(u'\n').toStdString(),
        QString(QStringLiteral("I2/5:") + semPix.texto.trimmed()).toStdString());
}

} // namespace

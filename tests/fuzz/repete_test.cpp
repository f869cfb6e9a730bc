// Replays every committed corpus file through its target, as built by the ordinary compiler: the inputs
// the fuzzer found and the seeds keep their contract without the fuzzer.

#include "alvos.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <gtest/gtest.h>

namespace karvo::fuzz {
void PrintTo(const AlvoNomeado& alvo, std::ostream* saida)
{
    *saida << alvo.nome;
}
} // namespace karvo::fuzz

namespace {

using karvo::fuzz::AlvoNomeado;

class Corpus : public testing::TestWithParam<AlvoNomeado> { };

TEST_P(Corpus, CadaArquivoCumpreOContrato)
{
    karvo::fuzz::PreparaAmbiente();
    const QDir pasta(QStringLiteral(KARVO_FUZZ_CORPUS "/") + QLatin1String(GetParam().nome));
    const QStringList arquivos = pasta.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(arquivos.isEmpty()) << "sem corpus em " << pasta.path().toStdString();
    for (const QString& nome : arquivos) {
        QFile arquivo(pasta.filePath(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
        const QByteArray dados = arquivo.readAll();
        // Named before it runs: a broken contract aborts the program.
        std::fprintf(stderr, "%s/%s\n", GetParam().nome, nome.toUtf8().constData());
        EXPECT_EQ(
            GetParam().alvo(reinterpret_cast<const std::uint8_t*>(dados.constData()), std::size_t(dados.size())), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Alvos, Corpus, testing::ValuesIn(karvo::fuzz::Alvos().begin(), karvo::fuzz::Alvos().end()),
    [](const testing::TestParamInfo<AlvoNomeado>& info) { return std::string(info.param.nome); });

} // namespace

// Return files mangled at random: every one must end in a user error or a reading, never in a crash or
// another kind of exception. Run under the sanitizers as well (the sanitize preset).
#include "apoio.h"

#include "payments/cnab/ansi.h"

#include <gtest/gtest.h>

#include <random>

using namespace apoio;

namespace {

QStringList Retorno341()
{
    const QString detalhe = Registro(400)
                                .poe(1,
                                    u"1"
                                    u"02"
                                    u"12345678000195"
                                    u"0057"
                                    u"00"
                                    u"12345"
                                    u"6"_qs)
                                .poe(63, u"00000123"_qs)
                                .poe(109, u"06"_qs)
                                .poe(153, QString(13, u'0'))
                                .poe(174, u"01"_qs)
                                .poe(176, QString(13, u'0'))
                                .poe(215, QString(78, u'0'))
                                .poe(296, u"160124"_qs);
    return {Registro(400).poe(1, u"02RETORNO01COBRANCA"_qs).poe(77, u"341"_qs).poe(95, u"150124"_qs).poe(109, u"1"_qs),
        detalhe, detalhe, Registro(400).poe(1, u"9"_qs)};
}

QStringList Retorno104de240()
{
    const QString t = Registro(240)
                          .poe(14, u"T"_qs)
                          .poe(16, u"06"_qs)
                          .poe(74, u"10062024" + QString(15, u'0'))
                          .poe(199, QString(15, u'0'));
    const QString u = Registro(240)
                          .poe(14, u"U"_qs)
                          .poe(18, QString(60, u'0'))
                          .poe(108, QString(30, u'0'))
                          .poe(146, u"16062024"_qs);
    return {Registro(240).poe(1, u"104"_qs).poe(8, u"0"_qs).poe(143, u"2"_qs),
        Registro(240)
            .poe(9, u"T01"_qs)
            .poe(184,
                u"00000001"
                u"15012024"_qs),
        t, u, t, u, Registro(240).poe(8, u"5"_qs), Registro(240).poe(8, u"9"_qs)};
}

QByteArray Bytes(const QStringList& linhas)
{
    QByteArray b;
    for (const QString& l : linhas)
        b += ParaAnsi(l) + "\r\n";
    return b;
}

QByteArray Muta(QByteArray b, std::mt19937& g)
{
    const int vezes = 1 + static_cast<int>(g() % 8);
    for (int i = 0; i < vezes && !b.isEmpty(); ++i) {
        const auto pos = static_cast<qsizetype>(g() % static_cast<unsigned>(b.size()));
        switch (g() % 7) {
        case 0:
            b[pos] = static_cast<char>(g());
            break; // any byte
        case 1:
            b[pos] = "0123456789 \r\n9T U"[g() % 18];
            break; // a plausible one
        case 2:
            b.truncate(pos);
            break; // cut
        case 3:
            b.remove(pos, 1 + static_cast<qsizetype>(g() % 400));
            break; // a hole
        case 4:
            b.insert(pos, QByteArray(1 + static_cast<int>(g() % 50), static_cast<char>(g())));
            break;
        case 5:
            b.insert(pos, b.mid(pos, 1 + static_cast<qsizetype>(g() % 500)));
            break; // repeat a stretch
        case 6:
            b.insert(0, g() % 2 ? QByteArray("\xEF\xBB\xBF") : QByteArray("\xFF\xFE"));
            break;
        }
    }
    return b;
}

} // namespace

TEST(Mutacao, RetornosEstragadosNuncaDerrubamALeitura)
{
    QTemporaryDir dir;
    TCobrancaBancaria f;
    f.NomeArquivo = dir.filePath(u"r.ret"_qs);
    const QByteArray bases[] = {Bytes(Retorno341()), Bytes(Retorno104de240())};
    std::mt19937 g(20240615);
    int lidos = 0, recusados = 0;
    // KARVO_MUTACOES asks for a longer run, as done once under the sanitizers.
    const int vezes
        = qEnvironmentVariableIsSet("KARVO_MUTACOES") ? qEnvironmentVariableIntValue("KARVO_MUTACOES") : 6000;
    for (int i = 0; i < vezes; ++i) {
        const QByteArray conteudo = Muta(bases[i % 2], g);
        QFile a(f.NomeArquivo);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(conteudo);
        a.close();
        try {
            f.LerRetorno();
            ++lidos;
        } catch (const karvo::Exception&) {
            ++recusados;
        } catch (const std::exception& e) {
            FAIL() << "mutação " << i << ": " << e.what() << "\n" << conteudo.toHex().toStdString();
        }
    }
    EXPECT_GT(recusados, 0);
    EXPECT_GT(lidos, 0);
}

// Cases the mutations found, kept as they were.
TEST(Mutacao, CasosEncontrados)
{
    QTemporaryDir dir;
    TCobrancaBancaria f;
    f.NomeArquivo = dir.filePath(u"r.ret"_qs);
    auto le = [&](const QByteArray& conteudo) {
        QFile a(f.NomeArquivo);
        a.open(QIODevice::WriteOnly);
        a.write(conteudo);
        a.close();
        return Mensagem([&] { f.LerRetorno(); });
    };
    // A UTF-16 mark in front of an ANSI file: the text becomes one odd line.
    EXPECT_EQ(le("\xFF\xFE" + Bytes(Retorno341())), u"(nada)");
    // Only a CNAB240 header and its batch: no trailer.
    QStringList curto = Retorno104de240().mid(0, 3);
    EXPECT_TRUE(le(Bytes(curto)).contains(u"falta o registro final"));
    // A header whose file number is not a number.
    QStringList r = Retorno341();
    r[0].replace(108, 5, u"12a  "_qs);
    EXPECT_EQ(le(Bytes(r)), u"'12a  ' não é um valor inteiro válido (registro 1, posições 109-113)");
}

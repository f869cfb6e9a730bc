/*
 * Exercises the PIX component without a network: receiver fields, key detection, QR code
 * generation, the link between component and provider, the log, query parameters and the settings
 * lookup. Most component tests install QuandoGravarLog to collect lines in memory, while the log
 * file tests write into a temporary directory and read the file back. Expected errors are compared
 * by their full text, so the wording and order of messages are part of what is fixed here. The
 * umask and the environment belong to the whole process, so the tests that change them put them
 * back before asserting.
 */
#include "mensagem.h"
#include "payments/pix/chave.h"
#include "payments/pix/componente.h"
#include "payments/pix/configuracao.h"
#include "payments/pix/excecoes.h"
#include "payments/pix/itau.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace karvo::pix;
using karvo::Money;

TEST(Recebedor, NormalisesAndRefusesAsTheRulesSay)
{
    TPixRecebedor r;
    // Outer blanks go, accents are folded and the rest is cut at 25 characters: "Frigorifico Sao
    // Joao da " is 24, so one letter of "Boa" remains. The city below is cut at 15 in the same
    // way.
    r.setNome(QStringLiteral("   Frigorífico São João da Boa Vista Indústria"));
    EXPECT_EQ(r.Nome(), "Frigorifico Sao Joao da B");
    r.setCidade(QStringLiteral(" Ribeirão das Neves de Minas "));
    EXPECT_EQ(r.Cidade(), "Ribeirao das Ne");
    r.setCEP("01310-100");
    EXPECT_EQ(r.CEP(), "01310100");
    r.setUF(" SP ");
    EXPECT_EQ(r.UF(), "SP");
    // Lower case is refused and not converted. A refused value leaves the earlier one in place, as
    // the check for "SP" below shows.
    EXPECT_EQ(Mensagem([&] { r.setUF("sp"); }), "UF inválido: sp");
    EXPECT_EQ(Mensagem([&] { r.setUF("S,P"); }), "UF inválido: S,P");
    EXPECT_EQ(r.UF(), "SP");
    // EX is accepted beside the states, and an empty text clears the field.
    r.setUF("EX");
    r.setUF("");
    EXPECT_EQ(r.UF(), "");
    // 99 and 10000 lie just outside the range. Zero is below it too but is accepted, being the
    // value of an unset code.
    EXPECT_EQ(Mensagem([&] { r.setCodCategoriaComerciante(99); }), "MCC fora da Faixa, 0100-9999");
    EXPECT_EQ(Mensagem([&] { r.setCodCategoriaComerciante(10000); }), "MCC fora da Faixa, 0100-9999");
    r.setCodCategoriaComerciante(9999);
    r.setCodCategoriaComerciante(0);
    r.setCodCategoriaComerciante(100);
    EXPECT_EQ(r.CodCategoriaComerciante(), 100);
    r.Clear();
    EXPECT_EQ(r.Nome(), "");
    EXPECT_EQ(r.CodCategoriaComerciante(), 0);
}

TEST(ChavePix, KindsAreToldFromTheText)
{
    // The refused keys mostly miss by one detail. "+551198765432" has 10 digits after +55 where 11
    // are needed, and +54 is another country. The random key without its first hyphen is still 36
    // characters long, so length alone cannot decide; the last one has a character that is not
    // hexadecimal.
    struct Caso {
        const char* chave;
        TPixTipoChave tipo;
    } casos[] = {
        {"52998224725", tchCPF},
        {" 52998224725 ", tchCPF},
        {"52998224724", tchNenhuma}, // wrong check digit
        {"11222333000181", tchCNPJ},
        {"11222333000182", tchNenhuma},
        {"+5511987654321", tchCelular},
        {"+551198765432", tchNenhuma},
        {"+5411987654321", tchNenhuma},
        {"vendas@karvo.com.br", tchEmail},
        {"vendas@karvo", tchNenhuma},
        {"vendas karvo@x.com", tchNenhuma},
        {"123e4567-e12b-12d1-a456-426655440000", tchAleatoria},
        {"123e4567e12b-12d1-a456-4266554400000", tchNenhuma},
        {"123e4567-e12b-12d1-a456-42665544000!", tchNenhuma},
        {"", tchNenhuma},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DetectarTipoChave(c.chave), c.tipo) << c.chave;

    TProvedorPixItau p;
    p.setChavePIX(" vendas@karvo.com.br ");
    EXPECT_EQ(p.ChavePIX(), "vendas@karvo.com.br");
    EXPECT_EQ(p.TipoChave(), tchEmail);
    EXPECT_EQ(Mensagem([&] { p.setChavePIX("12345"); }), "Chave Inválida: 12345");
    // The refused key did not overwrite the valid one.
    EXPECT_EQ(p.ChavePIX(), "vendas@karvo.com.br");
}

TEST(ComponentePix, QrCodeErrorsAreCollectedAndLoggedFirst)
{
    TPixLoc c;
    QStringList linhas;
    c.QuandoGravarLog = [&](const QString& l, bool&) { linhas << l; };
    // The receiver is empty here as well, but this overload takes its key from the provider, so
    // the missing provider is reported first and alone.
    EXPECT_EQ(Mensagem([&] { c.GerarQRCodeEstatico(Money::fromUnits(1)); }), "Componente PSP não atribuido");
    EXPECT_EQ(linhas.last(), "EPixException: Componente PSP não atribuido");

    c.Recebedor.setNome("Karvo");
    c.Recebedor.setCidade("Cuiaba");
    // With the key passed in, no provider is needed. Both complaints about the empty key arrive in
    // one message, one per line.
    EXPECT_EQ(Mensagem([&] { c.GerarQRCodeEstatico("", Money::fromCents(1050), "info", "T1"); }),
        "Chave Pix não informada\r\nChave Pix inválida\r\n");
    // The call is logged before its checks run, so it stands just before the exception's line. The
    // empty key shows as a gap between two commas.
    EXPECT_EQ(linhas[linhas.size() - 2], "GerarQRCodeEstatico( 10.5, , info, T1 )");

    TPixRecebedor vazio;
    c.Recebedor = vazio;
    EXPECT_EQ(Mensagem([&] { c.GerarQRCodeDinamico("pix.example/qr/1"); }),
        "Nome do Recebedor não informado\r\nCidade do Recebedor não informada\r\n");

    c.Recebedor.setNome("Karvo");
    c.Recebedor.setCidade("Cuiaba");
    // Emptied so that the indexes below count from the next call.
    linhas.clear();
    QString codigo = c.GerarQRCodeDinamico("pix.example/qr/1", "", Money());
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0], "GerarQRCodeDinamico( pix.example/qr/1 )");
    EXPECT_EQ(linhas[1], "   " + codigo);
    // A zero amount writes no field 54. An amount such as 10.50 would appear as 54, length 05,
    // then the digits.
    EXPECT_FALSE(codigo.contains("5405"));
    c.GerarQRCodeDinamico("pix.example/qr/1", "ABC", Money::fromUnits(2));
    EXPECT_EQ(linhas[2], "GerarQRCodeDinamico( pix.example/qr/1, ABC, 2 )");

    TProvedorPixItau p;
    p.setChavePIX("52998224725");
    c.setPSP(&p);
    // Subfield 01, length 11, then the CPF: the key came from the provider.
    EXPECT_TRUE(c.GerarQRCodeEstatico(Money()).contains("011152998224725"));
}

// Either side can make the link and either can be destroyed first; the survivor must end up with a
// null pointer and not a dangling one. Both are held by unique_ptr so that the test chooses the
// moment.
TEST(ComponentePix, LinkingIsTwoWayAndFreeingUnlinks)
{
    QStringList linhas;
    auto c = std::make_unique<TPixLoc>();
    c->QuandoGravarLog = [&](const QString& l, bool&) { linhas << l; };
    auto p = std::make_unique<TProvedorPixItau>();
    p->Name = "psp1";
    p->setComponentePix(c.get());
    EXPECT_EQ(c->PSP(), p.get());
    EXPECT_EQ(linhas.last(), "Atribuindo PSP: TProvedorPixItau, Nome: psp1");

    TProvedorPixItau outro;
    // Attaching another provider also clears the former one's pointer back to the component.
    c->setPSP(&outro);
    EXPECT_EQ(p->ComponentePix(), nullptr);
    EXPECT_EQ(outro.ComponentePix(), c.get());
    c->setPSP(p.get());
    EXPECT_EQ(outro.ComponentePix(), nullptr);

    // The provider's destructor unlinks it and still logs its name.
    p.reset();
    EXPECT_EQ(c->PSP(), nullptr);
    EXPECT_EQ(linhas.last(), "Removendo PSP: TProvedorPixItau, Nome: psp1");
    c->setPSP(&outro);
    c.reset();
    EXPECT_EQ(outro.ComponentePix(), nullptr);
    // After the component is gone, the provider refuses to work instead of following the old
    // pointer.
    EXPECT_EQ(Mensagem([&] { outro.PrepararHTTP(); }), "Componente PSP não atribuido");
}

TEST(ComponentePix, LogFileKeepsItsLevelAndTheHookCanTakeLines)
{
    QTemporaryDir dir;
    TPixLoc c;
    c.ArqLOG = dir.filePath("pix.log");
    c.Recebedor.setNome("Karvo");
    c.Recebedor.setCidade("Cuiaba");
    c.NivelLog = 1;
    // Level 2 is above NivelLog 1, so this line is dropped. The two lines found below are the call
    // and the generated code.
    c.RegistrarLog("linha de nivel 2", 2);
    c.GerarQRCodeDinamico("pix.example/qr/1");
    QFile f(c.ArqLOG);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList linhas = QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    f.close();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(
        QRegularExpression(R"(^\d\d/\d\d/\d\d \d\d:\d\d:\d\d:\d{3} - GerarQRCodeDinamico\( pix.example/qr/1 \)$)")
            .match(linhas[0])
            .hasMatch())
        << linhas[0].toStdString();

    // A hook that sets its flag takes the line over: nothing more goes to the file, and the count
    // stays at 2.
    c.QuandoGravarLog = [](const QString&, bool& tratado) { tratado = true; };
    c.GerarQRCodeDinamico("pix.example/qr/2");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()).count("\r\n"), 2);

    // An exception thrown by the hook reaches the caller; logging does not swallow it.
    c.QuandoGravarLog = [](const QString&, bool&) { throw std::runtime_error("cheio"); };
    EXPECT_THROW(c.GerarQRCodeDinamico("pix.example/qr/3"), std::runtime_error);
}

// The log tells of charges and the bank's answers: it is the user's alone, and a token or a proxy
// password in a line is masked also while no provider is attached.
TEST(ComponentePix, TheLogIsTheUsersAloneAndMasksSecretsWithoutAProvider)
{
    QTemporaryDir dir;
    TPixLoc c;
    c.ArqLOG = dir.filePath("pix.log");
    c.NivelLog = 4;
    // The third line below has no field name that marks a secret, so the password can only be
    // recognised by its value, which is set here.
    c.Proxy.Pass = "senha-do-proxy";
    const mode_t mascara = ::umask(022); // a usual one, which alone would leave the file readable by all
    c.RegistrarLog(R"(Resposta: {"access_token":"tk-123456","expires_in":300})", 1);
    c.RegistrarLog("client_secret=cs-987&grant_type=client_credentials", 1);
    c.RegistrarLog("Proxy: usuario:senha-do-proxy@proxy.local", 1);
    ::umask(mascara);
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(c.ArqLOG).constData(), &st), 0);
    // Under umask 022 a file created with the usual 0666 would end up as 0644; 0600 shows that the
    // mode is set on purpose.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    QFile f(c.ArqLOG);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString log = QString::fromLatin1(f.readAll());
    EXPECT_EQ(log.count("\r\n"), 3);
    for (const char* segredo : {"tk-123456", "cs-987", "senha-do-proxy"})
        EXPECT_FALSE(log.contains(segredo)) << segredo << " in " << log.toStdString();
    // Masking takes only the secret's value; the rest of the same line stays readable.
    EXPECT_TRUE(log.contains("grant_type=client_credentials")) << log.toStdString();
}

// A log an earlier version left readable by all (it was created with the umask's mode, and its first
// lines were written unmasked) becomes the user's alone at the next line, and keeps what it held.
TEST(ComponentePix, ALogLeftReadableByAllBecomesTheUsersAlone)
{
    QTemporaryDir dir;
    TPixLoc c;
    c.ArqLOG = dir.filePath("pix.log");
    c.NivelLog = 4;
    {
        // The inner block closes the file, and so flushes it, before the mode is changed and the
        // component appends.
        QFile f(c.ArqLOG);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("linha antiga\r\n");
    }
    // Set explicitly, because the mode at creation depends on the umask of whoever runs the test.
    ASSERT_EQ(::chmod(QFile::encodeName(c.ArqLOG).constData(), 0644), 0);
    c.RegistrarLog("linha nova", 1);
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(c.ArqLOG).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    QFile f(c.ArqLOG);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString log = QString::fromLatin1(f.readAll());
    // The old text must stay first and unchanged: the log is appended to, not recreated.
    EXPECT_TRUE(log.startsWith("linha antiga\r\n")) << log.toStdString();
    EXPECT_TRUE(log.endsWith(" - linha nova\r\n")) << log.toStdString();
}

TEST(QueryParams, AsUrlEncodesAndDecodes)
{
    TQueryParams q;
    q.setValue("revisao", "2");
    q.setValue("a b", "x/y&z");
    // A line without a name is left out of the URL.
    q.linhas() << "=semnome";
    EXPECT_EQ(q.AsURL(), "revisao=2&a%20b=x%2Fy%26z");
    q.setValue("revisao", "3");
    EXPECT_EQ(q.value("revisao"), "3");
    // Replaces the whole list. Outer blanks and the leading question mark are dropped, and %3A is
    // decoded to a colon.
    q.setAsURL(" ?inicio=2024-01-01T00%3A00%3A00Z&fim=x ");
    EXPECT_EQ(q.linhas(), QStringList({"inicio=2024-01-01T00:00:00Z", "fim=x"}));
}

TEST(AjustesPix, AddressesComeFromTheEnvironmentOrTheSettingsFile)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("modulo.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Pix]\nItauApi=https://pix.planta.test\nItauToken=https://token.planta.test\n");
    // Closed before the settings are read, so that the text is really on disk.
    f.close();
    qputenv("KARVO_CONFIG", ini.toUtf8());
    // The token address is given in both places: the environment wins over the file, and its outer
    // blanks are trimmed. The API address stands only in the file and comes from there.
    qputenv("KARVO_PIX_ITAU_TOKEN", " https://token.ambiente.test ");
    AjustesPix lidos = LerAjustesPix();
    qunsetenv("KARVO_CONFIG");
    qunsetenv("KARVO_PIX_ITAU_TOKEN");
    EXPECT_EQ(lidos.itauApi, "https://pix.planta.test");
    EXPECT_EQ(lidos.itauToken, "https://token.ambiente.test");
    EXPECT_EQ(lidos.itauPortal, AjustesPix{}.itauPortal); // unset: the bank's own
}

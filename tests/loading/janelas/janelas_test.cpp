// The registry query and the postal-code search shown to a user, worked by the clerk against the
// stand-ins of the fiscal-document manager and of the postal-code service on a real server.
#include "clerk/clerk.h"
#include "host/services/cep_soap.h"
#include "host/services/gerenciador_nfe.h"
#include "loading/postal/cep.h"
#include "loading/postal/janela_cep.h"
#include "loading/registry/cadastro.h"
#include "loading/registry/janela_sefaz.h"
#include "platform/data/database.h"
#include "tests/support/banco_de_teste.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <gtest/gtest.h>

namespace karvo {
namespace {

constexpr auto kCnpj = "11.223.344/0001-86";

// With KARVO_SCREENSHOTS=DIR, the window as it is now (the clerk keeps it as it was first shown).
void Foto(QWidget& janela, const char* nome)
{
    // An unset variable gives an empty string, and then nothing is saved. The folder has to exist
    // already, because saving an image does not create it.
    const QString pasta = qEnvironmentVariable("KARVO_SCREENSHOTS");
    if (!pasta.isEmpty())
        janela.grab().save(pasta + u'/' + QLatin1String(nome) + QStringLiteral(".png"));
}

// The members depend on their order: the login comes from the database and the connection from the
// login. C++ destroys them in reverse, so the test database outlives everything that uses it.
class Janelas : public ::testing::Test {
protected:
    test::BancoDeTeste banco;
    test::Login login = banco.criaLogin();
    QSqlDatabase conexao = banco.conecta(login);
    TDatabase db{QStringLiteral("Data_Base")};
    host::servicos::GerenciadorNFe gerenciador{"KARVO", "edoc", "senha-do-edoc-9"};
    host::servicos::CepSoap correio{"hash-de-teste-42"};
    test::Clerk clerk;

    void SetUp() override
    {
        // The role is switched on before the package calls, and the session is set to company 1,
        // the same company whose parameters are changed below and for which the queries are made.
        Executa(QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY ") + banco.senhaPapel());
        Executa(QStringLiteral("BEGIN KARVO.SET_NLS_PARAMETERS; KARVO.PKG_KARVO.SET_EMPRESA(1); END;"));
        // The wrapper gets the connection only after its session is ready. It works on this same
        // connection, not on a second one.
        db.SetHandle(&conexao);
        // The ampersand in the name is deliberate: it has a special meaning both in XML and in Qt
        // captions, and must reach the label and the result unchanged.
        gerenciador.Inclui({.cnpj = "11223344000186",
            .ie = "102345678",
            .uf = "GO",
            .xNome = "SUPERMERCADOS BOA COMPRA & CIA",
            .xLgr = "AVENIDA ANHANGUERA",
            .nro = "5120",
            .xCpl = "LOJA 2",
            .xBairro = "SETOR CENTRAL",
            .cMun = "5208707",
            .xMun = "GOIÂNIA",
            .cep = "74055010"});
        // Started before its port is read for the parameters below.
        gerenciador.Inicia();
        banco.executaAdmin(
            QStringLiteral("update karvo_nfe.parametros set edoc_host = '127.0.0.1', edoc_porta = '%1', "
                           "edoc_grupo = 'KARVO', edoc_usuario = 'edoc', edoc_senha = 'senha-do-edoc-9', "
                           "mensageiro = 'M' where codigo_empresa = 1")
                .arg(gerenciador.porta()));
        // The same postal code as the company's, but with another district: CENTRO here, SETOR
        // CENTRAL in the registry. That difference shows which address was taken. The two codes of
        // the other street give the search more than one row.
        correio.Inclui({"5208707", "74055010", "AVENIDA ANHANGUERA", "GO", "GOIÂNIA", "CENTRO"});
        correio.Inclui({"3550308", "01310100", "AVENIDA PAULISTA", "SP", "SÃO PAULO", "BELA VISTA"});
        correio.Inclui({"3550308", "01311000", "AVENIDA PAULISTA", "SP", "SÃO PAULO", "CERQUEIRA CÉSAR"});
        correio.Inicia();
        ConfiguraCorreio(correio.url(host::servicos::CepSoap::kCaminho));
    }
    // Kept apart from the setup so that a test can move the service to another address while a
    // window is open.
    void ConfiguraCorreio(const std::string& url)
    {
        banco.executaAdmin(QStringLiteral("update karvo.config_karvo set ws_cep_endereco = '%1', "
                                          "ws_cep_hash_aut = 'hash-de-teste-42', ws_cep_info = 'KARVO'")
                               .arg(QString::fromStdString(url)));
    }
    void Executa(const QString& sql)
    {
        QSqlQuery q(conexao);
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }
    // Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a
    // function that returns one.
    int Conta(const QString& sql)
    {
        QSqlQuery q(conexao);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + sql)) << q.lastError().text().toStdString();
        q.next();
        return q.value(0).toInt();
    }
    static void EscolheUf(JanelaSefaz& j, const char* uf)
    {
        // An unknown state gives index -1, which is the same as having none chosen.
        j.cmbUF->SetItemIndex(j.cmbUF->Items().indexOf(QLatin1String(uf)));
    }
};

TEST_F(Janelas, AtivoComCepEncontradoOfereceOsDoisEnderecosEOEscolhidoVaiParaOCadastro)
{
    TF_SEFAZ sefaz;
    clerk.expectForm(QStringLiteral("JanelaSefaz"), [&](TForm& f) {
        auto& j = static_cast<JanelaSefaz&>(f);
        EXPECT_FALSE(j.Panel1->isVisible());
        EXPECT_EQ(j.LTipoDocumento->Caption(), u"CNPJ");
        EXPECT_EQ(j.edDocumento->Text(), QLatin1String(kCnpj));
        // Brazil's 26 states and the Federal District.
        EXPECT_EQ(j.cmbUF->Items().size(), 27);
        EXPECT_EQ(j.cmbUF->ItemIndex(), -1);
        // Typing does not choose a state.
        clerk.type(*j.cmbUF, QStringLiteral("G"));
        EXPECT_EQ(j.cmbUF->ItemIndex(), -1);
        EscolheUf(j, "GO");
        clerk.click(*j.cxButton1);
        EXPECT_TRUE(j.Panel1->isVisible());
        EXPECT_EQ(j.L_nome->Caption(), u"SUPERMERCADOS BOA COMPRA & CIA");
        // Built from street, complement, number, district, and city with state. The service's
        // address has no number or complement, so its caption is shorter.
        EXPECT_EQ(j.R_endereco1->Caption(), u"AVENIDA ANHANGUERA, LOJA 2 5120 SETOR CENTRAL GOIÂNIA-GO");
        EXPECT_EQ(j.L_cep->Caption(), u"74055-010");
        EXPECT_TRUE(j.R_endereco1->Checked());
        EXPECT_TRUE(j.R_endereco2->isEnabled());
        EXPECT_EQ(j.R_endereco2->Caption(), u"AVENIDA ANHANGUERA CENTRO GOIÂNIA-GO");
        EXPECT_EQ(j.LProgresso->Caption(), u"Escolha o endereço e clique em \"Confirmar\".");
        clerk.click(*j.R_endereco2);
        Foto(j, "JanelaSefaz_resultado");
        clerk.click(*j.b_confirmar);
    });
    EXPECT_EQ(sefaz.ConsultaNovoCNPJ(1, QLatin1String(kCnpj)), 0);
    clerk.verify();
    const TXMLCadastro& c = sefaz.XMLCadastro;
    EXPECT_EQ(c.Nome, u"SUPERMERCADOS BOA COMPRA & CIA");
    EXPECT_EQ(c.Endereco, u"AVENIDA ANHANGUERA");
    EXPECT_EQ(c.Bairro, u"CENTRO");
    EXPECT_EQ(c.Cidade, u"GOIÂNIA");
    EXPECT_EQ(c.UF, u"GO");
    // The service's address was chosen and it carries no house number. The registry's 5120 must
    // not be mixed into it.
    EXPECT_TRUE(c.Numero.isEmpty());
    const auto chamadas = correio.recebidos();
    ASSERT_EQ(chamadas.size(), 1u);
    // The service is asked with bare digits, while the row kept in the database has the hyphen:
    // 74055010 becomes 74055-010.
    EXPECT_NE(chamadas[0].corpo.find("<cep xsi:type=\"xsd:string\">74055010</cep>"), std::string::npos);
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CEP WHERE CEP = '74055-010' AND BAIRRO = 'CENTRO'")), 1);

    // Shown again and closed without a query: no answer, not the last one.
    clerk.expectForm(QStringLiteral("JanelaSefaz"), [&](TForm& f) { f.Close(); });
    // The same object is used again, so both the return code and the data of the first query must
    // be cleared, or the caller would take the old company for a new answer.
    EXPECT_EQ(sefaz.ConsultaNovoCNPJ(1, QLatin1String(kCnpj)), -1);
    clerk.verify();
    EXPECT_TRUE(sefaz.XMLCadastro.Nome.isEmpty());
    EXPECT_TRUE(sefaz.XMLCadastro.Endereco.isEmpty());
}

TEST_F(Janelas, AConsultaInteiraPeloTeclado)
{
    TF_SEFAZ sefaz;
    clerk.expectForm(QStringLiteral("JanelaSefaz"), [&](TForm& f) {
        auto& j = static_cast<JanelaSefaz&>(f);
        EXPECT_TRUE(j.cmbUF->hasFocus());
        EXPECT_FALSE(j.cxButton1->icon().isNull());
        EXPECT_FALSE(j.b_confirmar->icon().isNull());
        // The list's arrows choose the state (GO is the ninth); its shortcut runs the query.
        for (int i = 0; i < 9; ++i)
            clerk.press(Qt::Key_Down);
        EXPECT_EQ(j.cmbUF->Text(), u"GO");
        // Alt+P presses the query button and, further down, Alt+O the confirmation, so the whole
        // query works without the mouse.
        clerk.press(Qt::Key_P, Qt::AltModifier);
        ASSERT_TRUE(j.Panel1->isVisible());
        // From the button the tab reaches the addresses, then the confirmation.
        j.cxButton1->setFocus();
        clerk.press(Qt::Key_Tab);
        EXPECT_TRUE(j.R_endereco1->hasFocus());
        clerk.press(Qt::Key_O, Qt::AltModifier);
    });
    EXPECT_EQ(sefaz.ConsultaNovoCNPJ(1, QLatin1String(kCnpj)), 0);
    clerk.verify();
    // No address was picked, so the registry's one, checked by default, is returned. Its
    // complement is joined to the street here.
    EXPECT_EQ(sefaz.XMLCadastro.Endereco, u"AVENIDA ANHANGUERA, LOJA 2");
}

TEST_F(Janelas, SemResultadoDoCepSoOEnderecoDoCadastroPodeSerConfirmado)
{
    TF_SEFAZ sefaz;
    clerk.expectForm(QStringLiteral("JanelaSefaz"), [&](TForm& f) {
        auto& j = static_cast<JanelaSefaz&>(f);
        EscolheUf(j, "GO");
        clerk.click(*j.cxButton1);
        // The service's address is chosen before the second query, so that the failure has to move
        // the choice back to the registry's address as well as disable this one.
        clerk.click(*j.R_endereco2);
        ASSERT_TRUE(j.R_endereco2->Checked());
        // The service is down for the second query: the earlier service address must not come back.
        ConfiguraCorreio("http://127.0.0.1:9/WS/ConsultaCepWS.dll/soap/ISDMCep");
        // Port 9 of the local machine stands for a service that does not answer. The window stays
        // open after the Yes and shows the failure.
        clerk.expectMessage(QStringLiteral("Deseja efetuar nova consulta?"), mrYes);
        clerk.click(*j.cxButton1);
        EXPECT_EQ(j.LProgresso->Caption(),
            u"Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar "
            u"novamente.");
        EXPECT_TRUE(j.isVisible());
        EXPECT_TRUE(j.cmbUF->hasFocus());
        EXPECT_TRUE(j.R_endereco1->Checked());
        EXPECT_FALSE(j.R_endereco2->isEnabled());
        clerk.click(*j.b_confirmar);
    });
    // Code 9 reports that the postal service could not be reached, although the registry's data
    // was confirmed and is returned in full.
    EXPECT_EQ(sefaz.ConsultaNovoCNPJ(1, QLatin1String(kCnpj)), 9);
    clerk.verify();
    EXPECT_EQ(sefaz.XMLCadastro.Endereco, u"AVENIDA ANHANGUERA, LOJA 2");
    EXPECT_EQ(sefaz.XMLCadastro.Numero, u"5120");
    EXPECT_EQ(sefaz.XMLCadastro.Bairro, u"SETOR CENTRAL");

    // A postal code the service does not know: result 3, only the registry's address.
    ConfiguraCorreio(correio.url(host::servicos::CepSoap::kCaminho));
    // Empties the cache of registry answers, so this half does not start with those of the first.
    // The company added next has a postal code that the service was not given.
    Executa(QStringLiteral("DELETE FROM KARVO.CACHE_CADASTRO"));
    gerenciador.Inclui({.cnpj = "55667788000190",
        .ie = "209876543",
        .uf = "GO",
        .xNome = "ACOUGUE DO ZE",
        .xLgr = "RUA 7",
        .nro = "12",
        .xBairro = "SETOR OESTE",
        .cMun = "5208707",
        .xMun = "GOIÂNIA",
        .cep = "74110020"});
    clerk.expectForm(QStringLiteral("JanelaSefaz"), [&](TForm& f) {
        auto& j = static_cast<JanelaSefaz&>(f);
        EscolheUf(j, "GO");
        clerk.click(*j.cxButton1);
        EXPECT_TRUE(j.Panel1->isVisible());
        EXPECT_EQ(j.LProgresso->Caption(), u"CEP não encontrado!");
        EXPECT_FALSE(j.R_endereco2->isEnabled());
        EXPECT_EQ(j.R_endereco2->Caption(), u"CEP não encontrado!");
        clerk.click(*j.b_confirmar);
    });
    EXPECT_EQ(sefaz.ConsultaNovoCNPJ(1, QStringLiteral("55.667.788/0001-90")), 3);
    clerk.verify();
    EXPECT_EQ(sefaz.XMLCadastro.Endereco, u"RUA 7");
    EXPECT_EQ(sefaz.XMLCadastro.Numero, u"12");
}

TEST_F(Janelas, SemDadosCadastraisPerguntaSeConsultaDeNovo)
{
    TF_SEFAZ sefaz;
    clerk.expectForm(QStringLiteral("JanelaSefaz"), [&](TForm& f) {
        auto& j = static_cast<JanelaSefaz&>(f);
        // Without a state nothing is asked.
        clerk.click(*j.cxButton1);
        EXPECT_TRUE(gerenciador.recebidos().empty());
        EscolheUf(j, "SP");
        clerk.expectMessage(QStringLiteral("Deseja efetuar nova consulta?"), mrYes);
        clerk.click(*j.cxButton1);
        EXPECT_TRUE(j.isVisible());
        EXPECT_FALSE(j.Panel1->isVisible());
        EXPECT_TRUE(j.cmbUF->hasFocus());
        // A Yes leaves the window open with the focus back on the state. A No closes it, and the
        // query returns -1.
        clerk.expectMessage(QStringLiteral("Deseja efetuar nova consulta?"), mrNo);
        clerk.click(*j.cxButton1);
    });
    EXPECT_EQ(sefaz.ConsultaNovoCNPJ(1, QStringLiteral("99.999.999/0001-99")), -1);
    clerk.verify();
    // The second query took the rejection from the day's cache.
    EXPECT_EQ(gerenciador.recebidos().size(), 1u);
}

TEST_F(Janelas, PesquisaDeEnderecoListaOsCepsEOEscolhidoPassaPelaConsulta)
{
    TF_CEP cep;
    clerk.expectForm(QStringLiteral("JanelaCep"), [&](TForm& f) {
        auto& j = static_cast<JanelaCep&>(f);
        // The default limit is checked here and again in the request, where it must arrive as 30.
        EXPECT_EQ(j.spnLimite->Value(), 30);
        clerk.type(*j.edtEnd, QStringLiteral("paulista"));
        clerk.type(*j.edtUf, QStringLiteral("sp"));
        clerk.click(*j.B_Localiza);
        ASSERT_EQ(j.CDS.RecordCount(), 2);
        EXPECT_EQ(
            j.cxGrid1->view()->displayText(0, j.cxGrid1->view()->columnByField(QStringLiteral("Cep"))), u"01310-100");
        EXPECT_EQ(
            j.cxGrid1->view()->displayText(1, j.cxGrid1->view()->columnByField(QStringLiteral("Cep"))), u"01311-000");
        EXPECT_TRUE(j.cxGrid1->hasFocus());
        Foto(j, "JanelaCep_resultado");
        // Moves to the second row before Return, so the result shows that the current row is taken
        // and not simply the first.
        j.CDS.Last();
        clerk.press(*j.cxGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(cep.Pesquisa(), 0);
    clerk.verify();
    EXPECT_EQ(cep.Dados.CEP, u"01311-000");
    EXPECT_EQ(cep.Dados.Bairro, u"CERQUEIRA CÉSAR");
    auto chamadas = correio.recebidos();
    // Two calls: the search by street, then a lookup of the chosen code. The street was typed in
    // lower case and is sent in upper case.
    ASSERT_EQ(chamadas.size(), 2u);
    EXPECT_NE(chamadas[0].corpo.find("ConsultaEndereco"), std::string::npos);
    EXPECT_NE(chamadas[0].corpo.find("<endereco xsi:type=\"xsd:string\">PAULISTA</endereco>"), std::string::npos);
    EXPECT_NE(chamadas[0].corpo.find("<limit xsi:type=\"xsd:int\">30</limit>"), std::string::npos);
    EXPECT_NE(chamadas[1].corpo.find("<cep xsi:type=\"xsd:string\">01311000</cep>"), std::string::npos);
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CEP WHERE CEP = '01311-000'")), 1);

    // Cancelled: -2 and nothing asked; confirmed after a search that found nothing: -1.
    clerk.expectForm(QStringLiteral("JanelaCep"), [&](TForm& f) {
        EXPECT_EQ(static_cast<JanelaCep&>(f).CDS.RecordCount(), 2); // the last search stays
        clerk.click(*static_cast<JanelaCep&>(f).B_Cancela);
    });
    EXPECT_EQ(cep.Pesquisa(), -2);
    clerk.expectForm(QStringLiteral("JanelaCep"), [&](TForm& f) {
        auto& j = static_cast<JanelaCep&>(f);
        clerk.retype(*j.edtEnd, QStringLiteral("rua que nao existe"));
        // F3 in the grid runs the search, the same as the button.
        clerk.press(*j.cxGrid1, Qt::Key_F3);
        EXPECT_EQ(j.CDS.RecordCount(), 0);
        clerk.click(*j.B_OK);
    });
    EXPECT_EQ(cep.Pesquisa(), -1);
    clerk.verify();
    // Only one call more than before: cancelling asks nothing, and confirming an empty result
    // looks up no code.
    EXPECT_EQ(correio.recebidos().size(), 3u);
}

} // namespace
} // namespace karvo

// The registry query against the stand-in of the fiscal-document manager on a real server: the request as
// it arrives, the answer's fields, the day-long cache, the multi-registration walk and every failure.
#include "host/services/gerenciador_nfe.h"
#include "loading/registry/cadastro.h"
#include "platform/data/database.h"
#include "tests/support/banco_de_teste.h"

#include <QtGui/QGuiApplication>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <gtest/gtest.h>

inline void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

namespace karvo {
namespace {

class Cadastro : public ::testing::Test {
protected:
    test::BancoDeTeste banco;
    test::Login login = banco.criaLogin();
    QSqlDatabase conexao = banco.conecta(login);
    TDatabase db{QStringLiteral("Data_Base")};
    host::servicos::GerenciadorNFe gerenciador{"KARVO", "edoc", "senha-do-edoc-9"};
    TF_SEFAZ sefaz;

    void SetUp() override
    {
        Executa(QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY ") + banco.senhaPapel());
        Executa(QStringLiteral("BEGIN KARVO.SET_NLS_PARAMETERS; KARVO.PKG_KARVO.SET_EMPRESA(1); END;"));
        db.SetHandle(&conexao);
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
            .cep = "74043011"});
        gerenciador.Inicia();
        banco.executaAdmin(
            QStringLiteral("update karvo_nfe.parametros set edoc_host = '127.0.0.1', edoc_porta = '%1', "
                           "edoc_grupo = 'KARVO', edoc_usuario = 'edoc', edoc_senha = 'senha-do-edoc-9', "
                           "mensageiro = 'M' where codigo_empresa = 1")
                .arg(gerenciador.porta()));
    }
    void Executa(const QString& sql)
    {
        QSqlQuery q(conexao);
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }
    int Conta(const QString& sql)
    {
        QSqlQuery q(conexao);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + sql)) << q.lastError().text().toStdString();
        q.next();
        return q.value(0).toInt();
    }
};

TEST_F(Cadastro, AtivoComOsCamposEOCabecalhoDoGerenciadorEDepoisDoCache)
{
    ASSERT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("11.223.344/0001-86"), QStringLiteral("GO")), 0);
    const auto recebidos = gerenciador.recebidos();
    ASSERT_EQ(recebidos.size(), 1u);
    EXPECT_EQ(recebidos[0].caminho, "/ManagerAPIWeb/nfe/conscad");
    EXPECT_EQ(recebidos[0].parametro("CNPJConsCad"), "11.223.344/0001-86");
    EXPECT_EQ(recebidos[0].parametro("cnpj"), "47.382.915/0001-72");
    EXPECT_EQ(recebidos[0].parametro("grupo"), "KARVO");
    EXPECT_EQ(recebidos[0].parametro("UF"), "GO");
    EXPECT_EQ(recebidos[0].cabecalho("encode"), "true");
    EXPECT_EQ(recebidos[0].cabecalho("grupo"), "KARVO");
    const TXMLCadastro& c = sefaz.XMLCadastro;
    EXPECT_EQ(c.SituacaoRetorno, u"111");
    EXPECT_EQ(c.Nome, u"SUPERMERCADOS BOA COMPRA & CIA");
    EXPECT_EQ(c.Endereco, u"AVENIDA ANHANGUERA, LOJA 2");
    EXPECT_EQ(c.Cidade, u"GOIÂNIA");
    EXPECT_EQ(c.CEP, u"74043-011");
    EXPECT_EQ(sefaz.R_endereco1, u"AVENIDA ANHANGUERA, LOJA 2 5120 SETOR CENTRAL GOIÂNIA-GO");
    // Kept for a day, without the manager's password.
    EXPECT_EQ(Conta(QStringLiteral("KARVO.CACHE_CADASTRO WHERE CNPJ = '11.223.344/0001-86'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("KARVO.CACHE_CADASTRO WHERE XML LIKE '%senha-do-edoc%'")), 0);
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("11.223.344/0001-86"), QStringLiteral("GO")), 0);
    EXPECT_EQ(gerenciador.recebidos().size(), 1u);
}

TEST_F(Cadastro, RejeicaoEMarcadorDeExcecaoDaoMenosUm)
{
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("99.999.999/0001-99"), QStringLiteral("GO")), -1);
    EXPECT_EQ(sefaz.XMLCadastro.SituacaoRetorno, u"259");
    EXPECT_TRUE(sefaz.XMLCadastro.Nome.isEmpty());
    banco.executaAdmin(QStringLiteral("update karvo_nfe.parametros set edoc_grupo = 'OUTRO'"));
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("11.223.344/0001-86"), QStringLiteral("GO")), -1);
    EXPECT_EQ(sefaz.XMLCadastro.MotivoRetorno, u"Grupo OUTRO não encontrado");
    banco.executaAdmin(QStringLiteral("delete from karvo_nfe.parametros"));
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("11.223.344/0001-86"), QStringLiteral("SP")), -1);
    EXPECT_EQ(sefaz.XMLCadastro.MotivoRetorno, u"Parametros NFE não configurado para a empresa");
}

TEST_F(Cadastro, FalhaDeComunicacaoDaNoveNuncaMenosUm)
{
    // Wrong credentials: an error status.
    banco.executaAdmin(QStringLiteral("update karvo_nfe.parametros set edoc_senha = 'errada'"));
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("11.223.344/0001-86"), QStringLiteral("GO")), 9);
    EXPECT_FALSE(sefaz.XMLCadastro.MotivoRetorno.contains(QStringLiteral("errada")));
    // Nobody listening.
    banco.executaAdmin(QStringLiteral("update karvo_nfe.parametros set edoc_porta = '%1'").arg(1));
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("11.223.344/0001-86"), QStringLiteral("GO")), 9);
    // The component route without a component installed.
    banco.executaAdmin(QStringLiteral("update karvo_nfe.parametros set mensageiro = 'N'"));
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("11.223.344/0001-86"), QStringLiteral("GO")), 9);
    EXPECT_EQ(Conta(QStringLiteral("KARVO.CACHE_CADASTRO")), 0);
}

TEST_F(Cadastro, CorpoVazioCortadoOuEstranhoNuncaDaOk)
{
    struct Caso {
        const char* nome;
        int status;
        std::string corpo;
        int resultado;
    };
    const std::string inteira = gerenciador.Resposta("11223344000186", "GO");
    // A cut answer, whatever it carries up to the cut, is a failed communication: it neither reads as a
    // registration nor stays in the cache.
    const std::vector<Caso> casos{{"vazio", 200, "", -1},
        {"cortado", 200, inteira.substr(0, inteira.find("<cStat>") + 9), 9},
        {"estranho", 200, "<html><body>manutencao</body></html>", -1},
        {"sem fechamento de bloco", 200,
            "<retConsCad><infCons><cStat>112</cStat><xMotivo>x</xMotivo><infCad><cSit>0</cSit><IE>9</IE>"
                + std::string(2000000, ' '),
            9},
        {"erro do servidor", 503, inteira, 9}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        gerenciador.Intercepta = [&](const host::servicos::Recebido&, httplib::Response& res) {
            res.status = caso.status;
            res.set_content(caso.corpo, "text/xml");
            return true;
        };
        EXPECT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("11.223.344/0001-86"), QStringLiteral("GO")), caso.resultado);
        EXPECT_EQ(Conta(QStringLiteral("KARVO.CACHE_CADASTRO")), 0);
    }
    // An answer longer than the cache holds is used but not kept: the next query asks again.
    gerenciador.limpaRecebidos();
    gerenciador.Intercepta = [&](const host::servicos::Recebido&, httplib::Response& res) {
        // 4001 characters (the answer has one two-byte letter).
        res.set_content(inteira + std::string(4001 - QString::fromStdString(inteira).size(), ' '), "text/xml");
        return true;
    };
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("11.223.344/0001-86"), QStringLiteral("GO")), 0);
    EXPECT_EQ(sefaz.XMLCadastro.Nome, u"SUPERMERCADOS BOA COMPRA & CIA");
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("11.223.344/0001-86"), QStringLiteral("GO")), 0);
    EXPECT_EQ(gerenciador.recebidos().size(), 2u);
    EXPECT_EQ(Conta(QStringLiteral("KARVO.CACHE_CADASTRO")), 0);
}

TEST_F(Cadastro, RespostaDeVinteETresHorasServeADeVinteECincoNao)
{
    const QString guardada = QString::fromStdString(gerenciador.Resposta("11223344000186", "GO"))
                                 .replace(QStringLiteral("SUPERMERCADOS BOA COMPRA"), QStringLiteral("GUARDADA"));
    const auto guarda = [&](int horas) {
        // On the query's own connection, so that the hours count by its clock.
        Executa(QStringLiteral("delete from karvo.cache_cadastro"));
        Executa(QStringLiteral("insert into karvo.cache_cadastro (cnpj, uf, xml, data) values "
                               "('11.223.344/0001-86', 'GO', '%1', sysdate - %2/24)")
                    .arg(QString(guardada).replace(u'\'', QStringLiteral("''")))
                    .arg(horas));
    };
    guarda(23);
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("11.223.344/0001-86"), QStringLiteral("GO")), 0);
    EXPECT_EQ(sefaz.XMLCadastro.Nome, u"GUARDADA & CIA");
    EXPECT_TRUE(gerenciador.recebidos().empty());
    guarda(25);
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("11.223.344/0001-86"), QStringLiteral("GO")), 0);
    EXPECT_EQ(sefaz.XMLCadastro.Nome, u"SUPERMERCADOS BOA COMPRA & CIA");
    EXPECT_EQ(gerenciador.recebidos().size(), 1u);
    EXPECT_EQ(Conta(QStringLiteral("KARVO.CACHE_CADASTRO WHERE XML LIKE '%GUARDADA%'")), 0);
    EXPECT_EQ(Conta(QStringLiteral("KARVO.CACHE_CADASTRO")), 1);
}

TEST_F(Cadastro, VariosCadastrosParamNoPrimeiroAtivo)
{
    gerenciador.Inclui({.cnpj = "36925814000184",
        .ie = "111",
        .uf = "DF",
        .cSit = "0",
        .xNome = "PRIMEIRO",
        .xLgr = "RUA A",
        .nro = "1",
        .xCpl = "FUNDOS",
        .xBairro = "B1",
        .cMun = "5300108",
        .xMun = "BRASÍLIA",
        .cep = "71200030"});
    gerenciador.Inclui({.cnpj = "36925814000184",
        .ie = "222",
        .uf = "DF",
        .cSit = "1",
        .xNome = "SEGUNDO",
        .xLgr = "RUA B",
        .nro = "2",
        .xBairro = "B2",
        .cMun = "5300108",
        .xMun = "BRASÍLIA",
        .cep = "71200031"});
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("36.925.814/0001-84"), QStringLiteral("DF")), 0);
    EXPECT_EQ(sefaz.XMLCadastro.Nome, u"SEGUNDO");
    EXPECT_EQ(sefaz.XMLCadastro.Endereco, u"RUA B");
    EXPECT_EQ(sefaz.XMLCadastro.CEP, u"71200-031");
}

TEST_F(Cadastro, OCacheGuardaSoAResposta)
{
    // An answer written here, so that the row can be compared with it character by character.
    const std::string corpo
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsCad versao=\"2.00\" "
          "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infCons><verAplic>GO-SVC-2.00</verAplic><cStat>111</cStat>"
          "<xMotivo>Consulta cadastro com uma ocorrência</xMotivo><UF>GO</UF><CNPJ>11223344000186</CNPJ>"
          "<dhCons>2026-12-29T08:00:00-03:00</dhCons><cUF>52</cUF><infCad><IE>102345678</IE>"
          "<CNPJ>11223344000186</CNPJ><UF>GO</UF><cSit>1</cSit><xNome>GUARDADA &amp; CIA</xNome>"
          "<ender><xLgr>RUA A</xLgr><nro>1</nro><xBairro>CENTRO</xBairro><cMun>5208707</cMun>"
          "<xMun>GOIÂNIA</xMun><CEP>74043011</CEP></ender></infCad></infCons></retConsCad>";
    gerenciador.Intercepta = [&](const host::servicos::Recebido&, httplib::Response& res) {
        res.set_content(corpo, "text/xml; charset=utf-8");
        return true;
    };
    const auto guarda = [&](const char* cnpj, const char* uf, const char* xml, const char* data) {
        Executa(QStringLiteral("insert into karvo.cache_cadastro (cnpj, uf, xml, data) values ('%1', '%2', '%3', %4)")
                    .arg(QLatin1String(cnpj), QLatin1String(uf), QLatin1String(xml), QLatin1String(data)));
    };
    const char* outra = "<retConsCad><infCons><cStat>111</cStat></infCons></retConsCad>";
    // Another document's row of two days ago at midnight goes, one a second younger stays; the same
    // document in another state stays; its own row without a status is ignored and replaced.
    guarda("00.000.000/0001-01", "GO", outra, "trunc(sysdate - 2)");
    guarda("00.000.000/0001-02", "GO", outra, "trunc(sysdate - 2) + 1/86400");
    guarda("11.223.344/0001-86", "MT", outra, "sysdate - 1/24");
    guarda("11.223.344/0001-86", "GO", "<retConsCad><infCons><xMotivo>sem situacao</xMotivo>", "sysdate - 1/24");
    ASSERT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("11.223.344/0001-86"), QStringLiteral("GO")), 0);
    EXPECT_EQ(sefaz.XMLCadastro.Nome, u"GUARDADA & CIA");
    EXPECT_EQ(gerenciador.recebidos().size(), 1u);
    EXPECT_EQ(Conta(QStringLiteral("KARVO.CACHE_CADASTRO WHERE CNPJ = '00.000.000/0001-01'")), 0);
    EXPECT_EQ(Conta(QStringLiteral("KARVO.CACHE_CADASTRO WHERE CNPJ = '00.000.000/0001-02'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("KARVO.CACHE_CADASTRO WHERE CNPJ = '11.223.344/0001-86' AND UF = 'MT'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("KARVO.CACHE_CADASTRO")), 3);
    QSqlQuery q(conexao);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT XML, CASE WHEN DATA >= SYSDATE - 1/1440 THEN 1 ELSE 0 END AGORA "
                                      "FROM KARVO.CACHE_CADASTRO WHERE CNPJ = '11.223.344/0001-86' AND UF = 'GO'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QString::fromStdString(corpo));
    EXPECT_EQ(q.value(1).toInt(), 1);
    // Served from the cache it is not stored again: the row keeps its time.
    Executa(QStringLiteral("update karvo.cache_cadastro set data = sysdate - 20/24 where uf = 'GO'"));
    ASSERT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("11.223.344/0001-86"), QStringLiteral("GO")), 0);
    EXPECT_EQ(gerenciador.recebidos().size(), 1u);
    EXPECT_EQ(Conta(QStringLiteral("KARVO.CACHE_CADASTRO WHERE UF = 'GO' AND DATA < SYSDATE - 19/24")), 2);
}

TEST_F(Cadastro, RespostaMalFormadaOuDeExcecaoNaoEscreveNoCache)
{
    // A stale row of another document and an expired one of this document: a store would remove both.
    Executa(QStringLiteral("insert into karvo.cache_cadastro (cnpj, uf, xml, data) values "
                           "('00.000.000/0001-01', 'GO', '<cStat>111</cStat>', trunc(sysdate - 3))"));
    Executa(QStringLiteral("insert into karvo.cache_cadastro (cnpj, uf, xml, data) values "
                           "('11.223.344/0001-86', 'GO', '<cStat>111</cStat>', sysdate - 25/24)"));
    const std::string inteira = gerenciador.Resposta("11223344000186", "GO");
    struct Caso {
        const char* nome;
        std::string corpo;
        int resultado;
    };
    const std::vector<Caso> casos{
        {"exceção do gerenciador", "EspdManNFeException|Falha ao consultar a SEFAZ: tempo esgotado;", -1},
        {"exceção com o marcador curto", "EXCEPTION|Parâmetro UF não informado;", -1},
        {"situação vazia", "<retConsCad><infCons><cStat></cStat><xMotivo>x</xMotivo></infCons></retConsCad>", -1},
        // A cut answer is a failed communication, whatever it carries up to the cut.
        {"situação sem fechamento", inteira.substr(0, inteira.find("</cStat>")), 9},
        {"cortada no bloco do cadastro", inteira.substr(0, inteira.find("<cSit>") + 9), 9},
        {"cortada depois do bloco", inteira.substr(0, inteira.find("</infCons>")), 9},
        {"cortada no fecho", inteira.substr(0, inteira.size() - 3), 9},
        {"nenhuma etiqueta", "Serviço indisponível", -1},
        {"maior que o cache", inteira + std::string(4001, ' '), 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        gerenciador.Intercepta = [&](const host::servicos::Recebido&, httplib::Response& res) {
            res.set_content(caso.corpo, "text/plain; charset=utf-8");
            return true;
        };
        EXPECT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("11.223.344/0001-86"), QStringLiteral("GO")), caso.resultado);
        EXPECT_EQ(Conta(QStringLiteral("KARVO.CACHE_CADASTRO")), 2);
        EXPECT_EQ(Conta(QStringLiteral("KARVO.CACHE_CADASTRO WHERE XML = '<cStat>111</cStat>'")), 2);
    }
}

// A whole answer with a registration tag inside a comment is read and kept like any whole answer.
TEST_F(Cadastro, RespostaInteiraComEtiquetaNumComentarioValeEFicaNoCache)
{
    std::string corpo = gerenciador.Resposta("11223344000186", "GO");
    corpo.insert(corpo.find("</infCons>") + 10, "<!-- sem <infCad> aberto -->");
    gerenciador.Intercepta = [&](const host::servicos::Recebido&, httplib::Response& res) {
        res.set_content(corpo, "text/plain; charset=utf-8");
        return true;
    };
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("11.223.344/0001-86"), QStringLiteral("GO")), 0);
    EXPECT_EQ(Conta(QStringLiteral("KARVO.CACHE_CADASTRO")), 1);
}

TEST_F(Cadastro, VariosCadastrosParamNoDoClientePelaInscricaoEmArquivo)
{
    // Three registrations in another state; the customer's is the second, inactive. The registration on
    // file is read with its punctuation and the document without it, and compared by digits.
    gerenciador.Inclui({.cnpj = "25814736000124",
        .ie = "999",
        .uf = "MT",
        .cSit = "0",
        .xNome = "OUTRA",
        .xLgr = "RUA 1",
        .nro = "1",
        .xBairro = "B",
        .xMun = "CUIABÁ",
        .cep = "78005000"});
    gerenciador.Inclui({.cnpj = "25814736000124",
        .ie = "102345678",
        .uf = "MT",
        .cSit = "0",
        .xNome = "DO CLIENTE",
        .xLgr = "RUA 2",
        .nro = "2",
        .xBairro = "B",
        .xMun = "CUIABÁ",
        .cep = "78005001"});
    gerenciador.Inclui({.cnpj = "25814736000124",
        .ie = "777",
        .uf = "MT",
        .cSit = "1",
        .xNome = "ATIVA",
        .xLgr = "RUA 3",
        .nro = "3",
        .xBairro = "B",
        .xMun = "CUIABÁ",
        .cep = "78005002"});
    struct Caso {
        const char* inscricao;
        int resultado;
        const char16_t* nome;
    };
    // Leading zeros are digits: a registration on file with one more zero is another registration.
    for (const Caso& caso : {Caso{"10.234.567-8", 1, u"DO CLIENTE"}, Caso{"010.234.567-8", 0, u"ATIVA"}}) {
        SCOPED_TRACE(caso.inscricao);
        banco.executaAdmin(QStringLiteral("update karvo_fin.cliente set cgc = null where codigo_cliente <> 30002 and "
                                          "karvo.so_numero(cgc) = '25814736000124'"));
        banco.executaAdmin(QStringLiteral("update karvo_fin.cliente set cgc = '25.814.736/0001-24', "
                                          "inscricao_estadual = '%1' where codigo_cliente = 30002")
                               .arg(QLatin1String(caso.inscricao)));
        EXPECT_EQ(sefaz.ConsultaCNPJ(1, QStringLiteral("25814736000124"), QStringLiteral("MT")), caso.resultado);
        EXPECT_EQ(sefaz.XMLCadastro.Nome, QString::fromUtf16(caso.nome));
    }
}

// A registry answer of status `cStat` whose registration blocks are written as given.
QString Resposta(const QString& blocos, const QString& cStat = QStringLiteral("111"))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsCad versao=\"2.00\" "
                          "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infCons><verAplic>GO-SVC-2.00</verAplic>"
                          "<cStat>%1</cStat><xMotivo>Consulta cadastro com uma ocorr&#234;ncia</xMotivo><UF>GO</UF>"
                          "<CNPJ>11223344000186</CNPJ><cUF>52</cUF>%2</infCons></retConsCad>")
        .arg(cStat, blocos);
}

TXMLCadastro Le(const QString& xml)
{
    TXMLCadastro cadastro;
    cadastro.XML = xml;
    LeRespostaCadastro(cadastro, [](const QString& codigo, const QString& uf) {
        return codigo == u"5208707" && uf == u"GO" ? QStringLiteral("GOIÂNIA") : QString();
    });
    return cadastro;
}

TEST(RespostaDoCadastro, NomesDecodificamSoAsReferenciasDoPadrao)
{
    struct Caso {
        const char16_t* escrito;
        const char16_t* lido;
    };
    const Caso casos[] = {
        {u"JOSE &amp; CIA", u"JOSE & CIA"},
        // One decoding only: a reference written as text stays a reference.
        {u"CAF&Eacute; &amp;#233; &amp;amp;", u"CAFÉ &#233; &amp;"},
        // Blanks, tabs and line breaks are text, not markup.
        {u"  DOIS  BRANCOS &amp;\tTAB ", u"  DOIS  BRANCOS &\tTAB "},
        {u"&#13;&#10;LINHA", u"\r\nLINHA"},
        {u"&nbsp;X", u"\u00A0X"},
        // What no character can be: NUL, a half of a pair, a number past Unicode.
        {u"NUL&#0;", u"NUL\uFFFD"},
        {u"&#xD800;&#x110000;&#99999999999999999999;", u"\uFFFD\uFFFD\uFFFD"},
        {u"&#x1F404;", u"\U0001F404"},
        {u"&#150;&#x80;&#x81;", u"\u2013\u20AC\u0081"},
        // Names without their semicolon where the list allows, and the longest name that fits.
        {u"&amp &AMP; &eacute &notit;", u"& & é ¬it;"},
        {u"R&D & CIA &#; &#x; &;", u"R&D & CIA &#; &#x; &;"},
        // The answer is not read as XML: a character-data section is text like any other.
        {u"<![CDATA[A &amp; B]]>", u"<![CDATA[A & B]]>"},
    };
    for (const Caso& caso : casos) {
        const QString escrito = QString::fromUtf16(caso.escrito);
        SCOPED_TRACE(escrito.toStdString());
        const TXMLCadastro c = Le(Resposta(u"<infCad><IE>1</IE><cSit>1</cSit><xNome>"_qs + escrito + u"</xNome><xFant>"
            + escrito + u"</xFant></infCad>"));
        EXPECT_EQ(c.Nome, QString::fromUtf16(caso.lido));
        EXPECT_EQ(c.Fantasia, QString::fromUtf16(caso.lido));
    }
}

TEST(RespostaDoCadastro, CadaCampoLeSuaEtiquetaDoPrimeiroBloco)
{
    const TXMLCadastro c = Le(Resposta(
        u"<infCad><IE>102345678</IE><CNPJ>11223344000186</CNPJ><UF>GO</UF><cSit>1</cSit><cSit>0</cSit>"
        "<xNome>PRIMEIRO</xNome><xNome>SEGUNDO</xNome><xFant></xFant><xRegApur>PERI&#211;DICO</xRegApur>"
        "<CNAE>4722901</CNAE><ender><xLgr>RUA  7 &amp; 8</xLgr><nro>1&amp;2</nro><xCpl>SALA &#49;</xCpl>"
        "<xBairro>S&Atilde;O JOS&Eacute;</xBairro><cMun>5208707</cMun><xMun>GOI&Acirc;NIA</xMun>"
        "<CEP>74.043-011</CEP></ender></infCad><infCad><IE>2</IE><cSit>0</cSit><xNome>OUTRO</xNome></infCad>"_qs));
    EXPECT_EQ(c.SituacaoRetorno, u"111");
    EXPECT_EQ(c.MotivoRetorno, u"Consulta cadastro com uma ocorr&#234;ncia");
    EXPECT_EQ(c.SituacaoCadastro, u"1");
    EXPECT_EQ(c.Nome, u"PRIMEIRO");
    EXPECT_EQ(c.Fantasia, u"");
    EXPECT_EQ(c.IE, u"102345678");
    EXPECT_EQ(c.RegimeApuracao, u"PERI&#211;DICO");
    EXPECT_EQ(c.Endereco, u"RUA  7 & 8, SALA 1");
    EXPECT_EQ(c.Numero, u"1&amp;2");
    EXPECT_EQ(c.Bairro, u"SÃO JOSÉ");
    EXPECT_EQ(c.Cidade, u"GOIÂNIA");
    EXPECT_EQ(c.CEP, u"74043011");

    // A tag written with attributes, self-closed, closed before it opens, or missing reads as empty; a
    // city named "-" is looked up by its code in the block's state.
    const TXMLCadastro v = Le(Resposta(u"<infCad><IE/><UF>GO</UF><cSit>1</cSit><xNome lang=\"pt\">X</xNome>"
                                       "</xFant>Y<xFant><ender><xLgr>RUA</xLgr><xCpl></xCpl><cMun>5208707</cMun>"
                                       "<xMun>-</xMun></ender></infCad>"_qs));
    EXPECT_EQ(v.IE, u"");
    EXPECT_EQ(v.Nome, u"");
    EXPECT_EQ(v.Fantasia, u"");
    EXPECT_EQ(v.Endereco, u"RUA");
    EXPECT_EQ(v.Cidade, u"GOIÂNIA");
    EXPECT_EQ(v.CEP, u"");
}

TEST(RespostaDoCadastro, ExcecaoDaSoOTextoLimpo)
{
    struct Caso {
        const char16_t* texto;
        const char16_t* motivo;
    };
    const Caso casos[] = {
        {u"EspdManNFeException|Grupo X não encontrado;", u"Grupo X não encontrado"},
        {u"EspdManNFeException: Usuário ou senha inválidos.", u": Usuário ou senha inválidos."},
        // Found in capitals only, removed in any case.
        {u"EXCEPTION|Erro: exception na SEFAZ;", u"Erro:  na SEFAZ"},
    };
    for (const Caso& caso : casos) {
        const TXMLCadastro c = Le(QString::fromUtf16(caso.texto));
        EXPECT_EQ(c.MotivoRetorno, QString::fromUtf16(caso.motivo));
        EXPECT_EQ(c.SituacaoRetorno, u"");
    }
    // A registration inside an exception text is not read.
    const TXMLCadastro c
        = Le(u"EXCEPTION;"_qs + Resposta(u"<infCad><IE>1</IE><cSit>1</cSit><xNome>X</xNome></infCad>"_qs));
    EXPECT_EQ(c.SituacaoRetorno, u"");
    EXPECT_EQ(c.SituacaoCadastro, u"");
    EXPECT_EQ(c.Nome, u"");
    // "exception" in small letters is no marker.
    EXPECT_EQ(Le(u"<cStat>259</cStat><xMotivo>exception</xMotivo>"_qs).SituacaoRetorno, u"259");
}

// A registration block of a multi-registration answer.
QString Bloco(const char* ie, const char* cSit, const char* nome, const char* ender = nullptr)
{
    QString bloco = QStringLiteral("<infCad><IE>%1</IE><UF>GO</UF><cSit>%2</cSit><xNome>%3</xNome>")
                        .arg(QLatin1String(ie), QLatin1String(cSit), QLatin1String(nome));
    if (ender)
        bloco += QStringLiteral("<ender>") + QLatin1String(ender) + QStringLiteral("</ender>");
    return bloco + QStringLiteral("</infCad>");
}

TEST(CaminhadaDosCadastros, ParaNoPrimeiroAtivoOuNoDoClienteEmArquivo)
{
    const char* ender = "<xLgr>RUA A</xLgr><nro>1</nro><xBairro>CENTRO</xBairro><xMun>GOIANIA</xMun>"
                        "<CEP>74043011</CEP>";
    struct Caso {
        const char* nome;
        const char* inscricao; // digits, as read from the customer on file
        QString blocos;
        int resultado;
        const char* xNome;
        const char* l_nome;
        const char16_t* cep;
    };
    const Caso casos[] = {
        {"leading zeros are significant", "0102345678",
            Bloco("102345678", "0", "SEM O ZERO", ender) + Bloco("555", "0", "OUTRA", ender), 1, "OUTRA", "OUTRA",
            u"74043-011"},
        {"the block's registration is compared as the authority writes it", "102345678",
            Bloco("10.234.567-8", "0", "PONTUADA", ender) + Bloco("555", "1", "ATIVA", ender), 0, "ATIVA", "ATIVA",
            u"74043-011"},
        {"no customer on file: a block without registration is nobody's", "",
            Bloco("", "0", "SEM IE", ender) + Bloco("7", "1", "ATIVA", ender), 0, "ATIVA", "ATIVA", u"74043-011"},
        {"the first situation of a block counts", "", Bloco("1", "1</cSit><cSit>0", "DUAS", ender), 0, "DUAS", "DUAS",
            u"74043-011"},
        // The labels and the address follow the last block that had one.
        {"a block without address keeps the earlier address", "",
            Bloco("1", "0", "COM ENDERECO", ender) + Bloco("2", "0", "SEM ENDERECO"), 1, "SEM ENDERECO", "COM ENDERECO",
            u"74043-011"},
        // The walk takes the code as the block writes it.
        {"a code with its hyphen", "", Bloco("1", "1", "HIFEN", "<CEP>74043-011</CEP>"), 0, "HIFEN", "HIFEN",
            u"74043--011"},
        {"a code of four digits", "", Bloco("1", "1", "CURTO", "<CEP>7404</CEP>"), 0, "CURTO", "CURTO", u"7404-"},
        {"an empty code", "", Bloco("1", "1", "VAZIO", "<CEP></CEP>"), 0, "VAZIO", "VAZIO", u""},
        {"no block at all", "102345678", QString(), 0, "", "", u""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TF_SEFAZ sefaz;
        EXPECT_EQ(sefaz.CaminhadaMultiplosCadastros(Resposta(caso.blocos, QStringLiteral("112")),
                      QLatin1String(caso.inscricao), [](const QString&, const QString&) { return QString(); }),
            caso.resultado);
        EXPECT_EQ(sefaz.XMLCadastro.Nome, QLatin1String(caso.xNome));
        EXPECT_EQ(sefaz.L_nome, QLatin1String(caso.l_nome));
        EXPECT_EQ(sefaz.XMLCadastro.CEP, QString::fromUtf16(caso.cep));
        EXPECT_EQ(sefaz.L_cep, QString::fromUtf16(caso.cep));
    }
}

} // namespace
} // namespace karvo

int main(int argc, char** argv)
{
    QGuiApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// An answer is cut when its outer element or a registration block never closes; what comes before the
// outer element, blanks after it and the manager's plain exception texts are no cut.
TEST(RespostaDoCadastro, CortadaQuandoOElementoDeForaOuUmBlocoNaoFecha)
{
    const struct {
        const char* resposta;
        bool cortada;
    } casos[] = {
        {R"(<?xml version="1.0"?><!-- eco --><retConsCad><infCons><cStat>111</cStat><infCad><cSit>1</cSit></infCad></infCons></retConsCad>)",
            false},
        {"  <ns2:retConsCad a=\"1\"><infCons><cStat>259</cStat></infCons></ns2:retConsCad>\r\n", false},
        {"<retConsCad/>", false},
        {"EspdManNFeException|Falha ao consultar;", false},
        {"", false},
        {"<retConsCad><infCons><cStat>111</cStat><infCad><cSit>1</cSit></infCons></retConsCad>", true},
        {"<retConsCad><infCons><cStat>112</cStat><infCad></infCad><infCad><cSit>0", true},
        {"<retConsCad><infCons><cStat>111</cStat></infCons>", true},
        {"<retConsCad><infCons><cStat>111</cStat></infCons></retConsCad", true},
        {"<?xml version=\"1.0\"?>", true},
        {"<retConsCad", true},
        // A byte-order mark before the declaration is no text: what follows it is looked at as any answer.
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?><retConsCad><infCons><cStat>111</cStat></infCons></retConsCad>", false},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?><retConsCad><infCons><cStat>111</cStat><infCad><cSit>1", true},
        // Registration tags inside a comment or a character-data section are text, not blocks.
        {"<retConsCad><!-- <infCad> --><infCons><cStat>259</cStat></infCons></retConsCad>", false},
        {"<retConsCad><infCons><cStat>259</cStat><xMotivo><![CDATA[sem </infCad>]]></xMotivo></infCons></retConsCad>",
            false},
        {"<!DOCTYPE retConsCad [<!ENTITY v \"a>b\">]><retConsCad><infCons><cStat>259</cStat></infCons></retConsCad>",
            false},
        // A quoted "/>" is part of an attribute and leaves the outer element open.
        {"<retConsCad a=\"x/>\"><infCons><cStat>111</cStat></infCons>", true},
        {"<retConsCad a=\"x/>\"><infCons><cStat>259</cStat></infCons></retConsCad>", false},
        // A page whose inner tags do not all close is whole once its outer element closes.
        {"<html><head><meta charset=\"utf-8\"></head><body>manutencao<br></body></html>", false},
        {"<html><head><meta charset=\"utf-8\"></head><body>manutencao<br>", true},
        {"<html><body>volta em < 1 hora</body></html>", false},
        {"<retConsCad><infCons><", true},
        // A second whole document after the first.
        {"<retConsCad><infCons><cStat>259</cStat></infCons></retConsCad>\n<retConsCad><infCons><cStat>259</cStat>"
         "</infCons></retConsCad>\n",
            false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(karvo::RespostaCortada(QString::fromUtf8(caso.resposta)), caso.cortada) << caso.resposta;
    // The certificate kit's component hands over its text already decoded, the mark included.
    EXPECT_FALSE(karvo::RespostaCortada(u"\uFEFF<retConsCad><infCons><cStat>259</cStat></infCons></retConsCad>"_qs));
    EXPECT_TRUE(karvo::RespostaCortada(u"\uFEFF<retConsCad><infCons><cStat>111</cStat><infCad>"_qs));
}

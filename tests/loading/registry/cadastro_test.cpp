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
    const std::vector<Caso> casos{{"vazio", 200, "", -1},
        {"cortado", 200, inteira.substr(0, inteira.find("<cStat>") + 9), -1},
        {"estranho", 200, "<html><body>manutencao</body></html>", -1},
        {"sem fechamento de bloco", 200,
            "<retConsCad><infCons><cStat>112</cStat><xMotivo>x</xMotivo><infCad><cSit>0</cSit><IE>9</IE>"
                + std::string(2000000, ' '),
            1},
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

} // namespace
} // namespace karvo

int main(int argc, char** argv)
{
    QGuiApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Binding the module to the host's session on a real server: the session rows, the language, and the
// module's own connection with its role, settings and company.
#include "host/oracle_driver/oracle_driver.h"
#include "platform/data/query.h"
#include "platform/forms/guard.h"
#include "shell/conexoes.h"
#include "shell/datamodule.h"
#include "shell/modulo.h"
#include "tests/support/banco_de_teste.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace karvo {
namespace {

constexpr int Portugues = TsiLangDispatcher::Portugues, Espanhol = TsiLangDispatcher::Espanhol,
              Ingles = TsiLangDispatcher::Ingles;

// ASSERT_TRUE returns from this helper only, so a failed statement marks the test as failed but
// the caller carries on with its next line.
void Executa(QSqlDatabase& banco, const QString& sql)
{
    QSqlQuery consulta(banco);
    ASSERT_TRUE(consulta.exec(sql)) << sql.toStdString() << ": " << consulta.lastError().text().toStdString();
}

// Returns the first column of the first row. A failed statement and an empty result both throw,
// since a function that returns a value cannot use ASSERT_TRUE; the exception then fails the
// calling test.
QVariant Valor(QSqlDatabase& banco, const QString& sql)
{
    QSqlQuery consulta(banco);
    if (!consulta.exec(sql) || !consulta.next())
        throw std::runtime_error(sql.toStdString() + ": " + consulta.lastError().text().toStdString());
    return consulta.value(0);
}

// Sorting by NAME keeps the result independent of N_VALUE and of the insertion order, so a test
// can compare whole lists of what is left in the table.
QStringList Linhas(QSqlDatabase& banco)
{
    QSqlQuery consulta(banco);
    consulta.exec(QStringLiteral("SELECT NAME || '=' || C_VALUE FROM KARVO.KARVO_SESSION ORDER BY NAME"));
    QStringList linhas;
    while (consulta.next())
        linhas << consulta.value(0).toString();
    return linhas;
}

// The texts are bound, not pasted into the SQL, so line breaks, quotes and null values reach the
// table as given. ordem fills N_VALUE, the column that decides the order in which DBSync lists the
// rows.
void GravaLinha(QSqlDatabase& banco, const QString& nome, const QString& valor, int ordem)
{
    QSqlQuery consulta(banco);
    consulta.prepare(QStringLiteral("INSERT INTO KARVO.KARVO_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:n, :v, :o)"));
    consulta.bindValue(QStringLiteral(":n"), nome);
    consulta.bindValue(QStringLiteral(":v"), valor);
    consulta.bindValue(QStringLiteral(":o"), ordem);
    ASSERT_TRUE(consulta.exec()) << consulta.lastError().text().toStdString();
}

// The host's session as the ERP opens it: a login with the application role and a company.
class SessaoDoHost : public ::testing::Test {
protected:
    // The declaration order matters: login needs banco, and host needs both. Destruction runs
    // backwards, so this handle to the connection is gone before the destructor of banco removes
    // the connection from Qt.
    test::BancoDeTeste banco;
    test::Login login = banco.criaLogin();
    QSqlDatabase host = banco.conecta(login);

    void SetUp() override
    {
        // Logins are created NOINHERIT, so the role's rights count only once SET ROLE has run in
        // this session. The password can go in unquoted because BancoDeTeste builds it from
        // lowercase letters and digits, with a letter first.
        Executa(host, QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY ") + banco.senhaPapel());
        Executa(host, QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(2); END;"));
        InicializaModulo();
    }
    // Runs before the fixture's members are destroyed, so the module is closed while host, whose
    // address DBSync received, still exists.
    void TearDown() override { LibExit(); }
    TDatabase& Database1() { return DataModule_Library->Database1; }
};

TEST_F(SessaoDoHost, LeEApagaAsLinhasNaOrdemDeN_VALUE)
{
    // The rows go in with N_VALUE 3, 1, 2, 4, so a list in insertion order would not pass. The row
    // with N_VALUE 0 holds the prefix in the middle of its name and would come first if the prefix
    // were matched anywhere.
    GravaLinha(host, QStringLiteral("*BDE*SERVER NAME"), QStringLiteral("plantas/karvo"), 3);
    GravaLinha(host, QStringLiteral("*BDE*USER NAME"), login.usuario, 1);
    GravaLinha(host, QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 2);
    GravaLinha(host, QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("2"), 4);
    GravaLinha(host, QStringLiteral("X*BDE*NAO LIDA"), QStringLiteral("fica"), 0);
    GravaLinha(host, QStringLiteral("OUTRA"), QStringLiteral("fica"), 5);

    DBSync(&host);

    // The prefix is cut from each name, and what remains is joined to the value as NAME=value.
    EXPECT_EQ(Database1().Params,
        (QStringList{QStringLiteral("USER NAME=") + login.usuario, QStringLiteral("LANGUAGE=2"),
            QStringLiteral("SERVER NAME=plantas/karvo"), QStringLiteral("DEFAULT COMPANY=2")}));
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.ActiveLanguage(), Espanhol);
    // Only the rows that begin with the prefix are taken.
    EXPECT_EQ(Linhas(host), (QStringList{QStringLiteral("OUTRA=fica"), QStringLiteral("X*BDE*NAO LIDA=fica")}));
    // Queries of the module now run on the host's session, with its role and company.
    EXPECT_EQ(Database1().Handle(), &host);
    // SetUp chose company 2 on host, and the package answers for the session that asks.
    EXPECT_EQ(
        Valor(Database1().Connection(), QStringLiteral("SELECT KARVO.PKG_KARVO.GET_EMPRESA FROM DUAL")).toInt(), 2);

    // A second call finds no rows: an empty list, and Portuguese again.
    DBSync(&host);
    EXPECT_TRUE(Database1().Params.isEmpty());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.ActiveLanguage(), Portugues);
}

TEST_F(SessaoDoHost, UmNovoVinculoFechaAsConsultasAbertasDoBanco)
{
    DBSync(&host);
    TQuery aberta(QStringLiteral("Q_Aberta"), QStringLiteral("data_base"));
    aberta.SQL().SetText(QStringLiteral("SELECT 1 UM FROM DUAL"));
    aberta.Open();
    // This database is bound to the same host connection, so the two queries differ only in the
    // database they name, not in the session they run on.
    TDatabase outro(QStringLiteral("Outro_Banco"));
    outro.SetHandle(&host);
    TQuery deOutro(QStringLiteral("Q_Outro"), QStringLiteral("Outro_Banco"));
    deOutro.SQL().SetText(QStringLiteral("SELECT 2 DOIS FROM DUAL"));
    deOutro.Open();

    // The handle is the same as in the first call, yet binding it again still closes the open
    // query.
    DBSync(&host);

    // Rows read on the old binding are not kept; queries of other databases are left alone.
    EXPECT_FALSE(aberta.Active());
    EXPECT_TRUE(deOutro.Active());
}

TEST_F(SessaoDoHost, UmaQuebraDeLinhaNoValorFicaNoSeuParametro)
{
    // Were the list assembled as one text and split at line breaks, this value would yield a
    // second USER NAME line. With N_VALUE 1 it would stand ahead of the real one, and a lookup
    // that takes the first match would answer "intruso".
    GravaLinha(host, QStringLiteral("*BDE*SERVER NAME"), QStringLiteral("plantas/karvo\nUSER NAME=intruso"), 1);
    GravaLinha(host, QStringLiteral("*BDE*USER NAME"), login.usuario, 2);

    DBSync(&host);

    EXPECT_EQ(Database1().Params,
        (QStringList{QStringLiteral("SERVER NAME=plantas/karvo\nUSER NAME=intruso"),
            QStringLiteral("USER NAME=") + login.usuario}));
    EXPECT_EQ(Database1().Param(QStringLiteral("USER NAME")), login.usuario);
}

TEST_F(SessaoDoHost, IdiomaDaLinhaLANGUAGE)
{
    // Blanks around the number are ignored, so " 3 " is English. Text that is not a whole number
    // ("2,5", "2.0", "inglês"), an empty value and numbers with no language here (0 and 4) all
    // give Portuguese.
    const struct {
        const char* valor; // nullptr: no such row
        int idioma;
    } casos[] = {{nullptr, Portugues}, {"3", Ingles}, {"2", Espanhol}, {"inglês", Portugues}, {"2,5", Portugues},
        {"", Portugues}, {" 3 ", Ingles}, {"0", Portugues}, {"4", Portugues}, {"2.0", Portugues}};
    for (const auto& caso : casos) {
        // Starting each round in English means a Portuguese or Spanish result can only come from
        // DBSync having set it.
        DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(Ingles);
        if (caso.valor)
            GravaLinha(host, QStringLiteral("*BDE*LANGUAGE"), QString::fromUtf8(caso.valor), 1);
        // The call also deletes the row it read, so the next round starts with no LANGUAGE row and
        // the cases do not mix.
        DBSync(&host);
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.ActiveLanguage(), caso.idioma)
            << (caso.valor ? caso.valor : "none");
    }
}

TEST_F(SessaoDoHost, NomesRepetidosEmQualquerCaixaValeOPrimeiroNaOrdem)
{
    // The lowercase row has N_VALUE 2 and this one 5, so "language=3" is listed first and the
    // lookup, which ignores case, selects English rather than Spanish.
    GravaLinha(host, QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 5);
    GravaLinha(host, QStringLiteral("*BDE*language"), QStringLiteral("3"), 2);
    // A null value still produces a line, "USER NAME=", and its lookup gives an empty text.
    GravaLinha(host, QStringLiteral("*BDE*USER NAME"), QString(), 3);
    GravaLinha(host, QStringLiteral("*BDE*SERVER NAME"), QStringLiteral("plantas/karvo"), 1);

    DBSync(&host);

    // Every row is a line, in N_VALUE order; a name read twice answers with its first row.
    EXPECT_EQ(Database1().Params,
        (QStringList{QStringLiteral("SERVER NAME=plantas/karvo"), QStringLiteral("language=3"),
            QStringLiteral("USER NAME="), QStringLiteral("LANGUAGE=2")}));
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.ActiveLanguage(), Ingles);
    EXPECT_EQ(Database1().Param(QStringLiteral("USER NAME")), QString());
}

TEST_F(SessaoDoHost, LinhasDeOutraSessaoFicam)
{
    // Both connections use the same login, so rows are told apart by session and not by user. The
    // role has to be turned on again here because SET ROLE affects only the session that runs it.
    QSqlDatabase outra = banco.conecta(login);
    Executa(outra, QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY ") + banco.senhaPapel());
    GravaLinha(outra, QStringLiteral("*BDE*USER NAME"), QStringLiteral("outro"), 1);
    GravaLinha(host, QStringLiteral("*BDE*USER NAME"), QStringLiteral("meu"), 1);

    DBSync(&host);

    EXPECT_EQ(Database1().Params, QStringList{QStringLiteral("USER NAME=meu")});
    EXPECT_EQ(Linhas(outra), QStringList{QStringLiteral("*BDE*USER NAME=outro")});
}

TEST_F(SessaoDoHost, JanelaDeErroSoEntreDBSyncELibExit)
{
    QStringList doHost, daJanela;
    const auto anterior
        = forms::SetErrorHandler([&](const std::exception& e) { doHost << QString::fromUtf8(e.what()); });
    // Setting Translate does not redirect anything by itself: "antes" still goes to the host's
    // handler, and only DBSync switches the errors over to this one.
    Conexoes().Translate = [&](const std::exception& e) { daJanela << QString::fromUtf8(e.what()); };

    forms::ShowException(std::runtime_error("antes"));
    DBSync(&host);
    forms::ShowException(std::runtime_error("durante"));
    LibExit();
    forms::ShowException(std::runtime_error("depois"));
    // The test has already called LibExit, so the module is set up again for the call that
    // TearDown makes.
    InicializaModulo();

    EXPECT_EQ(daJanela, QStringList{QStringLiteral("durante")});
    EXPECT_EQ(doHost, (QStringList{QStringLiteral("antes"), QStringLiteral("depois")}));
    // Both handlers capture local lists by reference and must be dropped before those lists go out
    // of scope.
    Conexoes().Translate = nullptr;
    forms::SetErrorHandler(anterior);
}

TEST_F(SessaoDoHost, FalhaAoLerAsLinhasSobeAoHost)
{
    // The driver is made to fail on host with error 942. The exception has to leave DBSync,
    // because a failure taken for an empty list would look like a session without rows and quietly
    // select Portuguese.
    karvo::host::FalhaNaInstrucao(host, 1, 942, QStringLiteral("table or view does not exist"));
    EXPECT_THROW(DBSync(&host), std::exception);
}

// The module's own connection, made only when no host session was bound.
class ConexaoPropria : public ::testing::Test {
protected:
    test::BancoDeTeste banco;
    test::Login login = banco.criaLogin();

    // Tests call this before building TDataModule_Library. The role password is a parameter so
    // that a test can supply a wrong or overlong one, and the server is given as socket folder,
    // slash, database name.
    void Configura(const QString& senhaPapel)
    {
        qputenv("KARVO_DB_DRIVER", "KARVO_ORA");
        qputenv("KARVO_DB_SERVER", (banco.servidor() + u'/' + banco.nome()).toUtf8());
        qputenv("KARVO_DB_USER", login.usuario.toUtf8());
        qputenv("KARVO_DB_PASSWORD", login.senha.toUtf8());
        qputenv("KARVO_ROLE_PASSWORD", senhaPapel.toUtf8());
    }
    // The environment belongs to the whole process, so values left behind would reach the tests
    // that run later.
    void TearDown() override
    {
        for (const char* v :
            {"KARVO_DB_DRIVER", "KARVO_DB_SERVER", "KARVO_DB_USER", "KARVO_DB_PASSWORD", "KARVO_ROLE_PASSWORD"})
            qunsetenv(v);
    }
};

TEST_F(ConexaoPropria, AtivaPapelIdiomaEEmpresa)
{
    Configura(banco.senhaPapel());
    TDataModule_Library dados;
    // Building the module does not connect, which leaves time to change Params before the first
    // Connection() opens the session.
    EXPECT_FALSE(dados.Database1.Connected());
    // Company 3 differs from the default of 1, so the check below fails if the parameter is not
    // applied or if this line is missing from Params.
    dados.Database1.Params.replaceInStrings(QStringLiteral("DEFAULT COMPANY=1"), QStringLiteral("DEFAULT COMPANY=3"));

    QSqlDatabase& conexao = dados.Database1.Connection();

    EXPECT_EQ(Valor(conexao, QStringLiteral("SELECT KARVO.PKG_KARVO.GET_EMPRESA FROM DUAL")).toInt(), 3);
    // The application role is on: the ERP's tables are reachable.
    EXPECT_EQ(Valor(conexao, QStringLiteral("SELECT COUNT(*) FROM KARVO_FIS.EMPRESA")).toInt(), 3);
    // Brazilian numbers as the NLS settings write them.
    EXPECT_EQ(Valor(conexao, QStringLiteral("SELECT TO_CHAR(0.25) FROM DUAL")).toString(), QStringLiteral(",25"));

    // Changes the company on the connection that is already open; the same reference sees 2
    // without reconnecting.
    dados.SetEmpresa(2);
    EXPECT_EQ(Valor(conexao, QStringLiteral("SELECT KARVO.PKG_KARVO.GET_EMPRESA FROM DUAL")).toInt(), 2);
}

TEST_F(ConexaoPropria, EmpresaPadraoSemNumeroEUm)
{
    Configura(banco.senhaPapel());
    TDataModule_Library dados;
    // A company that is not a number does not stop the connection from opening; company 1 is used.
    dados.Database1.Params.replaceInStrings(
        QStringLiteral("DEFAULT COMPANY=1"), QStringLiteral("DEFAULT COMPANY=matriz"));
    EXPECT_EQ(
        Valor(dados.Database1.Connection(), QStringLiteral("SELECT KARVO.PKG_KARVO.GET_EMPRESA FROM DUAL")).toInt(), 1);
}

TEST_F(ConexaoPropria, SenhaDoPapelErradaFalhaSemMostrarASenha)
{
    // This has 29 characters, within the limit of 30 bytes, so the refusal comes from the server
    // and not from the length check.
    const QString errada = QStringLiteral("senhaerrada0123456789abcdefgh");
    Configura(errada);
    TDataModule_Library dados;
    try {
        dados.Database1.Open();
        ADD_FAILURE() << "the wrong role password was accepted";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()).indexOf(errada), -1) << e.what();
    }
    EXPECT_FALSE(dados.Database1.Connected());
}

// The main connection quotes the role's password as the card connection does: any characters up to 30
// bytes reach the server whole; more is refused with a clear message that never quotes the password.
TEST_F(ConexaoPropria, ASenhaDoPapelChegaInteiraAteTrintaBytesEDepoisERecusada)
{
    // The limit counts UTF-8 bytes, not characters: the second password has 6 characters in 11
    // bytes, and the last has 15 characters of 2 bytes each.
    for (const QString& senha : {QStringLiteral("k'7;x y"), QString::fromUtf8("s\u1EBDnh\u00E1\u20AC"),
             QString(15, QChar(0xE7))}) { // the last is 30 bytes
        SCOPED_TRACE(senha.toStdString());
        // Quotes are doubled on a copy, for the SQL literal only; Configura gets the password
        // unchanged.
        banco.executaAdmin(QStringLiteral("SELECT karvo_ora.define_senha_papel('karvo_user', '%1')")
                               .arg(QString(senha).replace(u'\'', QStringLiteral("''"))));
        Configura(senha);
        TDataModule_Library dados;
        EXPECT_EQ(
            Valor(dados.Database1.Connection(), QStringLiteral("SELECT COUNT(*) FROM KARVO_FIS.EMPRESA")).toInt(), 3);
    }
    // 15 characters of 2 bytes plus one of 1 byte make 31 bytes in only 16 characters.
    const QString longa = QString(15, QChar(0xE7)) + u'x';
    Configura(longa);
    TDataModule_Library dados;
    try {
        dados.Database1.Open();
        ADD_FAILURE() << "a password of 31 bytes was sent";
    } catch (const std::exception& e) {
        EXPECT_EQ(
            QString::fromUtf8(e.what()), QStringLiteral("A senha do papel da aplicação não pode passar de 30 bytes."));
    }
    EXPECT_FALSE(dados.Database1.Connected());
}

TEST(EmpresaPadrao, TextoDaLinha)
{
    EXPECT_EQ(EmpresaPadrao(QStringLiteral("2")), 2);
    EXPECT_EQ(EmpresaPadrao(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(EmpresaPadrao(QString()), 1);
    EXPECT_EQ(EmpresaPadrao(QStringLiteral("matriz")), 1);
}

} // namespace
} // namespace karvo

int main(int argc, char** argv)
{
    // Both constructors take out of argc and argv the options they recognise. QApplication keeps a
    // reference to argc, so it must live in main, where it also outlasts every test.
    QApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The confirmation login proves the typed user and password on a second connection.

#include "clerk/clerk.h"
#include "sessao.h"
#include "shell/login_confirmacao.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <gtest/gtest.h>

using namespace karvo;

namespace {

class Login : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sessao_ = new test::Sessao;
        // An ERP user as the server knows it: upper-case name, lower-case password.
        sessao_->banco.executaAdmin(QStringLiteral(R"(
            CREATE ROLE "KARVO_GERENTE_%1" LOGIN PASSWORD 'senha certa';
            GRANT karvo_user TO "KARVO_GERENTE_%1";
        )")
                                        .arg(sufixo()));
    }
    static void TearDownTestSuite()
    {
        sessao_->banco.executaAdmin(QStringLiteral(R"(DROP ROLE "KARVO_GERENTE_%1")").arg(sufixo()));
        delete sessao_;
        sessao_ = nullptr;
    }
    static QString sufixo() { return sessao_->banco.nome().right(6).toUpper(); }
    static test::Sessao* sessao_;
    test::Clerk clerk;
    TF_Login_Confirmacao login;
};
test::Sessao* Login::sessao_ = nullptr;

// Environment variables set for one scope and removed after it.
struct Ambiente {
    std::vector<QByteArray> nomes;
    void define(const char* nome, const QString& valor)
    {
        qputenv(nome, valor.toUtf8());
        nomes.emplace_back(nome);
    }
    ~Ambiente()
    {
        for (const QByteArray& n : nomes)
            qunsetenv(n.constData());
    }
};

} // namespace

TEST_F(Login, TheServerChecksThePasswordAndAWrongOneMayBeTypedAgain)
{
    const QString usuario = "karvo_gerente_" + sufixo().toLower();
    clerk.expectForm("TF_Login_Confirmacao", [&](TForm&) {
        EXPECT_EQ(login.Usuario->Text(), sessao_->login.usuario.toUpper());
        clerk.retype(*login.Usuario, usuario);
        EXPECT_EQ(login.Usuario->Text(), usuario.toUpper());
        clerk.expectMessage("Senha e usuário não combinam !");
        clerk.type(*login.Senha, "SENHA ERRADA");
        EXPECT_EQ(login.Senha->Text(), "senha errada"); // typed in lower case whatever the keys
        clerk.press(Qt::Key_Return);
        EXPECT_TRUE(login.isVisible());
        EXPECT_EQ(login.ActiveControl(), login.Senha);
        login.Senha->selectAll();
        clerk.type(*login.Senha, "Senha Certa");
        clerk.press(Qt::Key_Return);
    });
    login.ShowModal();
    EXPECT_TRUE(login.conectou);
    EXPECT_EQ(login.current_user, usuario.toUpper());
    EXPECT_FALSE(login.permiteClienteDevRomaneio()); // no employee row

    clerk.expectForm("TF_Login_Confirmacao", [&](TForm&) { clerk.press(*login.Usuario, Qt::Key_Escape); });
    login.ShowModal();
    EXPECT_FALSE(login.conectou);
}

// The client library would fill an empty password from PGPASSWORD or the password file and an empty
// user from PGUSER: a clerk whose password is saved on the machine would pass by pressing Enter.
TEST_F(Login, AnEmptyUserOrPasswordIsRefusedWhateverTheMachineHasSaved)
{
    const QString papel = "KARVO_GERENTE_" + sufixo();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("pgpass");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("*:*:*:" + papel + ":senha certa\n").toUtf8());
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    struct Caso {
        const char* nome;
        QString usuario, senha;
        std::vector<std::pair<const char*, QString>> ambiente;
    } casos[] = {
        {"password from PGPASSWORD", papel, "", {{"PGPASSWORD", "senha certa"}}},
        {"password from the password file", papel, "", {{"PGPASSFILE", arquivo}}},
        {"user from PGUSER", "", "senha certa", {{"PGUSER", papel}}},
        {"both from the machine", "", "", {{"PGUSER", papel}, {"PGPASSWORD", "senha certa"}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Ambiente ambiente;
        for (const auto& [nome, valor] : caso.ambiente)
            ambiente.define(nome, valor);
        clerk.expectForm("TF_Login_Confirmacao", [&](TForm&) {
            login.Usuario->SetText(caso.usuario);
            login.Senha->SetText(caso.senha);
            clerk.expectMessage("Senha e usuário não combinam !");
            clerk.click(*login.B_OK);
            EXPECT_TRUE(login.isVisible());
            EXPECT_FALSE(login.conectou);
            EXPECT_EQ(login.ActiveControl(), login.Senha);
            // The same login typed in full still passes.
            login.Usuario->SetText(papel);
            login.Senha->SetText("senha certa");
            clerk.click(*login.B_OK);
        });
        login.ShowModal();
        EXPECT_TRUE(login.conectou);
        EXPECT_EQ(login.current_user, papel);
    }
}

// Blanks are typed characters, not an empty field: the client library fills nothing in for them, so a
// blank-only password or user, or a name with blanks around it, is the server's to refuse. A refusal
// then takes the right pair, and Esc after a refusal leaves with nothing proven and no connection open.
TEST_F(Login, BlanksAreRefusedByTheServerAndEscAfterARefusalLeavesNothingOpen)
{
    const QString papel = "KARVO_GERENTE_" + sufixo();
    auto provas = [] { return QSqlDatabase::connectionNames().filter(QStringLiteral("Database_Senha_")).size(); };
    const struct {
        const char* nome;
        QString usuario, senha;
    } casos[] = {
        {"a blank-only password", papel, "   "},
        {"a blank-only user", "   ", "senha certa"},
        {"blanks around the user", " " + papel + " ", "senha certa"},
    };
    Ambiente ambiente;
    ambiente.define("PGPASSWORD", "senha certa");
    ambiente.define("PGUSER", papel);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        clerk.expectForm("TF_Login_Confirmacao", [&](TForm&) {
            login.Usuario->SetText(caso.usuario);
            login.Senha->SetText(caso.senha);
            clerk.expectMessage("Senha e usuário não combinam !");
            clerk.click(*login.B_OK);
            EXPECT_TRUE(login.isVisible());
            EXPECT_FALSE(login.conectou);
            EXPECT_EQ(provas(), 0);
            login.Usuario->SetText(papel);
            login.Senha->SetText("senha certa");
            clerk.click(*login.B_OK);
        });
        login.ShowModal();
        EXPECT_TRUE(login.conectou);
        EXPECT_EQ(login.current_user, papel);
    }
    clerk.expectForm("TF_Login_Confirmacao", [&](TForm&) {
        login.Usuario->SetText(papel);
        login.Senha->SetText("senha errada");
        clerk.expectMessage("Senha e usuário não combinam !");
        clerk.click(*login.B_OK);
        clerk.press(*login.Senha, Qt::Key_Escape);
    });
    login.ShowModal();
    EXPECT_FALSE(login.conectou);
    EXPECT_EQ(provas(), 0);
}

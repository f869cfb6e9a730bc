// The error window: the database's text for the user, the raw text kept, accounting errors listed.

#include "clerk/clerk.h"
#include "platform/values/errors.h"
#include "sessao.h"
#include "shell/erro.h"

#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>

using namespace karvo;

namespace {

class Erro : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sessao_ = new test::Sessao;
        sessao_->banco.executaAdmin(QStringLiteral(R"(
            CREATE TABLE karvo_fis.inconsistencia_contabilizacao (codigo_empresa numeric(4), data date,
                chave numeric(12), especie varchar(10), documento varchar(20), descricao_erro varchar(4000));
            CREATE TABLE karvo_fis.inconsistencia_pendente (descricao varchar(4000));
            CREATE TABLE karvo_fis.inconsistencia_zerada (quando timestamp default now());
            CREATE PROCEDURE karvo_fis.pkg_inconsistencia_contabil__grava_inconsistencia() LANGUAGE sql AS $$
                INSERT INTO karvo_fis.inconsistencia_contabilizacao
                SELECT 1, date '2024-03-01', 77, 'NF', '123', descricao FROM karvo_fis.inconsistencia_pendente $$;
            CREATE PROCEDURE karvo_fis.pkg_inconsistencia_contabil__zera_inconsistencia() LANGUAGE sql AS $$
                INSERT INTO karvo_fis.inconsistencia_zerada DEFAULT VALUES $$;
            GRANT ALL ON karvo_fis.inconsistencia_contabilizacao, karvo_fis.inconsistencia_pendente,
                karvo_fis.inconsistencia_zerada TO karvo_user;
        )"));
    }
    static void TearDownTestSuite()
    {
        delete sessao_;
        sessao_ = nullptr;
    }
    static int conta(const QString& tabela)
    {
        QSqlQuery q(sessao_->conexao);
        q.exec(QStringLiteral("SELECT COUNT(*) N FROM ") + tabela);
        return q.next() ? q.value(0).toInt() : -1;
    }
    static test::Sessao* sessao_;
    test::Clerk clerk;
    TF_Erro erro;
};
test::Sessao* Erro::sessao_ = nullptr;

} // namespace

TEST_F(Erro, ShowsTheDatabasesTextAndCopiesBothTexts)
{
    const QString bruta = "ORA-20001: Cliente bloqueado para venda\nORA-06512: at line 3";
    clerk.expectForm("TF_Erro", [&](TForm&) {
        EXPECT_EQ(erro.Memo1->Text(), "Cliente bloqueado para venda");
        erro.Copiarinformaestcnicas1->Click();
        clerk.click(*erro.SpeedButton1);
    });
    erro.Translate(Exception(bruta));
    EXPECT_EQ(QApplication::clipboard()->text(),
        "****** Mensagem Exibida ******\r\nCliente bloqueado para venda\r\n\r\n"
        "****** Mensagem Técnica ******\r\n"
            + bruta);

    // The accounting mark is case-sensitive: this one is an ordinary error.
    clerk.expectForm("TF_Erro", [&](TForm&) {
        EXPECT_EQ(erro.MensagemTecnica(), "falha ctb_online");
        clerk.press(Qt::Key_Return); // "Fechar"
    });
    erro.Translate(Exception("falha ctb_online"));
}

TEST_F(Erro, AnAccountingErrorListsTheInconsistenciesAndEmptiesThem)
{
    // Nothing to list: no window at all, and the list is emptied all the same.
    erro.Translate(Exception("ORA-20999: CTB_ONLINE lancamento recusado"));
    EXPECT_EQ(conta("karvo_fis.inconsistencia_zerada"), 1);

    sessao_->banco.executaAdmin("INSERT INTO karvo_fis.inconsistencia_pendente VALUES ('Conta contábil inexistente')");
    clerk.expectForm("TF_ProcessarContabilizacaoInconsistencia", [&](TForm& f) {
        auto& lista = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(f);
        EXPECT_EQ(lista.Q_Inconsistencia.RecordCount(), 1);
        EXPECT_EQ(lista.Q_Inconsistencia.FieldByName("DESCRICAO").AsString(), "Conta contábil inexistente");
        clerk.press(Qt::Key_Escape);
    });
    erro.Translate(Exception("ORA-20999: CTB_ONLINE lancamento recusado"));
    EXPECT_EQ(conta("karvo_fis.inconsistencia_contabilizacao"), 0);
    EXPECT_EQ(conta("karvo_fis.inconsistencia_zerada"), 2);
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
}

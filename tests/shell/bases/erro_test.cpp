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
    static void SetUpTestSuite() { sessao_ = new test::Sessao; }
    static void TearDownTestSuite()
    {
        delete sessao_;
        sessao_ = nullptr;
    }
    // Rows of this session, the one the window works on.
    static int conta(const QString& tabela)
    {
        QSqlQuery q(sessao_->conexao);
        q.exec(QStringLiteral("SELECT COUNT(*) N FROM ") + tabela);
        return q.next() ? q.value(0).toInt() : -1;
    }
    // What a failing posting leaves behind before it raises its CTB_ONLINE error.
    static void registra(const QString& descricao)
    {
        TQuery q;
        q.SQL().SetText("BEGIN KARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.registra_inconsistencia(77, 'NF', '123', "
                        ":DESCRICAO, 1); END;");
        q.ParamByName("DESCRICAO").SetAsString(descricao);
        q.ExecSQL();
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
    // Nothing to list: no window at all.
    erro.Translate(Exception("ORA-20999: CTB_ONLINE lancamento recusado"));
    EXPECT_EQ(conta("karvo_fis.inconsistencia_contabilizacao"), 0);

    registra("Conta contábil inexistente");
    clerk.expectForm("TF_ProcessarContabilizacaoInconsistencia", [&](TForm& f) {
        auto& lista = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(f);
        EXPECT_EQ(lista.Q_Inconsistencia.RecordCount(), 1);
        EXPECT_EQ(lista.Q_Inconsistencia.FieldByName("DESCRICAO").AsString(), "Conta contábil inexistente");
        EXPECT_EQ(lista.Q_Inconsistencia.FieldByName("ESPECIE").AsString(), "NF");
        clerk.press(Qt::Key_Escape);
    });
    erro.Translate(Exception("ORA-20999: CTB_ONLINE lancamento recusado"));
    EXPECT_EQ(conta("karvo_fis.inconsistencia_contabilizacao"), 0);
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);

    // The notes were emptied too: the next accounting error lists nothing.
    erro.Translate(Exception("ORA-20999: CTB_ONLINE lancamento recusado"));
    EXPECT_EQ(conta("karvo_fis.inconsistencia_contabilizacao"), 0);
}

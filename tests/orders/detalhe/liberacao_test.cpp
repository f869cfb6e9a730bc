// Releasing an order whose registry query failed: who may, what it writes, and that a failed save leaves
// nothing of it behind.
#include "orders/detail/abertura.h"
#include "orders/detail/detalhe.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/list/pesquisa.h"
#include "shell/login_confirmacao.h"
#include "tests/support/aplicacao.h"
#include "tests/support/clerk/clerk.h"
#include "tests/support/pedidos/lados_de_teste.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

using test::Aplicacao;

// Order 100115 (registry query failed) open, and two logins that may confirm: one allowed, one not.
class Liberacao : public ::testing::Test {
protected:
    // Prepares the data before the list is shown, and registers the hook before any test opens the
    // detail form. The hook captures this, so it must not run once the fixture is gone.
    Liberacao()
    {
        // Both logins get the same group and differ in libera_pedido_sem_sintegra, 1 against 0, so
        // a refusal can be traced to that right. The role names are quoted and therefore keep
        // their upper case.
        sessao.sql(QStringLiteral(R"(
            update karvo_ven.pedido set fechado = 0 where sequencial_pedido = 100115;
            CREATE ROLE "KARVO_LIBERA_%1" LOGIN PASSWORD 'senha certa';
            GRANT karvo_user TO "KARVO_LIBERA_%1";
            CREATE ROLE "KARVO_SEMDIREITO_%1" LOGIN PASSWORD 'outra senha';
            GRANT karvo_user TO "KARVO_SEMDIREITO_%1";
            insert into karvo_rh.funcionario (codigo_funcionario, nome, username, libera_pedido_sem_sintegra)
            values (71702, 'SUPERVISORA COMERCIAL', 'KARVO_LIBERA_%1', 1),
                   (71703, 'ASSISTENTE COMERCIAL', 'KARVO_SEMDIREITO_%1', 0);
        )")
                       .arg(sufixo()));
        lista.Show();
        pedidos::LigaDetalhePedido([this](TF_DigitacaoPedidoDetalhe& f) { liga(f); });
    }
    // PostgreSQL roles belong to the whole server, not to one database, so they would outlive the
    // test's data. The destructor body runs before the members are destroyed, so sessao can still
    // execute the statement.
    ~Liberacao() override
    {
        sessao.sql(QStringLiteral(R"(DROP ROLE "KARVO_LIBERA_%1"; DROP ROLE "KARVO_SEMDIREITO_%1";)").arg(sufixo()));
    }
    // Derived from the database name, so constructor, destructor and tests arrive at the same role
    // names without storing them, and runs on databases with different endings do not collide.
    QString sufixo() { return sessao.banco.nome().right(6).toUpper(); }

    void liga(TF_DigitacaoPedidoDetalhe& f)
    {
        auto& c = test::LadosDeTeste::Substitui(f);
        // Calling an empty std::function throws, so the sides that play no part in a release get a
        // function that does nothing.
        for (auto* fn : {&c.AtualizaAbasCategoria, &c.AtualizaNumeracaoReservada, &c.HabilitaCondicaoPagamento,
                 &c.UsaCreditoAoVivo, &c.ExibeCreditoRede, &c.AjustaPainelSituacaoCliente, &c.HabilitaSolicitaCredito,
                 &c.AtualizaBotaoFechar, &c.ValidaIndiceDolar, &c.PreparaItens, &c.Visualiza_Descontos, &c.AbreItens,
                 &c.HabilitaBotoesItens, &c.MostraItens, &c.AtualizaPrecoMinimoItens, &c.Q_Item_PedidoAfterScroll,
                 &c.AbreDistribuicao, &c.HabilitaObservacoesPedidoFilho, &c.PageControl1Change,
                 &c.AtualizaCreditoCliente, &c.AoFecharFormulario})
            *fn = [] {};
        // Fixed answers that keep other rules out of the way: the order has items, no credit or
        // order limit is exceeded, and the form may close.
        c.TemItens = [] { return true; };
        c.ValorTotalGeralPedido = [] { return 0.0; };
        c.UltrapassouLimiteCredito = [](double, bool) { return false; };
        c.UltrapassouLimitePedido = [](double) { return false; };
        c.FormCloseQuery = [](bool& pode) { pode = true; };
        // Stands in for asking the clerk for the reason, and counts the calls. The text must stay
        // equal to the one ocorrencias() searches for, and longer than 9 characters, or the
        // constraint in the failed-save test would accept it.
        c.MotivoSintegra = [this](QString& motivo) {
            ++motivos;
            motivo = QStringLiteral("IE DO CLIENTE EM ATUALIZAÇÃO NA SEFAZ");
            return true;
        };
    }

    // Confirms with the login `usuario` and its password.
    void confirma(const QString& usuario, const QString& senha)
    {
        // This registers what to do when the login form appears, so it must come before the click
        // that opens it. The strings are captured by value because the handler runs after confirma
        // has returned.
        clerk.expectForm(QStringLiteral("TF_Login_Confirmacao"), [&, usuario, senha](TForm& f) {
            auto& l = dynamic_cast<TF_Login_Confirmacao&>(f);
            clerk.retype(*l.Usuario, usuario);
            clerk.type(*l.Senha, senha);
            clerk.press(Qt::Key_Return);
        });
    }

    // A failed ASSERT in here returns from this helper alone; the calling test goes on to its own
    // database checks.
    void altera(const std::function<void(TF_DigitacaoPedidoDetalhe&)>& trabalho)
    {
        lista.ComboCampo->SetItemIndex(pedidos::kNumeroPedido);
        lista.Word_Search->SetText(QStringLiteral("100115"));
        lista.B_Localiza->Click();
        ASSERT_EQ(lista.MainTable.RecordCount(), 1);
        // The form is worked in while B_Altera->Click() is running, so the expectation comes
        // first. That also keeps the captured reference to trabalho valid.
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalhe"),
            [&](TForm& f) { trabalho(dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f)); });
        lista.B_Altera->Click();
        clerk.verify();
    }
    // Reads the stored row rather than the form's field, so it shows what the save really left
    // behind.
    QString situacao()
    {
        return sessao
            .valor(QStringLiteral("select situacao_sintegra from karvo_ven.pedido where sequencial_pedido = 100115"))
            .toString();
    }
    int ocorrencias()
    {
        return sessao.conta(QStringLiteral("karvo_fin.ocorrencia_cliente where historico = 'IE DO CLIENTE EM "
                                           "ATUALIZAÇÃO NA SEFAZ'"));
    }

    // Members are built in this order and destroyed in reverse: the application and the session
    // exist before the list form and outlive it.
    Aplicacao app;
    test::SessaoDePedidos sessao;
    test::Clerk clerk;
    TF_DigitacaoPedido lista;
    int motivos = 0;
};

} // namespace

TEST_F(Liberacao, TheConfirmingLoginMustBeAllowedToReleaseToo)
{
    altera([&](TF_DigitacaoPedidoDetalhe& f) {
        EXPECT_EQ(f.txtSituacaoConsultaSefaz->Caption(), QStringLiteral("Não foi possível consultar..."));
        ASSERT_TRUE(f.btnHabilitaPedido->Enabled());
        // The password is right, so the refusal comes from the missing right and not from a failed
        // login.
        confirma(QStringLiteral("karvo_semdireito_") + sufixo().toLower(), QStringLiteral("outra senha"));
        clerk.expectMessage(QStringLiteral("Usuário sem permissão para Habilitar o Pedido"));
        clerk.click(*f.btnHabilitaPedido);
        // Zero shows that the right is checked before the reason is asked for.
        EXPECT_EQ(motivos, 0);
        EXPECT_EQ(f.txtSituacaoConsultaSefaz->Caption(), QStringLiteral("Não foi possível consultar..."));
        EXPECT_TRUE(f.btnHabilitaPedido->Enabled());

        // The second attempt uses the same open form, which works because the refusal left the
        // button enabled.
        confirma(QStringLiteral("karvo_libera_") + sufixo().toLower(), QStringLiteral("senha certa"));
        clerk.click(*f.btnHabilitaPedido);
        EXPECT_EQ(motivos, 1);
        EXPECT_EQ(f.txtSituacaoConsultaSefaz->Caption(), QStringLiteral("HABILITADO PELO USUÁRIO"));
        EXPECT_FALSE(f.btnHabilitaPedido->Enabled());
        f.B_Sair->Click();
    });
    EXPECT_EQ(situacao(), QStringLiteral("F"));
    // Exactly one occurrence after two attempts: the refused one wrote none.
    EXPECT_EQ(ocorrencias(), 1);
}

TEST_F(Liberacao, AFailedSaveShowsTheErrorAndLeavesNothingOfTheRelease)
{
    // The occurrence cannot be written: the save's transaction takes the situation back with it.
    sessao.sql(QStringLiteral("alter table karvo_fin.ocorrencia_cliente add constraint ck_teste_historico "
                              "check (length(historico) < 10)"));
    altera([&](TF_DigitacaoPedidoDetalhe& f) {
        confirma(QStringLiteral("karvo_libera_") + sufixo().toLower(), QStringLiteral("senha certa"));
        // Click is called directly so that the exception reaches EXPECT_THROW.
        EXPECT_THROW(f.btnHabilitaPedido->Click(), EDatabaseError);
        EXPECT_EQ(f.txtSituacaoConsultaSefaz->Caption(), QStringLiteral("Não foi possível consultar..."));
        EXPECT_TRUE(f.btnHabilitaPedido->Enabled());
        // The field in memory must return to N along with the caption and the button; otherwise
        // the form would show a release the database does not hold.
        EXPECT_EQ(f.Campo("SITUACAO_SINTEGRA").AsString(), QStringLiteral("N"));
        // After the failed save the form still counts as changed, so leaving asks; No discards
        // what is pending.
        clerk.expectMessage(QStringLiteral("Dados alterados"), mrNo);
        f.B_Sair->Click();
    });
    EXPECT_EQ(situacao(), QStringLiteral("N"));
    EXPECT_EQ(ocorrencias(), 0);
}

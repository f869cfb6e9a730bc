// The credit panel on the order detail form over the demo plant's customers: formats and colours when the
// row opens, the bureau's customer, the replicated refresh's memo and button, the request button by the
// user's permission, the customer or network column, and the panel's heights.
#include "orders/detail/credito.h"
#include "orders/detail/detalhe.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/list/pesquisa.h"
#include "platform/forms/controls.h"
#include "platform/forms/dbcontrols.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "tests/support/aplicacao.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

using namespace karvo;

namespace {

using test::Aplicacao;

class PainelDeCredito : public ::testing::Test {
protected:
    Aplicacao app;
    test::SessaoDePedidos sessao;
    std::unique_ptr<TF_DigitacaoPedido> lista;
    std::unique_ptr<TF_DigitacaoPedidoDetalhe> detalhe;
    pedidos::CreditoDoPedido* credito = nullptr;
    std::vector<bool> distribuicao;

    void SetUp() override
    {
        lista = std::make_unique<TF_DigitacaoPedido>();
        lista->FormCreate();
        lista->Dados.Mostra();
        detalhe = std::make_unique<TF_DigitacaoPedidoDetalhe>(*lista);
        credito = detalhe->Credito.get();
        credito->HabilitaDistribuicaoRede = [this](bool habilitado) { distribuicao.push_back(habilitado); };
    }

    void Abre(const char* numero)
    {
        TQuery& m = lista->MainTable;
        m.Close();
        m.SQL().Assign(lista->Dados.MainTableOriginal);
        pedidos::CriteriosPesquisa c;
        c.codigoEmpresa = 1;
        c.periodo = pedidos::kPersonalizado;
        c.data = DateOf(DataHoraServidor()) - 60;
        c.dataFinal = DateOf(DataHoraServidor()) + 7;
        pedidos::AplicaPesquisa(m, pedidos::MontaPesquisa(c, DateOf(DataHoraServidor())));
        m.Open();
        ASSERT_TRUE(m.Locate(QStringLiteral("NUMERO_PEDIDO"), QString::fromLatin1(numero)));
        credito->AtualizaCreditoCliente();
    }
    static QColor Cor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
};

const QColor kVermelho{255, 0, 0};
const QColor kAzulMarinho{0, 0, 128};

TEST_F(PainelDeCredito, FormatsAndColoursOfTheLiveRow)
{
    // Boa Compra's head office: 50000 of credit against debits and pending orders far below it.
    Abre("100101");
    ASSERT_TRUE(credito->Q_Credito_Cliente.Active());
    EXPECT_EQ(credito->Q_Credito_Cliente.FieldByName(QStringLiteral("valor_credito_total")).DisplayText(),
        QStringLiteral("50.000,00"));
    EXPECT_EQ(credito->dbLimiteCreditoC->Caption(), QStringLiteral("50.000,00"));
    EXPECT_EQ(Cor(credito->dbSaldoC), kAzulMarinho);
    EXPECT_EQ(Cor(credito->dbDebitoC), kVermelho);
    EXPECT_FALSE(credito->btnAtualizaLimiteCredito->Visible()); // live figures need no refresh
    EXPECT_FALSE(credito->pnlLogoAnaliseCredito->Visible());

    sessao.sql(QStringLiteral("update karvo_fin.cliente set limite_credito = 0 where codigo_cliente = 30001"));
    credito->AtualizaCreditoCliente();
    EXPECT_EQ(Cor(credito->dbSaldoC), kVermelho);
    EXPECT_EQ(Cor(credito->dbSaldoR), kVermelho);
}

TEST_F(PainelDeCredito, ABureausCustomerShowsItsLogoAndNoButtons)
{
    sessao.sql(QStringLiteral("update karvo_ven.parametros set ativar_controle_anali_credito = 1"));
    Abre("100106"); // Planalto, analysed by the bureau
    EXPECT_TRUE(credito->pnlLogoAnaliseCredito->Visible());
    EXPECT_TRUE(credito->Q_LogoAnaliseCredito.Active());
    EXPECT_FALSE(credito->B_SolicitaCredito->Visible());
    EXPECT_FALSE(credito->btnAtualizaLimiteCredito->Visible());
    EXPECT_FALSE(credito->dbObsAtualizacaoLimiteCredito->Visible());
}

TEST_F(PainelDeCredito, ReplicatedRowShowsItsMemoRedAfterAFailedRefresh)
{
    detalhe->vUtilizaLimiteCreditoRpl = 1;
    detalhe->vExecutouAtualizacaoLimiteCredCliente = true; // the history stays as the head office left it
    Abre("100114");                                        // São Jorge: its last refresh failed
    EXPECT_TRUE(credito->btnAtualizaLimiteCredito->Visible());
    EXPECT_TRUE(credito->dbObsAtualizacaoLimiteCredito->Visible());
    EXPECT_EQ(credito->Q_Credito_Cliente.FieldByName(QStringLiteral("observacao_atualizacao")).AsString(),
        QStringLiteral("FALHA NA ÚLTIMA ATUALIZAÇÃO"));
    EXPECT_EQ(Cor(credito->dbObsAtualizacaoLimiteCredito), kVermelho);

    // The refresh button asks, then runs the history procedure again once its flag is cleared.
    sessao.responde({mrYes, mrYes});
    credito->btnAtualizaLimiteCreditoClick();
    EXPECT_EQ(sessao.mensagens.size(), 2);
    EXPECT_TRUE(detalhe->vExecutouAtualizacaoLimiteCredCliente);
    EXPECT_EQ(credito->Q_Credito_Cliente.FieldByName(QStringLiteral("situacao_atualizacao")).AsInteger(), 1);
    EXPECT_EQ(Cor(credito->dbObsAtualizacaoLimiteCredito), QColor(0, 0, 0));
}

TEST_F(PainelDeCredito, RequestButtonFollowsTheCompanyAndTheUsersPermission)
{
    sessao.sql(QStringLiteral("update karvo_ven.parametros set ativar_controle_anali_credito = 0"));
    Abre("100101");
    EXPECT_FALSE(credito->B_SolicitaCredito->Visible());
    sessao.sql(
        QStringLiteral("update karvo_ven.parametros set ativar_controle_anali_credito = 1 where codigo_empresa = 1"));
    credito->HabilitaSolicitaCredito();
    EXPECT_TRUE(credito->B_SolicitaCredito->Visible());
    EXPECT_FALSE(credito->B_SolicitaCredito->Enabled());
    EXPECT_EQ(
        credito->B_SolicitaCredito->toolTip(), QStringLiteral("Você não possui permissão para Solicitar Crédito!"));
    sessao.sql(
        QStringLiteral("insert into karvo_ven.permissao_analise_credito (usuario, codigo_empresa, solicitar_credito) "
                       "values ('%1', 1, 1)")
            .arg(sessao.usuario()));
    credito->HabilitaSolicitaCredito();
    EXPECT_TRUE(credito->B_SolicitaCredito->Enabled());
    EXPECT_EQ(credito->B_SolicitaCredito->toolTip(), QStringLiteral("Criar Solicitação de Crédito"));
    // Enabling every control of the form does not lift the button's lock for long.
    sessao.sql(QStringLiteral("update karvo_ven.permissao_analise_credito set solicitar_credito = 0"));
    credito->HabilitaSolicitaCredito();
    credito->B_SolicitaCredito->SetEnabled(true);
    credito->ReaplicaTravas();
    EXPECT_FALSE(credito->B_SolicitaCredito->Enabled());
}

TEST_F(PainelDeCredito, TheRequestIsForTheCustomerCodeNotTheEntityCode)
{
    std::vector<double> pedidos;
    credito->SolicitaCredito = [&](double codigoCliente, const QString& origem) {
        pedidos.push_back(codigoCliente);
        EXPECT_EQ(origem, QStringLiteral("PD"));
    };
    Abre("100101"); // customer 30001, entity 2001
    lista->MainTable.Edit();
    credito->B_SolicitaCreditoClick();
    EXPECT_EQ(pedidos, (std::vector<double>{30001}));

    detalhe->Campo("CODIGO_ENTIDADE_CLIENTE").Clear();
    EXPECT_THROW(credito->B_SolicitaCreditoClick(), EAbort);
    ASSERT_FALSE(sessao.mensagens.isEmpty());
    EXPECT_EQ(sessao.mensagens.last(), QStringLiteral("É Necessário Selecionar um Cliente Para Solicitar Crédito"));
    EXPECT_EQ(pedidos.size(), 1u);
}

TEST_F(PainelDeCredito, CustomerOrNetworkColumn)
{
    Abre("100111"); // Boa Compra's Aparecida branch, on its head office's limit
    credito->ExibeCreditoRede();
    EXPECT_TRUE(credito->dbSaldoR->Visible());
    EXPECT_FALSE(credito->dbSaldoC->Visible());
    EXPECT_TRUE(credito->dbDebitoC->Visible());
    sessao.sql(
        QStringLiteral("update karvo_fin.cliente set ignorar_limite_credito_matriz = 1 where codigo_cliente = 30006"));
    credito->AtualizaCreditoCliente();
    credito->ExibeCreditoRede();
    EXPECT_FALSE(credito->dbSaldoR->Visible());
    EXPECT_TRUE(credito->dbSaldoC->Visible());
    EXPECT_EQ(distribuicao, (std::vector<bool>{true, false}));
}

// Every row of the panel is as high as its text, none covers another, the request button shows its
// caption and icon whole, and the registry group sits right below the panel.
TEST_F(PainelDeCredito, PanelRowsFitTheirTextAndTheRegistryGroupFollows)
{
    Abre("100101");
    QWidget* grupo = detalhe->gbSituacaoCliente;
    detalhe->pnlSituacaoPagamento->SetVisible(false);
    credito->B_SolicitaCredito->SetVisible(true);
    credito->AjustaPainelSituacaoCliente();
    detalhe->resize(1366, 768);
    detalhe->grab(); // lays the form out as it is shown

    std::vector<std::pair<QString, QRect>> partes;
    for (QWidget* w : grupo->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(detalhe.get()) || !w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_GE(w->height(), w->minimumSizeHint().height());
        partes.push_back({w->objectName(), QRect(w->mapTo(grupo, QPoint(0, 0)), w->size())});
    }
    ASSERT_GT(partes.size(), 10u);
    for (size_t i = 0; i < partes.size(); ++i)
        for (size_t j = i + 1; j < partes.size(); ++j)
            EXPECT_FALSE(partes[i].second.intersects(partes[j].second))
                << partes[i].first.toStdString() << " covers " << partes[j].first.toStdString();

    TSpeedButton* b = credito->B_SolicitaCredito;
    EXPECT_FALSE(b->icon().isNull());
    EXPECT_GE(b->width(), b->sizeHint().width());
    EXPECT_GE(b->height(), b->sizeHint().height());
    EXPECT_TRUE(grupo->contentsRect().contains(QRect(b->mapTo(grupo, QPoint(0, 0)), b->size())));
    const int comBotao = grupo->height();
    const auto abaixo = [&] { return detalhe->gbConsultaSefaz->y() - (grupo->y() + grupo->height()); };
    EXPECT_GE(abaixo(), 0);
    EXPECT_LE(abaixo(), 8);

    // Without the button the due dates shrink, and the registry group moves up with them.
    b->SetVisible(false);
    credito->AjustaPainelSituacaoCliente();
    detalhe->grab();
    EXPECT_LT(grupo->height(), comBotao);
    EXPECT_GE(abaixo(), 0);
    EXPECT_LE(abaixo(), 8);
}

} // namespace

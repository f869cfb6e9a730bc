// The order detail form on the demo plant, opened from the order list as a clerk opens it: the show
// sequence, the state's locks, the delivery place, the freight, the pre-close check, leaving the form and
// the registry release. The sides other areas fill (items, credit, closing) answer from small stand-ins.
#include "orders/detail/abertura.h"
#include "orders/detail/cliente/cliente_pedido.h"
#include "orders/detail/detalhe.h"
#include "orders/items/itens_pedido.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/list/pesquisa.h"
#include "platform/values/color.h"
#include "shell/banco.h"
#include "tests/support/aplicacao.h"
#include "tests/support/clerk/clerk.h"
#include "tests/support/pedidos/lados_de_teste.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

using test::Aplicacao;

// What the other sides were asked, and their answers.
struct Donos {
    QStringList chamadas;
    double valorItens = 0; // the items' total, as the item side computes it
    int itens = 0;
    bool closeQueryRecusa = false;
};

class Detalhe : public ::testing::Test {
protected:
    explicit Detalhe(int empresa = 1, const QString& modelo = QStringLiteral("ANA"))
        : sessao(modelo, empresa)
    {
        lista.Show();
        pedidos::LigaDetalhePedido([this](TF_DigitacaoPedidoDetalhe& f) { liga(f); });
    }

    // Every call of the form into another side is answered here and recorded.
    void liga(TF_DigitacaoPedidoDetalhe& f)
    {
        auto& c = test::LadosDeTeste::Substitui(f);
        auto registra = [this](const char* nome) {
            return [this, nome](auto&&...) { donos.chamadas << QString::fromLatin1(nome); };
        };
        for (auto* fn : {&c.AtualizaAbasCategoria, &c.AtualizaNumeracaoReservada, &c.dbEquipeVendaExit,
                 &c.HabilitaCondicaoPagamento, &c.DBEdit1Exit, &c.DBEdit4Exit, &c.UsaCreditoAoVivo, &c.ExibeCreditoRede,
                 &c.HabilitaSolicitaCredito, &c.AjustaPainelSituacaoCliente, &c.B_GravaClick, &c.B_NovoClick,
                 &c.AtualizaBotaoFechar, &c.ValidaIndiceDolar, &c.PreparaItens, &c.Visualiza_Descontos, &c.AbreItens,
                 &c.HabilitaBotoesItens, &c.MostraItens, &c.AtualizaPrecoMinimoItens, &c.Q_Item_PedidoAfterScroll,
                 &c.SomenteVisualizacaoItens, &c.B_AdicionaClick, &c.AbreDistribuicao,
                 &c.HabilitaObservacoesPedidoFilho, &c.PageControl1Change})
            *fn = [this, fn, &c] { donos.chamadas << nomeDe(c, fn); };
        c.AtualizaCreditoCliente = [this] { donos.chamadas << QStringLiteral("AtualizaCreditoCliente"); };
        c.B_FecharPedidoClick = [this](bool) { donos.chamadas << QStringLiteral("outra"); };
        c.AoFecharFormulario = [this] { donos.chamadas << QStringLiteral("ValidaFecharAutomatico"); };
        c.EquipeVendaRepresentante = [](double) { return QStringLiteral("1303"); };
        c.UltrapassouLimiteCredito = [](double, bool) { return false; };
        c.UltrapassouLimitePedido = [](double) { return false; };
        c.alterarPedido = [] { return true; };
        c.TemItens = [this] { return donos.itens > 0; };
        c.ValorTotalGeralPedido = [this] { return donos.valorItens; };
        c.HabilitaGradeItens = registra("HabilitaGradeItens");
        c.QuantidadesDistribuicaoEditaveis = registra("QuantidadesDistribuicaoEditaveis");
        c.PedidoOrigemDistribuido = [] { return false; };
        c.HistoricoTransacaoPagamento = registra("HistoricoTransacaoPagamento");
        c.FormCloseQuery = [this, &f](bool& pode) {
            // As the closing side does for an open order: leaving runs the pre-close check.
            f.sair = true;
            f.GravandoPedido = true;
            if (f.Campo("FECHADO").AsInteger() != 1)
                f.ValidaPreFechamento();
            pode = f.permiteFechar && !donos.closeQueryRecusa;
        };
        formulario = &f;
    }
    static QString nomeDe(const test::LadosDeTeste::Chamadas& c, const void* fn)
    {
        const std::pair<const void*, const char*> nomes[] = {{&c.AtualizaAbasCategoria, "AtualizaAbasCategoria"},
            {&c.HabilitaCondicaoPagamento, "HabilitaCondicaoPagamento"}, {&c.AbreItens, "AbreItens"},
            {&c.HabilitaBotoesItens, "HabilitaBotoesItens"}, {&c.Q_Item_PedidoAfterScroll, "Q_Item_PedidoAfterScroll"},
            {&c.B_AdicionaClick, "B_AdicionaClick"}, {&c.AbreDistribuicao, "AbreDistribuicao"},
            {&c.SomenteVisualizacaoItens, "SomenteVisualizacaoItens"}, {&c.dbEquipeVendaExit, "dbEquipeVendaExit"}};
        for (const auto& [p, n] : nomes)
            if (p == fn)
                return QString::fromLatin1(n);
        return QStringLiteral("outra");
    }

    void localiza(const QString& numero)
    {
        lista.ComboCampo->SetItemIndex(pedidos::kNumeroPedido);
        lista.Word_Search->SetText(numero);
        lista.B_Localiza->Click();
        ASSERT_EQ(lista.MainTable.RecordCount(), 1) << numero.toStdString();
    }

    // Opens the order for a change; `trabalho` runs with the form shown and must leave it to close.
    void altera(const QString& numero, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& trabalho)
    {
        localiza(numero);
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm&) { trabalho(*formulario); });
        lista.B_Altera->Click();
        clerk.verify();
    }

    TField& campo(const char* nome) { return lista.MainTable.FieldByName(QString::fromLatin1(nome)); }

    // The customer's order number is on the delivery tab: the clerk opens it by its shortcut first.
    void entrega(TF_DigitacaoPedidoDetalhe& f)
    {
        clerk.press(Qt::Key_E, Qt::AltModifier);
        ASSERT_EQ(f.PageControl1->ActivePage(), f.Tab_LocalEntrega);
    }

    Aplicacao app;
    test::SessaoDePedidos sessao;
    test::Clerk clerk;
    TF_DigitacaoPedido lista;
    TF_DigitacaoPedidoDetalhe* formulario = nullptr;
    Donos donos;
};

QColor Cor(TControl* c)
{
    return c->Color();
}

const QColor kMenu(240, 240, 240);

// What a 1366 x 768 screen leaves a window's client area: the task bar and the title bar take 70.
const QSize kTelaBaixa(1366, 768 - 70);

} // namespace

TEST_F(Detalhe, AFormAssembledWithoutAnOwnerIsRefusedAtConstruction)
{
    // An assembly that makes no owner, and one that leaves the items out: the form is refused as it is built,
    // naming the side, and the list's header events are not handed to it.
    struct Caso {
        TF_DigitacaoPedidoDetalhe::Montagem montagem;
        const char* lado;
    };
    const Caso casos[] = {
        {[](TF_DigitacaoPedidoDetalhe&) {}, "cliente"},
        {[](TF_DigitacaoPedidoDetalhe& f) {
             TF_DigitacaoPedidoDetalhe::MontaDonos(f);
             f.Lados.itens = nullptr;
             f.Itens.reset();
         },
            "itens"},
    };
    for (const Caso& c : casos) {
        try {
            TF_DigitacaoPedidoDetalhe f(lista, nullptr, c.montagem);
            ADD_FAILURE() << "built without the side " << c.lado;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(),
                QStringLiteral("O detalhe do pedido não tem o lado de %1.").arg(QString::fromUtf8(c.lado)));
        }
        EXPECT_EQ(lista.Dados.Editor, nullptr);
    }
    // The whole assembly builds the form with every side.
    TF_DigitacaoPedidoDetalhe completo(lista);
    EXPECT_NE(completo.Lados.itens, nullptr);
    EXPECT_EQ(lista.Dados.Editor, &completo.Editor());
}

TEST_F(Detalhe, AnExistingOpenOrderShowsItsStateWithAgentAndCustomerFixed)
{
    altera(QStringLiteral("100101"), [&](TF_DigitacaoPedidoDetalhe& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Detalhe Pedido"));
        EXPECT_EQ(f.DBText13->Caption(), QStringLiteral("100101"));
        EXPECT_EQ(f.txtSituacaoPedido->Caption(), QStringLiteral("Incompleto")); // open: not closed yet
        EXPECT_EQ(Cor(f.txtSituacaoPedido), ToQColor(clRed));
        EXPECT_EQ(f.B_FecharPedido->Caption(), QStringLiteral("&Fechar"));

        // Region mode: no team panel, the agent edit first; agent and customer fixed, grey.
        EXPECT_FALSE(f.Panel_EquipeVenda->Visible());
        EXPECT_FALSE(f.DBEdit1->Enabled());
        EXPECT_FALSE(f.DBEdit4->Enabled());
        EXPECT_EQ(Cor(f.DBEdit4), kMenu);
        // The enable-all of an open order keeps the narrower locks.
        EXPECT_FALSE(f.B_Cliente->Enabled());
        EXPECT_FALSE(f.b_representante->Enabled());
        EXPECT_TRUE(f.DBEdit3->Enabled());
        EXPECT_TRUE(f.B_Categoria->Enabled());
        EXPECT_FALSE(f.btnHabilitaPedido->Enabled()); // registry situation "H"

        // Delivery: the customer's main address, and the delivery date box follows the stored date.
        EXPECT_TRUE(f.check_enderecoprincipal->Checked());
        EXPECT_FALSE(f.check_outro->Checked());
        EXPECT_FALSE(f.DBLookupComboBox2->Enabled());
        EXPECT_TRUE(f.CheckBox1->Checked());
        EXPECT_TRUE(f.edtDataEntrega->Enabled());
        EXPECT_TRUE(f.Q_LocalEntrega.Active());
        EXPECT_FALSE(f.Q_LocalEntrega.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString().isEmpty());

        // Freight: modality 0 of the stored order, which may charge the customer.
        EXPECT_EQ(f.dblkModalidadeFrete->KeyValue().toInt(), 0);
        EXPECT_TRUE(f.chkCobrarFrete->Enabled());
        EXPECT_TRUE(f.edtValorFrete->ReadOnly()); // not charged

        EXPECT_TRUE(f.Tab_Produto == f.PageControl1->ActivePage());
        EXPECT_FALSE(f.Tab_Exp->Visible());
        EXPECT_FALSE(f.TbS_HistoricoReentrega->Visible());
        EXPECT_TRUE(donos.chamadas.contains(QStringLiteral("AbreItens")));
        EXPECT_TRUE(donos.chamadas.contains(QStringLiteral("HabilitaCondicaoPagamento")));

        // The delivery date sits right above the lookups, whatever height the registry group asks.
        ASSERT_TRUE(f.gbConsultaSefaz->Visible());
        EXPECT_GE(f.Panel_Categoria_Tabela_Condi_Esp->height(), 170);
        EXPECT_LE(f.Panel4->y() - (f.pnlDataEntrega->y() + f.pnlDataEntrega->height()), 8);

        // On a 1366 x 768 screen, less its task bar and the window's title, the whole form fits: the item
        // grid gives way, and the observation strip stays in sight below the tabs.
        f.resize(kTelaBaixa);
        f.grab(); // laid out as shown
        EXPECT_EQ(f.size(), kTelaBaixa);
        EXPECT_LE(f.PageControl1->mapTo(&f, QPoint(0, f.PageControl1->height())).y(),
            f.pnObervacao->mapTo(&f, QPoint(0, 0)).y());
        EXPECT_LE(f.pnObervacao->mapTo(&f, QPoint(0, f.pnObervacao->height())).y(), f.height());
        EXPECT_GE(f.Itens->cxGridItens->height(), f.Itens->cxGridItens->minimumSizeHint().height());

        // Every tab as the clerk sees it there.
        const QString pasta = QString::fromLocal8Bit(qgetenv("KARVO_SCREENSHOTS"));
        if (!pasta.isEmpty()) {
            for (int i = 0; i < f.PageControl1->PageCount(); ++i) {
                TTabSheet* aba = f.PageControl1->Page(i);
                if (!aba->Visible())
                    continue;
                f.PageControl1->SetActivePage(aba);
                f.PageControl1->OnChange(); // as when the clerk picks the tab
                f.grab().save(pasta + QStringLiteral("/TF_DigitacaoPedidoDetalhe_%1.png").arg(aba->objectName()));
            }
            f.PageControl1->SetActivePage(f.Tab_Produto);
        }
        f.B_Sair->Click();
    });
    // Leaving an order of the company's own entry closes it automatically when it is on a loading list.
    EXPECT_TRUE(donos.chamadas.contains(QStringLiteral("ValidaFecharAutomatico")));
}

TEST_F(Detalhe, StatesOfStoredOrdersLockWhatTheyMust)
{
    struct Caso {
        const char* pedido;
        QString caption;
        bool fechar;
        bool categoria;
    };
    const Caso casos[] = {
        {"100102", QStringLiteral("&Reabrir"), true, true},   // closed, awaiting approval
        {"100106", QStringLiteral("&Reabrir"), false, false}, // invoiced: no reopen, category fixed
        {"100107", QStringLiteral("&Reabrir"), false, true},  // cancelled without distribution
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pedido);
        altera(QString::fromLatin1(c.pedido), [&](TF_DigitacaoPedidoDetalhe& f) {
            EXPECT_EQ(f.B_FecharPedido->Caption(), c.caption);
            EXPECT_EQ(f.B_FecharPedido->Enabled(), c.fechar);
            EXPECT_TRUE(f.DBEdit5->ReadOnly()); // every edit locked
            EXPECT_EQ(f.DBEdit3->Enabled(), c.categoria);
            EXPECT_TRUE(f.B_Sair->Enabled());
            EXPECT_FALSE(f.exibeMensagem);
            f.B_Sair->Click();
        });
    }
    // Only the closed order that is neither invoiced nor cancelled may be closed automatically on the way out.
    EXPECT_EQ(donos.chamadas.count(QStringLiteral("ValidaFecharAutomatico")), 1);
}

TEST_F(Detalhe, MainAddressClearsThePlaceAndAnotherPlaceShowsItsLabels)
{
    const double cliente
        = sessao.valor(QStringLiteral("select codigo_cliente from karvo_ven.pedido where sequencial_pedido = 100101"))
              .toDouble();
    sessao.sql(
        QStringLiteral("insert into karvo_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, "
                       "numero, bairro, cidade, uf, cep) values (7701, %1, 'RUA DAS PALMEIRAS', '45', 'CENTRO', "
                       "'GOIÂNIA', 'GO', '74000-000')")
            .arg(cliente));
    altera(QStringLiteral("100101"), [&](TF_DigitacaoPedidoDetalhe& f) {
        clerk.click(*f.check_outro);
        EXPECT_FALSE(f.check_enderecoprincipal->Checked());
        EXPECT_TRUE(f.DBLookupComboBox2->Enabled());
        campo("SEQUENCIAL_LOCAL_ENTREGA").SetAsInteger(7701); // as choosing in the list writes it
        f.DBLookupComboBox2->SetKeyValue(7701);
        f.DBLookupComboBox2CloseUp();
        EXPECT_EQ(f.lb_bairro_local_entrega->Caption(), QStringLiteral("Bairro: CENTRO"));
        EXPECT_EQ(f.lb_uf_local_entrega->Caption(), QStringLiteral("UF: GO"));
        EXPECT_EQ(campo("SEQUENCIAL_LOCAL_ENTREGA").AsInteger(), 7701);

        EXPECT_FALSE(f.check_enderecoprincipal->Enabled());
        clerk.click(*f.check_outro); // back to the main address
        EXPECT_TRUE(f.check_enderecoprincipal->Checked());
        EXPECT_TRUE(f.lb_bairro_local_entrega->Caption().isEmpty());
        EXPECT_TRUE(campo("SEQUENCIAL_LOCAL_ENTREGA").IsNull()); // the place is cleared, not only hidden
        f.B_Sair->Click();                                       // as stored: nothing to save
    });
}

TEST_F(Detalhe, AnOrderShowsTheLabelsOfItsOwnStoredPlace)
{
    // The customer has two places; the order is delivered to the second one.
    sessao.sql(QStringLiteral(
        "insert into karvo_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, "
        "cidade, uf, cep) select 7701, codigo_cliente, 'RUA DAS PALMEIRAS', '45', 'CENTRO', 'GOIÂNIA', 'GO', "
        "'74000-000' from karvo_ven.pedido where sequencial_pedido = 100101 union all "
        "select 7702, codigo_cliente, 'AVENIDA BRASIL', '1200', 'JUNDIAÍ', 'ANÁPOLIS', 'GO', '75110-000' "
        "from karvo_ven.pedido where sequencial_pedido = 100101; "
        "update karvo_ven.pedido set sequencial_local_entrega = 7702 where sequencial_pedido = 100101"));
    altera(QStringLiteral("100101"), [&](TF_DigitacaoPedidoDetalhe& f) {
        EXPECT_TRUE(f.check_outro->Checked());
        EXPECT_FALSE(f.check_enderecoprincipal->Checked());
        auto rotulos = [&] {
            return QStringList{f.lb_bairro_local_entrega->Caption(), f.lb_cidade_local_entrega->Caption(),
                f.lb_cep_local_entrega->Caption(), f.lb_uf_local_entrega->Caption()};
        };
        const QStringList segundo{QStringLiteral("Bairro: JUNDIAÍ"), QStringLiteral("Cidade: ANÁPOLIS"),
            QStringLiteral("Cep: 75110-000"), QStringLiteral("UF: GO")};
        EXPECT_EQ(rotulos(), segundo);
        EXPECT_EQ(f.DBLookupComboBox2->Text(), QStringLiteral("Endereço: AVENIDA BRASIL 1200"));
        EXPECT_EQ(f.Q_LocalEntrega.FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).AsInteger(), 7702);
        // Leaving the place list, or reading the places again, keeps the order's own place.
        f.DBLookupComboBox2Exit();
        EXPECT_EQ(rotulos(), segundo);
        f.MostraLocalEntrega();
        EXPECT_EQ(rotulos(), segundo);
        EXPECT_EQ(campo("SEQUENCIAL_LOCAL_ENTREGA").AsInteger(), 7702);
        f.B_Sair->Click(); // as stored: nothing to save
    });
}

TEST_F(Detalhe, AStoredPlaceThatIsNotTheCustomersShowsNoPlaceUntilTheClerkChoosesOne)
{
    // The order names a place of another customer: its own customer's list has no row for it.
    sessao.sql(QStringLiteral(
        "insert into karvo_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, "
        "cidade, uf, cep) select 7701, codigo_cliente, 'RUA DAS PALMEIRAS', '45', 'CENTRO', 'GOIÂNIA', 'GO', "
        "'74000-000' from karvo_ven.pedido where sequencial_pedido = 100101 union all "
        "select 7703, min(codigo_cliente), 'RUA DO OUTRO', '9', 'SETOR SUL', 'RIO VERDE', 'GO', '75900-000' "
        "from karvo_fin.cliente where codigo_cliente <> (select codigo_cliente from karvo_ven.pedido "
        "where sequencial_pedido = 100101); "
        "update karvo_ven.pedido set sequencial_local_entrega = 7703 where sequencial_pedido = 100101"));
    altera(QStringLiteral("100101"), [&](TF_DigitacaoPedidoDetalhe& f) {
        auto rotulos = [&] {
            return QStringList{f.lb_bairro_local_entrega->Caption(), f.lb_cidade_local_entrega->Caption(),
                f.lb_cep_local_entrega->Caption(), f.lb_uf_local_entrega->Caption()};
        };
        const QStringList vazios(4, QString());
        EXPECT_TRUE(f.check_outro->Checked());
        EXPECT_EQ(f.DBLookupComboBox2->Text(), QString());
        EXPECT_EQ(rotulos(), vazios) << "the labels describe a place the combo does not show";
        f.DBLookupComboBox2Exit();
        EXPECT_EQ(rotulos(), vazios);

        // The clerk opens the list, chooses the customer's place and leaves: its labels.
        entrega(f);
        clerk.click(*f.DBLookupComboBox2);
        clerk.press(Qt::Key_Down);
        clerk.press(Qt::Key_Return);
        const QStringList primeiro{QStringLiteral("Bairro: CENTRO"), QStringLiteral("Cidade: GOIÂNIA"),
            QStringLiteral("Cep: 74000-000"), QStringLiteral("UF: GO")};
        EXPECT_EQ(campo("SEQUENCIAL_LOCAL_ENTREGA").AsInteger(), 7701);
        EXPECT_EQ(rotulos(), primeiro);
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(rotulos(), primeiro);
        clerk.expectMessage(QStringLiteral("Dados alterados"), mrNo);
        f.B_Sair->Click();
    });
}

TEST_F(Detalhe, FreightChargeOnlyForTheIssuersOwnModality)
{
    altera(QStringLiteral("100101"), [&](TF_DigitacaoPedidoDetalhe& f) {
        f.PageControl1->SetActivePage(f.TabFretes);
        ASSERT_TRUE(f.edtValorFrete->Visible()); // the company uses freight and the user sees it
        clerk.click(*f.chkCobrarFrete);
        EXPECT_EQ(campo("COBRAR_FRETE_VENDA").AsInteger(), 1);
        EXPECT_FALSE(f.edtValorFrete->ReadOnly());
        clerk.type(*f.edtValorFrete, QStringLiteral("150,00"));
        clerk.press(Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(campo("VALOR_FRETE").AsFloat(), 150.0);

        // Modality 1 (the recipient's): no charge, no value.
        f.dblkModalidadeFrete->SetKeyValue(1);
        f.dblkModalidadeFreteCloseUp();
        EXPECT_EQ(campo("COBRAR_FRETE_VENDA").AsInteger(), 0);
        EXPECT_FALSE(f.chkCobrarFrete->Enabled());
        EXPECT_TRUE(f.edtValorFrete->ReadOnly());
        EXPECT_DOUBLE_EQ(campo("VALOR_FRETE").AsFloat(), 0.0);
        f.B_Sair->Click(); // back to what was stored: nothing to save
    });
}

TEST_F(Detalhe, BelowTheSpeciesMinimumSavingRefusesAndLeavingWithCancelTakesTheItems)
{
    sessao.sql(QStringLiteral("update karvo_fin.especie_cobranca_repres set pedido_minimo = 8000 "
                              "where codigo_representante = 40001 and id_especie_cobranca = 901"));
    donos.itens = 2;
    donos.valorItens = 7165.56; // 30 x 69,90 + 12 boxes x 4,31 kg x 98,00
    const QString mensagem = QStringLiteral(
        "O Valor do pedido está abaixo do valor mínimo ( 8.000,00 ) para a Espécie Pagamento ( 901 )!");
    altera(QStringLiteral("100101"), [&](TF_DigitacaoPedidoDetalhe& f) {
        entrega(f);
        clerk.retype(*f.DBEdit12, QStringLiteral("OC-7781"));
        // A save refuses and keeps what was typed.
        f.GravandoPedido = true;
        clerk.expectMessage(mensagem);
        EXPECT_THROW(f.ValidaPreFechamento(), EAbort);
        EXPECT_FALSE(f.GravandoPedido);
        EXPECT_FALSE(f.permiteFechar);
        EXPECT_EQ(f.DBEdit12->Text(), QStringLiteral("OC-7781"));

        // Leaving: OK stays in the order, with nothing lost and the form still closable later.
        clerk.expectMessage(QStringLiteral("Deseja continuar digitando o pedido?"), mrOk);
        f.B_Sair->Click();
        QTest::qWait(0);
        EXPECT_FALSE(f.sair);
        EXPECT_TRUE(f.Showing());
        EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101")), 2);

        // Leaving again with Cancel: the items go, and the form closes without asking to save.
        clerk.expectMessage(QStringLiteral("Deseja continuar digitando o pedido?"), mrCancel);
        f.B_Sair->Click();
    });
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101")), 0);
}

TEST_F(Detalhe, LeavingAnOrderThatMayNotBeWrittenAsksNothingAndDeletesNothing)
{
    sessao.sql(QStringLiteral("update karvo_fin.especie_cobranca_repres set pedido_minimo = 8000 "
                              "where codigo_representante = 40001 and id_especie_cobranca = 901"));
    donos.itens = 2;
    donos.valorItens = 7165.56;
    // Without the update right, and on an order made by a transfer order: the leave question whose Cancel
    // deletes the items is never shown, and the form closes at once.
    const std::function<void(TF_DigitacaoPedidoDetalhe&)> casos[] = {
        [](TF_DigitacaoPedidoDetalhe& f) { f.NO_Update = true; },
        [](TF_DigitacaoPedidoDetalhe& f) { f.v_gerado_automatico_ordem_transferencia = true; },
    };
    for (const auto& semDireito : casos) {
        altera(QStringLiteral("100101"), [&](TF_DigitacaoPedidoDetalhe& f) {
            semDireito(f);
            f.B_Sair->Click();
        });
        EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101")), 2);
    }
    EXPECT_FALSE(donos.chamadas.contains(QStringLiteral("ValidaFecharAutomatico")));
}

TEST_F(Detalhe, LeavingOverTextTheFieldRefusesSaysWhyOnlyToAUserWhoMayWriteTheOrder)
{
    // The clerk who may write is told why on the way out, keeps the text, puts it right and leaves; a user who
    // may not write is asked nothing and what he typed is dropped.
    auto digitaFrete = [&](TF_DigitacaoPedidoDetalhe& f) {
        f.PageControl1->SetActivePage(f.TabFretes);
        clerk.click(*f.chkCobrarFrete);
        ASSERT_TRUE(f.edtValorFrete->isVisible());
        ASSERT_FALSE(f.edtValorFrete->ReadOnly());
        clerk.click(*f.edtValorFrete);
        clerk.retype(*f.edtValorFrete, QStringLiteral("1x"));
    };
    altera(QStringLiteral("100101"), [&](TF_DigitacaoPedidoDetalhe& f) {
        digitaFrete(f);
        clerk.expectMessage(QStringLiteral("'1x' não é um valor numérico válido"));
        clerk.click(*f.B_Sair);
        QTest::qWait(0);
        EXPECT_TRUE(f.Showing());
        EXPECT_EQ(f.edtValorFrete->Text(), QStringLiteral("1x"));
        clerk.retype(*f.edtValorFrete, QStringLiteral("150"));
        clerk.expectMessage(QStringLiteral("Dados alterados"), mrNo);
        clerk.click(*f.B_Sair);
    });
    altera(QStringLiteral("100101"), [&](TF_DigitacaoPedidoDetalhe& f) {
        f.NO_Update = true;
        digitaFrete(f);
        clerk.click(*f.B_Sair);
    });
    EXPECT_EQ(clerk.messages(),
        QStringList({QStringLiteral("'1x' não é um valor numérico válido"),
            QStringLiteral("Dados alterados. Deseja gravar o registro?")}))
        << clerk.messages().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(sessao
                  .valor(QStringLiteral("select coalesce(valor_frete, 0) || '/' || coalesce(cobrar_frete_venda, 0) "
                                        "from karvo_ven.pedido where sequencial_pedido = 100101"))
                  .toString(),
        QStringLiteral("0/0"));
}

TEST_F(Detalhe, CancelAtTheSaveQuestionKeepsTheFormAsItWas)
{
    altera(QStringLiteral("100101"), [&](TF_DigitacaoPedidoDetalhe& f) {
        entrega(f);
        clerk.retype(*f.DBEdit12, QStringLiteral("OC-1"));
        clerk.expectMessage(QStringLiteral("Dados alterados"), mrCancel);
        f.B_Sair->Click();
        QTest::qWait(0);
        EXPECT_TRUE(f.Showing());
        EXPECT_FALSE(f.sair);                 // the lookups run again
        EXPECT_FALSE(f.B_Cliente->Enabled()); // what leaving lifted is locked again
        EXPECT_FALSE(donos.chamadas.contains(QStringLiteral("ValidaFecharAutomatico")));
        EXPECT_EQ(f.DBEdit12->Text(), QStringLiteral("OC-1"));
        clerk.expectMessage(QStringLiteral("Dados alterados"), mrNo);
        f.B_Sair->Click();
    });
}

namespace {

// Team mode: the Rio Verde branch types its orders by sales team.
class DetalheEquipe : public Detalhe {
protected:
    DetalheEquipe()
        : Detalhe(2)
    {
    }
    // Opens a new order; `trabalho` runs with the form shown.
    void novo(const std::function<void(TF_DigitacaoPedidoDetalhe&)>& trabalho)
    {
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm&) { trabalho(*formulario); });
        lista.B_Novo->Click();
        clerk.verify();
    }
};

} // namespace

TEST_F(DetalheEquipe, AnAgentTypingANewOrderGetsHimselfAndOnlyASupervisorMayChangeIt)
{
    struct Caso {
        const char* tipo;
        bool alteraAgente;
    };
    for (const Caso c : {Caso{"G", true}, Caso{"V", false}}) {
        SCOPED_TRACE(c.tipo);
        sessao.sql(
            QStringLiteral("update karvo_fin.representante set tipo_agente = '%1' where codigo_representante = 40004")
                .arg(QString::fromLatin1(c.tipo)));
        donos.chamadas.clear();
        novo([&](TF_DigitacaoPedidoDetalhe& f) {
            EXPECT_TRUE(f.Panel_EquipeVenda->Visible());
            EXPECT_EQ(f.ActiveControl(), f.dbEquipeVenda);
            EXPECT_EQ(campo("CODIGO_REPRESENTANTE").AsInteger(), 40004);
            EXPECT_EQ(f.DBText16->Caption(), QStringLiteral("ANA PAULA"));
            EXPECT_EQ(!f.DBEdit1->ReadOnly(), c.alteraAgente);
            EXPECT_EQ(f.b_representante->Enabled(), c.alteraAgente);
            EXPECT_TRUE(f.DBEdit4->Enabled()); // a new order takes its customer
            EXPECT_TRUE(f.B_Cliente->Enabled());
            EXPECT_FALSE(f.TabSheet1->Visible());
            EXPECT_FALSE(f.tabRemessaContaOrdem->Visible());
            clerk.expectMessage(QStringLiteral("Dados alterados"), mrNo);
            f.B_Sair->Click();
        });
        // The cancelled insert leaves the list on another order: leaving never closes that one.
        EXPECT_FALSE(donos.chamadas.contains(QStringLiteral("ValidaFecharAutomatico")));
    }
}

TEST_F(DetalheEquipe, TheDeliveryDateTypedLastOpensTheFirstItemOfACompleteHeader)
{
    for (const bool notaAceita : {false, true}) {
        SCOPED_TRACE(notaAceita);
        donos.chamadas.clear();
        novo([&](TF_DigitacaoPedidoDetalhe& f) {
            // What the header's own fields accepted so far.
            f.Agente_OK = f.Cliente_OK = f.Categoria_OK = f.TabelaPreco_OK = true;
            f.CondicaoPagamento_OK = f.EspeciePagamento_OK = true;
            f.NotaDevolucao_Ok = notaAceita;
            clerk.click(*f.CheckBox1);
            EXPECT_TRUE(f.edtDataEntrega->Enabled());
            clerk.type(
                *f.edtDataEntrega, (DateOf(DataHoraServidor()) + 3).ToQDate().toString(QStringLiteral("ddMMyyyy")));
            clerk.press(Qt::Key_Tab);
            EXPECT_TRUE(f.DataEntrega_OK);
            EXPECT_EQ(donos.chamadas.contains(QStringLiteral("B_AdicionaClick")), notaAceita);
            EXPECT_TRUE(donos.chamadas.contains(QStringLiteral("AtualizaCreditoCliente")));

            // Unticking the box takes the date away again.
            clerk.click(*f.CheckBox1);
            EXPECT_TRUE(campo("DATA_ENTREGA").IsNull());
            EXPECT_FALSE(f.edtDataEntrega->Enabled());
            clerk.expectMessage(QStringLiteral("Dados alterados"), mrNo);
            f.B_Sair->Click();
        });
    }
}

TEST_F(Detalhe, ObservationsTypedInTheStripAreSavedWithTheHeader)
{
    altera(QStringLiteral("100101"), [&](TF_DigitacaoPedidoDetalhe& f) {
        clerk.type(*f.DBMemo5, QStringLiteral("Entregar pela manhã"));
        clerk.press(Qt::Key_Tab);
        f.Grava();
        EXPECT_EQ(sessao
                      .valor(QStringLiteral("select observacao_pedido from karvo_ven.pedido where sequencial_pedido "
                                            "= 100101"))
                      .toString(),
            QStringLiteral("Entregar pela manhã"));
        // The tab shows the same observation, and its sheet opens from the strip's button.
        clerk.click(*f.btnObsPedido);
        EXPECT_EQ(f.PageControl1->ActivePage(), f.tbObservacoesPrincipal);
        EXPECT_EQ(f.pgObservacoesPedido->ActivePage(), f.tbObsPedido);
        EXPECT_EQ(f.mmObsPedido->Text(), QStringLiteral("Entregar pela manhã"));
        EXPECT_FALSE(f.tbObsFaturamento->Visible()); // the company shows no billing observation
        f.B_Sair->Click();
    });
}

// The strip shows the order's and the shipping observations always, the invoice body's and the billing's
// by the company's switches, and the boxes shown share its width equally.
TEST_F(Detalhe, TheObservationStripShowsTheBoxesTheCompanyAsksForInEqualWidths)
{
    struct Caso {
        int faturamento;
        int caixas;
    };
    for (const Caso c : {Caso{0, 3}, Caso{1, 4}}) {
        SCOPED_TRACE(c.faturamento);
        sessao.sql(QStringLiteral("update karvo_ven.parametros set ped_exibir_obs_faturamento = %1 "
                                  "where codigo_empresa = 1")
                       .arg(c.faturamento));
        lista.Dados.Q_Parametros.Close(); // the list reads its parameters again, as at its next showing
        lista.Dados.Q_Parametros.Open();
        altera(QStringLiteral("100101"), [&](TF_DigitacaoPedidoDetalhe& f) {
            f.resize(1366, 768);
            f.grab(); // laid out as shown
            std::vector<QWidget*> visiveis;
            for (QWidget* g : std::initializer_list<QWidget*>{
                     f.gbObservacaoPedido, f.gbObservacaoCorpoNota, f.gbObservacaoExpedicao, f.gbObservacaoFaturamento})
                if (g->isVisibleTo(&f))
                    visiveis.push_back(g);
            EXPECT_EQ(static_cast<int>(visiveis.size()), c.caixas);
            EXPECT_TRUE(f.gbObservacaoPedido->isVisibleTo(&f) && f.gbObservacaoExpedicao->isVisibleTo(&f));
            EXPECT_EQ(f.gbObservacaoFaturamento->isVisibleTo(&f), c.faturamento == 1);
            const int parte = f.pnObervacao->width() / c.caixas;
            for (QWidget* g : visiveis)
                EXPECT_NEAR(g->width(), parte, 12) << g->objectName().toStdString();
            f.B_Sair->Click();
        });
    }
}

// Leaving the customer shows the delivery place and the kind of order limit as the show does: the main
// address with the place list locked, so that enabling the open order's controls keeps it locked, and the
// credit panel's first row per day for a customer limited per day.
TEST_F(DetalheEquipe, TheCustomersExitShowsItsPlaceAndLimitAsTheShowDoes)
{
    sessao.sql(QStringLiteral("update karvo_fin.cliente set tipo_limite_pedido = 'D' where codigo_cliente = 30002"));
    novo([&](TF_DigitacaoPedidoDetalhe& f) {
        ASSERT_TRUE(f.Cliente);
        auto* limite = f.Find<TLabel>(QStringLiteral("Label20"));
        ASSERT_NE(limite, nullptr);
        EXPECT_EQ(limite->Caption(), QStringLiteral("Limite p/ Pedido"));
        EXPECT_TRUE(f.check_enderecoprincipal->Checked());
        EXPECT_FALSE(f.DBLookupComboBox2->Enabled());

        // The clerk ticks "Outro" before any customer is chosen: the order names no place yet.
        f.check_outro->SetChecked(true);
        EXPECT_TRUE(f.DBLookupComboBox2->Enabled());
        // Marcos sells to Pampa in this company.
        campo("CODIGO_ENTIDADE_REPRESENTANTE").SetAsInteger(2101);
        campo("CODIGO_REPRESENTANTE").SetAsInteger(40001);
        campo("CODIGO_ENTIDADE_CLIENTE").SetAsInteger(2002);
        f.Cliente->DBEdit4Exit();
        ASSERT_EQ(campo("CODIGO_CLIENTE").AsInteger(), 30002);
        EXPECT_TRUE(f.check_enderecoprincipal->Checked());
        EXPECT_FALSE(f.check_outro->Checked());
        EXPECT_EQ(limite->Caption(), QStringLiteral("Limite p/ Dia"));
        for (int vez = 0; vez < 2; ++vez) {
            EXPECT_FALSE(f.DBLookupComboBox2->Enabled()) << vez;
            EXPECT_FALSE(f.B_Local_Entrega->Enabled()) << vez;
            f.HabilitaControlesSituacao(); // as every save of the open order does
        }
        EXPECT_TRUE(f.DBEdit6->Enabled()); // the open order's controls are enabled
        clerk.expectMessage(QStringLiteral("Dados alterados"), mrNo);
        f.B_Sair->Click();
    });
}

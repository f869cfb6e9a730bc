// Closing and reopening from the order detail form on a real server: the close and reopen buttons with what
// they leave on the row and in the cached header, a card order whose link is created on loopback at each
// attempt, the close query's flags, and what leaving the form may and may not write.
#include "host/oracle_driver/oracle_driver.h"
#include "host/services/checkout_cartao.h"
#include "orders/detail/detalhe.h"
#include "orders/detail/fechamento.h"
#include "orders/items/itens_pedido.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/list/pesquisa.h"
#include "payments/card/ajustes.h"
#include "platform/forms/controls.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "tests/support/aplicacao.h"
#include "tests/support/pedidos/cliente_do_fechamento.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

using namespace karvo;

namespace {

using test::Aplicacao;

// Orders of customer 30921 (entity 2921, no credit block), issued today: 920001 open, 20 kg x 25.00; 920002
// the same on loading list 60001; 920003 the same by card through the checkout API (species 9921); 920004
// without items; 920005 raised from a returns bulletin, its second item without a price.
constexpr char kFixture[] = R"(
insert into karvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_categoria_pedido,
       codigo_cliente, codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
       id_especie_cobranca, sequencial_regiao_venda, data_emissao, data_entrega, situacao, fechado, usuario_digitacao,
       situacao_sintegra, pedido_cliente, sequencial_romaneio)
select v.seq, v.seq::text, 1, 401, 30921, 40001, 1201, 1101, v.esp, 801, current_date, current_date + v.dias, 'A', 0,
       'ANA', 'H', 'S/N', v.rom
  from (values (920001, 901, null::numeric, 2), (920002, 901, 60001, 3), (920003, 9921, null, 4), (920004, 903, null, 5),
               (920005, 903, null, 6)) v (seq, esp, rom, dias);
insert into karvo_ven.item_pedido (sequencial_pedido, sequencial_produto, quantidade, valor_unitario, tipo_unidade,
                                   tipo_unidade_medida, expedido)
select p, 5001, 20, v.preco, 'P', 'P', 0 from (values (920001, 25.00), (920002, 25.00), (920003, 25.00), (920005, 30.00),
                                             (920005, 0)) v (p, preco);
insert into karvo_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev, sequencial_pedido)
values (99201, null, 920005);
)";

class FechamentoNoFormulario : public ::testing::Test {
public:
    Aplicacao app;
    test::SessaoDePedidos sessao;
    host::servicos::CheckoutCartao api{"cliente-9", "segredo-do-cliente-9"};
    std::unique_ptr<TF_DigitacaoPedido> lista;
    std::unique_ptr<TF_DigitacaoPedidoDetalhe> detalhe;

    void SetUp() override
    {
        api.Inicia();
        sessao.sql(QString(QString::fromUtf8(test::kClienteDoFechamentoComCheckout) + QString::fromUtf8(kFixture))
                       .arg(QString::fromStdString(api.url())));
        // The checkout opens its own connection with the session's parameters, as the host hands them over.
        const test::Login login = sessao.banco.criaLogin();
        sessao.db.Params = {QStringLiteral("SERVER NAME=") + sessao.banco.servidor() + u'/' + sessao.banco.nome(),
            QStringLiteral("USER NAME=") + login.usuario, QStringLiteral("PASSWORD=") + login.senha};
        auto& ajustes = cartao::Ajustes();
        ajustes = {};
        ajustes.Driver = [] { return QStringLiteral("KARVO_ORA"); };
        ajustes.SenhaPapel = [this] { return sessao.banco.senhaPapel(); };
        ajustes.raizConfiavelAdicional = api.raiz();

        lista = std::make_unique<TF_DigitacaoPedido>();
        lista->FormCreate();
        lista->Dados.Mostra();
        lista->Dados.origem = QStringLiteral("CA");
        detalhe = std::make_unique<TF_DigitacaoPedidoDetalhe>(*lista);
        detalhe->MainTable = &lista->MainTable;
    }

    void TearDown() override
    {
        detalhe.reset();
        lista.reset();
        cartao::Ajustes() = {};
    }

    // The list on today's orders, at `pedido`, in edit as the detail form receives it.
    void Abre(double pedido)
    {
        TQuery& m = lista->MainTable;
        m.Close();
        m.SQL().Assign(lista->Dados.MainTableOriginal);
        pedidos::CriteriosPesquisa c;
        c.codigoEmpresa = 1;
        c.periodo = pedidos::kPersonalizado;
        c.data = DateOf(DataHoraServidor()) - 1;
        c.dataFinal = DateOf(DataHoraServidor()) + 1;
        pedidos::AplicaPesquisa(m, pedidos::MontaPesquisa(c, DateOf(DataHoraServidor())));
        m.Open();
        ASSERT_TRUE(m.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido));
        m.Edit();
        detalhe->Lados.Itens().AbreItens();
        detalhe->CheckBox1->SetCheckedSilent(true);
        detalhe->tabRemessaContaOrdem->SetVisible(false);     // as the category's tabs leave it
        detalhe->Itens->gbAdicionaItensBO->SetVisible(false); // order entry, not a returns bulletin
        detalhe->Fechamento->AtualizaBotaoFechar();
    }
    QString Coluna(double pedido, const char* coluna)
    {
        return sessao
            .valor(QStringLiteral("SELECT CASE WHEN %1 IS NULL THEN '-' ELSE %1 || '' END FROM KARVO_VEN.PEDIDO "
                                  "WHERE SEQUENCIAL_PEDIDO = %2")
                       .arg(QString::fromLatin1(coluna))
                       .arg(pedido))
            .toString();
    }
    TField& Campo(const char* nome) { return detalhe->Campo(nome); }
    // Runs a button's action as the event guard would, and answers its error text.
    QString Executa(const std::function<void()>& acao)
    {
        try {
            acao();
        } catch (const EAbort&) {
            return QStringLiteral("(abort) ") + sessao.mensagens.join(QStringLiteral(" | "));
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    std::vector<host::servicos::Recebido> CriacoesDeLink()
    {
        std::vector<host::servicos::Recebido> r;
        for (const auto& x : api.recebidos())
            if (x.caminho == "/api/public/v1/products")
                r.push_back(x);
        return r;
    }
};

TEST_F(FechamentoNoFormulario, CloseThenReopenFromTheButton)
{
    Abre(920001);
    ASSERT_EQ(detalhe->B_FecharPedido->Caption(), QStringLiteral("&Fechar"));
    Campo("PEDIDO_CLIENTE").SetAsString(QStringLiteral("OC-77"));
    EXPECT_EQ(Executa([&] { detalhe->B_FecharPedido->Click(); }), QString());
    EXPECT_EQ(Coluna(920001, "FECHADO"), QStringLiteral("1"));
    EXPECT_EQ(Coluna(920001, "SITUACAO_PRODUCAO"), QStringLiteral("ES"));
    EXPECT_EQ(Coluna(920001, "PEDIDO_CLIENTE"), QStringLiteral("OC-77")); // saved before the close
    EXPECT_EQ(Campo("FECHADO").AsInteger(), 1);
    EXPECT_EQ(detalhe->B_FecharPedido->Caption(), QStringLiteral("&Reabrir"));
    EXPECT_FALSE(detalhe->exibeMensagem);
    EXPECT_TRUE(api.recebidos().empty()); // not a card order

    // Reopening enables the form again but keeps an existing order's customer and agent locked.
    detalhe->DBEdit4->SetEnabled(false);
    EXPECT_EQ(Executa([&] { detalhe->B_FecharPedido->Click(); }), QString());
    EXPECT_EQ(Coluna(920001, "FECHADO"), QStringLiteral("0"));
    EXPECT_EQ(Coluna(920001, "SITUACAO_PRODUCAO"), QStringLiteral("-"));
    EXPECT_EQ(Coluna(920001, "REVALIDAR_PEDIDO"), QStringLiteral("1"));
    EXPECT_EQ(Campo("FECHADO").AsInteger(), 0);
    EXPECT_EQ(lista->MainTable.State(), TDataSetState::dsEdit);
    EXPECT_EQ(detalhe->B_FecharPedido->Caption(), QStringLiteral("&Fechar"));
    EXPECT_TRUE(detalhe->exibeMensagem);
    EXPECT_TRUE(detalhe->DBEdit3->Enabled());
    EXPECT_FALSE(detalhe->DBEdit4->Enabled());
    EXPECT_FALSE(detalhe->DBEdit1->Enabled());
}

TEST_F(FechamentoNoFormulario, TheCachedHeaderKeepsTheCancellationTheCloseWrote)
{
    // A distribution parent: the generation cancels it with its date, as the distribution routines do.
    sessao.sql(QStringLiteral(R"(
update karvo_ven.pedido set distribuicao_rede = 1 where sequencial_pedido = 920001;
create or replace procedure karvo_ven.pkg_pedido__gera_pedido_distribuicao_rede(p_sequencial_pedido numeric)
    language plpgsql as $$
begin
    insert into karvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, situacao, sequencial_pedido_origem)
    values (920101, '920101', 1, 'A', p_sequencial_pedido);
    update karvo_ven.pedido set situacao = 'C', data_cancelamento = current_date, sequencial_motivo_cancelamento = 3
     where sequencial_pedido = p_sequencial_pedido;
end $$;
create or replace procedure karvo_ven.pkg_pedido__desfaz_pedido_distrib_rede(p_sequencial_pedido numeric)
    language plpgsql as $$
begin
    delete from karvo_ven.pedido where sequencial_pedido_origem = p_sequencial_pedido;
end $$;)"));
    Abre(920001);
    EXPECT_EQ(Executa([&] { detalhe->B_FecharPedido->Click(); }), QString());
    ASSERT_FALSE(sessao.mensagens.isEmpty());
    EXPECT_EQ(sessao.mensagens.last(),
        QStringLiteral("Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado."));
    // The header was saved again after the block: the row keeps its cancellation.
    EXPECT_EQ(Coluna(920001, "SITUACAO"), QStringLiteral("C"));
    EXPECT_NE(Coluna(920001, "DATA_CANCELAMENTO"), QStringLiteral("-"));
    EXPECT_EQ(Campo("SITUACAO").AsString(), QStringLiteral("C"));
    EXPECT_FALSE(Campo("DATA_CANCELAMENTO").IsNull());

    // Reopening the parent undoes the children, and a later save does not bring the date back.
    EXPECT_EQ(Executa([&] { detalhe->B_FecharPedido->Click(); }), QString());
    EXPECT_TRUE(Campo("DATA_CANCELAMENTO").IsNull());
    EXPECT_EQ(Campo("SITUACAO").AsString(), QStringLiteral("A"));
    detalhe->Grava();
    EXPECT_EQ(Coluna(920001, "DATA_CANCELAMENTO"), QStringLiteral("-"));
    EXPECT_EQ(Coluna(920001, "SITUACAO"), QStringLiteral("A"));
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido_origem = 920001")), 0);
}

TEST_F(FechamentoNoFormulario, ACardOrderGetsANewLinkAtEachAttemptToClose)
{
    // The first attempt: the link is made, then the validation refuses the close (a per-day limit).
    sessao.sql(QStringLiteral("update karvo_fin.cliente set limite_pedido = 100, tipo_limite_pedido = 'D' "
                              "where codigo_cliente = 30921"));
    Abre(920003);
    EXPECT_EQ(Executa([&] { detalhe->B_FecharPedido->Click(); }),
        QStringLiteral("ORA-20001: Valor do Pedido Ultrapassou o limite por Dia do Cliente !"));
    EXPECT_EQ(Coluna(920003, "FECHADO"), QStringLiteral("0"));
    EXPECT_EQ(detalhe->B_FecharPedido->Caption(), QStringLiteral("&Fechar"));
    ASSERT_EQ(CriacoesDeLink().size(), 1u);

    sessao.sql(QStringLiteral("update karvo_fin.cliente set limite_pedido = 0 where codigo_cliente = 30921"));
    EXPECT_EQ(Executa([&] { detalhe->B_FecharPedido->Click(); }), QString());
    const auto criacoes = CriacoesDeLink();
    ASSERT_EQ(criacoes.size(), 2u);
    for (const auto& r : criacoes) {
        EXPECT_EQ(r.metodo, "POST");
        EXPECT_NE(r.corpo.find("\"name\":\"Pedido (920003)\""), std::string::npos) << r.corpo;
        EXPECT_NE(r.corpo.find("\"price\":\"50000\""), std::string::npos) << r.corpo;
    }
    EXPECT_EQ(Coluna(920003, "FECHADO"), QStringLiteral("1"));
    EXPECT_NE(Coluna(920003, "ID_LINK"), QStringLiteral("-"));

    // A reopen is refused once the checkout has set the card situation on the row.
    ASSERT_NE(Coluna(920003, "CARTAO_SITUACAO"), QStringLiteral("-"));
    EXPECT_TRUE(Executa([&] { detalhe->B_FecharPedido->Click(); }).startsWith(QStringLiteral("(abort)")));
    ASSERT_FALSE(sessao.mensagens.isEmpty());
    EXPECT_TRUE(sessao.mensagens.last().startsWith(QStringLiteral("Operação não permitida! Não é permitido Reabrir")));
    EXPECT_EQ(Coluna(920003, "FECHADO"), QStringLiteral("1"));
}

TEST_F(FechamentoNoFormulario, ACardSpeciesWithoutTheCheckoutClosesWithoutACall)
{
    sessao.sql(QStringLiteral(
        "update karvo_fin.especie_cobranca set tipo_integracao_api = 2 where id_especie_cobranca = 9921"));
    Abre(920003);
    EXPECT_EQ(Executa([&] { detalhe->B_FecharPedido->Click(); }), QString());
    EXPECT_EQ(Coluna(920003, "FECHADO"), QStringLiteral("1"));
    EXPECT_TRUE(api.recebidos().empty());
}

TEST_F(FechamentoNoFormulario, AFailedLinkStopsTheCloseBeforeTheBlock)
{
    api.Intercepta = [](const host::servicos::Recebido& r, httplib::Response& res) {
        if (r.caminho != "/api/public/v1/products")
            return false;
        res.status = 503;
        res.set_content(R"({"message":"indisponível"})", "application/json");
        return true;
    };
    Abre(920003);
    const QString erro = Executa([&] { detalhe->B_FecharPedido->Click(); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro ao comunicar com a Cielo \r"))) << erro.toStdString();
    EXPECT_GT(erro.size(), QStringLiteral("Erro ao comunicar com a Cielo \r").size());
    EXPECT_EQ(Coluna(920003, "FECHADO"), QStringLiteral("0"));
    EXPECT_EQ(Campo("FECHADO").AsInteger(), 0);
    EXPECT_EQ(detalhe->B_FecharPedido->Caption(), QStringLiteral("&Fechar"));
    EXPECT_EQ(CriacoesDeLink().size(), 1u);
}

TEST_F(FechamentoNoFormulario, AFailureAtAnyStatementOfTheCloseLeavesTheOrderOpenOrWhollyClosed)
{
    // The close fails at its first statement, then its second, and so on until it goes through untouched:
    // wherever it stops, the row is either still open with nothing of the close on it, or closed as a whole,
    // the transaction is never left open and the form still offers the close for an open row.
    int falhas = 0;
    bool fechou = false;
    for (int n = 1; n <= 200 && !fechou; ++n) {
        sessao.sql(QStringLiteral("update karvo_ven.pedido set fechado = 0, situacao_producao = null, "
                                  "revalidar_pedido = 1 where sequencial_pedido = 920001"));
        Abre(920001);
        host::FalhaNaInstrucao(sessao.conexao, n, 3135, QStringLiteral("connection lost contact"));
        const QString erro = Executa([&] { detalhe->Fechamento->FechaPedido(); });
        host::FalhaNaInstrucao(sessao.conexao, 0, 0, {}); // not reached: disarm it
        EXPECT_FALSE(sessao.db.InTransaction()) << n;
        const QString fechado = Coluna(920001, "FECHADO");
        if (fechado == QLatin1String("1")) {
            EXPECT_EQ(Coluna(920001, "SITUACAO_PRODUCAO"), QStringLiteral("ES")) << n;
            EXPECT_EQ(Coluna(920001, "REVALIDAR_PEDIDO"), QStringLiteral("0")) << n;
        } else {
            EXPECT_EQ(fechado, QStringLiteral("0")) << n;
            EXPECT_EQ(Coluna(920001, "SITUACAO_PRODUCAO"), QStringLiteral("-")) << n;
            EXPECT_EQ(Coluna(920001, "REVALIDAR_PEDIDO"), QStringLiteral("1")) << n;
            EXPECT_NE(Campo("FECHADO").AsInteger(), 1) << n;
            EXPECT_EQ(detalhe->B_FecharPedido->Caption(), QStringLiteral("&Fechar")) << n;
        }
        if (erro.isEmpty()) {
            fechou = true;
            EXPECT_EQ(fechado, QStringLiteral("1"));
            EXPECT_EQ(Campo("FECHADO").AsInteger(), 1);
        } else {
            ++falhas;
            EXPECT_TRUE(erro.contains(QStringLiteral("ORA-03135"))) << n << ' ' << erro.toStdString();
        }
    }
    EXPECT_TRUE(fechou);
    EXPECT_GT(falhas, 2); // the saves before the block, the block itself, and what follows it
}

TEST_F(FechamentoNoFormulario, CloseQueryStartsAfreshAndARefusalLowersItsFlags)
{
    Abre(920001);
    detalhe->vExigeInfPedidoCompraXML = 1; // the customer must give its purchase order
    bool podeFechar = true;
    EXPECT_TRUE(
        Executa([&] { detalhe->Fechamento->FormCloseQuery(podeFechar); }).startsWith(QStringLiteral("(abort)")));
    ASSERT_FALSE(sessao.mensagens.isEmpty());
    EXPECT_EQ(sessao.mensagens.last(),
        QStringLiteral("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!"));
    EXPECT_FALSE(detalhe->sair);
    EXPECT_FALSE(detalhe->GravandoPedido);
    EXPECT_FALSE(detalhe->permiteFechar);

    // The next attempt starts with permiteFechar true again: with the purchase order given, the form closes.
    Campo("PEDIDO_CLIENTE").SetAsString(QStringLiteral("OC-12"));
    EXPECT_EQ(Executa([&] { detalhe->Fechamento->FormCloseQuery(podeFechar); }), QString());
    EXPECT_TRUE(podeFechar);
    EXPECT_TRUE(detalhe->sair);

    // A closed order's answer is permiteFechar, taken afresh.
    Campo("FECHADO").SetAsInteger(1);
    detalhe->permiteFechar = false;
    detalhe->Fechamento->FormCloseQuery(podeFechar);
    EXPECT_TRUE(podeFechar);
}

TEST_F(FechamentoNoFormulario, LeavingTheFormClosesAnOrderOnALoadingListOnlyWhenTheUserMayWriteIt)
{
    struct Caso {
        const char* nome;
        std::function<void(FechamentoNoFormulario&)> prepara;
        bool fecha;
    };
    const Caso casos[] = {
        {"no update right", [](FechamentoNoFormulario& t) { t.detalhe->NO_Update = true; }, false},
        {"transfer order", [](FechamentoNoFormulario& t) { t.detalhe->v_gerado_automatico_ordem_transferencia = true; },
            false},
        {"invoiced", [](FechamentoNoFormulario& t) { t.Campo("SITUACAO").SetAsString(QStringLiteral("F")); }, false},
        {"another order under the cursor",
            [](FechamentoNoFormulario& t) {
                t.lista->MainTable.Cancel();
                t.lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 920001);
            },
            false},
        {"an open order of the user", [](FechamentoNoFormulario&) {}, true},
    };
    for (const Caso& c : casos) {
        detalhe->NO_Update = false;
        detalhe->v_gerado_automatico_ordem_transferencia = false;
        Abre(920002);
        c.prepara(*this);
        EXPECT_EQ(Executa([&] { detalhe->Lados.Fechamento().AoFecharFormulario(); }), QString()) << c.nome;
        EXPECT_EQ(Coluna(920002, "FECHADO"), QString::fromLatin1(c.fecha ? "1" : "0")) << c.nome;
        EXPECT_EQ(Coluna(920001, "FECHADO"), QStringLiteral("0")) << c.nome;
    }
}

TEST_F(FechamentoNoFormulario, SaveOffersTheCloseOnlyOffALoadingList)
{
    // Off a loading list: the question, answered No, saves without closing.
    Abre(920001);
    Campo("PEDIDO_CLIENTE").SetAsString(QStringLiteral("OC-9"));
    sessao.responde({mrNo});
    EXPECT_EQ(Executa([&] { detalhe->B_Grava->Click(); }), QString());
    EXPECT_EQ(sessao.mensagens, QStringList{QStringLiteral("Fechar o pedido?")});
    EXPECT_EQ(Coluna(920001, "PEDIDO_CLIENTE"), QStringLiteral("OC-9"));
    EXPECT_EQ(Coluna(920001, "FECHADO"), QStringLiteral("0"));
    EXPECT_FALSE(detalhe->GravandoPedido);

    // On a loading list and still open: no question, the order is closed on the way.
    sessao.mensagens.clear();
    Abre(920002);
    EXPECT_EQ(Executa([&] { detalhe->B_Grava->Click(); }), QString());
    EXPECT_TRUE(sessao.mensagens.isEmpty()) << sessao.mensagens.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(Coluna(920002, "FECHADO"), QStringLiteral("1"));
}

TEST_F(FechamentoNoFormulario, ARefusedNewOrderGivesBackTheLocksItLifted)
{
    // "&Novo" lifts the customer and agent locks for the next order; the close it offers is refused here.
    sessao.sql(QStringLiteral("update karvo_fin.cliente set limite_pedido = 100 where codigo_cliente = 30921"));
    Abre(920001);
    for (TControl* c : std::initializer_list<TControl*>{
             detalhe->DBEdit1, detalhe->b_representante, detalhe->DBEdit4, detalhe->B_Cliente})
        c->SetEnabled(false);
    detalhe->sair = true;
    sessao.responde({mrYes});
    // The header's check at the save before the close refuses the order's value.
    EXPECT_EQ(Executa([&] { detalhe->B_Novo->Click(); }),
        QStringLiteral("(abort) Fechar o pedido? | Valor do Pedido Ultrapassou o limite por pedido do Cliente !"));
    EXPECT_FALSE(detalhe->DBEdit1->Enabled());
    EXPECT_FALSE(detalhe->b_representante->Enabled());
    EXPECT_FALSE(detalhe->DBEdit4->Enabled());
    EXPECT_FALSE(detalhe->B_Cliente->Enabled());
    EXPECT_FALSE(detalhe->sair);
    EXPECT_FALSE(detalhe->GravandoPedido);
    EXPECT_EQ(Coluna(920001, "FECHADO"), QStringLiteral("0"));
    EXPECT_EQ(lista->MainTable.State(), TDataSetState::dsEdit); // what was typed stays
}

TEST_F(FechamentoNoFormulario, AnOrderWithoutItemsIsSavedButNotClosed)
{
    Abre(920004);
    Campo("PEDIDO_CLIENTE").SetAsString(QStringLiteral("OC-4"));
    EXPECT_TRUE(Executa([&] { detalhe->B_FecharPedido->Click(); }).startsWith(QStringLiteral("(abort)")));
    ASSERT_FALSE(sessao.mensagens.isEmpty());
    EXPECT_EQ(sessao.mensagens.last(), QStringLiteral("Atenção! É Necessário informar os itens do pedido."));
    EXPECT_EQ(Coluna(920004, "PEDIDO_CLIENTE"), QStringLiteral("OC-4"));
    EXPECT_EQ(Coluna(920004, "FECHADO"), QStringLiteral("0"));
    EXPECT_EQ(detalhe->B_FecharPedido->Caption(), QStringLiteral("&Fechar"));
}

TEST_F(FechamentoNoFormulario, LeavingABulletinOrderWithAnUnpricedItemDeletesItWhenTheUserAgrees)
{
    lista->Dados.origem = QStringLiteral("BO");
    Abre(920005);
    bool podeFechar = true;
    sessao.responde({mrNo});
    EXPECT_EQ(Executa([&] { detalhe->Fechamento->FormCloseQuery(podeFechar); }), QString());
    EXPECT_FALSE(podeFechar);
    EXPECT_FALSE(detalhe->sair);
    ASSERT_FALSE(sessao.mensagens.isEmpty());
    EXPECT_EQ(sessao.mensagens.last(),
        QStringLiteral("Há produto(s) com valor unitário zerado! Se abandonar a tela seu "
                       "pedido será excluído. Deseja continuar?"));
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido = 920005")), 1);

    sessao.responde({mrYes});
    EXPECT_EQ(Executa([&] { detalhe->Fechamento->FormCloseQuery(podeFechar); }), QString());
    EXPECT_TRUE(podeFechar);
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido = 920005")), 0);
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 920005")), 0);
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.boletim_pedido_refaturado where sequencial_pedido = 920005")), 0);
}

TEST_F(FechamentoNoFormulario, LeavingABulletinOrderThatMayNotBeWrittenAsksNothingAndDeletesNothing)
{
    // Without the update right, and on an order made by a transfer order: the question whose Yes deletes the
    // order is never shown, nothing is deleted, and the form closes.
    const std::function<void(TF_DigitacaoPedidoDetalhe&)> casos[] = {
        [](TF_DigitacaoPedidoDetalhe& f) { f.NO_Update = true; },
        [](TF_DigitacaoPedidoDetalhe& f) { f.v_gerado_automatico_ordem_transferencia = true; },
    };
    lista->Dados.origem = QStringLiteral("BO");
    for (const auto& semDireito : casos) {
        Abre(920005);
        semDireito(*detalhe);
        sessao.mensagens.clear();
        bool podeFechar = false;
        EXPECT_EQ(Executa([&] { detalhe->Fechamento->FormCloseQuery(podeFechar); }), QString());
        EXPECT_TRUE(podeFechar);
        EXPECT_TRUE(sessao.mensagens.isEmpty()) << sessao.mensagens.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido = 920005")), 1);
        EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 920005")), 2);
        EXPECT_EQ(
            sessao.conta(QStringLiteral("karvo_ven.boletim_pedido_refaturado where sequencial_pedido = 920005")), 1);
        detalhe->NO_Update = false;
        detalhe->v_gerado_automatico_ordem_transferencia = false;
    }
}

TEST_F(FechamentoNoFormulario, AlterarPedidoFollowsTheHeader)
{
    Abre(920001);
    EXPECT_TRUE(detalhe->Lados.Fechamento().alterarPedido());
    Campo("FECHADO").SetAsInteger(1);
    EXPECT_FALSE(detalhe->Lados.Fechamento().alterarPedido());
    Campo("FECHADO").SetAsInteger(0);
    lista->Dados.origem = QStringLiteral("CO");
    EXPECT_FALSE(detalhe->Lados.Fechamento().alterarPedido());
}

} // namespace

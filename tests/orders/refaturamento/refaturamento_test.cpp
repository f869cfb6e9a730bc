// An order raised from a returns bulletin: the bulletin's goods come into the order on the bulletin's own
// loading list, the undo removes the order again, and an item can be replaced by its product's parts. The demo
// bulletin 3003 returns picanha (5001, for anyone), contrafilé (5003, for customer 30001) and liver (5005, with
// no returned item); the open demo order 100101 of customer 30001 already has picanha.
#include "tests/orders/itens/pedido_aberto.h"

#include "orders/list/dados_lista.h"
#include "orders/reinvoicing/contexto_refaturamento.h"
#include "orders/reinvoicing/refaturamento.h"
#include "orders/reinvoicing/romaneio_refaturamento.h"
#include "platform/forms/controls.h"
#include "platform/forms/guard.h"
#include "platform/forms/menu.h"
#include "platform/values/errors.h"
#include "shell/controles.h"
#include "tests/orders/refaturamento/boletim_3003.h"
#include "tests/support/clerk/clerk.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

class Refaturamento : public ::testing::Test {
protected:
    Refaturamento()
    {
        AbreBoletim3003(boletim, contexto);
        p.lista->Dados.origem = QStringLiteral("BO");
        p.lista->Dados.Refaturamento = &contexto;
        p.itens().HabilitaBotoesItens();
    }

    QVariant valor(const QString& consulta) { return p.banco(consulta); }
    double numero(const QString& consulta) { return valor(consulta).toDouble(); }
    int conta(const QString& deOnde) { return p.sessao.conta(deOnde); }
    // A column of the order's item of that product.
    QVariant item(int produto, const char* coluna)
    {
        return valor(QStringLiteral("select %1 from karvo_ven.item_pedido where sequencial_pedido = 100101 and "
                                    "sequencial_produto = %2")
                         .arg(QString::fromLatin1(coluna))
                         .arg(produto));
    }
    int itensDoProduto(int produto)
    {
        return conta(
            QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101 and sequencial_produto = %1")
                .arg(produto));
    }
    double romaneioDoPedido()
    {
        return numero(
            QStringLiteral("select sequencial_romaneio from karvo_ven.pedido where sequencial_pedido = 100101"));
    }
    // The button as the clerk presses it: what escapes the handler goes to the error window.
    QStringList pressiona(TSpeedButton* botao)
    {
        QStringList erros;
        auto anterior = forms::SetErrorHandler([&](const std::exception& e) {
            const auto* k = dynamic_cast<const Exception*>(&e);
            erros << (k ? k->Message() : QString::fromUtf8(e.what()));
        });
        forms::Guard([botao] { botao->Click(); });
        forms::SetErrorHandler(anterior);
        return erros;
    }

    PedidoAberto p;
    Clerk clerk;
    TQuery boletim{QStringLiteral("Q_Boletim")};
    pedidos::ContextoRefaturamento contexto;
};

} // namespace

TEST(PlacaDoRomaneio, SevenCharactersGetABlankAfterTheThirdAndOthersStayAsTyped)
{
    const struct {
        const char* digitada;
        QVariant gravada;
    } casos[] = {
        {"ABC1234", QStringLiteral("ABC 1234")},
        {" ABC1D23 ", QStringLiteral("ABC 1D23")},
        {"ABC123", QStringLiteral("ABC123")},
        {"ABCD1234", QStringLiteral("ABCD1234")},
        {"   ", QVariant()},
        {"", QVariant()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(pedidos::PlacaDoRomaneio(QString::fromLatin1(c.digitada)), c.gravada) << c.digitada;
}

TEST_F(Refaturamento, TheBulletinsGoodsComeInOnTheBulletinsOwnLoadingListAndOnlyOnce)
{
    const int romaneios = conta(QStringLiteral("karvo_ven.romaneio"));
    const double total = p.totalDoCabecalho();
    EXPECT_TRUE(p.itens().B_AdicionaItens->Enabled());
    EXPECT_TRUE(pressiona(p.itens().B_AdicionaItens).isEmpty());
    clerk.verify();
    EXPECT_TRUE(clerk.messages().isEmpty());

    // A new loading list of the order's company, date and region, the vehicle as the bulletin screen holds it.
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.romaneio")), romaneios + 1);
    const double r = romaneioDoPedido();
    ASSERT_GT(r, 0);
    const QString romaneio
        = QStringLiteral(" from karvo_ven.romaneio where sequencial_romaneio = %1").arg(r, 0, 'f', 0);
    EXPECT_EQ(valor(QStringLiteral("select codigo_empresa || '/' || sequencial_regiao_venda || '/' || liberado || '/' "
                                   "|| expedido || '/' || uf_placa || '/' || placa_veiculo || '/' || placa_carreta "
                                   "|| '/' || numero_lacre")
                  + romaneio)
                  .toString(),
        QStringLiteral("1/801/1/1/GO/ABC 1234/ABCD1234/L-0091"));
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.romaneio where sequencial_romaneio = %1 and placa_carreta2 is null and "
                                   "codigo_veiculo is null and sequencial_transportadora is null and data_saida = "
                                   "(select data_emissao from karvo_ven.pedido where sequencial_pedido = 100101) and "
                                   "usuario_visto = upper('%2')")
                        .arg(r, 0, 'f', 0)
                        .arg(p.sessao.usuario())),
        1);
    // The order is on it, closed in the database, at load position 0, linked to the bulletin and shipped
    // (the company does not trace re-invoiced goods).
    EXPECT_EQ(valor(QStringLiteral("select fechado || '/' || ordem_carregamento || '/' || expedido from "
                                   "karvo_ven.pedido where sequencial_pedido = 100101"))
                  .toString(),
        QStringLiteral("1/0/1"));
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.boletim_pedido_refaturado where id_boletim_ocorrencia_dev = 3003 and "
                                   "sequencial_pedido = 100101 and sequencial_romaneio = %1")
                        .arg(r, 0, 'f', 0)),
        1);

    // Picanha is on the order already. The contrafilé is a weight item: its weight is the quantity, its
    // boxes are shipped. The liver has no returned item, so no price. (Numbers joined as text take the
    // session's decimal comma.)
    EXPECT_EQ(itensDoProduto(5001), 1);
    const char* colunas = "quantidade || '/' || valor_unitario || '/' || tipo_unidade_medida || '/' || modo_embarque "
                          "|| '/' || trava_qtde_item_refaturado || '/' || quantidade_expedido || '/' || "
                          "quantidade_peso || '/' || quantidade_peso_bruto || '/' || expedido || '/' || "
                          "nvl(quantidade_faturamento, -1)";
    EXPECT_EQ(item(5003, colunas).toString(), QStringLiteral("8,5/48,2/P/B/0/2/8,5/8,7/1/-1"));
    EXPECT_EQ(item(5005, colunas).toString(), QStringLiteral("6/0/P/B/0/3/6/6,15/1/-1"));
    EXPECT_NEAR(p.totalDoCabecalho(), total + 409.70, 0.001);
    EXPECT_EQ(p.item().RecordCount(), 4);
    const QString pasta = qEnvironmentVariable("KARVO_SCREENSHOTS");
    if (!pasta.isEmpty()) {
        p.detalhe->resize(1366, 768);
        p.detalhe->show();
        QApplication::processEvents();
        p.detalhe->grab().save(pasta + QStringLiteral("/TF_DigitacaoPedidoDetalhe_boletim.png"));
        p.detalhe->hide();
    }

    // Pressed again: the link is found, no second list, nothing more to bring.
    EXPECT_TRUE(pressiona(p.itens().B_AdicionaItens).isEmpty());
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.romaneio")), romaneios + 1);
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.boletim_pedido_refaturado where id_boletim_ocorrencia_dev = 3003")), 1);
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101")), 4);

    // Another order of the same bulletin shares the list.
    pedidos::GeraRomaneioRefaturamento(contexto, 100118, 3003);
    EXPECT_EQ(
        numero(QStringLiteral("select sequencial_romaneio from karvo_ven.pedido where sequencial_pedido = 100118")), r);
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.romaneio")), romaneios + 1);
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.boletim_pedido_refaturado where id_boletim_ocorrencia_dev = 3003")), 2);
}

TEST_F(Refaturamento, DestinationUnitAndTraceabilityDecideWhatComesAndHowItShips)
{
    p.sessao.sql(QStringLiteral(R"(
update karvo_ven.boletim_ocorrencia_dev_item set cliente_destino_refaturamento = 30007 where id_boletim_ocorrencia_dev_item = 4002;
update karvo_ven.item_pedido set quantidade_faturamento = 4, unidade_medida_faturamento = 'CX', valor_unitario_tabela = 22
 where sequencial_item_pedido = 1000010;
insert into karvo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,
    sequencial_produto, quantidade, peso, valor_unitario, codigo_unidade_medida, codigo_motivo_devolucao_venda,
    sequencial_item_pedido, cliente_destino_refaturamento) values (4004, 3003, 5007, 2, 125, 21.5, 'UN', 10, 1000010, 30001);
update karvo_ven.parametros set rastreabilidade_refaturamento = 1 where codigo_empresa = 1;)"));
    EXPECT_TRUE(pressiona(p.itens().B_AdicionaItens).isEmpty());

    EXPECT_EQ(itensDoProduto(5003), 0); // another customer's goods
    const char* colunas = "quantidade || '/' || valor_unitario || '/' || valor_unitario_tabela || '/' || "
                          "tipo_unidade_medida || '/' || modo_embarque || '/' || trava_qtde_item_refaturado || '/' || "
                          "quantidade_expedido || '/' || quantidade_peso || '/' || quantidade_faturamento || '/' || "
                          "unidade_medida_faturamento";
    // The traseiro's returned item was a unit item shipped as it was: units as quantity, fully shipped, billed
    // in the bulletin's units.
    EXPECT_EQ(item(5007, colunas).toString(), QStringLiteral("2/21,5/22/U/B/0/2/125/2/CX"));
    // The liver is loaded again, its quantity locked and nothing shipped.
    EXPECT_EQ(item(5005,
                  "modo_embarque || '/' || trava_qtde_item_refaturado || '/' || quantidade_expedido || '/' || "
                  "quantidade_peso")
                  .toString(),
        QStringLiteral("L/1/0/0"));
    // A traced order is not shipped as a whole.
    EXPECT_EQ(numero(QStringLiteral("select expedido from karvo_ven.pedido where sequencial_pedido = 100101")), 0);
}

TEST_F(Refaturamento, ARefusedItemEndsTheWalkAndADatabaseErrorReachesTheErrorWindow)
{
    // 100101 is worth 3,273.00; the contrafilé's 409.70 goes over a limit of 3,500 per order.
    p.sessao.sql(QStringLiteral("update karvo_fin.cliente set limite_pedido = 3500 where codigo_cliente = 30001"));
    clerk.expectMessage(QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"));
    EXPECT_TRUE(pressiona(p.itens().B_AdicionaItens).isEmpty());
    clerk.verify();
    EXPECT_EQ(itensDoProduto(5003), 0);
    EXPECT_EQ(itensDoProduto(5005), 0); // after the refused one: never reached
    EXPECT_EQ(p.item().RecordCount(), 2);
    EXPECT_EQ(numero(QStringLiteral("select expedido from karvo_ven.pedido where sequencial_pedido = 100101")), 1);
}

TEST_F(Refaturamento, ADatabaseErrorOfAnItemReachesTheErrorWindowAndTheOrderIsNotShipped)
{
    p.sessao.sql(QStringLiteral(R"(
create function karvo_ven.recusa_figado() returns trigger language plpgsql as $$
begin
    if new.sequencial_produto = 5005 then
        perform karvo_ora.raise_application_error(-20077, 'Produto bloqueado para venda');
    end if;
    return new;
end $$;
create trigger tg_recusa_figado before insert on karvo_ven.item_pedido for each row execute function karvo_ven.recusa_figado();)"));
    const double total = p.totalDoCabecalho();
    const QStringList erros = pressiona(p.itens().B_AdicionaItens);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QStringLiteral("ORA-20077: Produto bloqueado para venda"))) << erros[0].toStdString();
    // What came before stays; the failed row is dropped and the order is not marked as shipped.
    EXPECT_EQ(itensDoProduto(5003), 1);
    EXPECT_EQ(itensDoProduto(5005), 0);
    EXPECT_NEAR(p.totalDoCabecalho(), total + 409.70, 0.001);
    EXPECT_EQ(numero(QStringLiteral("select expedido from karvo_ven.pedido where sequencial_pedido = 100101")), 0);
    EXPECT_EQ(p.item().RecordCount(), 3);
    EXPECT_FALSE(p.sessao.db.InTransaction());
}

TEST_F(Refaturamento, ALoadingListThatCannotBeMadeUndoesTheWholeOrder)
{
    p.sessao.sql(QStringLiteral("update karvo_ven.boletim_ocorrencia_dev set pendente_refaturamento = 1 where "
                                "id_boletim_ocorrencia_dev = 3003"));
    const int romaneios = conta(QStringLiteral("karvo_ven.romaneio"));
    contexto.Carregamento.placa_veiculo = QStringLiteral("ABCDE12345"); // longer than the list's plate
    clerk.expectMessage(QStringLiteral("Não foi possível incluir o pedido. \rProblemas ao Gerar o Romaneio! \rORA-"));
    EXPECT_TRUE(pressiona(p.itens().B_AdicionaItens).isEmpty());
    clerk.verify();
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido = 100101")), 0);
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101")), 0);
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.boletim_pedido_refaturado where sequencial_pedido = 100101")), 0);
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.romaneio")), romaneios);
    // The bulletin is no longer pending, in the database and on its screen.
    EXPECT_EQ(numero(QStringLiteral("select pendente_refaturamento from karvo_ven.boletim_ocorrencia_dev where "
                                    "id_boletim_ocorrencia_dev = 3003")),
        0);
    EXPECT_EQ(boletim.FieldByName(QStringLiteral("PENDENTE_REFATURAMENTO")).AsInteger(), 0);
    EXPECT_EQ(boletim.FieldByName(QStringLiteral("DESC_RAFATURAMENTO")).AsString(), QStringLiteral("SIM"));

    // Undone while the bulletin screen keeps it pending: the loading list made for the order stays.
    contexto.Carregamento.placa_veiculo = QStringLiteral("XYZ9876");
    contexto.Pedido = &p.cabecalho();
    p.sessao.sql(QStringLiteral("update karvo_ven.boletim_ocorrencia_dev set pendente_refaturamento = 1 where "
                                "id_boletim_ocorrencia_dev = 3003"));
    pedidos::GeraRomaneioRefaturamento(contexto, 100118, 3003);
    const double r
        = numero(QStringLiteral("select sequencial_romaneio from karvo_ven.pedido where sequencial_pedido = 100118"));
    contexto.MantemPendente = true;
    pedidos::DesfazRefaturamento(contexto, 100118);
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido = 100118")), 0);
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.romaneio where sequencial_romaneio = %1").arg(r, 0, 'f', 0)), 1);
    EXPECT_EQ(boletim.FieldByName(QStringLiteral("PENDENTE_REFATURAMENTO")).AsInteger(), 1);
    EXPECT_EQ(boletim.FieldByName(QStringLiteral("DESC_RAFATURAMENTO")).AsString(), QStringLiteral("NÃO"));
    // A record the bulletin screen is not editing is left alone.
    boletim.Post();
    p.sessao.sql(QStringLiteral("update karvo_ven.boletim_ocorrencia_dev set pendente_refaturamento = 0 where "
                                "id_boletim_ocorrencia_dev = 3003"));
    pedidos::AtualizaRefaturamentoBoletim(contexto);
    EXPECT_EQ(boletim.FieldByName(QStringLiteral("PENDENTE_REFATURAMENTO")).AsInteger(), 1);
    EXPECT_EQ(boletim.FieldByName(QStringLiteral("DESC_RAFATURAMENTO")).AsString(), QStringLiteral("NÃO"));
}

TEST_F(Refaturamento, AnOrderThatCannotGoOnTheListLosesItsLinkToo)
{
    // Closing the order on the list fails after the link row was committed: the undo takes the link as well.
    p.sessao.sql(QStringLiteral(R"(
create function karvo_ven.recusa_fechamento() returns trigger language plpgsql as $$
begin
    if new.fechado = 1 and old.fechado = 0 then
        perform karvo_ora.raise_application_error(-20079, 'Pedido sem conferência');
    end if;
    return new;
end $$;
create trigger tg_recusa_fechamento before update on karvo_ven.pedido for each row execute function karvo_ven.recusa_fechamento();)"));
    clerk.expectMessage(QStringLiteral("Não foi possível incluir o pedido. \rProblemas ao Relacionar o Pedido com o "
                                       "Romaneio! \rORA-20079: Pedido sem conferência"));
    EXPECT_TRUE(pressiona(p.itens().B_AdicionaItens).isEmpty());
    clerk.verify();
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido = 100101")), 0);
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.boletim_pedido_refaturado where id_boletim_ocorrencia_dev = 3003")), 0);
    EXPECT_FALSE(p.sessao.db.InTransaction());
}

TEST_F(Refaturamento, AnInvoicedOrMiscancelledOrderDoesNotLendItsLoadingList)
{
    // The demo links bulletin 3001 to 100103; the list is found through a linked order only while it qualifies.
    p.sessao.sql(QStringLiteral("update karvo_ven.boletim_pedido_refaturado set sequencial_romaneio = 60001 "
                                "where id_boletim_ocorrencia_dev = 3001"));
    EXPECT_EQ(pedidos::BuscaRomaneioRefaturamento(3001), 60001);
    EXPECT_EQ(pedidos::BuscaRomaneioRefaturamento(3003), 0);
    p.sessao.sql(QStringLiteral("insert into karvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, "
                                "sequencial_pedido, nota_saida, serie, especie, situacao, data_emissao) values "
                                "(79001, 1, 100103, 15300, '1', 'NF-e', 'C', current_date)"));
    EXPECT_EQ(pedidos::BuscaRomaneioRefaturamento(3001), 0);
    p.sessao.sql(QStringLiteral("delete from karvo_mat.nota_saida where sequencial_nota_saida = 79001;"
                                "update karvo_ven.pedido set situacao = 'F' where sequencial_pedido = 100103"));
    EXPECT_EQ(pedidos::BuscaRomaneioRefaturamento(3001), 0);
}

TEST_F(Refaturamento, AFailedHeaderSaveEndsTheActionBeforeAnyLoadingList)
{
    p.sessao.sql(QStringLiteral(R"(
create function karvo_ven.recusa_pedido() returns trigger language plpgsql as $$
begin
    perform karvo_ora.raise_application_error(-20078, 'Pedido em revisão');
    return new;
end $$;
create trigger tg_recusa_pedido before update on karvo_ven.pedido for each row execute function karvo_ven.recusa_pedido();)"));
    const int romaneios = conta(QStringLiteral("karvo_ven.romaneio"));
    const QStringList erros = pressiona(p.itens().B_AdicionaItens);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QStringLiteral("Pedido em revisão")));
    clerk.verify(); // no box of its own
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.romaneio")), romaneios);
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.boletim_pedido_refaturado where sequencial_pedido = 100101")), 0);
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101")), 2);
    EXPECT_EQ(p.cabecalho().State(), TDataSetState::dsEdit);
    EXPECT_FALSE(p.sessao.db.InTransaction());
}

TEST_F(Refaturamento, TheCustomersRegistrySituationComesAfterTheLoadingList)
{
    const struct {
        const char* situacao;
        const char* mensagem;
        int resposta;
        int itens; // of the order afterwards
        const char* gravada;
    } casos[] = {
        {"B", "Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz.", mrOk, 2, "B"},
        {"N",
            "Não foi possível consultar o Cliente na Sefaz.\rDeseja continuar a digitação do pedido?\rObs.: Pode "
            "ocasionar problema ao enviar a nota para a Sefaz caso o cliente tenha restrição.",
            mrNo, 2, "N"},
        {"N", "Não foi possível consultar o Cliente na Sefaz.", mrYes, 4, "F"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        p.cabecalho().FieldByName(QStringLiteral("SITUACAO_SINTEGRA")).SetAsString(QString::fromLatin1(c.situacao));
        clerk.expectMessage(QString::fromUtf8(c.mensagem), c.resposta);
        EXPECT_TRUE(pressiona(p.itens().B_AdicionaItens).isEmpty());
        clerk.verify();
        // The order was saved and put on its loading list before the check.
        EXPECT_GT(romaneioDoPedido(), 0);
        EXPECT_EQ(conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101")), c.itens);
        EXPECT_EQ(
            p.cabecalho().FieldByName(QStringLiteral("SITUACAO_SINTEGRA")).AsString(), QString::fromLatin1(c.gravada));
    }
}

TEST_F(Refaturamento, ThePopupEntryOfADisabledPanelOnlyChecksTheRegistry)
{
    // The panel as it is while the order may not take the bulletin's goods; its popup twin still runs the checks.
    HabilitaControles(p.itens().gbAdicionaItensBO, false);
    ASSERT_FALSE(p.itens().B_AdicionaItens->Enabled());
    TMenuItem* entrada = p.itens().PopupMenu5->Item(7);
    EXPECT_EQ(entrada->objectName(), QStringLiteral("IncluirProdutodoBoletimOcorrncia1"));
    const int romaneios = conta(QStringLiteral("karvo_ven.romaneio"));
    p.cabecalho().FieldByName(QStringLiteral("SITUACAO_SINTEGRA")).SetAsString(QStringLiteral("B"));
    clerk.expectMessage(QStringLiteral("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz."));
    forms::Guard([entrada] { entrada->Click(); });
    clerk.verify();
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.romaneio")), romaneios);
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101")), 2);
}

TEST_F(Refaturamento, AnItemIsReplacedByThePartsOfItsProduct)
{
    // The traseiro (5007, a unit item) is made of picanha, alcatra and contrafilé.
    p.sessao.sql(QStringLiteral("insert into karvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, "
                                "sequencial_produto, quantidade, valor_unitario, tipo_unidade, tipo_unidade_medida, "
                                "modo_embarque) values (1900001, 100101, 5007, 3, 21.5, 'U', 'U', 'L')"));
    pedidos::ItensDoPedido& i = p.itens();
    i.AbreItens();
    auto vaiPara = [&](int produto) {
        for (p.item().First(); !p.item().Eof(); p.item().Next())
            if (p.item().FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsInteger() == produto)
                return;
        FAIL() << "no item of " << produto;
    };

    // A product without parts: nothing is deleted.
    vaiPara(5006);
    EXPECT_TRUE(i.b_Composicao->Enabled());
    clerk.expectMessage(QStringLiteral("Este produto não possui composição!"));
    EXPECT_TRUE(pressiona(i.b_Composicao).isEmpty());
    clerk.verify();
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101")), 3);

    // Before the bulletin was read, the parts take the unit of the item they replace.
    vaiPara(5007);
    EXPECT_TRUE(pressiona(i.b_Composicao).isEmpty());
    EXPECT_EQ(itensDoProduto(5007), 0);
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101 and sequencial_produto in "
                                   "(5002, 5003) and quantidade = 0 and valor_unitario = 0 and modo_embarque = 'B' "
                                   "and tipo_unidade_medida = 'U'")),
        2);
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101 and sequencial_produto = "
                                   "5001 and quantidade = 0 and permite_carregar_producao_dia = 1")),
        1);
    EXPECT_EQ(p.item().RecordCount(), 5);
}

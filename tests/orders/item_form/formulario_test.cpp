// The order item form on the demo plant, worked from the keyboard as a clerk does: products, quantities,
// weights and prices item after item, the refusals, the stock and reservations, and the export links.
#include "lado_do_detalhe.h"
#include "orders/items/produto/abas_item.h"
#include "orders/items/produto/dialogos_item.h"
#include "orders/items/produto/exportacao_dialogo.h"
#include "platform/forms/guard.h"
#include "platform/grid/grid.h"
#include "shell/pesquisa.h"
#include "tests/support/aplicacao.h"

#include "clerk/clerk.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <optional>

using namespace karvo;

namespace {

using test::Aplicacao;

const QString kForm = QStringLiteral("TF_DigitacaoPedidoDetalheProduto");

// An open order of agent 40001 on table 21 ("TABELA GOIÁS"), condition 28 days, in edit as the detail keeps it.
struct PedidoAberto {
    explicit PedidoAberto(const QString& pedido = QStringLiteral("100101"))
    {
        lista.pesquisa(pedido);
        lista.MainTable.Edit();
        detalhe.reabre();
    }
    Aplicacao app;
    test::ListaDeTeste lista;
    test::LadoDoDetalhe detalhe{lista};

    TF_DigitacaoPedidoDetalheProduto& form() const { return *F_DigitacaoPedidoDetalheProduto; }
    QVariant item(const char* campo) const { return detalhe.itens.FieldByName(QString::fromLatin1(campo)).Value(); }
    int itensGravados(const QString& onde)
    {
        return lista.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101 and ") + onde);
    }
};

QString foco(const TF_DigitacaoPedidoDetalheProduto& f)
{
    TControl* c = f.ActiveControl();
    return c ? c->Name() : QString();
}

// With KARVO_SCREENSHOTS=DIR, the form as it is now, as DIR/<nome>.png.
void salvaTela(TForm& f, const QString& nome)
{
    const QString pasta = qEnvironmentVariable("KARVO_SCREENSHOTS");
    if (!pasta.isEmpty()) {
        EXPECT_TRUE(f.grab().save(pasta + QStringLiteral("/") + nome + QStringLiteral(".png")));
    }
}

} // namespace

TEST(FormularioDoItem, AClerkEntersItemAfterItemFromTheKeyboard)
{
    PedidoAberto p;
    test::Clerk clerk;
    const int antes = p.itensGravados(QStringLiteral("1 = 1"));
    clerk.expectForm(kForm, [&](TForm&) {
        TF_DigitacaoPedidoDetalheProduto& f = p.form();
        EXPECT_EQ(foco(f), QStringLiteral("Codigo_Produto"));
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet1);

        // A weight item: picanha, 12,5 kg. The price proposed is the table's minimum, 62,00 a kilo.
        clerk.type(*f.Codigo_Produto, QStringLiteral("7001"));
        clerk.press(Qt::Key_Return);
        EXPECT_EQ(p.item("NOME").toString(), QStringLiteral("PICANHA BOVINA RESFRIADA"));
        EXPECT_EQ(p.item("TIPO_UNIDADE_MEDIDA").toString(), QStringLiteral("P"));
        EXPECT_EQ(p.item("MODO_EMBARQUE").toString(), QStringLiteral("L"));
        EXPECT_EQ(foco(f), QStringLiteral("DBEdit2"));
        // Nine boxes of 1,15 to 1,55 kg stand in the cold room (the tenth shipped): 12,15 kg.
        EXPECT_TRUE(f.gbEstoqueVirtual->Visible());
        EXPECT_EQ(f.DBTextCaixa->Caption(), QStringLiteral("9,000"));
        EXPECT_EQ(f.DBTextPeso->Caption(), QStringLiteral("12,150"));
        EXPECT_EQ(f.DBTextUnidade->Caption(), QStringLiteral("KG"));

        clerk.type(*f.DBEdit2, QStringLiteral("12,5"));
        clerk.press(Qt::Key_Return);
        EXPECT_EQ(foco(f), QStringLiteral("DBEdit3"));
        EXPECT_DOUBLE_EQ(p.item("VALOR_UNITARIO").toDouble(), 62.0);
        // 12,5 kg at 1,20 kg a unit are 10,4167 units: 10.
        EXPECT_EQ(f.lbDescMedia->Caption(), QStringLiteral("Unidade Média :"));
        EXPECT_EQ(f.lbMedia->Caption(), QStringLiteral("10"));
        EXPECT_DOUBLE_EQ(p.item("VALOR_TOTAL").toDouble(), 775.0);

        // Enter on the price saves the item and starts the next one.
        clerk.press(Qt::Key_Return);
        EXPECT_EQ(p.itensGravados(QStringLiteral("sequencial_produto = 5001 and quantidade = 12.5")), 1);
        EXPECT_EQ(f.Item().State(), TDataSetState::dsInsert);
        EXPECT_EQ(foco(f), QStringLiteral("Codigo_Produto"));
        EXPECT_FALSE(f.Gravou);
        EXPECT_TRUE(f.Codigo_Produto->Text().isEmpty());

        // A unit item: hamburger boxes, in the head office's FIFO campaign for this agent and table.
        clerk.type(*f.Codigo_Produto, QStringLiteral("7006"));
        clerk.press(Qt::Key_Return);
        EXPECT_TRUE(f.PnlItemPedidoCampanhaFIFO->Visible());
        EXPECT_EQ(foco(f), QStringLiteral("edtI_CamanhaFIFO"));
        clerk.press(Qt::Key_Return); // no campaign for this item
        EXPECT_EQ(foco(f), QStringLiteral("DBEdit2"));
        clerk.type(*f.DBEdit2, QStringLiteral("10"));
        clerk.press(Qt::Key_Return);
        // The boxes are kept in kilograms: 10 boxes of 4,32 kg at 88,00 are 3.801,60.
        EXPECT_EQ(f.lbDescMedia->Caption(), QStringLiteral("Peso Médio :"));
        EXPECT_EQ(f.lbMedia->Caption(), QStringLiteral("4,320"));
        EXPECT_DOUBLE_EQ(p.item("VALOR_UNITARIO").toDouble(), 88.0);
        EXPECT_NEAR(p.item("VALOR_TOTAL").toDouble(), 3801.60, 1e-9);
        EXPECT_EQ(f.DBText3->Caption(), QStringLiteral("3.801,60"));
        salvaTela(f, QStringLiteral("item_geral"));
        clerk.press(Qt::Key_Return);
        EXPECT_EQ(p.itensGravados(QStringLiteral("sequencial_produto = 5006 and quantidade = 10")), 1);

        // Enter on an empty product leaves the form without a third item.
        EXPECT_EQ(foco(f), QStringLiteral("Codigo_Produto"));
        clerk.press(Qt::Key_Return);
    });
    pedidos::AbreItemDoPedido(p.detalhe, pedidos::AcaoDoItem::Inclui);
    clerk.verify();
    EXPECT_EQ(p.itensGravados(QStringLiteral("1 = 1")), antes + 2);
    EXPECT_EQ(
        p.itensGravados(QStringLiteral("sequencial_produto = 5006 and valor_unitario = 88 and tipo_unidade = 'U'")), 1);
    EXPECT_EQ(F_DigitacaoPedidoDetalheProduto, nullptr);
    EXPECT_TRUE(p.detalhe.inseriu);
}

TEST(FormularioDoItem, RefusalsKeepWhatWasTyped)
{
    PedidoAberto p;
    test::Clerk clerk;
    const int antes = p.itensGravados(QStringLiteral("1 = 1"));
    clerk.expectForm(kForm, [&](TForm&) {
        TF_DigitacaoPedidoDetalheProduto& f = p.form();
        // Saving before any product is refused and the form stays.
        clerk.expectMessage(QStringLiteral("Informe os dados antes de gravar !"));
        forms::Guard([&] { f.B_Grava->Click(); });
        EXPECT_EQ(foco(f), QStringLiteral("Codigo_Produto"));

        // The ribs' material is blocked: leaving the code refuses and keeps it.
        clerk.type(*f.Codigo_Produto, QStringLiteral("7004"));
        clerk.expectMessage(QStringLiteral("Não é possível realizar esta operação com um material bloqueado"));
        clerk.press(Qt::Key_Return);
        EXPECT_EQ(foco(f), QStringLiteral("Codigo_Produto"));
        EXPECT_EQ(f.Codigo_Produto->Text(), QStringLiteral("7004"));

        // "&Novo" straight from the code runs the field's exit first: the block is refused again and nothing
        // is stored.
        clerk.expectMessage(QStringLiteral("material bloqueado"));
        forms::Guard([&] { f.B_Novo->Click(); });
        EXPECT_EQ(p.itensGravados(QStringLiteral("1 = 1")), antes);
        EXPECT_EQ(f.Codigo_Produto->Text(), QStringLiteral("7004"));
        EXPECT_EQ(f.Item().State(), TDataSetState::dsInsert);

        // A released material goes through.
        clerk.retype(*f.Codigo_Produto, QStringLiteral("7005"));
        clerk.press(Qt::Key_Return);
        EXPECT_EQ(p.item("NOME").toString(), QStringLiteral("FÍGADO BOVINO CONGELADO"));

        // A campaign of another company is refused with its validity text, the number staying typed.
        p.detalhe.itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(QStringLiteral("7006"));
        p.detalhe.itens.FieldByName(QStringLiteral("ID_CAMPANHA_FIFO")).SetAsInteger(2502);
        clerk.expectMessage(
            QStringLiteral("Data de vigência da campanha 2502 está fora da data de emissão deste pedido!"));
        EXPECT_FALSE(forms::Guard([&] { f.Geral->edtI_CamanhaFIFOExit(); }));
        EXPECT_EQ(p.item("ID_CAMPANHA_FIFO").toInt(), 2502);

        // The item's own table is the one checked: the Christmas table is blocked since its last occurrence,
        // the export table belongs to another customer, table 23 is this agent's.
        struct Tabela {
            int sequencial;
            const char* mensagem;
        } tabelas[] = {{1207, "Não é possível realizar esta operação com uma Tabela Bloqueada!"},
            {1206, "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"}, {1203, nullptr}};
        for (const Tabela& t : tabelas) {
            p.detalhe.itens.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetAsInteger(t.sequencial);
            if (t.mensagem)
                clerk.expectMessage(QString::fromUtf8(t.mensagem));
            EXPECT_EQ(forms::Guard([&] { f.validaTabelaPrecoItem(); }), t.mensagem == nullptr) << t.sequencial;
        }
        p.detalhe.itens.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).Clear();

        // A quantity below what was shipped cannot be the result of a refusal elsewhere: the item is new.
        EXPECT_TRUE(forms::Guard([&] { f.VerificaExpedicao(); }));
        clerk.press(*f.Codigo_Produto, Qt::Key_Escape);
    });
    pedidos::AbreItemDoPedido(p.detalhe, pedidos::AcaoDoItem::Inclui);
    clerk.verify();
    EXPECT_EQ(p.itensGravados(QStringLiteral("1 = 1")), antes);
}

TEST(FormularioDoItem, AnOrderThatMayNotChangeSavesNothingTheClerkDidNotAskFor)
{
    PedidoAberto p;
    p.detalhe.altera = false;
    ASSERT_FALSE(p.detalhe.itens.IsEmpty());
    const QVariant item = p.item("SEQUENCIAL_ITEM_PEDIDO");
    const QVariant quantidade = p.item("QUANTIDADE");
    test::Clerk clerk;
    clerk.expectForm(kForm, [&](TForm&) {
        TF_DigitacaoPedidoDetalheProduto& f = p.form();
        EXPECT_FALSE(f.B_Grava->Enabled());
        EXPECT_FALSE(f.B_Novo->Enabled());
        EXPECT_TRUE(f.B_Sair->Enabled());
        EXPECT_FALSE(f.B_Adiciona->Enabled());
        EXPECT_TRUE(f.DBGrid1->Enabled()); // locked, but the criteria can still be looked through
        EXPECT_EQ(foco(f), QStringLiteral("DBEdit2"));
        clerk.retype(*f.DBEdit2, QStringLiteral("999"));
        clerk.press(Qt::Key_Return);
        EXPECT_EQ(foco(f), QStringLiteral("DBEdit3"));
        clerk.press(Qt::Key_Return); // the price exit would save and close a changed item
        EXPECT_TRUE(f.Showing());
        EXPECT_EQ(p.detalhe.postagens, 0);
        clerk.press(Qt::Key_Escape);
    });
    pedidos::AbreItemDoPedido(p.detalhe, pedidos::AcaoDoItem::Altera);
    clerk.verify();
    EXPECT_EQ(p.lista.sessao
                  .valor(QStringLiteral("select quantidade from karvo_ven.item_pedido where "
                                        "sequencial_item_pedido = ")
                      + item.toString())
                  .toDouble(),
        quantidade.toDouble());
}

TEST(FormularioDoItem, ANewItemOfAReturnsBulletinOrderTakesAProduct)
{
    PedidoAberto p;
    p.detalhe.origemDaLista = QStringLiteral("BO");
    test::Clerk clerk;
    clerk.expectForm(kForm, [&](TForm&) {
        TF_DigitacaoPedidoDetalheProduto& f = p.form();
        // The bulletin locks the product of the items it brought, not of the one being added.
        EXPECT_TRUE(f.Codigo_Produto->Enabled());
        EXPECT_TRUE(f.B_Produto->Enabled());
        EXPECT_TRUE(f.dbRgTipoUnidadeMedida->Enabled());
        EXPECT_TRUE(f.rgModoEmbarque->Enabled());
        EXPECT_FALSE(f.B_Novo->Enabled());
        EXPECT_TRUE(f.B_Grava->Enabled());
        EXPECT_EQ(foco(f), QStringLiteral("Codigo_Produto"));
        f.B_Sair->Click();
    });
    pedidos::AbreItemDoPedido(p.detalhe, pedidos::AcaoDoItem::Inclui);
    clerk.verify();
}

// The commission rights are read when the item is checked, not when the form opened: a mode changed
// meanwhile applies at once, and a right to commissions withdrawn while the commission stands open to
// typing allows no change of it in either direction, until it is granted again.
TEST(FormularioDoItem, CommissionRightsChangedWhileTheItemStandsApplyAtTheCheck)
{
    PedidoAberto p;
    auto funcionario = [&](const QString& valores) {
        p.lista.sessao.sql(QStringLiteral("update karvo_rh.funcionario set %1 where username = '%2'")
                               .arg(valores, p.lista.sessao.usuario()));
    };
    p.lista.sessao.sql(
        QStringLiteral("update karvo_ven.parametros set altera_comissao_item_pedido = 1 where codigo_empresa = 1"));
    funcionario(QStringLiteral("modo_alteracao_comissao = 0, permite_visualizar_comissao = 1"));
    test::Clerk clerk;
    const QString reduzir = QStringLiteral("Usuário não possui permissão para reduzir o percentual de comissão!");
    const QString aumentar = QStringLiteral("Usuário não possui permissão para aumentar o percentual de comissão!");
    clerk.expectForm(kForm, [&](TForm&) {
        TF_DigitacaoPedidoDetalheProduto& f = p.form();
        clerk.type(*f.Codigo_Produto, QStringLiteral("7006"));
        clerk.press(Qt::Key_Return);
        clerk.press(Qt::Key_Return);
        clerk.type(*f.DBEdit2, QStringLiteral("10"));
        clerk.press(Qt::Key_Return);
        ASSERT_TRUE(f.DBEdit1->Visible());
        ASSERT_DOUBLE_EQ(f.OldComissao, 2.5);
        const struct {
            const char* direitos;
            double valor;
            std::optional<QString> recusa;
        } casos[] = {
            {"modo_alteracao_comissao = 1", 2.0, std::nullopt},
            {"modo_alteracao_comissao = 1", 3.0, aumentar},
            {"permite_visualizar_comissao = 0, modo_alteracao_comissao = 2", 2.0, reduzir},
            {"permite_visualizar_comissao = 0, modo_alteracao_comissao = 2", 3.0, aumentar},
            {"permite_visualizar_comissao = 0, modo_alteracao_comissao = 2", 2.5, std::nullopt},
            {"permite_visualizar_comissao = 1, modo_alteracao_comissao = 2", 2.0, std::nullopt},
            {"permite_visualizar_comissao = 1, modo_alteracao_comissao = 2", 3.0, std::nullopt},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.direitos) + " / " + std::to_string(c.valor));
            funcionario(QString::fromLatin1(c.direitos));
            if (c.recusa)
                clerk.expectMessage(*c.recusa);
            EXPECT_EQ(f.ValidaPermissaoUsuario(c.valor), !c.recusa.has_value());
            clerk.verify();
        }
        f.B_Grava->Click();
    });
    pedidos::AbreItemDoPedido(p.detalhe, pedidos::AcaoDoItem::Inclui);
    clerk.verify();
}

TEST(FormularioDoItem, CommissionRightAndPalletReservationsOfAStoredItem)
{
    PedidoAberto p;
    // The company sets commissions per item, and this clerk may not lower them.
    p.lista.sessao.sql(QStringLiteral("update karvo_ven.parametros set altera_comissao_item_pedido = 1 "
                                      "where codigo_empresa = 1; "
                                      "update karvo_rh.funcionario set modo_alteracao_comissao = 0 where username = '")
        + p.lista.sessao.usuario() + QStringLiteral("'"));
    test::Clerk clerk;
    QVariant item;
    clerk.expectForm(kForm, [&](TForm&) {
        TF_DigitacaoPedidoDetalheProduto& f = p.form();
        clerk.type(*f.Codigo_Produto, QStringLiteral("7006"));
        clerk.press(Qt::Key_Return);
        clerk.press(Qt::Key_Return);
        clerk.type(*f.DBEdit2, QStringLiteral("10"));
        clerk.press(Qt::Key_Return);
        // Agent 40001 earns his own 2,5 %, shown beside the price.
        EXPECT_TRUE(f.DBEdit1->Visible());
        EXPECT_DOUBLE_EQ(p.item("COMISSAO").toDouble(), 2.5);
        EXPECT_DOUBLE_EQ(f.OldComissao, 2.5);
        clerk.expectMessage(QStringLiteral("Usuário não possui permissão para reduzir o percentual de comissão!"));
        EXPECT_FALSE(f.ValidaPermissaoUsuario(2.0));
        EXPECT_TRUE(f.ValidaPermissaoUsuario(3.0));
        item = p.item("SEQUENCIAL_ITEM_PEDIDO");
        f.B_Grava->Click();
    });
    pedidos::AbreItemDoPedido(p.detalhe, pedidos::AcaoDoItem::Inclui);
    clerk.verify();
    ASSERT_EQ(
        p.lista.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_item_pedido = ") + item.toString()),
        1);

    // Changed later, the stored 2,5 % is the reference; ten boxes reserve two pallets of six: 6 and 4.
    p.detalhe.reabre();
    ASSERT_TRUE(p.detalhe.itens.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item));
    clerk.expectForm(kForm, [&](TForm&) {
        TF_DigitacaoPedidoDetalheProduto& f = p.form();
        EXPECT_EQ(foco(f), QStringLiteral("DBEdit2"));
        EXPECT_FALSE(f.Codigo_Produto->Enabled());
        EXPECT_DOUBLE_EQ(f.OldComissao, 2.5);
        EXPECT_EQ(f.lblTotalDoITemValor->Caption(), QStringLiteral("10"));
        EXPECT_EQ(f.lblFaltamValor->Caption(), QStringLiteral("10"));
        EXPECT_TRUE(f.TabSheet3->Visible());
        f.PageControl1->SetActivePage(f.TabSheet3);
        salvaTela(f, QStringLiteral("item_faturamento"));
        f.PageControl1->SetActivePage(f.tabObs);
        salvaTela(f, QStringLiteral("item_observacao"));
        f.PageControl1->SetActivePage(f.TabSheet2);
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheReservaPallet"), [&](TForm& d) {
            auto& dialogo = static_cast<TF_DigitacaoPedidoDetalheReservaPallet&>(d);
            // Of the six pallets with hamburgers, one stands in quarantine, one in the separation chamber, one
            // is still incubating and one is closed.
            EXPECT_EQ(dialogo.Q_Selecao.RecordCount(), 2);
            salvaTela(d, QStringLiteral("item_reserva_pallet"));
            clerk.click(*dialogo.b_SelecionarTodos);
            clerk.expectMessage(QStringLiteral("Deseja incluir os Pallet's selecionados na reserva?"), mrYes);
            dialogo.B_Grava->Click();
        });
        f.btnReservaPallet->Click();
        EXPECT_EQ(f.lblFaltamValor->Caption(), QStringLiteral("0"));
        EXPECT_EQ(f.Q_ReservaPallet.RecordCount(), 2);
        salvaTela(f, QStringLiteral("item_criterio"));
        // Nothing is left to offer in boxes: they stand on reserved pallets or out of sale.
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheReservaCaixa"), [&](TForm& d) {
            auto& dialogo = static_cast<TF_DigitacaoPedidoDetalheReservaCaixa&>(d);
            EXPECT_EQ(dialogo.Q_Selecao.RecordCount(), 0);
            dialogo.B_Sair->Click();
        });
        f.btnReservaCaixa->Click();
        f.B_Sair->Click();
    });
    pedidos::AbreItemDoPedido(p.detalhe, pedidos::AcaoDoItem::Altera);
    clerk.verify();
    const QString reservas
        = QStringLiteral("karvo_ven.item_reserva_pallet where sequencial_item_pedido = ") + item.toString();
    EXPECT_EQ(p.lista.sessao.conta(reservas), 2);
    EXPECT_EQ(p.lista.sessao.conta(reservas + QStringLiteral(" and quantidade_reservada = 6")), 1);
    EXPECT_EQ(p.lista.sessao.conta(reservas + QStringLiteral(" and quantidade_reservada = 4")), 1);
}

TEST(FormularioDoItem, AnIndirectExportItemSavesOnlyWhenItsLinksMatchItsKilos)
{
    PedidoAberto p;
    p.lista.sessao.sql(QStringLiteral("update karvo_ven.categoria_pedido set sub_operacao = 'EXP', "
                                      "venda_exportacao_indireta = 1 where sequencial_categoria_pedido = 401"));
    test::Clerk clerk;
    auto vincula = [&](TF_DigitacaoPedidoDetalheProduto& f, const QString& re, const QString& quantidade) {
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheProdutoExportacao"), [&, re, quantidade](TForm& d) {
            auto& dialogo = static_cast<TF_DigitacaoPedidoDetalheProdutoExportacao&>(d);
            if (re.isEmpty()) {
                // Without a registration number the link is refused and the dialog stays open.
                clerk.expectMessage(QStringLiteral("É obrigatório informar o Número Registro de Exportação"));
                forms::Guard([&] { dialogo.B_Grava->Click(); });
                EXPECT_TRUE(dialogo.Showing());
                clerk.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
                dialogo.B_Sair->Click();
                return;
            }
            clerk.type(*dialogo.DBEditRE, re);
            clerk.press(Qt::Key_Return);
            clerk.type(*dialogo.DBEditnota, QStringLiteral("2901"));
            clerk.press(Qt::Key_Return);
            EXPECT_EQ(dialogo.DBTextFornecedor->Caption(), QStringLiteral("2801-FRIGORÍFICO PARCEIRO LTDA"));
            clerk.type(*dialogo.DBEditqtd, quantidade);
            salvaTela(d, QStringLiteral("item_exportacao_vinculo"));
            dialogo.B_Grava->Click();
        });
        f.btnincluiNEEXP->Click();
    };
    clerk.expectForm(kForm, [&](TForm&) {
        TF_DigitacaoPedidoDetalheProduto& f = p.form();
        EXPECT_TRUE(f.TabSheetExport->Visible());
        EXPECT_TRUE(f.GroupBoxExp->Visible());
        clerk.type(*f.Codigo_Produto, QStringLiteral("7001"));
        clerk.press(Qt::Key_Return);
        // An indirect export is shipped by hand.
        EXPECT_EQ(p.item("MODO_EMBARQUE").toString(), QStringLiteral("B"));
        EXPECT_FALSE(f.rgModoEmbarque->Enabled());
        clerk.type(*f.DBEdit2, QStringLiteral("100"));
        clerk.press(Qt::Key_Return);
        clerk.press(Qt::Key_Return); // the export tab keeps the item open on the price
        EXPECT_EQ(f.Item().State(), TDataSetState::dsInsert);

        f.PageControl1->SetActivePage(f.TabSheetExport);
        f.PageControl1->OnChange();
        EXPECT_EQ(f.lblpesoexpr->Caption(), QStringLiteral("Quilos"));
        EXPECT_EQ(f.lblQuantExpt->Caption(), QStringLiteral("100"));
        vincula(f, QString(), QString());
        vincula(f, QStringLiteral("RE-2027-0001"), QStringLiteral("60"));
        vincula(f, QStringLiteral("RE-2027-0002"), QStringLiteral("30"));
        EXPECT_EQ(f.Q_ItemPedidoExportacao.RecordCount(), 2);
        salvaTela(f, QStringLiteral("item_exportacao"));
        clerk.expectMessage(QStringLiteral("está menor que a quantidade do item do Pedido! Quantidade exportada:90, "
                                           "Quantidade do pedido:100."));
        EXPECT_FALSE(forms::Guard([&] { f.B_Grava->Click(); }));
        EXPECT_TRUE(f.Showing());
        vincula(f, QStringLiteral("RE-2027-0003"), QStringLiteral("10"));
        f.B_Grava->Click();
    });
    pedidos::AbreItemDoPedido(p.detalhe, pedidos::AcaoDoItem::Inclui);
    clerk.verify();
    EXPECT_EQ(p.lista.sessao.conta(QStringLiteral("karvo_ven.item_pedido_exportacao x join karvo_ven.item_pedido i "
                                                  "on i.sequencial_item_pedido = x.sequencial_item_pedido where "
                                                  "i.sequencial_pedido = 100101 and x.codigo_material = 91001")),
        3);
}

TEST(FormularioDoItem, ShippingCriteriaOfAUnitItemAddUpToItsComposedUnits)
{
    PedidoAberto p;
    // A box of sausage holds two packs: 10 boxes are 20 units to plan.
    p.lista.sessao.sql(QStringLiteral("insert into karvo_ven.composicao (sequencial_produto, sequencial_produto_item, "
                                      "codigo_almoxarifado, quantidade) values (5008, 5004, 1951, 2)"));
    test::Clerk clerk;
    QVariant item;
    clerk.expectForm(kForm, [&](TForm&) {
        TF_DigitacaoPedidoDetalheProduto& f = p.form();
        clerk.type(*f.Codigo_Produto, QStringLiteral("7008"));
        clerk.press(Qt::Key_Return);
        clerk.type(*f.DBEdit2, QStringLiteral("10"));
        clerk.press(Qt::Key_Return);
        item = p.item("SEQUENCIAL_ITEM_PEDIDO");
        clerk.press(Qt::Key_Return);
        clerk.press(Qt::Key_Return);
    });
    pedidos::AbreItemDoPedido(p.detalhe, pedidos::AcaoDoItem::Inclui);
    clerk.verify();

    p.detalhe.reabre();
    ASSERT_TRUE(p.detalhe.itens.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item));
    clerk.expectForm(kForm, [&](TForm&) {
        TF_DigitacaoPedidoDetalheProduto& f = p.form();
        f.PageControl1->SetActivePage(f.TabSheet2);
        EXPECT_TRUE(f.RBDataProducao->Enabled());
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao"), [&](TForm& d) {
            auto& dialogo = static_cast<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao&>(d);
            EXPECT_TRUE(dialogo.pnlData->Visible());
            EXPECT_EQ(dialogo.edtDataInicial->Date(), QDate::currentDate());
            clerk.type(*dialogo.DBEdit4, QStringLiteral("21"));
            clerk.expectMessage(QStringLiteral("Quantidade do critério(21) deve ser menor ou igual a quantidade do "
                                               "Pedido(20)!!"));
            EXPECT_FALSE(forms::Guard([&] { dialogo.B_Grava->Click(); }));
            EXPECT_TRUE(dialogo.Showing());
            salvaTela(d, QStringLiteral("item_criterio_dialogo"));
            clerk.retype(*dialogo.DBEdit4, QStringLiteral("20"));
            dialogo.B_Grava->Click();
        });
        f.B_Adiciona->Click();
        EXPECT_EQ(f.Q_CriterioExpedicao.RecordCount(), 1);
        // One criterion stored: the kind is fixed to its own.
        EXPECT_FALSE(f.RBDataProducao->Enabled());
        EXPECT_TRUE(f.RBDataProducao->Checked());
        f.B_Sair->Click();
    });
    pedidos::AbreItemDoPedido(p.detalhe, pedidos::AcaoDoItem::Altera);
    clerk.verify();
    EXPECT_EQ(
        p.lista.sessao.conta(QStringLiteral("karvo_ven.criterio_expedicao where criterio = 'P' and quantidade = 20 "
                                            "and sequencial_item_pedido = ")
            + item.toString()),
        1);
}

TEST(FormularioDoItem, TheSearchesOfferWhatTheItemMayTake)
{
    PedidoAberto p;
    TF_PesquisaGlobal5 pesquisa;
    F_PesquisaGlobal5 = &pesquisa;
    test::Clerk clerk;
    int linhas = -1;
    auto escolhe = [&] {
        clerk.expectForm(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
            linhas = pesquisa.Query.RecordCount();
            clerk.press(*pesquisa.DBGrid1, Qt::Key_Return);
        });
    };
    clerk.expectForm(kForm, [&](TForm&) {
        TF_DigitacaoPedidoDetalheProduto& f = p.form();
        // Every product of the agent's lines in table 21, by description: the rump comes first.
        escolhe();
        clerk.press(*f.Codigo_Produto, Qt::Key_F3);
        EXPECT_EQ(linhas, 8);
        EXPECT_EQ(p.item("NOME").toString(), QStringLiteral("ALCATRA COMPLETA RESFRIADA"));

        // The hamburger's campaigns of this company on the order's day: the October one is over.
        p.detalhe.itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).Clear();
        clerk.type(*f.Codigo_Produto, QStringLiteral("7006"));
        clerk.press(Qt::Key_Return);
        escolhe();
        clerk.press(*f.edtI_CamanhaFIFO, Qt::Key_F3);
        EXPECT_EQ(linhas, 1);
        EXPECT_EQ(p.item("ID_CAMPANHA_FIFO").toInt(), 2501);
        EXPECT_EQ(p.item("DESCRICAO_CAMPANHA").toString(), QStringLiteral("QUEIMA DE ESTOQUE HAMBÚRGUER"));

        // Its material converts to units and pieces only: a box is no billing unit of it.
        f.PageControl1->SetActivePage(f.TabSheet3);
        p.detalhe.itens.FieldByName(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO")).SetAsString(QStringLiteral("PC"));
        f.Faturamento->DBEdit6Exit();
        EXPECT_EQ(p.item("DESC_UNIDADE_MEDIDA_FAT").toString(), QStringLiteral("PEÇA"));
        p.detalhe.itens.FieldByName(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO")).SetAsString(QStringLiteral("CX"));
        clerk.expectMessage(QStringLiteral("Unidade de Medida não permitida!"));
        EXPECT_FALSE(forms::Guard([&] { f.Faturamento->DBEdit6Exit(); }));
        // F3 in the unit offers the two it converts to; the one chosen is taken without a refusal.
        p.detalhe.itens.FieldByName(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO")).Clear();
        escolhe();
        clerk.press(*f.DBEdit6, Qt::Key_F3);
        EXPECT_EQ(linhas, 2);
        const QString unidade = p.item("UNIDADE_MEDIDA_FATURAMENTO").toString();
        EXPECT_TRUE(unidade == QLatin1String("UN") || unidade == QLatin1String("PC")) << unidade.toStdString();
        EXPECT_FALSE(p.item("DESC_UNIDADE_MEDIDA_FAT").toString().isEmpty());
        p.detalhe.itens.FieldByName(QStringLiteral("QUANTIDADE_FATURAMENTO")).SetAsFloat(3);
        p.detalhe.itens.FieldByName(QStringLiteral("VALOR_UNITARIO_FATURAMENTO")).SetAsFloat(12.5);
        f.Faturamento->CalculaValorFaturamento();
        EXPECT_DOUBLE_EQ(p.item("VALOR_TOTAL_FATURAMENTO").toDouble(), 37.5);

        // A billing product typed and the unit button clicked straight away: the list is of the typed product,
        // the picanha, whose material converts to pieces only.
        p.detalhe.itens.FieldByName(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO")).Clear();
        f.activateWindow(); // the search just closed: the form is the clerk's window again
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        clerk.type(*f.DBEdit4, QStringLiteral("7001"));
        escolhe();
        clerk.click(*f.btnUnidade);
        EXPECT_EQ(linhas, 1);
        EXPECT_EQ(p.item("CODIGO_PRODUTO_FATURAMENTO").toString(), QStringLiteral("7001"));
        EXPECT_EQ(p.item("NOME_PRODUTO_FATURAMENTO").toString(), QStringLiteral("PICANHA BOVINA RESFRIADA"));
        EXPECT_EQ(p.item("UNIDADE_MEDIDA_FATURAMENTO").toString(), QStringLiteral("PC"));
        EXPECT_EQ(p.item("DESC_UNIDADE_MEDIDA_FAT").toString(), QStringLiteral("PEÇA"));

        // The sales orders holding the product, and the active slaughter destinations.
        f.PageControl1->SetActivePage(f.TabSheet2);
        escolhe();
        f.b_OrdemVenda->Click();
        EXPECT_EQ(linhas, 1);
        EXPECT_EQ(p.item("DESC_ORDEM_VENDA").toString(), QStringLiteral("CONTRATO HAMBÚRGUER 2027"));
        escolhe();
        f.btnDestinoAbate->Click();
        EXPECT_EQ(linhas, 2);
        EXPECT_FALSE(p.item("DESCRICAO_DESTINO_ABATE").toString().isEmpty());
        p.detalhe.itens.FieldByName(QStringLiteral("ID_DESTINO_ABATE")).SetAsInteger(2603);
        clerk.expectMessage(QStringLiteral("Destino Abate não cadastrado ou inativo!"));
        EXPECT_FALSE(forms::Guard([&] { f.Criterios->dbedtDestinoAbateExit(); }));
        EXPECT_TRUE(p.detalhe.itens.FieldByName(QStringLiteral("ID_DESTINO_ABATE")).IsNull());
        f.B_Sair->Click();
    });
    pedidos::AbreItemDoPedido(p.detalhe, pedidos::AcaoDoItem::Inclui);
    clerk.verify();
    F_PesquisaGlobal5 = nullptr;
}

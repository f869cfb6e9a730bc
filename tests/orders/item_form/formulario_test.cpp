// The order item form on the demo plant, worked from the keyboard as a clerk does: products, quantities,
// weights and prices item after item, the refusals, the stock and reservations, and the export links.
#include "lado_do_detalhe.h"
#include "orders/items/produto/abas_item.h"
#include "platform/forms/guard.h"
#include "platform/grid/grid.h"
#include "shell/pesquisa.h"

#include "clerk/clerk.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

struct Aplicacao {
    Aplicacao()
    {
        static int argc = 1;
        static char nome[] = "test_orders_item_form";
        static char* argv[] = {nome, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
};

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

void salvaTela(TForm& f, const QString& nome)
{
    const QString pasta = QString::fromLocal8Bit(qgetenv("KARVO_BUILD_DIR"));
    EXPECT_TRUE(f.grab().save(pasta + QStringLiteral("/") + nome + QStringLiteral(".png")));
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

        // A quantity below what was shipped cannot be the result of a refusal elsewhere: the item is new.
        EXPECT_TRUE(forms::Guard([&] { f.VerificaExpedicao(); }));
        clerk.press(*f.Codigo_Produto, Qt::Key_Escape);
    });
    pedidos::AbreItemDoPedido(p.detalhe, pedidos::AcaoDoItem::Inclui);
    clerk.verify();
    EXPECT_EQ(p.itensGravados(QStringLiteral("1 = 1")), antes);
}

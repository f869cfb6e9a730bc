// The load-order dialog: shared positions, the cost object, no leaving with a list open, and a send that
// always checks the registry and keeps the load order.

#include "ambiente.h"
#include "loading/dispatch/consulta_cliente_sefaz.h"
#include "loading/lists/adiciona_pedido_romaneio_carregamento.h"
#include "loading/lists/regras_lista.h"
#include "shell/banco.h"

using namespace karvo;
using namespace karvo::test;

namespace {

using Carregamento = Dialogos;

} // namespace

TEST_F(Carregamento, OrdersAddedTogetherShareOnePositionAndTheListIsSentAsLoaded)
{
    contexto.utilizaOrdemCarregamento = 1;
    parametros("utiliza_ordem_entrega = 1, consultar_sefaz_romaneio = 0");
    respostas = {{"11111111000111", 0}};
    std::vector<double> primeiros, depois;
    for (int i = 0; i < 4; ++i)
        primeiros.push_back(planta.novoPedido(Pedido{.numero = QString::number(10 + i)}));
    for (int i = 0; i < 3; ++i)
        depois.push_back(planta.novoPedido(Pedido{.numero = QString::number(20 + i)}));
    const double outroCusto = planta.novoPedido(Pedido{.numero = "30", .categoria = kCategoriaOutroObjeto});
    // Awaiting approval: the load-order dialog offers it all the same.
    const double emAprovacao = planta.novoPedido(Pedido{.numero = "40", .situacao = "E"});

    clerk.expectForm("TF_AdicionaPedidoRomaneioCarregamento", [&](TForm& f) {
        auto& d = dynamic_cast<TF_AdicionaPedidoRomaneioCarregamento&>(f);
        EXPECT_EQ(d.Caption(), "-");
        EXPECT_EQ(d.chkMeusPedidos, nullptr);
        EXPECT_GE(linha(*d.DBGrid1, emAprovacao), 0);

        clica(*d.DBGrid1, primeiros[0]);
        for (int i = 1; i < 4; ++i)
            clica(*d.DBGrid1, primeiros[i], Qt::ControlModifier);
        clerk.click(*d.b_Adiciona);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(posicao(primeiros[i]), QString::number(i + 1)) << "a new list is numbered from the top";
        EXPECT_FALSE(d.B_Sair->Enabled());

        // Three more on the open list: all at the place of the list's last order.
        clica(*d.DBGrid1, depois[0]);
        clica(*d.DBGrid1, depois[1], Qt::ControlModifier);
        clica(*d.DBGrid1, depois[2], Qt::ControlModifier);
        clerk.click(*d.b_Adiciona);
        for (double p : depois)
            EXPECT_EQ(posicao(p), "7");

        // Another cost object stops the whole add.
        clica(*d.DBGrid1, emAprovacao);
        clica(*d.DBGrid1, outroCusto, Qt::ControlModifier);
        clerk.expectMessage("A categoria do pedido (" + QString::number(static_cast<qint64>(outroCusto))
            + ") não possui o mesmo objeto de custo do romaneio!");
        clerk.click(*d.b_Adiciona);
        EXPECT_EQ(posicao(emAprovacao), "-");
        EXPECT_EQ(posicao(outroCusto), "-");

        // No leaving while the list is open.
        clerk.press(Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());

        // The check always runs here, whatever the company's switch.
        clerk.expectForm("TF_ExpedicaoNovoConsultaClienteSefaz", [&](TForm&) { clerk.press(Qt::Key_Escape); });
        clerk.click(*d.b_enviar);
        EXPECT_EQ(perguntas, 1);
        EXPECT_EQ(
            consulta("select expedido from karvo_ven.romaneio where sequencial_romaneio = " + d.sequencial_romaneio),
            "1");
        EXPECT_EQ(posicao(primeiros[0]), "1") << "no reversal";
        EXPECT_EQ(posicao(depois[0]), "7");
        EXPECT_TRUE(d.B_Sair->Enabled());
        clerk.press(Qt::Key_Escape);
    });
    // The order list's preselection does not narrow this dialog.
    InsereClausulaIn(2, primeiros[0]);
    romaneio::AbreDialogoRomaneio(contexto, true);
}

TEST_F(Carregamento, RemovalSkipsOrdersWithExpeditedItemsAndAChosenListKeepsItsPlaces)
{
    contexto.utilizaOrdemCarregamento = 1;
    const double romaneio = planta.novoRomaneio();
    const double expedido = planta.novoPedido();
    const double livre = planta.novoPedido();
    planta.poeNoRomaneio(expedido, romaneio, 1);
    planta.poeNoRomaneio(livre, romaneio, 5);
    planta.expedeItem(expedido);
    std::vector<double> novos;
    for (int i = 0; i < 3; ++i)
        novos.push_back(planta.novoPedido());
    const double outroCusto = planta.novoPedido(Pedido{.categoria = kCategoriaOutroObjeto});
    permissoes("alterar_pedidos = 1");

    TF_AdicionaPedidoRomaneioCarregamento d(contexto);
    clerk.expectForm("TF_AdicionaPedidoRomaneioCarregamento", [&](TForm&) {
        clica(*d.DBGrid1, novos[0]);
        clica(*d.DBGrid1, novos[1], Qt::ControlModifier);
        clica(*d.DBGrid1, novos[2], Qt::ControlModifier);
        clerk.expectMessage("Deseja gerar um novo romaneio? ", mrNo);
        clerk.expectForm("TF_DigitacaoPedidoSelecionaRomaneio", [&](TForm& f) {
            clerk.type(*f.Find<QWidget>("NumEdit1"), QString::number(static_cast<qint64>(romaneio)));
            clerk.press(Qt::Key_Return);
        });
        clerk.click(*d.b_Adiciona);
        for (double p : novos)
            EXPECT_EQ(posicao(p), "8") << "the chosen list's highest place is 5";

        // A refused order keeps the place it had.
        auto ordem = [&](double p) {
            return consulta("select nvl(to_char(ordem_carregamento), '-') from karvo_ven.pedido"
                            " where sequencial_pedido = "
                + QString::number(static_cast<qint64>(p)));
        };
        const QString antes = ordem(outroCusto);
        clica(*d.DBGrid1, outroCusto);
        clerk.expectMessage("A categoria do pedido (" + QString::number(static_cast<qint64>(outroCusto))
            + ") não possui o mesmo objeto de custo do romaneio!");
        clerk.click(*d.b_Adiciona);
        EXPECT_EQ(posicao(outroCusto), "-");
        EXPECT_EQ(ordem(outroCusto), antes);

        // The order with lots stays when both are chosen for removal.
        clica(*d.DBGrid2, livre);
        EXPECT_TRUE(d.b_Remove->Enabled());
        clica(*d.DBGrid2, expedido);
        EXPECT_FALSE(d.b_Remove->Enabled()) << "the current order has expedited items";
        clica(*d.DBGrid2, livre, Qt::ControlModifier);
        clerk.click(*d.b_Remove);
        EXPECT_EQ(posicao(livre), "-");
        EXPECT_EQ(posicao(expedido), "1");

        // Remove all takes off what has no lots; the list with its expedited order stays.
        clica(*d.DBGrid2, novos[0]);
        clerk.click(*d.b_Remove_Todos);
        for (double p : novos)
            EXPECT_EQ(posicao(p), "-");
        EXPECT_EQ(posicao(expedido), "1");
        EXPECT_EQ(consulta("select count(*) from karvo_ven.romaneio where sequencial_romaneio = "
                      + QString::number(static_cast<qint64>(romaneio))),
            "1");
        EXPECT_TRUE(d.B_Sair->Enabled());
        clerk.press(Qt::Key_Escape);
    });
    d.ShowModal();
}

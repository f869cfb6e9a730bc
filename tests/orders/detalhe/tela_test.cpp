// The order detail form's layout: every part of the screen is there, named, and laid out in its client
// area without clipping.
#include "orders/detail/detalhe.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/release/liberacao_preco.h"
#include "tests/support/aplicacao.h"
#include "tests/support/clerk/clerk.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <algorithm>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

using test::Aplicacao;

} // namespace

TEST(TelaDetalhe, EveryPartOfTheScreenIsNamedOnTheForm)
{
    Aplicacao app;
    test::SessaoDePedidos sessao;
    TF_DigitacaoPedido lista;
    TF_DigitacaoPedidoDetalhe detalhe(lista);
    for (const char* nome : {"B_FecharPedido", "Panel_Abaixo_DbEdits", "txtSituacaoPedido", "DBEdit4", "DBEdit1",
             "dbEquipeVenda", "DBEdit3", "DBEdit5", "DBEdit6", "DBEdit11", "CheckBox1", "edtDataEntrega",
             "PageControl1", "Tab_Produto", "TabSheet1", "Tab_LocalEntrega", "TabFretes", "Tab_Exp",
             "tabRemessaContaOrdem", "tabDistribuicaoRede", "tabComissao", "tbObservacoesPrincipal",
             "gbSituacaoCliente", "gbConsultaSefaz", "btnHabilitaPedido", "pnObervacao", "DBMemo5", "btnObsPedido"})
        EXPECT_NE(detalhe.FindComponent(QString::fromLatin1(nome)), nullptr) << nome;
    EXPECT_EQ(detalhe.PageControl1->PageCount(), 9);
    EXPECT_EQ(detalhe.Caption(), QStringLiteral("Detalhe Pedido"));
    // The form opens no higher than the screen leaves it (below its title bar), unless its content needs
    // more.
    detalhe.grab();
    const int disponivel = QGuiApplication::primaryScreen()->availableGeometry().height() - 32;
    EXPECT_LE(detalhe.height(), std::max(disponivel, detalhe.minimumSizeHint().height()));
    // The hidden price release list exists from the form's creation, owned by it, before any showing.
    ASSERT_NE(detalhe.F_LiberacaoPreco, nullptr);
    EXPECT_EQ(detalhe.F_LiberacaoPreco->parent(), &detalhe);
    EXPECT_FALSE(detalhe.F_LiberacaoPreco->isVisible());
}

// The order print of 50 orders of five items against 500 such orders, on the sales layout and on the
// dot-matrix printer: the whole run of the print button (the orders' query, every order's items, the pages
// and the marking of the printed orders). Ten times the orders may take at most twelve times as long.
#include "orders/printing/parametro_relatorio.h"
#include "shell/banco.h"
#include "shell/preview.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace karvo;

namespace {

double Melhor(int vezes, const std::function<void()>& f)
{
    double melhor = 1e18;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        melhor = std::min(melhor, t.nsecsElapsed() / 1e6);
    }
    return melhor;
}

void Escolhe(int quantos)
{
    LimpaClausulaIn(2);
    for (int p = 300001; p < 300001 + quantos; ++p)
        InsereClausulaIn(2, p);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    test::SessaoDePedidos sessao;
    // 500 copies of a demo order, five items each at prices with two decimals.
    sessao.sql(QStringLiteral(
        "insert into karvo_ven.pedido select (jsonb_populate_record(p, jsonb_build_object('sequencial_pedido', g,"
        " 'numero_pedido', g::text))).* from karvo_ven.pedido p, generate_series(300001, 300500) g"
        " where p.sequencial_pedido = 100102;"
        "insert into karvo_ven.item_pedido (sequencial_pedido, sequencial_produto, quantidade, valor_unitario, "
        "tipo_unidade)"
        " select g, 5001 + i, 10 + i, 40.5 + i, 'P' from generate_series(300001, 300500) g, generate_series(0, 4) i;"
        "analyze karvo_ven.pedido; analyze karvo_ven.item_pedido;"));
    int paginas = 0;
    SetImpressaoRelatorio([&](TReport& r) { paginas = r.pageCount(); });

    TF_DigitacaoPedidoParametroRelatorio dialogo(
        nullptr, pedidos::OrigemImpressao{1, QStringLiteral("(01) FRIGORÍFICO SERRA DO CAIAPÓ LTDA"), QString()});
    auto imprime = [&](int layout, int formato) {
        return [&, layout, formato] {
            dialogo.RadioGroup1->SetItemIndex(layout);
            dialogo.RadioGroup2->SetItemIndex(formato);
            dialogo.B_Imprime->Click();
        };
    };
    struct Medida {
        const char* nome;
        int layout;
        int formato;
        double poucos = 0, muitos = 0;
        int paginasPoucos = 0, paginasMuitos = 0;
    } medidas[] = {{"impressao_pedidos_venda_500_sobre_50", 0, pedidos::Continuo},
        {"impressao_pedidos_matricial_500_sobre_50", 1, pedidos::DoisPorPagina}};
    for (Medida& m : medidas) {
        Escolhe(50);
        m.poucos = Melhor(3, imprime(m.layout, m.formato));
        m.paginasPoucos = paginas;
        Escolhe(500);
        m.muitos = Melhor(3, imprime(m.layout, m.formato));
        m.paginasMuitos = paginas;
    }
    SetImpressaoRelatorio(nullptr);
    for (const Medida& m : medidas)
        std::printf("%s %.2f 12\n", m.nome, m.muitos / m.poucos);
    for (const Medida& m : medidas)
        std::fprintf(stderr, "%s: 50 orders %.1f ms (%d pages), 500 orders %.1f ms (%d pages)\n", m.nome, m.poucos,
            m.paginasPoucos, m.muitos, m.paginasMuitos);
    return 0;
}

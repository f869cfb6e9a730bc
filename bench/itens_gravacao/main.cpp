// Long orders: the clerk saves item after item with the item form's "&Novo". The 200th save sends no more
// statements than the 2nd and takes at most twice as long.
#include "platform/values/errors.h"
#include "tests/orders/itens/pedido_aberto.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>

using namespace karvo;

namespace {

int Linhas(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<int>(f.readAll().count('\n'));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir pasta;
    const QString rastro = pasta.filePath(QStringLiteral("sql.jsonl"));
    qputenv("KARVO_SQL_TRACE", rastro.toLocal8Bit());
    QApplication app(argc, argv);

    test::PedidoAberto p;
    // An order of its own with no items yet: the demo order's two go.
    p.sessao.sql("delete from karvo_ven.item_pedido where sequencial_pedido = 100101");
    p.itens().AbreItens();

    test::FormularioDeTeste f;
    f.MainTable = &p.item();
    p.itens().F_DigitacaoPedidoDetalheProduto = &f;
    const QString produtos[] = {QStringLiteral("7001"), QStringLiteral("7002"), QStringLiteral("7003")};
    std::vector<double> tempos;
    std::vector<int> instrucoes;
    for (int n = 1; n <= 200; ++n) {
        test::ItemDigitado d;
        d.codigoProduto = produtos[n % 3];
        d.valorUnitario = 70;
        d.quantidade = 1 + n % 7;
        // "&Novo": the next item starts in the same form right after the save.
        p.item().Insert();
        p.digita(p.item(), d);
        QFile::remove(rastro);
        QElapsedTimer t;
        t.start();
        try {
            f.Grava();
        } catch (const Exception& e) {
            std::fprintf(stderr, "item %d refused: %s\n", n, qPrintable(e.Message()));
            return 1;
        }
        tempos.push_back(t.nsecsElapsed() / 1e6);
        instrucoes.push_back(Linhas(rastro));
    }
    p.itens().F_DigitacaoPedidoDetalheProduto = nullptr;

    // The best of five saves around each point, so that one slow moment of the machine does not decide.
    auto melhor = [&](int de) { return *std::min_element(tempos.begin() + de, tempos.begin() + de + 5); };
    const double segundo = melhor(1);
    const double ducentesimo = melhor(195);
    std::printf("itens_gravacao_instrucoes_200_sobre_2 %.2f 1\n", double(instrucoes[199]) / std::max(1, instrucoes[1]));
    std::printf("itens_gravacao_tempo_200_sobre_2 %.2f 2\n", ducentesimo / segundo);
    std::fprintf(stderr, "statements %d/%d, save %.1f/%.1f ms, %d items stored\n", instrucoes[1], instrucoes[199],
        segundo, ducentesimo, p.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101")));
    return 0;
}

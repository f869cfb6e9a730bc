// Opening the order detail form on orders of 2, 20 and 200 items: the statements its opening sends grow only
// by what is asked once per item, and the opening of the large order takes at most twice the bare time of its
// statements (as the connection ran them) plus the time to show the form without an order.
//
// Sides of the form not connected yet in this build answer from empty stand-ins; each such side is named
// on the error output, since its statements are then missing from the figures.
#include "orders/detail/abertura.h"
#include "orders/detail/detalhe.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/list/pesquisa.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>

using namespace karvo;

namespace {

// Copies of order 100101 with `itens` items each.
QString Pedido(int sequencial, int itens)
{
    return QStringLiteral(
        "create temp table copia as select * from karvo_ven.pedido where sequencial_pedido = 100101;"
        "update copia set sequencial_pedido = %1, numero_pedido = '%1';"
        "insert into karvo_ven.pedido select * from copia; drop table copia;"
        "insert into karvo_ven.item_pedido (sequencial_pedido, sequencial_produto, sequencial_tabela_preco, quantidade,"
        " quantidade_original, valor_unitario, tipo_unidade, expedido, quantidade_expedido, quantidade_peso)"
        " select %1, 5001 + mod(i, 8), 1201, 10 + mod(i, 5), 10 + mod(i, 5), 40 + mod(i, 7), 'P', 0, 0, 0"
        " from generate_series(1, %2) i;"
        "analyze karvo_ven.item_pedido;")
        .arg(sequencial)
        .arg(itens);
}

struct Rastro {
    int instrucoes = 0;
    double ms = 0;
};

Rastro LeRastro(const QString& arquivo, int ate)
{
    Rastro r;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    for (const QByteArray& linha : f.readAll().split('\n')) {
        if (linha.isEmpty() || r.instrucoes >= ate)
            continue;
        ++r.instrucoes;
        r.ms += QJsonDocument::fromJson(linha).object().value(QStringLiteral("ms")).toDouble();
    }
    return r;
}

int Linhas(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? static_cast<int>(f.readAll().count('\n')) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir pasta;
    const QString rastro = pasta.filePath(QStringLiteral("sql.jsonl"));
    qputenv("KARVO_SQL_TRACE", rastro.toLocal8Bit());
    QApplication app(argc, argv);
    test::SessaoDePedidos sessao;
    sessao.sql(Pedido(900002, 2) + Pedido(900020, 20) + Pedido(900200, 200));

    TF_DigitacaoPedido lista;
    lista.Show();
    pedidos::LigaDetalhePedido();

    // The opening ends when the form is on screen and laid out; it is then closed.
    QElapsedTimer relogio;
    double mostrado = 0;
    int instrucoesAoMostrar = 0;
    forms::SetFormShownHook([&](TForm& f) {
        if (!dynamic_cast<TF_DigitacaoPedidoDetalhe*>(&f))
            return;
        mostrado = relogio.nsecsElapsed() / 1e6;
        instrucoesAoMostrar = Linhas(rastro);
        QPointer<TForm> p(&f);
        QTimer::singleShot(0, &f, [p] {
            if (p)
                p->SetModalResult(mrCancel);
        });
    });

    struct Abertura {
        double ms = 1e18;
        Rastro rastro;
    };
    auto abre = [&](const QString& numero) {
        lista.ComboCampo->SetItemIndex(pedidos::kNumeroPedido);
        lista.Word_Search->SetText(numero);
        lista.B_Localiza->Click();
        Abertura melhor;
        for (int vez = 0; vez < 3; ++vez) {
            QFile::remove(rastro);
            relogio.start();
            lista.B_Altera->Click();
            if (mostrado < melhor.ms) {
                melhor.ms = mostrado;
                melhor.rastro = LeRastro(rastro, instrucoesAoMostrar);
            }
        }
        return melhor;
    };
    abre(QStringLiteral("900002")); // warms the statement caches
    const Abertura dois = abre(QStringLiteral("900002"));
    const Abertura vinte = abre(QStringLiteral("900020"));
    const Abertura duzentos = abre(QStringLiteral("900200"));

    // The form alone: its widgets built and shown, without an order or its show sequence.
    double vazio = 1e18;
    for (int vez = 0; vez < 3; ++vez) {
        QElapsedTimer t;
        t.start();
        TF_DigitacaoPedidoDetalhe f(lista);
        f.OnShow = nullptr;
        f.OnActivate = nullptr;
        f.Show();
        forms::ProcessMessages();
        vazio = std::min(vazio, t.nsecsElapsed() / 1e6);
        f.Hide();
    }

    // Statements once per item: what 20 items send beyond 2, over 18.
    const double porItem = (vinte.rastro.instrucoes - dois.rastro.instrucoes) / 18.0;
    const double esperado = dois.rastro.instrucoes + 198 * std::max(0.0, porItem);
    std::printf("detalhe_instrucoes_200_sobre_2 %.2f 1\n", duzentos.rastro.instrucoes / std::max(1.0, esperado));
    std::printf("detalhe_abertura_200_sobre_limite %.2f 1\n", duzentos.ms / (2 * duzentos.rastro.ms + vazio));
    std::fprintf(stderr,
        "statements 2/20/200 items: %d/%d/%d (%.2f per item); opening 200 items %.1f ms, its statements %.1f ms, "
        "empty form %.1f ms; 2 items %.1f ms\n",
        dois.rastro.instrucoes, vinte.rastro.instrucoes, duzentos.rastro.instrucoes, porItem, duzentos.ms,
        duzentos.rastro.ms, vazio, dois.ms);
    forms::SetFormShownHook({});
    return 0;
}

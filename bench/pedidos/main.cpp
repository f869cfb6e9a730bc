// The order list over 100,000 orders of 5 items: a search of 5,000 orders painted against the bare time of
// its statement, the statements a search runs whatever its rows, and a search by number against the same
// search among 1,000 orders.
#include "orders/list/digitacao_pedido.h"
#include "shell/banco.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPixmap>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>

using namespace karvo;

namespace {

const QDate kDia(2027, 6, 15);

// Orders `de` to `ate` of the demo's customers and agents, five items each; the first 5,000 on kDia, the
// others one day each over the earlier year.
QString Pedidos(int de, int ate)
{
    // The order number alone decides every varying column. Order 300003 is odd, so its customer is
    // 30006; it is below 305001, so it falls on kDia; it divides by 3, so its items are marked
    // expedido with weight 10.5. Its items are products 5001 to 5005 in quantities 10 to 14.
    // Repeated markers such as %1 are all filled by one arg call.
    return QStringLiteral(
        "insert into karvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_categoria_pedido,"
        " codigo_cliente, codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,"
        " id_especie_cobranca, sequencial_regiao_venda, data_emissao, data_criacao, situacao, fechado, "
        "usuario_digitacao,"
        " situacao_sintegra, codigo_modalidade_frete)"
        " select g, g::text, 1, 401, 30001 + mod(g, 2) * 5, 40001, 1201, 1102, 901, 801,"
        "  case when g < 305001 then date '%3' else date '%3' - 1 - mod(g, 365) end, localtimestamp(0),"
        "  case mod(g, 4) when 0 then 'E' when 1 then 'A' when 2 then 'F' else 'C' end, 1, 'ANA', 'H', 0"
        " from generate_series(%1, %2) g;"
        "insert into karvo_ven.item_pedido (sequencial_pedido, sequencial_produto, sequencial_tabela_preco, quantidade,"
        " quantidade_original, valor_unitario, tipo_unidade, expedido, quantidade_expedido, quantidade_peso)"
        " select g, 5001 + i, 1201, 10 + i, 10 + i, 40 + i, 'P', (mod(g, 3) = 0)::int, 0, case when mod(g, 3) = 0 then "
        "10.5 else 0 end"
        " from generate_series(%1, %2) g, generate_series(0, 4) i;"
        "analyze karvo_ven.pedido; analyze karvo_ven.item_pedido;")
        .arg(de)
        .arg(ate)
        .arg(kDia.toString(Qt::ISODate));
}

double Melhor(int vezes, const std::function<void()>& f)
{
    double melhor = 1e18;
    // The fastest run is kept, as the one least disturbed by other work on the machine. The
    // callback runs several times, so it has to leave things fit for its next run.
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        melhor = std::min(melhor, t.nsecsElapsed() / 1e6);
    }
    return melhor;
}

int Linhas(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // main takes each newline of the trace as one statement; a trace that does not exist counts as
    // 0.
    return static_cast<int>(f.readAll().count('\n'));
}

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while QApplication is being built, so this has to come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir pasta;
    const QString rastro = pasta.filePath(QStringLiteral("sql.jsonl"));
    qputenv("KARVO_SQL_TRACE", rastro.toLocal8Bit());
    QApplication app(argc, argv);
    test::SessaoDePedidos sessao;
    // Only 1,000 orders at first: the search by number has to be timed on the small table before
    // the other 99,000 go in.
    sessao.sql(Pedidos(300001, 301000));

    TF_DigitacaoPedido lista;
    lista.Show();
    lista.resize(1249, 661);
    lista.ComboPeriodo->SetItemIndex(pedidos::kPersonalizado);
    lista.ComboPeriodoCloseUp();
    auto pesquisaNumero = [&] {
        lista.ComboCampo->SetItemIndex(pedidos::kNumeroPedido);
        // Order 300777 belongs to the first batch, so both timings look for the same order.
        lista.Word_Search->SetText(QStringLiteral("300777"));
        lista.B_Localiza->Click();
    };
    const double numeroEntreMil = Melhor(5, pesquisaNumero);

    sessao.sql(Pedidos(301001, 400000));
    const double numeroEntreCemMil = Melhor(5, pesquisaNumero);

    // Takes the number out of the search box, so that it does not carry over into the searches by
    // day.
    lista.Word_Search->SetText(QString());
    // Sized after the resize above, so the pixmap matches the grid area that is drawn into it.
    QPixmap alvo(lista.grd_Pedido->viewport()->size());
    auto pesquisaDia = [&](QDate dia) {
        lista.Data->SetDate(dia);
        lista.DataFinal->SetDate(dia);
        // With the old trace gone, Linhas later counts just the statements of the latest search.
        QFile::remove(rastro);
        lista.B_Localiza->Click();
        // render draws at once, without waiting for the event loop, which puts the painting inside
        // the measured time.
        lista.grd_Pedido->viewport()->render(&alvo);
    };
    const double pintada = Melhor(3, [&] { pesquisaDia(kDia); });
    // This count and the next must be read before the search of another day replaces both the rows
    // and the trace.
    const int linhas = lista.MainTable.RecordCount();
    const int instrucoesGrande = Linhas(rastro);
    // Thirty days earlier are the orders with mod(g, 365) = 29, which is 260 of those inserted
    // against 5,000 on kDia.
    pesquisaDia(kDia.addDays(-30));
    const int instrucoesPequena = Linhas(rastro);
    const int linhasPequena = lista.MainTable.RecordCount();

    // The same statement, bare: run through the connection and its rows read, nothing else.
    QString texto = lista.MainTable.SQL().Text();
    const double nua = Melhor(3, [&] {
        QSqlQuery q(sessao.conexao);
        q.setForwardOnly(true);
        q.prepare(TQuery::Traduz(texto).sql);
        const TQuery::Texto t = TQuery::Traduz(texto);
        // addBindValue fills placeholders by position, so the values are added in the order in
        // which ocorrencias lists the names.
        for (const QString& p : t.ocorrencias) {
            const TParam& par = lista.MainTable.ParamByName(p);
            q.addBindValue(par.DataType == TFieldType::ftDate ? QVariant(par.AsDateTime().ToQDateTime()) : par.Value());
        }
        q.exec();
        int n = 0;
        while (q.next())
            for (int c = 0; c < q.record().count(); ++c)
                n += q.value(c).isNull() ? 0 : 1;
    });
    std::printf("pedidos_pintura_sobre_instrucao %.2f 1.5\n", pintada / nua);
    // A ratio of 1 means that 5,000 orders cost no more statements than a few hundred; max keeps
    // an empty trace from dividing by zero.
    std::printf(
        "pedidos_instrucoes_5000_sobre_poucas %.2f 1\n", double(instrucoesGrande) / std::max(1, instrucoesPequena));
    std::printf("pedidos_numero_100000_sobre_1000 %.2f 2\n", numeroEntreCemMil / numeroEntreMil);
    // The raw figures go to stderr, which leaves stdout with the metric lines alone.
    std::fprintf(stderr, "%d and %d orders: painted %.1f ms, bare %.1f ms; by number %.1f/%.1f ms; statements %d/%d\n",
        linhas, linhasPequena, pintada, nua, numeroEntreCemMil, numeroEntreMil, instrucoesGrande, instrucoesPequena);
    return 0;
}

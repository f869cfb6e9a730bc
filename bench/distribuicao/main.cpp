// A long distribution: typing one cell of a 200-item order shared among 50 stores sends no more statements
// than typing one of a 2-item order shared between 2 stores, and takes at most twice as long.
#include "orders/detail/detalhe.h"
#include "orders/detail/fechamento.h"
#include "orders/distribution/aba_distribuicao.h"
#include "orders/distribution/distribuicao.h"
#include "orders/items/itens_pedido.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/list/pesquisa.h"
#include "platform/forms/controls.h"
#include "platform/grid/grid.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <cstdio>

using namespace karvo;

namespace {

// Orders 940001 (2 items, 2 stores) and 940002 (200 items, 50 stores) of the demo chain's head office, with
// 50 stores of the chain of their own and every cell at 0,1.
QString Fixture()
{
    // Items 9940001 and 9940002 belong to the small order, 9940003 to 9940202 to the large one.
    // The distribution table keeps one row per item and a numbered pair of columns per store, so
    // the loops build each update with format: column names cannot be passed as parameters. Store
    // 50 fills codigo_cliente_50 with 39450. The ranges here must agree with the order numbers and
    // store counts main passes to Digita.
    return QStringLiteral(R"(
insert into karvo_ven.entidade (id_entidade, codigo_entidade, nome, tipo_pessoa, cpf_cnpj, uf)
select 19400 + n, 29400 + n, 'LOJA ' || n, 'J', '11.223.344/8' || lpad(n::text, 3, '0') || '-00', 'GO'
  from generate_series(1, 50) n;
insert into karvo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, cgc_matriz, uf)
select 39400 + n, 19400 + n, 'LOJA ' || n, 'LOJA DA REDE ' || n, '11.223.344/8' || lpad(n::text, 3, '0') || '-00',
       '11.223.344/0001-86', 'GO'
  from generate_series(1, 50) n;
insert into karvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_categoria_pedido,
       codigo_cliente, codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
       id_especie_cobranca, sequencial_regiao_venda, data_emissao, data_entrega, situacao, fechado,
       usuario_digitacao, situacao_sintegra, pedido_cliente, distribuicao_rede, distribuir_pedido_filho)
select v.seq, v.seq::text, 1, 406, 30001, 40001, 1201, 1101, 901, 801, current_date, current_date + 2, 'A', 0,
       'ANA', 'H', 'S/N', 1, 0
  from (values (940001), (940002)) v (seq);
insert into karvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, tipo_unidade, tipo_unidade_medida, expedido)
select 9940000 + n, case when n <= 2 then 940001 else 940002 end, 5001, 100, 25, 'P', 'P', 0
  from generate_series(1, 202) n;
insert into karvo_ven.pedido_distribuicao_rede (sequencial_item_pedido) select 9940000 + n from generate_series(1, 202) n;
do $$
begin
    for c in 1 .. 50 loop
        execute format('update karvo_ven.pedido_distribuicao_rede set codigo_cliente_%1$s = %2$s, quantidade_%1$s = 0.1
                         where sequencial_item_pedido between 9940003 and 9940202', c, 39400 + c);
    end loop;
    for c in 1 .. 2 loop
        execute format('update karvo_ven.pedido_distribuicao_rede set codigo_cliente_%1$s = %2$s, quantidade_%1$s = 0.1
                         where sequencial_item_pedido between 9940001 and 9940002', c, 39400 + c);
    end loop;
end $$;)");
}

// Counts line ends, one per traced statement. A file that cannot be opened counts as 0, which is
// also the answer when nothing was sent after the trace was removed.
int Linhas(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<int>(f.readAll().count('\n'));
}

// The two minimums are taken separately, so they may come from different typings.
struct Medida {
    int instrucoes = 0;
    double ms = 0;
};

// Opens the order on the detail form's distribution tab and types `vezes` cells of its last store's column in
// the first row; the fewest statements and the best time of one cell.
Medida Digita(test::SessaoDePedidos& sessao, double pedido, int coluna, const QString& rastro)
{
    // The detail form works on the list's MainTable through a pointer, so the list is declared
    // first and destroyed last.
    TF_DigitacaoPedido lista;
    lista.FormCreate();
    lista.Dados.Mostra();
    lista.Dados.origem = QStringLiteral("CA");
    TF_DigitacaoPedidoDetalhe detalhe(lista);
    detalhe.MainTable = &lista.MainTable;
    TQuery& m = lista.MainTable;
    m.SQL().Assign(lista.Dados.MainTableOriginal);
    // The fixture issues its orders on the database's current date. A window from the day before
    // to the day after the server's date finds them even if midnight passes between the insert and
    // this search.
    pedidos::CriteriosPesquisa c;
    c.codigoEmpresa = 1;
    c.periodo = pedidos::kPersonalizado;
    c.data = DateOf(DataHoraServidor()) - 1;
    c.dataFinal = DateOf(DataHoraServidor()) + 1;
    pedidos::AplicaPesquisa(m, pedidos::MontaPesquisa(c, DateOf(DataHoraServidor())));
    m.Open();
    // The search can return other orders as well, so the cursor has to be moved to the wanted one
    // before it is edited and its items are opened.
    if (!m.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido))
        throw Exception(QStringLiteral("pedido não encontrado"));
    m.Edit();
    detalhe.Lados.Itens().AbreItens();
    detalhe.resize(1366, 768);
    detalhe.show();
    // The tab is made visible, then active, and its change handler is called directly; the grid is
    // taken from it only after these steps.
    detalhe.tabDistribuicaoRede->SetVisible(true);
    detalhe.PageControl1->SetActivePage(detalhe.tabDistribuicaoRede);
    detalhe.Lados.Distribuicao().PageControl1Change();

    pedidos::AbaDistribuicao& aba = detalhe.Distribuicao->Aba();
    TGrid& grade = *aba.cxGridDistribuicaoRede;
    // Both start far above any real measurement, so the first typing replaces them.
    Medida melhor{1 << 30, 1e9};
    for (int n = 0; n < 7; ++n) {
        // coluna is the store's number counted from 1: 50 picks colunasQuantidade[49]. The cell is
        // focused before the trace is cleared and the clock started, so moving to it costs neither
        // statements nor time in the figures.
        if (!grade.focusCell(0, aba.colunasQuantidade[coluna - 1]))
            throw Exception(QStringLiteral("célula recusada"));
        // Removing the trace before each typing makes Linhas count that one cell alone; without
        // this the seven typings would add up.
        QFile::remove(rastro);
        QElapsedTimer t;
        t.start();
        // The values run from 1 to 7, so each typing differs from the 0.1 of the fixture and from
        // the one before. Repeating a value could leave nothing to save and measure an empty edit.
        grade.showEditor(QStringLiteral("%1").arg(n + 1), true);
        if (!grade.postEditor())
            throw Exception(grade.errorText());
        // The time is read before Linhas opens the trace, so reading the file is not part of it.
        const double ms = t.nsecsElapsed() / 1e6;
        melhor.instrucoes = std::min(melhor.instrucoes, Linhas(rastro));
        melhor.ms = std::min(melhor.ms, ms);
    }
    (void)sessao;
    return melhor;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir pasta;
    const QString rastro = pasta.filePath(QStringLiteral("sql.jsonl"));
    // Set, like the platform, before the application and the session exist, so that both are in
    // place from the first statement.
    qputenv("KARVO_SQL_TRACE", rastro.toLocal8Bit());
    QApplication app(argc, argv);

    test::SessaoDePedidos sessao;
    sessao.sql(Fixture());
    try {
        // Both orders are measured in one session on the same database, and nothing is printed
        // until both are done: a refused cell or an order not found ends with code 1 and no ratio.
        const Medida pequeno = Digita(sessao, 940001, 2, rastro);
        const Medida grande = Digita(sessao, 940002, 50, rastro);
        // The floor of 1 avoids dividing by zero when the small order sends nothing: 0 against 2
        // statements gives 2.00, over the limit of 1, while 3 against 3 gives 1.00.
        std::printf("distribuicao_instrucoes_200x50_sobre_2x2 %.2f 1\n",
            double(grande.instrucoes) / std::max(1, pequeno.instrucoes));
        std::printf("distribuicao_tempo_200x50_sobre_2x2 %.2f 2\n", grande.ms / std::max(0.001, pequeno.ms));
        std::fprintf(stderr, "statements %d/%d, cell %.2f/%.2f ms\n", pequeno.instrucoes, grande.instrucoes, pequeno.ms,
            grande.ms);
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
    return 0;
}

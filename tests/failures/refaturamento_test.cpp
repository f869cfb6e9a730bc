// Every statement of re-invoicing from a returns bulletin fails once: the order raised from bulletin 3003
// (the demo order 100101 of customer 30001) takes the bulletin's goods on the bulletin's own loading list.
#include "orders/list/dados_lista.h"
#include "orders/reinvoicing/contexto_refaturamento.h"
#include "orders/reinvoicing/refaturamento.h"
#include "platform/forms/controls.h"
#include "tests/failures/cenas.h"
#include "tests/failures/laco.h"
#include "tests/orders/refaturamento/boletim_3003.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

// "Adicionar Itens" on the bulletin's order: the header is saved; a loading list is made for the bulletin,
// the order linked to the bulletin and put on it, closed, each a statement that commits by itself (a failure
// there undoes the order whole, in one block, and the list stays); then the bulletin's goods come in one
// item at a time, each stored at once, and last the order is marked as shipped.
class Refatura final : public NoDetalhe {
public:
    Refatura()
    {
        AbreBoletim3003(boletim, contexto);
        p.lista->Dados.origem = QStringLiteral("BO");
        p.lista->Dados.Refaturamento = &contexto;
        p.detalhe->Itens->gbAdicionaItensBO->SetVisible(true);
        p.itens().HabilitaBotoesItens();
    }
    TQuery boletim{QStringLiteral("Q_Boletim")};
    pedidos::ContextoRefaturamento contexto;

    // The order and its items, the loading lists counted, the bulletin's links and its pending mark.
    // One sorted text, without the order's "-" once it is gone.
    QString linhas() override
    {
        QStringList todas = QString(NoDetalhe::linhas() + u'\n'
            + LinhasPg(p.sessao.banco,
                QStringLiteral(
                    "select 'romaneios=' || count(*) from karvo_ven.romaneio "
                    "union all "
                    "select 'vinculo ' || sequencial_pedido || '=' || coalesce(sequencial_romaneio::text, '-') from "
                    "karvo_ven.boletim_pedido_refaturado where id_boletim_ocorrencia_dev = 3003 "
                    "union all "
                    "select 'pedido no romaneio=' || coalesce(sequencial_romaneio::text, '-') from karvo_ven.pedido "
                    "where sequencial_pedido = 100101 "
                    "union all "
                    "select 'boletim pendente=' || coalesce(pendente_refaturamento::text, '-') from "
                    "karvo_ven.boletim_ocorrencia_dev where id_boletim_ocorrencia_dev = 3003 order by 1")))
                                .split(u'\n');
        todas.removeAll(QStringLiteral("-"));
        todas.sort();
        return todas.join(u'\n');
    }
    void executa() override { p.itens().B_AdicionaItens->Click(); }
    // The item grid shows the items stored.
    void confere(const std::string& onde) override
    {
        if (!p.item().Active())
            return;
        EXPECT_EQ(QString::number(p.item().RecordCount()).toStdString(),
            LinhasPg(p.sessao.banco,
                QStringLiteral("select count(*) from karvo_ven.item_pedido where sequencial_pedido = 100101"))
                .toStdString())
            << onde;
    }
};

// A failure while the order goes on the list undoes the order whole (the list made for it stays): nothing is
// left to try again. The goods come in one item at a time, each stored at once, and the order is marked as
// shipped last: a second press brings the rest. The lookup of a product the order has already counts as none
// when it fails; the action's own message tells of a failure of the list.
const Operacao kRefatura{"re-invoicing from a returns bulletin", [] { return std::make_unique<Refatura>(); }, {}, false,
    {QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO FROM KARVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO")},
    QStringLiteral("Não foi possível incluir o pedido."),
    {{QStringLiteral("pedido expedido=0"), QStringLiteral("- item 5003 "), QStringLiteral("- item 5005 ")},
        {QStringLiteral("pedido expedido=0"), QStringLiteral("- item 5005 ")}, {QStringLiteral("pedido expedido=0")}},
    {{QStringLiteral("- pedido "), QStringLiteral("- item "), QStringLiteral("- vinculo "),
         QStringLiteral("romaneios=6")},
        {QStringLiteral("- pedido "), QStringLiteral("- item "), QStringLiteral("- vinculo ")}}};

} // namespace

INSTANTIATE_TEST_SUITE_P(Refaturamento, FalhaEmCadaInstrucao, ::testing::Values(&kRefatura), NomeDoTeste);

// Every statement of the store-chain distribution's generation and undo fails once: closing the chain
// order 930001 makes a child order for each store and cancels the parent; reopening it deletes the children
// and opens the parent again.
#include "host/oracle_driver/oracle_driver.h"
#include "orders/detail/detalhe.h"
#include "orders/detail/fechamento.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/list/pesquisa.h"
#include "platform/forms/controls.h"
#include "platform/forms/guard.h"
#include "shell/banco.h"
#include "tests/failures/cenas.h"
#include "tests/failures/laco.h"
#include "tests/orders/distribuicao/fixture.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

// The chain order 930001 in the detail form, the distribution tab shown, as the list hands it over.
class NaDistribuicao : public NaSessao {
public:
    NaDistribuicao()
    {
        s.sql(QString::fromUtf8(kFixtureDistribuicao));
        AbreNoDetalhe(lista, detalhe, 930001, 1);
        detalhe->tabDistribuicaoRede->SetVisible(true);
        detalhe->PageControl1->SetActivePage(detalhe->tabDistribuicaoRede);
        detalhe->Lados.Distribuicao().PageControl1Change();
    }
    ~NaDistribuicao() override
    {
        detalhe.reset();
        lista.reset();
    }
    SessaoDePedidos s;
    std::unique_ptr<TF_DigitacaoPedido> lista;
    std::unique_ptr<TF_DigitacaoPedidoDetalhe> detalhe;
    SessaoDePedidos& sessao() override { return s; }
    // The parent with its items and distribution rows, and the children by store with their items: their keys
    // and numbers come from a sequence.
    QString linhas() override
    {
        return PedidoEItens(s.banco, 930001) + u'\n'
            + LinhasPg(s.banco,
                QStringLiteral(
                    "select 'distribuicao ' || i.sequencial_produto || ' ' || c.key || '=' || %1 from "
                    "karvo_ven.pedido_distribuicao_rede d join karvo_ven.item_pedido i on i.sequencial_item_pedido "
                    "= d.sequencial_item_pedido, jsonb_each_text(to_jsonb(d) - 'id_pedido_distribuicao_rede') c "
                    "where i.sequencial_pedido = 930001 "
                    "union all "
                    "select 'filho ' || f.codigo_cliente || ' ' || c.key || '=' || %1 from karvo_ven.pedido f, "
                    "jsonb_each_text(to_jsonb(f) - 'sequencial_pedido' - 'numero_pedido') c "
                    "where f.sequencial_pedido_origem = 930001 "
                    "union all "
                    "select 'filho ' || f.codigo_cliente || ' item ' || i.sequencial_produto || ' ' || c.key || '=' "
                    "|| %1 from karvo_ven.pedido f join karvo_ven.item_pedido i on i.sequencial_pedido = "
                    "f.sequencial_pedido, jsonb_each_text(to_jsonb(i) - 'sequencial_item_pedido' - "
                    "'sequencial_pedido') c where f.sequencial_pedido_origem = 930001 order by 1")
                    .arg(kValor));
    }
    TField& campo(const char* nome) { return lista->MainTable.FieldByName(QString::fromLatin1(nome)); }
    void executa() override { detalhe->B_FecharPedido->Click(); }
    // The close button and the cached closed mark say what the stored row says.
    void confere(const std::string& onde) override
    {
        const QString gravado = LinhasPg(
            s.banco, QStringLiteral("select fechado from karvo_ven.pedido where sequencial_pedido = 930001"));
        EXPECT_EQ(campo("FECHADO").AsString().toStdString(), gravado.toStdString()) << onde;
        EXPECT_EQ(
            detalhe->B_FecharPedido->Caption().toStdString(), gravado == QLatin1String("1") ? "&Reabrir" : "&Fechar")
            << onde;
    }
};

// "&Fechar": the header is saved, then one block validates the order, closes it, makes a child order for
// each store of the distribution and cancels the parent, and commits: the parent is open without children
// or closed with all of them.
class GeraDistribuicao final : public NaDistribuicao { };

// "&Reabrir" on the closed parent: one block deletes the children and opens the parent again, and commits.
// The cached situation and cancellation date follow the block as well: a later save of the header writes
// the date back.
class DesfazDistribuicao final : public NaDistribuicao {
public:
    DesfazDistribuicao()
    {
        detalhe->Fechamento->B_FecharPedidoClick(false);
        if (campo("FECHADO").AsInteger() != 1)
            throw Exception(QStringLiteral("the order did not close"));
        s.mensagens.clear();
    }
    void confere(const std::string& onde) override
    {
        NaDistribuicao::confere(onde);
        EXPECT_EQ(QString(campo("SITUACAO").AsString() + u' ' + (campo("DATA_CANCELAMENTO").IsNull() ? u'-' : u'x'))
                      .toStdString(),
            LinhasPg(s.banco,
                QStringLiteral("select situacao || ' ' || case when data_cancelamento is null then '-' else 'x' "
                               "end from karvo_ven.pedido where sequencial_pedido = 930001"))
                .toStdString())
            << onde;
    }
};

// Neither is tried again once done: a second click is the other action. The header's first save, before
// the block, fills the freight kind the order came without.
const Operacao kGeraDistribuicao{"distribution generation", [] { return std::make_unique<GeraDistribuicao>(); },
    {{QStringLiteral("pedido tipo_frete=C")}}, false, kHabilitacaoPorEstado};
const Operacao kDesfazDistribuicao{
    "distribution undo", [] { return std::make_unique<DesfazDistribuicao>(); }, {}, false, kHabilitacaoPorEstado};

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Distribuicao, FalhaEmCadaInstrucao, ::testing::Values(&kGeraDistribuicao, &kDesfazDistribuicao), NomeDoTeste);

// The close's block commits the children and the parent's cancellation; when reading the parent's situation
// back then fails, the form still holds the cancellation it had before. A later save of the header (the
// editor's save, as the close question on leaving or any item action makes it) must not write that back:
// the parent stays cancelled with its date.
TEST(DistribuicaoReleitura, AHeaderSaveAfterTheCloseCouldNotReadTheSituationBackKeepsTheParentsCancellation)
{
    int n = 0;
    {
        GeraDistribuicao cena;
        int contadas = 0;
        bool bloco = false;
        host::AntesDeCadaInstrucao(cena.conexao(), [&](const QString& sql) {
            ++contadas;
            bloco = bloco || sql.contains(QLatin1String("GERA_PEDIDO_DISTRIBUICAO_REDE"));
            if (!bloco || !sql.contains(QLatin1String("SELECT SITUACAO, DATA_CANCELAMENTO")))
                return false;
            n = contadas;
            return true;
        });
        cena.executa();
        host::AntesDeCadaInstrucao(cena.conexao(), {});
    }
    ASSERT_GT(n, 0);
    GeraDistribuicao cena;
    const QString situacao = QStringLiteral(
        "select situacao || ' ' || case when data_cancelamento is null then '-' else 'x' end || ' ' || fechado from "
        "karvo_ven.pedido where sequencial_pedido = 930001");
    host::FalhaNaInstrucao(cena.conexao(), n, 20999, QString::fromLatin1(kFalhaSimulada));
    QStringList erros;
    auto anterior = forms::SetErrorHandler([&](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    EXPECT_FALSE(forms::Guard([&] { cena.executa(); }));
    host::FalhaNaInstrucao(cena.conexao(), 0, 0, {});
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QString::fromLatin1(kFalhaSimulada))) << erros[0].toStdString();
    ASSERT_EQ(LinhasPg(cena.banco(), situacao), QStringLiteral("C x 1"));
    cena.confere("after the failed read");

    erros.clear();
    EXPECT_TRUE(forms::Guard([&] { cena.detalhe->Grava(); })) << erros.join(u'|').toStdString();
    forms::SetErrorHandler(std::move(anterior));
    EXPECT_EQ(LinhasPg(cena.banco(), situacao), QStringLiteral("C x 1"));
    EXPECT_FALSE(cena.db().InTransaction());
}

// Every statement of adding orders to a loading list and of removing them fails once. Both run statement by
// statement outside a transaction: what was done before a failure stays, and the dialog must show it.
#include "loading/lists/adiciona_pedido_romaneio.h"
#include "platform/forms/controls.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/grid/view.h"
#include "tests/failures/cenas.h"
#include "tests/failures/laco.h"
#include "tests/support/romaneio/planta.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

// The dialog with a list of its own open, as the chooser leaves it.
class DialogoAberto final : public TF_AdicionaPedidoRomaneio {
public:
    using TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio;
    void abre(double romaneio)
    {
        sequencial_romaneio = QString::number(romaneio, 'f', 0);
        AtualizaRomaneio();
        B_Sair->SetEnabled(false);
        b_enviar->SetEnabled(true);
    }
};

// The loading-list dialog of company 71 over orders made to measure, every question answered Yes.
class NoDialogoDeRomaneio : public Cena {
public:
    NoDialogoDeRomaneio()
    {
        anterior_ = forms::SetDialogHook([this](const forms::DialogRequest& r) -> std::optional<QVariant> {
            mensagens_ << r.text;
            return QVariant(int(mrYes));
        });
    }
    ~NoDialogoDeRomaneio() override
    {
        dialogo.reset();
        forms::SetDialogHook(anterior_);
    }
    Aplicacao app;
    PlantaDeTeste planta;
    ContextoRomaneio contexto = planta.contexto();
    std::unique_ptr<TF_AdicionaPedidoRomaneio> dialogo;

    QSqlDatabase conexao() override { return planta.conexao; }
    TDatabase& db() override { return planta.db; }
    QString usuario() override { return planta.usuario(); }
    BancoDeTeste& banco() override { return planta.banco; }
    QStringList mensagens() override { return mensagens_; }
    // The company's lists, numbered in the order they were made (a sequence gives their keys), and where each
    // order is.
    QString linhas() override
    {
        return LinhasPg(planta.banco,
            QStringLiteral(
                "with r as (select r.*, dense_rank() over (order by sequencial_romaneio) n from karvo_ven.romaneio r "
                "where codigo_empresa = 71) "
                "select 'romaneios=' || count(*) from r "
                "union all "
                "select 'romaneio ' || r.n || ' ' || c.key || '=' || %1 from r, jsonb_each_text(to_jsonb(r) - "
                "'sequencial_romaneio' - 'n') c "
                "union all "
                "select 'pedido ' || p.sequencial_pedido || '=' || coalesce('romaneio ' || r.n || ' ordem ' || "
                "p.ordem_carregamento, '-') from karvo_ven.pedido p left join r on r.sequencial_romaneio = "
                "p.sequencial_romaneio where p.codigo_empresa = 71 order by 1")
                .arg(kValor));
    }
    // The right grid lists the orders of the dialog's list as stored, the left one only orders on no list.
    void confere(const std::string& onde) override
    {
        const QString romaneio = dialogo->sequencial_romaneio;
        const QString direita = chaves(*dialogo->DBGrid2);
        if (!direita.isEmpty() && !romaneio.isEmpty()) {
            EXPECT_EQ(direita.toStdString(),
                LinhasPg(planta.banco,
                    QStringLiteral("select string_agg(sequencial_pedido::text, ' ' order by sequencial_pedido) from "
                                   "karvo_ven.pedido where sequencial_romaneio = %1")
                        .arg(romaneio))
                    .toStdString())
                << onde << ": the list's grid";
        }
        for (const QString& pedido : chaves(*dialogo->DBGrid1).split(u' ', Qt::SkipEmptyParts))
            EXPECT_EQ(LinhasPg(planta.banco,
                          QStringLiteral("select coalesce(sequencial_romaneio::text, '-') from karvo_ven.pedido "
                                         "where sequencial_pedido = %1")
                              .arg(pedido))
                          .toStdString(),
                "-")
                << onde << ": the order " << pedido.toStdString() << " is offered again";
    }

protected:
    // Selects the rows of the grid that show these orders; answers how many it found.
    static int seleciona(TDBGrid& grade, const std::vector<double>& pedidos)
    {
        GridSource* s = grade.view()->source();
        if (!s)
            return 0;
        grade.view()->clearSelection();
        const int campo = s->fieldIndex(QStringLiteral("SEQUENCIAL_PEDIDO"));
        int achados = 0;
        for (int r = 0; r < s->rowCount(); ++r)
            for (double p : pedidos)
                if (s->value(r, campo).toDouble() == p) {
                    grade.view()->select(r);
                    ++achados;
                }
        return achados;
    }
    // The orders a grid shows, in key order; empty when it shows none.
    static QString chaves(TDBGrid& grade)
    {
        GridSource* s = grade.view()->source();
        if (!s)
            return {};
        const int campo = s->fieldIndex(QStringLiteral("SEQUENCIAL_PEDIDO"));
        std::vector<qint64> lidos;
        for (int r = 0; r < s->rowCount(); ++r)
            lidos.push_back(qint64(s->value(r, campo).toDouble()));
        std::sort(lidos.begin(), lidos.end());
        QStringList texto;
        for (qint64 p : lidos)
            texto << QString::number(p);
        return texto.join(u' ');
    }

private:
    QStringList mensagens_;
    forms::DialogHook anterior_;
};

// Two orders chosen in the left grid and added: a new list is made, and each order goes on it at its
// position, each by a statement of its own. A second try adds what is still on no list, to the list the
// dialog holds.
class AdicionaAoRomaneio final : public NoDialogoDeRomaneio {
public:
    AdicionaAoRomaneio()
    {
        pedidos = {planta.novoPedido(), planta.novoPedido()};
        dialogo = std::make_unique<TF_AdicionaPedidoRomaneio>(contexto);
        dialogo->Show();
    }
    std::vector<double> pedidos;
    void executa() override
    {
        seleciona(*dialogo->DBGrid1, pedidos);
        dialogo->b_Adiciona->Click();
    }
};

// The second of three orders taken off the open list: the order comes off, then the other two are
// renumbered from the top, one statement each.
class RemoveDoRomaneio final : public NoDialogoDeRomaneio {
public:
    RemoveDoRomaneio()
    {
        const double romaneio = planta.novoRomaneio();
        for (int ordem = 1; ordem <= 3; ++ordem)
            pedidos.push_back(planta.novoPedido());
        for (int ordem = 1; ordem <= 3; ++ordem)
            planta.poeNoRomaneio(pedidos[ordem - 1], romaneio, ordem);
        auto aberto = std::make_unique<DialogoAberto>(contexto);
        aberto->Show();
        aberto->abre(romaneio);
        dialogo = std::move(aberto);
    }
    std::vector<double> pedidos;
    void executa() override
    {
        seleciona(*dialogo->DBGrid2, {pedidos[1]});
        dialogo->b_RemoveClick();
    }
};

// Before the end: the list made and empty, or with the first order on it.
const Operacao kAdicionaAoRomaneio{"adding orders to a loading list",
    [] { return std::make_unique<AdicionaAoRomaneio>(); }, {}, false, {}, {},
    {{QStringLiteral("pedido 7100001=-"), QStringLiteral("pedido 7100002=-")}, {QStringLiteral("pedido 7100002=-")}}};
// Before the end: the order off and the third still at its old position, which the next change of the list
// renumbers (no second removal is left to try).
const Operacao kRemoveDoRomaneio{"removing an order from a loading list",
    [] { return std::make_unique<RemoveDoRomaneio>(); }, {}, false, {}, {}, {},
    {{QStringLiteral("pedido 7100003=romaneio 1 ordem 3")}}};

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Romaneio, FalhaEmCadaInstrucao, ::testing::Values(&kAdicionaAoRomaneio, &kRemoveDoRomaneio), NomeDoTeste);

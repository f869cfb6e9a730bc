// Every statement of the order's saves, closes, moves, cancels and dispatch fails once, then the connection
// dies in mid-save: see laco.h for what each run must hold. Beside each operation: the writes its failure
// may leave, and why they may.
#include "host/oracle_driver/oracle_driver.h"
#include "loading/dispatch/consulta_cadastro.h"
#include "loading/lists/adiciona_pedido_romaneio.h"
#include "orders/cancelling/cancelamento.h"
#include "orders/detail/detalhe.h"
#include "orders/detail/fechamento.h"
#include "orders/items/itens_pedido.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/list/pesquisa.h"
#include "orders/moving/mover_pedido.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "tests/failures/cenas.h"
#include "tests/failures/laco.h"
#include "tests/orders/itens/pedido_aberto.h"
#include "tests/support/aplicacao.h"
#include "tests/support/romaneio/planta.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <iostream>

using namespace karvo;
using namespace karvo::test;

namespace {

// "&Grava" with a changed header, the close declined. The pre-close check saves the header as typed first
// (its own transaction); then the focused edit's exit fills the agent's discounts and the header is saved
// again, in a second transaction. A failure in the second save leaves the first one's rows.
class GravaCabecalho final : public NoDetalhe {
public:
    GravaCabecalho() { campo("PEDIDO_CLIENTE").SetAsString(QStringLiteral("OC-4471")); }
    void executa() override
    {
        p.sessao.responde({mrNo}); // "Fechar o pedido?"
        p.detalhe->Fechamento->B_GravaClick();
    }
};

// A new item through the item buttons: the header is saved first, in a transaction of its own (it stores the
// agent's discount that the form filled in when the order opened); then the item's post, apply and
// after-post run in the item form's transaction, all or nothing. A second try is not made once the item
// is in: it would add another.
class GravaItem final : public NoDetalhe {
public:
    void executa() override { p.itens().B_AdicionaClick(); }
};

// Changing the first item's quantity: the header save, then the item's post and apply in the item form's
// transaction, as for a new one.
class AlteraItem final : public NoDetalhe {
public:
    AlteraItem()
    {
        p.itens().CriaFormularioItem = [](TF_DigitacaoPedidoDetalhe&) {
            auto f = std::make_unique<FormularioDeTeste>();
            f->digita = [](TQuery& item) {
                item.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(40);
                item.FieldByName(QStringLiteral("VALOR_TOTAL"))
                    .SetAsFloat(40 * item.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat());
            };
            return std::unique_ptr<pedidos::FormularioDoItem>(std::move(f));
        };
    }
    void executa() override
    {
        p.item().First();
        p.itens().B_AlteraClick();
    }
};

// Deleting the first item: the header's lowered total and the item's rows go in one transaction (the header
// save inside the delete commits nothing of its own), so the total and the items never disagree.
class ExcluiItem final : public NoDetalhe {
public:
    ExcluiItem() { p.item().First(); }
    void executa() override
    {
        p.item().First();
        p.itens().B_ExcluiClick();
    }
};

// "&Fechar" without a loading list or a card. The header is saved before the checks (unchanged here); the
// close block commits the closed mark on its own; the save after it writes nothing new. So every failure
// leaves the order open as it was or wholly closed, and the form must say which.
class FechaPedido final : public NoDetalhe {
public:
    void executa() override { p.detalhe->B_FecharPedido->Click(); }
    void confere(const std::string& onde) override { confereFechado(onde); }
};

// "&Reabrir" on the order just closed: one block reopens it and commits; the request for a new validation
// is a single statement after it, so a failure there leaves the order reopened but not yet marked. The form
// then still offers "&Reabrir" (the safe side: nothing may be changed), and a second click completes it.
class ReabrePedido final : public NoDetalhe {
public:
    ReabrePedido()
    {
        p.detalhe->Fechamento->B_FecharPedidoClick(false);
        if (campo("FECHADO").AsInteger() != 1)
            throw Exception(QStringLiteral("the order did not close"));
    }
    void executa() override { p.detalhe->B_FecharPedido->Click(); }
};

// The order list on the demo plant's period, at `pedido` of `empresa`.
class NaLista : public NaSessao {
public:
    // `antes` runs on the session before the list looks for the order.
    NaLista(const QString& numero, double empresa = 1, const std::function<void()>& antes = {})
        : numero_(numero)
    {
        if (antes)
            antes();
        lista.Show();
        if (empresa != 1) {
            lista.ComboEmpresa->SetKeyValue(empresa);
            lista.ComboEmpresaCloseUp();
        }
        lista.ComboPeriodo->SetItemIndex(pedidos::kPersonalizado);
        lista.ComboPeriodoCloseUp();
        lista.Data->SetDate(QDate::currentDate().addDays(-60));
        lista.DataFinal->SetDate(QDate::currentDate().addDays(7));
        lista.B_Localiza->Click();
        if (!lista.MainTable.Locate(QStringLiteral("NUMERO_PEDIDO"), numero))
            throw Exception(QStringLiteral("the order %1 is not on the list").arg(numero));
    }
    SessaoDePedidos s;
    TF_DigitacaoPedido lista;
    SessaoDePedidos& sessao() override { return s; }
    // Every company's row of the order number, with its items: the keys of a copy come from a sequence.
    QString linhas() override
    {
        return LinhasPg(s.banco,
            QStringLiteral(
                "select 'pedido ' || p.codigo_empresa || ' ' || c.key || '=' || %2 "
                "from karvo_ven.pedido p, jsonb_each_text(to_jsonb(p) - 'sequencial_pedido') c "
                "where p.numero_pedido = '%1' "
                "union all "
                "select 'item ' || p.codigo_empresa || ' ' || i.sequencial_produto || ' ' || c.key || '=' || "
                "%2 from karvo_ven.pedido p join karvo_ven.item_pedido i on "
                "i.sequencial_pedido = p.sequencial_pedido, jsonb_each_text(to_jsonb(i) - "
                "'sequencial_item_pedido' - 'sequencial_pedido') c where p.numero_pedido = '%1' "
                "union all "
                "select 'integracao ' || count(*) from karvo_ven.pedido_integracao g join karvo_ven.pedido p "
                "on p.sequencial_pedido = g.sequencial_pedido where p.numero_pedido = '%1' order by 1")
                .arg(numero_, kValor));
    }

private:
    QString numero_;
};

// Moving the closed order 100102 to company 2: the ERP's routine in one block with its commit, so the order
// is either still where it was or wholly moved.
class MovePedido final : public NaLista {
public:
    MovePedido()
        : NaLista(QStringLiteral("100102"))
        , dialogo(lista)
    {
        dialogo.Show();
    }
    TF_DigitacaoPedidoMover dialogo;
    void executa() override
    {
        s.responde({mrYes});
        dialogo.B_Confirmar->Click();
    }
};

// Undoing that move from company 2: the copy's items, integrations and row go and the origin comes back, in
// one transaction of the dialog's own.
class DesfazMovimento final : public NaLista {
public:
    DesfazMovimento()
        : NaLista(QStringLiteral("100102"), 2, [] { pedidos::MovimentacaoPedido::Move(100102, 2); })
    {
        dialogo = std::make_unique<TF_DigitacaoPedidoMover>(lista);
        dialogo->vDesfazer = true;
        dialogo->Show();
    }
    std::unique_ptr<TF_DigitacaoPedidoMover> dialogo;
    void executa() override
    {
        s.responde({mrYes});
        dialogo->B_Confirmar->Click();
    }
};

// Cancelling the open order 100101 for reason 3 (no card payment): the ERP's routine in one block with its
// commit.
class CancelaPedido final : public NaSessao {
public:
    CancelaPedido()
        : dialogo(nullptr)
    {
        dialogo.pedido = 100101;
        dialogo.Show();
        dialogo.cmbMotivo->SetKeyValue(3);
    }
    SessaoDePedidos s;
    TF_DigitacaoPedidoCancelamento dialogo;
    SessaoDePedidos& sessao() override { return s; }
    QString linhas() override { return PedidoEItens(s.banco, 100101); }
    void executa() override { dialogo.btnConfirmar->Click(); }
};

// The loading-list dialog with a list of its own open: what a test may open without the chooser.
class DialogoDeRomaneio final : public TF_AdicionaPedidoRomaneio {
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

// The registry answers every customer as enabled.
class CadastroHabilitado final : public expedicao::ConsultaCadastro {
public:
    int ConsultaCNPJ(double, const QString& cnpj, const QString&) override
    {
        ultimo_ = QStringLiteral("<retConsCad><CNPJ>%1</CNPJ><cSit>0</cSit></retConsCad>").arg(cnpj);
        return 0;
    }
    QString XMLCadastro() const override { return ultimo_; }

private:
    QString ultimo_;
};

// Sending a list of three orders to dispatch, with the load order reversed and a remark. The reversal and
// the sent mark are one transaction: the list is either still open in its order or sent and reversed. With
// the registry check the customers' situations are written on the orders before that transaction, one
// order after another, and stay when the send fails.
class EnviaExpedicao final : public Cena {
public:
    explicit EnviaExpedicao(bool consultaCadastro)
    {
        planta.sql(QStringLiteral("update karvo_ven.parametros set utiliza_ordem_entrega = 1, "
                                  "consultar_sefaz_romaneio = %2 where codigo_empresa = %1")
                       .arg(kEmpresa)
                       .arg(consultaCadastro ? 1 : 0));
        romaneio = planta.novoRomaneio();
        for (int ordem = 1; ordem <= 3; ++ordem)
            planta.poeNoRomaneio(planta.novoPedido(), romaneio, ordem);
        anterior_ = forms::SetDialogHook([this](const forms::DialogRequest& r) -> std::optional<QVariant> {
            mensagens_ << r.text;
            return QVariant(int(mrOk));
        });
        fabricaAnterior_ = expedicao::FabricaDeConsultaCadastro();
        expedicao::FabricaDeConsultaCadastro() = [](QWidget*) { return std::make_unique<CadastroHabilitado>(); };
        // The check's table is shown and closed at once.
        forms::SetModalFormHook([](TForm& f) { f.Close(); });
        dialogo = std::make_unique<DialogoDeRomaneio>(contexto);
        dialogo->Show();
        dialogo->abre(romaneio);
        dialogo->Edit1->SetText(QStringLiteral("Lacre na doca 2"));
    }
    ~EnviaExpedicao() override
    {
        dialogo.reset();
        forms::SetModalFormHook({});
        expedicao::FabricaDeConsultaCadastro() = fabricaAnterior_;
        forms::SetDialogHook(anterior_);
    }
    Aplicacao app;
    PlantaDeTeste planta;
    ContextoRomaneio contexto = planta.contexto();
    double romaneio = 0;
    std::unique_ptr<DialogoDeRomaneio> dialogo;

    QSqlDatabase conexao() override { return planta.conexao; }
    TDatabase& db() override { return planta.db; }
    QString usuario() override { return planta.usuario(); }
    BancoDeTeste& banco() override { return planta.banco; }
    QStringList mensagens() override { return mensagens_; }
    QString linhas() override
    {
        return LinhasPg(planta.banco,
            QStringLiteral("select 'romaneio ' || c.key || '=' || %2 from karvo_ven.romaneio r, "
                           "jsonb_each_text(to_jsonb(r)) c where r.sequencial_romaneio = %1 "
                           "union all "
                           "select 'pedido ' || sequencial_pedido || ' ordem=' || ordem_carregamento from "
                           "karvo_ven.pedido where sequencial_romaneio = %1 "
                           "union all "
                           "select 'pedido ' || sequencial_pedido || ' sefaz=' || coalesce(situacao_sefaz_expedicao, "
                           "'-') from karvo_ven.pedido where sequencial_romaneio = %1 order by 1")
                .arg(QString::number(romaneio, 'f', 0), kValor));
    }
    void executa() override { dialogo->b_EnviarClick(); }
    // A sent list is no longer offered for sending.
    void confere(const std::string& onde) override
    {
        const QString enviado = LinhasPg(planta.banco,
            QStringLiteral("select expedido from karvo_ven.romaneio where sequencial_romaneio = %1")
                .arg(romaneio, 0, 'f', 0));
        EXPECT_FALSE(enviado == QLatin1String("1") && dialogo->b_enviar->Enabled()) << onde;
    }

private:
    QStringList mensagens_;
    forms::DialogHook anterior_;
    expedicao::FabricaConsultaCadastro fabricaAnterior_;
};

const Operacao kGravaCabecalho{"header save", [] { return std::make_unique<GravaCabecalho>(); },
    {{QStringLiteral("pedido pedido_cliente=OC-4471")}}};
const Operacao kGravaItem{"item save", [] { return std::make_unique<GravaItem>(); },
    {{QStringLiteral("pedido desconto_duplicata=3.0000")}}, false};
const Operacao kAlteraItem{"item change", [] { return std::make_unique<AlteraItem>(); },
    {{QStringLiteral("pedido desconto_duplicata=3.0000")}}, false};
const Operacao kExcluiItem{"item delete", [] { return std::make_unique<ExcluiItem>(); }, {}, false};
const Operacao kFechaPedido{"close", [] { return std::make_unique<FechaPedido>(); }, {}, false, kHabilitacaoPorEstado};
const Operacao kMovePedido{"move", [] { return std::make_unique<MovePedido>(); }, {}};
const Operacao kDesfazMovimento{"undo move", [] { return std::make_unique<DesfazMovimento>(); }, {}};
const Operacao kCancelaPedido{"cancel", [] { return std::make_unique<CancelaPedido>(); }, {}};
const Operacao kEnviaExpedicao{"send to dispatch", [] { return std::make_unique<EnviaExpedicao>(false); }, {}, false};
// Any of the three orders may have its situation stored before the send fails.
std::vector<QStringList> SituacoesGravadas()
{
    std::vector<QStringList> pontos;
    for (int marcados = 1; marcados < 8; ++marcados) {
        QStringList linhas;
        for (int i = 0; i < 3; ++i)
            if (marcados & (1 << i))
                linhas << QStringLiteral("pedido %1 sefaz=H").arg(7100001 + i);
        pontos.push_back(linhas);
    }
    return pontos;
}

// A customer whose registry answer cannot be recorded counts as not consulted: the user is asked whether
// the list may go all the same, and the answer here is no.
const Operacao kEnviaComCadastro{"send to dispatch after the registry check",
    [] { return std::make_unique<EnviaExpedicao>(true); }, SituacoesGravadas(), false, {},
    QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz")};
const Operacao kReabrePedido{"reopen", [] { return std::make_unique<ReabrePedido>(); },
    {{QStringLiteral("pedido fechado=0"), QStringLiteral("pedido situacao_producao=-")}}, false, kHabilitacaoPorEstado};

} // namespace

INSTANTIATE_TEST_SUITE_P(Pedido, FalhaEmCadaInstrucao,
    ::testing::Values(&kGravaCabecalho, &kGravaItem, &kAlteraItem, &kExcluiItem, &kFechaPedido, &kReabrePedido,
        &kMovePedido, &kDesfazMovimento, &kCancelaPedido, &kEnviaExpedicao, &kEnviaComCadastro),
    NomeDoTeste);

// The connection dies as the second save of the header is about to commit: its update is lost with the
// transaction, the first save stays, and the error window tells of the lost connection.
TEST(ConexaoDerrubada, InMidSaveTheOpenTransactionIsLostWholeAndTheUserIsTold)
{
    int atualizacoes = 0;
    DerrubaAntes(kGravaCabecalho, [&](const QString& sql) {
        if (sql.contains(QLatin1String("UPDATE /*PRG# 0263*/ KARVO_VEN.PEDIDO")))
            ++atualizacoes;
        return atualizacoes == 2 && sql == QLatin1String("COMMIT");
    });
}

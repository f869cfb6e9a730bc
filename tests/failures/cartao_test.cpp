// Every statement of closing a card order fails once, and then the checkout call itself fails: refused,
// timed out, or answered with status 500. Every close attempt makes one new payment link on the checkout
// (on a connection of its own, which commits the link's columns at once), and the order keeps the last one.
#include "host/services/checkout_cartao.h"
#include "orders/detail/detalhe.h"
#include "orders/detail/fechamento.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/list/pesquisa.h"
#include "payments/card/ajustes.h"
#include "platform/forms/controls.h"
#include "platform/forms/guard.h"
#include "shell/banco.h"
#include "tests/failures/cenas.h"
#include "tests/failures/laco.h"
#include "tests/support/pedidos/cliente_do_fechamento.h"

#include <gtest/gtest.h>

#include <thread>

using namespace karvo;
using namespace karvo::test;

namespace {

// Order 920003 of customer 30921, issued today, 20 kg at 25.00, paid by card through the checkout.
constexpr char kPedidoComCartao[] = R"(
insert into karvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_categoria_pedido,
       codigo_cliente, codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
       id_especie_cobranca, sequencial_regiao_venda, data_emissao, data_entrega, situacao, fechado, usuario_digitacao,
       situacao_sintegra, pedido_cliente)
values (920003, '920003', 1, 401, 30921, 40001, 1201, 1101, 9921, 801, current_date, current_date + 4, 'A', 0, 'ANA',
        'H', 'S/N');
insert into karvo_ven.item_pedido (sequencial_pedido, sequencial_produto, quantidade, valor_unitario, tipo_unidade,
                                   tipo_unidade_medida, expedido)
values (920003, 5001, 20, 25.00, 'P', 'P', 0);
)";

// "&Fechar" on the card order, open in the detail form as the list hands it over.
class FechaComCartao final : public NaSessao {
public:
    FechaComCartao()
    {
        api.Inicia();
        s.sql(QString(QString::fromUtf8(kClienteDoFechamentoComCheckout) + QString::fromUtf8(kPedidoComCartao))
                  .arg(QString::fromStdString(api.url())));
        // The checkout opens its own connection with the session's parameters, as the host hands them over.
        const Login login = s.banco.criaLogin();
        s.db.Params = {QStringLiteral("SERVER NAME=") + s.banco.servidor() + u'/' + s.banco.nome(),
            QStringLiteral("USER NAME=") + login.usuario, QStringLiteral("PASSWORD=") + login.senha};
        auto& ajustes = cartao::Ajustes();
        ajustes = {};
        ajustes.Driver = [] { return QStringLiteral("KARVO_ORA"); };
        ajustes.SenhaPapel = [this] { return s.banco.senhaPapel(); };
        // The checkout's stand-in speaks TLS with a root of its own, which the module then trusts.
        ajustes.raizConfiavelAdicional = api.raiz();
        AbreNoDetalhe(lista, detalhe, 920003, 5);
    }
    ~FechaComCartao() override
    {
        detalhe.reset();
        lista.reset();
        cartao::Ajustes() = {};
        api.Intercepta = {};
        api.Para();
    }
    SessaoDePedidos s;
    host::servicos::CheckoutCartao api{"cliente-9", "segredo-do-cliente-9"};
    std::unique_ptr<TF_DigitacaoPedido> lista;
    std::unique_ptr<TF_DigitacaoPedidoDetalhe> detalhe;
    int linksDaTentativa = 0;

    SessaoDePedidos& sessao() override { return s; }
    TField& campo(const char* nome) { return lista->MainTable.FieldByName(QString::fromLatin1(nome)); }
    // The order and its item, the last link made shown as such: an older one left on the order shows by its id.
    QString linhas() override
    {
        QString texto = PedidoEItens(s.banco, 920003);
        const std::vector<std::string> links = api.linksCriados();
        if (!links.empty()) {
            const QString ultimo = QString::fromStdString(links.back());
            texto.replace(QString::fromStdString(api.url("/link/")) + ultimo, QStringLiteral("<url do ultimo link>"));
            texto.replace(ultimo, QStringLiteral("<ultimo link>"));
        }
        return texto;
    }
    void executa() override
    {
        const std::size_t antes = api.linksCriados().size();
        struct Conta {
            FechaComCartao& c;
            std::size_t antes;
            ~Conta() { c.linksDaTentativa = int(c.api.linksCriados().size() - antes); }
        } conta{*this, antes};
        detalhe->B_FecharPedido->Click();
    }
    // An attempt makes one link at most; the close button and the cached closed mark say what the stored
    // row says.
    void confere(const std::string& onde) override
    {
        EXPECT_LE(linksDaTentativa, 1) << onde;
        const QString gravado = LinhasPg(
            s.banco, QStringLiteral("select fechado from karvo_ven.pedido where sequencial_pedido = 920003"));
        EXPECT_EQ(campo("FECHADO").AsString().toStdString(), gravado.toStdString()) << onde;
        EXPECT_EQ(
            detalhe->B_FecharPedido->Caption().toStdString(), gravado == QLatin1String("1") ? "&Reabrir" : "&Fechar")
            << onde;
    }
};

// The header is saved before the link (it fills the freight kind the order came without). The checkout
// works on a connection of its own, whose statements each commit by themselves and are failed here too: it
// first writes the order's pre-authorisation percentage, then reads the order, renews its token and makes
// the link, whose columns it commits as soon as the checkout answers; the close block then commits the
// closed mark. A failure after the link leaves the order open with its link (waiting for payment, "E"), and
// the next attempt makes a new one. The call's log never changes its outcome, so its failures are not told.
const Operacao kFechaComCartao{"card close", [] { return std::make_unique<FechaComCartao>(); },
    {{QStringLiteral("pedido tipo_frete=C")},
        {QStringLiteral("pedido percentual_pre_autorizacao=0.0000"), QStringLiteral("pedido tipo_frete=C")}},
    false,
    kHabilitacaoPorEstado
        + QStringList{QStringLiteral(
                          "ID_INTEGRACAO_RECURSO FROM KARVO_MAT.INTEGRACAO_RECURSO WHERE UPPER(NOME_RECURSO)"),
            QStringLiteral("KARVO_MAT.SQ_INTEGRACAO_LOG.NEXTVAL"), QStringLiteral("KARVO_MAT.INTEGRACAO_LOG"),
            QStringLiteral("SET PONTEIRO_INTEGRACAO")},
    {}, {{QStringLiteral("pedido fechado=0"), QStringLiteral("pedido situacao_producao=-")}}, {}, true};

} // namespace

INSTANTIATE_TEST_SUITE_P(Cartao, FalhaEmCadaInstrucao, ::testing::Values(&kFechaComCartao), NomeDoTeste);

// The checkout's call fails in each of its ways: the close stops before its block with the checkout's
// error, nothing of the close is written and the form still offers it; the next attempt makes one new link,
// closes the order, and the order keeps that link.
TEST(FechamentoComCartao, ARefusedTimedOutOrFailedCheckoutCallStopsTheCloseAndTheNextAttemptMakesOneNewLink)
{
    enum Falha { Recusada, TempoEsgotado, Status500 };
    for (const Falha falha : {Recusada, Status500, TempoEsgotado}) {
        SCOPED_TRACE(falha);
        FechaComCartao c;
        const QString url = QString::fromStdString(c.api.url()) + u'/';
        switch (falha) {
        case Recusada: // nothing listens there
            c.s.sql(QStringLiteral("update karvo_mat.integracao_api set url = 'https://127.0.0.1:1/' where "
                                   "id_integracao_api = 91"));
            break;
        case TempoEsgotado: // the answer comes after the client gave up
        case Status500:
            c.api.Intercepta = [falha](const host::servicos::Recebido& r, httplib::Response& res) {
                if (r.caminho != "/api/public/v1/products")
                    return false;
                if (falha == TempoEsgotado)
                    std::this_thread::sleep_for(std::chrono::seconds(32));
                res.status = 500;
                res.set_content(R"({"message":"falha interna"})", "application/json");
                return true;
            };
            break;
        }
        QStringList erros;
        auto anterior = forms::SetErrorHandler([&](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
        EXPECT_FALSE(forms::Guard([&] { c.executa(); }));
        ASSERT_EQ(erros.size(), 1);
        EXPECT_TRUE(erros[0].startsWith(QStringLiteral("Erro ao comunicar com a Cielo \r"))) << erros[0].toStdString();
        EXPECT_FALSE(c.s.db.InTransaction());
        EXPECT_EQ(c.campo("FECHADO").AsInteger(), 0);
        EXPECT_EQ(c.detalhe->B_FecharPedido->Caption(), QStringLiteral("&Fechar"));
        EXPECT_EQ(LinhasPg(c.s.banco,
                      QStringLiteral("select fechado || ' ' || coalesce(id_link, '-') from karvo_ven.pedido where "
                                     "sequencial_pedido = 920003")),
            QStringLiteral("0 -"));

        c.api.Intercepta = {};
        c.s.sql(QStringLiteral("update karvo_mat.integracao_api set url = '%1' where id_integracao_api = 91").arg(url));
        erros.clear();
        EXPECT_TRUE(forms::Guard([&] { c.executa(); })) << erros.join(u'|').toStdString();
        forms::SetErrorHandler(std::move(anterior));
        EXPECT_EQ(c.linksDaTentativa, 1);
        const std::vector<std::string> links = c.api.linksCriados();
        ASSERT_FALSE(links.empty());
        EXPECT_EQ(LinhasPg(c.s.banco,
                      QStringLiteral("select fechado || ' ' || id_link from karvo_ven.pedido where sequencial_pedido "
                                     "= 920003")),
            QStringLiteral("1 ") + QString::fromStdString(links.back()));
        EXPECT_EQ(c.detalhe->B_FecharPedido->Caption(), QStringLiteral("&Reabrir"));
    }
}

// The checkout makes the link but answers only after the client gave up: the close stops as for any
// time-out, with no link on the order; the retry makes exactly one new link, and the order keeps that one,
// not the link the checkout made for the attempt that timed out.
TEST(FechamentoComCartao, ALinkMadeAfterTheTimeOutIsNotTheOrdersAndTheRetryMakesOneNewLinkThatTheOrderKeeps)
{
    FechaComCartao c;
    c.api.Intercepta = [](const host::servicos::Recebido& r, httplib::Response&) {
        if (r.caminho == "/api/public/v1/products")
            std::this_thread::sleep_for(std::chrono::seconds(32));
        return false; // the link is made and answered, late
    };
    QStringList erros;
    auto anterior = forms::SetErrorHandler([&](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    EXPECT_FALSE(forms::Guard([&] { c.executa(); }));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith(QStringLiteral("Erro ao comunicar com a Cielo \r"))) << erros[0].toStdString();
    EXPECT_FALSE(c.s.db.InTransaction());
    // The checkout finishes the link a little after the client gave up.
    for (int i = 0; i < 100 && c.api.linksCriados().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(c.api.linksCriados().size(), 1u);
    const std::string atrasado = c.api.linksCriados().front();
    EXPECT_EQ(LinhasPg(c.s.banco,
                  QStringLiteral("select fechado || ' ' || coalesce(id_link, '-') from karvo_ven.pedido where "
                                 "sequencial_pedido = 920003")),
        QStringLiteral("0 -"));
    EXPECT_EQ(c.detalhe->B_FecharPedido->Caption(), QStringLiteral("&Fechar"));

    c.api.Intercepta = {};
    erros.clear();
    EXPECT_TRUE(forms::Guard([&] { c.executa(); })) << erros.join(u'|').toStdString();
    forms::SetErrorHandler(std::move(anterior));
    EXPECT_EQ(c.linksDaTentativa, 1);
    const std::vector<std::string> links = c.api.linksCriados();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_NE(links.back(), atrasado);
    EXPECT_EQ(LinhasPg(c.s.banco,
                  QStringLiteral("select fechado || ' ' || id_link from karvo_ven.pedido where sequencial_pedido "
                                 "= 920003")),
        QStringLiteral("1 ") + QString::fromStdString(links.back()));
    EXPECT_EQ(c.detalhe->B_FecharPedido->Caption(), QStringLiteral("&Reabrir"));
}

// Which controls an order's state enables: the table of states, one row each.
#include "orders/detail/estado.h"

#include <gtest/gtest.h>

using namespace karvo::pedidos;

namespace {

// One row pairs an order state with the verdict expected for it. An empty optional is an
// expectation of its own: it says CalculaHabilitacao must leave that control undecided, which is
// not the same as false.
struct Caso {
    const char* nome;
    EstadoDoPedido estado;
    std::optional<bool> todos;
    std::optional<QString> caption;
    std::optional<bool> fechar;
    std::optional<bool> tabelaPreco;
    std::optional<bool> especie;
    std::optional<bool> dataEntrega;
    std::optional<bool> exibeMensagem;
};

// Sets the three fields the rows vary most; the others keep the defaults of EstadoDoPedido, so a
// row that depends on another flag has to set it through Com.
EstadoDoPedido E(const char* origem, int fechado, const char* condicao)
{
    EstadoDoPedido e;
    e.origem = QString::fromLatin1(origem);
    e.fechado = fechado;
    e.condicao = QString::fromLatin1(condicao);
    return e;
}

// Takes the state by value, lets the lambda change that copy and returns it, so a row with extra
// flags still fits in a single expression inside the array initialiser.
template <class F> EstadoDoPedido Com(EstadoDoPedido e, F muda)
{
    muda(e);
    return e;
}

const QString kFechar = QStringLiteral("&Fechar");
const QString kReabrir = QStringLiteral("&Reabrir");

} // namespace

TEST(EstadoDoPedido, TableOfStates)
{
    const Caso casos[] = {
        {"open order without items: everything, price table free", E("CA", 0, "ABERTO"), true, kFechar, {}, true, {},
            {}, {}},
        {"open order with items: price table locked",
            Com(E("CA", 0, "ABERTO"), [](EstadoDoPedido& e) { e.temItens = true; }), true, kFechar, {}, false, {}, {},
            {}},
        {"closed order: locked, reopen enabled", E("CA", 1, "ABERTO"), false, kReabrir, true, {}, {}, {}, false},
        {"invoiced order that is not closed: nothing locked, close disabled", E("CA", 0, "FATURADO"), {}, {}, false, {},
            {}, {}, false},
        {"invoiced and closed", E("CA", 1, "FATURADO"), false, kReabrir, false, {}, {}, {}, false},
        {"cancelled without distribution", E("CA", 1, "CANCELADO"), false, kReabrir, false, {}, {}, {}, false},
        {"cancelled distribution parent keeps reopen",
            Com(E("CA", 1, "CANCELADO"), [](EstadoDoPedido& e) { e.distribuicao = true; }), false, kReabrir, true, {},
            {}, {}, false},
        {"re-invoicing order outside the bulletin mode is locked when closed",
            Com(E("CA", 1, "ABERTO"), [](EstadoDoPedido& e) { e.refaturado = 1; }), false, kReabrir, true, {}, {}, {},
            false},
        {"re-invoicing order open in the bulletin mode is editable",
            Com(E("BO", 0, "ABERTO"), [](EstadoDoPedido& e) { e.refaturado = 1; }), true, kFechar, {}, true, {}, {},
            {}},
        {"child order: no close, no enable-all, delivery date stays changeable",
            Com(E("CA", 0, "ABERTO"), [](EstadoDoPedido& e) { e.temOrigem = true; }), {}, kFechar, false, true, {},
            true, {}},
        {"invoiced child order: not even its delivery date",
            Com(E("CA", 1, "FATURADO"), [](EstadoDoPedido& e) { e.temOrigem = true; }), false, kReabrir, false, {}, {},
            {}, false},
        {"consultation: everything locked", Com(E("CO", 0, "ABERTO"), [](EstadoDoPedido& e) { e.temItens = true; }),
            false, {}, {}, {}, {}, {}, {}},
        {"transfer order: locked whatever its state",
            Com(E("CA", 0, "ABERTO"), [](EstadoDoPedido& e) { e.transferencia = true; }), false, {}, {}, {}, {}, {},
            {}},
        {"one species of the customer's own: species locked",
            Com(E("CA", 0, "ABERTO"),
                [](EstadoDoPedido& e) {
                    // With a species present and a count of 1 the species is expected locked; the
                    // next row changes just the count, to 2, and expects it free.
                    e.temEspecie = true;
                    e.especiesCliente = 1;
                }),
            true, kFechar, {}, true, false, {}, {}},
        {"several species, chosen by the user",
            Com(E("CA", 0, "ABERTO"),
                [](EstadoDoPedido& e) {
                    e.temEspecie = true;
                    e.especiesCliente = 2;
                }),
            true, kFechar, {}, true, true, {}, {}},
        {"several species, chosen by the system",
            Com(E("CA", 0, "ABERTO"),
                [](EstadoDoPedido& e) {
                    // Here the count is 0 and buscaEspecieCobrancaVenda is 1; the two together
                    // expect the species locked.
                    e.temEspecie = true;
                    e.especiesCliente = 0;
                    e.buscaEspecieCobrancaVenda = 1;
                }),
            true, kFechar, {}, true, false, {}, {}},
    };
    for (const Caso& c : casos) {
        // Puts the row's name into any failure below. The checks are EXPECT, not ASSERT, so one
        // wrong column does not hide the other columns or the later rows.
        SCOPED_TRACE(c.nome);
        const Habilitacao h = CalculaHabilitacao(c.estado);
        // Optionals compare their emptiness too: a result of false fails against an expected {},
        // and so does the reverse.
        EXPECT_EQ(h.todos, c.todos);
        EXPECT_EQ(h.captionFechar, c.caption);
        EXPECT_EQ(h.fecharPedido, c.fechar);
        EXPECT_EQ(h.tabelaPreco, c.tabelaPreco);
        EXPECT_EQ(h.especie, c.especie);
        EXPECT_EQ(h.dataEntrega, c.dataEntrega);
        EXPECT_EQ(h.exibeMensagem, c.exibeMensagem);
    }
}

TEST(EstadoDoPedido, DeniedInvoiceReopensTheObservationsOfAClosedOrder)
{
    EstadoDoPedido e = E("CA", 1, "FATURADO");
    e.notaDenegada = true;
    const Habilitacao h = CalculaHabilitacao(e);
    EXPECT_EQ(h.todos, false);
    EXPECT_EQ(h.observacaoPedido, true);
    EXPECT_EQ(h.exibeMensagem, true);
}

TEST(EstadoDoPedido, SectionOnlyForANewHeaderAndStoreBoxByHeadOffice)
{
    EstadoDoPedido e = E("CA", 0, "ABERTO");
    e.inserindo = true;
    e.clienteAberto = true;
    e.temMatriz = false;
    Habilitacao h = CalculaHabilitacao(e);
    EXPECT_EQ(h.secao, true);
    EXPECT_EQ(h.distribuicaoRede, false);
    // Both inputs flip on the same object, so both answers must flip: the section follows
    // inserindo and the store box follows temMatriz. The result is a value, so it has to be
    // calculated again after the change.
    e.inserindo = false;
    e.temMatriz = true;
    h = CalculaHabilitacao(e);
    EXPECT_EQ(h.secao, false);
    EXPECT_EQ(h.distribuicaoRede, true);
}

TEST(EstadoDoPedido, SituationColours)
{
    // The values carry red in the lowest byte and blue in the third, the reverse of the usual
    // RRGGBB: 255 is pure red and 16711680, which is 255 x 65536, is pure blue.
    EXPECT_EQ(CorSituacao(QStringLiteral("Pendente")), 16748574);
    EXPECT_EQ(CorSituacao(QStringLiteral("Incompleto")), 255); // red
    EXPECT_EQ(CorSituacao(QStringLiteral("Em Expedição")), 7451452);
    EXPECT_EQ(CorSituacao(QStringLiteral("Aprovado")), 16711680); // blue
    EXPECT_EQ(CorSituacao(QStringLiteral("Cancelado")), 9175180);
    EXPECT_EQ(CorSituacao(QStringLiteral("Reprovado")), 2650111);
    // An unknown situation yields an empty optional, because 0 would itself be a colour.
    EXPECT_FALSE(CorSituacao(QStringLiteral("Outro")).has_value());
}

TEST(EstadoDoPedido, AReInvoicingOrderOutsideTheBulletinIsLockedAndMayStillHaveADeniedInvoice)
{
    // The form asks for a denied invoice of every order this answers false for.
    EstadoDoPedido e = E("CA", 0, "ABERTO");
    // fechado is 0 and the condition is ABERTO, so refaturado together with the origin CA is what
    // makes the order not editable.
    e.refaturado = 1;
    EXPECT_FALSE(PedidoEditavel(e));
    e.notaDenegada = true;
    const Habilitacao h = CalculaHabilitacao(e);
    EXPECT_EQ(h.observacaoPedido, true);
    EXPECT_EQ(h.exibeMensagem, true);
    // refaturado and notaDenegada are still set; changing the origin alone makes the order
    // editable again.
    e.origem = QStringLiteral("BO");
    EXPECT_TRUE(PedidoEditavel(e));
    // Without refaturado, fechado decides: 0 is editable, 1 is not.
    EXPECT_TRUE(PedidoEditavel(E("CA", 0, "ABERTO")));
    EXPECT_FALSE(PedidoEditavel(E("CA", 1, "ABERTO")));
}

// The distribution plan without widgets: totals as exact decimals and the slot each store change takes.
#include "orders/distribution/plano_distribuicao.h"
#include "platform/values/errors.h"

#include <gtest/gtest.h>

using namespace karvo;
namespace d = karvo::pedidos::distribuicao;

namespace {

std::array<QVariant, d::kColunas> Linha(std::initializer_list<std::pair<int, QVariant>> celulas)
{
    std::array<QVariant, d::kColunas> q;
    for (const auto& [coluna, valor] : celulas)
        q[coluna - 1] = valor;
    return q;
}

} // namespace

TEST(PlanoDaDistribuicao, TheTypedCellReplacesItsColumnInTheItemsTotal)
{
    struct Caso {
        const char* nome;
        std::array<QVariant, d::kColunas> linha;
        int coluna;
        QVariant digitado;
        double quantidadeItem;
        bool cabe;
    };
    const Caso casos[] = {
        // Binary doubles would make 1.1 + 2.2 a hair above 3.3.
        {"decimals", Linha({{1, 1.1}}), 2, QStringLiteral("2,2"), 3.3, true},
        {"decimals stored", Linha({{1, 1.1}, {2, 2.2}}), 3, QVariant(), 3.3, true},
        {"up to the quantity", Linha({{1, 4.0}}), 2, QStringLiteral("6"), 10, true},
        {"a thousandth beyond", Linha({{1, 4.0}}), 2, QStringLiteral("6,001"), 10, false},
        {"point as separator", Linha({{1, 4.0}}), 2, QStringLiteral("6.001"), 10, false},
        // The typed value counts instead of what the cell held.
        {"replaces the old value", Linha({{1, 4.0}, {2, 9.0}}), 2, QStringLiteral("6"), 10, true},
        {"cleared cell is zero", Linha({{1, 10.0}, {2, 5.0}}), 2, QStringLiteral(""), 10, true},
        {"column 50", Linha({{1, 5.0}}), 50, QStringLiteral("5,5"), 10, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Money total = d::TotalComCelula(c.linha, c.coluna, c.digitado);
        EXPECT_EQ(d::RecusaDoTotal(total, Money::fromDouble(c.quantidadeItem)).isEmpty(), c.cabe);
    }
    EXPECT_EQ(d::RecusaDoTotal(Money::fromDouble(10.001), Money::fromUnits(10)), d::kMensagemTotalExcedido);
    EXPECT_EQ(d::Total(Linha({{1, 1.1}, {2, 2.2}, {50, 0.7}})), Money::fromUnits(4));
    EXPECT_THROW(d::Quantidade(QStringLiteral("abc")), EConvertError);
}

TEST(PlanoDaDistribuicao, RemovalsFreeTheirSlotsFirstThenNewStoresTakeTheLowestFree)
{
    d::Colunas atuais;
    atuais[0] = 30006;
    atuais[1] = 30009;
    atuais[3] = 30010; // slot 3 was freed earlier
    const auto passos = d::Atribui(atuais, {.removidas = {30006}, .adicionadas = {30011, 30012, 30009}});
    ASSERT_EQ(passos.size(), 3u);
    EXPECT_EQ(passos[0].coluna, 1);
    EXPECT_FALSE(passos[0].cliente);
    // 30011 takes the slot 30006 left, 30012 the old gap; 30009 keeps its slot.
    EXPECT_EQ(passos[1].coluna, 1);
    EXPECT_EQ(*passos[1].cliente, 30011);
    EXPECT_EQ(passos[2].coluna, 3);
    EXPECT_EQ(*passos[2].cliente, 30012);
}

TEST(PlanoDaDistribuicao, FiftySlotsAtMost)
{
    d::Colunas cheias;
    for (int n = 0; n < d::kColunas - 1; ++n)
        cheias[n] = 31000 + n;
    // The 50th fits, a 51st does not, unless a removal frees a slot in the same change.
    EXPECT_EQ(d::Atribui(cheias, {.adicionadas = {39000}}).back().coluna, 50);
    cheias[49] = 39000;
    EXPECT_THROW(d::Atribui(cheias, {.adicionadas = {39001}}), Exception);
    const auto troca = d::Atribui(cheias, {.removidas = {31010}, .adicionadas = {39001}});
    EXPECT_EQ(troca.back().coluna, 11);
}

// The item screen's rules against figures worked out by hand.
#include "orders/items/produto/regras_item.h"

#include <gtest/gtest.h>

using namespace karvo::pedidos::item;

// Checks the item screen's calculations and refusals as plain functions: a test fills an input,
// calls one rule and compares the result with a figure worked out beforehand. The rules cover
// averages, totals, price choice, commission, shipping plans, pallet reservations, exported
// quantities and field locks. Rules that can refuse return an optional message, where nullopt
// means accepted. No state passes between tests, but several alter one input step by step, so the
// order of lines inside them matters. PrintTo makes GoogleTest show a QString as readable text
// when a comparison fails.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

TEST(MediaDoItem, WeightItemsShowTheirUnitsRoundedHalfUpAndAtLeastOne)
{
    struct Caso {
        double quantidade;
        std::optional<double> peso;
        int unidades;
        const char* texto;
    } casos[] = {
        {10.5, 3.0, 4, "4"},          // 3.5 units: the half goes up
        {2.0, 3.0, 1, "1"},           // less than one average unit still makes one
        {12.0, 0.0, 0, "0"},          // no average weight: no units
        {3000.0, 1.0, 3000, "3.000"}, // thousands grouped
    };
    for (const Caso& c : casos) {
        EntradaMedia e;
        e.porUnidade = false;
        e.quantidade = c.quantidade;
        // Both weights get the same figure, so these cases do not depend on which of the two the
        // rule reads.
        e.pesoPorUnidade = c.peso;
        e.pesoLiquido = c.peso;
        const Media m = CalculaMedia(e);
        EXPECT_EQ(m.descricao, QStringLiteral("Unidade Média :"));
        EXPECT_EQ(m.MediaQuantidade, c.unidades) << c.quantidade;
        EXPECT_EQ(m.valor, QString::fromUtf8(c.texto));
    }
}

TEST(MediaDoItem, ShippedItemsAverageWhatWasShipped)
{
    // porUnidade keeps its default here, which gives the weight caption: 25 kg over 10 units is
    // 2.5, shown with a decimal comma and three places.
    EntradaMedia porUnidade;
    porUnidade.expedido = true;
    porUnidade.unidadeKg = true;
    porUnidade.pesoExpedido = 25;
    porUnidade.unidadesExpedidas = 10;
    Media m = CalculaMedia(porUnidade);
    EXPECT_EQ(m.descricao, QStringLiteral("Peso Médio :"));
    EXPECT_EQ(m.valor, QStringLiteral("2,500"));
    EXPECT_DOUBLE_EQ(m.xPeso, 2.5);

    // With the same shipment, xPeso now equals the whole 25 kg shipped instead of a share per
    // unit.
    porUnidade.unidadeKg = false; // a box unit: no weight per unit is shown
    m = CalculaMedia(porUnidade);
    EXPECT_EQ(m.valor, QStringLiteral("0,000"));
    EXPECT_DOUBLE_EQ(m.xPeso, 25);

    // A weight item that shipped 30 kg in 12 units keeps 2.5 kg as its average, not the 30 kg.
    EntradaMedia porPeso = porUnidade;
    // The copy still carries expedido = true and unidadeKg = false from the steps above; only the
    // measure and the shipped figures change. The displayed value becomes the 12 units, while 30 /
    // 12 = 2.5 goes to xPeso and the full 30 to MediaPeso.
    porPeso.porUnidade = false;
    porPeso.pesoExpedido = 30;
    porPeso.unidadesExpedidas = 12;
    m = CalculaMedia(porPeso);
    EXPECT_EQ(m.MediaQuantidade, 12);
    EXPECT_EQ(m.valor, QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(m.xPeso, 2.5);
    EXPECT_DOUBLE_EQ(m.MediaPeso, 30);
}

TEST(MediaDoItem, ReservedStockWithoutAverageFallsBackOnTheNetWeight)
{
    // The reserved stock's average is 0, so the net weight of 4.32 takes its place, and 10 units
    // weigh 43.2.
    EntradaMedia e;
    e.unidadeKg = true;
    e.estoqueReservado = true;
    e.pesoPorUnidade = 0.0;
    e.pesoLiquido = 4.32;
    e.quantidade = 10;
    const Media m = CalculaMedia(e);
    EXPECT_DOUBLE_EQ(m.xPeso, 4.32);
    EXPECT_DOUBLE_EQ(m.MediaPeso, 43.2);
    EXPECT_EQ(m.valor, QStringLiteral("4,320"));

    e.estoqueReservado = false; // the product's own figure counts as it is, even 0
    EXPECT_DOUBLE_EQ(CalculaMedia(e).xPeso, 0);
}

TEST(TotalDoItem, GrossByMeasureLessTheDiscountInCentsHalfToEven)
{
    // The discount is a percentage: 10 x 25 = 250, less 10 %, is 225. Units sold by kilo are
    // multiplied by their average weight, 10 x 2.5 x 20 = 500, while other units ignore it, 10 x
    // 20 = 200. The pair 1.005 and 1.035 pins the rounding: half up would turn the first into
    // 1.01, and cutting off would turn the second into 1.03.
    struct Caso {
        EntradaTotal e;
        double total;
    } casos[] = {
        {{.porUnidade = false, .quantidade = 10, .valorUnitario = 25, .desconto = 10}, 225.00},
        {{.porUnidade = true, .unidadeKg = true, .quantidade = 10, .valorUnitario = 20, .xPeso = 2.5}, 500.00},
        {{.porUnidade = true, .unidadeKg = false, .quantidade = 10, .valorUnitario = 20, .xPeso = 2.5}, 200.00},
        {{.porUnidade = false, .quantidade = 3, .valorUnitario = 0.335}, 1.00}, // 1.005: the half goes to even
        {{.porUnidade = false, .quantidade = 3, .valorUnitario = 0.345}, 1.04}, // 1.035
        {{.porUnidade = false, .quantidade = 3, .valorUnitario = 0.335, .semArredondar = true}, 1.005},
    };
    // The tolerance is far below half a cent, so the unrounded 1.005 cannot pass for 1.00.
    for (const Caso& c : casos)
        EXPECT_NEAR(ValorTotal(c.e), c.total, 1e-9) << c.e.quantidade << " x " << c.e.valorUnitario;
}

TEST(PropostaDePreco, ReleaseThenAgreementThenPromotionThenMinimumThenTable)
{
    // The first four cases drop the winning price one at a time, so the next in rank shows. The
    // "Valor Tabela" in the text is the minimum price when there is one (45), otherwise the table
    // price (50). Prices keep four decimals, as 1234.56789 becoming 1234.5679 shows. Designated
    // initialisers must follow the order in which the struct declares its members.
    struct Caso {
        PrecosDaLinha linha;
        double preco;
        const char* descricao;
    } casos[] = {
        {{.tabela = 50, .minimo = 45, .liberado = 40, .promocao = 42, .acordo = 44}, 40,
            "(*Preço Liberado*) - Valor Tabela: 45,0000"},
        {{.tabela = 50, .minimo = 45, .promocao = 42, .acordo = 44}, 44,
            "(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: 45,0000"},
        {{.tabela = 50, .minimo = 45, .promocao = 42}, 42, "(*Preço Promocional*) - Valor Tabela: 45,0000"},
        {{.tabela = 50, .minimo = 45}, 45, ""},
        {{.tabela = 1234.56789}, 1234.5679, ""},
        {{.tabela = 50, .acordo = 47}, 47, "(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: 50,0000"},
    };
    for (const Caso& c : casos) {
        const PropostaDePreco p = PropoePreco(c.linha);
        EXPECT_DOUBLE_EQ(p.preco, c.preco);
        EXPECT_EQ(p.descricao, QString::fromUtf8(c.descricao));
    }
}

TEST(PropostaDePreco, TheWeightAskedForCountsUnitsAtTheirAverage)
{
    // The factor is read from the displayed average, decimal comma included: 10 units at 2,500 ask
    // for 25 kg. A zero or unreadable text acts as a factor of 1, so the quantity itself is used.
    EXPECT_DOUBLE_EQ(PesoParaPreco(false, 10, FatorDaMedia(QStringLiteral("2,500"))), 25);
    EXPECT_DOUBLE_EQ(PesoParaPreco(false, 10, FatorDaMedia(QStringLiteral("0,000"))), 10);
    EXPECT_DOUBLE_EQ(PesoParaPreco(false, 10, FatorDaMedia(QStringLiteral("x"))), 10);
    // For a weight item the quantity is already the weight, so the factor of 4 is ignored.
    EXPECT_DOUBLE_EQ(PesoParaPreco(true, 12.5, FatorDaMedia(QStringLiteral("4"))), 12.5);
}

TEST(PropostaDePreco, WhenTheProductExitLooksThePriceUp)
{
    // A new item on a table that allows price changes gets none unless the condition discount is added.
    EXPECT_TRUE(BuscaPrecoNaSaidaDoProduto({.inserindo = true, .alteraPreco = false}));
    EXPECT_FALSE(BuscaPrecoNaSaidaDoProduto({.inserindo = true, .alteraPreco = true}));
    EXPECT_TRUE(BuscaPrecoNaSaidaDoProduto({.inserindo = true, .alteraPreco = true, .condicaoDescontoAcrescer = true}));
    // A quantity negotiated per item forces the lookup even on a stored item whose table allows
    // price changes.
    EXPECT_TRUE(BuscaPrecoNaSaidaDoProduto({.qtdeNegociadaPorItem = true, .alteraPreco = true}));
    // A stored item: only without a price, or with another product.
    EXPECT_FALSE(BuscaPrecoNaSaidaDoProduto({.alteraPreco = false}));
    EXPECT_TRUE(BuscaPrecoNaSaidaDoProduto({.alteraPreco = false, .valorUnitarioNulo = true}));
    EXPECT_TRUE(BuscaPrecoNaSaidaDoProduto({.alteraPreco = true, .produtoMudou = true}));
    // The quantity exit of a new item asks again only with the auxiliary quantity, or in a campaign.
    EXPECT_FALSE(BuscaPrecoNaSaidaDaQuantidade({.inserindo = true}));
    EXPECT_TRUE(BuscaPrecoNaSaidaDaQuantidade({.inserindo = true, .exigeQtdeAuxiliar = true}));
    // The campaign brings the lookup back even though the table allows price changes.
    EXPECT_TRUE(BuscaPrecoNaSaidaDaQuantidade({.inserindo = true, .alteraPreco = true, .temCampanha = true}));
}

TEST(ComissaoDoItem, TheRightIsCheckedAgainstTheReference)
{
    const QString reduzir = QStringLiteral("Usuário não possui permissão para reduzir o percentual de comissão!");
    const QString aumentar = QStringLiteral("Usuário não possui permissão para aumentar o percentual de comissão!");
    // The second argument is the right: 0 refuses a percentage below the reference, 1 refuses one
    // above it, and 2 accepts both. The typed percentage comes third and the reference last; an
    // equal value passes.
    EXPECT_EQ(RecusaComissao(1, 0, 2.0, 2.5), reduzir);
    EXPECT_EQ(RecusaComissao(1, 0, 2.5, 2.5), std::nullopt);
    EXPECT_EQ(RecusaComissao(1, 0, 3.0, 2.5), std::nullopt);
    EXPECT_EQ(RecusaComissao(1, 1, 3.0, 2.5), aumentar);
    EXPECT_EQ(RecusaComissao(1, 1, 2.0, 2.5), std::nullopt);
    EXPECT_EQ(RecusaComissao(1, 2, 9.0, 2.5), std::nullopt);
    EXPECT_EQ(RecusaComissao(0, 0, 0.0, 2.5), std::nullopt); // a user who does not see commissions
}

TEST(CriterioDeExpedicao, UnitItemsMayNotPlanMoreThanTheirComposedUnits)
{
    // A plan that exactly reaches the limit is accepted: 0 + 20 against 20.
    EXPECT_EQ(RecusaCriterio(true, 0, 20, 0, false, 20), std::nullopt);
    // The message quotes the sum that was tested, 12 + 9 = 21, not just the quantity being added.
    EXPECT_EQ(RecusaCriterio(true, 12, 9, 0, false, 20),
        QStringLiteral("Quantidade do critério(21) deve ser menor ou igual a quantidade do Pedido(20)!!\n\n"
                       "Obs: Aqui é considerado a quantidade da composição do produto."));
    EXPECT_EQ(RecusaCriterio(true, 12, 8, 5, true, 15), std::nullopt); // 12 - 5 + 8 = 15
    // One unit more than the case above: 12 - 5 + 9 = 16, over the limit of 15. The fourth
    // argument is taken off the sum because the flag after it is true.
    EXPECT_NE(RecusaCriterio(true, 12, 9, 5, true, 15), std::nullopt);
    EXPECT_EQ(RecusaCriterio(false, 100, 100, 0, false, 0), std::nullopt); // weight items are not checked
}

TEST(Reservas, CountersAndPalletAllocation)
{
    // Counters are padded to two digits, but a remainder of nothing is a bare "0", and reserving
    // more than the item needs also gives "0" instead of a negative number.
    EXPECT_EQ(TotalDoItem(10), QStringLiteral("10"));
    EXPECT_EQ(TotalDoItem(7), QStringLiteral("07"));
    EXPECT_EQ(Faltam(10, 5), QStringLiteral("05"));
    EXPECT_EQ(Faltam(10, 10), QStringLiteral("0"));
    EXPECT_EQ(Faltam(10, 12), QStringLiteral("0"));

    // Pallets are used in the order given, each up to its own quantity: 6 from the first, and from
    // the second only the 4 still needed.
    auto reservas = AlocaPallets(10, 0, {{2401, true, 6}, {2402, true, 6}});
    // An ASSERT, because the lines below index into the vector and must not run if it is shorter.
    ASSERT_EQ(reservas.size(), 2u);
    EXPECT_DOUBLE_EQ(reservas[0].quantidadeReservada, 6);
    EXPECT_DOUBLE_EQ(reservas[1].quantidadeReservada, 4);
    EXPECT_DOUBLE_EQ(reservas[1].idPallet, 2402);

    // The whole 10 is already reserved, so no pallet is touched.
    EXPECT_TRUE(AlocaPallets(10, 10, {{2401, true, 6}}).empty());
    // The pallet whose flag is false is passed over, which makes 2402 the first one used.
    reservas = AlocaPallets(10, 3, {{2401, false, 6}, {2402, true, 4}, {2403, true, 5}, {2404, true, 5}});
    ASSERT_EQ(reservas.size(), 2u); // 7 to reserve: 4, then 3 of the next, and the last is left
    EXPECT_DOUBLE_EQ(reservas[0].idPallet, 2402);
    EXPECT_DOUBLE_EQ(reservas[1].quantidadeReservada, 3);
}

TEST(Exportacao, LinkedQuantityMustMatchTheItem)
{
    // For a unit item the quantity to export is the item's own 100, and the weight argument of 0
    // plays no part.
    EXPECT_EQ(RecusaQuantidadeExportada(60 + 40, QuantidadeExportavel(true, 100, 0)), std::nullopt);
    EXPECT_EQ(RecusaQuantidadeExportada(60 + 30, QuantidadeExportavel(true, 100, 0)),
        QStringLiteral("Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a "
                       "quantidade do item do Pedido! Quantidade exportada:90, Quantidade do pedido:100.  Por "
                       "Favor verifique!"));
    // 110 against 100 takes the "maior" wording; only that fragment of the message is compared.
    EXPECT_NE(RecusaQuantidadeExportada(60 + 50, 100)->indexOf(QStringLiteral("está maior que")), -1);
    // 8 units of 1.2345 kg are 9.876 kg: a sum typed to three decimals matches.
    EXPECT_EQ(RecusaQuantidadeExportada(9.876, QuantidadeExportavel(false, 8, 1.2345)), std::nullopt);
    // In binary floating point 0.1 + 0.2 comes out slightly above 0.3, so the comparison has to
    // absorb such differences.
    EXPECT_EQ(RecusaQuantidadeExportada(0.1 + 0.2, 0.3), std::nullopt);
}

TEST(TravaDoItem, TheOrdersStateLocksTheItem)
{
    // In the result, true means the field stays open for editing, so a closed order turns these
    // four to false.
    TravaDoItem t = TravaPeloPedido({.fechado = true});
    EXPECT_FALSE(t.produto);
    EXPECT_FALSE(t.quantidade);
    EXPECT_FALSE(t.valorUnitario);
    EXPECT_FALSE(t.exportacaoIndireta);

    // Rebilling locks the product but leaves the price open. Both quantity fields are locked here
    // with travaQtdeRefaturado set on a weight item.
    t = TravaPeloPedido({.refaturamento = true, .porPeso = true, .travaQtdeRefaturado = true});
    EXPECT_FALSE(t.produto);
    EXPECT_TRUE(t.refaturamentoVisivel);
    EXPECT_FALSE(t.quantidade);
    EXPECT_FALSE(t.quantidadeExpedido);
    EXPECT_TRUE(t.valorUnitario);

    // Simplified manual shipping closes the shipping mode, while product and quantity stay open.
    t = TravaPeloPedido({.expedicaoManualSimplificada = true});
    EXPECT_TRUE(t.produto);
    EXPECT_FALSE(t.modoEmbarque);
    EXPECT_TRUE(t.quantidade);
}

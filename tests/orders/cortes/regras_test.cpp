// The cut's own checks, on the item as the order detail shows it.
#include "orders/cuts/cortes.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::pedidos;

namespace {

// The text must be a valid decimal, because the parse result is dereferenced without a test. Going
// through text keeps values such as 2.201 out of double.
Money M(const char* texto)
{
    return *Money::parse(texto);
}

// Arguments go current quantity, original quantity, quantity already cut. They share one type, so
// a swap still compiles and changes what a case checks.
ItemParaCortar Item(const char* quantidade, const char* original, const char* cortado)
{
    ItemParaCortar i;
    i.quantidade = M(quantidade);
    i.quantidadeOriginal = M(original);
    i.quantidadeCorte = M(cortado);
    return i;
}

} // namespace

TEST(RegrasDoCorte, TheQuantityMustBePositiveJustifiedAndWithinWhatIsLeftOfTheOriginal)
{
    struct Caso {
        const char* quantidade;
        const char* original;
        const char* cortado;
        const char* corte;
        const char* justificativa;
        RecusaDoCorte esperado;
    };
    // The limit is the original less earlier cuts, whatever the current quantity says: with an
    // original of 10 and 8 already cut, 2 passes and 3 is refused although the item still shows
    // 10.
    const Caso casos[] = {
        {"10", "10", "8", "3", "falta", RecusaDoCorte::AcimaDoOriginal},
        {"10", "10", "8", "2", "falta", RecusaDoCorte::Nenhuma},
        {"10", "10", "0", "0", "falta", RecusaDoCorte::QuantidadeNaoPositiva},
        {"10", "10", "0", "-1", "falta", RecusaDoCorte::QuantidadeNaoPositiva},
        {"10", "10", "0", "1", "", RecusaDoCorte::SemJustificativa},
        {"10", "10", "0", "1", "   ", RecusaDoCorte::SemJustificativa},
        // Decimals, not binary fractions: 1.1 cut before and 2.2 now fill an original of 3.3 exactly.
        {"3.3", "3.3", "1.1", "2.2", "falta", RecusaDoCorte::Nenhuma},
        {"3.3", "3.3", "1.1", "2.201", "falta", RecusaDoCorte::AcimaDoOriginal},
        // The positive check comes before the justification's.
        {"10", "10", "0", "0", "", RecusaDoCorte::QuantidadeNaoPositiva},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(
            VerificaCorte(Item(c.quantidade, c.original, c.cortado), M(c.corte), QString::fromUtf8(c.justificativa)),
            c.esperado)
            << c.corte << " of " << c.original << " with " << c.cortado << " cut";
}

TEST(RegrasDoCorte, WhatIsLeftOfTheItemNeverGoesBelowZero)
{
    EXPECT_EQ(QuantidadeAposCorte(Item("10", "10", "0"), M("2.5")), M("7.5"));
    // The cut takes the last 2 exactly, and a default Money is the zero it must equal.
    EXPECT_EQ(QuantidadeAposCorte(Item("2", "10", "8"), M("2")), Money());
    // An item already below its original (cut by the automatic cut) keeps nothing negative.
    EXPECT_EQ(QuantidadeAposCorte(Item("1", "10", "0"), M("3")), Money());
}

TEST(RegrasDoCorte, ARecoveryAsksTheCreditLimitFirstThenTheOrderOrTheDayLimitByTheCustomersKind)
{
    struct Caso {
        const char* tipo;
        bool credito, pedido, dia;
        const char* recusa;
    };
    // The flags are the answers given for credit, order and day. For P, a day limit exceeded alone
    // refuses nothing; for D, the same goes for the order limit. With credit exceeded, its message
    // wins over the others.
    const Caso casos[] = {
        {"P", false, false, false, ""},
        {"P", true, true, true, "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"},
        {"P", false, true, true, "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"},
        {"P", false, false, true, ""},
        {"D", false, true, false, ""},
        {"D", false, true, true, "Valor do Pedido Ultrapassou o limite por Dia do Cliente !"},
        {"D", true, false, true, "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"},
    };
    for (const Caso& c : casos) {
        // Declared inside the loop so that the counts start fresh for every case.
        int recargas = 0;
        double valorVisto = 0;
        bool atualizaItem = false;
        // The lambdas capture these locals and c by reference, so limites must not outlive the
        // iteration.
        const LimitesDoPedido limites{
            .RecarregaCliente = [&] { ++recargas; },
            .TipoLimitePedido = [&] { return QString::fromLatin1(c.tipo); },
            .UltrapassouLimiteCredito =
                [&](double v, bool item) {
                    valorVisto = v;
                    atualizaItem = item;
                    return c.credito;
                },
            .UltrapassouLimitePedido = [&](double) { return c.pedido; },
            .UltrapassouLimiteDia = [&](double) { return c.dia; },
        };
        // The messages hold an accented letter and are decoded as UTF-8. QString compares null and
        // empty as equal, so an empty recusa matches either form of no refusal.
        EXPECT_EQ(LimiteUltrapassado(limites, 399.5), QString::fromUtf8(c.recusa))
            << c.tipo << c.credito << c.pedido << c.dia;
        // The customer is reloaded once per question, even when the credit limit already refuses.
        EXPECT_EQ(recargas, 1);
        EXPECT_EQ(valorVisto, 399.5);
        EXPECT_TRUE(atualizaItem);
    }
}

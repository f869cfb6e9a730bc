// The release-range verdict and the three screens' reactions, worked out by hand.
#include "orders/release/faixa_liberacao.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::liberacao;

namespace {

// The text must be a valid Money literal with a dot as decimal separator. The parse result is
// dereferenced without a check, so a mistyped number in a case table does not show up as an
// ordinary failed expectation.
Money M(const char* texto)
{
    return *Money::parse(texto);
}

// Kind "P" bounds the discount in percent of the previous price: Pct("0", "10") takes in 10 to 9,
// which is exactly 10 %.
FaixaLiberacao Pct(const char* de, const char* ate)
{
    return {M(de), M(ate), QStringLiteral("P")};
}

// Kind "V" bounds the discount in money per unit, not the released price: Val("0.50", "2.00")
// takes in 12.50 to 11.50, a discount of 1.00.
FaixaLiberacao Val(const char* de, const char* ate)
{
    return {M(de), M(ate), QStringLiteral("V")};
}

struct Caso {
    const char* nome;
    const char* anterior;
    const char* liberado;
    // The order counts. When nothing matches, the kind of the last range picks the refusal's
    // wording: the percentage for "P", the released price with four decimals for "V".
    std::vector<FaixaLiberacao> faixas;
    Enquadramento esperado;
    // The discount per unit at two decimals, halves to even: 1.125 to 1 gives 0.12, 1.135 to 1
    // gives 0.14.
    const char* valor;
    // Taken from the unrounded difference: 0.125 / 1.125 is 11.11 %, while the rounded 0.12 would
    // give 10.67 %.
    const char* percentual;
    // UTF-8 text, empty unless the verdict is ForaDaFaixa. Having no ranges at all leaves it empty
    // too.
    const char* recusa;
};

} // namespace

TEST(VereditoDaFaixa, CasesWorkedByHand)
{
    // A discount needs to fit just one range of either kind. 12.50 to 11.50 is 8 %, over the 5 %
    // limit, but its 1.00 fits the value range; 37.50 to 34.50 is also 8 %, and its 3.00 exceeds
    // 2.00 as well, so it is refused.
    const Caso casos[] = {
        {"equal prices", "10", "10", {}, Enquadramento::SemDesconto, "0", "0", ""},
        {"a higher price", "10", "10.5", {Pct("0", "1")}, Enquadramento::SemDesconto, "0", "0", ""},
        {"upper bound inclusive", "10", "9", {Pct("0", "10")}, Enquadramento::DentroDaFaixa, "1", "10", ""},
        {"lower bound above", "10", "9", {Pct("10.01", "20")}, Enquadramento::ForaDaFaixa, "1", "10",
            "Usuário não tem permissão de liberação de preço de 10%"},
        {"a third of a percent", "3", "2.99", {Pct("0", "0.33")}, Enquadramento::DentroDaFaixa, "0.01", "0.33", ""},
        {"value half to even", "1.125", "1", {Val("0.13", "1")}, Enquadramento::ForaDaFaixa, "0.12", "11.11",
            "Usuário não tem permissão de liberação de preço de R$ 1,0000"},
        {"value half to even up", "1.135", "1", {Val("0.14", "0.14")}, Enquadramento::DentroDaFaixa, "0.14", "11.89",
            ""},
        {"percentage half to even", "8", "7.9996", {Pct("0", "0")}, Enquadramento::DentroDaFaixa, "0", "0", ""},
        {"percentage first", "100", "97", {Pct("0", "5"), Val("0.50", "2.00")}, Enquadramento::DentroDaFaixa, "3", "3",
            ""},
        {"value range last matches", "12.50", "11.50", {Pct("0", "5"), Val("0.50", "2.00")},
            Enquadramento::DentroDaFaixa, "1", "8", ""},
        {"last range a value range", "37.50", "34.50", {Pct("0", "5"), Val("0.50", "2.00")}, Enquadramento::ForaDaFaixa,
            "3", "8", "Usuário não tem permissão de liberação de preço de R$ 34,5000"},
        {"only value ranges", "1234.5678", "1000", {Val("0.10", "0.50")}, Enquadramento::ForaDaFaixa, "234.57", "19",
            "Usuário não tem permissão de liberação de preço de R$ 1.000,0000"},
        {"a percentage with decimals", "3", "2.75", {Pct("0", "5")}, Enquadramento::ForaDaFaixa, "0.25", "8.33",
            "Usuário não tem permissão de liberação de preço de 8,33%"},
        {"no ranges", "10", "9", {}, Enquadramento::SemFaixas, "1", "10", ""},
        {"price 0 is a whole discount", "5", "0", {Pct("0", "100")}, Enquadramento::DentroDaFaixa, "5", "100", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Veredito v = AvaliaFaixa(M(c.anterior), M(c.liberado), c.faixas);
        EXPECT_EQ(v.enquadramento, c.esperado);
        EXPECT_EQ(v.valor, M(c.valor));
        EXPECT_EQ(v.percentual, M(c.percentual));
        EXPECT_EQ(v.recusa, QString::fromUtf8(c.recusa));
    }
}

TEST(VereditoDaFaixa, EnvelopesMergeEachKindAndBridgeGaps)
{
    // The kinds are interleaved on purpose: the result has one envelope per kind, percentage
    // first, each from the lowest minimum to the highest maximum.
    const auto envelopes
        = EnvelopesPorTipo({Val("0.50", "2"), Pct("0", "5"), Pct("8", "10"), Val("1", "3"), Pct("5.01", "7")});
    // An assertion, because the lines below index both elements.
    ASSERT_EQ(envelopes.size(), 2u);
    EXPECT_EQ(envelopes[0].tipo, QStringLiteral("P"));
    EXPECT_EQ(envelopes[0].minimo, M("0"));
    EXPECT_EQ(envelopes[0].maximo, M("10"));
    EXPECT_EQ(envelopes[1].tipo, QStringLiteral("V"));
    EXPECT_EQ(envelopes[1].minimo, M("0.50"));
    EXPECT_EQ(envelopes[1].maximo, M("3"));
    // 7.5 % lies between two percentage ranges: the sheet's envelope lets it through, the list does not.
    const std::vector<FaixaLiberacao> faixas{Pct("0", "5"), Pct("8", "10")};
    EXPECT_EQ(AvaliaFaixa(M("100"), M("92.5"), faixas).enquadramento, Enquadramento::ForaDaFaixa);
    EXPECT_EQ(AvaliaFaixa(M("100"), M("92.5"), EnvelopesPorTipo(faixas)).enquadramento, Enquadramento::DentroDaFaixa);
}

TEST(VereditoDaFaixa, EachScreenReactsInItsOwnWay)
{
    Veredito dentro;
    dentro.enquadramento = Enquadramento::DentroDaFaixa;
    Veredito semFaixas;
    semFaixas.enquadramento = Enquadramento::SemFaixas;
    Veredito fora;
    fora.enquadramento = Enquadramento::ForaDaFaixa;
    // A marker text, so that the cases can tell a verdict's own refusal passed through from the
    // fixed kSemPermissaoLiberacao.
    fora.recusa = QStringLiteral("recusa");
    // Left as constructed: a default verdict has to behave as "no discount".
    Veredito nenhum;

    struct Esperado {
        const char* nome;
        // A reference to one of the verdicts above, which must therefore outlive the table.
        const Veredito& v;
        ModoFaixa modo;
        bool permite;
        bool usuario, foraAlcada, aborta;
        QString aviso;
    };
    // The same verdict gives different results by mode. Outside the ranges without permission,
    // Aviso only warns while ExigePorTipo warns and aborts; with permission, Exige records both
    // the user and the out-of-range mark, ExigePorTipo only the mark, and Aviso neither.
    const Esperado casos[] = {
        {"no discount", nenhum, ModoFaixa::Exige, false, false, false, false, {}},
        {"inside, list", dentro, ModoFaixa::Exige, false, true, false, false, {}},
        {"inside, detail", dentro, ModoFaixa::Aviso, false, false, false, false, {}},
        {"inside, sheet", dentro, ModoFaixa::ExigePorTipo, false, false, false, false, {}},
        {"no ranges, detail", semFaixas, ModoFaixa::Aviso, false, false, false, false, kSemPermissaoLiberacao},
        {"no ranges, list", semFaixas, ModoFaixa::Exige, false, false, false, true, kSemPermissaoLiberacao},
        {"no ranges, allowed, list", semFaixas, ModoFaixa::Exige, true, true, true, false, {}},
        {"no ranges, allowed, sheet", semFaixas, ModoFaixa::ExigePorTipo, true, false, true, false, {}},
        {"no ranges, allowed, detail", semFaixas, ModoFaixa::Aviso, true, false, false, false, {}},
        {"outside, detail", fora, ModoFaixa::Aviso, false, false, false, false, QStringLiteral("recusa")},
        {"outside, sheet", fora, ModoFaixa::ExigePorTipo, false, false, false, true, QStringLiteral("recusa")},
        {"outside, allowed, list", fora, ModoFaixa::Exige, true, true, true, false, {}},
    };
    for (const Esperado& c : casos) {
        SCOPED_TRACE(c.nome);
        const Reacao r = ReageAoVeredito(c.v, c.modo, c.permite);
        EXPECT_EQ(r.gravaUsuario, c.usuario);
        EXPECT_EQ(r.foraDaAlcada, c.foraAlcada);
        EXPECT_EQ(r.aborta, c.aborta);
        EXPECT_EQ(r.aviso, c.aviso);
    }
}

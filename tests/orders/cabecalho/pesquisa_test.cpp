// The search as a function of the filter panel and today's date.
#include "orders/list/pesquisa.h"
#include "platform/values/errors.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::pedidos;

namespace {

// The first substitution for the marker wins, and an absent marker gives an empty string. A marker
// replaced by empty text compares equal to that, so a test expecting QString() accepts both cases.
QString Texto(const Pesquisa& p, const QString& marcador)
{
    for (const Substituicao& s : p.substituicoes)
        if (s.marcador == marcador)
            return s.texto;
    return {};
}

// An invalid QVariant means the parameter was not bound, which the tests tell apart from a bound
// zero with isValid().
QVariant Valor(const Pesquisa& p, const QString& parametro)
{
    for (const Vinculo& v : p.vinculos)
        if (v.parametro == parametro)
            return v.valor;
    return {};
}

// Ticking every situation produces no situation condition, so a test starting from here sees just
// the filters it sets itself. Field, operator, period and text stay at the defaults of
// CriteriosPesquisa.
CriteriosPesquisa Todas()
{
    CriteriosPesquisa c;
    c.codigoEmpresa = 1;
    c.situacoes.fill(true);
    return c;
}

} // namespace

// This week and this month end at today, not at the end of the calendar period, while last week
// and last month are whole. Sunday 3 January 2027 still belongs to the week begun on Monday 28
// December 2026, and last month seen from January falls in the previous year.
TEST(Pesquisa, PeriodsCountFromTodayAndWeeksStartOnMonday)
{
    struct Caso {
        TDateTime hoje;
        int periodo;
        TDateTime inicio, fim;
    } casos[] = {
        {EncodeDate(2026, 12, 29), kHoje, EncodeDate(2026, 12, 29), EncodeDate(2026, 12, 29)},
        {EncodeDate(2026, 12, 29), kOntem, EncodeDate(2026, 12, 28), EncodeDate(2026, 12, 28)},
        {EncodeDate(2026, 12, 29), kEstaSemana, EncodeDate(2026, 12, 28), EncodeDate(2026, 12, 29)},    // a Tuesday
        {EncodeDate(2027, 1, 3), kEstaSemana, EncodeDate(2026, 12, 28), EncodeDate(2027, 1, 3)},        // a Sunday
        {EncodeDate(2026, 12, 28), kSemanaPassada, EncodeDate(2026, 12, 21), EncodeDate(2026, 12, 27)}, // a Monday
        {EncodeDate(2026, 12, 29), kEsteMes, EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 29)},
        {EncodeDate(2027, 3, 1), kMesPassado, EncodeDate(2027, 2, 1), EncodeDate(2027, 2, 28)},
        {EncodeDate(2027, 1, 15), kMesPassado, EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31)},
        {EncodeDate(2027, 1, 15) + 0.5, kPersonalizado, EncodeDate(2026, 11, 2), EncodeDate(2026, 11, 30)},
    };
    for (const Caso& c : casos) {
        // The custom dates go into every case, but just kPersonalizado may use them. Their time
        // parts, 0.75 and 0.2, must be dropped: the expected limits are whole days.
        const auto [inicio, fim]
            = DatasDoPeriodo(c.periodo, c.hoje, EncodeDate(2026, 11, 2) + 0.75, EncodeDate(2026, 11, 30) + 0.2);
        EXPECT_EQ(inicio, c.inicio) << c.periodo << " " << DateToStr(c.hoje).toStdString();
        EXPECT_EQ(fim, c.fim) << c.periodo << " " << DateToStr(c.hoje).toStdString();
    }
}

// The condition carries just the :PESQUISA parameter and the typed text travels as its value, so
// the quote in the last case stays plain data. Text is trimmed, and the LIKE operators put the %
// in the value: "40" with kIniciado becomes "40%". Numeric comparisons bind a number, and other
// characters among the digits are dropped, so "1a2" binds 12.
TEST(Pesquisa, QuickSearchConditionsAreBoundNeverWritten)
{
    struct Caso {
        int campo, operador;
        const char* texto;
        const char* marcador;
        const char* condicao;
        QVariant valor;
    } casos[] = {
        {kNumeroPedido, kIgual, " 100104 ", "/*FILTRO_PEDIDO*/", " AND PEDIDO.NUMERO_PEDIDO  = :PESQUISA",
            QStringLiteral("100104")},
        {kCnpjCliente, kContendo, "344/0001", "/*FILTRO*/", " AND CGC_CLIENTE  LIKE :PESQUISA",
            QStringLiteral("%344/0001%")},
        {kCategoria, kIniciado, "40", "/*FILTRO*/", " AND SEQUENCIAL_CATEGORIA_PEDIDO LIKE :PESQUISA",
            QStringLiteral("40%")},
        {kCliente, kFinalizado, "01", "/*FILTRO*/", " AND CODIGO_CLIENTE LIKE :PESQUISA", QStringLiteral("%01")},
        {kRomaneio, kMaiorIgual, "60002", "/*FILTRO_ROMANEIO*/", " AND ROMANEIO.SEQUENCIAL_ROMANEIO >= :PESQUISA",
            60002.0},
        {kEquipeVenda, kIgual, "1a2", "/*FILTRO*/", " AND CODIGO_EQUIPE_VENDA = :PESQUISA", 12.0},
        {kRegiaoVenda, kDiferente, "0", "/*FILTRO*/", " AND SEQUENCIAL_REGIAO_VENDA <> :PESQUISA", 0.0},
        {kCnpjCliente, kIgual, "' OR 1=1 --", "/*FILTRO*/", " AND CGC_CLIENTE  = :PESQUISA",
            QStringLiteral("' OR 1=1 --")},
    };
    for (const Caso& c : casos) {
        CriteriosPesquisa criterios = Todas();
        criterios.campo = c.campo;
        criterios.operador = c.operador;
        criterios.texto = QString::fromUtf8(c.texto);
        const Pesquisa p = MontaPesquisa(criterios, EncodeDate(2026, 12, 29));
        EXPECT_EQ(Texto(p, QString::fromLatin1(c.marcador)), QString::fromLatin1(c.condicao)) << c.texto;
        EXPECT_EQ(Valor(p, QStringLiteral("PESQUISA")), c.valor) << c.texto;
    }
}

// Region 0 stands for every region under the default operator, whereas kDiferente in the table
// above still writes a condition for it. Text of blanks is empty once trimmed, so PESQUISA is left
// unbound as well.
TEST(Pesquisa, EveryRegionAndEmptyTextAddNoCondition)
{
    CriteriosPesquisa c = Todas();
    c.campo = kRegiaoVenda;
    c.texto = QStringLiteral("0");
    EXPECT_EQ(Texto(MontaPesquisa(c, EncodeDate(2026, 12, 29)), QStringLiteral("/*FILTRO*/")), QString());
    c.campo = kCliente;
    c.texto = QStringLiteral("   ");
    const Pesquisa p = MontaPesquisa(c, EncodeDate(2026, 12, 29));
    EXPECT_EQ(Texto(p, QStringLiteral("/*FILTRO*/")), QString());
    EXPECT_FALSE(Valor(p, QStringLiteral("PESQUISA")).isValid());
}

// "ABC" has no digit to convert, unlike "1a2". The operator stays at its default here; the client
// field accepts text patterns with the LIKE operators.
TEST(Pesquisa, NumericFieldRefusesText)
{
    for (int campo : {kCategoria, kRomaneio, kCliente, kEquipeVenda, kRegiaoVenda}) {
        CriteriosPesquisa c = Todas();
        c.campo = campo;
        c.texto = QStringLiteral("ABC");
        EXPECT_THROW(MontaPesquisa(c, EncodeDate(2026, 12, 29)), EConvertError) << campo;
    }
}

// The search field is left at its default, under which 100104 is taken as an order number.
TEST(Pesquisa, NumberSearchIgnoresPeriodAndSituationsButNotProduction)
{
    CriteriosPesquisa c = Todas();
    c.situacoes[0] = false;
    c.producaoEncomenda = true;
    c.producoes = {true, false, false, false};
    c.texto = QStringLiteral("100104");
    Pesquisa p = MontaPesquisa(c, EncodeDate(2026, 12, 29));
    EXPECT_EQ(Texto(p, QStringLiteral("/*FILTRO_DATA*/")), QString());
    EXPECT_EQ(Texto(p, QStringLiteral("/*FILTRO_SITUACAO*/")), QString());
    EXPECT_FALSE(Valor(p, QStringLiteral("DATA")).isValid()); // the period keeps its last values
    EXPECT_EQ(Texto(p, QStringLiteral("/*FILTRO_PRODUCAO_ENCOMENDA*/")),
        QStringLiteral(" AND (DESCRICAO_SITUACAO_PRODUCAO IN (  'Planejamento'  ) ) "));

    // Without a number the period and the unticked situation count again, on the same criteria.
    c.texto.clear();
    c.periodo = kOntem;
    c.tipoData = 1;
    // Today carries a time, 0.4 of a day, yet yesterday must come out as 28 December at midnight.
    p = MontaPesquisa(c, EncodeDate(2026, 12, 29) + 0.4);
    EXPECT_EQ(Texto(p, QStringLiteral("/*FILTRO_DATA*/")),
        QStringLiteral(" AND  DECODE(:TIPO_DATA, 0, TRUNC(PEDIDO.DATA_EMISSAO), TRUNC(PEDIDO.DATA_FATURAMENTO)) "
                       "BETWEEN TRUNC(:DATA) AND TRUNC(:DATA_FINAL)"));
    // Type 1 makes the DECODE above compare the invoicing date instead of the issue date.
    EXPECT_EQ(Valor(p, QStringLiteral("TIPO_DATA")).toInt(), 1);
    EXPECT_EQ(Valor(p, QStringLiteral("DATA")).value<TDateTime>(), EncodeDate(2026, 12, 28));
    // Box 0 is 'Incompleto', the one situation missing from the list of seven.
    EXPECT_EQ(Texto(p, QStringLiteral("/*FILTRO_SITUACAO*/")),
        QStringLiteral(" AND (SITUACAO_PED IN (  'Pendente' , 'Expedido' , 'Em Expedição' , 'Aprovado' , 'Cancelado' , "
                       "'Faturado' , 'Reprovado'  ) ) "));
}

TEST(Pesquisa, NoneOrAllBoxesTickedIsNoCondition)
{
    CriteriosPesquisa c = Todas();
    EXPECT_EQ(Texto(MontaPesquisa(c, EncodeDate(2026, 12, 29)), QStringLiteral("/*FILTRO_SITUACAO*/")), QString());
    c.situacoes.fill(false);
    c.producaoEncomenda = true; // master ticked, but none of the four: every production situation
    const Pesquisa p = MontaPesquisa(c, EncodeDate(2026, 12, 29));
    EXPECT_EQ(Texto(p, QStringLiteral("/*FILTRO_SITUACAO*/")), QString());
    EXPECT_EQ(Texto(p, QStringLiteral("/*FILTRO_PRODUCAO_ENCOMENDA*/")), QString());
    // Company and region are bound even when no condition is added; region 0 means no particular
    // region.
    EXPECT_EQ(Valor(p, QStringLiteral("CODIGO_EMPRESA")).toDouble(), 1.0);
    EXPECT_EQ(Valor(p, QStringLiteral("REGIAO_VENDA")).toDouble(), 0.0);
}

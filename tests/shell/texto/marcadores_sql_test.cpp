/*
 * Checks how SQL kept as a list of lines is rewritten around two marker lines, one before the
 * WHERE part and one before the ORDER BY part. The markers divide the text into a body, a
 * condition and a sort, so sorting, filtering and searching can each replace their own part and
 * leave the others alone. Text without markers counts as all body, and the operations add the
 * markers they need.
 */
#include "shell/marcadores_sql.h"

#include <gtest/gtest.h>

using namespace karvo;

namespace {
const QString W = kMarcadorWhere;
const QString O = kMarcadorOrderBy;
} // namespace

TEST(MarcadoresSql, TheLastMarkerCountsButNotOnTheFirstLine)
{
    EXPECT_EQ(AchaMarcador({W, "select 1", "from dual"}, W), -1);
    // The marker text appears at indexes 1 and 3, and the later one is returned.
    EXPECT_EQ(AchaMarcador({"select", "  " + W + " x", "a", W}, W), 3);
    EXPECT_EQ(AchaMarcador({"select", "/* clausula where */"}, W), -1); // case-sensitive
}

TEST(MarcadoresSql, SortingByWhoSorts)
{
    const QStringList semNada{"SELECT A FROM T"};
    const QStringList comTudo{"SELECT A FROM T", W, "WHERE X = :X", O, "ORDER BY \"B\""};
    EXPECT_EQ(OrdenaSQL(semNada, "A", QuemOrdena::Lista), (QStringList{"SELECT A FROM T", W, O, "ORDER BY \"A\""}));
    EXPECT_EQ(OrdenaSQL(comTudo, "A", QuemOrdena::Lista, "DESC"),
        (QStringList{"SELECT A FROM T", W, "WHERE X = :X", O, "ORDER BY \"A\" DESC"}));
    EXPECT_EQ(OrdenaSQL(semNada, "A", QuemOrdena::Detalhe), (QStringList{"SELECT A FROM T", W, O, "ORDER BY \"A\""}));
    EXPECT_EQ(OrdenaSQL(comTudo, "A", QuemOrdena::Detalhe),
        (QStringList{"SELECT A FROM T", W, "WHERE X = :X", O, "ORDER BY \"A\""}));
    // Pesquisa adds only the sort marker, where Lista and Detalhe add both. Quotes inside a column
    // name are doubled, so it stays one quoted identifier.
    EXPECT_EQ(OrdenaSQL(semNada, "NOME \"X\"", QuemOrdena::Pesquisa),
        (QStringList{"SELECT A FROM T", O, "ORDER BY \"NOME \"\"X\"\"\""}));
}

TEST(MarcadoresSql, CriteriaFilterKeepsTheSortTail)
{
    const QStringList sql{"SELECT * FROM T", W, "WHERE", "  \"A\" = :V1", O, "ORDER BY \"B\""};
    // The old condition lands in neither part, which is why MontaFiltro can write new criteria
    // without removing the old ones.
    PartesDoFiltro p = DivideParaFiltro(sql);
    EXPECT_EQ(p.corpo, (QStringList{"SELECT * FROM T"}));
    EXPECT_EQ(p.cauda, (QStringList{O, "ORDER BY \"B\""}));
    EXPECT_EQ(MontaFiltro(p, {"  \"A\" = :V1", "OR  \"C\" LIKE :V2"}),
        (QStringList{"SELECT * FROM T", W, "WHERE ", "  \"A\" = :V1", "OR  \"C\" LIKE :V2", O, "ORDER BY \"B\""}));
    // No criteria: the marker and the old filter go, the sort stays.
    EXPECT_EQ(MontaFiltro(p, {}), (QStringList{"SELECT * FROM T", O, "ORDER BY \"B\""}));
    // Without markers the whole text is the body.
    EXPECT_EQ(DivideParaFiltro({"SELECT 1 FROM DUAL"}).corpo, (QStringList{"SELECT 1 FROM DUAL"}));
}

TEST(MarcadoresSql, WordSearchReplacesTheConditionOnly)
{
    const QStringList sql{"SELECT * FROM (", "x", ")", W, "WHERE \"A\" = :P", O, "ORDER BY \"A\""};
    EXPECT_EQ(PesquisaSQL(sql, "\"B\" LIKE :VALOR"),
        (QStringList{"SELECT * FROM (", "x", ")", W, "WHERE \"B\" LIKE :VALOR", O, "ORDER BY \"A\""}));
    // With nothing between the markers there is no condition to replace, so one is inserted before
    // the sort marker.
    EXPECT_EQ(PesquisaSQL({"SELECT * FROM (", "x", ")", W, O}, "\"B\" = :VALOR"),
        (QStringList{"SELECT * FROM (", "x", ")", W, "WHERE \"B\" = :VALOR", O}));
}

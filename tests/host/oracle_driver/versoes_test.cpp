// The oldest supported server, Oracle 11g Release 2: what came after it is refused with the error it gives,
// and the forms that take its place give the rows expected.
#include "tests/host/oracle_driver/esquema_de_teste.h"
#include "tests/support/banco_de_teste.h"

#include <gtest/gtest.h>

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

namespace karvo::test {
namespace {

class Versoes : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco_ = new BancoDeTeste;
        banco_->executaAdmin(EsquemaDeTeste());
    }
    static void TearDownTestSuite()
    {
        delete banco_;
        banco_ = nullptr;
    }
    static BancoDeTeste* banco_;
};
BancoDeTeste* Versoes::banco_ = nullptr;

struct Caso {
    const char* sql;
    const char* esperado;
};

TEST_F(Versoes, RecusaOQueO11gNaoConhece)
{
    const Caso casos[] = {
        // LATERAL and APPLY: 11g reads LATERAL as a table's name, then meets its parenthesis
        {"SELECT P.CODIGO, X.N FROM KARVO_TST.PRODUTO P LEFT JOIN LATERAL (SELECT COUNT(*) N FROM "
         "KARVO_TST.PRODUTO Q WHERE Q.PRECO < P.PRECO) X ON 1 = 1",
            "ORA-00905: missing keyword"},
        {"SELECT P.CODIGO, X.N FROM KARVO_TST.PRODUTO P JOIN LATERAL (SELECT COUNT(*) N FROM DUAL) X ON 1 = 1",
            "ORA-00905: missing keyword"},
        {"SELECT P.CODIGO, X.N FROM KARVO_TST.PRODUTO P CROSS JOIN LATERAL (SELECT COUNT(*) N FROM "
         "KARVO_TST.PRODUTO Q WHERE Q.PRECO < P.PRECO) X",
            "ORA-00933: SQL command not properly ended"},
        {"SELECT P.CODIGO FROM KARVO_TST.PRODUTO P, LATERAL (SELECT P.PRECO FROM DUAL) X",
            "ORA-00933: SQL command not properly ended"},
        {"SELECT P.CODIGO, X.N FROM KARVO_TST.PRODUTO P CROSS APPLY (SELECT COUNT(*) N FROM DUAL) X",
            "ORA-00905: missing keyword"},
        {"SELECT P.CODIGO, X.N FROM KARVO_TST.PRODUTO P OUTER APPLY (SELECT COUNT(*) N FROM DUAL) X",
            "ORA-00933: SQL command not properly ended"},
        // The row-limiting clause: the statement, or its subquery, ended before it
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO ORDER BY CODIGO FETCH FIRST 1 ROW ONLY",
            "ORA-00933: SQL command not properly ended"},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO ORDER BY CODIGO FETCH NEXT 2 ROWS WITH TIES",
            "ORA-00933: SQL command not properly ended"},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO ORDER BY CODIGO OFFSET 1 ROWS FETCH NEXT 1 ROWS ONLY",
            "ORA-00933: SQL command not properly ended"},
        {"SELECT NVL((SELECT PRECO FROM KARVO_TST.PRODUTO WHERE CODIGO > 10 FETCH FIRST 1 ROW ONLY), 0) FROM DUAL",
            "ORA-00907: missing right parenthesis"},
        {"SELECT COUNT(*) FROM (SELECT CODIGO FROM KARVO_TST.PRODUTO ORDER BY CODIGO OFFSET 1 ROWS)",
            "ORA-00907: missing right parenthesis"},
        {"BEGIN FOR R IN (SELECT CODIGO FROM KARVO_TST.PRODUTO ORDER BY CODIGO FETCH FIRST 1 ROW ONLY) LOOP "
         "NULL; END LOOP; END;",
            "ORA-00907: missing right parenthesis"},
        // The same in other spellings: lower case, blanks and comments between the words, inside a subquery,
        // inside a block's statement
        {"select codigo from karvo_tst.produto order by codigo fetch   first 1 row only",
            "ORA-00933: SQL command not properly ended"},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO ORDER BY CODIGO FETCH /* o primeiro */ FIRST 1 ROWS ONLY",
            "ORA-00933: SQL command not properly ended"},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO ORDER BY CODIGO\n  OFFSET 0 ROWS",
            "ORA-00933: SQL command not properly ended"},
        {"select p.codigo from karvo_tst.produto p left join -- o menor\n lateral(select 1 n from dual) x on 1 = 1",
            "ORA-00905: missing keyword"},
        {"SELECT P.CODIGO FROM KARVO_TST.PRODUTO P Cross  Apply (SELECT 1 N FROM DUAL) X",
            "ORA-00905: missing keyword"},
        {"SELECT P.CODIGO FROM KARVO_TST.PRODUTO P WHERE P.CODIGO IN (SELECT Q.CODIGO FROM KARVO_TST.PRODUTO Q "
         "CROSS JOIN LATERAL (SELECT 1 N FROM DUAL) X)",
            "ORA-00907: missing right parenthesis"},
        {"BEGIN UPDATE KARVO_TST.PRODUTO SET PRECO = 1 WHERE CODIGO IN (SELECT CODIGO FROM KARVO_TST.PRODUTO "
         "ORDER BY CODIGO FETCH FIRST 1 ROW ONLY); END;",
            "ORA-00907: missing right parenthesis"},
        {"DECLARE v VARCHAR2(10); BEGIN SELECT json_value(DESCRICAO, '$.a') INTO v FROM KARVO_TST.PRODUTO "
         "WHERE CODIGO = 10; END;",
            "ORA-00904: \"JSON_VALUE\": invalid identifier"},
        {"SELECT to_number(DESCRICAO default 0 on /* x */ conversion error) FROM KARVO_TST.PRODUTO",
            "ORA-00907: missing right parenthesis"},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE DESCRICAO is  not\n json", "ORA-00908: missing NULL keyword"},
        // Identity columns: 11g's GENERATED is the virtual column's, GENERATED ALWAYS AS (expression)
        {"CREATE TABLE KARVO_TST.NOVA (ID NUMBER GENERATED ALWAYS AS IDENTITY, NOME VARCHAR2(10))",
            "ORA-02000: missing ( keyword"},
        {"CREATE TABLE KARVO_TST.NOVA (ID NUMBER GENERATED BY DEFAULT ON NULL AS IDENTITY)",
            "ORA-02000: missing ALWAYS keyword"},
        {"CREATE TABLE KARVO_TST.NOVA (ID NUMBER GENERATED AS IDENTITY)", "ORA-02000: missing ALWAYS keyword"},
        // LISTAGG's overflow clause and DISTINCT
        {"SELECT LISTAGG(DESCRICAO, ',' ON OVERFLOW TRUNCATE) WITHIN GROUP (ORDER BY DESCRICAO) "
         "FROM KARVO_TST.PRODUTO",
            "ORA-00907: missing right parenthesis"},
        {"SELECT LISTAGG(DISTINCT DESCRICAO, ',') WITHIN GROUP (ORDER BY DESCRICAO) FROM KARVO_TST.PRODUTO",
            "ORA-30482: DISTINCT option not allowed for this function"},
        // Conversions that fall back to a default
        {"SELECT VALIDATE_CONVERSION(DESCRICAO AS NUMBER) FROM KARVO_TST.PRODUTO",
            "ORA-00904: \"VALIDATE_CONVERSION\": invalid identifier"},
        {"SELECT CAST(DESCRICAO AS NUMBER DEFAULT 0 ON CONVERSION ERROR) FROM KARVO_TST.PRODUTO",
            "ORA-00907: missing right parenthesis"},
        {"SELECT TO_NUMBER(DESCRICAO DEFAULT 0 ON CONVERSION ERROR) FROM KARVO_TST.PRODUTO",
            "ORA-00907: missing right parenthesis"},
        {"SELECT TO_DATE(DESCRICAO DEFAULT NULL ON CONVERSION ERROR, 'DD/MM/YYYY') FROM KARVO_TST.PRODUTO",
            "ORA-00907: missing right parenthesis"},
        // JSON
        {"SELECT JSON_VALUE(DESCRICAO, '$.a') FROM KARVO_TST.PRODUTO", "ORA-00904: \"JSON_VALUE\": invalid identifier"},
        {"SELECT JSON_QUERY(DESCRICAO, '$.a') FROM KARVO_TST.PRODUTO", "ORA-00904: \"JSON_QUERY\": invalid identifier"},
        {"SELECT JSON_OBJECT('codigo' VALUE CODIGO) FROM KARVO_TST.PRODUTO",
            "ORA-00904: \"JSON_OBJECT\": invalid identifier"},
        {"SELECT JSON_ARRAYAGG(CODIGO) FROM KARVO_TST.PRODUTO", "ORA-00904: \"JSON_ARRAYAGG\": invalid identifier"},
        {"SELECT J.A FROM KARVO_TST.PRODUTO P, JSON_TABLE(P.DESCRICAO, '$' COLUMNS (A NUMBER PATH '$.a')) J",
            "ORA-00904: \"JSON_TABLE\": invalid identifier"},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE JSON_EXISTS(DESCRICAO, '$.a')",
            "ORA-00904: \"JSON_EXISTS\": invalid identifier"},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE DESCRICAO IS JSON", "ORA-00908: missing NULL keyword"},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE DESCRICAO IS NOT JSON", "ORA-00908: missing NULL keyword"},
        // An inline view reaching a column of the query around it or of a table beside it (LATERAL's work)
        {"SELECT A.CODIGO, (SELECT DESCRICAO FROM (SELECT B.DESCRICAO FROM KARVO_TST.PRODUTO B WHERE B.PRECO < A.PRECO "
         "ORDER BY B.PRECO DESC) WHERE ROWNUM = 1) FROM KARVO_TST.PRODUTO A",
            "ORA-00904: \"A\".\"PRECO\": invalid identifier"},
        {"SELECT A.CODIGO, X.N FROM KARVO_TST.PRODUTO A, (SELECT COUNT(*) N FROM KARVO_TST.PRODUTO B "
         "WHERE B.PRECO < A.PRECO) X",
            "ORA-00904: \"A\".\"PRECO\": invalid identifier"},
        {"SELECT A.CODIGO FROM KARVO_TST.PRODUTO A LEFT JOIN (SELECT B.CODIGO FROM KARVO_TST.PRODUTO B "
         "WHERE EXISTS (SELECT 1 FROM DUAL WHERE B.CODIGO = A.CODIGO)) X ON X.CODIGO = A.CODIGO",
            "ORA-00904: \"A\".\"CODIGO\": invalid identifier"},
        // Names longer than 30 bytes: aliases, quoted names (30 letters, 35 bytes), placeholders
        {"SELECT CODIGO UM_APELIDO_DE_MAIS_DE_TRINTA_LETRAS FROM KARVO_TST.PRODUTO",
            "ORA-00972: identifier is too long"},
        {"SELECT CODIGO \"DESCRIÇÃO DO PREÇO À VISTA NÃO\" FROM KARVO_TST.PRODUTO",
            "ORA-00972: identifier is too long"},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE CODIGO = :OLD_ID_PEDIDO_DISTR_REDE_ENTREGA",
            "ORA-00972: identifier is too long"},
        {"BEGIN UPDATE KARVO_TST.PRODUTO SET PRECO = 1 WHERE CODIGO = :UM_PARAMETRO_DE_MAIS_DE_TRINTA_LETRAS; END;",
            "ORA-06550: PLS-00114: identifier 'UM_PARAMETRO_DE_MAIS_DE_TRINTA_LETRAS' too long"},
    };
    QSqlDatabase db = banco_->admin();
    for (const Caso& c : casos) {
        QSqlQuery q(db);
        EXPECT_FALSE(q.exec(QString::fromUtf8(c.sql))) << c.sql;
        EXPECT_TRUE(q.lastError().text().startsWith(QString::fromUtf8(c.esperado)))
            << c.sql << "\n"
            << q.lastError().text().toStdString();
    }
    // Nothing of a refused statement ran.
    QSqlQuery q(db);
    EXPECT_FALSE(q.exec(QStringLiteral("SELECT COUNT(*) FROM KARVO_TST.NOVA")));
    EXPECT_TRUE(q.lastError().text().startsWith(QStringLiteral("ORA-00942"))) << q.lastError().text().toStdString();
}

// The forms that take their place, each with the value worked out by hand from the three products
// (10 Picanha 89,90; 20 Alcatra 49,50; 30 without a name at 0,25).
TEST_F(Versoes, AceitaAsFormasDo11g)
{
    const Caso casos[] = {
        // the first row of each group by ROW_NUMBER() in a derived table, joined by its key
        {"SELECT SUM(X.CODIGO) FROM KARVO_TST.PRODUTO P LEFT JOIN (SELECT CODIGO, ROW_NUMBER() OVER "
         "(PARTITION BY CASE WHEN PRECO > 1 THEN 1 END ORDER BY PRECO DESC, CODIGO) ORDEM FROM KARVO_TST.PRODUTO) X "
         "ON X.CODIGO = P.CODIGO AND X.ORDEM = 1",
            "40"},
        // the first row in an order by ROWNUM = 1 over an ordered inline view
        {"SELECT DESCRICAO FROM (SELECT DESCRICAO FROM KARVO_TST.PRODUTO WHERE PRECO < 60 ORDER BY PRECO DESC) "
         "WHERE ROWNUM = 1",
            "Alcatra"},
        // an aggregate of the outer row's group, one level down, is one row also when the group is empty
        {"SELECT (SELECT COUNT(*) FROM KARVO_TST.PRODUTO B WHERE B.PRECO < A.PRECO) FROM KARVO_TST.PRODUTO A "
         "WHERE A.CODIGO = 30",
            "0"},
        {"SELECT NVL((SELECT SUM(B.PRECO) FROM KARVO_TST.PRODUTO B WHERE B.PRECO < A.PRECO), 0) "
         "FROM KARVO_TST.PRODUTO A WHERE A.CODIGO = 10",
            "49.75"},
        // the row of the lowest key: the outer row is reached two levels down through WHERE, not FROM
        {"SELECT (SELECT B.DESCRICAO FROM KARVO_TST.PRODUTO B WHERE B.CODIGO = (SELECT MIN(C.CODIGO) FROM "
         "KARVO_TST.PRODUTO C WHERE C.CODIGO > A.CODIGO)) FROM KARVO_TST.PRODUTO A WHERE A.CODIGO = 10",
            "Alcatra"},
        {"SELECT COUNT(*) FROM KARVO_TST.PRODUTO A CROSS JOIN KARVO_TST.PRODUTO B", "9"},
        // an inline view's own subqueries see its tables, and an alias may repeat one of the query around it
        {"SELECT COUNT(*) FROM (SELECT B.CODIGO FROM KARVO_TST.PRODUTO B WHERE EXISTS (SELECT 1 FROM "
         "KARVO_TST.PRODUTO C WHERE C.CODIGO = B.CODIGO AND C.PRECO > 1))",
            "2"},
        {"SELECT MAX(A.CODIGO) FROM KARVO_TST.PRODUTO A JOIN (SELECT A.CODIGO FROM KARVO_TST.PRODUTO A "
         "WHERE A.PRECO < 50) B ON B.CODIGO = A.CODIGO",
            "30"},
        // the words in a text or a quoted name are no clause
        {"SELECT 'LEFT JOIN LATERAL (x) FETCH FIRST 1 ROW ONLY' FROM DUAL",
            "LEFT JOIN LATERAL (x) FETCH FIRST 1 ROW ONLY"},
        {"SELECT COUNT(*) FROM KARVO_TST.PRODUTO WHERE DESCRICAO <> 'x IS JSON ON OVERFLOW CROSS APPLY'", "2"},
        {"SELECT \"LATERAL\".N FROM (SELECT 7 N FROM DUAL) \"LATERAL\"", "7"},
        {"SELECT CODIGO \"FETCH\" FROM KARVO_TST.PRODUTO WHERE CODIGO = 20", "20"},
        {"SELECT DESCRICAO FROM KARVO_TST.PRODUTO -- FETCH FIRST 1 ROW ONLY\n WHERE CODIGO = 20", "Alcatra"},
        // a subquery in WHERE sees the query around it
        {"SELECT COUNT(*) FROM KARVO_TST.PRODUTO P WHERE EXISTS (SELECT 1 FROM KARVO_TST.PRODUTO Q "
         "WHERE Q.PRECO < P.PRECO)",
            "2"},
        // thirty bytes are still a name
        {"SELECT CODIGO APELIDO_DE_TRINTA_LETRAS_EXATA FROM KARVO_TST.PRODUTO WHERE CODIGO = 20", "20"},
        {"SELECT CODIGO \"DESCRIÇÃO DO PREÇO À VISTA\" FROM KARVO_TST.PRODUTO WHERE CODIGO = 20", "20"},
    };
    QSqlDatabase db = banco_->admin();
    for (const Caso& c : casos) {
        QSqlQuery q(db);
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        ASSERT_TRUE(q.exec(QString::fromUtf8(c.sql))) << c.sql << "\n" << q.lastError().text().toStdString();
        ASSERT_TRUE(q.next()) << c.sql;
        EXPECT_EQ(q.value(0).toString().toStdString(), c.esperado) << c.sql;
    }
}

} // namespace
} // namespace karvo::test

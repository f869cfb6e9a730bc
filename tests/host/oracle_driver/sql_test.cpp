// Oracle statements on the real server: each row is a statement and the value Oracle gives for it.
#include "tests/host/oracle_driver/esquema_de_teste.h"
#include "tests/support/banco_de_teste.h"

#include <gtest/gtest.h>

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace karvo::test {
namespace {

class Sql : public ComEsquemaDeTeste { };

struct Caso {
    const char* sql;
    const char* esperado; // the first column of the first row, as text; "<null>" for null
};

QString Texto(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("<null>");
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return v.toString();
}

TEST_F(Sql, ExpressoesComoOracle)
{
    const Caso casos[] = {
        {"SELECT 'a' || NULL || 'b' FROM DUAL", "ab"},
        {"SELECT NULL || '' FROM DUAL", "<null>"},
        {"SELECT 'Cod ' || 5 FROM DUAL", "Cod 5"},
        {"SELECT 'x' || 0.25 FROM DUAL", "x,25"},
        {"SELECT 5/2 FROM DUAL", "2.5"},
        {"SELECT REPLACE('1.234,56', ',', '') FROM DUAL", "1.23456"},
        {"SELECT REPLACE('a-b-c', '-') FROM DUAL", "abc"},
        {"SELECT REPLACE('abc', NULL, 'x') FROM DUAL", "abc"},
        {"SELECT REPLACE('abc', 'b', 'xy') FROM DUAL", "axyc"},
        {"SELECT COUNT(*) FROM DUAL WHERE '' IS NULL", "1"},
        {"SELECT NVL(DESCRICAO, 'sem') FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "sem"},
        {"SELECT NVL(PRECO, 0) FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "0.25"},
        {"SELECT DECODE(CODIGO, 10, 'dez', 20, 'vinte', 'outro') FROM KARVO_TST.PRODUTO WHERE CODIGO = 20", "vinte"},
        {"SELECT DECODE(DESCRICAO, NULL, 'nulo', 'cheio') FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "nulo"},
        {"SELECT NVL2(DESCRICAO, 1, 2) FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "2"},
        {"SELECT TO_CHAR(1234.5, '999G990D00') FROM DUAL", "   1.234,50"},
        {"SELECT TO_CHAR(0.25) FROM DUAL", ",25"},
        {"SELECT TO_CHAR('abc') FROM DUAL", "abc"},
        {"SELECT TO_CHAR(DESCRICAO) FROM KARVO_TST.PRODUTO WHERE CODIGO = 10", "Picanha"},
        {"SELECT TO_CHAR('123,5', '999D00') FROM DUAL", " 123,50"},
        {"SELECT TO_DATE('05/03/2024', 'DD/MM/YYYY') - TO_DATE('01/03/2024', 'DD/MM/YYYY') FROM DUAL", "4"},
        {"SELECT CADASTRO + 1 FROM KARVO_TST.PRODUTO WHERE CODIGO = 10", "2024-03-02 08:30:00"},
        {"SELECT CADASTRO + 0.5 FROM KARVO_TST.PRODUTO WHERE CODIGO = 20", "2024-03-05 12:00:00"},
        {"SELECT TRUNC(CADASTRO) FROM KARVO_TST.PRODUTO WHERE CODIGO = 10", "2024-03-01 00:00:00"},
        {"SELECT COUNT(*) FROM KARVO_TST.PRODUTO WHERE CODIGO LIKE '1%'", "1"},
        {"SELECT UPPER(CODIGO) FROM KARVO_TST.PRODUTO WHERE CODIGO = 10", "10"},
        {"SELECT \"DESCRIÇÃO\" FROM KARVO_TST.PRODUTO WHERE \"CODIGO\" = 10", "carne"},
        {"SELECT DESCRIÇÃO FROM KARVO_TST.PRODUTO WHERE CODIGO = 10", "carne"},
        {"SELECT USER FROM DUAL", "KARVO_ADMIN"},
        {"SELECT COUNT(*) FROM DUAL WHERE UID > 0", "1"},
        {"SELECT COUNT(*) FROM DUAL WHERE SYSDATE > TO_DATE('01/01/2024', 'DD/MM/YYYY')", "1"},
        // ROWNUM numbers the rows as they are read, before ORDER BY sorts them and before aggregates
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE ROWNUM = 1 ORDER BY CODIGO DESC", "10"},
        {"SELECT COUNT(*) FROM KARVO_TST.PRODUTO WHERE ROWNUM <= 2", "2"},
        {"SELECT MAX(P.CODIGO) FROM KARVO_TST.PRODUTO P WHERE P.PRECO > 1 AND ROWNUM = 1", "10"},
        {"SELECT COUNT(DISTINCT CODIGO) FROM KARVO_TST.PRODUTO WHERE ROWNUM < 3", "2"},
        {"SELECT SUM(N) FROM (SELECT COUNT(*) N FROM KARVO_TST.PRODUTO WHERE ROWNUM <= 2 "
         "GROUP BY CASE WHEN PRECO > 1 THEN 1 END)",
            "2"},
        {"SELECT COUNT(*) FROM (SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE ROWNUM <= 2)", "2"},
        {"SELECT COUNT(*) FROM (SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE CODIGO > 0 AND ROWNUM < 2)", "1"},
        {"SELECT SUM(P) FROM (SELECT PRECO P FROM KARVO_TST.PRODUTO WHERE CODIGO > 10 AND ROWNUM = 1 "
         "UNION ALL SELECT NULL FROM DUAL UNION ALL SELECT 1 FROM DUAL WHERE ROWNUM <= 1)",
            "50.5"},
        {"SELECT KARVO_TST.SQ_PRODUTO.NEXTVAL FROM DUAL", "100"},
        {"SELECT KARVO_TST.PKG_PRECO.DOBRO(PRECO) FROM KARVO_TST.PRODUTO WHERE CODIGO = 20", "99"},
        {"SELECT KARVO_TST.PKG_PRECO.DEZ FROM DUAL", "10"},
        {"SELECT SUM(COLUMN_VALUE) FROM TABLE(KARVO_TST.CODIGOS())", "60"},
        {"SELECT COUNT(*) FROM KARVO_TST.PRODUTO P WHERE P.CODIGO IN (SELECT CODIGO FROM KARVO_TST.PRODUTO "
         "MINUS SELECT 10 FROM DUAL)",
            "2"},
        {"SELECT SUBSTR(DESCRICAO, 2, 3) FROM KARVO_TST.PRODUTO WHERE CODIGO = 10", "ica"},
        {"SELECT INSTR('abcabc', 'c', 1, 2) FROM DUAL", "6"},
        {"SELECT TO_CHAR(ADD_MONTHS(TO_DATE('31/01/2024', 'DD/MM/YYYY'), 1), 'DD/MM/YYYY') FROM DUAL", "29/02/2024"},
        {"SELECT LPAD(CODIGO, 5, '0') FROM KARVO_TST.PRODUTO WHERE CODIGO = 10", "00010"},
        {"SELECT TO_CHAR(CADASTRO, 'DD/MM/YYYY HH24:MI:SS') FROM KARVO_TST.PRODUTO WHERE CODIGO = 10",
            "01/03/2024 08:30:00"},
        {"SELECT TO_CHAR(CADASTRO, 'DD/MM/YYYY HH24:mi:ss') FROM KARVO_TST.PRODUTO WHERE CODIGO = 10",
            "01/03/2024 08:30:00"},
        {"SELECT TO_CHAR(CADASTRO, 'HH24:MI') FROM KARVO_TST.PRODUTO WHERE CODIGO = 10", "08:30"},
        {"SELECT '(' || TO_CHAR(5, '09') || ')' FROM DUAL", "( 05)"},
        {"SELECT TO_CHAR(1234.5, '999G999G990D00') FROM DUAL", "       1.234,50"},
        {"SELECT TO_CHAR(25.5, '9G999D000') FROM DUAL", "    25,500"},
        {"SELECT COUNT(*) FROM KARVO_TST.PRODUTO WHERE CADASTRO < SYSDATE - 30", "2"},
        {"SELECT TO_NUMBER('12,5') * 2 FROM DUAL", "25"},
        {"SELECT ROUND(2.345, 2) + TRUNC(2.349, 2) + MOD(7, 3) FROM DUAL", "5.69"},
        {"SELECT LENGTH('') FROM DUAL", "<null>"},
        {"SELECT EXTRACT(YEAR FROM CADASTRO) FROM KARVO_TST.PRODUTO WHERE CODIGO = 10", "2024"},
        {"SELECT TO_CHAR(LAST_DAY(CADASTRO), 'DD') FROM KARVO_TST.PRODUTO WHERE CODIGO = 10", "31"},
        {"SELECT NVL(SUM(PRECO), 0) FROM KARVO_TST.PRODUTO WHERE CODIGO < 0", "0"},
        {"SELECT COUNT(*) FROM KARVO_TST.PRODUTO A INNER JOIN KARVO_TST.PRODUTO B ON B.CODIGO = A.CODIGO "
         "LEFT JOIN KARVO_TST.PRODUTO C ON C.CODIGO = A.CODIGO + 1 WHERE C.CODIGO IS NULL",
            "3"},
        {"SELECT CASE WHEN PRECO BETWEEN 40 AND 50 THEN 'meio' ELSE 'fora' END FROM KARVO_TST.PRODUTO "
         "WHERE CODIGO = 20",
            "meio"},
    };
    QSqlDatabase db = banco_->admin();
    for (const Caso& c : casos) {
        QSqlQuery q(db);
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        ASSERT_TRUE(q.exec(QString::fromUtf8(c.sql))) << c.sql << "\n" << q.lastError().text().toStdString();
        ASSERT_TRUE(q.next()) << c.sql;
        EXPECT_EQ(Texto(q.value(0)).toStdString(), c.esperado) << c.sql;
    }
}

// Mixed types: NVL converts its second argument to the first's type, NVL2 its third to the second's, DECODE
// its results to the first result's (a text when that is NULL); COALESCE and CASE want one type family.
// Product 30 has no description and no date; MAX over no row is a null number.
TEST_F(Sql, TiposMisturadosComoOracle)
{
    const struct {
        const char* sql;
        const char* esperado; // value, " : " and its type (texto, numero, data); or the error's code
    } casos[] = {
        {"SELECT NVL(DESCRICAO, 5) FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "5 : texto"},
        {"SELECT NVL(DESCRICAO, PRECO) FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", ",25 : texto"},
        {"SELECT NVL(DESCRICAO, CADASTRO) FROM KARVO_TST.PRODUTO WHERE CODIGO = 10", "Picanha : texto"},
        {"SELECT NVL((SELECT MAX(PRECO) FROM KARVO_TST.PRODUTO WHERE CODIGO < 0), '2,5') FROM DUAL", "2.5 : numero"},
        {"SELECT NVL((SELECT MAX(PRECO) FROM KARVO_TST.PRODUTO WHERE CODIGO < 0), DESCRICAO) FROM KARVO_TST.PRODUTO "
         "WHERE CODIGO = 10",
            "ORA-01722"},
        {"SELECT NVL((SELECT MAX(PRECO) FROM KARVO_TST.PRODUTO WHERE CODIGO < 0), 'x') FROM DUAL", "ORA-01722"},
        {"SELECT NVL(CADASTRO, '02/03/2024') FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "2024-03-02 00:00:00 : data"},
        {"SELECT NVL(SUM(PRECO), 0) FROM KARVO_TST.PRODUTO WHERE CODIGO < 0", "0 : numero"},
        {"SELECT NVL2(DESCRICAO, 'a', 2) FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "2 : texto"},
        {"SELECT NVL2(DESCRICAO, 1, '7') + 1 FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "8 : numero"},
        {"SELECT NVL2(DESCRICAO, 1, 'x') FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "ORA-01722"},
        {"SELECT NVL2(CODIGO, 'tem', 'não') FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "tem : texto"},
        {"SELECT DECODE(CODIGO, 30, 'trinta', 5) FROM KARVO_TST.PRODUTO WHERE CODIGO = 20", "5 : texto"},
        {"SELECT DECODE(CODIGO, 30, NULL, 5) FROM KARVO_TST.PRODUTO WHERE CODIGO = 20", "5 : texto"},
        {"SELECT DECODE(CODIGO, 30, 1, '7') + 1 FROM KARVO_TST.PRODUTO WHERE CODIGO = 20", "8 : numero"},
        {"SELECT DECODE(CODIGO, 30, 1, 'x') FROM KARVO_TST.PRODUTO WHERE CODIGO = 20", "ORA-01722"},
        {"SELECT DECODE(CODIGO, '20', 'vinte', 'outro') FROM KARVO_TST.PRODUTO WHERE CODIGO = 20", "vinte : texto"},
        {"SELECT DECODE(DESCRICAO, 5, 'cinco', 'outro') FROM KARVO_TST.PRODUTO WHERE CODIGO = 20", "ORA-01722"},
        {"SELECT COALESCE(DESCRICAO, 'x') FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "x : texto"},
        {"SELECT COALESCE(DESCRICAO, NULL, 'x') FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "x : texto"},
        {"SELECT COALESCE(PRECO, 1) FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "0.25 : numero"},
        {"SELECT COALESCE(PRECO, '5') FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "ORA-00932"},
        {"SELECT COALESCE(PRECO, DESCRICAO) FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "ORA-00932"},
        {"SELECT CASE WHEN CODIGO = 30 THEN 'a' ELSE 5 END FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "ORA-00932"},
        {"SELECT CASE WHEN CODIGO = 30 THEN SYSDATE ELSE '01/01/2024' END FROM KARVO_TST.PRODUTO WHERE CODIGO = 30",
            "ORA-00932"},
        {"SELECT CASE WHEN CODIGO = 1 THEN DESCRICAO ELSE PRECO END FROM KARVO_TST.PRODUTO WHERE CODIGO = 30",
            "ORA-00932"},
        {"SELECT CASE WHEN CODIGO = 20 THEN 'a' WHEN CODIGO = 30 THEN CASE WHEN PRECO > 0 THEN 'b' ELSE 'c' END "
         "ELSE '' END FROM KARVO_TST.PRODUTO WHERE CODIGO = 30",
            "b : texto"},
        {"SELECT CASE CODIGO WHEN 20 THEN 1 ELSE 2.5 END FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "2.5 : numero"},
        {"SELECT NVL(DESCRICAO, -0.5) FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "-,5 : texto"},
        {"SELECT DECODE(CODIGO, 20, NULL, 'x') FROM KARVO_TST.PRODUTO WHERE CODIGO = 10", "x : texto"},
        {"SELECT DECODE(CODIGO, 10, 1, PRECO) FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "0.25 : numero"},
        {"SELECT DECODE(CADASTRO, NULL, 'sem data', 'com data') FROM KARVO_TST.PRODUTO WHERE CODIGO = 30",
            "sem data : texto"},
        {"SELECT COALESCE(CADASTRO, TO_DATE('02/01/2025', 'DD/MM/YYYY')) FROM KARVO_TST.PRODUTO WHERE CODIGO = 30",
            "2025-01-02 00:00:00 : data"},
        {"SELECT COALESCE(NULL, PRECO, 'x') FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "ORA-00932"},
        {"SELECT CASE WHEN CODIGO = 30 THEN NULL ELSE 5 END FROM KARVO_TST.PRODUTO WHERE CODIGO = 20", "5 : numero"},
        {"SELECT CASE CODIGO WHEN 20 THEN PRECO ELSE 'x' END FROM KARVO_TST.PRODUTO WHERE CODIGO = 20", "ORA-00932"},
        {"SELECT -1 || -2 FROM DUAL", "-1-2 : texto"},
        {"SELECT 0.5 || 0.5 FROM DUAL", ",5,5 : texto"},
        {"SELECT NULL || PRECO FROM KARVO_TST.PRODUTO WHERE CODIGO = 20", "49,5 : texto"},
        {"SELECT (SELECT MAX(PRECO) FROM KARVO_TST.PRODUTO WHERE CODIGO < 0) || NULL FROM DUAL", "<null> : texto"},
        {"SELECT 1 || 2 FROM DUAL", "12 : texto"},
        {"SELECT CODIGO || PRECO FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "30,25 : texto"},
        {"SELECT COUNT(*) || COUNT(*) FROM KARVO_TST.PRODUTO", "33 : texto"},
    };
    for (const auto& c : casos) {
        QSqlQuery q(banco_->admin());
        QString obtido;
        if (!q.exec(QString::fromUtf8(c.sql)) || !q.next()) {
            obtido = q.lastError().text().left(9);
        } else {
            const int tipo = q.value(0).metaType().id();
            obtido = Texto(q.value(0)) + QStringLiteral(" : ")
                + (tipo == QMetaType::QString          ? QStringLiteral("texto")
                        : tipo == QMetaType::QDateTime ? QStringLiteral("data")
                                                       : QStringLiteral("numero"));
        }
        EXPECT_EQ(obtido.toStdString(), c.esperado) << c.sql;
    }
}

// The masks the module formats numbers and dates with, at their edges: the sign, zero, no integer digit, more
// digits than the mask holds (Oracle fills the whole width with #), and the first and last second of a day.
TEST_F(Sql, MascarasDoModuloNasBordas)
{
    const Caso casos[] = {
        {"SELECT TO_CHAR(-1234.5, '999G999G990D00') FROM DUAL", "      -1.234,50"},
        {"SELECT TO_CHAR(0, '999G999G990D00') FROM DUAL", "           0,00"},
        {"SELECT TO_CHAR(0.25, '999G999G990D00') FROM DUAL", "           0,25"},
        {"SELECT TO_CHAR(-0.25, '999G999G990D00') FROM DUAL", "          -0,25"},
        {"SELECT TO_CHAR(123456789.5, '999G999G990D00') FROM DUAL", " 123.456.789,50"},
        {"SELECT TO_CHAR(1234567890, '999G999G990D00') FROM DUAL", "###############"},
        {"SELECT TO_CHAR(0.25, '9G999D000') FROM DUAL", "      ,250"},
        {"SELECT TO_CHAR(0, '9G999D000') FROM DUAL", "      ,000"},
        {"SELECT TO_CHAR(-25.5, '9G999D000') FROM DUAL", "   -25,500"},
        {"SELECT TO_CHAR(12345.678, '9G999D000') FROM DUAL", "##########"},
        {"SELECT TO_CHAR(9999.9996, '9G999D000') FROM DUAL", "##########"},
        {"SELECT TO_CHAR(-1234.5, 'L999G999D00') FROM DUAL", "          -R$1.234,50"},
        {"SELECT TO_CHAR(0, 'L999G999D00') FROM DUAL", "                R$,00"},
        {"SELECT TO_CHAR(999999999999.99, 'FM999G999G999G999D00') FROM DUAL", "999.999.999.999,99"},
        {"SELECT TO_CHAR(1000000000000, 'FM999G999G999G999D00') FROM DUAL", "###################"},
        {"SELECT TRANSLATE(TO_CHAR(0.5, 'FM999G999G999G999D00'), '0,.', '0') FROM DUAL", "50"},
        {"SELECT TRANSLATE(TO_CHAR(0, 'FM999G999G999G999D00'), '0,.', '0') FROM DUAL", "00"},
        {"SELECT TRANSLATE(TO_CHAR(1234.5678, 'FM999G999G999G999D000'), '0,.', '0') FROM DUAL", "1234568"},
        {"SELECT TO_CHAR(-5, 'FM999G999G999G999D00') FROM DUAL", "-5,00"},
        {"SELECT TO_CHAR(0, '09') FROM DUAL", " 00"},
        {"SELECT TO_CHAR(-5, '09') FROM DUAL", "-05"},
        {"SELECT TO_CHAR(5.6, '09') FROM DUAL", " 06"},
        {"SELECT TO_CHAR(100, '09') FROM DUAL", "###"},
        {"SELECT TO_CHAR(-0.25) FROM DUAL", "-,25"},
        {"SELECT TO_CHAR(0) FROM DUAL", "0"},
        {"SELECT TO_CHAR(1.10) FROM DUAL", "1,1"},
        {"SELECT TO_CHAR(12345678901234567890) FROM DUAL", "12345678901234567890"},
        {"SELECT TO_CHAR(' 12,5 ', '99D00') FROM DUAL", " 12,50"},
        {"SELECT TO_CHAR(TO_DATE('01/01/2024 00:00:00', 'DD/MM/YYYY HH24:MI:SS'), 'DD/MM/YYYY HH24:MI:SS') FROM DUAL",
            "01/01/2024 00:00:00"},
        {"SELECT TO_CHAR(TO_DATE('31/12/2024 23:59:59', 'DD/MM/YYYY HH24:MI:SS'), 'DD/MM/YYYY HH24:mi:ss') FROM DUAL",
            "31/12/2024 23:59:59"},
        {"SELECT TO_CHAR(TO_DATE('31/12/2024 23:59:59', 'DD/MM/YYYY HH24:MI:SS'), 'HH24:MI') FROM DUAL", "23:59"},
        {"SELECT TO_CHAR(TO_DATE('05/03/2024 13:05:09', 'DD/MM/YYYY HH24:MI:SS'), 'HH24:MI') FROM DUAL", "13:05"},
        {"SELECT TO_CHAR(CADASTRO, 'HH24:MI') FROM KARVO_TST.PRODUTO WHERE CODIGO = 30", "<null>"},
        {"SELECT TO_CHAR(NVL(CADASTRO, TO_DATE('02/01/2025', 'DD/MM/YYYY')), 'DD/MM/YYYY HH24:MI:SS') "
         "FROM KARVO_TST.PRODUTO WHERE CODIGO = 30",
            "02/01/2025 00:00:00"},
    };
    for (const Caso& c : casos) {
        QSqlQuery q(banco_->admin());
        ASSERT_TRUE(q.exec(QString::fromUtf8(c.sql)) && q.next()) << c.sql << "\n"
                                                                  << q.lastError().text().toStdString();
        EXPECT_EQ(Texto(q.value(0)).toStdString(), c.esperado) << c.sql;
    }
    QSqlQuery q(banco_->admin());
    EXPECT_FALSE(q.exec(QStringLiteral("SELECT TO_CHAR('x', '99') FROM DUAL")));
    EXPECT_TRUE(q.lastError().text().startsWith(QStringLiteral("ORA-01722"))) << q.lastError().text().toStdString();
}

// The first row of an order: Oracle sorts nulls last ascending and first descending, in ROW_NUMBER's order
// and in an ordered inline view alike, and KEEP takes the greatest or least value of the first or last rank.
// Product 30 has no date; 10 was registered on 1 March, 20 on 5 March.
TEST_F(Sql, PrimeiraLinhaComNulosEEmpates)
{
    const Caso casos[] = {
        {"SELECT CODIGO FROM (SELECT CODIGO, ROW_NUMBER() OVER (ORDER BY CADASTRO DESC, CODIGO) N "
         "FROM KARVO_TST.PRODUTO) WHERE N = 1",
            "30"},
        {"SELECT CODIGO FROM (SELECT CODIGO, ROW_NUMBER() OVER (ORDER BY CADASTRO, CODIGO) N "
         "FROM KARVO_TST.PRODUTO) WHERE N = 1",
            "10"},
        {"SELECT CODIGO FROM (SELECT CODIGO FROM KARVO_TST.PRODUTO ORDER BY CADASTRO DESC) WHERE ROWNUM = 1", "30"},
        {"SELECT CODIGO FROM (SELECT CODIGO FROM KARVO_TST.PRODUTO ORDER BY CADASTRO) WHERE ROWNUM = 1", "10"},
        {"SELECT SUM(CODIGO) FROM (SELECT CODIGO FROM KARVO_TST.PRODUTO ORDER BY CADASTRO DESC) WHERE ROWNUM <= 2",
            "50"},
        // equal keys: the rank takes both, ROW_NUMBER the next key
        {"SELECT CODIGO FROM (SELECT CODIGO, ROW_NUMBER() OVER (ORDER BY TRUNC(CADASTRO, 'MM'), CODIGO DESC) N "
         "FROM KARVO_TST.PRODUTO) WHERE N = 1",
            "20"},
        {"SELECT MAX(CODIGO) KEEP (DENSE_RANK FIRST ORDER BY TRUNC(CADASTRO, 'MM')) FROM KARVO_TST.PRODUTO", "20"},
        {"SELECT MIN(CODIGO) KEEP (DENSE_RANK FIRST ORDER BY TRUNC(CADASTRO, 'MM')) FROM KARVO_TST.PRODUTO", "10"},
        {"SELECT MAX(CODIGO) KEEP (DENSE_RANK FIRST ORDER BY CADASTRO DESC) FROM KARVO_TST.PRODUTO", "30"},
        {"SELECT MAX(CODIGO) KEEP (DENSE_RANK LAST ORDER BY CADASTRO) FROM KARVO_TST.PRODUTO", "30"},
        {"SELECT MAX(DESCRICAO) KEEP (DENSE_RANK FIRST ORDER BY CADASTRO) FROM KARVO_TST.PRODUTO", "Picanha"},
        {"SELECT MAX(DESCRICAO) KEEP (DENSE_RANK LAST ORDER BY CADASTRO) FROM KARVO_TST.PRODUTO", "<null>"},
        {"SELECT NVL(MAX(PRECO) KEEP (DENSE_RANK FIRST ORDER BY CODIGO), 0) FROM KARVO_TST.PRODUTO WHERE CODIGO < 0",
            "0"},
    };
    for (const Caso& c : casos) {
        QSqlQuery q(banco_->admin());
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        ASSERT_TRUE(q.exec(QString::fromUtf8(c.sql)) && q.next()) << c.sql << "\n"
                                                                  << q.lastError().text().toStdString();
        EXPECT_EQ(Texto(q.value(0)).toStdString(), c.esperado) << c.sql;
    }
}

TEST_F(Sql, ListaggDentroDoGrupo)
{
    const Caso casos[] = {
        {"SELECT LISTAGG(DESCRICAO, ', ') WITHIN GROUP (ORDER BY CODIGO DESC) FROM KARVO_TST.PRODUTO",
            "Alcatra, Picanha"},
        {"SELECT LISTAGG(PRECO, ';') WITHIN GROUP (ORDER BY CODIGO) FROM KARVO_TST.PRODUTO", "89,9;49,5;,25"},
        {"SELECT LISTAGG(CODIGO) WITHIN GROUP (ORDER BY CODIGO) FROM KARVO_TST.PRODUTO", "102030"},
        {"SELECT LISTAGG(DESCRICAO, ',') WITHIN GROUP (ORDER BY CODIGO) FROM KARVO_TST.PRODUTO WHERE CODIGO = 30",
            "<null>"},
        {"SELECT MAX(L) FROM (SELECT CODIGO, LISTAGG(DESCRICAO, '+') WITHIN GROUP (ORDER BY DESCRICAO) L "
         "FROM KARVO_TST.PRODUTO GROUP BY CODIGO)",
            "Picanha"},
        // nulls first in a descending order, last in an ascending one; no row gives null
        {"SELECT LISTAGG(CODIGO, ',') WITHIN GROUP (ORDER BY CADASTRO DESC) FROM KARVO_TST.PRODUTO", "30,20,10"},
        {"SELECT LISTAGG(CODIGO, ',') WITHIN GROUP (ORDER BY CADASTRO) FROM KARVO_TST.PRODUTO", "10,20,30"},
        {"SELECT LISTAGG(DESCRICAO, ',') WITHIN GROUP (ORDER BY CADASTRO DESC) FROM KARVO_TST.PRODUTO",
            "Alcatra,Picanha"},
        {"SELECT LISTAGG(DESCRICAO, ',') WITHIN GROUP (ORDER BY CODIGO) FROM KARVO_TST.PRODUTO WHERE CODIGO < 0",
            "<null>"},
        // 3 x 1000 characters and two commas fit in 4000 bytes; 3 x 1500 do not
        {"SELECT LENGTH(LISTAGG(RPAD('x', 1000, 'x'), ',') WITHIN GROUP (ORDER BY CODIGO)) FROM KARVO_TST.PRODUTO",
            "3002"},
    };
    for (const Caso& c : casos) {
        QSqlQuery q(banco_->admin());
        ASSERT_TRUE(q.exec(QString::fromUtf8(c.sql)) && q.next()) << c.sql << "\n"
                                                                  << q.lastError().text().toStdString();
        EXPECT_EQ(Texto(q.value(0)).toStdString(), c.esperado) << c.sql;
    }
    const Caso erros[] = {
        {"SELECT LENGTH(LISTAGG(RPAD('x', 1500, 'x'), ',') WITHIN GROUP (ORDER BY CODIGO)) FROM KARVO_TST.PRODUTO",
            "ORA-01489"},
        {"SELECT LISTAGG(DESCRICAO, ',') FROM KARVO_TST.PRODUTO", "ORA-02000"},
        {"SELECT LISTAGG(DESCRICAO, ',') WITHIN GROUP (ORDER BY CODIGO) OVER (PARTITION BY CODIGO) "
         "FROM KARVO_TST.PRODUTO",
            "ORA-03001"},
    };
    for (const Caso& c : erros) {
        QSqlQuery q(banco_->admin());
        EXPECT_FALSE(q.exec(QString::fromUtf8(c.sql))) << c.sql;
        EXPECT_EQ(q.lastError().text().left(9).toStdString(), c.esperado) << c.sql;
    }
}

TEST_F(Sql, NomesVoltamEmMaiusculas)
{
    QSqlQuery q(banco_->admin());
    ASSERT_TRUE(q.exec(QStringLiteral("select codigo, descricao nome, sysdate \"Data\", user \"USER\", "
                                      "preco \"preço\", 1 \"total\" from karvo_tst.produto where codigo = 10")));
    const QSqlRecord r = q.record();
    EXPECT_EQ(r.fieldName(0), QStringLiteral("CODIGO"));
    EXPECT_EQ(r.fieldName(1), QStringLiteral("NOME"));
    EXPECT_EQ(r.fieldName(2), QStringLiteral("Data"));
    EXPECT_EQ(r.fieldName(3), QStringLiteral("USER"));
    EXPECT_EQ(r.fieldName(4), QStringLiteral("preço"));
    EXPECT_EQ(r.fieldName(5), QStringLiteral("total"));
}

TEST_F(Sql, SysdateEORelogioLocal)
{
    QSqlQuery q(banco_->admin());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT SYSDATE FROM DUAL")) && q.next());
    EXPECT_LE(std::abs(q.value(0).toDateTime().secsTo(QDateTime::currentDateTime())), 2);
}

TEST_F(Sql, RowidEncontraALinha)
{
    QSqlQuery q(banco_->admin());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT P.ROWID, CODIGO FROM KARVO_TST.PRODUTO P WHERE CODIGO = 20")) && q.next())
        << q.lastError().text().toStdString();
    EXPECT_EQ(q.record().fieldName(0), QStringLiteral("ROWID"));
    const QString endereco = q.value(0).toString();
    QSqlQuery u(banco_->admin());
    ASSERT_TRUE(u.prepare(QStringLiteral("SELECT DESCRICAO FROM KARVO_TST.PRODUTO WHERE ROWID = :R ORDER BY ROWID")));
    u.bindValue(QStringLiteral(":R"), endereco);
    ASSERT_TRUE(u.exec() && u.next()) << u.lastError().text().toStdString();
    EXPECT_EQ(u.value(0).toString(), QStringLiteral("Alcatra"));
}

TEST_F(Sql, TextoLigadoEncontraNumerosEDatas)
{
    QSqlQuery q(banco_->admin());
    ASSERT_TRUE(q.prepare(QStringLiteral("SELECT DESCRICAO FROM KARVO_TST.PRODUTO WHERE CODIGO = :COD "
                                         "AND CADASTRO >= :Data AND (:OPCIONAL IS NULL OR PRECO > :opcional)")));
    q.bindValue(QStringLiteral(":COD"), QStringLiteral("20"));
    q.bindValue(QStringLiteral(":Data"), QStringLiteral("05/03/2024"));
    q.bindValue(QStringLiteral(":OPCIONAL"), QString());
    q.bindValue(QStringLiteral(":opcional"), QString());
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Alcatra"));
    q.bindValue(QStringLiteral(":COD"), 10.0);
    q.bindValue(QStringLiteral(":Data"), QDate(2024, 3, 1));
    q.bindValue(QStringLiteral(":OPCIONAL"), 50);
    q.bindValue(QStringLiteral(":opcional"), 50);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Picanha"));

    // A decimal comma, as the session's separators write it, meets a number column.
    ASSERT_TRUE(q.prepare(QStringLiteral("SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE PRECO = :P")));
    q.bindValue(QStringLiteral(":P"), QStringLiteral("0,25"));
    ASSERT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
    EXPECT_EQ(q.value(0).toInt(), 30);
    ASSERT_TRUE(q.prepare(QStringLiteral("SELECT :P + 1, :P || 'x' FROM DUAL")));
    q.bindValue(QStringLiteral(":P"), QStringLiteral("2,5"));
    ASSERT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 3.5);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("2,5x"));

    // A placeholder alone before IS NULL, and one that an operator takes first, whatever was bound.
    struct Opcional {
        const char* sql;
        QVariant valor;
        int linhas;
    } opcionais[] = {
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE (:V IS NULL OR CODIGO = :V)",
            QVariant(QMetaType::fromType<QString>()), 3},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE (:V IS NULL OR CODIGO = :V)", QStringLiteral("20"), 1},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE (:V IS NULL OR CODIGO = :V)", 20, 1},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE :V IS NOT NULL AND CODIGO > :V", 15.5, 2},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE CODIGO + :V IS NOT NULL", 1, 3},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE 1 + :V IS NULL", 1, 0},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE (:V IS NULL OR CADASTRO >= :V)", QStringLiteral("05/03/2024"), 1},
    };
    for (const Opcional& c : opcionais) {
        ASSERT_TRUE(q.prepare(QString::fromUtf8(c.sql)));
        q.bindValue(QStringLiteral(":V"), c.valor);
        ASSERT_TRUE(q.exec()) << c.sql << " " << c.valor.toString().toStdString() << "\n"
                              << q.lastError().text().toStdString();
        int n = 0;
        while (q.next())
            ++n;
        EXPECT_EQ(n, c.linhas) << c.sql << " " << c.valor.toString().toStdString();
    }
}

TEST_F(Sql, SeparadoresDaSessao)
{
    QSqlDatabase db = banco_->conecta();
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("ALTER SESSION SET NLS_NUMERIC_CHARACTERS = '.,'")))
        << q.lastError().text().toStdString();
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT TO_CHAR(0.25), TO_CHAR(1234.5, 'FM9G990D00') FROM DUAL")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral(".25"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("1,234.50"));
    // With the point as the decimal separator a comma makes no number.
    ASSERT_TRUE(q.prepare(QStringLiteral("SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE PRECO = :P")));
    q.bindValue(QStringLiteral(":P"), QStringLiteral("0,25"));
    EXPECT_FALSE(q.exec());
    EXPECT_TRUE(q.lastError().text().startsWith(QStringLiteral("ORA-01722"))) << q.lastError().text().toStdString();
    EXPECT_FALSE(q.exec(QStringLiteral("ALTER SESSION SET NLS_NUMERIC_CHARACTERS")));
    EXPECT_TRUE(q.lastError().text().startsWith(QStringLiteral("ORA-00922")));
    // A date given no format takes the session's.
    ASSERT_TRUE(q.exec(QStringLiteral("ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY HH24:MI'")));
    ASSERT_TRUE(
        q.exec(QStringLiteral("SELECT TO_CHAR(CADASTRO) FROM KARVO_TST.PRODUTO WHERE CODIGO = 10")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("01/03/2024 08:30"));
}

// L, C and U are the session's currency symbols. Without FM the symbol takes ten characters of the width
// (1 for the sign + 10 + the format's 10 gives 21 for "L999G999D00"), and it sits next to the digits.
TEST_F(Sql, MoedaDaSessao)
{
    QSqlDatabase db = banco_->conecta();
    auto linha = [&](const char* sql) -> QString {
        QSqlQuery q(db);
        if (!q.exec(QString::fromUtf8(sql)) || !q.next())
            return QStringLiteral("erro ") + q.lastError().text().left(9);
        QStringList colunas;
        for (int i = 0; i < q.record().count(); ++i)
            colunas << q.value(i).toString();
        return colunas.join(QLatin1Char('|'));
    };
    const Caso comoBrasil[] = {
        {"SELECT TO_CHAR(1020, 'L999G999D00') FROM DUAL", "           R$1.020,00"},
        {"SELECT TO_CHAR(214.5, 'L999G999D00') FROM DUAL", "             R$214,50"},
        {"SELECT TO_CHAR(0.5, 'L999G999D00') FROM DUAL", "                R$,50"},
        {"SELECT TO_CHAR(1020, 'FML999G999D00') FROM DUAL", "R$1.020,00"},
        {"SELECT TO_CHAR(-5.5, 'FML999G990D00') FROM DUAL", "-R$5,50"},
        {"SELECT TO_CHAR(7, 'FM990D00L') FROM DUAL", "7,00R$"},
        {"SELECT TO_CHAR(1234.5, 'FMC999G999D00') FROM DUAL", "BRL1.234,50"},
        {"SELECT TO_CHAR(1234.5, 'FMU999G999D00') FROM DUAL", "R$1.234,50"},
        {"SELECT TO_CHAR(1020, '9G999') FROM DUAL", " 1.020"},
        {"SELECT TO_CHAR(COUNT(*), 'FM0G000') FROM KARVO_TST.PRODUTO", "0.003"},
        {"SELECT TO_CHAR(1, '9L9') FROM DUAL", "erro ORA-01481"},
    };
    for (const Caso& c : comoBrasil)
        EXPECT_EQ(linha(c.sql).toStdString(), c.esperado) << c.sql;

    // Another session's settings, then the ERP's procedure puts the Brazilian ones back.
    const char* const moedas = "SELECT TO_CHAR(1020, 'FML9G999D00'), TO_CHAR(1020, 'FMC9G999D00'), "
                               "TO_CHAR(1020, 'FMU9G999D00') FROM DUAL";
    EXPECT_EQ(linha("ALTER SESSION SET NLS_ISO_CURRENCY = 'NARNIA'").toStdString(), "erro ORA-12705");
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("ALTER SESSION SET NLS_CURRENCY = 'US$' NLS_ISO_CURRENCY = AMERICA "
                                      "NLS_DUAL_CURRENCY = '€' NLS_NUMERIC_CHARACTERS = '.,'")))
        << q.lastError().text().toStdString();
    EXPECT_EQ(linha(moedas), QStringLiteral("US$1,020.00|USD1,020.00|€1,020.00"));
    ASSERT_TRUE(q.exec(QStringLiteral("BEGIN KARVO.SET_NLS_PARAMETERS; END;"))) << q.lastError().text().toStdString();
    EXPECT_EQ(linha(moedas), QStringLiteral("R$1.020,00|BRL1.020,00|R$1.020,00"));
}

TEST_F(Sql, NumerosSaoDecimaisExatos)
{
    QSqlQuery q(banco_->admin());
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT 16.08 * 3, PRECO FROM KARVO_TST.PRODUTO WHERE CODIGO = 10")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("48.24"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("89.9"));
    QSqlQuery d(banco_->admin());
    ASSERT_TRUE(d.exec(QStringLiteral("SELECT PRECO FROM KARVO_TST.PRODUTO WHERE CODIGO = 20")));
    ASSERT_TRUE(d.next());
    EXPECT_EQ(d.value(0).metaType().id(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(d.value(0).toDouble(), 49.5);
}

TEST_F(Sql, ComandosDoDialeto)
{
    QSqlDatabase db = banco_->admin();
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO KARVO_TST.PRODUTO (CODIGO, DESCRICAO) VALUES (40, '')")))
        << q.lastError().text().toStdString();
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE KARVO_TST.PRODUTO P SET P.PRECO = 7 WHERE P.CODIGO = 40")));
    EXPECT_EQ(q.numRowsAffected(), 1);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM KARVO_TST.PRODUTO WHERE DESCRICAO IS NULL AND PRECO = 7")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    ASSERT_TRUE(q.exec(QStringLiteral("DELETE KARVO_TST.PRODUTO WHERE CODIGO = 40")));
    EXPECT_EQ(q.numRowsAffected(), 1);
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE KARVO_TST.TIPOS (A NUMBER(10,2), B VARCHAR2(5), C DATE)")))
        << q.lastError().text().toStdString();
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO KARVO_TST.TIPOS (A, B, C) VALUES (:A, :B, :C)")));
    q.bindValue(QStringLiteral(":A"), QStringLiteral("7.25"));
    q.bindValue(QStringLiteral(":B"), 12);
    q.bindValue(QStringLiteral(":C"), QStringLiteral("31/12/2024 23:59:00"));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT A / 5, B || 'x', C FROM KARVO_TST.TIPOS")) && q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 1.45);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("12x"));
    EXPECT_EQ(q.value(2).toDateTime(), QDateTime(QDate(2024, 12, 31), QTime(23, 59)));
    // The decimal comma becomes a number in the number column and stays as written in the text one.
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO KARVO_TST.TIPOS (A, B) VALUES (:A, :B)")));
    q.bindValue(QStringLiteral(":A"), QStringLiteral("-1,5"));
    q.bindValue(QStringLiteral(":B"), QStringLiteral("2,5"));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT A * 2, B FROM KARVO_TST.TIPOS WHERE C IS NULL")) && q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), -3);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("2,5"));
    // What is no number stays an error of its own.
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO KARVO_TST.TIPOS (A) VALUES (:A)")));
    q.bindValue(QStringLiteral(":A"), QStringLiteral("1,5,0"));
    EXPECT_FALSE(q.exec());
    EXPECT_TRUE(q.lastError().text().startsWith(QStringLiteral("ORA-01722"))) << q.lastError().text().toStdString();
}

TEST_F(Sql, RecusaOQueSoOServidorAceita)
{
    const Caso casos[] = {
        {"SELECT CODIGO::text FROM KARVO_TST.PRODUTO", "ORA-00911"},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO LIMIT 1", "ORA-00933"},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE DESCRICAO ILIKE 'p%'", "ORA-00920"},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE TRUE", "ORA-00904"},
        {"SELECT P.CODIGO FROM KARVO_TST.PRODUTO AS P", "ORA-00933"},
        {"SELECT 1", "ORA-00923"},
        {"SELECT 1 FROM DUAL UNION SELECT 2", "ORA-00923"},
        {"SELECT NOW() FROM DUAL", "ORA-00904"},
        {"SELECT STRING_AGG(DESCRICAO, ',') FROM KARVO_TST.PRODUTO", "ORA-00904"},
        {"SELECT * FROM KARVO_TST.NAO_EXISTE", "ORA-00942"},
        {"SELECT NAO_EXISTE FROM KARVO_TST.PRODUTO", "ORA-00904"},
        {"SELECT 'aberto FROM DUAL", "ORA-01756"},
        {"SELECT 1/0 FROM DUAL", "ORA-01476"},
        {"SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE CODIGO = :FALTA", "ORA-01008"},
        {"SELECT CODIGO ROWID FROM KARVO_TST.PRODUTO", "ORA-00923"},
        {"SELECT CADASTRO - 'abc' FROM KARVO_TST.PRODUTO", "ORA-01843"},
        {"SELECT TO_CHAR('01/02/2024', 'DD/MM/YYYY') FROM DUAL", "ORA-01722"},
    };
    QSqlDatabase db = banco_->admin();
    for (const Caso& c : casos) {
        QSqlQuery q(db);
        EXPECT_FALSE(q.exec(QString::fromUtf8(c.sql))) << c.sql;
        EXPECT_TRUE(q.lastError().text().startsWith(QString::fromUtf8(c.esperado)))
            << c.sql << "\n"
            << q.lastError().text().toStdString();
    }
}

} // namespace
} // namespace karvo::test

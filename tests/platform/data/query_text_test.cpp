// The placeholder scan and the parameter list of a query's text.
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/values/errors.h"

#include <gtest/gtest.h>

using namespace karvo;

// Traduz turns the program's SQL into text the driver can bind: each row gives the input, the text
// expected back and the names found, one entry per placeholder, in order and as spelled in the
// source. A name repeated in another case takes the spelling sent first, so :A and :a both go out
// as :A.
TEST(QueryText, OwnPlaceholderScan)
{
    // Quotes, colons and question marks inside comments become spaces, while literals and quoted
    // identifiers stay as they are. A doubled colon yields one plain colon, and := is no
    // placeholder. Quoted, accented or overlong names are sent as P_n: the 32-character name is
    // replaced, the 30-character one is kept. The number skips names already in the text in any
    // case, so :p_1 pushes "a b" to P_2, and "A B" shares it.
    struct Caso {
        const char* sql;
        const char* limpo;
        std::vector<QString> ocorrencias;
    } casos[] = {
        {"select * from t where a = :A and b = :a", "select * from t where a = :A and b = :A", {"A", "a"}},
        {"select 1 from dual -- it's :x\nwhere a = :p", "select 1 from dual -- it s  x\nwhere a = :p", {"p"}},
        {"/* :nao? */ select ':literal' from dual where x = :sim",
            "/*  nao  */ select ':literal' from dual where x = :sim", {"sim"}},
        {"select 'it''s :x' from dual", "select 'it''s :x' from dual", {}},
        {"select a::b from dual", "select a:b from dual", {}},
        {"where p = :\"preço unitário\" and q = :Preço", "where p = :P_1 and q = :P_2", {"preço unitário", "Preço"}},
        {"where a = :\"a b\" or b = :p_1 or c = :\"A B\"", "where a = :P_2 or b = :p_1 or c = :P_2",
            {"a b", "p_1", "A B"}},
        {"where k = :OLD_ID_PEDIDO_DISTR_REDE_ENTREGA and j = :ID_PEDIDO_DISTRIBUICAO_REDE_XY",
            "where k = :P_1 and j = :ID_PEDIDO_DISTRIBUICAO_REDE_XY",
            {"OLD_ID_PEDIDO_DISTR_REDE_ENTREGA", "ID_PEDIDO_DISTRIBUICAO_REDE_XY"}},
        {"begin x := :v; end;", "begin x := :v; end;", {"v"}},
        {"select \"col:x\" from t where k = :1", "select \"col:x\" from t where k = :1", {"1"}},
    };
    for (const auto& c : casos) {
        TQuery::Texto t = TQuery::Traduz(QString::fromUtf8(c.sql));
        EXPECT_EQ(t.sql, QString::fromUtf8(c.limpo)) << c.sql;
        // The original names must survive here, since P_1 in the sent text no longer tells which
        // parameter it stands for.
        EXPECT_EQ(t.ocorrencias, c.ocorrencias) << c.sql;
        EXPECT_FALSE(t.vazio);
    }
    // With only comments and line breaks there is no statement to run, which vazio reports.
    EXPECT_TRUE(TQuery::Traduz(QStringLiteral("/* nada */\r\n -- nada\r\n")).vazio);
}

TEST(QueryText, ParametersRepeatAndSurviveAChangeOfTheText)
{
    TQuery q;
    q.SQL().Add(QStringLiteral("select :A, :b from dual where c = :a"));
    // Three placeholders give two parameters, because :A and :a are one name.
    EXPECT_EQ(q.Params().Count(), 2);
    q.ParamByName(QStringLiteral("a")).SetAsInteger(5);
    q.ParamByName(QStringLiteral("B")).SetAsString(QString());
    EXPECT_TRUE(q.ParamByName(QStringLiteral("b")).IsNull()); // empty text binds NULL
    // The address is kept to show below that the parameter is the same object after the text
    // changes, not a copy with an equal value.
    TParam* antes = &q.ParamByName(QStringLiteral("A"));
    q.SQL().Clear();
    q.SQL().Add(QStringLiteral("select :a from dual"));
    q.SQL().Add(QStringLiteral("where c = :C"));
    // The list now holds A and C: b left with the old text, A kept its 5, and C starts out null.
    EXPECT_EQ(q.Params().Count(), 2);
    EXPECT_EQ(&q.ParamByName(QStringLiteral("A")), antes);
    EXPECT_EQ(q.ParamByName(QStringLiteral("A")).AsInteger(), 5);
    EXPECT_TRUE(q.ParamByName(QStringLiteral("c")).IsNull());
    EXPECT_THROW(q.ParamByName(QStringLiteral("b")), EDatabaseError);
    // FindParam takes the name with its leading colon, and in any case.
    EXPECT_EQ(q.Params().FindParam(QStringLiteral(":c")), &q.ParamByName(QStringLiteral("C")));
}

// The role's password is one quoted token whatever it holds, up to 30 bytes of UTF-8; what a quoted
// identifier cannot hold is refused, and the message never carries the password.
TEST(QueryText, ComandoAtivaPapelQuotesThePasswordOrRefusesIt)
{
    const QString trintaBytes = QString(15, QChar(0xE7)); // "ç" is two bytes: 30
    // Apostrophes, semicolons and outer spaces must come through unchanged between the double
    // quotes.
    const struct {
        QString senha;
        QString comando;
    } aceitas[] = {
        {QStringLiteral("k'7"), QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY \"k'7\"")},
        {QStringLiteral("k7;drop"), QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY \"k7;drop\"")},
        {QStringLiteral(" k 7 "), QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY \" k 7 \"")},
        {QString::fromUtf8("s\u1EBDnh\u00E1\u20AC"),
            QString::fromUtf8("SET ROLE KARVO_USER IDENTIFIED BY \"s\u1EBDnh\u00E1\u20AC\"")},
        {trintaBytes, QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY \"") + trintaBytes + u'"'},
        {QString(30, u'k'), QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY \"") + QString(30, u'k') + u'"'},
    };
    for (const auto& a : aceitas)
        EXPECT_EQ(ComandoAtivaPapel(QStringLiteral("KARVO_USER"), a.senha), a.comando);
    // The limit counts bytes, not characters: the first two have only 16 and 15 characters but 31
    // bytes each.
    const struct {
        QString senha;
        QString mensagem;
    } recusadas[] = {
        {trintaBytes + u'x', QStringLiteral("A senha do papel da aplicação não pode passar de 30 bytes.")},
        {QString(14, QChar(0xE7)) + QString::fromUtf8("\u20AC"),
            QStringLiteral("A senha do papel da aplicação não pode passar de 30 bytes.")}, // 28 + 3 bytes
        {QString(31, u'k'), QStringLiteral("A senha do papel da aplicação não pode passar de 30 bytes.")},
        {QStringLiteral("k7\"; x"), QStringLiteral("A senha do papel da aplicação não pode conter aspas duplas.")},
        {QString(), QStringLiteral("A senha do papel da aplicação não está configurada.")},
    };
    for (const auto& r : recusadas) {
        try {
            ComandoAtivaPapel(QStringLiteral("KARVO_USER"), r.senha);
            // Reached only when nothing was thrown; the failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << r.senha.toStdString();
        } catch (const Exception& e) {
            // Comparing the whole message leaves no room for the password to appear in it.
            EXPECT_EQ(e.Message(), r.mensagem);
        }
    }
}

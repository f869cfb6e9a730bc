/*
 * Pins down the exact results of the text, date, rounding and folder helpers, mostly as pairs of
 * input and expected output. The cases favour the edges: empty text, negative counts, widths that
 * are too small, ties in rounding and null conditions. Helpers that look alike can follow
 * different rules, as the two rounding functions do, so a change in one should not be copied to
 * the other.
 */
#include "shell/banco.h"
#include "shell/texto.h"

#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

using namespace karvo;

TEST(Texto, AlinhaDireitaTrimsFirstAndNeverCuts)
{
    struct Caso {
        const char* texto;
        int tamanho;
        const char* esperado;
    } casos[] = {
        {"  12345", 8, "   12345"}, // the blanks passed in do not count
        {"1234567890", 8, "1234567890"},
        {"123.456,78", 15, "     123.456,78"},
        {"123.456,78", 5, "123.456,78"},
        {"\t1 ", 4, "  \t1"}, // a tab is an ordinary character
        {"", 3, "   "},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AlinhaDireita(QString::fromUtf8(c.texto), c.tamanho), QString::fromUtf8(c.esperado)) << c.texto;
}

TEST(Texto, BlanksAreTheSpaceCharacterOnly)
{
    EXPECT_EQ(TiraEspacosEsquerda(QStringLiteral("    abc ")), QStringLiteral("abc "));
    EXPECT_EQ(TiraEspacosDireita(QStringLiteral(" abc   ")), QStringLiteral(" abc"));
    EXPECT_EQ(TiraEspacos(QStringLiteral("\t abc \n")), QStringLiteral("\t abc \n"));
    EXPECT_EQ(TiraEspacos(QStringLiteral("  \tabc  ")), QStringLiteral("\tabc"));
    EXPECT_EQ(TiraEspacos(QStringLiteral("   ")), QString());
    // Only the digits 0 to 9 are kept; "½" is dropped although Unicode classes it as a number.
    EXPECT_EQ(SomenteNumeros(QStringLiteral("CNPJ 12.345/0001-99 ½")), QStringLiteral("12345000199"));
}

TEST(Texto, Replicas)
{
    EXPECT_EQ(ReplicaCaractere(u'*', 0), QString());
    EXPECT_EQ(ReplicaCaractere(u'-', -3), QString());
    EXPECT_EQ(ReplicaCaractere(u'x', 3), QStringLiteral("xxx"));
    EXPECT_EQ(ReplicaTexto(QStringLiteral("ab"), 3), QStringLiteral("ababab"));
    EXPECT_EQ(ReplicaTexto(QStringLiteral("ab"), -1), QString());
}

TEST(Texto, JustificaTexto)
{
    // Text wider than the column is cut, and a single word is not padded. Missing blanks are not
    // always shared evenly: "a b c" needs 4 more to reach 9, and the first gap gets 1 while the
    // last gets 3.
    struct Caso {
        const char* texto;
        int largura;
        const char* esperado;
    } casos[] = {
        {"a b c", 9, "a  b    c"},
        {"abc", 10, "abc"},
        {"abcdef", 4, "abcd"},
        {"um dois", 7, "um dois"},
        {"um dois tres", 14, "um  dois  tres"},
        {"a b", 6, "a    b"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(JustificaTexto(QString::fromUtf8(c.texto), c.largura), QString::fromUtf8(c.esperado)) << c.texto;
}

TEST(Texto, MesesDatasEArredondamento)
{
    EXPECT_EQ(NomeMes(3), QStringLiteral("Março"));
    EXPECT_EQ(NomeMes(12), QStringLiteral("Dezembro"));
    EXPECT_EQ(NomeMes(13), QString());
    TDateTime d = EncodeDate(2024, 3, 15) + EncodeTime(14, 30, 5, 250).Value();
    TDataHora h = DecodificaDataHora(d);
    EXPECT_EQ(h.ano, 2024);
    EXPECT_EQ(h.mes, 3);
    EXPECT_EQ(h.dia, 15);
    EXPECT_EQ(h.hora, 14);
    EXPECT_EQ(h.minuto, 30);
    EXPECT_EQ(h.segundo, 5);
    EXPECT_EQ(h.milissegundo, 250);
    // The time of day goes as well: d is at 14:30:05.250 and the result equals the bare date.
    EXPECT_EQ(PrimeiroDiaMes(d), EncodeDate(2024, 3, 1));
    // The first argument is the number of decimals. Ties go to the even digit, so 2.5 gives 2 and
    // 3.5 gives 4.
    EXPECT_EQ(Arredonda(0, 2.5), 2);
    EXPECT_EQ(Arredonda(0, 3.5), 4);
    EXPECT_EQ(Arredonda(1, 0.25), 0.2);
    EXPECT_EQ(Arredonda(2, 16.085), 16.08);
    // 10000 raw units make one. The results match adding a half and then dropping the fraction
    // toward zero: 2.5 becomes 3.0 and gives 3, while -2.7 becomes -2.2 and gives -2.
    EXPECT_EQ(ArredondaInteiro(Money::fromRaw(24999)), 2);
    EXPECT_EQ(ArredondaInteiro(Money::fromRaw(25000)), 3);
    EXPECT_EQ(ArredondaInteiro(Money::fromRaw(-25000)), -2);
    EXPECT_EQ(ArredondaInteiro(Money::fromRaw(-27000)), -2);
}

TEST(Texto, SubstituiTodosEmUmaPassada)
{
    // Inserted text is not searched again; otherwise replacing "a" with "aa" would never end. An
    // empty search text, below, changes nothing.
    EXPECT_EQ(
        SubstituiTodos(QStringLiteral("a-a-a"), QStringLiteral("a"), QStringLiteral("aa")), QStringLiteral("aa-aa-aa"));
    EXPECT_EQ(SubstituiTodos(
                  QStringLiteral("/*FILTRO*/ x /*FILTRO*/"), QStringLiteral("/*FILTRO*/"), QStringLiteral("AND 1=1")),
        QStringLiteral("AND 1=1 x AND 1=1"));
    EXPECT_EQ(SubstituiTodos(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
    EXPECT_EQ(SubstituiTodos(QStringLiteral("Abc"), QStringLiteral("a"), QStringLiteral("x")), QStringLiteral("Abc"));
}

TEST(Texto, TextoEmUmaLinha)
{
    // Lines are trimmed and joined with a blank; the empty line in the middle adds a blank of its
    // own, hence the two.
    EXPECT_EQ(
        TextoEmUmaLinha(QStringLiteral("  linha um \r\n\r\n linha dois\r\n")), QStringLiteral("linha um  linha dois"));
    EXPECT_EQ(TextoEmUmaLinha(QStringLiteral("só")), QStringLiteral("só"));
}

TEST(Texto, IIf)
{
    EXPECT_EQ(IIf(true, 1, 2).toInt(), 1);
    EXPECT_EQ(IIf(0, 1, 2).toInt(), 2);
    EXPECT_EQ(IIf(QStringLiteral("True"), 1, 2).toInt(), 1);
    // A null condition is an error, not false.
    EXPECT_THROW(IIf(QVariant(), 1, 2), EConvertError);
}

TEST(Texto, DiretorioTemporarioIsPrivateToTheUser)
{
    QString d = DiretorioTemporario();
    ASSERT_TRUE(d.endsWith(u'/'));
    QFileInfo info(d);
    EXPECT_TRUE(info.isDir());
    // Masks out the owner's bits, so only rights given to the group or to others can fail the
    // check.
    EXPECT_EQ(info.permissions()
            & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
                | QFileDevice::ExeGroup | QFileDevice::ExeOther),
        QFileDevice::Permissions());
    EXPECT_EQ(DiretorioTemporario(), d);
}

// The delivery-date limit after a header is posted.
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "tests/support/pedidos/lista_de_teste.h"

#include <gtest/gtest.h>

using namespace karvo;

namespace {

// Posts 100101 issued on `emissao` for delivery on `entrega`; the message of a refusal, or empty.
QString Entrega(test::ListaDeTeste& t, TDateTime emissao, TDateTime entrega)
{
    // The order is looked up again on every call, so one test can post it several times with other
    // dates, each edit starting from a new search.
    t.pesquisa(QStringLiteral("100101"));
    t.MainTable.Edit();
    t.campo("DATA_EMISSAO").SetAsDateTime(emissao);
    t.campo("DATA_ENTREGA").SetAsDateTime(entrega);
    // Cleared after the dates are set and just before the post, so that the last message read in
    // the catch belongs to this post.
    t.sessao.mensagens.clear();
    // Only EAbort counts as a refusal; another exception leaves the helper and fails the test.
    try {
        t.MainTable.Post();
    } catch (const EAbort&) {
        return t.sessao.mensagens.last();
    }
    return {};
}

} // namespace

TEST(AposGravar, CalendarDays)
{
    test::ListaDeTeste t;
    // The limit is checked only with this flag on: the last test turns it off and a delivery
    // thirty days ahead passes.
    t.detalhe.dataEntregaMarcada = true;
    t.sessao.sql(QStringLiteral("update karvo_ven.parametros set dias_maximo_entrega = 3 where codigo_empresa = 1"));
    t.lista.AbreParametros(1);
    const TDateTime dia10 = EncodeDate(2027, 3, 10);
    // 10 March 2027 is a Wednesday, so three days on is Saturday the 13th: the weekend counts, and
    // the 14th is the first day refused.
    EXPECT_EQ(Entrega(t, dia10, dia10 + 3), QString());
    EXPECT_TRUE(t.detalhe.tabelaTravada);
    EXPECT_EQ(Entrega(t, dia10, dia10 + 4),
        QStringLiteral("Data de Entrega ultrapassou o limite permitido de 3 dias! Verificar o Parametro \"Dias Máximo "
                       "Entrega\" nos cadastro de Parametro Comercial!"));
    EXPECT_EQ(t.MainTable.State(), TDataSetState::dsBrowse); // the row stays posted: the save fails on it
    // A delivery before the emission is refused too, whatever the limit; only the presence of a
    // message is checked, not its words.
    EXPECT_FALSE(Entrega(t, dia10, dia10 - 1).isEmpty());
}

TEST(AposGravar, BusinessDaysSkipTheWeekendAndHolidays)
{
    test::ListaDeTeste t;
    t.detalhe.dataEntregaMarcada = true;
    t.sessao.sql(
        QStringLiteral("update karvo_ven.parametros set dias_maximo_entrega = 2, tipo_dias_maximo_entrega = 'U'"
                       " where codigo_empresa = 1"));
    t.lista.AbreParametros(1);
    const TDateTime sexta = EncodeDate(2027, 1, 8);
    // From Friday the 8th, Monday is day one and Tuesday the 12th is day two, four calendar days
    // on.
    EXPECT_EQ(Entrega(t, sexta, sexta + 4), QString()); // Tuesday
    EXPECT_TRUE(Entrega(t, sexta, sexta + 5).contains(QStringLiteral("de 2 dias úteis!")));
    const TDateTime antesDoCarnaval = EncodeDate(2027, 2, 5); // a Friday; Monday and Tuesday are holidays
    // The weekend and both holidays are skipped, so Wednesday the 10th is day one and Thursday the
    // 11th day two.
    EXPECT_EQ(Entrega(t, antesDoCarnaval, antesDoCarnaval + 6), QString());
    EXPECT_FALSE(Entrega(t, antesDoCarnaval, antesDoCarnaval + 7).isEmpty());
}

TEST(AposGravar, WithoutALimitOnlyTheEmissionDayAndAnUntickedBoxMovesTheFocus)
{
    test::ListaDeTeste t;
    t.detalhe.dataEntregaMarcada = true;
    t.sessao.sql(QStringLiteral("update karvo_ven.parametros set dias_maximo_entrega = null where codigo_empresa = 1"));
    t.lista.AbreParametros(1);
    const TDateTime dia = EncodeDate(2027, 3, 10);
    EXPECT_EQ(Entrega(t, dia, dia), QString());
    // A null limit leaves the number in the message blank, hence the two spaces before "dias".
    EXPECT_EQ(Entrega(t, dia, dia + 1),
        QStringLiteral("Data de Entrega ultrapassou o limite permitido de  dias! Verificar o Parametro \"Dias Máximo "
                       "Entrega\" nos cadastro de Parametro Comercial!"));
    t.detalhe.dataEntregaMarcada = false;
    EXPECT_EQ(Entrega(t, dia, dia + 30), QString());
    EXPECT_TRUE(t.detalhe.focouAposGravar);
}

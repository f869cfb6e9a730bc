// A new header row: its number, its defaults and the alerts about the agent's old orders.
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "tests/support/pedidos/lista_de_teste.h"

#include <gtest/gtest.h>

using namespace karvo;

// The defaults are read from the row while it is still being inserted; both rows are cancelled, so
// no order is posted here.
TEST(NovoPedido, NumberAndDefaults)
{
    test::ListaDeTeste t;
    t.pesquisa();
    t.MainTable.Insert();
    const TDateTime hoje = DateOf(DataHoraServidor());
    // The number is compared literally, so nothing may draw from this sequence between the setup
    // of the test data and this insert.
    EXPECT_EQ(t.campo("SEQUENCIAL_PEDIDO").AsString(), QStringLiteral("100119")); // the shared sequence
    EXPECT_EQ(t.campo("NUMERO_PEDIDO").AsString(), t.campo("SEQUENCIAL_PEDIDO").AsString());
    EXPECT_EQ(t.campo("CODIGO_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(t.campo("USUARIO_DIGITACAO").AsString(), t.sessao.usuario());
    EXPECT_EQ(t.campo("SITUACAO").AsString(), QStringLiteral("A"));
    EXPECT_EQ(t.campo("MERCADO").AsString(), QStringLiteral("I"));
    EXPECT_EQ(t.campo("SITUACAO_PED").AsString(), QStringLiteral("Incompleto"));
    EXPECT_EQ(t.campo("DATA_EMISSAO").AsDateTime(), hoje);
    EXPECT_EQ(t.campo("DATA_CHEGADA").AsDateTime(), hoje);
    EXPECT_EQ(t.campo("TIPO_FRETE").AsString(), QStringLiteral("C"));
    EXPECT_EQ(t.campo("CODIGO_MODALIDADE_FRETE").AsInteger(), 0); // the company's default
    // Without a team or region in the quick search, the region becomes 0 while the team id stays
    // null.
    EXPECT_EQ(t.campo("SEQUENCIAL_REGIAO_VENDA").AsInteger(), 0);
    EXPECT_TRUE(t.campo("ID_EQUIPE_VENDA").IsNull());
    EXPECT_TRUE(t.campo("ORIGEM").IsNull());
    EXPECT_EQ(t.campo("FECHADO").AsInteger(), 0);
    EXPECT_EQ(t.campo("DESCRICAO_CARTAO_SITUACAO").AsString(), QStringLiteral("Aguardando geração do link."));
    EXPECT_TRUE(t.detalhe.agenteHabilitado);
    t.MainTable.Cancel();
    // The number is drawn by Insert itself and Cancel does not give it back: 100119 is lost and
    // the next row takes 100120.
    t.MainTable.Insert(); // an abandoned order leaves a gap
    EXPECT_EQ(t.campo("SEQUENCIAL_PEDIDO").AsString(), QStringLiteral("100120"));
    t.MainTable.Cancel();
}

TEST(NovoPedido, EmissionDateFollowsAFuturePeriodOnly)
{
    test::ListaDeTeste t;
    t.pesquisa();
    const TDateTime hoje = DateOf(DataHoraServidor());
    // A period that starts tomorrow moves the emission date to tomorrow; one that started five
    // days ago is ignored and today is used, so a new order is not dated in the past.
    t.data = hoje + 1;
    t.MainTable.Insert();
    EXPECT_EQ(t.campo("DATA_EMISSAO").AsDateTime(), hoje + 1);
    t.MainTable.Cancel();
    t.data = hoje - 5;
    t.MainTable.Insert();
    EXPECT_EQ(t.campo("DATA_EMISSAO").AsDateTime(), hoje);
    t.MainTable.Cancel();
}

TEST(NovoPedido, TeamAndRegionOfTheQuickSearch)
{
    test::ListaDeTeste t(QStringLiteral("ANA"), 2); // the branch works by sales team, with its own sequence
    t.pesquisa();
    // The code is given with spaces around it on purpose: the row must hold a trimmed "33".
    t.eqpVenda = QStringLiteral(" 33 ");
    t.descricaoEquipe = QStringLiteral("EQUIPE INTERIOR");
    t.regVenda = QStringLiteral("802");
    t.nomeRegiao = QStringLiteral("SUDOESTE GOIANO");
    t.MainTable.Insert();
    EXPECT_EQ(t.campo("SEQUENCIAL_PEDIDO").AsString(), QStringLiteral("200004"));
    EXPECT_EQ(t.campo("CODIGO_EQUIPE_VENDA").AsString(), QStringLiteral("33"));
    // The id is not among the values set above, so it has to be found from team code 33.
    EXPECT_EQ(t.campo("ID_EQUIPE_VENDA").AsInteger(), 1303);
    EXPECT_EQ(t.campo("DESCRICAO_EQUIPE_VENDA").AsString(), QStringLiteral("EQUIPE INTERIOR"));
    EXPECT_EQ(t.campo("SEQUENCIAL_REGIAO_VENDA").AsInteger(), 802);
    EXPECT_EQ(t.campo("REGIAO_VENDA").AsString(), QStringLiteral("SUDOESTE GOIANO"));
    EXPECT_EQ(t.campo("CODIGO_MODALIDADE_FRETE").AsInteger(), 1);
    t.MainTable.Cancel();
    // Both "0" and an empty text mean that no team was chosen, and both must leave the code and
    // the id null, not 0. The text streamed after each check tells which case failed.
    for (const char* semEquipe : {"0", ""}) {
        t.eqpVenda = QString::fromLatin1(semEquipe);
        t.MainTable.Insert();
        EXPECT_TRUE(t.campo("CODIGO_EQUIPE_VENDA").IsNull()) << semEquipe;
        EXPECT_TRUE(t.campo("ID_EQUIPE_VENDA").IsNull()) << semEquipe;
        t.MainTable.Cancel();
    }
}

TEST(NovoPedido, ControlledNumberingWritesTheTrailAtOnce)
{
    test::ListaDeTeste t;
    t.sessao.sql(QStringLiteral("update karvo.config_karvo set controla_numeracao_pedido = 1"));
    // Mostra comes after the update, so that the list is shown with the numbering control already
    // on.
    t.lista.Mostra();
    t.pesquisa();
    t.MainTable.Insert();
    // The number is kept before Cancel discards the row, because the query below needs it to find
    // the trail.
    const QString pedido = t.campo("SEQUENCIAL_PEDIDO").AsString();
    t.MainTable.Cancel();
    // The order was cancelled and never posted, yet its trail row is counted: it must be written
    // during Insert, so that even an abandoned number is accounted for.
    EXPECT_EQ(
        t.sessao.conta(QStringLiteral("karvo_ven.ocorrencia_pedido where sequencial_pedido = %1 and codigo_empresa = 1"
                                      " and status_pedido = 0 and usuario_ult_alt_pedido = '%2'")
                           .arg(pedido, t.sessao.usuario())),
        1);
}

TEST(NovoPedido, MissingSequenceAbandonsTheInsert)
{
    test::ListaDeTeste t;
    // The name of the sequence is data of the company, so pointing it at one that does not exist
    // is enough to make Insert fail while it draws the number.
    t.sessao.sql(QStringLiteral(
        "update karvo_ven.parametros set sq_pedido = 'KARVO_VEN.SQ_NAO_EXISTE' where codigo_empresa = 1"));
    t.pesquisa();
    try {
        t.MainTable.Insert();
        // FAIL records the failure and returns from the test, so reaching it does not run the
        // catch below. The text is read from the exception itself, not from the session's
        // messages.
        FAIL() << "inserted without a sequence";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Sequence KARVO_VEN.SQ_NAO_EXISTE não existe!"));
    }
}

TEST(NovoPedido, AlertsAboutTheAgentsOldOrders)
{
    // The alerts depend on who is logged in: order 100114, changed further down, is the one that
    // raises them for this login.
    test::ListaDeTeste t(QStringLiteral("BRUNO"));
    t.pesquisa();
    t.MainTable.Insert(); // his order of three days ago, not on a loading list, delivers in five days
    t.MainTable.Cancel();
    // An ASSERT, because the lines below index the list. The order matters as well: the alert
    // about pending orders comes before the one about future deliveries.
    ASSERT_EQ(t.sessao.mensagens.size(), 2);
    EXPECT_EQ(t.sessao.mensagens[0],
        QStringLiteral("Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as "
                       "infromações. Não havendo atualizações o pedido será cancelado em 20 dias!"));
    EXPECT_EQ(t.sessao.mensagens[1],
        QStringLiteral("Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, verifique os "
                       "pedidos para evitar futuros problemas!"));

    t.sessao.mensagens.clear();
    // Moving the delivery thirty days back changes both alerts at once: the days left stop at 0
    // instead of going negative, and the alert about future deliveries is no longer raised.
    t.sessao.sql(QStringLiteral(
        "update karvo_ven.pedido set data_entrega = current_date - 30 where sequencial_pedido = 100114"));
    t.MainTable.Insert(); // its cancellation date passed: never below 0 days; no future delivery any more
    t.MainTable.Cancel();
    ASSERT_EQ(t.sessao.mensagens.size(), 1);
    EXPECT_TRUE(t.sessao.mensagens[0].endsWith(QStringLiteral("será cancelado em 0 dias!")));

    t.sessao.mensagens.clear();
    // With automatic cancellation off, the alert about pending orders still appears but loses its
    // sentence on the days left. Comparing the whole list also shows that no other message came.
    t.sessao.sql(
        QStringLiteral("update karvo_ven.parametros set cancelar_aut_pedidos = 0, emitir_alert_pedido_dt_futura = 0"
                       " where codigo_empresa = 1"));
    // The parameters are opened again after the update, before the insert that has to follow them.
    t.lista.AbreParametros(1);
    t.MainTable.Insert();
    t.MainTable.Cancel();
    EXPECT_EQ(t.sessao.mensagens,
        QStringList{QStringLiteral("Atenção! Existem pedidos pendentes digitados em dias "
                                   "anteriores, verifique para atualizar as infromações.")});
}

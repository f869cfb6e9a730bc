// The customer's registry situation and the order's reserved invoice number.
#include "platform/values/errors.h"
#include "tests/support/pedidos/lista_de_teste.h"

#include <gtest/gtest.h>

using namespace karvo;

// Covers how each registry result becomes the answered letter and what it leaves in the database.
// Results 0, 2 and -1 answer H and record one occurrence, 1 answers B and adds a block, while 9
// and 5 answer N and write nothing. The last row pairs a failed query with result 0: the answer is
// N, not the H that 0 gives otherwise, so failure takes precedence over the result.
TEST(SituacaoSefaz, AnswersAndWhatTheyRecord)
{
    struct Caso {
        int resultado;
        // When true, the registry query itself fails and resultado must not decide the answer.
        bool falha;
        const char* letra;
        // Expected numbers of rows matching the two conditions counted below, for this one call.
        int ocorrencias, bloqueios;
    } casos[] = {
        {0, false, "H", 1, 0},
        {1, false, "B", 1, 1},
        {2, false, "H", 1, 0},
        {-1, false, "H", 1, 0},
        {9, false, "N", 0, 0},
        {5, false, "N", 0, 0},
        {0, true, "N", 0, 0},
    };
    // A new fixture for each case keeps the counts independent: several cases expect exactly one
    // row for the same customer, which would not hold if rows carried over from the case before.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resultado);
        test::ListaDeTeste t;
        t.cadastro->resultado = c.resultado;
        t.cadastro->falha = c.falha;
        EXPECT_EQ(t.lista.SituacaoSefazCliente(30002, 1), QString::fromLatin1(c.letra));
        // The stored file must contain cStat 111 whichever result is recorded. In LIKE an
        // underscore stands for exactly one character, so the file name has to be the formatted
        // CNPJ, then eight characters, then .xml.
        EXPECT_EQ(t.sessao.conta(
                      QStringLiteral("karvo_fin.ocorrencia_cliente where codigo_cliente = 30002 and tipo_consulta = 'Z'"
                                     " and historico = 'Consulta Automática Sefaz' and arquivo like '%<cStat>111%'"
                                     " and nome_arquivo like '25.814.736/0001-24________.xml'")),
            c.ocorrencias);
        // Only result 1 writes the block, with tipo_motivo 7. The customer passes from consulted
        // to blocked inside the same call, with no post of an order.
        EXPECT_EQ(t.sessao.conta(
                      QStringLiteral("karvo_fin.historico_bloqueio_cliente where codigo_cliente = 30002 and tipo = 'B'"
                                     " and tipo_motivo = 7 and motivo = 'NEGATIVADO - INATIVO NA SEFAZ'")),
            c.bloqueios);
    }
}

TEST(SituacaoSefaz, APersonIsEnabledWithoutAQuery)
{
    test::ListaDeTeste t;
    EXPECT_EQ(t.lista.SituacaoSefazCliente(30007, 1), QStringLiteral("H"));
    // H is also what result 0 answers, so the letter alone would not prove that the registry was
    // left out; the query counter does.
    EXPECT_EQ(t.cadastro->consultas, 0);
    EXPECT_EQ(t.sessao.conta(QStringLiteral("karvo_fin.ocorrencia_cliente")), 0);
}

TEST(SituacaoSefaz, WithoutTheRegistryQueryTheSaveGoesOnAsNotConsulted)
{
    test::ListaDeTeste t;
    t.lista.F_SEFAZ = pedidos::CriaConsultaCadastro()(); // the module's own, while no registry query is built in
    t.detalhe.consultaSefaz = true;
    t.pesquisa(QStringLiteral("100101"));
    t.MainTable.Edit();
    t.campo("CODIGO_CLIENTE").SetAsInteger(30001); // unchanged value: no new query
    t.MainTable.Post();
    // The first post asks nothing, because assigning the customer the order already has doesn't
    // count as a change.
    EXPECT_TRUE(t.detalhe.situacoesSefaz.isEmpty());
    t.MainTable.Edit();
    // Order 100101 comes with category 401, so 404 is a real change and makes the next post
    // consult the registry.
    t.campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(404);
    t.MainTable.Post();
    // The post neither throws nor leaves the field empty: N is stored as the situation. The list
    // holds a single entry after two posts, which shows that only the second one consulted.
    EXPECT_EQ(t.campo("SITUACAO_SINTEGRA").AsString(), QStringLiteral("N"));
    EXPECT_EQ(t.detalhe.situacoesSefaz, QStringList{QStringLiteral("Não foi possível consultar...")});
}

TEST(NumeroReservado, OneReservationAnOrderAndNoNumberTwice)
{
    test::ListaDeTeste t;
    t.detalhe.numeroReservado = true;
    t.pesquisa(QStringLiteral("100101"));
    t.MainTable.Edit();
    t.campo("NUMERO_RESERVADO_NOTA").SetAsInteger(15300);
    // A number without a series is refused at the post itself, before any reservation is written.
    EXPECT_THROW(t.MainTable.Post(), EAbort);
    EXPECT_EQ(t.sessao.mensagens.last(),
        QStringLiteral("O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série "
                       "está vazio! Por Favor Verifique!"));
    // The refused post left the dataset in edit, so the series can be completed without another
    // Edit.
    t.campo("SERIE_RESERVADO_NOTA").SetAsString(QStringLiteral("1"));
    t.grava();
    // Saving again with nothing changed must not add a second row; the count of 1 below covers
    // both saves.
    t.MainTable.Edit();
    t.grava();
    // A reservation is a range of one number, 15300 to 15300, tied to the order by its key and by
    // the text in motivo.
    const QString reserva = QStringLiteral("karvo_mat.inutilizacao_nfe where sequencial_pedido = 100101 and serie = '1'"
                                           " and numero_inicial = 15300 and numero_final = 15300 and codigo_empresa = 1"
                                           " and motivo = 'Numeração Reservada para o Pedido 100101'");
    EXPECT_EQ(t.sessao.conta(reserva), 1);

    t.pesquisa(QStringLiteral("100102"));
    t.MainTable.Edit();
    t.campo("NUMERO_RESERVADO_NOTA").SetAsInteger(15300);
    t.campo("SERIE_RESERVADO_NOTA").SetAsString(QStringLiteral("1"));
    // The number is complete this time, so the refusal comes from the row order 100101 holds. The
    // message is built around that row's motivo, which is how the user learns which order has the
    // number.
    EXPECT_THROW(t.grava(), EAbort);
    EXPECT_EQ(t.sessao.mensagens.last(),
        QStringLiteral(
            "Numeração de Nota Fiscal Reservada não permitida! Numeração Reservada para o Pedido 100101! Verifique!"));
    t.campo("SERIE_RESERVADO_NOTA").SetAsString(QStringLiteral("2")); // another series takes the same number
    t.grava();
    EXPECT_EQ(t.sessao.conta(QStringLiteral("karvo_mat.inutilizacao_nfe where numero_inicial = 15300")), 2);

    t.sessao.sql(
        QStringLiteral("update karvo_mat.inutilizacao_nfe set motivo = null where sequencial_pedido = 100101"));
    t.MainTable.Edit();
    t.campo("SERIE_RESERVADO_NOTA").SetAsString(QStringLiteral("1"));
    EXPECT_THROW(t.grava(), EAbort); // a reservation without a reason still holds its number
    // With motivo null the middle of the message is empty, which leaves the two exclamation marks
    // side by side.
    EXPECT_EQ(
        t.sessao.mensagens.last(), QStringLiteral("Numeração de Nota Fiscal Reservada não permitida! ! Verifique!"));
    t.MainTable.Cancel();
    // The refused change to series 1 must not have released or altered the reservation order
    // 100102 already had in series 2.
    EXPECT_EQ(
        t.sessao.conta(QStringLiteral("karvo_mat.inutilizacao_nfe where sequencial_pedido = 100102 and serie = '2'")),
        1);

    t.pesquisa(QStringLiteral("100101"));
    t.MainTable.Edit();
    t.campo("NUMERO_RESERVADO_NOTA").SetAsInteger(0); // cleared: no reservation left
    t.grava();
    EXPECT_EQ(t.sessao.conta(QStringLiteral("karvo_mat.inutilizacao_nfe where sequencial_pedido = 100101")), 0);
}

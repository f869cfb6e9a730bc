// The customer's credit on a real server: the credit row in its live and replicated forms against figures
// worked out by hand from the fixture's rows, the history refresh and its retries, and the three limits.
#include "orders/detail/credito_cliente.h"
#include "platform/data/database.h"
#include "platform/values/clock.h"
#include "platform/values/errors.h"
#include "tests/support/pedidos/lista_de_teste.h"

#include <gtest/gtest.h>

using namespace karvo;

namespace {

// A customer of its own (entity code 2901, customer 30901) with known titles and orders, all issued today:
//   titles   250.00 and 138.00 open, 999.00 settled                          debit     388.00
//   900001   this order, approved: 10 kg x 25.00 + 4 units x 1.2 kg x 15.00   322.00
//   900002   awaiting approval: 3 boxes (5006, sold by the box, 4.32 kg) x 110.00  330.00 for credit
//   900003   cancelled: 20 kg x 25.00                                        not counted
//   900004   approved and invoiced: 2 kg x 35.00                             70.00, not pending
// Credit limit 2000 with the category's 2% tolerance (40.00): available 2040 - 388 - 322 - 330 = 1000.00.
constexpr char kFixture[] = R"(
insert into karvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_pessoa, cpf_cnpj, cidade, uf, cep)
values (10901, 2901, 'MERCADO DO TESTE LTDA', 'MERCADO DO TESTE', 'J', '99.000.000/0001-00', 'GOIÂNIA', 'GO', '74043-011'),
       (10902, 2902, 'REDE DO TESTE LTDA', 'REDE DO TESTE MATRIZ', 'J', '99.000.000/0001-99', 'GOIÂNIA', 'GO', '74043-011'),
       (10903, 2903, 'REDE DO TESTE LTDA', 'REDE DO TESTE FILIAL', 'J', '99.000.000/0003-50', 'GOIÂNIA', 'GO', '74043-011');
insert into karvo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, uf, tipo_pessoa,
                               sequencial_regiao_venda, limite_credito, limite_pedido, bloqueio_limite,
                               inscricao_estadual, sequencial_situacao_cliente)
values (30901, 10901, 'MERCADO DO TESTE LTDA', 'MERCADO DO TESTE', '99.000.000/0001-00', 'GO', 'J', 801, 2000, 500, 1,
        ' 10.234.567-8/x ', 1701),
       (30902, 10902, 'REDE DO TESTE LTDA', 'REDE DO TESTE MATRIZ', '99.000.000/0001-99', 'GO', 'J', 801, 9000, 800, 1,
        null, null),
       (30903, 10903, 'REDE DO TESTE LTDA', 'REDE DO TESTE FILIAL', '99.000.000/0003-50', 'GO', 'J', 801, 0, 0, 1,
        null, null);
update karvo_fin.cliente set cgc_matriz = '99.000.000/0001-99' where codigo_cliente in (30902, 30903);
insert into karvo_fin.titulo_receber (id_titulo_receber, codigo_empresa_local, codigo_cliente, numero_titulo,
                                      data_vencimento, data_baixa, valor)
values (959001, 1, 30901, 'T-1', current_date + 10, null, 250.00), (959002, 1, 30901, 'T-2', current_date + 20, null, 138.00),
       (959003, 1, 30901, 'T-3', current_date - 5, current_date - 1, 999.00);
insert into karvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_categoria_pedido,
       codigo_cliente, codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
       id_especie_cobranca, sequencial_regiao_venda, data_emissao, data_entrega, situacao, fechado, usuario_digitacao,
       situacao_sintegra, pedido_cliente)
select v.seq, v.seq::text, 1, 401, v.cli, 40001, 1201, 1103, 901, 801, current_date, date '2027-02-26', v.sit, 0,
       'ANA', 'H', 'S/N'
  from (values (900001, 30901, 'A'), (900002, 30901, 'E'), (900003, 30901, 'C'), (900004, 30901, 'A'),
               (900005, 30902, 'A'), (900006, 30903, 'E'), (900007, 30901, 'R')) v (seq, cli, sit);
update karvo_ven.pedido set data_emissao = current_date - 1 where sequencial_pedido = 900007;
insert into karvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, tipo_unidade, tipo_unidade_medida, expedido)
values (9900011, 900001, 5001, 10, 25.00, 'P', 'P', 0), (9900012, 900001, 5001, 4, 15.00, 'U', 'U', 0),
       (9900021, 900002, 5006, 3, 110.00, 'U', 'U', 0), (9900031, 900003, 5001, 20, 25.00, 'P', 'P', 0),
       (9900041, 900004, 5001, 2, 35.00, 'P', 'P', 0), (9900051, 900005, 5001, 10, 25.00, 'P', 'P', 0),
       (9900061, 900006, 5001, 1, 30.00, 'P', 'P', 0), (9900071, 900007, 5001, 100, 25.00, 'P', 'P', 0);
insert into karvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, nota_saida, serie, situacao)
values (979001, 1, 900004, 5501, '1', 'F');
)";

// The detail form's customer query, as the form keys it: by entity code.
constexpr char kQCliente[] = R"(SELECT ENTIDADE.ID_ENTIDADE, CLIENTE.CGC_MATRIZ, CLIENTE.TIPO_LIMITE_PEDIDO,
       CLIENTE.CODIGO_CLIENTE, CLIENTE.UF, :CODIGO_EMPRESA CODIGO_EMPRESA,
       NVL(CLIENTE.IGNORAR_LIMITE_CREDITO_MATRIZ, 0) IGNORAR_LIMITE_CREDITO_MATRIZ
  FROM KARVO_VEN.ENTIDADE ENTIDADE
  LEFT JOIN KARVO_FIN.CLIENTE CLIENTE ON CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE
 WHERE ENTIDADE.CODIGO_ENTIDADE = :CODIGO_ENTIDADE)";

class Credito : public ::testing::Test {
protected:
    test::ListaDeTeste t;
    TQuery Q_Cliente{QStringLiteral("Q_Cliente")};
    TQuery Q_Categoria{QStringLiteral("Q_Categoria")};
    TQuery Q_Item_Pedido{QStringLiteral("Q_Item_Pedido")};
    TUpdateSQL updItem{QStringLiteral("UpdQ_Item_Pedido")};
    double rpl = 0;
    bool executou = false;
    int ajustes = 0;
    std::unique_ptr<pedidos::CreditoDoCliente> credito;

    void SetUp() override
    {
        t.sessao.sql(QString::fromUtf8(kFixture));
        Q_Cliente.SQL().SetText(QString::fromLatin1(kQCliente));
        Q_Categoria.SQL().SetText(QStringLiteral("SELECT BLOQUEIO_POR_LIMITE FROM KARVO_VEN.CATEGORIA_PEDIDO "
                                                 "WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO"));
        Q_Item_Pedido.SQL().SetText(QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO, LIMITE_CREDITO_CLIENTE "
                                                   "FROM KARVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 900001 "
                                                   "ORDER BY SEQUENCIAL_ITEM_PEDIDO"));
        Q_Item_Pedido.SetCachedUpdates(true);
        Q_Item_Pedido.UpdateObject = &updItem;
        Q_Item_Pedido.Open();
        credito = std::make_unique<pedidos::CreditoDoCliente>(pedidos::CreditoDoCliente::Ligacoes{
            .MainTable = t.MainTable,
            .Q_Cliente = Q_Cliente,
            .Q_Categoria = Q_Categoria,
            .vUtilizaLimiteCreditoRpl = rpl,
            .vExecutouAtualizacaoLimiteCredCliente = executou,
            .ItemAtual = [this] { return &Q_Item_Pedido; },
            .AjustaPainel = [this] { ++ajustes; },
        });
        t.pesquisa(QStringLiteral("900001"));
        t.MainTable.Edit();
    }

    double Linha(const char* coluna)
    {
        return credito->Q_Credito_Cliente.FieldByName(QString::fromLatin1(coluna)).AsFloat();
    }
    QString Texto(const char* coluna)
    {
        return credito->Q_Credito_Cliente.FieldByName(QString::fromLatin1(coluna)).AsString();
    }
    int Historicos()
    {
        return t.sessao.conta(QStringLiteral("karvo_ven.historico_limite_credito_rpl where codigo_cliente = 30901"));
    }
};

TEST_F(Credito, LiveRowFromTheFinanceFigures)
{
    credito->AtualizaCreditoCliente();
    EXPECT_EQ(ajustes, 1);
    ASSERT_TRUE(credito->Q_Credito_Cliente.Active());
    EXPECT_DOUBLE_EQ(Linha("valor_credito_total"), 2000);
    EXPECT_DOUBLE_EQ(Linha("valor_tolerancia_ctg"), 40);
    EXPECT_DOUBLE_EQ(Linha("valor_debito_financeiro"), 388);
    EXPECT_DOUBLE_EQ(Linha("valor_debito_pedidos_pendentes"), 652);
    EXPECT_DOUBLE_EQ(Linha("VALOR_DEBITO_PED_EXIBICAO"), 652);
    EXPECT_DOUBLE_EQ(Linha("valor_debito_total"), 1040);
    EXPECT_DOUBLE_EQ(Linha("valor_disponivel"), 1000);
    EXPECT_DOUBLE_EQ(Linha("valor_disponivel_exibicao"), 1000);
    EXPECT_DOUBLE_EQ(Linha("valor_limite_pedido"), 500);
    EXPECT_DOUBLE_EQ(Linha("valor_limite_pedido_rede"), 0);
    EXPECT_EQ(Texto("inscricao_estadual"), QStringLiteral("102345678X"));
    EXPECT_EQ(Texto("codigo_cliente"), QStringLiteral("30901")); // the customer code, not the entity code 2901
    EXPECT_EQ(Texto("situacao_atualizacao"), QStringLiteral("1"));
    // 26/02/2027 under 28/35/42 days: 26/03 is Good Friday, so the first falls on Monday 29/03.
    EXPECT_EQ(Texto("vencimentos"), QStringLiteral("29/03/2027 - 02/04/2027 - 09/04/2027"));

    // Without a delivery date the due dates count from today.
    t.campo("DATA_ENTREGA").Clear();
    credito->AtualizaCreditoCliente();
    QDate primeiro = QDate::currentDate().addDays(28);
    while (primeiro.dayOfWeek() > 5)
        primeiro = primeiro.addDays(1);
    EXPECT_TRUE(Texto("vencimentos").startsWith(primeiro.toString(QStringLiteral("dd/MM/yyyy"))))
        << Texto("vencimentos").toStdString();
}

TEST_F(Credito, CreditLimitRefusesOnlyBeyondTheAvailableCreditOfABlockingCustomerAndCategory)
{
    struct Caso {
        const char* sql;
        double pendente;
        bool ultrapassa;
    };
    const Caso casos[] = {
        {"", 1000.00, false},
        {"", 1000.01, true},
        {"", 1000.004, false}, // money is compared to the cent
        {"update karvo_fin.cliente set bloqueio_limite = 0 where codigo_cliente = 30901", 5000, false},
        {"update karvo_ven.categoria_pedido set bloqueio_por_limite = 0 where sequencial_categoria_pedido = 401", 5000,
            false},
    };
    for (const Caso& c : casos) {
        if (*c.sql)
            t.sessao.sql(QString::fromLatin1(c.sql));
        if (Q_Item_Pedido.State() == TDataSetState::dsEdit)
            Q_Item_Pedido.FieldByName(QStringLiteral("LIMITE_CREDITO_CLIENTE")).Clear();
        EXPECT_EQ(credito->UltrapassouLimiteCredito(c.pendente, true), c.ultrapassa) << c.sql << ' ' << c.pendente;
        // The item receives the available credit whatever the answer; live figures are read at every check.
        EXPECT_EQ(Q_Item_Pedido.State(), TDataSetState::dsEdit);
        EXPECT_DOUBLE_EQ(Q_Item_Pedido.FieldByName(QStringLiteral("LIMITE_CREDITO_CLIENTE")).AsFloat(), 1000);
    }
    // A new title lowers the available credit at the next check.
    t.sessao.sql(QStringLiteral("update karvo_fin.cliente set bloqueio_limite = 1 where codigo_cliente = 30901;"
                                "update karvo_ven.categoria_pedido set bloqueio_por_limite = 1;"
                                "insert into karvo_fin.titulo_receber (id_titulo_receber, codigo_empresa_local, "
                                "codigo_cliente, numero_titulo, data_vencimento, valor) "
                                "values (959004, 1, 30901, 'T-4', current_date, 0.50)"));
    EXPECT_TRUE(credito->UltrapassouLimiteCredito(999.51, false));
    EXPECT_FALSE(credito->UltrapassouLimiteCredito(999.50, false));
}

TEST_F(Credito, CardOrdersPassBothChecksAndTheItemIsLeftAlone)
{
    t.campo("TIPO_ESPECIE_COBRANCA").SetAsString(QStringLiteral("CT"));
    EXPECT_FALSE(credito->UltrapassouLimiteCredito(1e9, true));
    EXPECT_FALSE(credito->UltrapassouLimitePedido(1e9));
    EXPECT_EQ(Q_Item_Pedido.State(), TDataSetState::dsBrowse);
    EXPECT_FALSE(credito->Q_Credito_Cliente.Active());
    // The per-day limit holds for card orders too.
    t.sessao.sql(QStringLiteral("update karvo_fin.cliente set tipo_limite_pedido = 'D' where codigo_cliente = 30901"));
    EXPECT_TRUE(credito->UltrapassouLimiteDia(1e9));
}

TEST_F(Credito, PerOrderLimitTakesTheCustomersElseTheHeadOfficesLimit)
{
    struct Caso {
        double limite;      // the customer's
        const char* matriz; // its head office's CNPJ
        double pendente;
        bool ultrapassa;
    };
    // The order is worth 400 on screen; the head office 30902 has a per-order limit of 800.
    const Caso casos[] = {
        {500, nullptr, 100.00, false},
        {500, nullptr, 100.01, true},
        {0, "99.000.000/0001-99", 400.00, false},
        {0, "99.000.000/0001-99", 400.01, true},
        {-1, "99.000.000/0001-99", 1e6, false},
        {0, nullptr, 1e6, false},
    };
    for (const Caso& c : casos) {
        t.sessao.sql(
            QStringLiteral("update karvo_fin.cliente set limite_pedido = %1, cgc_matriz = %2 "
                           "where codigo_cliente = 30901")
                .arg(c.limite)
                .arg(c.matriz ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.matriz)) : QStringLiteral("null")));
        credito->Q_Credito_Cliente.Close(); // an open row is not refreshed by this check
        t.campo("VALOR_TOTAL").SetAsFloat(400);
        EXPECT_EQ(credito->UltrapassouLimitePedido(c.pendente), c.ultrapassa) << c.limite << ' ' << c.pendente;
    }
    EXPECT_DOUBLE_EQ(credito->LimiteAplicavel(-5, 800), 0);
}

TEST_F(Credito, PerDayLimitCountsTheDaysOtherOrders)
{
    // Today's other orders of 30901: 900002, 3 boxes valued by the kilogram here (weight unit KG: 3 x 4.32 x
    // 110.00 = 1425.60) and the invoiced 900004 (70.00); the cancelled 900003 and yesterday's 900007 do not
    // count: 1495.60. With 500 on screen and a limit of 2000, 4.40 more fits and 4.41 does not.
    t.sessao.sql(QStringLiteral("update karvo_fin.cliente set limite_pedido = 2000, tipo_limite_pedido = 'D' "
                                "where codigo_cliente = 30901"));
    t.campo("VALOR_TOTAL").SetAsFloat(500);
    EXPECT_FALSE(credito->UltrapassouLimiteDia(4.40));
    EXPECT_DOUBLE_EQ(credito->Q_Pedidos_Dia.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 1495.60);
    EXPECT_TRUE(credito->UltrapassouLimiteDia(4.41));

    // Already past the limit: anything more exceeds.
    t.campo("VALOR_TOTAL").SetAsFloat(600);
    EXPECT_TRUE(credito->UltrapassouLimiteDia(0.01));

    // A negative limit is none, even with a network limit.
    t.sessao.sql(QStringLiteral("update karvo_fin.cliente set limite_pedido = -1, cgc_matriz = '99.000.000/0001-99' "
                                "where codigo_cliente = 30901"));
    credito->AtualizaCreditoCliente();
    EXPECT_FALSE(credito->UltrapassouLimiteDia(1e6));

    // Through the network's limit (head office 30902: 800), the day holds the head office's 250.00 and its
    // branch 30903's 30.00 beside the customer's own 1495.60.
    t.sessao.sql(QStringLiteral("update karvo_fin.cliente set limite_pedido = 0 where codigo_cliente = 30901;"
                                "update karvo_fin.cliente set limite_pedido = 2000 where codigo_cliente = 30902"));
    credito->AtualizaCreditoCliente();
    t.campo("VALOR_TOTAL").SetAsFloat(100);
    EXPECT_FALSE(credito->UltrapassouLimiteDia(124.40));
    EXPECT_DOUBLE_EQ(credito->Q_Pedidos_Dia.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 1775.60);
    EXPECT_TRUE(credito->UltrapassouLimiteDia(124.41));

    // No limit at all.
    t.sessao.sql(QStringLiteral("update karvo_fin.cliente set limite_pedido = 0 where codigo_cliente = 30902"));
    credito->AtualizaCreditoCliente();
    EXPECT_FALSE(credito->UltrapassouLimiteDia(1e6));
}

TEST_F(Credito, ReplicatedRowReadsTheLatestHistoryLessThisOrder)
{
    rpl = 1;
    executou = true; // the history procedure already ran for this order
    t.sessao.sql(QStringLiteral(R"(
insert into karvo_ven.historico_limite_credito_rpl (id_historico_limite_credito, codigo_cliente, data_atualizacao,
    valor_credito_total, valor_debito_financeiro, valor_debito_pedidos_pendentes, valor_debito_total,
    valor_disponivel, observacao_atualizacao, situacao_atualizacao)
values (7001, 30901, current_date + interval '8 hours', 2500, 100, 200, 300, 2200, 'PRIMEIRA', 1),
       (7002, 30901, current_date + interval '8 hours', 3000, 500, 400, 900, 2100, 'ESCOLHIDA', 1),
       (7003, 30901, current_date - 1, 9000, 0, 0, 0, 9000, 'ANTIGA', 1))"));
    credito->AtualizaCreditoCliente();
    EXPECT_EQ(Historicos(), 3);
    EXPECT_EQ(Texto("observacao_atualizacao"), QStringLiteral("ESCOLHIDA"));
    EXPECT_DOUBLE_EQ(Linha("valor_credito_total"), 3000);
    EXPECT_DOUBLE_EQ(Linha("valor_tolerancia_ctg"), 60);
    EXPECT_DOUBLE_EQ(Linha("valor_debito_pedidos_pendentes"), 400);
    EXPECT_DOUBLE_EQ(Linha("valor_debito_total"), 900 - 322); // the order on screen is left out
    EXPECT_DOUBLE_EQ(Linha("valor_disponivel"), 2160);        // ... but not out of the available credit

    // The open row is reused by the credit check while replicated limits are in use.
    t.sessao.sql(QStringLiteral("update karvo_ven.historico_limite_credito_rpl set valor_disponivel = 0"));
    EXPECT_FALSE(credito->UltrapassouLimiteCredito(2160, false));
    EXPECT_TRUE(credito->UltrapassouLimiteCredito(2160.01, false));
}

TEST_F(Credito, HistoryRefreshCommitsOnlyWhatItStarted)
{
    rpl = 1;
    TDatabase& banco = t.sessao.db;
    banco.StartTransaction();
    credito->AtualizaCreditoCliente();
    EXPECT_TRUE(executou);
    EXPECT_TRUE(banco.InTransaction()); // the caller's transaction is still the caller's
    // The history's own figures: 2000 - 388 - 652 = 960, plus the tolerance; its debit leaves this order out.
    EXPECT_DOUBLE_EQ(Linha("valor_disponivel"), 1000);
    EXPECT_DOUBLE_EQ(Linha("valor_debito_total"), 388 + 652 - 322);
    EXPECT_EQ(Texto("situacao_atualizacao"), QStringLiteral("1"));
    banco.Rollback();
    EXPECT_EQ(Historicos(), 0);

    executou = false;
    credito->AtualizaCreditoCliente();
    EXPECT_FALSE(banco.InTransaction());
    EXPECT_EQ(Historicos(), 1); // committed by the refresh, which started that transaction
    credito->AtualizaCreditoCliente();
    EXPECT_EQ(Historicos(), 1); // not again until the flag is cleared
}

TEST_F(Credito, FailingHistoryRefreshTriesThreeTimesAndLeavesTheRowOutdated)
{
    rpl = 1;
    t.sessao.sql(QStringLiteral(R"(
create sequence karvo_ven.sq_teste_chamadas;
grant usage on sequence karvo_ven.sq_teste_chamadas to karvo_user;
create or replace procedure karvo_ven.atualiza_hist_credito_cliente(
    p_codigo_cliente numeric, inout p_atualizou numeric, p_empresa_local numeric)
    language plpgsql as $$
begin
    perform nextval('karvo_ven.sq_teste_chamadas');
    perform karvo_ora.raise_application_error(-20001, 'matriz fora do ar');
end $$;)"));
    RelogioDeTeste relogio(TDateTime(46000));
    credito->AtualizaCreditoCliente();
    EXPECT_EQ(relogio.Pausas(), (std::vector<int>{1000, 1000, 1000}));
    EXPECT_EQ(t.sessao.valor(QStringLiteral("select last_value from karvo_ven.sq_teste_chamadas")).toInt(), 3);
    EXPECT_TRUE(executou);
    EXPECT_FALSE(t.sessao.db.InTransaction());
    EXPECT_EQ(Texto("observacao_atualizacao"), QStringLiteral("LIMITE DESATUALIZADO!!!"));
    EXPECT_EQ(Texto("situacao_atualizacao"), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(Linha("valor_credito_total"), 0);
    EXPECT_DOUBLE_EQ(Linha("valor_tolerancia_ctg"), 0);
    EXPECT_DOUBLE_EQ(Linha("valor_disponivel"), 0);
    EXPECT_TRUE(credito->UltrapassouLimiteCredito(0.01, false));
    EXPECT_EQ(t.sessao.valor(QStringLiteral("select last_value from karvo_ven.sq_teste_chamadas")).toInt(), 3);

    // A procedure that answers without updating is tried again at once.
    t.sessao.sql(QStringLiteral(R"(
create or replace procedure karvo_ven.atualiza_hist_credito_cliente(
    p_codigo_cliente numeric, inout p_atualizou numeric, p_empresa_local numeric)
    language plpgsql as $$
begin
    perform nextval('karvo_ven.sq_teste_chamadas');
    p_atualizou := case when currval('karvo_ven.sq_teste_chamadas') = 5 then 1 else 0 end;
end $$;)"));
    executou = false;
    credito->AtualizaCreditoCliente();
    EXPECT_EQ(relogio.Pausas().size(), 3u);
    EXPECT_EQ(t.sessao.valor(QStringLiteral("select last_value from karvo_ven.sq_teste_chamadas")).toInt(), 5);
}

TEST_F(Credito, OnlyAMissingCustomerMeansNoLimit)
{
    // An entity code that names nobody: the row stays closed; the per-order and per-day checks see no limit
    // and the credit check refuses with a message.
    t.campo("CODIGO_ENTIDADE_CLIENTE").SetAsInteger(9999);
    EXPECT_FALSE(credito->UltrapassouLimitePedido(1e6));
    EXPECT_FALSE(credito->Q_Credito_Cliente.Active());
    EXPECT_FALSE(credito->UltrapassouLimiteDia(1e6));
    EXPECT_THROW(credito->UltrapassouLimiteCredito(1, false), Exception);

    // A database error is not taken for "no limit".
    t.campo("CODIGO_ENTIDADE_CLIENTE").SetAsInteger(2901);
    t.sessao.sql(
        QStringLiteral("revoke execute on function karvo_fin.pkg_cliente__valor_debito(numeric) from karvo_user;"
                       "revoke execute on function karvo_fin.pkg_cliente__valor_debito(numeric) from public"));
    credito->Q_Credito_Cliente.Close();
    EXPECT_THROW(credito->UltrapassouLimitePedido(1e6), EDatabaseError);
    credito->Q_Credito_Cliente.Close();
    EXPECT_THROW(credito->UltrapassouLimiteDia(1e6), EDatabaseError);
}

TEST_F(Credito, EveryOperationThatRaisesTheOrderAsksTheLimitsOneWay)
{
    // The route of an item's save, a recovered cut and a re-invoiced item: the customer's row read again for the
    // header's customer and company (here it was left on the head office 2902, whose limit is per order, 800),
    // the credit first, then per order or per day by that customer's kind. 30901 has 1000.00 of credit and,
    // counted per day, 1495.60 of today's other orders against a limit of 2000 with 500 on screen.
    t.sessao.sql(QStringLiteral("update karvo_fin.cliente set limite_pedido = 2000, tipo_limite_pedido = 'D' "
                                "where codigo_cliente = 30901"));
    t.campo("VALOR_TOTAL").SetAsFloat(500);
    Q_Cliente.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(2902);
    Q_Cliente.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(1);
    Q_Cliente.Open();
    const pedidos::LimitesDoPedido limites = credito->Limites();
    const QString porDia = QStringLiteral("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
    const QString porPedido = QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
    const QString deCredito = QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");

    EXPECT_EQ(pedidos::LimiteUltrapassado(limites, 4.41), porDia);
    EXPECT_DOUBLE_EQ(Q_Cliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(), 30901);
    EXPECT_EQ(pedidos::LimiteUltrapassado(limites, 4.40), QString());
    // The credit is asked first, and the item receives the available credit.
    EXPECT_EQ(pedidos::LimiteUltrapassado(limites, 1000.01), deCredito);
    EXPECT_DOUBLE_EQ(Q_Item_Pedido.FieldByName(QStringLiteral("LIMITE_CREDITO_CLIENTE")).AsFloat(), 1000);

    // A customer whose limit is per order: the day's orders no longer count, the order's value does (limit 500,
    // 400 on screen), whatever kind of limit the row read before had.
    t.sessao.sql(QStringLiteral("update karvo_fin.cliente set limite_pedido = 500, tipo_limite_pedido = null "
                                "where codigo_cliente = 30901"));
    t.campo("VALOR_TOTAL").SetAsFloat(400);
    EXPECT_EQ(pedidos::LimiteUltrapassado(limites, 100.00), QString());
    EXPECT_EQ(pedidos::LimiteUltrapassado(limites, 100.01), porPedido);

    // A header whose customer is not found: the credit check fails and the operation with it.
    t.campo("CODIGO_ENTIDADE_CLIENTE").SetAsInteger(9999);
    EXPECT_THROW(pedidos::LimiteUltrapassado(limites, 1), Exception);
}

} // namespace

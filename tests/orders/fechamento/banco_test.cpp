// What closing and reopening does to the rows on a real server: the close block and the validation that
// refuses it, a failure inside the block or on its way, the reopen blocks and the checks before them, and
// the returns-bulletin writes.
#include "host/oracle_driver/oracle_driver.h"
#include "orders/detail/fechamento_banco.h"
#include "platform/data/database.h"
#include "platform/values/errors.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <gtest/gtest.h>

using namespace karvo;
namespace f = pedidos::fechamento;

namespace {

// Customers of their own, all orders issued today, by the demo agent 40001 in region 801:
//   30911 credit 1000 (+2% tolerance), blocking:  910001 open, 10 kg x 25.00 = 250.00
//                                                 910002 cancelled; 910003 no items; 910004 a zero price
//   30914 credit 1000, blocking:                  910010 approved, 12 kg x 25.00 = 300.00
//                                                 910005 50 kg x 25.00 = 1250.00: available 1020 - 300 = 720
//   30912 per-order limit 200, not blocking:      910006 250.00; 910007 the same paid by card
//   30913 per-day limit 300:                      910008 200.00 closed; 910009 150.00 by card
constexpr char kFixture[] = R"(
insert into karvo_ven.entidade (id_entidade, codigo_entidade, nome, tipo_pessoa, cpf_cnpj, uf)
values (10911, 2911, 'CLIENTE UM', 'J', '91.000.000/0001-11', 'GO'), (10912, 2912, 'CLIENTE DOIS', 'J', '92.000.000/0001-22', 'GO'),
       (10913, 2913, 'CLIENTE TRES', 'J', '93.000.000/0001-33', 'GO'), (10914, 2914, 'CLIENTE QUATRO', 'J', '94.000.000/0001-44', 'GO');
insert into karvo_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf, sequencial_regiao_venda,
                               limite_credito, limite_pedido, bloqueio_limite, tipo_limite_pedido)
values (30911, 10911, 'CLIENTE UM', '91.000.000/0001-11', 'GO', 801, 1000, 0, 1, null),
       (30912, 10912, 'CLIENTE DOIS', '92.000.000/0001-22', 'GO', 801, 0, 200, 0, null),
       (30913, 10913, 'CLIENTE TRES', '93.000.000/0001-33', 'GO', 801, 0, 300, 0, 'D'),
       (30914, 10914, 'CLIENTE QUATRO', '94.000.000/0001-44', 'GO', 801, 1000, 0, 1, null);
insert into karvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_categoria_pedido,
       codigo_cliente, codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
       id_especie_cobranca, sequencial_regiao_venda, data_emissao, situacao, fechado)
select v.seq, v.seq::text, 1, 401, v.cli, 40001, 1201, 1101, v.esp, 801, current_date, v.sit, v.fech
  from (values (910001, 30911, 901, 'A', 0), (910002, 30911, 901, 'C', 0), (910003, 30911, 901, 'A', 0),
               (910004, 30911, 901, 'A', 0), (910005, 30914, 901, 'E', 0), (910010, 30914, 901, 'A', 0), (910006, 30912, 901, 'A', 0),
               (910007, 30912, 902, 'A', 0), (910008, 30913, 901, 'A', 1), (910009, 30913, 902, 'A', 0))
       v (seq, cli, esp, sit, fech);
insert into karvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, tipo_unidade, tipo_unidade_medida, expedido)
values (9910011, 910001, 5001, 10, 25, 'P', 'P', 0), (9910021, 910002, 5001, 10, 25, 'P', 'P', 0),
       (9910041, 910004, 5001, 10, 25, 'P', 'P', 0), (9910042, 910004, 5002, 3, 0, 'P', 'P', 0),
       (9910051, 910005, 5001, 50, 25, 'P', 'P', 0), (9910061, 910006, 5001, 10, 25, 'P', 'P', 0),
       (9910071, 910007, 5001, 10, 25, 'P', 'P', 0), (9910081, 910008, 5001, 8, 25, 'P', 'P', 0),
       (9910091, 910009, 5001, 6, 25, 'P', 'P', 0), (9910101, 910010, 5001, 12, 25, 'P', 'P', 0);
)";

// Each test builds its own session, loads the fixture, calls the pedidos::fechamento functions
// directly and then reads the rows back. The reads go through a connection other than the one
// those functions write on, so an expectation sees committed data only. A change left in an open
// transaction would look as if it had not happened, which is why some tests also check
// InTransaction().
class FechamentoNoBanco : public ::testing::Test {
protected:
    test::SessaoDePedidos sessao;

    // The fixture inserts fixed keys, so the database must not hold those rows yet. It dates the
    // orders with current_date because the per-day limit adds up the orders of one day.
    void SetUp() override { sessao.sql(QString::fromUtf8(kFixture)); }

    // Returns the column as text, with '-' for null, so a test can tell a null from a stored
    // value. Appending an empty string turns numbers and dates into text as well, so one helper
    // serves columns of different types.
    QString Coluna(double pedido, const char* coluna)
    {
        // The first arg() fills both places of %1 and the second fills %2. A double goes through
        // arg() with six significant digits, enough for keys such as 910001; a seven-digit key
        // would come out in exponent form and match no row.
        return sessao
            .valor(QStringLiteral("SELECT CASE WHEN %1 IS NULL THEN '-' ELSE %1 || '' END FROM KARVO_VEN.PEDIDO WHERE "
                                  "SEQUENCIAL_PEDIDO = %2")
                       .arg(QString::fromLatin1(coluna))
                       .arg(pedido))
            .toString();
    }
    // The error of a close, or empty when it closed.
    QString Fecha(double pedido, const QString& situacao = QStringLiteral("ES"))
    {
        // Only Exception becomes a returned text; any other type leaves the helper and fails the
        // test. The message is returned whole, so the expected texts include the ORA- prefix.
        try {
            f::FechaPedido(pedido, situacao);
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
};

TEST_F(FechamentoNoBanco, CloseMarksTheOrderClosedAndCommits)
{
    // The flag is raised first so that the 0 expected below can only come from the close. The
    // close also gets PL instead of the helper's default ES, which shows that the argument itself
    // reaches situacao_producao.
    sessao.sql(QStringLiteral("update karvo_ven.pedido set revalidar_pedido = 1 where sequencial_pedido = 910001"));
    EXPECT_EQ(Fecha(910001, QStringLiteral("PL")), QString());
    EXPECT_FALSE(sessao.db.InTransaction());
    // Read by the administrator's own connection: the block committed.
    EXPECT_EQ(Coluna(910001, "fechado"), QStringLiteral("1"));
    EXPECT_EQ(Coluna(910001, "revalidar_pedido"), QStringLiteral("0"));
    EXPECT_EQ(Coluna(910001, "situacao_producao"), QStringLiteral("PL"));
}

TEST_F(FechamentoNoBanco, TheValidationRefusesAndNothingChanges)
{
    struct Caso {
        double pedido;
        const char* mensagem;
    };
    // One order for each rule, with the exact text the user gets. 910004 has a priced item as
    // well, so a single zero price is enough to refuse. For 910009, the closed order of the same
    // day counts 8 x 25.00 = 200.00 and its own 6 x 25.00 = 150.00. Neither passes 300.00 alone,
    // but together they make 350.00.
    const Caso casos[] = {
        {910002, "O pedido 910002 está cancelado e não pode ser fechado."}, {910003, "O pedido 910003 não tem itens."},
        {910004, "O produto ALCATRA COMPLETA RESFRIADA está com valor unitário zerado."},
        {910005, "Limite de crédito do cliente ultrapassado: o pedido soma 1.250,00 e o crédito disponível é 720,00."},
        {910006, "O valor do pedido (250,00) ultrapassa o limite por pedido do cliente (200,00)."},
        {910009, "Valor do Pedido Ultrapassou o limite por Dia do Cliente !"}, // a card order too
    };
    for (const Caso& c : casos) {
        // raise_application_error with -20001 reaches the caller as "ORA-20001: " before the text,
        // so the prefix is added here once for the whole table.
        EXPECT_EQ(Fecha(c.pedido), QStringLiteral("ORA-20001: ") + QString::fromUtf8(c.mensagem)) << c.pedido;
        EXPECT_EQ(Coluna(c.pedido, "fechado"), QStringLiteral("0")) << c.pedido;
        // The fixture leaves situacao_producao null, so '-' means the refused close wrote nothing
        // to it.
        EXPECT_EQ(Coluna(c.pedido, "situacao_producao"), QStringLiteral("-")) << c.pedido;
    }
    // A card order is not held to the per-order limit.
    EXPECT_EQ(Fecha(910007), QString());
    // This order is worth 250.00, the same as 910006 that was refused above against the limit of
    // 200.00. The two differ in the charge species, 902 instead of 901.
    EXPECT_EQ(Coluna(910007, "fechado"), QStringLiteral("1"));
    // Nor is a customer that does not block by limit, and the credit counts what is still pending.
    sessao.sql(QStringLiteral("update karvo_fin.cliente set bloqueio_limite = 0 where codigo_cliente = 30914"));
    // The order is still 1250.00 against 720.00 available. Only bloqueio_limite has changed since
    // the refusal above, so that flag decides whether the credit limit stops a close.
    EXPECT_EQ(Fecha(910005), QString());
}

TEST_F(FechamentoNoBanco, AFailureAfterTheMarkUndoesTheWholeBlock)
{
    // The child-order generation fails after the block has already marked the order closed.
    sessao.sql(QStringLiteral(R"(
create or replace procedure karvo_ven.pkg_pedido__gera_pedido_distribuicao_filho(p_sequencial_pedido numeric)
    language plpgsql as $$
begin
    insert into karvo_ven.item_pedido (sequencial_pedido, sequencial_produto, quantidade, valor_unitario)
    values (p_sequencial_pedido, 5001, 1, 1);
    perform karvo_ora.raise_application_error(-20001, 'filhos não gerados');
end $$;)"));
    // The replaced procedure inserts an item before it raises, so the rollback has two kinds of
    // write to undo: the marks on the order and the new row in another table.
    EXPECT_EQ(Fecha(910001), QStringLiteral("ORA-20001: filhos não gerados"));
    EXPECT_FALSE(sessao.db.InTransaction());
    EXPECT_EQ(Coluna(910001, "fechado"), QStringLiteral("0"));
    EXPECT_EQ(Coluna(910001, "situacao_producao"), QStringLiteral("-"));
    // The fixture gives 910001 one item. A count of 2 would mean that the procedure's insert
    // outlived the failure.
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 910001")), 1);
}

TEST_F(FechamentoNoBanco, AFailedStatementOnTheWayChangesNothing)
{
    // Arms a failure on the session's connection: the first statement from here raises error 3135,
    // shown padded to five digits as ORA-03135. It must be armed after the setup and right before
    // the close, or another statement could use it up. It fires once, so the second close below
    // needs no disarming.
    host::FalhaNaInstrucao(sessao.conexao, 1, 3135, QStringLiteral("connection lost contact"));
    EXPECT_EQ(Fecha(910001), QStringLiteral("ORA-03135: connection lost contact"));
    EXPECT_EQ(Coluna(910001, "fechado"), QStringLiteral("0"));
    // The same close goes through afterwards.
    EXPECT_EQ(Fecha(910001), QString());
    EXPECT_EQ(Coluna(910001, "fechado"), QStringLiteral("1"));
}

TEST_F(FechamentoNoBanco, ReopenClearsTheMarksAndAsksForValidation)
{
    // An ASSERT, because the checks on the reopen mean nothing unless the order was really closed
    // first.
    ASSERT_EQ(Fecha(910001, QStringLiteral("PL")), QString());
    f::Reabre(910001);
    EXPECT_EQ(Coluna(910001, "fechado"), QStringLiteral("0"));
    EXPECT_EQ(Coluna(910001, "situacao_producao"), QStringLiteral("-"));
    // Reabre alone leaves the flag at 0. Asking for validation is a separate call, so code that
    // reopens an order and wants it validated again has to make both.
    EXPECT_EQ(Coluna(910001, "revalidar_pedido"), QStringLiteral("0"));
    f::MarcaRevalidacao(910001);
    EXPECT_EQ(Coluna(910001, "revalidar_pedido"), QStringLiteral("1"));
}

TEST_F(FechamentoNoBanco, ReopenOfADistributionParentUndoesItsChildren)
{
    // A parent cancelled by its generated children, with the undo of the distribution's own routines.
    sessao.sql(QStringLiteral(R"(
update karvo_ven.pedido set situacao = 'C', fechado = 1, situacao_producao = 'ES', distribuicao_rede = 1,
       data_cancelamento = current_date, sequencial_motivo_cancelamento = 3
 where sequencial_pedido = 910001;
insert into karvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, situacao, sequencial_pedido_origem)
values (910101, '910101', 1, 'A', 910001), (910102, '910102', 1, 'A', 910001);
create or replace procedure karvo_ven.pkg_pedido__desfaz_pedido_distrib_rede(p_sequencial_pedido numeric)
    language plpgsql as $$
begin
    delete from karvo_ven.pedido where sequencial_pedido_origem = p_sequencial_pedido;
end $$;)"));
    // Children are found through sequencial_pedido_origem, which holds the parent's key: 910101
    // and 910102 both point to 910001.
    EXPECT_TRUE(f::PossuiPedidosFilhos(910001));
    // The replaced undo procedure only deletes the children. The parent's return to 'A', with its
    // marks, cancellation date and reason cleared, therefore has to come from the reopen itself.
    f::ReabreComDistribuicao(910001);
    EXPECT_EQ(Coluna(910001, "situacao"), QStringLiteral("A"));
    EXPECT_EQ(Coluna(910001, "fechado"), QStringLiteral("0"));
    EXPECT_EQ(Coluna(910001, "situacao_producao"), QStringLiteral("-"));
    EXPECT_EQ(Coluna(910001, "data_cancelamento"), QStringLiteral("-"));
    EXPECT_EQ(Coluna(910001, "sequencial_motivo_cancelamento"), QStringLiteral("-"));
    EXPECT_FALSE(f::PossuiPedidosFilhos(910001));
    // Reads the row again through the structure the program uses, to confirm that it gives the
    // same state as the direct reads and that a null date arrives as a null value.
    const f::SituacaoGravada s = f::LeSituacao(910001);
    EXPECT_EQ(s.situacao, QStringLiteral("A"));
    EXPECT_TRUE(s.dataCancelamento.isNull());
}

TEST_F(FechamentoNoBanco, WhatStopsAReopen)
{
    // First the answers for an order with nothing in its way. The two checks on children return
    // the message to show, so empty means no obstacle, while the others answer yes or no.
    EXPECT_EQ(f::FilhoEmRomaneio(910001), QString());
    EXPECT_EQ(f::FilhoMovido(910001), QString());
    EXPECT_FALSE(f::ProvenienteDeTransferencia(910001));
    EXPECT_FALSE(f::RomaneioEncerrado(910001));
    EXPECT_TRUE(f::UsuarioPodeReabrir()); // the session works as ANA

    sessao.sql(QStringLiteral(R"(
insert into karvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, situacao, sequencial_pedido_origem,
                              sequencial_romaneio, codigo_empresa_movido)
values (910201, 'F-1', 2, 'A', 910001, null, 1), (910202, 'F-2', 1, 'A', 910001, 60001, null),
       (910203, 'F-3', 1, 'A', 910001, 60002, null);
insert into karvo_pcp.ordem_transferencia (id_ordem_transferencia, transf_sequencial_pedido) values (1, 910001);
update karvo_ven.romaneio set placa_veiculo = 'ABC1D23', numero_lacre = 'LC-1' where sequencial_romaneio = 60001;
update karvo_ven.pedido set sequencial_romaneio = 60001 where sequencial_pedido = 910006;
update karvo_ven.pedido set sequencial_romaneio = 60003 where sequencial_pedido = 910007;
update karvo_rh.funcionario set permite_reabrir_pedido = 0 where username = ')")
        + sessao.usuario() + QStringLiteral("'"));
    // Two children are on a loading list, F-2 on 60001 and F-3 on 60002, yet the text names just
    // one of them, F-2.
    EXPECT_EQ(f::FilhoEmRomaneio(910001),
        QStringLiteral("Atenção! Este pedido possui Distribuição de Rede e o pedido filho \"F-2\" está adicionado ao "
                       "romaneio 60001. Remova o pedido filho da carga para que seja possível reabrir o pedido "
                       "principal."));
    // In a moved child, codigo_empresa_movido is the company it came from and codigo_empresa the
    // one it is in now. F-1 has 1 and 2, hence "from 1 to 2". F-2 and F-3 have a null there and
    // are not reported.
    EXPECT_EQ(f::FilhoMovido(910001),
        QStringLiteral("Atenção! Este pedido possui Distribuição de Rede e o pedido filho \"F-1\" foi movido da "
                       "Empresa 1 para a empresa 2. Desfaça a movimentação inicial para que seja possível reabri-lo."));
    EXPECT_TRUE(f::ProvenienteDeTransferencia(910001));
    EXPECT_FALSE(f::UsuarioPodeReabrir());
    EXPECT_TRUE(f::RomaneioEncerrado(910006));  // plate and seal
    EXPECT_FALSE(f::RomaneioEncerrado(910007)); // a seal without a plate
    const f::LinhaGravada linha = f::LeLinha(910006);
    EXPECT_TRUE(linha.existe);
    EXPECT_EQ(linha.fechado, 0);
    EXPECT_EQ(linha.sequencialRomaneio, 60001);
    // A key without a row is not an error: existe comes back false, so callers must test it before
    // using the other members.
    EXPECT_FALSE(f::LeLinha(1).existe);
}

TEST_F(FechamentoNoBanco, ReturnsBulletinWrites)
{
    sessao.sql(QStringLiteral(R"(
insert into karvo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, pendente_refaturamento) values (71, 0), (72, 0), (73, 0);
insert into karvo_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev, sequencial_pedido)
values (99001, 71, 910001), (99002, 72, 910001), (99003, 73, 910006);
update karvo_ven.item_pedido set modo_embarque = 'B' where sequencial_pedido = 910001;)"));
    // The order is linked to two bulletins, 71 and 72, and its items now have modo_embarque 'B'.
    // The items of 910006 were not given that mode, so the next call must leave bulletin 73 alone.
    f::MarcaBoletimPendente(910001);
    f::MarcaBoletimPendente(910006); // no item ships bulletin goods
    // Of the two linked bulletins only one is marked, and the next check shows that it is 72, the
    // one with the higher key and the higher link key.
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.boletim_ocorrencia_dev where pendente_refaturamento = 1")), 1);
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.boletim_ocorrencia_dev where id_boletim_ocorrencia_dev = 72 "
                                          "and pendente_refaturamento = 1")),
        1);

    f::ExcluiPedidoRefaturamento(910001);
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido = 910001")), 0);
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 910001")), 0);
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.boletim_pedido_refaturado where sequencial_pedido = 910001")), 0);
    // Three links were inserted above 99000. Two belonged to the deleted order, so 99003 of order
    // 910006 must be the one left; the bound keeps rows from elsewhere out of the count.
    EXPECT_EQ(
        sessao.conta(QStringLiteral("karvo_ven.boletim_pedido_refaturado where id_boletim_pedido_refaturado > 99000")),
        1);
}

// These rules work on plain values, so the test uses no fixture and needs no server.
TEST(RegrasDoFechamento, AlteracaoEProducao)
{
    // The starting state allows changes. Each case alters only what it names, so a refusal can be
    // traced to that alteration.
    const pedidos::EstadoDeAlteracao aberto{.situacaoPed = QStringLiteral("Aprovado"),
        .origem = QStringLiteral("CA"),
        .condicao = QStringLiteral("ABERTO")};
    struct Caso {
        const char* nome;
        std::function<void(pedidos::EstadoDeAlteracao&)> muda;
        bool permite;
    };
    // Two refusals have an exception. A re-invoicing order may be changed when its origin is BO,
    // and a cancelled order may be changed when it has children, since reopening such a parent
    // removes them and makes it active again.
    const Caso casos[] = {
        {"open", [](auto&) {}, true},
        {"closed", [](auto& e) { e.fechado = 1; }, false},
        {"child order", [](auto& e) { e.temOrigem = true; }, false},
        {"sealed", [](auto& e) { e.temLacre = true; }, false},
        {"invoiced situation", [](auto& e) { e.situacaoPed = QStringLiteral("Faturado"); }, false},
        {"invoiced condition", [](auto& e) { e.condicao = QStringLiteral("FATURADO"); }, false},
        {"re-invoicing in entry", [](auto& e) { e.refaturado = 1; }, false},
        {"re-invoicing from a bulletin",
            [](auto& e) {
                e.refaturado = 1;
                e.origem = QStringLiteral("BO");
            },
            true},
        {"cancelled", [](auto& e) { e.condicao = QStringLiteral("CANCELADO"); }, false},
        {"cancelled parent of children",
            [](auto& e) {
                e.condicao = QStringLiteral("CANCELADO");
                e.possuiFilhos = true;
            },
            true},
        {"consultation", [](auto& e) { e.origem = QStringLiteral("CO"); }, false},
    };
    for (const Caso& c : casos) {
        // A fresh copy for each case, so that one case's changes do not carry over into the next.
        pedidos::EstadoDeAlteracao e = aberto;
        c.muda(e);
        EXPECT_EQ(pedidos::PermiteAlterarPedido(e), c.permite) << c.nome;
    }
    // PL needs both the flag and a count: true with 1 gives PL, while true with 0 and false with 3
    // both give ES.
    EXPECT_EQ(pedidos::SituacaoProducao(true, 1), QStringLiteral("PL"));
    EXPECT_EQ(pedidos::SituacaoProducao(true, 0), QStringLiteral("ES"));
    EXPECT_EQ(pedidos::SituacaoProducao(false, 3), QStringLiteral("ES"));
}

} // namespace

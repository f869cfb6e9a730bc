// The header's checks at every post: what each refuses with which message, what passing checks complete,
// and that a refused header keeps what was typed.
#include "orders/header/validacao.h"
#include "platform/forms/form.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "tests/support/pedidos/lista_de_teste.h"

#include <gtest/gtest.h>

using namespace karvo;
using pedidos::CampoDoCabecalho;

namespace {

// Posts the current header and answers the message of the refusal, or empty when it passed.
QString Recusa(test::ListaDeTeste& t)
{
    // Emptied before the post so that the last message can only come from this one, not from an
    // earlier refusal in the same test.
    t.sessao.mensagens.clear();
    t.sessao.titulos.clear();
    try {
        // Only EAbort counts as a refusal. Another exception type passes through and fails the
        // test instead of being taken for a failed check.
        t.MainTable.Post();
    } catch (const EAbort&) {
        // A refused post must leave the dataset out of browse, or the typed values would be gone
        // and the tests below could not correct a field and post again without calling Edit.
        EXPECT_NE(t.MainTable.State(), TDataSetState::dsBrowse);
        // The marker keeps a refusal without a message apart from a pass, which is the empty
        // string.
        return t.sessao.mensagens.isEmpty() ? QStringLiteral("(silent)") : t.sessao.mensagens.last();
    }
    // Messages shown during a post that passed are not answered here; a question answered with Yes
    // therefore still gives an empty result.
    return {};
}

} // namespace

// Even with nothing changed the post does its completing work: it sets the agent and leaves the
// internal keys of price table, payment condition and sales sector filled. The zero counters show
// that the credit and registry queries wait for a change, although the registry query is switched
// on.
TEST(ValidacaoCabecalho, AnUnchangedHeaderPassesWithoutCreditOrRegistryQueries)
{
    test::ListaDeTeste t;
    t.detalhe.consultaSefaz = true;
    t.pesquisa(QStringLiteral("100101"));
    t.MainTable.Edit();
    EXPECT_EQ(Recusa(t), QString());
    EXPECT_EQ(t.detalhe.consultasDeCredito, 0);
    EXPECT_EQ(t.cadastro->consultas, 0);
    EXPECT_EQ(t.lista.codigo_agente, 40001);
    EXPECT_EQ(t.campo("SEQUENCIAL_TABELA_PRECO").AsInteger(), 1201);
    EXPECT_EQ(t.campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsInteger(), 1102);
    EXPECT_EQ(t.campo("SEQUENCIAL_SETOR_VENDA").AsInteger(), 851);
    EXPECT_TRUE(t.campo("ID_EQUIPE_VENDA").IsNull()); // region mode
    EXPECT_TRUE(t.campo("ID_SECAO_COMERCIAL").IsNull());
}

// Each case breaks one thing in order 100101, which otherwise passes, and expects the exact
// message of the check that notices. Data that belongs to the registers is broken by SQL before
// the order is read, and what a user would type is changed in the header after Edit. A new check
// placed before an existing one can change which message a case gets.
TEST(ValidacaoCabecalho, RefusalsInTheirOrder)
{
    struct Caso {
        const char* nome;
        const char* sql;                                 // run by the administrator before the order is read
        // An empty function, given as nullptr in the table, means the header is posted with no
        // change beyond the marker text.
        std::function<void(test::ListaDeTeste&)> altera; // typed in the header
        const char* mensagem;
        // Without a value the focus is not checked at all; it does not mean that the focus stayed
        // where it was. The same holds for a null titulo below.
        std::optional<CampoDoCabecalho> foco = std::nullopt;
        const char* titulo = nullptr;
    };
    const Caso casos[] = {
        {"entity without postal code", "update karvo_ven.entidade set cep = null where id_entidade = 10001", nullptr,
            "Verifique o cadastro de entidade!\rCEP da entidade do cliente não informado!"},
        {"customer's postal code unknown",
            "update karvo_fin.cliente set cep = '74000-999' where codigo_cliente = 30001", nullptr,
            "Verifique o cadastro de CEP!\rCidade não informada para o CEP do cliente!\rCEP: 74000-999"},
        {"city without IBGE code", "update karvo_fin.cidade set codigo_ibge = null where id_cidade = 1901", nullptr,
            "Verifique o cadastro de cidade!\rCódigo do município no IBGE não informado!\rCidade: 1901 - GOIÂNIA"},
        {"customer without region",
            "update karvo_fin.cliente set sequencial_regiao_venda = null where codigo_cliente = 30001",
            [](test::ListaDeTeste& t) { t.campo("SEQUENCIAL_REGIAO_VENDA").SetAsInteger(0); },
            " Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma "
            "região \r na tela de seleção de pedidos."},
        {"blocked customer",
            "insert into karvo_fin.historico_bloqueio_cliente values (90, 30001, current_date, 'B', 'ATRASO', 1, "
            "'ANA')",
            nullptr, "Não é possível realizar esta operação com um Cliente Bloqueado!"},
        {"remittance customer inactive at the registry",
            "insert into karvo_fin.historico_bloqueio_cliente values (91, 30005, current_date, 'B', 'SEFAZ', 7, 'ANA')",
            [](test::ListaDeTeste& t) { t.campo("CODIGO_CLIENTE_REMESSA").SetAsInteger(30005); },
            "Não é possível gravar o Pedido porque o Cliente da Nota de Remessa está \"NEGATIVADO - INATIVO NA "
            "SEFAZ\"!"},
        {"customer of another agent", nullptr,
            [](test::ListaDeTeste& t) { t.campo("CODIGO_REPRESENTANTE").SetAsInteger(40002); },
            "Esse Cliente não é deste Representante!"},
        {"blocked price table", nullptr, [](test::ListaDeTeste& t) { t.campo("NUMERO_TABELA").SetAsInteger(26); },
            "Não é possível realizar esta operação com uma Tabela Bloqueada!"},
        {"condition without parcels", nullptr,
            [](test::ListaDeTeste& t) { t.campo("CODIGO_CONDICAO_PAGAMENTO").SetAsInteger(15); },
            "Esta Condição de Pagamento não é autorizada para este Cliente!"},
        {"condition the table does not serve", nullptr,
            [](test::ListaDeTeste& t) {
                // Both fields are needed: the refusal is about the pair, table 22 with condition
                // 14, and not about the condition alone as in the case before.
                t.campo("NUMERO_TABELA").SetAsInteger(22);
                t.campo("CODIGO_CONDICAO_PAGAMENTO").SetAsInteger(14);
            },
            "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"},
        {"species the condition does not permit", nullptr,
            [](test::ListaDeTeste& t) { t.campo("ID_ESPECIE_COBRANCA").SetAsInteger(903); },
            "Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!"},
        {"customer's own species", nullptr, [](test::ListaDeTeste& t) { t.detalhe.especieCliente = 1; },
            "Essa Espécie Cobrança não é autorizada para este Cliente ou não permitida para a Condição de Pagamento!",
            CampoDoCabecalho::Especie},
        {"agent outside the region", nullptr,
            [](test::ListaDeTeste& t) { t.campo("SEQUENCIAL_REGIAO_VENDA").SetAsInteger(804); },
            "Este agente não é permitido para a região do cliente!"},
        {"species the region does not sell", nullptr,
            [](test::ListaDeTeste& t) {
                // Region 804 alone gives the refusal of the agent in the case above. With species
                // 905 added the species message comes instead, so where both are wrong the species
                // is reported.
                t.campo("SEQUENCIAL_REGIAO_VENDA").SetAsInteger(804);
                t.campo("ID_ESPECIE_COBRANCA").SetAsInteger(905);
            },
            "Espécie de Cobrança não permitida para esta Região de Venda! "},
        {"category not of the agent",
            "delete from karvo_ven.categoria_pedido_representante where codigo_representante = 40001"
            " and sequencial_categoria_pedido = 401",
            nullptr, "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!"},
        {"category of another company", "delete from karvo_ven.categoria_pedido_empresa",
            [](test::ListaDeTeste& t) { t.campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(406); },
            "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!"},
        {"credit limit", nullptr,
            [](test::ListaDeTeste& t) {
                // The total is changed along with the flag because an unchanged header makes no
                // credit query, as the counter in the test above shows.
                t.detalhe.acimaDoCredito = true;
                t.campo("VALOR_TOTAL").SetAsFloat(99999);
            },
            "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !", std::nullopt, ".:: Advertência ::."},
        {"order limit", nullptr, [](test::ListaDeTeste& t) { t.detalhe.acimaDoPedido = true; },
            "Valor do Pedido Ultrapassou o limite por pedido do Cliente !"},
        {"promotional discount", nullptr,
            [](test::ListaDeTeste& t) {
                // The limit is 5 and the typed discount 5.5, so it is over by half a point. A
                // limit of zero works differently: it accepts any discount, as a later test shows.
                t.detalhe.promocionalAte = 5;
                t.campo("DESCONTO_PROMOCIONAL").SetAsFloat(5.5);
            },
            "O desconto promocional informado é maior que o desconto promocional máximo permitido."},
        {"section of another customer", nullptr,
            [](test::ListaDeTeste& t) { t.campo("ID_SECAO_COMERCIAL").SetAsInteger(1403); },
            "Seção inválida para o cliente informado !"},
        {"return note", nullptr, [](test::ListaDeTeste& t) { t.detalhe.notaDevolucao = true; },
            "Atenção! Categoria utilizada exige que a nota de devolução seja informada! Por Favor verifique!",
            CampoDoCabecalho::NotaDevolucao},
        {"delivery date of the export layout",
            "update karvo_ven.parametros set layout_exportacao_dados = 5 where codigo_empresa = 1",
            [](test::ListaDeTeste& t) { t.campo("DATA_ENTREGA").Clear(); }, "É necessário informar a data de entrega!",
            CampoDoCabecalho::DataEntrega},
        {"inactive customer", "update karvo_ven.entidade set ativa = 0 where id_entidade = 10001", nullptr,
            "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"inactive agent", "update karvo_ven.entidade set ativa = 0 where id_entidade = 10009", nullptr,
            "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"freight charged under FOB", nullptr,
            [](test::ListaDeTeste& t) {
                // Modality 1 is neither of the two the message allows, so charging the freight is
                // what turns an otherwise accepted modality into a refusal.
                t.campo("CODIGO_MODALIDADE_FRETE").SetAsInteger(1);
                t.campo("COBRAR_FRETE_VENDA").SetAsInteger(1);
            },
            "Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! "},
    };
    // The steps have a fixed order: break the data, open the parameters, read the order, type,
    // post. Each case has its own fixture, so one broken register can't cause the refusal of the
    // next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::ListaDeTeste t;
        if (c.sql)
            t.sessao.sql(QString::fromUtf8(c.sql));
        // Opened after the SQL, since the export layout case changes the parameters of company 1
        // and the check has to see the new value.
        t.lista.AbreParametros(1);
        t.pesquisa(QStringLiteral("100101"));
        t.MainTable.Edit();
        // A marker in a field none of the cases touches, used below to show that a refusal keeps
        // the typed text and writes nothing.
        t.campo("OBS_CONT").SetAsString(QStringLiteral("FILIAL 7"));
        if (c.altera)
            c.altera(t);
        const QString recusa = Recusa(t);
        // Compared whole, including carriage returns and leading or trailing blanks. A case that
        // passes by mistake shows up here too, as an empty string.
        EXPECT_EQ(recusa, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(t.campo("OBS_CONT").AsString(), QStringLiteral("FILIAL 7")); // what was typed stays
        if (c.titulo) {
            EXPECT_EQ(t.sessao.titulos.last(), QString::fromUtf8(c.titulo));
        }
        if (c.foco) {
            // An assertion rather than an expectation, because back() on an empty container is
            // undefined. It ends the whole test, so the cases after this one don't run.
            ASSERT_FALSE(t.detalhe.focos.empty());
            EXPECT_EQ(t.detalhe.focos.back(), *c.foco);
        }
        // Cancel drops the edit buffer first; the table is then read with its own select, as the
        // dataset could only show what it holds in memory.
        t.MainTable.Cancel();
        EXPECT_TRUE(
            t.sessao.valor(QStringLiteral("select obs_cont from karvo_ven.pedido where sequencial_pedido = 100101"))
                .isNull()); // nothing written
    }
}

TEST(ValidacaoCabecalho, RegionZeroTakesTheCustomersAndMaximaOfZeroAcceptAnyDiscount)
{
    test::ListaDeTeste t;
    t.pesquisa(QStringLiteral("100101"));
    t.MainTable.Edit();
    // Zero counts as no region, and the post fills in the customer's own, 801. The refusal table
    // has the opposite case, a customer without a region, where zero can't be replaced and the
    // post is refused.
    t.campo("SEQUENCIAL_REGIAO_VENDA").SetAsInteger(0);
    // No promotional maximum is set in this test, so 40 passes, while 5.5 was refused under a
    // maximum of 5.
    t.campo("DESCONTO_PROMOCIONAL").SetAsFloat(40);
    t.campo("CODIGO_MODALIDADE_FRETE").SetAsInteger(2);
    EXPECT_EQ(Recusa(t), QString());
    EXPECT_EQ(t.campo("SEQUENCIAL_REGIAO_VENDA").AsInteger(), 801);
    // TIPO_FRETE is not typed; the post derives F from modality 2.
    EXPECT_EQ(t.campo("TIPO_FRETE").AsString(), QStringLiteral("F"));
}

TEST(ValidacaoCabecalho, ItemsWithoutAnIcmsGroupForTheNewCategory)
{
    test::ListaDeTeste t;
    // The item is written straight to the table, before the order is read, so that the order holds
    // a product whose ICMS group has no entry for the category chosen below.
    t.sessao.sql(QStringLiteral("insert into karvo_ven.item_pedido (sequencial_pedido, sequencial_produto, quantidade,"
                                " valor_unitario, tipo_unidade) values (100117, 5006, 10, 98, 'U')"));
    t.pesquisa(QStringLiteral("100117")); // a customer in Mato Grosso
    t.MainTable.Edit();
    t.campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(404);
    // The message groups the products by ICMS group and shows them by code and name: the item
    // inserted with key 5006 appears as 7006.
    EXPECT_EQ(Recusa(t),
        QStringLiteral("Operação cancelada! Os seguintes itens não possuem grupo de "
                       "icms informado para a categoria 404 e destino 12\r\nGrupo ICMS: 63\r\nProdutos: \r\n"
                       "7006 HAMBÚRGUER BOVINO CX"));
    EXPECT_EQ(t.sessao.titulos.last(), QStringLiteral("Digitação Pedido Venda"));
}

// Walks one order through the team checks without leaving edit: every refusal is followed by a
// correction of the same buffer, and only the last post passes. A wrong team is reported before
// the agent is looked at, so each step must correct the previous fault to reach the next check.
TEST(ValidacaoCabecalho, TeamModeNeedsTheUsersTeamWithTheAgentInIt)
{
    test::ListaDeTeste t(QStringLiteral("BRUNO"), 2);
    t.pesquisa(QStringLiteral("200001"));
    t.MainTable.Edit();
    t.campo("CODIGO_EQUIPE_VENDA").SetAsString(QStringLiteral("31")); // exists, but he is not in it
    EXPECT_EQ(Recusa(t),
        QStringLiteral("O usuário \"%1\" não possui permissão de cadastro de pedidos\r\nna Equipe de Venda "
                       "informada ou a equipe de venda não existe.\r\n\r\nInforme uma Equipe de Venda válida!")
            .arg(t.sessao.usuario()));
    EXPECT_EQ(t.detalhe.focos.back(), CampoDoCabecalho::EquipeVenda);
    t.campo("CODIGO_EQUIPE_VENDA").SetAsString(QStringLiteral("33"));
    t.campo("CODIGO_ENTIDADE_REPRESENTANTE").SetAsInteger(2101); // not a member of his team
    EXPECT_EQ(Recusa(t),
        QStringLiteral("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !"));
    // The agent is put right before the team is cleared, so the missing team is the only thing
    // left to refuse.
    t.campo("CODIGO_ENTIDADE_REPRESENTANTE").SetAsInteger(2202);
    t.campo("CODIGO_EQUIPE_VENDA").Clear();
    EXPECT_EQ(Recusa(t), QStringLiteral("Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique."));
    t.campo("CODIGO_EQUIPE_VENDA").SetAsString(QStringLiteral("33"));
    EXPECT_EQ(Recusa(t), QString());
    // The user types the code 33; the post looks up the team and stores its key, 1303.
    EXPECT_EQ(t.campo("ID_EQUIPE_VENDA").AsInteger(), 1303);
}

// Follows the question through three posts. No refuses the first and leaves the flag set, the flag
// makes the second refuse without a question, and once it is cleared the third asks again and
// passes on Yes.
TEST(ValidacaoCabecalho, DuplicateDeliveryAsksOncePerSave)
{
    test::ListaDeTeste t;
    t.pesquisa(QStringLiteral("100101"));
    t.MainTable.Edit();
    t.campo("DATA_ENTREGA").SetAsDateTime(DateOf(DataHoraServidor()) + 1); // the card order's delivery
    // The answer has to be queued before the post, since the question is asked while the post is
    // running.
    t.sessao.responde({mrNo});
    const QString pergunta = Recusa(t);
    // Only the beginning and end are compared, because the delivery date in between depends on the
    // day the test runs.
    EXPECT_TRUE(pergunta.startsWith(QStringLiteral("Esse cliente já possui pedido para a entrega no dia ")))
        << pergunta.toStdString();
    EXPECT_TRUE(pergunta.endsWith(QStringLiteral("! Deseja continuar?")));
    EXPECT_TRUE(t.lista.vValidouDuplicidadePedido);
    t.detalhe.gravando = true;
    // No answer is queued for this post. Had the question come up again, its text would be the
    // result instead of the silent marker.
    EXPECT_EQ(Recusa(t), QStringLiteral("(silent)")); // said No already: refused without asking again
    EXPECT_TRUE(t.detalhe.cancelado);
    t.lista.vValidouDuplicidadePedido = false; // a new save starts
    t.sessao.responde({mrYes});
    EXPECT_EQ(Recusa(t), QString());
    // A pass clears the flag by itself, so the next save starts by asking again.
    EXPECT_FALSE(t.lista.vValidouDuplicidadePedido);
}

// The header gets only what a user would choose. The post has to supply the rest: the region from
// the customer, the discounts from the commercial agreement and the defaults of a new order.
TEST(ValidacaoCabecalho, ANewOrderTakesTheMostSpecificAgreementAndIsWritten)
{
    test::ListaDeTeste t;
    t.pesquisa();
    t.MainTable.Insert();
    // Taken right after Insert: the key exists before the order is written and is needed later to
    // find the row.
    const double chave = t.campo("SEQUENCIAL_PEDIDO").AsFloat();
    t.campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(401);
    t.campo("CODIGO_CLIENTE").SetAsInteger(30001);
    t.campo("CODIGO_ENTIDADE_CLIENTE").SetAsInteger(2001);
    t.campo("CODIGO_REPRESENTANTE").SetAsInteger(40001);
    t.campo("CODIGO_ENTIDADE_REPRESENTANTE").SetAsInteger(2101);
    t.campo("NUMERO_TABELA").SetAsInteger(21);
    t.campo("CODIGO_CONDICAO_PAGAMENTO").SetAsInteger(12);
    t.campo("ID_ESPECIE_COBRANCA").SetAsInteger(901);
    t.campo("CODIGO_REGIAO_UF").SetAsInteger(10);
    // The delivery place comes from the detail form and not from a header field, yet it must reach
    // the order's row.
    t.detalhe.localEntrega = 7;
    t.grava();
    EXPECT_EQ(t.campo("CONDICAO_DESCONTO_VALOR").AsFloat(), 3.0); // the agreement with the agent, not the wildcard
    EXPECT_EQ(t.campo("CONDICAO_DESCONTO_ACRESCER").AsFloat(), 1.0);
    // Read from the database to prove that the values were written and not just shown. Both
    // placeholders take the same key, so a new order's number equals its key. The registry
    // situation stays null because the query is not switched on here.
    EXPECT_EQ(t.sessao.conta(
                  QStringLiteral("karvo_ven.pedido where sequencial_pedido = %1 and numero_pedido = '%1'"
                                 " and sequencial_regiao_venda = 801 and situacao_sintegra is null and situacao = 'A'"
                                 " and condicao_desconto_valor = 3 and sequencial_local_entrega = 7"
                                 " and pedido_cliente = 'S/N' and fechado = 0")
                      .arg(chave)),
        1);

    // the chain's agreement for a store of the chain, the instruction discount where there is no financial one
    pedidos::regras::Acordo loja = pedidos::regras::AcordoComercial(1, 30006, 40001, 901, 1102, 0);
    EXPECT_EQ(loja.valor.toDouble(), 2.0);
    EXPECT_EQ(loja.acrescer.toDouble(), 0.5);
    pedidos::regras::Acordo planalto = pedidos::regras::AcordoComercial(1, 30003, 40003, 904, 1102, 0);
    EXPECT_EQ(planalto.valor.toDouble(), 1.5);
    EXPECT_EQ(planalto.acrescer.toDouble(), 0.25);
    // No agreement is told by an invalid value and not by 0, so callers can distinguish it from an
    // agreement that grants nothing.
    EXPECT_FALSE(pedidos::regras::AcordoComercial(1, 30002, 40001, 901, 1102, 0).valor.isValid());
}

TEST(ValidacaoCabecalho, SwitchingTheChainDistributionOffRemovesItsRows)
{
    test::ListaDeTeste t;
    // Each of the two orders has two items, giving four distribution rows. The rows of 100102 are
    // there to show that the removal is limited to the order being posted.
    t.sessao.sql(QStringLiteral(
        "update karvo_ven.pedido set distribuicao_rede = 1 where sequencial_pedido = 100101;"
        "insert into karvo_ven.pedido_distribuicao_rede (sequencial_item_pedido, codigo_cliente, quantidade)"
        " select sequencial_item_pedido, 30006, 5 from karvo_ven.item_pedido where sequencial_pedido = 100101;"
        "insert into karvo_ven.pedido_distribuicao_rede (sequencial_item_pedido, codigo_cliente, quantidade)"
        " select sequencial_item_pedido, 30006, 5 from karvo_ven.item_pedido where sequencial_pedido = 100102"));
    t.pesquisa(QStringLiteral("100101"));
    t.MainTable.Edit();
    EXPECT_EQ(Recusa(t), QString()); // switched on: nothing removed
    EXPECT_EQ(t.sessao.conta(QStringLiteral("karvo_ven.pedido_distribuicao_rede")), 4);
    t.MainTable.Edit();
    // Going from 1 to 0 is what removes the rows, and it happens within the post; two of the four
    // must remain.
    t.campo("DISTRIBUICAO_REDE").SetAsInteger(0);
    EXPECT_EQ(Recusa(t), QString());
    EXPECT_EQ(t.sessao.conta(QStringLiteral("karvo_ven.pedido_distribuicao_rede")), 2); // only the other order's
}

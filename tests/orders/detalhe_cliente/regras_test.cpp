// The header's rules of customer, agent, category, price table, condition and species on the demo plant:
// what each answers for the registers as the demo keeps them, and for the changes a case makes first.
#include "orders/header/regras_cabecalho.h"
#include "orders/header/validacao.h"
#include "platform/data/query.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <functional>
#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::pedidos::regras;

namespace {

// Demo keys: entity codes 2001.. are customers 30001.., agents Marcos 2101 (40001), Luciana 2102 (40002),
// Bruno 2202 (40003), Ana 2201 (40004).
struct Caso {
    const char* nome;
    // Nothing undoes this change after the case, so it still stands in the cases that follow it in
    // the same list. That makes the order of a list part of its meaning.
    const char* sql; // run by the administrator first, or null
    // Kept as a callable because it must run after `sql`. A plain bool in the list would be worked
    // out while the list is being built, before any change reaches the registers.
    std::function<bool()> regra;
    bool esperado;
};

// Runs the cases in list order on one session, letting their changes pile up. In the price table
// list, the 'A' occurrence one case inserts is what makes the next case's older 'B' harmless, so
// moving or removing a case can change the answer of a later one.
void Confere(test::SessaoDePedidos& sessao, const std::vector<Caso>& casos)
{
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.sql)
            sessao.sql(QString::fromUtf8(c.sql));
        // EXPECT lets the remaining cases run after a failure, and the trace above names the one
        // that failed. A failed case still leaves its change behind for the others.
        EXPECT_EQ(c.regra(), c.esperado);
    }
}

// Keeps the order of the proposals, so comparing the result with a literal vector checks which
// categories are offered and also their sequence.
std::vector<double> Codigos(const std::vector<CategoriaProposta>& lista)
{
    std::vector<double> codigos;
    for (const auto& c : lista)
        codigos.push_back(c.codigo);
    return codigos;
}

} // namespace

// Two kinds of key are mixed here. The customer/agent rules take the customer's entity code and
// the agent's own code (2002, 40001), while AgenteNaRegiao and AgenteNaEquipeDoUsuario take the
// agent's entity code (2101, not 40001). Passing 30002 where 2002 belongs simply answers false, as
// the third case shows.
TEST(RegrasCabecalho, CustomerAndAgentLinksByRegionAndTeam)
{
    test::SessaoDePedidos sessao;
    // The case that deletes the regions of agent 40001 has to stay last: the earlier ones, such as
    // Boa Compra inside those regions, need them in place.
    Confere(sessao,
        {
            {"Pampa is Marcos's", nullptr, [] { return ClienteComVinculoVivo(2002, 40001); }, true},
            {"a dropped link does not count", nullptr, [] { return ClienteComVinculoVivo(2005, 40001); }, false},
            {"the customer code is not an entity code", nullptr, [] { return ClienteComVinculoVivo(30002, 40001); },
                false},
            {"Pampa in its own region", nullptr, [] { return ClienteDoAgenteNaRegiao(2002, 40001, 805); }, true},
            {"Pampa in another region", nullptr, [] { return ClienteDoAgenteNaRegiao(2002, 40001, 801); }, false},
            {"Planalto is outside Marcos's regions", nullptr,
                [] {
                    // ClienteDoAgenteNasRegioesDele is given no region, so the agent's regions are
                    // filled immediately before it is asked. The cases that use it each do this
                    // again instead of relying on an earlier fill.
                    PreencheRegioesDoAgente(40001);
                    return ClienteDoAgenteNasRegioesDele(2003, 40001);
                },
                false},
            {"Boa Compra is inside them", nullptr,
                [] {
                    PreencheRegioesDoAgente(40001);
                    return ClienteDoAgenteNasRegioesDele(2001, 40001);
                },
                true},
            {"Marcos serves region 805, which has users", nullptr, [] { return AgenteNaRegiao(2101, 805, false); },
                true},
            {"but not region 803", nullptr, [] { return AgenteNaRegiao(2101, 803, false); }, false},
            {"any region of the user", nullptr, [] { return AgenteNaRegiao(2102, 0, true); }, true},
            {"a region without the user", "delete from karvo_fin.regiao_usuario where sequencial_regiao_venda = 804",
                [] { return AgenteNaRegiao(2102, 804, false); }, false},
            {"Luciana is in a team of the user", nullptr, [] { return AgenteNaEquipeDoUsuario(2102, QString()); },
                true},
            {"team 0 is any team", nullptr, [] { return AgenteNaEquipeDoUsuario(2102, QStringLiteral("0")); }, true},
            {"but not in team 31", nullptr, [] { return AgenteNaEquipeDoUsuario(2102, QStringLiteral("31")); }, false},
            {"Marcos is in team 32", nullptr, [] { return AgenteNaEquipeDoUsuario(2101, QStringLiteral("32")); }, true},
            {"an agent without regions takes only customers of region 0",
                "delete from karvo_fin.regiao_representante where codigo_representante = 40001;"
                "update karvo_fin.cliente set sequencial_regiao_venda = null where codigo_cliente = 30006",
                [] {
                    // Being inside the rule, the fill comes after the case's sql and therefore
                    // works from registers in which the agent has no regions left.
                    PreencheRegioesDoAgente(40001);
                    // Both halves are needed. Customer 2006, whose region was just set to null,
                    // must be accepted, and 2001, accepted while the agent still had regions, must
                    // now be refused. A rule that let everyone through for an agent without
                    // regions would satisfy the first half alone.
                    return ClienteDoAgenteNasRegioesDele(2006, 40001) && !ClienteDoAgenteNasRegioesDele(2001, 40001);
                },
                true},
        });

    // A code comes back only when there is a single candidate. The empty string covers both
    // several teams and agent 0, so it must not be read as "this agent has no team".
    EXPECT_EQ(EquipeVendaRepresentante(40002), QStringLiteral("33")); // one team
    EXPECT_EQ(EquipeVendaRepresentante(40001), QString());            // two teams
    EXPECT_EQ(EquipeVendaRepresentante(0), QString());                // every team of the user
    // The ASSERT ends the test when there is no team, because the next line dereferences the
    // optional.
    ASSERT_TRUE(EquipeDoUsuario(QStringLiteral("32")).has_value());
    EXPECT_EQ(EquipeDoUsuario(QStringLiteral("32"))->descricao, QStringLiteral("EQUIPE ATACADO"));
    EXPECT_FALSE(EquipeDoUsuario(QStringLiteral("39")).has_value());

    const auto marcos = AgentePorEntidade(2101);
    ASSERT_TRUE(marcos.has_value());
    EXPECT_EQ(marcos->codigoRepresentante.toInt(), 40001);
    EXPECT_EQ(marcos->fantasia, QStringLiteral("MARCOS REPRESENTAÇÕES"));
    EXPECT_EQ(marcos->vendaPadrao, QStringLiteral("T"));
    // Two different negatives: an entity that exists but is no agent gives a result with a null
    // agent code, while an unknown entity gives no result at all. A caller has to look at both
    // before using the code.
    EXPECT_TRUE(AgentePorEntidade(2001)->codigoRepresentante.isNull()); // a customer's entity is no agent
    EXPECT_FALSE(AgentePorEntidade(9999).has_value());

    // Unlike the link rules above, this one takes the customer code, 30002, and not the entity
    // code 2002.
    EXPECT_EQ(RegiaoDoCliente(30002)->nome, QStringLiteral("EIXO ANÁPOLIS"));
}

// Each case breaks one link of the chain from the customer's entity to its postal code, to the
// city, to the city's IBGE code, and finally the customer's own postal code. The rule is asked
// about customer 30002, whose entity is row 10002, so that is the row the entity changes touch.
TEST(RegrasCabecalho, PostalCodeRegistration)
{
    test::SessaoDePedidos sessao;
    const struct {
        const char* nome;
        const char* sql;
        // Puts the broken link back, so the next case meets only its own fault. The last case has
        // none because nothing follows it; a case added after it would need that customer's postal
        // code restored first.
        const char* desfaz;
        // The whole message is compared, including the \r line breaks and the offending postal
        // code or city. An empty text means the registration is complete.
        const char* falha;
    } casos[] = {
        {"complete", nullptr, nullptr, ""},
        {"entity without postal code", "update karvo_ven.entidade set cep = null where id_entidade = 10002",
            "update karvo_ven.entidade set cep = '75020-030' where id_entidade = 10002",
            "Verifique o cadastro de entidade!\rCEP da entidade do cliente não informado!"},
        {"entity's code missing from the table",
            "update karvo_ven.entidade set cep = '75999-000' where id_entidade = 10002",
            "update karvo_ven.entidade set cep = '75020-030' where id_entidade = 10002",
            "Verifique o cadastro de CEP!\rCidade não informada para o CEP da entidade do cliente!\rCEP: 75999-000"},
        {"city without IBGE code", "update karvo_fin.cidade set codigo_ibge = null where id_cidade = 1902",
            "update karvo_fin.cidade set codigo_ibge = 5201108 where id_cidade = 1902",
            "Verifique o cadastro de cidade!\rCódigo do município no IBGE não informado!\rCidade: 1902 - ANÁPOLIS"},
        {"the customer's own code missing from the table",
            "update karvo_fin.cliente set cep = '75999-000' where codigo_cliente = 30002", nullptr,
            "Verifique o detalhe do cliente no cadastro de entidade!\rCEP do cliente não informado!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.sql)
            sessao.sql(QString::fromUtf8(c.sql));
        EXPECT_EQ(FalhaCadastroCep(30002), QString::fromUtf8(c.falha));
        // Reached even when the expectation above fails, since EXPECT does not leave the loop; one
        // wrong message therefore does not spoil the cases after it.
        if (c.desfaz)
            sessao.sql(QString::fromUtf8(c.desfaz));
    }
}

TEST(RegrasCabecalho, CategoriesByTheCompanysFilter)
{
    test::SessaoDePedidos sessao;
    // Marcos sells every active category but the transfer, domestic sale marked his default.
    const auto doAgente = CategoriasDoPedido(FiltroCategoria::DoAgente, 40001, 30002);
    EXPECT_EQ(Codigos(doAgente), (std::vector<double>{401, 402, 403, 404, 406, 407}));
    EXPECT_EQ(CategoriaAutomatica(doAgente)->codigo, 401);
    // Ana has no default mark: six categories, none proposed.
    EXPECT_FALSE(CategoriaAutomatica(CategoriasDoPedido(FiltroCategoria::DoAgente, 40004, 30002)).has_value());
    // Pampa's own: its default first, then the plant's main category.
    const auto doCliente = CategoriasDoPedido(FiltroCategoria::DoCliente, 40001, 30002);
    // The order is part of the expectation: 404 leads as the customer's default although its key
    // is higher than 401. 406 appears because no company is passed; the call below that passes
    // company 2 loses it.
    EXPECT_EQ(Codigos(doCliente), (std::vector<double>{404, 401, 406}));
    EXPECT_EQ(CategoriaAutomatica(doCliente)->codigo, 404);
    // Both lists, the agent's first or the customer's first.
    EXPECT_EQ(CategoriasDoPedido(FiltroCategoria::AgenteECliente, 40001, 30002).front().codigo, 401);
    // With both sides listed, the side named first in the filter decides what leads: 401 from the
    // agent above, 404 from the customer here.
    EXPECT_EQ(CategoriasDoPedido(FiltroCategoria::ClienteEAgente, 40001, 30002).front().codigo, 404);
    // The company rule: the chain category only where it is allowed.
    EXPECT_EQ(Codigos(CategoriasDoPedido(FiltroCategoria::DoCliente, 0, 30002, 2)), (std::vector<double>{404, 401}));

    // A marked default is proposed, otherwise the sole entry, otherwise nothing. That is why one
    // category is enough here, while the six of agent 40004, none of them marked, propose none.
    EXPECT_EQ(CategoriaAutomatica({{407, QStringLiteral("RETORNO"), 0}})->codigo, 407); // the only one
    EXPECT_FALSE(CategoriaAutomatica({}).has_value());

    // CategoriaDoPedido answers in three ways: no value when the category is refused, 0 when it is
    // accepted, 1 when it is accepted and calls for a returns note. An empty optional equals
    // neither 0 nor 1, so `== 0` checks acceptance and kind together; testing the result as a
    // number alone would confuse refusal with an ordinary category.
    Confere(sessao,
        {
            {"the agent's", nullptr,
                [] { return CategoriaDoPedido(FiltroCategoria::DoAgente, 402, 40001, 30002) == 0; }, true},
            {"not the customer's", nullptr,
                [] { return CategoriaDoPedido(FiltroCategoria::DoCliente, 402, 40001, 30002).has_value(); }, false},
            {"either side", nullptr,
                [] { return CategoriaDoPedido(FiltroCategoria::ClienteEAgente, 402, 40001, 30002).has_value(); }, true},
            {"a returns category says so", nullptr,
                [] { return CategoriaDoPedido(FiltroCategoria::DoAgente, 403, 40001, 30002) == 1; }, true},
            {"inactive", "update karvo_ven.categoria_pedido set ativa = 0 where sequencial_categoria_pedido = 402",
                [] { return CategoriaDoPedido(FiltroCategoria::DoAgente, 402, 40001, 30002).has_value(); }, false},
        });
}

TEST(RegrasCabecalho, PriceTablesOfTheCustomerAndTheAgent)
{
    test::SessaoDePedidos sessao;
    // The flag says whether the company works with its own tables, and the number says which
    // company. With the flag off the number does not narrow the choice: further down, {false, 2}
    // still describes table 21 as the general one, while {true, 2} gives the branch's.
    const EscopoTabela todas{false, 1};
    const auto pampa = TabelasDoCliente(30002, todas);
    ASSERT_EQ(pampa.size(), 2u);
    EXPECT_EQ(pampa[0].numero.toInt(), 21); // the default
    EXPECT_EQ(pampa[0].descricao, QStringLiteral("TABELA GOIÁS"));
    EXPECT_EQ(pampa[1].numero.toInt(), 24);
    EXPECT_EQ(pampa[1].tipoQtdeNegociada, QStringLiteral("P"));
    EXPECT_EQ(pampa[1].variacaoUnidadeVendida, 1);
    // Customer 30005 having no tables is also the ground for a case below, where it may use one of
    // the agent's.
    EXPECT_TRUE(TabelasDoCliente(30005, todas).empty());
    // Marcos's tables without the withdrawn Christmas one; in a company of its own tables only Rio Verde's.
    EXPECT_EQ(TabelasDoAgente(40001, todas).size(), 5u);
    const auto rioVerde = TabelasDoAgente(40001, {true, 2});
    ASSERT_EQ(rioVerde.size(), 1u);
    EXPECT_EQ(rioVerde[0].descricao, QStringLiteral("TABELA GOIÁS - RIO VERDE"));

    // The occurrence cases build on each other. For table 26 the first insert adds an 'A' on 26
    // December with key 4, the second a 'B' on 1 December with key 5. Ordering by key alone would
    // pick key 5 and report a block; ordering by date, then key, keeps the 'A' and the table stays
    // released.
    Confere(sessao,
        {
            {"blocked by its latest occurrence", nullptr, [] { return TabelaBloqueada(QStringLiteral("26")); }, true},
            {"released", nullptr, [] { return TabelaBloqueada(QStringLiteral("21")); }, false},
            {"released on the same day by a later occurrence",
                "insert into karvo_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco,"
                " data, situacao, usuario) values (4, 1207, date '2026-12-26', 'A', 'ANA')",
                [] { return TabelaBloqueada(QStringLiteral("26")); }, false},
            {"a later key of an earlier day does not count",
                "insert into karvo_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco,"
                " data, situacao, usuario) values (5, 1207, date '2026-12-01', 'B', 'ANA')",
                [] { return TabelaBloqueada(QStringLiteral("26")); }, false},
            {"the customer's own table", nullptr,
                [] {
                    return TabelaDoClienteOuAgente(QStringLiteral("24"), 40001, 30002, {false, 1}).has_value();
                },
                true},
            {"an agent's table for a customer with tables of its own", nullptr,
                [] {
                    // Table 22 does belong to agent 40001, as the next case shows by accepting it
                    // for customer 30005. It is refused here because the agent's tables count only
                    // for a customer that has none.
                    return TabelaDoClienteOuAgente(QStringLiteral("22"), 40001, 30002, {false, 1}).has_value();
                },
                false},
            {"an agent's table for a customer without", nullptr,
                [] {
                    return TabelaDoClienteOuAgente(QStringLiteral("22"), 40001, 30005, {false, 1}).has_value();
                },
                true},
            {"another company's table", nullptr,
                [] {
                    // Same table, agent and customer as the case before; only the scope differs,
                    // so the refusal comes from company 2 keeping to its own tables.
                    return TabelaDoClienteOuAgente(QStringLiteral("22"), 40001, 30005, {true, 2}).has_value();
                },
                false},
        });

    // A table number is not unique: 21 names both the general table and the branch's, and the
    // scope decides which one is described.
    EXPECT_EQ(
        DescreveTabela(QStringLiteral("21"), false, {true, 2}).descricao, QStringLiteral("TABELA GOIÁS - RIO VERDE"));
    EXPECT_EQ(DescreveTabela(QStringLiteral("21"), false, {false, 2}).descricao, QStringLiteral("TABELA GOIÁS"));
    sessao.sql(
        QStringLiteral("update karvo_ven.tabela_preco set codigo_empresa = 1 where sequencial_tabela_preco = 1206"));
    // Passing true as the second argument adds the currency to the description and fills the index
    // code and the index's own data, which the checks below read.
    const DescricaoTabela exportacao = DescreveTabela(QStringLiteral("25"), true, {false, 1});
    EXPECT_EQ(exportacao.descricao, QStringLiteral("TABELA EXPORTAÇÃO - DÓLAR AMERICANO"));
    EXPECT_EQ(exportacao.codigoIndice.toInt(), 1802);
    ASSERT_TRUE(exportacao.doIndice.has_value());
    EXPECT_EQ(exportacao.doIndice->tipoQtdeNegociada, QStringLiteral("I"));
}

TEST(RegrasCabecalho, PaymentConditionsOfTheSituationAndTheTable)
{
    test::SessaoDePedidos sessao;
    // Sets 1 on condition 1102 and 0 on the others of the situation, leaving a single principal
    // one. It must run before the first list is read, since both the leading position and the mark
    // are checked there.
    sessao.sql(QStringLiteral("update karvo_fin.condicao_situacao set principal = case when "
                              "sequencial_condicao_pagamento = 1102 then 1 else 0 end "
                              "where sequencial_situacao_cliente = 1701"));
    // A normal customer under a table for any condition: the five, 28 days first as the principal one.
    const auto normal = CondicoesPermitidas(30002, QStringLiteral("21"));
    ASSERT_EQ(normal.size(), 5u);
    // The list shows the code the clerk types, while the rules below take the key: code 12 is key
    // 1102, code 13 is key 1103.
    EXPECT_EQ(normal[0].codigo.toInt(), 12);
    EXPECT_TRUE(normal[0].principal);
    // The Distrito Federal table lists 28 and 28/35/42 days.
    const auto df = CondicoesPermitidas(30002, QStringLiteral("22"));
    ASSERT_EQ(df.size(), 2u);
    EXPECT_EQ(df[1].codigo.toInt(), 13);
    // A restricted customer buys cash only.
    const auto restrito = CondicoesPermitidas(30004, QStringLiteral("21"));
    // Table 21 is the same one that gave the normal customer five conditions, so the cut to one
    // comes from the customer's situation and not from the table.
    ASSERT_EQ(restrito.size(), 1u);
    EXPECT_EQ(restrito[0].descricao, QStringLiteral("À VISTA"));

    // CondicaoServidaPelaTabela looks at the table and the condition alone. It accepts 1105 under
    // a 'UN' table although that condition has no parcels, so parcels and the customer's situation
    // have to be checked separately.
    Confere(sessao,
        {
            {"in the situation, with parcels", nullptr,
                [] { return CondicaoDaSituacaoDoCliente(1102, 30002, 1, true); }, true},
            {"outside the restricted situation", nullptr,
                [] { return CondicaoDaSituacaoDoCliente(1102, 30004, 1, false); }, false},
            {"in the situation without parcels", nullptr,
                [] {
                    // The last argument demands parcels. Condition 1105 passes without that demand
                    // and fails with it, and CondicaoTemParcelas confirms that the parcels make
                    // the difference, not the situation.
                    return CondicaoDaSituacaoDoCliente(1105, 30002, 1, false)
                        && !CondicaoDaSituacaoDoCliente(1105, 30002, 1, true) && !CondicaoTemParcelas(1105);
                },
                true},
            {"another company's situation row",
                "update karvo_fin.condicao_situacao set codigo_empresa = 2 where sequencial_condicao_pagamento = 1104",
                [] { return CondicaoDaSituacaoDoCliente(1104, 30002, 1, false); }, false},
            {"a listed condition of a 'CA' table", nullptr,
                [] { return CondicaoServidaPelaTabela(QStringLiteral("22"), 1103); }, true},
            {"not listed", nullptr, [] { return CondicaoServidaPelaTabela(QStringLiteral("22"), 1101); }, false},
            {"priced under it in a 'CO' table", nullptr,
                [] { return CondicaoServidaPelaTabela(QStringLiteral("23"), 1102); }, true},
            {"not priced under it", nullptr, [] { return CondicaoServidaPelaTabela(QStringLiteral("23"), 1104); },
                false},
            {"any condition of a 'UN' table", nullptr,
                [] { return CondicaoServidaPelaTabela(QStringLiteral("21"), 1105); }, true},
        });
    EXPECT_EQ(SequencialCondicao(13).toInt(), 1103);
    // An unknown code gives a null value. Checking it through toInt() would hide that behind a 0.
    EXPECT_TRUE(SequencialCondicao(99).isNull());
}

TEST(RegrasCabecalho, SpeciesAreWrittenWholeByOneSetter)
{
    test::SessaoDePedidos sessao;
    const auto boleto = EspeciePermitida(901, 1102);
    ASSERT_TRUE(boleto.has_value());
    EXPECT_EQ(boleto->TextoMinimo(), QStringLiteral("150,00"));
    // A species without a minimum answers in words, because this text goes as it is into the
    // DESCR_VALOR_MIN_PARCELA field.
    EXPECT_EQ(LeEspecie(903)->TextoMinimo(), QStringLiteral("Não há"));
    // The second argument is the condition's key: 1102 is 28 days, which refuses the card, and
    // 1104 is 7 days, which permits it.
    EXPECT_FALSE(EspeciePermitida(902, 1102).has_value()); // card only for cash and 7 days
    EXPECT_TRUE(EspeciePermitida(902, 1104).has_value());
    EXPECT_FALSE(LeEspecie(999).has_value());

    const auto planalto = EspeciesPermitidasDoCliente(30003, 1102);
    ASSERT_EQ(planalto.especies.size(), 2u);
    EXPECT_EQ(planalto.especies[0].id.toInt(), 904); // the default first
    EXPECT_EQ(planalto.totalPadrao, 1);
    // Whose species it is and whether the condition permits it are separate questions. Here 904 is
    // the customer's but not the agent's, and 902 the agent's but not the customer's.
    EXPECT_TRUE(EspecieDoCliente(30003, 901));
    EXPECT_FALSE(EspecieDoCliente(30003, 902));
    EXPECT_TRUE(EspecieDoAgente(40001, 902));
    EXPECT_FALSE(EspecieDoAgente(40001, 904));
    // The same two species as in the permitted list, but without a condition and in key order, not
    // with the default 904 in front.
    EXPECT_EQ(EspeciesDoCliente(30003), (std::vector<double>{901, 904}));

    // A card species replaced by a boleto leaves no card type behind.
    TQuery cabecalho{QStringLiteral("cabecalho")};
    // The null casts supply the three descriptive fields that DefineEspecie writes next to the
    // key. Any order row will do, since its species is overwritten.
    cabecalho.SQL().SetText(QStringLiteral(
        "SELECT ID_ESPECIE_COBRANCA, CAST(NULL AS VARCHAR2(60)) DESCRICAO_ESPECIE_COBRANCA, "
        "CAST(NULL AS VARCHAR2(2)) TIPO_ESPECIE_COBRANCA, CAST(NULL AS VARCHAR2(20)) DESCR_VALOR_MIN_PARCELA "
        "FROM KARVO_VEN.PEDIDO WHERE ROWNUM = 1"));
    cabecalho.Open();
    cabecalho.Edit();
    // The card goes in first so that the type already holds CT. Starting from an empty type, a
    // setter that forgot this field would go unnoticed after the boleto.
    DefineEspecie(cabecalho, *LeEspecie(902));
    EXPECT_EQ(cabecalho.FieldByName(QStringLiteral("TIPO_ESPECIE_COBRANCA")).AsString(), QStringLiteral("CT"));
    DefineEspecie(cabecalho, *boleto);
    EXPECT_EQ(cabecalho.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsInteger(), 901);
    EXPECT_EQ(cabecalho.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA")).AsString(),
        QStringLiteral("BOLETO BANCÁRIO"));
    EXPECT_EQ(cabecalho.FieldByName(QStringLiteral("TIPO_ESPECIE_COBRANCA")).AsString(), QStringLiteral("BO"));
    EXPECT_EQ(cabecalho.FieldByName(QStringLiteral("DESCR_VALOR_MIN_PARCELA")).AsString(), QStringLiteral("150,00"));
    // Clears the card type but keeps the key. The form depends on this when it refuses a species:
    // the typed 902 stays in the field while its type is empty.
    LimpaDadosEspecie(cabecalho);
    EXPECT_EQ(cabecalho.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsInteger(), 901);
    EXPECT_TRUE(cabecalho.FieldByName(QStringLiteral("TIPO_ESPECIE_COBRANCA")).IsNull());
    // Leaves edit state without posting, so the species written here does not reach the order.
    cabecalho.Cancel();
}

TEST(RegrasCabecalho, TheFirstFieldANewHeaderLacks)
{
    Completude tudo;
    // Only seven flags are set, yet the next line expects nothing to be missing: the returns note,
    // delivery date and planned quantity start out satisfied and become gaps only when cleared, as
    // the loop does.
    tudo.agente = tudo.cliente = tudo.secao = tudo.categoria = tudo.tabelaPreco = tudo.condicao = tudo.especie = true;
    EXPECT_EQ(PrimeiraPendencia(tudo, true), Pendencia::Nenhuma);
    const struct {
        // A pointer to member lets each row name the flag to clear, so the loop handles every
        // field alike.
        bool Completude::*campo;
        Pendencia pendencia;
    } casos[] = {
        {&Completude::agente, Pendencia::Agente},
        {&Completude::cliente, Pendencia::Cliente},
        {&Completude::secao, Pendencia::Secao},
        {&Completude::categoria, Pendencia::Categoria},
        {&Completude::tabelaPreco, Pendencia::TabelaPreco},
        {&Completude::condicao, Pendencia::Condicao},
        {&Completude::especie, Pendencia::Especie},
        {&Completude::notaDevolucao, Pendencia::NotaDevolucao},
        {&Completude::dataEntrega, Pendencia::DataEntrega},
        {&Completude::quantidadePrevista, Pendencia::QuantidadePrevista},
    };
    for (const auto& c : casos) {
        // A fresh copy for each row keeps it to a single gap. The loop therefore proves which
        // answer belongs to which field, but nothing about precedence between them.
        Completude falta = tudo;
        falta.*c.campo = false;
        EXPECT_EQ(PrimeiraPendencia(falta, true), c.pendencia);
    }
    // The section counts only at the customer's exit; the first of two gaps wins.
    Completude semSecao = tudo;
    semSecao.secao = false;
    EXPECT_EQ(PrimeiraPendencia(semSecao, false), Pendencia::Nenhuma);
    semSecao.condicao = false;
    // Section, condition and customer are now all missing, and the section counts because the
    // argument below is true. The customer still comes first, whatever order the flags were
    // cleared in.
    semSecao.cliente = false;
    EXPECT_EQ(PrimeiraPendencia(semSecao, true), Pendencia::Cliente);
}

TEST(RegrasCabecalho, TheCustomersLatestBlockByDateThenKey)
{
    test::SessaoDePedidos sessao;
    // Joins type and reason into one text so a single comparison covers both. A customer without
    // history gives an empty type and reason 0, hence "/0".
    auto ultimo = [](double cliente) -> QString {
        const Bloqueio b = UltimoBloqueio(cliente);
        return b.tipo + QLatin1Char('/') + QString::number(b.tipoMotivo);
    };
    EXPECT_EQ(ultimo(30002), QStringLiteral("L/1")); // blocked on 2 October, released on the 9th
    EXPECT_EQ(ultimo(30004), QStringLiteral("B/1"));
    EXPECT_EQ(ultimo(30005), QStringLiteral("/0")); // never blocked
    // Key 7 is the highest but dated 1 October, so ordering by key alone would answer L/1. The
    // latest day is the 9th, where the new block with key 6 comes after the existing release.
    sessao.sql(QStringLiteral(
        "insert into karvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, motivo,"
        " tipo_motivo, usuario) values (6, 30002, date '2026-10-09', 'B', 'SEFAZ', 7, 'ANA'),"
        " (7, 30002, date '2026-10-01', 'L', 'CADASTRO', 1, 'ANA')"));
    EXPECT_EQ(ultimo(30002), QStringLiteral("B/7")); // the later key of the latest day
}

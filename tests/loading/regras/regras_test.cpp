// The loading lists' statements, the ERP's load-order routines and the dispatch check's rows, on the real
// server.

#include "loading/dispatch/consulta_cadastro.h"
#include "loading/dispatch/decisao.h"
#include "loading/dispatch/registros.h"
#include "loading/lists/instrucoes.h"
#include "platform/data/query.h"
#include "romaneio/planta.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

using namespace karvo;
using namespace karvo::test;
using romaneio::Dialogo;
using romaneio::Instrucoes;

// Readable QString values in failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Keys travel as double, while several Instrucoes methods take them as text. The cast to qint64
// prints every digit; QString::number on the double itself keeps six significant digits, so
// 1234567 would become 1.23457e+06 and match no row.
QString txt(double chave)
{
    return QString::number(static_cast<qint64>(chave));
}

// GoogleTest builds a new Regras for each test, so planta is set up before the body and torn down
// after it. The helpers open their own TQuery and return copied values, so a test can change rows
// through planta and call them again to see the new state.
class Regras : public ::testing::Test {
protected:
    PlantaDeTeste planta;

    // The available orders of company 71 in December by sales team (every team), keyed by order.
    std::map<double, std::map<QString, QVariant>> disponiveis(Dialogo d, int filtrarData = 1, int meus = 0)
    {
        TQuery q;
        q.SQL().SetText(romaneio::SqlPedidosDisponiveis({d, false, false}));
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(kEmpresa);
        q.ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).SetAsString(QStringLiteral("0"));
        q.ParamByName(QStringLiteral("DATA")).SetAsDate(TDateTime::From(QDate(2026, 12, 1)));
        q.ParamByName(QStringLiteral("DATA_FINAL")).SetAsDate(TDateTime::From(QDate(2026, 12, 31)));
        // These two parameters are set only for the loading-list dialog's statement; for
        // Dialogo::Carregamento the arguments filtrarData and meus have no effect.
        if (d == Dialogo::Romaneio) {
            q.ParamByName(QStringLiteral("FILTRAR_DATA")).SetAsInteger(filtrarData);
            q.ParamByName(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO")).SetAsInteger(meus);
        }
        q.Open();
        std::map<double, std::map<QString, QVariant>> linhas;
        for (q.First(); !q.Eof(); q.Next()) {
            // A second row for the same order would overwrite the first here, so count() on the
            // result tells whether an order is offered, not how many rows it came in.
            auto& l = linhas[q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat()];
            for (const QString& c : q.FieldNames())
                l[c] = q.FieldByName(c).Value();
        }
        return linhas;
    }

    // The list's orders as the list statement gives them, in its order: key, POSICAO, QDTE_EXPEDIDO.
    std::vector<std::tuple<double, int, int, int>> lista(Dialogo d, double romaneio)
    {
        TQuery q;
        q.SQL().SetText(romaneio::SqlPedidoRomaneio(d));
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(kEmpresa);
        q.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(romaneio);
        q.Open();
        // The fourth place holds MARCHANT, read with std::get<3>. The rows are not sorted here, so
        // an index into the vector shows the statement's own ordering.
        std::vector<std::tuple<double, int, int, int>> r;
        for (q.First(); !q.Eof(); q.Next())
            r.emplace_back(q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(),
                q.FieldByName(QStringLiteral("POSICAO")).AsInteger(),
                q.FieldByName(QStringLiteral("QDTE_EXPEDIDO")).AsInteger(),
                q.FieldByName(QStringLiteral("MARCHANT")).AsInteger());
        return r;
    }

    // "order:position ..." by order key.
    QString ordens(double romaneio)
    {
        TQuery q;
        // Sorting by order key instead of load position keeps each order at a fixed place in the
        // text, so a move changes only the numbers after the colons.
        q.SQL().SetText(QStringLiteral("select sequencial_pedido, ordem_carregamento from karvo_ven.pedido"
                                       " where sequencial_romaneio = :r order by sequencial_pedido"));
        q.ParamByName(QStringLiteral("r")).SetAsFloat(romaneio);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << txt(q.Fields(0).AsFloat()) + QLatin1Char(':') + q.Fields(1).AsString();
        return r.join(QLatin1Char(' '));
    }
};

} // namespace

TEST_F(Regras, AvailableOrdersAreTheClosedOnesOffNoListOfTheCompanyAndPeriod)
{
    // One order and whether each of the two dialogs should offer it; nome is printed when an
    // expectation fails.
    struct Caso {
        const char* nome;
        Pedido pedido;
        bool noRomaneio;
        bool noCarregamento;
    };
    Pedido semItens;
    semItens.itens.clear();
    // Takes the default order and lets a lambda change it. Each case built this way differs from
    // the first, accepted one in a single field, so a wrong result points to that field.
    auto com = [](auto f) {
        Pedido p;
        f(p);
        return p;
    };
    // The dialogs differ in three cases: orders awaiting approval, rejected or not closed are kept
    // from the loading list but offered for load order. The checks below address rows by index (0,
    // 9 for November, 10 for the other clerk), so new cases belong at the end.
    const Caso casos[] = {
        {"closed and approved", {}, true, true},
        {"awaiting approval", com([](Pedido& p) { p.situacao = "E"; }), false, true},
        {"rejected", com([](Pedido& p) { p.situacao = "R"; }), false, true},
        {"cancelled", com([](Pedido& p) { p.situacao = "C"; }), false, false},
        {"not closed", com([](Pedido& p) { p.fechado = 0; }), false, true},
        {"registry not enabled", com([](Pedido& p) { p.situacaoSintegra = "N"; }), false, false},
        {"registry blocked", com([](Pedido& p) { p.situacaoSintegra = "B"; }), false, false},
        {"registry enabled", com([](Pedido& p) { p.situacaoSintegra = "H"; }), true, true},
        {"without items", semItens, false, false},
        {"emitted in November", com([](Pedido& p) { p.emissao = QDate(2026, 11, 30); }), false, false},
        {"typed by someone else", com([](Pedido& p) { p.usuarioDigitacao = "OUTRO"; }), true, true},
    };
    std::vector<double> chaves;
    for (const Caso& c : casos)
        chaves.push_back(planta.novoPedido(c.pedido));
    // This order equals case 0, which is offered, so being on a list is the only reason for it to
    // be absent.
    const double naLista = planta.novoPedido();
    planta.poeNoRomaneio(naLista, planta.novoRomaneio(), 1);

    const auto romaneio = disponiveis(Dialogo::Romaneio);
    const auto carregamento = disponiveis(Dialogo::Carregamento);
    for (std::size_t i = 0; i < chaves.size(); ++i) {
        EXPECT_EQ(romaneio.count(chaves[i]) == 1, casos[i].noRomaneio) << casos[i].nome;
        EXPECT_EQ(carregamento.count(chaves[i]) == 1, casos[i].noCarregamento) << casos[i].nome;
    }
    EXPECT_EQ(romaneio.count(naLista), 0u);

    // Without the period (the order list preselected orders) November's order is offered too; with the
    // own-orders switch the other clerk's is not.
    EXPECT_EQ(disponiveis(Dialogo::Romaneio, 0).count(chaves[9]), 1u);
    // The third argument sets VISUALIZA_PEDIDOS_USUARIO. Case 0 is checked with the same switch,
    // to show that it removes the other clerk's order and not everything.
    EXPECT_EQ(disponiveis(Dialogo::Romaneio, 1, 1).count(chaves[10]), 0u);
    EXPECT_EQ(disponiveis(Dialogo::Romaneio, 1, 1).count(chaves[0]), 1u);
}

TEST_F(Regras, AnOrderBelowTheAgentsMinimumIsOfferedOnlyToACustomerWithOneSpecies)
{
    // The minimum of 500 belongs to one agent and one species together, so the species a customer
    // may use decide whether it applies.
    planta.sql("insert into karvo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca,"
               " pedido_minimo) values (71401, 71, 500)");
    const double pequeno = planta.novoPedido(Pedido{.itens = {{kProdutoPeso, 10, 10}}}); // 100,00
    // 50 kg at 10,00 is exactly the minimum and the order is offered, so the limit is inclusive:
    // only a lower total is held back.
    const double grande = planta.novoPedido(Pedido{.itens = {{kProdutoPeso, 50, 10}}});  // 500,00
    // At 1 x 10 = 10,00 this order is further below the minimum than pequeno, so only the
    // customer's single species can explain why it is offered.
    const double especieUnica = planta.novoPedido(Pedido{.cliente = kClienteB, .itens = {{kProdutoPeso, 1, 10}}});
    // Customer 71302 gets one species and 71301 gets two. Both have species 71, the one with the
    // minimum, so the number of species makes the difference.
    planta.sql("insert into karvo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca) values"
               " (71302, 71), (71301, 71), (71301, 72)");
    const auto d = disponiveis(Dialogo::Romaneio);
    EXPECT_EQ(d.count(pequeno), 0u);
    EXPECT_EQ(d.count(grande), 1u);
    EXPECT_EQ(d.count(especieUnica), 1u);
}

TEST_F(Regras, ComputedColumnsOfAnAvailableOrder)
{
    planta.sql(
        "insert into karvo_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, cidade)"
        " values (71501, 71302, 'RODOVIA GO-184', 'KM 3', 'JATAÍ')");
    // 10 kg at 10,00 plus 3 boxes of 20 kg gross at 5,00 a kilogram: 100 + 300; 10 + 60 kg.
    const double pedido = planta.novoPedido(Pedido{.itens = {{kProdutoPeso, 10, 10}, {kProdutoUnidade, 3, 5}}});
    const double entrega = planta.novoPedido(Pedido{.cliente = kClienteB, .tipoFrete = "F"});
    // The delivery place is tied to this order alone. The other order has none, and its
    // LOCAL_ENTREGA shows a different address, in the same city as its CIDADE column.
    planta.sql(
        QStringLiteral("update karvo_ven.pedido set sequencial_local_entrega = 71501 where sequencial_pedido = %1")
            .arg(static_cast<qint64>(entrega)));
    const auto d = disponiveis(Dialogo::Romaneio);
    const auto& l = d.at(pedido);
    // The unit item counts by weight: 3 boxes x 20 kg x 5,00 = 300, plus 10 kg x 10,00 = 100.
    // Valued by the box it would add only 15.
    EXPECT_DOUBLE_EQ(l.at("VALOR_TOTAL").toDouble(), 400);
    EXPECT_DOUBLE_EQ(l.at("PESO_TOTAL_PEDIDO").toDouble(), 70);
    EXPECT_EQ(l.at("FRETE").toString(), "CIF");
    EXPECT_EQ(l.at("LOCAL_ENTREGA").toString(), "RUA 1 - 10 ,MINEIROS");
    EXPECT_EQ(l.at("FANTASIA").toString(), "AÇOUGUE MODELO");
    EXPECT_EQ(l.at("CIDADE").toString(), "MINEIROS");
    EXPECT_EQ(l.at("UF").toString(), "GO");
    EXPECT_EQ(l.at("CEP").toString(), "75830-710");
    EXPECT_EQ(l.at("DESCRICAO_COMPOSICAO").toString(), "Padrão");
    EXPECT_EQ(d.at(entrega).at("FRETE").toString(), "FOB");
    // The text is built as street, " - ", number, " ,", city. The blank stands before the comma,
    // and the comparison is exact.
    EXPECT_EQ(d.at(entrega).at("LOCAL_ENTREGA").toString(), "RODOVIA GO-184 - KM 3 ,JATAÍ");
    EXPECT_EQ(d.at(pedido).at("POSICAO").toInt(), 1);
    EXPECT_EQ(d.at(entrega).at("POSICAO").toInt(), 2);
}

TEST_F(Regras, MarchantOrdersAreCountedByCompanyDateAndTeam)
{
    // A Marchant order needs both the customer and the agent set here; the repasse order below has
    // only the agent.
    Pedido marchant{.cliente = kClienteMarchant, .representante = kRepresentanteMarchant};
    const double a = planta.novoPedido(marchant);
    planta.novoPedido(marchant);
    marchant.emissao = QDate(2026, 12, 27);
    const double outroDia = planta.novoPedido(marchant);
    // Paid by pass-through but not its own customer: not a Marchant order.
    const double repasse = planta.novoPedido(Pedido{.representante = kRepresentanteMarchant});
    const auto d = disponiveis(Dialogo::Romaneio);
    // The two orders of the same day count together. The one of 27 December is left out and has
    // its own count of 1.
    EXPECT_EQ(d.at(a).at("QTDE_MARCHANT").toInt(), 2);
    EXPECT_EQ(d.at(a).at("COMPOSICAO").toString(), "R");
    EXPECT_EQ(d.at(a).at("DESCRICAO_COMPOSICAO").toString(), "Repasse");
    EXPECT_EQ(d.at(outroDia).at("QTDE_MARCHANT").toInt(), 1);
    // The count describes the group of company, date and team, so an order that is not Marchant
    // shows it too. It stays at 2 because this order does not add itself; otherwise it would be 3.
    EXPECT_EQ(d.at(repasse).at("QTDE_MARCHANT").toInt(), 2);

    const double romaneio = planta.novoRomaneio();
    planta.poeNoRomaneio(a, romaneio, 1);
    // On a list the count covers that list's orders: only one of the Marchant orders was placed
    // there, so the result drops from 2 to 1.
    EXPECT_EQ(Instrucoes(Dialogo::Romaneio).QuantidadeMarchant(txt(romaneio)), 1);
    EXPECT_EQ(std::get<3>(lista(Dialogo::Romaneio, romaneio).front()), 1);
}

TEST_F(Regras, TheListIsInLoadOrderWithUnplacedOrdersLastAndCountsLotsByDialog)
{
    const double romaneio = planta.novoRomaneio();
    // Numbers, creation order and load positions all disagree on purpose. By number the list would
    // read 100, 200, 300 and by creation 100, 300, 200; only the load order gives 200, 300, 100.
    const double semPosicao = planta.novoPedido(Pedido{.numero = "100"});
    const double segundo = planta.novoPedido(Pedido{.numero = "300"});
    const double primeiro = planta.novoPedido(Pedido{.numero = "200"});
    planta.poeNoRomaneio(semPosicao, romaneio, 0);
    planta.poeNoRomaneio(segundo, romaneio, 2);
    planta.poeNoRomaneio(primeiro, romaneio, 1);
    planta.expedeItem(segundo);

    const auto r = lista(Dialogo::Romaneio, romaneio);
    // ASSERT stops the test here if a row is missing, since the lines below index up to r[2].
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(std::get<0>(r[0]), primeiro);
    EXPECT_EQ(std::get<0>(r[1]), segundo);
    EXPECT_EQ(std::get<0>(r[2]), semPosicao);
    // The order is stored with position 0 but shown as 3, its place in the sorted list, so POSICAO
    // is not the stored number.
    EXPECT_EQ(std::get<1>(r[2]), 3);
    for (const auto& l : r)
        EXPECT_EQ(std::get<2>(l), 1) << "the whole list's lots";

    // The load-order dialog keeps 0 first and counts each order's own lots.
    const auto c = lista(Dialogo::Carregamento, romaneio);
    // Here 0 sorts as a plain number, ahead of 1 and 2, so the same order comes first instead of
    // last.
    EXPECT_EQ(std::get<0>(c[0]), semPosicao);
    EXPECT_EQ(std::get<2>(c[0]), 0);
    EXPECT_EQ(std::get<0>(c[2]), segundo);
    EXPECT_EQ(std::get<2>(c[2]), 1);
}

TEST_F(Regras, TheLoadOrderDialogValuesUnitItemsByTheProductsUnitOnly)
{
    // 3 boxes at 5,00: the loading-list dialog values them by their 20 kg each, the load-order dialog by the box.
    const double pedido = planta.novoPedido(Pedido{.itens = {{kProdutoUnidade, 3, 5}}});
    const double romaneio = planta.novoRomaneio();
    planta.poeNoRomaneio(pedido, romaneio, 1);
    auto valor = [&](Dialogo d) {
        TQuery q;
        q.SQL().SetText(romaneio::SqlPedidoRomaneio(d));
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(kEmpresa);
        q.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(romaneio);
        q.Open();
        return q.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
    };
    // 3 boxes x 20 kg x 5,00 = 300 by weight, against 3 x 5,00 = 15 by the box.
    EXPECT_DOUBLE_EQ(valor(Dialogo::Romaneio), 300);
    EXPECT_DOUBLE_EQ(valor(Dialogo::Carregamento), 15);
    // The weight does not follow the valuation: both dialogs give 3 x 20 = 60 kg.
    EXPECT_DOUBLE_EQ(Instrucoes(Dialogo::Romaneio).PesoRomaneio(txt(romaneio)), 60);
    EXPECT_DOUBLE_EQ(Instrucoes(Dialogo::Carregamento).PesoRomaneio(txt(romaneio)), 60);
}

TEST_F(Regras, OrdersMoveOnePlaceAndTheLoadOrderReverses)
{
    const double romaneio = planta.novoRomaneio();
    std::vector<double> p;
    for (int i = 1; i <= 3; ++i) {
        p.push_back(planta.novoPedido());
        planta.poeNoRomaneio(p.back(), romaneio, i);
    }
    const Instrucoes sql(Dialogo::Romaneio);
    // The template is filled in two steps. The three-argument call puts the keys into %1 to %3;
    // each later arg() replaces the lowest marker left, so arg(1).arg(3).arg(2) gives the
    // positions of p[0], p[1] and p[2] in that order.
    const QString esperado = QStringLiteral("%1:%4 %2:%5 %3:%6").arg(txt(p[0]), txt(p[1]), txt(p[2]));
    // true moves an order towards the front: p[2] goes from 3 to 2 and trades places with p[1],
    // which goes to 3.
    sql.MovePedido(romaneio, p[2], true);
    EXPECT_EQ(ordens(romaneio), esperado.arg(1).arg(3).arg(2));
    sql.MovePedido(romaneio, p[0], true);  // the first stays
    sql.MovePedido(romaneio, p[1], false); // the last stays
    EXPECT_EQ(ordens(romaneio), esperado.arg(1).arg(3).arg(2));
    // false moves towards the end: p[0] goes from 1 to 2, and p[2], which held 2, takes 1.
    sql.MovePedido(romaneio, p[0], false);
    EXPECT_EQ(ordens(romaneio), esperado.arg(2).arg(3).arg(1));

    // Loaded 2, 3, 1: reversed, the order loaded last comes first.
    sql.InverteOrdem(txt(romaneio));
    // With three orders, each position n becomes 4 - n: 2 stays 2, 3 becomes 1 and 1 becomes 3.
    EXPECT_EQ(ordens(romaneio), esperado.arg(2).arg(1).arg(3));
    // Moving an order that is not on the list raises an error, unlike a move past either end,
    // which changes nothing.
    EXPECT_THROW(sql.MovePedido(romaneio, planta.novoPedido(), true), EDatabaseError);
}

TEST_F(Regras, AnEmptyListIsDeletedOnlyByItsOwnerAndNeverOnceLoaded)
{
    const double meu = planta.novoRomaneio();
    const double alheio = planta.novoRomaneio("OUTRO");
    const double comPedido = planta.novoRomaneio();
    const double carregado = planta.novoRomaneio();
    planta.poeNoRomaneio(planta.novoPedido(), comPedido, 1);
    // This list has a loaded item but no order, so nothing except the loaded item can keep it from
    // being deleted.
    planta.sql(QStringLiteral("insert into karvo_ven.item_romaneio (id_item_romaneio, sequencial_romaneio)"
                              " values (1, %1)")
                   .arg(static_cast<qint64>(carregado)));
    const Instrucoes romaneio(Dialogo::Romaneio);
    const Instrucoes carregamento(Dialogo::Carregamento);
    // Refused deletions pass without an exception, so a caller learns the outcome only by looking
    // for the row, as existe does.
    for (double r : {meu, alheio, comPedido})
        romaneio.ExcluiRomaneioVazio(txt(r));
    carregamento.ExcluiRomaneioVazio(txt(carregado));
    auto existe = [&](double r) {
        return planta.valor(QStringLiteral("select count(*) from karvo_ven.romaneio where sequencial_romaneio = %1")
                                .arg(static_cast<qint64>(r)))
            == "1";
    };
    EXPECT_FALSE(existe(meu));
    EXPECT_TRUE(existe(alheio));
    EXPECT_TRUE(existe(comPedido));
    EXPECT_TRUE(existe(carregado));
    // The same list is deleted when the loading-list dialog asks. A loaded item holds it back only
    // in the load-order dialog.
    romaneio.ExcluiRomaneioVazio(txt(carregado));
    EXPECT_FALSE(existe(carregado));
}

TEST_F(Regras, ListChecksOfFreightCostObjectAndRoutePlanner)
{
    const Instrucoes sql(Dialogo::Romaneio);
    const double romaneio = planta.novoRomaneio();
    EXPECT_EQ(sql.ModalidadesDeFrete(romaneio), 0);
    const double a = planta.novoPedido(Pedido{.modalidadeFrete = QVariant()});
    planta.poeNoRomaneio(a, romaneio, 1);
    EXPECT_EQ(sql.ModalidadesDeFrete(romaneio), 1);
    const double b = planta.novoPedido(Pedido{.modalidadeFrete = 0});
    planta.poeNoRomaneio(b, romaneio, 2);
    // The count is of distinct modes, and a missing mode counts as one of its own: null alone
    // gives 1, null and 0 together give 2.
    EXPECT_EQ(sql.ModalidadesDeFrete(romaneio), 2);

    // The list's cost object is 11; a category with 22 or none differs, null against null does not.
    const double outro = planta.novoPedido(Pedido{.categoria = kCategoriaOutroObjeto});
    EXPECT_EQ(sql.PedidoComOutroObjetoCusto({a, b}, romaneio), std::nullopt);
    // The differing order stands between two matching ones, so the result must be its key and not
    // simply the first or last of the input.
    EXPECT_EQ(sql.PedidoComOutroObjetoCusto({a, outro, b}, romaneio), outro);
    planta.sql(
        "update karvo_ven.categoria_pedido set codigo_objeto_custo = null where sequencial_categoria_pedido = 7101");
    // In SQL a plain comparison with null is neither true nor false, so a null cost object is
    // found to differ from 11 only by a comparison that handles null.
    EXPECT_EQ(sql.PedidoComOutroObjetoCusto({a}, romaneio), a);

    EXPECT_FALSE(sql.VerificaRoteirizacao(txt(romaneio)).integrado);
    planta.sql(QStringLiteral("insert into karvo_ven.pedido_integracao (sequencial_pedido, codigo_empresa, situacao)"
                              " values (%1, 71, 'P')")
                   .arg(static_cast<qint64>(b)));
    // A row in pedido_integracao is not enough: with situacao 'P' the list does not count as
    // integrated, with 'E' it does.
    EXPECT_FALSE(sql.VerificaRoteirizacao(txt(romaneio)).integrado);
    planta.sql(QStringLiteral("update karvo_ven.pedido_integracao set situacao = 'E' where sequencial_pedido = %1")
                   .arg(static_cast<qint64>(b)));
    const romaneio::Roteirizacao r = sql.VerificaRoteirizacao(txt(romaneio));
    // Only b has an integration row; the other order, a, has none. One integrated order is enough
    // for the whole list.
    EXPECT_TRUE(r.integrado);
    EXPECT_EQ(r.roteirizador, "Roteirizador");
    EXPECT_EQ(r.descricao, "Integrado pleo Roteirizador");
}

TEST_F(Regras, TheChooserOffersRecentUnsealedListsOfTheOwnersTeamsOrRegions)
{
    // Returns the number of rows the chooser gives for one list, so 0 means not offered and a
    // number above 1 means the list is repeated.
    auto encontra = [&](bool porRegiao, double romaneio) {
        TQuery q;
        q.SQL().SetText(romaneio::SqlRomaneiosSelecionaveis(porRegiao, true));
        q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(romaneio);
        q.Open();
        return q.RecordCount();
    };
    const double aberto = planta.novoRomaneio();
    const double expedido = planta.novoRomaneio({}, 1);
    const double lacrado = planta.novoRomaneio();
    const double antigo = planta.novoRomaneio();
    const double alheio = planta.novoRomaneio("OUTRO");
    // Every list gets an order, so the refused ones are not left out merely for being empty.
    for (double r : {aberto, expedido, lacrado, antigo, alheio})
        planta.poeNoRomaneio(planta.novoPedido(), r, 1);
    planta.sql(QStringLiteral("update karvo_ven.romaneio set numero_lacre = 'L-1' where sequencial_romaneio = %1;"
                              "update karvo_ven.romaneio set data = localtimestamp(0) - interval '91 days'"
                              " where sequencial_romaneio = %2")
                   .arg(static_cast<qint64>(lacrado))
                   .arg(static_cast<qint64>(antigo)));
    for (bool regiao : {false, true}) {
        EXPECT_EQ(encontra(regiao, aberto), 1) << regiao;
        EXPECT_EQ(encontra(regiao, expedido), 1) << regiao;
        EXPECT_EQ(encontra(regiao, lacrado), 0) << regiao;
        EXPECT_EQ(encontra(regiao, antigo), 0) << regiao;
        EXPECT_EQ(encontra(regiao, alheio), 0) << regiao;
    }
    // The owner in two teams of the list's orders: one line a team.
    planta.sql(
        QStringLiteral("insert into karvo_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao)"
                       " values (72, 7200, 'EQUIPE DOIS');"
                       "insert into karvo_ven.equipe_venda_usuario (id_equipe_venda, username) values (72, '%1');")
            .arg(planta.usuario()));
    const double segundo = planta.novoPedido();
    planta.sql(QStringLiteral("update karvo_ven.pedido set id_equipe_venda = 72 where sequencial_pedido = %1")
                   .arg(static_cast<qint64>(segundo)));
    planta.poeNoRomaneio(segundo, aberto, 2);
    // A list comes once for each matching team, so code that reads this statement must expect the
    // same key twice.
    EXPECT_EQ(encontra(false, aberto), 2);
}

TEST_F(Regras, CustomerEventsBlocksAndOrderSituations)
{
    using namespace expedicao;
    // A customer without any history row reads as "N", a state apart from "L", released, and "B",
    // blocked.
    EXPECT_EQ(SituacaoBloqueioCliente(kClienteA), "N");
    // The newer row has the smaller key: 9001 is of December and 9002 of November. Taking the
    // greatest key would give "B".
    planta.sql("insert into karvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo)"
               " values (9001, 71301, timestamp '2026-12-01 10:00', 'L'),"
               "        (9002, 71301, timestamp '2026-11-01 10:00', 'B')");
    EXPECT_EQ(SituacaoBloqueioCliente(kClienteA), "L") << "the latest date decides";
    planta.sql("insert into karvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo)"
               " values (9000, 71301, timestamp '2026-12-01 10:00', 'B')");
    EXPECT_EQ(SituacaoBloqueioCliente(kClienteA), "L") << "on the same date the greater key decides";
    GravaBloqueioCliente(kClienteA);
    EXPECT_EQ(SituacaoBloqueioCliente(kClienteA), "B");
    // The three rows inserted above are cut out by key, leaving the one GravaBloqueioCliente
    // wrote. It is read as reason, reason type and user joined by slashes.
    EXPECT_EQ(
        planta.valor("select motivo || '/' || tipo_motivo || '/' || usuario from karvo_fin.historico_bloqueio_cliente"
                     " where codigo_cliente = 71301 and id_historico_bloqueio not between 9000 and 9002"),
        "NEGATIVADO - INATIVO NA SEFAZ/7/" + planta.usuario());

    GravaOcorrenciaCliente(kClienteA, QStringLiteral("Consulta Automática Sefaz"), QStringLiteral("11111111000111"),
        QStringLiteral("<retCad>\n<cStat>111</cStat>\n</retCad>"));
    GravaOcorrenciaCliente(kClienteB, QStringLiteral("sem resposta"), QStringLiteral("22222222000122"), QString());
    const QString hoje = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
    EXPECT_EQ(planta.valor("select tipo_consulta || tipo_ocorrencia || ' ' || historico || ' ' || nome_arquivo"
                           " from karvo_fin.ocorrencia_cliente where codigo_cliente = 71301"),
        "Z0 Consulta Automática Sefaz 11111111000111" + hoje + ".xml");
    // The text passed in has bare line feeds and none after the last line. It is stored with a
    // carriage return and line feed after every line, the last included; the marks make them
    // visible in a failure.
    EXPECT_EQ(planta.valor("select replace(replace(arquivo, chr(13), '<CR>'), chr(10), '<LF>')"
                           " from karvo_fin.ocorrencia_cliente where codigo_cliente = 71301"),
        "<retCad><CR><LF><cStat>111</cStat><CR><LF></retCad><CR><LF>");
    // An empty answer stores neither a file name nor a file, so both columns are null and each
    // shows as a dash.
    EXPECT_EQ(planta.valor("select coalesce(nome_arquivo, '-') || coalesce(arquivo, '-')"
                           " from karvo_fin.ocorrencia_cliente where codigo_cliente = 71302"),
        "--");

    const double pedido = planta.novoPedido();
    // The second argument picks the column: 1 writes situacao_sefaz_expedicao, 2 writes
    // situacao_sefaz_remessa. The third call replaces H with N and leaves B alone, which gives
    // "NB".
    AtualizaSituacaoSefazPedido(pedido, 1, 'H');
    AtualizaSituacaoSefazPedido(pedido, 2, 'B');
    AtualizaSituacaoSefazPedido(pedido, 1, 'N');
    EXPECT_EQ(planta.valor(QStringLiteral("select situacao_sefaz_expedicao || situacao_sefaz_remessa"
                                          " from karvo_ven.pedido where sequencial_pedido = %1")
                               .arg(static_cast<qint64>(pedido))),
        "NB");
}

TEST_F(Regras, KeyListsBeyondWhatOneListTakes)
{
    std::vector<double> chaves;
    for (int i = 0; i < 2500; ++i)
        chaves.push_back(900000 + i);
    const double pedido = planta.novoPedido();
    // The one real key goes in last, so it falls in the third group. The count of 1 proves that
    // the groups are joined as alternatives and that the last, shorter one is not dropped.
    chaves.push_back(pedido);
    const QString condicao = romaneio::CondicaoChaves(QStringLiteral("sequencial_pedido"), chaves);
    EXPECT_EQ(condicao.count(QStringLiteral(" in (")), 3);
    TQuery q;
    q.SQL().SetText(QStringLiteral("select count(*) n from karvo_ven.pedido where ") + condicao);
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("n")).AsInteger(), 1);
    // No keys must match no rows. An empty "in ()" is not valid SQL, so the condition becomes one
    // that is false for every row.
    EXPECT_EQ(romaneio::CondicaoChaves(QStringLiteral("x"), {}), "1 = 0");
}

TEST(Decisao, EachCaseOfTheDispatchCheck)
{
    using namespace expedicao;
    // What each Caso should produce. bloqueio means that a new block is written for the customer,
    // bloqueia that the check stops the order: an already blocked customer has the second without
    // the first.
    struct Esperado {
        Caso caso;
        bool consulta;
        bool evento;
        bool bloqueio;
        char situacao; // 0: unchanged
        const char* celula;
        QColor cor;
        bool bloqueia;
        bool naoConsultado;
    };
    const QColor verde(0, 128, 0), vermelho(255, 0, 0), preto(0, 0, 0);
    // The cells are padded to fixed widths and compared blank by blank. SemCadastro sets the same
    // 'H' as Ativo and differs only in its text. SemComunicacao does not block but is marked as
    // not consulted.
    const Esperado tabela[] = {
        {Caso::JaBloqueado, false, false, false, 0, " NAO CONSULTADO  |     SIM    |", vermelho, true, false},
        {Caso::PessoaFisica, false, false, false, 'H', " HABILITADO      |     NÃO    |", verde, false, false},
        {Caso::Ativo, true, true, false, 'H', " HABILITADO      |     NÃO    |", verde, false, false},
        {Caso::Inativo, true, true, true, 'B', " BLOQUEADO       |     SIM    |", vermelho, true, false},
        {Caso::SemCadastro, true, true, false, 'H', " ISENTO          |     NÃO    |", verde, false, false},
        {Caso::SemComunicacao, true, true, false, 'N', " NAO CONSULTADO  |     NÃO    |", preto, false, true},
        {Caso::Erro, true, false, false, 0, nullptr, vermelho, false, true},
    };
    for (const Esperado& e : tabela) {
        const Decisao& d = DecisaoDe(e.caso);
        SCOPED_TRACE(static_cast<int>(e.caso));
        EXPECT_EQ(d.consulta, e.consulta);
        EXPECT_EQ(d.historico != nullptr, e.evento);
        EXPECT_EQ(d.gravaBloqueio, e.bloqueio);
        // An empty optional means that the order's situation is left as it is; value_or(0) turns
        // it into the table's 0.
        EXPECT_EQ(d.situacao.value_or(0), e.situacao);
        EXPECT_EQ(QString::fromUtf8(d.celula ? d.celula : ""), QString::fromUtf8(e.celula ? e.celula : ""));
        EXPECT_EQ(d.cor, e.cor);
        EXPECT_EQ(d.bloqueia, e.bloqueia);
        EXPECT_EQ(d.naoConsultado, e.naoConsultado);
    }
    EXPECT_EQ(QString::fromUtf8(DecisaoDe(Caso::SemComunicacao).historico),
        "Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na Internet.");
    // A block is looked at before the kind of person, so "B" wins for both "J" and "F". No value,
    // as for "N" with "J", means that no case is settled without a consultation.
    EXPECT_EQ(CasoSemConsulta("B", "J"), Caso::JaBloqueado);
    EXPECT_EQ(CasoSemConsulta("B", "F"), Caso::JaBloqueado);
    EXPECT_EQ(CasoSemConsulta("L", "F"), Caso::PessoaFisica);
    EXPECT_EQ(CasoSemConsulta("N", "J"), std::nullopt);
    EXPECT_EQ(CasoDoResultado(0), Caso::Ativo);
    EXPECT_EQ(CasoDoResultado(1), Caso::Inativo);
    EXPECT_EQ(CasoDoResultado(-1), Caso::SemCadastro);
    EXPECT_EQ(CasoDoResultado(9), Caso::SemComunicacao);
    // 0, 1, -1 and 9 have cases of their own; 2 is none of these and ends as an error.
    EXPECT_EQ(CasoDoResultado(2), Caso::Erro);
}

int main(int argc, char** argv)
{
    // Qt's application object must exist before its SQL drivers are loaded as plugins, and it
    // lives on the stack of main so that it outlasts all the tests.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

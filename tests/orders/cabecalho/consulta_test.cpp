// The order header query on the demo plant: which orders a user sees, and the situation, value and invoice
// of each.
#include "orders/list/consulta_pedido.h"
#include "orders/list/pesquisa.h"
#include "platform/data/query.h"
#include "platform/values/clock.h"
#include "shell/banco.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <gtest/gtest.h>

#include <map>

using namespace karvo;
using namespace karvo::pedidos;

namespace {

// Opens the header query of `empresa` for the last 60 days and the next week, every situation.
// Today as the server sees it: the list's periods count from the server's clock.
TDateTime Hoje()
{
    return DateOf(DataHoraServidor());
}

std::unique_ptr<TQuery> AbreCabecalho(double empresa, const CriteriosPesquisa* base = nullptr)
{
    auto q = std::make_unique<TQuery>(QStringLiteral("MainTable"));
    q->SQL().Assign(SqlCabecalhoPedidos());
    CriteriosPesquisa c = base ? *base : CriteriosPesquisa{};
    c.codigoEmpresa = empresa;
    if (!base) {
        c.periodo = kPersonalizado;
        c.data = Hoje() - 60;
        c.dataFinal = Hoje() + 7;
    }
    AplicaPesquisa(*q, MontaPesquisa(c, Hoje()));
    q->Open();
    return q;
}

std::map<QString, QString> Situacoes(TQuery& q)
{
    std::map<QString, QString> s;
    for (q.First(); !q.Eof(); q.Next())
        s[q.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString()]
            = q.FieldByName(QStringLiteral("SITUACAO_PED")).AsString();
    return s;
}

} // namespace

TEST(ConsultaPedido, EveryOrderOnceWithItsSituation)
{
    test::SessaoDePedidos sessao;
    auto q = AbreCabecalho(1);
    const std::map<QString, QString> esperadas{{"100101", "Incompleto"}, {"100102", "Pendente"}, {"100103", "Aprovado"},
        {"100104", "Em Expedição"}, {"100105", "Expedido"}, {"100106", "Faturado"}, {"100107", "Cancelado"},
        {"100108", "Reprovado"}, {"100109", "Incompleto"}, {"100110", "Faturado"}, {"100111", "Aprovado"},
        {"100113", "Pendente"}, {"100114", "Aprovado"}, {"100115", "Incompleto"}, {"100116", "Aprovado"},
        {"100117", "Faturado"}, {"100118", "Incompleto"}};
    EXPECT_EQ(Situacoes(*q), esperadas); // the export order in containers (100012) is not listed
    EXPECT_EQ(q->RecordCount(), int(esperadas.size()));
    q->First();
    EXPECT_EQ(q->FieldByName("NUMERO_PEDIDO").AsString(), QStringLiteral("100118")); // newest first
}

TEST(ConsultaPedido, ValuesWeightsAndTheInvoiceShown)
{
    test::SessaoDePedidos sessao;
    auto q = AbreCabecalho(1);
    auto campo = [&](const char* pedido, const char* nome) {
        EXPECT_TRUE(q->Locate(QStringLiteral("NUMERO_PEDIDO"), QString::fromLatin1(pedido))) << pedido;
        return q->FieldByName(QString::fromLatin1(nome)).AsString();
    };
    // 30 kg at 69,90 and 12 boxes of a product kept in kilograms, priced per kilogram at their average
    // stock weight of 4,31 kg a box: 30 x 69,90 + 12 x 4,31 x 98,00 = 2097,00 + 5068,56 = 7165,56
    EXPECT_EQ(campo("100101", "VALOR_TOTAL"), QStringLiteral("7165,56"));
    EXPECT_EQ(campo("100101", "PESO"), QStringLiteral("81,72"));
    // dispatched: what was weighed counts, 251,2 kg at 21,50 and 49,8 kg at 12,90
    EXPECT_EQ(campo("100105", "VALOR_TOTAL"), QStringLiteral("6043,22"));
    EXPECT_EQ(campo("100105", "PESO"), QStringLiteral("301"));
    // two invoices, the first cancelled: one row, showing the valid one
    EXPECT_EQ(campo("100110", "NR_NF"), QStringLiteral("15199"));
    EXPECT_EQ(campo("100110", "NOTA_SAIDA"), QStringLiteral("2"));
    EXPECT_EQ(campo("100110", "SITUACAO_NF"), QStringLiteral("Autorizada"));
    EXPECT_EQ(campo("100110", "CONDICAO_PEDIDO"), QStringLiteral("FATURADO"));
    // raised again from two bulletins: still one row
    EXPECT_EQ(campo("100103", "PEDIDO_REFATURADO"), QStringLiteral("1"));
    EXPECT_EQ(campo("100103", "CONDICAO_PEDIDO"), QStringLiteral("ABERTO"));
    EXPECT_EQ(campo("100104", "CONDICAO_PEDIDO"), QStringLiteral("EXPEDIDO"));
    EXPECT_EQ(campo("100107", "SITUACAO_PEDIDO"), QStringLiteral("CA"));
    EXPECT_EQ(campo("100102", "SITUACAO_PEDIDO"), QStringLiteral("C"));
    EXPECT_EQ(campo("100102", "DESCR_VALOR_MIN_PARCELA"), QStringLiteral("150,00"));
    EXPECT_EQ(campo("100113", "DESCRICAO_CARTAO_SITUACAO"), QStringLiteral("Aguardando Aprovação Financeira"));
    EXPECT_EQ(campo("100115", "DESCRICAO_SITUACAO_SINTEGRA"), QStringLiteral("Não foi possível consultar..."));
    EXPECT_EQ(campo("100103", "DESCRICAO_SITUACAO_PRODUCAO"), QStringLiteral("Planejamento"));
    EXPECT_EQ(campo("100101", "DESCRICAO_SITUACAO_PRODUCAO"), QStringLiteral("Estoque"));
    EXPECT_EQ(campo("100106", "CODIGO_REGIAO_UF"), QStringLiteral("11"));
    EXPECT_EQ(q->FieldByName("TOTAL_PEDIDO").AsInteger(), q->RecordCount());
    EXPECT_EQ(q->FieldByName("DATA").AsDateTime(), Hoje() - 60);
}

TEST(ConsultaPedido, WhoSeesWhichOrders)
{
    {
        test::SessaoDePedidos bruno(QStringLiteral("BRUNO"));
        auto q = AbreCabecalho(1);
        std::map<QString, QString> s = Situacoes(*q); // his own orders, in his regions
        EXPECT_EQ(s.size(), 3u);
        EXPECT_TRUE(s.count("100104") && s.count("100106") && s.count("100114"));
        q = AbreCabecalho(2); // a team order he typed; not the team's others without the team view
        ASSERT_EQ(q->RecordCount(), 1);
        EXPECT_EQ(q->FieldByName("NUMERO_PEDIDO").AsString(), QStringLiteral("200001"));
        EXPECT_EQ(q->FieldByName("CODIGO_EQUIPE_VENDA").AsString(), QStringLiteral("33"));
        EXPECT_EQ(q->FieldByName("DESCRICAO_EQUIPE_VENDA").AsString(), QStringLiteral("EQUIPE INTERIOR"));
    }
    {
        test::SessaoDePedidos ana;
        EXPECT_EQ(AbreCabecalho(2)->RecordCount(), 3);
        ana.sql(QStringLiteral("delete from karvo_rh.funcionario where username = '%1'").arg(ana.usuario()));
        EXPECT_EQ(AbreCabecalho(1)->RecordCount(), 0); // no employee row, no orders
    }
}

TEST(ConsultaPedido, SearchByNumberFindsTheOrderWhateverThePeriod)
{
    test::SessaoDePedidos sessao;
    CriteriosPesquisa c;
    c.situacoes = {true, false, false, false, false, false, false, false}; // only the open ones
    c.periodo = kHoje;
    c.texto = QStringLiteral("100117"); // invoiced last month
    auto q = AbreCabecalho(1, &c);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("SITUACAO_PED").AsString(), QStringLiteral("Faturado"));

    c.texto.clear(); // today's open orders only
    q = AbreCabecalho(1, &c);
    std::map<QString, QString> s = Situacoes(*q);
    EXPECT_EQ(
        s, (std::map<QString, QString>{{"100101", "Incompleto"}, {"100109", "Incompleto"}, {"100115", "Incompleto"}}));

    c.situacoes.fill(false);
    c.tipoData = 1; // invoiced the day before yesterday
    c.periodo = kPersonalizado;
    c.data = c.dataFinal = Hoje() - 2 + 0.7;
    q = AbreCabecalho(1, &c);
    EXPECT_EQ(Situacoes(*q), (std::map<QString, QString>{{"100106", "Faturado"}}));
}

TEST(ConsultaPedido, TheInvoiceShownAmongEqualDatesAndCancellationsAndAnOrderWithoutItems)
{
    test::SessaoDePedidos sessao;
    sessao.sql(QStringLiteral(
        "insert into karvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, nota_saida, serie,"
        " especie, situacao, data_emissao) values"
        // 100106 has 15231 (70001) of the same day: the later key of the two is shown
        " (70005, 1, 100106, 15240, '2', 'NFC-e', 'F', current_date - 2),"
        // 100117 has 14902, valid: a newer cancelled one does not hide it
        " (70006, 1, 100117, 14950, '1', 'NF-e', 'C', current_date - 1),"
        // 100109 has only cancelled ones: the latest of them
        " (70008, 1, 100109, 14991, '1', 'NF-e', 'C', current_date - 5),"
        " (70007, 1, 100109, 14990, '1', 'NF-e', 'C', current_date - 3);"
        "delete from karvo_ven.item_pedido where sequencial_pedido = 100109"));
    auto q = AbreCabecalho(1);
    auto campo = [&](const char* pedido, const char* nome) {
        EXPECT_TRUE(q->Locate(QStringLiteral("NUMERO_PEDIDO"), QString::fromLatin1(pedido))) << pedido;
        return q->FieldByName(QString::fromLatin1(nome)).AsString();
    };
    EXPECT_EQ(campo("100106", "NR_NF"), QStringLiteral("15240"));
    EXPECT_EQ(campo("100106", "SERIE"), QStringLiteral("2"));
    EXPECT_EQ(campo("100106", "ESPECIE"), QStringLiteral("NFC-e"));
    EXPECT_EQ(campo("100106", "NOTA_SAIDA"), QStringLiteral("2"));
    EXPECT_EQ(campo("100106", "SITUACAO_NF"), QString()); // no electronic invoice behind it
    EXPECT_EQ(campo("100117", "NR_NF"), QStringLiteral("14902"));
    EXPECT_EQ(campo("100117", "SITUACAO_NF"), QStringLiteral("Autorizada"));
    EXPECT_EQ(campo("100109", "NR_NF"), QStringLiteral("14990"));
    EXPECT_EQ(campo("100109", "NOTA_SAIDA"), QStringLiteral("2"));
    // Without items: one row all the same, with nothing counted.
    EXPECT_EQ(campo("100109", "QUANTIA_ITENS"), QStringLiteral("0"));
    EXPECT_EQ(campo("100109", "COUNT_EXPEDIDO"), QStringLiteral("0"));
    EXPECT_EQ(campo("100109", "VALOR_TOTAL"), QStringLiteral("0"));
    EXPECT_EQ(campo("100109", "QUANTIDADE_PESO"), QStringLiteral("0"));
    EXPECT_EQ(campo("100109", "PESO"), QString());
    EXPECT_EQ(campo("100109", "SITUACAO_PED"), QStringLiteral("Incompleto"));
    std::map<QString, int> vezes;
    for (q->First(); !q->Eof(); q->Next())
        ++vezes[q->FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString()];
    EXPECT_EQ(vezes[QStringLiteral("100106")], 1);
    EXPECT_EQ(vezes[QStringLiteral("100109")], 1);
    EXPECT_EQ(vezes[QStringLiteral("100117")], 1);
}

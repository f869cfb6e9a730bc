// The order header query on the demo plant: which orders a user sees, and the situation, value and invoice
// of each.
#include "orders/header/consulta_pedido.h"
#include "orders/list/pesquisa.h"
#include "platform/data/query.h"
#include "platform/values/clock.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <gtest/gtest.h>

#include <map>

using namespace karvo;
using namespace karvo::pedidos;

namespace {

// Opens the header query of `empresa` for the last 60 days and the next week, every situation.
std::unique_ptr<TQuery> AbreCabecalho(double empresa, const CriteriosPesquisa* base = nullptr)
{
    auto q = std::make_unique<TQuery>(QStringLiteral("MainTable"));
    q->SQL().Assign(SqlCabecalhoPedidos());
    CriteriosPesquisa c = base ? *base : CriteriosPesquisa{};
    c.codigoEmpresa = empresa;
    if (!base) {
        c.periodo = kPersonalizado;
        c.data = Date() - 60;
        c.dataFinal = Date() + 7;
    }
    AplicaPesquisa(*q, MontaPesquisa(c, Date()));
    q->Open();
    return q;
}

std::map<QString, QString> Situacoes(TQuery& q)
{
    std::map<QString, QString> s;
    for (q.First(); !q.Eof(); q.Next())
        s[q.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString()] = q.FieldByName(QStringLiteral("SITUACAO_PED")).AsString();
    return s;
}

} // namespace

TEST(ConsultaPedido, EveryOrderOnceWithItsSituation)
{
    test::SessaoDePedidos sessao;
    auto q = AbreCabecalho(1);
    const std::map<QString, QString> esperadas{
        {"100001", "Incompleto"}, {"100002", "Pendente"}, {"100003", "Aprovado"}, {"100004", "Em Expedição"},
        {"100005", "Expedido"}, {"100006", "Faturado"}, {"100007", "Cancelado"}, {"100008", "Reprovado"},
        {"100009", "Incompleto"}, {"100010", "Faturado"}, {"100011", "Aprovado"}, {"100013", "Pendente"},
        {"100014", "Aprovado"}, {"100015", "Incompleto"}, {"100016", "Aprovado"}, {"100017", "Faturado"},
        {"100018", "Incompleto"}};
    EXPECT_EQ(Situacoes(*q), esperadas); // the export order in containers (100012) is not listed
    EXPECT_EQ(q->RecordCount(), int(esperadas.size()));
    q->First();
    EXPECT_EQ(q->FieldByName("NUMERO_PEDIDO").AsString(), QStringLiteral("100018")); // newest first
}

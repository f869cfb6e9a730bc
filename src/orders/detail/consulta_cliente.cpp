/*
 * Finds an order's customer by entity code through a query its caller owns, and turns the opened
 * row into the credit panel's caption. The query must hold the text from SqlCliente before
 * AbreCliente binds its two parameters, and must be open before RotuloLimite reads it.
 */
#include "orders/detail/consulta_cliente.h"

#include "platform/data/query.h"

namespace karvo::pedidos {
namespace {

// The left join keeps an entity that has no customer row, so the query can return a row whose
// plain CLIENTE columns are null.
constexpr char16_t kSqlCliente[]
    = uR"(SELECT /*PRG#270*/ ENTIDADE.ID_ENTIDADE, CLIENTE.CGC_MATRIZ, CLIENTE.TIPO_LIMITE_PEDIDO,
       CLIENTE.CODIGO_CLIENTE, CLIENTE.UF,
       KARVO_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(CLIENTE.CODIGO_CLIENTE, :CODIGO_EMPRESA) NOME,
       CLIENTE.EXIGE_INF_PEDIDO_COMPRA_XML,
       (SELECT COUNT(*) FROM KARVO_VEN.SECAO_COMERCIAL_CLIENTE S
         WHERE S.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE) TEM_SECAO,
       NVL(CLIENTE.IGNORAR_LIMITE_CREDITO_MATRIZ, 0) IGNORAR_LIMITE_CREDITO_MATRIZ
  FROM KARVO_VEN.ENTIDADE ENTIDADE
  LEFT JOIN KARVO_FIN.CLIENTE CLIENTE ON CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE
 WHERE ENTIDADE.CODIGO_ENTIDADE = :CODIGO_ENTIDADE)";

} // namespace

QString SqlCliente()
{
    return QString::fromUtf16(kSqlCliente);
}

void AbreCliente(TQuery& Q_Cliente, const QVariant& codigoEntidade, const QVariant& codigoEmpresa)
{
    Q_Cliente.Close();
    // Reading the value back as a float fixes the parameter's type as a number, whatever type the
    // caller's QVariant carries.
    auto numero = [&Q_Cliente](const QString& nome, const QVariant& valor) {
        TParam& p = Q_Cliente.ParamByName(nome);
        p.SetValue(valor);
        p.SetAsFloat(p.AsFloat());
    };
    numero(QStringLiteral("CODIGO_ENTIDADE"), codigoEntidade);
    numero(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    Q_Cliente.Open();
}

QString RotuloLimite(const TDataSet& Q_Cliente)
{
    return Q_Cliente.FieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO")).AsString() == QLatin1String("D")
        ? QStringLiteral("Limite p/ Dia")
        : QStringLiteral("Limite p/ Pedido");
}

} // namespace karvo::pedidos

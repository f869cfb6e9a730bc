#include "orders/detail/credito.h"

#include "platform/values/errors.h"

namespace karvo::pedidos {

namespace {
[[noreturn]] void falta()
{
    throw Exception(QStringLiteral("O crédito do pedido ainda não faz parte deste módulo."));
}
} // namespace

CreditoDoPedido::CreditoDoPedido(TF_DigitacaoPedidoDetalhe& form)
    : form_(form)
{
}

CreditoDoPedido::~CreditoDoPedido() = default;

const QString& CreditoDoPedido::SqlCreditoCliente()
{
    static const QString sql;
    return sql;
}

const QString& CreditoDoPedido::SqlCreditoClienteRPL()
{
    static const QString sql;
    return sql;
}

void CreditoDoPedido::UsaCreditoAoVivo()
{
    falta();
}
void CreditoDoPedido::AtualizaCreditoCliente()
{
    falta();
}
bool CreditoDoPedido::UltrapassouLimiteCredito(double, bool)
{
    falta();
}
bool CreditoDoPedido::UltrapassouLimitePedido(double)
{
    falta();
}
bool CreditoDoPedido::UltrapassouLimiteDia(double)
{
    falta();
}
void CreditoDoPedido::AjustaPainelSituacaoCliente()
{
    falta();
}
void CreditoDoPedido::ExibeCreditoRede()
{
    falta();
}
void CreditoDoPedido::Q_Credito_ClienteAfterOpen()
{
    falta();
}
void CreditoDoPedido::btnAtualizaLimiteCreditoClick()
{
    falta();
}
void CreditoDoPedido::B_SolicitaCreditoClick()
{
    falta();
}

} // namespace karvo::pedidos

#include "orders/detail/fechamento.h"

#include "platform/values/errors.h"

namespace karvo::pedidos {

namespace {
[[noreturn]] void falta()
{
    throw Exception(QStringLiteral("O fechamento do pedido ainda não faz parte deste módulo."));
}
} // namespace

FechamentoDoPedido::FechamentoDoPedido(TF_DigitacaoPedidoDetalhe& form)
    : form_(form)
{
}

FechamentoDoPedido::~FechamentoDoPedido() = default;

void FechamentoDoPedido::B_GravaClick()
{
    falta();
}
void FechamentoDoPedido::B_NovoClick()
{
    falta();
}
void FechamentoDoPedido::B_FecharPedidoClick(bool)
{
    falta();
}
void FechamentoDoPedido::FormCloseQuery(bool&)
{
    falta();
}
bool FechamentoDoPedido::AoFecharFormulario()
{
    falta();
}
void FechamentoDoPedido::FechaPedido()
{
    falta();
}
void FechamentoDoPedido::ReabrePedido()
{
    falta();
}
bool FechamentoDoPedido::GeraSuperLinkCartao()
{
    falta();
}
bool FechamentoDoPedido::ExcluiSuperLinkCartao()
{
    falta();
}
void FechamentoDoPedido::ValidaFecharAutomatico()
{
    falta();
}
void FechamentoDoPedido::ValidaPedidoCliente()
{
    falta();
}
void FechamentoDoPedido::AtualizaBotaoFechar()
{
    falta();
}
bool FechamentoDoPedido::alterarPedido()
{
    falta();
}

} // namespace karvo::pedidos

// What the sides of the form ask of the form's own parts (customer data, freight, delivery place, the
// header's heights, the price tables), and what the form asks of the customer side's field handlers.
#include "orders/detail/cliente/cliente_pedido.h"
#include "orders/detail/detalhe.h"

namespace karvo {

void TF_DigitacaoPedidoDetalhe::ligaPartesDoFormulario()
{
    if (!Cliente)
        return;
    pedidos::ChamadasDoCliente& c = Cliente->Chamadas;
    c.CarregaDadosCliente = [this] { CarregaDadosCliente(); };
    c.buscaEspecieCobrancaPadrao = [this](double empresa, double cliente, double categoria, double condicao) {
        return QVariant(buscaEspecieCobrancaPadrao(empresa, cliente, categoria, condicao));
    };
    c.ModalidadeFretePadrao = [this] { ModalidadeFretePadrao(); };
    c.alimentaSqlTabelaPreco = [this](const QString& tipo) { return alimentaSqlTabelaPreco(tipo); };
    c.AjustaAlturaCabecalho = [this] { AjustaAlturaCabecalho(); };
    c.AbreLocalEntrega = [this] { MostraLocalEntrega(); };
    pedidos::ClienteDoPedido& lado = *Cliente;
    Chamadas.DBEdit1Exit = [&lado] { lado.DBEdit1Exit(); };
    Chamadas.DBEdit4Exit = [&lado] { lado.DBEdit4Exit(); };
}

} // namespace karvo

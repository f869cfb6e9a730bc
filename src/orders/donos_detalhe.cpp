// The owners of the order detail form and the sides each answers. Every area fills its own function below:
// include the owner's header, construct it with CriaDono and set its side in Lados.
#include "orders/cuts/ligacao_cortes.h"
#include "orders/detail/detalhe.h"
#include "orders/items/itens_pedido.h"
#include "orders/items/produto/item_no_detalhe.h"
#include "orders/reinvoicing/refaturamento.h"
#include "orders/release/liberacao_item.h"

#include "orders/credit_requests/solicitacao_limite.h"
#include "orders/detail/cliente/cliente_pedido.h"
#include "orders/detail/credito.h"
#include "orders/detail/fechamento.h"
#include "orders/distribution/distribuicao.h"
#include "orders/payment_history/historico_pagamento.h"
#include "shell/aplicacao.h"

namespace karvo {

namespace {

// The release reason and the card payment history are the workbench dialogs', owned by the form.
class DialogosDoFormulario : public pedidos::DialogosDoDetalhe {
public:
    explicit DialogosDoFormulario(QWidget* dono)
        : dono_(dono)
    {
    }
    bool MotivoSintegra(QString& motivo) override
    {
        const std::optional<QString> texto = pedidos::PedeMotivoLiberacao(dono_);
        if (texto)
            motivo = *texto;
        return texto.has_value();
    }
    void HistoricoTransacaoPagamento(double sequencialPedido) override
    {
        pedidos::MostraHistoricoTransacaoPagamento(dono_, sequencialPedido);
    }

private:
    QWidget* dono_;
};

} // namespace

void TF_DigitacaoPedidoDetalhe::MontaDonos(TF_DigitacaoPedidoDetalhe& form)
{
    form.ligaCliente();
    form.ligaCredito();
    form.ligaFechamento();
    form.ligaItens();
    form.ligaDistribuicao();
    form.ligaLiberacao();
    form.Dialogos = std::make_unique<DialogosDoFormulario>(&form);
    form.Lados.dialogos = form.Dialogos.get();
}

// Customer, category, price table, condition, species, agent and team, export and remittance.
void TF_DigitacaoPedidoDetalhe::ligaCliente()
{
    // The owner wires its own handlers.
    Cliente = CriaDono<pedidos::ClienteDoPedido>(*this);
    Lados.cliente = Cliente.get();
}

// The credit panel and the three limits.
void TF_DigitacaoPedidoDetalhe::ligaCredito()
{
    Credito = CriaDono<pedidos::CreditoDoPedido>(*this);
    Lados.credito = Credito.get();
    // The request screens, owned by the module's application object and never shown.
    Credito->SolicitaCredito = [](double codigoCliente, const QString& origem) {
        pedidos::SolicitaLimiteCreditoDoPedido(Application ? Application->Dono() : nullptr, codigoCliente, origem);
    };
}

// Saving, closing, reopening and the close query.
void TF_DigitacaoPedidoDetalhe::ligaFechamento()
{
    Fechamento = CriaDono<pedidos::FechamentoDoPedido>(*this);
    Lados.fechamento = Fechamento.get();
    pedidos::FechamentoDoPedido& f = *Fechamento;
    f.Vizinhos.ReaplicaTravasCredito = [this] { Lados.Credito().ReaplicaTravas(); };
    f.Vizinhos.atualizaSituacao = [this] { atualizaSituacao(); };
    f.Vizinhos.dblkModalidadeFreteCloseUp = [this] { dblkModalidadeFreteCloseUp(); };
    f.Vizinhos.HabilitaControlesSituacao = [this] { HabilitaControlesSituacao(); };
}

// The items and discounts tabs.
void TF_DigitacaoPedidoDetalhe::ligaItens()
{
    Itens = CriaDono<pedidos::ItensDoPedido>(*this);
    Lados.itens = Itens.get();
    pedidos::ItensDoPedido& i = *Itens;
    // The item buttons open the item form.
    i.CriaFormularioItem = pedidos::CriaFormularioDoItem;
    // The item's release button drives the form's hidden price release list.
    i.LiberaPrecoVenda = [this] { Lados.Liberacao().btnLiberarPrecoVendaClick(); };
    // The cut buttons open the cut dialog and the cut list.
    pedidos::LigaCortes(*this, i);
    // The returns-bulletin panel: the bulletin's goods and the composition of an item.
    auto refaturamento = std::make_shared<pedidos::RefaturamentoDoPedido>(*this);
    i.AdicionaItensBoletim = [refaturamento] { refaturamento->B_AdicionaItensClick(); };
    i.AdicionaItensComposicao = [refaturamento] { refaturamento->b_ComposicaoClick(); };
}

// The store-chain distribution and commission tabs.
void TF_DigitacaoPedidoDetalhe::ligaDistribuicao()
{
    Distribuicao = CriaDono<pedidos::DistribuicaoDoPedido>(*this);
    Lados.distribuicao = Distribuicao.get();
    pedidos::DistribuicaoDoPedido& d = *Distribuicao;
    if (Fechamento) {
        // The close posts a pending distribution edit and asks whether the order has child orders.
        Fechamento->Vizinhos.ItemDistribuicaoRede = [&d] { return d.ItemDistribuicaoRede(); };
        Fechamento->Vizinhos.PossuiPedidosFilhos = [&d] { return d.PossuiPedidosFilhos(); };
    }
}

// The price release list and the item's release button.
void TF_DigitacaoPedidoDetalhe::ligaLiberacao()
{
    Liberacao = CriaDono<pedidos::LiberacaoDoPedido>(*this);
    Lados.liberacao = Liberacao.get();
}

} // namespace karvo

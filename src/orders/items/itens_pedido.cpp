#include "orders/items/itens_pedido.h"

#include "orders/items/sql_itens.h"
#include "platform/values/errors.h"

namespace karvo::pedidos {

struct ItensDoPedido::Impl { };

namespace {

[[noreturn]] void AindaNao(const char* operacao)
{
    throw Exception(QStringLiteral("%1: ainda não disponível.").arg(QString::fromLatin1(operacao)));
}

} // namespace

ItensDoPedido::ItensDoPedido(TF_DigitacaoPedidoDetalhe& form)
    : form_(form)
    , d(std::make_unique<Impl>())
{
    Q_Item_Pedido.SQL().SetText(sql_itens::ItensDoPedido());
    Q_Item_Pedido.SetCachedUpdates(true);
    Q_Item_Pedido.UpdateObject = &UpdQ_Item_Pedido;
    UpdQ_Item_Pedido.InsertSQL.SetText(sql_itens::InsereItem());
    UpdQ_Item_Pedido.ModifySQL.SetText(sql_itens::AlteraItem());
    UpdQ_Item_Pedido.DeleteSQL.SetText(sql_itens::ExcluiItem());
    Q_UpdateItemPedido.SQL().SetText(sql_itens::AlteraItemComComissao());
    Q_Peso.SQL().SetText(sql_itens::PesoDoPedido());
    CriaFormularioItem
        = [](TF_DigitacaoPedidoDetalhe&) -> std::unique_ptr<FormularioDoItem> { AindaNao("Formulário do item"); };
}

ItensDoPedido::~ItensDoPedido() = default;

void ItensDoPedido::MontaAbas(TTabSheet&, TTabSheet&)
{
    AindaNao("MontaAbas");
}
double ItensDoPedido::QuantidadeItensPedido(double)
{
    AindaNao("QuantidadeItensPedido");
}
void ItensDoPedido::ValidaIndiceDolar()
{
    AindaNao("ValidaIndiceDolar");
}
bool ItensDoPedido::PermiteCorteItem(const QString&, double)
{
    AindaNao("PermiteCorteItem");
}
bool ItensDoPedido::ValidaTabelaPreco()
{
    AindaNao("ValidaTabelaPreco");
}
void ItensDoPedido::ValidaPrecoMaximo(double, double, double, double)
{
    AindaNao("ValidaPrecoMaximo");
}
void ItensDoPedido::ConsultaPrecoMinimoTabela(double tabelaPreco, double produto, double empresa, double cliente,
    double condicaoPagamento, double linha, double regiaoVenda, double representante, double especieCobranca,
    double secaoComercial, double peso, double quantidadePrevista, double itemPedido, double campanhaFifo,
    TDateTime data)
{
    Precos.ConsultaPrecoMinimoTabela(tabelaPreco, produto, empresa, cliente, condicaoPagamento, linha, regiaoVenda,
        representante, especieCobranca, secaoComercial, peso, quantidadePrevista, itemPedido, campanhaFifo, data);
}
void ItensDoPedido::AtualizaPrecoMinimoItens()
{
    AindaNao("AtualizaPrecoMinimoItens");
}
QString ItensDoPedido::PrecoMinimoDaLinha(int) const
{
    return QStringLiteral("0.0000");
}
void ItensDoPedido::Visualiza_Descontos()
{
    AindaNao("Visualiza_Descontos");
}
void ItensDoPedido::Q_Item_PedidoBeforeOpen()
{
    AindaNao("Q_Item_PedidoBeforeOpen");
}
void ItensDoPedido::Q_Item_PedidoAfterOpen()
{
    AindaNao("Q_Item_PedidoAfterOpen");
}
void ItensDoPedido::Q_Item_PedidoBeforeInsert()
{
    AindaNao("Q_Item_PedidoBeforeInsert");
}
void ItensDoPedido::Q_Item_PedidoAfterInsert()
{
    AindaNao("Q_Item_PedidoAfterInsert");
}
void ItensDoPedido::Q_Item_PedidoAfterScroll()
{
    AindaNao("Q_Item_PedidoAfterScroll");
}
void ItensDoPedido::Q_Item_PedidoBeforePost()
{
    AindaNao("Q_Item_PedidoBeforePost");
}
void ItensDoPedido::Q_Item_PedidoAfterPost()
{
    AindaNao("Q_Item_PedidoAfterPost");
}
void ItensDoPedido::Q_Item_PedidoBeforeDelete()
{
    AindaNao("Q_Item_PedidoBeforeDelete");
}
void ItensDoPedido::Q_Item_PedidoAfterDelete()
{
    AindaNao("Q_Item_PedidoAfterDelete");
}
void ItensDoPedido::Q_PesoAfterOpen()
{
    AindaNao("Q_PesoAfterOpen");
}
void ItensDoPedido::Q_CategoriaAfterOpen()
{
    AindaNao("Q_CategoriaAfterOpen");
}
void ItensDoPedido::B_AdicionaClick()
{
    AindaNao("B_AdicionaClick");
}
void ItensDoPedido::B_AlteraClick()
{
    AindaNao("B_AlteraClick");
}
void ItensDoPedido::B_ExcluiClick()
{
    AindaNao("B_ExcluiClick");
}
void ItensDoPedido::cxGridItensDBTVDblClick()
{
    AindaNao("cxGridItensDBTVDblClick");
}
void ItensDoPedido::cxGridItensDBTVCustomDrawCell(TGridDrawCell&)
{
    AindaNao("cxGridItensDBTVCustomDrawCell");
}
void ItensDoPedido::btnCortarProdutoPedidoClick()
{
    AindaNao("btnCortarProdutoPedidoClick");
}
void ItensDoPedido::cxGridItensDBTVMouseMove(const QPoint&)
{
    AindaNao("cxGridItensDBTVMouseMove");
}
void ItensDoPedido::cxGridItensDBTVMouseLeave()
{
    AindaNao("cxGridItensDBTVMouseLeave");
}
void ItensDoPedido::edtQuantidadePrevistaExit()
{
    AindaNao("edtQuantidadePrevistaExit");
}
void ItensDoPedido::btnCalcularClick()
{
    AindaNao("btnCalcularClick");
}
void ItensDoPedido::ReabreItens()
{
    AindaNao("ReabreItens");
}

} // namespace karvo::pedidos

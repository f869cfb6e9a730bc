/*
 * Connects the item entry form and the order detail form in both directions. One class answers the
 * item form's questions from the detail form and the order list, reading the current values at
 * each call. The other owns the item form, starts its insert, edit and delete, and passes its
 * figures and checks back to the detail side. CriaFormularioDoItem builds the pair, and the
 * answering object has to outlive the form that refers to it.
 */
#include "orders/items/produto/item_no_detalhe.h"

#include "orders/detail/detalhe.h"
#include "orders/items/itens_pedido.h"
#include "orders/items/produto/formulario_item.h"
#include "orders/list/digitacao_pedido.h"

namespace karvo::pedidos {

namespace {

// The detail form and its list, as the item form reads them.
class DetalheDoPedido final : public DetalheDoItem {
public:
    explicit DetalheDoPedido(TF_DigitacaoPedidoDetalhe& d)
        : d_(d)
    {
    }

    TQuery& Cabecalho() override { return d_.Cabecalho(); }
    TQuery& Q_Item_Pedido() override { return d_.Itens->Q_Item_Pedido; }
    TDataSource& DSQ_Item_Pedido() override { return d_.Itens->DSQ_Item_Pedido; }
    QString origem() const override { return lista().origem; }
    bool ProcessoSimplificadoExpedicaoManual() const override { return lista().ProcessoSimplificadoExpedicaoManual; }
    bool vQtdeNegociadaPorItem() const override { return lista().vQtdeNegociadaPorItem; }
    bool vExibirQtdeNegociadaMixProduto() const override { return lista().vExibirQtdeNegociadaMixProduto; }
    // The open company query wins; while it is closed, the company chosen in the list counts.
    // PrecoDoProduto prices for the same company.
    double EmpresaDaLista() const override
    {
        TQuery& e = lista().Q_Empresa;
        return e.Active() ? e.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat() : lista().EmpresaEscolhida();
    }
    // Qt's toInt gives 0 for anything that is no number, so an empty parameter reads as 0, here
    // and in TabelaPrecoDescentralizada.
    int UtilizaEstoqueReservado() const override
    {
        return lista().Parametro(QStringLiteral("UTILIZA_ESTOQUE_RESERVADO")).toInt();
    }
    int TabelaPrecoDescentralizada() const override
    {
        return lista().Parametro(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).toInt();
    }
    bool vProducaoSobEncomenda() const override { return d_.vProducaoSobEncomenda; }
    bool vValidarCotaEstoqueComercial() const override { return d_.vValidarCotaEstoqueComercial; }
    int vExigeInfPedidoCompraXML() const override { return d_.vExigeInfPedidoCompraXML; }
    int vExigeInfQtdeAuxiliar() const override { return d_.vExigeInfQtdeAuxiliar; }
    double vIndiceDolar() const override { return lista().CodigoIndicePreco; }
    bool NotaDevolucaoVisivel() const override { return d_.pnlNotaDevolucao->Visible(); }
    double sequencial_linha() const override { return d_.sequencial_linha; }
    // The cast cuts off a fraction: 3.9 is stored as 3.
    void SetSequencialLinha(double linha) override { d_.sequencial_linha = static_cast<int>(linha); }
    void SetOldSequencialProduto(double produto) override { d_.old_sequencial_produto = produto; }
    void SetInseriu(bool inseriu) override { d_.inseriu = inseriu; }
    bool alterarPedido() override { return d_.Lados.Fechamento().alterarPedido(); }
    QString alimentaSqlTabelaPreco(const QString& origem) override { return d_.alimentaSqlTabelaPreco(origem); }

    // Combines the order header's customer, payment term and region with the product, weight and
    // quantity of the caller. The five prices go back unranked; PropoePreco chooses among them.
    item::PrecosDaLinha PrecoDoProduto(const ParametrosDoPreco& p) override
    {
        TQuery& cab = d_.Cabecalho();
        // A header query without the column yields 0 instead of dereferencing a null field.
        auto n = [&cab](const char* campo) {
            TField* c = cab.FindField(QString::fromLatin1(campo));
            return c ? c->AsFloat() : 0.0;
        };
        CondicoesDePreco c;
        c.tabelaPreco = p.sequencialTabelaPreco;
        c.produto = p.sequencialProduto;
        c.empresa = EmpresaDaLista();
        c.cliente = n("CODIGO_CLIENTE");
        c.condicaoPagamento = n("SEQUENCIAL_CONDICAO_PAGAMENTO");
        c.linha = p.sequencialLinha;
        c.regiaoVenda = n("SEQUENCIAL_REGIAO_VENDA");
        c.representante = n("CODIGO_REPRESENTANTE");
        c.especieCobranca = n("ID_ESPECIE_COBRANCA");
        c.secaoComercial = n("ID_SECAO_COMERCIAL");
        c.peso = p.peso;
        c.quantidadePrevista = p.quantidadePrevista;
        c.itemPedido = p.sequencialItemPedido.toDouble();
        c.campanhaFifo = p.idCampanhaFifo.toDouble();
        c.data = cab.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
        d_.Itens->Precos.ConsultaPrecoMinimoTabela(c);
        // Linha() takes no arguments, so the lookup above must run first for it to answer for this
        // product.
        const LinhaDePreco l = d_.Itens->Precos.Linha();
        return {.tabela = l.PRECO_TABELA,
            .minimo = l.PRECO_MINIMO,
            .liberado = l.PRECO_LIBERADO,
            .promocao = l.PRECO_PROMOCAO,
            .acordo = l.PRECO_ACORDO};
    }

    // Takes the first control, in the order written, that exists and accepts the focus; if none
    // does, the focus stays where it is.
    void FocaAposItem() override
    {
        for (TControl* c :
            std::initializer_list<TControl*>{d_.DBEdit1, d_.dbEquipeVenda, d_.Panel_AgenteCliente, d_.PageControl1})
            if (c && c->CanFocus()) {
                c->SetFocus();
                return;
            }
    }

private:
    DadosDaLista& lista() const { return d_.Lista.Dados; }
    TF_DigitacaoPedidoDetalhe& d_;
};

} // namespace

ItemDoPedido::ItemDoPedido(DetalheDoItem& detalhe, QWidget* owner)
    : form_(std::make_unique<TF_DigitacaoPedidoDetalheProduto>(detalhe, owner))
{
}

// The body runs before form_ is destroyed, so the global is not left pointing at a dead form. The
// comparison keeps another ItemDoPedido's form registered when that one has set the pointer since.
ItemDoPedido::~ItemDoPedido()
{
    if (F_DigitacaoPedidoDetalheProduto == form_.get())
        F_DigitacaoPedidoDetalheProduto = nullptr;
}

// The global is set before the form starts working, so code reaching the item form through it
// finds this one. The edit and delete actions keep the same order.
void ItemDoPedido::NovoRegistro(TQuery& itens)
{
    F_DigitacaoPedidoDetalheProduto = form_.get();
    form_->NovoRegistro(itens);
}

void ItemDoPedido::AlteraRegistro(TQuery& itens)
{
    F_DigitacaoPedidoDetalheProduto = form_.get();
    form_->AlteraRegistro(itens);
}

void ItemDoPedido::ExcluiRegistro(TQuery& itens, bool pergunta, int& retorno)
{
    F_DigitacaoPedidoDetalheProduto = form_.get();
    form_->ExcluiRegistro(itens, pergunta, retorno);
}

bool ItemDoPedido::Visivel() const
{
    return form_->Showing();
}

void ItemDoPedido::FocaEditAposMensagem()
{
    form_->FocaEditAposMensagem();
}

// There is no default branch: c starts as null, so a value outside the list moves no focus, and
// neither does a control that cannot take it.
void ItemDoPedido::Foca(CampoDoItem campo)
{
    TControl* c = nullptr;
    switch (campo) {
    case CampoDoItem::ValorUnitario:
        c = form_->DBEdit3;
        break;
    case CampoDoItem::CodigoProduto:
        c = form_->Codigo_Produto;
        break;
    case CampoDoItem::UnidadeFaturamento:
        c = form_->DBEdit6;
        break;
    case CampoDoItem::ItemPedidoCliente:
        c = form_->edtItemPedidoCliente;
        break;
    case CampoDoItem::CodigoProdutoCliente:
        c = form_->edtCodigoProdutoCliente;
        break;
    case CampoDoItem::QuantidadeAuxiliar:
        c = form_->DBEdit10;
        break;
    }
    if (c && c->CanFocus())
        c->SetFocus();
}

double ItemDoPedido::MediaQuantidade() const
{
    return form_->MediaQuantidade;
}

double ItemDoPedido::MediaPeso() const
{
    return form_->MediaPeso;
}

double ItemDoPedido::xPeso() const
{
    return form_->xPeso;
}

double ItemDoPedido::Quantidade() const
{
    return form_->Quantidade;
}

int ItemDoPedido::vVisualizaCriterioFat() const
{
    return form_->vVisualizaCriterioFat;
}

QString ItemDoPedido::vUnidadeMedida() const
{
    return form_->vUnidadeMedida;
}

QString ItemDoPedido::TextoMedia() const
{
    return form_->lbMedia->Caption();
}

void ItemDoPedido::SetTextoMedia(const QString& texto)
{
    form_->lbMedia->SetCaption(texto);
}

void ItemDoPedido::validaTabelaPrecoItem()
{
    form_->validaTabelaPrecoItem();
}

void ItemDoPedido::VerificaExpedicao()
{
    form_->VerificaExpedicao();
}

bool ItemDoPedido::ValidaPermissaoUsuario(double comissao)
{
    return form_->ValidaPermissaoUsuario(comissao);
}

// True also while the stock query is closed. Both Disponivel methods ask this first and return 0
// instead of reading a field without a row.
bool ItemDoPedido::EstoqueVazio() const
{
    return !form_->Q_Estoque_venda.Active() || form_->Q_Estoque_venda.IsEmpty();
}

double ItemDoPedido::DisponivelCaixa() const
{
    return EstoqueVazio() ? 0 : form_->Q_Estoque_venda.FieldByName(QStringLiteral("DISPONIVEL_CAIXA")).AsFloat();
}

double ItemDoPedido::DisponivelPeso() const
{
    return EstoqueVazio() ? 0 : form_->Q_Estoque_venda.FieldByName(QStringLiteral("DISPONIVEL_PESO")).AsFloat();
}

std::unique_ptr<DetalheDoItem> DetalheDoFormulario(TF_DigitacaoPedidoDetalhe& detalhe)
{
    return std::make_unique<DetalheDoPedido>(detalhe);
}

std::unique_ptr<FormularioDoItem> CriaFormularioDoItem(TF_DigitacaoPedidoDetalhe& detalhe)
{
    auto lado = DetalheDoFormulario(detalhe);
    auto item = std::make_unique<ItemDoPedido>(*lado, &detalhe);
    // The form keeps a valid reference, since moving a unique_ptr changes the owner and not the
    // object's address. proprio_ is declared before form_ and so destroyed after it, which keeps
    // the detail side alive while the form goes. An ItemDoPedido built directly leaves proprio_
    // null, and its caller must keep the detail side alive.
    item->proprio_ = std::move(lado);
    return item;
}

} // namespace karvo::pedidos

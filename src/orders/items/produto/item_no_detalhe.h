#pragma once
// The item form as the order detail form's item side sees it: what its item buttons open and what the
// checks at an item's save read. ItensDoPedido::CriaFormularioItem takes CriaFormularioDoItem.

#include "orders/items/formulario_item.h"
#include "orders/items/produto/detalhe_do_item.h"

#include <memory>

namespace karvo {

class TF_DigitacaoPedidoDetalhe;
class TF_DigitacaoPedidoDetalheProduto;

namespace pedidos {

// The item form on a detail side of the caller's own (tests, other hosts of the item dataset).
class ItemDoPedido final : public FormularioDoItem {
public:
    explicit ItemDoPedido(DetalheDoItem& detalhe, QWidget* owner = nullptr);
    ~ItemDoPedido() override;

    TF_DigitacaoPedidoDetalheProduto& Form() const { return *form_; }

    void NovoRegistro(TQuery& itens) override;
    void AlteraRegistro(TQuery& itens) override;
    void ExcluiRegistro(TQuery& itens, bool pergunta, int& retorno) override;
    bool Visivel() const override;
    void FocaEditAposMensagem() override;
    void Foca(CampoDoItem campo) override;
    double MediaQuantidade() const override;
    double MediaPeso() const override;
    double xPeso() const override;
    double Quantidade() const override;
    int vVisualizaCriterioFat() const override;
    QString vUnidadeMedida() const override;
    QString TextoMedia() const override;
    void SetTextoMedia(const QString& texto) override;
    void validaTabelaPrecoItem() override;
    void VerificaExpedicao() override;
    bool ValidaPermissaoUsuario(double comissao) override;
    bool EstoqueVazio() const override;
    double DisponivelCaixa() const override;
    double DisponivelPeso() const override;

private:
    std::unique_ptr<DetalheDoItem> proprio_;
    std::unique_ptr<TF_DigitacaoPedidoDetalheProduto> form_;
    friend std::unique_ptr<FormularioDoItem> CriaFormularioDoItem(TF_DigitacaoPedidoDetalhe& detalhe);
};

// The item form of the order detail form, for one item action.
std::unique_ptr<FormularioDoItem> CriaFormularioDoItem(TF_DigitacaoPedidoDetalhe& detalhe);

// What the item form reads of the detail form and the order list.
std::unique_ptr<DetalheDoItem> DetalheDoFormulario(TF_DigitacaoPedidoDetalhe& detalhe);

} // namespace pedidos
} // namespace karvo

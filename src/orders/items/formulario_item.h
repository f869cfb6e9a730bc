#pragma once
// What the order detail's item side asks of the item form while one item action runs: the modal record
// actions, and the fields and edits that the checks at the item's save read or focus. The item form
// implements it; the detail creates one for each add, change or delete and frees it afterwards.

#include <QtCore/QString>

namespace karvo {
class TQuery;
}

namespace karvo::pedidos {

// Edits of the item form that a refused check puts the focus on (when they can take it).
enum class CampoDoItem {
    ValorUnitario,        // DBEdit3
    CodigoProduto,        // Codigo_Produto
    UnidadeFaturamento,   // DBEdit6
    ItemPedidoCliente,    // edtItemPedidoCliente
    CodigoProdutoCliente, // edtCodigoProdutoCliente
    QuantidadeAuxiliar,   // DBEdit10
};

class FormularioDoItem {
public:
    virtual ~FormularioDoItem() = default;

    // The record editor's actions on the detail's item dataset; each shows the form modally.
    virtual void NovoRegistro(TQuery& itens) = 0;
    virtual void AlteraRegistro(TQuery& itens) = 0;
    // Retorno as the record editor's: the answer when not asking, set to the answer when asking.
    virtual void ExcluiRegistro(TQuery& itens, bool pergunta, int& retorno) = 0;

    virtual bool Visivel() const = 0;
    // After a refusal: the edit the user was in gets the focus back.
    virtual void FocaEditAposMensagem() = 0;
    virtual void Foca(CampoDoItem campo) = 0;

    // Estimated units of a weight item, estimated weight of a unit item, and the average weight.
    virtual double MediaQuantidade() const = 0;
    virtual double MediaPeso() const = 0;
    virtual double xPeso() const = 0;
    // The item's quantity when the form was opened on it; 0 for a new item.
    virtual double Quantidade() const = 0;
    virtual int vVisualizaCriterioFat() const = 0;
    // "UN" or "KG": the measure the quantity was typed in.
    virtual QString vUnidadeMedida() const = 0;
    // The displayed estimated units (lbMedia).
    virtual QString TextoMedia() const = 0;
    virtual void SetTextoMedia(const QString& texto) = 0;

    // The item form's own checks that the save runs; each may abort silently after its message.
    virtual void validaTabelaPrecoItem() = 0;
    virtual void VerificaExpedicao() = 0;
    virtual bool ValidaPermissaoUsuario(double comissao) = 0;

    // The product's stock for sale (Q_Estoque_venda): whether it has a row, available boxes and weight.
    virtual bool EstoqueVazio() const = 0;
    virtual double DisponivelCaixa() const = 0;
    virtual double DisponivelPeso() const = 0;
};

} // namespace karvo::pedidos

#pragma once
// What the item form reads and moves on the order detail form and the order list while it edits one item.
// The detail form implements it; the item form never reaches the detail's widgets itself.

#include "orders/items/produto/regras_item.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace karvo {
class TDataSource;
class TQuery;
} // namespace karvo

namespace karvo::pedidos {

// The price row of a product under the order's conditions, as the price function delivers it.
struct ParametrosDoPreco {
    double sequencialTabelaPreco = 0;
    double sequencialProduto = 0;
    double sequencialLinha = 0;
    double peso = 0;
    double quantidadePrevista = 0;
    QVariant sequencialItemPedido;
    QVariant idCampanhaFifo;
};

class DetalheDoItem {
public:
    virtual ~DetalheDoItem() = default;

    // The order header (the list's MainTable, in edit while the detail is open) and the item dataset with
    // the data source every data control of the item form is bound to.
    virtual TQuery& Cabecalho() = 0;
    virtual TQuery& Q_Item_Pedido() = 0;
    virtual TDataSource& DSQ_Item_Pedido() = 0;

    // The order list.
    virtual QString origem() const = 0;
    virtual bool ProcessoSimplificadoExpedicaoManual() const = 0;
    virtual bool vQtdeNegociadaPorItem() const = 0;
    virtual bool vExibirQtdeNegociadaMixProduto() const = 0;
    virtual double EmpresaDaLista() const = 0; // Q_Empresa's CODIGO_EMPRESA
    virtual int UtilizaEstoqueReservado() const = 0;
    virtual int TabelaPrecoDescentralizada() const = 0;

    // The detail form's fields.
    virtual bool vProducaoSobEncomenda() const = 0;
    virtual bool vValidarCotaEstoqueComercial() const = 0;
    virtual int vExigeInfPedidoCompraXML() const = 0;
    virtual int vExigeInfQtdeAuxiliar() const = 0;
    virtual double vIndiceDolar() const = 0;
    virtual bool NotaDevolucaoVisivel() const = 0;
    virtual double sequencial_linha() const = 0;
    virtual void SetSequencialLinha(double linha) = 0;
    virtual void SetOldSequencialProduto(double produto) = 0;
    virtual void SetInseriu(bool inseriu) = 0;

    // Whether the open order may still be changed.
    virtual bool alterarPedido() = 0;
    // The statement of the price tables the order may use ("P": for an item).
    virtual QString alimentaSqlTabelaPreco(const QString& origem) = 0;
    // Opens the detail's price row for the product; its columns as the function gave them.
    virtual item::PrecosDaLinha PrecoDoProduto(const ParametrosDoPreco& parametros) = 0;
    // After the item form closes: the agent edit, the team edit, their panel or the page control.
    virtual void FocaAposItem() = 0;
};

} // namespace karvo::pedidos

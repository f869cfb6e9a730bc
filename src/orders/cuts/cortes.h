#pragma once
// Product cuts: part of an item that the plant cannot deliver is taken off the item and kept as a pending
// cut for the customer, until it is recovered into an order or discarded. The rules here know no widget;
// the cut dialog and the cut list only ask and show.

#include "orders/detail/limites_pedido.h"
#include "platform/data/query.h"
#include "platform/values/money.h"

#include <QtCore/QString>
#include <functional>
#include <vector>

namespace karvo::pedidos {

// The order item being cut, as the order detail shows it.
struct ItemParaCortar {
    double sequencialItemPedido = 0;
    QString codigoProduto;
    QString nome;
    bool peso = false; // measured in kilograms; otherwise in boxes or units
    Money quantidade;
    Money quantidadeOriginal;
    Money quantidadeCorte; // cut so far
    Money valorUnitario;
    QString descUnidade;
    static ItemParaCortar De(const TDataSet& itens);
};

enum class RecusaDoCorte { Nenhuma, QuantidadeNaoPositiva, SemJustificativa, AcimaDoOriginal };

// Why `quantidade` may not be cut from the item with this justification; quantities compare as decimals.
RecusaDoCorte VerificaCorte(const ItemParaCortar& item, Money quantidade, const QString& justificativa);
// What is left of the item after the cut: never below zero.
Money QuantidadeAposCorte(const ItemParaCortar& item, Money quantidade);

// Cuts `quantidade` off the item and records who, when and why, in one committed block.
void GravaCorte(const ItemParaCortar& item, Money quantidade, const QString& justificativa);

// The pending and discarded cuts of the order's customer (every customer for 0), of every order or only
// of `sequencialPedido`. Parameters CODIGO_CLIENTE, LISTA_PEDIDOS (0 every order, 1 this one) and
// SEQUENCIAL_PEDIDO.
QString SqlCortesPendentes();
QString SqlCortesDescartados();
void ParametrosDaLista(TQuery& lista, double codigoCliente, int listaPedidos, double sequencialPedido);

// The scratch key under which the chosen cuts reach the statements.
inline constexpr int kChaveCortes = 19;
void SelecionaCortes(const std::vector<double>& itens);
// The cuts under the scratch key are discarded, in one committed block.
void DescartaCortesSelecionados();
// The cuts under the scratch key go into the order `sequencialPedido`, in one committed block.
void RecuperaCortesSelecionados(double sequencialPedido);

// A transaction for one action of a cut dialog: begun unless the caller has one, committed by Confirma,
// rolled back when the action fails or the dialog goes away first.
class TransacaoDoCorte {
public:
    TransacaoDoCorte();
    ~TransacaoDoCorte();
    TransacaoDoCorte(const TransacaoDoCorte&) = delete;
    TransacaoDoCorte& operator=(const TransacaoDoCorte&) = delete;
    void Confirma();

private:
    bool propria_ = false;
};

} // namespace karvo::pedidos

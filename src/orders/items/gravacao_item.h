#pragma once
// The checks and adjustments of an item's save, run in order at the item dataset's post: each step a short
// function over one context. A refusal shows its message and aborts; the item stays in edit with what was
// typed (a FIFO campaign refusal empties quantity and price, as the campaign demands).

#include "orders/items/precos.h"

#include <QtCore/QString>
#include <array>

namespace karvo {
class TF_DigitacaoPedidoDetalhe;
class TQuery;
class TField;
} // namespace karvo

namespace karvo::pedidos {

class DadosDaLista;
class FormularioDoItem;
class ItensDoPedido;

struct GravacaoDoItem {
    ItensDoPedido& itens;
    TF_DigitacaoPedidoDetalhe& form;
    TQuery& item;
    TQuery& cabecalho;
    DadosDaLista& lista;
    // The item form when it is open; the item's save comes from it.
    FormularioDoItem* formulario = nullptr;
    bool novo = false;

    double tabelaItem = 0; // the item's price table, else the order's
    double unidades = 0;   // units and weight of the item
    double peso = 0;
    double quantidadeFator = 0; // the quantity the price function prices
    LinhaDePreco preco;         // the price row
    double precoCampanha = 0;   // the FIFO campaign price (0 without one)
    double valorPendente = 0;   // what the item adds to the order

    TField& F(const char* campo) const;
    TField& C(const char* campo) const;
    bool Unidade() const; // sold by units
    bool Peso() const;    // sold by weight
    bool Visivel() const; // the item form is open and shown
    // Refusal: the message box, the focus back in the item form, the silent abort.
    [[noreturn]] void Recusa(const QString& texto, int tipo = 0);
    void Foca();
};

struct PassoDaGravacao {
    const char* nome;
    void (*executa)(GravacaoDoItem&);
};

// The save's steps, in the order they run (the price floor runs the ceiling check after it).
extern const std::array<PassoDaGravacao, 37> kPassosDaGravacao;

void ExecutaGravacao(GravacaoDoItem& g);

} // namespace karvo::pedidos

#pragma once
// The edible-product check and the marking of the shipped slaughter lots with the document's kind and
// number, per order and product (lot-marking certificates and guides) or for all orders of the print.

#include "certificates/comum.h"

namespace karvo::certificados {

// Tag comments that the statements carry, by layout.
struct Marcacao {
    const char* laco = nullptr; // number in the loop head, e.g. "6111"; none when null
    bool atualizacao = false;   // the UPDATE carries the same tag
};

// Products invoiced for the order of the report's current row: edible when the first row the database
// returns says so. Without any product it shows "Não há produtos para imprimir!" and aborts silently.
// `tag` goes right after the SELECT keyword when given (e.g. "8273").
bool VerificaProdutoComestivel(const Form& f, const char* tag = nullptr);
// The same over every order of the print (key 0 of the selection table); `tag` is the trace number.
bool VerificaProdutoComestivelPedidos(const Form& f, const char* tag);

// Marks the lots of the current row's order and product.
void MarcaLotesEntradaItem(const Form& f, const QString& tipo, Marcacao marcacao);
// Marks the lots of every order of the print; `tag6111` for the two layouts that trace it.
void MarcaLotesEntradaPedidos(const Form& f, const QString& tipo, bool tag6111);

} // namespace karvo::certificados

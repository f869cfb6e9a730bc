#pragma once
// Prices of order items: the price row of one product under one order's conditions, read from the ERP's
// price function, and the roundings that every price comparison of the items uses.

#include "platform/data/query.h"
#include "platform/values/datetime.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace karvo::pedidos {

// Rounding to `casas` decimals, halves to even, on the decimal value (0.125 gives 0.12, 0.375 gives 0.38).
// The screens pass 2 or 4; any other count of decimals follows the same rule.
double ArredondaValor(int casas, double valor);

// Truncation toward zero at `casas` decimals of the decimal value: 16.08 stays 16.08, 2.34569 gives 2.3456.
double TruncaValor(int casas, double valor);

// Two-decimal rounding by the third decimal digit: positive values round halves up (2.345 gives 2.35),
// negative values are cut toward zero (-2.345 gives -2.34).
double Truncar(double valor);

// The conditions a product is priced under: the price function's fifteen arguments.
struct CondicoesDePreco {
    double tabelaPreco = 0;
    double produto = 0;
    double empresa = 0;
    double cliente = 0;
    double condicaoPagamento = 0;
    double linha = 0;
    double regiaoVenda = 0;
    double representante = 0;
    double especieCobranca = 0;
    double secaoComercial = 0;
    double peso = 0;
    double quantidadePrevista = 0;
    double itemPedido = 0;
    double campanhaFifo = 0;
    TDateTime data;
};

// The columns of the price row that the item rules read. A missing row reads as all zero and null keys.
struct LinhaDePreco {
    int VENDA_LIBERADA = 0;
    double PRECO_FIFO = 0;
    double PRECO_TABELA = 0;
    double PRECO_LIBERADO = 0;
    double PESO_MINIMO_NEGOCIADO = 0;
    double PRECO_ACORDO = 0;
    double PRECO_MAXIMO = 0;
    double TABELA_PRECO_BASE = 0;
    double PRECO_MINIMO = 0;
    double PRECO_MINIMO_TABELA = 0;
    QVariant SEQUENCIAL_PRODUTO_BASE; // null when the product is missing from the base table
    QString NUMERO_TABELA_BASE;
    double PRECO_BASE = 0;
    double PRECO_PROMOCAO = 0;
};

// The form's query over the price function. It stays open on the last call's row until the next one.
class PrecoDoItem {
public:
    PrecoDoItem();

    TQuery Q_PPL_TABELA_PRECO{QStringLiteral("Q_PPL_TABELA_PRECO")};

    // Closes the query, binds the fifteen arguments and opens it; database errors pass to the caller.
    void ConsultaPrecoMinimoTabela(const CondicoesDePreco& c);
    // The same, with the arguments in the order the screens pass them.
    void ConsultaPrecoMinimoTabela(double tabelaPreco, double produto, double empresa, double cliente,
        double condicaoPagamento, double linha, double regiaoVenda, double representante, double especieCobranca,
        double secaoComercial, double peso, double quantidadePrevista, double itemPedido, double campanhaFifo,
        TDateTime data);
    // The row the last call left open.
    LinhaDePreco Linha() const;
};

} // namespace karvo::pedidos

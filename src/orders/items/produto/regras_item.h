#pragma once
// The item screen's rules as plain values: average weight and units, item total, the proposed price, the
// commission right, criteria and reservation limits, the pallet allocation, the export quantity check and
// which controls an item's state locks. No widget and no query here; the screen reads the inputs.

#include <QtCore/QString>
#include <optional>
#include <vector>

namespace karvo::pedidos::item {

// Round(valor × 10^casas) / 10^casas with halves to the even neighbour, on the decimal value.
double ArredondaValor(int casas, double valor);

// What the average figures of an item are computed from.
struct EntradaMedia {
    bool porUnidade = true;  // measure "U"; otherwise sold by weight
    bool unidadeKg = false;  // the product's unit code (weight unit, else unit) is "KG"
    bool expedido = false;   // the item is flagged shipped
    double pesoExpedido = 0; // shipped weight of the stored item
    double unidadesExpedidas = 0;
    // The weight per unit from the product or the stock's average; empty when nothing came back.
    std::optional<double> pesoPorUnidade;
    std::optional<double> pesoLiquido; // the product's net weight; empty when the product is unknown
    bool estoqueReservado = false;     // the company takes the average from its reserved stock
    double quantidade = 0;
};

struct Media {
    double xPeso = 0;
    double MediaPeso = 0;
    int MediaQuantidade = 0;
    QString descricao; // "Peso Médio :" or "Unidade Média :"
    QString valor;     // the figure shown beside it
};

Media CalculaMedia(const EntradaMedia& e);

// The item total: gross value by measure (units of a product kept in kilograms count their average
// weight), less the percent discount; cents with halves to even unless the order is priced in the
// company's foreign currency.
struct EntradaTotal {
    bool porUnidade = true;
    bool unidadeKg = false;
    double quantidade = 0;
    double valorUnitario = 0;
    double xPeso = 0;
    double desconto = 0;
    bool semArredondar = false;
};
double ValorTotal(const EntradaTotal& e);

// The price row's columns the proposal ranks.
struct PrecosDaLinha {
    double tabela = 0;
    double minimo = 0;
    double liberado = 0;
    double promocao = 0;
    double acordo = 0;
};

struct PropostaDePreco {
    double preco = 0;
    double precoTabela = 0; // the minimum when above 0, else the table price
    QString descricao;      // where the price comes from; empty for the table or minimum price
};

// Released price, then commercial agreement, then promotion, then minimum, then table price; every price
// taken to 4 decimals first.
PropostaDePreco PropoePreco(const PrecosDaLinha& linha);

// The average factor of the price lookup from the shown figure: the number when positive, else 1.
double FatorDaMedia(const QString& textoMedia);
// The weight the price function is asked for: the quantity for a weight item, quantity × factor otherwise.
double PesoParaPreco(bool porPeso, double quantidade, double fator);

// Whether the price is looked up again, by moment.
struct CondicaoPreco {
    bool qtdeNegociadaPorItem = false;
    bool inserindo = false;
    bool alteraPreco = false; // the table's type lets the user change prices
    bool condicaoDescontoAcrescer = false;
    bool exigeQtdeAuxiliar = false;
    bool valorUnitarioNulo = false;
    bool produtoMudou = false; // the item's product differs from the stored one
    bool temCampanha = false;
};
bool BuscaPrecoNaSaidaDoProduto(const CondicaoPreco& c);
bool BuscaPrecoNaSaidaDaQuantidade(const CondicaoPreco& c);

// The user's commission right against the reference commission; the refusal text, or nothing.
std::optional<QString> RecusaComissao(int permiteVisualizar, int modoAlteracao, double valor, double referencia);

// The shipping criteria of a unit item may add up to the item's units (composition expanded).
std::optional<QString> RecusaCriterio(
    bool porUnidade, double somaGravada, double quantidade, double anterior, bool alterando, double quantidadePedido);

// Reservation counters: the item's units and what is still to reserve, as the group shows them.
QString TotalDoItem(double quantidade);
QString Faltam(double quantidade, double totalReserva);

struct PalletEscolhido {
    double idPallet = 0;
    bool selecionado = false;
    double quantidade = 0;
};
struct ReservaDePallet {
    double idPallet = 0;
    double quantidadeReservada = 0;
};
// Selected pallets in order until the item's units are reserved; the last one may be reserved in part.
std::vector<ReservaDePallet> AlocaPallets(
    double quantidade, double totalReserva, const std::vector<PalletEscolhido>& pallets);

// The linked export quantity must equal the item's quantity in kilograms; both at 3 decimals.
std::optional<QString> RecusaQuantidadeExportada(double exportada, double pedido);
// The item's quantity in kilograms for the export links.
double QuantidadeExportavel(bool emQuilos, double quantidade, double pesoMedio);

// What an item's order state locks at show.
struct EstadoDoPedido {
    bool fechado = false;
    bool temPedidoOrigem = false;
    bool refaturamento = false; // re-invoices returned goods, or opened from a returns bulletin
    bool porPeso = false;
    bool travaQtdeRefaturado = false;
    bool expedicaoManualSimplificada = false;
};
struct TravaDoItem {
    bool produto = true; // code, search button and measure
    bool modoEmbarque = true;
    bool quantidade = true;
    bool valorUnitario = true;
    bool refaturamentoVisivel = false;
    bool quantidadeExpedido = true;
    bool exportacaoIndireta = true;
};
TravaDoItem TravaPeloPedido(const EstadoDoPedido& e);

} // namespace karvo::pedidos::item

/*
 * Computes the item screen's averages, totals, prices, refusals and locks from the arguments
 * alone, with no state kept between calls. The refusal functions return the message to show, or
 * nothing when the input is accepted. For a price, the Busca functions tell whether to look it up,
 * FatorDaMedia and PesoParaPreco give the weight to ask with, and PropoePreco ranks the row found.
 * Some roundings take halves to even and others away from zero, so the two are not
 * interchangeable.
 */
#include "orders/items/produto/regras_item.h"

#include "platform/values/format.h"
#include "platform/values/rounding.h"

#include <cmath>

namespace karvo::pedidos::item {

namespace {

const QString kPesoMedio = QStringLiteral("Peso Médio :");
const QString kUnidadeMedia = QStringLiteral("Unidade Média :");

// Whole number with halves to even, as the screens round.
double Inteiro(double valor)
{
    return ArredondaDecimal(valor, 0, Arredondamento::MetadeParaPar);
}

} // namespace

double ArredondaValor(int casas, double valor)
{
    return ArredondaDecimal(valor, casas, Arredondamento::MetadeParaPar);
}

// A shipped item is averaged from its shipment and returns early. Sold by weight, 120 kg in 10
// units give MediaQuantidade 10 and xPeso 12, while MediaPeso stays 120.
Media CalculaMedia(const EntradaMedia& e)
{
    Media m;
    // What the stored item already shipped counts first.
    m.xPeso = e.pesoExpedido;
    m.MediaPeso = e.pesoExpedido;
    // The units are a divisor below, so an item flagged shipped but without units or weight goes
    // on to the product's weights.
    if (e.expedido && m.xPeso != 0 && e.unidadesExpedidas != 0) {
        if (!e.porUnidade) {
            m.descricao = kUnidadeMedia;
            m.MediaQuantidade = static_cast<int>(Inteiro(e.unidadesExpedidas));
            m.valor = FormatFloat(QStringLiteral(",0"), static_cast<double>(m.MediaQuantidade));
            // The stored average weight is one unit's, not the whole shipment's.
            m.xPeso = e.pesoExpedido / e.unidadesExpedidas;
        } else {
            m.descricao = kPesoMedio;
            if (!e.unidadeKg) {
                m.valor = QStringLiteral("0,000");
            } else {
                m.xPeso = e.pesoExpedido / e.unidadesExpedidas;
                m.valor = FormatFloat(QStringLiteral(",0.000"), m.xPeso);
            }
        }
        return m;
    }

    if (e.pesoPorUnidade) {
        m.xPeso = *e.pesoPorUnidade;
        m.MediaPeso = *e.pesoPorUnidade;
    }
    // The net weight steps in when no average came back, or when the average is 0 and comes from
    // reserved stock. With neither weight known, the shipped weight set at the top remains.
    if ((!e.pesoPorUnidade || (m.xPeso == 0 && e.estoqueReservado)) && e.pesoLiquido) {
        m.xPeso = *e.pesoLiquido;
        m.MediaPeso = *e.pesoLiquido * e.quantidade;
    }
    if (!e.porUnidade) {
        m.descricao = kUnidadeMedia;
        if (m.xPeso <= 0 || e.quantidade <= 0) {
            m.MediaQuantidade = 0;
        } else {
            // Passing through 4 decimals lifts a quotient just under a half: 62.499 / 25 = 2.49996
            // becomes 2.5, then 3.
            const double razao = ArredondaDecimal(e.quantidade / m.xPeso, 4, Arredondamento::MetadeParaLonge);
            m.MediaQuantidade = static_cast<int>(ArredondaDecimal(razao, 0, Arredondamento::MetadeParaLonge));
            // A positive quantity counts as at least one unit: 2 / 5 = 0.4 rounds to 0 and is
            // raised to 1.
            if (m.MediaQuantidade == 0)
                m.MediaQuantidade = 1;
        }
        m.valor = FormatFloat(QStringLiteral(",0"), static_cast<double>(m.MediaQuantidade));
    } else {
        m.descricao = kPesoMedio;
        m.valor = e.unidadeKg ? FormatFloat(QStringLiteral(",0.000"), m.xPeso) : QStringLiteral("0,000");
    }
    return m;
}

// Ten units at 5.00 with an average of 2.5 kg give 125 gross, and 10 percent off leaves 112.50. A
// total of 10.125 becomes 10.12 unless semArredondar is set.
double ValorTotal(const EntradaTotal& e)
{
    double bruto = e.quantidade * e.valorUnitario;
    if (e.porUnidade && e.unidadeKg)
        bruto *= e.xPeso;
    const double total = bruto - e.desconto / 100 * bruto;
    if (e.semArredondar)
        return total;
    return ArredondaValor(2, total);
}

// With table 10, minimum 9, promotion 8 and agreement 8.5, the price is 8.5 and precoTabela 9: an
// agreement replaces even a lower promotion, but not a released price.
PropostaDePreco PropoePreco(const PrecosDaLinha& linha)
{
    // Rounding comes before the comparisons so that a residue such as 0.00004 does not count as a
    // price.
    const double tabela = ArredondaValor(4, linha.tabela);
    const double minimo = ArredondaValor(4, linha.minimo);
    const double liberado = ArredondaValor(4, linha.liberado);
    const double promocao = ArredondaValor(4, linha.promocao);
    const double acordo = ArredondaValor(4, linha.acordo);

    PropostaDePreco p;
    p.precoTabela = minimo > 0 ? minimo : tabela;
    const QString valorTabela = FormatFloat(QStringLiteral("###,###,##0.0000"), p.precoTabela);
    bool liberadoVale = false;
    if (liberado > 0) {
        p.descricao = QStringLiteral("(*Preço Liberado*) - Valor Tabela: ") + valorTabela;
        p.preco = liberado;
        liberadoVale = true;
    } else if (promocao > 0) {
        p.descricao = QStringLiteral("(*Preço Promocional*) - Valor Tabela: ") + valorTabela;
        p.preco = promocao;
    }
    if (p.preco == 0) {
        p.descricao.clear();
        p.preco = p.precoTabela;
    }
    if (acordo > 0 && !liberadoVale) {
        p.descricao = QStringLiteral("(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: ") + valorTabela;
        p.preco = acordo;
    }
    return p;
}

// Unreadable text and a shown zero both give 1, which leaves the quantity unscaled in
// PesoParaPreco.
double FatorDaMedia(const QString& textoMedia)
{
    const std::optional<double> n = TryStrToFloat(textoMedia);
    if (!n || *n <= 0)
        return 1;
    return *n;
}

double PesoParaPreco(bool porPeso, double quantidade, double fator)
{
    return porPeso ? quantidade : quantidade * fator;
}

// A price the user may set freely is not looked up on insert, and on edit only after a change of
// product. Otherwise an insert looks it up, and so does an edit with an empty unit price.
bool BuscaPrecoNaSaidaDoProduto(const CondicaoPreco& c)
{
    if (c.qtdeNegociadaPorItem)
        return true;
    const bool precoLivre = c.alteraPreco && !c.condicaoDescontoAcrescer;
    if (c.inserindo)
        return !precoLivre;
    return (!precoLivre && c.valorUnitarioNulo) || c.produtoMudou;
}

// A changed product does not count here, a campaign forces the lookup, and an insert needs
// exigeQtdeAuxiliar as well.
bool BuscaPrecoNaSaidaDaQuantidade(const CondicaoPreco& c)
{
    if (c.qtdeNegociadaPorItem || c.temCampanha)
        return true;
    const bool precoLivre = c.alteraPreco && !c.condicaoDescontoAcrescer;
    if (c.inserindo)
        return c.exigeQtdeAuxiliar && !precoLivre;
    return !precoLivre && c.valorUnitarioNulo;
}

// Mode 0 refuses values below the reference and mode 1 values above it; an equal value passes in
// both.
std::optional<QString> RecusaComissao(int permiteVisualizar, int modoAlteracao, double valor, double referencia)
{
    if (permiteVisualizar != 1)
        return std::nullopt;
    if (modoAlteracao == 0 && valor < referencia)
        return QStringLiteral("Usuário não possui permissão para reduzir o percentual de comissão!");
    if (modoAlteracao == 1 && valor > referencia)
        return QStringLiteral("Usuário não possui permissão para aumentar o percentual de comissão!");
    return std::nullopt;
}

std::optional<QString> RecusaCriterio(
    bool porUnidade, double somaGravada, double quantidade, double anterior, bool alterando, double quantidadePedido)
{
    if (!porUnidade)
        return std::nullopt;
    double total = somaGravada + quantidade;
    // The stored sum already holds the old quantity. Changing 30 to 45 with 80 stored gives 80 +
    // 45 - 30 = 95, which fits an order of 100.
    if (alterando)
        total -= anterior;
    if (total <= quantidadePedido)
        return std::nullopt;
    return QStringLiteral("Quantidade do critério(%1) deve ser menor ou igual a quantidade do Pedido(%2)!!\n\n"
                          "Obs: Aqui é considerado a quantidade da composição do produto.")
        .arg(FloatToStr(total), FloatToStr(quantidadePedido));
}

QString TotalDoItem(double quantidade)
{
    return FormatFloat(QStringLiteral("00"), Inteiro(quantidade));
}

// An item of 50 with 43 reserved shows 07; with nothing left, or more reserved than ordered, it
// shows a single 0.
QString Faltam(double quantidade, double totalReserva)
{
    const double resto = Inteiro(quantidade) - Inteiro(totalReserva);
    if (resto < 1)
        return QStringLiteral("0");
    return FormatFloat(QStringLiteral("00"), resto);
}

// Of 50 units with 10 reserved, 40 remain: selected pallets of 30 and 20 are reserved for 30 and
// 10. With nothing remaining the list is empty.
std::vector<ReservaDePallet> AlocaPallets(
    double quantidade, double totalReserva, const std::vector<PalletEscolhido>& pallets)
{
    std::vector<ReservaDePallet> reservas;
    double resto = Inteiro(quantidade) - Inteiro(totalReserva);
    for (auto p = pallets.begin(); resto > 0 && p != pallets.end(); ++p) {
        if (!p->selecionado)
            continue;
        reservas.push_back({p->idPallet, p->quantidade <= resto ? p->quantidade : resto});
        resto -= Inteiro(p->quantidade);
    }
    return reservas;
}

std::optional<QString> RecusaQuantidadeExportada(double exportada, double pedido)
{
    const double e = ArredondaDecimal(exportada, 3, Arredondamento::MetadeParaLonge);
    const double q = ArredondaDecimal(pedido, 3, Arredondamento::MetadeParaLonge);
    // Subtracting two rounded doubles can leave a binary residue, so the difference is rounded
    // again before the test against 0.
    const double diferenca = ArredondaDecimal(e - q, 3, Arredondamento::MetadeParaLonge);
    if (diferenca == 0)
        return std::nullopt;
    return QStringLiteral("Atenção! Na aba exportação, a quantidade informada que será exportada está %1 a "
                          "quantidade do item do Pedido! Quantidade exportada:%2, Quantidade do pedido:%3.  Por "
                          "Favor verifique!")
        .arg(diferenca > 0 ? QStringLiteral("maior que") : QStringLiteral("menor que"), FloatToStr(e), FloatToStr(q));
}

double QuantidadeExportavel(bool emQuilos, double quantidade, double pesoMedio)
{
    return ArredondaDecimal(emQuilos ? quantidade : quantidade * pesoMedio, 3, Arredondamento::MetadeParaLonge);
}

TravaDoItem TravaPeloPedido(const EstadoDoPedido& e)
{
    TravaDoItem t;
    // Tested first, so a closed order or one with an origin order ignores the re-invoicing rules
    // below.
    if (e.fechado || e.temPedidoOrigem) {
        t.produto = t.modoEmbarque = t.quantidade = t.valorUnitario = false;
        t.exportacaoIndireta = false;
        return t;
    }
    if (e.refaturamento) {
        t.produto = t.modoEmbarque = false;
        t.refaturamentoVisivel = e.porPeso;
        t.quantidade = t.quantidadeExpedido = !e.travaQtdeRefaturado;
        return t;
    }
    t.modoEmbarque = !e.expedicaoManualSimplificada;
    return t;
}

} // namespace karvo::pedidos::item

/*
 * Works out which controls of the order form are usable, and the colour of a situation, from plain
 * values without touching the form. CalculaHabilitacao starts from the editable or the locked set,
 * as PedidoEditavel decides, and then lets the species, child order and transfer rules overwrite
 * it. Later rules win, so their order matters.
 */
#include "orders/detail/estado.h"

#include "platform/values/color.h"

namespace karvo::pedidos {

namespace {

void AbertoParaEdicao(const EstadoDoPedido& e, Habilitacao& h)
{
    h.captionFechar = QStringLiteral("&Fechar");
    if (!e.temOrigem)
        h.todos = true;
    // A child order never gets it; otherwise an open customer needs temMatriz, and without an open
    // customer it is allowed.
    h.distribuicaoRede = e.temOrigem ? false : (e.clienteAberto ? e.temMatriz : true);
    h.secao = e.inserindo;
    h.tabelaPreco = !e.temItens;
    h.habilitaCondicaoPagamento = true;
    if (e.distribuicao)
        h.quantidadesDistribuicao = true;
}

void Travado(const EstadoDoPedido& e, Habilitacao& h)
{
    if (e.fechado == 1) {
        h.captionFechar = QStringLiteral("&Reabrir");
        h.todos = false;
        h.gradeItens = true;
        h.situacaoPagamento = true;
    }
    h.sair = true;
    const bool faturado = e.condicao == QLatin1String("FATURADO");
    const bool cancelado = e.condicao == QLatin1String("CANCELADO");
    // FATURADO gives false; CANCELADO gives false without distribution but true with it.
    h.fecharPedido = !(faturado || (cancelado && !e.distribuicao));
    h.exibeMensagem = false;
    if (e.notaDenegada) {
        h.observacaoPedido = true;
        h.exibeMensagem = true;
    }
    if (e.distribuicao)
        h.quantidadesDistribuicao = false;
    h.botoesItens = true;
}

void Especie(const EstadoDoPedido& e, Habilitacao& h)
{
    if (!e.temEspecie || e.fechado != 0)
        return;
    // A customer with exactly one species, or a child order, leaves nothing to choose.
    if (e.especiesCliente != 1 && !e.temOrigem)
        h.especie = e.buscaEspecieCobrancaVenda == 0;
    else
        h.especie = false;
}

void PedidoFilho(const EstadoDoPedido& e, Habilitacao& h)
{
    if (!e.temOrigem)
        return;
    h.fecharPedido = false;
    // Only the delivery date of a child order stays changeable.
    if (e.condicao != QLatin1String("FATURADO"))
        h.dataEntrega = true;
}

} // namespace

bool PedidoEditavel(const EstadoDoPedido& e)
{
    // A reinvoiced order is editable only when opened from "BO".
    return e.fechado != 1 && e.condicao != QLatin1String("FATURADO") && e.condicao != QLatin1String("CANCELADO")
        && (e.refaturado != 1 || e.origem == QLatin1String("BO"));
}

Habilitacao CalculaHabilitacao(const EstadoDoPedido& e)
{
    Habilitacao h;
    // From elsewhere the order is only viewed, and no later rule applies.
    if (e.origem != QLatin1String("CA") && e.origem != QLatin1String("BO")) {
        h.todos = false;
        h.sair = true;
        h.situacaoPagamento = true;
        return h;
    }
    if (PedidoEditavel(e))
        AbertoParaEdicao(e, h);
    else
        Travado(e, h);
    Especie(e, h);
    PedidoFilho(e, h);
    // A transfer-generated order is only looked at, whatever its state.
    if (e.transferencia) {
        // Starts again from the defaults, dropping whatever the earlier rules granted.
        h = Habilitacao{};
        h.todos = false;
        h.sair = true;
    }
    return h;
}

std::optional<int> CorSituacao(const QString& situacao)
{
    struct Cor {
        const char16_t* situacao;
        TColor cor;
    };
    static const Cor kCores[] = {
        {u"Pendente", 16748574},
        {u"Incompleto", clRed},
        {u"Em Expedição", 7451452},
        {u"Expedido", clGreen},
        {u"Aprovado", clBlue},
        {u"Cancelado", 9175180},
        {u"Faturado", clGray},
        {u"Reprovado", 2650111},
    };
    for (const Cor& c : kCores)
        if (situacao == QStringView(c.situacao))
            return c.cor;
    // No match, which includes a difference in case, leaves the colour to the caller.
    return std::nullopt;
}

} // namespace karvo::pedidos

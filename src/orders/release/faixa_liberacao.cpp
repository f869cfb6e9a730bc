/*
 * Judges a price cut against a login's discount ranges and turns the verdict into what a screen
 * must do. AvaliaFaixa measures the cut and looks for a range that holds it; its Veredito goes on
 * to ReageAoVeredito, which weighs it with the screen's mode and the permission. A caller that
 * wants one range per kind passes its list through EnvelopesPorTipo first.
 */
#include "orders/release/faixa_liberacao.h"

#include "platform/values/format.h"

#include <algorithm>

namespace karvo::liberacao {

std::vector<FaixaLiberacao> EnvelopesPorTipo(const std::vector<FaixaLiberacao>& faixas)
{
    std::vector<FaixaLiberacao> envelopes;
    for (const FaixaLiberacao& f : faixas) {
        auto e = std::find_if(
            envelopes.begin(), envelopes.end(), [&](const FaixaLiberacao& x) { return x.tipo == f.tipo; });
        if (e == envelopes.end()) {
            envelopes.push_back(f);
            continue;
        }
        // Gaps between ranges of one kind close: 1 to 3 and 5 to 8 become 1 to 8, which then holds
        // a discount of 4.
        e->minimo = std::min(e->minimo, f.minimo);
        e->maximo = std::max(e->maximo, f.maximo);
    }
    std::stable_sort(envelopes.begin(), envelopes.end(),
        [](const FaixaLiberacao& a, const FaixaLiberacao& b) { return a.minimo < b.minimo; });
    return envelopes;
}

Veredito AvaliaFaixa(Money anterior, Money liberado, const std::vector<FaixaLiberacao>& faixas)
{
    Veredito v;
    if (!(anterior > liberado))
        return v;
    const Money desconto = anterior - liberado;
    v.valor = desconto.rounded(2, Arredondamento::MetadeParaPar);
    // The percentage from the exact discount: hundredths of a percent, rounded once, halves to even.
    const std::int64_t centesimos = anterior.isZero()
        ? 10000
        : divideArredondando(
            static_cast<__int128>(desconto.raw()) * 10000, anterior.raw(), Arredondamento::MetadeParaPar);
    // Raw units are ten-thousandths: a cut from 80 to 70 gives 1250 hundredths of a percent, raw
    // 125000, which is 12.50.
    v.percentual = Money::fromRaw(centesimos * 100);
    if (faixas.empty()) {
        v.enquadramento = Enquadramento::SemFaixas;
        return v;
    }
    for (const FaixaLiberacao& f : faixas) {
        // Both measures are already rounded and both bounds count, so a cut of 10.004 fits a
        // maximum of 10.
        const Money medida = f.DeValor() ? v.valor : v.percentual;
        if (f.minimo <= medida && medida <= f.maximo) {
            v.enquadramento = Enquadramento::DentroDaFaixa;
            return v;
        }
    }
    v.enquadramento = Enquadramento::ForaDaFaixa;
    const FaixaLiberacao& ultima = faixas.back();
    v.recusa = QStringLiteral("Usuário não tem permissão de liberação de preço de ")
        + (ultima.DeValor() ? FormatFloat(QStringLiteral("R$ ##,###,##0.0000"), liberado)
                            : FloatToStr(v.percentual.toDouble()) + u'%');
    return v;
}

Reacao ReageAoVeredito(const Veredito& veredito, ModoFaixa modo, bool permiteForaDaFaixa)
{
    Reacao r;
    switch (veredito.enquadramento) {
    case Enquadramento::SemDesconto:
        return r;
    case Enquadramento::DentroDaFaixa:
        // ExigePorTipo lets the row pass without recording the user.
        r.gravaUsuario = modo == ModoFaixa::Exige;
        return r;
    case Enquadramento::SemFaixas:
    case Enquadramento::ForaDaFaixa:
        break;
    }
    if (permiteForaDaFaixa) {
        r.gravaUsuario = modo == ModoFaixa::Exige;
        r.foraDaAlcada = modo != ModoFaixa::Aviso;
        return r;
    }
    // AvaliaFaixa leaves recusa empty for SemFaixas, so that case needs the fixed text.
    r.aviso = veredito.enquadramento == Enquadramento::SemFaixas ? kSemPermissaoLiberacao : veredito.recusa;
    r.aborta = modo != ModoFaixa::Aviso;
    return r;
}

} // namespace karvo::liberacao

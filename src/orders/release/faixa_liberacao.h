#pragma once
// The release-range rule: whether a released price below the previous one falls inside the discount ranges of
// the releasing login, and what each of the three release screens does about it. The verdict and the reaction
// are pure; reading the ranges and the out-of-range permission is the caller's (see regra_faixa.h).

#include "platform/values/money.h"

#include <QtCore/QString>
#include <vector>

namespace karvo::liberacao {

// One discount range: TIPO_FAIXA "V" bounds the discount in currency per unit, any other kind a percentage.
struct FaixaLiberacao {
    Money minimo;
    Money maximo;
    QString tipo;
    bool DeValor() const { return tipo == QLatin1String("V"); }
};

// The three ways the screens use the rule.
enum class ModoFaixa {
    Aviso,        // the release detail, leaving "Preço Liberado": warns, never blocks
    Exige,        // the release list, before a post: records the releasing user, or refuses
    ExigePorTipo, // the release sheet, before a row is saved: one envelope per kind of range, or refuses
};

// One envelope per kind: the smallest minimum and the largest maximum of the ranges of that kind, ordered by
// the envelope's minimum (kinds with equal minima keep the order they first came in).
std::vector<FaixaLiberacao> EnvelopesPorTipo(const std::vector<FaixaLiberacao>& faixas);

enum class Enquadramento {
    SemDesconto,   // the released price is not below the previous one: nothing is read or recorded
    DentroDaFaixa, // a range holds the discount
    SemFaixas,     // the login holds no range at all
    ForaDaFaixa,   // no range holds it
};

struct Veredito {
    Enquadramento enquadramento = Enquadramento::SemDesconto;
    Money valor;      // discount per unit, two decimals, halves to even
    Money percentual; // discount over the previous price, two decimals, halves to even
    // Out of range: the refusal names the percentage when the last range tried is of a percentage kind, and
    // the released price when it is a value range.
    QString recusa;
    bool PrecisaPermissao() const
    {
        return enquadramento == Enquadramento::SemFaixas || enquadramento == Enquadramento::ForaDaFaixa;
    }
};

// The discount of `liberado` under `anterior`. Only when there is one are the ranges needed: `faixas` is then
// the login's ranges in order of their minimum (or its envelopes, for the sheet).
Veredito AvaliaFaixa(Money anterior, Money liberado, const std::vector<FaixaLiberacao>& faixas);

struct Reacao {
    bool gravaUsuario = false; // "Usuário Liberação" becomes the session's login
    bool foraDaAlcada = false; // LIBERADO_PRECO_FORA_ALCADA becomes 1
    QString aviso;             // a warning box with this text, when not empty
    bool aborta = false;       // the save is refused (silently, after the warning)
};

// What a screen does with the verdict; `permiteForaDaFaixa` is the login's out-of-range permission, read only
// when the verdict needs it.
Reacao ReageAoVeredito(const Veredito& veredito, ModoFaixa modo, bool permiteForaDaFaixa);

inline const QString kSemPermissaoLiberacao = QStringLiteral("Usuário não tem permissão para liberação de preço.");

} // namespace karvo::liberacao

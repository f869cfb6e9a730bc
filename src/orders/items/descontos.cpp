// The discounts tab: the maxima the header validation enforces, which discounts the user sees and types,
// and the discounts the system grants (the SUFRAMA rate, the discount conditions).
#include "orders/comum/consulta.h"
#include "orders/detail/detalhe.h"
#include "orders/items/itens_internos.h"
#include "platform/forms/controls.h"
#include "platform/forms/dbcontrols.h"

namespace karvo::pedidos {
namespace {

// Works out, for the order on screen, which discount fields appear, which can be typed in, and
// which values the system fills in. One query brings the agent's rights, the customer's data and
// the amounts and maxima from PKG_CONDICAO_DESCONTO. Visualiza_Descontos stores the maxima in the
// form, decides whether the tab is shown at all, and then settles the promotional, trade-bill and
// special discounts one after the other. In each group the rights are applied first and a positive
// amount from the package last, so the package's amount wins and locks its edit.
constexpr char16_t kSqlDescontos[]
    = uR"(SELECT /*PRG#270*/ R.DESCONTO_PROMOCIONAL, R.DESCONTO_CONCEDIDO, R.DESCONTO_ESPECIAL,
       C.PERMITIR_DESCONTO_ESPECIAL CLIENTE_PERMITE_ESPECIAL,
       KARVO_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_PROMOCIONAL(:CODIGO_EMPRESA, :CODIGO_REPRESENTANTE, :CODIGO_CLIENTE,
           :ESPECIE_COBRANCA, :CONDICAO_PAGAMENTO) VALOR_DESCONTO_PROMOCIONAL,
       KARVO_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_PROMOCIONAL_ATE(:CODIGO_EMPRESA, :CODIGO_REPRESENTANTE, :CODIGO_CLIENTE,
           :ESPECIE_COBRANCA, :CONDICAO_PAGAMENTO) DESCONTO_PROMOCIONAL_ATE,
       KARVO_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_ESPECIAL(:CODIGO_EMPRESA, :CODIGO_REPRESENTANTE, :CODIGO_CLIENTE,
           :ESPECIE_COBRANCA, :CONDICAO_PAGAMENTO) VALOR_DESCONTO_ESPECIAL,
       KARVO_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_ESPECIAL_ATE(:CODIGO_EMPRESA, :CODIGO_REPRESENTANTE, :CODIGO_CLIENTE,
           :ESPECIE_COBRANCA, :CONDICAO_PAGAMENTO) DESCONTO_ESPECIAL_ATE,
       KARVO_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_FINANCEIRO(:CODIGO_EMPRESA, :CODIGO_REPRESENTANTE, :CODIGO_CLIENTE,
           :ESPECIE_COBRANCA, :CONDICAO_PAGAMENTO) DESCONTO_FINANCEIRO,
       KARVO_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_FINANCEIRO_ATE(:CODIGO_EMPRESA, :CODIGO_REPRESENTANTE, :CODIGO_CLIENTE,
           :ESPECIE_COBRANCA, :CONDICAO_PAGAMENTO) DESCONTO_FINANCEIRO_ATE,
       C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA,
       (SELECT MAX(IG.DESCONTO_SUFRAMA) FROM KARVO_VEN.ITEM_GRUPO_ICMS IG
         WHERE IG.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
           AND IG.DESTINO = E.CODIGO_REGIAO_UF) ALIQUOTA_SUFRAMA
  FROM KARVO_FIN.REPRESENTANTE R
 CROSS JOIN KARVO_FIN.CLIENTE C
  JOIN KARVO_MAT.ESTADO E ON E.UF = C.UF
 WHERE R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE)";

} // namespace

void ItensDoPedido::Visualiza_Descontos()
{
    TQuery& cab = Cabecalho();
    auto c = [&cab](const char* campo) { return cab.FieldByName(QString::fromLatin1(campo)).Value(); };
    Consulta q(QString::fromUtf16(kSqlDescontos));
    q.Com(QStringLiteral("CODIGO_REPRESENTANTE"), c("CODIGO_REPRESENTANTE"))
        .Com(QStringLiteral("CODIGO_CLIENTE"), c("CODIGO_CLIENTE"))
        .Com(QStringLiteral("CODIGO_EMPRESA"), c("CODIGO_EMPRESA"))
        .Com(QStringLiteral("ESPECIE_COBRANCA"), c("ID_ESPECIE_COBRANCA"))
        .Com(QStringLiteral("CONDICAO_PAGAMENTO"), c("SEQUENCIAL_CONDICAO_PAGAMENTO"))
        .Com(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), c("SEQUENCIAL_CATEGORIA_PEDIDO"))
        .Abre();
    auto n = [&q](const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsFloat(); };
    auto um = [&](const char* campo) { return n(campo) == 1; };

    // Stored before the early return below, so the maxima belong to the current order even when
    // the tab ends up hidden.
    form_.promocional_ate = n("DESCONTO_PROMOCIONAL_ATE");
    form_.especial_ate = n("DESCONTO_ESPECIAL_ATE");
    form_.financeiro_ate = n("DESCONTO_FINANCEIRO_ATE");

    // Both sides are compared as dates, so an order issued on the last day of validity still
    // counts, whatever its time of day.
    const QDate emissao = cab.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().ToQDate();
    const bool suframa = !q.IsEmpty() && !q.FieldByName(QStringLiteral("SUFRAMA")).IsNull()
        && emissao <= q.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA")).AsDateTime().ToQDate();
    // The customer's flag and the agent's right must both be 1; either one alone leaves the
    // special discount closed.
    const bool especialPermitido = um("CLIENTE_PERMITE_ESPECIAL") && um("DESCONTO_ESPECIAL");

    if (!um("DESCONTO_PROMOCIONAL") && n("VALOR_DESCONTO_PROMOCIONAL") <= 0 && !um("DESCONTO_CONCEDIDO")
        && n("DESCONTO_FINANCEIRO") <= 0 && !suframa && !especialPermitido) {
        form_.TabSheet1->SetVisible(false);
        return;
    }
    form_.TabSheet1->SetVisible(true);

    // An invoiced order keeps its stored discounts; the controls still follow the rights.
    const bool faturado = cab.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("F");
    // Every discount write goes through here, so the invoiced check sits in one place. The header
    // enters edit mode only when a value is really written, because a dataset in browse state
    // refuses field changes.
    auto escreve = [&](const char* campo, double valor) {
        if (faturado)
            return;
        if (cab.State() == TDataSetState::dsBrowse)
            cab.Edit();
        cab.FieldByName(QString::fromLatin1(campo)).SetAsFloat(valor);
    };
    auto mostra = [](std::initializer_list<TControl*> controles, bool visivel) {
        for (TControl* c : controles)
            c->SetVisible(visivel);
    };

    // SUFRAMA comes before the agent's promotional right: the rate takes over the same
    // DESCONTO_PROMOCIONAL field, shown but not editable.
    if (suframa) {
        Label14->SetVisible(true);
        DBEdit2->SetVisible(true);
        DBEdit2->SetEnabled(false);
        Label34->SetVisible(true);
        escreve("DESCONTO_PROMOCIONAL", n("ALIQUOTA_SUFRAMA"));
    } else if (!um("DESCONTO_PROMOCIONAL")) {
        mostra({Label14, DBEdit2, Label19}, false);
        escreve("DESCONTO_PROMOCIONAL", 0);
    } else {
        mostra({Label14, DBEdit2, Label19}, true);
        // The controls outlive this call, so an edit locked for an earlier order has to be enabled
        // again.
        DBEdit2->SetEnabled(true);
    }
    // Placed after the branches above so that it replaces their result: with a SUFRAMA rate of 7
    // and a package amount of 5, the field ends at 5.
    if (n("VALOR_DESCONTO_PROMOCIONAL") > 0) {
        escreve("DESCONTO_PROMOCIONAL", n("VALOR_DESCONTO_PROMOCIONAL"));
        mostra({Label14, DBEdit2, Label19}, true);
        DBEdit2->SetEnabled(false);
    }

    mostra({Label16, DBEdit8, Label22}, um("DESCONTO_CONCEDIDO"));
    if (!um("DESCONTO_CONCEDIDO"))
        escreve("DESCONTO_DUPLICATA", 0);
    // Without the right but with a financial discount of 3, the field gets 0 first and then 3, and
    // the hidden controls come back with the edit locked.
    if (n("DESCONTO_FINANCEIRO") > 0) {
        escreve("DESCONTO_DUPLICATA", n("DESCONTO_FINANCEIRO"));
        mostra({Label16, DBEdit8, Label22}, true);
        DBEdit8->SetEnabled(false);
    }

    mostra({Label15, DBEdit7, Label21}, especialPermitido);
    if (!especialPermitido)
        escreve("DESCONTO_ESPECIAL", 0);
    // As in the other groups, a granted amount replaces the zero written for a missing permission
    // and shows the edit locked.
    if (n("VALOR_DESCONTO_ESPECIAL") > 0) {
        escreve("DESCONTO_ESPECIAL", n("VALOR_DESCONTO_ESPECIAL"));
        mostra({Label15, DBEdit7, Label21}, true);
        DBEdit7->SetEnabled(false);
    }
}

} // namespace karvo::pedidos

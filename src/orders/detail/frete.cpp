// Freight modality and freight charge of an order, and the default payment species of a new order.
#include "orders/detail/cores.h"
#include "orders/detail/detalhe.h"

#include "orders/comum/consulta.h"
#include "orders/list/digitacao_pedido.h"

namespace karvo {

using pedidos::Consulta;

namespace {

// The defaults first: the customer's own modality (with its charge flag) before the company's, then the
// others. Layouts before version 4 know no modalities 3 and 4.
constexpr char16_t kSqlModalidadePadrao[] = uR"(SELECT /*PRG#270*/ M.CODIGO_MODALIDADE_FRETE,
       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESC_MODALIDADE,
       CASE WHEN M.CODIGO_MODALIDADE_FRETE = C.CODIGO_MODALIDADE_FRETE THEN 1
            WHEN M.CODIGO_MODALIDADE_FRETE = P.FRETE_PADRAO THEN 1
            ELSE 0 END PADRAO,
       CASE WHEN M.CODIGO_MODALIDADE_FRETE = C.CODIGO_MODALIDADE_FRETE THEN 0 ELSE 1 END DO_CLIENTE,
       CASE WHEN M.CODIGO_MODALIDADE_FRETE = C.CODIGO_MODALIDADE_FRETE THEN NVL(C.COBRAR_FRETE_VENDA, 0)
            ELSE 0 END COBRAR_FRETE_VENDA
  FROM KARVO_FIS.MODALIDADE_FRETE_NFE M
  LEFT JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = :CODIGO_CLIENTE
  LEFT JOIN KARVO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE (TO_NUMBER(SUBSTR(NVL(P.VERSAO_XML_NFE, '0'), 1, 1)) >= 4 OR M.CODIGO_MODALIDADE_FRETE NOT IN (3, 4))
 ORDER BY PADRAO DESC, DO_CLIENTE, CODIGO_MODALIDADE_FRETE)";

// NVL matters for the order: Oracle sorts nulls first under DESC, so a link with a null PADRAO
// would otherwise come ahead of the default. Links 5 (null), 8 (1) and 3 (0) come out as 8, 3, 5.
constexpr char16_t kSqlEspecieDoCliente[] = uR"(SELECT /*PRG#270*/ E.ID_ESPECIE_COBRANCA
  FROM KARVO_FIN.ESPECIE_COBRANCA E
  JOIN KARVO_FIN.ESPECIE_COBRANCA_CLIENTE C ON C.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND KARVO_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA,
                                                                :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1
 ORDER BY NVL(C.PADRAO, 0) DESC, E.ID_ESPECIE_COBRANCA)";

// The species of the customer's last invoiced order of the company and category.
constexpr char16_t kSqlEspecieUltimoPedido[] = uR"(SELECT /*PRG#270*/ P.ID_ESPECIE_COBRANCA
  FROM KARVO_VEN.PEDIDO P
 WHERE P.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND P.SITUACAO = 'F'
 ORDER BY P.DATA_CRIACAO DESC, P.SEQUENCIAL_PEDIDO DESC)";

} // namespace

// Reloads the modalities for the order's customer and company, then gives a new order the first
// row. If the customer has 1 and the company 0, both rows carry PADRAO 1, but DO_CLIENTE is 0 for
// the customer's, so 1 wins. With no default on either side the lowest code is taken. The charge
// flag can only come from the customer's row.
void TF_DigitacaoPedidoDetalhe::ModalidadeFretePadrao()
{
    // Closed first so that Open runs again with the new customer and company; the text itself is
    // set only once.
    Q_ModalidadePadrao.Close();
    if (Q_ModalidadePadrao.SQL().Text().isEmpty())
        Q_ModalidadePadrao.SQL().SetText(QString::fromUtf16(kSqlModalidadePadrao));
    Q_ModalidadePadrao.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(Campo("CODIGO_CLIENTE").Value());
    Q_ModalidadePadrao.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Campo("CODIGO_EMPRESA").Value());
    Q_ModalidadePadrao.Open();
    // Done ahead of the early returns, so that an existing order also shows the reloaded list.
    dblkModalidadeFrete->Refresh();
    if (Q_ModalidadePadrao.IsEmpty())
        return;
    Q_ModalidadePadrao.First();
    // The default is for a new order only: an existing one keeps what it was saved with.
    if (!Inserindo())
        return;
    const QVariant modalidade = Q_ModalidadePadrao.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).Value();
    Campo("CODIGO_MODALIDADE_FRETE").SetValue(modalidade);
    // The control needs the key as well as the field, because dblkModalidadeFreteCloseUp reads it
    // from the control. Without this the rule would judge the previous choice.
    dblkModalidadeFrete->SetKeyValue(modalidade);
    // The charge first, so that the modality's own rule (only 0 and 3 may charge) has the last word.
    const bool cobrar = Q_ModalidadePadrao.FieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).AsInteger() == 1;
    Campo("COBRAR_FRETE_VENDA").SetAsInteger(cobrar ? 1 : 0);
    dblkModalidadeFreteCloseUp();
}

// Applies the modality's rule to the charge flag, then lets cxDBCheckBox1PropertiesChange carry
// the flag on to the freight value. Choosing 1 on a new order with the flag at 1 and a value of 50
// clears the flag, blocks the check box and sets the value to 0.
void TF_DigitacaoPedidoDetalhe::dblkModalidadeFreteCloseUp()
{
    const QVariant chave = dblkModalidadeFrete->KeyValue();
    const int modalidade = chave.toInt();
    const bool aberto = Campo("FECHADO").AsInteger() == 0;
    // A null key converts to 0, which is a chargeable modality, so null has to be tested on its
    // own.
    if (chave.isNull() || (modalidade != 0 && modalidade != 3)) {
        // Only the issuer's own freight may be charged to the customer.
        if (Campo("COBRAR_FRETE_VENDA").AsInteger() != 0 && (Editando() || Inserindo()))
            Campo("COBRAR_FRETE_VENDA").SetAsInteger(0);
        Trava(chkCobrarFrete, false);
        cxDBCheckBox1PropertiesChange();
        return;
    }
    // On a closed order the check box is left as it stands instead of being released.
    if (aberto)
        Trava(chkCobrarFrete, true);
    cxDBCheckBox1PropertiesChange();
}

// Reads the flag from the field, so a caller must write the field before calling. The editor is
// blocked whatever the dataset's state, but the value is zeroed only while editing or inserting,
// and only if it is above 0, which spares a needless write.
void TF_DigitacaoPedidoDetalhe::cxDBCheckBox1PropertiesChange()
{
    if (Campo("COBRAR_FRETE_VENDA").AsInteger() != 1) {
        TravaEscrita(edtValorFrete, false);
        edtValorFrete->SetColor(clBtnFace);
        if ((Editando() || Inserindo()) && Campo("VALOR_FRETE").AsFloat() > 0)
            Campo("VALOR_FRETE").SetAsFloat(0);
        return;
    }
    // With the flag set on a closed order, neither branch touches the editor.
    if (Campo("FECHADO").AsInteger() == 0) {
        TravaEscrita(edtValorFrete, true);
        edtValorFrete->SetColor(Qt::white);
    }
}

// Tries three sources in turn, with 0 meaning none found: the customer's permitted species, that
// of the last invoiced order, then the general parameter. If the first gives 0 and the last order
// used 4, the result is 4 and the parameter is not read. The payment condition narrows only the
// first step.
double TF_DigitacaoPedidoDetalhe::buscaEspecieCobrancaPadrao(
    double codigoEmpresa, double codigoCliente, double codigoCategoria, double sequencialCondicaoPagamento)
{
    double especie = Consulta(QString::fromUtf16(kSqlEspecieDoCliente))
                         .Com(QStringLiteral("CODIGO_CLIENTE"), codigoCliente)
                         .Com(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), sequencialCondicaoPagamento)
                         .Valor(QStringLiteral("ID_ESPECIE_COBRANCA"))
                         .toDouble();
    // Only the newest invoiced order counts: if its species is null, the value becomes 0 and the
    // search moves on to the parameter, not to an older order.
    if (especie == 0)
        especie = Consulta(QString::fromUtf16(kSqlEspecieUltimoPedido))
                      .Com(QStringLiteral("CODIGO_CLIENTE"), codigoCliente)
                      .Com(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa)
                      .Com(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), codigoCategoria)
                      .Valor(QStringLiteral("ID_ESPECIE_COBRANCA"))
                      .toDouble();
    // A parameter that does not convert to a number gives 0, so the caller can still receive 0 for
    // no default.
    if (especie == 0)
        especie = Lista.Dados.Parametro(QStringLiteral("id_especie_cobranca_padrao")).toDouble();
    return especie;
}

} // namespace karvo

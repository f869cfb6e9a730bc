// The order's situation on the detail form: read from the database, coloured, and the controls enabled by
// it. Narrower locks set by the header's own rules survive the "enable everything" of an open order.
#include "orders/detail/cores.h"
#include "orders/detail/detalhe.h"
#include "orders/detail/estado.h"

#include "orders/comum/consulta.h"
#include "orders/list/digitacao_pedido.h"
#include "platform/forms/dialogs.h"
#include "platform/values/color.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "shell/controles.h"

namespace karvo {

using pedidos::Consulta;

namespace {

// The order's situation as the list computes it, from the stored row and its items.
constexpr char16_t kSqlBuscaSituacao[] = uR"(SELECT /*PRG#270*/ S.*,
       CASE WHEN S.SITUACAO = 'C' THEN 'CA'
            WHEN S.QUANTIA_ITENS > 0 AND S.VALOR_TOTAL >= S.PEDIDO_MINIMO THEN 'C'
            ELSE 'E' END SITUACAO_PEDIDO,
       CASE WHEN S.SITUACAO = 'C' THEN 'CANCELADO'
            WHEN S.NOTA_SAIDA > 0 OR S.V_PEDIDO_PLATAFORMA = 1 OR (S.DESCONTO_ESPECIAL = 100 AND S.SITUACAO = 'F')
                 THEN 'FATURADO'
            WHEN S.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO'
            ELSE 'EXPEDIDO' END CONDICAO_PEDIDO,
       CASE WHEN S.FECHADO = 1 AND S.SITUACAO = 'E' AND S.QUANTIA_ITENS > 0 AND S.PEDIDO_MIX IN (0, 1)
                 AND (S.VALOR_TOTAL >= S.PEDIDO_MINIMO OR S.CORTE_AUTOMATICO_PEDIDO = 1) THEN 'Pendente'
            WHEN S.SITUACAO <> 'C'
                 AND (S.FECHADO = 0 OR S.QUANTIA_ITENS = 0
                      OR (S.VALOR_TOTAL < S.PEDIDO_MINIMO AND S.CORTE_AUTOMATICO_PEDIDO = 0)
                      OR S.SITUACAO_SINTEGRA = 'N') THEN 'Incompleto'
            WHEN S.SITUACAO = 'A' AND (S.QUANTIDADE_EXPEDIDO <> 0 OR S.QUANTIDADE_PESO <> 0)
                 AND S.QUANTIA_ITENS = S.COUNT_EXPEDIDO AND S.VALOR_TOTAL >= S.PEDIDO_MINIMO THEN 'Em Expedição'
            WHEN S.SITUACAO = 'A' AND S.QUANTIA_ITENS = S.COUNT_EXPEDIDO AND S.VALOR_TOTAL >= S.PEDIDO_MINIMO
                 THEN 'Expedido'
            WHEN S.SITUACAO = 'A' THEN 'Aprovado'
            WHEN S.SITUACAO = 'C' THEN 'Cancelado'
            WHEN S.SITUACAO = 'F' THEN 'Faturado'
            WHEN S.SITUACAO = 'R' THEN 'Reprovado'
       END SITUACAO_PED
  FROM (SELECT P.SEQUENCIAL_PEDIDO, P.SITUACAO, P.SITUACAO_SINTEGRA, P.SEQUENCIAL_ROMANEIO,
               NVL(P.DESCONTO_ESPECIAL, 0) DESCONTO_ESPECIAL,
               NVL(P.FECHADO, 0) FECHADO,
               NVL(PAR.CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO,
               (SELECT COUNT(*) FROM KARVO_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) NOTA_SAIDA,
               CASE WHEN P.PEDIDO_PLATAFORMA = 1
                         AND EXISTS (SELECT 1 FROM KARVO_VEN.ITEM_DISTRIBUICAO_PEDIDO IDP
                                      WHERE IDP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) THEN 1 ELSE 0 END
                   V_PEDIDO_PLATAFORMA,
               NVL((SELECT SUM(ROUND(NVL(
                           CASE WHEN I.EXPEDIDO = 1 THEN
                                CASE WHEN I.TIPO_UNIDADE = 'U' AND NVL(PR.UNIDADE_PESO, PR.UNIDADE_MEDIDA) = 'KG'
                                     THEN CASE WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO
                                               ELSE I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))
                                          END * I.VALOR_UNITARIO
                                     WHEN I.TIPO_UNIDADE = 'U'
                                     THEN CASE WHEN NVL(I.QUANTIDADE_EXPEDIDO, 0) <> 0 THEN I.QUANTIDADE_EXPEDIDO
                                               ELSE I.QUANTIDADE END * I.VALOR_UNITARIO
                                     ELSE CASE WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO
                                               ELSE I.QUANTIDADE END * I.VALOR_UNITARIO END
                           ELSE
                                CASE WHEN I.TIPO_UNIDADE = 'U' AND NVL(PR.UNIDADE_PESO, PR.UNIDADE_MEDIDA) = 'KG'
                                     THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))
                                          * I.VALOR_UNITARIO
                                     WHEN I.TIPO_UNIDADE = 'U' THEN I.QUANTIDADE * I.VALOR_UNITARIO
                                     ELSE NVL(I.QUANTIDADE, 0) * I.VALOR_UNITARIO END
                           END, 0), 2))
                      FROM KARVO_VEN.ITEM_PEDIDO I
                      JOIN KARVO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                     WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,
               NVL((SELECT ECR.PEDIDO_MINIMO FROM KARVO_FIN.ESPECIE_COBRANCA_REPRES ECR
                     WHERE ECR.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
                       AND ECR.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,
               (SELECT COUNT(*) FROM KARVO_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,
               (SELECT COUNT(*) FROM KARVO_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND I.EXPEDIDO = 1) COUNT_EXPEDIDO,
               NVL((SELECT SUM(I.QUANTIDADE_PESO) FROM KARVO_VEN.ITEM_PEDIDO I
                     WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) QUANTIDADE_PESO,
               NVL((SELECT SUM(I.QUANTIDADE_EXPEDIDO) FROM KARVO_VEN.ITEM_PEDIDO I
                     WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) QUANTIDADE_EXPEDIDO,
               CASE WHEN T.VARIACAO_UNIDADE_VENDIDA = 1 AND T.TIPO_QTDE_NEGOCIADA = 'P' THEN 1 ELSE 0 END PEDIDO_MIX
          FROM KARVO_VEN.PEDIDO P
          JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO
          LEFT JOIN KARVO_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA
         WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
           AND P.SEQUENCIAL_PEDIDO > 0) S)";

constexpr char16_t kSqlNotaDenegada[] = uR"(SELECT /*PRG#270*/ COUNT(*) QTDE
  FROM KARVO_MAT.NOTA_SAIDA NS
  JOIN KARVO_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA
 WHERE NS.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NF.SITUACAO = 'D')";

// The species of the customer's own that the order's payment condition permits.
constexpr char16_t kSqlEspeciesCliente[] = uR"(SELECT /*PRG#270*/ COUNT(DISTINCT E.ID_ESPECIE_COBRANCA) QTDE
  FROM KARVO_FIN.ESPECIE_COBRANCA E
  JOIN KARVO_FIN.ESPECIE_COBRANCA_CLIENTE C ON C.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
 WHERE C.CODIGO_CLIENTE = :CLIENTE
   AND KARVO_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA,
                                                                :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1)";

constexpr char16_t kSqlOrdemTransferencia[] = uR"(SELECT /*PRG#270*/ COUNT(*) QTDE
  FROM KARVO_PCP.ORDEM_TRANSFERENCIA
 WHERE TRANSF_SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

constexpr char16_t kSqlNotaAutorizada[] = uR"(SELECT /*PRG#270*/ COUNT(*) QTDE
  FROM KARVO_NFE.NOTA_FISCAL
 WHERE SEQUENCIAL_NOTA = :NOTA_SAIDA
   AND TIPO_DOCUMENTO = 1
   AND SITUACAO = 'A')";

void Pinta(TControl* c, bool habilitado)
{
    c->SetColor(habilitado ? clWindow : clMenu);
}

} // namespace

// Sets a lock that outlives HabilitaControles: the state is applied now and recorded under the
// widget, and reaplicaTravas puts it back after the whole form was enabled. Calling it with true
// overwrites the record with Nenhuma, so the control is no longer locked again later.
void TF_DigitacaoPedidoDetalhe::Trava(TControl* controle, bool habilitado, bool pinta)
{
    controle->SetEnabled(habilitado);
    if (pinta)
        Pinta(controle, habilitado);
    travas_[controle->Widget()] = Travado{habilitado ? TipoTrava::Nenhuma : TipoTrava::Desabilitado, pinta};
}

// The read-only counterpart of Trava. It has its own map, so an edit can carry a disabled lock and
// a read-only lock together, and lifting one leaves the record of the other.
void TF_DigitacaoPedidoDetalhe::TravaEscrita(TCustomEdit* edit, bool gravavel)
{
    edit->SetReadOnly(!gravavel);
    Pinta(edit, gravavel);
    travasEscrita_[edit] = Travado{gravavel ? TipoTrava::Nenhuma : TipoTrava::SomenteLeitura, true};
}

// Works in one direction: it locks again what was recorded as locked and enables nothing, so it
// belongs after HabilitaControles(this, true). Records of type Nenhuma are passed over.
void TF_DigitacaoPedidoDetalhe::reaplicaTravas()
{
    // Both maps are joined in one local list, so the loop doesn't depend on the maps while it
    // touches controls. An entry whose QPointer is null, as after its widget was destroyed, is
    // skipped.
    std::vector<std::pair<QPointer<QWidget>, Travado>> todas(travas_.begin(), travas_.end());
    todas.insert(todas.end(), travasEscrita_.begin(), travasEscrita_.end());
    for (auto& [w, t] : todas) {
        if (!w || t.tipo == TipoTrava::Nenhuma)
            continue;
        if (t.tipo == TipoTrava::SomenteLeitura) {
            if (auto* e = dynamic_cast<TCustomEdit*>(w.data()))
                e->SetReadOnly(true);
        } else if (TControl* c = AsControl(w.data())) {
            c->SetEnabled(false);
        }
        if (t.pinta)
            if (TControl* c = AsControl(w.data()))
                Pinta(c, false);
    }
}

// Collects what pedidos::CalculaHabilitacao needs, so that the decision works on plain values
// instead of the form. notaDenegada and especiesCliente are not filled here:
// HabilitaControlesSituacao queries them when the state calls for it. Lados.Itens() throws if the
// items side is missing.
pedidos::EstadoDoPedido TF_DigitacaoPedidoDetalhe::Estado()
{
    pedidos::EstadoDoPedido e;
    e.origem = Lista.Dados.origem;
    e.fechado = Campo("FECHADO").AsInteger();
    e.condicao = Campo("CONDICAO_PEDIDO").AsString();
    e.refaturado = Campo("PEDIDO_REFATURADO").AsInteger();
    e.temOrigem = !Campo("SEQUENCIAL_PEDIDO_ORIGEM").IsNull();
    e.inserindo = Inserindo();
    e.temItens = Lados.Itens().TemItens();
    e.distribuicao = Campo("DISTRIBUICAO_REDE").AsInteger() == 1 || Campo("DISTRIBUIR_PEDIDO_FILHO").AsInteger() == 1;
    // temMatriz builds on this: CGC_MATRIZ is looked up just when the customer dataset is open and
    // has a row, because && stops before FieldByName otherwise.
    e.clienteAberto = Q_Cliente.Active();
    e.temMatriz
        = e.clienteAberto && !Q_Cliente.IsEmpty() && !Q_Cliente.FieldByName(QStringLiteral("CGC_MATRIZ")).IsNull();
    e.transferencia = v_gerado_automatico_ordem_transferencia;
    e.temEspecie = !Campo("ID_ESPECIE_COBRANCA").IsNull();
    e.buscaEspecieCobrancaVenda = Lista.Dados.Parametro(QStringLiteral("BUSCA_ESPECIE_COBRANCA_VENDA")).toInt();
    return e;
}

// Computes the situation anew from the stored order and its items, copies it to the header and
// refreshes colour and controls. For example, a closed order in situation E with 3 items, a total
// of 200 and a minimum of 300 is Incompleto, or Pendente when the automatic cut is 1. Since the
// query reads the database, edits not yet saved don't count.
void TF_DigitacaoPedidoDetalhe::atualizaSituacao()
{
    Q_BuscaSituacao.Close();
    Q_BuscaSituacao.SQL().SetText(QString::fromUtf16(kSqlBuscaSituacao));
    Q_BuscaSituacao.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Campo("SEQUENCIAL_PEDIDO").AsFloat());
    Q_BuscaSituacao.Open();
    // The fields take a value only while the header is being edited or inserted. The query returns
    // no row for an order not stored yet, and then the header keeps what it had.
    if ((Editando() || Inserindo()) && !Q_BuscaSituacao.IsEmpty()) {
        Campo("SITUACAO_PED").SetValue(Q_BuscaSituacao.FieldByName(QStringLiteral("SITUACAO_PED")).Value());
        Campo("CONDICAO_PEDIDO").SetValue(Q_BuscaSituacao.FieldByName(QStringLiteral("CONDICAO_PEDIDO")).Value());
    }
    // Both calls read the fields just written, the colour from SITUACAO_PED and the controls from
    // CONDICAO_PEDIDO, so they come last.
    atualizaCorSituacaoPedido();
    HabilitaControlesSituacao();
}

void TF_DigitacaoPedidoDetalhe::atualizaCorSituacaoPedido()
{
    // A situation without a colour of its own leaves the label as it was painted before.
    if (const auto cor = pedidos::CorSituacao(Campo("SITUACAO_PED").AsString()))
        txtSituacaoPedido->SetColor(ToQColor(*cor));
}

void TF_DigitacaoPedidoDetalhe::HabilitaControlesSituacao()
{
    // A failure leaves the controls as far as they were set.
    try {
        pedidos::EstadoDoPedido e = Estado();
        // The queries below run just for origins CA and BO, and not for a transfer order;
        // otherwise the two values keep the defaults of EstadoDoPedido.
        const bool travado = e.origem == QLatin1String("CA") || e.origem == QLatin1String("BO");
        if (travado && !e.transferencia) {
            // A locked order (a re-invoicing one too) may still have a denied invoice to correct.
            if (!pedidos::PedidoEditavel(e))
                e.notaDenegada = Consulta(QString::fromUtf16(kSqlNotaDenegada))
                                     .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), Campo("SEQUENCIAL_PEDIDO").AsFloat())
                                     .Valor(QStringLiteral("QTDE"))
                                     .toInt()
                    > 0;
            // Counted just for an open order that already has a species; aplica tests the same
            // pair before it copies the count to especie_pagamento_cliente.
            if (e.temEspecie && e.fechado == 0)
                e.especiesCliente = Consulta(QString::fromUtf16(kSqlEspeciesCliente))
                                        .Com(QStringLiteral("CLIENTE"), Campo("CODIGO_CLIENTE").AsFloat())
                                        .Com(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                            Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat())
                                        .Valor(QStringLiteral("QTDE"))
                                        .toInt();
        }
        aplica(pedidos::CalculaHabilitacao(e), e);
    } catch (const EAbort&) {
        // Handlers are tried in order, so EAbort is passed on to the caller before the general one
        // can swallow it.
        throw;
    } catch (const std::exception&) {
    }
}

// Carries the decision over to the controls. The members read with * are optional: empty leaves
// the control as it is, while false turns it off, so if (h.secao) asks whether there is a decision
// and *h.secao what it is. The order matters: the form-wide switch comes first and the narrower
// ones correct it.
void TF_DigitacaoPedidoDetalhe::aplica(const pedidos::Habilitacao& h, const pedidos::EstadoDoPedido& e)
{
    if (h.todos) {
        HabilitaControles(this, *h.todos);
        // Enabling the form also opens controls locked by Trava, TravaEscrita and the credit
        // panel, so their locks are put back. After disabling there is nothing to restore.
        if (*h.todos) {
            reaplicaTravas();
            Lados.Credito().ReaplicaTravas();
        }
    }
    if (h.sair)
        B_Sair->SetEnabled(*h.sair);
    if (h.situacaoPagamento)
        btnSituacaoPagamento->SetEnabled(*h.situacaoPagamento);
    if (h.gradeItens)
        Lados.Itens().HabilitaGradeItens(*h.gradeItens);
    if (h.captionFechar)
        B_FecharPedido->SetCaption(*h.captionFechar);
    if (h.distribuicaoRede)
        if (auto* caixa = Find<TCheckBox>(QStringLiteral("ckbDistribuicaoRede")))
            caixa->SetEnabled(*h.distribuicaoRede);
    // The edit and its button change together. Both are set directly and not through Trava, so
    // nothing is recorded and the setting lasts until the form is next enabled or disabled as a
    // whole.
    if (h.secao) {
        DBEdit9->SetEnabled(*h.secao);
        Pinta(DBEdit9, *h.secao);
        b_secao->SetEnabled(*h.secao);
    }
    if (h.tabelaPreco) {
        DBEdit5->SetEnabled(*h.tabelaPreco);
        Pinta(DBEdit5, *h.tabelaPreco);
        B_TabelaPreco->SetEnabled(*h.tabelaPreco);
    }
    if (h.habilitaCondicaoPagamento)
        Lados.Cliente().HabilitaCondicaoPagamento();
    if (h.quantidadesDistribuicao)
        Lados.Distribuicao().QuantidadesDistribuicaoEditaveis(*h.quantidadesDistribuicao);
    if (h.fecharPedido)
        B_FecharPedido->SetEnabled(*h.fecharPedido);
    if (h.exibeMensagem)
        exibeMensagem = *h.exibeMensagem;
    if (h.observacaoPedido) {
        DBMemo5->SetEnabled(true);
        B_Grava->SetEnabled(true);
    }
    if (h.botoesItens)
        Lados.Itens().Q_Item_PedidoAfterScroll();
    if (h.especie) {
        DBEdit11->SetEnabled(*h.especie);
        Pinta(DBEdit11, *h.especie);
        B_EspeciePagamento->SetEnabled(*h.especie);
    }
    if (e.temEspecie && e.fechado == 0)
        especie_pagamento_cliente = e.especiesCliente;
    if (h.dataEntrega) {
        // The box follows the header's date: ticked when DATA_ENTREGA has one, clear when it is
        // null. The panel, box and edit are then enabled together, as HabilitaControles may have
        // turned them off.
        CheckBox1->SetCheckedSilent(!Campo("DATA_ENTREGA").IsNull());
        pnlDataEntrega->SetEnabled(true);
        CheckBox1->SetEnabled(true);
        edtDataEntrega->SetEnabled(true);
    }
    // Lados.Distribuicao() throws when the side is missing, so the form's own Distribuicao is
    // tested before the call.
    if ((e.origem == QLatin1String("CA") || e.origem == QLatin1String("BO")) && Distribuicao)
        Lados.Distribuicao().HabilitaObservacoesPedidoFilho();
}

// Sets the flag that Estado and BloqueiaPedidoTransferencia read, so it has to run before them
// when another order is loaded. One matching transfer order is enough.
void TF_DigitacaoPedidoDetalhe::VerificaOrdemTransferencia(double sequencial_pedido)
{
    v_gerado_automatico_ordem_transferencia = Consulta(QString::fromUtf16(kSqlOrdemTransferencia))
                                                  .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencial_pedido)
                                                  .Valor(QStringLiteral("QTDE"))
                                                  .toInt()
        > 0;
}

void TF_DigitacaoPedidoDetalhe::BloqueiaPedidoTransferencia()
{
    if (!v_gerado_automatico_ordem_transferencia)
        return;
    // Disabling the form takes the exit button with it, so that one is enabled again afterwards;
    // in the other order the user couldn't leave by it.
    HabilitaControles(this, false);
    B_Sair->SetEnabled(true);
    MessageDlg(QStringLiteral("Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é "
                              "permitido visualizar os dados"),
        mtInformation, {mbOK});
}

// False for an order without an origin order. Otherwise the invoice in NR_NF decides: one
// authorised match (situation A, document type 1) gives 1 == 0, so false. A null NR_NF equals
// nothing in SQL, so the count is 0 and the answer is true.
bool TF_DigitacaoPedidoDetalhe::PermiteAlterarPedidoCliente()
{
    if (Campo("SEQUENCIAL_PEDIDO_ORIGEM").IsNull())
        return false;
    return Consulta(QString::fromUtf16(kSqlNotaAutorizada))
               .Com(QStringLiteral("NOTA_SAIDA"), Campo("NR_NF").Value())
               .Valor(QStringLiteral("QTDE"))
               .toInt()
        == 0;
}

} // namespace karvo

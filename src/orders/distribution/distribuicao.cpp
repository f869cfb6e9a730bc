// The distribution side of the order detail: switches, parent and child tests, tab change, commission tab.
#include "orders/distribution/distribuicao.h"

#include "orders/comum/consulta.h"
#include "orders/detail/detalhe.h"
#include "orders/detail/fechamento_banco.h"
#include "orders/distribution/aba_distribuicao.h"
#include "orders/items/itens_pedido.h"
#include "platform/forms/controls.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/layout.h"
#include "platform/grid/grid.h"

namespace karvo::pedidos {

using namespace layout;

namespace {

// NVL keeps an empty switch from making the whole sum null. With one switch at 1 and the other
// null, SOMA is 1 + 0 = 1; with neither set it is 0.
constexpr char16_t kSqlSwitchesDaOrigem[] = uR"(SELECT /*PRG#270*/
       NVL(DISTRIBUICAO_REDE, 0) + NVL(DISTRIBUIR_PEDIDO_FILHO, 0) SOMA
  FROM KARVO_VEN.PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO_ORIGEM)";

// The order's commission entries; credits count positive, any other operation negative in the total.
constexpr char16_t kSqlItemComissao[] = uR"(SELECT /*PRG#270*/ CCA.DATA_CRIACAO, CCA.DATA_LIBERACAO, EC.NOME,
       EC.OPERACAO, CCA.DOCUMENTO, CCA.SEQUENCIAL_TITULO_LIBERACAO, CCA.VALOR_BASE, CCA.ALIQUOTA_COMISSAO,
       CCA.VALOR_COMISSAO,
       SUM(CASE WHEN EC.OPERACAO = 'C' THEN CCA.VALOR_COMISSAO ELSE -CCA.VALOR_COMISSAO END) OVER () VALOR_COMISSAO_TOTAL
  FROM KARVO_FIN.CONTA_CORRENTE_AGENTE CCA
  JOIN KARVO_FIN.ESPECIE_COMISSAO EC ON EC.ID_ESPECIE_COMISSAO = CCA.ID_ESPECIE_COMISSAO
 WHERE CCA.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY CCA.DATA_CRIACAO, CCA.ID_CONTA_CORRENTE_AGENTE)";

// Shown when the chain switch is clicked while the child-order switch is on.
const QString kMensagemRedeComFilho = QStringLiteral(
    "Operação não permitida! Para ativar a Distribuição de Rede o parâmetro Dividir em pedidos filhos para o "
    "mesmo cliente deverá estar desmarcado. Verifique!");
// The opposite case: the child-order switch is clicked while the chain switch is on.
const QString kMensagemFilhoComRede
    = QStringLiteral("Operação não permitida! Para ativar a Dividir em pedidos filhos para o mesmo cliente o parâmetro "
                     "Distribuição de Rede deverá estar desmarcado. Verifique!");

} // namespace

// The form's tabs, its child-order check box and, where used, its items part must exist before
// this runs, because the body hooks handlers into them. Those handlers capture this object, so
// each one set on a form widget has to be cleared again in the destructor.
DistribuicaoDoPedido::DistribuicaoDoPedido(TF_DigitacaoPedidoDetalhe& form)
    : form_(form)
    , aba_(std::make_unique<AbaDistribuicao>(form))
{
    Q_ItemComissao.SQL().SetText(QString::fromUtf16(kSqlItemComissao));
    Q_ItemComissao.AfterOpen = [this](TDataSet&) { Q_ItemComissaoAfterOpen(); };

    // The chain switch sits beside the shipment date on the products tab.
    QWidget* pai = form_.Itens && form_.Itens->pnlOpcoesProduto ? static_cast<QWidget*>(form_.Itens->pnlOpcoesProduto)
                                                                : static_cast<QWidget*>(form_.Tab_Produto);
    ckbDistribuicaoRede
        = new TCheckBox(pai, QStringLiteral("ckbDistribuicaoRede"), QStringLiteral("Distribuição Rede"));
    if (form_.Itens && form_.Itens->pnlOpcoesProduto)
        form_.Itens->pnlOpcoesProduto->SetContent(Row{ckbDistribuicaoRede});
    ckbDistribuicaoRede->OnClick = [this] { ckbDistribuicaoRedeClick(); };
    form_.ckbDistribuirPedidoFilho->OnClick = [this] { ckbDistribuirPedidoFilhoClick(); };
    // The items part calls back through this hook to refresh the child-order panel, so it needs no
    // knowledge of this class.
    if (form_.Itens)
        form_.Itens->AtualizaPainelDistribuicao = [this] { AtualizaPainelDistribuirPedidoFilho(); };
    montaComissao();
}

DistribuicaoDoPedido::~DistribuicaoDoPedido()
{
    // The form's widgets outlive this owner.
    if (form_.Itens)
        form_.Itens->AtualizaPainelDistribuicao = nullptr;
    // The grid belongs to the commission tab, while its source reads Q_ItemComissao, a member that
    // is destroyed right after this body. Detaching the source first keeps the grid from reading a
    // dead query.
    cxGridComissao->view()->setSource(nullptr);
    ckbDistribuicaoRede->OnClick = nullptr;
    form_.ckbDistribuirPedidoFilho->OnClick = nullptr;
}

// Builds the grid once, over a query that is still closed; the rows arrive when PageControl1Change
// opens it for the commission tab.
void DistribuicaoDoPedido::montaComissao()
{
    cxGridComissao = new TDBGrid(form_.tabComissao, QStringLiteral("cxGridComissao"));
    TGridView& v = *cxGridComissao->view();
    v.setSource(std::make_unique<DataSetSource>(Q_ItemComissao));
    v.addColumn(QStringLiteral("cxGridComissaoDATA_CRIACAO"), QStringLiteral("DATA_CRIACAO"),
        QStringLiteral("Data Criação"), 110);
    v.addColumn(QStringLiteral("cxGridComissaoDATA_LIBERACAO"), QStringLiteral("DATA_LIBERACAO"),
        QStringLiteral("Data Liberação"), 110);
    v.addColumn(QStringLiteral("cxGridComissaoNOME"), QStringLiteral("NOME"), QStringLiteral("Espécie"), 200);
    v.addColumn(QStringLiteral("cxGridComissaoOPERACAO"), QStringLiteral("OPERACAO"), QStringLiteral("Operação"), 70);
    v.addColumn(
        QStringLiteral("cxGridComissaoDOCUMENTO"), QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 110);
    v.addColumn(QStringLiteral("cxGridComissaoSEQUENCIAL_TITULO_LIBERACAO"),
        QStringLiteral("SEQUENCIAL_TITULO_LIBERACAO"), QStringLiteral("Título Liberação"), 110);
    const auto valor = GridFormat(QStringLiteral("###,###0.00"));
    for (const auto& [campo, titulo] : {std::pair{"VALOR_BASE", "Valor Base"},
             std::pair{"ALIQUOTA_COMISSAO", "Aliquota (%)"}, std::pair{"VALOR_COMISSAO", "Valor Comissão"}}) {
        // The field name also forms the column name, so the footer below can find its column by
        // cxGridComissaoVALOR_COMISSAO.
        const QString nome = QString::fromLatin1(campo);
        v.addColumn(QStringLiteral("cxGridComissao") + nome, nome, QString::fromUtf8(titulo), 110)->format = valor;
    }
    // The query repeats the signed total on every row, so taking the maximum simply picks that one
    // value. A credit of 100 and a debit of 30 give 70 on both rows, and the footer shows 70.
    // Summing the visible column would give 130, because debits are listed there without a minus
    // sign.
    TGridFooter total;
    total.kind = GridSummary::Max;
    total.field = QStringLiteral("VALOR_COMISSAO_TOTAL");
    total.column = v.column(QStringLiteral("cxGridComissaoVALOR_COMISSAO"));
    total.format = GridFormat(QStringLiteral("###,##0.00"));
    v.addFooter(total);
    form_.tabComissao->SetContent(Grow{cxGridComissao});
}

// Answers from the header alone where it can, and asks the database only for an order that could
// have children.
bool DistribuicaoDoPedido::PossuiPedidosFilhos()
{
    // An order that has an origin is itself a child and is not looked up for children of its own.
    if (!form_.Campo("SEQUENCIAL_PEDIDO_ORIGEM").IsNull())
        return false;
    // With neither distribution mode on, the lookup is skipped.
    if (form_.Campo("DISTRIBUICAO_REDE").AsInteger() != 1 && form_.Campo("DISTRIBUIR_PEDIDO_FILHO").AsInteger() != 1)
        return false;
    return fechamento::PossuiPedidosFilhos(form_.Campo("SEQUENCIAL_PEDIDO").AsFloat());
}

// True when the current order is a child and exactly one of the two switches is set on its origin.
// The click handlers keep the switches exclusive, so a sum of 1 is the normal distributed case.
bool DistribuicaoDoPedido::PedidoOrigemDistribuido()
{
    const TField& origem = form_.Campo("SEQUENCIAL_PEDIDO_ORIGEM");
    if (origem.IsNull())
        return false;
    // The switches are read from the origin's row in the database, not from the header on screen,
    // which holds the child's own values.
    return Consulta(QString::fromUtf16(kSqlSwitchesDaOrigem))
               .Com(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM"), origem.AsFloat())
               .Valor(QStringLiteral("SOMA"))
               .toInt()
        == 1;
}

// This only enables and never disables, so it must run after any code that locks the same memos,
// as it does at the end of PageControl1Change.
void DistribuicaoDoPedido::HabilitaObservacoesPedidoFilho()
{
    if (!PedidoOrigemDistribuido())
        return;
    for (TDBMemo* memo : {form_.DBMemo1, form_.DBMemo2, form_.DBMemo3, form_.DBMemo5})
        memo->SetEnabled(true);
}

// The panel shows only if the category permits it, the order has no origin and the chain switch is
// off. Call it again whenever one of the three changes.
void DistribuicaoDoPedido::AtualizaPainelDistribuirPedidoFilho()
{
    TQuery& categoria = form_.Q_Categoria;
    // Active is tested first, so a closed category query counts as no permission and its field is
    // not read.
    const bool permite
        = categoria.Active() && categoria.FieldByName(QStringLiteral("PERMITE_DISTRIBUIR_PEDIDO")).AsInteger() == 1;
    form_.pnlDistribuirPedidoFilho->SetVisible(
        permite && form_.Campo("SEQUENCIAL_PEDIDO_ORIGEM").IsNull() && !ckbDistribuicaoRede->Checked());
}

void DistribuicaoDoPedido::ckbDistribuicaoRedeClick()
{
    // The box has already changed when the handler runs, so this is the new state and its negation
    // is the state before the click.
    const bool marcado = ckbDistribuicaoRede->Checked();
    if (form_.ckbDistribuirPedidoFilho->Checked()) {
        // The box goes back to what the header says, so the screen never shows a mode closing won't make.
        ckbDistribuicaoRede->SetCheckedSilent(!marcado);
        MessageDlg(kMensagemRedeComFilho, mtWarning, {mbOK});
        return;
    }
    // The field can be written only while the header is being edited or inserted. Outside those
    // states the click changes just the tab and the panel.
    if (form_.Editando() || form_.Inserindo())
        form_.Campo("DISTRIBUICAO_REDE").SetAsInteger(marcado ? 1 : 0);
    mostraAba(marcado, QStringLiteral("Distribuição Rede"));
    AtualizaPainelDistribuirPedidoFilho();
}

// Mirrors ckbDistribuicaoRedeClick: the refusal comes before the header field or the tab is
// touched, so a rejected click leaves both as they were.
void DistribuicaoDoPedido::ckbDistribuirPedidoFilhoClick()
{
    const bool marcado = form_.ckbDistribuirPedidoFilho->Checked();
    if (ckbDistribuicaoRede->Checked()) {
        form_.ckbDistribuirPedidoFilho->SetCheckedSilent(!marcado);
        MessageDlg(kMensagemFilhoComRede, mtWarning, {mbOK});
        return;
    }
    if (form_.Editando() || form_.Inserindo())
        form_.Campo("DISTRIBUIR_PEDIDO_FILHO").SetAsInteger(marcado ? 1 : 0);
    mostraAba(marcado, QStringLiteral("Distribuição Pedido"));
}

// Both modes share one tab and one query, and only the caption tells them apart. The rows are open
// only while a mode is on; switching it off closes the query, after which ItemDistribuicaoRede
// returns null.
void DistribuicaoDoPedido::mostraAba(bool marcado, const QString& titulo)
{
    if (marcado) {
        form_.tabDistribuicaoRede->SetCaption(titulo);
        form_.tabDistribuicaoRede->SetVisible(true);
        aba_->AbreItens();
    } else {
        aba_->Q_ItemDistribuicaoRede.Close();
        form_.tabDistribuicaoRede->SetVisible(false);
    }
}

// Brings the page being entered up to date: the distribution columns are rebuilt and the
// commission entries requeried on each visit, so changes made elsewhere since the last visit show
// up.
void DistribuicaoDoPedido::PageControl1Change()
{
    form_.PageControl1->SetFocus();
    // These two memos are editable only while DATA_FATURAMENTO is empty. The last call of this
    // method can enable them again for a child of a distributed order.
    const bool semFaturamento = form_.Campo("DATA_FATURAMENTO").IsNull();
    form_.DBMemo5->SetEnabled(semFaturamento);
    form_.DBMemo2->SetEnabled(semFaturamento);
    TTabSheet* pagina = form_.PageControl1->ActivePage();
    if (pagina == form_.tabDistribuicaoRede) {
        // Child-order mode chooses its columns by delivery date and chain mode by store, so
        // exactly one of the two buttons is visible.
        const bool filho = form_.Campo("DISTRIBUIR_PEDIDO_FILHO").AsInteger() == 1;
        aba_->btnEntregas->SetVisible(filho);
        aba_->btnDestinos->SetVisible(!filho);
        aba_->MontaColunasDistribuicao();
    } else if (pagina == form_.tabComissao) {
        Q_ItemComissao.Close();
        TQuery* itens = form_.Itens ? &form_.Itens->Q_Item_Pedido : nullptr;
        // The order number comes from the open items query when there is one, and otherwise from
        // the header.
        const QVariant pedido = itens && itens->Active()
            ? itens->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value()
            : form_.Campo("SEQUENCIAL_PEDIDO").Value();
        Q_ItemComissao.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(pedido);
        Q_ItemComissao.Open();
    }
    // Kept last because it overrides the memo states set above.
    HabilitaObservacoesPedidoFilho();
}

void DistribuicaoDoPedido::Q_ItemComissaoAfterOpen()
{
    for (const char* campo : {"VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_COMISSAO"})
        Q_ItemComissao.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("###,###0.00");
}

void DistribuicaoDoPedido::AbreDistribuicao()
{
    aba_->AbreItens();
}

void DistribuicaoDoPedido::QuantidadesDistribuicaoEditaveis(bool editavel)
{
    aba_->QuantidadesEditaveis(editavel);
}

// Callers must test for null, which means the rows are closed. The dataset stays owned by the tab
// object and must not be kept beyond this object's life.
TDataSet* DistribuicaoDoPedido::ItemDistribuicaoRede()
{
    return aba_->Q_ItemDistribuicaoRede.Active() ? &aba_->Q_ItemDistribuicaoRede : nullptr;
}

} // namespace karvo::pedidos

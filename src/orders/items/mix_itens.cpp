// The negotiated mix: the planned quantity of the order, what is still missing of it, and the repricing of
// every item at the minimum price for the quantity the order reaches.
#include "orders/comum/consulta.h"
#include "orders/detail/cores.h"
#include "orders/detail/detalhe.h"
#include "orders/items/itens_internos.h"
#include "orders/list/dados_lista.h"
#include "orders/list/digitacao_pedido.h"
#include "platform/forms/controls.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/grid/grid.h"
#include "platform/values/rounding.h"
#include "shell/controles.h"

namespace karvo::pedidos {
namespace {

// Ties go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. The remaining quantity and
// the updated planned quantity both round the item total here, so they agree on the same whole
// number.
double Inteiro(double v)
{
    return ArredondaDecimal(v, 0, Arredondamento::MetadeParaPar);
}

// The item display stays frozen while the items are repriced, and thaws however the repricing ends.
class ItensCongelados {
public:
    explicit ItensCongelados(TDataSet& ds)
        : ds_(ds)
    {
        ds_.DisableControls();
    }
    // Pairs with the constructor's disable, also on an early exit by exception. Copying is deleted
    // because a second copy would enable the controls twice for a single disable.
    ~ItensCongelados() { ds_.EnableControls(); }
    ItensCongelados(const ItensCongelados&) = delete;
    ItensCongelados& operator=(const ItensCongelados&) = delete;

private:
    // Not owned: the dataset has to outlive the guard.
    TDataSet& ds_;
};

} // namespace

// Recomputes what is still missing from the planned quantity, never below zero: 100 planned with
// 62.5 in items gives 100 - 62 = 38, while 120 in items gives -20 and stores 0. Nothing happens
// when the list does not show the negotiated mix.
void ItensDoPedido::edtQuantidadePrevistaExit()
{
    if (!Lista().vExibirQtdeNegociadaMixProduto)
        return;
    TQuery& cab = Cabecalho();
    // Only a browsing header needs to be put in edit; one being inserted keeps its insert state,
    // which the test for a new order below depends on.
    if (cab.State() == TDataSetState::dsBrowse)
        cab.Edit();
    const double prevista = cab.FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).AsFloat();
    const double restante
        = prevista - Inteiro(Q_Item_Pedido.FieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).AsFloat());
    cab.FieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO")).SetAsFloat(restante < 0 ? 0 : restante);
    form_.QuantidadePrevista_OK = prevista > 0;
    TF_DigitacaoPedidoDetalhe& f = form_;
    // A new order whose header conditions are all satisfied goes straight on to adding an item. An
    // existing order is in edit rather than insert, so it never takes this path.
    if (cab.State() == TDataSetState::dsInsert && f.QuantidadePrevista_OK && f.Agente_OK && f.Cliente_OK
        && f.Categoria_OK && f.DataEntrega_OK && f.TabelaPreco_OK && f.CondicaoPagamento_OK && f.EspeciePagamento_OK
        && f.NotaDevolucao_Ok)
        B_Adiciona->Click();
    // The planned quantity is an input of the minimum price query, so the column is recomputed
    // even when the remaining quantity did not change.
    AtualizaPrecoMinimoItens();
}

// Settles the planned quantity, saves the header, then writes a new minimum price to each item
// directly in the database and reopens the items to show it. Answering anything but yes to the
// question leaves before any of this.
void ItensDoPedido::btnCalcularClick()
{
    if (!btnCalcular->Enabled())
        return;
    TQuery& cab = Cabecalho();
    // The header is saved only while the order may still be changed; otherwise its changes are dropped.
    auto gravaCabecalho = [&](bool modifica) {
        if (!CabecalhoEditando())
            return;
        form_.modifica_item = modifica;
        if (form_.Lados.Fechamento().alterarPedido())
            form_.Grava();
        else
            cab.Cancel();
        // Saving and cancelling both end the edit, so the header is put back in edit for the steps
        // that follow and for the user.
        cab.Edit();
    };
    if (cab.FieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO")).AsFloat() > 0) {
        const int resposta = MessageDlg(QStringLiteral("ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. "
                                                       "Deseja atualizar a quantidade prevista e prosseguir?")
                + QStringLiteral("\r\n")
                + QStringLiteral("(Obs: O Valor Unitário Mínimo será calculado com base na nova quantidade prevista)."),
            mtConfirmation, {mbYes, mbNo});
        if (resposta != mrYes)
            return;
        gravaCabecalho(true);
        // The lambda returns early when the header was not being edited, which can leave it
        // browsing here; the two fields below need an edit state.
        if (cab.State() == TDataSetState::dsBrowse)
            cab.Edit();
        cab.FieldByName(QStringLiteral("QUANTIDADE_PREVISTA"))
            .SetAsFloat(Inteiro(Q_Item_Pedido.FieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).AsFloat()));
        cab.FieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO")).SetAsFloat(0);
    }
    // Second pass: stores the planned quantity just set, before the items are repriced. If the
    // order may not be changed, this cancels it instead, and the old planned quantity comes back.
    gravaCabecalho(false);
    const bool altera = form_.Lados.Fechamento().alterarPedido();

    cxGridItens->SetFocus();
    // Drops pending cached item changes, so the loop does not price rows from values that were
    // never stored.
    Q_Item_Pedido.CancelUpdates();
    {
        ItensCongelados congelados(Q_Item_Pedido);
        // Reads the row the cursor is on, so its results change with each Next.
        auto item
            = [this](const char* campo) { return Q_Item_Pedido.FieldByName(QString::fromLatin1(campo)).AsFloat(); };
        for (Q_Item_Pedido.First(); !Q_Item_Pedido.Eof(); Q_Item_Pedido.Next()) {
            // The weight is passed as 0, and the planned quantity argument receives
            // TOTAL_QUANTIDADE_ITEM, not the header's QUANTIDADE_PREVISTA: the price follows what
            // the order has reached rather than what was negotiated.
            ConsultaPrecoMinimoTabela(cab.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsFloat(),
                item("SEQUENCIAL_PRODUTO"), EmpresaDaLista(),
                cab.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(),
                cab.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).AsFloat(), item("SEQUENCIAL_LINHA"),
                cab.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).AsFloat(),
                cab.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsFloat(),
                cab.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat(),
                cab.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).AsFloat(), 0, item("TOTAL_QUANTIDADE_ITEM"),
                item("SEQUENCIAL_ITEM_PEDIDO"), item("ID_CAMPANHA_FIFO"),
                cab.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
            // Reads the price row that the call above left open, so it must come before the next
            // item's query.
            const LinhaDePreco preco = Precos.Linha();
            // An order that may no longer be changed (closed, invoiced) keeps its prices.
            if (altera && preco.PRECO_MINIMO > 0) {
                // PRECO_MINIMO fills both the unit price and its minimum, replacing any higher
                // price agreed: an item at 12.50 with a minimum of 11.80 ends with 11.80 in both.
                // A minimum of zero skips the update and keeps the item's price.
                Consulta q(QStringLiteral(R"(UPDATE /*PRG#270*/ KARVO_VEN.ITEM_PEDIDO
   SET VALOR_UNITARIO = :PRECO_MINIMO,
       PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO,
       VALOR_UNITARIO_TABELA = :PRECO_MINIMO_TABELA,
       VALOR_UNITARIO_MINIMO = :PRECO_MINIMO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)"));
                q.Com(QStringLiteral("PRECO_MINIMO"), preco.PRECO_MINIMO)
                    .Com(QStringLiteral("PESO_MINIMO_NEGOCIADO"), preco.PESO_MINIMO_NEGOCIADO)
                    .Com(QStringLiteral("PRECO_MINIMO_TABELA"), preco.PRECO_MINIMO_TABELA)
                    .Com(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item("SEQUENCIAL_ITEM_PEDIDO"))
                    .Executa();
            }
            Q_Item_Pedido.CancelUpdates();
        }
    }
    // The updates went past the dataset, which still holds the old prices until it is reopened.
    // The guard's block has ended by now, so the display is live again.
    ReabreItens();
}

// The panel's visibility is itself the mode; there is no separate flag, and the answer is false
// while the panel does not exist.
bool ItensDoPedido::ModoBoletim() const
{
    return gbAdicionaItensBO && gbAdicionaItensBO->Visible();
}

void ItensDoPedido::HabilitaLiberarPreco(bool habilita)
{
    if (btnLiberarPrecoVenda)
        btnLiberarPrecoVenda->SetEnabled(habilita);
}

void ItensDoPedido::HabilitaPaineisItens()
{
    if (cxGridItens)
        HabilitaControles(cxGridItens, true);
    if (Panel2)
        HabilitaControles(Panel2, true);
}

void ItensDoPedido::DesabilitaCalcular()
{
    if (btnCalcular)
        btnCalcular->SetEnabled(false);
}

// Decides whether the mix group applies and keeps QuantidadePrevista_OK in step with it. Where the
// group is missing or hidden the flag is set to true, so a quantity the user cannot enter does not
// count as unfilled.
void ItensDoPedido::MostraMixDoFechamento(bool fechado, bool temItens)
{
    if (!gbQtdeNegociadaMixProduto) {
        form_.QuantidadePrevista_OK = true;
        return;
    }
    // Orders that come from another order never show the group, even when the list has the mix
    // switched on.
    const bool visivel
        = form_.Campo("SEQUENCIAL_PEDIDO_ORIGEM").IsNull() && form_.Lista.Dados.vExibirQtdeNegociadaMixProduto;
    gbQtdeNegociadaMixProduto->SetVisible(visivel);
    if (!visivel) {
        form_.QuantidadePrevista_OK = true;
        return;
    }
    form_.QuantidadePrevista_OK = form_.Campo("QUANTIDADE_PREVISTA").AsFloat() > 0;
    // Repricing needs an open order with at least one item.
    if (btnCalcular)
        btnCalcular->SetEnabled(!fechado && temItens);
    if (edtQuantidadePrevista) {
        edtQuantidadePrevista->SetReadOnly(fechado);
        edtQuantidadePrevista->SetColor(fechado ? clBtnFace : clWindow);
    }
}

} // namespace karvo::pedidos

// The "Preço Mínimo" column of the item grid, and the hint of its "Nº Itens" column.
#include "orders/comum/consulta.h"
#include "orders/detail/detalhe.h"
#include "orders/items/itens_internos.h"
#include "orders/items/sql_itens.h"
#include "orders/list/dados_lista.h"
#include "platform/forms/controls.h"
#include "platform/grid/grid.h"
#include "platform/values/format.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QToolTip>

namespace karvo::pedidos {

// Rebuilds the map of formatted minimum prices by item. The map is emptied before the early
// returns, so a closed order or one without items is left with no prices instead of stale ones.
void ItensDoPedido::AtualizaPrecoMinimoItens()
{
    TQuery& cab = Cabecalho();
    d->minimos.clear();
    if (cab.FieldByName(QStringLiteral("FECHADO")).AsFloat() > 0)
        return;
    if (cab.FieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).AsFloat() > 0 && pnlMensagemGrid)
        pnlMensagemGrid->SetVisible(false);
    if (!Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty())
        return;
    // The whole order in one statement, however many items it has.
    const bool mix = Lista().vExibirQtdeNegociadaMixProduto;
    const double prevista = cab.FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).AsFloat();
    // Taken from the current row, which is why the empty dataset has to be ruled out first.
    const double total = Q_Item_Pedido.FieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).AsFloat();
    Consulta q(sql_itens::PrecosMinimos());
    // Each name serves both as query parameter and as header column, so an addition must exist
    // under the same name in both.
    for (const char* campo :
        {"CODIGO_EMPRESA", "CODIGO_CLIENTE", "SEQUENCIAL_CONDICAO_PAGAMENTO", "SEQUENCIAL_REGIAO_VENDA",
            "CODIGO_REPRESENTANTE", "ID_ESPECIE_COBRANCA", "ID_SECAO_COMERCIAL", "SEQUENCIAL_PEDIDO"})
        q.ParamByName(QString::fromLatin1(campo)).SetAsFloat(cab.FieldByName(QString::fromLatin1(campo)).AsFloat());
    q.ParamByName(QStringLiteral("DATA_EMISSAO"))
        .SetAsDateTime(cab.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
    q.ParamByName(QStringLiteral("MIX")).SetAsFloat(mix ? 1 : 0);
    // The larger quantity wins: 100 planned with 80 in items prices at 100, with 120 in items at
    // 120. The column can therefore differ from btnCalcularClick, which prices at the reached
    // total alone.
    q.ParamByName(QStringLiteral("QUANTIDADE_MIX")).SetAsFloat(std::max(prevista, total));
    q.Open();
    for (; !q.Eof(); q.Next())
        d->minimos[q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat()]
            = FormatFloat(QStringLiteral("###,##0.0000"), q.FieldByName(QStringLiteral("PRECO_MINIMO")).AsFloat());
    // The prices live outside the dataset, so the grid has to be told to redraw.
    if (cxGridItens)
        cxGridItens->view()->changed();
}

namespace {

const QString kDica = QStringLiteral("Base de calculo para variação de preços por unidade vendida");

// Mouse moves over the grid's cells, for the hint of the units column.
class DicaDosItens : public QObject {
public:
    // The grid is the parent and deletes this filter with itself; the items object is only
    // referenced and must stay alive as long as events can arrive.
    explicit DicaDosItens(ItensDoPedido& itens)
        : QObject(itens.cxGridItens)
        , itens_(itens)
    {
        // Without tracking, Qt reports moves only while a mouse button is held down.
        itens.cxGridItens->viewport()->setMouseTracking(true);
        itens.cxGridItens->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove)
            itens_.cxGridItensDBTVMouseMove(static_cast<QMouseEvent*>(e)->position().toPoint());
        else if (e->type() == QEvent::Leave)
            itens_.cxGridItensDBTVMouseLeave();
        // The event is only observed; returning false lets the grid go on handling it.
        return false;
    }

private:
    ItensDoPedido& itens_;
};

} // namespace

void InstalaDicaDosItens(ItensDoPedido& itens)
{
    // Owned by the grid through its parent, so the grid must already be created when this is
    // called.
    new DicaDosItens(itens);
}

// Finds the shown row whose units cell lies under the pointer. A hidden column or a pointer
// outside those cells leaves the row at -1 and takes the hint away.
void ItensDoPedido::cxGridItensDBTVMouseMove(const QPoint& posicao)
{
    TGridView* v = cxGridItens->view();
    TGridColumn* coluna = v->column(QStringLiteral("cxGridItensDBTVUNIDADES_VENDIDAS"));
    int linha = -1;
    if (coluna->visible()) {
        for (int row : v->shownRows()) {
            if (cxGridItens->cellRect(row, coluna).contains(posicao)) {
                linha = row;
                break;
            }
        }
    }
    if (linha < 0) {
        cxGridItensDBTVMouseLeave();
        return;
    }
    // Moves within the same cell leave the hint where it is instead of redrawing it each time.
    if (linha == d->linhaDaDica)
        return;
    d->linhaDaDica = linha;
    // Qt does not move a visible tip whose text is unchanged, and every row has the same text, so
    // it is hidden first.
    QToolTip::hideText();
    QToolTip::showText(cxGridItens->viewport()->mapToGlobal(posicao), kDica, cxGridItens->viewport());
}

void ItensDoPedido::cxGridItensDBTVMouseLeave()
{
    // Forgetting the row lets the hint appear again when the pointer returns to the same cell.
    d->linhaDaDica = -1;
    QToolTip::hideText();
}

int ItensDoPedido::LinhaDaDica() const
{
    return d->linhaDaDica;
}

} // namespace karvo::pedidos

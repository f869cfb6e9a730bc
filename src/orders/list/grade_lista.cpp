// The banded grid of orders: columns and bands, the situation colours, footers, the item level, and the
// selection marks, which live on the list and never on the header's rows.
#include "orders/list/digitacao_pedido.h"
#include "orders/list/itens_lista.h"
#include "platform/data/query.h"
#include "platform/grid/dataset_source.h"
#include "platform/values/format.h"

namespace karvo {
namespace {

// The orders as the grid reads them, the selection mark answered by the list's own set of marked keys.
class FonteDosPedidos final : public DataSetSource {
public:
    // Both arguments are held by the form: the dataset goes to the base source, and the set is
    // kept by reference so that ticks in the grid and the selection buttons change the same marks.
    FonteDosPedidos(TDataSet& ds, std::set<double>& marcados)
        : DataSetSource(ds)
        , marcados_(marcados)
    {
    }
    QVariant value(int row, int field) const override
    {
        // The mark column is answered from the set whatever the dataset holds under that name, and
        // the name matches in any letter case. With 120 in the set, the row whose
        // SEQUENCIAL_PEDIDO is 120 reads "1" and the others read 0.
        if (fieldName(field).compare(QLatin1String("SELECIONA"), Qt::CaseInsensitive) == 0)
            return marcados_.count(chave(row)) ? QStringLiteral("1") : QVariant(0);
        return DataSetSource::value(row, field);
    }
    QString displayText(int row, int field) const override
    {
        // Must agree with value(), otherwise the text shown for a row and its tick would tell
        // different things.
        if (fieldName(field).compare(QLatin1String("SELECIONA"), Qt::CaseInsensitive) == 0)
            return marcados_.count(chave(row)) ? QStringLiteral("1") : QStringLiteral("0");
        return DataSetSource::displayText(row, field);
    }
    // Writes to the mark column stop here and change only the set, so the dataset is not put into
    // edit. Other fields go through to the base source.
    void setValue(int row, int field, const QVariant& valor) override
    {
        if (fieldName(field).compare(QLatin1String("SELECIONA"), Qt::CaseInsensitive) != 0) {
            DataSetSource::setValue(row, field, valor);
            return;
        }
        // The comparison is made on text: an integer 1 and the string "1" both mark the order, and
        // any other value removes the mark. Marking twice or unmarking an unmarked order changes
        // nothing, since this is a set.
        if (valor.toString() == QLatin1String("1"))
            marcados_.insert(chave(row));
        else
            marcados_.erase(chave(row));
    }
    // Marks follow the order's key and not its row number, so they stay with the order when rows
    // change place. The base value() is called directly because the key is a plain dataset field;
    // a null key becomes 0.
    double chave(int row) const
    {
        return DataSetSource::value(row, fieldIndex(QStringLiteral("SEQUENCIAL_PEDIDO"))).toDouble();
    }

private:
    std::set<double>& marcados_;
};

struct Coluna {
    // Name by which montaGrade and the event handlers look the column up again; renaming one here
    // means changing those lookups too.
    const char* nome;
    const char* campo;
    const char* titulo;
    int largura;
    // Index into the bands built in montaGrade, used without a range check, so it must stay
    // between 0 and 4.
    int banda;
};

// Bands: 0 the order, 1 customer and agent, 2 situation and dispatch, 3 values, 4 the mark (fixed, right).
constexpr Coluna kColunasPedido[] = {
    {"view_PedidoNUMERO_PEDIDO", "NUMERO_PEDIDO", "Pedido", 80, 0},
    {"view_PedidoDATA_EMISSAO", "DATA_EMISSAO", "Emissão", 80, 0},
    {"view_PedidoDATA_ENTREGA", "DATA_ENTREGA", "Entrega", 80, 0},
    {"view_PedidoDESCRICAO_CATEGORIA_GRID", "DESCRICAO_CATEGORIA_GRID", "Categoria", 150, 0},
    {"view_PedidoCODIGO_ENTIDADE_CLIENTE", "CODIGO_ENTIDADE_CLIENTE", "Cliente", 60, 1},
    {"view_PedidoNOME_CLIENTE", "NOME_CLIENTE", "Nome Fantasia", 180, 1},
    {"view_PedidoNOME_FANTASIA_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "Agente", 140, 1},
    {"view_PedidoREGIAO_VENDA", "REGIAO_VENDA", "Região", 110, 1},
    {"view_PedidoSITUACAO_PED", "SITUACAO_PED", "Situação", 90, 2},
    {"view_PedidoSEQUENCIAL_ROMANEIO", "SEQUENCIAL_ROMANEIO", "Romaneio", 80, 2},
    {"view_PedidoDESCRICAO_SITUACAO_PRODUCAO", "DESCRICAO_SITUACAO_PRODUCAO", "Encomenda", 90, 2},
    {"view_PedidoNR_NF", "NR_NF", "Nota", 60, 2},
    {"view_PedidoPESO", "PESO", "Peso Total", 90, 3},
    {"view_PedidoTOTAL_DESCONTOS", "TOTAL_DESCONTOS", "Descontos", 80, 3},
    {"view_PedidoVALOR_TOTAL", "VALOR_TOTAL", "Valor Total", 100, 3},
    {"view_PedidoSELECIONA", "SELECIONA", "Imprime", 55, 4},
};

struct ColunaItem {
    const char* nome;
    const char* campo;
    const char* titulo;
    // Number mask, or nullptr to leave the column without a formatter of its own.
    const char* formato;
};
constexpr ColunaItem kColunasItem[] = {
    {"view_ItemPedidoCODIGO_PRODUTO", "CODIGO_PRODUTO", "Produto", nullptr},
    {"view_ItemPedidoNOME", "NOME", "Descrição", nullptr},
    {"view_ItemPedidoQUANTIDADE", "QUANTIDADE", "Quantidade", ",0.000;(,0.000)"},
    {"view_ItemPedidoPESO_LIQUIDO", "PESO_LIQUIDO", "Peso", ",0.000;(,0.000)"},
    {"view_ItemPedidoTIPO_UNIDADE", "TIPO_UNIDADE", "Und.", nullptr},
    {"view_ItemPedidoVALOR_UNITARIO", "VALOR_UNITARIO", "Unitário", ",0.00;(,0.00)"},
    {"view_ItemPedidoVALOR_TOTAL", "VALOR_TOTAL", "Total", ",0.00;(,0.00)"},
    {"view_ItemPedidoQUANTIDADE_ORIGINAL", "QUANTIDADE_ORIGINAL", "Qtde Original", ",0.000;(,0.000)"},
    {"view_ItemPedidoTIPO_UNIDADE_MEDIDA", "TIPO_UNIDADE_MEDIDA", "Und.", nullptr},
};

// The mask is copied into the returned function, which can then outlive the pointer passed in.
// Null and invalid values give empty text, so a missing weight is not shown as zero.
std::function<QString(const QVariant&)> Formato(const char* mascara)
{
    const QString m = QString::fromLatin1(mascara);
    return [m](const QVariant& v) { return v.isValid() && !v.isNull() ? FormatFloat(m, v.toDouble()) : QString(); };
}

} // namespace

// The row colours of the situations, tried in this order.
struct CorDaSituacao {
    // Compared for equality with the text shown in the SITUACAO_PED column, accents and letter
    // case included. A situation absent from the table keeps the colour the cell already had.
    const char* situacao;
    QColor cor;
};
static const CorDaSituacao kCores[] = {
    {"Pendente", QColor(30, 144, 255)},
    {"Incompleto", Qt::red},
    {"Em Expedição", QColor(0, 255, 128)},
    {"Expedido", QColor(0, 128, 0)},
    {"Aprovado", Qt::blue},
    {"Cancelado", QColor(140, 0, 140)},
    {"Faturado", QColor(128, 128, 128)},
    {"Reprovado", QColor(255, 111, 40)},
};

// Order matters: bands come before the columns that point to them, and columns before the footers
// and settings that find them by name.
void TF_DigitacaoPedido::montaGrade()
{
    // The titles, the loop count of 5 and the band numbers in kColunasPedido go together; a new
    // band needs all three changed.
    const char* bandas[] = {"Pedido", "Cliente e Agente", "Situação", "Valores", ""};
    std::vector<TGridBand*> b;
    for (int i = 0; i < 5; ++i)
        b.push_back(view_Pedido->addBand(QString::fromUtf8(bandas[i]), i == 4 ? GridFixed::Right : GridFixed::None));
    for (const Coluna& c : kColunasPedido) {
        TGridColumn* coluna = view_Pedido->addColumn(
            QString::fromLatin1(c.nome), QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
        coluna->setBand(b[static_cast<std::size_t>(c.banda)]);
        coluna->setReadOnly(true);
    }
    // The loop above made every column read-only, so this one is reopened afterwards. As the sole
    // editable column, it sends grid edits to the mark branch of FonteDosPedidos::setValue.
    TGridColumn* marca = view_Pedido->column(QStringLiteral("view_PedidoSELECIONA"));
    marca->editor = GridEditor::Check;
    marca->setReadOnly(false);
    marca->immediatePost = true;
    view_Pedido->editable = true;
    view_Pedido->column(QStringLiteral("view_PedidoPESO"))->format = Formato(",0.000");
    view_Pedido->column(QStringLiteral("view_PedidoTOTAL_DESCONTOS"))->format = Formato(",0.00");
    view_Pedido->column(QStringLiteral("view_PedidoVALOR_TOTAL"))->format = Formato(",0.00");

    view_Pedido->addFooter({.kind = GridSummary::Sum,
        .field = QStringLiteral("PESO"),
        .column = view_Pedido->column(QStringLiteral("view_PedidoPESO")),
        .format = Formato(",0.000")});
    view_Pedido->addFooter({.kind = GridSummary::Sum,
        .field = QStringLiteral("TOTAL_DESCONTOS"),
        .column = view_Pedido->column(QStringLiteral("view_PedidoTOTAL_DESCONTOS")),
        .format = Formato(",0.00")});
    view_Pedido->addFooter({.kind = GridSummary::Sum,
        .field = QStringLiteral("VALOR_TOTAL"),
        .column = view_Pedido->column(QStringLiteral("view_PedidoVALOR_TOTAL")),
        .format = Formato(",0.00")});
    // The order count is a sum of QTD_PEDIDOS shown under the order number. A total of 12 reads
    // "12 Pedidos", while 0 or null leaves the footer blank.
    view_Pedido->addFooter({.kind = GridSummary::Sum,
        .field = QStringLiteral("QTD_PEDIDOS"),
        .column = view_Pedido->column(QStringLiteral("view_PedidoNUMERO_PEDIDO")),
        .format = [](const QVariant& v) {
            const QString texto = FormatFloat(QStringLiteral(",0"), v.toDouble());
            return texto == QLatin1String("0") ? QString() : texto + QStringLiteral(" Pedidos");
        }});
    view_Pedido->addFooter({.kind = GridSummary::Text, .text = QStringLiteral("Quantidade->")});

    // The marking methods cast the view's source to FonteDosPedidos without a check, so another
    // source type here would break them.
    view_Pedido->setSource(std::make_unique<FonteDosPedidos>(MainTable, marcados_));
    view_Pedido->rowFilter = nullptr;
    // The situation is read from the cell's row, not from the cell's own column, so the whole row
    // takes one colour.
    view_Pedido->onCustomDrawCell = [this](TGridDrawCell& cell) {
        const TGridColumn* situacao = view_Pedido->column(QStringLiteral("view_PedidoSITUACAO_PED"));
        const QString texto = view_Pedido->displayText(cell.row, situacao);
        for (const CorDaSituacao& c : kCores)
            if (texto == QString::fromUtf8(c.situacao)) {
                cell.textColor = c.cor;
                break;
            }
        // Comes after the situation colours so that selection wins: a selected "Pendente" row is
        // white on dark blue, not light blue.
        if (cell.selected) {
            cell.textColor = Qt::white;
            cell.brush = QColor(10, 36, 106);
        }
    };
    // Goes through the button, so a double-click does nothing while the focused order may not be
    // changed.
    view_Pedido->onDblClick = [this](int) {
        if (B_Altera->Enabled())
            B_Altera->Click();
    };
    view_Pedido->onFocusedRecordChanged = [this](int, int) { view_PedidoFocusedRecordChanged(); };

    view_ItemPedido = grd_Pedido->addDetail(
        QStringLiteral("view_ItemPedido"), [this](int linha) -> std::unique_ptr<GridSource> {
            // One order's items, read when the order is expanded.
            const TBookmark volta = MainTable.GetBookmark();
            // Grid rows count from 0 and record numbers from 1, so row 0 is record 1. The move is
            // needed because the items are opened for the current order of MainTable; the bookmark
            // then brings the list back.
            MainTable.SetRecNo(linha + 1);
            TQuery itens(QStringLiteral("Q_ItemPedido"));
            // The list's current item SQL is used when there is one, else the text already in
            // Q_ItemPedido.
            itens.SQL().SetText(Dados.SqlItemPedido.isEmpty() ? Dados.Q_ItemPedido.SQL().Text() : Dados.SqlItemPedido);
            pedidos::AbreItensDoPedido(itens, MainTable);
            if (MainTable.BookmarkValid(volta))
                MainTable.GotoBookmark(volta);
            // The query is local and ends with this call, so the grid receives a copy of its rows.
            return CopiaDoDataSet(itens);
        });
    for (const ColunaItem& c : kColunasItem) {
        TGridColumn* coluna = view_ItemPedido->addColumn(
            QString::fromLatin1(c.nome), QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo));
        coluna->setReadOnly(true);
        if (c.formato)
            coluna->format = Formato(c.formato);
    }
    // Sums are formatted like their columns: two decimals for the value, three for quantities and
    // weight.
    for (const char* c : {"VALOR_TOTAL", "QUANTIDADE", "PESO_LIQUIDO", "QUANTIDADE_ORIGINAL"})
        view_ItemPedido->addFooter({.kind = GridSummary::Sum,
            .field = QString::fromLatin1(c),
            .column = view_ItemPedido->columnByField(QString::fromLatin1(c)),
            .format = Formato(QByteArrayView(c) == "VALOR_TOTAL" ? ",0.00" : ",0.000")});
    cxGridBandTV = view_Pedido;
}

void TF_DigitacaoPedido::AbreItensPedido()
{
    view_Pedido->collapseAll();
    // Closed before the empty check, so an empty list does not keep the items of an earlier search
    // open.
    Dados.Q_ItemPedido.Close();
    if (MainTable.IsEmpty())
        return;
    MainTable.DisableControls();
    // The destructor runs on every way out, an exception included, so the controls cannot stay
    // disabled. It goes to the first order before enabling them, which means the previously
    // focused order is not kept.
    struct Fim {
        TQuery& t;
        ~Fim()
        {
            t.First();
            t.EnableControls();
        }
    } fim{MainTable};
    Dados.Q_ItemPedido.SQL().SetText(Dados.SqlItemPedido);
    pedidos::AbreItensDoPedido(Dados.Q_ItemPedido, MainTable);
}

// A valor of 1 marks and any other unmarks. Only the rows the grid shows are visited, so marks on
// orders outside them stay as they were.
void TF_DigitacaoPedido::MarcaTodosPedidos(int valor)
{
    view_Pedido->forEachShownRow([&](int row) {
        const double chave
            = view_Pedido->value(row, view_Pedido->column(QStringLiteral("view_PedidoNUMERO_PEDIDO"))).isValid()
            ? static_cast<FonteDosPedidos*>(view_Pedido->source())->chave(row)
            : 0;
        if (valor == 1)
            marcados_.insert(chave);
        else
            marcados_.erase(chave);
    });
    // The set was changed without passing through the grid, which has to be told to show the new
    // marks.
    view_Pedido->changed();
}

void TF_DigitacaoPedido::InverteSelecaoPedidos()
{
    view_Pedido->forEachShownRow([&](int row) {
        const double chave = static_cast<FonteDosPedidos*>(view_Pedido->source())->chave(row);
        // erase returns how many keys it removed, so 0 means the order was unmarked and gets its
        // mark. With orders 10, 11 and 12 shown and 10 and 12 marked, only 11 ends up marked.
        if (!marcados_.erase(chave))
            marcados_.insert(chave);
    });
    view_Pedido->changed();
}

// Counts shown rows that are marked, not the size of the set: with 10, 11 and 12 marked but only
// 10 and 11 shown, the result is 2.
int TF_DigitacaoPedido::QuantidadePedidosSelecionados() const
{
    int quantos = 0;
    view_Pedido->forEachShownRow([&](int row) {
        if (marcados_.count(static_cast<FonteDosPedidos*>(view_Pedido->source())->chave(row)))
            ++quantos;
    });
    return quantos;
}

void TF_DigitacaoPedido::view_PedidoFocusedRecordChanged()
{
    // Without a current order the buttons keep their last state.
    if (!MainTable.Active() || MainTable.IsEmpty())
        return;
    // Comes first because habilitaCancela reads the permissions.
    Dados.BuscaPermissaoUsuario();
    // Both conditions are needed: an order on loading list 15 with ROM_EXPEDIDO at 0 can still go
    // to the loading button.
    const bool enviado = !MainTable.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).IsNull()
        && MainTable.FieldByName(QStringLiteral("ROM_EXPEDIDO")).AsInteger() != 0;
    B_Carregamento->SetEnabled(!enviado);
    // Must follow the line that sets B_Carregamento, since it disables that button again for a
    // cancelled order.
    habilitaCancela();
    // An order tied to a contract cannot be changed from here, by button or by double-click.
    B_Altera->SetEnabled(MainTable.FieldByName(QStringLiteral("ID_CONTRATO")).IsNull());
}

void TF_DigitacaoPedido::habilitaCancela()
{
    // All three fields must say cancelled; if one differs, the order is treated as open to
    // cancelling and the permission decides.
    if (MainTable.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("C")
        && MainTable.FieldByName(QStringLiteral("SITUACAO_PEDIDO")).AsString() == QLatin1String("CA")
        && MainTable.FieldByName(QStringLiteral("CONDICAO_PEDIDO")).AsString() == QLatin1String("CANCELADO")) {
        B_Cancela->SetEnabled(false);
        B_Carregamento->SetEnabled(false);
        return;
    }
    // B_Carregamento is left as the caller set it. The permission must be exactly 1.
    B_Cancela->SetEnabled(Dados.Permissao(QStringLiteral("CANCELAR_PEDIDO")) == 1);
}

} // namespace karvo

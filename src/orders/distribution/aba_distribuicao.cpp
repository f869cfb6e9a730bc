/*
 * Runs the order form's page that shares each item's quantity among several destinations, one grid
 * column for each. Loading first completes the rows in the database, then reads them and shows
 * only the columns that have a customer. A typed quantity is checked in its cell, the whole row is
 * checked again before it is posted, and the post is written to the database at once. The two
 * buttons save the order's header, open a dialog that can change the distribution, and load
 * everything again. The widgets belong to the form's page and the datasets to this controller, so
 * the destructor separates them.
 */
#include "orders/distribution/aba_distribuicao.h"

#include "orders/comum/consulta.h"
#include "orders/detail/detalhe.h"
#include "orders/distribution/entregas_filho.h"
#include "orders/distribution/lojas_rede.h"
#include "platform/data/database.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/layout.h"
#include "platform/grid/dataset_source.h"
#include "platform/grid/grid.h"

#include "platform/values/datetime.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include <algorithm>

namespace karvo::pedidos {

using namespace layout;
namespace d = distribuicao;

namespace {

// The sum of the six fixed columns: 60 + 211 + 60 + 70 + 40 + 90 = 531. Changing a column's width
// means changing this too.
constexpr int kLarguraProduto = 531;

// Reads the current record, so a row must be there. Columns count from 1 and the array from 0: the
// quantity of column 1 goes to slot 0.
std::array<QVariant, d::kColunas> QuantidadesDaLinha(const TDataSet& q)
{
    std::array<QVariant, d::kColunas> valores;
    for (int n = 1; n <= d::kColunas; ++n)
        valores[n - 1] = q.FieldByName(d::CampoQuantidade(n)).Value();
    return valores;
}

} // namespace

// Statements and handlers are set before anything is opened, and montaTela comes last because it
// connects the grid to the dataset. The handlers capture this, so the object must stay at one
// address while they can fire.
AbaDistribuicao::AbaDistribuicao(TF_DigitacaoPedidoDetalhe& form)
    : form_(form)
{
    Q_ItemDistribuicaoRede.SQL().SetText(d::SqlItens());
    UPD_ItemDistribuicaoRede.ModifySQL.SetText(d::SqlAlteraQuantidades());
    // Post only stores the change in the cache; it reaches the database through ApplyUpdates in
    // the AfterPost handler, using the statement in UPD_ItemDistribuicaoRede.
    Q_ItemDistribuicaoRede.SetCachedUpdates(true);
    Q_ItemDistribuicaoRede.UpdateObject = &UPD_ItemDistribuicaoRede;
    Q_ItemDistribuicaoRede.BeforePost = [this](TDataSet&) { Q_ItemDistribuicaoRedeBeforePost(); };
    Q_ItemDistribuicaoRede.AfterPost = [this](TDataSet&) { Q_ItemDistribuicaoRedeAfterPost(); };
    Q_ItemDistribuicaoRede.AfterOpen = [this](TDataSet&) { Q_ItemDistribuicaoRedeAfterOpen(); };
    Q_LocalizaColuna.SQL().SetText(d::SqlLocalizaColunas());
    Q_Entregas.SQL().SetText(d::SqlEntregas());
    montaTela();
}

// The datasets are members and are destroyed after this body has run, so the grid has to let go of
// its source here. A handler added in montaTela needs its reset here as well.
AbaDistribuicao::~AbaDistribuicao()
{
    // The widgets outlive this controller: they must no longer reach its datasets or handlers.
    cxGridDistribuicaoRede->view()->setSource(nullptr);
    cxGridDistribuicaoRede->OnExit = nullptr;
    for (TGridColumn* c : colunasQuantidade)
        c->onValidate = nullptr;
    btnDestinos->OnClick = nullptr;
    btnEntregas->OnClick = nullptr;
}

// Needs form_.tabDistribuicaoRede, so the form must have built its tabs before this controller is
// created.
void AbaDistribuicao::montaTela()
{
    QWidget* pagina = form_.tabDistribuicaoRede;
    btnDestinos = new TButton(pagina, QStringLiteral("btnDestinos"), QStringLiteral("Destinos"));
    btnDestinos->SetIcon(QStyle::SP_FileDialogDetailedView);
    btnEntregas = new TButton(pagina, QStringLiteral("btnEntregas"), QStringLiteral("Entregas"));
    btnEntregas->SetIcon(QStyle::SP_FileDialogListView);
    btnDestinos->OnClick = [this] { btnDestinosClick(); };
    btnEntregas->OnClick = [this] { btnEntregasClick(); };

    cxGridDistribuicaoRede = new TGrid(pagina, QStringLiteral("cxGridDistribuicaoRede"));
    TGridView& v = *cxGridDistribuicaoRede->view();
    v.editable = true;
    v.enterMovesToNextCell = true;
    v.headerHeight = 32;
    v.columnFilters = false;
    v.setSource(std::make_unique<DataSetSource>(Q_ItemDistribuicaoRede));
    // Fixed at the left, so the product stays in sight while the quantity columns scroll.
    bandaProduto = v.addBand(QString(), GridFixed::Left);
    bandaProduto->sizable = false;
    bandaProduto->setWidth(kLarguraProduto);
    struct Fixa {
        const char* campo;
        const char* titulo;
        int largura;
        const char* mascara;
    };
    for (const Fixa& f : {Fixa{"CODIGO_PRODUTO", "Produto", 60, nullptr}, Fixa{"DESCRICAO", "Descrição", 211, nullptr},
             Fixa{"QUANTIDADE_ITEM", "Qtde", 60, "###,##0.#"}, Fixa{"PESO_ITEM", "Peso", 70, "###,###0.000"},
             Fixa{"TIPO_UNIDADE_MEDIDA", "Und.", 40, nullptr},
             Fixa{"TOTAL_DISTRIBUIDO", "Total   Distribuido", 90, "###,###0.000"}}) {
        const QString campo = QString::fromLatin1(f.campo);
        TGridColumn* c = v.addColumn(
            QStringLiteral("cxGridDistribuicaoRedeDBBTV") + campo, campo, QString::fromUtf8(f.titulo), f.largura);
        c->setBand(bandaProduto);
        c->setReadOnly(true);
        if (f.mascara)
            c->format = GridFormat(QString::fromLatin1(f.mascara));
    }
    bandaDistribuicao = v.addBand(QStringLiteral("Distribuição"));
    // Every possible quantity column is made once and hidden; MontaColunasDistribuicao finds it
    // again by this name, so the two patterns must stay equal. Column 1 ends in QUANTIDADE_1 and
    // is kept in slot 0.
    for (int n = 1; n <= d::kColunas; ++n) {
        TGridColumn* c = v.addColumn(
            QStringLiteral("cxGridDistribuicaoRedeDBBTVQUANTIDADE_%1").arg(n), d::CampoQuantidade(n), QString(), 100);
        c->setBand(bandaDistribuicao);
        c->minWidth = 100;
        c->decimals = 3;
        c->alignment = Qt::AlignCenter;
        c->format = GridFormat(QStringLiteral("###,##0.000"));
        c->immediatePost = true;
        // n is captured by value, since the loop variable is gone by the time a cell is validated.
        c->onValidate
            = [this, n](QVariant& valor, QString& erro, bool& recusado) { ValidaQuantidade(n, valor, erro, recusado); };
        c->setVisible(false);
        colunasQuantidade[n - 1] = c;
    }
    bandaDistribuicao->setVisible(false);
    cxGridDistribuicaoRede->OnExit = [this] { cxGridDistribuicaoRedeExit(); };

    form_.tabDistribuicaoRede->SetContent(
        Column{Row{btnDestinos, btnEntregas, Stretch{}}, Grow{cxGridDistribuicaoRede}});
}

// Read from the header at each call, not kept, so a key that changes when the order is saved is
// picked up by the next query.
double AbaDistribuicao::pedido() const
{
    return form_.Campo("SEQUENCIAL_PEDIDO").AsFloat();
}

// Closing first makes Open run the query again with the new key; this is how rows written directly
// in the database get into the grid.
void AbaDistribuicao::AbreItens()
{
    Q_ItemDistribuicaoRede.Close();
    Q_ItemDistribuicaoRede.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(pedido());
    Q_ItemDistribuicaoRede.Open();
}

// Uses the same masks as the grid columns of these fields; change both together.
void AbaDistribuicao::Q_ItemDistribuicaoRedeAfterOpen()
{
    for (const char* campo : {"PESO_ITEM", "TOTAL_DISTRIBUIDO"})
        Q_ItemDistribuicaoRede.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("###,###0.000");
    Q_ItemDistribuicaoRede.FieldByName(QStringLiteral("QUANTIDADE_ITEM")).DisplayFormat = QStringLiteral("###,##0.#");
}

// Brings the database up to date before the grid reads it: first the rows are completed, then each
// destination's customer is written to its column. For a cancelled order, status "C", the second
// step is left out.
void AbaDistribuicao::CompletaDistribuicaoItens()
{
    Consulta(d::SqlCompletaLinhas()).Com(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido()).Executa();
    Q_LocalizaColuna.Close();
    Q_LocalizaColuna.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(pedido());
    Q_LocalizaColuna.Open();
    // A cancelled order keeps its rows as the generation left them.
    if (form_.Campo("SITUACAO").AsString() == QLatin1String("C"))
        return;
    for (Q_LocalizaColuna.First(); !Q_LocalizaColuna.Eof(); Q_LocalizaColuna.Next()) {
        const int coluna = Q_LocalizaColuna.FieldByName(QStringLiteral("COLUNA")).AsInteger();
        // The column number picks the statement, because a column's name can't be passed as a
        // parameter; the customer and the order can, and are.
        Consulta(d::SqlEspalhaCliente(coluna))
            .Com(QStringLiteral("CODIGO_CLIENTE"),
                Q_LocalizaColuna.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value())
            .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido())
            .Executa();
    }
}

// The rows are completed before they are opened, so the grid sees them whole. All quantity columns
// are then hidden, which removes those of the previous load. An order without items stops there,
// with only the product band showing.
void AbaDistribuicao::MontaColunasDistribuicao()
{
    CompletaDistribuicaoItens();
    AbreItens();
    for (TGridColumn* c : colunasQuantidade)
        c->setVisible(false);
    bandaProduto->setWidth(kLarguraProduto);
    bandaDistribuicao->setVisible(false);
    TGridView& v = *cxGridDistribuicaoRede->view();
    if (Q_ItemDistribuicaoRede.IsEmpty())
        return;
    // With the value 1 the columns stand for deliveries and are headed by their dates; otherwise
    // they stand for customers.
    const bool porEntrega = form_.Campo("DISTRIBUIR_PEDIDO_FILHO").AsInteger() == 1;
    if (porEntrega) {
        Q_Entregas.Close();
        Q_Entregas.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(pedido());
        Q_Entregas.Open();
        Q_Entregas.First();
    }
    int mostradas = 0;
    for (int n = 1; n <= d::kColunas; ++n) {
        TGridColumn* c = v.column(QStringLiteral("cxGridDistribuicaoRedeDBBTVQUANTIDADE_%1").arg(n));
        if (!c)
            continue;
        // The current row decides for the whole grid: a column without a customer in it stays
        // hidden. The skip comes before Q_Entregas.Next, so it uses up no delivery: with customers
        // in columns 1 and 3, these get the first and the second date. If the deliveries run out,
        // the caption is blank.
        const TField& cliente = Q_ItemDistribuicaoRede.FieldByName(d::CampoCliente(n));
        if (cliente.IsNull())
            continue;
        if (porEntrega) {
            c->setCaption(Q_Entregas.Eof()
                    ? QString()
                    : DateToStr(Q_Entregas.FieldByName(QStringLiteral("DATA_ENTREGA")).AsDateTime()));
            Q_Entregas.Next();
        } else {
            // The carriage return puts the code on one line and the name below it, cut to 11
            // characters: "SUPERMERCADO CENTRO" becomes "SUPERMERCAD".
            c->setCaption(cliente.AsString() + QLatin1Char('\r')
                + Q_ItemDistribuicaoRede.FieldByName(d::CampoNomeFantasia(n)).AsString().left(11));
        }
        c->setVisible(true);
        ++mostradas;
    }
    // The band's width follows the number of columns shown: three give 3 * 80 = 240. With none it
    // stays hidden.
    if (mostradas > 0) {
        bandaDistribuicao->setVisible(true);
        v.autoWidth = false;
        bandaDistribuicao->setWidth(80 * mostradas);
    }
}

// While a cell is validated the record still holds the old quantity, so the typed value is passed
// along with its column, counted from 1. Without a row the total is zero.
Money AbaDistribuicao::calculaTotalDistribuido(const QVariant& novoValor, int coluna)
{
    if (!Q_ItemDistribuicaoRede.Active() || Q_ItemDistribuicaoRede.IsEmpty())
        return {};
    return d::TotalComCelula(QuantidadesDaLinha(Q_ItemDistribuicaoRede), coluna, novoValor);
}

// An empty refusal text means the total is accepted, and then error is left as it came. The limit
// is the field QUANTIDADE, not the QUANTIDADE_ITEM shown in the grid.
void AbaDistribuicao::ValidaQuantidade(int coluna, QVariant& displayValue, QString& errorText, bool& error)
{
    const Money total = calculaTotalDistribuido(displayValue, coluna);
    const QString recusa = d::RecusaDoTotal(
        total, d::Quantidade(Q_ItemDistribuicaoRede.FieldByName(QStringLiteral("QUANTIDADE")).Value()));
    if (!recusa.isEmpty()) {
        error = true;
        errorText = recusa;
    }
}

// Touches only the quantity columns; the product columns are read-only in either case.
void AbaDistribuicao::QuantidadesEditaveis(bool editavel)
{
    for (TGridColumn* c : colunasQuantidade)
        c->setReadOnly(!editavel);
}

// Checks the row once more with the values already in the record, so a post that didn't pass
// through a cell's validation obeys the same limit.
void AbaDistribuicao::Q_ItemDistribuicaoRedeBeforePost()
{
    const Money total = d::Total(QuantidadesDaLinha(Q_ItemDistribuicaoRede));
    const QString recusa = d::RecusaDoTotal(
        total, d::Quantidade(Q_ItemDistribuicaoRede.FieldByName(QStringLiteral("QUANTIDADE")).Value()));
    if (!recusa.isEmpty()) {
        MessageDlg(recusa, mtError, {mbOK});
        // Back to the cell that was typed last, its row still in edit.
        TGridView& v = *cxGridDistribuicaoRede->view();
        const auto visiveis = v.visibleColumns();
        const auto atual = std::find(visiveis.begin(), visiveis.end(), v.focusedColumn());
        // Steps back one visible column. On the first one, or with no column in focus, the focus
        // stays where it is.
        if (atual != visiveis.end() && atual != visiveis.begin())
            v.setFocusedColumn(*(atual - 1));
        // Stops the post; without it the refused total would be stored by the line below.
        Abort();
    }
    // Set while the row is still in edit, so the total is saved by the same post as its
    // quantities.
    Q_ItemDistribuicaoRede.FieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).SetValue(total.toDouble());
}

// Sends the cached row to the database, and only then clears the cache; the other way round the
// change would be dropped before it was written.
void AbaDistribuicao::Q_ItemDistribuicaoRedeAfterPost()
{
    Q_ItemDistribuicaoRede.ApplyUpdates();
    Q_ItemDistribuicaoRede.CommitUpdates();
}

// Leaving the grid saves a row still in edit, which otherwise would wait for the next move to
// another row. The post goes through the same check and can be refused.
void AbaDistribuicao::cxGridDistribuicaoRedeExit()
{
    if (Q_ItemDistribuicaoRede.Active() && Q_ItemDistribuicaoRede.State() == TDataSetState::dsEdit)
        Q_ItemDistribuicaoRede.Post();
}

// Saves a new or changed order, so that the dialogs find it in the database, and puts the header
// back in edit so the user can go on. When the form is only browsing nothing is touched.
void AbaDistribuicao::gravaCabecalho()
{
    if (!form_.Editando() && !form_.Inserindo())
        return;
    form_.Grava();
    form_.Cabecalho().Edit();
}

// The columns are rebuilt on both ways out, since the dialog may have changed rows before
// something failed; the exception then goes on to the caller. The dialog is already destroyed when
// the rebuild starts.
void AbaDistribuicao::btnDestinosClick()
{
    try {
        gravaCabecalho();
        auto dialogo = std::make_unique<TF_DigitacaoPedidoDetalhesRedeLojas>(&form_, pedido());
        dialogo->ShowModal();
    } catch (...) {
        MontaColunasDistribuicao();
        throw;
    }
    MontaColunasDistribuicao();
}

void AbaDistribuicao::btnEntregasClick()
{
    try {
        gravaCabecalho();
        const TField& emissao = form_.Campo("DATA_EMISSAO");
        // An order still without an issue date takes today's date from the server, without the
        // time, so a wrong clock on the workstation has no effect.
        const TDateTime dataEmissao = emissao.IsNull() ? DateOf(DataHoraServidor()) : emissao.AsDateTime();
        auto dialogo = std::make_unique<TF_DigitacaoPedidoDetalheDistribuicaoFilho>(&form_);
        dialogo->FSequencialPedido = pedido();
        dialogo->FCodigoCliente = form_.Campo("CODIGO_CLIENTE").AsFloat();
        dialogo->FNomeCliente = form_.Campo("NOME_CLIENTE").AsString();
        dialogo->FDataEmissaoPedido = dataEmissao;
        // The order of the tests matters: the total is read only when the dataset is open and has
        // a row. A general total of 0 means nothing has been distributed yet.
        dialogo->FPossuiDistribuicao = Q_ItemDistribuicaoRede.Active() && !Q_ItemDistribuicaoRede.IsEmpty()
            && Q_ItemDistribuicaoRede.FieldByName(QStringLiteral("TOTAL_DISTRIBUIDO_GERAL")).AsFloat() > 0;
        dialogo->ShowModal();
    } catch (...) {
        MontaColunasDistribuicao();
        throw;
    }
    MontaColunasDistribuicao();
}

} // namespace karvo::pedidos

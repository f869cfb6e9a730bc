/*
 * Lets the user keep the delivery dates of one order and, on confirming, ties the order's quantity
 * columns to those dates. Showing the dialog loads the dates and opens a transaction; each posted
 * or deleted row is then sent to the database at once and the list reloaded, but nothing is
 * committed yet. Confirming rewrites the columns and commits dates and columns together, while
 * leaving any other way rolls everything back. The caller must fill in the order, customer, issue
 * date and existing-quantities flag before the dialog is shown.
 */
#include "orders/distribution/entregas_filho.h"

#include "orders/comum/consulta.h"
#include "orders/distribution/plano_distribuicao.h"
#include "platform/data/database.h"
#include "platform/forms/dialogs.h"
#include "platform/grid/dataset_source.h"
#include "platform/grid/grid.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo {

using namespace layout;
namespace d = pedidos::distribuicao;

namespace {

// The OLD_ prefix makes the update object bind the key as it was when the row was read. Only the
// date is ever changed on an existing row.
constexpr char16_t kSqlAlteraEntrega[] = uR"(UPDATE /*PRG#270*/ KARVO_VEN.PEDIDO_DISTRIB_REDE_ENTREGA
   SET DATA_ENTREGA = :DATA_ENTREGA
 WHERE ID_PEDIDO_DISTR_REDE_ENTREGA = :OLD_ID_PEDIDO_DISTR_REDE_ENTREGA)";
// The customer and the delivery number shown in the grid are not stored here; they are filled in
// only for display.
constexpr char16_t kSqlInsereEntrega[] = uR"(INSERT /*PRG#270*/ INTO KARVO_VEN.PEDIDO_DISTRIB_REDE_ENTREGA
       (ID_PEDIDO_DISTR_REDE_ENTREGA, SEQUENCIAL_PEDIDO, DATA_ENTREGA)
VALUES (:ID_PEDIDO_DISTR_REDE_ENTREGA, :SEQUENCIAL_PEDIDO, :DATA_ENTREGA))";
constexpr char16_t kSqlExcluiEntrega[] = uR"(DELETE /*PRG#270*/ FROM KARVO_VEN.PEDIDO_DISTRIB_REDE_ENTREGA
 WHERE ID_PEDIDO_DISTR_REDE_ENTREGA = :OLD_ID_PEDIDO_DISTR_REDE_ENTREGA)";
// Leaving out the row's own key lets an existing row be posted again with its date unchanged.
// TRUNC drops the time, so two times on one day count as the same date.
constexpr char16_t kSqlDataRepetida[] = uR"(SELECT /*PRG#270*/ COUNT(*) QTDE
  FROM KARVO_VEN.PEDIDO_DISTRIB_REDE_ENTREGA
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND TRUNC(DATA_ENTREGA) = TRUNC(:DATA_ENTREGA)
   AND ID_PEDIDO_DISTR_REDE_ENTREGA <> :ID_PEDIDO_DISTR_REDE_ENTREGA)";

} // namespace

// Wires the query, the buttons and the grid without reading any data; loading waits for FormShow,
// when the caller has set the order.
TF_DigitacaoPedidoDetalheDistribuicaoFilho::TF_DigitacaoPedidoDetalheDistribuicaoFilho(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoDetalheDistribuicaoFilho"))
    , B_Confirma(new TSpeedButton(ToolBar1, QStringLiteral("B_Confirma"), QStringLiteral("&Confirma")))
    , pnlBotoes(new TPanel(this, QStringLiteral("pnlBotoes")))
    , cxGridEntregas(new TGrid(this, QStringLiteral("cxGridEntregas")))
{
    SetCaption(QStringLiteral("Distribuição Pedidos Filhos - Entregas"));
    Q_Entregas.SQL().SetText(d::SqlEntregas());
    UPD_Entregas.ModifySQL.SetText(QString::fromUtf16(kSqlAlteraEntrega));
    UPD_Entregas.InsertSQL.SetText(QString::fromUtf16(kSqlInsereEntrega));
    UPD_Entregas.DeleteSQL.SetText(QString::fromUtf16(kSqlExcluiEntrega));
    // Posts go to a cache first, and the three statements above write them when ApplyUpdates runs.
    // That is why each post or delete here is followed by ApplyUpdates and CommitUpdates.
    Q_Entregas.SetCachedUpdates(true);
    Q_Entregas.UpdateObject = &UPD_Entregas;
    Q_Entregas.AfterInsert = [this](TDataSet&) { Q_EntregasAfterInsert(); };
    Q_Entregas.BeforePost = [this](TDataSet&) { Q_EntregasBeforePost(); };
    Q_Entregas.AfterPost = [this](TDataSet&) { Q_EntregasAfterPost(); };

    B_Confirma->SetHint(QStringLiteral("Fechar a tela"));
    B_Confirma->SetIcon(QStyle::SP_DialogApplyButton);
    B_Confirma->OnClick = [this] { B_ConfirmaClick(); };
    ToolBar1->Insert(0, B_Confirma);
    // "&Sair" rolls the dates back before closing.
    B_Sair->OnClick = [this] { B_SairClick(); };

    B_Adiciona = new TSpeedButton(pnlBotoes, QStringLiteral("B_Adiciona"), QStringLiteral("&Adicionar"));
    B_Adiciona->SetHint(QStringLiteral("Inclui Itens Pedido"));
    B_Adiciona->SetIcon(QStyle::SP_FileDialogNewFolder);
    B_Altera = new TSpeedButton(pnlBotoes, QStringLiteral("B_Altera"), QStringLiteral("A&lterar"));
    B_Altera->SetHint(QStringLiteral("Altera Itens Pedido"));
    B_Altera->SetIcon(QStyle::SP_FileDialogDetailedView);
    B_Exclui = new TSpeedButton(pnlBotoes, QStringLiteral("B_Exclui"), QStringLiteral("&Excluir"));
    B_Exclui->SetHint(QStringLiteral("Exclui Itens Pedido"));
    B_Exclui->SetIcon(QStyle::SP_TrashIcon);
    B_Adiciona->OnClick = [this] { B_AdicionaClick(); };
    B_Altera->OnClick = [this] { B_AlteraClick(); };
    B_Exclui->OnClick = [this] { B_ExcluiClick(); };
    pnlBotoes->SetContent(Column{B_Adiciona, B_Altera, B_Exclui, Stretch{}});

    // Only the date column can be typed in. The other three are read-only, and for a new row
    // Q_EntregasAfterInsert fills them.
    TGridView& v = *cxGridEntregas->view();
    v.editable = true;
    v.columnFilters = false;
    v.enterMovesToNextCell = true;
    v.setSource(std::make_unique<DataSetSource>(Q_Entregas));
    v.addColumn(
         QStringLiteral("cxGridEntregasORDEM_ENTREGA"), QStringLiteral("ORDEM_ENTREGA"), QStringLiteral("Entrega"), 70)
        ->setReadOnly(true);
    v.addColumn(QStringLiteral("cxGridEntregasCODIGO_CLIENTE"), QStringLiteral("CODIGO_CLIENTE"),
         QStringLiteral("Cliente"), 80)
        ->setReadOnly(true);
    v.addColumn(QStringLiteral("cxGridEntregasNOME_CLIENTE"), QStringLiteral("NOME_CLIENTE"),
         QStringLiteral("Razão Social"), 280)
        ->setReadOnly(true);
    TGridColumn* data = v.addColumn(QStringLiteral("cxGridEntregasDATA_ENTREGA"), QStringLiteral("DATA_ENTREGA"),
        QStringLiteral("Data Entrega"), 110);
    data->format = GridFormat(QStringLiteral("dd/mm/yyyy"));
    SetClient(Row{Grow{cxGridEntregas}, pnlBotoes});
    resize(720, 420);
    OnShow = [this] { FormShow(); };
    // Closed by its own close box, the dialog keeps nothing it wrote.
    OnClose = [this](TCloseAction&) { desfaz(); };
}

TF_DigitacaoPedidoDetalheDistribuicaoFilho::~TF_DigitacaoPedidoDetalheDistribuicaoFilho()
{
    // The grid goes with the form's children, after the query it reads.
    cxGridEntregas->view()->setSource(nullptr);
    // An exception leaving a destructor would end the program, so a failed rollback is swallowed
    // here.
    try {
        desfaz();
    } catch (...) {
        // A connection lost while closing has no transaction left to undo.
    }
}

// Reloads the dates and remembers the highest delivery number. It discards a row still being
// typed, so post first, as B_ConfirmaClick does.
void TF_DigitacaoPedidoDetalheDistribuicaoFilho::reabre()
{
    Q_Entregas.Close();
    Q_Entregas.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(FSequencialPedido);
    Q_Entregas.Open();
    // A new row's own MAIOR_ENTREGA is still empty: the number it follows is taken before it is added.
    maiorEntrega_ = Q_Entregas.IsEmpty() ? 0 : Q_Entregas.FieldByName(QStringLiteral("MAIOR_ENTREGA")).AsInteger();
}

// Can be called repeatedly: once the transaction is committed or rolled back, it does nothing.
// Close relies on this, since OnClose calls it again after Sair or Confirma has already finished
// the transaction.
void TF_DigitacaoPedidoDetalheDistribuicaoFilho::desfaz()
{
    TDatabase& banco = Q_Entregas.Database();
    if (banco.InTransaction())
        banco.Rollback();
}

// The transaction opened here spans the whole stay in the dialog, which is what allows Sair to
// undo rows already written. One that is already open is used as it is.
void TF_DigitacaoPedidoDetalheDistribuicaoFilho::FormShow()
{
    reabre();
    TDatabase& banco = Q_Entregas.Database();
    if (!banco.InTransaction())
        banco.StartTransaction();
    cxGridEntregas->SetFocus();
}

// Puts the cursor on the one column the user can fill, after Append or Edit has prepared the row.
void TF_DigitacaoPedidoDetalheDistribuicaoFilho::focaData()
{
    TGridView& v = *cxGridEntregas->view();
    v.setFocusedColumn(v.column(QStringLiteral("cxGridEntregasDATA_ENTREGA")));
    cxGridEntregas->SetFocus();
}

void TF_DigitacaoPedidoDetalheDistribuicaoFilho::B_AdicionaClick()
{
    // With 49 rows the fiftieth can still be added; with 50 the request is refused before a row or
    // a sequence number is created.
    if (Q_Entregas.RecordCount() > 49) {
        MessageDlg(QStringLiteral("Atenção! É permitido gerar no máximo 50 entregas por pedido"), mtError, {mbOK});
        return;
    }
    Q_Entregas.Append();
    focaData();
}

void TF_DigitacaoPedidoDetalheDistribuicaoFilho::B_AlteraClick()
{
    // With no rows there is nothing to edit, and Edit on an empty dataset would start an insert
    // instead.
    if (Q_Entregas.IsEmpty())
        return;
    Q_Entregas.Edit();
    focaData();
}

void TF_DigitacaoPedidoDetalheDistribuicaoFilho::B_ExcluiClick()
{
    if (Q_Entregas.IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    // Delete only marks the row in the cache; ApplyUpdates sends it to the database, inside the
    // open transaction. Reloading afterwards renumbers the remaining deliveries.
    Q_Entregas.Delete();
    Q_Entregas.ApplyUpdates();
    Q_Entregas.CommitUpdates();
    reabre();
}

// Runs as soon as Append creates the row, before the user types. The key is drawn now because the
// duplicate check in Q_EntregasBeforePost needs it.
void TF_DigitacaoPedidoDetalheDistribuicaoFilho::Q_EntregasAfterInsert()
{
    Q_Entregas.FieldByName(QStringLiteral("ID_PEDIDO_DISTR_REDE_ENTREGA"))
        .SetAsFloat(ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_PEDIDO_DISTR_REDE_ENTREGA")));
    Q_Entregas.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(FSequencialPedido);
    Q_Entregas.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(FCodigoCliente);
    Q_Entregas.FieldByName(QStringLiteral("NOME_CLIENTE")).SetAsString(FNomeCliente);
    // A provisional number for display: if the highest loaded number is 3, the new row shows 4.
    // After the post the list is reloaded and the number follows the date order, so an earlier
    // date may end up as 1.
    Q_Entregas.FieldByName(QStringLiteral("ORDEM_ENTREGA")).SetAsInteger(maiorEntrega_ + 1);
}

// Checks run from cheap to costly: a date is present, it is not before the issue date, and it is
// not already used. Each failure calls Abort, which stops the post and leaves the row open for
// correction.
void TF_DigitacaoPedidoDetalheDistribuicaoFilho::Q_EntregasBeforePost()
{
    const TField& campo = Q_Entregas.FieldByName(QStringLiteral("DATA_ENTREGA"));
    if (campo.IsNull()) {
        MessageDlg(QStringLiteral("Atenção é obrigatório informar a Data de Entrega"), mtError, {mbOK});
        Abort();
    }
    // Both sides are cut to whole days, so an order issued at 14:00 accepts a delivery on that
    // same day, whose time is 00:00.
    const TDateTime data = DateOf(campo.AsDateTime());
    if (data < DateOf(FDataEmissaoPedido)) {
        MessageDlg(QStringLiteral("Atenção! A Data de Entrega ") + DateToStr(data)
                + QStringLiteral(" não pode ser menor que a data de Emissão ") + DateToStr(FDataEmissaoPedido)
                + QStringLiteral("."),
            mtError, {mbOK});
        Abort();
    }
    const bool repetida = pedidos::Consulta(QString::fromUtf16(kSqlDataRepetida))
                              .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), FSequencialPedido)
                              .Com(QStringLiteral("DATA_ENTREGA"), data.ToQDateTime())
                              .Com(QStringLiteral("ID_PEDIDO_DISTR_REDE_ENTREGA"),
                                  Q_Entregas.FieldByName(QStringLiteral("ID_PEDIDO_DISTR_REDE_ENTREGA")).AsFloat())
                              .Valor(QStringLiteral("QTDE"))
                              .toInt()
        > 0;
    if (repetida) {
        MessageDlg(QStringLiteral("Atenção! A Data de Entrega ") + DateToStr(data)
                + QStringLiteral(" já foi cadastrada. Por favor verifique."),
            mtError, {mbOK});
        Abort();
    }
}

// ApplyUpdates writes the row and CommitUpdates only empties the cache; despite its name it does
// not commit the database transaction, so the date can still be rolled back.
void TF_DigitacaoPedidoDetalheDistribuicaoFilho::Q_EntregasAfterPost()
{
    Q_Entregas.ApplyUpdates();
    Q_Entregas.CommitUpdates();
    // Reopened so that the numbering follows the date order again.
    reabre();
}

// Also undoes rows already posted and applied since the dialog was shown, not just the one being
// typed.
void TF_DigitacaoPedidoDetalheDistribuicaoFilho::B_SairClick()
{
    desfaz();
    Close();
}

// Finishes the row being typed, asks before quantities are lost, then rewrites every column and
// commits.
void TF_DigitacaoPedidoDetalheDistribuicaoFilho::B_ConfirmaClick()
{
    // Posting runs the same date checks as usual. If one fails, Abort leaves this method here,
    // with the dialog open and the columns untouched.
    if (Q_Entregas.State() == TDataSetState::dsEdit || Q_Entregas.State() == TDataSetState::dsInsert)
        Q_Entregas.Post();
    // Any answer but yes gives up the dates as well, since keeping new dates beside the old
    // columns would let the two disagree.
    if (FPossuiDistribuicao
        && MessageDlg(QStringLiteral("O Pedido já possui quantidades distribução para algumas datas de entregas. "
                                     "Deseja prosseguir? \nEste processo irá limpar as quantidades anteriores."),
               mtConfirmation, {mbYes, mbNo})
            != mrYes) {
        desfaz();
        Close();
        return;
    }
    TDatabase& banco = Q_Entregas.Database();
    try {
        // The columns follow the dates inside the dialog's transaction, so that the dates and their columns
        // are written together or not at all.
        reabre();
        // Column k belongs to the k-th date in the query's order. With three dates, columns 1 to 3
        // receive the customer and the second loop starts at 4.
        int k = 1;
        for (Q_Entregas.First(); !Q_Entregas.Eof() && k <= d::kColunas; Q_Entregas.Next(), ++k)
            pedidos::Consulta(d::SqlLimpaColuna(k))
                .Com(QStringLiteral("CODIGO_CLIENTE"), FCodigoCliente)
                .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), FSequencialPedido)
                .Executa();
        // The columns left over get a null customer, which marks them as unused. With no dates at
        // all k is still 1, so this loop covers every column.
        for (; k <= d::kColunas; ++k)
            pedidos::Consulta(d::SqlLimpaColuna(k))
                .Com(QStringLiteral("CODIGO_CLIENTE"), QVariant())
                .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), FSequencialPedido)
                .Executa();
        // The commit must come before Close, because OnClose rolls back whatever is still open.
        if (banco.InTransaction())
            banco.Commit();
    } catch (...) {
        // Nothing of the dialog is kept; it stays open on the dates as they were, in a new transaction.
        desfaz();
        // Reloaded after the rollback, so the grid shows what the database really holds and not
        // the dates just undone.
        reabre();
        banco.StartTransaction();
        // Passed on so that the user still learns of the failure; it also skips the Close below.
        throw;
    }
    Close();
}

} // namespace karvo

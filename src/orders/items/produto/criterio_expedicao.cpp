// "Critério Expedição": the item's shipping criteria and their dialog, the sales order and the slaughter
// destination.
#include "orders/items/produto/abas_item.h"
#include "orders/items/produto/dialogos_item.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/layout.h"
#include "platform/grid/grid.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"
#include "shell/banco.h"
#include "shell/pesquisa.h"

#include <QtWidgets/QLayout>

namespace karvo {

using namespace pedidos::item;

namespace {

// Besides the grid's columns, this fetches AUTOMATICO, which blocks changing and deleting a row,
// and CRITERIO, from which AjustaCriterioFifo restores the radio buttons.
constexpr auto kCriterios
    = R"(SELECT /*PRG# 271*/ C.ID_CRITERIO_EXPEDICAO, C.SEQUENCIAL_ITEM_PEDIDO, C.DATA_INICIAL, C.DATA_FINAL,
       C.QUANTIDADE, C.USUARIO_CRIACAO, C.AUTOMATICO, C.NUMERO_LOTE, C.CRITERIO
  FROM KARVO_VEN.CRITERIO_EXPEDICAO C
 WHERE C.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido
 ORDER BY C.ID_CRITERIO_EXPEDICAO)";

// Parameters carry the names of the dataset's fields; the OLD_ prefix asks for the key as it was
// fetched. AUTOMATICO is not written here or in the insert, so saving through the dialog does not
// set it.
constexpr auto kAlteraCriterio = R"(UPDATE /*PRG# 271*/ KARVO_VEN.CRITERIO_EXPEDICAO
   SET SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO, DATA_INICIAL = :DATA_INICIAL, DATA_FINAL = :DATA_FINAL,
       QUANTIDADE = :QUANTIDADE, USUARIO_CRIACAO = :USUARIO_CRIACAO, NUMERO_LOTE = :NUMERO_LOTE,
       CRITERIO = :CRITERIO
 WHERE ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO)";
// The id and the item key are filled by Q_CriterioExpedicaoAfterInsert, the remaining columns by
// the dialog and Q_CriterioExpedicaoBeforePost.
constexpr auto kInsereCriterio = R"(INSERT /*PRG# 271*/ INTO KARVO_VEN.CRITERIO_EXPEDICAO
       (ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO, DATA_INICIAL, DATA_FINAL, QUANTIDADE, USUARIO_CRIACAO,
        NUMERO_LOTE, CRITERIO)
VALUES (:ID_CRITERIO_EXPEDICAO, :SEQUENCIAL_ITEM_PEDIDO, :DATA_INICIAL, :DATA_FINAL, :QUANTIDADE, :USUARIO_CRIACAO,
        :NUMERO_LOTE, :CRITERIO))";
constexpr auto kExcluiCriterio = R"(DELETE /*PRG# 271*/ FROM KARVO_VEN.CRITERIO_EXPEDICAO
 WHERE ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO)";

// The item's quantity in units, components of a composed product counted one by one.
constexpr auto kPeso = R"(SELECT /*PRG# 271*/
       NVL((SELECT CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE ELSE 0 END
              FROM KARVO_VEN.ITEM_PEDIDO I
             WHERE I.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido
               AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.COMPOSICAO C
                                WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)), 0)
     + NVL((SELECT SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE ELSE 0 END * C.QUANTIDADE)
              FROM KARVO_VEN.ITEM_PEDIDO I
              JOIN KARVO_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
             WHERE I.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido), 0) PESO
  FROM DUAL)";

// Sums the criteria stored in the database, so while a criterion is being changed its previous
// quantity is still included. An item without criteria, or one not measured in 'U', gives 0.
constexpr auto kSomaCriterios = R"(SELECT /*PRG# 271*/ NVL(SUM(C.QUANTIDADE), 0) QUANTIDADE
  FROM KARVO_VEN.CRITERIO_EXPEDICAO C
  JOIN KARVO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = C.SEQUENCIAL_ITEM_PEDIDO
 WHERE C.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido
   AND I.TIPO_UNIDADE_MEDIDA = 'U')";

// EXISTS lists an order once even when several of its lines carry the product.
constexpr auto kPesquisaOrdemVenda = R"(SELECT /*PRG# 271*/ O.ID_ORDEM_VENDA "Código", O.DESCRICAO "Descrição"
  FROM KARVO_VEN.ORDEM_VENDA O
 WHERE EXISTS (SELECT 1 FROM KARVO_VEN.ORDEM_VENDA_ITEM OI
                WHERE OI.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA
                  AND OI.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO))";

// A null ATIVO counts as active. dbedtDestinoAbateExit looks up the chosen code with the same
// condition, so the two must change together.
constexpr auto kPesquisaDestino
    = R"(SELECT /*PRG# 271*/ D.ID_DESTINO_ABATE "Código", D.DESCRICAO "Descrição", D.SIGLA "Sigla"
  FROM KARVO_PEC.DESTINO_ABATE D
 WHERE NVL(D.ATIVO, 1) = 1)";

// The type is stated before the value because a null QVariant cannot supply a numeric type by
// itself.
void numero(TQuery& q, const QString& nome, const QVariant& valor)
{
    TParam& p = q.ParamByName(nome);
    p.DataType = TFieldType::ftFloat;
    p.SetValue(valor);
}

// Returns the first column of the first row without testing for an empty result. That holds for
// both statements passed in: kPeso selects from DUAL and kSomaCriterios is a sum without GROUP BY,
// so each gives exactly one row.
double umValor(const char* sql, const QVariant& item)
{
    TQuery q;
    q.SQL().SetText(QString::fromUtf8(sql));
    numero(q, QStringLiteral("sequencial_item_pedido"), item);
    q.Open();
    return q.Fields(0).AsFloat();
}

} // namespace

// Lot number and quantity are bound to DS_CriterioExpedicao and edit the record directly. The two
// dates are unbound editors: FormShow loads them and B_GravaClick hands them to the tab object.
// The dialog keeps a reference to the item form, which must outlive it.
TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(
    TF_DigitacaoPedidoDetalheProduto& item)
    : TF_DetailGrid5(&item, QStringLiteral("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao"))
    , item_(item)
{
    SetCaption(QStringLiteral("Detalhes Critério Expedição"));
    pnlData = new TPanel(this, QStringLiteral("pnlData"));
    edtDataInicial = new TDateEdit(pnlData, QStringLiteral("edtDataInicial"));
    edtDataFinal = new TDateEdit(pnlData, QStringLiteral("edtDataFinal"));
    // One label column for the three rows, whichever panel holds them.
    const int coluna = fontMetrics().horizontalAdvance(QStringLiteral("Número Lote")) + 12;
    const int data = fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40;
    auto rotulo = [coluna](QWidget* pai, const QString& texto, QWidget* controle) {
        auto* l = new TLabel(pai, QString(), texto);
        l->setFixedWidth(coluna);
        l->SetFocusControl(controle);
        return l;
    };
    edtDataInicial->setMinimumWidth(data);
    edtDataFinal->setMinimumWidth(data);
    pnlData->SetContent(Row{rotulo(pnlData, QStringLiteral("Data Inicial"), edtDataInicial), edtDataInicial,
        Labelled{"a", edtDataFinal}, Stretch{}});
    pnlNumeroLote = new TPanel(this, QStringLiteral("pnlNumeroLote"));
    DBEdit1 = new TDBEdit(
        pnlNumeroLote, QStringLiteral("DBEdit1"), &item.DS_CriterioExpedicao, QStringLiteral("NUMERO_LOTE"));
    DBEdit1->SetWidthChars(16);
    pnlNumeroLote->SetContent(Row{rotulo(pnlNumeroLote, QStringLiteral("Número Lote"), DBEdit1), DBEdit1, Stretch{}});
    // Without their own margins the two panels line up with the quantity row, which sits directly
    // in the form.
    for (TPanel* p : {pnlData, pnlNumeroLote})
        if (p->layout())
            p->layout()->setContentsMargins(0, 0, 0, 0);
    DBEdit4 = new TDBEdit(this, QStringLiteral("DBEdit4"), &item.DS_CriterioExpedicao, QStringLiteral("QUANTIDADE"));
    DBEdit4->SetAlignment(TAlignment::Right);
    DBEdit4->SetWidthChars(12);
    B_Novo->SetVisible(false);
    SetClient(Column{pnlData, pnlNumeroLote,
        Row{rotulo(this, QStringLiteral("Quantidade"), DBEdit4), DBEdit4, Stretch{}}, Stretch{}});
    FirstTabField = edtDataInicial;
    OnShow = [this] { FormShow(); };
    // The click goes to this class's B_GravaClick, which checks the input before it calls the base
    // version that saves.
    B_Grava->OnClick = [this] { B_GravaClick(); };
    resize(460, 180);
}

// Fits the dialog to the kind of criterion chosen on the item form: with either date radio button
// checked the date panel is shown, otherwise it is hidden and the lot number matters.
void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::FormShow()
{
    pnlData->SetVisible(item_.RBDataProducao->Checked() || item_.RbDataValidade->Checked());
    // Chosen before the base FormShow runs, so that the first field is not in a hidden panel. The
    // cast gives both branches a common type, since the two controls are of different classes.
    FirstTabField = pnlData->Visible() ? static_cast<TControl*>(edtDataInicial) : DBEdit1;
    TF_DetailGrid5::FormShow();
    // A new date criterion starts with today in both editors, a one-day range.
    if (MainTable && MainTable->State() == TDataSetState::dsInsert && pnlData->Visible()) {
        edtDataInicial->SetDate(QDate::currentDate());
        edtDataFinal->SetDate(QDate::currentDate());
    } else if (MainTable) {
        // The editors are not bound to the record, so they must be loaded here; otherwise saving
        // an existing criterion would replace its stored dates with whatever the editors held.
        edtDataInicial->SetDate(MainTable->FieldByName(QStringLiteral("DATA_INICIAL")).AsDateTime().ToQDate());
        edtDataFinal->SetDate(MainTable->FieldByName(QStringLiteral("DATA_FINAL")).AsDateTime().ToQDate());
    }
}

// Checks what the visible panel asks for, passes the dates on and then lets the base class save. A
// refusal shows its message, puts the focus on the field to correct and aborts, so the record is
// not saved.
void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::B_GravaClick()
{
    if (pnlData->Visible()) {
        // Abort leaves by an exception, so control does not come back from here to the checks that
        // follow.
        auto recusa = [](const QString& texto, TDateEdit* foco) {
            MessageDlg(texto, mtInformation, {mbOK});
            foco->SetFocus();
            Abort();
        };
        if (edtDataInicial->Date().isNull())
            recusa(QStringLiteral("Data Inicial Deve Ser Preenchida."), edtDataInicial);
        if (edtDataFinal->Date().isNull())
            recusa(QStringLiteral("Data Final Deve Ser Preenchida."), edtDataFinal);
        // Equal dates are accepted as a one-day range: the 10th to the 10th passes, the 10th to
        // the 9th is refused.
        if (edtDataFinal->Date() < edtDataInicial->Date())
            recusa(QStringLiteral("Data Inicial Deve Ser Menor Que a Data Final"), edtDataInicial);
    } else if (pnlNumeroLote->Visible() && DBEdit1->Text().trimmed().isEmpty()) {
        // Reached when the date panel is hidden, where the lot number is what identifies the
        // criterion. Text made of spaces counts as empty.
        MessageDlg(QStringLiteral("Número do Lote dev ser Preenchido."), mtInformation, {mbOK});
        DBEdit1->SetFocus();
        Abort();
    }
    // The dates must be handed over before the base call, because Q_CriterioExpedicaoBeforePost
    // copies them into the record. An empty editor is passed as an invalid QVariant.
    item_.Criterios->dataInicial = edtDataInicial->Date().isNull() ? QVariant() : QVariant(edtDataInicial->Date());
    item_.Criterios->dataFinal = edtDataFinal->Date().isNull() ? QVariant() : QVariant(edtDataFinal->Date());
    TF_DetailGrid5::B_GravaClick();
}

namespace pedidos::item {

AbaCriterioExpedicao::AbaCriterioExpedicao(TF_DigitacaoPedidoDetalheProduto& form)
    : f(form)
{
    f.Q_CriterioExpedicao.SQL().SetText(QString::fromUtf8(kCriterios));
    // With cached updates, posted changes are held in the dataset until they are applied, which
    // uses the three statements of Upd_CriterioExpedicao.
    f.Q_CriterioExpedicao.SetCachedUpdates(true);
    f.Upd_CriterioExpedicao.ModifySQL.SetText(QString::fromUtf8(kAlteraCriterio));
    f.Upd_CriterioExpedicao.InsertSQL.SetText(QString::fromUtf8(kInsereCriterio));
    f.Upd_CriterioExpedicao.DeleteSQL.SetText(QString::fromUtf8(kExcluiCriterio));
    f.Q_CriterioExpedicao.UpdateObject = &f.Upd_CriterioExpedicao;
}

// Closes and reopens the query so that it runs again with the key of the current item. The add and
// delete handlers call it on their way out to refresh the list.
void AbaCriterioExpedicao::AtualizaCriterios()
{
    f.Q_CriterioExpedicao.Close();
    numero(f.Q_CriterioExpedicao, QStringLiteral("sequencial_item_pedido"), Campo(f, "SEQUENCIAL_ITEM_PEDIDO").Value());
    f.Q_CriterioExpedicao.Open();
}

// Keeps the criteria of one item to a single kind. As soon as a row exists, both radio buttons are
// locked and follow the current row: 'P' checks production, 'V' checks validity, and 'L' leaves
// both unchecked. With no rows they are enabled and keep their state.
void AbaCriterioExpedicao::AjustaCriterioFifo()
{
    TQuery& q = f.Q_CriterioExpedicao;
    // A closed query counts as empty, and testing Active first avoids asking a closed one for its
    // rows.
    const bool vazio = !q.Active() || q.IsEmpty();
    f.RBDataProducao->SetEnabled(vazio);
    f.RbDataValidade->SetEnabled(vazio);
    if (!vazio) {
        const QString criterio = q.FieldByName(QStringLiteral("CRITERIO")).AsString();
        f.RBDataProducao->SetCheckedSilent(criterio == QLatin1String("P"));
        f.RbDataValidade->SetCheckedSilent(criterio == QLatin1String("V"));
    }
    // This comes last because the columns are chosen from the radio buttons set above.
    AjustaColunasCriterio();
}

void AbaCriterioExpedicao::AjustaColunasCriterio()
{
    const bool porData = f.RBDataProducao->Checked() || f.RbDataValidade->Checked();
    const auto& colunas = f.DBGrid1->view()->columns();
    // Columns are addressed by position: the first two belong to the date kinds and the third to
    // the lot kind. Reordering the grid's columns requires changing these indexes.
    colunas[0]->setVisible(porData);
    colunas[1]->setVisible(porData);
    colunas[2]->setVisible(!porData);
}

// Refuses items of a FIFO campaign, then prepares the figures Q_CriterioExpedicaoBeforePost will
// need and opens the dialog on a new record.
void AbaCriterioExpedicao::b_adicionaClick()
{
    if (Campo(f, "ID_CAMPANHA_FIFO").AsFloat() != 0) {
        MessageDlg(QStringLiteral("Para a campanha FIFO o critério de Expedição será incluido automaticamente!"),
            mtWarning, {mbYes});
        Abort();
    }
    auto dialogo = std::make_unique<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao>(f);
    f.GravaEEdita();
    f.situacao_alteracao = 0;
    // kPeso reads the ITEM_PEDIDO row in the database, so it has to run after GravaEEdita; a
    // quantity still held in the dataset would not be counted.
    f.quantidade_pedido = umValor(kPeso, Campo(f, "SEQUENCIAL_ITEM_PEDIDO").Value());
    // The destructor reloads the list however the method ends, including by an Abort from the
    // dialog. Declared after dialogo, it runs while the dialog still exists.
    struct Reabre {
        AbaCriterioExpedicao& a;
        ~Reabre() { a.AtualizaCriterios(); }
    } reabre{*this};
    dialogo->NovoRegistro(f.Q_CriterioExpedicao);
}

// Changes the current criterion, doing nothing without a row and refusing rows marked automatic.
// Unlike b_adicionaClick, it does not reload the list afterwards.
void AbaCriterioExpedicao::b_alteraClick()
{
    TQuery& q = f.Q_CriterioExpedicao;
    if (!q.Active() || q.IsEmpty())
        return;
    if (q.FieldByName(QStringLiteral("AUTOMATICO")).AsInteger() == 1) {
        MessageDlg(QStringLiteral("Critério de Expedição incluido automaticamente, não será possível Alterar !"),
            mtWarning, {mbYes});
        Abort();
    }
    auto dialogo = std::make_unique<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao>(f);
    f.GravaEEdita();
    // The quantity must be noted before the dialog opens, since the field will then hold what the
    // user types.
    f.peso_anterior = q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
    // The value 1 tells Q_CriterioExpedicaoBeforePost that an existing criterion is being changed;
    // b_adicionaClick sets 0.
    f.situacao_alteracao = 1;
    f.quantidade_pedido = umValor(kPeso, Campo(f, "SEQUENCIAL_ITEM_PEDIDO").Value());
    dialogo->AlteraRegistro(q);
}

void AbaCriterioExpedicao::B_ExcluiClick()
{
    TQuery& q = f.Q_CriterioExpedicao;
    if (!q.Active() || q.IsEmpty())
        return;
    if (q.FieldByName(QStringLiteral("AUTOMATICO")).AsInteger() == 1) {
        MessageDlg(QStringLiteral("Critério de Expedição incluido automaticamente, não será possível Excluir !"),
            mtWarning, {mbYes});
        Abort();
    }
    auto dialogo = std::make_unique<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao>(f);
    // The list is reloaded on every way out, whether or not the row was deleted; retorno is not
    // read afterwards.
    struct Reabre {
        AbaCriterioExpedicao& a;
        ~Reabre() { a.AtualizaCriterios(); }
    } reabre{*this};
    int retorno = mrNone;
    dialogo->ExcluiRegistro(q, true, retorno);
}

// Gives a new row its id from the sequence and the key of the current item. Without that key,
// kCriterios would not find the row for this item.
void AbaCriterioExpedicao::Q_CriterioExpedicaoAfterInsert()
{
    TQuery& q = f.Q_CriterioExpedicao;
    q.FieldByName(QStringLiteral("ID_CRITERIO_EXPEDICAO"))
        .SetAsFloat(ProximoSequencial(QStringLiteral("Karvo_Ven.SQ_Criterio_Expedicao")));
    q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetValue(Campo(f, "SEQUENCIAL_ITEM_PEDIDO").Value());
}

// Completes the row before it is posted and checks its quantity against the order. A row ends up
// with either a date range or a lot number, not both, because the side that does not match the
// chosen kind is cleared.
void AbaCriterioExpedicao::Q_CriterioExpedicaoBeforePost()
{
    TQuery& q = f.Q_CriterioExpedicao;
    q.FieldByName(QStringLiteral("USUARIO_CRIACAO")).SetAsString(UsuarioAtual());
    // The dates arrive through these two members, which B_GravaClick fills just before saving. For
    // a lot criterion they are cleared again below.
    q.FieldByName(QStringLiteral("DATA_INICIAL")).SetValue(dataInicial);
    q.FieldByName(QStringLiteral("DATA_FINAL")).SetValue(dataFinal);
    const bool producao = f.RBDataProducao->Checked();
    const bool validade = f.RbDataValidade->Checked();
    if (producao || validade) {
        q.FieldByName(QStringLiteral("NUMERO_LOTE")).Clear();
    } else {
        q.FieldByName(QStringLiteral("DATA_INICIAL")).Clear();
        q.FieldByName(QStringLiteral("DATA_FINAL")).Clear();
    }
    // AjustaCriterioFifo reads these same letters back, so a new kind has to be added in both
    // places.
    q.FieldByName(QStringLiteral("CRITERIO"))
        .SetAsString(producao ? QStringLiteral("P")
                : validade    ? QStringLiteral("V")
                              : QStringLiteral("L"));
    const bool porUnidade = Campo(f, "TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("U")
        || Campo(f, "TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("UN");
    // Take an item of 100 units with stored criteria of 60 and 30, where the 30 is changed to 40:
    // the call receives a stored sum of 90, a new quantity of 40, a previous one of 30, true for a
    // change, and 100 ordered.
    const std::optional<QString> recusa
        = RecusaCriterio(porUnidade, umValor(kSomaCriterios, Campo(f, "SEQUENCIAL_ITEM_PEDIDO").Value()),
            q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), f.peso_anterior, f.situacao_alteracao == 1,
            f.quantidade_pedido);
    if (recusa) {
        MessageDlg(*recusa, mtWarning, {mbOK});
        // Aborting inside the before-post step keeps the refused row from being posted.
        Abort();
    }
}

void AbaCriterioExpedicao::b_OrdemVendaClick()
{
    // Clicking is not the sole concern: DBCheckBox2Click disables this button, and a call made
    // from code must respect that too.
    if (!f.b_OrdemVenda->Enabled())
        return;
    f.DBEdit9->SetFocus();
    const QVariant escolhida = F_PesquisaGlobal5->Open(QString::fromUtf8(kPesquisaOrdemVenda), 1, 2, 3, pgWordSearch,
        {}, {{QStringLiteral("SEQUENCIAL_PRODUTO"), f.sequencial_produto}});
    // Closing the search without a choice leaves the item as it was, not even put into edit.
    if (!escolhida.isValid() || escolhida.isNull() || escolhida.toString().isEmpty())
        return;
    f.EditaItem();
    Campo(f, "ID_ORDEM_VENDA").SetValue(escolhida);
    // Runs the edit's own exit step so that a picked order gets its description just as a typed
    // one does.
    DBEdit9Exit();
}

void AbaCriterioExpedicao::DBEdit9Exit()
{
    // Leaving the field while the item is merely being viewed must not write the description, as
    // the dataset is then not open for changes.
    if (!f.Inserindo() && !f.Editando())
        return;
    Campo(f, "DESC_ORDEM_VENDA")
        .SetValue(BuscaCampo(QStringLiteral("KARVO_VEN.ORDEM_VENDA"), QStringLiteral("DESCRICAO"),
            QStringLiteral("ID_ORDEM_VENDA"), {}, Campo(f, "ID_ORDEM_VENDA").Value()));
}

// Ticking the box disables the sales order controls and removes an order already entered. An item
// whose EXPEDIDO is not zero keeps its controls as they are.
void AbaCriterioExpedicao::DBCheckBox2Click()
{
    if (Campo(f, "EXPEDIDO").AsFloat() != 0)
        return;
    const bool desativada = f.DBCheckBox2->Checked();
    // The list's type is spelled out because the three pointers are of different control classes
    // and the element type could not be deduced.
    for (TControl* c : std::initializer_list<TControl*>{f.DBEdit9, f.DBText9, f.b_OrdemVenda})
        c->SetEnabled(!desativada);
    f.DBEdit9->SetColor(desativada ? QColor(240, 240, 240) : QColor(Qt::white));
    // Fields are cleared while inserting or editing, so a ticked box on an item being viewed
    // changes the look of the controls and no data.
    if (desativada && (f.Inserindo() || f.Editando())) {
        Campo(f, "ID_ORDEM_VENDA").Clear();
        Campo(f, "DESC_ORDEM_VENDA").Clear();
    }
}

void AbaCriterioExpedicao::btnDestinoAbateClick()
{
    if (!f.btnDestinoAbate->Enabled())
        return;
    f.dbedtDestinoAbate->SetFocus();
    const QVariant escolhido = F_PesquisaGlobal5->Open(QString::fromUtf8(kPesquisaDestino), 1, 2, 3, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull() || escolhido.toString().isEmpty())
        return;
    // The item has to be in edit before its field is set, and this happens after the search so
    // that a cancelled one leaves no edit open.
    f.EditaItem();
    Campo(f, "ID_DESTINO_ABATE").SetValue(escolhido);
    dbedtDestinoAbateExit();
}

// Fills the description for the typed or picked code. An empty code is allowed and clears the
// description; an unknown or inactive one is refused.
void AbaCriterioExpedicao::dbedtDestinoAbateExit()
{
    if (Campo(f, "ID_DESTINO_ABATE").IsNull()) {
        f.EditaItem();
        Campo(f, "DESCRICAO_DESTINO_ABATE").Clear();
        return;
    }
    const QVariant descricao = BuscaCampo(QStringLiteral("KARVO_PEC.DESTINO_ABATE"), QStringLiteral("DESCRICAO"),
        QStringLiteral("ID_DESTINO_ABATE"), QStringLiteral("NVL(ATIVO,1) = 1"), Campo(f, "ID_DESTINO_ABATE").Value());
    // Both outcomes below write fields, so the item is put into edit before they part.
    f.EditaItem();
    if (!descricao.isValid() || descricao.isNull()) {
        MessageDlg(QStringLiteral("Destino Abate não cadastrado ou inativo!"), mtWarning, {mbOK});
        // Code and description are cleared before Abort, which ends the method, so the refused
        // code does not stay in the item.
        Campo(f, "ID_DESTINO_ABATE").Clear();
        Campo(f, "DESCRICAO_DESTINO_ABATE").Clear();
        Abort();
    }
    Campo(f, "DESCRICAO_DESTINO_ABATE").SetValue(descricao);
}

} // namespace pedidos::item
} // namespace karvo

/*
 * Binds form controls to dataset fields through a data source. A TFieldDataLink listens to the
 * source's events and turns them into two callbacks, one that shows the field and one that writes
 * the control's text, with Modified marking typed text not yet written. The edit and the memo hold
 * such text until the focus leaves or the dataset sends deUpdateRecord; the check box, radio
 * group, combos and date write the field at once, and abort if the dataset cannot go into edit.
 * The lookup combo also listens to a second source that supplies its list of keys and texts.
 */
#include "platform/forms/dbcontrols.h"

#include "platform/forms/form.h"
#include "platform/forms/guard.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>

namespace karvo {

// --- the link -------------------------------------------------------------------------------------------

TFieldDataLink::TFieldDataLink(std::function<void()> dataChange, std::function<void()> updateData)
    : dataChange_(std::move(dataChange))
    , updateData_(std::move(updateData))
{
}

// The source holds a callback that captures this link, so the registration must end before the
// link does.
TFieldDataLink::~TFieldDataLink()
{
    if (fonte_)
        fonte_->RemoveDataLink(id_);
}

void TFieldDataLink::SetDataSource(TDataSource* source)
{
    if (source == fonte_)
        return;
    if (fonte_)
        fonte_->RemoveDataLink(id_);
    fonte_ = source;
    id_ = fonte_ ? fonte_->AddDataLink([this](TDataEvent e, TField* f) { ouve(e, f); }) : 0;
    // Text still pending belonged to the previous source, so it is dropped, not written to the new
    // one.
    Modified = false;
    dataChange_();
}

void TFieldDataLink::SetFieldName(const QString& name)
{
    campo_ = name;
    Modified = false;
    dataChange_();
}

// Looked up on each call and never cached, so closing the dataset or changing the name leaves no
// stale pointer. Null is a normal answer (no source, closed dataset, no name), which the display
// code tests for.
TField* TFieldDataLink::Field() const
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || campo_.isEmpty())
        return nullptr;
    return ds->FindField(campo_);
}

bool TFieldDataLink::Editing() const
{
    const auto s = fonte_ ? fonte_->State() : TDataSetState::dsInactive;
    return s == TDataSetState::dsEdit || s == TDataSetState::dsInsert;
}

bool TFieldDataLink::CanModify() const
{
    TField* f = Field();
    return f && !f->ReadOnly;
}

// True only if the dataset really ends in edit or insert. The choice controls then use Field()
// without testing it, relying on CanModify() having found one. A dataset already editing is not
// asked again.
bool TFieldDataLink::Edit()
{
    if (!CanModify())
        return false;
    if (!Editing())
        DataSet()->Edit();
    return Editing();
}

void TFieldDataLink::Reset()
{
    Modified = false;
    dataChange_();
}

void TFieldDataLink::UpdateRecord()
{
    if (!Modified || escrevendo_)
        return;
    // Writing the field can send events back to ouve() while the write is still running. The flag
    // makes it ignore them, so the control is not redrawn midway, and it stops a nested
    // UpdateRecord().
    escrevendo_ = true;
    // Clears the flag on the way out even if updateData_() throws. In that case Modified stays
    // true, so the refused text is still pending.
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{escrevendo_};
    updateData_();
    Modified = false;
}

void TFieldDataLink::ouve(TDataEvent e, TField* f)
{
    switch (e) {
    case TDataEvent::deUpdateRecord:
        UpdateRecord();
        break;
    case TDataEvent::deFieldChange:
        // A null field means the change may concern any field. A change to another field is
        // skipped, so it does not wipe text being typed here.
        if (f && Field() != f)
            break;
        [[fallthrough]];
    case TDataEvent::deRecordChange:
    case TDataEvent::deDataSetChange:
    case TDataEvent::deDataSetScroll:
    case TDataEvent::deLayoutChange:
        if (escrevendo_)
            break;
        // Cleared before the redraw, because showing the field replaces the typed text and nothing
        // is left to write.
        Modified = false;
        dataChange_();
        break;
    case TDataEvent::deUpdateState:
        // The dataset left edit with text still unwritten, as on a cancel: the control goes back
        // to the field's value. Without pending text there is nothing to undo.
        if (!Editing() && Modified) {
            Modified = false;
            dataChange_();
        }
        break;
    case TDataEvent::deDataSetDestroy:
        // The dataset or the source itself is going away: nothing more will come from it.
        if (fonte_)
            fonte_->RemoveDataLink(id_);
        // From here on Field() gives null and Editing() false, and the destructor does not call a
        // source that is gone.
        fonte_ = nullptr;
        id_ = 0;
        Modified = false;
        break;
    }
}

namespace {

// Characters that change an edit's text (and so need the dataset in edit first).
bool altera(QChar c)
{
    // 8, 22 and 24 are the control codes of Backspace, Ctrl+V and Ctrl+X, which isPrint() does not
    // accept. The Delete key is not covered here; TDBEdit handles it in keyPressEvent().
    return c.isPrint() || c == QChar(8) || c == QChar(22) || c == QChar(24);
}

} // namespace

// --- edit -----------------------------------------------------------------------------------------------

TDBEdit::TDBEdit(QWidget* parent, const QString& name, TDataSource* source, const QString& field)
    : TCustomEdit(parent, name)
    , link_([this] { mostra(); }, [this] { grava(); })
{
    link_.SetFieldName(field);
    link_.SetDataSource(source);
}

void TDBEdit::mostra()
{
    TField* f = link_.Field();
    if (!f) {
        setText(QString());
        return;
    }
    // Keeps the user from typing more than a text field holds: with Size() 40 the edit stops at 40
    // characters. Other types and a size of 0 leave the limit as it was.
    if (f->DataType() == TFieldType::ftString && f->Size() > 0)
        setMaxLength(f->Size());
    // The raw value is shown while the edit has the focus and the formatted one otherwise, which
    // is why DoEnter() and DoExit() both redraw.
    setText(Focused() ? f->AsString() : f->DisplayText());
}

void TDBEdit::grava()
{
    if (TField* f = link_.Field())
        f->SetAsString(text());
}

void TDBEdit::DoEnter()
{
    // Redrawing over pending text would lose it.
    if (!link_.Modified)
        mostra();
}

void TDBEdit::DoExit()
{
    // A field that refuses the text keeps the focus here.
    link_.UpdateRecord();
    // Reached only if the write did not throw; the formatted text then replaces the raw one.
    if (!link_.Modified)
        mostra();
}

void TDBEdit::KeyPressStep(QChar& key)
{
    if (key == QChar(27)) {
        // Esc with pending text undoes just that text and is used up by clearing the key. A second
        // Esc finds Modified false and is left unchanged.
        if (link_.Modified) {
            link_.Reset();
            selectAll();
            key = QChar();
        }
        return;
    }
    if (altera(key) && !ReadOnly() && !link_.Edit())
        key = QChar();
}

void TDBEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Delete && !ReadOnly()) {
        // Abort() makes Guard return false, and the key is then dropped before the line edit can
        // remove anything.
        if (!forms::Guard([this] {
                if (!link_.Edit())
                    Abort();
            }))
            return;
    }
    TCustomEdit::keyPressEvent(e);
}

void TDBEdit::UserEdited()
{
    // Covers edits that arrive without a key press, such as a paste from the context menu.
    if (!link_.Editing())
        link_.Edit();
    // Set after Edit(), whose events may clear it. If the dataset refused to edit, it stays false
    // and the text is never written.
    link_.Modified = link_.Editing();
}

// --- text -----------------------------------------------------------------------------------------------

TDBText::TDBText(QWidget* parent, const QString& name, TDataSource* source, const QString& field)
    : TWidget<QLabel>(parent, name)
    , link_(
          [this] {
              TField* f = link_.Field();
              setText(f ? f->DisplayText() : QString());
          },
          [] {})
{
    link_.SetFieldName(field);
    link_.SetDataSource(source);
}

void TDBText::SetAlignment(TAlignment a)
{
    setAlignment(a == TAlignment::Right ? Qt::AlignRight | Qt::AlignVCenter
            : a == TAlignment::Center   ? Qt::AlignCenter
                                        : Qt::AlignLeft | Qt::AlignVCenter);
}

// --- memo -----------------------------------------------------------------------------------------------

TDBMemo::TDBMemo(QWidget* parent, const QString& name, TDataSource* source, const QString& field)
    : TCustomMemo(parent, name)
    , link_([this] { mostra(); },
          [this] {
              if (TField* f = link_.Field())
                  f->SetAsString(Text());
          })
{
    link_.SetFieldName(field);
    link_.SetDataSource(source);
}

void TDBMemo::mostra()
{
    TField* f = link_.Field();
    // The flag tells UserEdited() that this change is not the user's, and OnChange is taken out
    // meanwhile so that moving between records does not run the screen's handler.
    mostrando_ = true;
    const auto manter = OnChange;
    OnChange = nullptr;
    SetText(f ? f->AsString() : QString());
    OnChange = manter;
    mostrando_ = false;
}

// No redraw is needed after the write, because the memo shows the same raw text with or without
// the focus.
void TDBMemo::DoExit()
{
    link_.UpdateRecord();
}

void TDBMemo::KeyPressStep(QChar& key)
{
    // Return (13) is added because it inserts a line break in a memo, so it too needs the dataset
    // in edit.
    if ((altera(key) || key == QChar(13)) && !ReadOnly() && !link_.Edit())
        key = QChar();
}

void TDBMemo::UserEdited()
{
    if (mostrando_)
        return;
    if (!link_.Editing())
        link_.Edit();
    link_.Modified = link_.Editing();
}

// --- check box, radio group, combo ----------------------------------------------------------------------

TDBCheckBox::TDBCheckBox(
    QWidget* parent, const QString& name, const QString& caption, TDataSource* source, const QString& field)
    : TCheckBox(parent, name, caption)
    , link_([this] { mostra(); }, [] {})
{
    link_.SetFieldName(field);
    link_.SetDataSource(source);
}

void TDBCheckBox::SetValues(const QString& checked, const QString& unchecked)
{
    ValueChecked = checked;
    ValueUnchecked = unchecked;
    mostra();
}

void TDBCheckBox::mostra()
{
    TField* f = link_.Field();
    bool marcado = false;
    // A missing or null field shows as unchecked. Text is compared without case: with ValueChecked
    // "S", a stored "s" ticks the box, and any other text unticks it, not only ValueUnchecked.
    if (f && !f->IsNull()) {
        marcado = f->DataType() == TFieldType::ftBoolean
            ? f->AsBoolean()
            : f->AsString().compare(ValueChecked, Qt::CaseInsensitive) == 0;
    }
    SetCheckedSilent(marcado);
}

void TDBCheckBox::UserToggled()
{
    // Read before Edit(), whose events may call mostra() and put the box back to the field's old
    // value.
    const bool marcado = isChecked();
    if (!link_.Edit()) {
        // The box has already toggled on screen, so it is set back to the field's value before the
        // abort.
        mostra();
        Abort();
    }
    TField* f = link_.Field();
    if (f->DataType() == TFieldType::ftBoolean)
        f->SetAsBoolean(marcado);
    else
        f->SetAsString(marcado ? ValueChecked : ValueUnchecked);
}

TDBRadioGroup::TDBRadioGroup(
    QWidget* parent, const QString& name, const QString& caption, TDataSource* source, const QString& field)
    : TRadioGroup(parent, name, caption)
    , link_([this] { mostra(); }, [] {})
{
    link_.SetFieldName(field);
    link_.SetDataSource(source);
}

void TDBRadioGroup::SetItems(const QStringList& captions, const QStringList& values)
{
    TRadioGroup::SetItems(captions);
    // Values pair with captions by position: with captions "Yes", "No" and values "Y", "N", a
    // field holding "N" selects index 1. Without values the captions themselves are stored.
    valores_ = values.isEmpty() ? captions : values;
    mostra();
}

QString TDBRadioGroup::Value() const
{
    const int i = ItemIndex();
    // No choice (-1), or a value list shorter than the captions, gives an empty string.
    return i >= 0 && i < valores_.size() ? valores_[i] : QString();
}

void TDBRadioGroup::mostra()
{
    TField* f = link_.Field();
    // The match is exact, case included, unlike the check box. Text not in the list leaves no
    // button chosen.
    SetItemIndexSilent(f ? static_cast<int>(valores_.indexOf(f->AsString())) : -1);
}

void TDBRadioGroup::UserChose()
{
    // Taken before Edit(), since a redraw during it could change the chosen button.
    const QString valor = Value();
    if (!link_.Edit()) {
        mostra();
        Abort();
    }
    link_.Field()->SetAsString(valor);
}

TDBComboBox::TDBComboBox(QWidget* parent, const QString& name, TDataSource* source, const QString& field)
    : TComboBox(parent, name)
    , link_([this] { mostra(); }, [] {})
{
    link_.SetFieldName(field);
    link_.SetDataSource(source);
}

void TDBComboBox::SetItems(const QStringList& items)
{
    TComboBox::SetItems(items);
    mostra();
}

void TDBComboBox::mostra()
{
    TField* f = link_.Field();
    // Text not among the items gives -1, so nothing is selected; the field keeps its value.
    SetItemIndex(f ? findText(f->AsString()) : -1);
}

void TDBComboBox::UserChose()
{
    const QString texto = currentText();
    if (!link_.Edit()) {
        mostra();
        Abort();
    }
    link_.Field()->SetAsString(texto);
}

// --- lookup combo ---------------------------------------------------------------------------------------

TDBLookupComboBox::TDBLookupComboBox(QWidget* parent, const QString& name)
    : TComboBox(parent, name)
    , link_(
          [this] {
              // With no field the key is left alone, so an unbound combo keeps what SetKeyValue()
              // gave it. The list's cursor moves only when the key differs from the previous one,
              // not on each redraw.
              if (TField* f = link_.Field()) {
                  const QVariant antes = chave_;
                  chave_ = f->Value();
                  mostraChave();
                  if (!mesmaChave(antes, chave_))
                      acompanhaChave();
                  return;
              }
              mostraChave();
          },
          [] {})
{
}

TDBLookupComboBox::~TDBLookupComboBox()
{
    if (lista_)
        lista_->RemoveDataLink(idLista_);
}

void TDBLookupComboBox::SetListSource(TDataSource* source)
{
    if (lista_)
        lista_->RemoveDataLink(idLista_);
    lista_ = source;
    // Scroll events of the list are ignored, so moving its cursor, as Locate() does, does not
    // reload the rows through one.
    idLista_ = lista_ ? lista_->AddDataLink([this](TDataEvent e, TField*) {
        if (e == TDataEvent::deDataSetChange || e == TDataEvent::deLayoutChange) {
            carregaLista();
            // A list just opened stands on the key shown, as a choice would have left it.
            if (e == TDataEvent::deLayoutChange)
                acompanhaChave();
        } else if (e == TDataEvent::deDataSetDestroy) {
            lista_->RemoveDataLink(idLista_);
            lista_ = nullptr;
        }
    })
                      : 0;
    carregaLista();
}

void TDBLookupComboBox::Refresh()
{
    carregaLista();
}

// Reads every row of the list in place: its cursor does not move.
void TDBLookupComboBox::carregaLista()
{
    // Keys and texts stay in step: item i of the combo has its key in chaves_[i]. With the list
    // closed both end up empty but chave_ is kept, so the row is selected again once the list
    // opens.
    chaves_.clear();
    QStringList textos;
    TDataSet* ds = lista_ ? lista_->DataSet() : nullptr;
    if (ds && ds->Active() && !KeyField.isEmpty() && !ListField.isEmpty() && ds->FindField(KeyField)
        && ds->FindField(ListField)) {
        const TField& chave = ds->FieldByName(KeyField);
        const TField& texto = ds->FieldByName(ListField);
        const int n = ds->RecordCount();
        // Record numbers start at 1. The two field references are taken once and read record i
        // inside the callback.
        for (int i = 1; i <= n; ++i) {
            ds->LeRegistro(i, [&] {
                chaves_ << chave.Value();
                textos << texto.DisplayText();
            });
        }
    }
    TComboBox::SetItems(textos);
    mostraChave();
}

void TDBLookupComboBox::mostraChave()
{
    int indice = -1;
    if (chave_.isValid() && !chave_.isNull()) {
        for (qsizetype i = 0; i < chaves_.size(); ++i) {
            // Keys are compared as text, so a number 5 matches a string "5"; among duplicate keys
            // the first row wins.
            if (chaves_[i].toString() == chave_.toString()) {
                indice = static_cast<int>(i);
                break;
            }
        }
    }
    SetItemIndex(indice);
}

// Moves the list to a key set by code or picked by the user. Unlike acompanhaChave(), it does not
// hold back when the list is being edited. An empty key leaves the cursor where it is.
void TDBLookupComboBox::posicionaLista()
{
    TDataSet* ds = lista_ ? lista_->DataSet() : nullptr;
    if (!ds || !ds->Active() || !chave_.isValid() || chave_.isNull())
        return;
    // A list already on that row does not move again.
    if (ds->State() == TDataSetState::dsBrowse && !ds->IsEmpty() && ds->FindField(KeyField)
        && mesmaChave(ds->FieldByName(KeyField).Value(), chave_))
        return;
    ds->Locate(KeyField, chave_);
}

// Invalid and null variants both count as empty, and two empty keys are equal. So 7 equals "7",
// while null differs from 0.
bool TDBLookupComboBox::mesmaChave(const QVariant& a, const QVariant& b)
{
    const bool nulaA = !a.isValid() || a.isNull();
    const bool nulaB = !b.isValid() || b.isNull();
    return nulaA == nulaB && (nulaA || a.toString() == b.toString());
}

// The list's cursor follows the key that reaches the combo from its field or a new list, so that what the
// screens read of the list's current row is the row shown. A list being edited is left as it is.
void TDBLookupComboBox::acompanhaChave()
{
    TDataSet* ds = lista_ ? lista_->DataSet() : nullptr;
    if (!ds || !ds->Active() || ds->State() != TDataSetState::dsBrowse || !chave_.isValid() || chave_.isNull()
        || !ds->FindField(KeyField))
        return;
    if (!ds->IsEmpty() && mesmaChave(ds->FieldByName(KeyField).Value(), chave_))
        return;
    ds->Locate(KeyField, chave_);
}

// Does not write the bound field. A key that is not in the list is still kept, with no item
// selected.
void TDBLookupComboBox::SetKeyValue(const QVariant& key)
{
    chave_ = key;
    mostraChave();
    posicionaLista();
}

void TDBLookupComboBox::UserChose()
{
    const int i = currentIndex();
    // Taken before Edit(), whose events may change the selection. No selection gives an empty key.
    const QVariant nova = i >= 0 && i < chaves_.size() ? chaves_[i] : QVariant();
    // Without a data source the combo only holds the key and moves the list.
    if (link_.DataSource()) {
        if (!link_.Edit()) {
            mostraChave();
            Abort();
        }
        link_.Field()->SetValue(nova);
    }
    chave_ = nova;
    posicionaLista();
}

// --- date -----------------------------------------------------------------------------------------------

TDBDateEdit::TDBDateEdit(QWidget* parent, const QString& name, TDataSource* source, const QString& field)
    : TDateEdit(parent, name)
    , link_([this] { mostra(); }, [] {})
{
    link_.SetFieldName(field);
    link_.SetDataSource(source);
}

void TDBDateEdit::mostra()
{
    TField* f = link_.Field();
    // SetDate() is also used for display, so the flag keeps UserChanged() from writing the value
    // just read back into the field.
    mostrando_ = true;
    const auto manter = OnChange;
    OnChange = nullptr;
    SetDate(f && !f->IsNull() ? f->AsDateTime().ToQDate() : QDate());
    OnChange = manter;
    mostrando_ = false;
}

void TDBDateEdit::KeyPressStep(QChar& key)
{
    if (altera(key) && !ReadOnly() && !link_.Edit())
        key = QChar();
}

void TDBDateEdit::UserChanged()
{
    if (mostrando_)
        return;
    // Asked again here because a date picked from the calendar does not come through
    // KeyPressStep().
    if (!link_.Edit()) {
        mostra();
        Abort();
    }
    const QDate d = Date();
    // An emptied date clears the field instead of storing a date value.
    if (d.isValid())
        link_.Field()->SetAsDateTime(TDateTime::From(d));
    else
        link_.Field()->Clear();
}

// --- navigator ------------------------------------------------------------------------------------------

TDBNavigator::TDBNavigator(QWidget* parent, const QString& name, TDataSource* source)
    : TPanel(parent, name)
    , fonte_(source)
    , inserir_(new TSpeedButton(this, name + QStringLiteral("Insert")))
    , excluir_(new TSpeedButton(this, name + QStringLiteral("Delete")))
{
    inserir_->SetIcon(QStyle::SP_FileDialogNewFolder);
    inserir_->setToolTip(QStringLiteral("Inserir registro"));
    excluir_->SetIcon(QStyle::SP_TrashIcon);
    excluir_->setToolTip(QStringLiteral("Excluir registro"));
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(inserir_);
    linha->addWidget(excluir_);
    // The dataset is looked up at each click, so the buttons act on whatever the source is
    // attached to then.
    inserir_->OnClick = [this] {
        if (fonte_ && fonte_->DataSet())
            fonte_->DataSet()->Insert();
    };
    excluir_->OnClick = [this] {
        TDataSet* ds = fonte_ ? fonte_->DataSet() : nullptr;
        // Delete() needs a current row, so a closed or empty dataset makes the click do nothing.
        if (ds && ds->Active() && !ds->IsEmpty())
            ds->Delete();
    };
}

} // namespace karvo

/*
 * Edits, inserts, deletes or shows one record of a query that the caller owns, in a modal form.
 * NovoRegistro, AlteraRegistro and ConsultaRegistro store the query in MainTable, prepare the
 * buttons and show the form; ExcluiRegistro works without showing it. Saving goes through Grava,
 * which posts, applies the cached updates, runs the OnCommit hook and commits, and on failure
 * rolls back and takes the record up again. FormClose decides whether pending changes are saved,
 * dropped or keep the form open. The read-only lock is requested by AlteraRegistro, set by
 * FormActivate and undone by desfazTrava, with SavedObjectsCount above zero meaning that it is in
 * place.
 */
#include "shell/detailgrid.h"

#include "platform/data/database.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/layout.h"
#include "platform/grid/grid.h"
#include "shell/banco.h"
#include "shell/bases.h"

#include <QtWidgets/QBoxLayout>

namespace karvo {

TF_DetailGrid5::TF_DetailGrid5(QWidget* owner, const QString& name)
    : TForm(owner, name)
    , Panel_ToolBar(new TPanel(this, QStringLiteral("Panel_ToolBar")))
    , ToolBar1(new TToolBar(Panel_ToolBar, QStringLiteral("ToolBar1")))
    , B_Novo(new TSpeedButton(ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo")))
    , B_Grava(new TSpeedButton(ToolBar1, QStringLiteral("B_Grava"), QStringLiteral("&Grava")))
    , B_Sair(new TSpeedButton(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair")))
    , PopupMenu1(new TPopupMenu(this, QStringLiteral("PopupMenu1")))
    , PopupMenu2(new TPopupMenu(this, QStringLiteral("PopupMenu2")))
{
    SetCaption(QStringLiteral("F_DetailGrid5"));
    KeyPreview = true;
    B_Novo->SetHint(QStringLiteral("Gravar e inserir um registro"));
    B_Grava->SetHint(QStringLiteral("Gravar e fechar a tela"));
    B_Sair->SetHint(QStringLiteral("Fechar a janela"));
    B_Sair->WritesTypedText = false; // leaving writes through the close question, or drops what was typed
    B_Novo->SetIcon(QStyle::SP_FileIcon);
    B_Grava->SetIcon(QStyle::SP_DialogSaveButton);
    B_Sair->SetIcon(QStyle::SP_DialogCloseButton);
    ToolBar1->Add(B_Novo);
    ToolBar1->Add(B_Grava);
    ToolBar1->AddDivider();
    ToolBar1->Add(B_Sair);
    ToolBar1->AddStretch();
    Panel_ToolBar->SetColor(Qt::white);
    auto* barra = new QVBoxLayout(Panel_ToolBar);
    barra->setContentsMargins(0, 0, 0, 0);
    barra->addWidget(ToolBar1);

    Novo1 = PopupMenu1->Add(
        QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert), [this] { Novo1Click(); });
    Grava1 = PopupMenu1->Add(QStringLiteral("Grava1"), QStringLiteral("&Grava"),
        QKeySequence(Qt::ControlModifier | Qt::Key_S), [this] { Grava1Click(); });
    PopupMenu1->AddSeparator();
    Sair1 = PopupMenu1->Add(
        QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape), [this] { Sair1Click(); });
    // These three items get no handler here; while the lock is set, FormActivate enables them by
    // the user's rights instead of simply disabling them.
    Adiciona1 = PopupMenu2->Add(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert));
    Modifica1 = PopupMenu2->Add(QStringLiteral("Modifica1"), QStringLiteral("&Modifica"), QKeySequence(Qt::Key_Return));
    Exclui1 = PopupMenu2->Add(
        QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::ControlModifier | Qt::Key_Delete));
    PopupMenu = PopupMenu1;

    B_Novo->OnClick = [this] { B_NovoClick(); };
    B_Grava->OnClick = [this] { B_GravaClick(); };
    B_Sair->OnClick = [this] { B_SairClick(); };
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](TCloseAction& a) { FormClose(a); };
    OnKeyPress = [this](QChar& key) { FormKeyPress(key); };
    cliente_ = new TPanel(this, QStringLiteral("Panel_Client"));
    SetContent(Column{Panel_ToolBar, Grow{cliente_}});
    FormCreate();
}

QString TF_DetailGrid5::IDS_0()
{
    switch (forms::IdiomaAtual()) {
    case 2:
        return QStringLiteral("Desea borrar el registro?");
    case 3:
        return QStringLiteral("Do you delete record?");
    default:
        return QStringLiteral("Deseja excluir registro?");
    }
}

QString TF_DetailGrid5::IDS_1()
{
    switch (forms::IdiomaAtual()) {
    case 2:
        return QStringLiteral("Desea gravar el registro?");
    case 3:
        return QStringLiteral("Do you save record?");
    default:
        return QStringLiteral("Dados alterados. Deseja gravar o registro?");
    }
}

void TF_DetailGrid5::SetClient(const layout::Item& content)
{
    cliente_->SetContent(content);
}

void TF_DetailGrid5::FormCreate()
{
    // Grava and ExcluiRegistro call OnCommit without testing it, and calling an empty
    // std::function throws. Whoever replaces the hook must therefore leave something callable in
    // it.
    OnCommit = [](int) {};
    OnCancel = [] {};
    FirstTabField = ActiveControl();
}

void TF_DetailGrid5::FormShow()
{
    if (FirstTabField && FirstTabField->CanFocus())
        FirstTabField->SetFocus();
}

// The flags are refusals: true means that the right is lacking. NovoRegistro and AlteraRegistro
// read them again at each call, so a changed right counts from the next showing.
void TF_DetailGrid5::leDireitos()
{
    const Direitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

// Slot 0 belongs to the form's OnShow and FormActivate sets the count to 1 before calling this, so
// components fill slots 1 to 512. The 513th component goes to the overflow list and the count
// stays at 513.
void TF_DetailGrid5::salva(QObject* o, const QString& classe, bool enabled, bool readOnly)
{
    TSavedObject s{o, classe, enabled, readOnly, {}};
    if (SavedObjectsCount < static_cast<int>(SavedObjects.size()))
        SavedObjects[static_cast<size_t>(SavedObjectsCount++)] = std::move(s);
    else
        excedentes_.push_back(std::move(s));
}

void TF_DetailGrid5::desfazTrava()
{
    OnShow = SavedObjects[0].OnShow;
    auto devolve = [](const TSavedObject& s) {
        // The guarded pointer is null when the component was destroyed after being saved. The
        // class text selects the static cast below, so salva must be given the name that matches
        // the object's real type.
        if (!s.SavedObject)
            return;
        if (s.SavedClass == QLatin1String("TSpeedButton"))
            static_cast<TSpeedButton*>(s.SavedObject.data())->SetEnabled(s.Enabled);
        else if (s.SavedClass == QLatin1String("TMenuItem"))
            static_cast<TMenuItem*>(s.SavedObject.data())->SetEnabled(s.Enabled);
        else if (s.SavedClass == QLatin1String("TDBGrid"))
            static_cast<TDBGrid*>(s.SavedObject.data())->setReadOnly(s.ReadOnly);
    };
    for (int i = 1; i < SavedObjectsCount; ++i)
        devolve(SavedObjects[static_cast<size_t>(i)]);
    for (const TSavedObject& s : excedentes_)
        devolve(s);
    // A count of zero marks the form as unlocked, so the next lock saves the states afresh. Slot 0
    // is not erased, and AlteraRegistro can still read OnShow from it.
    excedentes_.clear();
    SavedObjectsCount = 0;
    SaveObjectsNow = SaveObjectsIns = SaveObjectsUpd = SaveObjectsDel = false;
}

void TF_DetailGrid5::NovoRegistro(TQuery& MTable)
{
    MainTable = &MTable;
    leDireitos();
    // A lock left by an earlier edit is undone before the two buttons are set, because undoing it
    // writes the saved states back over them.
    if (SavedObjectsCount > 0)
        desfazTrava();
    // Without the insert right no new record may be started here either.
    B_Novo->SetEnabled(!NO_Insert);
    Novo1->SetEnabled(!NO_Insert);
    Novo();
    ShowModal();
    // The form can close with the record still being typed, for instance through the exit of
    // FormClose for a user without the update right. Cancelling here returns the caller's query to
    // browsing.
    const auto s = MainTable->State();
    if (s == TDataSetState::dsInsert || s == TDataSetState::dsEdit)
        MainTable->Cancel();
}

void TF_DetailGrid5::AlteraRegistro(TQuery& MTable)
{
    MainTable = &MTable;
    leDireitos();
    // An earlier lock emptied OnShow, so the saved handler is put back for this showing.
    if (!OnShow)
        OnShow = SavedObjects[0].OnShow;
    // Nothing is locked yet: these flags only ask FormActivate to do it, and it clears them once
    // it has.
    SaveObjectsNow = NO_Update;
    SaveObjectsIns = NO_Insert;
    SaveObjectsUpd = NO_Update;
    SaveObjectsDel = NO_Delete;
    // While a lock is in place it governs these buttons, and enabling them here would open a way
    // around it.
    if (SavedObjectsCount == 0) {
        B_Novo->SetEnabled(!NO_Insert);
        Novo1->SetEnabled(!NO_Insert);
    }
    Altera();
    ShowModal();
    const auto s = MainTable->State();
    if (s == TDataSetState::dsInsert || s == TDataSetState::dsEdit)
        MainTable->Cancel();
}

void TF_DetailGrid5::FormActivate()
{
    // Later activations of the same showing, such as the return from another window, find the flag
    // cleared and change nothing.
    if (!SaveObjectsNow)
        return;
    // A lock still in place keeps the states saved the first time: those are the ones to give back.
    const bool jaSalvo = SavedObjectsCount > 0;
    if (!jaSalvo) {
        SavedObjects[0] = TSavedObject{};
        SavedObjects[0].OnShow = OnShow;
        SavedObjectsCount = 1;
    }
    OnShow = nullptr;
    for (QObject* o : Components()) {
        if (auto* b = dynamic_cast<TSpeedButton*>(o)) {
            // The exit button and its menu item stay usable, or a locked form would offer neither
            // way out.
            if (b == B_Sair)
                continue;
            if (!jaSalvo)
                salva(b, QStringLiteral("TSpeedButton"), b->Enabled(), false);
            b->SetEnabled(false);
        } else if (auto* m = dynamic_cast<TMenuItem*>(o)) {
            if (m == Sair1 || m->IsSeparator())
                continue;
            if (!jaSalvo)
                salva(m, QStringLiteral("TMenuItem"), m->Enabled(), false);
            m->SetEnabled(false);
            // These run after the item above is disabled, so on the last pass the rights decide.
            // With only the update right lacking, Adiciona1 and Exclui1 end enabled and Modifica1
            // disabled.
            Adiciona1->SetEnabled(!SaveObjectsIns);
            Modifica1->SetEnabled(!SaveObjectsUpd);
            Exclui1->SetEnabled(!SaveObjectsDel);
        }
    }
    // Grids are searched for at any depth below the form. Only their read-only flag changes, and
    // it is the only thing desfazTrava gives back to them.
    for (TDBGrid* g : findChildren<TDBGrid*>()) {
        if (!jaSalvo)
            salva(g, QStringLiteral("TDBGrid"), g->isEnabled(), g->readOnly());
        g->setReadOnly(true);
    }
    SaveObjectsNow = SaveObjectsIns = SaveObjectsUpd = SaveObjectsDel = false;
}

void TF_DetailGrid5::ConsultaRegistro(TQuery& MTable)
{
    MainTable = &MTable;
    // Each of the four gets its own state back, also when the showing fails.
    struct Devolve {
        TF_DetailGrid5& f;
        bool grava, novo, grava1, novo1;
        ~Devolve()
        {
            f.B_Grava->SetEnabled(grava);
            f.B_Novo->SetEnabled(novo);
            f.Grava1->SetEnabled(grava1);
            f.Novo1->SetEnabled(novo1);
        }
    } devolve{*this, B_Grava->Enabled(), B_Novo->Enabled(), Grava1->Enabled(), Novo1->Enabled()};
    // The initializer of devolve has already read the four states, so disabling must come after
    // it.
    B_Grava->SetEnabled(false);
    B_Novo->SetEnabled(false);
    Grava1->SetEnabled(false);
    Novo1->SetEnabled(false);
    ShowModal();
}

void TF_DetailGrid5::ExcluiRegistro(TQuery& MTable, bool Pergunta, int& Retorno)
{
    // When the question is not asked, the caller's own value in Retorno decides; anything but
    // mrYes leaves the record alone.
    if (Pergunta)
        Retorno = MessageDlg(IDS_0(), mtConfirmation, {mbYes, mbNo});
    if (Retorno != mrYes)
        return;
    MainTable = &MTable;
    TDatabase& banco = MainTable->Database();
    // A transaction already open is joined, not nested, and the commit or rollback below then ends
    // the caller's work as well.
    if (!banco.InTransaction())
        banco.StartTransaction();
    try {
        MainTable->Delete();
        MainTable->ApplyUpdates();
        // The hook runs between the applied updates and the commit, so the descendant's statements
        // stand or fall with the record. It receives 1 for a delete and 0 for a save from Grava.
        OnCommit(1);
        if (banco.InTransaction())
            banco.Commit();
    } catch (...) {
        if (banco.InTransaction())
            banco.Rollback();
        // The deletion still waiting in the cache is dropped too, so that a later save does not
        // send it again.
        Cancela();
        throw;
    }
    // The cache is settled only after the database has committed; a failed commit still finds the
    // pending change there.
    MainTable->CommitUpdates();
}

void TF_DetailGrid5::Grava()
{
    TDatabase& banco = MainTable->Database();
    if (!banco.InTransaction())
        banco.StartTransaction();
    // State and bookmark are taken before Post, which ends the editing state; retomaRegistro needs
    // both to recognise the record after a failure.
    const TDataSetState estado = MainTable->State();
    const TBookmark registro = MainTable->GetBookmark();
    try {
        if (estado == TDataSetState::dsEdit || estado == TDataSetState::dsInsert)
            MainTable->Post();
        MainTable->ApplyUpdates();
        OnCommit(0);
        if (banco.InTransaction())
            banco.Commit();
    } catch (...) {
        if (banco.InTransaction())
            banco.Rollback();
        // A second failure while taking up the record is swallowed, so the user gets the error
        // that stopped the save.
        try {
            retomaRegistro(estado, registro);
        } catch (...) {
        }
        throw;
    }
    MainTable->CommitUpdates();
}

void TF_DetailGrid5::retomaRegistro(TDataSetState estado, TBookmark registro)
{
    // A refusal before the post keeps the record as it was typed.
    const TDataSetState agora = MainTable->State();
    if (agora == TDataSetState::dsEdit || agora == TDataSetState::dsInsert)
        return;
    // A check of the save that abandoned the record (cancelled it) is obeyed: no other record is taken up.
    if (registro == 0 || MainTable->GetBookmark() != registro)
        return;
    // The same record, but with no change pending: its typed values are gone, and there is nothing
    // to take up.
    if (estado == TDataSetState::dsEdit && MainTable->UpdateStatus() == TUpdateStatus::usUnmodified)
        return;
    // The typed values stay for the user to correct and save again; a new record the database does not
    // hold after the rollback is a new record again.
    if (!MainTable->RetomaInsercao())
        MainTable->Edit();
}

bool TF_DetailGrid5::registroAbandonado() const
{
    const TDataSetState s = MainTable->State();
    return s != TDataSetState::dsEdit && s != TDataSetState::dsInsert && !MainTable->UpdatesPending();
}

void TF_DetailGrid5::Cancela()
{
    MainTable->CancelUpdates();
}

void TF_DetailGrid5::Novo()
{
    // A new record whose own handlers fail (its number, its first rows) is not left half made on the screen:
    // the next save or insert would post it.
    try {
        MainTable->Insert();
    } catch (...) {
        if (MainTable->State() == TDataSetState::dsInsert)
            MainTable->Cancel();
        throw;
    }
}

void TF_DetailGrid5::Altera()
{
    MainTable->Edit();
}

// Makes the focused control finish its exit work before a save or close. A failing exit handler
// throws through here, so B_GravaClick reaches neither Grava nor Close.
void TF_DetailGrid5::ExecutaOnExit()
{
    TControl* c = ActiveControl();
    auto* edit = dynamic_cast<TDBEdit*>(c);
    if (!edit) {
        SetActiveControl(nullptr);
        if (c && c->CanFocus())
            c->SetFocus();
        return;
    }
    // The handler is detached during the focus change and called by hand below. It therefore runs
    // once, and its exception reaches this method's caller; both paths attach it again.
    TNotifyEvent saida = edit->OnExit;
    edit->OnExit = nullptr;
    try {
        SetActiveControl(nullptr);
        if (saida)
            saida();
    } catch (...) {
        edit->OnExit = saida;
        // A failure to return the focus must not take the place of the handler's own error.
        try {
            if (edit->CanFocus())
                edit->SetFocus();
        } catch (...) {
        }
        throw;
    }
    edit->OnExit = saida;
    if (edit->CanFocus())
        edit->SetFocus();
}

void TF_DetailGrid5::CliqueTitulo(TGridColumn* column)
{
    OrdenaPelaColuna(column, QuemOrdena::Detalhe);
}

void TF_DetailGrid5::FormClose(TCloseAction& action)
{
    if (!MainTable || NO_Update)
        return;
    // A check that abandons the record on the way out (the pending exit, or the save chosen below) leaves
    // nothing to keep: the form closes. Any other failure keeps it open.
    auto abandona = [this](const std::function<void()>& passo) {
        // Answers true when the step failed because the record was given up, and false when it
        // succeeded; other failures pass on and leave the form open.
        try {
            passo();
        } catch (...) {
            if (!registroAbandonado())
                throw;
            return true;
        }
        return false;
    };
    const auto s = MainTable->State();
    if ((s == TDataSetState::dsEdit || s == TDataSetState::dsInsert) && abandona([this] { ExecutaOnExit(); }))
        return;
    // The exit handler above may itself change a field, so pending changes are looked for only
    // after it has run. Without cached updates there is no question.
    if (MainTable->CachedUpdates() && (MainTable->UpdatesPending() || RegistroAlterado(MainTable))) {
        switch (MessageDlg(IDS_1(), mtConfirmation, {mbYes, mbNo, mbCancel})) {
        case mrYes:
            // If the save fails with the record still held, the exception leaves this method and
            // interrupts the closing.
            abandona([this] { Grava(); });
            break;
        case mrNo:
            Cancela();
            break;
        // Cancel, or any answer other than yes and no, keeps the form open with the changes
        // untouched.
        default:
            action = caNone;
            break;
        }
    }
}

void TF_DetailGrid5::FormKeyPress(QChar& key)
{
    EnterPassaAoProximo(*this, key, true, false);
}

void TF_DetailGrid5::B_GravaClick()
{
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::B_NovoClick()
{
    // The order protects the typed record: if its exit handler or its save fails, no new one is
    // started.
    ExecutaOnExit();
    Grava();
    Novo();
    // OnShow is run again for the new record; FormShow, for one, returns the focus to the first
    // field. It is null while the form is locked.
    if (OnShow)
        OnShow();
}

void TF_DetailGrid5::B_SairClick()
{
    Close();
}

} // namespace karvo

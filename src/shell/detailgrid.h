#pragma once
// The record editor base: the modal editor of one record of a caller's cached-updates query. It saves in
// a transaction with a hook for the descendant's own statements, asks before losing changes, and locks
// itself read-only for a user without the update right.

#include "platform/data/query.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "shell/direitos.h"

#include <array>

namespace karvo {

class TDBGrid;
class TGridColumn;

// One component parked by the read-only lock, with what it had before.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    TNotifyEvent OnShow;
};

class TF_DetailGrid5 : public TForm {
public:
    explicit TF_DetailGrid5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_DetailGrid5"));

    TPanel* Panel_ToolBar;
    TToolBar* ToolBar1;
    TSpeedButton* B_Novo;
    TSpeedButton* B_Grava;
    TSpeedButton* B_Sair;
    TPopupMenu* PopupMenu1;
    TMenuItem* Novo1;
    TMenuItem* Grava1;
    TMenuItem* Sair1;
    TPopupMenu* PopupMenu2;
    TMenuItem* Adiciona1;
    TMenuItem* Modifica1;
    TMenuItem* Exclui1;

    TQuery* MainTable = nullptr;
    TControl* FirstTabField = nullptr;
    std::function<void(int)> OnCommit;
    TNotifyEvent OnCancel;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // "Deseja excluir registro?" and "Dados alterados. Deseja gravar o registro?" in the session's language.
    static QString IDS_0();
    static QString IDS_1();

    void NovoRegistro(TQuery& MTable);
    void AlteraRegistro(TQuery& MTable);
    // Retorno: the answer when not asking (mrYes deletes); set to the answer when asking.
    void ExcluiRegistro(TQuery& MTable, bool Pergunta, int& Retorno);
    void ConsultaRegistro(TQuery& MTable);
    void Grava();
    void Cancela();
    void Novo();
    void Altera();
    void ExecutaOnExit();
    void CliqueTitulo(TGridColumn* column);

    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose(TCloseAction& action);
    void FormKeyPress(QChar& key);
    void B_GravaClick();
    void B_NovoClick();
    void B_SairClick();
    void Grava1Click() { B_Grava->Click(); }
    void Novo1Click() { B_Novo->Click(); }
    void Sair1Click() { B_Sair->Click(); }

    // Lays out the tool bar on top and the editor's own content below.
    void SetClient(const layout::Item& content);

private:
    TPanel* cliente_ = nullptr;
    void leDireitos();
    // After a failed save: the record being saved is taken up again as it was typed.
    void retomaRegistro(TDataSetState estado, TBookmark registro);
    // Nothing is being edited and nothing waits to be written: the record was given up.
    bool registroAbandonado() const;
    void desfazTrava();
    void salva(QObject* o, const QString& classe, bool enabled, bool readOnly);

    std::array<TSavedObject, 513> SavedObjects;
    // Components beyond the 512 slots, locked and given back the same way.
    std::vector<TSavedObject> excedentes_;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    bool SaveObjectsIns = false;
    bool SaveObjectsUpd = false;
    bool SaveObjectsDel = false;
};

} // namespace karvo

#pragma once
// The list base: a main query shown in a grid, a tool bar enabled by the user's rights, sorting by a
// title click, a criteria filter kept while the screen is open, and a printed listing of its grid.

#include "platform/data/query.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/grid/grid.h"
#include "shell/direitos.h"

#include <functional>
#include <memory>

namespace karvo {

class TF_FiltroGlobal2;
class TReport;

// What the list asks of the listing report: the grid to list and its title.
struct PedidoDeListagem {
    TDBGrid* grid = nullptr;
    TGridView* view = nullptr;
    bool banded = false;
    QString titulo;
};
// Builds the listing report of the grid, shows its preview and frees it.
extern std::function<void(const PedidoDeListagem&)> MostraListagem;

class TF_EntryGrid5 : public TForm {
public:
    explicit TF_EntryGrid5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_EntryGrid5"));
    ~TF_EntryGrid5() override;

    TPanel* Template_Panel1;
    TPanel* Panel_ToolBar;
    TToolBar* ToolBar1;
    TSpeedButton* B_Novo;
    TSpeedButton* B_Altera;
    TSpeedButton* B_Exclui;
    TSpeedButton* B_Localiza;
    TSpeedButton* B_Pesquisa_Principal;
    TSpeedButton* B_Filtro;
    TSpeedButton* B_Print;
    TSpeedButton* B_Sair;
    TPopupMenu* PopupMenu1;
    TMenuItem* Novo1;
    TMenuItem* Altera1;
    TMenuItem* Exclui1;
    TMenuItem* Filtro1;
    TMenuItem* Imprime1;
    TMenuItem* Sair1;

    TQuery MainTable{QStringLiteral("MainTable")};
    TUpdateSQL UPD_MainTable{QStringLiteral("UPD_MainTable")};
    TDataSource DS_MainTable{&MainTable};
    TQuery Q_Criterio_Filtro2{QStringLiteral("Q_Criterio_Filtro2")};
    TUpdateSQL Upd_Criterio{QStringLiteral("Upd_Criterio")};

    // The grid that the print button lists: the first one set.
    TDBGrid* Grid = nullptr;
    TGridView* cxGridTV = nullptr;
    TGridView* cxGridBandTV = nullptr;
    TReport* Report = nullptr;
    QStringList ReportFields;

    // "Listagem " in the session's language.
    static QString IDS_0();

    void FormCreate() { }
    void FormShow();
    void FormClose(TCloseAction& action);
    void FormDestroy();
    void FormKeyPress(QChar& key);
    void B_LocalizaClick();
    void B_FiltroClick();
    void B_PrintClick();
    void B_SairClick();
    void B_AlteraClick() { }
    void B_ExcluiClick() { }
    void MainTableAfterOpen();
    void MainTableAfterPost();
    void MainTableAfterDelete();
    void Ativa_Desativa_Botoes();
    void CliqueTitulo(TGridColumn* column);
    void CliqueTituloCxGrid(TGridView* view, TGridColumn* column);

    bool NO_Insert() const { return direitos_.NO_Insert; }
    bool NO_Update() const { return direitos_.NO_Update; }
    bool NO_Delete() const { return direitos_.NO_Delete; }
    // Lays out the tool bar on top and the screen's own content below.
    void SetClient(const layout::Item& content);

private:
    TPanel* cliente_ = nullptr;
    Direitos direitos_;
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
};

// Copies the five criteria columns of every row from one criteria table into another, emptied first.
void CopiaCriterios(TDataSet& de, TDataSet& para);

} // namespace karvo

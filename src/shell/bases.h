#pragma once
// The dialog bases: a white tool bar on top, Esc to close, Enter to move to the next field.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/layout.h"
#include "platform/forms/menu.h"
#include "shell/marcadores_sql.h"

namespace karvo {

class TGridColumn;
class TQuery;

// The Enter key of the forms: swallowed, and the focus moves to the next control; a data grid moves its
// selected column instead (wrapping from the last to the first) and keeps the key. A memo keeps it when
// `memoKeeps`, a banded grid when `bandedGridKeeps`.
void EnterPassaAoProximo(TForm& form, QChar& key, bool memoKeeps, bool bandedGridKeeps);

// The query behind a grid column, or null.
TQuery* QueryDaColuna(const TGridColumn* column);
// Sorts the column's query by its field by the marker-line rule of `quem`, and reopens it.
void OrdenaPelaColuna(const TGridColumn* column, QuemOrdena quem, const QString& direcao = {});

class TF_Global_Form5 : public TForm {
public:
    explicit TF_Global_Form5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Global_Form5"));

    TPanel* Panel_ToolBar;
    TPanel* Panel_TopToolBar;
    TToolBar* ToolBar1;
    TPanel* Panel_Separator_1;
    TBevel* Bevel_Panel;

    // The tool bar on top, the form's own content below it.
    void SetClient(const layout::Item& content);

private:
    TPanel* cliente_ = nullptr;
};

class TF_Single_Form5 : public TF_Global_Form5 {
public:
    explicit TF_Single_Form5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Single_Form5"));

    TSpeedButton* B_Sair;
    TPopupMenu* PopupMenu3;
    TMenuItem* Sair1;

    void FormCreate();
    void FormShow() { }
    void FormDestroy() { }
    void FormKeyPress(QChar& key);
    void B_SairClick();
    void Sair1Click();
};

class TF_Consult_Form5 : public TF_Single_Form5 {
public:
    explicit TF_Consult_Form5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Consult_Form5"));

    TSpeedButton* B_Localiza;
    TSpeedButton* b_detalhe;
    TSpeedButton* b_imprime;
    TSpeedButton* b_grafico;

    void B_LocalizaClick();
    void CliqueTitulo(TGridColumn* column);
};

// The OK/Cancel dialog base of the confirmation logins.
class TFilter : public TForm {
public:
    explicit TFilter(QWidget* owner = nullptr, const QString& name = QStringLiteral("Filter"));

    TPanel* Panel_ToolBar;
    TToolBar* ToolBar1;
    TSpeedButton* B_OK;
    TSpeedButton* B_Cancela;

    void B_OKClick();
    void B_CancelaClick();
    void FormKeyPress(QChar& key);
    void SetClient(const layout::Item& content);

private:
    TPanel* cliente_ = nullptr;
};

} // namespace karvo

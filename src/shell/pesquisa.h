#pragma once
// The shared pick list: the caller's SELECT is wrapped, its rows shown in a grid, narrowed by a word on
// a chosen column and sorted by a title click; the chosen row's column is returned. The four dialog
// generations are one implementation with their few differences as settings.

#include "platform/data/query.h"
#include "platform/forms/controls.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"

#include <memory>
#include <utility>
#include <vector>

namespace karvo {

enum pgStyle { pgSingle, pgWordSearch };

// Values for the parameters of the caller's statement, by name.
using ValoresPesquisa = std::vector<std::pair<QString, QVariant>>;

class TPesquisaGlobalBase : public TForm {
public:
    TPanel* Panel1;
    TComboBox* ComboBox1;
    TComboBox* ComboBox2;
    TEdit* Word_Search;
    TRadioButton* RadioMaiuscula;
    TRadioButton* RadioMinuscula;
    TRadioButton* RadioIdentico;
    TDBGrid* DBGrid1;
    TToolBar* ToolBar2;
    TSpeedButton* B_OK;
    TSpeedButton* B_Cancela;
    TSpeedButton* B_Localiza; // "&Pesquisar" (B_Pesquisa) in the older dialog
    TSpeedButton* B_Tabela;
    TPopupMenu* PopupMenu1;
    TMenuItem* Pesquisar1;
    TMenuItem* OK1;
    TMenuItem* Cancela1;
    TPopupMenu* PopupMenu2;
    TMenuItem* Localizar1;
    TQuery Query{QStringLiteral("Query")};
    TDataSource DataSource1{&Query};

    int ResultField = 0;
    bool WordSearch = false;
    TForm* TableForm = nullptr;

    // The condition after the field expression; the value goes in the parameter it names.
    QString Predicado(const QString& operador, const QString& valor);
    // The value bound for the last Predicado.
    QVariant ValorDoPredicado() const { return valorPredicado_; }

    void FormShow();
    void B_LocalizaClick();
    void B_OKClick() { SetModalResult(mrOk); }
    void B_CancelaClick() { SetModalResult(mrCancel); }
    void QueryAfterOpen();
    void DBGrid1TitleClick(TGridColumn* column);
    void B_SairClick() { Close(); }
    // Closes the form like B_SairClick; bound to no control, for a descendant or a host that adds one.
    void B_SairClick2() { Close(); }
    void Word_SearchChange();
    void Word_SearchKeyDown(int& key, Qt::KeyboardModifiers shift);
    void Localizar1Click();
    void Pesquisar1Click() { B_Localiza->Click(); }
    void OK1Click() { B_OK->Click(); }
    void Cancela1Click() { B_Cancela->Click(); }

protected:
    struct Geracao {
        QStringList operadores;
        bool ordena = true;        // OrderField and ROWID handling
        bool umaLinhaFecha = true; // a search that finds one row returns it
        bool localizaSoComTexto = true;
        bool enterNaGradeConfirma = false;
        QString botaoPesquisa = QStringLiteral("&Localizar");
    };
    TPesquisaGlobalBase(QWidget* owner, const QString& name, Geracao geracao);
    ~TPesquisaGlobalBase() override;

    QVariant Abre(const QString& sql, int resultField, int defaultField, int defaultOperator, pgStyle style,
        const QString& orderField, const ValoresPesquisa& valores);

    Geracao geracao_;

private:
    void montaColunas();
    std::unique_ptr<DataSetSource> fonte_;
    QVariant valorPredicado_;
};

// The dialog every screen uses.
class TF_PesquisaGlobal5 : public TPesquisaGlobalBase {
public:
    explicit TF_PesquisaGlobal5(QWidget* owner = nullptr);
    // `resultField` and `defaultField`, `defaultOperator` are 1-based; Null when the user cancels.
    QVariant Open(const QString& sql, int resultField, int defaultField, int defaultOperator, pgStyle style,
        const QString& orderField = {}, const ValoresPesquisa& valores = {});
};

// Its twin; the caller's connection is the module's database.
class TF_PesquisaGlobalXE : public TPesquisaGlobalBase {
public:
    explicit TF_PesquisaGlobalXE(QWidget* owner = nullptr);
    QVariant Open(const QString& sql, int resultField, int defaultField, int defaultOperator, pgStyle style,
        const QString& orderField = {}, const ValoresPesquisa& valores = {});
};

// The older dialog: no sort field, its own operator order, a search button always enabled.
class TF_PesquisaGlobal2 : public TPesquisaGlobalBase {
public:
    explicit TF_PesquisaGlobal2(QWidget* owner = nullptr);
    QVariant Open(const QString& sql, int resultField, int defaultField, int defaultOperator, pgStyle style,
        const ValoresPesquisa& valores = {});
};

// The oldest: the caller writes the whole statement with a :WordSearch parameter.
class TF_PesquisaGlobal : public TPesquisaGlobalBase {
public:
    explicit TF_PesquisaGlobal(QWidget* owner = nullptr);
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TRadioButton* RadioButton3;
    // The caller sets Query's SQL, ResultField and WordSearch first.
    QVariant Open();
    // Column `index` (1-based) of the chosen row.
    QVariant GetResults(int index) const;
    void B_PesquisaClick();
    void CliqueTitulo(TGridColumn* column);

private:
    void ligaPalavra();
    QVariantList resultados_;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobalXE* F_PesquisaGlobalXE;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal* F_PesquisaGlobal;

} // namespace karvo

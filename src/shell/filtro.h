#pragma once
// The criteria filter: rows of connector, field, operator and values rewrite a list's query between its
// marker lines. The new text is tried on a scratch query first; only a text the server accepts is put in
// place, and every typed value reaches the server as a bound parameter.

#include "platform/data/query.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/form.h"

#include <array>

namespace karvo {

// The in-memory criteria table: five text columns, never any row from the server.
extern const char* const kSqlCriterios;
// Cached updates over update statements that are only comments: rows live in memory alone.
void PreparaCriterios(TQuery& criterios, TUpdateSQL& escrita);

// Eight rows of the criteria table on screen; the current row is edited with the data-aware controls,
// the others show their values and a click makes them current.
class TCriteriosGrid : public TPanel {
public:
    TCriteriosGrid(QWidget* parent, const QString& name, TDataSource* source);
    ~TCriteriosGrid() override;
    static constexpr int kLinhas = 8;

    TDBComboBox* DBComboBox3; // CONECTOR
    TDBComboBox* DBComboBox1; // CAMPO
    TDBComboBox* DBComboBox2; // OPERADOR
    TDBEdit* DBEdit1;         // VALOR1
    TDBEdit* DBEdit2;         // VALOR2
    // The captions over the columns.
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;

private:
    void atualiza();
    TDataSource* fonte_;
    int id_ = 0;
    int deslocamento_ = 0;
    std::array<std::array<TLabel*, 5>, kLinhas> celulas_{};
    std::array<TControl*, 5> editores_{};
};

class TF_FiltroGlobal2 : public TForm {
public:
    explicit TF_FiltroGlobal2(QWidget* owner = nullptr);
    ~TF_FiltroGlobal2() override;

    TPanel* Panel_ToolBar;
    TToolBar* ToolBar1;
    TSpeedButton* B_OK;
    TSpeedButton* B_Cancela;
    TPanel* Panel2;
    TDBNavigator* DBNavigator1;
    TQuery Q_Criterio{QStringLiteral("Q_Criterio")};
    TUpdateSQL Upd_Criterio{QStringLiteral("Upd_Criterio")};
    TDataSource DS_Criterio{&Q_Criterio};
    TQuery QryTeste{QStringLiteral("QryTeste")};
    TCriteriosGrid* DBCtrlGrid1;

    // True when the last Filtro applied a filter.
    bool OK = false;

    // Shows the dialog and, on OK, filters `MTable`.
    void Filtro(TQuery& MTable);

    void B_OK1Click() { SetModalResult(mrOk); }
    void B_Cancela1Click() { SetModalResult(mrCancel); }
    void Q_CriterioAfterInsert();
    void DBComboBox2Change();
    void DBEdit1Click();
    void DBEdit2Click();

private:
    QString CampoDefault;
    std::vector<std::pair<QString, QVariant>> ParametersValues;
};

} // namespace karvo

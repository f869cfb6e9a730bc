#pragma once
// The postal-code search dialog of TF_CEP: the user types an address, the service lists the postal codes
// that match it, and the chosen one goes through the single-code query, which completes the tables.

#include "loading/postal/cep.h"
#include "platform/data/dataset.h"
#include "platform/forms/controls.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"

#include <QtWidgets/QSpinBox>

namespace karvo {

// A whole number edited with its arrows or typed; without bounds.
class TSpinEdit : public TWidget<QSpinBox> {
public:
    TSpinEdit(QWidget* parent, const QString& name);
    int Value() const { return value(); }
    void SetValue(int v) { setValue(v); }
};

// The rows of the last address search, in memory.
class TEnderecosCep : public TDataSet {
public:
    TEnderecosCep();
    void Recria(const CepStructArray& enderecos);

protected:
    void AbreCursor() override;

private:
    CepStructArray enderecos_;
};

class JanelaCep : public TForm {
public:
    explicit JanelaCep(TF_CEP& cep, QWidget* owner = nullptr);
    ~JanelaCep() override;

    TPanel* Panel1;
    TLabel* Label1;
    TEdit* edtEnd;
    TLabel* Label2;
    TEdit* edtBairro;
    TLabel* Label3;
    TEdit* edtMunic;
    TLabel* Label4;
    TEdit* edtUf;
    TLabel* Label5;
    TSpinEdit* spnLimite;
    TLabel* Label6;
    TToolBar* ToolBar1;
    TSpeedButton* B_OK;
    TSpeedButton* B_Cancela;
    TSpeedButton* B_Localiza;
    TDBGrid* cxGrid1;
    TPopupMenu* PopupMenu1;
    TMenuItem* Pesquisar1;
    TMenuItem* OK1;
    TMenuItem* Cancela1;
    TEnderecosCep CDS;

    void B_LocalizaClick();
    void B_OKClick();
    void B_CancelaClick();
    void cxGrid1DBTableView1DblClick();
    void OK1Click();
    void Pesquisar1Click();
    void Cancela1Click();
    // The postal code of the grid's current row; empty when the search found nothing.
    QString CepEscolhido() const;

private:
    TF_CEP& cep_;
    std::unique_ptr<GridSource> DS;
};

} // namespace karvo

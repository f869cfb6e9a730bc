#pragma once
// The registry query shown to a user: the user picks the state, the registry answers for the caller's tax
// number, the postal code of the answer is confirmed by the postal-code service, and the user chooses
// between the registry's address and the service's one. What the window shows comes from TF_SEFAZ and
// TF_CEP; the window only shows it and passes the user's choice back.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace karvo {

class TF_SEFAZ;

class JanelaSefaz : public TForm {
public:
    explicit JanelaSefaz(TF_SEFAZ& sefaz, QWidget* owner = nullptr);
    ~JanelaSefaz() override;

    TLabel* Label1;
    TComboBox* cmbUF;
    TLabel* LTipoDocumento;
    TEdit* edDocumento;
    TButton* cxButton1;
    TLabel* Label3;
    TLabel* LProgresso;
    TPanel* Panel1;
    TLabel* Label4;
    TLabel* L_nome;
    TLabel* Label5;
    TRadioButton* R_endereco1;
    TLabel* Label6;
    TLabel* L_cep;
    TRadioButton* R_endereco2;
    TButton* b_confirmar;

    void FormShow();
    void cmbUFKeyPress(QChar& key);
    void cxButton1Click();
    void b_confirmarClick();

private:
    void progresso(const QString& texto);
    // No postal-code result to offer: only the registry's address can be chosen.
    void semEnderecoDoCep(const QString& legenda);

    TF_SEFAZ& sefaz_;
};

} // namespace karvo

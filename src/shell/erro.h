#pragma once
// The error window: every error a handler does not catch ends here. The user reads the text the
// database chooses for it; the raw text stays copyable as technical information. Errors of the online
// accounting posting show the list of accounting inconsistencies instead.

#include "platform/data/query.h"
#include "platform/forms/dbgrid.h"
#include "shell/bases.h"

#include <exception>
#include <memory>

namespace karvo {

class TReport;

class TF_Erro : public TForm {
public:
    explicit TF_Erro(QWidget* owner = nullptr);
    ~TF_Erro() override;

    TImage* Image1;
    TImage* Image2;
    TMemo* Memo1;
    TSpeedButton* SpeedButton1;
    TPopupMenu* PopupMenu1;
    TMenuItem* Copiarinformaestcnicas1;
    TMenuItem* Fechar1;

    // The handler of uncaught errors.
    void Translate(const std::exception& e);
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();
    const QString& MensagemTecnica() const { return sMensagemTecnica; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QString sMensagemTecnica;
};

// Lives from the module's load to its release.
extern TF_Erro* F_Erro;

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* owner = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    TQuery Q_Inconsistencia{QStringLiteral("Q_Inconsistencia")};
    TDataSource DS_Inconsistencia{&Q_Inconsistencia};
    TGrid* cxGrid1;
    TSpeedButton* B_Imprime;
    std::unique_ptr<TReport> Relatorio;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate();
    void FormShow();
    void B_ImprimeClick();
    void RelatorioBeforePrint();

private:
    std::unique_ptr<DataSetSource> fonte_;
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

} // namespace karvo

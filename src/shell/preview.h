#pragma once
// The preview window of a report: paging, zoom, printing.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/print/viewer.h"
#include "shell/numedit.h"

namespace karvo {

// Prints a report after the print dialog (printer, page range, printing to a file); false when nothing was
// printed (no page, or the dialog was cancelled). Tests replace the printing itself, which would otherwise wait
// for the dialog; the second form also answers whether the print went ahead.
bool ImprimeRelatorio(TReport& report, QWidget* parent = nullptr);
void SetImpressaoRelatorio(std::function<void(TReport&)> imprime);
void SetImpressaoRelatorioConfirmada(std::function<bool(TReport&)> imprime);

class TF_Preview : public TForm {
public:
    explicit TF_Preview(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Preview"));

    TReportViewer* ppViewer1;
    TPanel* Panel1;
    TLabel* L_Status;
    TToolBar* ToolBar1;
    TSpeedButton* B_Sair;
    TSpeedButton* B_Imprime;
    TGroupBox* Paginacao;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton5;
    TSpeedButton* SpeedButton6;
    TNumEdit* NumEdit1;
    TGroupBox* Zoom;
    TComboBox* ComboZoom;
    TPopupMenu* PopupMenu1;

    // Lays the report out, attaches it and shows the window modally.
    void Execute(TReport& report);

    void FormShow();
    void ComboZoomChange();
    void B_ImprimeClick();
    void NumEdit1Enter();
    void NumEdit1Exit();
    void NumEdit1KeyDown(int& key, Qt::KeyboardModifiers shift);
    void ppViewer1PageChange();
    void ppViewer1StatusChange();

    bool Executed() const { return executed_; }

private:
    void vaiParaPagina();
    bool executed_ = false;
};

} // namespace karvo

#pragma once
// The base of report-parameter dialogs: preview, print and exit on a tool bar, a guard against starting a
// report twice, and the exports of a query or a report to workbooks, CSV and PDF.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "shell/bases.h"

namespace karvo {

class TDataSet;
class TField;
class TQuery;
class TReport;

class TF_Print_Form5 : public TForm {
public:
    explicit TF_Print_Form5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Print_Form5"));

    TToolBar* ToolBar1;
    TSpeedButton* B_Visualiza;
    TSpeedButton* B_Imprime;
    TSpeedButton* B_Exportar;
    TSpeedButton* B_Envia;
    TSpeedButton* B_Sair;

    TQuery* MainTable = nullptr;
    TReport* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;

    // Takes the handlers a descendant bound to B_Visualiza and B_Imprime and runs them through the guard
    // against a second click. Descendants call it once their handlers are bound; the first showing does
    // it for those that did not.
    void FormCreate();
    // The tool bar on top, the descendant's parameters below it.
    void SetClient(const layout::Item& content);
    void FormKeyPress(QChar& key);
    // Empty: a descendant binds its own handlers to the two buttons; B_VisualizaClick is for a descendant
    // that binds none to B_Visualiza.
    void B_VisualizaClick() { }
    void B_ImprimeClick() { }
    void B_SairClick();
    // Closes the form; bound to no control of the base form, for a descendant's own tool button.
    void ToolButton6Click() { Close(); }
    void B_ConfiguraClick();

    // Shows the report in a preview window, modally; the window is released afterwards, also on failure.
    void Preview(QObject* sender, TReport& report);

    void exportar_excel(TDataSet& Q_Registro, const QString& caminho, int NumeroTotalColunas);
    void exportar_excel2(TDataSet& Q_Registro, const QString& caminho);
    void exportar_excel_filtro_fields(TDataSet& Q_Registro, const QString& pFields, const QString& caminho);
    void exportar_csv_filtro_fields(TDataSet& DataSet, const QString& caminho, const QString& pJsonArrayStr);
    void exportar_pdf(TReport& relatorio, const QString& caminho);
    void exportar_relatorio(TDataSet& Q_Registro, TReport& relatorio, int NumeroTotalColunas);
    // Opens a workbook in the desktop's spreadsheet program, or says that none could be started.
    void AbreArquivoPlanilha(const QString& arquivo);

    bool BotaoClicado() const { return botaoClicado_; }

private:
    void executa(const TNotifyEvent& filho);
    void ExecutaVisualizaFilho() { executa(EventoVisualizaFilho); }
    void ExecutaImprimeFilho() { executa(EventoImprimeFilho); }
    void planilha(TDataSet& ds, const QString& arquivo, const std::function<bool(const TField&)>& incluir);
    bool podeSobrescrever(const QString& arquivo);

    TPanel* cliente_ = nullptr;
    bool botaoClicado_ = false;
    bool ligado_ = false;
    TNotifyEvent EventoVisualizaFilho;
    TNotifyEvent EventoImprimeFilho;
};

// The small export dialog over the base's routines: a path, a format (workbook or PDF) and "Salvar".
class TF_RelatorioExportar : public TF_Consult_Form5 {
public:
    explicit TF_RelatorioExportar(
        QWidget* owner = nullptr, const QString& name = QStringLiteral("F_RelatorioExportar"));
    ~TF_RelatorioExportar() override;

    TLabel* Label1;
    TLabel* Label2;
    TEdit* caminho;
    TSpeedButton* b_arquivo;
    TComboBox* cxComboFormaExportar;

    TDataSet* Q_Registro = nullptr;
    TReport* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    void FormShow();
    void b_arquivoClick();
    void B_LocalizaClick();

private:
    TF_Print_Form5* rotinas_; // the export routines
};

} // namespace karvo

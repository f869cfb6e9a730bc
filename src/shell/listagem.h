#pragma once
// The default report frame (company logo, title, issue date and page footer) and the listing built at
// run time from whatever columns a grid shows.

#include "platform/print/report.h"

#include <functional>
#include <optional>

namespace karvo {

class TDBGrid;
class TGridView;

class TF_Relatorio_Default5 : public TReport {
public:
    TF_Relatorio_Default5();

    TReportBand* QRBand2; // page header
    TReportItem* QRLabel1;
    TReportItem* QRImage1;
    TReportItem* QRShape1;
    TReportBand* QRBand4; // page footer
    TReportItem* QRLabel4;
    TReportItem* QRLabel5;
    TReportItem* QRSysData1;
    TReportItem* QRLabel6;
    TReportItem* QRSysData2;
    TReportItem* QRShape2;

    // The logo's "loaded" mark (the image's tag).
    int LogoCarregado = 0;
    // Where the company logo comes from; by default the database helper.
    std::function<std::optional<QImage>()> CarregaLogotipo;

    void QuickRepBeforePrint();
    void QRBand2BeforePrint();

private:
    void carregaLogo();
};

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();

    TReportBand* ColumnHeaderBand1;
    TReportBand* DetailBand1;

    // A data grid: numeric fields right-aligned.
    void CriaRelatorio(TDBGrid& grid);
    // A table view takes every column; a banded view only its visible ones. Text, numbers and dates
    // are right-aligned there.
    void CriaRelatorio(TGridView& view, bool banded);

private:
    void coluna(const QString& titulo, int largura, const QString& campo, bool direita);
    qreal proximaEsquerda_ = 0;
    bool movido_ = false;
};

} // namespace karvo

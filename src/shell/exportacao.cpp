/*
 * Writes the rows a grid shows to an Excel workbook. ExportaGridExcel chains the steps: the file
 * choice, which yields an empty name when the user gives up, then the export, then the
 * confirmation. The export goes through the visible columns and shown rows in grid order and lets
 * one helper decide the type of each data cell. The save dialog can also be used on its own with
 * another filter and extension.
 */
#include "shell/exportacao.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/grid/grid.h"
#include "platform/print/planilha.h"
#include "platform/values/errors.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

namespace karvo {

namespace {

// "A (*.a)|*.A|B (*.b)|*.B" as a file dialog's "A (*.a);;B (*.b)".
QString filtroQt(const QString& filtro)
{
    // The pieces come in pairs of description and pattern, and the even ones are kept, because Qt
    // reads the pattern from the parentheses in the description. A last description without its
    // pattern is dropped.
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < partes.size(); i += 2)
        out << partes[i];
    return out.join(QStringLiteral(";;"));
}

// Picks the cell type from the field's type, so that numbers and dates can be calculated with in
// the workbook. A column bound to no field, and any type not handled here, falls back to the text
// the grid displays.
CelulaPlanilha celula(const TGridView& v, int row, const TGridColumn* c)
{
    const int f = v.fieldOf(c);
    if (f < 0)
        return CelulaPlanilha::DeTexto(v.displayText(row, c));
    const QVariant valor = v.value(row, c);
    // A null stays an empty cell instead of turning into 0 or an invalid date.
    if (!valor.isValid() || valor.isNull())
        return {};
    const QMetaType::Type t = v.source()->fieldType(f);
    if (IsNumericType(t))
        return CelulaPlanilha::DeNumero(valor.toDouble());
    if (t == QMetaType::QDate)
        return CelulaPlanilha::DeData(valor.toDate());
    if (t == QMetaType::QDateTime) {
        const QDateTime d = valor.toDateTime();
        // A date-time at exactly midnight is written as a plain date; 00:00:01 already keeps its
        // time.
        return d.time() == QTime(0, 0) ? CelulaPlanilha::DeData(d.date()) : CelulaPlanilha::DeDataHora(d);
    }
    return CelulaPlanilha::DeTexto(v.displayText(row, c));
}

} // namespace

QString DialogoSalvar(const QString& titulo, const QString& filtro, const QString& extensaoPadrao)
{
    forms::DialogRequest pedido;
    pedido.kind = QStringLiteral("save");
    pedido.caption = titulo;
    pedido.filter = filtro;
    pedido.defaultExtension = extensaoPadrao;
    // An answer from the hook replaces the dialog altogether, and an empty answer counts as
    // cancelled.
    if (auto resposta = forms::AskDialogHook(pedido))
        return resposta->toString();
    QFileDialog d(QApplication::activeWindow(), titulo, QString(), filtroQt(filtro));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setOption(QFileDialog::DontConfirmOverwrite); // the caller asks in its own words
    d.setDefaultSuffix(extensaoPadrao);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().front();
}

void SelecionaArquivoExportacao(QString& arquivo)
{
    arquivo = DialogoSalvar(QStringLiteral("Exportar dados do grid"),
        QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS"), QStringLiteral("Null"));
    if (arquivo.isEmpty())
        return;
    // A name typed without an extension gets the default one, which the export then refuses.
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += QStringLiteral(".Null");
    // Refusing the replacement empties the name, which the caller treats just like a cancelled
    // dialog.
    if (QFileInfo::exists(arquivo)
        && MessageDlg(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), mtConfirmation, {mbYes, mbNo})
            != mrYes)
        arquivo.clear();
}

void ExportaGridParaArquivo(const TGridView& v, const QString& arquivo)
{
    // Upper-casing makes the test ignore case: "vendas.xlsx" gives ".XLSX". Any other extension is
    // refused before the workbook is created.
    const QString ext = QStringLiteral(".") + QFileInfo(arquivo).suffix().toUpper();
    Planilha::Formato formato;
    if (ext == QLatin1String(".XLS"))
        formato = Planilha::Formato::Xls;
    else if (ext == QLatin1String(".XLSX"))
        formato = Planilha::Formato::Xlsx;
    else
        throw Exception(QStringLiteral("Extensão de arquivo não suportada!"));

    try {
        auto p = Planilha::Cria(formato, arquivo, v.name().isEmpty() ? QStringLiteral("Planilha") : v.name());
        const auto colunas = v.visibleColumns();
        std::vector<CelulaPlanilha> linha;
        for (std::size_t i = 0; i < colunas.size(); ++i) {
            linha.push_back(
                CelulaPlanilha::DeTexto(QString(colunas[i]->caption()).replace(QLatin1Char('\r'), QLatin1Char(' '))));
            // Grid widths are in pixels and are divided by 7, with a minimum of 8: 140 pixels
            // become 20, while 35 would give 5 and is raised to 8.
            p->largura(static_cast<int>(i), std::max(8.0, colunas[i]->width() / 7.0));
        }
        // One counter numbers headings, master rows and detail rows alike, so an expanded detail
        // pushes the following masters down and nothing is overwritten.
        int n = 0;
        p->linha(n++, linha);
        for (int row : v.shownRows()) {
            linha.clear();
            for (const TGridColumn* c : colunas)
                linha.push_back(celula(v, row, c));
            p->linha(n++, linha);
            // Details the user expanded go under their master, one column in.
            if (const TGridView* dv = v.detailView(row)) {
                const auto dc = dv->visibleColumns();
                // The single blank cell at the front is what moves the detail one column to the
                // right; it is put back for every detail row below.
                linha.assign(1, {});
                for (const TGridColumn* c : dc)
                    linha.push_back(CelulaPlanilha::DeTexto(c->caption()));
                p->linha(n++, linha);
                for (int dr : dv->shownRows()) {
                    linha.assign(1, {});
                    for (const TGridColumn* c : dc)
                        linha.push_back(celula(*dv, dr, c));
                    p->linha(n++, linha);
                }
            }
        }
        // Closed inside the try, so a failure at this last step is reported like one in the rows.
        p->fecha();
    } catch (const Exception&) {
        // Must come before the std::exception handler, since Exception derives from it and would
        // be wrapped a second time. Other exceptions are converted, so that callers deal with a
        // single type.
        throw;
    } catch (const std::exception& e) {
        throw Exception(QString::fromStdString(e.what()));
    }
}

void ExportaGridExcel(TGrid& grid)
{
    QString arquivo;
    SelecionaArquivoExportacao(arquivo);
    if (arquivo.isEmpty())
        return;
    ExportaGridParaArquivo(*grid.view(), arquivo);
    // Reached only when the export threw nothing.
    MessageDlg(QStringLiteral("Exportação do grid concluída."), mtInformation, {mbOK});
}

} // namespace karvo

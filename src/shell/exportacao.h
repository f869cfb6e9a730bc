#pragma once
// Grid export to Excel workbooks, and the file choice that precedes it.

#include <QtCore/QString>

namespace karvo {

class TGrid;
class TGridView;

// Asks for the workbook to write; empty when cancelled or when an existing file is not to be replaced.
void SelecionaArquivoExportacao(QString& arquivo);
// Exports every shown row of the grid (expanded detail rows under their master) to the chosen .xls or
// .xlsx, with native numbers and dates, then confirms.
void ExportaGridExcel(TGrid& grid);
// The export itself, to a named file whose extension picks the format.
void ExportaGridParaArquivo(const TGridView& view, const QString& arquivo);

// A save dialog: `filtro` as "Descrição (*.ext)|*.EXT|..."; a name typed without an extension gets
// `extensaoPadrao`. Empty when cancelled.
QString DialogoSalvar(const QString& titulo, const QString& filtro, const QString& extensaoPadrao);

} // namespace karvo

/*
 * Gives report screens a common toolbar form and the export routines behind it, which write a
 * dataset to a spreadsheet or CSV file and a report to PDF. On first show the form takes over the
 * click handlers its descendant put on the view and print buttons and runs them behind a guard
 * against overlapping clicks. The spreadsheet exports differ in how they type cells: one infers
 * the type from the text, the other goes by the field type. A second, modal form asks for path and
 * format and passes the work to an instance of the first.
 */
#include "shell/relatorio_base.h"

#include "platform/data/dataset.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/layout.h"
#include "platform/print/planilha.h"
#include "platform/print/report.h"
#include "platform/values/datetime.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"
#include "shell/exportacao.h"
#include "shell/preview.h"

#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>

namespace karvo {

namespace {

// Clears a flag however the scope is left.
struct Limpa {
    // Being a reference, it resets the caller's own flag, on a normal return as well as when an
    // exception passes through.
    bool& flag;
    ~Limpa() { flag = false; }
};

const QString kLinha = QStringLiteral("\r\n");

} // namespace

// The view and print buttons get no handler here; a descendant assigns them before the first show,
// when FormCreate picks them up. The export and send buttons start hidden, so a screen that offers
// them must make them visible.
TF_Print_Form5::TF_Print_Form5(QWidget* owner, const QString& name)
    : TForm(owner, name)
{
    SetCaption(QStringLiteral("Relatorio"));
    KeyPreview = true;
    ToolBar1 = new TToolBar(this, QStringLiteral("ToolBar1"));
    ToolBar1->SetColor(Qt::white);
    B_Visualiza = new TSpeedButton(ToolBar1, QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"));
    B_Visualiza->SetHint(QStringLiteral("Exibir o relatório em vídeo"));
    B_Visualiza->SetIcon(QStyle::SP_FileDialogContentsView);
    B_Imprime = new TSpeedButton(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"));
    B_Imprime->SetIcon(QStyle::SP_FileDialogInfoView);
    B_Imprime->SetHint(QStringLiteral("Imprimir o relatório"));
    B_Exportar = new TSpeedButton(ToolBar1, QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"));
    B_Exportar->SetIcon(QStyle::SP_DialogSaveButton);
    B_Exportar->SetVisible(false);
    B_Envia = new TSpeedButton(ToolBar1, QStringLiteral("B_Envia"), QStringLiteral("&Envia"));
    B_Envia->SetIcon(QStyle::SP_ArrowForward);
    B_Envia->SetHint(QStringLiteral("Enviar E-mail"));
    B_Envia->SetVisible(false);
    B_Sair = new TSpeedButton(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    B_Sair->SetIcon(QStyle::SP_DialogCloseButton);
    B_Sair->SetHint(QStringLiteral("Fechar a janela"));
    for (QWidget* b : {static_cast<QWidget*>(B_Visualiza), static_cast<QWidget*>(B_Imprime),
             static_cast<QWidget*>(B_Exportar), static_cast<QWidget*>(B_Envia), static_cast<QWidget*>(B_Sair)})
        ToolBar1->Add(b);
    ToolBar1->AddStretch();
    // The parameters sit in a panel of their own, so that they keep the margin of every other dialog.
    cliente_ = new TPanel(this, QStringLiteral("Panel_Client"));
    SetContent(layout::Column{ToolBar1, layout::Grow{cliente_}});
    SetClient(layout::Stretch{});
    B_Sair->OnClick = [this] { B_SairClick(); };
    OnKeyPress = [this](QChar& key) { FormKeyPress(key); };
    OnShow = [this] {
        // The wrapping must happen once. A second pass would save the wrapper itself as the
        // child's handler, and a click would then enter executa inside executa and end in Abort.
        if (!ligado_)
            FormCreate();
    };
}

// Replaces only the parameter panel's content; the toolbar lies outside it and stays.
void TF_Print_Form5::SetClient(const layout::Item& content)
{
    cliente_->SetContent(content);
}

// Saves the current handlers and puts the guarded ones in their place. An OnClick assigned to
// either button after this point would replace the wrapper and lose the guard.
void TF_Print_Form5::FormCreate()
{
    forms::ProcessMessages();
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this] { ExecutaVisualizaFilho(); };
    B_Imprime->OnClick = [this] { ExecutaImprimeFilho(); };
    botaoClicado_ = false;
    ligado_ = true;
}

// Both wrapped buttons share one flag, so a print click is also refused while a preview is being
// produced. A button without a handler of its own does nothing.
void TF_Print_Form5::executa(const TNotifyEvent& filho)
{
    SetActiveControl(nullptr); // a pending exit check runs first
    if (botaoClicado_)
        Abort(); // a second click while the report is being produced
    botaoClicado_ = true;
    // Created only after the test above, so a refused second click leaves the flag of the running
    // report set. The flag is released even if the handler throws.
    Limpa fim{botaoClicado_};
    if (filho)
        filho();
}

void TF_Print_Form5::FormKeyPress(QChar& key)
{
    EnterPassaAoProximo(*this, key, true, false);
}

void TF_Print_Form5::B_SairClick()
{
    Close();
}

void TF_Print_Form5::B_ConfiguraClick()
{
    QPrinter printer;
    QPrintDialog dialogo(&printer, this);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange);
    dialogo.exec();
}

void TF_Print_Form5::Preview(QObject*, TReport& report)
{
    auto* previa = new TF_Preview(this);
    // Deletes the window when the method is left, also by an exception. As a child of this form it
    // would otherwise stay until the form itself is destroyed, one more for each preview.
    struct Libera {
        TF_Preview* p;
        ~Libera() { delete p; }
    } libera{previa};
    previa->Execute(report);
}

// True means the export may go on: either nothing exists at that path or the user answered yes.
// Any other answer stops it.
bool TF_Print_Form5::podeSobrescrever(const QString& arquivo)
{
    if (!QFileInfo::exists(arquivo))
        return true;
    return MessageDlg(QStringLiteral("O Arquivo informado já existe. ") + kLinha
                   + QStringLiteral("Deseja sobrescrever o arquivo existente?"),
               mtWarning, {mbYes, mbNo})
        == mrYes;
}

void TF_Print_Form5::AbreArquivoPlanilha(const QString& arquivo)
{
    if (AbreNoDesktop(arquivo))
        return;
    MessageBox(QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.") + kLinha
            + QStringLiteral("Verifique se algum destes softwares estão instalado!"),
        QStringLiteral(".:: Advertência ::."), MB_ICONWARNING);
}

namespace {

// Only the last suffix counts, in any letter case: "vendas.XLS" gives Xls, while "vendas.xlsx",
// another suffix or none gives Xlsx.
Planilha::Formato formatoDe(const QString& arquivo)
{
    return QFileInfo(arquivo).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0
        ? Planilha::Formato::Xls
        : Planilha::Formato::Xlsx;
}

bool numerico(TFieldType t)
{
    return t == TFieldType::ftFloat || t == TFieldType::ftBCD || t == TFieldType::ftSmallint
        || t == TFieldType::ftInteger || t == TFieldType::ftLargeint;
}

} // namespace

// Writes the rows by what their text looks like, not by field type. Unlike planilha, it reports a
// failure to close the file by throwing.
void TF_Print_Form5::exportar_excel(TDataSet& Q_Registro, const QString& arquivo, int NumeroTotalColunas)
{
    if (!podeSobrescrever(arquivo))
        return;
    CursorGuard ampulheta;
    // Zero asks for every field, and a count above the number of fields is cut down to it: with 12
    // fields, 0 gives 12, 5 gives 5 and 20 gives 12.
    const int colunas
        = NumeroTotalColunas != 0 ? std::min(NumeroTotalColunas, Q_Registro.FieldCount()) : Q_Registro.FieldCount();
    auto p = Planilha::Cria(formatoDe(arquivo), arquivo, QStringLiteral("Plan1"));
    std::vector<double> larguras(colunas, 8.43);
    std::vector<CelulaPlanilha> linha(colunas);
    Q_Registro.First();
    // r is both the record counter and the sheet row. The header is written to row 0 during the
    // first pass, so the first record lands in row 1; a dataset without records yields no header
    // either.
    for (int r = 1; !Q_Registro.Eof(); ++r, Q_Registro.Next()) {
        for (int c = 0; c < colunas; ++c) {
            TField& f = Q_Registro.Fields(c);
            if (r == 1) {
                // Widths only grow, with some slack added each time: a label of 10 characters sets
                // 13, a text of 13 then changes nothing, and one of 14 sets 19.
                if (larguras[c] < f.DisplayLabel.size())
                    larguras[c] = f.DisplayLabel.size() + 3;
                linha[c] = CelulaPlanilha::DeTexto(f.DisplayLabel);
            }
            const QString texto = f.AsString();
            if (!f.IsNull() && larguras[c] < texto.size())
                larguras[c] = texto.size() + 5;
        }
        if (r == 1)
            p->linha(0, linha);
        // A text that reads as a number is a number, one that reads as a date a date; the rest stays text.
        for (int c = 0; c < colunas; ++c) {
            // The same vector serves all rows, so every column must be assigned on each pass,
            // empty ones included, or the value of the row before would remain.
            const QString texto = Q_Registro.Fields(c).AsString();
            if (auto n = TryStrToFloat(texto))
                linha[c] = CelulaPlanilha::DeNumero(*n);
            else if (auto d = TryStrToDateTime(texto)) {
                const QDateTime momento = d->ToQDateTime();
                // A time of exactly midnight is taken as no time at all, and the cell becomes a
                // plain date.
                linha[c] = momento.time() == QTime(0, 0) ? CelulaPlanilha::DeData(momento.date())
                                                         : CelulaPlanilha::DeDataHora(momento);
            } else
                linha[c] = texto.isEmpty() ? CelulaPlanilha{} : CelulaPlanilha::DeTexto(texto);
        }
        p->linha(r, linha);
    }
    // Widths are known only after the last record, so they are set just before the file is closed.
    for (int c = 0; c < colunas; ++c)
        p->largura(c, larguras[c]);
    try {
        p->fecha();
    } catch (const std::exception& e) {
        throw Exception(QString::fromStdString(e.what()));
    }
    MessageDlg(QStringLiteral("Relatório exportado com sucesso"), mtInformation, {mbOK});
}

// Shared body of the two field-typed exports. The filter is asked once per field, before the rows
// are read; a failure is shown in a message and not passed on to the caller.
void TF_Print_Form5::planilha(TDataSet& ds, const QString& arquivo, const std::function<bool(const TField&)>& incluir)
{
    try {
        auto p = Planilha::Cria(Planilha::Formato::Xlsx, arquivo, QStringLiteral("Relatório"));
        std::vector<int> campos;
        std::vector<CelulaPlanilha> linha;
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (incluir(ds.Fields(i))) {
                // Maps sheet columns to fields: if fields 1 and 3 are accepted, campos is {1, 3}
                // and column 1 of the sheet reads field 3.
                campos.push_back(i);
                linha.push_back(CelulaPlanilha::DeTexto(ds.Fields(i).DisplayLabel));
            }
        // Written before the loop, so a dataset without records still produces its header row.
        p->linha(0, linha);
        int r = 1;
        for (ds.First(); !ds.Eof(); ds.Next(), ++r) {
            for (std::size_t k = 0; k < campos.size(); ++k) {
                const TField& f = ds.Fields(campos[k]);
                // Null is tested first so that it gives an empty cell and not a converted value.
                // Integers go through AsLargeInt to double, which is exact up to 2^53. Types
                // without a branch of their own use the display text.
                if (f.IsNull())
                    linha[k] = {};
                else if (numerico(f.DataType()))
                    linha[k] = CelulaPlanilha::DeNumero(
                        f.DataType() == TFieldType::ftFloat || f.DataType() == TFieldType::ftBCD
                            ? f.AsFloat()
                            : static_cast<double>(f.AsLargeInt()));
                else if (f.DataType() == TFieldType::ftDate)
                    linha[k] = CelulaPlanilha::DeData(f.AsDateTime().ToQDateTime().date());
                else if (f.DataType() == TFieldType::ftDateTime)
                    linha[k] = CelulaPlanilha::DeDataHora(f.AsDateTime().ToQDateTime());
                else
                    linha[k] = CelulaPlanilha::DeTexto(f.DisplayText());
            }
            p->linha(r, linha);
        }
        p->fecha();
    } catch (const std::exception&) {
        MessageBox(QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou "
                                  "OpenOffice."),
            Caption(), MB_ICONINFORMATION);
        // Leaves here so that the question about opening the finished sheet is not asked after a
        // failure.
        return;
    }
    if (MessageBox(QStringLiteral("Exportação concluída! ") + kLinha + QStringLiteral("Deseja visualizar a planilha?"),
            QStringLiteral(".:: Processo Concluído ::."), MB_YESNO | MB_ICONQUESTION)
        == IDYES)
        AbreArquivoPlanilha(arquivo);
}

void TF_Print_Form5::exportar_excel2(TDataSet& Q_Registro, const QString& arquivo)
{
    planilha(Q_Registro, arquivo, [](const TField&) { return true; });
}

void TF_Print_Form5::exportar_excel_filtro_fields(TDataSet& Q_Registro, const QString& pFields, const QString& arquivo)
{
    // The list needs a comma at both ends as well as between labels: "Nome" is searched as
    // ",Nome,", which is found in ",Data,Nome," but not in "Data,Nome". The comparison uses the
    // display label, not the field name, and is case-sensitive.
    planilha(Q_Registro, arquivo,
        [&](const TField& f) { return pFields.contains(QStringLiteral(",") + f.DisplayLabel + QStringLiteral(",")); });
}

// The JSON array chooses the columns, their order and their titles;
// [{"campo":"NOME","descricao":"Cliente"}] writes the field NOME under the heading Cliente.
void TF_Print_Form5::exportar_csv_filtro_fields(TDataSet& DataSet, const QString& arquivo, const QString& pJsonArrayStr)
{
    try {
        QJsonParseError erro;
        const QJsonDocument doc = QJsonDocument::fromJson(pJsonArrayStr.toUtf8(), &erro);
        if (erro.error != QJsonParseError::NoError || !doc.isArray())
            throw Exception(QStringLiteral("JSON inválido: ") + erro.errorString());
        struct Coluna {
            int campo;
            QString descricao;
        };
        std::vector<Coluna> colunas;
        for (const QJsonValue& v : doc.array()) {
            // An element that is not an object turns into an empty one here, so the check below
            // rejects it too.
            const QJsonObject o = v.toObject();
            if (!o.contains(QLatin1String("campo")) || !o.contains(QLatin1String("descricao")))
                throw Exception(QStringLiteral("objeto sem \"campo\" ou \"descricao\""));
            const QString nome = o.value(QLatin1String("campo")).toString();
            // A name the dataset does not have adds no column, neither title nor values, so
            // headings and data stay aligned.
            for (int i = 0; i < DataSet.FieldCount(); ++i)
                if (DataSet.Fields(i).FieldName() == nome) { // case-sensitive, as the layouts name them
                    colunas.push_back({i, o.value(QLatin1String("descricao")).toString()});
                    break;
                }
        }
        QString texto;
        // A separator follows each title, the last included, and the rows do the same: two columns
        // give "Cliente;Valor;".
        for (const Coluna& c : colunas)
            texto += c.descricao + QLatin1Char(';');
        texto += kLinha;
        // From the current record on, as the callers position it.
        for (; !DataSet.Eof(); DataSet.Next()) {
            // The separator is taken out of the values, since it would shift the columns after it:
            // "a;b" is written as "ab".
            for (const Coluna& c : colunas)
                texto += DataSet.Fields(c.campo).AsString().remove(QLatin1Char(';')) + QLatin1Char(';');
            texto += kLinha;
        }
        // The whole text is built in memory and written in one call, after the last record was
        // read. The three leading bytes are the UTF-8 byte order mark, by which spreadsheet
        // programs recognise the accented text.
        GravaArquivoInteiro(arquivo, QByteArray("\xEF\xBB\xBF") + texto.toUtf8());
    } catch (const Exception& e) {
        // The two errors thrown above for bad JSON or a missing key pass through here as well, so
        // the caller sees them with the same prefix.
        throw Exception(QStringLiteral("Erro ao Gerar Arquivo!\r") + e.Message());
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao Gerar Arquivo!\r") + QString::fromStdString(e.what()));
    }
}

void TF_Print_Form5::exportar_pdf(TReport& relatorio, const QString& arquivo)
{
    if (!podeSobrescrever(arquivo))
        return;
    // Done only once overwriting is settled, so a refusal costs no layout, and outside the try, so
    // layout errors reach the caller unchanged.
    relatorio.prepare();
    try {
        relatorio.exportPdf(arquivo);
    } catch (const Exception&) {
        // Rethrows the original object; only other standard exceptions are converted below.
        throw;
    } catch (const std::exception& e) {
        throw Exception(QString::fromStdString(e.what()));
    }
    MessageDlg(QStringLiteral("Relatório exportado com sucesso"), mtInformation, {mbOK});
}

void TF_Print_Form5::exportar_relatorio(TDataSet& Q_Registro, TReport& relatorio, int NumeroTotalColunas)
{
    auto* f = new TF_RelatorioExportar(this);
    struct Libera {
        TForm* f;
        ~Libera() { delete f; }
    } libera{f};
    // The form keeps bare pointers to the caller's objects. They must be set before ShowModal, and
    // they need to live only until it returns and the form is deleted.
    f->Q_Registro = &Q_Registro;
    f->ppRelatorio = &relatorio;
    f->NumeroTotalColunas = NumeroTotalColunas;
    f->ShowModal();
}

using namespace layout;

// Reuses the search form's layout, with its search button turned into the save button. rotinas_ is
// a report form created for its export methods; it is not shown here.
TF_RelatorioExportar::TF_RelatorioExportar(QWidget* owner, const QString& name)
    : TF_Consult_Form5(owner, name)
    , rotinas_(new TF_Print_Form5(this))
{
    SetCaption(QStringLiteral("Exportar"));
    B_Localiza->SetCaption(QStringLiteral("&Salvar"));
    B_Localiza->SetHint(QStringLiteral("Salvar"));
    b_detalhe->SetVisible(false);
    b_imprime->SetVisible(false);
    Label1 = new TLabel(this, QStringLiteral("Label1"), QStringLiteral("Caminho"));
    Label2 = new TLabel(this, QStringLiteral("Label2"), QStringLiteral("Formato"));
    caminho = new TEdit(this, QStringLiteral("caminho"));
    caminho->setMinimumWidth(320);
    b_arquivo = new TSpeedButton(this, QStringLiteral("b_arquivo"), QString());
    b_arquivo->SetIcon(QStyle::SP_DirOpenIcon);
    cxComboFormaExportar = new TComboBox(this, QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->SetItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    SetClient(Column{Row{Label1, caminho, b_arquivo}, Row{Label2, cxComboFormaExportar, Stretch{}}, Stretch{}});
    B_Localiza->OnClick = [this] { B_LocalizaClick(); };
    b_arquivo->OnClick = [this] { b_arquivoClick(); };
    OnShow = [this] { FormShow(); };
}

TF_RelatorioExportar::~TF_RelatorioExportar() = default;

void TF_RelatorioExportar::FormShow()
{
    // Each showing starts at Excel; the path typed earlier is left alone.
    cxComboFormaExportar->SetItemIndex(0);
}

void TF_RelatorioExportar::b_arquivoClick()
{
    const QString nome = DialogoSalvar(QString(), QString(), QStringLiteral("xlsx"));
    // An empty name, as after a cancelled dialog, keeps the path already in the box.
    if (!nome.isEmpty())
        caminho->setText(nome);
}

// The format is chosen by comparing the combo's text with the items set in the constructor, so the
// two must change together. If the matching dataset or report was not supplied, the click does
// nothing.
void TF_RelatorioExportar::B_LocalizaClick()
{
    SetActiveControl(nullptr);
    if (caminho->Text().isEmpty()) {
        MessageDlg(QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
            mtInformation, {mbOK});
        caminho->SetFocus();
        return;
    }
    if (cxComboFormaExportar->Text() == QLatin1String("PDF")) {
        // The suffix is appended to whatever the box holds: "vendas" is written as "vendas.pdf".
        if (ppRelatorio)
            rotinas_->exportar_pdf(*ppRelatorio, caminho->Text() + QStringLiteral(".pdf"));
    } else if (cxComboFormaExportar->Text() == QLatin1String("Excel")) {
        if (Q_Registro)
            rotinas_->exportar_excel2(*Q_Registro, caminho->Text());
    }
}

} // namespace karvo

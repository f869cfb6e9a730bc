/*
 * Turns a caught exception into something the user can read. Translate is the entry point: an
 * ordinary error goes through a database function that picks the displayed text, while the raw
 * text is kept for the clipboard. An error whose text holds CTB_ONLINE takes another path: the
 * database writes its inconsistencies to a table, a second form lists them if there are any, and
 * the table is emptied on the way out. That second form feeds its grid and its printed report from
 * one shared data source, so both show the rows of the same query.
 */
#include "shell/erro.h"

#include "platform/print/report.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"
#include "shell/banco.h"

#include <QtGui/QClipboard>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLayout>

namespace karvo {

TF_Erro* F_Erro = nullptr;
TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

// Exception carries its text as a QString through Message(), so it is asked first; other
// exceptions have just the bytes of what(), read here as UTF-8.
QString mensagemDe(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

// Paints a vertical gradient with a thin frame at exactly the given size. The frame rectangle is
// one pixel smaller each way because drawRect puts its right and bottom lines just outside the
// rectangle: for 479 x 208 the lines fall on column 478 and row 207, the last ones of the pixmap.
QPixmap fundo(QSize tamanho)
{
    QPixmap p(tamanho);
    QPainter pintor(&p);
    QLinearGradient g(0, 0, 0, tamanho.height());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(226, 232, 242));
    pintor.fillRect(p.rect(), g);
    pintor.setPen(QColor(120, 134, 160));
    pintor.drawRect(p.rect().adjusted(0, 0, -1, -1));
    return p;
}

// The placeholder is named "1", which is why the value is set through ParamByName("1"). Binding
// the raw message keeps quotes inside it from breaking the statement.
constexpr auto kMensagemErro = R"(select karvo.pkg_erro.mensagem_erro(:1) mensagem from dual)";

QString mensagemMapeada(const QString& bruta)
{
    TQuery q;
    q.SQL().SetText(QString::fromUtf8(kMensagemErro));
    q.ParamByName(QStringLiteral("1")).SetAsString(bruta);
    q.Open();
    return q.FieldByName(QStringLiteral("MENSAGEM")).AsString();
}

// Runs a statement that returns no rows; Translate uses it for both of its PL/SQL blocks. A
// failure leaves as an exception.
void executa(const QString& bloco)
{
    TQuery q;
    q.SQL().SetText(bloco);
    q.ExecSQL();
}

} // namespace

TF_Erro::TF_Erro(QWidget* owner)
    : TForm(owner, QStringLiteral("F_Erro"))
    , Image1(new TImage(this, QStringLiteral("Image1")))
    , Image2(new TImage(this, QStringLiteral("Image2")))
    , Memo1(new TMemo(this, QStringLiteral("Memo1")))
    , SpeedButton1(new TSpeedButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("&OK")))
    , PopupMenu1(new TPopupMenu(this, QStringLiteral("PopupMenu1")))
{
    SetCaption(QStringLiteral("Mensagem"));
    setWindowFlag(Qt::FramelessWindowHint);
    SetColor(Qt::white);
    setMinimumSize(479, 208);
    Image2->SetPicture(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    Image2->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    Memo1->SetReadOnly(true);
    Memo1->SetBorder(false);
    // The memo's viewport paints no background of its own, so the gradient of Image1 behind it
    // shows through.
    Memo1->viewport()->setAutoFillBackground(false);
    Memo1->PopupMenu = PopupMenu1;
    SpeedButton1->SetIcon(QStyle::SP_DialogOkButton);
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton1->setAutoRaise(false);
    Copiarinformaestcnicas1 = PopupMenu1->Add(QStringLiteral("Copiarinformaestcnicas1"),
        QStringLiteral("Copiar informações técnicas"), {}, [this] { Copiarinformaestcnicas1Click(); });
    // The Return key reaches the same handler as the OK button through this menu item's shortcut.
    // The frameless window has no title bar to close it with.
    Fechar1 = PopupMenu1->Add(QStringLiteral("Fechar1"), QStringLiteral("Fechar"), QKeySequence(Qt::Key_Return),
        [this] { SpeedButton1Click(); });
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SetContent(Column{Row{Image2, Grow{Memo1}}, Row{Stretch{}, SpeedButton1}});
    layout()->setContentsMargins(16, 16, 16, 12);
    // Image1 is left out of the layout: resizeEvent gives it the whole window, and it has to sit
    // below the other controls or it would cover them.
    Image1->lower();
}

TF_Erro::~TF_Erro()
{
    // The global is cleared only when it points to this very window, so destroying another
    // instance does not lose the registered one.
    if (F_Erro == this)
        F_Erro = nullptr;
}

void TF_Erro::resizeEvent(QResizeEvent* e)
{
    TForm::resizeEvent(e);
    Image1->setGeometry(rect());
    // The background is painted again for the new size instead of being stretched, which keeps the
    // frame one pixel wide.
    Image1->SetPicture(fundo(size()));
    Image1->lower();
}

// Shows the error modally and returns once the user has closed the window. The test for CTB_ONLINE
// is case-sensitive and looks anywhere in the raw message, before the database has mapped it.
void TF_Erro::Translate(const std::exception& e)
{
    const QString mensagem = mensagemDe(e);
    if (!mensagem.contains(QLatin1String("CTB_ONLINE"))) {
        // Stored before the mapping, since Copiarinformaestcnicas1Click later joins this raw text
        // to the mapped one in the memo. The accounting path below leaves the previous value in
        // place.
        sMensagemTecnica = mensagem;
        Memo1->SetText(mensagemMapeada(mensagem));
        ShowModal();
        return;
    }
    // An accounting posting error: the inconsistencies are listed, then emptied whatever happens.
    executa(QStringLiteral("BEGIN") + QStringLiteral("  KARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;")
        + QStringLiteral("END;"));
    // Declared after grava_inconsistencia has succeeded, so the cleanup runs for a normal return
    // and for an exception from the form or its query, but not when the writing itself failed. The
    // destructor needs noexcept(false): destructors are noexcept by default, and a failing cleanup
    // would otherwise end the program.
    struct Zera {
        ~Zera() noexcept(false)
        {
            // The form goes first, and its query with it, before the rows it was reading are
            // deleted. The global is reset so that nobody finds a dangling pointer.
            delete F_ProcessarContabilizacaoInconsistencia;
            F_ProcessarContabilizacaoInconsistencia = nullptr;
            const QString bloco = QStringLiteral("BEGIN")
                + QStringLiteral("  KARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;")
                + QStringLiteral("  DELETE KARVO_FIS.INCONSISTENCIA_CONTABILIZACAO;") + QStringLiteral("END;");
            // While another exception is unwinding the stack, a second one leaving this destructor
            // would call std::terminate, so it is swallowed. With none in flight the failure is
            // passed on to the caller. An exception already caught by a handler that calls
            // Translate does not count as uncaught.
            if (std::uncaught_exceptions() > 0) {
                try {
                    executa(bloco);
                } catch (...) {
                    // The first failure is the one the caller hears of.
                }
            } else {
                executa(bloco);
            }
        }
    } zera;
    F_ProcessarContabilizacaoInconsistencia = new TF_ProcessarContabilizacaoInconsistencia(window());
    auto& q = F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
    q.Close();
    q.Open();
    // With no rows the window is never shown; the cleanup still runs at the end of the scope.
    if (!q.IsEmpty())
        F_ProcessarContabilizacaoInconsistencia->ShowModal();
}

void TF_Erro::SpeedButton1Click()
{
    SetModalResult(mrOk);
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    const QString texto = QStringLiteral("****** Mensagem Exibida ******\r\n") + Memo1->Text()
        + QStringLiteral("\r\n\r\n****** Mensagem Técnica ******\r\n") + sMensagemTecnica;
    QApplication::clipboard()->setText(texto);
}

// --- accounting inconsistencies ------------------------------------------------------------------------

namespace {

// DESCRICAO is the first 250 characters of the error text, for the grid's single column; the
// report reads the complete DESCRICAO_ERRO that comes with I.*.
constexpr auto kInconsistencias = R"(SELECT I.*,
       SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO
  FROM KARVO_FIS.INCONSISTENCIA_CONTABILIZACAO I
 ORDER BY I.DATA, I.ESPECIE)";

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_ProcessarContabilizacaoInconsistencia"))
    , cxGrid1(new TGrid(this, QStringLiteral("cxGrid1")))
    , B_Imprime(new TSpeedButton(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime")))
{
    SetCaption(QStringLiteral("Inconsistências Contábeis"));
    resize(820, 420);
    B_Imprime->SetHint(QStringLiteral("Imprimir o relatório"));
    B_Imprime->SetIcon(QStyle::SP_FileDialogInfoView);
    ToolBar1->Insert(ToolBar1->IndexOf(B_Sair), B_Imprime);
    Q_Inconsistencia.SQL().SetText(QString::fromUtf8(kInconsistencias));

    TGridView* v = cxGrid1->view();
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    for (const Coluna& c : {Coluna{"CODIGO_EMPRESA", "Empresa", 70}, Coluna{"DATA", "Data", 90},
             Coluna{"CHAVE", "Chave", 90}, Coluna{"ESPECIE", "Espécie", 80}, Coluna{"DOCUMENTO", "Documento", 100},
             Coluna{"DESCRICAO", "Descrição", 360}}) {
        v->addColumn(QString::fromUtf8(c.campo), QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo), c.largura);
    }
    // The footer counts rows; CODIGO_EMPRESA merely gives it a column to stand under.
    TGridFooter total;
    total.column = v->column(QStringLiteral("CODIGO_EMPRESA"));
    total.field = QStringLiteral("CODIGO_EMPRESA");
    total.kind = GridSummary::Count;
    total.format = [](const QVariant& n) { return FormatFloat(QStringLiteral("Total:,0"), n.toDouble()); };
    v->addFooter(total);
    // One source over the query serves the grid here and the report in B_ImprimeClick. The form
    // owns it, so neither of them may use it after the form's members are gone.
    fonte_ = std::make_unique<DataSetSource>(Q_Inconsistencia);
    v->setSource(fonte_.get());

    B_Imprime->OnClick = [this] { B_ImprimeClick(); };
    OnShow = [this] { FormShow(); };
    SetClient(Column{Grow{cxGrid1}});
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    // Members are destroyed before the child widgets, which Qt deletes in the base destructor.
    // Without this the grid would outlive fonte_ while still pointing to it.
    cxGrid1->view()->setSource(static_cast<GridSource*>(nullptr));
}

// Called at the end of the constructor, so both texts are ready before anyone can press the print
// button. The period runs from the server's current date to that same date, whatever the dates of
// the listed rows.
void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    TF_Single_Form5::FormCreate();
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    const QString hoje = DateToStr(DataHoraServidor());
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow()
{
    TF_Single_Form5::FormShow();
}

// Fills the two labels that B_ImprimeClick created empty. They are found by name, so renaming one
// there without changing it here would silently print a blank.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    if (TReportItem* e = Relatorio->item(QStringLiteral("pplbEmpresa")))
        e->text = sEmpresaContabil;
    if (TReportItem* p = Relatorio->item(QStringLiteral("pplbPeriodo")))
        p->text = sPeriodoContabil;
}

// Builds the report from scratch at each click; assigning to Relatorio frees the one from the
// click before. The callback and the source are set before prepare, which comes before the
// printing.
void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    Relatorio = std::make_unique<TReport>(QStringLiteral("Relatorio"));
    TReport& r = *Relatorio;
    QFont negrito(QStringLiteral("Arial"), 10, QFont::Bold);
    auto rotulo = [](TReportBand* b, const QString& nome, const QString& texto, QRectF area, QFont fonte) {
        TReportItem i;
        i.name = nome;
        i.text = texto;
        i.rect = area;
        i.font = fonte;
        b->add(std::move(i));
    };
    TReportBand* titulo = r.addBand(ReportBandKind::Title, QStringLiteral("Titulo"), 70);
    rotulo(titulo, QStringLiteral("ppTitulo"), QStringLiteral("Relação Inconsistências Contabilização"),
        QRectF(0, 0, 500, 20), QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    rotulo(titulo, QStringLiteral("ppEmpresa"), QStringLiteral("Empresa:"), QRectF(0, 30, 60, 16), negrito);
    rotulo(titulo, QStringLiteral("pplbEmpresa"), {}, QRectF(64, 30, 400, 16), QFont(QStringLiteral("Arial"), 10));
    rotulo(titulo, QStringLiteral("ppPeriodo"), QStringLiteral("Período:"), QRectF(0, 48, 60, 16), negrito);
    rotulo(titulo, QStringLiteral("pplbPeriodo"), {}, QRectF(64, 48, 400, 16), QFont(QStringLiteral("Arial"), 10));
    TReportBand* detalhe = r.addBand(ReportBandKind::Detail, QStringLiteral("Detalhe"), 18);
    struct Campo {
        const char* campo;
        qreal x, largura;
    };
    // Positions leave a gap of 4 between columns: ESPECIE starts at 44 and is 50 wide, so it ends
    // at 94 and DATA starts at 98. The last column ends at 310 + 210 = 520, the same right edge as
    // the page number in the footer (440 + 80).
    for (const Campo& c : {Campo{"CODIGO_EMPRESA", 0, 40}, Campo{"ESPECIE", 44, 50}, Campo{"DATA", 98, 70},
             Campo{"CHAVE", 172, 60}, Campo{"DOCUMENTO", 236, 70}, Campo{"DESCRICAO_ERRO", 310, 210}}) {
        TReportItem i;
        i.kind = ReportItemKind::DataText;
        i.name = QString::fromUtf8(c.campo);
        i.field = QString::fromUtf8(c.campo);
        i.rect = QRectF(c.x, 0, c.largura, 16);
        i.font = QFont(QStringLiteral("Arial"), 8);
        // Compared through string_view because == on two const char* would compare addresses, not
        // text. Only the long description wraps and stretches.
        i.wordWrap = std::string_view(c.campo) == "DESCRICAO_ERRO";
        i.stretch = i.wordWrap;
        detalhe->add(std::move(i));
    }
    TReportBand* rodape = r.addBand(ReportBandKind::PageFooter, QStringLiteral("Rodape"), 20);
    rotulo(rodape, QStringLiteral("ppEmissao"), QStringLiteral("Emissão:"), QRectF(0, 2, 50, 14),
        QFont(QStringLiteral("Arial"), 8));
    TReportItem data;
    data.kind = ReportItemKind::SysData;
    data.sysData = SysDataKind::Date;
    data.rect = QRectF(52, 2, 80, 14);
    data.font = QFont(QStringLiteral("Arial"), 8);
    rodape->add(std::move(data));
    TReportItem pagina;
    pagina.kind = ReportItemKind::SysData;
    pagina.sysData = SysDataKind::PageNumber;
    pagina.text = QStringLiteral("Pag.: %1");
    pagina.rect = QRectF(440, 2, 80, 14);
    pagina.font = QFont(QStringLiteral("Arial"), 8);
    pagina.alignment = Qt::AlignRight | Qt::AlignTop;
    rodape->add(std::move(pagina));
    r.beforePrint = [this](TReport&) { RelatorioBeforePrint(); };
    r.setSource(fonte_.get());
    r.prepare();
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    r.print(impressora);
}

} // namespace karvo

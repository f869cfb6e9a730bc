/*
 * Builds the stock balance dialog and its printed report in two variants, by sales region and by
 * sales team. The constructor prepares both at once: the select text of each query and a report on
 * each source. Showing the form reads the company's filter into vFiltro_digitacao_pedido, binds
 * and opens the matching query and only then hands its source to the grid. Consulta and Relatorio
 * choose by that same field, so grid and print stay on the same variant, and both give null until
 * the form has been shown with a known filter.
 */
#include "orders/stock/consulta_saldo.h"

#include "orders/list/digitacao_pedido.h"
#include "platform/grid/grid.h"
#include "platform/grid/view.h"
#include "platform/values/color.h"
#include "platform/values/format.h"
#include "shell/banco.h"
#include "shell/preview.h"

namespace karvo {
namespace pedidos {
namespace {

// One product a row: what the region's (or team's) allocation holds, reallocations included, what was sold of
// it and what is left. Products with nothing allocated at the start are left out.
constexpr char16_t kSqlSaldo[] = uR"(SELECT /*PRG# 0263*/ USER USUARIO,
       DV.DATA,
       %1,
       SUBSTR(LPAD(TO_CHAR(PR.CODIGO_PRODUTO), 6, '0') || '-' || PR.DESCRICAO, 1, 210) DESCRICAO_PRODUTO,
       NVL(D.QUANTIDADE_INICIAL, 0) + NVL(D.QUANTIDADE_REALOCADA, 0) ESTOQUE,
       NVL(D.VENDIDO, 0) VENDIDOS,
       NVL(D.QUANTIDADE_INICIAL, 0) + NVL(D.QUANTIDADE_REALOCADA, 0) - NVL(D.VENDIDO, 0) DISPONIVEL
  FROM KARVO_VEN.DISPONIBILIDADE_VENDA DV
  JOIN KARVO_VEN.DISPONIBILIDADE_PRODUTO DP ON DP.ID_DISPONIBILIDADE_VENDA = DV.ID_DISPONIBILIDADE_VENDA
%2
  JOIN KARVO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = DP.SEQUENCIAL_PRODUTO
 WHERE DV.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND DV.DATA = :DATA
   AND D.QUANTIDADE_INICIAL > 0
 ORDER BY PR.DESCRICAO)";

// The alias REGIAO_VENDA is the field the report header prints through the descriptor's campo.
// Sequence 7 appears as "007 - " followed by the region's name.
constexpr char16_t kColunaRegiao[]
    = uR"(LPAD(TO_CHAR(RV.SEQUENCIAL_REGIAO_VENDA), 3, '0') || ' - ' || RV.NOME REGIAO_VENDA)";
// Both joins must call the allocation table D, because kSqlSaldo reads the quantities and the sold
// amount from that alias. The parameter name must match the descriptor's parametro.
constexpr char16_t kJuncaoRegiao[] = uR"(  JOIN KARVO_VEN.DISPONIBILIDADE_REGIAO D
    ON D.ID_DISPONIBILIDADE_PRODUTO = DP.ID_DISPONIBILIDADE_PRODUTO AND D.SEQUENCIAL_REGIAO_VENDA = :REGIAO_VENDA
  JOIN KARVO_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = D.SEQUENCIAL_REGIAO_VENDA)";
constexpr char16_t kColunaEquipe[] = uR"(EV.CODIGO_EQUIPE_VENDA || ' - ' || EV.DESCRICAO EQUIPE_VENDA)";
// The filter is on the team's code in EV, not on D's ID, because the code is what the order list
// hands over.
constexpr char16_t kJuncaoEquipe[] = uR"(  JOIN KARVO_VEN.DISPONIBILIDADE_EQUIPE_VENDA D
    ON D.ID_DISPONIBILIDADE_PRODUTO = DP.ID_DISPONIBILIDADE_PRODUTO
  JOIN KARVO_VEN.EQUIPE_VENDA EV
    ON EV.ID_EQUIPE_VENDA = D.ID_EQUIPE_VENDA AND EV.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA)";

// Shared by grid and report. The part after the semicolon formats negative values, so a product
// sold beyond its allocation shows its balance in parentheses.
const QString kNumero = QStringLiteral("#,0.000;(#,0.000)");

QFont Fonte(int pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

} // namespace

// The comparison is exact, so a lower-case "r" or a padded value has no descriptor. For the team,
// campo and parametro differ: one is the select's alias, the other its bind name.
std::optional<DescritorSaldo> DescritorDoFiltro(const QString& filtro)
{
    if (filtro == QLatin1String("R"))
        return DescritorSaldo{filtro, QStringLiteral("Região de Venda:"), QStringLiteral("REGIAO_VENDA"),
            QStringLiteral("REGIAO_VENDA"), QStringLiteral("RB_RelatorioR")};
    if (filtro == QLatin1String("E"))
        return DescritorSaldo{filtro, QStringLiteral("Equipe de Venda:"), QStringLiteral("EQUIPE_VENDA"),
            QStringLiteral("CODIGO_EQUIPE_VENDA"), QStringLiteral("RB_RelatorioE")};
    return std::nullopt;
}

QString SqlSaldoEstoque(const DescritorSaldo& d)
{
    // Whatever is not "R" is taken as the team; this holds because DescritorDoFiltro hands out
    // descriptors for "R" and "E" only.
    const bool regiao = d.filtro == QLatin1String("R");
    // Both pieces go in through one arg call, which replaces %1 and %2 together and does not
    // search the inserted SQL for further markers.
    return QString::fromUtf16(kSqlSaldo).arg(QString::fromUtf16(regiao ? kColunaRegiao : kColunaEquipe),
        QString::fromUtf16(regiao ? kJuncaoRegiao : kJuncaoEquipe));
}

// The two callbacks set here keep raw pointers to the logo and the row background, so those items
// must live as long as the report can print. The source is not owned and must outlive the report
// too.
std::unique_ptr<TReport> RelatorioSaldo(
    const DescritorSaldo& d, GridSource* fonte, std::function<std::optional<QImage>()> logotipo)
{
    auto r = std::make_unique<TReport>(d.nomeRelatorio);
    r->title = QStringLiteral("Saldo Estoque");
    r->setSource(fonte);
    r->marginLeft = r->marginTop = r->marginRight = r->marginBottom = 24;
    const qreal largura = r->bandWidth();
    TReportBand* topo = r->addBand(ReportBandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 96);
    TReportItem* logo = topo->add({.name = QStringLiteral("ppImage1"),
        .kind = ReportItemKind::Image,
        .rect = {0, 0, 110, 48},
        .imageStretch = false});
    topo->add({.name = QStringLiteral("ppLabelTitulo"),
        .kind = ReportItemKind::Label,
        .rect = {0, 8, largura, 34},
        .text = QStringLiteral("Saldo Estoque"),
        .font = Fonte(20, true),
        .alignment = Qt::AlignCenter});
    topo->add({.kind = ReportItemKind::Label, .rect = {0, 54, 110, 16}, .text = d.rotulo, .font = Fonte(9, true)});
    topo->add({.name = QStringLiteral("ppDBTextDescritor"),
        .kind = ReportItemKind::DataText,
        .rect = {112, 54, 400, 16},
        .field = d.campo,
        .font = Fonte(9)});
    topo->add({.kind = ReportItemKind::Label,
        .rect = {540, 54, 40, 16},
        .text = QStringLiteral("Data:"),
        .font = Fonte(9, true)});
    topo->add({.name = QStringLiteral("ppDBTextData"),
        .kind = ReportItemKind::DataText,
        .rect = {580, 54, 160, 16},
        .field = QStringLiteral("DATA"),
        .format = GridFormat(QStringLiteral("dd/mm/yyyy")),
        .font = Fonte(9)});
    // The first three columns end at 640 (420 + 110 + 110) and the last takes what remains of the
    // band. x, w, titulos and campos share one index, so a new column needs an entry in each and a
    // higher loop limit.
    const qreal x[] = {0, 420, 530, 640};
    const qreal w[] = {420, 110, 110, largura - 640};
    const QString titulos[] = {QStringLiteral("Produto"), QStringLiteral("Alocado"), QStringLiteral("Vendido"),
        QStringLiteral("Saldo para Venda")};
    const QString campos[] = {QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("ESTOQUE"),
        QStringLiteral("VENDIDOS"), QStringLiteral("DISPONIVEL")};
    for (int i = 0; i < 4; ++i)
        topo->add({.kind = ReportItemKind::Label,
            .rect = {x[i], 76, w[i], 16},
            .text = titulos[i],
            .font = Fonte(9, true),
            .alignment = (i ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter});
    topo->add({.kind = ReportItemKind::Line, .rect = {0, 94, largura, 1}});

    TReportBand* linha = r->addBand(ReportBandKind::Detail, QStringLiteral("ppDetailBand1"), 16);
    // Starts transparent; the band's beforePrint gives it the row's colour.
    TReportItem* fundo = linha->add({.name = QStringLiteral("ppShape1"),
        .kind = ReportItemKind::Rect,
        .rect = {0, 0, largura, 16},
        .color = Qt::transparent,
        .penWidth = 0,
        .penStyle = Qt::NoPen});
    for (int i = 0; i < 4; ++i) {
        TReportItem item{.kind = ReportItemKind::DataText,
            .rect = {x[i], 1, w[i], 14},
            .field = campos[i],
            .font = Fonte(8),
            .alignment = (i ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter};
        // Column 0 is the product description, which must not get the number format.
        if (i)
            item.format = GridFormat(kNumero);
        linha->add(std::move(item));
    }
    // Rows alternate between grey and white.
    auto alterna = std::make_shared<bool>(false);
    // The flag is read before it is flipped, so the first row after a reset is grey and the second
    // white.
    linha->beforePrint = [fundo, alterna](TReportBand&, bool&) {
        fundo->background = *alterna ? Qt::white : ToQColor(14408667);
        *alterna = !*alterna;
    };

    TReportBand* rodape = r->addBand(ReportBandKind::PageFooter, QStringLiteral("ppFooterBand1"), 22);
    rodape->add({.kind = ReportItemKind::Line, .rect = {0, 2, largura, 1}});
    rodape->add({.kind = ReportItemKind::Label,
        .rect = {0, 5, 52, 14},
        .text = QStringLiteral("Emissão:"),
        .font = Fonte(7, true)});
    rodape->add(
        {.kind = ReportItemKind::SysData, .rect = {52, 5, 160, 14}, .font = Fonte(7), .sysData = SysDataKind::Date});
    rodape->add({.kind = ReportItemKind::Label,
        .rect = {260, 5, 50, 14},
        .text = QStringLiteral("Usuário:"),
        .font = Fonte(7, true)});
    rodape->add({.kind = ReportItemKind::DataText,
        .rect = {310, 5, 200, 14},
        .field = QStringLiteral("USUARIO"),
        .font = Fonte(7)});
    rodape->add({.kind = ReportItemKind::Label,
        .rect = {largura - 90, 5, 40, 14},
        .text = QStringLiteral("Pag.:"),
        .font = Fonte(7, true)});
    rodape->add({.kind = ReportItemKind::SysData,
        .rect = {largura - 50, 5, 50, 14},
        .text = QStringLiteral("%1"),
        .font = Fonte(7),
        .alignment = Qt::AlignRight | Qt::AlignVCenter,
        .sysData = SysDataKind::PageNumber});

    // The logo is read once, when the image shows and has none yet; a failure leaves it empty.
    auto lido = std::make_shared<bool>(false);
    // The report object is kept by the dialog and can be printed more than once. Resetting the
    // flag makes each run begin with the same row colour, whatever the number of rows printed
    // before.
    r->beforePrint = [logo, lido, logotipo, alterna](TReport&) {
        *alterna = false;
        if (!logo->visible || *lido || !logo->image.isNull())
            return;
        *lido = true;
        // The logo is optional: an exception while reading it must not stop the report.
        try {
            if (logotipo)
                if (std::optional<QImage> imagem = logotipo())
                    logo->image = *imagem;
        } catch (...) {
        }
    };
    return r;
}

// Takes a snapshot: changes made in the list after this call do not reach a dialog already built
// from it.
OrigemSaldo OrigemSaldo::Da(TF_DigitacaoPedido& lista)
{
    OrigemSaldo o;
    o.codigoEmpresa = lista.Dados.EmpresaEscolhida();
    o.data = TDateTime::From(lista.Data->Date());
    o.regVenda = lista.RegVenda();
    o.eqpVenda = lista.EqpVenda();
    return o;
}

} // namespace pedidos

using namespace pedidos;

TF_DigitacaoPedidoConsultaSaldo::TF_DigitacaoPedidoConsultaSaldo(QWidget* owner, OrigemSaldo origem)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoConsultaSaldo"))
    , DBGrid1(new TGrid(this, QStringLiteral("DBGrid1")))
    , SpeedButton1(new TSpeedButton(ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("&Imprime")))
    , origem_(std::move(origem))
{
    SetCaption(QStringLiteral("Consulta Saldo Estoque"));
    SpeedButton1->SetIcon(QStyle::SP_FileDialogDetailedView);
    SpeedButton1->SetHint(QStringLiteral("Imprimir o saldo"));
    // Placed at the exit button's index, so the print button comes just before it.
    ToolBar1->Insert(ToolBar1->IndexOf(B_Sair), SpeedButton1);
    TGridView* v = DBGrid1->view();
    v->addColumn(QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("DESCRICAO_PRODUTO"),
        QStringLiteral("Descrição Produto"), 360);
    // Each pair gives a field, which also serves as the column's name, and its heading. These
    // three numeric columns share width, format and alignment.
    for (auto [campo, titulo] : {std::pair{"ESTOQUE", "Alocado "}, std::pair{"VENDIDOS", "Vendidos"},
             std::pair{"DISPONIVEL", "Saldo p/ Venda"}}) {
        TGridColumn* c
            = v->addColumn(QString::fromLatin1(campo), QString::fromLatin1(campo), QString::fromUtf8(titulo), 110);
        c->format = GridFormat(kNumero);
        c->alignment = Qt::AlignRight | Qt::AlignVCenter;
        c->setReadOnly(true);
    }
    // The selected cell is left out so that the tint does not hide the selection.
    v->onCustomDrawCell = [](TGridDrawCell& cell) {
        if (cell.column && cell.column->field == QLatin1String("DISPONIVEL") && !cell.selected)
            cell.brush = ToQColor(14606014);
    };
    SetClient(layout::Grow{DBGrid1});
    resize(720, 460);
    const auto logo = [] { return LogotipoEmpresa(); };
    // Dereferencing without a test is valid because "R" and "E" are the two values that have a
    // descriptor. The sources are members and therefore exist before this body runs.
    RB_RelatorioR = RelatorioSaldo(*DescritorDoFiltro(QStringLiteral("R")), &FonteR, logo);
    RB_RelatorioE = RelatorioSaldo(*DescritorDoFiltro(QStringLiteral("E")), &FonteE, logo);
    // The SQL is set once here; FormShow only binds values and opens.
    Q_ConsultaEstoqueR.SQL().SetText(SqlSaldoEstoque(*DescritorDoFiltro(QStringLiteral("R"))));
    Q_ConsultaEstoqueE.SQL().SetText(SqlSaldoEstoque(*DescritorDoFiltro(QStringLiteral("E"))));
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    OnShow = [this] { FormShow(); };
}

TF_DigitacaoPedidoConsultaSaldo::~TF_DigitacaoPedidoConsultaSaldo()
{
    // The grid is a child widget, destroyed by the base class after this class's members. It must
    // let go of FonteR or FonteE before they disappear; the reports, which also point to them, are
    // freed next.
    DBGrid1->view()->setSource(nullptr);
    RB_RelatorioR.reset();
    RB_RelatorioE.reset();
}

TQuery* TF_DigitacaoPedidoConsultaSaldo::Consulta()
{
    if (vFiltro_digitacao_pedido == QLatin1String("R"))
        return &Q_ConsultaEstoqueR;
    if (vFiltro_digitacao_pedido == QLatin1String("E"))
        return &Q_ConsultaEstoqueE;
    return nullptr;
}

TReport* TF_DigitacaoPedidoConsultaSaldo::Relatorio()
{
    if (vFiltro_digitacao_pedido == QLatin1String("R"))
        return RB_RelatorioR.get();
    if (vFiltro_digitacao_pedido == QLatin1String("E"))
        return RB_RelatorioE.get();
    return nullptr;
}

void TF_DigitacaoPedidoConsultaSaldo::FormShow()
{
    TF_Single_Form5::FormShow();
    // Read at every show, so a changed parameter takes effect without rebuilding the dialog.
    // Format 'f' with no decimals keeps a large company code whole: 1234567 stays "1234567", where
    // QString::number's default would give "1.23457e+06".
    vFiltro_digitacao_pedido
        = BuscaCampo(QStringLiteral("KARVO_VEN.PARAMETROS"), QStringLiteral("FILTRO_DIGITACAO_PEDIDO"),
            QStringLiteral("CODIGO_EMPRESA"), QString(), QString::number(origem_.codigoEmpresa, 'f', 0))
              .toString();
    TQuery* q = Consulta();
    // An unknown or empty filter leaves the grid without a source. Returning here also protects
    // the dereference of d below, which has a value for the same two filters.
    if (!q) {
        DBGrid1->view()->setSource(nullptr);
        return;
    }
    const std::optional<DescritorSaldo> d = DescritorDoFiltro(vFiltro_digitacao_pedido);
    // Closed before the new values are bound, since the form may be shown again with the query
    // still open.
    q->Close();
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(origem_.codigoEmpresa);
    // The select compares DV.DATA for equality, so a time of day would keep rows dated by day from
    // matching.
    q->ParamByName(QStringLiteral("DATA")).SetAsDateTime(DateOf(origem_.data));
    // The region is bound as a number, the team's code as text. " 12 " becomes region 12; an empty
    // or non-numeric text becomes 0.
    if (d->filtro == QLatin1String("R"))
        q->ParamByName(d->parametro).SetAsInteger(StrToIntDef(origem_.regVenda.trimmed(), 0));
    else
        q->ParamByName(d->parametro).SetAsString(origem_.eqpVenda.trimmed());
    q->Open();
    DBGrid1->view()->setSource(q == &Q_ConsultaEstoqueR ? &FonteR : &FonteE);
}

void TF_DigitacaoPedidoConsultaSaldo::SpeedButton1Click()
{
    TReport* r = Relatorio();
    if (!r)
        return;
    auto* previa = new TF_Preview(this);
    // Deletes the preview when the function is left, also by exception. Without it every print
    // would leave one more child window alive until the dialog closes.
    struct Libera {
        TF_Preview* p;
        ~Libera() { delete p; }
    } libera{previa};
    previa->Execute(*r);
}

} // namespace karvo

/*
 * Builds the printed order report in one of three layouts on a TReport and wires the handlers that
 * fill it while it prints. The constructor adds the page header, lets one layout function build
 * the order group with its items sub-report, and adds the page footer last. At print time the
 * order header's number field reopens that order's items, the item lines read them, and the totals
 * and the divergence warning scan the same data set again. The handlers keep their counters in one
 * Estado, which the report object owns and Prepara resets, so Prepara has to run before each
 * print.
 */
#include "orders/printing/relatorios.h"

#include "platform/data/dataset.h"
#include "platform/grid/view.h"

namespace karvo::pedidos {

// What the handlers of one report share while it prints.
struct Estado {
    // One more than the number of order headers already on the current page, hence the start at 1.
    // It decides page breaks in format 2 only.
    int vQtdePedidos = 1;
    int formato = 0;
    int item = 0; // running item number of model B
    // Prepara does not reset this, so the logo is asked for at most once in the life of the report
    // object, however often it prints.
    bool logoCarregado = false;
};

namespace {

// In units of 1/96 inch: 210 mm is about 794, less the two side margins of 24 set in the
// constructor, which leaves 746. A change of margins needs a change here, and of the header fields
// placed to end at 746.
constexpr qreal kLargura = 746; // A4 less margins of 6.35 mm
// The section after the semicolon is for negative figures, which show in parentheses instead of
// with a minus sign.
const QString kQuantidade = QStringLiteral("#,0.000;(#,0.000)");
const QString kQuantidadeB = QStringLiteral("#,0.00;(#,0.00)");
const QString kDinheiro = QStringLiteral("#,0.00;(#,0.00)");
const QString kData = QStringLiteral("dd/mm/yyyy");

// "99.999.999/9999-99;0;_": the digits of a CNPJ laid into the mask; other texts as they are.
QString MascaraCnpj(const QVariant& valor)
{
    QString digitos;
    for (QChar c : valor.toString())
        if (c.isDigit())
            digitos += c;
    // The count is taken after punctuation is dropped, so 12345678000195 and 12.345.678/0001-95
    // both print in the second form. An 11-digit number or an empty text comes back unchanged.
    if (digitos.size() != 14)
        return valor.toString();
    return digitos.left(2) + u'.' + digitos.mid(2, 3) + u'.' + digitos.mid(5, 3) + u'/' + digitos.mid(8, 4) + u'-'
        + digitos.mid(12, 2);
}

QFont Fonte(int pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// Returns the item now on the band so that the caller can recolour it or attach a print handler.
// The text may be empty when a handler supplies it later, as the totals and the item number do.
TReportItem* Rotulo(TReportBand* b, const QString& nome, QRectF r, const QString& texto, int pontos = 8,
    bool negrito = true, Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter)
{
    return b->add({.name = nome,
        .kind = ReportItemKind::Label,
        .rect = r,
        .text = texto,
        .font = Fonte(pontos, negrito),
        .alignment = alinhamento});
}

TReportItem* Dado(TReportBand* b, const QString& nome, QRectF r, const QString& campo, const QString& mascara = {},
    int pontos = 8, Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter)
{
    TReportItem item{.name = nome,
        .kind = ReportItemKind::DataText,
        .rect = r,
        .field = campo,
        .font = Fonte(pontos),
        .alignment = alinhamento};
    // With no mask the item's format is left unset, which is what the plain text fields use.
    if (!mascara.isEmpty())
        item.format = GridFormat(mascara);
    return b->add(std::move(item));
}

// A caption and its field on one line of an order header.
void Par(TReportBand* b, qreal x, qreal y, qreal rotulo, qreal dado, const QString& texto, const QString& campo,
    const QString& mascara = {})
{
    // Both names derive from the field, and the layouts later look items up by name, so a field
    // placed twice on one band would give two items the same name. With x 510, a label of 40 and a
    // field of 196, the field starts at 550 and ends at 746, the right edge.
    Rotulo(b, QStringLiteral("lbl_") + campo, {x, y, rotulo, 14}, texto);
    TReportItem* d = Dado(b, QStringLiteral("db_") + campo, {x + rotulo, y, dado, 14}, campo, mascara);
    // Matches by prefix, so CNPJ_EMPRESA and CGC_CLIENTE both qualify. The CNPJ formatter replaces
    // any mask passed in.
    if (campo.startsWith(QLatin1String("CGC")) || campo.startsWith(QLatin1String("CNPJ")))
        d->format = MascaraCnpj;
}

// The company, agent, customer and category lines the sale and model B headers share, at the same places.
void EmpresaEAgente(TReportBand* c)
{
    // Rows are 16 apart and 14 high. The agent's field ends at 386, and each layout fills the rest
    // of the row at 38 from 390 onwards with its own pairs.
    Par(c, 0, 22, 86, 400, QStringLiteral("Empresa:"), QStringLiteral("RAZAO_SOCIAL_EMPRESA"));
    Par(c, 510, 22, 40, 196, QStringLiteral("CNPJ:"), QStringLiteral("CNPJ_EMPRESA"));
    Par(c, 0, 38, 86, 300, QStringLiteral("Agente:"), QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE"));
}

void ClienteECategoria(TReportBand* c)
{
    // Takes the rows at 54, 70 and 86. The category ends at 386, so the calling layout can put the
    // price table at 390 on the same row and the payment terms on the next one, at 102.
    Par(c, 0, 54, 86, 400, QStringLiteral("Cliente:"), QStringLiteral("NOME_CLIENTE"));
    Par(c, 510, 54, 40, 196, QStringLiteral("CNPJ:"), QStringLiteral("CGC_CLIENTE"));
    Par(c, 0, 70, 86, 300, QStringLiteral("Endereço:"), QStringLiteral("ENDERECO_CLIENTE"));
    Par(c, 390, 70, 46, 140, QStringLiteral("Cidade:"), QStringLiteral("CLIENTE_CIDADE"));
    Par(c, 580, 70, 24, 30, QStringLiteral("UF:"), QStringLiteral("CLIENTE_UF"));
    Par(c, 640, 70, 30, 76, QStringLiteral("CEP:"), QStringLiteral("CLIENTE_CEP"));
    Par(c, 0, 86, 86, 300, QStringLiteral("Categoria:"), QStringLiteral("DESCRICAO_CATEGORIA"));
}

void Regua(TReportBand* b, qreal y, const QString& nome = {})
{
    b->add({.name = nome, .kind = ReportItemKind::Line, .rect = {0, y, kLargura, 1}});
}

// One column of the items table, laid out left to right in list order. The layouts fill it by
// position, so reordering these members would silently shift their values.
struct Colunas {
    QString titulo;
    // A name starting with # is not a data field: the caption prints, but the layout has to add
    // the cell itself, as model B does for its item number.
    QString campo;
    qreal largura;
    // Also formats the column's sum on the TOTAL line.
    QString mascara;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    bool total = false;
};

const Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;

void CabecalhoPagina(TReport& r, Estado& estado, const FontesRelatorio& fontes)
{
    TReportBand* b = r.addBand(ReportBandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 58);
    TReportItem* logo = b->add({.name = QStringLiteral("LogotipoEmpresa"),
        .kind = ReportItemKind::Image,
        .rect = {0, 0, 110, 48},
        .imageStretch = false});
    Rotulo(b, QStringLiteral("ppLabelTitulo"), {0, 10, kLargura, 28}, QStringLiteral("Pedidos de Venda"), 16, true,
        Qt::AlignCenter);
    Regua(b, 54);
    // The logo is read once, when the image shows and has none yet; a failure leaves it empty.
    r.beforePrint = [logo, &estado, fontes](TReport&) {
        // A hidden logo leaves the flag false, so a later print that shows it can still load it.
        // An image that is already set is kept.
        if (!logo->visible || estado.logoCarregado || !logo->image.isNull())
            return;
        // Set before the attempt, so a logo that is absent or throws is not asked for again. The
        // exception must not leave the handler, because the report prints without a logo.
        estado.logoCarregado = true;
        try {
            if (fontes.logotipo)
                if (std::optional<QImage> imagem = fontes.logotipo())
                    logo->image = *imagem;
        } catch (...) {
        }
    };
}

void RodapePagina(TReport& r, bool usuario)
{
    TReportBand* b = r.addBand(ReportBandKind::PageFooter, QStringLiteral("ppFooterBand1"), 22);
    Regua(b, 2);
    Rotulo(b, QStringLiteral("ppLabelSistema"), {0, 5, 160, 14}, QStringLiteral("Quorvane Software"), 7, false);
    b->add({.name = QStringLiteral("ppSystemVariableData"),
        .kind = ReportItemKind::SysData,
        .rect = {250, 5, 246, 14},
        .font = Fonte(7),
        .alignment = Qt::AlignCenter,
        .sysData = SysDataKind::DateTime});
    b->add({.name = QStringLiteral("ppSystemVariablePagina"),
        .kind = ReportItemKind::SysData,
        .rect = {kLargura - 160, 5, 160, 14},
        .text = QStringLiteral("Página %1 de %2"),
        .font = Fonte(7),
        .alignment = kDireita,
        .sysData = SysDataKind::PageNofM});
    // USUARIO_DIGITACAO is read from the orders only when this is set, which the constructor does
    // for model B alone.
    if (usuario) {
        Rotulo(b, QStringLiteral("ppLabelUsuario"), {110, 5, 45, 14}, QStringLiteral("Usuário: "), 7, false);
        Dado(b, QStringLiteral("ppDBTextUsuario"), {155, 5, 100, 14}, QStringLiteral("USUARIO_DIGITACAO"), {}, 7);
    }
}

// The order group: its header (filled by the layout), the items sub-report and the observations footer.
struct Grupo {
    TReportBand* cabecalho;
    TReport* itens;
    // Null, like total, until ItensDoPedido adds the item bands, so FormatoDoPreco and model B's
    // item number have to come after that call.
    TReportBand* linhaItem;
    TReportBand* total;
    TReportBand* rodape;
};

Grupo GrupoDoPedido(TReport& r, Estado& estado, const FontesRelatorio& fontes, qreal alturaCabecalho,
    const QString& rotuloObservacoes, bool divergencia)
{
    // The handlers below hold a reference to estado and a pointer to r, so both must outlive the
    // printing. They copy fontes, so the caller's struct may go, but the data set it points to
    // must stay alive.
    Grupo g{};
    g.cabecalho = r.addBand(ReportBandKind::GroupHeader, QStringLiteral("ppGroupHeaderBand1"), alturaCabecalho);
    g.cabecalho->groupField = QStringLiteral("NUMERO_PEDIDO");
    g.cabecalho->keepTogether = true;
    // Two orders a page: every third order header starts a new page.
    g.cabecalho->afterPrint = [&estado](TReportBand& b) {
        // Runs once a header has printed, so newPage as set here is for the next header. In format
        // 2 the first order takes the count from 1 to 2 and the flag stays false; the second takes
        // it to 3, which sets the flag and returns the count to 1; the third order then opens a
        // page and the cycle repeats.
        ++estado.vQtdePedidos;
        // In formats 0 and 1 newPage keeps the value Prepara gave it for the whole run.
        if (estado.formato != 2)
            return;
        if (estado.vQtdePedidos < 3) {
            b.newPage = false;
        } else {
            b.newPage = true;
            estado.vQtdePedidos = 1;
        }
    };
    TReportBand* detalhe = r.addBand(ReportBandKind::Detail, QStringLiteral("ppDetailBand1"), 2);
    // The main detail band only carries the sub-report, whose lines come from the items source,
    // while the header and the observations read the orders source of the main report.
    g.itens = r.addSubReport(detalhe, QStringLiteral("ppSubReport1"));
    g.itens->setSource(fontes.itens);
    // The extra 16 make room for the warning line at 40, below the memo that starts at 20 and is
    // 16 high before stretching.
    g.rodape = r.addBand(ReportBandKind::GroupFooter, QStringLiteral("ppGroupFooterBand1"), divergencia ? 58 : 42);
    g.cabecalho->footer = g.rodape;
    Rotulo(g.rodape, QStringLiteral("ppLabelObservacoes"), {0, 4, 90, 14}, rotuloObservacoes);
    TReportItem* memo = g.rodape->add({.name = QStringLiteral("ppDBMemoObservacoes"),
        .kind = ReportItemKind::Memo,
        .rect = {0, 20, kLargura, 16},
        .field = QStringLiteral("OBSERVACOES_CONCATENADAS"),
        .font = Fonte(8),
        .wordWrap = true,
        .stretch = true});
    TReport* relatorio = &r;
    // The text is fetched here from the main report, which stands on the order's row, so that each
    // CR LF pair can become a single line feed before the memo wraps it.
    memo->beforePrint = [memo, relatorio](TReportItem&) {
        memo->text = relatorio->fieldText(memo->field).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    if (divergencia) {
        TReportItem* linha
            = Rotulo(g.rodape, QStringLiteral("ppLabelCadastro"), {0, 40, kLargura, 14}, kTextoDivergencia, 8, true);
        linha->color = Qt::red;
        // Decided for each order, from its own items.
        g.rodape->beforePrint = [linha, fontes](TReportBand&, bool&) {
            bool problema = false;
            // A null or closed data set counts as no problem. The answer is right for this order
            // only because its header has already reopened the items and the next header has not
            // yet printed.
            if (TDataSet* itens = fontes.itensDataSet; itens && itens->Active()) {
                // One item marked with an asterisk is enough, so the scan stops there.
                for (itens->First(); !itens->Eof() && !problema; itens->Next())
                    problema = itens->FieldByName(QStringLiteral("PROBLEMA_CADASTRAL")).AsString() == u"*";
                // The scan moved the data set's cursor; put it back on the first row for whoever
                // reads the items next.
                itens->First();
            }
            // Assigned in both cases, so a warning shown for one order does not carry over to the
            // next.
            linha->visible = problema;
        };
    }
    (void)estado;
    return g;
}

// The items sub-report: column captions, one line per item, and the "TOTAL" line summing the marked columns.
void ItensDoPedido(Grupo& g, const FontesRelatorio& fontes, const std::vector<Colunas>& colunas, int pontos)
{
    // Captions, item lines and the summary belong to the sub-report, so they repeat for each
    // order.
    TReportBand* titulos = g.itens->addBand(ReportBandKind::ColumnHeader, QStringLiteral("ppTitleBand4"), 18);
    g.linhaItem = g.itens->addBand(ReportBandKind::Detail, QStringLiteral("ppDetailBand4"), 14);
    g.total = g.itens->addBand(ReportBandKind::Summary, QStringLiteral("ppSummaryBand4"), 18);
    Regua(titulos, 16);
    Regua(g.total, 1);
    qreal x = 0;
    bool primeiroTotal = true;
    for (const Colunas& c : colunas) {
        Rotulo(titulos, QStringLiteral("tit_") + c.campo, {x, 1, c.largura, 14}, c.titulo, pontos, true, c.alinhamento);
        // Cells for # columns and unnamed ones are skipped here, though their width still counts
        // in x.
        if (!c.campo.isEmpty() && !c.campo.startsWith(u'#'))
            Dado(g.linhaItem, QStringLiteral("det_") + c.campo, {x, 0, c.largura, 14}, c.campo, c.mascara, pontos,
                c.alinhamento);
        if (c.total) {
            if (primeiroTotal) {
                // The word spans everything left of the first summed column, but at least 60 wide
                // so that it fits. In the sale layout that column is the quantity, after 60 and
                // 250, so the label is 310 wide.
                Rotulo(g.total, QStringLiteral("ppLabelTotal"), {0, 3, std::max<qreal>(x, 60), 14},
                    QStringLiteral("TOTAL"), pontos, true);
                primeiroTotal = false;
            }
            // Sums are right-aligned whatever the column's own alignment, and stay empty until the
            // handler below runs.
            TReportItem* soma = Rotulo(
                g.total, QStringLiteral("tot_") + c.campo, {x, 3, c.largura, 14}, QString(), pontos, true, kDireita);
            // The column list is a temporary at the call sites and is gone when printing starts,
            // so the handler needs its own copies of the name and the format.
            const QString campo = c.campo;
            const auto formato = GridFormat(c.mascara);
            soma->beforePrint = [soma, campo, formato, fontes](TReportItem&) {
                double total = 0;
                // The total is computed afresh from the data set each time the summary prints, so
                // nothing accumulates from one order to the next. With no items, or a closed data
                // set, it prints a formatted zero.
                if (TDataSet* itens = fontes.itensDataSet; itens && itens->Active()) {
                    for (itens->First(); !itens->Eof(); itens->Next())
                        total += itens->FieldByName(campo).AsFloat();
                    // Rewinds after each sum, since several summed columns scan the same data set
                    // in turn.
                    itens->First();
                }
                soma->text = formato(total);
            };
        }
        x += c.largura;
    }
}

// The unit price shows four decimals when any price of the order has more than two.
void FormatoDoPreco(Grupo& g, const QString& itemPreco)
{
    TReport* itens = g.itens;
    g.linhaItem->beforePrint = [itens, itemPreco](TReportBand& b, bool&) {
        TReportItem* preco = b.item(itemPreco);
        // A layout without that item keeps its formats as they are.
        if (!preco)
            return;
        // QTDE_DECIMAL is read from the current item row for each line: 2 gives two decimals, 3
        // gives four, and an empty value converts to 0 and so gives two. This replaces the mask
        // from the column list.
        preco->format
            = GridFormat(itens->fieldValue(QStringLiteral("QTDE_DECIMAL")).toInt() < 3 ? QStringLiteral("#,0.00")
                                                                                       : QStringLiteral("#,0.0000"));
    };
}

// The order number's field reopens the order's items as its header prints.
void ReabreItens(TReport& r, TReportBand* cabecalho, const QString& item, Estado& estado, const FontesRelatorio& fontes)
{
    // The item must already be on the header under this name, because the lookup happens now and
    // not at print time. Call this after the number field has been added and renamed.
    TReportItem* numero = cabecalho->item(item);
    TReport* relatorio = &r;
    numero->beforePrint = [relatorio, &estado, fontes](TReportItem&) {
        // Restarts model B's numbering, so the first item of each order is 01.
        estado.item = 0;
        // The header prints before the sub-report, so the item lines, the sums and the warning all
        // find this order's rows. Without this step they would use whatever items were open
        // before.
        if (fontes.abreItens)
            fontes.abreItens(relatorio->fieldValue(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble());
    };
}

void Venda(TReport& r, Estado& estado, const FontesRelatorio& fontes)
{
    Grupo g = GrupoDoPedido(r, estado, fontes, 124, QStringLiteral("Observações"), true);
    TReportBand* c = g.cabecalho;
    Regua(c, 2);
    Par(c, 0, 6, 90, 106, QStringLiteral("Número Pedido:"), QStringLiteral("NUMERO_PEDIDO"));
    // Par named the field db_NUMERO_PEDIDO; the later lookups, including the one in ReabreItens,
    // use the new name, so the rename has to come first.
    c->item(QStringLiteral("db_NUMERO_PEDIDO"))->name = QStringLiteral("ppDBText1");
    c->item(QStringLiteral("ppDBText1"))->font = Fonte(10, true);
    Par(c, 200, 6, 60, 80, QStringLiteral("Romaneio:"), QStringLiteral("SEQUENCIAL_ROMANEIO"));
    Par(c, 345, 6, 104, 56, QStringLiteral("Ordem de Entrega:"), QStringLiteral("ORDEM_CARREGAMENTO"));
    Par(c, 510, 6, 56, 180, QStringLiteral("Situação:"), QStringLiteral("SITUACAO_PED"));
    EmpresaEAgente(c);
    Par(c, 390, 38, 80, 80, QStringLiteral("Data Emissão:"), QStringLiteral("DATA_EMISSAO"), kData);
    Par(c, 560, 38, 80, 100, QStringLiteral("Data Entrega:"), QStringLiteral("DATA_ENTREGA"), kData);
    ClienteECategoria(c);
    Par(c, 390, 86, 80, 276, QStringLiteral("Tabela Preço:"), QStringLiteral("DESCRICAO_TABELA_PRECO"));
    Par(c, 0, 102, 86, 300, QStringLiteral("Condição Pgto:"), QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO"));
    Par(c, 390, 102, 80, 276, QStringLiteral("Espécie Pgto:"), QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"));
    ReabreItens(r, c, QStringLiteral("ppDBText1"), estado, fontes);
    // The widths add up to 690, within the 746 of the page; a wider column has to stay inside the
    // remaining 56.
    ItensDoPedido(g, fontes,
        {{QStringLiteral("Produto"), QStringLiteral("CODIGO_PRODUTO"), 60},
            {QStringLiteral("Descrição"), QStringLiteral("NOME"), 250},
            {QStringLiteral("Quantidade"), QStringLiteral("QUANTIDADE"), 70, kQuantidade, kDireita, true},
            {QStringLiteral("Peso"), QStringLiteral("PESO_LIQUIDO"), 70, kQuantidade, kDireita, true},
            {QStringLiteral("Un."), QStringLiteral("TIPO_UNIDADE"), 40, {}, kCentro},
            {QStringLiteral("Val.Unitário"), QStringLiteral("VALOR_UNITARIO"), 80, kDinheiro, kDireita},
            {QStringLiteral("Valor Total"), QStringLiteral("VALOR_TOTAL"), 90, kDinheiro, kDireita, true},
            {QStringLiteral("Div"), QStringLiteral("PROBLEMA_CADASTRAL"), 30, {}, kCentro}},
        8);
    // Depends on the det_ prefix that ItensDoPedido puts before the field name.
    FormatoDoPreco(g, QStringLiteral("det_VALOR_UNITARIO"));
}

void Distribuicao(TReport& r, Estado& estado, const FontesRelatorio& fontes)
{
    Grupo g = GrupoDoPedido(r, estado, fontes, 62, QStringLiteral("Observações:"), false);
    TReportBand* c = g.cabecalho;
    Regua(c, 2);
    Rotulo(c, QStringLiteral("lbl_NUMERO_PEDIDO"), {0, 6, 136, 18}, QStringLiteral("Número Pedido:"), 12, true);
    // Added directly instead of through Par, whose rows are 14 high with 8 point text, too small
    // for this 12 point number.
    TReportItem* numero = Dado(c, QStringLiteral("ppDBText20"), {138, 6, 150, 18}, QStringLiteral("NUMERO_PEDIDO"));
    numero->font = Fonte(12, true);
    Par(c, 0, 28, 50, 330, QStringLiteral("Cliente:"), QStringLiteral("NOME_CLIENTE"));
    Par(c, 390, 28, 46, 150, QStringLiteral("Cidade:"), QStringLiteral("CLIENTE_CIDADE"));
    Par(c, 590, 28, 24, 30, QStringLiteral("UF:"), QStringLiteral("CLIENTE_UF"));
    Par(c, 650, 28, 30, 66, QStringLiteral("CEP:"), QStringLiteral("CLIENTE_CEP"));
    Par(c, 0, 44, 80, 90, QStringLiteral("Data Emissão:"), QStringLiteral("DATA_EMISSAO"), kData);
    Par(c, 200, 44, 80, 90, QStringLiteral("Data Entrega:"), QStringLiteral("DATA_ENTREGA"), kData);
    Par(c, 400, 44, 90, 90, QStringLiteral("Data Embarque:"), QStringLiteral("DATA_FATURAMENTO"), kData);
    ReabreItens(r, c, QStringLiteral("ppDBText20"), estado, fontes);
    // No price column here, so FormatoDoPreco is not needed. The widths add up to 670, and TOTAL
    // spans the first 490 because only the quantity is summed.
    ItensDoPedido(g, fontes,
        {{QStringLiteral("Produto"), QStringLiteral("CODIGO_PRODUTO"), 70},
            {QStringLiteral("Descrição"), QStringLiteral("NOME"), 420},
            {QStringLiteral("Qtde. Solicitada"), QStringLiteral("QUANTIDADE"), 120, kQuantidade, kDireita, true},
            {QStringLiteral("Unid."), QStringLiteral("TIPO_UNIDADE_MEDIDA_PRODUTO"), 60, {}, kCentro}},
        9);
}

void ModeloB(TReport& r, Estado& estado, const FontesRelatorio& fontes)
{
    Grupo g = GrupoDoPedido(r, estado, fontes, 124, QStringLiteral("Observações"), true);
    TReportBand* c = g.cabecalho;
    Regua(c, 2);
    Par(c, 0, 6, 90, 106, QStringLiteral("Número Pedido:"), QStringLiteral("NUMERO_PEDIDO"));
    c->item(QStringLiteral("db_NUMERO_PEDIDO"))->name = QStringLiteral("ppDBText1");
    c->item(QStringLiteral("ppDBText1"))->font = Fonte(10, true);
    Par(c, 200, 6, 52, 80, QStringLiteral("Emissão:"), QStringLiteral("DATA_EMISSAO"), kData);
    Par(c, 340, 6, 80, 80, QStringLiteral("Data Entrega:"), QStringLiteral("DATA_ENTREGA"), kData);
    Par(c, 510, 6, 56, 180, QStringLiteral("Situação:"), QStringLiteral("SITUACAO_PED"));
    EmpresaEAgente(c);
    Par(c, 390, 38, 86, 60, QStringLiteral("Ordem Entrega:"), QStringLiteral("ORDEM_CARREGAMENTO"));
    Par(c, 560, 38, 60, 100, QStringLiteral("Romaneio:"), QStringLiteral("SEQUENCIAL_ROMANEIO"));
    ClienteECategoria(c);
    Par(c, 390, 86, 90, 266, QStringLiteral("Tabela de Preço:"), QStringLiteral("DESCRICAO_TABELA_PRECO"));
    Par(c, 0, 102, 86, 300, QStringLiteral("Condição Pgto:"), QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO"));
    Par(c, 390, 102, 90, 266, QStringLiteral("Espécie Pgto:"), QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"));
    ReabreItens(r, c, QStringLiteral("ppDBText1"), estado, fontes);
    // Thirteen columns at 7 points take 700 of the 746. The quantity is not summed, so TOTAL ends
    // at 302, where the product total begins.
    ItensDoPedido(g, fontes,
        {{QStringLiteral("Item"), QStringLiteral("#ITEM"), 26, {}, kCentro},
            {QStringLiteral("Produto"), QStringLiteral("COD_NOME_PRODUTO"), 150},
            {QStringLiteral("Quantidade"), QStringLiteral("QUANTIDADE"), 50, kQuantidadeB, kDireita},
            {QString(), QStringLiteral("TIPO_UNIDADE"), 26, {}, kCentro},
            {QStringLiteral("Valor Un."), QStringLiteral("VALOR_UNITARIO"), 50, kDinheiro, kDireita},
            {QStringLiteral("Total Produto"), QStringLiteral("VALOR_TOTAL"), 66, kDinheiro, kDireita, true},
            {QStringLiteral("ICMS (%)"), QStringLiteral("ALIQ_ICMS"), 44, kDinheiro, kDireita},
            {QStringLiteral("IPI (%)"), QStringLiteral("ALIQ_IPI"), 38, kDinheiro, kDireita},
            {QStringLiteral("Valor IPI"), QStringLiteral("VALOR_IPI"), 48, kDinheiro, kDireita, true},
            {QStringLiteral("Total Item"), QStringLiteral("TOTAL_ITEM"), 60, kDinheiro, kDireita, true},
            {QStringLiteral("Peso Bruto"), QStringLiteral("PESO_BRUTO"), 58, kQuantidade, kDireita, true},
            {QStringLiteral("Peso Líquido"), QStringLiteral("PESO_LIQUIDO"), 64, kQuantidade, kDireita, true},
            {QStringLiteral("Div"), QStringLiteral("PROBLEMA_CADASTRAL"), 20, {}, kCentro}},
        7);
    // Fills the cell that the #ITEM column left out; its 26 must match that column's width.
    TReportItem* numeroItem
        = Rotulo(g.linhaItem, QStringLiteral("det_ITEM"), {0, 0, 26, 14}, QString(), 7, false, kCentro);
    numeroItem->beforePrint = [numeroItem, &estado](TReportItem&) {
        // Counts item lines as they print, from the 0 that ReabreItens set at the order's header.
        ++estado.item;
        // Padded to two digits: 1 prints as 01 and 12 as 12, while 100 keeps its three digits.
        numeroItem->text = QStringLiteral("%1").arg(estado.item, 2, 10, QLatin1Char('0'));
    };
    FormatoDoPreco(g, QStringLiteral("det_VALOR_UNITARIO"));
}

} // namespace

// The state is created before the report because the handlers keep references to it. It is also
// declared first in the class, so it is destroyed after the report that uses it.
RelatorioPedidos::RelatorioPedidos(LeiauteRelatorio leiaute, const FontesRelatorio& fontes)
    : estado_(std::make_unique<Estado>())
{
    static const char* const nomes[] = {"Report1", "Report2", "RepModeloB"};
    // Indexed by the enum value, so this list must keep the order of LeiauteRelatorio: Venda is
    // Report1, Distribuicao is Report2 and ModeloB is RepModeloB. A new layout needs a name here
    // as well as a case below.
    relatorio_ = std::make_unique<TReport>(QString::fromLatin1(nomes[int(leiaute)]));
    TReport& r = *relatorio_;
    r.title = QStringLiteral("Impressão de Pedidos");
    r.marginLeft = r.marginTop = r.marginRight = r.marginBottom = 24;
    r.printIfEmpty = false;
    r.setSource(fontes.pedidos);
    CabecalhoPagina(r, *estado_, fontes);
    switch (leiaute) {
    case LeiauteRelatorio::Venda:
        Venda(r, *estado_, fontes);
        break;
    case LeiauteRelatorio::Distribuicao:
        Distribuicao(r, *estado_, fontes);
        break;
    case LeiauteRelatorio::ModeloB:
        ModeloB(r, *estado_, fontes);
        break;
    }
    RodapePagina(r, leiaute == LeiauteRelatorio::ModeloB);
}

// Defined here and not in the header, where Estado is only declared: unique_ptr needs the complete
// type to delete it.
RelatorioPedidos::~RelatorioPedidos() = default;

void RelatorioPedidos::Prepara(int formatoPagina)
{
    estado_->formato = formatoPagina;
    // A run can end halfway through a page, with the count at 2, so each print has to start again
    // from 1.
    estado_->vQtdePedidos = 1;
    estado_->item = 0;
    // Finds the band by the name GrupoDoPedido gave it; the two names must change together.
    TReportBand* grupo = relatorio_->band(QStringLiteral("ppGroupHeaderBand1"));
    grupo->keepTogether = true;
    // Also clears what format 2 leaves behind: after a run of two orders the flag is true, and the
    // next run's first header would otherwise start with a page break.
    grupo->newPage = formatoPagina == 1;
}

} // namespace karvo::pedidos

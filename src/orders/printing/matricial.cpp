/*
 * Lays orders out as text on the pages of a TRDprint job and wraps the finished pages as a report.
 * ImprimePedidosMatricial walks the orders, has the caller open the items of each and picks the
 * line where its block starts; ImprimePedidoMatricial writes that block and breaks the page inside
 * long ones. RelatorioDoRDprint comes last, since it counts the job's pages when called and paints
 * them later.
 */
#include "orders/printing/matricial.h"

#include "platform/data/dataset.h"
#include "platform/grid/source.h"
#include "platform/print/report.h"
#include "platform/values/format.h"

#include <QtGui/QPainter>

namespace karvo::pedidos {
namespace {

// The rows of a finished job's pages, one per page.
class PaginasDoRDprint : public GridSource {
public:
    explicit PaginasDoRDprint(int paginas)
        : paginas_(paginas)
    {
    }
    int rowCount() const override { return paginas_; }
    int fieldCount() const override { return 1; }
    QString fieldName(int) const override { return QStringLiteral("PAGINA"); }
    QMetaType::Type fieldType(int) const override { return QMetaType::Int; }
    QVariant value(int row, int) const override { return row + 1; }

private:
    int paginas_;
};

QString Campo(const TDataSet& ds, const char* nome)
{
    return ds.FieldByName(QString::fromLatin1(nome)).AsString();
}

} // namespace

void ImprimePedidoMatricial(TRDprint& rd, const TDataSet& pedido, TDataSet& itens, int a)
{
    rd.ImpF(a + 1, 2, QStringLiteral("PEDIDO ") + Campo(pedido, "NUMERO_PEDIDO"), normal);
    rd.ImpD(a + 1, 80,
        QStringLiteral("DATA ")
            + pedido.FieldByName(QStringLiteral("DATA_EMISSAO"))
                  .AsDateTime()
                  .ToQDateTime()
                  .toString(QStringLiteral("dd/MM/yyyy")),
        normal);
    rd.LinhaH(a + 2, 1, 80);
    rd.ImpF(a + 3, 2,
        QString(QStringLiteral("CLIENTE    ") + Campo(pedido, "CODIGO_CLIENTE") + QStringLiteral(" - ")
            + Campo(pedido, "NOME_CLIENTE"))
            .left(49),
        normal);
    rd.ImpF(a + 3, 50, QString(QStringLiteral("VENDEDOR ") + Campo(pedido, "NOME_FANTASIA_REPRESENTANTE")).left(40),
        normal);
    rd.ImpF(a + 4, 2, QStringLiteral("ENDERECO   ") + Campo(pedido, "CLIENTE_ENDERECO_NUMERO"), normal);
    rd.ImpF(a + 4, 50, QStringLiteral("BAIRRO   ") + Campo(pedido, "CLIENTE_BAIRRO"), normal);
    rd.ImpF(a + 5, 2,
        QStringLiteral("CIDADE     ") + Campo(pedido, "CLIENTE_CIDADE") + QStringLiteral("-")
            + Campo(pedido, "CLIENTE_UF"),
        normal);
    rd.ImpF(a + 5, 50, QStringLiteral("FONE     ") + Campo(pedido, "FONE_CLIENTE"), normal);
    rd.ImpF(a + 6, 2,
        QStringLiteral("COND PAGTO ") + Campo(pedido, "DESCRICAO_CONDICAO_PAGAMENTO") + QStringLiteral(" - ")
            + Campo(pedido, "ESPECIE_COBRANCA"),
        normal);
    rd.LinhaH(a + 7, 1, 80);
    rd.ImpF(a + 8, 2, QStringLiteral("PRODUTO"), normal);
    rd.ImpF(a + 8, 10, QStringLiteral("DESCRIÇÃO"), normal);
    rd.ImpF(a + 8, 52, QStringLiteral("UNID."), normal);
    rd.ImpF(a + 8, 60, QStringLiteral("QTDE"), normal);
    rd.ImpD(a + 8, 80, QStringLiteral("UNITÁRIO"), normal);
    rd.LinhaH(a + 9, 1, 80);

    int linha = a + 10;
    int ultima = 0; // the line of the last item printed
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (linha > a + 28) {
            // The marker sits below the page's last item line, where no item of this block can be.
            rd.ImpD(a + 29, 80, QStringLiteral("**Continua**"), normal);
            rd.Novapagina();
            linha = a + 11;
        }
        // Below 3 the price gets two or three decimal places, otherwise four or five: 12.3456 is
        // rounded to three places or keeps all four.
        const QString mascaraPreco = itens.FieldByName(QStringLiteral("QTDE_DECIMAL")).AsInteger() < 3
            ? QStringLiteral(",0.00#")
            : QStringLiteral(",0.0000#");
        rd.ImpF(linha, 2, Campo(itens, "CODIGO_PRODUTO"), normal);
        rd.ImpF(linha, 10, Campo(itens, "NOME").left(40), normal);
        rd.ImpF(linha, 52, Campo(itens, "TIPO_UNIDADE_MEDIDA_PRODUTO"), normal);
        rd.ImpF(linha, 60,
            FormatFloat(QStringLiteral(",0.00#"), itens.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()), normal);
        rd.ImpD(linha, 80, FormatFloat(mascaraPreco, itens.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat()),
            normal);
        // Kept apart from linha, which is already one ahead when the loop ends. It stays 0 for an
        // order without items, whose closing sentences then start at a + 28.
        ultima = linha;
        ++linha;
    }
    // Below an item on the block's last item line the closing sentences move down one line.
    const int fecho = ultima == a + 28 ? a + 29 : a + 28;
    rd.ImpF(fecho, 3, QStringLiteral("FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA"), normal);
    rd.ImpF(fecho + 1, 3, QStringLiteral("NAO ACEITAREMOS RECLAMACOES POSTERIORES"), normal);
}

void ImprimePedidosMatricial(
    TRDprint& rd, TDataSet& pedidos, TDataSet& itens, FormatoPagina formato, const std::function<void()>& abreItens)
{
    int linhaInicial = 1;
    int vQtdePedidos = 1;
    for (pedidos.First(); !pedidos.Eof();) {
        abreItens();
        ImprimePedidoMatricial(rd, pedidos, itens, linhaInicial);
        // Moves on only after the printing, which reads the current row, and before the page
        // break, which depends on another order following.
        pedidos.Next();
        const bool haMais = !pedidos.Eof();
        if (formato == UmPorPagina) {
            if (haMais)
                rd.Novapagina();
            linhaInicial = 1;
        } else if (vQtdePedidos < 2) {
            linhaInicial = 35;
        } else {
            if (haMais)
                rd.Novapagina();
            vQtdePedidos = 0;
            linhaInicial = 1;
        }
        ++vQtdePedidos;
    }
}

// The report paints from rd on demand through a reference, so rd must outlive it and keep its
// pages unchanged meanwhile.
std::unique_ptr<TReport> RelatorioDoRDprint(const TRDprint& rd)
{
    auto r = std::make_unique<TReport>(QStringLiteral("RDprint1"));
    r->title = rd.Titulo;
    const auto& paginas = rd.Paginas();
    // A job without pages still needs a paper size: 8.5 by 11 inches gives 816 by 1056 at 96 per
    // inch.
    const QSizeF polegadas = paginas.empty() ? QSizeF(8.5, 11) : TRDprint::TamanhoPagina(paginas.front());
    r->paper = QSizeF(polegadas.width() * 96, polegadas.height() * 96);
    r->marginLeft = r->marginTop = r->marginRight = r->marginBottom = 0;
    r->printIfEmpty = false;
    // setSource gets a bare pointer; the copies of fonte held by the lambdas keep the rows alive.
    auto fonte = std::make_shared<PaginasDoRDprint>(int(paginas.size()));
    r->setSource(fonte.get());
    TReportBand* pagina = r->addBand(ReportBandKind::Detail, QStringLiteral("pagina"), r->paper.height());
    TReportItem* desenho = pagina->add(
        {.name = QStringLiteral("texto"), .kind = ReportItemKind::Custom, .rect = QRectF(QPointF(0, 0), r->paper)});
    TReport* relatorio = r.get();
    desenho->beforePrint = [relatorio, &rd, fonte](TReportItem& item) {
        // Taken now and captured by value, because the report may be on another row when paint
        // runs. Row 0 draws page 1.
        const int numero = relatorio->row();
        item.paint = [&rd, numero, fonte](QPainter& p, const QRectF& area) {
            p.save();
            p.translate(area.topLeft());
            rd.Pinta(p, numero + 1, 96);
            p.restore();
        };
    };
    return r;
}

} // namespace karvo::pedidos

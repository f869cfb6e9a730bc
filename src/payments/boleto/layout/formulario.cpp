/*
 * Builds the boleto page as four bands of positioned controls and offers the lookups and drawing
 * helpers that the fill uses on them. The constructor adds the bands in print order. One builder
 * lays out the three stubs from a small table of differences, while the delivery receipt has a
 * grid of its own. Controls are found by name: a base name plus the suffix of the part ("Entrega",
 * none, "2" or "3"), so a name changed here must change in the fill too. Bank logos live in one
 * process-wide table. Barcodes and QR codes are drawn from one-bit pictures as filled rectangles.
 */
#include "payments/boleto/layout/formulario.h"

#include "payments/boleto/regra_banco.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <stdexcept>

namespace karvo::cobranca {
namespace {

// Layout units are 1/96 inch. The cut lines run 38 units past both sides of this width, and 38 +
// 718 + 38 = 794 is the width of the paper.
constexpr qreal kLargura = 718;
// The vertical rule between the wide left boxes and the column of amounts. Captions and values of
// that column start at 516, four units to its right.
constexpr qreal kColunaDireita = 512;
constexpr qreal kFimDireita = 716;

// Turns a part's suffix into an index: "Entrega" is 0, the empty suffix 1, "2" is 2, and whatever
// else falls to 3. The logo tables below are written in this order and must stay in it.
int Coluna(const QString& parte)
{
    return parte == u"Entrega" ? 0 : parte.isEmpty() ? 1 : parte == u"2" ? 2 : 3;
}

// A bank's logo control in one part, or null.
const char16_t* LogoNaParte(const LogosBoleto& logos, int coluna)
{
    // The order is that of Coluna: delivery, receipt, registration, compensation.
    const char16_t* nomes[] = {logos.entrega, logos.recibo, logos.registro, logos.compensacao};
    return nomes[coluna];
}

// Names the logo controls of one part. The builder creates its controls from this list and the
// fill asks for the same list through Logos, so the two agree as long as the set of registered
// rules does not change in between. A rule with a logo registered after the form was built would
// yield a name the form lacks, and operator[] would throw.
QStringList LogosDaParte(TipoFormulario tipo, const QString& parte)
{
    const int coluna = Coluna(parte);
    QStringList r;
    switch (tipo) {
    case TipoFormulario::Boleto:
        // The default layout holds the logo of every bank that has one.
        for (const RegraBanco* regra : RegrasRegistradas())
            if (const char16_t* logo = LogoNaParte(regra->cabecalho.logos, coluna))
                r << QString::fromUtf16(logo);
        break;
    case TipoFormulario::Boleto104:
        // The suffix is appended as it stands: the receipt gets imgNomeBanco and the registration
        // stub imgNomeBanco2.
        r << (coluna == 0 ? u"imgNomeBancoEntrega"_qs : u"imgNomeBanco"_qs + parte);
        break;
    case TipoFormulario::Boleto021:
        // Here the index is appended instead of the suffix, so the receipt's control ends in 1
        // rather than in nothing.
        r << (coluna == 0 ? u"imgNomeBancoEntregaBanestes"_qs : u"imgNomeBancoBanestes"_qs + QString::number(coluna));
        break;
    case TipoFormulario::SemRegistro: {
        // The names are listed because they follow no single pattern: the compensation stub has
        // imgNomeBanco03 in one row and imgNomeBancoReal3 in the other. The fill shows the first
        // name of the pair and leaves the second hidden.
        static const char16_t* const padrao[]
            = {u"imgNomeBancoEntrega", u"imgNomeBanco", u"imgNomeBanco2", u"imgNomeBanco03"};
        static const char16_t* const real[]
            = {u"imgNomeBancoEntregaReal", u"imgNomeBancoReal", u"imgNomeBancoReal2", u"imgNomeBancoReal3"};
        r << QString::fromUtf16(padrao[coluna]) << QString::fromUtf16(real[coluna]);
        break;
    }
    }
    return r;
}

// Puts the controls of one band, in layout units relative to its top-left corner.
class Construtor {
public:
    // `desvio` moves every control down (or up, when negative) by that many units.
    explicit Construtor(TReportBand* banda, qreal desvio = 0)
        : b_(banda)
        , dy_(desvio)
    {
    }

    // Callers pass the horizontal alignment alone, since vertical centring is added here. The item
    // moves into the band, and the returned pointer lets the caller adjust it there.
    TReportItem* texto(const QString& nome, qreal topo, qreal esquerda, qreal largura, qreal altura,
        const QString& conteudo, qreal pontos = 8, bool negrito = false, Qt::Alignment alinhamento = Qt::AlignLeft)
    {
        TReportItem it;
        it.name = nome;
        it.kind = ReportItemKind::Label;
        it.rect = QRectF(esquerda, topo + dy_, largura, altura);
        it.text = conteudo;
        it.font = QFont(QStringLiteral("Arial"));
        it.font.setPointSizeF(pontos);
        it.font.setBold(negrito);
        it.alignment = alinhamento | Qt::AlignVCenter;
        return b_->add(std::move(it));
    }
    // The width reaches from `esquerda` to the right edge of the grid, so a caption at 516 is 200
    // wide. Where a neighbouring box would be overrun, callers narrow the returned item
    // afterwards.
    TReportItem* rotulo(qreal topo, qreal esquerda, const QString& conteudo, const QString& nome = {})
    {
        return texto(nome, topo, esquerda, kFimDireita - esquerda, 9, conteudo, 6);
    }
    // A caption that must stay inside its box: a text too wide for it is set in a narrower face.
    TReportItem* rotuloNaCaixa(qreal topo, qreal esquerda, qreal largura, const QString& conteudo)
    {
        TReportItem* it = texto({}, topo, esquerda, largura, 9, conteudo, 6);
        // A one-pixel picture at 3780 dots per metre, which is 96 per inch, serves as the
        // measuring device. Text widths then come out in layout units whatever the resolution of
        // the screen or printer.
        static const QImage tela = [] {
            QImage i(1, 1, QImage::Format_Mono);
            i.setDotsPerMeterX(3780);
            i.setDotsPerMeterY(3780);
            return i;
        }();
        // Two units of slack are added to the measured width. A text of 58 units needs 60, so in a
        // box of 46 the stretch is 100 * 46 / 60, cut down to 76 percent; a text that fits keeps
        // its normal face.
        const qreal necessaria = QFontMetricsF(it->font, &tela).horizontalAdvance(conteudo) + 2;
        if (necessaria > largura)
            it->font.setStretch(static_cast<int>(100 * largura / necessaria));
        return it;
    }
    // Draws a vertical rule when both x are equal and a horizontal one otherwise, in which case y2
    // is not used. The rectangle is one unit thick and centred on the coordinate: x = 136 from 6
    // to 35 becomes left 135.5, top 6, width 1, height 29. The end must not come before the start,
    // or the size turns negative.
    void linha(qreal x1, qreal y1, qreal x2, qreal y2, Qt::PenStyle estilo = Qt::SolidLine, qreal espessura = 0.75)
    {
        TReportItem it;
        it.kind = ReportItemKind::Line;
        it.rect = x1 == x2 ? QRectF(x1 - 0.5, y1 + dy_, 1, y2 - y1) : QRectF(x1, y1 + dy_ - 0.5, x2 - x1, 1);
        it.penStyle = estilo;
        it.penWidth = espessura;
        b_->add(std::move(it));
    }
    // Unlike texto, this wraps its words and starts at the top of the box, as a block of several
    // lines needs.
    TReportItem* memo(
        const QString& nome, qreal topo, qreal esquerda, qreal largura, qreal altura, qreal pontos, bool justificado)
    {
        TReportItem it;
        it.name = nome;
        it.kind = ReportItemKind::Memo;
        it.rect = QRectF(esquerda, topo + dy_, largura, altura);
        it.font = QFont(QStringLiteral("Arial"));
        it.font.setPointSizeF(pontos);
        it.wordWrap = true;
        it.justify = justificado;
        it.alignment = Qt::AlignLeft | Qt::AlignTop;
        return b_->add(std::move(it));
    }
    // An empty place for a picture. It has no paint function yet; the fill or the band's handler
    // gives it one.
    TReportItem* figura(const QString& nome, qreal topo, qreal esquerda, qreal largura, qreal altura)
    {
        TReportItem it;
        it.name = nome;
        it.kind = ReportItemKind::Custom;
        it.rect = QRectF(esquerda, topo + dy_, largura, altura);
        return b_->add(std::move(it));
    }

private:
    TReportBand* b_;
    qreal dy_;
};

// What sets one stub apart from the other two; everything else in the grid follows from the layout
// type.
struct Canhoto {
    QString sufixo; // "", "2" or "3"
    qreal corte;    // the dotted cut line; 0 for none
    bool linha;     // the digitable line in the header
    bool codigoBarras;
    // The top of the authentication caption, measured from the band itself and not moved by
    // `desvio`. The rule above it lies two units higher.
    qreal autenticacao;
    // The three stubs share one grid; the payer's receipt sits a unit higher and the registration
    // stub four, so that each fits its band above its cut line.
    qreal desvio;
};

// One stub: header, the grid of boxes, captions and data controls. The three stubs share it.
void MontaCanhoto(FormularioBoleto& f, TReportBand* banda, const Canhoto& c)
{
    Construtor k(banda, c.desvio);
    Construtor fixo(banda); // what sits at the same place on every stub
    const QString& s = c.sufixo;
    const TipoFormulario tipo = f.tipo();
    const bool antigo = tipo == TipoFormulario::SemRegistro;
    const bool caixa = tipo == TipoFormulario::Boleto104;
    const QString beneficiario = antigo ? u"Cedente"_qs : u"Beneficiário"_qs;
    const QString pagador = antigo ? u"Sacado"_qs : u"Pagador"_qs;

    // Header: logo area, bank code box, digitable line.
    for (const QString& logo : LogosDaParte(tipo, s))
        k.figura(logo, 2, 0, 132, 32);
    // The 021 layout has no bank name control, so the fill must not ask for one on it.
    if (tipo != TipoFormulario::Boleto021)
        k.texto(u"txtNomeBanco"_qs + s, 4, 0, 136, 31, u"BANCO"_qs, 10, true, Qt::AlignHCenter);
    k.texto(u"txtCodigoBanco"_qs + s, 8, 138, 84, 26, u"000-0"_qs, 18, true, Qt::AlignHCenter);
    k.linha(136, 6, 136, 35, Qt::SolidLine, 2);
    k.linha(222, 6, 222, 35, Qt::SolidLine, 2);
    // Of the three stubs the compensation one alone asks for this, which makes the control's name
    // txtLinhaDigitavel3. The receipt's own line is placed by MontaRecibo.
    if (c.linha)
        k.texto(u"txtLinhaDigitavel"_qs + s, 16, 225, 481, 18,
            u"00000.0000 00000.000000 00000.000000 0 00000000000000"_qs, 12, false, Qt::AlignHCenter);

    // The grid of boxes.
    k.linha(0, 35, kLargura - 2, 35, Qt::SolidLine, 1.5);
    // These rules cross the full width; the next four cut just the right-hand column, which has
    // more rows than the memo area beside it.
    for (qreal y : {59, 83, 107, 131, 252})
        k.linha(0, y, kFimDireita, y);
    for (qreal y : {155, 179, 204, 227})
        k.linha(kColunaDireita, y, kFimDireita, y);
    k.linha(kColunaDireita, 35, kColunaDireita, 252);
    for (qreal x : {130, 232, 312, 384})
        k.linha(x, 83, x, 107);
    // The box between 97 and 130 exists on these two layouts. On the others its left divider is
    // left out and the bank's use box widens from 93 to 126 units to cover the gap.
    const bool temCip = tipo == TipoFormulario::Boleto || tipo == TipoFormulario::Boleto021;
    for (qreal x : {97, 130, 182, 232, 384})
        if (x != 97 || temCip)
            k.linha(x, 107, x, 131);
    fixo.linha(0, c.autenticacao - 2, kFimDireita, c.autenticacao - 2);
    // Both ends pass through the shift of `k`, while the rule this line must meet was drawn by
    // `fixo`, so the shift is taken off the lower end first. On the registration stub that is 307
    // - 2 + 4 = 309, which the shift of -4 brings back to 305.
    k.linha(kColunaDireita, 252, kColunaDireita, c.autenticacao - 2 - c.desvio);

    k.rotulo(37, 2,
        caixa ? u"Local de Pagamento"_qs
              : u"Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"_qs,
        u"lblLocalPagamento"_qs + s);
    k.texto(u"txtLocalPagamento"_qs + s, 47, 2, 506, 11, u"Local de Pagamento"_qs);
    // The unregistered layout splits this box at 612: the instalment sits on the left and the due
    // date starts at 615 with half the width.
    const qreal esquerdaVencimento = antigo ? 615 : 516;
    if (antigo) {
        k.rotulo(37, 519, u"Parcela"_qs);
        k.texto(u"txtParcela"_qs + s, 46, 519, 78, 12, u"000"_qs, 9, true, Qt::AlignHCenter);
        k.linha(612, 35, 612, 59);
    }
    k.rotulo(37, esquerdaVencimento, u"Vencimento"_qs);
    k.texto(u"txtDataVencimento"_qs + s, 46, esquerdaVencimento, antigo ? 98 : 196, 12, u"00/00/0000"_qs, 9, true,
        antigo ? Qt::AlignHCenter : Qt::AlignRight);

    k.rotulo(65, 2, beneficiario, u"lblNomeCedente"_qs + s);
    k.texto(u"txtNomeCedente"_qs + s, 63, 48, 460, 11, u"Nome do beneficiário"_qs);
    // The unregistered layout lacks this control, and the fill skips the address on it for that
    // reason.
    if (!antigo)
        k.texto(u"txtEnderecoCedente"_qs + s, 76, 2, 506, 7, u"Endereço do beneficiário"_qs, 5);
    k.rotulo(61, 516, antigo ? u"Agência/Código Cedente"_qs : u"Agência/Código Beneficiário"_qs);
    k.texto(u"txtAgenciaCodigoCedente"_qs + s, 72, 516, 196, 11, u"0000/00000-0"_qs, 8, false, Qt::AlignRight);
    if (antigo && s.isEmpty()) {
        // The beneficiary's address under its name (the old layout has no address line of its own).
        k.texto(u"txtCedenteRuaNumeroComplementoBairro"_qs, 74, 48, 230, 8, QString(), 6);
        k.texto(u"txtCedenteCEPEstado"_qs, 74, 280, 228, 8, QString(), 6);
    }

    // One captioned box of a row. A null `controle` leaves the box out.
    struct Caixa {
        qreal esquerda, largura;
        const char16_t *rotulo, *controle;
    };
    // Box contents start two units after their divider: dividers at 130, 232, 312 and 384 give
    // lefts of 132, 234, 314 and 386. Moving a divider means moving its box here as well.
    const Caixa linha3[] = {{2, 126, antigo ? u"Data de Emissão" : u"Data do Documento", u"txtDataDocumento"},
        {132, 98, u"Número do Documento", u"txtNumeroDocumento"}, {234, 76, u"Espécie Doc.", u"txtEspecieDocumento"},
        {314, 68, u"Aceite", u"txtAceite"}, {386, 124, u"Data do Processamento", u"txtDataProcessamento"}};
    for (const auto& x : linha3) {
        k.rotuloNaCaixa(85, x.esquerda, x.largura, QString::fromUtf16(x.rotulo));
        k.texto(QString::fromUtf16(x.controle) + s, 96, x.esquerda, x.largura, 10, u"0"_qs, 8, false, Qt::AlignHCenter);
    }
    k.rotulo(85, 516, u"Nosso Número"_qs);
    k.texto(u"txtNossoNumero"_qs + s, 96, 516, 196, 10, u"00000000000"_qs, 8, false, Qt::AlignRight);

    // Without a CIP box the bank's use takes its place too.
    const Caixa linha4[] = {{2, temCip ? 93. : 126., u"Uso do Banco", u"txtUsoBanco"},
        {99, 30, u"CIP", temCip ? (s == u"2" ? u"txtCip" : u"txtCIP") : nullptr},
        {132, 48, u"Carteira", u"txtCarteira"}, {184, 46, caixa ? u"Espécie Moeda" : u"Espécie", u"txtEspecieMoeda"},
        {234, 148, caixa ? u"Quantidade Moeda" : u"Quantidade", u"txtQuantidadeMoeda"},
        {386, 124, u"Valor", u"txtValorMoeda"}};
    // The CIP control is spelled txtCip2 on the registration stub but txtCIP and txtCIP3 on the
    // other two. The fill uses the same spellings, and changing one side alone would leave the box
    // with its placeholder.
    for (const auto& x : linha4) {
        if (!x.controle)
            continue;
        k.rotuloNaCaixa(109, x.esquerda, x.largura, QString::fromUtf16(x.rotulo));
        k.texto(
            QString::fromUtf16(x.controle) + s, 120, x.esquerda, x.largura, 10, u"0"_qs, 8, false, Qt::AlignHCenter);
    }
    k.rotulo(109, 516, u"(=) Valor do Documento"_qs);
    k.texto(u"txtValorDocumento"_qs + s, 119, 516, 196, 11, u"0,00"_qs, 9, true, Qt::AlignRight);

    k.rotulo(134, 2,
        antigo ? u"Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do cedente.)"_qs
               : u"Instruções"_qs,
        u"lblInstrucoes"_qs + s);
    // The receipt of the 104 layout has a smaller memo of its own; the registration stub's is ragged.
    const bool memoCaixa = caixa && s.isEmpty();
    // Ragged on the registration stub and on the receipt of the 104 layout, justified elsewhere.
    const bool justificado = s != u"2" && !memoCaixa;
    // On this stub the memo ends at 145 + 95 = 240 rather than 250, because the ASBACE key line
    // starts at 239.
    const qreal alturaMemo = tipo == TipoFormulario::Boleto021 && s == u"3" ? 95 : 105;
    k.memo(u"txtInstrucoes"_qs + s, 145, s.isEmpty() ? 7 : 8, memoCaixa ? 500 : 502, alturaMemo, memoCaixa ? 6 : 7,
         justificado)
        ->text
        = u"Linha 1\nLinha 2\nLinha 3\nLinha 4\nLinha 5\nLinha 6\nLinha 7\nLinha 8\nLinha 9"_qs;
    // Hidden until the fill has a code to show. The picture starts at 381, inside the memo's 502
    // units, so the fill also narrows the memo when it makes the picture visible.
    if (tipo == TipoFormulario::Boleto)
        k.figura(u"ImgQRCode"_qs + s, 140, 381, 123, 97)->visible = false;
    if (tipo == TipoFormulario::Boleto021) {
        // The receipt's key control ends in 1 although its other names carry no suffix; the fill
        // makes the same substitution.
        const QString n = s.isEmpty() ? u"1"_qs : s;
        fixo.texto(u"txtChaveASBACE"_qs + n,
            s.isEmpty()     ? 240
                : s == u"2" ? 236
                            : 239,
            5, 504, 9, u"CHAVE ASBACE:"_qs, 6, true);
    }

    // The amounts column: `topo` places the caption and `valor` the figure beneath it. A null
    // `nomeRotulo` leaves the caption nameless, so it keeps its text; the two named captions can
    // be blanked by the fill.
    const struct {
        qreal topo, valor;
        const char16_t *rotulo, *nomeRotulo, *controle;
    } direita[] = {
        {133, 144, caixa ? u"(-) Desconto" : u"(-) Desconto/Abatimento", nullptr, u"txtValorDescontoAbatimento"},
        {159, 168, caixa ? u"(-) Outras Deduções/Abatimentos" : u"(-) Outras Deduções", u"lblOutrasDeducoes",
            u"txtValorDescontoAbatimentoB"},
        {181, 191, caixa ? u"(+) Mora/Multa/Juros" : u"(+) Mora/Multa", nullptr, u"txtValorMoraMulta"},
        {206, 216, u"(+) Outros Acréscimos", u"lblOutrosAcrescimos", u"txtValorMoraMultaB"},
        {229, 240, u"(=) Valor Cobrado", nullptr, u"txtValorCobrado"},
    };
    for (const auto& x : direita) {
        k.rotulo(
            x.topo, 516, QString::fromUtf16(x.rotulo), x.nomeRotulo ? QString::fromUtf16(x.nomeRotulo) + s : QString());
        k.texto(QString::fromUtf16(x.controle) + s, x.valor, 516, 196, 10, u"0,00"_qs, 8, false, Qt::AlignRight);
    }

    k.rotulo(258, 1, pagador);
    k.texto(u"txtSacadoNome"_qs + s, 256, 32, 475, 12, u"Nome do pagador"_qs);
    k.texto(u"txtSacadoRuaNumeroComplemento"_qs + s, 270, 32, 475, 12, u"Endereço"_qs);
    k.texto(u"txtSacadoCEPBairroCidadeEstado"_qs + s, 284, 32, 475, 12, u"CEP Bairro Cidade Estado"_qs);
    k.rotulo(253, 516, antigo ? u"CPF/CNPJ do Sacado"_qs : u"CPF/CNPJ do Pagador"_qs);
    k.texto(u"txtSacadoCPFCGC"_qs + s, 264, 528, 184, 11, u"000.000.000-00"_qs);
    k.rotulo(282, 516, u"Código de Baixa"_qs);
    k.texto(u"txtCodigoBaixa"_qs + s, 294, 528, 184, 11, u"0"_qs);
    // This caption has a name because the fill clears it when the title has no guarantor.
    k.texto(u"lblSacadoAvalista"_qs + s, 298, 2, 66, 9, u"Sacador / Avalista "_qs, 6);
    k.texto(u"txtSacadoAvalistaNome"_qs + s, 298, 70, 309, 9, u"Nome do avalista"_qs, 6, true);
    k.texto(u"txtSacadoAvalistaCPFCGC"_qs + s, 298, 381, 128, 9, u"CNPJ do avalista"_qs, 6, true);

    fixo.rotulo(c.autenticacao, 516,
        c.codigoBarras ? u"Autenticação mecânica - Ficha de Compensação"_qs : u"Autenticação mecânica"_qs);
    // The barcode is stretched to this box when drawn, so a change of width here also changes the
    // width of its bars.
    if (c.codigoBarras)
        k.figura(u"imgCodigoBarras3"_qs, 316, 0, 415, 49);
    // The compensation stub passes 0, since nothing is cut off below it.
    if (c.corte > 0)
        fixo.linha(-38, c.corte, kLargura + 38, c.corte, Qt::DotLine);
}

// Lays out the delivery receipt, which shares no grid with the stubs. Its data controls end in
// "Entrega", and the fill leaves them alone when the receipt is switched off.
void MontaEntrega(FormularioBoleto& f, TReportBand* banda)
{
    Construtor k(banda);
    for (const QString& logo : LogosDaParte(f.tipo(), u"Entrega"_qs))
        k.figura(logo, 7, 3, 132, 30);
    if (f.tipo() != TipoFormulario::Boleto021)
        k.texto(u"txtNomeBancoEntrega"_qs, 7, 3, 137, 31, u"BANCO"_qs, 10, true, Qt::AlignHCenter);
    k.texto(u"txtCodigoBancoEntrega"_qs, 10, 141, 80, 26, u"000-0"_qs, 16, true, Qt::AlignHCenter);
    k.linha(140, 7, 140, 37, Qt::SolidLine, 2);
    k.linha(222, 7, 222, 37, Qt::SolidLine, 2);
    k.texto({}, 14, 420, 296, 16, u"Comprovante de Entrega"_qs, 11, false, Qt::AlignRight);
    k.linha(0, 37, kFimDireita, 37, Qt::SolidLine, 1.5);
    const bool antigo = f.tipo() == TipoFormulario::SemRegistro;
    // `topo` is the top of the caption, `valor` the top of the value under it; both use the same
    // left and width.
    const struct {
        qreal topo, esquerda, valor, largura;
        const char16_t *rotulo, *controle;
    } campos[] = {
        {39, 3, 49, 296, antigo ? u"Cedente" : u"Beneficiário", u"txtNomeCedenteEntrega"},
        {39, 304, 49, 136, antigo ? u"Agência/Código Cedente" : u"Agência/Código Beneficiário",
            u"txtAgenciaCodigoCedenteEntrega"},
        {63, 3, 71, 296, antigo ? u"Sacado" : u"Pagador", u"txtSacadoNomeEntrega"},
        {63, 304, 73, 136, u"Nosso Número", u"txtNossoNumeroEntrega"},
        {87, 3, 98, 80, u"Vencimento", u"txtDataVencimentoEntrega"},
        {87, 87, 98, 115, u"N. do Documento", u"txtNumeroDocumentoEntrega"},
        {87, 206, 98, 94, u"Espécie Moeda", u"txtEspecieMoedaEntrega"},
        {87, 304, 98, 136, u"Valor do Documento", u"txtValorDocumentoEntrega"},
    };
    for (const auto& c : campos) {
        // The caption is created running to the page edge, so it is narrowed here to stay within
        // its own box.
        k.rotulo(c.topo, c.esquerda, QString::fromUtf16(c.rotulo))->rect.setWidth(c.largura);
        // The view makes this compare characters; two plain pointers would compare addresses.
        k.texto(QString::fromUtf16(c.controle), c.valor, c.esquerda, c.largura, 10, u"0"_qs, 7, false,
            c.controle == QStringView(u"txtEspecieMoedaEntrega") ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    for (qreal y : {61, 85, 110, 135})
        k.linha(0, y, 441, y);
    for (qreal x : {302, 441})
        k.linha(x, 37, x, 110);
    k.linha(85, 85, 85, 110);
    k.linha(204, 85, 204, 110);
    k.texto({}, 40, 443, 270, 18, u"Motivos de não entrega(para uso da empresa entregadora)"_qs, 6, false,
        Qt::AlignHCenter);
    // The order counts: the reasons fill the columns from top to bottom. Number 4, counting from
    // 0, lands in column 4 / 3 = 1 and row 4 % 3 = 1, that is at left 521 and top 63 + 15 = 78.
    const char16_t* motivos[] = {u"(  ) Mudou-se", u"(  ) Recusado", u"(  ) Desconhecido", u"(  ) Ausente",
        u"(  ) Não Procurado", u"(  ) Endereço insuficiente", u"(  ) Não existe n. indicado", u"(  ) Falecido",
        u"(  ) Outros(anotar no verso)"};
    // Three to a column, so the longest reasons get the widest column.
    for (int i = 0; i < 9; ++i)
        k.texto({}, 63 + 15 * (i % 3),
            (i / 3 == 0          ? 445
                    : i / 3 == 1 ? 521
                                 : 616),
            i / 3 == 0       ? 74
                : i / 3 == 1 ? 93
                             : 97,
            12, QString::fromUtf16(motivos[i]), 6);
    const struct {
        qreal esquerda;
        const char16_t* texto;
    } assinaturas[]
        = {{3, u"Recebi(emos) o bloqueto"}, {145, u"Data"}, {234, u"Assinatura"}, {442, u"Data"}, {532, u"Entregador"}};
    for (const auto& a : assinaturas)
        k.rotulo(112, a.esquerda, QString::fromUtf16(a.texto));
    for (qreal x : {143, 232, 440, 530})
        k.linha(x, 110, x, 135);
    k.rotulo(137, 3, u"Local de Pagamento"_qs, u"lblLocalPagamentoEntrega"_qs)->rect.setWidth(613);
    k.texto(u"txtLocalPagamentoEntrega"_qs, 148, 3, 613, 10, u"Local de Pagamento"_qs, 7);
    k.rotulo(136, 619, u"Data Processamento"_qs);
    k.texto(u"txtDataProcessamentoEntrega"_qs, 148, 619, 96, 10, u"00/00/0000"_qs, 7);
    k.linha(617, 135, 617, 160);
    k.linha(0, 160, kFimDireita, 160);
    // The cut line lies inside the band's 187 units, which leaves 14 blank units below it.
    k.linha(-38, 173, kLargura + 38, 173, Qt::DotLine);
}

// Adds what the payer's receipt has beyond the shared grid, then the grid itself. The band must
// already belong to the form, because one text below is set by looking its control up by name.
void MontaRecibo(FormularioBoleto& f, TReportBand* banda, qreal corte)
{
    Construtor k(banda);
    const TipoFormulario tipo = f.tipo();
    if (tipo == TipoFormulario::Boleto104) {
        k.texto(u"txtLinhaDigitavel4"_qs, 16, 224, 482, 18, u"00000.0000 00000.000000 00000.000000 0 00000000000000"_qs,
            12, false, Qt::AlignHCenter);
        // A negative top places the title above the band's own edge, over the digitable line that
        // takes the usual place of a title.
        k.texto(u"lblReciboSacado"_qs, -6, 581, 135, 12, u"Recibo do Pagador"_qs, 9, false, Qt::AlignRight);
        // This notice sits between the foot of the stub and the cut line: it ends at 343 + 30 =
        // 373 and the cut is at 380. The receipt band of this layout is the tallest of the three
        // variants to hold it.
        k.memo(u"QRMemo1"_qs, 343, 43, 633, 30, 7, false)->alignment = Qt::AlignHCenter | Qt::AlignTop;
        f[u"QRMemo1"_qs].text = u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\n"
                                u"Para pessoas com deficiência auditiva ou de fala: 0800 726 2492\n"
                                u"Ouvidoria: 0800 725 7474 - caixa.gov.br"_qs;
    } else if (tipo == TipoFormulario::SemRegistro) {
        // Both right-aligned on one line: the title at the right edge, the kind of collection before it.
        k.texto(u"lblReciboSacado"_qs, 12, 406, 310, 16, u"Recibo do Sacado"_qs, 12, false, Qt::AlignRight);
        k.texto({}, 12, 225, 350, 16, u"CNR - COBRANÇA NÃO REGISTRADA"_qs, 12, false, Qt::AlignRight);
        k.rotulo(86, 640, u"Para Uso do Banco"_qs)->rect.setWidth(76);
    } else {
        // This title and the digitable line two controls below share the same strip, with a
        // second, smaller title above them. The fill shows either the first title alone or the
        // line with the smaller title.
        k.texto(u"lblReciboSacado"_qs, 12, 225, 491, 16, u"Recibo do Pagador"_qs, 11, false, Qt::AlignRight);
        k.texto(u"lblReciboPagador"_qs, -6, 226, 490, 14, u"Recibo do Pagador"_qs, 10, false, Qt::AlignRight);
        k.texto(u"txtLinhaDigitavel"_qs, 17, 224, 492, 16, u"00000.0000 00000.000000 00000.000000 0 00000000000000"_qs,
            11, false, Qt::AlignRight);
    }
    const bool antigo = tipo == TipoFormulario::SemRegistro;
    // The run of 29 blanks leaves room in the sentence for a cheque number.
    k.texto({}, 311, 8, 500, 9, u"Recebimento através do cheque núm." + QString(29, u' ') + u"do banco", 6);
    k.texto({}, 320, 8, 500, 9, u"Esta quitação só terá validade após o pagamento do cheque pelo"_qs, 6);
    k.texto({}, 329, 8, 500, 9, antigo ? u"banco sacado."_qs : u"banco pagador."_qs, 6);
    MontaCanhoto(f, banda, {QString(), corte, false, false, 311, -1});
}

} // namespace

// The print engine's hook for the compensation band. The flag is left untouched, so the handler
// has no say in whether the band prints.
void bandDetalheBeforePrint(TReportBand& banda, bool& /*PrintBand*/)
{
    TReportItem* codigo = banda.item(u"imgCodigoBarras3"_qs);
    if (!codigo)
        return;
    // Without a picture the old paint function is dropped too; otherwise a barcode set earlier
    // would still be drawn.
    if (codigo->image.isNull()) {
        codigo->paint = nullptr;
        return;
    }
    // The picture is captured by value, so the drawing does not depend on the control staying as
    // it is. QImage shares its pixels, which keeps the copy cheap.
    codigo->paint = [figura = codigo->image](QPainter& p, const QRectF& r) { DesenhaModulos(p, r, figura); };
}

// Creates an empty page of the given layout, with placeholder texts that the fill replaces. Bank
// rules must be registered by now, as the default layout makes its logo controls from them.
FormularioBoleto::FormularioBoleto(TipoFormulario tipo)
    : tipo_(tipo)
{
    // A4 in layout units: 210 by 297 mm at 96 per inch is about 794 by 1123.
    relatorio_.paper = QSizeF(794, 1123);
    relatorio_.printIfEmpty = true;
    const bool caixa = tipo == TipoFormulario::Boleto104;
    const bool antigo = tipo == TipoFormulario::SemRegistro;
    MontaEntrega(*this, relatorio_.addBand(ReportBandKind::Title, kBandaEntrega, 187));
    // Height and cut position go together, the cut lying inside the band: 390 with 380, 388 with
    // 383, 367 with 343.
    MontaRecibo(*this,
        relatorio_.addBand(ReportBandKind::Detail, kBandaRecibo,
            caixa        ? 390
                : antigo ? 388
                         : 367),
        caixa        ? 380
            : antigo ? 383
                     : 343);
    TReportBand* registro = relatorio_.addBand(ReportBandKind::Detail, kBandaRegistro, 339);
    Construtor(registro).texto(
        u"lblFichaCaixa"_qs, 14, 420, 296, 18, u"Ficha de Registro"_qs, 12, false, Qt::AlignRight);
    // The shift of -4 and the authentication caption at 307 let the same grid end above the cut at
    // 333.
    MontaCanhoto(*this, registro, {u"2"_qs, 333, false, false, 307, -4});
    TReportBand* compensacao = relatorio_.addBand(ReportBandKind::Summary, kBandaCompensacao, caixa ? 380 : 378);
    MontaCanhoto(*this, compensacao, {u"3"_qs, 0, true, true, 311, 0});
    // On the unregistered layout the barcode is painted by the function the fill stored, with no
    // refresh before printing.
    if (!antigo)
        compensacao->beforePrint = bandDetalheBeforePrint;
}

// Throws for an unknown name instead of returning null, so a misspelling shows at once. The
// reference lasts until the control's band is reordered.
TReportItem& FormularioBoleto::operator[](const QString& nome)
{
    TReportItem* it = relatorio_.item(nome);
    if (!it)
        throw std::logic_error("controle inexistente no formulário do boleto: " + nome.toStdString());
    return *it;
}

TReportBand& FormularioBoleto::banda(const QString& nome)
{
    TReportBand* b = relatorio_.band(nome);
    if (!b)
        throw std::logic_error("banda inexistente no formulário do boleto: " + nome.toStdString());
    return *b;
}

// Paint order is the order of the items in the band, so the band is emptied and rebuilt with the
// named control first or last. The items are replaced by copies: references and pointers to the
// controls of that band must be fetched again afterwards. A name found in no band changes nothing,
// unlike operator[], which throws.
void FormularioBoleto::Reordena(const QString& nome, bool frente)
{
    for (const auto& b : relatorio_.bands()) {
        if (!b->item(nome))
            continue;
        // The others keep their relative order. Items are left out by name, so names must be
        // unique within a band: a second control with the same name would be lost.
        std::vector<TReportItem> ordem;
        for (const auto& i : b->items())
            if (i->name != nome)
                ordem.push_back(*i);
        TReportItem alvo = *b->item(nome);
        ordem.insert(frente ? ordem.end() : ordem.begin(), std::move(alvo));
        // Emptied only after the copies are complete, since removal gives up the originals.
        while (!b->items().empty())
            b->remove(b->items().front().get());
        for (auto& i : ordem)
            b->add(std::move(i));
        return;
    }
}

void FormularioBoleto::TrazParaFrente(const QString& nome)
{
    Reordena(nome, true);
}

void FormularioBoleto::EnviaParaTras(const QString& nome)
{
    Reordena(nome, false);
}

QStringList FormularioBoleto::Logos(const QString& parte) const
{
    return LogosDaParte(tipo_, parte);
}

QString LogoNaParte(const CabecalhoBoleto& cabecalho, const QString& parte)
{
    const char16_t* logo = LogoNaParte(cabecalho.logos, Coluna(parte));
    return logo ? QString::fromUtf16(logo) : QString();
}

namespace {
// Created at the first call, so it can be used before main starts. Its contents are shared by the
// forms of the whole process.
QHash<QString, QImage>& Logotipos()
{
    static QHash<QString, QImage> logos;
    return logos;
}
} // namespace

// A second call for the same code replaces the picture, and a null picture brings back the drawn
// name. The code has to be in the form CodigoBanco returns, since the fill looks it up that way.
void DefineLogoBanco(const QString& codigoBanco, const QImage& logo)
{
    Logotipos().insert(codigoBanco, logo);
}

QImage LogoBanco(const QString& codigoBanco)
{
    // An unknown code gives a null picture, which the fill takes as the sign to fall back on the
    // name.
    return Logotipos().value(codigoBanco);
}

void DesenhaModulos(QPainter& p, const QRectF& alvo, const QImage& imagem)
{
    // This also keeps the divisions below away from a width or height of zero.
    if (imagem.isNull())
        return;
    // After the threshold a pixel has one of two colours, so grey edges cannot fall between dark
    // and light below.
    const QImage img = imagem.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    const QRgb escuro = qRgb(0, 0, 0);
    // The two axes scale separately: the picture fills the target even when the proportions
    // differ.
    const qreal sx = alvo.width() / img.width(), sy = alvo.height() / img.height();
    p.save();
    // Without smoothing, module edges stay sharp and neighbouring rectangles meet without grey
    // seams.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Rows are compared pixel by pixel: the bytes that pad a row to its length hold whatever the
    // memory held, and would make the same picture draw differently from one time to the next.
    const auto iguais = [&img](int a, int b) {
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelIndex(x, a) != img.pixelIndex(x, b))
                return false;
        return true;
    };
    for (int y = 0; y < img.height(); ++y) {
        // Rows equal to the one above extend its rectangles rather than drawing new ones.
        int fimY = y;
        // A barcode whose rows are identical is handled in one pass, with one full-height
        // rectangle for each bar.
        while (fimY + 1 < img.height() && iguais(y, fimY + 1))
            ++fimY;
        for (int x = 0; x < img.width();) {
            // The colour is read rather than the index, because either index of a one-bit picture
            // may stand for black.
            if (img.pixel(x, y) != escuro) {
                ++x;
                continue;
            }
            int fimX = x;
            while (fimX + 1 < img.width() && img.pixel(fimX + 1, y) == escuro)
                ++fimX;
            // Dark pixels 4 to 6 of a row at 2 units a pixel become one rectangle, 8 units from
            // the left edge and 6 wide. One rectangle for the run avoids gaps where scaled pixels
            // would meet.
            p.drawRect(QRectF(alvo.left() + x * sx, alvo.top() + y * sy, (fimX - x + 1) * sx, (fimY - y + 1) * sy));
            x = fimX + 1;
        }
        // Skips the rows already covered; the loop's own step then moves to the first row that
        // differs.
        y = fimY;
    }
    p.restore();
}

} // namespace karvo::cobranca

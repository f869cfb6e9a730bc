/*
 * Builds sample titles, prints them as boletos and checks the result at several depths: the text
 * and geometry of the filled controls, the bands and pages of the prepared report, the drawn
 * pixels, and the PDF as outside readers see it. Titulo supplies a complete title that a test then
 * alters, PreencheBoleto copies it into a FormularioBoleto, and the form's report has to be
 * prepared before its pages can be read. The PDF tests run the pdftoppm and pdftotext commands and
 * pass the pictures to the zbar scanner, so both commands must be on the path. Two things reach
 * beyond a single title: the test clock, and the PIX hook that one test swaps and puts back.
 */
#include "payments/banks/regra.h"
#include "payments/boleto/cobranca.h"
#include "payments/boleto/impressao.h"
#include "payments/boleto/layout/preenchimento.h"
#include "platform/values/clock.h"
#include "platform/values/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <zbar.h>

#include <gtest/gtest.h>

using namespace karvo::cobranca;
using karvo::Money;
using karvo::TReport;

namespace {

// Every bank gets the same payee, account, number, date and amount, so a difference between two
// forms comes from the bank or from what the test changed. Tests also compare an altered title
// with a fresh one of the same bank, so these values have to stay fixed; many expected texts
// repeat them literally.
std::unique_ptr<TTitulo> Titulo(const QString& banco)
{
    auto t = std::make_unique<TTitulo>();
    // c, and a further down, are references into the title. As copies they would take the values
    // and leave t empty.
    TCedente& c = t->Cedente;
    c.Nome = u"Frigorífico Modelo"_qs;
    c.NumeroCPFCGC = u"12345678000195"_qs;
    c.CodigoCedente = u"1234567"_qs;
    c.DigitoCodigoCedente = u"8"_qs;
    c.CodigoConvenio = u"7654321"_qs;
    c.CodigoEmpresaBanco = u"12345678"_qs;
    TContaBancaria& a = c.ContaBancaria;
    a.Banco.setCodigo(banco);
    a.CodigoAgencia = u"321"_qs;
    a.DigitoAgencia = u"4"_qs;
    a.PostoAgencia = u"05"_qs;
    a.NumeroConta = u"98765"_qs;
    a.DigitoConta = u"1"_qs;
    t->NossoNumero = u"4567"_qs;
    t->NumeroDocumento = u"NF55"_qs;
    t->Carteira = u"17"_qs;
    t->Parcela = u"2"_qs;
    t->DataVencimento = karvo::EncodeDate(2026, 1, 20);
    // The amount is in cents: 987654 is R$ 9.876,54.
    t->ValorDocumento = Money::fromCents(987654);
    t->Sacado.Nome = u"Açougue Central"_qs;
    t->Sacado.TipoInscricao = tiPessoaFisica;
    t->Sacado.NumeroCPFCGC = u"12345678901"_qs;
    return t;
}

// Every interleaved 2 of 5 barcode a scanner reads in an image.
QStringList CodigosDaImagem(const QImage& figura)
{
    // One byte per pixel is the layout that the scanner's "Y800" format expects.
    const QImage img = figura.convertToFormat(QImage::Format_Grayscale8);
    zbar::ImageScanner scanner;
    // ZBAR_NONE addresses all symbologies at once, so it has to come first: it turns everything
    // off and the next call turns interleaved 2 of 5 back on. A PIX QR code on the same page is
    // therefore not reported.
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_I25, zbar::ZBAR_CFG_ENABLE, 1);
    QByteArray dados;
    // Rows are copied one at a time, and only their width in bytes, because QImage pads each row
    // to a multiple of four. An image 794 pixels wide has rows of 796 bytes; copied whole, each
    // row would slip two pixels further to the side.
    for (int y = 0; y < img.height(); ++y)
        dados.append(reinterpret_cast<const char*>(img.constScanLine(y)), img.width());
    // The scanner's image points at these bytes without copying them, so dados has to live until
    // the symbols are read.
    zbar::Image imagem(img.width(), img.height(), "Y800", dados.constData(), dados.size());
    scanner.scan(imagem);
    QStringList r;
    // A picture with no readable code gives an empty list, which fails the callers' comparison
    // with the expected code.
    for (auto s = imagem.symbol_begin(); s != imagem.symbol_end(); ++s)
        r << QString::fromStdString(s->get_data());
    return r;
}

// Counts the positions whose colours differ. Sizes that do not match count as a difference over
// the whole area of a: for a stub of 794 by 404 that is 320776, far above the limits the tests
// allow.
int PixelsDiferentes(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    // pixel() gives the colour and not the stored value, so pictures of different formats or
    // colour tables can be compared.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Every barcode the pages hold, read back by a scanner from a 300 dpi rendering.
QStringList CodigosLidos(const QString& pdf, const QTemporaryDir& dir)
{
    // The PDF's base name goes into the prefix, so 341.pdf gives pictures that begin with
    // "341-pagina"; pdftoppm adds the page number and the extension.
    const QString base = dir.filePath(QFileInfo(pdf).baseName() + u"-pagina");
    QProcess::execute(u"pdftoppm"_qs, {u"-r"_qs, u"300"_qs, u"-gray"_qs, u"-png"_qs, pdf, base});
    QStringList r;
    // Sorting by name keeps the codes in page order. If the command produced no picture the loop
    // does not run and the list stays empty, which a test expecting a code reports as a failure.
    for (const QString& png :
        QDir(dir.path()).entryList({QFileInfo(base).fileName() + u"*.png"}, QDir::Files, QDir::Name)) {
        r << CodigosDaImagem(QImage(dir.filePath(png)));
        // Removed once read, so that another reading of a PDF with the same name cannot pick up
        // old pages.
        QFile::remove(dir.filePath(png));
    }
    return r;
}

// The final "-" sends the text to standard output, and -layout keeps words that share a printed
// line together, which the search for the whole digitable line depends on. The output is read only
// after the process has ended.
QString TextoDoPdf(const QString& pdf)
{
    QProcess p;
    p.start(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The layout's placeholders that a filled page must never show.
QStringList MarcadoresImpressos(const QString& texto)
{
    // The markers found are returned, not just counted, so a failing test can name them. The
    // search is by substring: "000-0" is not found in a postal code such as 16400-000, because 400
    // stands before the hyphen.
    QStringList r;
    for (const char16_t* m :
        {u"Linha 1", u"000-0", u"00000.0000 ", u"00/00/0000", u"Nome do beneficiário", u"Endereço do beneficiário",
            u"Nome do pagador", u"CEP Bairro Cidade Estado", u"Nome do avalista", u"CNPJ do avalista", u"0000/00000-0"})
        if (texto.contains(QString::fromUtf16(m)))
            r << QString::fromUtf16(m);
    return r;
}

} // namespace

// Takes each registered bank all the way to a file on disk and back, so a bank added to the rules
// is covered here without touching the test.
TEST(Impressao, OCodigoDeBarrasDeCadaBancoELidoDoPdf)
{
    QTemporaryDir dir;
    for (const RegraBanco* regra : RegrasRegistradas()) {
        auto t = Titulo(regra->Codigo());
        const QString pdf = dir.filePath(regra->Codigo() + u".pdf");
        GravaPdfDoBoleto(*t, pdf);
        const QString codigo = t->CodigoBarra().Codigo;
        // The list must hold exactly this one code: a missing barcode, a second one or a misread
        // digit all fail.
        EXPECT_EQ(CodigosLidos(pdf, dir), QStringList{codigo}) << regra->Codigo().toStdString();
        const QString texto = TextoDoPdf(pdf);
        EXPECT_TRUE(texto.contains(t->CodigoBarra().LinhaDigitavel())) << regra->Codigo().toStdString();
        EXPECT_EQ(MarcadoresImpressos(texto), QStringList())
            << regra->Codigo().toStdString() << " " << MarcadoresImpressos(texto).join(u'|').toStdString();
    }
}

TEST(Impressao, EscolhaDoFormularioEPartesImpressas)
{
    auto h = Titulo(u"399"_qs);
    EXPECT_EQ(FormularioDoTitulo(*h), TipoFormulario::Boleto);
    // Bank 399 is the case where the flag alone changes the layout: the same title goes from
    // Boleto to SemRegistro.
    h->CobrancaRegistrada = 0;
    EXPECT_EQ(FormularioDoTitulo(*h), TipoFormulario::SemRegistro);
    EXPECT_EQ(FormularioDoTitulo(*Titulo(u"104"_qs)), TipoFormulario::Boleto104);
    EXPECT_EQ(FormularioDoTitulo(*Titulo(u"021"_qs)), TipoFormulario::Boleto021);

    // A new title prints the payer's receipt and the compensation stub only.
    auto t = Titulo(u"341"_qs);
    FormularioBoleto f(TipoFormulario::Boleto);
    PreencheBoleto(f, *t);
    // Filling only sets the controls; prepare() lays the bands out on pages, so it precedes
    // pageCount() and pages().
    f.relatorio().prepare();
    ASSERT_EQ(f.relatorio().pageCount(), 1);
    QStringList bandas;
    for (const auto& b : f.relatorio().pages()[0].bands)
        bandas << b.name;
    // The comparison covers order as well as presence: the receipt comes first and the stub after
    // it.
    EXPECT_EQ(bandas, (QStringList{kBandaRecibo, kBandaCompensacao}));

    // With every part the page overflows: whole bands move to a second page.
    t->ImprimeComprovanteEntrega = aSim;
    t->ImprimeFichaRegistro = tSim;
    FormularioBoleto g(TipoFormulario::Boleto);
    PreencheBoleto(g, *t);
    g.relatorio().prepare();
    EXPECT_EQ(g.relatorio().pageCount(), 2);
    // The stub opens the second page, so it was moved there as a whole and nothing was printed
    // above it.
    EXPECT_EQ(g.relatorio().pages()[1].bands.front().name, kBandaCompensacao);
}

TEST(Impressao, TextosDoPreenchimento)
{
    // The fixed moment shows up twice below: as 14/12/2026 in the processing date, and as
    // 14122026185538 at the end of the PDF names. The clock is declared first because everything
    // to the end of the test depends on it.
    karvo::RelogioDeTeste relogio(karvo::TDateTime::From(QDateTime(QDate(2026, 12, 14), QTime(18, 55, 38))));
    auto t = Titulo(u"094"_qs);
    t->GeraObsevacaoPadraoVariaveis = 1;
    t->DataVencimento = karvo::EncodeDate(2025, 3, 5);
    // Units and cents are mixed on purpose of the expected text: 10 units print as R$ 10,00, 150
    // cents as R$ 1,50 and 33 cents as R$ 0,33.
    t->ValorAbatimento = Money::fromUnits(10);
    t->ValorDesconto = Money::fromCents(150);
    t->ValorMoraJuros = Money::fromCents(33);
    t->Instrucoes = QStringList{u"Primeira"_qs};
    t->ImprimeComprovanteEntrega = aSim;
    // With this type the payer's number is expected as bare digits, 12345678901, while the
    // guarantor's fourteen digits further down get the CNPJ label and punctuation.
    t->Sacado.TipoInscricao = tiOutro;
    t->SacadoAvalista.Nome = u"Garante"_qs;
    t->SacadoAvalista.NumeroCPFCGC = u"12345678000195"_qs;
    // A zero amount has to leave its box empty, not print 0,00.
    t->ValorCobrado = Money();
    FormularioBoleto f(TipoFormulario::Boleto);
    PreencheBoleto(f, *t);
    // Order matters here: allowance, discount, interest, and the title's own instruction last.
    // Bank 329 below reverses this.
    EXPECT_EQ(f[u"txtInstrucoes3"_qs].text,
        u"Conceder abatimento de R$ 10,00 para pagamento até 05/03/2025\n"
        u"Conceder desconto de R$ 1,50\n"
        u"Cobrar juros de R$ 0,33 por dia de atraso\n"
        u"Primeira");
    // Bank 094 shows a different digit in each part: 9 on the delivery receipt and 1 on the
    // compensation stub.
    EXPECT_EQ(f[u"txtCodigoBancoEntrega"_qs].text, u"094-9");
    EXPECT_EQ(f[u"txtCodigoBanco3"_qs].text, u"094-1");
    EXPECT_EQ(f[u"txtSacadoCPFCGC3"_qs].text, u"12345678901");
    EXPECT_EQ(f[u"txtSacadoAvalistaCPFCGC"_qs].text, u"CNPJ: 12.345.678/0001-95");
    EXPECT_EQ(f[u"txtValorCobrado3"_qs].text, u"");
    EXPECT_EQ(f[u"txtDataProcessamento"_qs].text, u"14/12/2026");
    // A bank with a logo, in the last case: the name label was emptied first.
    EXPECT_EQ(f[u"lblLocalPagamento3"_qs].text, u"Local de Pagamento (Pagável preferencialmente em qualquer Agência )");
    // Without a PIX code the picture is hidden and the instructions keep their full width of 502.
    EXPECT_FALSE(f[u"ImgQRCode3"_qs].visible);
    EXPECT_EQ(f[u"txtInstrucoes3"_qs].rect.width(), 502);

    // Bank 329 puts the title's own lines first.
    auto qi = Titulo(u"329"_qs);
    qi->GeraObsevacaoPadraoVariaveis = 1;
    qi->DataProtesto = karvo::EncodeDate(2026, 2, 1);
    qi->Instrucoes = QStringList{u"Primeira"_qs};
    FormularioBoleto g(TipoFormulario::Boleto);
    PreencheBoleto(g, *qi);
    // The generated protest line comes after the title's own instruction.
    EXPECT_EQ(g[u"txtInstrucoes"_qs].text, u"Primeira\nProtestar em 01/02/2026");

    // Dates late in the day print as their days, and the due date's time of day changes neither the
    // due box nor the barcode.
    auto tarde = Titulo(u"341"_qs);
    tarde->GeraObsevacaoPadraoVariaveis = 1;
    // One millisecond before midnight is the hardest case: rounding to the nearest day instead of
    // cutting the time off would print 21/01/2026.
    tarde->DataVencimento = karvo::EncodeDate(2026, 1, 20) + karvo::EncodeTime(23, 59, 59, 999).Value();
    tarde->DataDocumento = karvo::EncodeDate(2026, 1, 2) + karvo::EncodeTime(23, 30, 0).Value();
    tarde->DataProtesto = karvo::EncodeDate(2026, 2, 1) + karvo::EncodeTime(6, 0, 0).Value();
    FormularioBoleto h(TipoFormulario::Boleto);
    PreencheBoleto(h, *tarde);
    EXPECT_EQ(h[u"txtDataVencimento3"_qs].text, u"20/01/2026");
    EXPECT_EQ(h[u"txtDataDocumento3"_qs].text, u"02/01/2026");
    EXPECT_EQ(h[u"txtInstrucoes3"_qs].text, u"Protestar em 01/02/2026");
    // The fresh title is due at the start of the same day, so equal codes show that the hour does
    // not reach the due date in the barcode.
    EXPECT_EQ(tarde->CodigoBarra().Codigo, Titulo(u"341"_qs)->CodigoBarra().Codigo);

    // The PDF's name and folder.
    EXPECT_EQ(NomeDoPdf(*Titulo(u"341"_qs)), u"Tit4567NF5514122026185538.pdf");
    auto barra = Titulo(u"341"_qs);
    barra->NumeroDocumento = u"NF/55:1"_qs;
    // Characters that cannot stand in a file name are dropped and not replaced: NF/55:1 becomes
    // NF551.
    EXPECT_EQ(NomeDoPdf(*barra), u"Tit4567NF55114122026185538.pdf");
    // The list starts with an old message, so finding it empty afterwards shows that GerarPDF
    // clears it and that this run added nothing.
    QStringList mensagens{u"velha"_qs};
    const QString caminho = Titulo(u"341"_qs)->GerarPDF(u"X"_qs, u"A"_qs, mensagens);
    // The name is joined directly to the folder, so the folder's text has to end in a separator.
    EXPECT_EQ(caminho, PastaTemporariaPrivada() + u"Tit4567NF5514122026185538.pdf");
    EXPECT_TRUE(QFile::exists(caminho));
    EXPECT_TRUE(mensagens.isEmpty());
    // Neither the group nor other users may read the folder; the two bits are masked out and must
    // both be clear.
    EXPECT_EQ(QFileInfo(PastaTemporariaPrivada()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
        QFileDevice::Permissions());
    // This file lies outside any QTemporaryDir of the test, so it is deleted by hand.
    QFile::remove(caminho);
}

// A number that is blank or made only of zeros is refused while filling, and the message quotes it
// as it was given: "000" yields "(000)", not "(0)".
TEST(Impressao, NossoNumeroVazioOuZeroParaOPreenchimento)
{
    for (const char16_t* nn : {u"", u"0", u"000"}) {
        auto t = Titulo(u"341"_qs);
        t->NossoNumero = QString::fromUtf16(nn);
        FormularioBoleto f(TipoFormulario::Boleto);
        try {
            PreencheBoleto(f, *t);
            // Reached only when nothing was thrown; FAIL() also leaves the test, so the remaining
            // values are not tried.
            FAIL();
        } catch (const karvo::Exception& e) {
            EXPECT_EQ(e.Message(), u"Nosso Número em branco ou Inválido (" + t->NossoNumero + u")!");
        }
    }
    auto t = Titulo(u"341"_qs);
    // Leading zeros are fine as long as some digit is not zero.
    t->NossoNumero = u"00012"_qs;
    FormularioBoleto f(TipoFormulario::Boleto);
    EXPECT_NO_THROW(PreencheBoleto(f, *t));
}

TEST(Impressao, BanestesImprimeAChaveDoProprioTitulo)
{
    auto t = Titulo(u"021"_qs);
    t->ImprimeFichaRegistro = tSim;
    FormularioBoleto f(TipoFormulario::Boleto021);
    PreencheBoleto(f, *t);
    // A barcode has 44 digits. The first 19 hold the bank, currency, check digit, due date factor
    // and amount; the 25 from index 19 on are the bank's free field, which is the key this layout
    // prints.
    const QString chave = t->CodigoBarra().Codigo.mid(19);
    for (const char16_t* n : {u"txtChaveASBACE1", u"txtChaveASBACE2", u"txtChaveASBACE3"})
        EXPECT_EQ(f[QString::fromUtf16(n)].text, u"CHAVE ASBACE: " + chave);
}

// Pins the geometry of the layouts control by control. In the names, the suffix 3 marks the
// compensation stub, 2 the registration stub and no suffix the receipt, so the first three rows
// show the offsets: 96, then 95 and 92.
TEST(Impressao, PosicoesDosCanhotos)
{
    // The receipt sits a unit above the compensation stub's grid and the registration stub four.
    const struct {
        TipoFormulario tipo;
        const char16_t* controle;
        // Left, top, width and height, measured from the band and not from the page.
        QRectF rect;
    } casos[] = {
        {TipoFormulario::Boleto, u"txtNossoNumero3", {516, 96, 196, 10}},
        {TipoFormulario::Boleto, u"txtNossoNumero", {516, 95, 196, 10}},
        {TipoFormulario::Boleto, u"txtNossoNumero2", {516, 92, 196, 10}},
        {TipoFormulario::Boleto, u"txtInstrucoes", {7, 144, 502, 105}},
        {TipoFormulario::Boleto, u"txtInstrucoes2", {8, 141, 502, 105}},
        {TipoFormulario::Boleto, u"txtInstrucoes3", {8, 145, 502, 105}},
        {TipoFormulario::Boleto, u"ImgQRCode3", {381, 140, 123, 97}},
        {TipoFormulario::Boleto, u"imgCodigoBarras3", {0, 316, 415, 49}},
        {TipoFormulario::Boleto021, u"txtChaveASBACE1", {5, 240, 504, 9}},
        {TipoFormulario::Boleto021, u"txtChaveASBACE2", {5, 236, 504, 9}},
        {TipoFormulario::Boleto021, u"txtChaveASBACE3", {5, 239, 504, 9}},
        {TipoFormulario::Boleto021, u"txtInstrucoes3", {8, 145, 502, 95}},
        // Only the 104 receipt has the narrow memo; its other stubs keep the common one.
        {TipoFormulario::Boleto104, u"txtInstrucoes", {7, 144, 500, 105}},
        {TipoFormulario::Boleto104, u"txtInstrucoes3", {8, 145, 502, 105}},
    };
    for (const auto& c : casos) {
        // The form is read unfilled, because filling can change a rectangle: a PIX code, for
        // example, narrows the instructions from 502 to 368.
        FormularioBoleto f(c.tipo);
        EXPECT_EQ(f[QString::fromUtf16(c.controle)].rect, c.rect) << QString::fromUtf16(c.controle).toStdString();
    }
    FormularioBoleto caixa(TipoFormulario::Boleto104);
    // The narrow memo also differs in its text: 6 points and not justified, against 7 points and
    // justified on the stub.
    EXPECT_FALSE(caixa[u"txtInstrucoes"_qs].justify);
    EXPECT_EQ(caixa[u"txtInstrucoes"_qs].font.pointSizeF(), 6);
    EXPECT_TRUE(caixa[u"txtInstrucoes3"_qs].justify);
    EXPECT_EQ(caixa[u"txtInstrucoes3"_qs].font.pointSizeF(), 7);
}

TEST(Impressao, OCodigoDeBarrasSaiDaFiguraQueACompensacaoTemAoImprimir)
{
    // A picture put in place after the fill is what the compensation band draws, except on the
    // unregistered layout, which has no band handler.
    auto escuros = [](TipoFormulario tipo, TTitulo& t) {
        // The order is the point of this lambda: fill, swap the picture, then prepare. It returns
        // the share of dark pixels, from 0 to 1, where the barcode should be.
        FormularioBoleto f(tipo);
        PreencheBoleto(f, t);
        QImage preto(4, 2, QImage::Format_Mono);
        // The table makes index 1 black, and fill(1) writes that index to every pixel. In the
        // default table of a one-bit image index 1 is white.
        preto.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        preto.fill(1);
        f[u"imgCodigoBarras3"_qs].image = preto;
        TReport& r = f.relatorio();
        r.prepare();
        // The stub's place depends on what was printed above it, so its top is looked up in the
        // prepared page.
        qreal topo = -1;
        for (const auto& b : r.pages().back().bands)
            if (b.name == kBandaCompensacao)
                topo = b.top;
        const QImage pagina = r.pageImage(r.pageCount() - 1);
        // The barcode's rectangle is 0, 316, 415, 49 within the band, and the band starts at
        // column 38 of the page. Two pixels are trimmed from each side, which leaves 411 by 45 and
        // keeps the blurred edges out of the count.
        const QRect area(38 + 2, qRound(topo) + 316 + 2, 411, 45);
        int n = 0;
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // <=.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += qGray(pagina.pixel(x, y)) < 128;
        return double(n) / (area.width() * area.height());
    };
    auto t = Titulo(u"341"_qs);
    // Of the 18495 pixels in the area at most 184 may be light, so the black picture must have
    // been drawn over all of it.
    EXPECT_GT(escuros(TipoFormulario::Boleto, *t), 0.99);
    auto h = Titulo(u"399"_qs);
    h->CobrancaRegistrada = 0;
    // A share under 0.8 shows that the solid black picture is not what was drawn.
    EXPECT_LT(escuros(TipoFormulario::SemRegistro, *h), 0.8);
}

TEST(Impressao, Imagens)
{
    auto t = Titulo(u"104"_qs);
    QImage pagina = t->ImagemBoleto();
    // An A4 sheet at 96 dots per inch: 210 mm by 297 mm gives 794 by 1123.
    EXPECT_EQ(pagina.size(), QSize(794, 1123));
    EXPECT_EQ(pagina.depth(), 1);
    QImage ficha = t->ImagemFichaCompensacao();
    EXPECT_EQ(ficha.size(), QSize(794, 404));
    // The cut holds the stub's barcode: its rows are not blank.
    int escuros = 0;
    // Row 340 crosses the bars near the foot of the cut. More than 100 of its 794 columns must be
    // dark, which a blank strip or a thin frame line would not reach.
    for (int x = 0; x < ficha.width(); ++x)
        escuros += qGray(ficha.pixel(x, 340)) < 128;
    EXPECT_GT(escuros, 100);
}

// The stub is cut out of a page whose arrangement varies, so each mix of parts is tried with
// little and with much content. In the table the stub lands on a second page exactly when the
// registration part is printed.
TEST(Impressao, AFichaDeCompensacaoEInteiraEmQualquerArranjoDasPartes)
{
    struct Caso {
        const char* nome;
        TImprimeComprovanteEntrega entrega;
        TImprimeFichaRegistro registro;
        bool cheia; // PIX QR code, beneficiary address, digitable line on the receipt, many instructions
        int paginas;
    } casos[] = {
        {"so o recibo", aNao, tNao, false, 1},
        {"com o comprovante", aSim, tNao, false, 1},
        {"com a ficha de registro, a ficha na segunda folha", aNao, tSim, false, 2},
        {"com as duas, a ficha na segunda folha", aSim, tSim, false, 2},
        {"so o recibo, tudo preenchido", aNao, tNao, true, 1},
        {"com o comprovante, tudo preenchido", aSim, tNao, true, 1},
        {"com a ficha de registro, tudo preenchido", aNao, tSim, true, 2},
        {"com as duas, tudo preenchido", aSim, tSim, true, 2},
    };
    // Indexed by cheia: element 0 is the plain stub and element 1 the filled one. The first case
    // of each kind, which prints the receipt and the stub only, provides the picture that the
    // others are held against.
    QImage referencia[2];
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto t = Titulo(u"341"_qs);
        t->ImprimeComprovanteEntrega = c.entrega;
        t->ImprimeFichaRegistro = c.registro;
        if (c.cheia) {
            t->EmissaoQrCode.Gerar = 1;
            t->QRCodePix.QrCode = u"00020101021226830014br.gov.bcb.pix2561qrpix.example/v2/cobv/9d36b84f"_qs;
            t->Cedente.EnderecoCedente = u"Rodovia SP-127, km 4 - Lins/SP"_qs;
            t->Cedente.LinhaDigitavelRecibPagador = u"1"_qs;
            // Ten lines, to load the instructions box as well.
            for (int i = 1; i <= 10; ++i)
                t->Instrucoes << u"Instrução número " + QString::number(i);
        }
        // This form serves only to count the pages; the picture below is asked of the title
        // itself.
        FormularioBoleto f(TipoFormulario::Boleto);
        PreencheBoleto(f, *t);
        f.relatorio().prepare();
        EXPECT_EQ(f.relatorio().pageCount(), c.paginas);
        const QImage ficha = t->ImagemFichaCompensacao();
        // Set to a folder, the variable keeps each stub for viewing by eye. The number in the name
        // is the case's index, worked out from its address, so c has to stay a reference into the
        // array.
        if (qEnvironmentVariableIsSet("KARVO_BOLETO_AMOSTRAS"))
            ficha.save(
                qEnvironmentVariable("KARVO_BOLETO_AMOSTRAS") + u"/ficha-" + QString::number(&c - casos) + u".png");
        EXPECT_EQ(ficha.size(), QSize(794, 404));
        // A second read gives the same picture.
        EXPECT_EQ(PixelsDiferentes(ficha, t->ImagemFichaCompensacao()), 0);
        // The barcode at the foot of the stub reads back whole. The cut widens 727 columns of the page
        // to 794, which leaves its narrow bars one or two pixels wide: the scanner reads it at the
        // page's own scale, with the white margin that the cut leaves it none of on the left.
        QImage comMargem(727 + 80, ficha.height() + 80, QImage::Format_RGB32);
        comMargem.fill(Qt::white);
        // The painter is a temporary that finishes at the end of this statement, before the
        // picture is read. scaled() ignores the aspect ratio by default, so only the width
        // shrinks, from 794 back to 727.
        QPainter(&comMargem).drawImage(40, 40, ficha.scaled(727, ficha.height()));
        EXPECT_EQ(CodigosDaImagem(comMargem), QStringList{t->CodigoBarra().Codigo});
        // And the rest, from the bank's header and the digitable line on, is the picture of the stub
        // that stands alone (a cut one row off already differs in several thousand pixels; the
        // rendering of the text may differ in a few).
        QImage& r = referencia[c.cheia];
        if (r.isNull()) {
            r = ficha;
            // Tests the measure itself: the stub shifted up by one row must differ from itself in
            // over 4000 pixels. That leaves the limit of 400 below well clear of a cut in the
            // wrong place.
            ASSERT_GT(PixelsDiferentes(ficha, ficha.copy(0, 1, ficha.width(), ficha.height())), 4000);
        } else {
            EXPECT_LT(PixelsDiferentes(ficha, r), 400);
        }
    }
    // What the filled stub adds (the QR code, the address, the instructions) is part of the picture.
    EXPECT_GT(PixelsDiferentes(referencia[0], referencia[1]), 4000);
}

TEST(Impressao, OCodigoDeBarrasSaiIgualQualquerQueSejaOEnchimentoDasLinhasDaFigura)
{
    // The bytes that pad each row of a one-bit picture to its length are not part of the picture;
    // whatever they hold, the stub's page is drawn the same. Here the lower half of the rows pads
    // with ones, which used to draw the bars in two halves, one row of the page apart.
    const auto pagina = [](TTitulo& t, bool sujo) {
        FormularioBoleto f(TipoFormulario::Boleto);
        PreencheBoleto(f, t);
        QImage figura = f[u"imgCodigoBarras3"_qs].image;
        if (sujo) {
            // Rounds up to whole bytes: a picture 100 pixels wide uses 13 bytes, while its rows
            // take 16, since QImage aligns them to four.
            const int usados = (figura.width() + 7) / 8;
            // There must be padding to dirty; otherwise both pages would come from identical
            // pictures and the test would prove nothing.
            EXPECT_LT(usados, figura.bytesPerLine());
            // Only the lower half is dirtied, so a drawing that looked at the padding would treat
            // the two halves differently. figura is a copy that detaches when written to, so the
            // form still holds the untouched picture here.
            for (int y = figura.height() / 2; y < figura.height(); ++y)
                std::fill(figura.scanLine(y) + usados, figura.scanLine(y) + figura.bytesPerLine(), uchar(0xff));
        }
        // Put back in the unchanged case too, so that both pages follow the same path and differ
        // only in the padding.
        f[u"imgCodigoBarras3"_qs].image = figura;
        f.relatorio().prepare();
        // The stub is on the last page, whether the parts fill one page or two.
        return f.relatorio().pageImage(f.relatorio().pageCount() - 1, 1.0);
    };
    for (const auto entrega : {aNao, aSim})
        for (const auto registro : {tNao, tSim}) {
            auto t = Titulo(u"341"_qs);
            t->ImprimeComprovanteEntrega = entrega;
            t->ImprimeFichaRegistro = registro;
            // Both pages come from the same title, each through a form of its own, and not one
            // pixel may differ.
            EXPECT_EQ(PixelsDiferentes(pagina(*t, true), pagina(*t, false)), 0) << entrega << registro;
        }
}

// Checks the unregistered layout with all its parts, first through the text and barcode of the PDF
// and then through the filled controls.
TEST(Impressao, SemRegistroComTodasAsPartes)
{
    QTemporaryDir dir;
    auto t = Titulo(u"399"_qs);
    t->CobrancaRegistrada = 0;
    t->ImprimeComprovanteEntrega = aSim;
    t->ImprimeFichaRegistro = tSim;
    t->Cedente.Endereco.Rua = u"Rua do Cedente, 10"_qs;
    t->Cedente.Endereco.Complemento = u"16400-000 SP"_qs;
    const QString pdf = dir.filePath(u"sem-registro.pdf"_qs);
    GravaPdfDoBoleto(*t, pdf);
    // With the variable set to a folder the PDF is kept there, since dir and its contents go away
    // with the test.
    if (qEnvironmentVariableIsSet("KARVO_BOLETO_AMOSTRAS"))
        QFile::copy(pdf, qEnvironmentVariable("KARVO_BOLETO_AMOSTRAS") + u"/sem-registro.pdf");
    const QString texto = TextoDoPdf(pdf);
    for (const char16_t* esperado : {u"Comprovante de Entrega", u"CNR - COBRANÇA NÃO REGISTRADA", u"Recibo do Sacado",
             u"Ficha de Registro", u"Rua do Cedente, 10", u"CPF/CNPJ do Sacado", u"REAL", u"CNPJ: 12345678000195"})
        EXPECT_TRUE(texto.contains(QString::fromUtf16(esperado))) << QString::fromUtf16(esperado).toStdString();
    // Even with every part printed the whole document holds one barcode.
    EXPECT_EQ(CodigosLidos(pdf, dir), QStringList{t->CodigoBarra().Codigo});
    EXPECT_EQ(MarcadoresImpressos(texto), QStringList());
    FormularioBoleto f(TipoFormulario::SemRegistro);
    PreencheBoleto(f, *t);
    // The payee's name is put in capitals, accented letters included, and its number follows as
    // bare digits.
    EXPECT_EQ(f[u"txtNomeCedente3"_qs].text, u"FRIGORÍFICO MODELO      CNPJ: 12345678000195");
    EXPECT_EQ(f[u"txtNossoNumero3"_qs].text, u"4567");
    // The payee's code stands alone here, without its check digit 8 or the branch.
    EXPECT_EQ(f[u"txtAgenciaCodigoCedente3"_qs].text, u"1234567");
    EXPECT_EQ(f[u"txtCodigoBaixa3"_qs].text, u"");
    EXPECT_EQ(f[u"txtParcela3"_qs].text, u"2");
    EXPECT_EQ(f.relatorio().title, u"Cobrança - NF55 - HSBC - Sacado: Açougue Central");
}

TEST(Impressao, CasosDeBancoNoPreenchimento)
{
    auto preenche = [](TTitulo& t) {
        // Picks the layout from the title, as printing does, instead of fixing it, and hands the
        // filled form over to the caller.
        auto f = std::make_unique<FormularioBoleto>(FormularioDoTitulo(t));
        PreencheBoleto(*f, t);
        return f;
    };
    auto itau = Titulo(u"341"_qs);
    itau->CobrancaRegistrada = 0;
    itau->ValorCobrado = Money::fromUnits(5);
    itau->Cedente.LinhaDigitavelRecibPagador = u"1"_qs;
    itau->Cedente.EnderecoCedente = u"Rua A, 1"_qs;
    auto f = preenche(*itau);
    EXPECT_EQ((*f)[u"txtCarteira3"_qs].text, u"");
    // The box stays empty although the title has a charged amount of 5.
    EXPECT_EQ((*f)[u"txtValorCobrado"_qs].text, u"");
    EXPECT_EQ((*f)[u"lblOutrosAcrescimos3"_qs].text, u"");
    EXPECT_EQ((*f)[u"txtLinhaDigitavel"_qs].text, itau->CodigoBarra().LinhaDigitavel());
    // Asking for the digitable line on the receipt also swaps its heading: one label is hidden and
    // "Recibo Pagador" shows in another.
    EXPECT_FALSE((*f)[u"lblReciboSacado"_qs].visible);
    EXPECT_EQ((*f)[u"lblReciboPagador"_qs].text, u"Recibo Pagador");
    EXPECT_EQ(
        (*f)[u"lblLocalPagamento3"_qs].text, u"Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)");
    // With an address, the name moves up to 63 and right to 48 so that the address fits below it
    // at 76. The bank 001 title, which has none, keeps its name at 8, 72.
    EXPECT_EQ((*f)[u"txtEnderecoCedente3"_qs].rect.top(), 76);
    EXPECT_EQ((*f)[u"txtNomeCedente3"_qs].rect.topLeft(), QPointF(48, 63));

    auto san = Titulo(u"033"_qs);
    san->Carteira = u"101"_qs;
    // Portfolio 101 of this bank prints as letters. The temporary form lives until the end of the
    // statement, long enough for its text to be compared.
    EXPECT_EQ((*preenche(*san))[u"txtCarteira3"_qs].text, u"RCR");

    auto bb = Titulo(u"001"_qs);
    auto fbb = preenche(*bb);
    EXPECT_EQ((*fbb)[u"txtLocalPagamento3"_qs].font.pointSizeF(), 7);
    EXPECT_EQ((*fbb)[u"lblLocalPagamento3"_qs].text, u"Local de Pagamento");
    EXPECT_EQ((*fbb)[u"txtNomeBanco3"_qs].text, u"Banco do Brasil SA"); // no logo of its own
    EXPECT_EQ((*fbb)[u"txtNomeCedente3"_qs].rect.topLeft(), QPointF(8, 72));

    auto uni = Titulo(u"409"_qs);
    uni->LocalPagamento = u"Pagável em qualquer banco"_qs;
    EXPECT_EQ((*preenche(*uni))[u"txtLocalPagamento3"_qs].text, u"Pagável em qualquer banco");

    auto brad = Titulo(u"237"_qs);
    brad->Cedente.ContaBancaria.BancoCorrespondente = u"707"_qs;
    auto fb = preenche(*brad);
    // The correspondent bank changes two things: the digit in the code box, and the payee's name,
    // which gains the correspondent's.
    EXPECT_EQ((*fb)[u"txtCodigoBanco3"_qs].text, u"237-4");
    EXPECT_EQ((*fb)[u"txtNomeCedente"_qs].text, u"FRIGORÍFICO MODELO / BANCO DAYCOVAL S.A");

    // The PIX QR code, when the title has one, narrows the instructions.
    auto anterior = operacoesPix().QrCodeParaBitmap;
    // Replaces the shared hook with one that returns a plain square, so the checks concern the
    // layout and not the encoding of a QR code.
    operacoesPix().QrCodeParaBitmap = [](const QString&) {
        QImage q(21, 21, QImage::Format_Mono);
        q.fill(0);
        return q;
    };
    auto pix = Titulo(u"341"_qs);
    pix->EmissaoQrCode.Gerar = 1;
    pix->QRCodePix.QrCode = u"00020101021226"_qs;
    auto fp = preenche(*pix);
    EXPECT_TRUE((*fp)[u"ImgQRCode3"_qs].visible);
    // The memo starts at 8, so a width of 368 ends it at 376, just short of the QR code's left
    // edge at 381.
    EXPECT_EQ((*fp)[u"txtInstrucoes3"_qs].rect.width(), 368);
    EXPECT_EQ((*fp)[u"txtInstrucoes3"_qs].font.pointSizeF(), 6);
    // The hook outlives this test, so the previous one has to go back or later tests in the same
    // run would print the plain square.
    operacoesPix().QrCodeParaBitmap = anterior;

    // A bank without a rule fails on its name, before anything prints.
    auto nenhum = Titulo(u"999"_qs);
    FormularioBoleto vazio(TipoFormulario::Boleto);
    EXPECT_THROW(PreencheBoleto(vazio, *nenhum), karvo::Exception);
}

// The bank header of the default layout for every bank: the logo that shows, the name label, the
// place-of-payment caption and the code box, on the compensation stub and the delivery receipt.
TEST(Impressao, CabecalhoDeCadaBancoNoFormularioPadrao)
{
    // The banks whose logo the default layout holds: the compensation stub's and the delivery receipt's.
    const QHash<QString, std::pair<QString, QString>> logos = {
        {u"399"_qs, {u"imgNomeBanco03"_qs, u"imgNomeBancoEntrega"_qs}},
        {u"356"_qs, {u"imgNomeBancoReal3"_qs, u"imgNomeBancoEntregaReal"_qs}},
        {u"748"_qs, {u"imgNomeBancoSicredi3"_qs, u"imgNomeBancoEntregaSicredi"_qs}},
        {u"341"_qs, {u"imgNomeBancoItau3"_qs, u"imgNomeBancoEntregaItau"_qs}},
        {u"653"_qs, {u"imgNomeBancoVoiter3"_qs, u"imgNomeBancoEntregaVoiter"_qs}},
        {u"033"_qs, {u"imgNomeBancoSantander3"_qs, u"imgNomeBancoEntregaSantander"_qs}},
        {u"246"_qs, {u"imgNomeBancoABC3"_qs, u"imgNomeBancoEntregaABC"_qs}},
        {u"212"_qs, {u"imgNomeBancoOriginal3"_qs, u"imgNomeBancoEntregaOriginal"_qs}},
        {u"756"_qs, {u"imgNomeBancoSicoob3"_qs, u"imgNomeBancoEntregaSicoob"_qs}},
        {u"707"_qs, {u"imgNomeBancoDaycoval3"_qs, QString()}},
        {u"224"_qs, {u"imgNomeBancoFibra3"_qs, QString()}},
        {u"643"_qs, {u"imgNomeBancoPine3"_qs, u"imgNomeBancoEntregaPine"_qs}},
        {u"329"_qs, {u"imgNomeBancoQI3"_qs, u"imgNomeBancoEntregaQI"_qs}},
        {u"604"_qs, {u"imgNomeBancoIndustrial3"_qs, u"imgNomeBancoEntregaIndustrial"_qs}},
        {u"457"_qs, {u"imgNomeBancoUY33"_qs, u"imgNomeBancoEntregaUY3"_qs}},
        {u"094"_qs, {u"imgNomeBancoFinaxis3"_qs, u"imgNomeBancoEntregaFinaxis"_qs}},
        {u"274"_qs, {u"imgNomeBancoBMP3"_qs, u"imgNomeBancoEntregaBMP"_qs}},
        {u"133"_qs, {u"imgNomeBancoCresol3"_qs, u"imgNomeBancoEntregaCresol"_qs}},
        {u"336"_qs, {u"imgNomeBancoC6Bank3"_qs, u"imgNomeBancoEntregaC6Bank"_qs}},
        {u"208"_qs, {u"imgNomeBancoBTG3"_qs, u"imgNomeBancoEntregaBTG"_qs}},
        {u"637"_qs, {u"imgNomeBancoSofisa3"_qs, u"imgNomeBancoEntregaSofisa"_qs}},
    };
    // Banks whose caption or code box is their own; the others print the common caption with what the
    // name label shows and their code with its check digit.
    struct Proprio {
        // A null pointer means that the common value is expected. caixa is the code box on the
        // stub and caixaEntrega the one on the delivery receipt, kept apart because bank 094
        // differs between them.
        const char16_t *banco, *correspondente, *local, *caixa, *caixaEntrega;
    };
    // A row is found by bank and correspondent together. Bank 237 with 320 is listed with nothing
    // of its own, to show that this correspondent changes neither caption nor code; with 229 or
    // 707 both change.
    const Proprio proprios[] = {
        {u"341", u"", u"Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)", nullptr, nullptr},
        {u"399", u"", u"Local de Pagamento (Pagar preferencialmente em agência do HSBC)", nullptr, nullptr},
        {u"409", u"", u"Local de Pagamento:   Até o vencimento pagável em qualquer Banco.", nullptr, nullptr},
        {u"001", u"", u"Local de Pagamento", nullptr, nullptr},
        {u"329", u"", u"Local de Pagamento", u"329-8", u"329-8"},
        {u"237", u"229", u"Local de Pagamento", u"237-2", u"237-2"},
        {u"237", u"707", u"Local de Pagamento", u"237-4", u"237-4"},
        {u"237", u"320", nullptr, nullptr, nullptr},
        {u"094", u"", nullptr, u"094-1", u"094-9"},
        {u"748", u"", nullptr, u"748-X", u"748-X"},
        {u"208", u"", nullptr, u"208-1", u"208-1"},
    };
    std::vector<std::pair<QString, QString>> casos;
    for (const RegraBanco* regra : RegrasRegistradas())
        casos.emplace_back(regra->Codigo(), QString());
    // The registered rules give each bank once without a correspondent; these three add the
    // variants of bank 237.
    casos.emplace_back(u"237"_qs, u"229"_qs);
    casos.emplace_back(u"237"_qs, u"707"_qs);
    casos.emplace_back(u"237"_qs, u"320"_qs);
    for (const auto& [banco, correspondente] : casos) {
        SCOPED_TRACE(QString(banco + u" " + correspondente).toStdString());
        auto t = Titulo(banco);
        t->Cedente.ContaBancaria.BancoCorrespondente = correspondente;
        t->ImprimeComprovanteEntrega = aSim;
        FormularioBoleto f(TipoFormulario::Boleto);
        PreencheBoleto(f, *t);

        const QString nome = t->Cedente.ContaBancaria.Banco.Nome();
        // A bank absent from the table gets a pair of empty strings, read below as no logo in
        // either part.
        const auto logo = logos.value(banco);
        QStringList visiveis;
        for (const QString& l : f.Logos(u"3"_qs))
            if (f[l].visible)
                visiveis << l;
        // Comparing the names of the visible logos catches another bank's logo, or two at once, as
        // well as a missing one.
        EXPECT_EQ(visiveis, logo.first.isEmpty() ? QStringList() : QStringList{logo.first});
        QStringList visiveisEntrega;
        for (const QString& l : f.Logos(u"Entrega"_qs))
            if (f[l].visible)
                visiveisEntrega << l;
        EXPECT_EQ(visiveisEntrega, logo.second.isEmpty() ? QStringList() : QStringList{logo.second});
        // A bank without a logo in a part keeps its name there (banks 707 and 224 on the delivery receipt).
        const bool mantem = banco == u"399" || banco == u"356";
        // For bank 341 the logo stands in for the name and the label is empty; 399 shows both; 707
        // has an empty label on the stub but its name on the delivery receipt; 594 always reads
        // "ASA".
        const QString rotulo = banco == u"594" ? u"ASA"_qs : logo.first.isEmpty() || mantem ? nome : QString();
        const QString rotuloEntrega = banco == u"594" ? u"ASA"_qs : logo.second.isEmpty() || mantem ? nome : QString();
        EXPECT_EQ(f[u"txtNomeBanco3"_qs].text, rotulo);
        EXPECT_EQ(f[u"txtNomeBancoEntrega"_qs].text, rotuloEntrega);
        EXPECT_EQ(f[u"txtNomeBanco3"_qs].font.pointSizeF(), banco == u"594" ? 19 : banco == u"004" ? 8 : 10);

        const Proprio* p = nullptr;
        // A bank without a correspondent carries a null string, which Qt treats as equal to the
        // empty one in the table. When no row matches, p stays null and every common value
        // applies.
        for (const Proprio& x : proprios)
            if (banco == QStringView(x.banco) && correspondente == QStringView(x.correspondente))
                p = &x;
        // The caption repeats what the label shows, so an empty label leaves "qualquer Agência )"
        // with a space before the parenthesis. Bank 707 therefore has a different caption in each
        // part.
        const auto local = [p](const QString& rotulo) {
            return p && p->local
                ? QString::fromUtf16(p->local)
                : u"Local de Pagamento (Pagável preferencialmente em qualquer Agência " + rotulo + u")";
        };
        EXPECT_EQ(f[u"lblLocalPagamento3"_qs].text, local(rotulo));
        EXPECT_EQ(f[u"lblLocalPagamentoEntrega"_qs].text, local(rotuloEntrega));
        const QString padrao = banco + u"-" + t->Cedente.ContaBancaria.Banco.Digito();
        EXPECT_EQ(f[u"txtCodigoBanco3"_qs].text, p && p->caixa ? QString::fromUtf16(p->caixa) : padrao);
        EXPECT_EQ(
            f[u"txtCodigoBancoEntrega"_qs].text, p && p->caixaEntrega ? QString::fromUtf16(p->caixaEntrega) : padrao);
    }
}

#include "payments/banks/regra.h"
#include "payments/boleto/cobranca.h"
#include "payments/boleto/impressao.h"
#include "payments/boleto/layout/preenchimento.h"
#include "platform/values/clock.h"
#include "platform/values/errors.h"

#include <QProcess>
#include <QTemporaryDir>
#include <zbar.h>

#include <gtest/gtest.h>

using namespace karvo::cobranca;
using karvo::Money;

namespace {

std::unique_ptr<TTitulo> Titulo(const QString& banco)
{
    auto t = std::make_unique<TTitulo>();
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
    t->DataVencimento = QDate(2026, 1, 20);
    t->ValorDocumento = Money::fromCents(987654);
    t->Sacado.Nome = u"Açougue Central"_qs;
    t->Sacado.TipoInscricao = tiPessoaFisica;
    t->Sacado.NumeroCPFCGC = u"12345678901"_qs;
    return t;
}

// Every barcode the page holds, read back by a scanner from a 300 dpi rendering.
QStringList CodigosLidos(const QString& pdf, const QTemporaryDir& dir)
{
    const QString base = dir.filePath(u"pagina"_qs);
    QProcess::execute(u"pdftoppm"_qs, {u"-r"_qs, u"300"_qs, u"-gray"_qs, u"-png"_qs, u"-singlefile"_qs, pdf, base});
    QImage img(base + u".png");
    img = img.convertToFormat(QImage::Format_Grayscale8);
    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_I25, zbar::ZBAR_CFG_ENABLE, 1);
    QByteArray dados;
    for (int y = 0; y < img.height(); ++y)
        dados.append(reinterpret_cast<const char*>(img.constScanLine(y)), img.width());
    zbar::Image imagem(img.width(), img.height(), "Y800", dados.constData(), dados.size());
    scanner.scan(imagem);
    QStringList r;
    for (auto s = imagem.symbol_begin(); s != imagem.symbol_end(); ++s)
        r << QString::fromStdString(s->get_data());
    return r;
}

QString TextoDoPdf(const QString& pdf)
{
    QProcess p;
    p.start(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(Impressao, OCodigoDeBarrasDeCadaBancoELidoDoPdf)
{
    QTemporaryDir dir;
    for (const RegraBanco* regra : RegrasRegistradas()) {
        auto t = Titulo(regra->Codigo());
        const QString pdf = dir.filePath(regra->Codigo() + u".pdf");
        GravaPdfDoBoleto(*t, pdf);
        const QString codigo = t->CodigoBarra().Codigo;
        EXPECT_EQ(CodigosLidos(pdf, dir), QStringList{codigo}) << regra->Codigo().toStdString();
        const QString texto = TextoDoPdf(pdf);
        EXPECT_TRUE(texto.contains(t->CodigoBarra().LinhaDigitavel())) << regra->Codigo().toStdString();
        EXPECT_FALSE(texto.contains(u"Linha 1")) << regra->Codigo().toStdString();
        EXPECT_FALSE(texto.contains(u"000-0")) << regra->Codigo().toStdString();
    }
}

TEST(Impressao, EscolhaDoFormularioEPartesImpressas)
{
    auto h = Titulo(u"399"_qs);
    EXPECT_EQ(FormularioDoTitulo(*h), TipoFormulario::Boleto);
    h->CobrancaRegistrada = 0;
    EXPECT_EQ(FormularioDoTitulo(*h), TipoFormulario::SemRegistro);
    EXPECT_EQ(FormularioDoTitulo(*Titulo(u"104"_qs)), TipoFormulario::Boleto104);
    EXPECT_EQ(FormularioDoTitulo(*Titulo(u"021"_qs)), TipoFormulario::Boleto021);

    // A new title prints the payer's receipt and the compensation stub only.
    auto t = Titulo(u"341"_qs);
    FormularioBoleto f(TipoFormulario::Boleto);
    PreencheBoleto(f, *t);
    f.relatorio().prepare();
    ASSERT_EQ(f.relatorio().pageCount(), 1);
    QStringList bandas;
    for (const auto& b : f.relatorio().pages()[0].bands)
        bandas << b.name;
    EXPECT_EQ(bandas, (QStringList{kBandaRecibo, kBandaCompensacao}));

    // With every part the page overflows: whole bands move to a second page.
    t->ImprimeComprovanteEntrega = aSim;
    t->ImprimeFichaRegistro = tSim;
    FormularioBoleto g(TipoFormulario::Boleto);
    PreencheBoleto(g, *t);
    g.relatorio().prepare();
    EXPECT_EQ(g.relatorio().pageCount(), 2);
    EXPECT_EQ(g.relatorio().pages()[1].bands.front().name, kBandaCompensacao);
}

TEST(Impressao, TextosDoPreenchimento)
{
    karvo::RelogioDeTeste relogio(karvo::TDateTime::From(QDateTime(QDate(2026, 12, 14), QTime(18, 55, 38))));
    auto t = Titulo(u"094"_qs);
    t->GeraObsevacaoPadraoVariaveis = 1;
    t->DataVencimento = QDate(2025, 3, 5);
    t->ValorAbatimento = Money::fromUnits(10);
    t->ValorDesconto = Money::fromCents(150);
    t->ValorMoraJuros = Money::fromCents(33);
    t->Instrucoes = QStringList{u"Primeira"_qs};
    t->ImprimeComprovanteEntrega = aSim;
    t->Sacado.TipoInscricao = tiOutro;
    t->SacadoAvalista.Nome = u"Garante"_qs;
    t->SacadoAvalista.NumeroCPFCGC = u"12345678000195"_qs;
    t->ValorCobrado = Money();
    FormularioBoleto f(TipoFormulario::Boleto);
    PreencheBoleto(f, *t);
    EXPECT_EQ(f[u"txtInstrucoes3"_qs].text,
        u"Conceder abatimento de R$ 10,00 para pagamento até 05/03/2025\n"
        u"Conceder desconto de R$ 1,50\n"
        u"Cobrar juros de R$ 0,33 por dia de atraso\n"
        u"Primeira");
    EXPECT_EQ(f[u"txtCodigoBancoEntrega"_qs].text, u"094-9");
    EXPECT_EQ(f[u"txtCodigoBanco3"_qs].text, u"094-1");
    EXPECT_EQ(f[u"txtSacadoCPFCGC3"_qs].text, u"12345678901");
    EXPECT_EQ(f[u"txtSacadoAvalistaCPFCGC"_qs].text, u"CNPJ: 12.345.678/0001-95");
    EXPECT_EQ(f[u"txtValorCobrado3"_qs].text, u"");
    EXPECT_EQ(f[u"txtDataProcessamento"_qs].text, u"14/12/2026");
    // A bank with a logo, in the last case: the name label was emptied first.
    EXPECT_EQ(f[u"lblLocalPagamento3"_qs].text, u"Local de Pagamento (Pagável preferencialmente em qualquer Agência )");
    EXPECT_FALSE(f[u"ImgQRCode3"_qs].visible);
    EXPECT_EQ(f[u"txtInstrucoes3"_qs].rect.width(), 502);

    // Bank 329 puts the title's own lines first.
    auto qi = Titulo(u"329"_qs);
    qi->GeraObsevacaoPadraoVariaveis = 1;
    qi->DataProtesto = QDate(2026, 2, 1);
    qi->Instrucoes = QStringList{u"Primeira"_qs};
    FormularioBoleto g(TipoFormulario::Boleto);
    PreencheBoleto(g, *qi);
    EXPECT_EQ(g[u"txtInstrucoes"_qs].text, u"Primeira\nProtestar em 01/02/2026");

    // The PDF's name and folder.
    EXPECT_EQ(NomeDoPdf(*Titulo(u"341"_qs)), u"Tit4567NF5514122026185538.pdf");
    auto barra = Titulo(u"341"_qs);
    barra->NumeroDocumento = u"NF/55:1"_qs;
    EXPECT_EQ(NomeDoPdf(*barra), u"Tit4567NF55114122026185538.pdf");
    QStringList mensagens{u"velha"_qs};
    const QString caminho = Titulo(u"341"_qs)->GerarPDF(u"X"_qs, u"A"_qs, mensagens);
    EXPECT_EQ(caminho, PastaTemporariaPrivada() + u"Tit4567NF5514122026185538.pdf");
    EXPECT_TRUE(QFile::exists(caminho));
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_EQ(QFileInfo(PastaTemporariaPrivada()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
        QFileDevice::Permissions());
    QFile::remove(caminho);
}

TEST(Impressao, NossoNumeroVazioOuZeroParaOPreenchimento)
{
    for (const char16_t* nn : {u"", u"0", u"000"}) {
        auto t = Titulo(u"341"_qs);
        t->NossoNumero = QString::fromUtf16(nn);
        FormularioBoleto f(TipoFormulario::Boleto);
        try {
            PreencheBoleto(f, *t);
            FAIL();
        } catch (const karvo::Exception& e) {
            EXPECT_EQ(e.Message(), u"Nosso Número em branco ou Inválido (" + t->NossoNumero + u")!");
        }
    }
    auto t = Titulo(u"341"_qs);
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
    const QString chave = t->CodigoBarra().Codigo.mid(19);
    for (const char16_t* n : {u"txtChaveASBACE1", u"txtChaveASBACE2", u"txtChaveASBACE3"})
        EXPECT_EQ(f[QString::fromUtf16(n)].text, u"CHAVE ASBACE: " + chave);
}

TEST(Impressao, Imagens)
{
    auto t = Titulo(u"104"_qs);
    QImage pagina = t->ImagemBoleto();
    EXPECT_EQ(pagina.size(), QSize(794, 1123));
    EXPECT_EQ(pagina.depth(), 1);
    QImage ficha = t->ImagemFichaCompensacao();
    EXPECT_EQ(ficha.size(), QSize(794, 404));
    // The cut holds the stub's barcode: its rows are not blank.
    int escuros = 0;
    for (int x = 0; x < ficha.width(); ++x)
        escuros += qGray(ficha.pixel(x, 340)) < 128;
    EXPECT_GT(escuros, 100);
}

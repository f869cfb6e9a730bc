// The single-pass layouts: sheets, continuation marks, chunked and memo-line observations, the break at
// every invoice, the observation block at the foot of the item area and the stand-alone form.
#include "certificates/exportacoes.h"
#include "tests/certificates/suporte/ambiente.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;
using namespace karvo::certificados;

namespace {

QString Repete(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

void Observacao(Ambiente& a, qint64 pedido, const QString& texto)
{
    a.sql(QStringLiteral("update karvo_ven.pedido set observacao_certificado = '%1' where sequencial_pedido = %2")
              .arg(texto)
              .arg(pedido));
}

} // namespace

TEST(CertificadoBrastel, TenRowsFillOneSheetAndElevenOpenASecond)
{
    {
        Ambiente a;
        Impressao p({CriaRemessa(a, 10)});
        impressao_certificado_sanitario_brastel(p.ponteiro);
        const TRDprint& rd = p.formulario.rd1;
        ASSERT_EQ(rd.Paginas().size(), 1u);
        EXPECT_EQ(TextoEm(rd, 1, 24, 6), QStringLiteral("PRODUTO 010"));
        EXPECT_EQ(TextoEm(rd, 1, 25, 6), QStringLiteral("Temp.: 0 GRAUS"));
        EXPECT_EQ(TextoEm(rd, 1, 25, 22), QStringLiteral("51001"));
        EXPECT_FALSE(Pagina(rd, 1).contains("*****"));
        EXPECT_EQ(p.formulario.rd2.FonteTamanhoPadrao, S17cpp);
    }
    Ambiente a;
    Impressao p({CriaRemessa(a, 11)});
    impressao_certificado_sanitario_brastel(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 24, 124), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(TextoEm(rd, 1, 25, 68), QStringLiteral("      5.527,500"));
    EXPECT_EQ(TextoEm(rd, 1, 25, 92), QStringLiteral("     55,00"));
    EXPECT_EQ(TextoEm(rd, 2, 15, 6), QStringLiteral("PRODUTO 011"));
    EXPECT_EQ(TextoEm(rd, 2, 16, 6), Repete('*', 73));
    EXPECT_EQ(TextoEm(rd, 2, 25, 68), QStringLiteral("      1.105,500"));
}

TEST(CertificadoBrastel, EveryCharacterOfTheObservationPrintsALastOneAlone)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 2)});
    p.f.Memo1.Text = Repete('A', 127);
    impressao_certificado_sanitario_brastel(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    EXPECT_EQ(TextoEm(rd, 1, 17, 6), Repete('*', 73));
    EXPECT_EQ(TextoEm(rd, 1, 18, 6), Repete('A', 126));
    EXPECT_EQ(TextoEm(rd, 1, 19, 6), QStringLiteral("A"));
    EXPECT_EQ(TextoEm(rd, 1, 20, 6), QStringLiteral("Temp.: 0 GRAUS"));
}

TEST(GuiaBrastel, MemoLinesContinueOnANewSheetAndTheMemoComesBack)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 3)}, QStringLiteral("ex_impressao_guia_transito_brastel"));
    QStringList linhas;
    for (int i = 1; i <= 12; ++i)
        linhas << QStringLiteral("L%1").arg(i, 2, 10, QChar('0'));
    const QString memo = linhas.join("\r\n");
    p.f.Memo1.Text = memo;
    impressao_guia_transito_brastel(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 18, 6), Repete('*', 74));
    EXPECT_EQ(TextoEm(rd, 1, 19, 6), QStringLiteral("OBS:"));
    EXPECT_EQ(TextoEm(rd, 1, 19, 12), QStringLiteral(" L01"));
    EXPECT_EQ(TextoEm(rd, 1, 24, 12), QStringLiteral(" L06"));
    EXPECT_TRUE(TextoEm(rd, 1, 20, 6).isEmpty());
    EXPECT_EQ(TextoEm(rd, 2, 15, 6), QStringLiteral("OBS:"));
    EXPECT_EQ(TextoEm(rd, 2, 15, 12), QStringLiteral(" L07"));
    EXPECT_EQ(TextoEm(rd, 2, 20, 12), QStringLiteral(" L12"));
    EXPECT_EQ(TextoEm(rd, 2, 25, 70), QStringLiteral("          0,000")); // a sheet without items
    EXPECT_EQ(p.f.Memo1.Text, memo);
}

TEST(CertificadoYarnholtnorte, OneCertificatePerInvoiceWithItsOwnConsigneeAndDestination)
{
    Ambiente a;
    const qint64 primeiro = CriaRemessa(a, 3, 81001, 101001);
    const qint64 segundo = CriaRemessa(a, 2, 81001, 101002);
    a.sql("update karvo_ven.pedido set codigo_cliente = 30004 where sequencial_pedido = 101002;"
          "update karvo_mat.nota_saida set codigo_cliente = 30004 where sequencial_pedido = 101002");
    Impressao p({primeiro, segundo}, QStringLiteral("ex_impressao_certificado_sanitario_yarnholtnorte"));
    impressao_certificado_sanitario_yarnholtnorte(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 24, 22), QStringLiteral("51001"));
    EXPECT_EQ(TextoEm(rd, 1, 27, 86), QStringLiteral("DISTRIBUIDORA DE ALIMENTOS PLANALTO LTDA"));
    EXPECT_EQ(TextoEm(rd, 1, 29, 86), QString::fromUtf8("BRASÍLIA - DF"));
    EXPECT_TRUE(TextoEm(rd, 1, 22, 124).isEmpty()); // an invoice ends without continuation mark
    EXPECT_EQ(TextoEm(rd, 2, 24, 22), QStringLiteral("51002"));
    EXPECT_EQ(TextoEm(rd, 2, 27, 86), QStringLiteral("ATACADISTA DO CENTRO-OESTE S/A"));
    EXPECT_EQ(TextoEm(rd, 2, 29, 86), QString::fromUtf8("CUIABÁ - MT"));
    EXPECT_EQ(TextoEm(rd, 2, 30, 30), QStringLiteral("00:00:00")); // the seal time always prints
}

TEST(CertificadoYarnholtnorte, TwentyLinesAnInvoiceMakeTwoSheetsEach)
{
    Ambiente a;
    const qint64 pedido = CriaRemessa(a, 20);
    AdicionaNota(a, pedido, 91501, 51501, 20, 21);
    AdicionaNota(a, pedido, 91502, 51502, 20, 41);
    Impressao p({pedido}, QStringLiteral("ex_impressao_certificado_sanitario_yarnholtnorte"));
    impressao_certificado_sanitario_yarnholtnorte(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 6u);
    for (int folha = 1; folha <= 6; ++folha)
        EXPECT_EQ(TextoEm(rd, folha, 22, 124).isEmpty(), folha % 2 == 0) << folha;
    EXPECT_EQ(TextoEm(rd, 3, 24, 22), QStringLiteral("51501"));
    EXPECT_EQ(TextoEm(rd, 6, 24, 22), QStringLiteral("51502"));
}

TEST(CertificadoOstrabel, ObservationFillsTheFootOfEveryInvoice)
{
    Ambiente a;
    const qint64 primeiro = CriaRemessa(a, 5, 81001, 101001);
    const qint64 segundo = CriaRemessa(a, 5, 81001, 101002);
    Impressao p({primeiro, segundo}, QStringLiteral("ex_impressao_certificado_sanitario_ostrabel"));
    const QString memo = Repete('M', 200); // 126 asterisks, "Obs:" and 200: R = 3
    p.f.Memo1.Text = memo;
    impressao_certificado_sanitario_ostrabel(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    for (int folha : {1, 2}) {
        EXPECT_EQ(TextoEm(rd, folha, 15, 9), QStringLiteral("PRODUTO 005"));
        EXPECT_EQ(TextoEm(rd, folha, 16, 9), Repete('*', 126));
        EXPECT_EQ(TextoEm(rd, folha, 17, 9), QStringLiteral("Obs:") + Repete('M', 122));
        EXPECT_EQ(TextoEm(rd, folha, 18, 9), Repete('M', 78) + Repete('X', 48));
        for (int linha = 19; linha <= 22; ++linha)
            EXPECT_EQ(TextoEm(rd, folha, linha, 9), Repete('X', 126)) << linha;
        EXPECT_TRUE(TextoEm(rd, folha, 23, 9).isEmpty());
    }
}

TEST(CertificadoOstrabel, ALongInvoiceCarriesTheObservationOnEverySheet)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 20)}, QStringLiteral("ex_impressao_certificado_sanitario_ostrabel"));
    p.f.Memo1.Text = Repete('M', 200);
    impressao_certificado_sanitario_ostrabel(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 3u);
    for (int folha : {1, 2}) {
        EXPECT_EQ(TextoEm(rd, folha, 19, 9), QStringLiteral("PRODUTO %1").arg(9 * folha, 3, 10, QChar('0')));
        EXPECT_EQ(TextoEm(rd, folha, 20, 9), Repete('*', 126));
        EXPECT_EQ(TextoEm(rd, folha, 23, 124), QStringLiteral("CONTINUA..."));
    }
    EXPECT_EQ(TextoEm(rd, 3, 12, 9), QStringLiteral("PRODUTO 020"));
    EXPECT_EQ(TextoEm(rd, 3, 13, 9), Repete('*', 126));
    EXPECT_EQ(TextoEm(rd, 3, 22, 9), Repete('X', 126));
}

TEST(CertificadoOstrabel, AnObservationLongerThanTheSheetGoesOnOverANewOne)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 2)}, QStringLiteral("ex_impressao_certificado_sanitario_ostrabel"));
    p.f.Memo1.Text = Repete('M', 126 * 12);
    impressao_certificado_sanitario_ostrabel(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    // The observation stops at the end of the item area; line 23 holds only the continuation mark.
    for (const TColocacao& c : rd.Paginas()[0].colocacoes) {
        if (c.linha == 23) {
            EXPECT_EQ(c.texto, QStringLiteral("CONTINUA..."));
        }
    }
    EXPECT_EQ(TextoEm(rd, 1, 23, 124), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(TextoEm(rd, 2, 11, 9).size(), 126);
}

TEST(GuiaOstrabel, MemoGetsTheFillerForTenLinesAndIsGivenBack)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 3)}, QStringLiteral("ex_impressao_guia_transito_ostrabelbel"));
    p.f.Memo1.Text = QStringLiteral("OBSERVACAO DA GUIA");
    impressao_guia_transito_ostrabelbel(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    // Items on 12 to 14, the rule on 15; ten memo lines from 16, twelve lines to a sheet: eight here.
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 15, 5), Repete('*', 74));
    EXPECT_EQ(TextoEm(rd, 1, 16, 5), QStringLiteral("OBS:"));
    EXPECT_TRUE(TextoEm(rd, 1, 16, 9).startsWith(QStringLiteral("OBSERVACAO DA GUIA X X")));
    EXPECT_FALSE(TextoEm(rd, 1, 20, 9).isEmpty()); // five chunks of the filled text
    EXPECT_TRUE(TextoEm(rd, 1, 21, 9).isEmpty());  // then the lines only advance
    EXPECT_TRUE(TextoEm(rd, 1, 24, 5).isEmpty());  // never over the guide block
    EXPECT_EQ(TextoEm(rd, 2, 12, 5), QStringLiteral("OBS:"));
    EXPECT_TRUE(TextoEm(rd, 2, 14, 5).isEmpty());
    EXPECT_EQ(p.f.Memo1.Text, QStringLiteral("OBSERVACAO DA GUIA"));
}

TEST(GuiaKelvarno, MemoLinesPrintTheirFirst72CharactersAndTheMemoSurvivesAFailure)
{
    {
        Ambiente a;
        Impressao p({CriaRemessa(a, 2)}, QStringLiteral("ex_impressao_guia_transito_kelvarno"));
        p.f.Memo1.Colunas = 100;
        p.f.Memo1.Text = Repete('K', 80);
        impressao_guia_transito_kelvarno(p.ponteiro);
        EXPECT_EQ(TextoEm(p.formulario.rd2, 1, 17, 12), QStringLiteral(" ") + Repete('K', 72));
        EXPECT_EQ(TextoEm(p.formulario.rd2, 1, 17, 6), QStringLiteral("OBS:"));
    }
    Ambiente a;
    const qint64 pedido = CriaRemessa(a, 2);
    Observacao(a, pedido, QStringLiteral("DO PEDIDO"));
    Impressao p({pedido}, QStringLiteral("ex_impressao_guia_transito_kelvarno"));
    p.f.Memo1.Text = QStringLiteral("DO CORPO");
    a.sql("alter table karvo.config_karvo rename to config_karvo_fora");
    EXPECT_ANY_THROW(impressao_guia_transito_kelvarno(p.ponteiro));
    EXPECT_EQ(p.f.Memo1.Text, QStringLiteral("DO CORPO"));
}

TEST(GuiaGrendola, PrintsTheBillingDateAndClearsTheDecision)
{
    Ambiente a;
    const qint64 pedido = CriaRemessa(a, 20);
    a.sql("update karvo_ven.parametros set data_faturamento = date '2026-03-05' where codigo_empresa = 1");
    Impressao p({pedido}, QStringLiteral("ex_impressao_guia_transito_grendola"));
    p.f.Diversos = true;
    p.f.DiversosVerificado = true;
    impressao_guia_transito_grendola(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 37, 4), QStringLiteral("PRODUTO 019"));
    EXPECT_EQ(TextoEm(rd, 2, 19, 4), QStringLiteral("PRODUTO 020"));
    EXPECT_EQ(TextoEm(rd, 2, 20, 2), Repete('*', 78));
    EXPECT_EQ(TextoEm(rd, 2, 54, 97), QStringLiteral("05"));
    EXPECT_EQ(TextoEm(rd, 2, 54, 107), QString::fromUtf8("Março"));
    EXPECT_EQ(TextoEm(rd, 2, 54, 127), QStringLiteral("2026"));
    EXPECT_EQ(TextoEm(rd, 1, 44, 88), QStringLiteral("DIVERSOS"));
    EXPECT_FALSE(p.f.Diversos);
    EXPECT_FALSE(p.f.DiversosVerificado);
    EXPECT_EQ(rd.TamanhoQteLinhas, 68);
    EXPECT_EQ(rd.TamanhoQteLPP, Oito);
}

TEST(CertificadoSiskarn, ContinuationOnTheLineAfterTheTenthItem)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 11)});
    impressao_certificado_sanitario_siskarn(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    const TColocacao* continua = Em(rd, 1, 22, 4);
    ASSERT_NE(continua, nullptr);
    EXPECT_EQ(continua->texto, QStringLiteral("CONTINUA..."));
    EXPECT_EQ(continua->fonte, TFonte(normal));
    EXPECT_EQ(TextoEm(rd, 1, 12, 55), QStringLiteral("   100,500"));
    EXPECT_EQ(rd.TamanhoQteColunas, 94);
    EXPECT_EQ(rd.FonteTamanhoPadrao, S10cpp);
}

TEST(Avulsos, GuideCancelsTheFreeLinesAndTheCertificateStartsANewSheetForItsObservation)
{
    {
        Ambiente a;
        host::FormularioAvulso avulso(1, QStringLiteral("Data_Base"));
        for (int i = 0; i < 3; ++i)
            avulso.AdicionaProduto(70001 + i, 100 + i, 1, QStringLiteral("PECA"));
        avulso.Prepara();
        avulso.rd1.Abrir();
        TF_CertificadoInspecaoAvulsa* f = &avulso.form;
        impressao_guia_transito_avulso_ostrabel(f);
        const TRDprint& rd = avulso.rd1;
        ASSERT_EQ(rd.Paginas().size(), 1u);
        EXPECT_EQ(TextoEm(rd, 1, 15, 5), Repete('*', 74));
        for (int linha = 16; linha <= 25; ++linha)
            EXPECT_EQ(TextoEm(rd, 1, linha, 5), Repete('X', 126)) << linha;
        EXPECT_TRUE(TextoEm(rd, 1, 26, 5).isEmpty());
        EXPECT_EQ(TextoEm(rd, 1, 31, 28), QStringLiteral("CARIMBO OFICIAL"));
        EXPECT_EQ(TextoEm(rd, 1, 39, 72), QStringLiteral("MINEIROS - GO"));
    }
    Ambiente a;
    host::FormularioAvulso avulso(1, QStringLiteral("Data_Base"));
    for (int i = 0; i < 11; ++i)
        avulso.AdicionaProduto(70001, 100 + i, 1, QStringLiteral("PECA"));
    avulso.Prepara();
    avulso.form.Memo1.Text = QStringLiteral("A\r\nB");
    avulso.rd1.Abrir();
    TF_CertificadoInspecaoAvulsa* f = &avulso.form;
    impressao_certificado_sanitario_avulso_ostrabel(f);
    const TRDprint& rd = avulso.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 22, 9), Repete('*', 73));
    EXPECT_EQ(TextoEm(rd, 1, 21, 124), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(TextoEm(rd, 2, 11, 9), QStringLiteral("A  B") + Repete('X', 122));
    EXPECT_EQ(TextoEm(rd, 2, 22, 9), Repete('X', 126));
    EXPECT_TRUE(TextoEm(rd, 2, 21, 124).isEmpty());
}

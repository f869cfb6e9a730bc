// The lot-marking documents: the observation band, cancel lines, pages, and the lots they mark.
#include "certificates/exportacoes.h"
#include "platform/forms/dialogs.h"
#include "platform/values/clock.h"
#include "tests/certificates/suporte/ambiente.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;
using namespace karvo::certificados;

namespace {

const QString kLocal = QStringLiteral("                 MINEIROS - GO"); // right-aligned to 30

// The edits the page blocks print, filled in.
void Preenche(TF_CertificadoInspecao& f)
{
    // Printed with its unit where a layout has the temperature field: "2" comes out as "2 GRAUS".
    f.edGrau1 = QStringLiteral("2");
    // The text and the number are set together and must agree. The copies field is checked with
    // two digits, so 2 is expected as "02".
    f.edVias = {QStringLiteral("2"), 2};
    // Expected on paper with seconds, as "10:15:00". A test that needs the blank form of the field
    // has to reset it after calling this helper.
    f.edHoraLacre = EncodeTime(10, 15, 0);
}

using Layout = void (*)(TF_CertificadoInspecao*&);

// The two columns a print stamps on a lot. A lot that was not marked reads as an empty type and
// number 0, because NULL converts to those values.
struct Lote {
    QString tipo;
    qint64 numero = 0;
};

// Reads through the admin connection and takes what the database holds, not what the form or the
// layout remembers. Lot ids follow CriaRemessa's numbering: base 101001 and row 2 give lot
// 101001002.
Lote LoteDe(Ambiente& a, qint64 id)
{
    QSqlQuery q(a.banco.admin());
    q.exec(
        QStringLiteral("select tipo_documento, numero_documento from karvo_pcp.lote_entrada where id_lote_entrada = %1")
            .arg(id));
    // An id with no row leaves the query without a record, and the result is then the same empty
    // type and 0 as for an unmarked lot.
    q.next();
    return {q.value(0).toString(), q.value(1).toLongLong()};
}

} // namespace

TEST(CertificadoZunderal, BandHoldsTheObservationAtTheFootOfTheItemArea)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 10)}, QStringLiteral("ex_impressao_certificado_sanitario_zunderal"));
    // The band is cut every 120 characters, so 250 gives lines of 120, 120 and 10. The short last
    // piece shows that the remainder is neither lost nor padded with visible characters.
    p.f.Memo1.Text = Repete('O', 250);
    impressao_certificado_sanitario_zunderal(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 1u);
    EXPECT_EQ(TextoEm(rd, 1, 25, 8), QStringLiteral("PRODUTO 010"));
    // Row n carries n packages and n x 100,5 of weight in these shipments, which is where the
    // totals expected further down come from.
    EXPECT_EQ(TextoEm(rd, 1, 16, 103), QStringLiteral("      1,00"));
    for (int linha = 26; linha <= 30; ++linha)
        EXPECT_EQ(TextoEm(rd, 1, linha, 8), Repete('x', 120)) << linha;
    EXPECT_EQ(TextoEm(rd, 1, 31, 8), Repete('O', 120));
    EXPECT_EQ(TextoEm(rd, 1, 32, 8), Repete('O', 120));
    EXPECT_EQ(TextoEm(rd, 1, 33, 8), Repete('O', 10));
    // The page block: the emission date of the first row, the firm's place right-aligned to 30.
    EXPECT_EQ(TextoEm(rd, 1, 35, 30), QStringLiteral("51001"));
    // The place starts with 17 blanks before its 13 characters. The comparison includes them, so a
    // left-aligned text at the same column would fail.
    EXPECT_EQ(TextoEm(rd, 1, 50, 64), QStringLiteral("                 MINEIROS - GO"));
    EXPECT_EQ(TextoEm(rd, 1, 50, 101), QStringLiteral("27"));
    EXPECT_EQ(TextoEm(rd, 1, 50, 150), QStringLiteral("2026"));
    EXPECT_EQ(TextoEm(rd, 1, 41, 49), QStringLiteral("SIF - 4271"));
    EXPECT_EQ(TextoEm(rd, 1, 43, 36), QStringLiteral("ROD: ABC1D23"));
    EXPECT_TRUE(TextoEm(rd, 1, 35, 122).isEmpty()); // temperature "0" is not printed
}

TEST(CertificadoZunderal, NonEdibleRowsBeyondAPageGoOnWithCancelLines)
{
    Ambiente a;
    // The last argument, 0, makes the products non-edible. The two before it are the order number
    // and the base of the item and lot ids.
    Impressao p({CriaRemessa(a, 15, 81001, 101001, 0)}, QStringLiteral("ex_impressao_certificado_sanitario_zunderal"));
    impressao_certificado_sanitario_zunderal(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 32, 8), QStringLiteral("PRODUTO 014"));
    // Totals belong to the page and not to the document: rows 1 to 14 add up to 105, and 105 x
    // 100,5 = 10.552,5.
    EXPECT_EQ(TextoEm(rd, 1, 34, 78), QStringLiteral("     10.552,500"));
    EXPECT_EQ(TextoEm(rd, 2, 19, 8), QStringLiteral("PRODUTO 015"));
    EXPECT_EQ(TextoEm(rd, 2, 20, 8), Repete('x', 120));
    EXPECT_EQ(TextoEm(rd, 2, 32, 8), Repete('x', 120));
    // Row 15 alone, 15 x 100,5. A sum that was not reset at the break would show 120 x 100,5 =
    // 12.060,0 here.
    EXPECT_EQ(TextoEm(rd, 2, 34, 78), QStringLiteral("      1.507,500"));
}

TEST(CertificadoZunderalFostrane, BandOnTheFirstAndTheLastPage)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 12)}, QStringLiteral("ex_impressao_certificado_sanitario_zunderal_fostrane"));
    p.f.Memo1.Text = Repete('O', 100);
    impressao_certificado_sanitario_zunderal_fostrane(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 27, 8), QStringLiteral("PRODUTO 011"));
    EXPECT_EQ(TextoEm(rd, 1, 28, 8), Repete('O', 100));
    EXPECT_EQ(TextoEm(rd, 2, 17, 8), QStringLiteral("PRODUTO 012"));
    EXPECT_EQ(TextoEm(rd, 2, 27, 8), Repete('x', 120));
    EXPECT_EQ(TextoEm(rd, 2, 28, 8), Repete('O', 100));
    EXPECT_EQ(TextoEm(rd, 2, 39, 34), QStringLiteral("ROD: ABC1D23"));
}

TEST(CertificadoZunderal, AnObservationBeyondEightLinesGoesOnOverFurtherPages)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 2)}, QStringLiteral("ex_impressao_certificado_sanitario_zunderal"));
    // 960 characters fill exactly eight lines of 120, and the 40 that follow are the smallest kind
    // of overflow: one short ninth line. Changing the letter at the cut shows which part landed on
    // which page.
    p.f.Memo1.Text = Repete('A', 960) + Repete('B', 40);
    impressao_certificado_sanitario_zunderal(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 25, 8), Repete('x', 120));
    EXPECT_EQ(TextoEm(rd, 1, 26, 8), Repete('A', 120));
    EXPECT_EQ(TextoEm(rd, 1, 33, 8), Repete('A', 120));
    EXPECT_EQ(TextoEm(rd, 2, 25, 8), Repete('x', 120));
    EXPECT_EQ(TextoEm(rd, 2, 26, 8), Repete('B', 40));
    EXPECT_TRUE(TextoEm(rd, 2, 27, 8).isEmpty());
    for (const TPagina& pagina : rd.Paginas())
        for (const TColocacao& c : pagina.colocacoes)
            EXPECT_FALSE(c.linha > 33 && c.linha < 35) << "line " << c.linha; // band stays in the item area
}

// The mark is filtered by inspection number as well as by item. A lot with another number that
// hangs on the same item has to keep the type and number it already had.
TEST(CertificadoZunderal, MarksEachRowsLotsOfThePlantsOwnInspectionNumber)
{
    Ambiente a;
    // Creates lots 101001001 and 101001002, one for each row, which are the ones the print is
    // expected to mark.
    const qint64 pedido = CriaRemessa(a, 2);
    // A lot of the first item produced under another plant's number.
    a.sql("insert into karvo_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, codigo_sif, tipo_documento, "
          "numero_documento) values (101001099, 101001001, '4388', 'G', 5)");
    Impressao p({pedido}, QStringLiteral("ex_impressao_certificado_sanitario_zunderal"));
    // Item 2 of the radio group is stored as "C". The foreign lot starts as "G" with number 5, so
    // an unwanted update would show in either column.
    p.f.rgTipoDocumento = 2;
    p.f.NumeroDocumento = 8800;
    impressao_certificado_sanitario_zunderal(p.ponteiro);
    EXPECT_EQ(LoteDe(a, 101001001).tipo, QStringLiteral("C"));
    EXPECT_EQ(LoteDe(a, 101001002).numero, 8800);
    EXPECT_EQ(LoteDe(a, 101001099).tipo, QStringLiteral("G"));
    EXPECT_EQ(LoteDe(a, 101001099).numero, 5);
}

// An empty report stops the print with a message and EAbort before anything is placed on the page
// and before the lots are touched.
TEST(CertificadoZunderal, WithoutProductsNothingIsPrintedNorMarked)
{
    Ambiente a;
    const qint64 pedido = CriaRemessa(a, 2);
    // Just the sold items go. The lots stay in their table, so the last check still reads a real
    // row that was left unmarked.
    a.sql("delete from karvo_ven.item_saida_produto");
    Impressao p({pedido}, QStringLiteral("ex_impressao_certificado_sanitario_zunderal"));
    QStringList mensagens;
    // Answers the message box in place of a user and keeps its text. The hook refers to the local
    // list, so it must not outlive this test.
    auto anterior = forms::SetDialogHook([&](const forms::DialogRequest& r) -> std::optional<QVariant> {
        mensagens << r.text;
        return QVariant(1);
    });
    EXPECT_THROW(impressao_certificado_sanitario_zunderal(p.ponteiro), EAbort);
    // The previous hook goes back before the checks. EXPECT_THROW does not leave the test when it
    // fails, so this line is reached either way.
    forms::SetDialogHook(anterior);
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Não há produtos para imprimir!")});
    // A page exists even when nothing was printed, so emptiness is judged by its placements and
    // not by the page count.
    EXPECT_TRUE(p.formulario.rd1.Paginas()[0].colocacoes.empty());
    EXPECT_TRUE(LoteDe(a, 101001001).tipo.isEmpty());
}

// The orders to print are listed in a key table. A row that a different connection put there must
// not widen the marking, or one user's print would stamp another user's lots.
TEST(Marcacao, APrintMarksOnlyTheOrdersOfItsOwnConnection)
{
    Ambiente a;
    const qint64 meu = CriaRemessa(a, 2, 81001, 101001);
    // A separate id base, 101002, keeps the second order's lots apart from the first's: 101002001
    // and 101002002.
    const qint64 outro = CriaRemessa(a, 2, 81002, 101002);
    // Another session has the other order selected under the same key.
    QSqlDatabase sessao = a.outraConexao();
    QSqlQuery chave(sessao);
    // Asserted, because if this insert failed there would be no competing selection and the checks
    // below would pass without proving anything.
    ASSERT_TRUE(chave.exec(QStringLiteral("INSERT INTO KARVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, %1)").arg(outro)))
        << chave.lastError().text().toStdString();
    Impressao p({meu});
    p.f.NumeroDocumento = 31;
    ImpressaoGuiaTransitoPlinmor(p.ponteiro);
    EXPECT_EQ(LoteDe(a, 101001001).numero, 31);
    EXPECT_EQ(LoteDe(a, 101001002).numero, 31);
    EXPECT_TRUE(LoteDe(a, 101002001).tipo.isEmpty());
    EXPECT_TRUE(LoteDe(a, 101002002).tipo.isEmpty());
}

TEST(GuiaZunderal, EdibleLastPageMovesTheYearWhenTheFirmPrintsItsData)
{
    Ambiente a;
    a.sql("update karvo_ven.parametros set imprime_dados_certificado = 1 where codigo_empresa = 1");
    Impressao p({CriaRemessa(a, 19)}, QStringLiteral("ex_impressao_guia_transito_zunderal"));
    impressao_guia_transito_zunderal(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 34, 8), QStringLiteral("PRODUTO 018"));
    // The length is checked and not the value, so the test does not depend on which year is
    // printed.
    EXPECT_EQ(TextoEm(rd, 1, 51, 150).size(), 4);
    // The neighbouring column is checked too: a year printed at both 148 and 150 would otherwise
    // satisfy the length checks.
    EXPECT_TRUE(TextoEm(rd, 1, 51, 148).isEmpty());
    EXPECT_EQ(TextoEm(rd, 2, 51, 148).size(), 4);
    EXPECT_TRUE(TextoEm(rd, 2, 51, 150).isEmpty());
}

// The layout configures the printer itself, so size, lines per inch and font are read from the
// report component after the print.
TEST(CertificadoPelistro, SetsItsPageAndPrintsTheFixedSender)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 3)});
    p.f.edit_remetente = QStringLiteral("DIGITADO");
    impressao_certificado_sanitario_pelistro(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    EXPECT_EQ(rd.TamanhoQteLinhas, 57);
    EXPECT_EQ(rd.TamanhoQteColunas, 155);
    EXPECT_EQ(rd.TamanhoQteLPP, Oito);
    EXPECT_EQ(rd.FonteTamanhoPadrao, S20cpp);
    EXPECT_EQ(TextoEm(rd, 1, 40, 106), QStringLiteral("PELISTRO FRIGORIFICO LTDA"));
    EXPECT_EQ(TextoEm(rd, 1, 20, 8), QStringLiteral("PRODUTO 001"));
}

// The columns are those of the zunderal certificate plus four: products at 12 instead of 8, and
// the field holding "51001" at 34 instead of 30.
TEST(CertificadoHendraval, NonEdibleShipperOfCompanyTwoAndColumnsFourToTheRight)
{
    Ambiente a;
    const qint64 pedido = CriaRemessa(a, 3, 81001, 101001, 0);
    // The company changes in the order, the invoice and the shipment together, so the report finds
    // the same company whichever of the three it reads.
    a.sql("update karvo_ven.pedido set codigo_empresa = 2; update karvo_mat.nota_saida set codigo_empresa = 2;"
          "update karvo_ven.romaneio set codigo_empresa = 2");
    Impressao p({pedido}, QStringLiteral("ex_impressao_certificado_sanitario_hendraval"));
    p.f.edit_embarcador = QStringLiteral("DIGITADO");
    impressao_certificado_sanitario_hendraval(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    EXPECT_EQ(TextoEm(rd, 1, 18, 12), QStringLiteral("PRODUTO 001"));
    EXPECT_EQ(TextoEm(rd, 1, 34, 34), QStringLiteral("51001"));
    EXPECT_EQ(TextoEm(rd, 1, 40, 110), QStringLiteral("HENDRAVAL ALIMENTOS S.A."));
    EXPECT_EQ(TextoEm(rd, 1, 21, 12), Repete('x', 120));
}

TEST(CertificadoZunderalTelvoria, EdibleBlocksMoveDestinationAndSealNumberOnTheClosingBlock)
{
    // Fixes the current date, which this block prints as 05, Março and 27. Declared before the
    // environment, it is also destroyed after it, so the date holds for the environment's whole
    // life.
    RelogioDeTeste relogio(Hoje5DeMarco());
    Ambiente a;
    Impressao p({CriaRemessa(a, 17)}, QStringLiteral("ex_impressao_certificado_sanitario_zunderal_telvoria"));
    Preenche(p.f);
    // Undoes the time set by Preenche. An empty seal time prints as "XXXXXX", not as midnight.
    p.f.edHoraLacre = TDateTime();
    // Longer than the field on purpose: 50 characters have to come out cut to 36.
    p.f.edit_consignatario = Repete('C', 50);
    impressao_certificado_sanitario_zunderal_telvoria(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    // Each entry is page, line, column and text. Page 1 sums rows 1 to 16, 136 packages and 136 x
    // 100,5 = 13.668,0. Page 2 holds row 17 alone, 17 x 100,5 = 1.708,5.
    std::vector<Esperado> esperados = {
        {1, 20, 8, "PRODUTO 001"},
        {1, 20, 77, "        100,500"},
        {1, 20, 100, "      1,00"},
        {1, 20, 130, "CAIXA"},
        {1, 35, 8, "PRODUTO 016"},
        {1, 38, 77, "     13.668,000"},
        {1, 38, 100, "    136,00"},
        {1, 46, 112, kDestino},
        {1, 48, 112, "0099001"},
        {2, 20, 8, "PRODUTO 017"},
        {2, 21, 8, Repete('x', 120)},
        {2, 35, 8, Repete('x', 120)},
        {2, 38, 77, "      1.708,500"},
        {2, 38, 100, "     17,00"},
        {2, 46, 115, kDestino},
        {2, 48, 115, "0099001"},
    };
    for (int pagina : {1, 2}) {
        const std::vector<Esperado> bloco = {
            {pagina, 38, 30, "51001"},
            {pagina, 38, 60, "0"},
            {pagina, 38, 132, "2 GRAUS"},
            {pagina, 40, 37, "MINEIROS - GO"},
            {pagina, 40, 110, kRemetente},
            {pagina, 42, 37, "MARCA TESTE"},
            {pagina, 42, 112, Repete('C', 36)},
            {pagina, 44, 40, "SIF - 4271"},
            {pagina, 44, 112, kRemetente},
            {pagina, 46, 34, "ROD: ABC1D23"},
            {pagina, 48, 49, "XXXXXX"},
            {pagina, 50, 90, "02"},
            {pagina, 53, 64, kLocal},
            {pagina, 53, 101, "05"},
            {pagina, 53, 117, QString::fromUtf8("Março")},
            {pagina, 53, 150, "27"},
        };
        esperados.insert(esperados.end(), bloco.begin(), bloco.end());
    }
    Confere(rd, esperados);
    // The list above does not cover all that is printed (rows 002 to 015 are absent), so a field
    // left behind at its old column has to be ruled out separately.
    EXPECT_TRUE(TextoEm(rd, 2, 46, 112).isEmpty());
    EXPECT_TRUE(TextoEm(rd, 2, 48, 112).isEmpty());
}

// Compared with the edible branch, the consignee moves right on the closing page instead of the
// destination, and the seal number does the opposite: 115 on the page that breaks, 112 on the last
// one.
TEST(CertificadoZunderalTelvoria, NonEdibleBlocksMoveTheConsigneeOnTheClosingBlockAndTheSealNumberOnABreak)
{
    RelogioDeTeste relogio(Hoje5DeMarco());
    Ambiente a;
    Impressao p(
        {CriaRemessa(a, 17, 81001, 101001, 0)}, QStringLiteral("ex_impressao_certificado_sanitario_zunderal_telvoria"));
    Preenche(p.f);
    impressao_certificado_sanitario_zunderal_telvoria(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    const QString consignatario = kConsignatario.left(36);
    std::vector<Esperado> esperados = {
        {1, 42, 112, consignatario},
        {1, 48, 115, "0099001"},
        {2, 42, 115, consignatario},
        {2, 48, 112, "0099001"},
    };
    // These fields keep their column on both pages, but the branch has its own places for some:
    // the temperature at 130 instead of 132 and the city at 62 instead of 64.
    for (int pagina : {1, 2}) {
        const std::vector<Esperado> bloco = {
            {pagina, 38, 130, "2 GRAUS"},
            {pagina, 46, 112, kDestino},
            {pagina, 48, 49, "10:15:00"},
            {pagina, 53, 62, kLocal},
        };
        esperados.insert(esperados.end(), bloco.begin(), bloco.end());
    }
    Confere(rd, esperados);
    EXPECT_TRUE(TextoEm(rd, 1, 42, 115).isEmpty());
    EXPECT_TRUE(TextoEm(rd, 2, 42, 112).isEmpty());
    EXPECT_TRUE(TextoEm(rd, 1, 48, 112).isEmpty());
}

TEST(ZunderalValtresa, CertificateAndGuideFillEighteenLinesFromSixteenWithOneBlock)
{
    struct Caso {
        Layout layout;
        const char* exportacao;
        // 150 means that the year does not move. On page 1 it is expected at 150 for both layouts.
        int colunaAnoFinal; // the guide's edible last page moves the year for a firm printing its data
    };
    const Caso casos[] = {
        {ImpressaoCertificadoSanitarioZunderalValtresa, "ex_ImpressaoCertificadoSanitarioZunderalValtresa", 150},
        {ImpressaoGuiaTransitoZunderalValtresa, "ex_ImpressaoGuiaTransitoZunderalValtresa", 148},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.exportacao);
        RelogioDeTeste relogio(Hoje5DeMarco());
        // Built anew for each layout, so the lots marked and the settings changed by the first do
        // not reach the second.
        Ambiente a;
        a.sql("update karvo_ven.parametros set imprime_dados_certificado = 1 where codigo_empresa = 1");
        Impressao p({CriaRemessa(a, 19)}, QString::fromLatin1(c.exportacao));
        Preenche(p.f);
        c.layout(p.ponteiro);
        const TRDprint& rd = p.formulario.rd1;
        ASSERT_EQ(rd.Paginas().size(), 2u);
        // Page 1 sums rows 1 to 18, 171 packages and 171 x 100,5 = 17.185,5. Page 2 shows just row
        // 19, 1.909,5.
        std::vector<Esperado> esperados = {
            {1, 16, 8, "PRODUTO 001"},
            {1, 16, 80, "        100,500"},
            {1, 16, 103, "      1,00"},
            {1, 16, 122, "CAIXA"},
            {1, 33, 8, "PRODUTO 018"},
            {1, 35, 80, "     17.185,500"},
            {1, 35, 103, "    171,00"},
            {1, 50, 150, "2027"},
            {2, 16, 8, "PRODUTO 019"},
            {2, 17, 8, Repete('x', 120)},
            {2, 33, 8, Repete('x', 120)},
            {2, 35, 80, "      1.909,500"},
            {2, 35, 103, "     19,00"},
            {2, 50, c.colunaAnoFinal, "2027"},
        };
        for (int pagina : {1, 2}) {
            const std::vector<Esperado> bloco = {
                {pagina, 35, 30, "51001"},
                {pagina, 35, 60, "0"},
                {pagina, 35, 122, "2 GRAUS"},
                {pagina, 37, 37, "MINEIROS - GO"},
                {pagina, 37, 106, kRemetente},
                {pagina, 39, 37, "MARCA TESTE"},
                {pagina, 39, 106, kConsignatario},
                {pagina, 41, 49, "SIF - 4271"},
                {pagina, 41, 106, kRemetente},
                {pagina, 43, 36, "ROD: ABC1D23"},
                {pagina, 43, 106, kDestino},
                {pagina, 45, 49, "10:15:00"},
                {pagina, 45, 106, "0099001"},
                {pagina, 47, 99, "02"},
                {pagina, 50, 64, kLocal},
                {pagina, 50, 101, "05"},
                {pagina, 50, 115, QString::fromUtf8("Março")},
            };
            esperados.insert(esperados.end(), bloco.begin(), bloco.end());
        }
        Confere(rd, esperados);
    }
}

TEST(GuiaZunderalFostrane, TwelveRowsAPageAndThePlatesByBranch)
{
    for (const int comestivel : {1, 0}) {
        SCOPED_TRACE(comestivel);
        RelogioDeTeste relogio(Hoje5DeMarco());
        Ambiente a;
        Impressao p({CriaRemessa(a, 13, 81001, 101001, comestivel)},
            QStringLiteral("ex_impressao_guia_transito_zunderal_fostrane"));
        Preenche(p.f);
        impressao_guia_transito_zunderal_fostrane(p.ponteiro);
        const TRDprint& rd = p.formulario.rd1;
        ASSERT_EQ(rd.Paginas().size(), 2u);
        // Rows 1 to 12 add up to 78, so page 1 shows 78 x 100,5 = 7.839,0, and row 13 alone gives
        // 1.306,5.
        std::vector<Esperado> esperados = {
            {1, 17, 8, "PRODUTO 001"},
            {1, 17, 85, "        100,500"},
            {1, 17, 106, "      1,00"},
            {1, 17, 130, "CAIXA"},
            {1, 28, 8, "PRODUTO 012"},
            {1, 29, 85, "      7.839,000"},
            {1, 29, 106, "     78,00"},
            {2, 17, 8, "PRODUTO 013"},
            {2, 18, 8, Repete('x', 120)},
            {2, 28, 8, Repete('x', 120)},
            {2, 29, 85, "      1.306,500"},
            {2, 29, 106, "     13,00"},
        };
        for (int pagina : {1, 2}) {
            const std::vector<Esperado> bloco = {
                {pagina, 29, 30, "51001"},
                {pagina, 29, 60, "0"},
                {pagina, 29, 132, "2 GRAUS"},
                {pagina, 33, 37, "MINEIROS - GO"},
                {pagina, 33, 107, kRemetente},
                {pagina, 35, 37, "MARCA TESTE"},
                {pagina, 35, 107, kConsignatario},
                {pagina, 37, 40, "SIF - 4271"},
                {pagina, 37, 107, kRemetente},
                {pagina, 39, comestivel ? 34 : 37, "ROD: ABC1D23"},
                {pagina, 39, 107, kDestino},
                {pagina, 41, 49, "10:15:00"},
                {pagina, 41, 107, "0099001"},
                {pagina, 43, 85, "02"},
                {pagina, 47, 64, kLocal},
                {pagina, 47, 101, "05"},
                {pagina, 47, 117, QString::fromUtf8("Março")},
                {pagina, 47, 150, "2027"},
            };
            esperados.insert(esperados.end(), bloco.begin(), bloco.end());
        }
        Confere(rd, esperados);
    }
}

// The band has its own lines below the 12 rows here, so an observation takes no room from the
// items: rows stay at 17 to 28 and the band starts at 29, repeated on both pages.
TEST(GuiaQualdren, SevenColumnsLeftOnAPageOfFortyEightLinesWithBandsOf131)
{
    Ambiente a;
    a.sql("update karvo_ven.parametros set imprime_dados_certificado = 1 where codigo_empresa = 1");
    Impressao p({CriaRemessa(a, 13)}, QStringLiteral("ex_impressao_guia_transito_qualdren"));
    Preenche(p.f);
    // One character more than the band's width of 131, so the second line holds a single "M".
    p.f.Memo1.Text = Repete('M', 132); // two band lines
    impressao_guia_transito_qualdren(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    // The page setup belongs to the layout, which is why these values are read after the print and
    // nothing is set beforehand.
    EXPECT_EQ(rd.TamanhoQteLPP, Oito);
    EXPECT_EQ(rd.TamanhoQteLinhas, 48);
    EXPECT_EQ(rd.TamanhoQteColunas, 136);
    EXPECT_EQ(rd.FonteTamanhoPadrao, S17cpp);
    ASSERT_EQ(rd.Paginas().size(), 2u);
    std::vector<Esperado> esperados = {
        {1, 17, 1, "PRODUTO 001"},
        {1, 17, 68, "        100,500"},
        {1, 17, 86, "      1,00"},
        {1, 17, 108, "CAIXA"},
        {1, 28, 1, "PRODUTO 012"},
        {1, 29, 1, Repete('M', 131)},
        {1, 30, 1, "M"},
        {1, 33, 68, "      7.839,000"},
        {1, 33, 86, "     78,00"},
        {2, 17, 1, "PRODUTO 013"},
        {2, 18, 1, Repete('x', 131)},
        {2, 28, 1, Repete('x', 131)},
        {2, 29, 1, Repete('M', 131)},
        {2, 30, 1, "M"},
        {2, 33, 68, "      1.306,500"},
        {2, 33, 86, "     13,00"},
    };
    // No test clock is needed, because the date comes from the report. The firm prints its data
    // here as well, yet the year stays at column 123 on the last page.
    for (int pagina : {1, 2}) {
        const std::vector<Esperado> bloco = {
            {pagina, 33, 18, "51001"}, {pagina, 33, 41, "0"}, {pagina, 33, 115, "2 GRAUS"},
            {pagina, 36, 22, "MINEIROS - GO"}, {pagina, 36, 83, kRemetente}, {pagina, 38, 22, "MARCA TESTE"},
            {pagina, 38, 83, kConsignatario}, {pagina, 40, 32, "SIF - 4271"}, {pagina, 40, 83, kRemetente},
            {pagina, 42, 25, "ROD: ABC1D23"}, {pagina, 42, 83, kDestino}, {pagina, 44, 42, "10:15:00"},
            {pagina, 44, 83, "0099001"}, {pagina, 46, 81, "02"}, {pagina, 49, 33, kLocal},
            {pagina, 49, 73, "27"},                                  // the first row's issue date
            {pagina, 49, 83, "Dezembro"}, {pagina, 49, 123, "2026"}, // never moved
        };
        esperados.insert(esperados.end(), bloco.begin(), bloco.end());
    }
    Confere(rd, esperados);
}

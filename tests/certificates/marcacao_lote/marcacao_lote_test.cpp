// The lot-marking documents: the observation band, cancel lines, pages, and the lots they mark.
#include "certificates/exportacoes.h"
#include "platform/forms/dialogs.h"
#include "tests/certificates/suporte/ambiente.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;
using namespace karvo::certificados;

namespace {

QString Repete(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

struct Lote {
    QString tipo;
    qint64 numero = 0;
};

Lote LoteDe(Ambiente& a, qint64 id)
{
    QSqlQuery q(a.banco.admin());
    q.exec(
        QStringLiteral("select tipo_documento, numero_documento from karvo_pcp.lote_entrada where id_lote_entrada = %1")
            .arg(id));
    q.next();
    return {q.value(0).toString(), q.value(1).toLongLong()};
}

} // namespace

TEST(CertificadoZunderal, BandHoldsTheObservationAtTheFootOfTheItemArea)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 10)}, QStringLiteral("ex_impressao_certificado_sanitario_zunderal"));
    p.f.Memo1.Text = Repete('O', 250);
    impressao_certificado_sanitario_zunderal(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 1u);
    EXPECT_EQ(TextoEm(rd, 1, 25, 8), QStringLiteral("PRODUTO 010"));
    EXPECT_EQ(TextoEm(rd, 1, 16, 103), QStringLiteral("      1,00"));
    for (int linha = 26; linha <= 30; ++linha)
        EXPECT_EQ(TextoEm(rd, 1, linha, 8), Repete('x', 120)) << linha;
    EXPECT_EQ(TextoEm(rd, 1, 31, 8), Repete('O', 120));
    EXPECT_EQ(TextoEm(rd, 1, 32, 8), Repete('O', 120));
    EXPECT_EQ(TextoEm(rd, 1, 33, 8), Repete('O', 10));
    // The page block: the emission date of the first row, the firm's place right-aligned to 30.
    EXPECT_EQ(TextoEm(rd, 1, 35, 30), QStringLiteral("51001"));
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
    Impressao p({CriaRemessa(a, 15, 81001, 101001, 0)}, QStringLiteral("ex_impressao_certificado_sanitario_zunderal"));
    impressao_certificado_sanitario_zunderal(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 32, 8), QStringLiteral("PRODUTO 014"));
    EXPECT_EQ(TextoEm(rd, 1, 34, 78), QStringLiteral("     10.552,500"));
    EXPECT_EQ(TextoEm(rd, 2, 19, 8), QStringLiteral("PRODUTO 015"));
    EXPECT_EQ(TextoEm(rd, 2, 20, 8), Repete('x', 120));
    EXPECT_EQ(TextoEm(rd, 2, 32, 8), Repete('x', 120));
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

TEST(CertificadoZunderal, MarksEachRowsLotsOfThePlantsOwnInspectionNumber)
{
    Ambiente a;
    const qint64 pedido = CriaRemessa(a, 2);
    // A lot of the first item produced under another plant's number.
    a.sql("insert into karvo_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, codigo_sif, tipo_documento, "
          "numero_documento) values (101001099, 101001001, '4388', 'G', 5)");
    Impressao p({pedido}, QStringLiteral("ex_impressao_certificado_sanitario_zunderal"));
    p.f.rgTipoDocumento = 2;
    p.f.NumeroDocumento = 8800;
    impressao_certificado_sanitario_zunderal(p.ponteiro);
    EXPECT_EQ(LoteDe(a, 101001001).tipo, QStringLiteral("C"));
    EXPECT_EQ(LoteDe(a, 101001002).numero, 8800);
    EXPECT_EQ(LoteDe(a, 101001099).tipo, QStringLiteral("G"));
    EXPECT_EQ(LoteDe(a, 101001099).numero, 5);
}

TEST(CertificadoZunderal, WithoutProductsNothingIsPrintedNorMarked)
{
    Ambiente a;
    const qint64 pedido = CriaRemessa(a, 2);
    a.sql("delete from karvo_ven.item_saida_produto");
    Impressao p({pedido}, QStringLiteral("ex_impressao_certificado_sanitario_zunderal"));
    QStringList mensagens;
    auto anterior = forms::SetDialogHook([&](const forms::DialogRequest& r) -> std::optional<QVariant> {
        mensagens << r.text;
        return QVariant(1);
    });
    EXPECT_THROW(impressao_certificado_sanitario_zunderal(p.ponteiro), EAbort);
    forms::SetDialogHook(anterior);
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Não há produtos para imprimir!")});
    EXPECT_TRUE(p.formulario.rd1.Paginas()[0].colocacoes.empty());
    EXPECT_TRUE(LoteDe(a, 101001001).tipo.isEmpty());
}

TEST(Marcacao, APrintMarksOnlyTheOrdersOfItsOwnConnection)
{
    Ambiente a;
    const qint64 meu = CriaRemessa(a, 2, 81001, 101001);
    const qint64 outro = CriaRemessa(a, 2, 81002, 101002);
    // Another session has the other order selected under the same key.
    QSqlDatabase sessao = a.outraConexao();
    QSqlQuery chave(sessao);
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
    EXPECT_EQ(TextoEm(rd, 1, 51, 150).size(), 4);
    EXPECT_TRUE(TextoEm(rd, 1, 51, 148).isEmpty());
    EXPECT_EQ(TextoEm(rd, 2, 51, 148).size(), 4);
    EXPECT_TRUE(TextoEm(rd, 2, 51, 150).isEmpty());
}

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

TEST(CertificadoHendraval, NonEdibleShipperOfCompanyTwoAndColumnsFourToTheRight)
{
    Ambiente a;
    const qint64 pedido = CriaRemessa(a, 3, 81001, 101001, 0);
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

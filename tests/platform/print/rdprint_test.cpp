/*
 * Exercises a column-addressed report printer through its three renderings: plain text, ESC/P
 * bytes and PDF. Each rendering test sets the geometry, calls Abrir, places text by line and
 * column counted from 1, ends pages with Novapagina and closes with Fechar before reading the
 * result. The text, the raw placements and the printer bytes are checked separately because they
 * resolve overlaps differently. Refused placements are observed through OnErro or, when no handler
 * is set, through the dialog hook.
 */
#include "platform/forms/dialogs.h"
#include "platform/print/rdprint.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

struct Erro {
    int numero;
    QString texto;
};

TRDprint Relatorio(int colunas = 136, TSize padrao = S17cpp)
{
    TRDprint rd;
    rd.TamanhoQteLinhas = 44;
    rd.TamanhoQteColunas = colunas;
    rd.FonteTamanhoPadrao = padrao;
    return rd;
}

} // namespace

TEST(TRDprint, LaterLettersCoverEarlierOnesAndBlanksAreTransparent)
{
    TRDprint rd = Relatorio();
    rd.Abrir();
    rd.ImpF(3, 5, "ABCDEFGH", comp17);
    rd.ImpF(3, 6, "x  y", comp17);   // blanks keep B's neighbours
    rd.ImpF(3, 12, "12345", normal); // runs past the earlier text
    rd.Fechar();
    const QStringList linhas = rd.LinhasTexto(1);
    ASSERT_EQ(linhas.size(), 44);
    // The x lands on column 6 over B and the y on column 9 over E. The 1 replaces H on column 12,
    // and the rest runs to column 16.
    EXPECT_EQ(linhas[2], "    AxCDyFG12345");
    EXPECT_EQ(linhas[0], "");
}

TEST(TRDprint, OnlyTheStartPositionIsChecked)
{
    TRDprint rd = Relatorio();
    std::vector<Erro> erros;
    rd.OnErro = [&](int n, const QString& t) { erros.push_back({n, t}); };
    rd.Abrir();
    struct Caso {
        int linha, coluna;
        bool colocado;
    };
    const Caso casos[] = {
        {1, 1, true},
        {999, 1, true},
        {0, 1, false},
        {1000, 1, false},
        {1, 0, false},
        {1, 136, true},
        {1, 137, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(rd.ImpF(c.linha, c.coluna, "TEXTO LONGO", comp17), c.colocado) << c.linha << "," << c.coluna;
    rd.Fechar();
    EXPECT_EQ(rd.Paginas()[0].colocacoes.size(), 3u);
    ASSERT_EQ(erros.size(), 4u);
    EXPECT_EQ(erros[0].numero, 9);
    EXPECT_EQ(erros[0].texto.toStdString(), "Erro #09 - (POSIÇÃO INVÁLIDA) Linha 0, Coluna 1");
    // A text that starts on the last column runs on beyond it.
    EXPECT_EQ(rd.LinhasTexto(1)[0].mid(135), "TEXTO LONGO");
}

TEST(TRDprint, WithoutAnOpenJobNothingIsPlacedAndTheUserIsTold)
{
    TRDprint rd = Relatorio();
    QStringList mostrados;
    // The hook captures a local list by reference, so the previous hook has to be put back before
    // the test ends. The check in between is an EXPECT, which does not leave the function early.
    auto anterior = forms::SetDialogHook([&](const forms::DialogRequest& r) -> std::optional<QVariant> {
        mostrados << r.text;
        return QVariant(1);
    });
    EXPECT_FALSE(rd.ImpF(1, 1, "A", comp17));
    forms::SetDialogHook(anterior);
    EXPECT_EQ(mostrados, QStringList{"Erro #06 - (IMP/IMPF) Relatório não foi aberto..."});
    EXPECT_TRUE(rd.Paginas().empty());

    std::vector<Erro> erros;
    // With a handler set, the same error 6 arrives here.
    rd.OnErro = [&](int n, const QString& t) { erros.push_back({n, t}); };
    rd.Imp(1, 1, "A");
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].numero, 6);
}

TEST(TRDprint, PagesKeepTheGeometryTheyWereFinishedUnder)
{
    TRDprint rd = Relatorio();
    rd.Abrir();
    rd.ImpF(2, 1, "P1", comp17);
    EXPECT_EQ(rd.Novapagina(), 2);
    // Changed after page 1 was finished but before page 2 is, so only page 2 takes 57 lines and
    // the new pitch.
    rd.TamanhoQteLinhas = 57;
    rd.TamanhoQteLPP = Oito;
    rd.ImpF(50, 1, "P2", comp17);
    rd.ImpF(60, 1, "ALEM", comp17); // beyond the page length, still within 999
    rd.Fechar();
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(rd.Paginas()[0].linhas, 44);
    EXPECT_EQ(rd.Paginas()[1].linhas, 57);
    EXPECT_EQ(rd.Paginas()[1].lpp, Oito);
    // The list grows to the last line used, 60, when that lies beyond the page's 57.
    EXPECT_EQ(rd.LinhasTexto(2).size(), 60);
    const QString texto = rd.ComoTexto();
    // In plain text the form feed separates pages, so two pages have one. The ESC/P output
    // differs: it ends every page with one.
    EXPECT_EQ(texto.count('\f'), 1);
    EXPECT_TRUE(texto.startsWith("\nP1\n"));
    // A new job starts from nothing.
    rd.Abrir();
    EXPECT_EQ(rd.Paginas().size(), 1u);
    EXPECT_TRUE(rd.Paginas()[0].colocacoes.empty());
}

TEST(TRDprint, RightAlignedTextAndRules)
{
    TRDprint rd = Relatorio(80, S10cpp);
    rd.Abrir();
    // The column given is where the last letter goes: 15 letters ending on column 80 start on
    // column 66.
    rd.ImpD(1, 80, "DATA 01/02/2025", normal);
    rd.LinhaH(2, 1, 80);
    rd.Fechar();
    const QStringList l = rd.LinhasTexto(1);
    EXPECT_EQ(l[0].size(), 80);
    EXPECT_TRUE(l[0].endsWith("DATA 01/02/2025"));
    EXPECT_EQ(l[1], QString(80, '-'));
}

TEST(TRDprint, EscPPlacesEveryRunAtItsPhysicalPosition)
{
    TRDprint rd = Relatorio(136, S17cpp);
    rd.Acentuacao = Transliterate;
    rd.Abrir();
    rd.ImpF(2, 15, "AÇÃO", comp17);
    rd.ImpF(2, 71, "X", normal); // same pitch as the default: a separate run
    // Leaves a second, blank page, which still has to be ejected: hence the two form feeds
    // expected below.
    rd.Novapagina();
    rd.Fechar();
    const QByteArray b = rd.ComoEscP();
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, the 2 and the C would be read as part of the escape.
    EXPECT_TRUE(b.startsWith("\x1B@\x1B"
                             "2\x1B"
                             "C"));
    // Column 15 at 17.14 cpi is 14 * 7/120 inch = 49 sixtieths.
    const QByteArray pos15 = QByteArray("\x1B$") + char(49) + char(0);
    const int i = b.indexOf(pos15);
    ASSERT_GE(i, 0);
    // The position command takes four bytes (ESC, $, low byte, high byte), so the font selection
    // must come directly after it.
    EXPECT_EQ(b.mid(i + 4, 3), QByteArray("\x1BP\x0F"));                // condensed pica
    EXPECT_GE(b.indexOf(QByteArray("A\x80\xC7O", 4)), 0);               // code-page letters
    const QByteArray pos71 = QByteArray("\x1B$") + char(245) + char(0); // 70 * 3.5 = 245
    EXPECT_GE(b.indexOf(pos71), 0);
    EXPECT_EQ(b.count('\f'), 2);
    // Line 1 is empty, line 2 carries the text and ends with CR LF.
    EXPECT_GE(b.indexOf("\r\n"), 0);
}

TEST(TRDprint, CompressedLettersCoverByTheirPhysicalWidth)
{
    // On a 10 cpi report a condensed letter is 0.583 columns wide: a normal letter at column 2 covers the
    // condensed letters B, C and D, which the text rendering (one letter a column) keeps apart.
    TRDprint rd = Relatorio(94, S10cpp);
    rd.Abrir();
    rd.ImpF(1, 1, "ABCDEFGH", comp17);
    rd.Imp(1, 2, "X");
    rd.Fechar();
    // By physical width, X spans 1.0 to 2.0 columns from the left edge. B spans 0.583 to 1.167, C
    // 1.167 to 1.75 and D 1.75 to 2.333, so all three are touched, while E starts clear of it.
    // Here in the text only B gives way.
    EXPECT_EQ(rd.LinhasTexto(1)[0], "AXCDEFGH");
    const QByteArray b = rd.ComoEscP();
    EXPECT_GE(b.indexOf("EFGH"), 0);
    EXPECT_LT(b.indexOf("CD"), 0);
}

TEST(TRDprint, PdfCarriesRealText)
{
    int argc = 1;
    char nome[] = "teste";
    char* argv[] = {nome};
    // Must be set before the application object is built, since that is when Qt picks its platform
    // plugin. Offscreen lets the test run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TRDprint rd = Relatorio();
    rd.Abrir();
    rd.ImpF(10, 20, "CERTIFICADO SANITARIO", comp17);
    rd.Novapagina();
    rd.ImpF(5, 5, "SEGUNDA", comp17);
    rd.Fechar();
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("saida.pdf");
    ASSERT_TRUE(rd.GravaPdf(arquivo));
    QProcess p;
    p.start("pdftotext", {"-layout", arquivo, "-"});
    // Also false when pdftotext cannot be started, so the tool has to be installed where the test
    // runs.
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains("CERTIFICADO SANITARIO")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("SEGUNDA"));
    // pdftotext ends each page with a form feed, so this counts the pages.
    EXPECT_EQ(texto.count('\f'), 2);
    // A folder that does not exist gives false, not an exception.
    EXPECT_FALSE(rd.GravaPdf(dir.filePath("nao/existe/saida.pdf")));
}

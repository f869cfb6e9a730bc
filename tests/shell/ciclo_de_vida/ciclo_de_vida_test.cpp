// The module's life cycle without a database: the order list's modal and modeless openings, the clock
// check, release order, and the grid translation file.
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/grid/grid.h"
#include "platform/values/clock.h"
#include "platform/values/errors.h"
#include "shell/aplicacao.h"
#include "shell/conexoes.h"
#include "shell/datamodule.h"
#include "shell/modulo.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringEncoder>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace karvo {
namespace {

// The fixed instant that the fixture gives both as the server's answer and as the first local
// clock, so each clock case is an offset from it, counted in days.
const TDateTime kServidor = EncodeDate(2026, 3, 14) + EncodeTime(10, 17, 23).Value();
// A TDateTime counts in days, so an hour is 1/24 and the three-hour limit is 3 / 24 = 0.125.
constexpr double kHora = 1.0 / 24;
constexpr double kSegundo = kHora / 3600;

// What the fake lists write and the tests read. vivas goes up at construction and down at
// destruction, so zero means that every list was freed. The two flags latch: one wrong showing
// leaves globalNomeavaAoExibir false, and one late release leaves liberadaSemBanco true.
struct Registro {
    int criadas = 0, vivas = 0, modais = 0, naoModais = 0;
    bool liberadaSemBanco = false;
    bool globalNomeavaAoExibir = true;
    std::vector<TF_DigitacaoPedido*> formularios;
};
// Kept outside the lists because the module creates and frees them itself, and the counts have to
// outlast them.
Registro registro;

// A test double for the order list: it builds no order form, and its showings return at once, so
// Ex_F_DigitacaoPedido can be followed from opening to release within one call.
class ListaFalsa : public ListaDePedidos {
public:
    ListaFalsa()
    {
        ++registro.criadas, ++registro.vivas;
        // These addresses stay here after the list is gone. They may be compared, but not
        // dereferenced.
        registro.formularios.push_back(Formulario());
    }
    ~ListaFalsa() override
    {
        --registro.vivas;
        // The data module is gone already if the global is null here, which would mean that a list
        // outlived its database.
        registro.liberadaSemBanco |= DataModule_Library == nullptr;
    }
    // Only the identity of the form matters to the life cycle.
    TF_DigitacaoPedido* Formulario() override { return reinterpret_cast<TF_DigitacaoPedido*>(this); }
    QWidget* Janela() override { return &janela_; }
    void ShowModal() override
    {
        ++registro.modais;
        // Compared at the moment of showing, since the global may have been cleared again by the
        // time the test looks at it.
        registro.globalNomeavaAoExibir &= F_DigitacaoPedido == Formulario();
    }
    void Show() override
    {
        ++registro.naoModais;
        registro.globalNomeavaAoExibir &= F_DigitacaoPedido == Formulario();
        // Opens a real window, which the closing test needs to find and close.
        janela_.show();
    }

private:
    QWidget janela_;
};

// Starts the module afresh around each test, with the fake list factory and the fixed server clock
// in place of the real connections.
class CicloDeVida : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The record is shared by all the tests of the process, so it is cleared before the module
        // can create a list.
        registro = {};
        Conexoes().CriaDigitacaoPedido = [](QWidget*) { return std::make_unique<ListaFalsa>(); };
        Conexoes().DataHoraServidor = [] { return kServidor; };
        InicializaModulo();
    }
    void TearDown() override
    {
        // Also frees the modeless lists a test left open, whose destructors still write to
        // registro.
        LibExit();
        Conexoes().CriaDigitacaoPedido = nullptr;
    }
    // Starts equal to the server's clock, so a test sees a difference only after it calls
    // RelogioLocal.
    RelogioDeTeste relogio{kServidor};
    void RelogioLocal(TDateTime local) { relogio.Ajusta(local); }
    // Answers every message box with OK and returns their texts.
    static QStringList RespondeAvisos(const std::function<void()>& acao)
    {
        QStringList textos;
        // The hook holds a reference to the local textos, so the earlier hook is put back before
        // this function returns.
        auto anterior = forms::SetDialogHook([&](const forms::DialogRequest& pedido) -> std::optional<QVariant> {
            textos << pedido.text;
            return QVariant(int(mrOk));
        });
        acao();
        forms::SetDialogHook(anterior);
        return textos;
    }
};

// The limit is inclusive on both sides: exactly 0.125 of a day passes, a millisecond more does
// not. The 26-hour case shows that whole days count, because the times of day alone would be only
// two hours apart.
TEST(Relogios, TresHorasExatasNaoDivergem)
{
    struct Caso {
        double diferenca; // local minus server, in days
        bool diverge;
    } casos[] = {
        {0, false},
        {0.125, false},
        {-0.125, false},
        {3 * kHora, false},
        {0.125 + kSegundo / 1000, true},
        {-(0.125 + kSegundo), true},
        {26 * kHora, true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RelogiosDivergem(kServidor, kServidor + c.diferenca), c.diverge) << c.diferenca;
}

// Opens the list modally at both ends of the tolerance, three hours behind the server and three
// hours ahead.
TEST_F(CicloDeVida, ModalComRelogioNoLimiteAbreELibera)
{
    const QStringList avisos = RespondeAvisos([&] {
        RelogioLocal(kServidor - 0.125);
        Ex_F_DigitacaoPedido(true);
        RelogioLocal(kServidor + 3 * kHora);
        Ex_F_DigitacaoPedido(true);
    });
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u' ').toStdString();
    // Two openings and none alive afterwards: each modal list is freed before its call returns,
    // and the global is cleared with it.
    EXPECT_EQ(registro.modais, 2);
    EXPECT_TRUE(registro.globalNomeavaAoExibir);
    EXPECT_EQ(registro.vivas, 0);
    EXPECT_EQ(F_DigitacaoPedido, nullptr);
    // Modal lists must not be left among those that wait for LibExit.
    EXPECT_EQ(Application->ListasNaoModais(), 0u);
}

TEST_F(CicloDeVida, ModalComRelogioDivergenteAvisaENaoAbre)
{
    // One second past the three hours is enough to be refused.
    RelogioLocal(kServidor + 0.125 + kSegundo);
    const QStringList avisos = RespondeAvisos([] { Ex_F_DigitacaoPedido(true); });
    // Comparing the whole list also proves that the warning appears just once.
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Data/hora do servidor é muito diferente do computador local.")});
    // The list was built once but not shown, so the refusal has to free it as well as warn.
    EXPECT_EQ(registro.criadas, 1);
    EXPECT_EQ(registro.modais, 0);
    EXPECT_EQ(registro.vivas, 0);
}

TEST_F(CicloDeVida, NaoModalIgnoraRelogioEVivemAteLibExit)
{
    // Two days ahead would stop a modal opening; the modeless one goes through regardless.
    RelogioLocal(kServidor + 2);
    Ex_F_DigitacaoPedido(false);
    Ex_F_DigitacaoPedido(false);
    EXPECT_EQ(registro.naoModais, 2);
    // The second opening makes a list of its own instead of showing the first one again, and both
    // stay alive after the calls return.
    EXPECT_EQ(registro.vivas, 2);
    EXPECT_EQ(Application->ListasNaoModais(), 2u);
    // With several lists open, the global names the latest, which is the second one recorded.
    EXPECT_EQ(F_DigitacaoPedido, registro.formularios.at(1));

    // Modeless lists have no closing that frees them, so this is where both are released and the
    // global is cleared.
    LibExit();
    EXPECT_EQ(F_DigitacaoPedido, nullptr);
    EXPECT_EQ(registro.vivas, 0);
    // The lists go before the database they work on.
    EXPECT_FALSE(registro.liberadaSemBanco);
    EXPECT_FALSE(ModuloAtivo());
    // An opening after LibExit has to fail; it must not start the module again on its own.
    EXPECT_THROW(Ex_F_DigitacaoPedido(false), std::exception);
    // Started again so that the LibExit in TearDown has a running module to end.
    InicializaModulo();
}

TEST_F(CicloDeVida, ListaNaoModalFechadaSoSeEsconde)
{
    RelogioLocal(kServidor);
    Ex_F_DigitacaoPedido(false);
    // The active window depends on the platform's focus and may be null, so the loop below prefers
    // a top-level window that is actually visible.
    QWidget* janela = QApplication::activeWindow();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            janela = w;
    ASSERT_NE(janela, nullptr);
    // Closing it must neither end the host's loop nor free the list.
    EXPECT_FALSE(janela->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(janela->close());
    // Delivers the events the close has posted before the window and the count are checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(janela->isVisible());
    // Hidden but still owned by the module; TearDown's LibExit frees it.
    EXPECT_EQ(registro.vivas, 1);
}

TEST_F(CicloDeVida, SemListaDePedidosNoModuloFalha)
{
    // Takes away the factory that SetUp connected. The opening must then report an Exception to
    // the caller.
    Conexoes().CriaDigitacaoPedido = nullptr;
    EXPECT_THROW(Ex_F_DigitacaoPedido(true), Exception);
}

// A language set on the dispatcher must reach both the message boxes, through forms::IdiomaAtual,
// and the connected listeners.
TEST(Idioma, DespachanteLevaOIdiomaAsCaixasDeMensagem)
{
    TDataModule_Library dados;
    TsiLangDispatcher& despachante = dados.siLangDispatcher_Main;
    std::vector<int> ouvidos;
    const int id = despachante.Conecta([&](int idioma) { ouvidos.push_back(idioma); });
    EXPECT_EQ(forms::IdiomaAtual(), TsiLangDispatcher::Portugues);

    despachante.SetActiveLanguage(TsiLangDispatcher::Ingles);
    EXPECT_EQ(forms::IdiomaAtual(), TsiLangDispatcher::Ingles);
    despachante.SetActiveLanguage(TsiLangDispatcher::Espanhol);
    EXPECT_EQ(forms::IdiomaAtual(), TsiLangDispatcher::Espanhol);
    // No such language: Portuguese.
    despachante.SetActiveLanguage(7);
    // An unknown number is replaced before it is passed on, so the listener also hears Portuguese
    // and not 7.
    EXPECT_EQ(despachante.ActiveLanguage(), TsiLangDispatcher::Portugues);
    EXPECT_EQ(forms::IdiomaAtual(), TsiLangDispatcher::Portugues);
    despachante.Desconecta(id);
    // Changed after the disconnection, so this fourth change must be missing from ouvidos, which
    // holds three.
    despachante.SetActiveLanguage(TsiLangDispatcher::Ingles);
    EXPECT_EQ(ouvidos,
        (std::vector<int>{TsiLangDispatcher::Ingles, TsiLangDispatcher::Espanhol, TsiLangDispatcher::Portugues}));
    // forms::IdiomaAtual outlives this data module, so the starting language is put back for the
    // tests that follow.
    despachante.SetActiveLanguage(TsiLangDispatcher::Portugues);
}

// Writes the translation file beside the test program, where the data module looks for it. The
// file is read as the module is constructed, so Grava has to come before the TDataModule_Library
// that should see it.
class ArquivoDeTraducao : public ::testing::Test {
protected:
    QString arquivo = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
    void TearDown() override { QFile::remove(arquivo); }
    // Writes the bytes exactly as given, without converting line ends or encoding, and replaces
    // what an earlier call in the same test wrote.
    void Grava(const QByteArray& conteudo)
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
};

TEST_F(ArquivoDeTraducao, SemArquivoOModuloIniciaSemTraducao)
{
    // A run that was cut short may have left a file behind, which would make the module find a
    // translation.
    QFile::remove(arquivo);
    TDataModule_Library dados;
    EXPECT_FALSE(dados.cxLocalizer.Active());
    // Without a translation, Texto gives back the default passed as its second argument.
    EXPECT_EQ(dados.cxLocalizer.Texto(QStringLiteral("GridNoData"), QStringLiteral("<No data>")),
        QStringLiteral("<No data>"));
}

TEST_F(ArquivoDeTraducao, EscolheOSegundoIdiomaDoArquivo)
{
    Grava("[English]\nGridNoData=<No data to display>\n"
          "[Portugu\xc3\xaas (Brasil)]\nGridNoData=<Nenhum dado para exibir>\n"
          "[Espa\xc3\xb1ol]\nGridNoData=<No hay datos>\n");
    TDataModule_Library dados;
    EXPECT_TRUE(dados.cxLocalizer.Active());
    // The index counts from zero, so 1 is the second section, here the Brazilian Portuguese one.
    EXPECT_EQ(dados.cxLocalizer.LanguageIndex(), 1);
    EXPECT_EQ(dados.cxLocalizer.Texto(QStringLiteral("GridNoData"), {}), QStringLiteral("<Nenhum dado para exibir>"));
    // A key that the chosen section lacks falls back to the caller's default, even while a
    // translation is active.
    EXPECT_EQ(dados.cxLocalizer.Texto(QStringLiteral("Outro"), QStringLiteral("padrão")), QStringLiteral("padrão"));
}

TEST_F(ArquivoDeTraducao, ComUmSoIdiomaUsaEsse)
{
    // The byte EA followed by ] is not valid UTF-8, so the reader has to fall back to the code
    // page, where EA is ê.
    Grava("[Portugu\xeas]\nGridNoData=<Sem dados>\n"); // written by an older editor, in the ANSI code page
    TDataModule_Library dados;
    // There is no second section to choose, so the first and only one is used.
    EXPECT_EQ(dados.cxLocalizer.LanguageIndex(), 0);
    EXPECT_EQ(dados.cxLocalizer.Languages(), QStringList{QStringLiteral("Português")});
    EXPECT_EQ(dados.cxLocalizer.Texto(QStringLiteral("GridNoData"), {}), QStringLiteral("<Sem dados>"));
}

TEST_F(ArquivoDeTraducao, LidoEmCadaCodificacaoDeUmEditor)
{
    // The ellipsis and the curly quotes are chosen because Windows-1252 and Latin-1 differ there:
    // reading the ANSI bytes as Latin-1 would get ê right and these wrong.
    const QString texto = QStringLiteral("[English]\r\nGridNoData=<No data>\r\n[Portugu\u00eas]\r\n"
                                         "GridNoData=<Nenhum dado\u2026 \u201cvazio\u201d>\r\n");
    const QString esperado = QStringLiteral("<Nenhum dado\u2026 \u201cvazio\u201d>");
    // WriteBom puts the byte order mark in front, which tells the reader which of the three
    // Unicode encodings it has.
    auto unicode = [&texto](QStringConverter::Encoding e) {
        return QByteArray(QStringEncoder(e, QStringEncoder::Flag::WriteBom).encode(texto));
    };
    const struct {
        const char* nome;
        QByteArray bytes;
    } casos[] = {
        {"UTF-8 com BOM", unicode(QStringConverter::Utf8)},
        {"UTF-16 LE", unicode(QStringConverter::Utf16LE)},
        {"UTF-16 BE", unicode(QStringConverter::Utf16BE)},
        // Windows-1252: EA is ê, 85 the ellipsis, 93 and 94 the curly quotes.
        {"ANSI",
            QByteArray("[English]\r\nGridNoData=<No data>\r\n[Portugu\xeas]\r\n"
                       "GridNoData=<Nenhum dado\x85 \x93vazio\x94>\r\n")},
    };
    for (const auto& caso : casos) {
        Grava(caso.bytes);
        TDataModule_Library dados;
        // The first name also shows that the byte order mark was dropped: left in place, it would
        // stand before the bracket of [English].
        EXPECT_EQ(dados.cxLocalizer.Languages(), (QStringList{QStringLiteral("English"), QStringLiteral("Português")}))
            << caso.nome;
        EXPECT_EQ(dados.cxLocalizer.Texto(QStringLiteral("GridNoData"), {}), esperado) << caso.nome;
    }
}

TEST_F(ArquivoDeTraducao, UmaSecaoRepetidaContinuaAPrimeira)
{
    // One language a section name, in any case: the second language is English, not the repeated section.
    Grava("[Portugu\xc3\xaas]\nGridNoData=<Sem dados>\n[PORTUGU\xc3\x8aS]\nGridFilter=Filtro\n"
          "[English]\nGridNoData=<No data>\n");
    TDataModule_Library dados;
    // Three sections but two languages, listed under the spelling met first. The match ignores
    // case for ê and Ê too, not just for plain letters.
    EXPECT_EQ(dados.cxLocalizer.Languages(), (QStringList{QStringLiteral("Português"), QStringLiteral("English")}));
    EXPECT_EQ(dados.cxLocalizer.Texto(QStringLiteral("GridNoData"), {}), QStringLiteral("<No data>"));
    // The first language now holds keys from both of its sections, GridNoData from the first and
    // GridFilter from the repeated one.
    dados.cxLocalizer.SetLanguageIndex(0);
    EXPECT_EQ(dados.cxLocalizer.Texto(QStringLiteral("GridNoData"), {}), QStringLiteral("<Sem dados>"));
    EXPECT_EQ(dados.cxLocalizer.Texto(QStringLiteral("GridFilter"), {}), QStringLiteral("Filtro"));
}

// A row source that refuses the name "Recusado", as a field's validation does.
class TabelaQueRecusa : public TabelaGrid {
public:
    using TabelaGrid::TabelaGrid;
    // Abort leaves the method before the base class stores the value, so the grid sees a refusal
    // and the row keeps its old name.
    void setValue(int row, int field, const QVariant& valor) override
    {
        if (valor.toString() == QStringLiteral("Recusado"))
            Abort();
        TabelaGrid::setValue(row, field, valor);
    }
};

// An editable grid with the new-row line, over a name (one of them empty), a number and a date.
struct GradeDeTextos {
    TGrid grid{nullptr, QStringLiteral("grd_Textos")};
    TGridColumn *nome, *quantidade, *entrega;
    GradeDeTextos()
    {
        TGridView* v = grid.view();
        v->editable = true;
        v->showNewItemRow = true;
        nome = v->addColumn(QStringLiteral("view_TextosNOME"), QStringLiteral("NOME"), QStringLiteral("Nome"), 300);
        quantidade = v->addColumn(
            QStringLiteral("view_TextosQUANTIDADE"), QStringLiteral("QUANTIDADE"), QStringLiteral("Qtde"), 100);
        entrega = v->addColumn(
            QStringLiteral("view_TextosENTREGA"), QStringLiteral("ENTREGA"), QStringLiteral("Entrega"), 100);
        // The number and the date are typed fields, so text typed into them has to be converted,
        // and can fail, before setValue is reached.
        auto t = std::make_unique<TabelaQueRecusa>(std::vector<TabelaGrid::Campo>{{QStringLiteral("NOME")},
            {QStringLiteral("QUANTIDADE"), QMetaType::Double}, {QStringLiteral("ENTREGA"), QMetaType::QDate}});
        t->append({QStringLiteral("Frigorífico Sul"), 10.0, QDate(2026, 3, 14)});
        // The empty name is what puts the entry for empty values into the filter menu.
        t->append({QString(), 5.0, QDate(2026, 3, 15)});
        v->setSource(std::move(t));
        grid.resize(1366, 768);
        // The window must really be on screen, because the helpers below grab its pixels and click
        // on it.
        grid.show();
        (void)QTest::qWaitForWindowExposed(&grid);
    }

    // The painted width of the new-row line's text: from its first to its last dark pixel.
    int LarguraDoNovoRegistro()
    {
        const QImage imagem = grid.viewport()->grab().toImage();
        const QRect r = grid.newItemRowRect();
        // The bounds start crossed over, so the first dark pixel sets both. With no dark pixel the
        // result is zero or negative, which no expected width matches.
        int esquerda = r.right(), direita = -1;
        // Skips the first and last pixel rows, so that a line drawn along the row's edge does not
        // count as text. A grey below 170 counts as dark.
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(imagem.pixel(x, y)) < 170) {
                    esquerda = std::min(esquerda, x);
                    direita = std::max(direita, x);
                }
        return direita - esquerda + 1;
    }
    // The advance width in the grid's own font. The painted width can differ from it by the blank
    // margins of the outer letters, hence the tolerance of 3 pixels where the two are compared.
    int Largura(const QString& texto) const { return grid.viewport()->fontMetrics().horizontalAdvance(texto); }

    // The entries of the name column's filter menu, which is then closed.
    QStringList MenuDoFiltro()
    {
        QStringList textos;
        // Set before the click because the menu runs its own event loop inside it: the timer reads
        // the entries there, and closing the menu lets mouseClick return.
        QTimer::singleShot(50, [&textos] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // With no menu open the list stays empty, and the caller's comparison fails.
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                if (!a->isSeparator())
                    textos << a->text();
            menu->close();
        });
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.filterButtonRect(nome).center());
        return textos;
    }

    // The refusal of a typed value in the first row.
    QString Recusa(TGridColumn* coluna, const QString& digitado)
    {
        grid.focusCell(0, coluna);
        grid.showEditor(digitado, true);
        EXPECT_FALSE(grid.postEditor()) << digitado.toStdString();
        // Read before cancelEditor, which drops the refused text and leaves the grid ready for the
        // next attempt.
        const QString texto = grid.errorText();
        grid.cancelEditor();
        return texto;
    }
};

// The grid asks for its texts when it shows them, so the translation applies to a grid built before the
// data module, and the defaults come back when the module goes.
TEST_F(ArquivoDeTraducao, AGradeMostraOsTextosDoSegundoIdioma)
{
    const QString novoPadrao = QStringLiteral("Clique aqui para incluir um novo registro");
    const QString novoTraduzido
        = QStringLiteral("Haga clic aquí para incluir un nuevo registro de entrega en la lista de este pedido");
    GradeDeTextos g;
    // The two texts must differ by far more than the 3 pixels of tolerance, or the painted width
    // could not tell which one is shown.
    ASSERT_GT(std::abs(g.Largura(novoTraduzido) - g.Largura(novoPadrao)), 100);
    // Run three times on the same grid: before any data module exists, after one has gone, and
    // with one alive that found no file.
    auto confereOsPadroes = [&](const char* quando) {
        EXPECT_NEAR(g.LarguraDoNovoRegistro(), g.Largura(novoPadrao), 3) << quando;
        EXPECT_EQ(g.MenuDoFiltro(),
            (QStringList{QStringLiteral("(Todos)"), QStringLiteral("(Vazio)"), QStringLiteral("Frigorífico Sul")}))
            << quando;
        EXPECT_EQ(g.Recusa(g.quantidade, QStringLiteral("dez")), QStringLiteral("Valor inválido.")) << quando;
        // The text has the form of a date, but February has no 31st, so the conversion refuses it.
        EXPECT_EQ(g.Recusa(g.entrega, QStringLiteral("31/02/2026")), QStringLiteral("Data inválida.")) << quando;
        EXPECT_EQ(g.Recusa(g.nome, QStringLiteral("Recusado")), QStringLiteral("Valor não aceito.")) << quando;
    };
    confereOsPadroes("before the data module");

    // The first section has texts of its own, such as (Todas), which must not show up, since the
    // second section is the one in use.
    Grava("[Portugu\xc3\xaas]\nGradeNovoRegistro=Inclua aqui\nGradeFiltroTodos=(Todas)\n"
          "[Espa\xc3\xb1ol]\nGradeNovoRegistro="
        + novoTraduzido.toUtf8()
        + "\n"
          "GradeFiltroTodos=(Todos los valores)\nGradeFiltroVazio=(Sin valor)\n"
          "GradeValorInvalido=Valor no v\xc3\xa1lido.\nGradeDataInvalida=Fecha no v\xc3\xa1lida.\n"
          "GradeValorNaoAceito=Valor no aceptado.\n");
    {
        TDataModule_Library dados;
        EXPECT_NEAR(g.LarguraDoNovoRegistro(), g.Largura(novoTraduzido), 3);
        // Saves a picture only when the variable names a folder; nothing is checked here.
        if (const QByteArray dir = qgetenv("KARVO_SCREENSHOTS"); !dir.isEmpty())
            g.grid.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/GradeTraduzida.png"));
        // Only the grid's own entries are translated; the name from the data stays as it is.
        EXPECT_EQ(g.MenuDoFiltro(),
            (QStringList{QStringLiteral("(Todos los valores)"), QStringLiteral("(Sin valor)"),
                QStringLiteral("Frigorífico Sul")}));
        EXPECT_EQ(g.Recusa(g.quantidade, QStringLiteral("dez")), QStringLiteral("Valor no válido."));
        EXPECT_EQ(g.Recusa(g.entrega, QStringLiteral("31/02/2026")), QStringLiteral("Fecha no válida."));
        EXPECT_EQ(g.Recusa(g.nome, QStringLiteral("Recusado")), QStringLiteral("Valor no aceptado."));
    }
    confereOsPadroes("after the data module");

    QFile::remove(arquivo);
    TDataModule_Library semArquivo;
    confereOsPadroes("without the file");
}

// Two data modules at once: the grid speaks the language of the one made last while it lives, and of the
// other again when it goes. A file of one language is read in that language, and a text it lacks keeps its
// default.
TEST_F(ArquivoDeTraducao, DoisModulosDeDadosEUmArquivoDeUmSoIdioma)
{
    GradeDeTextos g;
    Grava("[Portugu\xc3\xaas]\nGradeFiltroTodos=(Todas)\n[Espa\xc3\xb1ol]\nGradeFiltroTodos=(Todos los valores)\n");
    // Held by pointer because it has to go while a later module is still alive, which nested
    // scopes cannot express.
    auto primeiro = std::make_unique<TDataModule_Library>();
    EXPECT_EQ(g.MenuDoFiltro().value(0), QStringLiteral("(Todos los valores)"));

    // Replaces the file under the first module, which keeps the texts it read at construction, as
    // its return below shows.
    Grava("[Portugu\xc3\xaas]\nGradeFiltroTodos=(Todas)\n");
    {
        TDataModule_Library segundo;
        EXPECT_EQ(segundo.cxLocalizer.LanguageIndex(), 0);
        // The file has no text for empty values, so that entry shows the grid's default and not
        // the Spanish of the first module.
        EXPECT_EQ(g.MenuDoFiltro(),
            (QStringList{QStringLiteral("(Todas)"), QStringLiteral("(Vazio)"), QStringLiteral("Frigorífico Sul")}));
        EXPECT_EQ(g.Recusa(g.quantidade, QStringLiteral("dez")), QStringLiteral("Valor inválido."));
    }
    // value(0) gives an empty string if no menu opened, so the check fails instead of reading past
    // the end.
    EXPECT_EQ(g.MenuDoFiltro().value(0), QStringLiteral("(Todos los valores)"));

    // The first one goes while a later one lives: the later one keeps the grid's texts.
    {
        TDataModule_Library terceiro;
        // Destroyed out of order: the module made first goes first, and that must not disturb the
        // texts of the one still alive.
        primeiro.reset();
        EXPECT_EQ(g.MenuDoFiltro().value(0), QStringLiteral("(Todas)"));
    }
    EXPECT_EQ(g.MenuDoFiltro().value(0), QStringLiteral("(Todos)"));
    QFile::remove(arquivo);
}

} // namespace
} // namespace karvo

// The application object has to exist before any test creates a widget or asks for the program's
// folder, and it must outlive the whole run.
int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

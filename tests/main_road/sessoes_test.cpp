// The module's life in the ERP's process over a day: loaded, bound and unloaded again and again, two order
// lists left open side by side, and two clerks on two connections (the second one in a process of its own,
// as every clerk runs the ERP on a desk of his own) who print at the same time.
#include "platform/forms/dbcontrols.h"
#include "platform/grid/grid.h"
#include "platform/print/viewer.h"
#include "tests/main_road/erp_de_teste.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

// The order lists the module shows that are not modal, in the order they were made.
std::vector<TForm*> ListasAbertas()
{
    std::vector<TForm*> listas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TForm*>(w); f && f->ClassName() == QLatin1String("TF_DigitacaoPedido"))
            listas.push_back(f);
    return listas;
}

// From the open list: the current order printed in the sales layout, previewed, and the preview's pages
// written to `pdf`. `antes` runs with the print dialog open, before the preview.
void ImprimePedido(Clerk& clerk, TForm& lista, double pedido, const QString& pdf, const std::function<void()>& antes)
{
    Clica(clerk.find<TGrid>(lista, QStringLiteral("grd_Pedido")), pedido);
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoParametroRelatorio"), [&](TForm& d) {
        if (antes)
            antes();
        clerk.expectForm(QStringLiteral("TF_Preview"), [&](TForm& previa) {
            auto& visor = clerk.find<TReportViewer>(previa, QStringLiteral("ppViewer1"));
            if (!visor.report())
                Clerk::fail(QStringLiteral("the preview has no report"));
            visor.report()->exportPdf(pdf);
            previa.Close();
        });
        clerk.click(clerk.find(d, QStringLiteral("B_Visualiza")));
        d.Close();
    });
    clerk.click(clerk.find(lista, QStringLiteral("B_Print")));
}

class Sessoes : public ::testing::Test {
protected:
    void SetUp() override { banco.executaAdmin(QString::fromUtf8(kPedidosDeHoje)); }
    int conta(const QString& onde) { return Valor(banco, QStringLiteral("select count(*) from ") + onde).toInt(); }

    BancoDeTeste banco;
    SessaoDoErp erp{banco, QStringLiteral("erp_sessoes")};
    QTemporaryDir pasta;
};

} // namespace

TEST_F(Sessoes, TwentyLoadsBindOpenAndUnloadCleanly)
{
    for (int vez = 1; vez <= 20; ++vez) {
        SCOPED_TRACE(vez);
        // The ERP writes the session rows before every bind; the module takes them.
        if (vez > 1)
            host::GravaLinhasDeSessao(erp.sessao, erp.dados);
        {
            Modulo modulo;
            modulo.DBSync(erp.sessao);
            EXPECT_EQ(conta(QStringLiteral("karvo.karvo_session where name like '*BDE*%'")), 0);
            Clerk clerk;
            modulo.Ex_F_DigitacaoPedido(false);
            clerk.verify();
            const auto listas = ListasAbertas();
            ASSERT_EQ(listas.size(), 1u);
            EXPECT_TRUE(listas.front()->isVisible());
            // Each load works on the session it was bound to: the search finds today's orders.
            clerk.click(clerk.find(*listas.front(), QStringLiteral("B_Localiza")));
            EXPECT_GE(Linha(clerk.find<TGrid>(*listas.front(), QStringLiteral("grd_Pedido")), 100101), 0);
            // Closing the list only hides it; LibExit frees it with the rest.
            listas.front()->Close();
            QCoreApplication::processEvents();
            modulo.LibExit();
            EXPECT_TRUE(ListasAbertas().empty());
            EXPECT_EQ(modulo.descarrega(), 0);
        }
        EXPECT_FALSE(Modulo::carregado()) << "the library stayed mapped after its last dlclose";
    }
    // The ERP's own session is untouched by twenty binds.
    QSqlQuery q(erp.sessao);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM KARVO_VEN.PEDIDO"))) << q.lastError().text().toStdString();
}

TEST_F(Sessoes, TwoListsLeftOpenKeepTheirOwnCompanyAndOrders)
{
    Modulo modulo;
    modulo.DBSync(erp.sessao);
    Clerk clerk;
    modulo.Ex_F_DigitacaoPedido(false);
    modulo.Ex_F_DigitacaoPedido(false);
    clerk.verify();
    const auto listas = ListasAbertas();
    ASSERT_EQ(listas.size(), 2u);
    TForm& matriz = *listas[0];
    TForm& filial = *listas[1];
    auto& gradeMatriz = clerk.find<TGrid>(matriz, QStringLiteral("grd_Pedido"));
    auto& gradeFilial = clerk.find<TGrid>(filial, QStringLiteral("grd_Pedido"));
    clerk.click(clerk.find(matriz, QStringLiteral("B_Localiza")));
    clerk.click(clerk.find(filial, QStringLiteral("B_Localiza")));
    const int linhasMatriz = gradeMatriz.view()->source()->rowCount();
    ASSERT_GE(Linha(gradeMatriz, 100101), 0);

    // The second list moves to the Rio Verde branch: its orders, and only there.
    auto& empresa = clerk.find<TDBLookupComboBox>(filial, QStringLiteral("ComboEmpresa"));
    empresa.SetKeyValue(2);
    empresa.OnCloseUp();
    EXPECT_GE(Linha(gradeFilial, 200001), 0);
    EXPECT_LT(Linha(gradeFilial, 100101), 0);
    EXPECT_EQ(gradeMatriz.view()->source()->rowCount(), linhasMatriz);
    EXPECT_GE(Linha(gradeMatriz, 100101), 0);

    // The first list's print reads its own company and current order, not the last list opened.
    const QString pdf = pasta.filePath(QStringLiteral("matriz.pdf"));
    ImprimePedido(clerk, matriz, 100102, pdf, {});
    clerk.verify();
    const QString paginas = TextoDoPdf(pdf);
    EXPECT_TRUE(paginas.contains(QStringLiteral("100102"))) << paginas.toStdString();
    EXPECT_FALSE(paginas.contains(QStringLiteral("200001"))) << paginas.toStdString();

    // One closed, the other goes on.
    matriz.Close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(matriz.isVisible());
    EXPECT_TRUE(filial.isVisible());
    const QString pdfFilial = pasta.filePath(QStringLiteral("filial.pdf"));
    ImprimePedido(clerk, filial, 200001, pdfFilial, {});
    clerk.verify();
    EXPECT_TRUE(TextoDoPdf(pdfFilial).contains(QStringLiteral("200001")));

    modulo.LibExit();
    EXPECT_TRUE(ListasAbertas().empty());
}

// The second clerk's desk: this program run again with the clerk's login in its environment. Only that run
// registers it (see main), so the first clerk's run has no such test at all.
class SegundoBalconista : public ::testing::Test {
public:
    void TestBody() override
    {
        host::DadosDaSessao dados;
        dados.host = qEnvironmentVariable("KARVO_SEGUNDO_HOST");
        dados.banco = qEnvironmentVariable("KARVO_SEGUNDO_BANCO");
        dados.usuario = qEnvironmentVariable("KARVO_SEGUNDO_USUARIO");
        dados.senha = qEnvironmentVariable("KARVO_SEGUNDO_SENHA");
        dados.senhaPapel = qEnvironmentVariable("KARVO_SEGUNDO_PAPEL");
        SessaoDoErp erp(dados, QStringLiteral("erp_segundo"));
        Modulo modulo;
        modulo.DBSync(erp.sessao);
        Clerk clerk;
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedido"), [&](TForm& lista) {
            clerk.click(clerk.find(lista, QStringLiteral("B_Localiza")));
            ImprimePedido(clerk, lista, 100102, qEnvironmentVariable("KARVO_SEGUNDO_PDF"), {});
            lista.Close();
        });
        modulo.Ex_F_DigitacaoPedido(true);
        clerk.verify();
        modulo.LibExit();
    }
};

TEST_F(Sessoes, TwoClerksOnTwoConnectionsPrintAtTheSameTime)
{
    const host::DadosDaSessao segundo = ComoAna(banco);
    const QString pdfPrimeiro = pasta.filePath(QStringLiteral("primeiro.pdf"));
    const QString pdfSegundo = pasta.filePath(QStringLiteral("segundo.pdf"));
    Modulo modulo;
    modulo.DBSync(erp.sessao);
    Clerk clerk;
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedido"), [&](TForm& lista) {
        clerk.click(clerk.find(lista, QStringLiteral("B_Localiza")));
        // The first clerk chose 100101 and has the print dialog open when the second one prints 100102.
        ImprimePedido(clerk, lista, 100101, pdfPrimeiro, [&] {
            QProcess mesa;
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert(QStringLiteral("KARVO_SEGUNDO_PDF"), pdfSegundo);
            ambiente.insert(QStringLiteral("KARVO_SEGUNDO_HOST"), segundo.host);
            ambiente.insert(QStringLiteral("KARVO_SEGUNDO_BANCO"), segundo.banco);
            ambiente.insert(QStringLiteral("KARVO_SEGUNDO_USUARIO"), segundo.usuario);
            ambiente.insert(QStringLiteral("KARVO_SEGUNDO_SENHA"), segundo.senha);
            ambiente.insert(QStringLiteral("KARVO_SEGUNDO_PAPEL"), segundo.senhaPapel);
            mesa.setProcessEnvironment(ambiente);
            mesa.setProcessChannelMode(QProcess::ForwardedChannels);
            mesa.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SegundoBalconista.*")});
            ASSERT_TRUE(mesa.waitForFinished(300000));
            EXPECT_EQ(mesa.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(mesa.exitCode(), 0);
        });
        lista.Close();
    });
    modulo.Ex_F_DigitacaoPedido(true);
    clerk.verify();
    modulo.LibExit();

    // Each print holds the order its own clerk chose: the selections on the two connections are apart.
    ASSERT_TRUE(QFile::exists(pdfSegundo));
    const QString doPrimeiro = TextoDoPdf(pdfPrimeiro), doSegundo = TextoDoPdf(pdfSegundo);
    EXPECT_TRUE(doPrimeiro.contains(QStringLiteral("100101"))) << doPrimeiro.toStdString();
    EXPECT_FALSE(doPrimeiro.contains(QStringLiteral("100102"))) << doPrimeiro.toStdString();
    EXPECT_TRUE(doSegundo.contains(QStringLiteral("100102"))) << doSegundo.toStdString();
    EXPECT_FALSE(doSegundo.contains(QStringLiteral("100101"))) << doSegundo.toStdString();
}

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsEmpty("KARVO_SEGUNDO_PDF"))
        ::testing::RegisterTest("SegundoBalconista", "PrintsHisOwnOrder", nullptr, nullptr, __FILE__, __LINE__,
            []() -> ::testing::Test* { return new SegundoBalconista; });
    return RUN_ALL_TESTS();
}

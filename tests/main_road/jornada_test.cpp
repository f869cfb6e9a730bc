// A working day through the loaded module, as the ERP drives it: bind, the order list by its export, a
// loading list sent to dispatch after the registry check against the stand-in of the fiscal-document
// manager, the orders printed and one cancelled, the shipment's guide and certificate printed through the
// print exports, then LibExit and unload. The rows of each stage are read back by the administrator.
#include "host/certificados/preparo.h"
#include "host/services/demonstracao.h"
#include "platform/forms/dbcontrols.h"
#include "platform/grid/grid.h"
#include "platform/print/viewer.h"
#include "tests/main_road/erp_de_teste.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

class Jornada : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco.executaAdmin(QString::fromUtf8(kPedidosDeHoje));
        // The plant finished yesterday's order 100103 overnight: it waits in stock for its truck.
        banco.executaAdmin(
            QStringLiteral("update karvo_ven.pedido set situacao_producao = 'ES' where sequencial_pedido = 100103"));
    }

    QVariant valor(const QString& consulta) { return Valor(banco, consulta); }
    QString texto(const QString& consulta) { return valor(consulta).toString(); }
    int conta(const QString& onde) { return valor(QStringLiteral("select count(*) from ") + onde).toInt(); }

    // Prints the demo shipment through a print export as the ERP does (document type 0 a guide, 1 a
    // certificate) and returns the text of the pages, read back from the PDF.
    QString Imprime(Modulo& modulo, const char* exportacao, int tipo)
    {
        const QString nome = QString::fromLatin1(exportacao);
        host::FormularioCertificado formulario(
            host::PedidosDoRomaneio(80001, QStringLiteral("Data_Base")), 1, QStringLiteral("Data_Base"));
        formulario.Prepara();
        TF_CertificadoInspecao& f = formulario.form;
        f.NumeroDocumento = 4821;
        f.rgTipoDocumento = tipo;
        f.edVias = {QStringLiteral("1"), 1};
        f.edHoraLacre = EncodeTime(17, 40, 0);
        TRDprint& rd = formulario.PreparaPagina(nome);
        formulario.rd1.Abrir();
        formulario.rd2.Abrir();
        modulo.Imprime(exportacao, f);
        formulario.rd1.Fechar();
        formulario.rd2.Fechar();
        const QString pdf = pasta.filePath(nome + QStringLiteral(".pdf"));
        QString erro;
        if (!rd.GravaPdf(pdf, &erro))
            Clerk::fail(erro);
        return TextoDoPdf(pdf);
    }

    BancoDeTeste banco;
    SessaoDoErp erp{banco, QStringLiteral("erp_jornada")};
    QSqlDatabase admin = banco.admin();
    host::servicos::ServicosDeDemonstracao servicos{admin};
    QTemporaryDir pasta;
};

} // namespace

TEST_F(Jornada, ADayOnTheDemoOrdersLeavesItsRowsAtEachStage)
{
    Modulo modulo;
    modulo.DBSync(erp.sessao);
    // DBSync read the session rows the ERP wrote, and took them.
    EXPECT_EQ(conta(QStringLiteral("karvo.karvo_session where name like '*BDE*%'")), 0);

    const QString ultimoRomaneio
        = texto(QStringLiteral("select to_char(max(sequencial_romaneio)) from karvo_ven.romaneio"
                               " where sequencial_romaneio < 80000"));
    QString romaneio;
    Clerk clerk;
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedido"), [&](TForm& lista) {
        auto& grade = clerk.find<TGrid>(lista, QStringLiteral("grd_Pedido"));
        PesquisaUltimaSemana(clerk, lista);

        // A new loading list of yesterday's two approved orders, sent to dispatch after the registry check.
        clerk.expectForm(QStringLiteral("TF_AdicionaPedidoRomaneio"), [&](TForm& d) {
            auto& pedidos = clerk.find<TGrid>(d, QStringLiteral("DBGrid1"));
            Clica(pedidos, 100103);
            Clica(pedidos, 100114, Qt::ControlModifier);
            clerk.expectMessage(QStringLiteral("Deseja gerar um novo romaneio?"), mrYes);
            clerk.click(clerk.find(d, QStringLiteral("b_Adiciona")));
            romaneio = texto(QStringLiteral("select to_char(sequencial_romaneio) from karvo_ven.pedido"
                                            " where sequencial_pedido = 100114"));
            // The next number of the lists' sequence, after the demo's last one.
            EXPECT_EQ(romaneio, QString::number(ultimoRomaneio.toLongLong() + 1));
            EXPECT_EQ(texto(QStringLiteral("select to_char(sequencial_romaneio) from karvo_ven.pedido"
                                           " where sequencial_pedido = 100103")),
                romaneio);
            EXPECT_EQ(texto(QStringLiteral("select expedido from karvo_ven.romaneio where sequencial_romaneio = ")
                          + romaneio),
                QStringLiteral("0"));

            // 100103's customer is asked for at the registry; 100114's customer is one the plant never checks.
            clerk.expectForm(QStringLiteral("TF_ExpedicaoNovoConsultaClienteSefaz"), [&](TForm& c) {
                const QString tabela = clerk.find<QTextEdit>(c, QStringLiteral("redtResultado")).toPlainText();
                EXPECT_TRUE(tabela.contains(
                    QStringLiteral("|  100103|   30006-BOA COMPRA APARECIDA  | HABILITADO      |     NÃO    |")))
                    << tabela.toStdString();
                EXPECT_FALSE(tabela.contains(QStringLiteral("100114"))) << tabela.toStdString();
                clerk.press(Qt::Key_Escape);
            });
            clerk.click(clerk.find(d, QStringLiteral("b_enviar")));
            clerk.press(Qt::Key_Escape);
        });
        clerk.click(clerk.find(lista, QStringLiteral("B_Carregamento")));
        const auto perguntas = servicos.gerenciador().recebidos();
        ASSERT_EQ(perguntas.size(), 1u);
        EXPECT_EQ(QString::fromStdString(perguntas[0].parametro("CNPJConsCad"))
                      .remove(QRegularExpression(QStringLiteral("[^0-9]"))),
            QStringLiteral("11223344000267"));
        EXPECT_EQ(perguntas[0].parametro("UF"), "GO");
        EXPECT_EQ(
            texto(QStringLiteral("select expedido from karvo_ven.romaneio where sequencial_romaneio = ") + romaneio),
            QStringLiteral("1"));
        EXPECT_EQ(texto(QStringLiteral("select situacao_sefaz_expedicao from karvo_ven.pedido"
                                       " where sequencial_pedido = 100103")),
            QStringLiteral("H"));

        // Today's order 100102 printed in the sales layout and read from the preview's pages: 80 kg of
        // alcatra at 42,50 and 120 kg of fraldinha at 24,90.
        Clica(grade, 100102);
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoParametroRelatorio"), [&](TForm& d) {
            clerk.expectForm(QStringLiteral("TF_Preview"), [&](TForm& previa) {
                auto& visor = clerk.find<TReportViewer>(previa, QStringLiteral("ppViewer1"));
                ASSERT_NE(visor.report(), nullptr);
                const QString pdf = pasta.filePath(QStringLiteral("pedido.pdf"));
                visor.report()->exportPdf(pdf);
                const QString paginas = Compacto(TextoDoPdf(pdf));
                for (const QString& t : {QStringLiteral("100102"), QStringLiteral("CASA DE CARNES PAMPA"),
                         QStringLiteral("3.400,00"), QStringLiteral("2.988,00"), QStringLiteral("6.388,00")})
                    EXPECT_TRUE(paginas.contains(t)) << t.toStdString() << " not in " << paginas.toStdString();
                previa.Close();
            });
            clerk.click(clerk.find(d, QStringLiteral("B_Visualiza")));
            d.Close();
        });
        clerk.click(clerk.find(lista, QStringLiteral("B_Print")));
        // A preview is no print: the order is not marked.
        EXPECT_EQ(texto(QStringLiteral("select impresso from karvo_ven.pedido where sequencial_pedido = 100102")),
            QStringLiteral("0"));

        // Another order of today's cancelled, with its reason; it was to be paid by boleto, so no card call.
        Clica(grade, 100101);
        clerk.expectMessage(QStringLiteral("Deseja cancelar o pedido selecionado ?"), mrYes);
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoCancelamento"), [&](TForm& d) {
            clerk.find<TDBLookupComboBox>(d, QStringLiteral("cmbMotivo")).SetKeyValue(2);
            clerk.click(clerk.find(d, QStringLiteral("btnConfirmar")));
        });
        clerk.click(clerk.find(lista, QStringLiteral("B_Cancela")));
        EXPECT_EQ(texto(QStringLiteral("select situacao || '/' || sequencial_motivo_cancelamento || '/' ||"
                                       " usuario_cancelamento from karvo_ven.pedido where sequencial_pedido = 100101")),
            QStringLiteral("C/2/") + erp.usuario);
        EXPECT_EQ(conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido = 100101"
                                       " and trunc(data_cancelamento) = trunc(sysdate)")),
            1);
        EXPECT_TRUE(servicos.checkout().recebidos().empty());
        lista.Close();
    });
    modulo.Ex_F_DigitacaoPedido(true);
    clerk.verify();

    // The Mineiros shipment that was invoiced today gets its transit guide and sanitary certificate, printed
    // by the ERP through the exports on its certificate form. Invoices 45001 and 45002 go; the cancelled
    // 45003 does not (so no 9.999 kg). Boneless beef is certified as its two cuts, half the weight each:
    // 748,200 / 2 = 374,100. The total: 2.412,600 + 812,350 + 748,200 + 1.534,900 + 401,050 + 296,000.
    for (const auto& [exportacao, tipo] : {std::pair{"ex_impressao_guia_transito_brastel", 0},
             std::pair{"ex_impressao_certificado_sanitario_brastel", 1}}) {
        SCOPED_TRACE(exportacao);
        const QString paginas = Compacto(Imprime(modulo, exportacao, tipo));
        for (const QString& t : {QStringLiteral("TRASEIRO BOVINO COM OSSO RESFRIADO 2.412,600 24,00 PECA"),
                 QStringLiteral("DIANTEIRO BOVINO RESFRIADO 1.534,900 18,00 PECA"),
                 QStringLiteral("CONTRA FILE BOVINO RESFRIADO EMBALADO A VACUO 812,350 40,00 CAIXA"),
                 QStringLiteral("CONTRA FILE BOVINO RESFRIADO EMBALADO A VACUO 401,050 20,00 CAIXA"),
                 QStringLiteral("ACEM BOVINO DESOSSADO CONGELADO 374,100 30,00 CAIXA"),
                 QStringLiteral("PALETA BOVINA DESOSSADA CONGELADA 374,100 30,00 CAIXA"),
                 QStringLiteral("SEBO BOVINO INDUSTRIAL 296,000 6,00 BOMBONA"), QStringLiteral("45001 a 45002"),
                 QStringLiteral("6.205,100"), QStringLiteral("QTR4B21"), QStringLiteral("0048213")})
            EXPECT_TRUE(paginas.contains(t)) << t.toStdString() << " not in " << paginas.toStdString();
        EXPECT_FALSE(paginas.contains(QStringLiteral("9.999"))) << paginas.toStdString();
    }

    modulo.LibExit();
    EXPECT_EQ(modulo.descarrega(), 0);
    EXPECT_FALSE(Modulo::carregado());

    // After the day: the list holds its two orders and nothing else changed hands.
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.pedido where sequencial_romaneio = ") + romaneio), 2);
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.romaneio where sequencial_romaneio > ") + ultimoRomaneio
                  + QStringLiteral(" and sequencial_romaneio < 80000")),
        1);
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.pedido where situacao = 'C'")), 2); // the demo's 100107, and 100101
}

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

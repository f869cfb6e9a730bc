// A working day through the loaded module, as the ERP drives it: bind; the order list by its export; a new
// order typed by keyboard, its low price refused and then released, closed with a card link made on the
// checkout's stand-in; a loading list sent to dispatch after the registry check against the stand-in of the
// fiscal-document manager; an order printed and another cancelled; the shipment's guide and certificate
// printed through the print exports; LibExit and unload. The rows of each stage are read back by the
// administrator and compared with values worked by hand from the demo rows.
#include "host/certificados/preparo.h"
#include "host/services/demonstracao.h"
#include "payments/card/ajustes.h"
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
#include <algorithm>
#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

class Jornada : public ::testing::Test {
protected:
    void TearDown() override { cartao::Ajustes().raizConfiavelAdicional.clear(); }
    void SetUp() override
    {
        // The checkout's stand-in speaks TLS with a root of its own, which the module then trusts.
        cartao::Ajustes().raizConfiavelAdicional = servicos.checkout().raiz();
        banco.executaAdmin(QString::fromUtf8(kPedidosDeHoje));
        // The plant finished yesterday's order 100103 overnight: it waits in stock for its truck.
        banco.executaAdmin(
            QStringLiteral("update karvo_ven.pedido set situacao_producao = 'ES' where sequencial_pedido = 100103"));
        // The clerk releases discounts of up to 15 % of the table price, and none beyond.
        banco.executaAdmin(QStringLiteral("insert into karvo_ven.faixa_liberacao_preco (id_faixa_liberacao_preco,"
                                          " descricao, percentual_minimo, percentual_maximo, tipo_faixa)"
                                          " values (9, 'ATÉ 15%', 0, 15, 'P');"
                                          "insert into karvo_ven.faixa_liberacao_preco_user values (9, '%1');"
                                          "update karvo_rh.funcionario set permite_prec_fora_fx_liberacao = 0"
                                          " where username = '%1'")
                               .arg(erp.usuario));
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

TEST_F(Jornada, ADayThroughTheExportsLeavesItsRowsAtEachStage)
{
    Modulo modulo;
    modulo.DBSync(erp.sessao);
    // DBSync read the session rows the ERP wrote, and took them.
    EXPECT_EQ(conta(QStringLiteral("karvo.karvo_session where name like '*BDE*%'")), 0);

    const QString ultimoRomaneio
        = texto(QStringLiteral("select to_char(max(sequencial_romaneio)) from karvo_ven.romaneio"
                               " where sequencial_romaneio < 80000"));
    const QString ultimoPedido = texto(QStringLiteral("select to_char(max(sequencial_pedido)) from karvo_ven.pedido"
                                                      " where codigo_empresa = 1 and sequencial_pedido < 200000"));
    QString pedido, romaneio;
    Clerk clerk;
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedido"), [&](TForm& lista) {
        auto& grade = clerk.find<TGrid>(lista, QStringLiteral("grd_Pedido"));

        // A new order typed by keyboard: agent 2101, customer 2001 through its butcher's section (table 21),
        // delivery in two days, cash (condition 11) by card (species 902).
        clerk.expectMessage(QStringLiteral("Existem pedidos pendentes digitados em dias anteriores"));
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm& f) {
            clerk.retype(clerk.find(f, QStringLiteral("DBEdit1")), QStringLiteral("2101"));
            clerk.press(Qt::Key_Tab);
            clerk.type(clerk.find(f, QStringLiteral("DBEdit4")), QStringLiteral("2001"));
            clerk.press(Qt::Key_Tab);
            clerk.type(clerk.find(f, QStringLiteral("DBEdit9")), QStringLiteral("1401"));
            clerk.press(Qt::Key_Tab);
            clerk.press(Qt::Key_Space);
            clerk.press(Qt::Key_Tab);
            clerk.type(clerk.find(f, QStringLiteral("edtDataEntrega")),
                QDate::currentDate().addDays(2).toString(QStringLiteral("ddMMyyyy")));
            clerk.press(Qt::Key_Tab);
            clerk.press(Qt::Key_Tab);
            clerk.type(clerk.find(f, QStringLiteral("DBEdit6")), QStringLiteral("11"));
            clerk.press(Qt::Key_Tab);
            clerk.type(clerk.find(f, QStringLiteral("DBEdit11")), QStringLiteral("902"));
            clerk.expectMessage(QStringLiteral("Esse cliente já possui pedido para a entrega no dia"), mrYes);
            // Ten kilos of contrafilé at 40,00 are refused (the table's minimum is 41,00) and taken at 41,00.
            clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& item) {
                clerk.type(clerk.find(item, QStringLiteral("Codigo_Produto")), QStringLiteral("7003"));
                clerk.press(Qt::Key_Return);
                clerk.type(clerk.find(item, QStringLiteral("DBEdit2")), QStringLiteral("10"));
                clerk.press(Qt::Key_Return);
                clerk.retype(clerk.find(item, QStringLiteral("DBEdit3")), QStringLiteral("40"));
                clerk.expectMessage(QStringLiteral("Valor unitário não pode ser menor que 41,0000 !"));
                clerk.press(Qt::Key_Return);
                clerk.retype(clerk.find(item, QStringLiteral("DBEdit3")), QStringLiteral("41"));
                clerk.press(Qt::Key_Return);
                clerk.press(Qt::Key_Return); // an empty product leaves the form
            });
            clerk.press(Qt::Key_Tab);
            pedido = texto(QStringLiteral("select to_char(max(sequencial_pedido)) from karvo_ven.pedido"
                                          " where codigo_empresa = 1 and sequencial_pedido < 200000"));
            ASSERT_EQ(pedido, QString::number(ultimoPedido.toLongLong() + 1));
            // The refused price left nothing behind: one item, at the price taken.
            ASSERT_EQ(conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = ") + pedido), 1);
            const QString item = texto(QStringLiteral("select to_char(sequencial_item_pedido) from"
                                                      " karvo_ven.item_pedido where sequencial_pedido = ")
                + pedido);
            EXPECT_EQ(texto(QStringLiteral("select to_char(valor_unitario) from karvo_ven.item_pedido"
                                           " where sequencial_item_pedido = ")
                          + item),
                QStringLiteral("41"));

            // The price is released at 40,00 from the item: 5,90 below the table's 45,90 is 12,85 %, inside
            // the clerk's range.
            clerk.expectForm(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm& d) {
                auto& preco = clerk.find(d, QStringLiteral("DBEdit4"));
                preco.setFocus();
                clerk.retype(preco, QStringLiteral("40"));
                clerk.click(clerk.find(d, QStringLiteral("B_Grava")));
            });
            clerk.click(clerk.find(f, QStringLiteral("btnLiberarPrecoVenda")));
            EXPECT_EQ(texto(QStringLiteral("select preco_anterior || '/' || preco_liberado || '/' ||"
                                           " liberado_preco_fora_alcada || '/' || codigo_cliente || '/' ||"
                                           " codigo_representante || '/' || sequencial_tabela_preco || '/' ||"
                                           " usuario from karvo_ven.liberacao_preco where sequencial_item_pedido = ")
                          + item),
                QStringLiteral("45,9/40/0/30001/40001/1201/") + erp.usuario);

            // Now the item takes the released price (the header is saved first, and asks again).
            clerk.expectMessage(QStringLiteral("Esse cliente já possui pedido para a entrega no dia"), mrYes);
            Clica(clerk.find<TGrid>(f, QStringLiteral("cxGridItens")), item.toDouble(), Qt::NoModifier,
                QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"));
            clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& it) {
                clerk.retype(clerk.find(it, QStringLiteral("DBEdit3")), QStringLiteral("40"));
                clerk.press(Qt::Key_Return);
            });
            clerk.click(clerk.find(f, QStringLiteral("B_Altera")));
            EXPECT_EQ(texto(QStringLiteral("select to_char(valor_unitario) from karvo_ven.item_pedido"
                                           " where sequencial_item_pedido = ")
                          + item),
                QStringLiteral("40"));

            // The close makes the card link and leaves the form.
            for (int post = 0; post < 4; ++post)
                clerk.expectMessage(QStringLiteral("Esse cliente já possui pedido para a entrega no dia"), mrYes);
            clerk.click(clerk.find(f, QStringLiteral("B_FecharPedido")));
        });
        clerk.click(clerk.find(lista, QStringLiteral("B_Novo")));
        clerk.verify();
        ASSERT_FALSE(pedido.isEmpty());
        EXPECT_EQ(texto(QStringLiteral("select fechado || '/' || situacao || '/' || situacao_producao || '/' ||"
                                       " id_especie_cobranca || '/' || sequencial_condicao_pagamento from"
                                       " karvo_ven.pedido where sequencial_pedido = ")
                      + pedido),
            QStringLiteral("1/E/ES/902/1101"));
        EXPECT_FALSE(texto(QStringLiteral("select id_link from karvo_ven.pedido where sequencial_pedido = ") + pedido)
                         .isEmpty());
        // One link, for the order's 10 kg x 40,00 = 400,00 and the plant's 10 % above it: 440,00.
        std::vector<host::servicos::Recebido> links;
        for (const auto& r : servicos.checkout().recebidos())
            if (r.metodo == "POST" && r.caminho == "/api/public/v1/products")
                links.push_back(r);
        ASSERT_EQ(links.size(), 1u);
        EXPECT_NE(links[0].corpo.find("\"price\":\"44000\""), std::string::npos) << links[0].corpo;
        EXPECT_NE(links[0].corpo.find("\"name\":\"Pedido (" + pedido.toStdString() + ")\""), std::string::npos)
            << links[0].corpo;
        const std::size_t chamadasDoCartao = servicos.checkout().recebidos().size();
        // The link leaves the order awaiting its payment. The buyer pays and the plant's finance approves the
        // order in the ERP (no screen of the module does that); then it may be loaded.
        banco.executaAdmin(QStringLiteral("update karvo_ven.pedido set situacao = 'A', cartao_situacao = 'A'"
                                          " where sequencial_pedido = ")
            + pedido);

        PesquisaUltimaSemana(clerk, lista);

        // A new loading list of the new order and yesterday's two approved ones, sent to dispatch after the
        // registry check.
        clerk.expectForm(QStringLiteral("TF_AdicionaPedidoRomaneio"), [&](TForm& d) {
            auto& pedidos = clerk.find<TGrid>(d, QStringLiteral("DBGrid1"));
            Clica(pedidos, pedido.toDouble());
            Clica(pedidos, 100103, Qt::ControlModifier);
            Clica(pedidos, 100114, Qt::ControlModifier);
            clerk.expectMessage(QStringLiteral("Deseja gerar um novo romaneio?"), mrYes);
            clerk.click(clerk.find(d, QStringLiteral("b_Adiciona")));
            romaneio = texto(QStringLiteral("select to_char(sequencial_romaneio) from karvo_ven.pedido"
                                            " where sequencial_pedido = 100114"));
            // The next number of the lists' sequence, after the demo's last one.
            EXPECT_EQ(romaneio, QString::number(ultimoRomaneio.toLongLong() + 1));
            for (const QString& outro : {QStringLiteral("100103"), pedido})
                EXPECT_EQ(texto(QStringLiteral("select to_char(sequencial_romaneio) from karvo_ven.pedido"
                                               " where sequencial_pedido = ")
                              + outro),
                    romaneio);
            EXPECT_EQ(texto(QStringLiteral("select expedido from karvo_ven.romaneio where sequencial_romaneio = ")
                          + romaneio),
                QStringLiteral("0"));

            // Both customers are checked; 100114's is one the plant never checks. 30001 was asked for at the
            // registry when its order was typed, so only 30006 is asked for now.
            clerk.expectForm(QStringLiteral("TF_ExpedicaoNovoConsultaClienteSefaz"), [&](TForm& c) {
                const QString tabela = clerk.find<QTextEdit>(c, QStringLiteral("redtResultado")).toPlainText();
                for (const QString& linha :
                    {QStringLiteral("|  100103|   30006-BOA COMPRA APARECIDA  | HABILITADO      |     NÃO    |"),
                        QStringLiteral("|  %1|   30001-BOA COMPRA CENTRO     | HABILITADO      |     NÃO    |")
                            .arg(pedido)})
                    EXPECT_TRUE(tabela.contains(linha)) << tabela.toStdString();
                EXPECT_FALSE(tabela.contains(QStringLiteral("100114"))) << tabela.toStdString();
                clerk.press(Qt::Key_Escape);
            });
            clerk.click(clerk.find(d, QStringLiteral("b_enviar")));
            clerk.press(Qt::Key_Escape);
        });
        const std::size_t jaPerguntadas = servicos.gerenciador().recebidos().size();
        clerk.click(clerk.find(lista, QStringLiteral("B_Carregamento")));
        const auto todas = servicos.gerenciador().recebidos();
        const std::vector<host::servicos::Recebido> perguntas(todas.begin() + jaPerguntadas, todas.end());
        ASSERT_EQ(perguntas.size(), 1u);
        auto digitos = [](const host::servicos::Recebido& r) {
            return QString::fromStdString(r.parametro("CNPJConsCad"))
                .remove(QRegularExpression(QStringLiteral("[^0-9]")));
        };
        EXPECT_TRUE(std::any_of(todas.begin(), todas.begin() + jaPerguntadas,
            [&](const auto& r) { return digitos(r) == QLatin1String("11223344000186"); }));
        EXPECT_EQ(digitos(perguntas[0]), QStringLiteral("11223344000267"));
        EXPECT_EQ(perguntas[0].parametro("UF"), "GO");
        EXPECT_EQ(
            texto(QStringLiteral("select expedido from karvo_ven.romaneio where sequencial_romaneio = ") + romaneio),
            QStringLiteral("1"));
        EXPECT_EQ(texto(QStringLiteral("select situacao_sefaz_expedicao from karvo_ven.pedido"
                                       " where sequencial_pedido = 100103")),
            QStringLiteral("H"));

        // Orders printed in the sales layout and read from the preview's pages: the day's new one (10 kg of
        // contrafilé at 40,00; the plant names its customers by their trade names) and 100102 (80 kg of alcatra at
        // 42,50 and 120 kg of costela at 24,90).
        const auto imprime = [&](double qual, const QStringList& textos) {
            Clica(grade, qual);
            clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoParametroRelatorio"), [&](TForm& d) {
                clerk.expectForm(QStringLiteral("TF_Preview"), [&](TForm& previa) {
                    auto& visor = clerk.find<TReportViewer>(previa, QStringLiteral("ppViewer1"));
                    ASSERT_NE(visor.report(), nullptr);
                    const QString pdf = pasta.filePath(QStringLiteral("pedido.pdf"));
                    visor.report()->exportPdf(pdf);
                    const QString paginas = Compacto(TextoDoPdf(pdf));
                    for (const QString& t : textos)
                        EXPECT_TRUE(paginas.contains(t)) << t.toStdString() << " not in " << paginas.toStdString();
                    previa.Close();
                });
                clerk.click(clerk.find(d, QStringLiteral("B_Visualiza")));
                d.Close();
            });
            clerk.click(clerk.find(lista, QStringLiteral("B_Print")));
            clerk.verify();
            // A preview is no print: the order is not marked.
            EXPECT_EQ(texto(QStringLiteral("select impresso from karvo_ven.pedido where sequencial_pedido = %1")
                                .arg(qint64(qual))),
                QStringLiteral("0"));
        };
        imprime(pedido.toDouble(),
            {QStringLiteral("Número Pedido: ") + pedido, QStringLiteral("Romaneio: ") + romaneio,
                QStringLiteral("Cliente: BOA COMPRA CENTRO"), QStringLiteral("Espécie Pgto: 902 - CARTÃO DE CRÉDITO"),
                QStringLiteral("CONTRAFILÉ BOVINO RESFRIADO"), QStringLiteral(" 400,00")});
        imprime(100102,
            {QStringLiteral("100102"), QStringLiteral("CASA DE CARNES PAMPA"), QStringLiteral("ALCATRA COMPLETA"),
                QStringLiteral("3.400,00"), QStringLiteral("2.988,00"), QStringLiteral("6.388,00")});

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
        EXPECT_EQ(servicos.checkout().recebidos().size(), chamadasDoCartao);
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

    // After the day: one new list, with its three orders.
    EXPECT_EQ(conta(QStringLiteral("karvo_ven.pedido where sequencial_romaneio = ") + romaneio), 3);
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

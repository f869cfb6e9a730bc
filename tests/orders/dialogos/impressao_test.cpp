// The order print on the demo plant: the items' print values worked by hand, the dot-matrix pages line by line,
// the page layouts as PDF text and as pictures, and which orders end up marked as printed.
#include "orders/comum/consulta.h"
#include "orders/printing/consultas_impressao.h"
#include "orders/printing/parametro_relatorio.h"
#include "shell/preview.h"
#include "tests/orders/dialogos/apoio.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

class Impressao : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::Aplicacao();
        SetImpressaoRelatorio([this](TReport& r) {
            ++impressoes;
            paginas = r.pageCount();
        });
    }
    void TearDown() override { SetImpressaoRelatorio(nullptr); }

    std::unique_ptr<TF_DigitacaoPedidoParametroRelatorio> Dialogo(const QString& modelo = {})
    {
        return std::make_unique<TF_DigitacaoPedidoParametroRelatorio>(
            nullptr, pedidos::OrigemImpressao{1, QStringLiteral("(01) FRIGORÍFICO SERRA DO CAIAPÓ LTDA"), modelo});
    }

    // A copy of order 100101's header as `pedido`, with `itens` items of picanha at 1.00, 2.00 ...
    void PedidoComItens(int pedido, int itens)
    {
        sessao.sql(
            QStringLiteral("insert into karvo_ven.pedido select (jsonb_populate_record(p, jsonb_build_object("
                           "'sequencial_pedido', %1, 'numero_pedido', '%1'))).* from karvo_ven.pedido p"
                           " where sequencial_pedido = 100101;"
                           "insert into karvo_ven.item_pedido (sequencial_pedido, sequencial_produto, quantidade,"
                           " valor_unitario, tipo_unidade) select %1, 5001, 10, g, 'P' from generate_series(1, %2) g")
                .arg(pedido)
                .arg(itens));
    }

    test::SessaoDePedidos sessao;
    int impressoes = 0;
    int paginas = 0;
};

// Column `coluna` (1-based) of a text line onwards.
QString Em(const QStringList& linhas, int linha, int coluna, int tamanho)
{
    if (linha > linhas.size())
        return {};
    return linhas[linha - 1].mid(coluna - 1, tamanho);
}

} // namespace

TEST_F(Impressao, ItemValuesFreightShareAndTaxesByHand)
{
    sessao.sql(QStringLiteral("update karvo_ven.pedido set valor_frete = 100 where sequencial_pedido = 100101"));
    pedidos::Consulta itens(pedidos::SqlItensImpressao());
    itens.Com(QStringLiteral("SEQUENCIAL_PEDIDO"), 100101).Abre();
    ASSERT_EQ(itens.RecordCount(), 2);
    auto valor = [&](const char* campo) { return itens.FieldByName(QString::fromLatin1(campo)).AsFloat(); };
    // Picanha by weight: 30 kg at 69.90.
    EXPECT_DOUBLE_EQ(valor("VALOR_ITEM"), 2097.00);
    EXPECT_DOUBLE_EQ(valor("VALOR_TOTAL"), 2097.00);
    EXPECT_DOUBLE_EQ(valor("PESO_LIQUIDO"), 30);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA_PRODUTO")).AsString(), QStringLiteral("KG"));
    EXPECT_DOUBLE_EQ(valor("ALIQ_IPI"), 0);
    // 2097.00 / (2097.00 + 5068.56) * 100 = 29.2649...
    EXPECT_DOUBLE_EQ(valor("RATEIO_FRETE"), 29.26);
    EXPECT_DOUBLE_EQ(valor("TOTAL_ITEM"), 2097.00 + 29.26);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("CASA_DECIMAL")).AsInteger(), 1);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("QTDE_DECIMAL")).AsInteger(), 1);
    EXPECT_TRUE(itens.FieldByName(QStringLiteral("PROBLEMA_CADASTRAL")).AsString().isEmpty());
    itens.Next();
    // Twelve boxes of hamburgers: valued at the average stock weight (12 * 4.31 * 98.00 = 5068.56), shown at
    // the product's net weight (12 * 4.32 * 98.00 = 5080.32).
    EXPECT_DOUBLE_EQ(valor("VALOR_ITEM"), 5068.56);
    EXPECT_DOUBLE_EQ(valor("VALOR_TOTAL"), 5080.32);
    EXPECT_DOUBLE_EQ(valor("TOTAL_ITEM_GERAL"), 7165.56);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA_PRODUTO")).AsString(), QStringLiteral("CX"));
    // 5080.32 / 7165.56 * 100 = 70.898...; IPI 5 % of 5068.56 plus 5 % of the freight share (3.545 -> 3.55).
    EXPECT_DOUBLE_EQ(valor("RATEIO_FRETE"), 70.90);
    EXPECT_DOUBLE_EQ(valor("ALIQ_IPI"), 5);
    EXPECT_DOUBLE_EQ(valor("ALIQ_ICMS"), 17);
    EXPECT_NEAR(valor("VALOR_IPI"), 253.428 + 3.55, 1e-9);
    EXPECT_NEAR(valor("TOTAL_ITEM"), 5068.56 + 253.428 + 3.55 + 70.90, 1e-9);

    // A product without its ICMS row is a registration problem and pays no tax here.
    sessao.sql(QStringLiteral("delete from karvo_ven.item_grupo_icms where sequencial_grupo_icms = 1603"));
    pedidos::Consulta sem(pedidos::SqlItensImpressao());
    sem.Com(QStringLiteral("SEQUENCIAL_PEDIDO"), 100101).Abre();
    sem.Next();
    EXPECT_EQ(sem.FieldByName(QStringLiteral("PROBLEMA_CADASTRAL")).AsString(), QStringLiteral("*"));
    EXPECT_DOUBLE_EQ(sem.FieldByName(QStringLiteral("ALIQ_IPI")).AsFloat(), 0);
    // So is one without its fiscal classification, even with its ICMS row.
    sem.First();
    EXPECT_TRUE(sem.FieldByName(QStringLiteral("PROBLEMA_CADASTRAL")).AsString().isEmpty());
    sessao.sql(
        QStringLiteral("update karvo_ven.produto set id_classificacao_fiscal = null where sequencial_produto = 5001"));
    pedidos::Consulta semClassificacao(pedidos::SqlItensImpressao());
    semClassificacao.Com(QStringLiteral("SEQUENCIAL_PEDIDO"), 100101).Abre();
    EXPECT_EQ(semClassificacao.FieldByName(QStringLiteral("PROBLEMA_CADASTRAL")).AsString(), QStringLiteral("*"));
    EXPECT_DOUBLE_EQ(semClassificacao.FieldByName(QStringLiteral("ALIQ_ICMS")).AsFloat(), 0);

    // Four decimals in one price; an order worth nothing shares no freight (and divides by nothing).
    sessao.sql(
        QStringLiteral("update karvo_ven.item_pedido set valor_unitario = 0 where sequencial_pedido = 100101;"
                       "update karvo_ven.item_pedido set valor_unitario = 12.3456 where sequencial_pedido = 100102"
                       " and sequencial_produto = 5002"));
    pedidos::Consulta zero(pedidos::SqlItensImpressao());
    zero.Com(QStringLiteral("SEQUENCIAL_PEDIDO"), 100101).Abre();
    EXPECT_DOUBLE_EQ(zero.FieldByName(QStringLiteral("TOTAL_ITEM_GERAL")).AsFloat(), 0);
    EXPECT_DOUBLE_EQ(zero.FieldByName(QStringLiteral("RATEIO_FRETE")).AsFloat(), 0);
    pedidos::Consulta quatro(pedidos::SqlItensImpressao());
    quatro.Com(QStringLiteral("SEQUENCIAL_PEDIDO"), 100102).Abre();
    EXPECT_EQ(quatro.FieldByName(QStringLiteral("CASA_DECIMAL")).AsInteger(), 4);
    quatro.Next();
    EXPECT_EQ(quatro.FieldByName(QStringLiteral("QTDE_DECIMAL")).AsInteger(), 4);
}

TEST_F(Impressao, MatrixPrintsTwoOrdersAPageAndNoEmptyLastPage)
{
    test::EscolhePedidos({100103, 100101, 100102});
    auto d = Dialogo();
    d->RadioGroup1->SetItemIndex(1); // "Venda (Matricial)" switches to two a page
    EXPECT_EQ(d->RadioGroup2->ItemIndex(), pedidos::DoisPorPagina);
    d->B_Imprime->Click();
    ASSERT_EQ(impressoes, 1);
    ASSERT_EQ(d->RDprint1.PaginaAtual(), 2);
    const QStringList p1 = d->RDprint1.LinhasTexto(1);
    const QString hoje = DataHoraServidor().ToQDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(Em(p1, 2, 2, 13), QStringLiteral("PEDIDO 100101"));
    EXPECT_EQ(Em(p1, 2, 66, 15), QStringLiteral("DATA ") + hoje);
    EXPECT_EQ(Em(p1, 4, 2, 16), QStringLiteral("CLIENTE    30001"));
    EXPECT_EQ(Em(p1, 9, 10, 9), QStringLiteral("DESCRIÇÃO")); // accents go to the printer's code page
    EXPECT_EQ(Em(p1, 9, 73, 8), QStringLiteral("UNITÁRIO"));
    // First item on line a + 10 = 11: code, name, unit, quantity, price ending on column 80.
    EXPECT_EQ(Em(p1, 11, 2, 4), QStringLiteral("7001"));
    EXPECT_EQ(Em(p1, 11, 10, 24), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(Em(p1, 11, 52, 2), QStringLiteral("KG"));
    EXPECT_EQ(Em(p1, 11, 60, 5), QStringLiteral("30,00"));
    EXPECT_EQ(Em(p1, 11, 76, 5), QStringLiteral("69,90"));
    EXPECT_EQ(Em(p1, 12, 52, 2), QStringLiteral("CX"));
    EXPECT_EQ(Em(p1, 29, 3, 45), QStringLiteral("FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA"));
    EXPECT_EQ(Em(p1, 30, 3, 39), QStringLiteral("NAO ACEITAREMOS RECLAMACOES POSTERIORES"));
    // The second order of the page starts on line 35.
    EXPECT_EQ(Em(p1, 36, 2, 13), QStringLiteral("PEDIDO 100102"));
    EXPECT_EQ(Em(d->RDprint1.LinhasTexto(2), 2, 2, 13), QStringLiteral("PEDIDO 100103"));
}

TEST_F(Impressao, MatrixContinuesALongOrderOnTheNextPage)
{
    struct Caso {
        int itens;
        int paginas;
        int linhaFecho; // of the closing sentences on the last page (a = 1)
        int itensNaUltima;
    };
    const Caso casos[] = {
        {20, 2, 29, 1},  // items 1 to 19 on lines 11 to 29, item 20 on line 12 of page 2
        {19, 1, 30, 19}, // the last item on a + 28 pushes the sentences one line down
        {0, 1, 29, 0},   // an order without items still prints its header and sentences
    };
    int pedido = 100190;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        PedidoComItens(++pedido, c.itens);
        test::EscolhePedidos({double(pedido)});
        auto d = Dialogo();
        d->RadioGroup1->SetItemIndex(1);
        d->RadioGroup2->SetItemIndex(pedidos::UmPorPagina);
        d->B_Imprime->Click();
        ASSERT_EQ(d->RDprint1.PaginaAtual(), c.paginas);
        EXPECT_EQ(d->RDprint1.TamanhoQteLinhas, 33);
        const QStringList primeira = d->RDprint1.LinhasTexto(1);
        const QStringList ultima = d->RDprint1.LinhasTexto(c.paginas);
        if (c.itens >= 19) {
            EXPECT_EQ(Em(primeira, 11, 76, 5), QStringLiteral(" 1,00"));
            EXPECT_EQ(Em(primeira, 29, 76, 5), QStringLiteral("19,00"));
        }
        if (c.paginas == 2) {
            EXPECT_EQ(Em(primeira, 30, 69, 12), QStringLiteral("**Continua**"));
            EXPECT_EQ(Em(ultima, 12, 76, 5), QStringLiteral("20,00"));
            EXPECT_TRUE(Em(ultima, 2, 1, 80).trimmed().isEmpty()); // no header on the continued page
        } else {
            EXPECT_EQ(primeira.join(u'\n').indexOf(QStringLiteral("**Continua**")), -1);
        }
        EXPECT_EQ(Em(ultima, c.linhaFecho, 3, 14), QStringLiteral("FAVOR CONFERIR"));
        EXPECT_EQ(Em(ultima, c.linhaFecho + 1, 3, 14), QStringLiteral("NAO ACEITAREMO"));
    }
}

TEST_F(Impressao, ContinuousIsRefusedForTheMatrixAndTheNotPrintedFilterIsForDistributionOnly)
{
    auto d = Dialogo();
    d->Show();
    EXPECT_FALSE(d->CheckBox2->Enabled());
    d->RadioGroup1->SetItemIndex(1);
    d->RadioGroup2->SetItemIndex(pedidos::Continuo);
    EXPECT_EQ(sessao.mensagens.last(), QStringLiteral("Opção não permitida para \"Venda (Matricial)\""));
    EXPECT_EQ(d->RadioGroup2->ItemIndex(), pedidos::DoisPorPagina);
    EXPECT_FALSE(d->CheckBox2->Enabled());
    d->RadioGroup1->SetItemIndex(2);
    EXPECT_TRUE(d->CheckBox2->Enabled());
    d->Hide();
}

TEST_F(Impressao, OnlyARealPrintMarksOrdersAndEachRunStartsFromEveryOrder)
{
    test::EscolhePedidos({100101, 100102});
    auto d = Dialogo();
    d->RadioGroup1->SetItemIndex(2);
    d->CheckBox2->SetChecked(true);
    auto impressos = [&] { return sessao.conta(QStringLiteral("karvo_ven.pedido where impresso = 1")); };
    ASSERT_EQ(impressos(), 0);

    test::FechaPrevia fecha;
    d->B_Visualiza->Click();
    EXPECT_EQ(impressos(), 0);

    sessao.sql(QStringLiteral("update karvo_ven.pedido set impresso = 1 where sequencial_pedido = 100101"));
    d->B_Imprime->Click();
    EXPECT_EQ(d->Q_Pedidos.RecordCount(), 1); // only the order not printed yet
    EXPECT_EQ(impressoes, 1);
    EXPECT_EQ(impressos(), 2);

    // Everything is printed now: nothing left, said so, nothing printed.
    d->B_Imprime->Click();
    EXPECT_EQ(sessao.mensagens.last(), QStringLiteral("Todos os pedidos selecionados já foram impressos."));
    EXPECT_EQ(impressoes, 1);

    // Without the box the next run prints both again: the filter of the earlier run is gone.
    d->CheckBox2->SetChecked(false);
    d->B_Imprime->Click();
    EXPECT_EQ(impressoes, 2);
    EXPECT_EQ(d->Q_Pedidos.RecordCount(), 2);
    EXPECT_FALSE(d->Q_Pedidos.Filtered());

    // An empty selection is said so and prints nothing.
    test::EscolhePedidos({});
    d->B_Imprime->Click();
    EXPECT_EQ(sessao.mensagens.last(), QStringLiteral("Nenhum pedido selecionado para impressão."));
    EXPECT_EQ(impressoes, 2);
}

// A print dialog the user cancels prints nothing, so no order may end up marked as printed.
TEST_F(Impressao, ACancelledPrintMarksNoOrder)
{
    test::EscolhePedidos({100101, 100102});
    auto d = Dialogo();
    auto impressos = [&] { return sessao.conta(QStringLiteral("karvo_ven.pedido where impresso = 1")); };
    bool aceita = false;
    SetImpressaoRelatorioConfirmada([&](TReport&) {
        ++impressoes;
        return aceita;
    });
    for (int layout : {0, 1, 2}) {
        SCOPED_TRACE(layout);
        d->RadioGroup1->SetItemIndex(layout);
        d->B_Imprime->Click();
        EXPECT_EQ(impressos(), 0);
    }
    EXPECT_EQ(impressoes, 3);
    aceita = true;
    d->B_Imprime->Click();
    EXPECT_EQ(impressos(), 2);
}

TEST_F(Impressao, OrdersOfAnotherCompanyOrHiddenFromTheUserAreNotPrinted)
{
    test::EscolhePedidos({100101, 200001});
    auto d = Dialogo();
    d->B_Imprime->Click();
    EXPECT_EQ(d->Q_Pedidos.RecordCount(), 1);
    // The user sees only his own orders now: 100101 was typed by someone else.
    sessao.sql(
        QStringLiteral("update karvo_rh.funcionario set visualiza_pedidos_usuario = 1,"
                       " id_entidade = (select id_entidade from karvo_fin.cliente where codigo_cliente = 30001)"
                       " where username = '%1';"
                       "update karvo_ven.pedido set usuario_digitacao = 'CARLA' where sequencial_pedido = 100101")
            .arg(sessao.usuario()));
    d->B_Imprime->Click();
    EXPECT_EQ(sessao.mensagens.last(), QStringLiteral("Nenhum pedido selecionado para impressão."));
}

TEST_F(Impressao, PageLayoutsAsPdfTextAndPictures)
{
    sessao.sql(QStringLiteral("delete from karvo_ven.item_grupo_icms where sequencial_grupo_icms = 1603"));
    test::EscolhePedidos({100101, 100102, 100103});
    struct Caso {
        const char* nome;
        int layout;
        int formato;
        QString modelo;
        int paginas;
        QStringList textos;
    };
    const Caso casos[] = {
        {"venda", 0, pedidos::Continuo, {}, 1,
            {QStringLiteral("Pedidos de Venda"), QStringLiteral("Número Pedido:"), QStringLiteral("100101"),
                QStringLiteral("PICANHA BOVINA RESFRIADA"), QStringLiteral("2.097,00"), QStringLiteral("5.080,32"),
                QStringLiteral("EXPEDIÇÃO: Paletizar por produto."), QStringLiteral("Quorvane Software"),
                QStringLiteral("Página 1 de 1"), QStringLiteral("47.382.915/0001-72")}},
        {"venda_um_por_pagina", 0, pedidos::UmPorPagina, {}, 3, {QStringLiteral("Página 3 de 3")}},
        {"distribuicao", 2, pedidos::DoisPorPagina, {}, 2,
            {QStringLiteral("Data Embarque:"), QStringLiteral("Qtde. Solicitada"), QStringLiteral("Observações:")}},
        {"modelo_b", 0, pedidos::Continuo, QStringLiteral("B"), 3,
            {QStringLiteral("Total Item"), QStringLiteral("Usuário:"), QStringLiteral("ICMS (%)"),
                QStringLiteral("7006 HAMBÚRGUER BOVINO CX 36 UN")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto d = Dialogo(c.modelo);
        d->Show();
        d->RadioGroup1->SetItemIndex(c.layout);
        d->RadioGroup2->SetItemIndex(c.formato);
        d->B_Imprime->Click();
        d->Hide();
        ASSERT_NE(d->UltimoRelatorio(), nullptr);
        TReport& r = *d->UltimoRelatorio();
        EXPECT_EQ(r.pageCount(), c.paginas);
        const QString pdf = test::PastaDeSaida() + QStringLiteral("/pedidos_") + QLatin1String(c.nome) + u".pdf";
        r.exportPdf(pdf);
        QProcess texto;
        texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(texto.waitForFinished(20000));
        const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
        for (const QString& t : c.textos)
            EXPECT_TRUE(lido.contains(t)) << t.toStdString();
        // The divergence line is decided for each order: 100101 and 100103 sell a product without its ICMS
        // row, 100102 does not.
        if (c.layout == 0) {
            EXPECT_EQ(lido.count(QStringLiteral("* Divergência: Favor Verificar !")), 2);
        }
        EXPECT_TRUE(r.pageImage(0, 1.5).save(
            test::PastaDeSaida() + QStringLiteral("/pedidos_") + QLatin1String(c.nome) + u".png"));
    }
}

TEST_F(Impressao, MatrixPreviewAndPicture)
{
    test::EscolhePedidos({100101, 100102});
    auto d = Dialogo();
    d->RadioGroup1->SetItemIndex(1);
    test::FechaPrevia fecha;
    d->B_Visualiza->Click();
    ASSERT_NE(d->UltimoRelatorio(), nullptr);
    EXPECT_EQ(d->UltimoRelatorio()->pageCount(), 1);
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where impresso = 1")), 0);
    EXPECT_TRUE(
        d->UltimoRelatorio()->pageImage(0, 1.0).save(test::PastaDeSaida() + QStringLiteral("/pedidos_matricial.png")));
    QString erro;
    EXPECT_TRUE(d->RDprint1.GravaPdf(test::PastaDeSaida() + QStringLiteral("/pedidos_matricial.pdf"), &erro));
}

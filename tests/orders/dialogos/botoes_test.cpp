// The dialogs reached from the order list's own buttons: print, cancel and stock, as the module connects them;
// the cancel with the real checkout when it cannot be reached.
#include "orders/cancelling/cancelamento.h"
#include "orders/dialogos.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/printing/parametro_relatorio.h"
#include "orders/stock/consulta_saldo.h"
#include "platform/forms/dbcontrols.h"
#include "shell/direitos.h"
#include "shell/preview.h"
#include "tests/orders/dialogos/apoio.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace karvo;

namespace {

// Fixture with an open session and the order list already searched, so each test starts from a
// filled grid and presses the list's own buttons. sessao is declared before lista, so it is
// constructed first and destroyed last, and the form never outlives the session.
class Botoes : public ::testing::Test {
protected:
    // LigaDialogosDaLista runs before any button is pressed, because the buttons reach their
    // dialogs through what it connects. The search comes last, once the filters hold their values.
    void SetUp() override
    {
        test::Aplicacao();
        pedidos::LigaDialogosDaLista();
        lista.Show();
        lista.ComboPeriodo->SetItemIndex(pedidos::kPersonalizado);
        // The close-up handler is called by hand, as the index was set from code, and before the
        // dates are written, so that nothing it might put in them replaces the window below.
        lista.ComboPeriodoCloseUp();
        // The window is counted from the server's date, not from the clock of the machine running
        // the test. With a server date of 30 June it goes from 1 May to 7 July.
        lista.Data->SetDate((DateOf(DataHoraServidor()) - 60).ToQDate());
        lista.DataFinal->SetDate((DateOf(DataHoraServidor()) + 7).ToQDate());
        lista.B_Localiza->Click();
    }
    // Reads the table through the session and not the list's dataset, so a check sees what an
    // action stored even while the grid still shows the older row.
    QString Situacao(int pedido)
    {
        return sessao
            .valor(QStringLiteral("select situacao from karvo_ven.pedido where sequencial_pedido = %1").arg(pedido))
            .toString();
    }

    test::SessaoDePedidos sessao;
    TF_DigitacaoPedido lista;
};

} // namespace

TEST_F(Botoes, PrintButtonPrintsTheMarkedOrdersOrTheCurrentOne)
{
    int paginas = 0;
    SetImpressaoRelatorio([&](TReport& r) { paginas = r.pageCount(); });
    int pedidosImpressos = 0;
    // Serves both clicks on B_Print below. The cast is to a reference, so a different form throws
    // std::bad_cast instead of being worked as if it were the print dialog.
    test::NoModal trabalho([&](TForm& f) {
        auto& d = dynamic_cast<TF_DigitacaoPedidoParametroRelatorio&>(f);
        EXPECT_EQ(d.Label2->Caption(), lista.Dados.Q_Empresa.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
        // One order per page lets the page count stand for the number of orders: 1 page for the
        // current order, 17 for the marked ones.
        d.RadioGroup2->SetItemIndex(pedidos::UmPorPagina);
        d.B_Imprime->Click();
        // Read inside the callback because the dialog and its query belong to the list's action;
        // after the click on B_Print returns they may no longer exist.
        pedidosImpressos = d.Q_Pedidos.RecordCount();
    });
    ASSERT_TRUE(lista.MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 100105));
    lista.B_Print->Click(); // nothing marked: the current order
    EXPECT_EQ(pedidosImpressos, 1);
    EXPECT_EQ(paginas, 1);
    lista.MarcaTodosPedidos(1);
    lista.B_Print->Click();
    EXPECT_EQ(pedidosImpressos, 17);
    EXPECT_EQ(paginas, 17);
    // The order of the first print is also among the marked ones, so the table ends with 17
    // printed orders, not 18.
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where impresso = 1 and codigo_empresa = 1")), 17);
    // The print hook holds a reference to the local paginas, so it is taken off before the test
    // returns.
    SetImpressaoRelatorio(nullptr);
}

TEST_F(Botoes, CancelButtonAsksTheReasonAndCancels)
{
    // The button works on the current record, so the cursor is placed first; the dialog must then
    // carry this same number in its pedido.
    ASSERT_TRUE(lista.MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 100109));
    test::NoModal trabalho([&](TForm& f) {
        auto& d = dynamic_cast<TF_DigitacaoPedidoCancelamento&>(f);
        EXPECT_EQ(d.pedido, 100109);
        d.cmbMotivo->SetKeyValue(4);
        d.btnConfirmar->Click();
    });
    lista.B_Cancela->Click();
    EXPECT_EQ(trabalho.nomes, QStringList{QStringLiteral("TF_DigitacaoPedidoCancelamento")});
    EXPECT_EQ(Situacao(100109), QStringLiteral("C"));
    // The list is read again.
    ASSERT_TRUE(lista.MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 100109));
    // The table holds the letter C while the list shows a text for it, so this check fails if the
    // list kept the row it had read before the cancel.
    EXPECT_EQ(lista.MainTable.FieldByName(QStringLiteral("CONDICAO_PEDIDO")).AsString(), QStringLiteral("CANCELADO"));
}

// Each right is read where its action runs: revoked while the list stands on an order whose button it
// enabled, the action refuses with its warning and opens nothing.
TEST_F(Botoes, ARightRevokedWhileTheListStandsOnAnOrderIsRefusedAtTheAction)
{
    // Walks the list from the top and leaves the cursor on the first row that serves, which the
    // steps after it rely on. The predicate takes no argument because it reads the current row;
    // false means the end was reached.
    auto linha = [&](const std::function<bool()>& serve) {
        for (lista.MainTable.First(); !lista.MainTable.Eof(); lista.MainTable.Next())
            if (serve())
                return true;
        return false;
    };
    auto texto = [&](const char* campo) { return lista.MainTable.FieldByName(QString::fromLatin1(campo)).AsString(); };
    // An order of a contract is never changed from the list, whatever the rights.
    auto semContrato = [&] { return lista.MainTable.FieldByName(QStringLiteral("ID_CONTRATO")).IsNull(); };
    // Sets up the data the cases depend on: the shipping list case needs its feature switched on,
    // and the approved order case looks for a category that requires approval. The search in each
    // pass of the loop reads the rows again after this.
    sessao.sql(QStringLiteral("update karvo.config_karvo set gerar_romaneio_pedido = 1;"
                              "update karvo_ven.categoria_pedido set necessita_aprovacao = 1"));
    // Each case names the right's column, the kind of row it applies to, the button and the exact
    // warning. Two cases share B_Altera: the state of the order decides which right counts, so a
    // looser predicate could stop on a row that gives the other warning.
    const struct {
        const char* direito;
        std::function<bool()> pedido;
        TSpeedButton* botao;
        QString aviso;
    } casos[] = {
        {"cancelar_pedido", [&] { return texto("CONDICAO_PEDIDO") == QLatin1String("ABERTO"); }, lista.B_Cancela,
            "ATENÇÃO! Usuário sem permissão para cancelar pedido! Verifique as permissões do funcionário!"},
        {"alterar_pedidos", [&] { return texto("CONDICAO_PEDIDO") == QLatin1String("EXPEDIDO") && semContrato(); },
            lista.B_Altera,
            "ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!"},
        {"altera_pedido_aprovado",
            [&] {
                return semContrato() && texto("CONDICAO_PEDIDO") == QLatin1String("ABERTO")
                    && texto("MODO_EMBARQUE").toInt() == 0 && texto("CATG_NECESSITA_APROVACAO") == QLatin1String("S")
                    && texto("SITUACAO") == QLatin1String("A") && texto("SITUACAO_PED") == QLatin1String("Aprovado");
            },
            lista.B_Altera,
            "ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!"},
        {"permite_gerar_rom_tela_pedido", [&] { return texto("CONDICAO_PEDIDO") == QLatin1String("ABERTO"); },
            lista.B_Carregamento, "Atenção! Usuário sem permissão para gerar romaneio! Verifique!"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.direito);
        const QString direito = QString::fromLatin1(caso.direito);
        // First half of the setup: with the right granted, the search and the focus handler leave
        // the button enabled. Without this the click after the revocation would never reach the
        // action.
        sessao.sql(QStringLiteral("update karvo_rh.funcionario set %1 = 1 where username = '%2'")
                       .arg(direito, sessao.usuario()));
        lista.B_Localiza->Click();
        ASSERT_TRUE(linha(caso.pedido)) << "no order for the case in the demo data";
        // Called directly so the buttons are worked out for the row where linha stopped.
        lista.view_PedidoFocusedRecordChanged();
        const double pedido = lista.MainTable.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
        ASSERT_TRUE(caso.botao->Enabled());
        const QString antes = Situacao(static_cast<int>(pedido));

        // Nothing refreshes the list between this update and the click. The button is still
        // enabled from the earlier read, so the refusal has to come from the action itself.
        sessao.sql(QStringLiteral("update karvo_rh.funcionario set %1 = 0 where username = '%2'")
                       .arg(direito, sessao.usuario()));
        sessao.mensagens.clear();
        // Does no work on a form but still records its name and closes it, so a dialog opened by
        // mistake shows up in nomes instead of holding the test.
        test::NoModal trabalho([](TForm&) {});
        try {
            // An EAbort is accepted as a way to refuse; any other exception leaves the test as a
            // failure. The verdict comes from the messages, the forms and the stored situation.
            caso.botao->Click();
        } catch (const EAbort&) {
        }
        EXPECT_EQ(sessao.mensagens, QStringList{caso.aviso});
        EXPECT_TRUE(trabalho.nomes.isEmpty()) << trabalho.nomes.join(u' ').toStdString();
        EXPECT_EQ(Situacao(static_cast<int>(pedido)), antes);
        if (caso.botao == lista.B_Cancela) {
            EXPECT_FALSE(caso.botao->Enabled());
        }

        // Granted again, the next action on an order runs: no refusal stays from the last read.
        sessao.sql(QStringLiteral("update karvo_rh.funcionario set %1 = 1 where username = '%2'")
                       .arg(direito, sessao.usuario()));
        // The cursor has not been moved by the test, so this works out the buttons again for the
        // same order with the right back in place.
        lista.view_PedidoFocusedRecordChanged();
        ASSERT_TRUE(caso.botao->Enabled());
        sessao.mensagens.clear();
        int detalhes = 0;
        auto& telas = pedidos::Telas();
        const auto detalheAnterior = telas.DetalhePedido;
        // The detail screen is replaced by a counter. The previous function is put back before the
        // checks, since this one refers to the local detalhes and Telas() hands out a reference to
        // shared state.
        telas.DetalhePedido = [&](TF_DigitacaoPedido&, bool) { ++detalhes; };
        test::NoModal concedido([](TForm&) {});
        try {
            caso.botao->Click();
        } catch (const EAbort&) {
        }
        telas.DetalhePedido = detalheAnterior;
        EXPECT_FALSE(sessao.mensagens.contains(caso.aviso)) << sessao.mensagens.join(u'|').toStdString();
        // The action shows that it ran in one of two ways, through the counted detail screen or
        // through a modal form, so either is enough.
        EXPECT_TRUE(detalhes > 0 || !concedido.nomes.isEmpty()) << "the action did not run";
        // The forms were closed without being confirmed, so the order keeps its situation even
        // though the action was allowed.
        EXPECT_EQ(Situacao(static_cast<int>(pedido)), antes);
    }
}

// A feature right is read as the employee row stands at each call: revoked, granted again, for a column
// named in any case. The column goes into the statement, so anything but a plain name is refused before
// any SQL.
TEST_F(Botoes, TemDireitoReadsTheRowNowAndTakesOnlyAPlainColumnName)
{
    auto define = [&](int valor) {
        sessao.sql(QStringLiteral("update karvo_rh.funcionario set alterar_pedidos = %1 where username = '%2'")
                       .arg(valor)
                       .arg(sessao.usuario()));
    };
    // The values go 1, 0, 1 so that an answer remembered from an earlier call, granted or refused,
    // would fail one of the checks.
    define(1);
    EXPECT_TRUE(TemDireito(QStringLiteral("ALTERAR_PEDIDOS")));
    EXPECT_TRUE(TemDireito(QStringLiteral("alterar_pedidos")));
    define(0);
    EXPECT_FALSE(TemDireito(QStringLiteral("ALTERAR_PEDIDOS")));
    define(1);
    EXPECT_TRUE(TemDireito(QStringLiteral("ALTERAR_PEDIDOS"))) << "a right granted again is not refused";
    // Comes after the other checks because define finds the employee by username: from here on its
    // update would match no row.
    sessao.sql(
        QStringLiteral("update karvo_rh.funcionario set username = null where username = '%1'").arg(sessao.usuario()));
    EXPECT_FALSE(TemDireito(QStringLiteral("ALTERAR_PEDIDOS"))) << "no employee row";
    // These names cover stray blanks, a leading underscore, a schema prefix and pieces of SQL. The
    // final newline matters because a pattern ending in $ also matches just before one.
    for (const char* coluna : {"", "ALTERAR_PEDIDOS\n", "ALTERAR_PEDIDOS ", " ALTERAR_PEDIDOS",
             "1), 1) DIREITO FROM DUAL --", "ALTERAR_PEDIDOS)+MAX(CANCELAR_PEDIDO", "_X", "KARVO_RH.ALTERAR_PEDIDOS"}) {
        SCOPED_TRACE(coluna);
        try {
            TemDireito(QString::fromUtf8(coluna));
            ADD_FAILURE() << "a column that is no plain name was read";
        } catch (const Exception& e) {
            // The full message is compared, with the name exactly as it was passed, so an error
            // raised by the database for the same text would not pass for the refusal.
            EXPECT_EQ(e.Message(), QStringLiteral("Direito inválido: ") + QString::fromUtf8(coluna));
        }
    }
}

// Uses the operations the module connects, not a test double. An unreachable checkout must come
// back as answers that are shown, not as an exception, for the cancel to go on to the database.
TEST_F(Botoes, ACardOrderIsCancelledWhenTheCheckoutCannotBeReachedAndTheAnswersAreShown)
{
    // The order gets a card species, a link and an order number, so both the void and the deletion
    // of the link are tried.
    sessao.sql(QStringLiteral(
        "insert into karvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api) values"
        " (9911, 'CARTÃO LINK', 'CT', 1);"
        "update karvo_ven.pedido set id_especie_cobranca = 9911, id_link = 'LNK-77', order_number_link = 'ORD-77'"
        " where sequencial_pedido = 100113"));
    ASSERT_TRUE(lista.MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 100113));
    sessao.mensagens.clear();
    test::NoModal trabalho([&](TForm& f) {
        auto& d = dynamic_cast<TF_DigitacaoPedidoCancelamento&>(f);
        d.cmbMotivo->SetKeyValue(2);
        d.btnConfirmar->Click();
    });
    lista.B_Cancela->Click();
    EXPECT_EQ(Situacao(100113), QStringLiteral("C"));
    int cancela = 0, exclui = 0;
    for (const QString& m : sessao.mensagens) {
        // Compared by prefix because the text after the carriage return depends on how the
        // connection failed. The two prefixes also differ in the space before the parenthesis.
        cancela += m.startsWith(QStringLiteral("Erro cancelamento Cielo (CancelarTransacao) \r"));
        exclui += m.startsWith(QStringLiteral("Erro cancelamento Cielo(ExcluirLinkPagamento) \r"));
    }
    EXPECT_EQ(cancela, 1) << sessao.mensagens.join(u'|').toStdString();
    EXPECT_EQ(exclui, 1);
}

TEST_F(Botoes, StockButtonOpensTheBalanceOfTheQuickSearchsRegion)
{
    // Moves the sale day to today and recalculates its sold quantities, so the balance asked for
    // today has rows to show.
    sessao.sql(QStringLiteral(
        "update karvo_ven.disponibilidade_venda set data = current_date where id_disponibilidade_venda = 1;"
        "call karvo_ven.pkg_disponibilidade__recalcula_vendido(1, current_date)"));
    lista.ComboPeriodo->SetItemIndex(pedidos::kPersonalizado);
    lista.Data->SetDate(DateOf(DataHoraServidor()).ToQDate());
    // The region is passed through the quick search: the field selects what is searched and the
    // text 801 gives the region whose balance opens.
    lista.ComboCampo->SetItemIndex(pedidos::kRegiaoVenda);
    lista.Word_Search->SetText(QStringLiteral("801"));
    // Starts at -1, which is also the value for a dialog without a query, so neither a missing
    // dialog nor a missing query is confused with an empty result of 0.
    int linhas = -1;
    test::NoModal trabalho([&](TForm& f) {
        auto& d = dynamic_cast<TF_DigitacaoPedidoConsultaSaldo&>(f);
        linhas = d.Consulta() ? d.Consulta()->RecordCount() : -1;
    });
    lista.B_Pesquisa_Principal->Click();
    EXPECT_EQ(trabalho.nomes, QStringList{QStringLiteral("TF_DigitacaoPedidoConsultaSaldo")});
    EXPECT_EQ(linhas, 3);
}

// Tab goes through the filters row by row, then the group boxes column by column, the grid and the buttons
// under it, and comes back to the company (the period is custom here, so its two dates are shown).
TEST_F(Botoes, TabWalksTheListInTheOrderOfTheScreen)
{
    QApplication::setActiveWindow(&lista);
    // Keyboard focus needs an active window; without this wait focusWidget() could still be null
    // in the first pass.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    lista.ComboEmpresa->setFocus();
    // ComboEmpresa stands at both ends, so the last comparison proves that Tab wraps around and
    // does not stop at the export button.
    const QStringList esperada = QStringLiteral(
        "ComboEmpresa ComboTipoData ComboPeriodo Data DataFinal ComboCampo ComboOperador Word_Search "
        "cb_somente_aguardando_liberacao ckbProducaoSobEncomenda ckbProducaoSobEncomendaPlanejamento "
        "ckbProducaoSobEncomendaProduzindo ckbProducaoSobEncomendaFinalizado ckbProducaoSobEncomendaEstoque "
        "cbSituacoes cbIncompletos cbPendentes cbAprovados cbEmExpedicao cbFaturados cbCancelados cbReprovados "
        "cbExpedidos grd_Pedido b_SelecionarTodos b_DesmarcarTodos b_InverterSelecao b_Expandir b_Retrair "
        "btnExportaExcel ComboEmpresa")
                                     .split(u' ');
    QStringList ordem;
    for (qsizetype i = 0; i < esperada.size(); ++i) {
        // The name is recorded before Tab is pressed, so entry i is the widget reached after i
        // tabs. If the focus is lost, the test stops and prints the names gathered so far.
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr) << "after " << ordem.join(u' ').toStdString();
        ordem << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
    }
    EXPECT_EQ(ordem, esperada);
}

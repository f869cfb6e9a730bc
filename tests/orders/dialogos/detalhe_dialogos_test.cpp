// The order detail's small dialogs (card history, release reason) and the credit-limit requests, list and
// detail, on the demo plant.
#include "orders/comum/consulta.h"
#include "orders/credit_requests/solicitacao_limite.h"
#include "orders/payment_history/historico_pagamento.h"
#include "platform/grid/view.h"
#include "tests/orders/dialogos/apoio.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

class Dialogos : public ::testing::Test {
protected:
    void SetUp() override { test::Aplicacao(); }
    test::SessaoDePedidos sessao;
};

// Collects one column as the user sees it: DisplayText gives the formatted or decoded text, such
// as "539,00" for 539. The walk leaves the dataset at its end, so a caller that needs a certain
// row must position it again afterwards.
QStringList Coluna(TDataSet& ds, const char* campo)
{
    QStringList valores;
    for (ds.First(); !ds.Eof(); ds.Next())
        valores << ds.FieldByName(QString::fromLatin1(campo)).DisplayText();
    return valores;
}

} // namespace

TEST_F(Dialogos, CardHistoryDecodesOperationsStatusesAndReasonsInDateOrder)
{
    // The rows go in at 11, 9 and 10 o'clock, so reading them back in insertion order would give
    // C, A, P and fail the checks below, which expect A, P, C.
    sessao.sql(QStringLiteral(
        "insert into karvo_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao,"
        " data, data_evento, valor, status, motivo) values"
        " (95003, 100113, 'C', current_date + interval '11 hours', null, 539, 5, null),"
        " (95001, 100113, 'A', current_date + interval '9 hours', current_date + interval '9 hours 2 minutes', 539, 7, "
        "'00'),"
        " (95002, 100113, 'P', current_date + interval '10 hours', null, 539, 9, '51')"));
    TF_HistoricoTransacaoPagamento h;
    h.SetSequencialPedido(100113);
    h.Show();
    TQuery& q = h.Q_HistoricoTransacaoPagamento;
    EXPECT_EQ(Coluna(q, "OPERACAO"),
        (QStringList{QStringLiteral("Pré-Autorização Crédito"), QStringLiteral("Consulta Pré-Autorização"),
            QStringLiteral("Cancelamento")}));
    // In date order the codes are 7, 9 and 5.
    EXPECT_EQ(Coluna(q, "STATUS"),
        (QStringList{QStringLiteral("Autorizado"), QStringLiteral("Chargeback"), QStringLiteral("Cancelado")}));
    // The codes '00' and '51' become sentences. The cancellation has a null motivo, and QString()
    // compares equal to an empty text, so that cell has to stay blank.
    EXPECT_EQ(Coluna(q, "MOTIVO"),
        (QStringList{
            QStringLiteral("Transação autorizada com sucesso."), QStringLiteral("Saldo insuficiente."), QString()}));
    EXPECT_EQ(Coluna(q, "VALOR"),
        (QStringList{QStringLiteral("539,00"), QStringLiteral("539,00"), QStringLiteral("539,00")}));
    EXPECT_EQ(h.cxGridTransacao->view()->source()->rowCount(), 3);
    h.resize(1000, 300);
    // Only a failed save fails the test; the picture itself is for looking at and is compared with
    // nothing.
    EXPECT_TRUE(h.grab().save(test::PastaDeSaida() + QStringLiteral("/historico_transacao.png")));
    h.Hide();

    // An order without card transactions shows an empty grid, through the detail's entry too.
    test::NoModal trabalho([](TForm& f) {
        // The cast to a reference throws std::bad_cast if some other form was opened.
        auto& vazio = dynamic_cast<TF_HistoricoTransacaoPagamento&>(f);
        EXPECT_TRUE(vazio.Q_HistoricoTransacaoPagamento.IsEmpty());
    });
    pedidos::MostraHistoricoTransacaoPagamento(nullptr, 100101);
    // The expectation inside the callback counts only if the callback ran; the recorded name shows
    // that exactly one dialog was opened, and which.
    EXPECT_EQ(trabalho.nomes, QStringList{QStringLiteral("TF_HistoricoTransacaoPagamento")});
}

TEST_F(Dialogos, ReleaseReasonNeedsTextOkConfirmsAndEscOrCancelDoNot)
{
    TF_MotivoSintegra d;
    d.Show();
    d.B_Sair->Click(); // "&Ok" on an empty memo
    EXPECT_EQ(sessao.mensagens.last(), QStringLiteral("Informe um Motivo!"));
    EXPECT_FALSE(d.ok);
    // A refused "&Ok" leaves the dialog open, so the user can still type a reason.
    EXPECT_TRUE(d.Showing());

    // Esc cancels, also with a reason typed.
    d.Memo1->SetText(QStringLiteral("Cliente regularizado na SEFAZ"));
    QTest::keyClick(&d, Qt::Key_Escape);
    // Lets a close that is still queued take effect before Showing is read.
    forms::ProcessMessages();
    EXPECT_FALSE(d.Showing());
    EXPECT_FALSE(d.ok);

    // Blanks are a reason; "&Ok" confirms it.
    d.Show();
    EXPECT_FALSE(d.ok);
    // Only a text of length zero is refused: three blanks pass, so the check must not trim.
    d.Memo1->SetText(QStringLiteral("   "));
    d.B_Sair->Click();
    EXPECT_TRUE(d.ok);
    EXPECT_FALSE(d.Showing());

    // Through the detail's entry: the confirmed text, or nothing after "&Cancelar".
    {
        // The braces end this NoModal before the next one is constructed, so two callbacks never
        // overlap.
        test::NoModal trabalho([](TForm& f) {
            auto& m = dynamic_cast<TF_MotivoSintegra&>(f);
            // The global points to the dialog while it is open and is null again once the calls
            // have returned, as checked further down.
            EXPECT_EQ(F_MotivoSintegra, &m);
            m.Memo1->SetText(QStringLiteral("Liberado pelo gerente"));
            m.B_Sair->Click();
        });
        EXPECT_EQ(
            pedidos::PedeMotivoLiberacao(nullptr), std::optional<QString>(QStringLiteral("Liberado pelo gerente")));
    }
    {
        test::NoModal trabalho([](TForm& f) {
            auto& m = dynamic_cast<TF_MotivoSintegra&>(f);
            m.Memo1->SetText(QStringLiteral("Liberado"));
            m.SpeedButton1->Click();
        });
        // Cancelling gives no value at all, even with "Liberado" typed, so a caller can tell it
        // from a confirmed text.
        EXPECT_EQ(pedidos::PedeMotivoLiberacao(nullptr), std::nullopt);
    }
    EXPECT_EQ(F_MotivoSintegra, nullptr);

    // The detail form's call.
    test::NoModal trabalho([](TForm& f) {
        auto& m = dynamic_cast<TF_MotivoSintegra&>(f);
        m.Memo1->SetText(QStringLiteral("Cadastro conferido"));
        m.B_Sair->Click();
    });
    EXPECT_EQ(pedidos::PedeMotivoLiberacao(nullptr), std::optional<QString>(QStringLiteral("Cadastro conferido")));
}

TEST_F(Dialogos, CreditRequestsOfThePeriodWithTheWholeLastDayAndTheNextMidnight)
{
    // The two requests lie on either side of the period's upper bound. With today as the last day,
    // 91 at exactly the next midnight is still listed, while 92, one second later, is not.
    sessao.sql(
        QStringLiteral("insert into karvo_ven.permissao_analise_credito (codigo_empresa, usuario, solicitar_credito) "
                       "values (1, '%1', 1);"
                       "insert into karvo_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario,"
                       " valor_solicitado, motivo, situacao, origem) values"
                       " (91, 30001, current_date + 1, 'ANA', 1000, 'meia-noite', 'P', 'FC'),"
                       " (92, 30001, current_date + 1 + interval '1 second', 'ANA', 1000, 'depois', 'P', 'PW')")
            .arg(sessao.usuario()));
    TF_Solicita_Alteracao_Limite_Credito lista;
    // The start date is counted from the server's clock, the same one that current_date uses in
    // the insert, so the test does not depend on the local date. It is set before Show, which does
    // the first search.
    lista.edtDataInicial->SetDate(DateOf(DataHoraServidor()).ToQDate().addDays(-3));
    lista.Show();
    // No message means that both conditions for using the list hold: the user's flag, inserted
    // above, and the company's switch.
    EXPECT_TRUE(sessao.mensagens.isEmpty());
    EXPECT_EQ(Coluna(lista.MainTable, "ID_LIMITE_SOLICITACAO"),
        (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("91")}));
    EXPECT_EQ(Coluna(lista.MainTable, "INFO_SITUACAO"),
        (QStringList{QStringLiteral("Aprovada"), QStringLiteral("Pendente"), QStringLiteral("Em Avaliação"),
            QStringLiteral("Pendente")}));
    // The last entry is request 91, whose origem 'FC' reads "Perfil Cliente".
    EXPECT_EQ(Coluna(lista.MainTable, "ORIGEM_SOLICITACAO"),
        (QStringList{QStringLiteral("Manual"), QStringLiteral("Pedido Desktop"), QStringLiteral("Telemarketing"),
            QStringLiteral("Perfil Cliente")}));
    EXPECT_EQ(Coluna(lista.MainTable, "VALOR_SOLICITADO").first(), QStringLiteral("80.000,00"));

    // One customer only; an unknown one is refused and emptied.
    lista.edtCliente->SetValue(30001);
    lista.B_Localiza->Click();
    // Request 91 and one of the demo plant's own; 92 is also this customer's but stays outside the
    // period.
    EXPECT_EQ(lista.MainTable.RecordCount(), 2);
    EXPECT_EQ(lista.lblCliente->Caption(), QStringLiteral("SUPERMERCADOS BOA COMPRA LTDA"));
    lista.edtCliente->SetValue(99999);
    // Setting the value from code does not move the focus, so the exit handler that looks the
    // customer up is called directly.
    lista.edtClienteExit();
    EXPECT_EQ(sessao.mensagens.last(), QStringLiteral("Cliente não Cadastrado no Sistema!"));
    EXPECT_EQ(lista.edtCliente->Value(), 0);
    EXPECT_EQ(lista.lblCliente->Caption(), QStringLiteral("< Todos >"));
    lista.resize(1200, 400);
    EXPECT_TRUE(lista.grab().save(test::PastaDeSaida() + QStringLiteral("/solicitacao_limite.png")));
    lista.Hide();
}

TEST_F(Dialogos, CreditRequestsNeedTheCompanysSwitchAndTheUsersFlag)
{
    // `preparo` is SQL in which %1 becomes the session's user; `mensagem` is the refusal it must
    // lead to.
    struct Caso {
        const char* preparo;
        QString mensagem;
    };
    // The cases share one session and run in this order. The first leaves the user without a row;
    // the second inserts one with the flag set, so the company's switch is then the only reason
    // left to refuse.
    const Caso casos[] = {
        {"delete from karvo_ven.permissao_analise_credito where usuario = '%1'", // no row: the flag counts as 0
            QStringLiteral(
                "Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique "
                "em Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito.")},
        {"insert into karvo_ven.permissao_analise_credito (codigo_empresa, usuario, solicitar_credito) values (1, "
         "'%1', 1);"
         "update karvo_ven.parametros set ativar_controle_anali_credito = 0 where codigo_empresa = 1",
            QStringLiteral(
                "Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de "
                "Análise de Crédito\" estiver marcado. Por favor, verifique!")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.preparo);
        sessao.sql(QString::fromLatin1(c.preparo).arg(sessao.usuario()));
        TF_Solicita_Alteracao_Limite_Credito lista;
        lista.Show();
        EXPECT_EQ(sessao.mensagens.last(), c.mensagem);
        EXPECT_TRUE(lista.MainTable.Active()); // the requests were read before the check
        // The form is checked as closed only after pending messages have run, since a close asked
        // for during Show may still be queued.
        forms::ProcessMessages();
        EXPECT_FALSE(lista.Showing());
    }
}

TEST_F(Dialogos, ARequestFromTheOrderHasItsCustomerFixedAndSavesWithoutTheList)
{
    // Runs inside SolicitaLimiteCreditoDoPedido below, while the detail is open; B_Grava at its
    // end saves the request.
    test::NoModal trabalho([&](TForm& f) {
        auto& d = dynamic_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(f);
        EXPECT_FALSE(d.DBE_Codigo->Enabled());
        EXPECT_FALSE(d.B_ProcuraCliente->Enabled());
        EXPECT_EQ(d.DBT_RazaoSocial->Caption(), QStringLiteral("SUPERMERCADOS BOA COMPRA LTDA"));
        EXPECT_EQ(d.LBL_CNPJ->Caption(), QStringLiteral("CNPJ "));
        EXPECT_EQ(d.LBL_RazaoSocial->Caption(), QStringLiteral("Razão Social "));
        EXPECT_EQ(d.MascaraDocumento, QStringLiteral("99.999.999/9999-99;0;_"));
        // The head office's limit per order shows in the network column.
        EXPECT_TRUE(d.ValoresRede[4]->isVisibleTo(&d));
        // Customer 30006 has 30001 as its head office, and this is the limit per order of 30001.
        EXPECT_EQ(d.ValoresRede[4]->Caption(), QStringLiteral("20.000,00"));
        EXPECT_EQ(d.DBT_Situacao->Caption(), QStringLiteral("Pendente"));
        d.MainTable->FieldByName(QStringLiteral("VALOR_SOLICITADO")).SetAsFloat(25000);
        d.MainTable->FieldByName(QStringLiteral("MOTIVO")).SetAsString(QStringLiteral("Abertura de nova loja"));
        EXPECT_TRUE(d.grab().save(test::PastaDeSaida() + QStringLiteral("/solicitacao_limite_detalhe.png")));
        d.B_Grava->Click();
    });
    pedidos::SolicitaLimiteCreditoDoPedido(nullptr, 30006);
    // Stops here if the detail did not open, since there would then be no saved row to read.
    ASSERT_EQ(trabalho.nomes, QStringList{QStringLiteral("TF_Solicita_Alteracao_Limite_Credito_Detalhe")});
    // The demo plant holds requests 1 to 3, so the new one gets 4. Joining the columns with ||
    // checks them in one go, and a null in one of them makes the whole text null and fails the
    // comparison.
    EXPECT_EQ(sessao
                  .valor(QStringLiteral("select codigo_cliente || '/' || origem || '/' || situacao || '/' || usuario"
                                        " || '/' || valor_solicitado || '/' || motivo from karvo_fin.limite_solicitacao"
                                        " where id_limite_solicitacao = 4"))
                  .toString(),
        QStringLiteral("30006/PD/P/%1/25000/Abertura de nova loja").arg(sessao.usuario()));
}

TEST_F(Dialogos, TheNetworksOrderLimitIsThatOfTheHeadOfficeOfTheLowestCode)
{
    // The Trindade branch (30009) is given the head office's CNPJ as well, with a limit of its own.
    sessao.sql(QStringLiteral(
        "update karvo_fin.cliente set cgc = '11.223.344/0001-86', limite_pedido = 777 where codigo_cliente = 30009"));
    // Opens a new query for each customer, with the parameter set before Abre. Exactly one row
    // must come back even though two customers now carry the head office's CNPJ; a plain join on
    // it would return two for 30006.
    auto rede = [](int cliente) {
        pedidos::Consulta q(pedidos::SqlSituacaoCliente());
        q.Com(QStringLiteral("CODIGO_CLIENTE"), cliente).Abre();
        EXPECT_EQ(q.RecordCount(), 1);
        return q.FieldByName(QStringLiteral("VALOR_LIMITE_PEDIDO_REDE")).AsFloat();
    };
    EXPECT_DOUBLE_EQ(rede(30006), 20000); // 30001 comes before 30009
    // With itself left out, the only other holder of that CNPJ is 30009, hence 777.
    EXPECT_DOUBLE_EQ(rede(30001), 777);   // a customer is not its own network
    EXPECT_DOUBLE_EQ(rede(30007), 0);     // no head office
}

TEST_F(Dialogos, AnApprovedRequestOpensReadOnlyAndTheNextOneIsEditableAgain)
{
    // Prepares both openings: customer 30002 becomes a natural person, which gives the "CPF" and
    // "Nome" captions for request 2, and request 1 moves to 30007, which has no head office, so
    // its network column is hidden.
    sessao.sql(
        QStringLiteral("insert into karvo_ven.permissao_analise_credito (codigo_empresa, usuario, solicitar_credito) "
                       "values (1, '%1', 1);"
                       "update karvo_fin.cliente set tipo_pessoa = 'F' where codigo_cliente = 30002;"
                       "update karvo_fin.limite_solicitacao set codigo_cliente = 30007 where id_limite_solicitacao = 1")
            .arg(sessao.usuario()));
    TF_Solicita_Alteracao_Limite_Credito lista;
    lista.edtDataInicial->SetDate(DateOf(DataHoraServidor()).ToQDate().addDays(-3));
    lista.Show();
    // Both openings go through this one detail form, so whatever the approved request disables
    // must be enabled again for the pending one.
    auto* detalhe = lista.F_Solicita_Alteracao_Limite_Credito_Detalhe;
    // B_Altera opens the row the list stands on, so the cursor has to be on the approved request
    // first.
    ASSERT_TRUE(lista.MainTable.Locate(QStringLiteral("ID_LIMITE_SOLICITACAO"), 1));
    {
        test::NoModal trabalho([&](TForm&) {
            EXPECT_FALSE(detalhe->DBE_LimiteSolicitado->Enabled());
            EXPECT_FALSE(detalhe->DBM_Motivo->Enabled());
            EXPECT_FALSE(detalhe->B_Grava->Enabled());
            EXPECT_FALSE(detalhe->DBE_Codigo->Enabled());
            EXPECT_FALSE(detalhe->ValoresRede[0]->isVisibleTo(detalhe)); // a customer without a head office
        });
        lista.B_Altera->Click();
    }
    ASSERT_TRUE(lista.MainTable.Locate(QStringLiteral("ID_LIMITE_SOLICITACAO"), 2));
    {
        test::NoModal trabalho([&](TForm&) {
            EXPECT_TRUE(detalhe->DBE_LimiteSolicitado->Enabled());
            EXPECT_TRUE(detalhe->DBM_Motivo->Enabled());
            EXPECT_TRUE(detalhe->B_Grava->Enabled());
            EXPECT_EQ(detalhe->LBL_CNPJ->Caption(), QStringLiteral("CPF "));
            EXPECT_EQ(detalhe->LBL_RazaoSocial->Caption(), QStringLiteral("Nome "));
            // One character over the limit of 128. The save throws and the dialog stays usable, so
            // the shorter reason is saved in the same opening.
            detalhe->MainTable->FieldByName(QStringLiteral("MOTIVO")).SetAsString(QString(129, u'x'));
            EXPECT_ANY_THROW(detalhe->B_Grava->Click());
            detalhe->MainTable->FieldByName(QStringLiteral("MOTIVO")).SetAsString(QStringLiteral("Loja nova"));
            detalhe->B_Grava->Click();
        });
        lista.B_Altera->Click();
    }
    // Still the last message, so the successful save after it added none.
    EXPECT_EQ(sessao.mensagens.last(), QStringLiteral("O motivo deve ter no máximo 128 caracteres."));
    EXPECT_EQ(
        sessao.valor(QStringLiteral("select motivo from karvo_fin.limite_solicitacao where id_limite_solicitacao = 2"))
            .toString(),
        QStringLiteral("Loja nova"));

    // Approved requests stay deletable.
    ASSERT_TRUE(lista.MainTable.Locate(QStringLiteral("ID_LIMITE_SOLICITACAO"), 1));
    // The answer is queued before the click, because the deletion asks for confirmation while
    // B_Exclui is being handled.
    sessao.responde({mrYes});
    lista.B_Exclui->Click();
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_fin.limite_solicitacao where id_limite_solicitacao = 1")), 0);
    lista.Hide();
}

// The release list and its detail through their classes: a release typed by a clerk, the checks before a post,
// and the mended second range check on a refreshed previous price.
#include "orders/release/liberacao_detalhe.h"
#include "orders/release/liberacao_preco.h"
#include "shell/banco.h"
#include "tests/orders/liberacao/ambiente.h"

#include <gtest/gtest.h>

using namespace karvo;

namespace {

const QString kForaDe763 = QStringLiteral("Usuário não tem permissão de liberação de preço de 7,63%");

QString Pasta()
{
    const QByteArray p = qgetenv("KARVO_SCREENSHOTS");
    return p.isEmpty() ? QString() : QString::fromLocal8Bit(p) + u'/';
}

} // namespace

TEST(ListaLiberacao, AClerkTypesAReleaseThatTheRangesRefuseUntilTheUserMayGoOutsideThem)
{
    test::AmbienteLiberacao amb;
    amb.faixa("0", "5");
    amb.permiteForaDaFaixa(false);
    test::Clerk clerk;
    TF_LiberacaoPreco lista;
    lista.resize(940, 520);
    clerk.show(lista);
    ASSERT_EQ(lista.MainTable.RecordCount(), 3); // the company's demo releases
    EXPECT_EQ(lista.MainTable.FieldByName(QStringLiteral("ID_LIBERACAO_PRECO")).AsInteger(), 3);
    EXPECT_EQ(lista.MainTable.FieldByName(QStringLiteral("Preço Liberado")).DisplayText(), QStringLiteral("40,0000"));
    EXPECT_TRUE(lista.B_Altera->Enabled());
    if (!Pasta().isEmpty())
        lista.grab().save(Pasta() + QStringLiteral("lista_liberacao.png"));

    clerk.expectForm(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm& f) {
        auto& d = static_cast<TF_LiberacaoPrecoDetalhe&>(f);
        EXPECT_TRUE(d.DBEdit3->Focused());
        EXPECT_EQ(d.DBText7->Caption(), amb.sessao.usuario());
        clerk.type(*d.DBEdit3, QStringLiteral("2101"));
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(d.DBText3->Caption(), QStringLiteral("MARCOS REPRESENTAÇÕES"));
        EXPECT_TRUE(d.DBEdit1->Focused());
        clerk.type(*d.DBEdit1, QStringLiteral("2001"));
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(d.DBText1->Caption(), QStringLiteral("BOA COMPRA CENTRO"));
        // The customer's agreement of the company shows.
        EXPECT_TRUE(d.gbAcordoComercial->Visible());
        clerk.type(*d.DBEdit5, QStringLiteral("26"));
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(d.DBText5->Caption(), QStringLiteral("TABELA PROMOCIONAL DE NATAL"));
        // A table of one price for every condition locks the condition.
        EXPECT_TRUE(d.DBEdit6->ReadOnly());
        EXPECT_FALSE(d.SpeedButton4->Enabled());
        clerk.type(*d.DBEdit2, QStringLiteral("7004"));
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(d.DBText2->Caption(), QStringLiteral("COSTELA BOVINA EM TIRAS CONGELADA"));
        EXPECT_EQ(d.DBText4->Caption(), QStringLiteral("24,9000"));
        d.DBEdit4->SetFocus();
        clerk.type(*d.DBEdit4, QStringLiteral("23"));
        if (!Pasta().isEmpty())
            d.grab().save(Pasta() + QStringLiteral("detalhe_liberacao.png"));
        // 1.90 off 24.90 is 7.63 %: the detail warns on leaving the price, the list refuses the save.
        clerk.expectMessage(kForaDe763).expectMessage(kForaDe763);
        EXPECT_THROW(d.B_Grava->Click(), EAbort);
        EXPECT_EQ(lista.MainTable.State(), TDataSetState::dsInsert);
        EXPECT_EQ(amb.sessao.conta(QStringLiteral("karvo_ven.liberacao_preco")), 3);
        amb.permiteForaDaFaixa(true);
        d.B_Grava->Click();
    });
    lista.B_Novo->Click();
    clerk.verify();

    EXPECT_EQ(amb.sessao.conta(QStringLiteral("karvo_ven.liberacao_preco")), 4);
    const QString nova = QStringLiteral(" from karvo_ven.liberacao_preco where sequencial_produto = 5004"
                                        " and sequencial_tabela_preco = 1207");
    EXPECT_EQ(amb.valor(QStringLiteral("select preco_anterior") + nova).toDouble(), 24.90);
    EXPECT_EQ(amb.valor(QStringLiteral("select preco_liberado") + nova).toDouble(), 23.00);
    EXPECT_EQ(amb.valor(QStringLiteral("select liberado_preco_fora_alcada") + nova).toInt(), 1);
    EXPECT_EQ(amb.valor(QStringLiteral("select usuario") + nova).toString(), amb.sessao.usuario());
    EXPECT_TRUE(amb.valor(QStringLiteral("select sequencial_condicao_pagamento") + nova).isNull());
    EXPECT_EQ(
        amb.valor(QStringLiteral("select count(*)") + nova + QStringLiteral(" and data_vencimento = trunc(sysdate)"))
            .toInt(),
        1);
}

TEST(ListaLiberacao, ChecksBeforeAPost)
{
    test::AmbienteLiberacao amb;
    amb.faixa("0", "5");
    amb.permiteForaDaFaixa(false);
    TF_LiberacaoPreco lista;
    lista.SelecionaEmpresa(1);
    lista.B_LocalizaClick();
    TQuery& t = lista.MainTable;
    auto campo = [&](const char16_t* nome) -> TField& { return t.FieldByName(QString::fromUtf16(nome)); };
    auto nova = [&](double tabela, const char* numero, double produto, const char* anterior, const char* liberado) {
        t.Insert();
        campo(u"CODIGO_CLIENTE").SetAsInteger(30001);
        campo(u"CODIGO_ENTIDADE_CLIENTE").SetAsInteger(2001);
        campo(u"CODIGO_REPRESENTANTE").SetAsInteger(40001);
        campo(u"CODIGO_ENTIDADE_REPRESENTANTE").SetAsInteger(2101);
        campo(u"SEQUENCIAL_TABELA_PRECO").SetAsFloat(tabela);
        campo(u"Número Tabela").SetAsString(QString::fromLatin1(numero));
        campo(u"SEQUENCIAL_PRODUTO").SetAsFloat(produto);
        campo(u"Preço Anterior").SetAsString(QString::fromLatin1(anterior));
        campo(u"Preço Liberado").SetAsString(QString::fromLatin1(liberado));
    };
    amb.sessao.mensagens.clear();

    // The previous price typed is stale: the table holds 24.90, and 23.00 is 7.63 % off it. The rule runs
    // again on the refreshed price and refuses.
    nova(1207, "26", 5004, "23", "23");
    EXPECT_EQ(campo(u"CODIGO_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(campo(u"Usuário Liberação").AsString(), amb.sessao.usuario());
    EXPECT_THROW(t.Post(), EAbort);
    EXPECT_EQ(amb.sessao.mensagens, QStringList{kForaDe763});
    EXPECT_EQ(campo(u"Preço Anterior").AsString(), QStringLiteral("24,9"));
    EXPECT_EQ(t.State(), TDataSetState::dsInsert);
    t.Cancel();

    // A table of one price for every condition is saved without one; inside the range the login is recorded.
    amb.sessao.mensagens.clear();
    nova(1207, "26", 5004, "24.90", "24");
    campo(u"SEQUENCIAL_CONDICAO_PAGAMENTO").SetAsInteger(1102);
    campo(u"Usuário Liberação").SetAsString(QStringLiteral("OUTRO"));
    t.Post();
    EXPECT_TRUE(amb.sessao.mensagens.isEmpty());
    EXPECT_TRUE(campo(u"SEQUENCIAL_CONDICAO_PAGAMENTO").IsNull());
    EXPECT_EQ(campo(u"Usuário Liberação").AsString(), amb.sessao.usuario());
    EXPECT_EQ(campo(u"LIBERADO_PRECO_FORA_ALCADA").AsInteger(), 0);
    t.CancelUpdates();

    // A table that varies by the quantity sold needs the planned quantity, even inside the ranges.
    nova(1204, "24", 5001, "69.90", "69.90");
    campo(u"VARIACAO_UNIDADE_VENDIDA").SetAsInteger(1);
    EXPECT_THROW(t.Post(), EAbort);
    EXPECT_EQ(amb.sessao.mensagens.last(),
        QStringLiteral("A Tabela de Preço informada exige que seja informado a "
                       "Quantidade Prevista. Por favor verifique."));
    // With 200 kg the table's second band takes 0.50 off the list price.
    campo(u"PESO_MINIMO_LIBERACAO").SetAsInteger(200);
    t.Post();
    EXPECT_EQ(campo(u"Preço Anterior").AsString(), QStringLiteral("69,4"));
    t.CancelUpdates();

    // A condition the table does not take; a missing table; a missing product; an inactive customer.
    nova(1202, "22", 5001, "73.40", "73.40");
    campo(u"SEQUENCIAL_CONDICAO_PAGAMENTO").SetAsInteger(1104);
    EXPECT_THROW(t.Post(), EAbort);
    EXPECT_EQ(amb.sessao.mensagens.last(),
        QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"));
    campo(u"SEQUENCIAL_CONDICAO_PAGAMENTO").SetAsInteger(1102);
    campo(u"Número Tabela").SetAsString(QStringLiteral("99"));
    EXPECT_THROW(t.Post(), EAbort);
    EXPECT_EQ(amb.sessao.mensagens.last(),
        QStringLiteral("Tabela de Preço não existente ou não permitida para a empresa selecionada! "));
    campo(u"SEQUENCIAL_PRODUTO").Clear();
    EXPECT_THROW(t.Post(), EAbort);
    EXPECT_EQ(amb.sessao.mensagens.last(), QStringLiteral("Não foi informado o produto. Por favor, verifique!"));
    campo(u"CODIGO_ENTIDADE_CLIENTE").SetAsInteger(2008); // TROPEIRO GRILL is inactive
    EXPECT_THROW(t.Post(), EAbort);
    EXPECT_EQ(amb.sessao.mensagens.last(),
        QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. "
                       "Verificar o Cadastro de Entidades! "));
    t.Cancel();
    EXPECT_EQ(amb.sessao.conta(QStringLiteral("karvo_ven.liberacao_preco")), 3);

    // A change that keeps product and table keeps its previous price, even one the table no longer has.
    amb.sessao.sql(
        QStringLiteral("update karvo_ven.liberacao_preco set preco_anterior = 13.00 where id_liberacao_preco = 2"));
    lista.B_LocalizaClick();
    ASSERT_TRUE(t.Locate(QStringLiteral("ID_LIBERACAO_PRECO"), 2));
    t.Edit();
    campo(u"Preço Liberado").SetAsString(QStringLiteral("12.50"));
    t.Post();
    t.ApplyUpdates();
    t.CommitUpdates();
    EXPECT_EQ(
        amb.valor(QStringLiteral("select preco_anterior from karvo_ven.liberacao_preco where id_liberacao_preco = 2"))
            .toDouble(),
        13.00);
    EXPECT_EQ(
        amb.valor(QStringLiteral("select preco_liberado from karvo_ven.liberacao_preco where id_liberacao_preco = 2"))
            .toDouble(),
        12.50);
}

TEST(ListaLiberacao, TheDetailProposesTheCustomersTableAndLocksAnItemsReleaseOnTheList)
{
    test::AmbienteLiberacao amb;
    test::Clerk clerk;
    TF_LiberacaoPreco lista;
    clerk.show(lista);

    // ATACADISTA CENTRO-OESTE has its default table of the wholesale kind, priced by condition: the table is
    // proposed once agent and customer are both typed, and no condition of the customer's situation fits it.
    clerk.expectForm(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm& f) {
        auto& d = static_cast<TF_LiberacaoPrecoDetalhe&>(f);
        TQuery& t = lista.MainTable;
        t.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).SetAsInteger(2004);
        d.DBEdit1Exit();
        EXPECT_TRUE(t.FieldByName(QStringLiteral("Número Tabela")).IsNull()); // no agent yet
        t.FieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).SetAsInteger(2102);
        d.DBEdit3Exit();
        EXPECT_EQ(t.FieldByName(QStringLiteral("Número Tabela")).AsString(), QStringLiteral("23"));
        EXPECT_EQ(d.DBText5->Caption(), QStringLiteral("TABELA ATACADO"));
        EXPECT_TRUE(t.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).IsNull());
        clerk.expectMessage(QStringLiteral("Deseja gravar o registro?"), mrNo);
        d.B_Sair->Click();
    });
    lista.B_Novo->Click();
    clerk.verify();

    // A release made for an order item opens read-only while the list is on screen.
    amb.sessao.sql(
        QStringLiteral("update karvo_ven.liberacao_preco set sequencial_item_pedido = 1 where id_liberacao_preco = 2"));
    lista.B_LocalizaClick();
    ASSERT_TRUE(lista.MainTable.Locate(QStringLiteral("ID_LIBERACAO_PRECO"), 2));
    clerk.expectForm(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm& f) {
        auto& d = static_cast<TF_LiberacaoPrecoDetalhe&>(f);
        EXPECT_FALSE(d.Panel1->Enabled());
        EXPECT_FALSE(d.Panel2->Enabled());
        EXPECT_FALSE(d.Panel3->Enabled());
        EXPECT_TRUE(d.DBEdit3->ReadOnly());
        d.B_Sair->Click();
    });
    lista.B_Altera->Click();
    clerk.verify();
}

// The release sheet through its class: the header's chain of lookups, rows saved by the block (inside the
// envelope of the login's ranges, a second save updating the first, price 0 writing nothing, "Rede" without a
// quantity), a refused row kept for correction, a pending row saved before the keys change, and deletion.
#include "orders/release/planilha_liberacao.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "shell/pesquisa.h"
#include "tests/orders/liberacao/ambiente.h"

#include <gtest/gtest.h>

using namespace karvo;

namespace {

struct Planilha {
    test::AmbienteLiberacao amb;
    std::unique_ptr<TF_LiberacaoPrecoProduto> f;

    Planilha()
    {
        // The sheet finds the agent's tables of the company in its box: the Goiás table alone is the company's.
        amb.sessao.sql(QStringLiteral(
            "update karvo_ven.tabela_preco set codigo_empresa = 1 where sequencial_tabela_preco = 1201"));
        amb.faixa("0", "5");
        amb.faixa("8", "10");
        amb.permiteForaDaFaixa(false);
        f = std::make_unique<TF_LiberacaoPrecoProduto>();
        f->Show();
    }
    // Chooses the customer the way leaving its edit does.
    void cliente(double entidade)
    {
        f->NumEdit2->SetValue(entidade);
        f->NumEdit2Exit();
    }
    bool linha(double produto) { return f->Q_Produtos.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto); }
    TField& campo(const char* nome) { return f->Q_Produtos.FieldByName(QString::fromLatin1(nome)); }
    void libera(double produto, const char* preco)
    {
        ASSERT_TRUE(linha(produto));
        f->Q_Produtos.Edit();
        campo("PRECO_LIBERADO").SetAsString(QString::fromLatin1(preco));
        f->Q_Produtos.Post();
    }
    int liberacoes(double produto)
    {
        return amb.sessao.conta(QStringLiteral("karvo_ven.liberacao_preco where sequencial_produto = %1"
                                               " and codigo_cliente = 30001 and codigo_representante = 40003")
                                    .arg(produto));
    }
    QVariant da(double produto, const char* coluna)
    {
        return amb.valor(QStringLiteral("select %1 from karvo_ven.liberacao_preco where sequencial_produto = %2"
                                        " and codigo_cliente = 30001 and codigo_representante = 40003")
                             .arg(QString::fromLatin1(coluna))
                             .arg(produto));
    }
};

QString Pasta()
{
    const QByteArray p = qgetenv("KARVO_SCREENSHOTS");
    return p.isEmpty() ? QString() : QString::fromLocal8Bit(p) + u'/';
}

} // namespace

TEST(PlanilhaLiberacao, TheCustomerChainsAgentTableAndConditionAndRowsAreSavedByTheBlock)
{
    Planilha p;
    EXPECT_EQ(p.f->EmpresaDaCaixa(), 1);
    EXPECT_FALSE(p.f->B_Adiciona->Enabled());
    // BOA COMPRA CENTRO: of its agents the highest entity code (BRUNO, 2202), then his first table of the
    // company, one price for every condition, which empties the condition and stops before the refresh.
    p.cliente(2001);
    EXPECT_EQ(p.f->v_codigo_cliente, 30001);
    EXPECT_EQ(p.f->NumEdit1->Value(), 2202);
    EXPECT_EQ(p.f->v_codigo_representante, 40003);
    EXPECT_EQ(p.f->NumEdit3->Text(), QStringLiteral("21"));
    EXPECT_EQ(p.f->v_sequencial_tabela_preco, 1201);
    EXPECT_FALSE(p.f->NumEdit4->Enabled());
    EXPECT_EQ(p.f->v_sequencial_condicao_pagamento, 0);
    EXPECT_FALSE(p.f->B_Adiciona->Enabled()); // not refreshed yet
    p.f->b_executeClick();
    EXPECT_TRUE(p.f->B_Adiciona->Enabled());
    // The three default products with their minimum prices of the table.
    ASSERT_EQ(p.f->Q_Produtos.RecordCount(), 3);
    ASSERT_TRUE(p.linha(5001));
    EXPECT_EQ(p.campo("PRECO_ANTERIOR").DisplayText(), QStringLiteral("62,00"));
    EXPECT_EQ(p.campo("PADRAO").AsInteger(), 1);
    EXPECT_FALSE(p.f->B_Exclui->Enabled());

    // 4.00 off 62.00 is 6.45 %, between the login's two ranges: the sheet's envelope of 0 to 10 % holds it.
    p.amb.sessao.mensagens.clear();
    p.libera(5001, "58");
    EXPECT_TRUE(p.amb.sessao.mensagens.isEmpty());
    EXPECT_EQ(p.liberacoes(5001), 1);
    EXPECT_EQ(p.da(5001, "preco_liberado").toDouble(), 58.0);
    EXPECT_TRUE(p.da(5001, "sequencial_condicao_pagamento").isNull());
    EXPECT_EQ(p.da(5001, "liberado_preco_fora_alcada").toInt(), 0);
    EXPECT_EQ(p.da(5001, "peso_minimo_liberacao").toDouble(), 0.0);
    // Saved again for the same window: the release is updated, not doubled.
    p.libera(5001, "57,5");
    EXPECT_EQ(p.liberacoes(5001), 1);
    EXPECT_EQ(p.da(5001, "preco_liberado").toDouble(), 57.5);

    // 11.00 off 41.00 (26.83 %) is outside: refused, nothing written, the row stays in edit.
    ASSERT_TRUE(p.linha(5003));
    p.f->Q_Produtos.Edit();
    p.campo("PRECO_LIBERADO").SetAsString(QStringLiteral("30"));
    EXPECT_THROW(p.f->Q_Produtos.Post(), EAbort);
    EXPECT_EQ(
        p.amb.sessao.mensagens.last(), QStringLiteral("Usuário não tem permissão de liberação de preço de 26,83%"));
    EXPECT_EQ(p.f->Q_Produtos.State(), TDataSetState::dsEdit);
    EXPECT_EQ(p.liberacoes(5003), 0);
    // Allowed outside the ranges, the row is saved marked so; a pending row is saved before a key changes.
    p.amb.permiteForaDaFaixa(true);
    p.f->NumEdit2->OnEnter();
    EXPECT_EQ(p.f->Q_Produtos.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(p.da(5003, "liberado_preco_fora_alcada").toInt(), 1);

    // Price 0 is a whole discount that passes with the permission, and writes nothing.
    p.libera(5002, "0");
    EXPECT_EQ(p.liberacoes(5002), 0);

    // "Rede": the stored quantity is null whatever the row shows.
    p.f->CheckBox1->SetChecked(true);
    ASSERT_TRUE(p.linha(5001));
    p.f->Q_Produtos.Edit();
    p.campo("PRECO_LIBERADO").SetAsString(QStringLiteral("57"));
    p.campo("PESO_MINIMO_LIBERACAO").ReadOnly = false;
    p.campo("PESO_MINIMO_LIBERACAO").SetAsInteger(100);
    p.f->Q_Produtos.Post();
    EXPECT_TRUE(p.da(5001, "peso_minimo_liberacao").isNull());
    EXPECT_EQ(p.da(5001, "rede").toInt(), 1);
    p.f->CheckBox1->SetChecked(false);

    if (!Pasta().isEmpty()) {
        p.f->b_executeClick();
        p.f->resize(1040, 600);
        p.f->grab().save(Pasta() + QStringLiteral("planilha_liberacao.png"));
    }
}

TEST(PlanilhaLiberacao, OtherProductsAreAddedAndDeletedAndNothingIsWrittenUnderAllCompanies)
{
    Planilha p;
    p.cliente(2001);
    p.f->b_executeClick();
    // A product that is not a default one: typed in a new row, looked up with its table price.
    p.f->B_AdicionaClick();
    EXPECT_EQ(p.f->Q_Produtos.State(), TDataSetState::dsInsert);
    p.campo("CODIGO_PRODUTO").SetAsString(QStringLiteral("7004"));
    p.f->BuscaProdutoPlanilha();
    EXPECT_EQ(p.campo("DESCRICAO").AsString(), QStringLiteral("COSTELA BOVINA EM TIRAS CONGELADA"));
    EXPECT_EQ(p.campo("PRECO_ANTERIOR").AsFloat(), 21.0);
    p.campo("PRECO_LIBERADO").SetAsString(QStringLiteral("20,5"));
    p.f->Q_Produtos.Post();
    EXPECT_EQ(p.liberacoes(5004), 1);
    // An unknown code is refused.
    p.f->B_AdicionaClick();
    p.campo("CODIGO_PRODUTO").SetAsString(QStringLiteral("9999"));
    EXPECT_THROW(p.f->BuscaProdutoPlanilha(), EAbort);
    EXPECT_EQ(p.amb.sessao.mensagens.last(), QStringLiteral("Produto não encontrado!"));
    // A row without a product is dropped silently.
    p.campo("CODIGO_PRODUTO").Clear();
    EXPECT_THROW(p.f->Q_Produtos.Post(), EAbort);
    EXPECT_EQ(p.f->Q_Produtos.State(), TDataSetState::dsBrowse);

    p.f->b_executeClick();
    ASSERT_EQ(p.f->Q_Produtos.RecordCount(), 4);
    ASSERT_TRUE(p.linha(5004));
    EXPECT_EQ(p.campo("PADRAO").AsInteger(), 0);
    EXPECT_TRUE(p.f->B_Exclui->Enabled());
    p.amb.sessao.responde({mrYes});
    p.f->B_ExcluiClick();
    EXPECT_EQ(p.liberacoes(5004), 0);
    EXPECT_EQ(p.f->Q_Produtos.RecordCount(), 3);

    // "<Todas>" lists, looks up and writes nothing.
    p.f->dblEmpresa->SetKeyValue(0);
    p.f->b_executeClick();
    EXPECT_FALSE(p.f->B_Adiciona->Enabled());
    ASSERT_TRUE(p.linha(5001));
    p.f->Q_Produtos.Edit();
    p.campo("PRECO_LIBERADO").SetAsString(QStringLiteral("60"));
    EXPECT_THROW(p.f->Q_Produtos.Post(), EAbort);
    EXPECT_EQ(p.liberacoes(5001), 0);
    p.f->Q_Produtos.Cancel();
}

TEST(PlanilhaLiberacao, DefaultProductsAreKeptForEveryCompany)
{
    test::AmbienteLiberacao amb;
    TF_LiberacaoPrecoProdutoPadrao padrao;
    padrao.Show();
    EXPECT_EQ(padrao.Q_ProdutosPadrao.RecordCount(), 3);
    TF_PesquisaGlobal5 pesquisa;
    TF_PesquisaGlobal5* anterior = F_PesquisaGlobal5;
    F_PesquisaGlobal5 = &pesquisa;
    test::Clerk clerk;
    clerk.expectForm(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        // Only products that are not default products are offered.
        EXPECT_EQ(d.Query.RecordCount(),
            amb.sessao.conta(QStringLiteral("karvo_ven.produto p where not exists (select 1 from"
                                            " karvo_ven.liberacao_preco_produto d where d.sequencial_produto ="
                                            " p.sequencial_produto)")));
        EXPECT_FALSE(d.Query.Locate(QStringLiteral("Código"), 7001));
        ASSERT_TRUE(d.Query.Locate(QStringLiteral("Código"), 7008));
        d.B_OK->Click();
    });
    padrao.B_AdicionaClick();
    clerk.verify();
    F_PesquisaGlobal5 = anterior;
    EXPECT_EQ(padrao.Q_ProdutosPadrao.RecordCount(), 4);
    ASSERT_TRUE(padrao.Q_ProdutosPadrao.Locate(QStringLiteral("CODIGO_PRODUTO"), 7008));
    clerk.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    padrao.B_ExcluiClick();
    EXPECT_EQ(amb.sessao.conta(QStringLiteral("karvo_ven.liberacao_preco_produto")), 3);
}

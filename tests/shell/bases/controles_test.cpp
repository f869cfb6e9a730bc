// Enabling a container's controls at once, and the check-box preferences kept per user.

#include "platform/forms/dbcontrols.h"
#include "platform/forms/form.h"
#include "platform/forms/layout.h"
#include "sessao.h"
#include "shell/controles.h"

#include <gtest/gtest.h>

using namespace karvo;

TEST(Controles, HabilitaControlesLocksEditsAndDisablesButtonsInNestedPanels)
{
    TForm f;
    auto* painel = new TPanel(&f, "Panel1");
    auto* interno = new TGroupBox(painel, "GroupBox1");
    auto* edit = new TEdit(interno, "Edit1");
    auto* memo = new TMemo(interno, "Memo1");
    auto* botao = new TSpeedButton(interno, "B_Busca");
    auto* caixa = new TCheckBox(painel, "CheckBox1");
    auto* lista = new TComboBox(painel, "ComboBox1");
    auto* rotulo = new TLabel(painel, "Label1", "Rótulo");
    interno->SetContent(Column{edit, memo, botao});
    painel->SetContent(Column{interno, caixa, lista, rotulo});

    HabilitaControles(painel, false);
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_TRUE(edit->Enabled());
    EXPECT_FALSE(memo->Enabled());
    EXPECT_FALSE(botao->Enabled());
    EXPECT_FALSE(caixa->Enabled());
    EXPECT_TRUE(lista->Enabled()); // a plain list is left as it is
    EXPECT_TRUE(rotulo->Enabled());
    HabilitaControles(painel, true);
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_TRUE(memo->Enabled());
    EXPECT_TRUE(botao->Enabled());
}

TEST(Controles, ThePreferencesOfEveryBoxComeBackForTheSameUserAndForm)
{
    test::Sessao sessao;
    TForm f;
    auto* grupo = new TGroupBox(&f, "gbSituacoes");
    auto* dentro = new TPanel(grupo, "Panel1");
    auto* a = new TCheckBox(grupo, "cbPendentes");
    auto* b = new TCheckBox(dentro, "cbFaturados");
    int cliques = 0;
    b->OnClick = [&] { ++cliques; };
    a->SetCheckedSilent(true);
    b->SetCheckedSilent(false);
    GravaPreferenciaUsuario("F_DigitacaoPedido", grupo);
    a->SetCheckedSilent(false);
    b->SetCheckedSilent(true);
    GravaPreferenciaUsuario("F_DigitacaoPedido", grupo); // the second save replaces the first
    a->SetCheckedSilent(true);
    b->SetCheckedSilent(false);
    CarregaPreferenciaUsuario("F_DigitacaoPedido", grupo);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_EQ(cliques, 1); // setting a box from its preference runs its handler

    // Another form key has nothing saved: the boxes keep their state.
    CarregaPreferenciaUsuario("F_Outra", grupo);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
}

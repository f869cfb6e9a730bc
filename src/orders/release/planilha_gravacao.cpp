// The release sheet's rows: the product lookup, saving a row in one committed block, deleting a release.
#include "orders/release/planilha_liberacao.h"
#include "orders/release/precos_liberacao.h"
#include "orders/release/regra_faixa.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo {
namespace {

// Turns one grid row of the release sheet into a stored price release, and removes one again.
// Typing or picking a product code runs the lookup, which fills the row's description, product key
// and table price. Posting the row then checks the keys, the payment condition and the price band
// before one PL/SQL block updates or inserts the release. The keys come from the header controls
// and v_ members, not from the row. A failed check ends in Abort, so nothing after it runs and the
// row is not written.
constexpr char16_t kSqlProduto[] = uR"(SELECT P.SEQUENCIAL_PRODUTO, P.DESCRICAO,
       KARVO_VEN.PKG_TABELA_PRECO.PRECO_MINIMO(:TABELA, P.SEQUENCIAL_PRODUTO, :EMPRESA, :CLIENTE, :CONDICAO, :DATA,
           P.SEQUENCIAL_LINHA, (SELECT C.SEQUENCIAL_REGIAO_VENDA FROM KARVO_FIN.CLIENTE C
                                 WHERE C.CODIGO_CLIENTE = :CLIENTE)) PRECO_ANTERIOR
  FROM KARVO_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

// Updates the release whose window holds both days, or inserts one; commits in every case. A price of 0
// writes nothing.
constexpr char16_t kSqlAtualiza[] = uR"(BEGIN
  IF :preco_liberado <> 0 THEN
    UPDATE KARVO_VEN.LIBERACAO_PRECO
       SET PRECO_ANTERIOR = :preco_anterior,
           PRECO_LIBERADO = :preco_liberado,
           PESO_MINIMO_LIBERACAO = CASE WHEN :rede = 1 THEN NULL ELSE :peso_minimo_liberacao END,
           DATA_VENCIMENTO = :data_vencimento,
           DATA_VENCIMENTO_FINAL = :data_vencimento_final,
           COMISSAO = :comissao,
           ALTERA_COMISSAO = :altera_comissao,
           REDE = :rede,
           VENDA_LIBERADA = :venda_liberada,
           LIBERADO_PRECO_FORA_ALCADA = :liberado_preco_fora_alcada
     WHERE SEQUENCIAL_PRODUTO = :sequencial_produto
       AND CODIGO_EMPRESA = :codigo_empresa
       AND CODIGO_REPRESENTANTE = :codigo_representante
       AND CODIGO_CLIENTE = :codigo_cliente
       AND SEQUENCIAL_TABELA_PRECO = :sequencial_tabela_preco
       AND NVL(SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :sequencial_condicao_pagamento
       AND :data_vencimento BETWEEN DATA_VENCIMENTO AND NVL(DATA_VENCIMENTO_FINAL, DATA_VENCIMENTO)
       AND :data_vencimento_final BETWEEN DATA_VENCIMENTO AND NVL(DATA_VENCIMENTO_FINAL, DATA_VENCIMENTO);
    IF SQL%NOTFOUND THEN
      INSERT /*PRG #6575*/ INTO KARVO_VEN.LIBERACAO_PRECO
        (ID_LIBERACAO_PRECO, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO,
         SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, PESO_MINIMO_LIBERACAO,
         DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL, COMISSAO, ALTERA_COMISSAO, REDE, VENDA_LIBERADA,
         LIBERADO_PRECO_FORA_ALCADA)
      VALUES
        (:id_liberacao_preco, :codigo_cliente, :codigo_empresa, :codigo_representante, :sequencial_tabela_preco,
         CASE WHEN :sequencial_condicao_pagamento = 0 THEN NULL ELSE :sequencial_condicao_pagamento END,
         :sequencial_produto, :preco_anterior, :preco_liberado,
         CASE WHEN :rede = 1 THEN NULL ELSE :peso_minimo_liberacao END,
         :data_vencimento, :data_vencimento_final, :comissao, :altera_comissao, :rede, :venda_liberada,
         :liberado_preco_fora_alcada);
    END IF;
  END IF;
  COMMIT;
END;)";

// Uses the same key and window test as the UPDATE above, so it hits the releases that saving would
// change. A release for days 1 to 10 is deleted when the sheet shows 3 to 5, but not when it shows
// 8 to 12. A missing end day makes the window one day long.
constexpr char16_t kSqlExclui[] = uR"(DELETE FROM KARVO_VEN.LIBERACAO_PRECO
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND NVL(SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :SEQUENCIAL_CONDICAO_PAGAMENTO
   AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND :DATA_VENCIMENTO BETWEEN DATA_VENCIMENTO AND NVL(DATA_VENCIMENTO_FINAL, DATA_VENCIMENTO)
   AND :DATA_VENCIMENTO_FINAL BETWEEN DATA_VENCIMENTO AND NVL(DATA_VENCIMENTO_FINAL, DATA_VENCIMENTO))";

} // namespace

// Reads the product code from the current row, so callers store it there and put the dataset in
// edit or insert state first. An unknown code raises Abort before any field has changed.
void TF_LiberacaoPrecoProduto::BuscaProdutoPlanilha()
{
    TQuery q;
    q.SQL().SetText(QString::fromUtf16(kSqlProduto));
    q.ParamByName(QStringLiteral("TABELA")).SetAsFloat(v_sequencial_tabela_preco);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(EmpresaDaCaixa());
    q.ParamByName(QStringLiteral("CLIENTE")).SetAsFloat(v_codigo_cliente);
    q.ParamByName(QStringLiteral("CONDICAO")).SetAsFloat(v_sequencial_condicao_pagamento);
    q.ParamByName(QStringLiteral("DATA")).SetAsDate(TDateTime::From(dtInicial->Date()));
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(campo("CODIGO_PRODUTO").AsString());
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Produto não encontrado!"), mtError, {mbOK});
        Abort();
    }
    campo("DESCRICAO").SetValue(q.FieldByName(QStringLiteral("DESCRICAO")).Value());
    campo("SEQUENCIAL_PRODUTO").SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value());
    campo("PRECO_ANTERIOR").SetValue(q.FieldByName(QStringLiteral("PRECO_ANTERIOR")).Value());
    // Clears what was typed for the product that was in the row before. A released price of 0 also
    // means the save block writes nothing until a new price is entered.
    for (const char* c : {"PRECO_LIBERADO", "COMISSAO", "ALTERA_COMISSAO"})
        campo(c).SetAsInteger(0);
}

// Does the real saving: the dataset only buffers rows, so the database is written here, before the
// buffer accepts the row. The checks come first because the block commits and cannot be taken
// back.
void TF_LiberacaoPrecoProduto::Q_ProdutosBeforePost()
{
    // A row without a code, such as the blank one left by Append, is dropped silently. Abort is
    // still needed to stop the post that is under way.
    if (campo("CODIGO_PRODUTO").IsNull()) {
        Q_Produtos.Cancel();
        Abort();
    }
    // Writes follow the company box; "<Todas>" names none.
    const double empresa = EmpresaDaCaixa();
    // Each key uses 0 for "not chosen". The payment condition is not required here, because 0 is a
    // valid value for it.
    if (empresa == 0 || !chavesEscolhidas()) {
        MessageDlg(QStringLiteral("Informe empresa, cliente, representante e tabela de preço antes de liberar."),
            mtWarning, {mbOK});
        Abort();
    }
    // Without a released price there is no commission to override, so both commission fields are
    // reset before they are bound.
    if (campo("PRECO_LIBERADO").AsMoney().isZero()) {
        campo("COMISSAO").SetAsInteger(0);
        campo("ALTERA_COMISSAO").SetAsInteger(0);
    }
    // The condition is checked again although NumEdit4Exit did so, since the customer or the table
    // may have changed since then. Condition 0 means none and skips the check.
    if (v_sequencial_condicao_pagamento != 0
        && !liberacao::CondicaoPermitida(
            v_codigo_cliente, v_sequencial_tabela_preco, v_sequencial_condicao_pagamento)) {
        MessageDlg(liberacao::kCondicaoNaoPermitida, mtWarning, {mbOK});
        Abort();
    }
    // Compares the table price with the released price under the user's permissions. The result
    // carries both the refusal and the flag that is stored with the release.
    const liberacao::Reacao r = liberacao::AplicaRegraFaixa(campo("PRECO_ANTERIOR").AsMoney(),
        campo("PRECO_LIBERADO").AsMoney(), liberacao::ModoFaixa::ExigePorTipo, Q_PermissaoUsuario);
    // Must come before the test of aborta, because Abort leaves the method at once.
    liberacao::MostraAviso(r);
    if (r.aborta)
        Abort();
    // Only the INSERT branch uses this id; when the UPDATE finds a release, or the price is 0, it
    // goes unused.
    const double id = ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_LIBERACAO_PRECO"));

    Q_Atualiza.SQL().SetText(QString::fromUtf16(kSqlAtualiza));
    auto p = [this](const char* nome) -> TParam& { return Q_Atualiza.ParamByName(QString::fromLatin1(nome)); };
    p("codigo_cliente").SetAsFloat(v_codigo_cliente);
    p("codigo_empresa").SetAsFloat(empresa);
    p("codigo_representante").SetAsFloat(v_codigo_representante);
    p("sequencial_tabela_preco").SetAsFloat(v_sequencial_tabela_preco);
    // 0 is bound for "no condition": the INSERT turns it into NULL, and the UPDATE reads NULL back
    // as 0, so the row is found again.
    p("sequencial_condicao_pagamento").SetAsFloat(v_sequencial_condicao_pagamento);
    p("sequencial_produto").SetAsFloat(campo("SEQUENCIAL_PRODUTO").AsFloat());
    p("preco_anterior").SetAsMoney(campo("PRECO_ANTERIOR").AsMoney());
    p("preco_liberado").SetAsMoney(campo("PRECO_LIBERADO").AsMoney());
    p("peso_minimo_liberacao").SetAsFloat(campo("PESO_MINIMO_LIBERACAO").AsFloat());
    p("comissao").SetAsFloat(campo("COMISSAO").AsFloat());
    p("altera_comissao").SetAsInteger(campo("ALTERA_COMISSAO").AsInteger());
    p("venda_liberada").SetAsInteger(campo("VENDA_LIBERADA").AsInteger());
    // On an update these days also replace the stored window: a release for 1 to 31 saved with 10
    // to 15 on the sheet then covers only 10 to 15.
    p("data_vencimento").SetAsDate(TDateTime::From(dtInicial->Date()));
    p("data_vencimento_final").SetAsDate(TDateTime::From(dtFinal->Date()));
    // With 1 the block stores NULL as the minimum weight, whatever was bound for it above.
    p("rede").SetAsInteger(CheckBox1->Checked() ? 1 : 0);
    p("liberado_preco_fora_alcada").SetAsInteger(r.foraDaAlcada ? 1 : 0);
    p("id_liberacao_preco").SetAsFloat(id);
    Q_Atualiza.ExecSQL();
}

void TF_LiberacaoPrecoProduto::B_ExcluiClick()
{
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    // Posting an edited row runs Q_ProdutosBeforePost, so it is checked and saved first; if that
    // aborts, the deletion below is not reached.
    if (Q_Produtos.State() == TDataSetState::dsInsert)
        Q_Produtos.Cancel();
    else if (Q_Produtos.State() == TDataSetState::dsEdit)
        Q_Produtos.Post();
    // With "<Todas>" chosen the company is 0 and nothing is deleted, but the grid is still
    // reloaded.
    if (EmpresaDaCaixa() != 0 && !Q_Produtos.IsEmpty()) {
        TQuery exclui;
        exclui.SQL().SetText(QString::fromUtf16(kSqlExclui));
        auto p = [&](const char* nome) -> TParam& { return exclui.ParamByName(QString::fromLatin1(nome)); };
        p("CODIGO_EMPRESA").SetAsFloat(EmpresaDaCaixa());
        p("CODIGO_CLIENTE").SetAsFloat(v_codigo_cliente);
        p("CODIGO_REPRESENTANTE").SetAsFloat(v_codigo_representante);
        p("SEQUENCIAL_TABELA_PRECO").SetAsFloat(v_sequencial_tabela_preco);
        p("SEQUENCIAL_CONDICAO_PAGAMENTO").SetAsFloat(v_sequencial_condicao_pagamento);
        p("SEQUENCIAL_PRODUTO").SetAsFloat(campo("SEQUENCIAL_PRODUTO").AsFloat());
        p("DATA_VENCIMENTO").SetAsDate(TDateTime::From(dtInicial->Date()));
        p("DATA_VENCIMENTO_FINAL").SetAsDate(TDateTime::From(dtFinal->Date()));
        exclui.ExecSQL();
    }
    // The reload replaces the buffered rows with what the query now returns, with the parameters
    // bound afresh by Q_ProdutosBeforeOpen.
    Q_Produtos.Close();
    Q_Produtos.Open();
}

} // namespace karvo

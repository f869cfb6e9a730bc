// The release sheet's grid: the default products and the products released for the chosen keys, the
// columns that may be typed, and the buttons that refresh it, add a row and leave.
#include "orders/release/planilha_liberacao.h"

#include "platform/values/errors.h"

namespace karvo {

namespace {

// A release matches the sheet's keys when its window holds both chosen days.
#define KARVO_CHAVES_LIBERACAO                                                                                         \
    u"       L.CODIGO_EMPRESA = :empresa AND L.CODIGO_REPRESENTANTE = :representante"                                  \
    u"   AND L.CODIGO_CLIENTE = :cliente AND L.SEQUENCIAL_TABELA_PRECO = :tabela_preco"                                \
    u"   AND NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :condicao_pagamento"                                            \
    u"   AND :data_vencimento BETWEEN L.DATA_VENCIMENTO AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)"           \
    u"   AND :data_vencimento_final BETWEEN L.DATA_VENCIMENTO AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)"
// Loads the products and their releases for the header's keys into a cached dataset and controls
// what may be typed, added or deleted there. Opening Q_Produtos drives the rest:
// Q_ProdutosBeforeOpen binds the keys and reopens the company's parameters, and
// Q_ProdutosAfterOpen then enables the buttons and sets up the weight column from them. A reload
// is therefore a close and an open. PADRAO travels with each row, 1 for a default product and 0
// for another, and decides whether the row may be deleted.
constexpr char16_t kSqlProdutos[]
    = u"SELECT /*PRG #6575*/ P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,"
      u"       TO_NUMBER(SUBSTR(KARVO.SO_NUMERO(TO_CHAR(P.CODIGO_PRODUTO)), 1, 50)) ORDEM,"
      u"       P.DESCRICAO, MIN(L.PRECO_ANTERIOR) PRECO_ANTERIOR,"
      u"       MIN(L.PRECO_LIBERADO) PRECO_LIBERADO, MAX(L.ALTERA_COMISSAO) ALTERA_COMISSAO,"
      u"       MAX(L.COMISSAO) COMISSAO, MAX(L.PESO_MINIMO_LIBERACAO) PESO_MINIMO_LIBERACAO,"
      u"       L.SEQUENCIAL_CONDICAO_PAGAMENTO, NVL(L.VENDA_LIBERADA, 0) VENDA_LIBERADA, 1 PADRAO\n"
      u"  FROM KARVO_VEN.PRODUTO P\n"
      u"  JOIN KARVO_VEN.LIBERACAO_PRECO L ON L.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
      u" WHERE EXISTS (SELECT 1 FROM KARVO_VEN.LIBERACAO_PRECO_PRODUTO D"
      u"                WHERE D.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)\n"
      u"   AND " KARVO_CHAVES_LIBERACAO u"\n"
      u" GROUP BY P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,"
      u"          L.SEQUENCIAL_CONDICAO_PAGAMENTO, NVL(L.VENDA_LIBERADA, 0)\n"
      u"UNION ALL\n"
      u"SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,"
      u"       TO_NUMBER(SUBSTR(KARVO.SO_NUMERO(TO_CHAR(P.CODIGO_PRODUTO)), 1, 50)),"
      u"       P.DESCRICAO,"
      u"       KARVO_VEN.PKG_TABELA_PRECO.PRECO_MINIMO(:tabela_preco, P.SEQUENCIAL_PRODUTO,"
      u"           :empresa, :cliente, :condicao_pagamento, :data_vencimento, P.SEQUENCIAL_LINHA,"
      u"           (SELECT C.SEQUENCIAL_REGIAO_VENDA FROM KARVO_FIN.CLIENTE C"
      u"             WHERE C.CODIGO_CLIENTE = :cliente), :representante),"
      u"       0, 0, 0, 0, 0, 0, 1\n"
      u"  FROM KARVO_VEN.PRODUTO P\n"
      u" WHERE EXISTS (SELECT 1 FROM KARVO_VEN.LIBERACAO_PRECO_PRODUTO D"
      u"                WHERE D.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)\n"
      u"   AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.LIBERACAO_PRECO L"
      u"                    WHERE L.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND" KARVO_CHAVES_LIBERACAO u")\n"
      u"UNION ALL\n"
      u"SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,"
      u"       TO_NUMBER(SUBSTR(KARVO.SO_NUMERO(TO_CHAR(P.CODIGO_PRODUTO)), 1, 50)),"
      u"       P.DESCRICAO, MIN(L.PRECO_ANTERIOR), MIN(L.PRECO_LIBERADO), MAX(L.ALTERA_COMISSAO),"
      u"       MAX(L.COMISSAO), MAX(L.PESO_MINIMO_LIBERACAO), L.SEQUENCIAL_CONDICAO_PAGAMENTO,"
      u"       NVL(L.VENDA_LIBERADA, 0), 0\n"
      u"  FROM KARVO_VEN.PRODUTO P\n"
      u"  JOIN KARVO_VEN.LIBERACAO_PRECO L ON L.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
      u" WHERE NOT EXISTS (SELECT 1 FROM KARVO_VEN.LIBERACAO_PRECO_PRODUTO D"
      u"                    WHERE D.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)\n"
      u"   AND " KARVO_CHAVES_LIBERACAO u"\n"
      u" GROUP BY P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,"
      u"          L.SEQUENCIAL_CONDICAO_PAGAMENTO, NVL(L.VENDA_LIBERADA, 0)\n"
      u" ORDER BY 3";

constexpr char16_t kSqlParametros[] = uR"(SELECT NVL(LIBERAR_PRECO_ACORDO_QTDE_NEG, 0) LIBERAR_PRECO_ACORDO_QTDE_NEG
  FROM KARVO_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

} // namespace

void TF_LiberacaoPrecoProduto::preparaGrade()
{
    // The select joins three sets that cannot overlap: default products with a matching release,
    // default products without one, priced by PRECO_MINIMO, and other products with a release. A
    // release with no final date covers its first day alone; one from day 1 to day 10 matches a
    // sheet of 3 to 8 but not 8 to 12. Sorting uses the third column as a number, so 9 comes
    // before 10.
    Q_Produtos.SQL().SetText(QString::fromUtf16(kSqlProdutos));
    Q_Produtos.SetCachedUpdates(true);
    // The grid is a buffer: rows are written by the block that saves each one, never by the dataset.
    Q_Produtos.UpdateObject = &UpdQ_Produtos;
    Q_Parametros.SQL().SetText(QString::fromUtf16(kSqlParametros));
}

// False while the parameters are closed, so the column handlers can call it at any time.
bool TF_LiberacaoPrecoProduto::liberarAcordo() const
{
    return Q_Parametros.Active()
        && Q_Parametros.FieldByName(QStringLiteral("LIBERAR_PRECO_ACORDO_QTDE_NEG")).AsInteger() == 1;
}

// Posts a row still being edited or inserted and does nothing otherwise. If Post throws, the
// caller stops as well, before it changes a key or closes the dataset.
void TF_LiberacaoPrecoProduto::GravaPendente()
{
    const auto s = Q_Produtos.Active() ? Q_Produtos.State() : TDataSetState::dsInactive;
    if (s == TDataSetState::dsEdit || s == TDataSetState::dsInsert)
        Q_Produtos.Post();
}

// The pending row is posted first, as closing the dataset would lose it.
void TF_LiberacaoPrecoProduto::b_executeClick()
{
    GravaPendente();
    Q_Produtos.Close();
    Q_Produtos.Open();
}

void TF_LiberacaoPrecoProduto::pesoEditavel()
{
    if (!Q_Produtos.Active())
        return;
    // The weight may be typed when the box is unchecked and the company's parameter is 1, or when
    // the table's variation is not 0. With the box checked and a variation of 1 it is open;
    // unchecked, with parameter 0 and variation 0, it is read-only.
    campo("PESO_MINIMO_LIBERACAO").ReadOnly
        = !((!CheckBox1->Checked() && liberarAcordo()) || v_variacao_unidade_vendida != 0);
    DTVProdutoPESO_MINIMO_LIBERACAO->setReadOnly(campo("PESO_MINIMO_LIBERACAO").ReadOnly);
}

void TF_LiberacaoPrecoProduto::CheckBox1Click()
{
    const bool somenteLeitura = CheckBox1->Checked() || !liberarAcordo();
    DTVProdutoPESO_MINIMO_LIBERACAO->setReadOnly(somenteLeitura);
    // The field is touched only on an open dataset; the next open sets it again through
    // pesoEditavel.
    if (Q_Produtos.Active())
        campo("PESO_MINIMO_LIBERACAO").ReadOnly = somenteLeitura;
}

void TF_LiberacaoPrecoProduto::b_produtosClick()
{
    {
        TF_LiberacaoPrecoProdutoPadrao padrao(this);
        padrao.ShowModal();
    }
    // Reloaded however the dialog was closed, because membership of LIBERACAO_PRECO_PRODUTO
    // decides which part of the select a product falls in and its PADRAO.
    Q_Produtos.Close();
    Q_Produtos.Open();
}

void TF_LiberacaoPrecoProduto::B_SairClick()
{
    GravaPendente();
    TF_Single_Form5::B_SairClick();
}

void TF_LiberacaoPrecoProduto::B_AdicionaClick()
{
    GravaPendente();
    // Append runs after the pending row is posted, and the cursor goes to the product code, the
    // first thing to type.
    Q_Produtos.Append();
    cxGrid3->setFocus();
    DTVProduto->setFocusedColumn(DTVProdutoCODIGO_PRODUTO);
}

// Binds every parameter from the header at the moment of opening, so callers just close and open.
// Names used several times in the select, such as empresa, are set once here.
void TF_LiberacaoPrecoProduto::Q_ProdutosBeforeOpen()
{
    auto p = [this](const char* nome) -> TParam& { return Q_Produtos.ParamByName(QString::fromLatin1(nome)); };
    p("empresa").SetAsFloat(EmpresaDaCaixa());
    p("representante").SetAsFloat(v_codigo_representante);
    p("cliente").SetAsFloat(v_codigo_cliente);
    p("tabela_preco").SetAsFloat(v_sequencial_tabela_preco);
    p("condicao_pagamento").SetAsFloat(v_sequencial_condicao_pagamento);
    p("data_vencimento").SetAsDate(TDateTime::From(dtInicial->Date()));
    p("data_vencimento_final").SetAsDate(TDateTime::From(dtFinal->Date()));
    // Reopened with the company in the box before the products open, because liberarAcordo is
    // asked during Q_ProdutosAfterOpen.
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaDaCaixa());
    Q_Parametros.Open();
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterOpen()
{
    // Rows are only typed under a company and the three keys.
    const bool chaves = chavesEscolhidas() && EmpresaDaCaixa() != 0;
    B_Adiciona->SetEnabled(chaves);
    Incluir1->SetEnabled(chaves);
    cxGrid3->SetEnabled(chaves);
    // Called directly so that the delete controls are also right when the result is empty.
    Q_ProdutosAfterScroll();
    for (const char* c : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "COMISSAO"})
        campo(c).DisplayFormat = QStringLiteral(",0.00");
    campo("PESO_MINIMO_LIBERACAO").DisplayFormat = QStringLiteral(",0.000");
    pesoEditavel();
    // Must follow the three-decimal format above, which it replaces: with variation 1 the column
    // holds a whole quantity, not a weight.
    if (v_variacao_unidade_vendida == 1) {
        DTVProdutoPESO_MINIMO_LIBERACAO->setCaption(QStringLiteral("Qtde Prevista"));
        campo("PESO_MINIMO_LIBERACAO").DisplayFormat = QStringLiteral(",0");
    } else if (!CheckBox1->Checked() && liberarAcordo()) {
        DTVProdutoPESO_MINIMO_LIBERACAO->setCaption(QStringLiteral("Peso Mínimo"));
    }
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterScroll()
{
    // Default products cannot be deleted from here. The tests for an open, non-empty dataset come
    // before the field is read.
    const bool pode = chavesEscolhidas() && EmpresaDaCaixa() != 0 && Q_Produtos.Active() && !Q_Produtos.IsEmpty()
        && campo("PADRAO").AsInteger() == 0;
    B_Exclui->SetEnabled(pode);
    Excluir1->SetEnabled(pode);
}

// A typed row gets the same PADRAO as a released product outside the default list, so it can be
// deleted like one.
void TF_LiberacaoPrecoProduto::Q_ProdutosAfterInsert()
{
    for (const char* c : {"PADRAO", "ALTERA_COMISSAO", "VENDA_LIBERADA"})
        campo(c).SetAsInteger(0);
}

void TF_LiberacaoPrecoProduto::FormKeyDown(int& key)
{
    // F3 searches for a product from the code column. The editing test is there because the cell's
    // editor, not the grid, may hold the focus.
    if (key == Qt::Key_F3 && DTVProduto->focusedColumn() == DTVProdutoCODIGO_PRODUTO
        && (cxGrid3->hasFocus() || cxGrid3->editing())) {
        key = 0;
        // The half-typed code is dropped before the search works on the row.
        if (cxGrid3->editing())
            cxGrid3->cancelEditor();
        pesquisaProduto_(DTVProduto->focusedRow());
        return;
    }
    if (key != Qt::Key_Tab && key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (!cxGrid3->hasFocus() && !(cxGrid3->editing()))
        return;
    // Tab and Enter act here only in the last typed column of a new row; on an existing row they
    // keep their usual effect.
    if (DTVProduto->focusedColumn() != DTVProdutoCOMISSAO || Q_Produtos.State() != TDataSetState::dsInsert)
        return;
    // Cleared before the posts, so the focus stays in the cell if the editor refuses its value.
    key = 0;
    if (cxGrid3->editing() && !cxGrid3->postEditor())
        return;
    // If Post throws, no new row is appended and the user remains on the one to correct.
    Q_Produtos.Post();
    Q_Produtos.Append();
    DTVProduto->setFocusedColumn(DTVProdutoCODIGO_PRODUTO);
}

} // namespace karvo

// "Produtos Padrão": the company's default products, which the release sheet lists first, and the search of
// the products that are not default ones.
#include "orders/release/planilha_liberacao.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/layout.h"
#include "platform/grid/dataset_source.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "shell/pesquisa.h"

namespace karvo {

using namespace layout;

namespace {

// NOT EXISTS drops products that already have a row in LIBERACAO_PRECO_PRODUTO, so the search
// cannot offer the same product for a second insert.
constexpr char16_t kSqlProdutosNaoPadrao[] = uR"(SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição"
  FROM KARVO_VEN.PRODUTO P
 WHERE NOT EXISTS (SELECT 1 FROM KARVO_VEN.LIBERACAO_PRECO_PRODUTO D
                    WHERE D.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO))";

} // namespace

QVariant TF_LiberacaoPrecoProdutoPadrao::PesquisaProduto()
{
    // The search form is a shared global pointer; when it is null the user gets a message instead
    // of a null call.
    if (!F_PesquisaGlobal5)
        throw Exception(QStringLiteral("A pesquisa não está disponível."));
    // B_AdicionaClick takes the value returned here as a CODIGO_PRODUTO, not as the sequential key
    // of the product.
    return F_PesquisaGlobal5->Open(
        QString::fromUtf16(kSqlProdutosNaoPadrao), 1, 2, 1, pgWordSearch, QStringLiteral("Descrição"), {});
}

TF_LiberacaoPrecoProdutoPadrao::TF_LiberacaoPrecoProdutoPadrao(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_LiberacaoPrecoProdutoPadrao"))
{
    SetCaption(QStringLiteral("Produtos Padrão"));
    // EXISTS lists a product once even if it had two default rows. ORDER BY 4 means the ORDEM
    // column, so adding or moving a selected column changes the sort. TO_NUMBER makes that order
    // numeric: code 9 comes before code 10, where text order would put 10 first.
    Q_ProdutosPadrao.SQL().SetText(
        QStringLiteral("SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,"
                       "       TO_NUMBER(SUBSTR(KARVO.SO_NUMERO(TO_CHAR(P.CODIGO_PRODUTO)), 1, 50)) ORDEM"
                       "  FROM KARVO_VEN.PRODUTO P"
                       " WHERE EXISTS (SELECT 1 FROM KARVO_VEN.LIBERACAO_PRECO_PRODUTO D WHERE D.SEQUENCIAL_PRODUTO = "
                       "P.SEQUENCIAL_PRODUTO)"
                       " ORDER BY 4"));
    DBGrid1 = new TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->view()->addColumn(
        QStringLiteral("DBGrid1CODIGO_PRODUTO"), QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Produto"), 70);
    DBGrid1->view()->addColumn(
        QStringLiteral("DBGrid1DESCRICAO"), QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 300);
    DBGrid1->view()->setSource(std::make_unique<DataSetSource>(Q_ProdutosPadrao));
    B_Adiciona = new TButton(this, QStringLiteral("B_Adiciona"), QStringLiteral("&Adicionar"));
    B_Adiciona->SetIcon(QStyle::SP_FileDialogNewFolder);
    B_Exclui = new TButton(this, QStringLiteral("B_Exclui"), QStringLiteral("&Excluir"));
    B_Exclui->SetIcon(QStyle::SP_TrashIcon);
    SetClient(Row{Grow{DBGrid1}, Column{B_Adiciona, B_Exclui, Stretch{}}});
    B_Adiciona->OnClick = [this] { B_AdicionaClick(); };
    B_Exclui->OnClick = [this] { B_ExcluiClick(); };
    OnShow = [this] { FormShow(); };
    resize(520, 420);
}

TF_LiberacaoPrecoProdutoPadrao::~TF_LiberacaoPrecoProdutoPadrao()
{
    // The grid's source holds a reference to Q_ProdutosPadrao, a member destroyed before the base
    // class frees the child widgets. Deleting the grid first keeps it from outliving its query.
    delete DBGrid1;
    Q_ProdutosPadrao.Close();
}

void TF_LiberacaoPrecoProdutoPadrao::FormShow()
{
    TF_Single_Form5::FormShow();
    // Closing before opening runs the SELECT again each time the form is shown, so rows changed
    // meanwhile appear.
    Q_ProdutosPadrao.Close();
    Q_ProdutosPadrao.Open();
}

void TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick()
{
    const QVariant codigo = PesquisaProduto();
    // An invalid, null or empty result leaves before a sequence number is drawn or anything is
    // written.
    if (!codigo.isValid() || codigo.isNull() || codigo.toString().isEmpty())
        return;
    TQuery insere;
    // The SELECT turns the chosen code into SEQUENCIAL_PRODUTO inside the same statement. A code
    // that matches no product inserts no row and raises no error.
    insere.SQL().SetText(QStringLiteral(
        "INSERT INTO KARVO_VEN.LIBERACAO_PRECO_PRODUTO (ID_LIBERACAO_PRECO_PRODUTO, SEQUENCIAL_PRODUTO)"
        " SELECT :ID, SEQUENCIAL_PRODUTO FROM KARVO_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO"));
    insere.ParamByName(QStringLiteral("ID"))
        .SetAsFloat(ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_LIBERACAO_PRECO_PRODUTO")));
    insere.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigo.toString());
    insere.ExecSQL();
    Q_ProdutosPadrao.Close();
    Q_ProdutosPadrao.Open();
}

void TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick()
{
    // The empty test comes first, so with no current row the question is not even asked.
    if (Q_ProdutosPadrao.IsEmpty()
        || MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    // Deletion goes by product, not by ID_LIBERACAO_PRECO_PRODUTO: every default row of the
    // product must go, because a single one left would keep it in the list. The key is read from
    // the grid's current row, so this must happen before the query is closed below.
    TQuery exclui;
    exclui.SQL().SetText(
        QStringLiteral("DELETE FROM KARVO_VEN.LIBERACAO_PRECO_PRODUTO WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"));
    exclui.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
        .SetAsFloat(Q_ProdutosPadrao.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat());
    exclui.ExecSQL();
    Q_ProdutosPadrao.Close();
    Q_ProdutosPadrao.Open();
}

} // namespace karvo

// "Critério Faturamento": the product, unit, quantity and price an item is invoiced as.
#include "orders/items/produto/abas_item.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "shell/pesquisa.h"

namespace karvo::pedidos::item {

namespace {

// Fills the invoicing side of an item: the product, unit and total it is billed under, which may
// differ from those it was ordered under. Each code field has a search button and an exit handler,
// and the button ends by running the exit handler, so a picked code and a typed one go through the
// same lookup. Units are limited to those the material of the product converts to.
constexpr auto kPesquisaProduto = R"(SELECT /*PRG# 271*/ P.DESCRICAO "Descrição", P.CODIGO_PRODUTO "Cod. Produto"
  FROM KARVO_VEN.PRODUTO P
 ORDER BY P.DESCRICAO)";

// The units a product may be invoiced in: those its material converts to.
constexpr auto kUnidadesPermitidas = R"(SELECT /*PRG# 271*/ U.DESCRICAO "Descrição", U.CODIGO_UNIDADE_MEDIDA "Código"
  FROM KARVO_MAT.UNIDADE_MEDIDA U
 WHERE EXISTS (SELECT 1
                 FROM KARVO_MAT.CONVERSAO_UNIDADE C
                 JOIN KARVO_VEN.PRODUTO P ON P.CODIGO_MATERIAL = C.CODIGO_MATERIAL
                WHERE C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA
                  AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO))";
// Appended to kUnidadesPermitidas, whose text ends inside its WHERE clause, so this must start
// with AND. Sharing the base keeps the unit check in step with the unit search.
constexpr auto kUnidadePermitida = R"(
   AND U.CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA)";

} // namespace

AbaFaturamento::AbaFaturamento(TF_DigitacaoPedidoDetalheProduto& form)
    : f(form)
{
}

// The product whose conversions decide the unit: the invoicing product if one is given, otherwise
// the item's own. A code of blanks counts as not given.
QString AbaFaturamento::produtoDaUnidade()
{
    const QString faturamento = Campo(f, "CODIGO_PRODUTO_FATURAMENTO").AsString().trimmed();
    return faturamento.isEmpty() ? Campo(f, "CODIGO_PRODUTO").AsString().trimmed() : faturamento;
}

void AbaFaturamento::b_DescFaturamentoClick()
{
    if (!f.b_DescFaturamento->Enabled())
        return;
    f.DBEdit4->SetFocus();
    const QVariant escolhido = F_PesquisaGlobal5->Open(QString::fromUtf8(kPesquisaProduto), 2, 2, 3, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull() || escolhido.toString().isEmpty())
        return;
    f.EditaItem();
    Campo(f, "CODIGO_PRODUTO_FATURAMENTO").SetValue(escolhido);
    DBEdit4Exit();
}

// Shows the name that belongs to the code. The name is written on every exit, so the one of an
// earlier code does not stay behind.
void AbaFaturamento::DBEdit4Exit()
{
    const QVariant nome = BuscaCampo(QStringLiteral("KARVO_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
        QStringLiteral("CODIGO_PRODUTO"), {}, Campo(f, "CODIGO_PRODUTO_FATURAMENTO").AsString().trimmed());
    f.EditaItem();
    Campo(f, "NOME_PRODUTO_FATURAMENTO").SetValue(nome);
}

void AbaFaturamento::btnUnidadeClick()
{
    if (!f.btnUnidade->Enabled())
        return;
    const QString produto = produtoDaUnidade();
    f.DBEdit6->SetFocus();
    const QVariant escolhida = F_PesquisaGlobal5->Open(
        QString::fromUtf8(kUnidadesPermitidas), 2, 2, 1, pgSingle, {}, {{QStringLiteral("CODIGO_PRODUTO"), produto}});
    // A cancelled search returns before EditaItem, leaving the item's state untouched.
    if (!escolhida.isValid() || escolhida.isNull() || escolhida.toString().isEmpty())
        return;
    f.EditaItem();
    Campo(f, "UNIDADE_MEDIDA_FATURAMENTO").SetValue(escolhida);
    DBEdit6Exit();
}

void AbaFaturamento::DBEdit6Exit()
{
    const QString unidade = Campo(f, "UNIDADE_MEDIDA_FATURAMENTO").AsString().trimmed();
    f.EditaItem();
    // An empty unit is accepted and takes its description with it.
    if (unidade.isEmpty()) {
        Campo(f, "DESC_UNIDADE_MEDIDA_FAT").Clear();
        return;
    }
    TQuery q;
    q.SQL().SetText(QString::fromUtf8(kUnidadesPermitidas) + QString::fromUtf8(kUnidadePermitida));
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(produtoDaUnidade());
    q.ParamByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).SetAsString(unidade);
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas "
                                  "conversões de unidade do cadastro de produto."),
            mtWarning, {mbOK});
        // The refused code stays in the field for correction, but its description is cleared so
        // that it does not show the name of another unit. Abort then ends the exit, and
        // btnUnidadeClick too when it made the call.
        Campo(f, "DESC_UNIDADE_MEDIDA_FAT").Clear();
        Abort();
    }
    Campo(f, "DESC_UNIDADE_MEDIDA_FAT").SetValue(q.Fields(0).Value());
}

void AbaFaturamento::CalculaValorFaturamento()
{
    f.EditaItem();
    Campo(f, "VALOR_TOTAL_FATURAMENTO")
        .SetAsFloat(Campo(f, "QUANTIDADE_FATURAMENTO").AsFloat() * Campo(f, "VALOR_UNITARIO_FATURAMENTO").AsFloat());
}

} // namespace karvo::pedidos::item

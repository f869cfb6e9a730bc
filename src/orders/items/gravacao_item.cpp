// The item's save, step by step. Each step reads and writes the one context; the order is the table at the
// end of the file.
#include "orders/items/gravacao_item.h"

#include "orders/comum/consulta.h"
#include "orders/detail/detalhe.h"
#include "orders/detail/limites_pedido.h"
#include "orders/items/formulario_item.h"
#include "orders/items/itens_pedido.h"
#include "orders/list/dados_lista.h"
#include "orders/list/digitacao_pedido.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "platform/values/rounding.h"
#include "shell/banco.h"

namespace karvo::pedidos {
namespace {

// Checks and completes one order item before it is stored, as a chain of small steps that
// ExecutaGravacao runs in the order of kPassosDaGravacao. The steps share a GravacaoDoItem, which
// gives access to the item and header fields and carries results forward, such as the item's price
// table, the quantity used for the price, the price row and the pending value. A step refuses by
// showing a message and aborting, which ends the chain. Many steps use what earlier ones worked
// out, so their order matters. The item form may be absent, and the steps then skip its checks and
// focus or take zero for its estimates.
const QString kQuebra = QStringLiteral("\r\n");

// Prices are compared at four decimals on both sides, so that binary noise in the doubles doesn't
// decide a refusal.
double R4(double v)
{
    return ArredondaValor(4, v);
}
double R2(double v)
{
    return ArredondaValor(2, v);
}
double T4(double v)
{
    return TruncaValor(4, v);
}

// A price as the messages write it: fixed, four decimals, the decimal comma.
QString Quatro(double v)
{
    // QString::number writes no grouping marks, so the only dot to replace is the decimal one:
    // 1234.5 becomes "1234,5000".
    return QString::number(v, 'f', 4).replace(u'.', u',');
}

// Compares with the value the field had before this edit, so typing a value and then restoring it
// doesn't count as a change.
bool Mudou(const TField& f)
{
    return f.Value() != f.OldValue();
}

// The item follows the order's table unless it has one of its own.
void TabelaDoItem(GravacaoDoItem& g)
{
    TField& tabela = g.F("SEQUENCIAL_TABELA_PRECO");
    const double doPedido = g.C("SEQUENCIAL_TABELA_PRECO").AsFloat();
    // A null field means that the item follows the order's table. The context still gets a
    // concrete table number, because the price steps look prices up with it.
    if (tabela.IsNull()) {
        g.tabelaItem = doPedido;
        return;
    }
    g.tabelaItem = tabela.AsFloat();
    // A table equal to the order's is stored as null: with the order on table 5, an item on 5 is
    // cleared, while an item on 7 keeps its table and is validated below. The null test there is
    // repeated because this line may just have emptied the field.
    if (g.tabelaItem == doPedido)
        tabela.Clear();
    if (!tabela.IsNull() && g.formulario)
        g.formulario->validaTabelaPrecoItem();
}

// The estimated units are read back as a number: the grouping dots go.
void UnidadesEstimadas(GravacaoDoItem& g)
{
    // Only the grouping goes, so "1.250,5" becomes "1250,5"; the decimal comma is left for
    // QuantidadeDoPreco to convert.
    if (g.formulario)
        g.formulario->SetTextoMedia(g.formulario->TextoMedia().remove(u'.'));
}

// A new or revalued item makes the next credit refresh run the history again.
void MarcaCreditoDesatualizado(GravacaoDoItem& g)
{
    if (g.novo || Mudou(g.F("VALOR_TOTAL")))
        g.form.vExecutouAtualizacaoLimiteCredCliente = false;
}

// An order holds at most the configured number of items.
void LimiteDeItens(GravacaoDoItem& g)
{
    // A limit of zero or less means no limit. Stored items pass, since saving them again doesn't
    // add to the count.
    if (g.form.limite_itens_pedido <= 0 || !g.novo)
        return;
    const double n = g.itens.QuantidadeItensPedido(g.C("SEQUENCIAL_PEDIDO").AsFloat());
    // Equality already refuses: with a limit of 10, a count of 9 lets the new item in and a count
    // of 10 stops it.
    if (g.form.limite_itens_pedido <= n)
        g.Recusa(QStringLiteral("Quantidade de itens maior que a quantidade permitida."));
}

void ProdutoAnterior(GravacaoDoItem& g)
{
    // Zero means that no product was noted yet, so only the first one is kept. This must run
    // before ProdutoEPesoLiquido, which overwrites the item's product key.
    if (g.form.old_sequencial_produto == 0)
        g.form.old_sequencial_produto = g.F("SEQUENCIAL_PRODUTO").AsFloat();
}

// A shipped item keeps its shipping mode until the shipment is reversed.
void ModoDeEmbarqueExpedido(GravacaoDoItem& g)
{
    if (g.novo || !Mudou(g.F("MODO_EMBARQUE")))
        return;
    Consulta q(QStringLiteral("SELECT /*PRG#270*/ 1 FROM KARVO_VEN.ITEM_PEDIDO_LOTE "
                              "WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO"));
    q.Com(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), g.F("SEQUENCIAL_ITEM_PEDIDO").Value());
    // A single lot row is proof enough of a shipment.
    if (q.TemLinhas()) {
        // Focus is set before the throw because nothing after it runs. Unlike Recusa, the text
        // travels inside the exception instead of being shown here.
        g.Foca();
        throw Exception(QStringLiteral("Existe Expedição efetuada para este item!") + kQuebra
            + QStringLiteral("Faça o estorno para poder alterar a \"Forma de Expedição\"!"));
    }
}

void Quantidade(GravacaoDoItem& g)
{
    // Zero and negative quantities stop here, before the quantity is used for the price factor,
    // weights and totals.
    if (g.F("QUANTIDADE").AsFloat() <= 0)
        g.Recusa(QStringLiteral("Valor inválido para o campo quantidade.") + kQuebra
            + QStringLiteral("Valor informado: ") + g.F("QUANTIDADE").AsString());
}

// The agent sells only the product lines he is given.
void LinhaDoAgente(GravacaoDoItem& g)
{
    // An unknown product code, or a product without a line, makes the subselect null. Nothing
    // equals null in SQL, so no row comes back and the item is refused with the same message.
    Consulta q(QStringLiteral(R"(SELECT /*PRG#270*/ LR.SEQUENCIAL_LINHA
  FROM KARVO_VEN.LINHA_REPRESENTANTE LR
 WHERE LR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND LR.SEQUENCIAL_LINHA = (SELECT P.SEQUENCIAL_LINHA FROM KARVO_VEN.PRODUTO P
                               WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO))"));
    q.Com(QStringLiteral("CODIGO_REPRESENTANTE"), g.C("CODIGO_REPRESENTANTE").Value());
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(g.F("CODIGO_PRODUTO").AsString());
    if (!q.TemLinhas())
        g.Recusa(QStringLiteral("Este produto pertence a uma linha que não está liberada para o agente.") + kQuebra
            + QStringLiteral("Verifique as preferências do cadastro do agente."));
}

// A unit item counts its units and estimates its weight; a weight item the other way round.
void UnidadesEPeso(GravacaoDoItem& g)
{
    // The results wait in the context until UnidadesEPesoDoItem writes them. For 12 units with an
    // estimated weight of 30, unidades is 12 and peso is 30; for an item typed as 30 kg, peso is
    // the 30 and unidades comes from the form.
    const double mediaPeso = g.formulario ? g.formulario->MediaPeso() : 0;
    const double mediaQuantidade = g.formulario ? g.formulario->MediaQuantidade() : 0;
    if (g.Unidade()) {
        g.unidades = g.F("QUANTIDADE").AsFloat();
        g.peso = mediaPeso;
    } else {
        g.unidades = mediaQuantidade;
        g.peso = g.F("QUANTIDADE").AsFloat();
    }
}

// The product's key, and a net weight for every product that is not a service.
void ProdutoEPesoLiquido(GravacaoDoItem& g)
{
    // The left join keeps products without a material. Their material type is null, therefore not
    // "S", and so they need a net weight too.
    Consulta q(QStringLiteral(R"(SELECT /*PRG#270*/ P.SEQUENCIAL_PRODUTO SEQUENCIAL, P.PESO_LIQUIDO, M.TIPO_MATERIAL
  FROM KARVO_VEN.PRODUTO P
  LEFT JOIN KARVO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)"));
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(g.F("CODIGO_PRODUTO").AsString());
    q.Open();
    // The key is taken again from the code on each save, so a changed code can't leave the former
    // product's key behind. The price lookup and ProdutoNaTabela depend on it.
    g.F("SEQUENCIAL_PRODUTO").SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL")).Value());
    if (q.FieldByName(QStringLiteral("PESO_LIQUIDO")).AsFloat() <= 0
        && q.FieldByName(QStringLiteral("TIPO_MATERIAL")).AsString() != QLatin1String("S"))
        g.Recusa(QStringLiteral("Produto sem Peso Líquido Cadastrado!"));
}

// The quantity the price is looked up for.
void QuantidadeDoPreco(GravacaoDoItem& g)
{
    TField& quantidade = g.F("QUANTIDADE");
    if (g.lista.vExibirQtdeNegociadaMixProduto) {
        // The larger of typed and planned quantity counts: 100 typed against 500 planned looks the
        // price up for 500.
        g.quantidadeFator = std::max(quantidade.AsFloat(), g.C("QUANTIDADE_PREVISTA").AsFloat());
        return;
    }
    // A stored item whose quantity didn't change keeps the factor it was saved with, and the
    // database isn't asked again.
    if (!g.novo && !Mudou(quantidade)) {
        g.quantidadeFator = g.F("QUANTIDADE_ITEM_FATOR").AsFloat();
        return;
    }
    double base = quantidade.AsFloat();
    // For a weight item the price factor is based on the estimated units, not on the weight typed
    // as its quantity.
    if (QStringLiteral("KG,P").contains(g.F("TIPO_UNIDADE_MEDIDA").AsString())) {
        const QString media = g.formulario ? g.formulario->TextoMedia() : QString();
        // Turns the displayed text into a number: "1.250,5" loses its dot, the comma becomes a
        // point, and the result is 1250.5. Text that is not a number gives 0.
        base = QString(media).remove(u'.').replace(u',', u'.').trimmed().toDouble();
    }
    Consulta q(QStringLiteral("SELECT /*PRG#270*/ KARVO_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(:TABELA, :PRODUTO, "
                              ":QUANTIDADE) QUANTIDADE_FATOR FROM DUAL"));
    q.Com(QStringLiteral("TABELA"), g.tabelaItem);
    q.Com(QStringLiteral("PRODUTO"), g.F("SEQUENCIAL_PRODUTO").AsFloat());
    q.ParamByName(QStringLiteral("QUANTIDADE")).SetAsFloat(base);
    g.quantidadeFator = q.Valor(QStringLiteral("QUANTIDADE_FATOR")).toDouble();
}

// The price row under the order's conditions.
void LinhaDePrecoDoItem(GravacaoDoItem& g)
{
    // Needs tabelaItem and quantidadeFator from the steps before. The resulting row stays in the
    // context, and the release, campaign, floor, ceiling and commission steps read their prices
    // from it instead of asking again.
    g.itens.ConsultaPrecoMinimoTabela(g.tabelaItem, g.F("SEQUENCIAL_PRODUTO").AsFloat(), g.itens.EmpresaDaLista(),
        g.C("CODIGO_CLIENTE").AsFloat(), g.C("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat(), g.form.sequencial_linha,
        g.C("SEQUENCIAL_REGIAO_VENDA").AsFloat(), g.C("CODIGO_REPRESENTANTE").AsFloat(),
        g.C("ID_ESPECIE_COBRANCA").AsFloat(), g.C("ID_SECAO_COMERCIAL").AsFloat(), 0, g.quantidadeFator,
        g.F("SEQUENCIAL_ITEM_PEDIDO").AsFloat(), g.F("ID_CAMPANHA_FIFO").AsFloat(), g.C("DATA_EMISSAO").AsDateTime());
    g.preco = g.itens.Precos.Linha();
}

void VendaLiberada(GravacaoDoItem& g)
{
    // Any value other than 1 blocks the sale, and it does so before a price of this row is used in
    // a check.
    if (g.preco.VENDA_LIBERADA != 1) {
        g.Foca();
        MessageDlg(QStringLiteral("Este produto não está liberado na tabela de preço ! "), mtWarning, {mbOK});
        Abort();
    }
}

// An item in a FIFO campaign is sold at the campaign price at least.
void PrecoDaCampanha(GravacaoDoItem& g)
{
    // Zero stands for "no campaign price" and switches off the comparison below.
    g.precoCampanha = 0;
    if (g.F("CODIGO_PRODUTO").AsFloat() > 0 && g.F("ID_CAMPANHA_FIFO").AsFloat() > 0)
        g.precoCampanha = g.preco.PRECO_FIFO;
    // Both sides are rounded: with a campaign price of 10, a typed 9.99996 becomes 10.0000 and
    // passes. PrecoEmQuatroCasas then lifts the stored value to exactly 10.
    if (g.precoCampanha > 0 && R4(g.precoCampanha) > R4(g.F("VALOR_UNITARIO").AsFloat())) {
        MessageDlg(
            QStringLiteral("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ %1 ) !")
                .arg(Quatro(g.precoCampanha)),
            mtWarning, {mbOK});
        // Quantity and price are emptied together, so the user has to enter both again before the
        // next attempt.
        g.F("QUANTIDADE").Clear();
        g.F("VALOR_UNITARIO").Clear();
        g.Foca();
        Abort();
    }
}

// A refusal that puts the focus back into the edit of the field at fault.
[[noreturn]] void RecusaNoCampo(
    GravacaoDoItem& g, const QString& texto, CampoDoItem campo, TMsgDlgType tipo = mtWarning)
{
    // The message comes first because the dialog takes the focus while it is open; the edit gets
    // it afterwards.
    MessageDlg(texto, tipo, {mbOK});
    if (g.formulario)
        g.formulario->Foca(campo);
    // Abort leaves by exception, which the noreturn mark relies on. Callers therefore go straight
    // on to their next check without a return.
    Abort();
}

// Expects the minimum already rounded by the caller, so the message shows the very figure that was
// compared.
[[noreturn]] void RecusaPreco(GravacaoDoItem& g, double minimo)
{
    RecusaNoCampo(g, QStringLiteral("Valor unitário não pode ser menor que %1 !").arg(Quatro(minimo)),
        CampoDoItem::ValorUnitario);
}

void PrecoMaximo(GravacaoDoItem& g)
{
    // All four prices are brought to four decimals before the comparison, to match the precision
    // of the floor checks.
    const LinhaDePreco& p = g.preco;
    g.itens.ValidaPrecoMaximo(
        R4(g.F("VALOR_UNITARIO").AsFloat()), R4(p.PRECO_TABELA), R4(p.PRECO_LIBERADO), R4(p.PRECO_MAXIMO));
}

// The floor of the unit price by the company's and the order's rules, then the ceiling.
void PisoDoPreco(GravacaoDoItem& g)
{
    // Campaign items have their own floor, already checked in PrecoDaCampanha.
    if (g.F("ID_CAMPANHA_FIFO").AsFloat() != 0)
        return;
    const LinhaDePreco& p = g.preco;
    const double unitario = g.F("VALOR_UNITARIO").AsFloat();
    // A non-zero parameter lifts the floor: the table price is only recorded for reference, and
    // neither floor nor ceiling is checked.
    if (g.lista.Parametro(QStringLiteral("item_pedido_abaixo_tabela")).toDouble() != 0) {
        g.F("VALOR_UNITARIO_TABELA").SetAsFloat(p.PRECO_MINIMO_TABELA);
        return;
    }
    // Under this condition the floor is the released price when there is one, otherwise the agreed
    // price. The ceiling still applies afterwards.
    if (g.C("CONDICAO_DESCONTO_ACRESCER").AsFloat() == 1) {
        if (p.PRECO_LIBERADO <= 0) {
            if (R4(p.PRECO_ACORDO) > R4(T4(unitario)))
                RecusaPreco(g, R4(p.PRECO_ACORDO));
        } else {
            g.F("PESO_MINIMO_NEGOCIADO").SetAsFloat(p.PESO_MINIMO_NEGOCIADO);
            if (R4(p.PRECO_LIBERADO) > R4(T4(unitario)))
                RecusaPreco(g, R4(p.PRECO_LIBERADO));
        }
        PrecoMaximo(g);
        return;
    }
    // When the price table is not to be validated, the item leaves here with no floor, no ceiling
    // and no reference prices written.
    if (!g.itens.ValidaTabelaPreco())
        return;
    if (p.TABELA_PRECO_BASE != 0) {
        // A table base is set but has no row for this product, so there is no base price to
        // compare with; the focus goes to the product code instead of the price.
        if (p.SEQUENCIAL_PRODUTO_BASE.isNull()) {
            RecusaNoCampo(g,
                QStringLiteral("O Produto ") + g.F("CODIGO_PRODUTO").AsString()
                    + QStringLiteral(" não está informado na Tabela Base ") + p.NUMERO_TABELA_BASE
                    + QStringLiteral(" .Verifique!"),
                CampoDoItem::CodigoProduto);
        }
        // A price under the base isn't refused at once, because a released price can allow it.
        // With base 10 and released 9, a typed 9.50 passes, while 8.90 is refused with the minimum
        // 9,0000.
        if (R4(p.PRECO_BASE) > R4(T4(unitario))) {
            if (p.PRECO_LIBERADO > 0) {
                g.F("PESO_MINIMO_NEGOCIADO").SetAsFloat(p.PESO_MINIMO_NEGOCIADO);
                if (R4(T4(p.PRECO_LIBERADO)) > R4(T4(unitario)))
                    RecusaPreco(g, R4(T4(p.PRECO_LIBERADO)));
            } else {
                if (p.PRECO_PROMOCAO > 0 && R4(p.PRECO_PROMOCAO) > R4(unitario))
                    RecusaPreco(g, R4(p.PRECO_PROMOCAO));
                if (R4(p.PRECO_TABELA) > R4(T4(unitario)))
                    RecusaPreco(g, R4(p.PRECO_TABELA));
            }
        }
        // The reference prices are written only once the floor has been passed.
        g.F("PESO_MINIMO_NEGOCIADO").SetAsFloat(p.PESO_MINIMO_NEGOCIADO);
        g.F("VALOR_UNITARIO_TABELA").SetAsFloat(p.PRECO_MINIMO_TABELA);
        g.F("VALOR_UNITARIO_MINIMO").SetAsFloat(p.PRECO_MINIMO);
        PrecoMaximo(g);
        return;
    }
    // Without a base table, the row's own minimum price is the floor.
    if (R4(p.PRECO_MINIMO) > R4(unitario))
        RecusaPreco(g, R4(p.PRECO_MINIMO));
    g.F("VALOR_UNITARIO_TABELA").SetAsFloat(p.PRECO_MINIMO_TABELA);
    g.F("PESO_MINIMO_NEGOCIADO").SetAsFloat(p.PESO_MINIMO_NEGOCIADO);
    g.F("VALOR_UNITARIO_MINIMO").SetAsFloat(p.PRECO_MINIMO);
    PrecoMaximo(g);
}

// Commission composition 'O' pays over the table unit price.
void ValorUnitarioTabelaDaComissao(GravacaoDoItem& g)
{
    // Runs after PisoDoPreco because it replaces the table unit price written there. An agent
    // without a commission type, or with another composition, keeps that earlier value.
    Consulta tipo(QStringLiteral(R"(SELECT /*PRG#270*/ TC.COMPOSICAO
  FROM KARVO_FIN.REPRESENTANTE R
  JOIN KARVO_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO
 WHERE R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)"));
    tipo.Com(QStringLiteral("CODIGO_REPRESENTANTE"), g.C("CODIGO_REPRESENTANTE").Value());
    if (!tipo.TemLinhas() || tipo.Valor(QStringLiteral("COMPOSICAO")).toString() != QLatin1String("O"))
        return;
    // The configuration chooses the source: 'T' asks the database package for the price under this
    // customer, condition and region; any other setting takes the minimum table price from the row
    // already loaded.
    if (LeConfiguracao(QStringLiteral("valor_unitario_tabela_preco")).toString() == QLatin1String("T")) {
        Consulta q(
            QStringLiteral(R"(SELECT /*PRG#270*/ KARVO_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(:TABELA, :PRODUTO,
       :LINHA, :CONDICAO, :CLIENTE, :REGIAO) VALOR_TABELA FROM DUAL)"));
        q.Com(QStringLiteral("TABELA"), g.tabelaItem)
            .Com(QStringLiteral("PRODUTO"), g.F("SEQUENCIAL_PRODUTO").AsFloat())
            .Com(QStringLiteral("LINHA"), static_cast<double>(g.form.sequencial_linha))
            .Com(QStringLiteral("CONDICAO"), g.C("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat())
            .Com(QStringLiteral("CLIENTE"), g.C("CODIGO_CLIENTE").AsFloat())
            .Com(QStringLiteral("REGIAO"), g.C("SEQUENCIAL_REGIAO_VENDA").AsFloat());
        g.F("VALOR_UNITARIO_TABELA").SetValue(q.Valor(QStringLiteral("VALOR_TABELA")));
    } else {
        g.F("VALOR_UNITARIO_TABELA").SetAsFloat(g.preco.PRECO_MINIMO_TABELA);
    }
}

// Ends the save as Recusa does, but with a titled warning box for credit and limit messages.
void AvisoDeLimite(GravacaoDoItem& g, const QString& texto)
{
    MessageBox(texto, QStringLiteral(".:: Advertência ::."), MB_ICONWARNING);
    g.Foca();
    Abort();
}

// What the item adds to the order against the customer's credit and limits.
void LimitesDoCliente(GravacaoDoItem& g)
{
    TField& total = g.F("VALOR_TOTAL");
    // A new item weighs with its whole value, a stored one only with the difference: going from
    // 100 to 130 leaves 30 pending.
    g.valorPendente = R2(g.novo ? total.AsFloat() : total.AsFloat() - total.OldValue().toDouble());
    // A stored item that stays equal or gets cheaper needs no credit check. The negative amount
    // remains in valorPendente, so that going from 130 to 100 lowers the order's total by 30 in
    // TotalDoPedido.
    if (!g.novo && g.valorPendente <= 0)
        return;
    // An empty text means that the amount fits; otherwise the text is the message to show.
    const QString recusa = LimiteUltrapassado(g.form.Lados.Credito().Limites(), g.valorPendente);
    if (!recusa.isEmpty())
        AvisoDeLimite(g, recusa);
}

// The order's total takes the item's value once; a refusal further on puts it back.
void TotalDoPedido(GravacaoDoItem& g)
{
    // The header has to be in edit mode before its total can change. The amount comes from
    // LimitesDoCliente, so this step must follow it.
    if (g.cabecalho.State() == TDataSetState::dsBrowse)
        g.cabecalho.Edit();
    g.itens.SomaAoTotalDoPedido(g.valorPendente);
}

void ProdutoNaTabela(GravacaoDoItem& g)
{
    // Checks against the table in use for this item, its own or the order's, as TabelaDoItem
    // settled it.
    Consulta q(QStringLiteral("SELECT /*PRG#270*/ 1 FROM KARVO_VEN.ITEM_PRECO WHERE SEQUENCIAL_PRODUTO = :PRODUTO "
                              "AND SEQUENCIAL_TABELA_PRECO = :TABELA"));
    q.Com(QStringLiteral("PRODUTO"), g.F("SEQUENCIAL_PRODUTO").AsFloat()).Com(QStringLiteral("TABELA"), g.tabelaItem);
    if (!q.TemLinhas())
        g.Recusa(QStringLiteral("Este produto não pertence à esta tabela! "));
}

// What was shipped of the item, as the lots say.
void QuantidadesExpedidas(GravacaoDoItem& g)
{
    // Items from this origin get their shipped quantities from QuantidadesRefaturadas instead.
    if (g.lista.origem == QLatin1String("BO"))
        return;
    // Counting the lot's key rather than the rows matters: the left join returns one row even for
    // an item without lots, and its null key counts as 0.
    Consulta q(QStringLiteral(R"(SELECT /*PRG#270*/ I.EXPEDIDO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO,
       COUNT(L.ID_ITEM_PEDIDO_LOTE) TEM_ITEM_LOTE
  FROM KARVO_VEN.ITEM_PEDIDO I
  LEFT JOIN KARVO_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
 WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 GROUP BY I.EXPEDIDO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO)"));
    q.Com(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), g.F("SEQUENCIAL_ITEM_PEDIDO").Value());
    q.Open();
    // With lots, the stored quantities replace whatever the dataset holds. Without them nothing
    // has been shipped, so all three fields go to zero.
    if (q.FieldByName(QStringLiteral("TEM_ITEM_LOTE")).AsFloat() > 0) {
        g.F("QUANTIDADE_EXPEDIDO").SetValue(q.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).Value());
        g.F("QUANTIDADE_PESO").SetValue(q.FieldByName(QStringLiteral("QUANTIDADE_PESO")).Value());
        g.F("EXPEDIDO_ITEM").SetValue(q.FieldByName(QStringLiteral("EXPEDIDO")).Value());
    } else {
        g.F("QUANTIDADE_EXPEDIDO").SetAsFloat(0);
        g.F("QUANTIDADE_PESO").SetAsFloat(0);
        g.F("EXPEDIDO_ITEM").SetAsFloat(0);
    }
}

// A grown item is no longer shipped; manual shipping marks it shipped.
void MarcaExpedido(GravacaoDoItem& g)
{
    // The comparison is with the quantity at the time the form was opened, which is 0 for a new
    // item. Going from 10 to 12 clears the mark, going from 10 to 8 leaves it alone.
    const double quantidade = g.F("QUANTIDADE").AsFloat();
    const double aberta = g.formulario ? g.formulario->Quantidade() : 0;
    if (quantidade != aberta && quantidade > aberta)
        g.F("EXPEDIDO_ITEM").SetAsFloat(0);
    if (g.lista.ProcessoSimplificadoExpedicaoManual)
        return;
    // Comes after the growth test, so mode "B" marks even a grown item as shipped. Mode "L" clears
    // the mark only when neither units nor weight were shipped, which requires
    // QuantidadesExpedidas to have run.
    const QString modo = g.F("MODO_EMBARQUE").AsString();
    if (modo == QLatin1String("B"))
        g.F("EXPEDIDO_ITEM").SetAsFloat(1);
    else if (modo == QLatin1String("L") && g.F("QUANTIDADE_EXPEDIDO").AsFloat() == 0
        && g.F("QUANTIDADE_PESO").AsFloat() == 0)
        g.F("EXPEDIDO_ITEM").SetAsFloat(0);
}

// The unit price at four decimals, cut by the database; never under the campaign price.
void PrecoEmQuatroCasas(GravacaoDoItem& g)
{
    TField& unitario = g.F("VALOR_UNITARIO");
    // Catches a price that passed the rounded campaign check while lying a fraction below it.
    // Cutting it would take it further under the campaign price, so it is raised to that price
    // instead.
    if (unitario.AsFloat() < g.precoCampanha && g.F("ID_CAMPANHA_FIFO").AsFloat() > 0) {
        unitario.SetAsFloat(g.precoCampanha);
        return;
    }
    // Digits past the fourth are dropped, not rounded: 10.98765 is stored as 10.9876.
    Consulta q(QStringLiteral("select /*PRG#270*/ trunc(:valor,4) valor from dual"));
    q.ParamByName(QStringLiteral("valor")).SetAsFloat(unitario.AsFloat());
    unitario.SetValue(q.Valor(QStringLiteral("valor")));
}

void PrecoZerado(GravacaoDoItem& g)
{
    // Tested after the cut to four decimals, so a price such as 0.00004, which has become 0, is
    // refused as well.
    if (g.F("VALOR_UNITARIO").AsFloat() != 0)
        return;
    MessageDlg(QStringLiteral("O item está com o valor unitário zerado. Verifique!"), mtError, {mbOK});
    if (g.Visivel())
        g.formulario->Foca(CampoDoItem::ValorUnitario);
    Abort();
}

// The billing product's key from its code.
void ProdutoDeFaturamento(GravacaoDoItem& g)
{
    TField& codigo = g.F("CODIGO_PRODUTO_FATURAMENTO");
    // An emptied code must also empty the key, or the item would keep pointing to the former
    // billing product. This runs before PedidosAgrupados, which looks for a change in that key.
    if (codigo.IsNull())
        g.F("SEQUENCIAL_PRODUTO_FATURAMENTO").Clear();
    else
        g.F("SEQUENCIAL_PRODUTO_FATURAMENTO")
            .SetValue(BuscaCampo(QStringLiteral("KARVO_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                QStringLiteral("CODIGO_PRODUTO"), QString(), codigo.AsString()));
}

// A billing unit must be one of the product's unit conversions.
void UnidadeDeFaturamento(GravacaoDoItem& g)
{
    const QString unidade = g.F("UNIDADE_MEDIDA_FATURAMENTO").AsString().trimmed();
    // The billing unit is optional; an empty one passes without a lookup.
    if (unidade.isEmpty())
        return;
    QString produto = g.F("CODIGO_PRODUTO_FATURAMENTO").AsString().trimmed();
    // Conversions belong to the product that is billed, so the item's own product is used only
    // when no billing product was given.
    if (produto.isEmpty())
        produto = g.F("CODIGO_PRODUTO").AsString().trimmed();
    Consulta q(QStringLiteral(R"(SELECT /*PRG #271 */ U.DESCRICAO
  FROM KARVO_MAT.UNIDADE_MEDIDA U
  JOIN KARVO_MAT.CONVERSAO_UNIDADE C ON C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA
  JOIN KARVO_VEN.PRODUTO P ON P.CODIGO_MATERIAL = C.CODIGO_MATERIAL
 WHERE C.UNIDADE_MEDIDA_CONVERSAO = :UNIDADE
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)"));
    q.ParamByName(QStringLiteral("UNIDADE")).SetAsString(unidade);
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(produto);
    if (!q.TemLinhas())
        g.Recusa(QStringLiteral("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas "
                                "conversões de unidade do cadastro de produto."));
}

// The billing criterion's unit differs from the unit the item was typed in.
void UnidadeDoCriterio(GravacaoDoItem& g)
{
    // Applies only while the form shows the billing criterion. If the item was typed in "KG", a
    // billing unit of "KG" is refused.
    if (!g.formulario || g.formulario->vVisualizaCriterioFat() != 1
        || g.F("UNIDADE_MEDIDA_FATURAMENTO").AsString() != g.formulario->vUnidadeMedida())
        return;
    MessageDlg(QStringLiteral("A unidade de medida do critério de faturamento tem que ser diferente da unidade de "
                              "medida informada no folder geral opção \"Tipo de Medida\"."),
        mtError, {mbOK});
    g.formulario->Foca(CampoDoItem::UnidadeFaturamento);
    Abort();
}

void VerificaExpedicao(GravacaoDoItem& g)
{
    if (g.formulario)
        g.formulario->VerificaExpedicao();
}

// Who may raise or lower an item's commission: the right holds for a new item as for a stored one.
void PermissaoDeComissao(GravacaoDoItem& g)
{
    // Without a form there is nobody to ask for permission, so the commission goes unchecked, as
    // it does for this origin.
    if (g.lista.origem == QLatin1String("BO") || !g.formulario)
        return;
    if (!g.formulario->ValidaPermissaoUsuario(g.F("COMISSAO").AsFloat()))
        Abort();
}

// A platform order grouped by the grouping program, or the group itself, is not changed here.
void PedidosAgrupados(GravacaoDoItem& g)
{
    if (g.novo)
        return;
    bool mudou = false;
    // Only fields that affect what is billed count as a change; editing others leaves a grouped
    // order free to be saved.
    for (const char* campo : {"SEQUENCIAL_PRODUTO_FATURAMENTO", "UNIDADE_MEDIDA_FATURAMENTO", "QUANTIDADE_FATURAMENTO",
             "VALOR_UNITARIO_FATURAMENTO", "SEQUENCIAL_PRODUTO", "QUANTIDADE"})
        mudou = mudou || Mudou(g.F(campo));
    // The unit price on its own counts only while the billing criterion is shown.
    if (!mudou && Mudou(g.F("VALOR_UNITARIO")) && g.formulario && g.formulario->vVisualizaCriterioFat() == 1)
        mudou = true;
    if (!mudou || LeConfiguracao(QStringLiteral("utiliza_pedido_plataforma")).toString() != QLatin1String("1"))
        return;
    const QVariant pedido = g.C("SEQUENCIAL_PEDIDO").Value();
    // A platform order is looked up as a member of a group, any other order below as the group
    // itself.
    if (g.C("PEDIDO_PLATAFORMA").AsFloat() == 1) {
        Consulta q(QStringLiteral(R"(SELECT /*PRG #270*/ COUNT(*) TEM_DISTRIBUICAO,
       SUM(CASE WHEN NS.SITUACAO IS NULL OR NS.SITUACAO <> 'C' THEN 1 ELSE 0 END) TEM_NOTA
  FROM KARVO_VEN.ITEM_DISTRIBUICAO_PEDIDO IDP
  JOIN KARVO_VEN.DISTRIBUICAO_PEDIDO DP ON DP.ID_DISTRIBUICAO_PEDIDO = IDP.ID_DISTRIBUICAO_PEDIDO
  LEFT JOIN KARVO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = DP.SEQUENCIAL_PEDIDO
 WHERE IDP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)"));
        q.Com(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido).Abre();
        // The count returns a row even when the order is in no group. The sum is null in that
        // case, but the first condition has already failed.
        if (q.FieldByName(QStringLiteral("TEM_DISTRIBUICAO")).AsFloat() != 0
            && q.FieldByName(QStringLiteral("TEM_NOTA")).AsFloat() == 1) {
            MessageDlg(QStringLiteral("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento "
                                      "de Pedidos!"),
                mtError, {mbOK});
            Abort();
        }
        return;
    }
    Consulta q(QStringLiteral("SELECT /*PRG #270*/ 1 FROM KARVO_VEN.DISTRIBUICAO_PEDIDO "
                              "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    q.Com(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    if (q.TemLinhas()) {
        MessageDlg(QStringLiteral("Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos. É "
                                  "necessário Desfazer o Agrupamento para efetuar a alteração!"),
            mtError, {mbOK});
        Abort();
    }
}

// Reads the status from the database, not from the header in memory, so an order invoiced since it
// was opened is still caught.
void PedidoFaturado(GravacaoDoItem& g)
{
    Consulta q(
        QStringLiteral("SELECT P.SITUACAO FROM KARVO_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    q.Com(QStringLiteral("SEQUENCIAL_PEDIDO"), g.C("SEQUENCIAL_PEDIDO").Value());
    if (q.Valor(QStringLiteral("SITUACAO")).toString() == QLatin1String("F")) {
        MessageDlg(QStringLiteral("Alteração não permitida! O Pedido já foi faturado!"), mtError, {mbOK});
        Abort();
    }
}

// A re-invoiced item is shipped as it is typed: units and weight follow the new quantity.
void QuantidadesRefaturadas(GravacaoDoItem& g)
{
    // Runs only for a changed quantity, so saving other changes keeps the shipped figures as they
    // were.
    if (g.lista.origem != QLatin1String("BO") || !Mudou(g.F("QUANTIDADE")))
        return;
    const double quantidade = g.F("QUANTIDADE").AsFloat();
    const double pesoBruto = g.F("PESO_BRUTO").AsFloat();
    if (!g.Peso()) {
        g.F("QUANTIDADE_EXPEDIDO").SetAsFloat(quantidade);
        // Quantity times gross weight is divided by the packaging quantity, except for unit code
        // "P". For 24 units, a gross weight of 12 and 6 per package, the weight is 288 / 6 = 48. A
        // packaging quantity of 0 skips the division.
        double pesoUnidade = quantidade * pesoBruto;
        if (g.F("CODIGO_UNIDADE_MEDIDA").AsString() != QLatin1String("P")) {
            const double embalagem = g.F("QUANTIDADE_EMBALAGEM").AsFloat();
            if (embalagem != 0)
                pesoUnidade /= embalagem;
        }
        g.F("QUANTIDADE_PESO").SetAsFloat(pesoUnidade);
    } else {
        // For a weight item the typed quantity is the weight, and the units are derived from it.
        // Halves go to the even number: 25 / 10 gives 2 and 35 / 10 gives 4. A gross weight of 0
        // gives 0 units instead of a division by zero.
        g.F("QUANTIDADE_PESO").SetAsFloat(quantidade);
        g.F("QUANTIDADE_EXPEDIDO")
            .SetAsFloat(
                pesoBruto != 0 ? ArredondaDecimal(quantidade / pesoBruto, 0, Arredondamento::MetadeParaPar) : 0);
    }
    // Uses the shipped units set just above, so it must stay below both branches.
    Consulta q(QStringLiteral("SELECT KARVO_VEN.peso_bruto_produto(:p_sequencial_produto,:p_peso_refaturar,0,"
                              ":p_quantidade_refaturar) qtde_peso_bruto FROM DUAL"));
    q.Com(QStringLiteral("p_sequencial_produto"), g.F("SEQUENCIAL_PRODUTO").AsFloat());
    q.ParamByName(QStringLiteral("p_peso_refaturar")).SetAsFloat(quantidade);
    q.ParamByName(QStringLiteral("p_quantidade_refaturar")).SetAsFloat(g.F("QUANTIDADE_EXPEDIDO").AsFloat());
    const double bruto = q.Valor(QStringLiteral("qtde_peso_bruto")).toDouble();
    // A result of zero or less keeps the gross weight the item already had.
    if (bruto > 0)
        g.F("QUANTIDADE_PESO_BRUTO").SetAsFloat(bruto);
}

// A plant that invoices a limited number of items per note limits the order.
void ItensPorNota(GravacaoDoItem& g)
{
    if (g.form.v_codigo_pais_empresa != 5860 || g.form.v_total_itens_nota <= 0)
        return;
    // Counts the other items and adds one for this one, so a stored item isn't counted twice. With
    // a total of 20, 19 others give 20 and pass, while 20 others give 21 and are refused.
    Consulta q(QStringLiteral(R"(SELECT /*PRG#270*/ COUNT(*) + 1 QUANTIDADE_ITENS FROM KARVO_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SEQUENCIAL_ITEM_PEDIDO <> :SEQUENCIAL_ITEM_PEDIDO)"));
    q.Com(QStringLiteral("SEQUENCIAL_PEDIDO"), g.C("SEQUENCIAL_PEDIDO").Value())
        .Com(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), g.F("SEQUENCIAL_ITEM_PEDIDO").Value());
    if (q.Valor(QStringLiteral("QUANTIDADE_ITENS")).toDouble() > g.form.v_total_itens_nota)
        g.Recusa(QStringLiteral("Este pedido excedeu o total de ") + QString::number(g.form.v_total_itens_nota)
                + QStringLiteral(" itens! Por favor, gere um novo pedido! "),
            mtError);
}

// A customer that requires its purchase order references on the invoice.
void ReferenciasDoCliente(GravacaoDoItem& g)
{
    if (g.form.vExigeInfPedidoCompraXML != 1)
        return;
    // Zero counts as not informed. The two references are checked in turn, so the user is led to
    // the first one missing.
    if (g.F("CODIGO_ITEM_PEDIDO_CLIENTE").AsFloat() <= 0) {
        RecusaNoCampo(g, QStringLiteral("ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!"),
            CampoDoItem::ItemPedidoCliente);
    }
    if (g.F("CODIGO_PRODUTO_CLIENTE").AsString().isEmpty()) {
        RecusaNoCampo(g,
            QStringLiteral("ATENÇÃO! É obrigatório informar o Código Produto Cliente. Por favor verifique!"),
            CampoDoItem::CodigoProdutoCliente);
    }
}

void QuantidadeAuxiliar(GravacaoDoItem& g)
{
    // The auxiliary quantity is demanded only for shipping mode "B", and only when the order
    // requires it.
    if (g.form.vExigeInfQtdeAuxiliar != 1 || g.F("MODO_EMBARQUE").AsString() != QLatin1String("B"))
        return;
    if (g.F("QUANTIDADE_AUXILIAR").AsFloat() <= 0) {
        RecusaNoCampo(g, QStringLiteral("ATENÇÃO! É obrigatório informar a Quantidade Auxiliar. Por favor verifique!"),
            CampoDoItem::QuantidadeAuxiliar);
    }
}

// The average weight of a weight item: what was weighed per unit shipped, else the form's estimate.
void PesoMedio(GravacaoDoItem& g)
{
    if (!g.Peso())
        return;
    const double expedido = g.F("QUANTIDADE_EXPEDIDO").AsFloat();
    const double pesado = g.F("QUANTIDADE_PESO").AsFloat();
    // With 50 weighed for 20 units the average is 2.5. Testing the units first avoids a division
    // by zero. The step must follow those that set the shipped mark and quantities,
    // QuantidadesRefaturadas included.
    if (g.F("EXPEDIDO_ITEM").AsFloat() == 1 && expedido > 0 && pesado > 0)
        g.F("PESO_MEDIO_ESTOQUE").SetAsFloat(pesado / expedido);
    else
        g.F("PESO_MEDIO_ESTOQUE").SetAsFloat(g.formulario ? g.formulario->xPeso() : 0);
}

void UnidadesEPesoDoItem(GravacaoDoItem& g)
{
    // Writes the pair worked out early on by UnidadesEPeso; the steps between don't alter it.
    g.F("QUANTIDADE_ITEM").SetAsFloat(g.unidades);
    g.F("PESO_ITEM").SetAsFloat(g.peso);
}

// The stored unit codes.
void CodigoDaUnidade(GravacaoDoItem& g)
{
    // "KG" becomes "P" and "UN" becomes "U"; a code already in its stored form stays. That is why
    // the earlier tests of the unit accept both spellings.
    TField& unidade = g.F("TIPO_UNIDADE_MEDIDA");
    if (unidade.AsString() == QLatin1String("KG"))
        unidade.SetAsString(QStringLiteral("P"));
    else if (unidade.AsString() == QLatin1String("UN"))
        unidade.SetAsString(QStringLiteral("U"));
}

} // namespace

// Gives the item's field itself, so the steps read and write the record being saved through it.
TField& GravacaoDoItem::F(const char* campo) const
{
    return item.FieldByName(QString::fromLatin1(campo));
}

// The same for the order's header, whose conditions the item is checked against.
TField& GravacaoDoItem::C(const char* campo) const
{
    return cabecalho.FieldByName(QString::fromLatin1(campo));
}

bool GravacaoDoItem::Unidade() const
{
    const QString u = F("TIPO_UNIDADE_MEDIDA").AsString();
    return u == QLatin1String("U") || u == QLatin1String("UN");
}

bool GravacaoDoItem::Peso() const
{
    const QString u = F("TIPO_UNIDADE_MEDIDA").AsString();
    return u == QLatin1String("P") || u == QLatin1String("KG");
}

// Checks for a form before asking it, so a true result also guarantees that the form can be used.
bool GravacaoDoItem::Visivel() const
{
    return formulario && formulario->Visivel();
}

// Does nothing when the form is absent or hidden, so refusals can call it without a test of their
// own.
void GravacaoDoItem::Foca()
{
    if (Visivel())
        formulario->FocaEditAposMensagem();
}

void GravacaoDoItem::Recusa(const QString& texto, int tipo)
{
    // Any type other than mtError is shown as a warning. Message, focus and abort keep this order,
    // since the dialog would take the focus again and nothing runs after the abort.
    MessageDlg(texto, tipo == mtError ? mtError : mtWarning, {mbOK});
    Foca();
    Abort();
}

// The position of a step is part of its logic: a moved step could read a context value before it
// is set. The size must match the list, because a larger number would leave empty entries at the
// end that ExecutaGravacao would still try to run.
const std::array<PassoDaGravacao, 37> kPassosDaGravacao{{
    {"TabelaDoItem", TabelaDoItem},
    {"UnidadesEstimadas", UnidadesEstimadas},
    {"MarcaCreditoDesatualizado", MarcaCreditoDesatualizado},
    {"LimiteDeItens", LimiteDeItens},
    {"ProdutoAnterior", ProdutoAnterior},
    {"ModoDeEmbarqueExpedido", ModoDeEmbarqueExpedido},
    {"Quantidade", Quantidade},
    {"LinhaDoAgente", LinhaDoAgente},
    {"UnidadesEPeso", UnidadesEPeso},
    {"ProdutoEPesoLiquido", ProdutoEPesoLiquido},
    {"QuantidadeDoPreco", QuantidadeDoPreco},
    {"LinhaDePrecoDoItem", LinhaDePrecoDoItem},
    {"VendaLiberada", VendaLiberada},
    {"PrecoDaCampanha", PrecoDaCampanha},
    {"PisoDoPreco", PisoDoPreco},
    {"ValorUnitarioTabelaDaComissao", ValorUnitarioTabelaDaComissao},
    {"LimitesDoCliente", LimitesDoCliente},
    {"TotalDoPedido", TotalDoPedido},
    {"ProdutoNaTabela", ProdutoNaTabela},
    {"QuantidadesExpedidas", QuantidadesExpedidas},
    {"MarcaExpedido", MarcaExpedido},
    {"PrecoEmQuatroCasas", PrecoEmQuatroCasas},
    {"PrecoZerado", PrecoZerado},
    {"ProdutoDeFaturamento", ProdutoDeFaturamento},
    {"UnidadeDeFaturamento", UnidadeDeFaturamento},
    {"UnidadeDoCriterio", UnidadeDoCriterio},
    {"VerificaExpedicao", VerificaExpedicao},
    {"PermissaoDeComissao", PermissaoDeComissao},
    {"PedidosAgrupados", PedidosAgrupados},
    {"PedidoFaturado", PedidoFaturado},
    {"QuantidadesRefaturadas", QuantidadesRefaturadas},
    {"ItensPorNota", ItensPorNota},
    {"ReferenciasDoCliente", ReferenciasDoCliente},
    {"QuantidadeAuxiliar", QuantidadeAuxiliar},
    {"PesoMedio", PesoMedio},
    {"UnidadesEPesoDoItem", UnidadesEPesoDoItem},
    {"CodigoDaUnidade", CodigoDaUnidade},
}};

void ExecutaGravacao(GravacaoDoItem& g)
{
    // There is no result to test: a refusing step leaves by exception, and the steps after it
    // don't run. Values that earlier steps wrote to the fields are not taken back here.
    for (const PassoDaGravacao& passo : kPassosDaGravacao)
        passo.executa(g);
}

} // namespace karvo::pedidos

// "Geral": commission, quantity, measure, average weight, item total and the exits that move on.
#include "orders/items/produto/abas_item.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"
#include "shell/banco.h"
#include "shell/direitos.h"

namespace karvo::pedidos::item {

namespace {

// Shared by MostraComissao and PassoComissao. The commission type is a left join, so an agent
// without one still gives a row, with ID_TIPO_COMISSAO and COMPOSICAO null. The company's
// parameters are an inner join and must exist for any row to appear.
constexpr auto kComissao = R"(SELECT /*PRG# 271*/ (SELECT NVL(C.UTILIZA_COMISSAO_PEDIDO, 0)
                          FROM KARVO.CONFIG_KARVO C
                         WHERE ROWNUM = 1) UTILIZA_COMISSAO_PEDIDO,
       R.ID_TIPO_COMISSAO, T.COMPOSICAO, NVL(PA.ALTERA_COMISSAO_ITEM_PEDIDO, 0) ALTERA_COMISSAO_ITEM_PEDIDO
  FROM KARVO_VEN.PEDIDO P
  JOIN KARVO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
  JOIN KARVO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
  LEFT JOIN KARVO_FIN.TIPO_COMISSAO T ON T.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO
  JOIN KARVO_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

// Two outcomes must be kept apart: no row means the product code is unknown or empty, while a row
// with a null figure means the package found no commission. PassoComissao treats them differently.
constexpr auto kComissaoDoProduto
    = R"(SELECT /*PRG# 271*/ KARVO_VEN.PKG_PEDIDO.COMISSAO(:SEQUENCIAL_PEDIDO, P.SEQUENCIAL_PRODUTO,
           :SEQUENCIAL_TABELA_PRECO) "Comissao"
  FROM KARVO_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

// The product's weight per unit (its own, or the stock's average) and what the stored item shipped.
constexpr auto kMedia = R"(SELECT /*PRG# 271*/ P.PESO_LIQUIDO,
       CASE WHEN :ESTOQUE_RESERVADO = 1
            THEN KARVO_VEN.PKG_ITEM_PEDIDO.PESO_MEDIO(P.SEQUENCIAL_PRODUTO, :CODIGO_EMPRESA, SYSDATE,
                                                      :CODIGO_ALMOXARIFADO)
            ELSE P.PESO_LIQUIDO END PESO_UNIDADE,
       (SELECT NVL(SUM(NVL(I.QUANTIDADE_PESO, 0)), 0)
          FROM KARVO_VEN.ITEM_PEDIDO I
         WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO) PESO_EXPEDIDO,
       (SELECT NVL(SUM(NVL(I.QUANTIDADE_EXPEDIDO, 0)), 0)
          FROM KARVO_VEN.ITEM_PEDIDO I
         WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO) UNIDADES_EXPEDIDAS
  FROM KARVO_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

constexpr auto kExpedido = R"(SELECT /*PRG# 271*/ NVL(SUM(NVL(I.QUANTIDADE_PESO, 0)), 0) PESO,
       NVL(SUM(NVL(I.QUANTIDADE_EXPEDIDO, 0)), 0) UNIDADES
  FROM KARVO_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)";

void numero(TQuery& q, const QString& nome, const QVariant& valor)
{
    TParam& p = q.ParamByName(nome);
    p.DataType = TFieldType::ftFloat;
    p.SetValue(valor);
}

double quantidadeDe(TF_DigitacaoPedidoDetalheProduto& f)
{
    // A quantity that cannot be read as a number counts as 0, so the exits and totals that call
    // this go on instead of failing on it.
    try {
        return Campo(f, "QUANTIDADE").AsFloat();
    } catch (const Exception&) {
        return 0;
    }
}

// The product code takes the search button's state again: enabled for a new item, locked for a stored one.
void liberaProduto(TF_DigitacaoPedidoDetalheProduto& f)
{
    if (!f.Codigo_Produto->Enabled())
        f.Codigo_Produto->SetEnabled(f.B_Produto->Enabled());
}

} // namespace

// Shows the commission of an item as it stands, without working out a new one; PassoComissao does
// that when the product is left. The controls are only ever turned on here, and only when both the
// company's parameter and the user's right allow it.
void AbaGeral::MostraComissao()
{
    TQuery& q = f.Q_Comissao;
    q.Close();
    q.SQL().SetText(QString::fromUtf8(kComissao));
    numero(q, QStringLiteral("SEQUENCIAL_PEDIDO"), CampoCabecalho(f, "SEQUENCIAL_PEDIDO").Value());
    q.Open();
    // A stored item's rights are judged against the commission it was stored with.
    f.OldComissao = Campo(f, "COMISSAO").AsFloat();
    if (q.FieldByName(QStringLiteral("ALTERA_COMISSAO_ITEM_PEDIDO")).AsInteger() == 1
        && f.Q_Parametro_Funcionario.FieldByName(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO")).AsInteger() == 1)
        for (TControl* c : std::initializer_list<TControl*>{f.Label9, f.DBEdit1, f.Label12})
            c->SetVisible(true);
}

// Works out the commission for the current product and sets the reference that
// ValidaPermissaoUsuario compares against. Codigo_ProdutoExit also calls it with an empty code.
void AbaGeral::PassoComissao()
{
    TQuery& q = f.Q_Comissao;
    q.Close();
    q.SQL().SetText(QString::fromUtf8(kComissao));
    numero(q, QStringLiteral("SEQUENCIAL_PEDIDO"), CampoCabecalho(f, "SEQUENCIAL_PEDIDO").Value());
    q.Open();
    // Without both the company's parameter and the user's right, the method ends before touching
    // the item, so COMISSAO and OldComissao keep their values.
    if (q.FieldByName(QStringLiteral("ALTERA_COMISSAO_ITEM_PEDIDO")).AsInteger() != 1
        || f.Q_Parametro_Funcionario.FieldByName(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO")).AsInteger() != 1)
        return;

    TQuery c;
    c.SQL().SetText(QString::fromUtf8(kComissaoDoProduto));
    numero(c, QStringLiteral("SEQUENCIAL_PEDIDO"), CampoCabecalho(f, "SEQUENCIAL_PEDIDO").Value());
    numero(c, QStringLiteral("SEQUENCIAL_TABELA_PRECO"), Campo(f, "SEQUENCIAL_TABELA_PRECO").Value());
    c.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(Campo(f, "CODIGO_PRODUTO").AsString().trimmed());
    c.Open();
    // Refuses a known product whose commission came back null when the order's commission is not
    // in use and the agent has a type with a composition other than "R". A null composition reads
    // as empty text and so counts as other than "R". An empty product code gives no row and passes
    // with 0.
    if (!c.IsEmpty() && c.Fields(0).IsNull()
        && q.FieldByName(QStringLiteral("UTILIZA_COMISSAO_PEDIDO")).AsInteger() == 0
        && !q.FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).IsNull()
        && q.FieldByName(QStringLiteral("COMPOSICAO")).AsString() != QLatin1String("R")) {
        MessageDlg(QStringLiteral("Verifique a configuração do Tipo de Comissão do Agente: !"), mtWarning, {mbOK});
        Abort();
    }
    const double comissao = c.IsEmpty() ? 0 : c.Fields(0).AsFloat();
    f.EditaItem();
    // A new item, or one without a commission, takes the calculated figure. A stored item with one
    // keeps it, and only the reference moves: with 3 stored and 4 calculated, the field stays 3
    // and later changes are compared with 4.
    if (f.Inserindo() || Campo(f, "COMISSAO").IsNull()) {
        Campo(f, "COMISSAO").SetAsFloat(comissao);
        f.OldComissao = comissao;
    } else if (f.Editando()) {
        f.OldComissao = comissao;
    }
    for (TControl* w : std::initializer_list<TControl*>{f.Label9, f.DBEdit1, f.Label12})
        w->SetVisible(true);
}

bool AbaGeral::ValidaPermissaoUsuario(double valor)
{
    TQuery& p = f.Q_Parametro_Funcionario;
    // Read again: the rights may have changed since the item form opened.
    const int permite = LeDireito(p, QStringLiteral("PERMITE_VISUALIZAR_COMISSAO"));
    int modo = p.FieldByName(QStringLiteral("MODO_ALTERACAO_COMISSAO")).AsInteger();
    // Withdrawn while the commission stood open to typing, the right allows no change of it at all: a
    // user without it is never asked, so without this a revoked right would lift every limit.
    const bool aberta = permite != 1 && f.DBEdit1->Visible();
    // Picks the mode from the direction of the change, while permite is passed on as 1 so that
    // RecusaComissao does judge it. With an old commission of 5, typing 3 gives mode 0 and typing
    // 6 gives mode 1.
    if (aberta)
        modo = valor < f.OldComissao ? 0 : 1;
    const std::optional<QString> recusa = RecusaComissao(aberta ? 1 : permite, modo, valor, f.OldComissao);
    if (!recusa)
        return true;
    MessageDlg(*recusa, mtInformation, {mbOK});
    return false;
}

void AbaGeral::DBEdit1Exit()
{
    // The total is brought up to date before ProximoItem moves on, so the item does not leave with
    // an old figure.
    Valor_Total();
    liberaProduto(f);
    f.ProximoItem(true);
}

// Gathers the item's state and the database figures, lets the free function of the same name do
// the arithmetic, and spreads the result over the form. xPeso is the part Valor_Total depends on.
void AbaGeral::CalculaMedia()
{
    EntradaMedia e;
    e.porUnidade = Campo(f, "TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("U")
        || Campo(f, "TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("UN");
    e.unidadeKg = Campo(f, "CODIGO_UNIDADE_MEDIDA").AsString() == QLatin1String("KG");
    e.expedido = Campo(f, "EXPEDIDO_ITEM").AsInteger() == 1;
    e.estoqueReservado = f.Detalhe.UtilizaEstoqueReservado() == 1;
    e.quantidade = quantidadeDe(f);

    TQuery q;
    q.SQL().SetText(QString::fromUtf8(kMedia));
    numero(q, QStringLiteral("ESTOQUE_RESERVADO"), e.estoqueReservado ? 1 : 0);
    numero(q, QStringLiteral("CODIGO_EMPRESA"), CampoCabecalho(f, "CODIGO_EMPRESA").Value());
    numero(q, QStringLiteral("CODIGO_ALMOXARIFADO"), f.Codigo_Almoxarifado);
    numero(q, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Campo(f, "SEQUENCIAL_ITEM_PEDIDO").Value());
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(Campo(f, "CODIGO_PRODUTO").AsString().trimmed());
    q.Open();
    // If the code matches no product, the weights keep the values EntradaMedia starts with.
    if (!q.IsEmpty()) {
        e.pesoExpedido = q.FieldByName(QStringLiteral("PESO_EXPEDIDO")).AsFloat();
        e.unidadesExpedidas = q.FieldByName(QStringLiteral("UNIDADES_EXPEDIDAS")).AsFloat();
        e.pesoPorUnidade = q.FieldByName(QStringLiteral("PESO_UNIDADE")).AsFloat();
        e.pesoLiquido = q.FieldByName(QStringLiteral("PESO_LIQUIDO")).AsFloat();
    }
    // The item:: prefix is needed: inside the class the plain name means this method, not the free
    // function.
    const Media m = item::CalculaMedia(e);
    f.xPeso = m.xPeso;
    f.MediaPeso = m.MediaPeso;
    f.MediaQuantidade = m.MediaQuantidade;
    f.lbDescMedia->SetCaption(m.descricao);
    f.lbMedia->SetCaption(m.valor);
}

void AbaGeral::Valor_Total()
{
    // Must come first, because it refreshes xPeso, which goes into the total below. With the order
    // reversed, the total would use the weight of the former quantity or product.
    CalculaMedia();
    EntradaTotal e;
    // Any type other than "P" or "KG" is totalled by unit here, an empty one included.
    e.porUnidade = Campo(f, "TIPO_UNIDADE_MEDIDA").AsString() != QLatin1String("P")
        && Campo(f, "TIPO_UNIDADE_MEDIDA").AsString() != QLatin1String("KG");
    e.unidadeKg = Campo(f, "CODIGO_UNIDADE_MEDIDA").AsString() == QLatin1String("KG");
    e.quantidade = quantidadeDe(f);
    e.valorUnitario = Campo(f, "VALOR_UNITARIO").AsFloat();
    e.xPeso = f.xPeso;
    e.desconto = Campo(f, "DESCONTO").AsFloat();
    // Rounding can be switched off only under this country code, and then only if the order's
    // index equals the one configured as MOEDA_ESTRANGEIRA1. For other countries the second
    // setting is not read.
    if (LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toDouble() == 5860)
        e.semArredondar = LeConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")).toDouble() == f.Detalhe.vIndiceDolar();
    f.EditaItem();
    Campo(f, "VALOR_TOTAL").SetAsFloat(ValorTotal(e));
}

void AbaGeral::VerificaExpedicao()
{
    TQuery q;
    q.SQL().SetText(QString::fromUtf8(kExpedido));
    numero(q, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Campo(f, "SEQUENCIAL_ITEM_PEDIDO").Value());
    q.Open();
    const bool porUnidade = Campo(f, "TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("U")
        || Campo(f, "TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("UN");
    // Compares like with like: units shipped for an item sold by unit, weight for the others. The
    // sums always return one row, so an item not yet stored gives 0 and is not limited.
    const double expedido = porUnidade ? q.FieldByName(QStringLiteral("UNIDADES")).AsFloat()
                                       : q.FieldByName(QStringLiteral("PESO")).AsFloat();
    // Stops a quantity from falling below what has already shipped. With 100 shipped, 99 throws,
    // while 100 and above pass. Items whose origin is "BO" are exempt.
    if (expedido > 0 && f.Detalhe.origem() != QLatin1String("BO") && quantidadeDe(f) < expedido)
        throw Exception(QStringLiteral("Este Item está Expedido. Somente quantidades maiores do que a expedida (")
            + FormatFloat(QStringLiteral("###,###,##0.000"), expedido) + QStringLiteral(") serão aceitas."));
}

void AbaGeral::DBEdit2Enter()
{
    f.vUnidadeMedida = Campo(f, "TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("U") ? QStringLiteral("UN")
                                                                                        : QStringLiteral("KG");
    // Without a product the focus goes back to the code box, and the method ends before
    // Old_quantidade is taken, so that keeps its earlier value.
    if (Campo(f, "CODIGO_PRODUTO").AsString().trimmed().isEmpty() && f.Codigo_Produto->CanFocus()) {
        f.Codigo_Produto->SetFocus();
        return;
    }
    f.Old_quantidade = quantidadeDe(f);
}

void AbaGeral::DBEdit2Exit()
{
    // When the check throws, the exit stops here: New_quantidade is not taken, and neither price
    // nor total is worked out for the refused quantity.
    if (f.ActiveControl())
        VerificaExpedicao();
    f.New_quantidade = quantidadeDe(f);
    // Price and total are redone only if the quantity changed since entry, so passing through
    // leaves a typed price alone. The price step comes first because the total reads
    // VALOR_UNITARIO.
    if ((f.Inserindo() || f.Editando()) && f.Old_quantidade != f.New_quantidade) {
        PrecoPelaQuantidade();
        Valor_Total();
    }
}

void AbaGeral::dbRgTipoUnidadeMedidaClick()
{
    f.EditaItem();
    // A number typed in kilos means nothing in units, so switching the measure empties the
    // quantity and it has to be typed again.
    Campo(f, "QUANTIDADE").Clear();
}

void AbaGeral::dbRgTipoUnidadeMedidaExit()
{
    if (f.Inserindo() || f.Editando()) {
        Campo(f, "QUANTIDADE").DisplayFormat = QStringLiteral("###,###,##0.000");
        Campo(f, "DESC_UNIDADE")
            .SetAsString(Campo(f, "TIPO_UNIDADE_MEDIDA").AsString() != QLatin1String("U") ? QStringLiteral("QUILOS")
                                                                                          : QStringLiteral("UNIDADE"));
        // The average depends on the measure just chosen, so its caption is refreshed even though
        // the quantity may still be empty.
        CalculaMedia();
    }
    const QVariant nome = BuscaCampo(QStringLiteral("KARVO_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
        QStringLiteral("CODIGO_PRODUTO"), {}, Campo(f, "CODIGO_PRODUTO").AsString().trimmed());
    // Runs whether or not the item was being edited, so the name always follows the product code
    // after this box.
    f.EditaItem();
    Campo(f, "NOME").SetValue(nome);
}

void AbaGeral::rgModoEmbarqueClick()
{
    // Choice 0 hides the auxiliary quantity. Choice 1 either locks the group, under the simplified
    // manual process, or shows the panel if the auxiliary quantity is required. With no choice
    // made, nothing changes.
    if (f.rgModoEmbarque->ItemIndex() == 0) {
        f.pnlItemPedidoQtdeAuxiliar->SetVisible(false);
    } else if (f.rgModoEmbarque->ItemIndex() == 1) {
        if (f.Detalhe.ProcessoSimplificadoExpedicaoManual())
            f.rgModoEmbarque->SetEnabled(false);
        else if (f.Detalhe.vExigeInfQtdeAuxiliar() == 1)
            f.pnlItemPedidoQtdeAuxiliar->SetVisible(true);
    }
}

void AbaGeral::DBEdit3Exit()
{
    Valor_Total();
    // Moves on only when this is the last box of the item. If the discount or commission box is
    // showing, the user still has to pass through it, and its own exit goes on from there.
    if (f.Detalhe.origem() == QLatin1String("BO") || f.DBEdit5->Visible() || f.DBEdit1->Visible())
        return;
    // An item needs a price and a quantity above zero before it is left automatically, and a
    // visible export tab keeps the user on the form. Otherwise only the total has been updated.
    if (Campo(f, "VALOR_UNITARIO").AsFloat() > 0 && quantidadeDe(f) > 0 && !f.TabSheetExport->Visible()) {
        liberaProduto(f);
        if (f.Editando()) {
            // The save the clerk did not click is his only while he could click it.
            if (f.B_Grava->Enabled())
                f.B_GravaClick();
        } else if (f.Inserindo()) {
            f.ProximoItem(true);
        }
    }
}

void AbaGeral::DBEdit5Exit()
{
    Valor_Total();
    // A visible commission box comes after this one, and DBEdit1Exit then does the moving on. No
    // quantity is asked for here, only a price above zero.
    if (!f.DBEdit1->Visible() && Campo(f, "VALOR_UNITARIO").AsFloat() > 0) {
        liberaProduto(f);
        f.ProximoItem(true);
    }
}

void AbaGeral::DBEdit5KeyDown(int& key, Qt::KeyboardModifiers)
{
    // Both the main Enter key and the one on the numeric keypad move on, without waiting for the
    // box to lose the focus.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        f.ProximoItem(true);
}

} // namespace karvo::pedidos::item

// "Exportação": the drawback number and the inbound invoices an indirect export is linked to.
#include "orders/items/produto/abas_item.h"
#include "orders/items/produto/exportacao_dialogo.h"
#include "platform/forms/binder.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/layout.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"
#include "shell/banco.h"
#include "shell/pesquisa.h"

namespace karvo {

using namespace pedidos::item;

namespace {

// Ties an order item to the inbound invoices its indirect export draws on, through one cached link
// query that the item form owns and the dialog edits. AbaExportacao gives that query its
// statements, and ConfiguraExportacao binds the item's key and opens it once the order's category
// calls for it. The dialog's handlers check the invoice key and fill the columns shown beside it,
// while the insert and post handlers key a new row and refuse an incomplete one. The buttons save
// the item before they touch a link and reopen the query afterwards. The stored links are finally
// summed and checked against the quantity on the form.
constexpr auto kLinks
    = R"(SELECT /*PRG# 271*/ X.ID_ITEM_PEDIDO_EXPORTACAO, X.SEQUENCIAL_ITEM_PEDIDO, X.SEQUENCIAL_NOTA_ENTRADA,
       X.CODIGO_MATERIAL, X.QUANTIDADE_EXPORTADA, X.NUMERO_RE, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA,
       F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL FORNECEDOR, I.QUANTIDADE
  FROM KARVO_VEN.ITEM_PEDIDO_EXPORTACAO X
  LEFT JOIN KARVO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KARVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN KARVO_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA
                                    AND I.CODIGO_MATERIAL = X.CODIGO_MATERIAL
 WHERE X.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido
 ORDER BY X.ID_ITEM_PEDIDO_EXPORTACAO)";

// The OLD_ parameter carries the key as it was read, so the row is found by its stored key. The
// joined columns of kLinks (invoice number, series, date, supplier) are left out because they
// belong to other tables and are shown for reading.
constexpr auto kAlteraLink = R"(UPDATE /*PRG# 271*/ KARVO_VEN.ITEM_PEDIDO_EXPORTACAO
   SET SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,
       CODIGO_MATERIAL = :CODIGO_MATERIAL, QUANTIDADE_EXPORTADA = :QUANTIDADE_EXPORTADA, NUMERO_RE = :NUMERO_RE
 WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO)";
// The key is taken from the row itself: Q_ItemPedidoExportacaoAfterInsert has to fill it, the item
// key and the material before the row is applied.
constexpr auto kInsereLink = R"(INSERT /*PRG# 271*/ INTO KARVO_VEN.ITEM_PEDIDO_EXPORTACAO
       (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,
        QUANTIDADE_EXPORTADA, NUMERO_RE)
VALUES (:ID_ITEM_PEDIDO_EXPORTACAO, :SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL,
        :QUANTIDADE_EXPORTADA, :NUMERO_RE))";
constexpr auto kExcluiLink = R"(DELETE /*PRG# 271*/ FROM KARVO_VEN.ITEM_PEDIDO_EXPORTACAO
 WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO)";

// SUB_OPERACAO decides whether the tab shows and the flag whether the group inside it does. A null
// flag reads as 0, which shows the tab without the group.
constexpr auto kCategoria
    = R"(SELECT /*PRG# 271*/ C.SUB_OPERACAO, NVL(C.VENDA_EXPORTACAO_INDIRETA, 0) VENDA_EXPORTACAO_INDIRETA
  FROM KARVO_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO)";

// A SUM without GROUP BY returns one row even when the item has no link, and NVL turns its null
// into 0. The total is rounded to three decimals: links of 10.0004 and 5.0003 give 15.001.
constexpr auto kExportado = R"(SELECT /*PRG# 271*/ NVL(ROUND(SUM(X.QUANTIDADE_EXPORTADA), 3), 0) EXPORTADO
  FROM KARVO_VEN.ITEM_PEDIDO_EXPORTACAO X
 WHERE X.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido)";

// The stored item's average weight, else its product's net weight.
constexpr auto kPesoMedioGravado = R"(SELECT /*PRG# 271*/ NVL(I.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO) PESO
  FROM KARVO_VEN.ITEM_PEDIDO I
  JOIN KARVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido)";

// A fragment, not a statement: the enclosing query must supply the aliases I (invoice line) and T
// (invoice). It takes the bought quantity, less what notes in state 'I' already exported, less
// what items of orders not in state 'C' are linked to. With 100 bought, 30 exported and 20 linked,
// 50 is left. Each NVL matters, since a null sum would make the whole balance null and drop the
// invoice from the search.
constexpr auto kSaldo = R"(I.QUANTIDADE
        - NVL((SELECT SUM(E.QUANTIDADE)
                 FROM KARVO_MAT.ITEM_NOTA_EXPORTACAO E
                 JOIN KARVO_MAT.ITEM_NOTA_SERVICO S ON S.ID_ITEM_NOTA_SERVICO = E.ID_ITEM_NOTA_SERVICO
                 JOIN KARVO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA
                WHERE E.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                  AND E.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
                  AND NS.SITUACAO = 'I'), 0)
        - NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA)
                 FROM KARVO_VEN.ITEM_PEDIDO_EXPORTACAO X
                 JOIN KARVO_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = X.SEQUENCIAL_ITEM_PEDIDO
                 JOIN KARVO_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
                WHERE X.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                  AND X.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
                  AND PE.SITUACAO <> 'C'), 0))";

// Builds the invoice search for the item's product. An invoice line is offered while it has a
// balance and its material is not yet linked to this item through the same invoice.
QString sqlNotasExportaveis()
{
    // The balance goes into the text twice, as a column and as a filter, because a WHERE clause
    // cannot use a column alias of its own SELECT. One constant keeps the figure shown and the
    // figure tested the same.
    const QString saldo = QString::fromUtf8(kSaldo);
    // TRUNC lets the subdivisions of an operation code through as well: 1501.02 counts as 1501.
    // kNotaDeExportacao applies the same test, so the two must change together.
    return QStringLiteral("SELECT /*PRG# 271*/ T.SEQUENCIAL_NOTA_ENTRADA \"Código\", T.DATA_ENTRADA \"Data Entrada\",\n"
                          "       T.ESPECIE \"Espécie\", T.SERIE \"Série\", T.NOTA_ENTRADA \"Documento\",\n"
                          "       F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL \"Fornecedor\",\n"
                          "       I.QUANTIDADE \"Quantidade Compra\", I.UNIDADE_MEDIDA \"Unidade Medida\",\n       ")
        + saldo
        + QStringLiteral(" \"Saldo\"\n"
                         "  FROM KARVO_MAT.NOTA_ENTRADA T\n"
                         "  LEFT JOIN KARVO_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = T.ID_NOTA_FISCAL\n"
                         "  JOIN KARVO_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
                         "  JOIN KARVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
                         "  JOIN KARVO_VEN.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
                         " WHERE TRUNC(I.CODIGO_NATUREZA_OPERACAO) IN (1501, 2501)\n"
                         "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
                         "   AND ")
        + saldo
        + QStringLiteral(" > 0\n"
                         "   AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.ITEM_PEDIDO_EXPORTACAO X\n"
                         "                    WHERE X.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO\n"
                         "                      AND X.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
                         "                      AND X.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA)");
}

// EXISTS instead of a join keeps the result to one row for an invoice with several matching lines.
// The column names equal those of kLinks, which lets DBEditnotaExit copy them by name.
constexpr auto kNotaDeExportacao = R"(SELECT /*PRG# 271*/ T.NOTA_ENTRADA, T.DATA_ENTRADA, T.SERIE,
       F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL FORNECEDOR
  FROM KARVO_MAT.NOTA_ENTRADA T
  JOIN KARVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND EXISTS (SELECT 1 FROM KARVO_MAT.ITEM_ENTRADA I
                WHERE I.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
                  AND TRUNC(I.CODIGO_NATUREZA_OPERACAO) IN (1501, 2501)))";

// Declares the parameter numeric before giving it a value, so the type does not depend on what the
// QVariant happens to hold, a null key of a new item included.
void numero(TQuery& q, const QString& nome, const QVariant& valor)
{
    TParam& p = q.ParamByName(nome);
    p.DataType = TFieldType::ftFloat;
    p.SetValue(valor);
}

// Runs a one-figure query for an item. The statement must name its parameter
// sequencial_item_pedido and return the figure in its first column. No row gives 0, which is what
// kPesoMedioGravado yields for an item not stored yet.
double umValor(const char* sql, const QVariant& item)
{
    TQuery q;
    q.SQL().SetText(QString::fromUtf8(sql));
    numero(q, QStringLiteral("sequencial_item_pedido"), item);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
}

} // namespace

// The controls belong to the dialog but are bound to the item form's data source, and item_ is a
// plain reference, so the item form must outlive the dialog.
TF_DigitacaoPedidoDetalheProdutoExportacao::TF_DigitacaoPedidoDetalheProdutoExportacao(
    TF_DigitacaoPedidoDetalheProduto& item)
    : TF_DetailGrid5(&item, QStringLiteral("F_DigitacaoPedidoDetalheProdutoExportacao"))
    , item_(item)
{
    SetCaption(QStringLiteral("Detalhe Itens Exportação"));
    TDataSource* ds = &item.DS_ItemPedidoExportacao;
    DBEditRE = new TDBEdit(this, QStringLiteral("DBEditRE"), ds, QStringLiteral("NUMERO_RE"));
    DBEditRE->SetWidthChars(16);
    DBEditnota = new TDBEdit(this, QStringLiteral("DBEditnota"), ds, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    DBEditnota->SetWidthChars(10);
    btnNE = new TSpeedButton(this, QStringLiteral("btnNE"));
    btnNE->SetIcon(QStyle::SP_FileDialogContentsView);
    btnNE->SetHint(QStringLiteral("Pesquisar nota de entrada (F3)"));
    DBTextNota = new TDBText(this, QStringLiteral("DBTextNota"), ds, QStringLiteral("NOTA_ENTRADA"));
    DBTextSerie = new TDBText(this, QStringLiteral("DBTextSerie"), ds, QStringLiteral("SERIE"));
    DBTextData = new TDBText(this, QStringLiteral("DBTextData"), ds, QStringLiteral("DATA_ENTRADA"));
    DBTextFornecedor = new TDBText(this, QStringLiteral("DBTextFornecedor"), ds, QStringLiteral("FORNECEDOR"));
    DBEditqtd = new TDBEdit(this, QStringLiteral("DBEditqtd"), ds, QStringLiteral("QUANTIDADE_EXPORTADA"));
    DBEditqtd->SetAlignment(TAlignment::Right);
    DBEditqtd->SetWidthChars(12);
    // New links start at btnincluiNEEXPClick, which saves the item first; a new record started
    // from here would skip that step.
    B_Novo->SetVisible(false);
    SetClient(Column{Fields{Labelled{"Número R.E.", Row{DBEditRE, Stretch{}}},
                         Labelled{"Chave Nota de Entrada", Row{DBEditnota, btnNE, Stretch{}}},
                         Labelled{"Nota de Entrada", DBTextNota}, Labelled{"Série", DBTextSerie},
                         Labelled{"Data de Entrada", DBTextData}, Labelled{"Fornecedor", DBTextFornecedor},
                         Labelled{"Quantidade Exportada", Row{DBEditqtd, Stretch{}}}},
        Stretch{}});
    FirstTabField = DBEditRE;
    // The search slot stays empty because the button gets its own handler below. That handler runs
    // the exit check itself once an invoice has been chosen.
    BindCodeField({.edit = DBEditnota, .button = btnNE, .search = {}, .exit = [this] { DBEditnotaExit(); }});
    btnNE->OnClick = [this] { btnNEClick(); };
    resize(520, 280);
}

// Lets the clerk pick an invoice, then treats the choice exactly like a typed key by running
// DBEditnotaExit.
void TF_DigitacaoPedidoDetalheProdutoExportacao::btnNEClick()
{
    const QString produto = Campo(item_, "CODIGO_PRODUTO").AsString().trimmed();
    DBEditnota->SetFocus();
    const QVariant escolhida = F_PesquisaGlobal5->Open(sqlNotasExportaveis(), 1, 2, 1, pgSingle, {},
        {{QStringLiteral("CODIGO_PRODUTO"), produto},
            {QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Campo(item_, "SEQUENCIAL_ITEM_PEDIDO").Value()}});
    // A cancelled search or an empty choice leaves the link row as it was, without putting it into
    // edit.
    if (!escolhida.isValid() || escolhida.isNull() || escolhida.toString().isEmpty())
        return;
    TQuery& q = item_.Q_ItemPedidoExportacao;
    // A field can be written only in edit or insert state. A row being inserted is kept in that
    // state, so that it is still applied as an insert.
    if (q.State() != TDataSetState::dsEdit && q.State() != TDataSetState::dsInsert)
        q.Edit();
    q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(escolhida);
    // Setting the field from code does not leave the edit control, so the check and the fill are
    // called here.
    DBEditnotaExit();
}

// Checks the invoice key and copies the invoice's number, date, series and supplier into the link
// row. Those values are for display until the query is reopened and reads them through its joins.
void TF_DigitacaoPedidoDetalheProdutoExportacao::DBEditnotaExit()
{
    TQuery& q = item_.Q_ItemPedidoExportacao;
    // An empty key is no error here: the clerk may leave the field and fill it later.
    if (q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull())
        return;
    TQuery nota;
    nota.SQL().SetText(QString::fromUtf8(kNotaDeExportacao));
    numero(nota, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
        q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    nota.Open();
    if (nota.IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste "
                                  "item! Por favor verifique!"),
            mtWarning, {mbOK});
        // Abort raises the silent EAbort, so nothing below copies data from an invoice that was
        // not found. It passes through btnNEClick as well when the key came from the search.
        Abort();
    }
    if (q.State() != TDataSetState::dsEdit && q.State() != TDataSetState::dsInsert)
        q.Edit();
    for (const char* campo : {"NOTA_ENTRADA", "DATA_ENTRADA", "SERIE", "FORNECEDOR"})
        q.FieldByName(QString::fromLatin1(campo)).SetValue(nota.FieldByName(QString::fromLatin1(campo)).Value());
}

namespace pedidos::item {

// Prepares the link query without opening it; the item's key is not bound until
// ConfiguraExportacao runs.
AbaExportacao::AbaExportacao(TF_DigitacaoPedidoDetalheProduto& form)
    : f(form)
{
    TQuery& q = f.Q_ItemPedidoExportacao;
    q.SetDatabaseName(QStringLiteral("data_base"));
    q.SQL().SetText(QString::fromUtf8(kLinks));
    // With cached updates, posted rows stay in memory until they are applied through the three
    // statements set below. The query joins several tables, so the update object says which one is
    // written.
    q.SetCachedUpdates(true);
    f.Upd_ItemPedidoExportacao.ModifySQL.SetText(QString::fromUtf8(kAlteraLink));
    f.Upd_ItemPedidoExportacao.InsertSQL.SetText(QString::fromUtf8(kInsereLink));
    f.Upd_ItemPedidoExportacao.DeleteSQL.SetText(QString::fromUtf8(kExcluiLink));
    q.UpdateObject = &f.Upd_ItemPedidoExportacao;
}

// Answers whether the item is under indirect export, reading it from what ConfiguraExportacao left
// visible. Changing the visibility of either control elsewhere would also switch the quantity
// check on or off.
bool AbaExportacao::AbaEGrupoVisiveis() const
{
    return f.TabSheetExport->Visible() && f.GroupBoxExp->Visible();
}

// Starts from both controls hidden and shows what the order allows. A category other than EXP
// shows nothing, EXP without the flag shows the tab, and EXP with flag 1 also shows the group,
// loads the links and sets mode B. FormShow and FormActivate both call it, so it must bear being
// repeated.
void AbaExportacao::ConfiguraExportacao()
{
    f.GroupBoxExp->SetVisible(false);
    f.TabSheetExport->SetVisible(false);
    // Only a configuration of 0 uses the export tab.
    if (LeConfiguracao(QStringLiteral("UTILIZA_EXPORTACAO")).toInt() != 0)
        return;
    TQuery c;
    c.SQL().SetText(QString::fromUtf8(kCategoria));
    numero(c, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), CampoCabecalho(f, "SEQUENCIAL_CATEGORIA_PEDIDO").Value());
    c.Open();
    if (c.IsEmpty() || c.FieldByName(QStringLiteral("SUB_OPERACAO")).AsString() != QLatin1String("EXP"))
        return;
    f.TabSheetExport->SetVisible(true);
    if (c.FieldByName(QStringLiteral("VENDA_EXPORTACAO_INDIRETA")).AsInteger() != 1)
        return;
    f.GroupBoxExp->SetVisible(true);
    TQuery& q = f.Q_ItemPedidoExportacao;
    // The query is closed before the new key is bound, so that reopening reads the links of the
    // current item.
    q.Close();
    numero(q, QStringLiteral("sequencial_item_pedido"), Campo(f, "SEQUENCIAL_ITEM_PEDIDO").Value());
    q.Open();
    // The mode is compared first, so that merely showing or activating the form does not put an
    // item already in mode B into edit.
    if (Campo(f, "MODO_EMBARQUE").AsString() != QLatin1String("B")) {
        f.EditaItem();
        Campo(f, "MODO_EMBARQUE").SetAsString(QStringLiteral("B"));
    }
    f.rgModoEmbarque->SetEnabled(false);
}

// The average on the form wins. A 0 there falls back to the stored item's average, then to the
// product's net weight, and to 0 when the item has no stored row.
double AbaExportacao::pesoMedio()
{
    const double medio = Campo(f, "PESO_MEDIO").AsFloat();
    if (medio != 0)
        return medio;
    return umValor(kPesoMedioGravado, Campo(f, "SEQUENCIAL_ITEM_PEDIDO").Value());
}

// Refuses a quantity that does not fit the invoices already linked. B_NovoClick and B_GravaClick
// call it before saving and FormClose before closing. A closed order, or one without indirect
// export, passes unchecked.
void AbaExportacao::validaQuantidadeExpIndireta()
{
    if (!AbaEGrupoVisiveis() || CampoCabecalho(f, "FECHADO").AsInteger() != 0)
        return;
    const bool emQuilos = f.dbRgTipoUnidadeMedida->ItemIndex() == 1;
    // By kilos the average is taken as it stands on the form; by unit pesoMedio may go to the
    // database for it.
    const double media = emQuilos ? Campo(f, "PESO_MEDIO").AsFloat() : pesoMedio();
    // The quantity typed now, not the one the item query read when it opened.
    const double pedido = QuantidadeExportavel(emQuilos, Campo(f, "QUANTIDADE").AsFloat(), media);
    // The exported total comes from the table, so links count once they have been applied, not
    // while they are being typed.
    const double exportado = umValor(kExportado, Campo(f, "SEQUENCIAL_ITEM_PEDIDO").Value());
    if (const std::optional<QString> recusa = RecusaQuantidadeExportada(exportado, pedido)) {
        MessageDlg(*recusa, mtError, {mbOK});
        f.FocaEditAposMensagem();
        // Abort stops the caller too: the save is not reached, and FormClose turns it into a form
        // that stays open.
        Abort();
    }
}

// The item is saved before the link is created, because the link row carries the item's key and
// the later checks read the item from the database. Reopening afterwards brings the joined invoice
// columns of the new row.
void AbaExportacao::btnincluiNEEXPClick()
{
    f.GravaEEdita();
    f.F_DigitacaoPedidoDetalheProdutoExportacao->NovoRegistro(f.Q_ItemPedidoExportacao);
    f.Q_ItemPedidoExportacao.Close();
    f.Q_ItemPedidoExportacao.Open();
}

void AbaExportacao::btnAlteraItemExpClick()
{
    // Tested before GravaEEdita, so a click on an empty list does not save the item.
    if (!f.Q_ItemPedidoExportacao.Active() || f.Q_ItemPedidoExportacao.IsEmpty())
        return;
    f.GravaEEdita();
    f.F_DigitacaoPedidoDetalheProdutoExportacao->AlteraRegistro(f.Q_ItemPedidoExportacao);
    f.Q_ItemPedidoExportacao.Close();
    f.Q_ItemPedidoExportacao.Open();
}

void AbaExportacao::btnexcluiItemExpClick()
{
    if (!f.Q_ItemPedidoExportacao.Active() || f.Q_ItemPedidoExportacao.IsEmpty())
        return;
    f.GravaEEdita();
    // The call needs a place for its result, but the list is reopened whatever the answer was.
    int retorno = mrNone;
    f.F_DigitacaoPedidoDetalheProdutoExportacao->ExcluiRegistro(f.Q_ItemPedidoExportacao, true, retorno);
    f.Q_ItemPedidoExportacao.Close();
    f.Q_ItemPedidoExportacao.Open();
}

// Completes a new link with what the dialog does not ask for. The key is drawn from the sequence
// at insert time, so an abandoned row leaves a gap in the numbering.
void AbaExportacao::Q_ItemPedidoExportacaoAfterInsert()
{
    TQuery& q = f.Q_ItemPedidoExportacao;
    q.FieldByName(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO"))
        .SetAsFloat(ProximoSequencial(QStringLiteral("karvo_Ven.sq_item_pedido_exportacao")));
    q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetValue(Campo(f, "SEQUENCIAL_ITEM_PEDIDO").Value());
    // The link stores the material, not the product, because the inbound invoices are kept by
    // material; the product's code leads to it.
    q.FieldByName(QStringLiteral("CODIGO_MATERIAL"))
        .SetValue(BuscaCampo(QStringLiteral("KARVO_VEN.PRODUTO"), QStringLiteral("CODIGO_MATERIAL"),
            QStringLiteral("CODIGO_PRODUTO"), {}, Campo(f, "CODIGO_PRODUTO").AsString().trimmed()));
}

// The last check before a link enters the cache: Abort keeps the row unposted and in edit, with
// the cursor on the field to correct. A number made of spaces counts as missing, and a quantity of
// 0 is refused while 0.001 passes.
void AbaExportacao::Q_ItemPedidoExportacaoBeforePost()
{
    TQuery& q = f.Q_ItemPedidoExportacao;
    TF_DigitacaoPedidoDetalheProdutoExportacao& d = *f.F_DigitacaoPedidoDetalheProdutoExportacao;
    if (q.FieldByName(QStringLiteral("NUMERO_RE")).AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor "
                                  "verifique!"),
            mtError, {mbOK});
        if (d.DBEditRE->CanFocus())
            d.DBEditRE->SetFocus();
        Abort();
    }
    if (q.FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).AsFloat() <= 0) {
        MessageDlg(QStringLiteral("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"),
            mtError, {mbOK});
        if (d.DBEditqtd->CanFocus())
            d.DBEditqtd->SetFocus();
        Abort();
    }
}

// Refreshes the unit label and the quantity to be exported each time the export tab is entered.
void AbaExportacao::PageControl1Change()
{
    // The figure belongs to the export tab; only it may save the item to read the stored average.
    if (f.PageControl1->ActivePage() != f.TabSheetExport)
        return;
    if (f.dbRgTipoUnidadeMedida->ItemIndex() == 1) {
        f.lblpesoexpr->SetCaption(QStringLiteral("Quilos"));
        f.lblQuantExpt->SetCaption(FloatToStr(Campo(f, "QUANTIDADE").AsFloat()));
        return;
    }
    double media = Campo(f, "PESO_MEDIO").AsFloat();
    const QString tipo = Campo(f, "TIPO_UNIDADE_MEDIDA").AsString();
    // Both spellings of the unit are accepted, since FormShow turns UN into U for an item opened
    // for editing. Without an average the item is saved first, so that the query below can read
    // the one stored with it.
    if ((tipo == QLatin1String("UN") || tipo == QLatin1String("U")) && media == 0) {
        if (f.Inserindo() || f.Editando()) {
            f.GravaEEdita();
            // The item is still in insert or edit state here, even if GravaEEdita declined to
            // save, so the field may be written.
            Campo(f, "TIPO_UNIDADE_MEDIDA").SetAsString(QStringLiteral("U"));
        }
        media = umValor(kPesoMedioGravado, Campo(f, "SEQUENCIAL_ITEM_PEDIDO").Value());
    }
    f.lblpesoexpr->SetCaption(QStringLiteral("Unidade"));
    f.lblQuantExpt->SetCaption(FloatToStr(QuantidadeExportavel(false, Campo(f, "QUANTIDADE").AsFloat(), media)));
}

} // namespace pedidos::item
} // namespace karvo

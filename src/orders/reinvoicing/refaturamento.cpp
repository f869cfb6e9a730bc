/*
 * Turns the goods of a returns bulletin into items of the order on the form, and swaps an item for
 * the parts of its product. Adding items saves the header, puts the order on a loading list and
 * checks the customer's Sefaz status; then the bulletin query gives the products, the stored
 * procedure the amounts still open, and Refaturados stores the rows one at a time. The query and
 * the procedure's output parameters are members that one method fills and the next reads, so their
 * order of use matters.
 */
#include "orders/reinvoicing/refaturamento.h"

#include "orders/comum/consulta.h"
#include "orders/detail/detalhe.h"
#include "orders/items/itens_pedido.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/reinvoicing/contexto_refaturamento.h"
#include "orders/reinvoicing/romaneio_refaturamento.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "platform/values/mensagem.h"
#include "shell/banco.h"

namespace karvo::pedidos {
namespace {

// The product row of the returned item, or of the bulletin's product when the item is unknown.
constexpr char16_t kItensBoletim[]
    = uR"(SELECT /*PRG#270*/ I.SEQUENCIAL_PRODUTO, B.OPERACAO, B.ID_BOLETIM_OCORRENCIA_DEV,
       SUM(I.PESO) PESO_BO, I.VALOR_UNITARIO VALOR_UNITARIO_BO, SUM(I.QUANTIDADE) QUANTIDADE_BO,
       SUM(CASE WHEN NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG') = 'KG' THEN I.PESO ELSE I.QUANTIDADE END)
         * I.VALOR_UNITARIO VALOR_TOTAL_BO,
       NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG') CODIGO_UNIDADE_MEDIDA_BO,
       NVL(IP.TIPO_UNIDADE_MEDIDA, 'P') TIPO_UNIDADE_MEDIDA,
       IP.QUANTIDADE_EXPEDIDO, IP.UNIDADE_MEDIDA_FATURAMENTO, IP.PERMITE_CARREGAR_PRODUCAO_DIA,
       IP.QUANTIDADE_FATURAMENTO, IP.VALOR_UNITARIO, IP.VALOR_UNITARIO_FATURAMENTO, IP.VALOR_UNITARIO_TABELA,
       IP.SEQUENCIAL_PRODUTO_FATURAMENTO, IP.MODO_EMBARQUE,
       P.PESO_BRUTO, P.QUANTIDADE_EMBALAGEM, B.TIPO_REFATURAMENTO, PA.RASTREABILIDADE_REFATURAMENTO,
       I.CLIENTE_DESTINO_REFATURAMENTO,
       KARVO_VEN.PESO_BRUTO_PRODUTO(I.SEQUENCIAL_PRODUTO, SUM(I.PESO), 0, SUM(I.QUANTIDADE)) QUANTIDADE_PESO_BRUTO_BO
  FROM KARVO_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KARVO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
  JOIN KARVO_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.CODIGO = I.CODIGO_MOTIVO_DEVOLUCAO_VENDA
  LEFT JOIN KARVO_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
  JOIN KARVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = NVL(IP.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_PRODUTO)
  LEFT JOIN KARVO_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = B.CODIGO_EMPRESA
 WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
   AND (I.CLIENTE_DESTINO_REFATURAMENTO IS NULL OR I.CLIENTE_DESTINO_REFATURAMENTO = :CLIENTE_REFATURAMENTO)
 GROUP BY B.ID_BOLETIM_OCORRENCIA_DEV, B.OPERACAO, B.TIPO_REFATURAMENTO, I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO,
          NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG'), I.CLIENTE_DESTINO_REFATURAMENTO, NVL(IP.TIPO_UNIDADE_MEDIDA, 'P'),
          IP.QUANTIDADE_EXPEDIDO, IP.UNIDADE_MEDIDA_FATURAMENTO, IP.PERMITE_CARREGAR_PRODUCAO_DIA,
          IP.QUANTIDADE_FATURAMENTO, IP.VALOR_UNITARIO, IP.VALOR_UNITARIO_FATURAMENTO, IP.VALOR_UNITARIO_TABELA,
          IP.SEQUENCIAL_PRODUTO_FATURAMENTO, IP.MODO_EMBARQUE, P.PESO_BRUTO, P.QUANTIDADE_EMBALAGEM,
          PA.RASTREABILIDADE_REFATURAMENTO
 ORDER BY MIN(I.ID_BOLETIM_OCORRENCIA_DEV_ITEM))";

constexpr char16_t kComposicao[] = uR"(SELECT /*PRG#270*/ SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE
  FROM KARVO_VEN.COMPOSICAO
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)";

// A part goes in without price or quantity, for the clerk to complete; no limit is asked.
constexpr char16_t kInsereComponente[] = uR"(INSERT /*PRG#270*/ INTO KARVO_VEN.ITEM_PEDIDO
  (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA,
   MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA)
VALUES
  (KARVO_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, 0, 0, :TIPO_UNIDADE_MEDIDA, 'B',
   :PERMITE_CARREGAR_PRODUCAO_DIA))";

constexpr char16_t kPedidoExpedido[]
    = u"UPDATE /*PRG#270*/ KARVO_VEN.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

bool Editando(const TDataSet& ds)
{
    return ds.State() == TDataSetState::dsEdit || ds.State() == TDataSetState::dsInsert;
}

int PermiteCarregarProducaoDia(const QVariant& produto)
{
    // A null result becomes 0 through toInt(), so a product without the flag counts as not
    // allowed.
    return BuscaCampo(QStringLiteral("KARVO_VEN.PRODUTO"), QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"),
        QStringLiteral("SEQUENCIAL_PRODUTO"), {}, produto)
        .toInt();
}

} // namespace

// Hands Refaturados the header and the credit limits, then prepares the queries and the procedure
// without opening anything. The form is kept by reference, so it must outlive this object.
RefaturamentoDoPedido::RefaturamentoDoPedido(TF_DigitacaoPedidoDetalhe& form)
    : Refaturados(form.Cabecalho(), form.Lados.Credito().Limites())
    , form_(form)
{
    Q_boletim_ocorrencia_dev_item.SQL().SetText(QString::fromUtf16(kItensBoletim));
    Q_boletim_ocorrencia_dev_item.SetCachedUpdates(true);
    Q_Composicao.SQL().SetText(QString::fromUtf16(kComposicao));
    // The parameters are declared by hand, so these names must match those in
    // incluiItensDoBoletim, which sets the inputs, and in incluiItem, which reads the outputs.
    TStoredProc& sp = spQuantidadeRefaturar;
    sp.StoredProcName = QStringLiteral("KARVO_VEN.PKG_BOLETIM_PEDIDO_REFATURADO.QUANTIDADEREFATURAMENTO");
    for (const char* entrada :
        {"p_id_boletim_ocorrencia", "p_sequencial_produto", "p_sequencial_pedido_refatura", "p_cliente_destino"})
        sp.Params().CreateParam(TFieldType::ftFloat, QString::fromLatin1(entrada), TParamType::ptInput);
    for (const char* saida : {"p_quantidade_refaturar", "p_peso_refaturar", "p_qtde_peso_bruto_refatura"})
        sp.Params().CreateParam(TFieldType::ftFloat, QString::fromLatin1(saida), TParamType::ptOutput);
}

// Raises when the list holds no bulletin data, so callers can use the reference without a test.
// b_ComposicaoClick reads the pointer directly instead, since replacing an item also works without
// a bulletin.
ContextoRefaturamento& RefaturamentoDoPedido::contexto() const
{
    ContextoRefaturamento* c = form_.Lista.Dados.Refaturamento;
    if (!c)
        throw Exception(QStringLiteral("O boletim de ocorrência do refaturamento não foi informado."));
    return *c;
}

double RefaturamentoDoPedido::pedido() const
{
    return form_.Cabecalho().FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
}

void RefaturamentoDoPedido::gravaCabecalho(ContextoRefaturamento* contexto)
{
    TQuery& cab = form_.Cabecalho();
    // The qualified call runs the base class's Grava and bypasses an override in the form itself.
    // The context then gets the address of the form's own dataset, not a copy; NovoRomaneio reads
    // company, date and region through it.
    form_.TF_DetailGrid5::Grava();
    if (contexto)
        contexto->Pedido = &cab;
    cab.Edit();
}

void RefaturamentoDoPedido::B_AdicionaItensClick()
{
    ItensDoPedido& itens = *form_.Itens;
    // The popup entry runs this even while the button is disabled: then only the registry checks run.
    const bool habilitado = itens.B_AdicionaItens->Enabled();
    if (habilitado && Editando(form_.Cabecalho())) {
        // Fetched before the save, so a missing bulletin raises while the header is still
        // untouched.
        ContextoRefaturamento& c = contexto();
        // The order row must be stored first: the loading list routines update PEDIDO by key and
        // read the header through the context.
        gravaCabecalho(&c);
        const double sequencial = pedido();
        try {
            GeraRomaneioRefaturamento(c, sequencial, c.IdBoletim);
        } catch (const std::exception& e) {
            const QString texto = MensagemDe(e);
            // RelacionaPedidoBoletim commits its link, so a failure after it cannot be rolled
            // back; the undo deletes the order, its items and its links with statements of its
            // own.
            DesfazRefaturamento(c, sequencial);
            // The order is gone with its items: the grid no longer offers them.
            try {
                itens.AbreItens();
            } catch (const std::exception&) {
            }
            MessageDlg(QStringLiteral("Não foi possível incluir o pedido. \r") + texto, mtError, {mbOK});
            return;
        }
    }
    if (!situacaoSefazPermite())
        Abort();
    if (habilitado) {
        try {
            incluiItensDoBoletim(pedido());
        } catch (...) {
            // Each item is stored as it comes in: those stored before the failure stay, and the grid shows them.
            try {
                // A failure of the reload is swallowed so that the rethrow below still delivers
                // the first error.
                itens.AbreItens();
            } catch (const std::exception&) {
            }
            throw;
        }
    }
    itens.AbreItens();
}

// 'B' refuses outright, 'N' leaves the choice to the clerk, and other values, an empty one
// included, pass without a question.
bool RefaturamentoDoPedido::situacaoSefazPermite()
{
    TQuery& cab = form_.Cabecalho();
    const QString situacao = cab.FieldByName(QStringLiteral("SITUACAO_SINTEGRA")).AsString();
    if (situacao == QLatin1String("B")) {
        MessageDlg(QStringLiteral("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz."), mtError,
            {mbOK});
        return false;
    }
    if (situacao == QLatin1String("N")) {
        const int resposta
            = MessageBox(QStringLiteral("Não foi possível consultar o Cliente na Sefaz.\rDeseja continuar a "
                                        "digitação do pedido?\rObs.: Pode ocasionar problema ao enviar "
                                        "a nota para a Sefaz caso o cliente tenha restrição."),
                QString(), MB_YESNO | MB_ICONQUESTION);
        if (resposta == IDNO)
            return false;
        // The header may be in browse state here, as when the loading list step was skipped; a
        // field can be written only in edit or insert state.
        if (!Editando(cab))
            cab.Edit();
        // The accepted risk is kept as 'F', so a second click on the same header finds neither 'B'
        // nor 'N' and does not ask again.
        cab.FieldByName(QStringLiteral("SITUACAO_SINTEGRA")).SetAsString(QStringLiteral("F"));
    }
    return true;
}

// Walks the bulletin's rows and stores an item for products that the order lacks and that still
// have something to re-invoice. The steps before incluiItem only filter; incluiItem then reads the
// current row and the procedure's outputs, so neither may move in between.
void RefaturamentoDoPedido::incluiItensDoBoletim(double sequencialPedido)
{
    ContextoRefaturamento& c = contexto();
    TQuery& b = Q_boletim_ocorrencia_dev_item;
    b.Close();
    b.ParamByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).SetAsFloat(c.IdBoletim);
    // Rows with no destination customer match whichever customer the order has; rows that name one
    // come in only for that customer's order.
    b.ParamByName(QStringLiteral("CLIENTE_REFATURAMENTO"))
        .SetValue(form_.Cabecalho().FieldByName(QStringLiteral("codigo_cliente")).Value());
    b.Open();
    for (b.First(); !b.Eof(); b.Next()) {
        const QVariant produto = b.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value();
        const int permiteCarregar = PermiteCarregarProducaoDia(produto);
        // A product the order has already is not offered again.
        QVariant existente;
        try {
            existente = BuscaCampo(QStringLiteral("KARVO_VEN.ITEM_PEDIDO"), QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"),
                QStringLiteral("SEQUENCIAL_PRODUTO"),
                QStringLiteral(" SEQUENCIAL_PEDIDO = ") + QString::number(sequencialPedido, 'f', 0), produto);
        } catch (const std::exception&) {
            existente = QVariant();
        }
        // Items are stored as the walk goes, so this also catches a product that the bulletin
        // lists twice, say at 10.00 and at 12.00: the first row makes the item, the second finds
        // it and is passed over.
        if (existente.toDouble() > 0)
            continue;

        TStoredProc& sp = spQuantidadeRefaturar;
        sp.ParamByName(QStringLiteral("p_id_boletim_ocorrencia")).SetAsFloat(c.IdBoletim);
        sp.ParamByName(QStringLiteral("p_sequencial_produto")).SetValue(produto);
        sp.ParamByName(QStringLiteral("p_sequencial_pedido_refatura")).SetAsFloat(0);
        sp.ParamByName(QStringLiteral("p_cliente_destino"))
            .SetValue(b.FieldByName(QStringLiteral("CLIENTE_DESTINO_REFATURAMENTO")).Value());
        sp.ExecProc();
        // Both amounts must be above zero: 5 pieces with weight 0 are skipped just like a product
        // with nothing left.
        if (sp.ParamByName(QStringLiteral("p_quantidade_refaturar")).AsFloat() <= 0
            || sp.ParamByName(QStringLiteral("p_peso_refaturar")).AsFloat() <= 0)
            continue;
        if (!incluiItem(sequencialPedido, permiteCarregar)) {
            // A refused item ends the walk; the items stored before it stay.
            form_.Itens->ReabreItens();
            break;
        }
    }
    // The walk leaves the cursor at the end or on a refused row, so it goes back to the first. The
    // setting comes from the company's parameters, not from the item, so one row is enough. At 0
    // the items were stored with their shipped amounts filled, and the order is marked to match.
    b.First();
    if (b.FieldByName(QStringLiteral("RASTREABILIDADE_REFATURAMENTO")).AsInteger() == 0)
        Consulta(QString::fromUtf16(kPedidoExpedido))
            .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido)
            .Executa();
}

// Builds the item from two sources: the current bulletin row for product, prices and units, and
// the last ExecProc for the amounts. The caller's loop keeps the two on the same product.
bool RefaturamentoDoPedido::incluiItem(double sequencialPedido, int permiteCarregar)
{
    TQuery& b = Q_boletim_ocorrencia_dev_item;
    TStoredProc& sp = spQuantidadeRefaturar;
    TQuery& q = Refaturados.Q_IncluirItemRefaturamento;
    auto linha = [&b](const char* nome) -> TField& { return b.FieldByName(QString::fromLatin1(nome)); };
    auto saida = [&sp](const char* nome) { return sp.ParamByName(QString::fromLatin1(nome)).Value(); };

    // Drawn before the try: if the sequence fails, no row has been appended and there is nothing
    // to cancel.
    const double chave = ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_ITEM_PEDIDO"));
    if (!q.Active())
        Refaturados.Abre(sequencialPedido);
    try {
        if (q.State() != TDataSetState::dsInsert)
            q.Append();
        auto campo = [&q](const char* nome) -> TField& { return q.FieldByName(QString::fromLatin1(nome)); };
        campo("SEQUENCIAL_ITEM_PEDIDO").SetAsFloat(chave);
        campo("SEQUENCIAL_PEDIDO").SetAsFloat(sequencialPedido);
        campo("SEQUENCIAL_PRODUTO").SetValue(linha("SEQUENCIAL_PRODUTO").Value());
        const QString tipo = linha("TIPO_UNIDADE_MEDIDA").AsString();
        // For unit 'P' the item's quantity is the weight, for other units the count. With 12
        // pieces and a weight of 180 still open, 'P' stores 180 and another unit 12. The query
        // turns a missing unit into 'P'.
        campo("QUANTIDADE")
            .SetValue(tipo != QLatin1String("P") ? saida("p_quantidade_refaturar") : saida("p_peso_refaturar"));
        campo("QUANTIDADE_PESO_BRUTO").SetValue(saida("p_qtde_peso_bruto_refatura"));
        campo("VALOR_UNITARIO").SetValue(linha("VALOR_UNITARIO").Value());
        campo("TIPO_UNIDADE_MEDIDA").SetAsString(tipo);
        campo("VALOR_UNITARIO_TABELA").SetValue(linha("VALOR_UNITARIO_TABELA").Value());
        campo("PERMITE_CARREGAR_PRODUCAO_DIA").SetAsInteger(permiteCarregar);
        // With traceability the goods are loaded again, quantity locked, unless they were shipped as they are.
        if (linha("RASTREABILIDADE_REFATURAMENTO").AsInteger() != 0
            && linha("MODO_EMBARQUE").AsString() != QLatin1String("B")) {
            // When the returned order item is unknown, MODO_EMBARQUE is null and so not 'B', and
            // with traceability on the row lands here as well.
            campo("MODO_EMBARQUE").SetAsString(QStringLiteral("L"));
            campo("TRAVA_QTDE_ITEM_REFATURADO").SetAsInteger(1);
            campo("QUANTIDADE_EXPEDIDO").SetAsInteger(0);
            campo("QUANTIDADE_PESO").SetAsInteger(0);
        } else {
            // Reached with traceability off or when the returned item had 'B': the goods count as
            // shipped at once, so the shipped columns take the procedure's amounts. 12 pieces with
            // a weight of 180 give QUANTIDADE_EXPEDIDO 12 and QUANTIDADE_PESO 180.
            campo("MODO_EMBARQUE").SetAsString(QStringLiteral("B"));
            campo("TRAVA_QTDE_ITEM_REFATURADO").SetAsInteger(0);
            campo("QUANTIDADE_EXPEDIDO").SetValue(saida("p_quantidade_refaturar"));
            campo("QUANTIDADE_PESO").SetValue(saida("p_peso_refaturar"));
        }
        campo("UNIDADE_MEDIDA_FATURAMENTO").SetValue(linha("UNIDADE_MEDIDA_FATURAMENTO").Value());
        campo("VALOR_UNITARIO_FATURAMENTO").SetValue(linha("VALOR_UNITARIO_FATURAMENTO").Value());
        campo("SEQUENCIAL_PRODUTO_FATURAMENTO").SetValue(linha("SEQUENCIAL_PRODUTO_FATURAMENTO").Value());
        // The old item's billing quantity serves only as a sign that one is wanted. Null stays
        // null; otherwise the bulletin's total replaces it, PESO_BO for 'KG' and QUANTIDADE_BO for
        // other units, so a 'KG' row of 30 pieces and weight 450 stores 450.
        if (linha("QUANTIDADE_FATURAMENTO").IsNull())
            campo("QUANTIDADE_FATURAMENTO").Clear();
        else
            campo("QUANTIDADE_FATURAMENTO")
                .SetValue(linha(
                    linha("CODIGO_UNIDADE_MEDIDA_BO").AsString() != QLatin1String("KG") ? "QUANTIDADE_BO" : "PESO_BO")
                              .Value());
        q.Post();
    } catch (const EAbort&) {
        // The limits refused the item after their own warning (its insert is cancelled already).
        return false;
    } catch (...) {
        // A database error reaches the error window: the failed row is dropped and the walk ends, so
        // the order is not marked as shipped either.
        if (q.State() == TDataSetState::dsInsert)
            q.Cancel();
        // Its own failure is ignored, as the bare throw below must still pass on the error that
        // brought control here.
        try {
            form_.Itens->ReabreItens();
        } catch (...) {
        }
        throw;
    }
    return true;
}

// Deletes the current item and inserts one row for each direct part of its product. Composition,
// unit and order key are read before the delete, because afterwards the dataset no longer stands
// on the replaced item.
void RefaturamentoDoPedido::b_ComposicaoClick()
{
    ItensDoPedido& itens = *form_.Itens;
    TQuery& item = itens.Q_Item_Pedido;
    if (!itens.b_Composicao->Enabled() || !item.Active() || item.IsEmpty() || item.State() == TDataSetState::dsInsert)
        return;
    if (Editando(form_.Cabecalho()))
        gravaCabecalho(form_.Lista.Dados.Refaturamento);

    Q_Composicao.Close();
    Q_Composicao.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
        .SetValue(item.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value());
    Q_Composicao.Open();
    // Checked before the delete, so a product without parts keeps its item.
    if (Q_Composicao.IsEmpty()) {
        MessageDlg(QStringLiteral("Este produto não possui composição!"), mtInformation, {mbOK});
        Abort();
    }
    // The parts take the unit of the bulletin's goods; before the bulletin was read, that of the item they replace.
    const TQuery& boletim = Q_boletim_ocorrencia_dev_item;
    const QString unidade = boletim.Active() && !boletim.IsEmpty()
        ? boletim.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString()
        : item.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString();
    const double sequencial = pedido();
    item.Delete();
    for (Q_Composicao.First(); !Q_Composicao.Eof(); Q_Composicao.Next()) {
        const QVariant componente = Q_Composicao.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO_FILHO")).Value();
        const int permiteCarregar = PermiteCarregarProducaoDia(componente);
        TQuery insere({}, QStringLiteral("DATA_BASE"));
        insere.SQL().SetText(QString::fromUtf16(kInsereComponente));
        insere.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencial);
        insere.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetValue(componente);
        insere.ParamByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).SetAsString(unidade);
        insere.ParamByName(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA")).SetAsInteger(permiteCarregar);
        insere.ExecSQL();
    }
    // The inserts went past Q_Item_Pedido, so the grid shows the parts only after this reload.
    itens.AbreItens();
}

} // namespace karvo::pedidos

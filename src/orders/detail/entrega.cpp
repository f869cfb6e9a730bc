// Delivery date and delivery place of an order, and its re-delivery history.
#include "orders/detail/detalhe.h"

#include "orders/list/digitacao_pedido.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/pesquisa.h"

namespace karvo {

namespace {

// The customer's address and, with LOCAL_ENTREGA 1, its delivery places (only one place when given).
constexpr char16_t kSqlLocalEntrega[] = uR"(SELECT /*PRG#270*/
       CASE WHEN C.ENDERECO IS NOT NULL THEN 'Endereço: ' || C.ENDERECO || ' ' || C.NUMERO END ENDERECO_CLIENTE,
       CASE WHEN C.BAIRRO IS NOT NULL THEN 'Bairro: ' || C.BAIRRO END BAIRRO_CLIENTE,
       CASE WHEN C.CIDADE IS NOT NULL THEN 'Cidade: ' || C.CIDADE END CIDADE_CLIENTE,
       CASE WHEN C.CEP IS NOT NULL THEN 'Cep: ' || C.CEP END CEP_CLIENTE,
       CASE WHEN C.UF IS NOT NULL THEN 'UF: ' || C.UF END UF_CLIENTE,
       CASE WHEN C.RAZAO_SOCIAL IS NOT NULL THEN 'Razáo Social: ' || C.RAZAO_SOCIAL END RAZAO_SOCIAL,
       CASE WHEN C.CGC IS NOT NULL THEN 'CPF/CNPJ: ' || C.CGC END CGC,
       L.SEQUENCIAL_LOCAL_ENTREGA,
       CASE WHEN L.ENDERECO IS NOT NULL THEN 'Endereço: ' || L.ENDERECO || ' ' || L.NUMERO END ENDERECO_LOCAL_ENTREGA,
       CASE WHEN L.BAIRRO IS NOT NULL THEN 'Bairro: ' || L.BAIRRO END BAIRRO_LOCAL_ENTREGA,
       CASE WHEN L.CIDADE IS NOT NULL THEN 'Cidade: ' || L.CIDADE END CIDADE_LOCAL_ENTREGA,
       CASE WHEN L.CEP IS NOT NULL THEN 'Cep: ' || L.CEP END CEP_LOCAL_ENTREGA,
       CASE WHEN L.UF IS NOT NULL THEN 'UF: ' || L.UF END UF_LOCAL_ENTREGA,
       KARVO_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA(:CODIGO_CLIENTE, :SEQUENCIAL_LOCAL_ENTREGA) DESCRICAO_LOCAL_ENTREGA
  FROM KARVO_FIN.CLIENTE C
  LEFT JOIN KARVO_FIN.LOCAL_ENTREGA L
         ON L.CODIGO_CLIENTE = C.CODIGO_CLIENTE
        AND :LOCAL_ENTREGA = 1
        AND (:SEQUENCIAL_LOCAL_ENTREGA = 0 OR L.SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA)
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY L.SEQUENCIAL_LOCAL_ENTREGA)";

// The order's re-deliveries: its returns bulletins of operation 'R', newest first.
constexpr char16_t kSqlHistoricoReentrega[] = uR"(SELECT /*PRG#270*/ E.SEQUENCIAL_ROMANEIO_REENTREGA,
       B.ID_BOLETIM_OCORRENCIA_DEV,
       M.CODIGO || ' - ' || M.DESCRICAO MOTIVO,
       B.OBSERVACAO,
       E.USUARIO,
       E.DATA
  FROM KARVO_VEN.BOLETIM_OCORRENCIA_DEV B
  LEFT JOIN KARVO_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.ID_MOTIVO_DEVOLUCAO_VENDA = B.ID_MOTIVO_DEVOLUCAO_VENDA
  LEFT JOIN KARVO_VEN.CONTROLE_PEDIDO_ENTREGAS E
         ON E.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
        AND E.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
 WHERE B.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND B.OPERACAO = 'R'
 ORDER BY E.DATA DESC, B.ID_BOLETIM_OCORRENCIA_DEV)";

} // namespace

// Reopens the place query for the header's current customer, and the two arguments shape the rows.
// With local 0 the join matches nothing, so one row comes back with the customer's address and
// empty place columns. With local 1 and sequencialLocal 0 all of the customer's places come back;
// with local 1 and sequencialLocal 3, only place 3. A customer without places still gives one row,
// because the places are left joined.
void TF_DigitacaoPedidoDetalhe::AbreLocalEntrega(int local, double sequencialLocal)
{
    // Closed first, so that the Open below runs with the new parameters; the SQL text itself is
    // loaded once and kept.
    Q_LocalEntrega.Close();
    if (Q_LocalEntrega.SQL().Text().isEmpty())
        Q_LocalEntrega.SQL().SetText(QString::fromUtf16(kSqlLocalEntrega));
    Q_LocalEntrega.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(Campo("CODIGO_CLIENTE").AsFloat());
    Q_LocalEntrega.ParamByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).SetAsFloat(sequencialLocal);
    Q_LocalEntrega.ParamByName(QStringLiteral("LOCAL_ENTREGA")).SetAsInteger(local);
    Q_LocalEntrega.Open();
}

namespace {

// Fills the four place labels from the query's current row, or empties them. With preenche false
// the query is not read, so clearing works even while it is closed; with true the caller must
// first know that the row is the chosen place, which is what MostraLocal answers.
void Rotulos(TF_DigitacaoPedidoDetalhe& f, bool preenche)
{
    const std::pair<TLabel*, const char*> rotulos[] = {
        {f.lb_bairro_local_entrega, "BAIRRO_LOCAL_ENTREGA"},
        {f.lb_cidade_local_entrega, "CIDADE_LOCAL_ENTREGA"},
        {f.lb_cep_local_entrega, "CEP_LOCAL_ENTREGA"},
        {f.lb_uf_local_entrega, "UF_LOCAL_ENTREGA"},
    };
    // The columns already carry their own prefix from the SQL: a district Centro arrives as
    // "Bairro: Centro", and a null district as an empty caption rather than a bare prefix.
    for (const auto& [rotulo, campo] : rotulos)
        rotulo->SetCaption(preenche ? f.Q_LocalEntrega.FieldByName(QString::fromLatin1(campo)).AsString() : QString());
}

// The place list shows one of the customer's places: a key it has no row for (a place of another customer, say)
// shows none, and the list's current row is then no description of it.
bool MostraLocal(TF_DigitacaoPedidoDetalhe& f)
{
    // The list index is tested as well as the rows because a customer without places still yields
    // one row, with empty place columns.
    return f.DBLookupComboBox2->ItemIndex() >= 0 && f.Q_LocalEntrega.Active() && !f.Q_LocalEntrega.IsEmpty();
}

} // namespace

// CheckBox1 says whether the order has a delivery date at all. While it is unticked, entering the
// field disables it and drops any stored date.
void TF_DigitacaoPedidoDetalhe::edtDataEntregaEnter()
{
    if (CheckBox1->Checked())
        return;
    edtDataEntrega->SetEnabled(false);
    // Cleared only when a date is there, so that merely entering the field does not write to the
    // header.
    if (!Campo("DATA_ENTREGA").IsNull())
        Campo("DATA_ENTREGA").Clear();
}

// Refreshes the customer's credit, then records whether a date was given. That flag must be set
// before the test below, which needs it together with the flags of the other header fields.
void TF_DigitacaoPedidoDetalhe::edtDataEntregaExit()
{
    Lados.Credito().AtualizaCreditoCliente();
    DataEntrega_OK = !Campo("DATA_ENTREGA").IsNull();
    // A new header complete in every field opens the entry of its first item by itself.
    if (Inserindo() && Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK && TabelaPreco_OK
        && CondicaoPagamento_OK && EspeciePagamento_OK && NotaDevolucao_Ok && QuantidadePrevista_OK)
        Lados.Itens().B_AdicionaClick();
}

// Acts only on a child order whose close button is disabled; on other orders the new date waits
// for the normal save.
void TF_DigitacaoPedidoDetalhe::edtDataEntregaPropertiesChange()
{
    // A child order's new delivery date is saved at once.
    if (Campo("SEQUENCIAL_PEDIDO_ORIGEM").IsNull() || B_FecharPedido->Enabled())
        return;
    // Edit follows the save so that the header stays open for the next change.
    if (Cabecalho().UpdatesPending() || Editando() || Inserindo()) {
        Grava();
        Cabecalho().Edit();
    }
}

// Passes this box as the clicked one and the other as its mirror; check_outroClick makes the same
// call with the two swapped.
void TF_DigitacaoPedidoDetalhe::check_enderecoprincipalClick()
{
    escolheLocalEntrega(check_enderecoprincipal, check_outro);
}

void TF_DigitacaoPedidoDetalhe::check_outroClick()
{
    escolheLocalEntrega(check_outro, check_enderecoprincipal);
}

// The two boxes are mirror images: ticking one unticks and disables the other; "Outro" ticked opens the
// customer's places, else the main address is the delivery place and no place shows.
void TF_DigitacaoPedidoDetalhe::escolheLocalEntrega(TCheckBox* clicada, TCheckBox* espelho)
{
    const bool marcada = clicada->Checked();
    // Set silently, since the mirror's own click handler would come back into this method with the
    // roles reversed. Unticking "Outro", for example, ticks the main address, so one of the two
    // stays ticked.
    espelho->SetCheckedSilent(!marcada);
    // The second argument of Trava is whether the control stays usable, so true unlocks it.
    Trava(espelho, !marcada);
    // Read only after the mirror was set, so the answer is right whichever box was clicked.
    const bool outro = check_outro->Checked();
    Trava(B_Local_Entrega, outro);
    Trava(DBLookupComboBox2, outro);
    if (!outro) {
        // The main address is the order's delivery place: no other place stays stored on it.
        if (!Campo("SEQUENCIAL_LOCAL_ENTREGA").IsNull()) {
            // The field can be cleared only in edit or insert state. The header enters it just
            // when there is a stored place to remove, not at every click.
            if (!Editando() && !Inserindo())
                Cabecalho().Edit();
            Campo("SEQUENCIAL_LOCAL_ENTREGA").Clear();
        }
        Rotulos(*this, false);
        DBLookupComboBox2->SetKeyValue(QVariant());
    }
    // Sequential 0 asks for all places, so the list can offer each of them when "Outro" is ticked.
    AbreLocalEntrega(outro ? 1 : 0, 0);
    Rotulos(*this, outro && MostraLocal(*this));
}

void TF_DigitacaoPedidoDetalhe::DBLookupComboBox2CloseUp()
{
    // The labels follow the list only while its key matches a row; otherwise they are emptied.
    Rotulos(*this, MostraLocal(*this));
}

void TF_DigitacaoPedidoDetalhe::DBLookupComboBox2Exit()
{
    // Leaving the list without closing it up must refresh the labels too, and B_Local_EntregaClick
    // relies on this after setting the key in code.
    DBLookupComboBox2CloseUp();
}

// Lets the user search the customer's places and stores the chosen one on the order. Without a
// customer the search has nothing to filter by, so the user is sent to the customer field and the
// action ends.
void TF_DigitacaoPedidoDetalhe::B_Local_EntregaClick()
{
    if (Campo("CODIGO_CLIENTE").IsNull()) {
        MessageDlg(QStringLiteral("É necessário informar o Cliente!"), mtWarning, {mbOK});
        if (DBEdit4->CanFocus())
            DBEdit4->SetFocus();
        else
            Panel_AgenteCliente->SetFocus();
        // Abort leaves by exception, so nothing below runs without a customer.
        Abort();
    }
    DBLookupComboBox2->SetFocus();
    const QString sql = QStringLiteral(
        "SELECT /*PRG#270*/ L.SEQUENCIAL_LOCAL_ENTREGA \"Local\", L.ENDERECO \"Endereço\", L.NUMERO \"Número\", "
        "L.BAIRRO \"Bairro\", L.CIDADE \"Cidade\", C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ/CPF\" "
        "FROM KARVO_FIN.LOCAL_ENTREGA L JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = L.CODIGO_CLIENTE "
        "WHERE L.CODIGO_CLIENTE = :CODIGO_CLIENTE");
    const QVariant escolhido
        = Pesquisa(sql, 1, 1, 3, {{QStringLiteral("CODIGO_CLIENTE"), Campo("CODIGO_CLIENTE").AsInteger()}});
    // A search left without a choice changes nothing: the header is not even put into edit.
    if (!escolhido.isValid() || escolhido.isNull() || escolhido.toString().isEmpty())
        return;
    if (!Editando() && !Inserindo())
        Cabecalho().Edit();
    // The order of these steps matters: the field is written first, because the query is narrowed
    // by its value; the list gets its key after the rows are loaded; the labels come last, since
    // they depend on both.
    Campo("SEQUENCIAL_LOCAL_ENTREGA").SetValue(escolhido);
    AbreLocalEntrega(Campo("SEQUENCIAL_LOCAL_ENTREGA").IsNull() ? 0 : 1, Campo("SEQUENCIAL_LOCAL_ENTREGA").AsFloat());
    DBLookupComboBox2->SetKeyValue(escolhido);
    DBLookupComboBox2Exit();
}

// Loads the SQL on first use and binds the header's order at every opening, so whoever opens the
// history only has to call Open after closing it.
void TF_DigitacaoPedidoDetalhe::Q_HistoricoReentregaBeforeOpen()
{
    if (Q_HistoricoReentrega.SQL().Text().isEmpty())
        Q_HistoricoReentrega.SQL().SetText(QString::fromUtf16(kSqlHistoricoReentrega));
    Q_HistoricoReentrega.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
        .SetAsFloat(Campo("SEQUENCIAL_PEDIDO").AsFloat());
}

} // namespace karvo

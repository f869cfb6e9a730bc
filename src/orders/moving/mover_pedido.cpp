/*
 * Moves an order to another company and undoes such a move, with the dialog that confirms either
 * one. MoverPedidoDaLista is the way in: it runs PodeMover on the list's current row, opens the
 * dialog and then repeats the list's search. The dialog takes a snapshot of that row when shown
 * and hands it to Move or Desfaz. A move leaves the work to a database procedure that commits,
 * while Desfaz runs its own statements in one transaction: it deletes the copy and gives the
 * origin its situation back.
 */
#include "orders/moving/mover_pedido.h"

#include "orders/comum/consulta.h"
#include "orders/list/digitacao_pedido.h"
#include "platform/data/database.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"

namespace karvo {
namespace pedidos {
namespace {

// Searches by order number, which the copy shares with its origin. CODIGO_EMPRESA_MOVIDO on a copy
// holds the company it came from, CODIGO_EMPRESA the one it is in now.
constexpr char16_t kSqlMovidoDeOutra[] = uR"(SELECT /*PRG# 0263*/ CODIGO_EMPRESA, CODIGO_EMPRESA_MOVIDO
  FROM KARVO_VEN.PEDIDO
 WHERE NUMERO_PEDIDO = :NUMERO_PEDIDO
   AND CODIGO_EMPRESA <> :CODIGO_EMPRESA
   AND CODIGO_EMPRESA_MOVIDO IS NOT NULL)";

// The commit is part of the block, so Move has nothing to commit and its effect cannot be rolled
// back afterwards.
constexpr char16_t kSqlMove[] = uR"(BEGIN /*PRG# 0263*/
  KARVO_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(:SEQUENCIAL_PEDIDO_ORIGEM, :CODIGO_EMPRESA_DESTINO);
  COMMIT;
END;)";

// The copy as it is now: the list may show it from before someone put it on a loading list.
constexpr char16_t kSqlCopia[]
    = uR"(SELECT /*PRG# 0263*/ SITUACAO_MOVIDO, NVL(SEQUENCIAL_ROMANEIO, 0) SEQUENCIAL_ROMANEIO,
       DATA_EMISSAO
  FROM KARVO_VEN.PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND CODIGO_EMPRESA = :CODIGO_EMPRESA)";

constexpr char16_t kSqlOrigem[] = uR"(SELECT /*PRG# 0263*/ COUNT(*) QUANTIDADE
  FROM KARVO_VEN.PEDIDO
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA_MOVIDO AND NUMERO_PEDIDO = :NUMERO_PEDIDO)";

constexpr char16_t kSqlExcluiItens[]
    = uR"(DELETE /*PRG# 0263*/ FROM KARVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";
constexpr char16_t kSqlExcluiIntegracao[]
    = uR"(DELETE /*PRG# 0263*/ FROM KARVO_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";
constexpr char16_t kSqlExcluiCopia[] = uR"(DELETE /*PRG# 0263*/ FROM KARVO_VEN.PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND CODIGO_EMPRESA = :CODIGO_EMPRESA)";
// Takes the origin out of its cancelled state: the situation kept on the copy is put back, and the
// cancellation date and reason are removed.
constexpr char16_t kSqlReativa[] = uR"(UPDATE /*PRG# 0263*/ KARVO_VEN.PEDIDO
   SET SITUACAO = :SITUACAO_MOVIDO, DATA_CANCELAMENTO = NULL, SEQUENCIAL_MOTIVO_CANCELAMENTO = NULL
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA_MOVIDO AND NUMERO_PEDIDO = :NUMERO_PEDIDO)";
// Has no COMMIT, unlike the move block: Desfaz runs it inside its transaction, and a commit here
// would end the chance to roll the deletes back.
constexpr char16_t kSqlVendido[] = uR"(BEGIN /*PRG# 0263*/
  KARVO_VEN.PKG_DISPONIBILIDADE.RECALCULA_VENDIDO(:CODIGO_EMPRESA, :DATA);
END;)";

// ORDER BY 2 sorts by the displayed text, which starts with the padded code: company 3 is shown as
// "(03) " and its name.
constexpr char16_t kSqlEmpresasDestino[] = uR"(SELECT /*PRG# 0263*/ E.CODIGO_EMPRESA,
       '(' || LPAD(TO_CHAR(E.CODIGO_EMPRESA), 2, '0') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL
  FROM KARVO.EMPRESAS_PERMITIDAS EP
  JOIN KARVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = EP.CODIGO_EMPRESA
 WHERE E.CODIGO_EMPRESA <> :CODIGO_EMPRESA_ORIGEM
 ORDER BY 2)";

QString Chave(double valor)
{
    // Fixed notation without decimals. The default format would show 1234567 as 1.23457e+06 in the
    // messages.
    return QString::number(valor, 'f', 0);
}

void Executa(const char16_t* sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    Consulta q(QString::fromUtf16(sql));
    for (const auto& [nome, valor] : valores)
        q.Com(QString::fromLatin1(nome), valor);
    q.Executa();
}

} // namespace

// Copies what the later steps need, so they work on the order as it was read even if the list's
// current row changes.
PedidoParaMover PedidoParaMover::De(const TDataSet& p)
{
    PedidoParaMover m;
    m.sequencialPedido = p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    m.numeroPedido = p.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString();
    m.codigoEmpresa = p.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    m.sequencialRomaneio = p.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat();
    m.condicaoPedido = p.FieldByName(QStringLiteral("CONDICAO_PEDIDO")).AsString();
    m.fechado = p.FieldByName(QStringLiteral("FECHADO")).AsInteger();
    // Stays unset when the field is null instead of becoming 0, so isNull tells an order that was
    // never moved in from one that was.
    const TField& movido = p.FieldByName(QStringLiteral("CODIGO_EMPRESA_MOVIDO"));
    if (!movido.IsNull())
        m.codigoEmpresaMovido = movido.AsFloat();
    return m;
}

// Stops at the first reason against the move, shows it and returns false. The three tests on the
// row come first, so the database is asked only when they pass.
bool MovimentacaoPedido::PodeMover(const PedidoParaMover& p)
{
    if (p.sequencialRomaneio > 0) {
        MessageDlg(
            QStringLiteral("Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio ")
                + Chave(p.sequencialRomaneio) + QStringLiteral("! Por favor verifique."),
            mtWarning, {mbOK});
        return false;
    }
    if (p.condicaoPedido == QLatin1String("CANCELADO")) {
        MessageDlg(QStringLiteral("Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por "
                                  "favor verifique."),
            mtWarning, {mbOK});
        return false;
    }
    if (p.fechado == 0) {
        MessageDlg(QStringLiteral("Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por "
                                  "favor verifique."),
            mtWarning, {mbOK});
        return false;
    }
    Consulta outra(QString::fromUtf16(kSqlMovidoDeOutra));
    outra.Com(QStringLiteral("NUMERO_PEDIDO"), p.numeroPedido).Com(QStringLiteral("CODIGO_EMPRESA"), p.codigoEmpresa);
    // TemLinhas runs the query, and the message then reads both companies from the row it found.
    if (outra.TemLinhas()) {
        MessageDlg(QStringLiteral("Atenção, este pedido foi movido da Empresa ")
                + outra.FieldByName(QStringLiteral("CODIGO_EMPRESA_MOVIDO")).AsString()
                + QStringLiteral(" para a empresa ") + outra.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString()
                + QStringLiteral(". Desfaça a movimentação inicial para que seja possível movê-lo para outra empresa."),
            mtWarning, {mbOK});
        return false;
    }
    return true;
}

void MovimentacaoPedido::Move(double sequencialPedido, double empresaDestino)
{
    Executa(kSqlMove, {{"SEQUENCIAL_PEDIDO_ORIGEM", sequencialPedido}, {"CODIGO_EMPRESA_DESTINO", empresaDestino}});
}

// Returns false, after a message, when the order is on a loading list, and true once the move is
// undone. A missing copy or origin and any failing statement raise instead, with the transaction
// rolled back if it was started here.
bool MovimentacaoPedido::Desfaz(const PedidoParaMover& p)
{
    Consulta copia(QString::fromUtf16(kSqlCopia));
    copia.Com(QStringLiteral("SEQUENCIAL_PEDIDO"), p.sequencialPedido)
        .Com(QStringLiteral("CODIGO_EMPRESA"), p.codigoEmpresa)
        .Abre();
    // Either source is enough to refuse: 0 in the list and 57 in the database gives 57.
    const double romaneio
        = std::max(p.sequencialRomaneio, copia.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat());
    if (romaneio > 0) {
        MessageDlg(QStringLiteral("Atenção! O pedido ") + p.numeroPedido
                + QStringLiteral(" está adicionado ao Romaneio ") + Chave(romaneio)
                + QStringLiteral(". Para que seja possível desfazer a transferência de empresa, remova o pedido da "
                                 "carga."),
            mtWarning, {mbOK});
        return false;
    }
    // Both values are taken before the copy is deleted, as the reactivation and the recalculation
    // still need them afterwards.
    const QVariant situacao = copia.FieldByName(QStringLiteral("SITUACAO_MOVIDO")).Value();
    const QVariant emissao = copia.FieldByName(QStringLiteral("DATA_EMISSAO")).Value();

    TDatabase& banco = copia.Database();
    // If the caller already has a transaction open, this work joins it and leaves commit and
    // rollback to the caller.
    const bool propria = !banco.InTransaction();
    if (propria)
        banco.StartTransaction();
    try {
        // The copy goes only when its origin is there to take the order back.
        Consulta origem(QString::fromUtf16(kSqlOrigem));
        origem.Com(QStringLiteral("CODIGO_EMPRESA_MOVIDO"), p.codigoEmpresaMovido)
            .Com(QStringLiteral("NUMERO_PEDIDO"), p.numeroPedido);
        // No copy, no kept situation or no order in the origin company all end here, before the
        // first delete. Without this test the copy could be deleted while the update reactivates
        // nothing.
        if (copia.IsEmpty() || situacao.isNull() || origem.Valor(QStringLiteral("QUANTIDADE")).toInt() == 0)
            throw Exception(QStringLiteral("O pedido ") + p.numeroPedido
                + QStringLiteral(" não foi encontrado na Empresa ") + p.codigoEmpresaMovido.toString()
                + QStringLiteral("."));
        // Items and integration rows go before the header, so none is left pointing at an order
        // that no longer exists.
        Executa(kSqlExcluiItens, {{"SEQUENCIAL_PEDIDO", p.sequencialPedido}});
        Executa(kSqlExcluiIntegracao, {{"SEQUENCIAL_PEDIDO", p.sequencialPedido}});
        Executa(kSqlExcluiCopia, {{"SEQUENCIAL_PEDIDO", p.sequencialPedido}, {"CODIGO_EMPRESA", p.codigoEmpresa}});
        Executa(kSqlReativa,
            {{"SITUACAO_MOVIDO", situacao}, {"CODIGO_EMPRESA_MOVIDO", p.codigoEmpresaMovido},
                {"NUMERO_PEDIDO", p.numeroPedido}});
        // Comes after the delete and the reactivation so that both companies, the one losing the
        // order and the one regaining it, are recalculated from the new state. Without an emission
        // date there is no day to recalculate.
        if (!emissao.isNull()) {
            Executa(kSqlVendido, {{"CODIGO_EMPRESA", p.codigoEmpresa}, {"DATA", emissao}});
            Executa(kSqlVendido, {{"CODIGO_EMPRESA", p.codigoEmpresaMovido}, {"DATA", emissao}});
        }
        if (propria)
            banco.Commit();
    } catch (...) {
        // A failed commit may already have ended the transaction, hence the second test.
        if (propria && banco.InTransaction())
            banco.Rollback();
        // Passed on so that the dialog can show the reason and stay open.
        throw;
    }
    return true;
}

} // namespace pedidos

using pedidos::Chave;
using pedidos::MovimentacaoPedido;

// Keeps a reference to the list, whose current row it reads when shown, so the list must outlive
// the dialog. The company query only gets its text here; FormShow binds and opens it once the
// order is known.
TF_DigitacaoPedidoMover::TF_DigitacaoPedidoMover(TF_DigitacaoPedido& lista)
    : TF_Single_Form5(&lista, QStringLiteral("F_DigitacaoPedidoMover"))
    , GroupBox1(new TGroupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("Pedido Origem")))
    , txtEmpresa(new TLabel(this, QStringLiteral("txtEmpresa")))
    , txtPedido(new TLabel(this, QStringLiteral("txtPedido")))
    , txtAgente(new TLabel(this, QStringLiteral("txtAgente")))
    , txtCliente(new TLabel(this, QStringLiteral("txtCliente")))
    , txtCategoria(new TLabel(this, QStringLiteral("txtCategoria")))
    , txtTotalPedido(new TLabel(this, QStringLiteral("txtTotalPedido")))
    , ComboEmpresa(new TDBLookupComboBox(this, QStringLiteral("ComboEmpresa")))
    , B_Confirmar(new TSpeedButton(ToolBar1, QStringLiteral("B_Confirmar"), QStringLiteral("&Confirmar")))
    , lista_(lista)
{
    using namespace layout;
    SetCaption(QStringLiteral("Mover Pedido"));
    Q_Empresa.SQL().SetText(QString::fromUtf16(pedidos::kSqlEmpresasDestino));
    ComboEmpresa->KeyField = QStringLiteral("CODIGO_EMPRESA");
    ComboEmpresa->ListField = QStringLiteral("RAZAO_SOCIAL");
    ComboEmpresa->SetListSource(&DS_Empresa);
    ComboEmpresa->setMinimumWidth(380);
    B_Confirmar->SetIcon(QStyle::SP_DialogApplyButton);
    ToolBar1->Insert(ToolBar1->IndexOf(B_Sair), B_Confirmar);
    for (TLabel* l : {txtEmpresa, txtPedido, txtAgente, txtCliente, txtCategoria, txtTotalPedido})
        l->SetFontColor(QColor(0, 0, 128));
    GroupBox1->SetContent(Fields{{"Empresa", txtEmpresa}, {"Pedido", txtPedido}, {"Agente", txtAgente},
        {"Cliente", txtCliente}, {"Categoria", txtCategoria}, {"Total Pedido", txtTotalPedido}});
    SetClient(Column{GroupBox1, Fields{{"Empresa Destino", ComboEmpresa}}, Stretch{}});
    B_Confirmar->OnClick = [this] { B_ConfirmarClick(); };
    OnShow = [this] { FormShow(); };
}

TF_DigitacaoPedidoMover::~TF_DigitacaoPedidoMover()
{
    // Detaches the combo from DS_Empresa before the form comes apart, so that it does not keep a
    // pointer to a source that may be destroyed first.
    ComboEmpresa->SetListSource(nullptr);
}

// Order data comes from the list's current row, but the company shown is the one in the list's
// company query, so both must be open.
void TF_DigitacaoPedidoMover::PreencheDadosPedidoMover()
{
    const TDataSet& p = lista_.MainTable;
    auto texto = [&](const char* campo) { return p.FieldByName(QString::fromLatin1(campo)).AsString(); };
    txtEmpresa->SetCaption(lista_.Dados.Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString()
        + QStringLiteral(" - ") + lista_.Dados.Q_Empresa.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
    txtPedido->SetCaption(texto("NUMERO_PEDIDO"));
    txtAgente->SetCaption(
        texto("CODIGO_ENTIDADE_REPRESENTANTE") + QStringLiteral(" - ") + texto("NOME_FANTASIA_REPRESENTANTE"));
    txtCliente->SetCaption(texto("CODIGO_ENTIDADE_CLIENTE") + QStringLiteral(" - ") + texto("NOME_FANTASIA_CLIENTE"));
    txtCategoria->SetCaption(
        texto("SEQUENCIAL_CATEGORIA_PEDIDO") + QStringLiteral(" - ") + texto("DESCRICAO_CATEGORIA"));
    txtTotalPedido->SetCaption(
        FormatFloat(QStringLiteral("###,##0.00"), p.FieldByName(QStringLiteral("VALOR_TOTAL_GRID")).AsFloat()));
}

void TF_DigitacaoPedidoMover::FormShow()
{
    TF_Single_Form5::FormShow();
    // Has to come before the company query is bound, since the origin company is taken from this
    // snapshot.
    pedido_ = pedidos::PedidoParaMover::De(lista_.MainTable);
    PreencheDadosPedidoMover();
    // Closed first so that the new origin company takes effect; the origin is left out of the
    // destinations.
    Q_Empresa.Close();
    Q_Empresa.ParamByName(QStringLiteral("CODIGO_EMPRESA_ORIGEM")).SetAsFloat(pedido_.codigoEmpresa);
    Q_Empresa.Open();
    ComboEmpresa->Refresh();
    // An undo has only one possible destination, the company the copy came from, so the combo
    // shows it and is locked. A move starts at the first permitted company and leaves the choice
    // open.
    if (vDesfazer && !pedido_.codigoEmpresaMovido.isNull()) {
        ComboEmpresa->SetKeyValue(pedido_.codigoEmpresaMovido);
        ComboEmpresa->SetEnabled(false);
    } else {
        Q_Empresa.First();
        ComboEmpresa->SetKeyValue(Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        ComboEmpresa->SetEnabled(true);
    }
}

void TF_DigitacaoPedidoMover::B_ConfirmarClick()
{
    const QString destino = ComboEmpresa->KeyValue().toString();
    if (!vDesfazer) {
        // This can happen when the user has no other permitted company. Abort leaves the dialog
        // open.
        if (destino.isEmpty()) {
            MessageDlg(QStringLiteral("Informe a Empresa Destino!"), mtWarning, {mbOK});
            Abort();
        }
        if (MessageDlg(QStringLiteral("O Pedido ") + pedido_.numeroPedido
                    + QStringLiteral(" será cancelado na Empresa ") + Chave(pedido_.codigoEmpresa)
                    + QStringLiteral(" e será movido para a Empresa ") + destino
                    + QStringLiteral(". Confirma a operação?"),
                mtConfirmation, {mbYes, mbNo})
            != mrYes)
            return;
        // An error raised here skips the Close below, so the dialog stays on the screen.
        MovimentacaoPedido::Move(pedido_.sequencialPedido, ComboEmpresa->KeyValue().toDouble());
        Close();
        return;
    }
    if (MessageDlg(QStringLiteral("O Pedido ") + pedido_.numeroPedido + QStringLiteral(" será excluído na Empresa ")
                + Chave(pedido_.codigoEmpresa) + QStringLiteral(" e será reativado para a Empresa ") + destino
                + QStringLiteral(". Confirma a operação?"),
            mtConfirmation, {mbYes, mbNo})
        != mrYes)
        return;
    try {
        // Desfaz has already told the user why it refused, so Abort only ends the click and keeps
        // the dialog open.
        if (!MovimentacaoPedido::Desfaz(pedido_))
            Abort();
    } catch (const EAbort&) {
        // This handler must stand before the general one, which would otherwise show the silent
        // abort as an error message.
        throw;
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, {mbOK});
        return;
    }
    Close();
}

// Serves both directions. PodeMover is asked before an undo too; a copy is not refused for having
// been moved itself, because that query skips the order's own company.
void MoverPedidoDaLista(TF_DigitacaoPedido& lista)
{
    if (!lista.MainTable.Active() || lista.MainTable.IsEmpty())
        return;
    if (!MovimentacaoPedido::PodeMover(pedidos::PedidoParaMover::De(lista.MainTable)))
        Abort();
    {
        TF_DigitacaoPedidoMover dialogo(lista);
        // The button's caption decides the direction: exactly "&Mover" means a move, any other
        // text an undo. It must be set before ShowModal, since FormShow already reads it.
        dialogo.vDesfazer = lista.B_MoverPedido->Caption() != QLatin1String("&Mover");
        dialogo.ShowModal();
    }
    // The inner scope has destroyed the dialog by now. The search is repeated even after a
    // cancelled dialog, as the result of ShowModal is not looked at.
    lista.B_LocalizaClick();
}

} // namespace karvo

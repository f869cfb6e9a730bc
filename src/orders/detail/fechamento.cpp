/*
 * Takes an order through saving, closing, reopening and leaving the form. The actions validate
 * first, then create the card link, then commit the close or reopen in the database, and finally
 * bring the cached header and the button into line with the stored row. A refusal travels as an
 * exception, and the flags sair, GravandoPedido and permiteFechar, shared with the form, tell it
 * whether the user is on the way out. AtualizaBotaoFechar must have run while the order was in
 * edit before leaving the form may write to it.
 */
#include "orders/detail/fechamento.h"

#include "orders/detail/cores.h"
#include "orders/detail/detalhe.h"
#include "orders/detail/fechamento_banco.h"
#include "orders/list/digitacao_pedido.h"
#include "payments/card/checkout.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "platform/values/rounding.h"
#include "shell/controles.h"

namespace karvo::pedidos {
namespace {

// These captions are also state: the code compares the button's text with kFechar to choose
// between closing and reopening. CalculaHabilitacao supplies the same two texts, and a difference
// there would turn a click to close into a reopen.
const QString kFechar = QStringLiteral("&Fechar");
const QString kReabrir = QStringLiteral("&Reabrir");

// Puts back the enabled state of controls that an action enabled, unless the action went through.
class RestauraHabilitados {
public:
    // Takes its snapshot at construction, so it must be created before the controls are enabled.
    // Null controls are skipped.
    explicit RestauraHabilitados(std::initializer_list<TControl*> controles)
    {
        for (TControl* c : controles)
            if (c)
                salvos_.push_back({c, c->Enabled()});
    }
    // Runs on an exception as well as on a normal exit; only Confirma keeps the new states.
    ~RestauraHabilitados()
    {
        if (!confirmado_)
            for (const auto& [controle, habilitado] : salvos_)
                controle->SetEnabled(habilitado);
    }
    RestauraHabilitados(const RestauraHabilitados&) = delete;
    RestauraHabilitados& operator=(const RestauraHabilitados&) = delete;
    void Confirma() { confirmado_ = true; }

private:
    // The controls belong to the form and must outlive this object.
    std::vector<std::pair<TControl*, bool>> salvos_;
    bool confirmado_ = false;
};

// An action that ends with the form still open was not a way out: the flags it raised go down again.
class PermaneceNoFormulario {
public:
    // Remembers how many exceptions were already in flight, so the destructor can tell a new one
    // from an outer one.
    explicit PermaneceNoFormulario(TF_DigitacaoPedidoDetalhe& f)
        : f_(f)
        , excecoes_(std::uncaught_exceptions())
    {
    }
    ~PermaneceNoFormulario()
    {
        // True only when this scope is left by an exception raised after construction: 0 then and
        // 1 now lowers the flags, while a normal return leaves them. It does not touch
        // permiteFechar, which a refusal has to set itself.
        if (std::uncaught_exceptions() > excecoes_) {
            f_.sair = false;
            f_.GravandoPedido = false;
        }
    }
    PermaneceNoFormulario(const PermaneceNoFormulario&) = delete;
    PermaneceNoFormulario& operator=(const PermaneceNoFormulario&) = delete;

private:
    TF_DigitacaoPedidoDetalhe& f_;
    int excecoes_;
};

void Aviso(const QString& texto, TMsgDlgType tipo = mtWarning)
{
    MessageDlg(texto, tipo, {mbOK});
}

constexpr char16_t kEspecieCobranca[] = uR"(/*PRG#270*/
SELECT ID_ESPECIE_COBRANCA, TIPO, TIPO_INTEGRACAO_API, ID_INTEGRACAO_API, ID_AUTO_TEXTO_INTEGRACAO
  FROM KARVO_FIN.ESPECIE_COBRANCA
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA)";

const QString kCartaoEnviado = QStringLiteral(
    "Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por meio de "
    "Cartão de Crédito, porque já foi enviado Requisição de Pré-Autorização para a Operadora do Cartão!");

// One call to the card checkout for the order; any answer but "OK", or a failure on the way, stops the action.
void ChamaCheckout(QString (TCieloCheckout::*chamada)(const QString&, QString&), double pedido)
{
    // Holds either the checkout's answer or the text of a failure, so both end in the same
    // exception below.
    QString resposta;
    try {
        TCieloCheckout checkout;
        QString retorno;
        // Formatted without decimals because the default format would write order 1234567 as
        // 1.23457e+06. The second text, retorno, is not used; only the returned answer decides.
        resposta = (checkout.*chamada)(QString::number(pedido, 'f', 0), retorno);
    } catch (const Exception& e) {
        resposta = e.Message();
    } catch (const std::exception& e) {
        resposta = QString::fromLocal8Bit(e.what());
    }
    if (resposta != QLatin1String("OK"))
        throw Exception(QStringLiteral("Erro ao comunicar com a Cielo \r") + resposta);
}

} // namespace

FechamentoDoPedido::FechamentoDoPedido(TF_DigitacaoPedidoDetalhe& form)
    : form_(form)
{
    Q_EspecieCobranca.SQL().SetText(QString::fromUtf16(kEspecieCobranca));
    // The default answer, which ligaDistribuicao replaces with that of the distribution side. A
    // child order, or one without either distribution flag, is answered from the header without
    // going to the database.
    Vizinhos.PossuiPedidosFilhos = [this] {
        if (!campo("SEQUENCIAL_PEDIDO_ORIGEM").IsNull())
            return false;
        if (campo("DISTRIBUICAO_REDE").AsInteger() != 1 && campo("DISTRIBUIR_PEDIDO_FILHO").AsInteger() != 1)
            return false;
        return fechamento::PossuiPedidosFilhos(pedido());
    };
}

FechamentoDoPedido::~FechamentoDoPedido() = default;

TQuery& FechamentoDoPedido::cabecalho() const
{
    return form_.Cabecalho();
}

TField& FechamentoDoPedido::campo(const char* nome) const
{
    return form_.Campo(nome);
}

bool FechamentoDoPedido::editando() const
{
    // Covers insertion too, so a new order counts as being edited throughout this class.
    return form_.Editando() || form_.Inserindo();
}

double FechamentoDoPedido::pedido() const
{
    return campo("SEQUENCIAL_PEDIDO").AsFloat();
}

bool FechamentoDoPedido::modoBoletim() const
{
    return form_.Lados.Itens().ModoBoletim();
}

TDataSet* FechamentoDoPedido::itens() const
{
    return &form_.Lados.Itens().DadosDosItens();
}

bool FechamentoDoPedido::temItens() const
{
    const TDataSet* q = itens();
    // A closed item query counts as having no items, which is why FechaPedido reopens it before
    // refusing an order as empty.
    return q && q->Active() && !q->IsEmpty();
}

bool FechamentoDoPedido::PossuiPedidosFilhos()
{
    return Vizinhos.PossuiPedidosFilhos();
}

// Posts a distribution row still being edited, so that saving or closing does not miss it. A row
// being inserted is posted only on request, as B_FecharPedidoClick does; the other callers leave
// it pending.
void FechamentoDoPedido::postaDistribuicao(bool tambemInsercao)
{
    TDataSet* d = Vizinhos.ItemDistribuicaoRede();
    if (!d)
        return;
    if (d->State() == TDataSetState::dsEdit || (tambemInsercao && d->State() == TDataSetState::dsInsert))
        d->Post();
}

// Reads the species of the header's current value each time, since the user may have changed it
// since the last reading.
void FechamentoDoPedido::abreEspecie()
{
    Q_EspecieCobranca.Close();
    Q_EspecieCobranca.ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetValue(campo("ID_ESPECIE_COBRANCA").Value());
    Q_EspecieCobranca.Open();
}

// The close and the reopen change the situation and the cancellation on the row; the cached header must
// carry them, or its next save writes the old cancellation date back.
void FechamentoDoPedido::releSituacaoGravada()
{
    const fechamento::SituacaoGravada s = fechamento::LeSituacao(pedido());
    // An empty situation means there is nothing to copy, and the cached header stays as it is.
    if (s.situacao.isEmpty())
        return;
    // The fields can be written only in edit or insert state. Nothing is saved here: the values
    // reach the row with the caller's next save.
    if (!editando())
        cabecalho().Edit();
    campo("SITUACAO").SetAsString(s.situacao);
    campo("DATA_CANCELAMENTO").SetValue(s.dataCancelamento);
    campo("SEQUENCIAL_MOTIVO_CANCELAMENTO").SetValue(s.sequencialMotivoCancelamento);
}

// Leaving the form writes only for a user who may change this very order, while it is still open to change.
bool FechamentoDoPedido::podeEscreverAoSair() const
{
    if (form_.NO_Update || form_.v_gerado_automatico_ordem_transferencia)
        return false;
    TQuery& c = cabecalho();
    // pedidoEmEdicao_ is the last order seen in edit by AtualizaBotaoFechar, and 0 if there was
    // none. If order 500 was edited and the header now stands on 501, nothing may be written.
    if (!c.Active() || c.IsEmpty() || pedidoEmEdicao_ == 0 || pedido() != pedidoEmEdicao_)
        return false;
    const QString situacao = campo("SITUACAO").AsString();
    const QString condicao = campo("CONDICAO_PEDIDO").AsString();
    return situacao != QLatin1String("F") && situacao != QLatin1String("C") && condicao != QLatin1String("FATURADO")
        && condicao != QLatin1String("CANCELADO");
}

// Saves the order and offers to close it. The steps before the question may all refuse by
// exception, in which case neither the close nor the form's own save runs.
void FechamentoDoPedido::B_GravaClick()
{
    PermaneceNoFormulario permanece(form_);
    postaDistribuicao(false);
    form_.GravandoPedido = true;
    form_.ValidaPreFechamento();
    ValidaPedidoCliente();
    ValidaFecharAutomatico();
    // Asked only for an order without a romaneio; one that has it was already closed without a
    // question by ValidaFecharAutomatico.
    if (campo("SEQUENCIAL_ROMANEIO").IsNull()
        && MessageDlg(QStringLiteral("Fechar o pedido?"), mtConfirmation, {mbYes, mbNo}) == mrYes) {
        // The card link comes before the close: if the checkout fails, its exception leaves the
        // order open.
        GeraSuperLinkCartao();
        FechaPedido();
    }
    form_.TF_DetailGrid5::B_GravaClick();
    form_.GravandoPedido = false;
}

// Finishes the current order as B_GravaClick does, then starts the next one.
void FechamentoDoPedido::B_NovoClick()
{
    PermaneceNoFormulario permanece(form_);
    // The snapshot comes before the loop below, which unlocks agent and customer for the new
    // order. If a later step refuses, the current order gets its locks back.
    RestauraHabilitados travas{form_.DBEdit1, form_.b_representante, form_.DBEdit4, form_.B_Cliente};
    for (TControl* c :
        std::initializer_list<TControl*>{form_.DBEdit1, form_.b_representante, form_.DBEdit4, form_.B_Cliente})
        c->SetEnabled(true);
    form_.GravandoPedido = true;
    form_.ValidaPreFechamento();
    ValidaPedidoCliente();
    form_.Lista.Dados.altera = false;
    if (form_.vFiltro_digitacao_pedido == QLatin1String("R"))
        form_.DBEdit1->SetFocus();
    else
        form_.dbEquipeVenda->SetFocus();
    form_.realiza_consulta = temItens() ? 0 : 1;
    // Must come before ValidaFecharAutomatico, which decides by the button's caption.
    AtualizaBotaoFechar();
    ValidaFecharAutomatico();
    if (campo("SEQUENCIAL_ROMANEIO").IsNull()
        && MessageDlg(QStringLiteral("Fechar o pedido?"), mtConfirmation, {mbYes, mbNo}) == mrYes) {
        GeraSuperLinkCartao();
        FechaPedido();
    }
    form_.TF_DetailGrid5::B_NovoClick();
    // Reached only once the new order has begun, so from here on the controls stay enabled.
    travas.Confirma();
    form_.realiza_consulta = 1;
    form_.GravandoPedido = false;
    form_.Lista.Dados.novo = true;
    form_.Lista.Dados.altera = false;
    form_.vExecutouAtualizacaoLimiteCredCliente = false;
    // The form goes on with the next order: nobody is leaving.
    form_.sair = false;
}

// Closes without asking an order that already has a romaneio but is still shown as open. Bulletin
// mode is left out.
void FechamentoDoPedido::ValidaFecharAutomatico()
{
    if (modoBoletim())
        return;
    // The romaneio is read from the stored row, not from the cached header.
    const fechamento::LinhaGravada linha = fechamento::LeLinha(pedido());
    if (form_.B_FecharPedido->Caption() == kFechar && linha.sequencialRomaneio > 0) {
        // FechaPedido closes an order only while the header is in edit, so without this the call
        // below would do nothing.
        if (!editando())
            cabecalho().Edit();
        B_FecharPedidoClick(true);
    }
}

// The form's Chamadas.ValidaFecharAutomatico leads here, not to the method of that name. The
// permission is tested first because the automatic close puts the header into edit and writes.
void FechamentoDoPedido::AoFecharFormulario()
{
    if (podeEscreverAoSair())
        ValidaFecharAutomatico();
}

void FechamentoDoPedido::ValidaPedidoCliente()
{
    if (form_.vExigeInfPedidoCompraXML != 1 || !temItens())
        return;
    // Moving the focus away makes the text still being typed reach the field before it is read.
    if (form_.DBEdit12->Focused())
        form_.SelectNext();
    const QString pedidoCliente = campo("PEDIDO_CLIENTE").AsString();
    // "S/N" counts as not filled in, just like an empty text.
    if (!pedidoCliente.isEmpty() && pedidoCliente != QLatin1String("S/N")) {
        form_.sair = true;
        form_.permiteFechar = true;
        return;
    }
    Aviso(QStringLiteral("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!"),
        mtError);
    // All three flags go down before Abort, since callers test permiteFechar and
    // PermaneceNoFormulario does not reset it.
    form_.GravandoPedido = false;
    form_.sair = false;
    form_.permiteFechar = false;
    Abort();
}

// Returns true both when no link is needed and when one was created; a failed checkout shows only
// as an exception.
bool FechamentoDoPedido::GeraSuperLinkCartao()
{
    // The checkout receives only the order number, so the row must be saved before the call. Edit
    // afterwards keeps the header in the state FechaPedido requires.
    if (editando()) {
        form_.Grava();
        cabecalho().Edit();
    }
    abreEspecie();
    if (Q_EspecieCobranca.FieldByName(QStringLiteral("TIPO")).AsString() != QLatin1String("CT")
        || Q_EspecieCobranca.FieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).AsInteger() != 1)
        return true;
    ChamaCheckout(&TCieloCheckout::CriarLinkPagamento, pedido());
    return true;
}

// Returns false whether or not a link was removed, so callers cannot tell from the result; a
// refusal arrives as an exception.
bool FechamentoDoPedido::ExcluiSuperLinkCartao()
{
    abreEspecie();
    if (Q_EspecieCobranca.FieldByName(QStringLiteral("TIPO")).AsString() != QLatin1String("CT"))
        return false;
    TQuery link(QStringLiteral("Q_Fechamento"));
    link.SQL().SetText(QStringLiteral("SELECT ORDER_NUMBER_LINK FROM KARVO_VEN.PEDIDO "
                                      "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    link.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido());
    link.Open();
    if (!link.FieldByName(QStringLiteral("ORDER_NUMBER_LINK")).AsString().isEmpty())
        throw Exception(kCartaoEnviado);
    if (Q_EspecieCobranca.FieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).AsInteger() != 1)
        return false;
    ChamaCheckout(&TCieloCheckout::ExcluirLinkPagamento, pedido());
    return false;
}

// Closes the order in the database and shows it closed. It does so only while the header is in
// edit or insert; otherwise just the minimum prices and exibeMensagem are updated.
void FechamentoDoPedido::FechaPedido()
{
    postaDistribuicao(false);
    if (editando()) {
        if (!form_.CheckBox1->Checked())
            campo("DATA_ENTREGA").Clear();
        // Saved before the checks below, so an order they refuse stays stored, but open.
        form_.Grava();
        cabecalho().Edit();
        // The visible tab is what makes the remittance customer mandatory.
        if (form_.tabRemessaContaOrdem->Visible() && campo("CODIGO_CLIENTE_REMESSA").AsFloat() <= 0) {
            Aviso(QStringLiteral("Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor "
                                 "verifique."));
            Abort();
        }
        TDataSet* q = itens();
        // The list may merely be closed or out of date, so it is reopened once, and only a list
        // that is still empty refuses the close.
        if (q && (!q->Active() || q->IsEmpty())) {
            form_.Lados.Itens().ReabreItens();
            if (q->IsEmpty()) {
                Aviso(QStringLiteral("Atenção! É Necessário informar os itens do pedido."));
                Abort();
            }
        }
        // The negotiated mix is the item side's: without it there is no planned quantity to reach.
        const bool mix = form_.Lista.Dados.vExibirQtdeNegociadaMixProduto;
        if (mix) {
            // Run first so that the planned quantity is settled before it is compared. With 100
            // planned and 90 in the items the close is refused; with 100 or 120 it goes on.
            form_.Lados.Itens().edtQuantidadePrevistaExit();
            if (campo("QUANTIDADE_PREVISTA").AsFloat()
                > q->FieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).AsFloat()) {
                Aviso(QStringLiteral("Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a "
                                     "Quantidade Prevista para realizar o Fechamento do Pedido!"),
                    mtError);
                Abort();
            }
        }
        const double encomenda = q ? q->FieldByName(QStringLiteral("TOTAL_PRODUTO_ENCOMENDA")).AsFloat() : 0;
        // The refusals of this method all come before this call, because once it returns the close
        // can no longer be undone by an Abort.
        fechamento::FechaPedido(pedido(), SituacaoProducao(form_.vProducaoSobEncomenda, encomenda));
        try {
            // Comes before the save, so that the save writes the new situation. With the
            // negotiated mix, the planned quantity then becomes the items' total rounded to a
            // whole number, halves going to the even one: 10.5 gives 10 and 11.5 gives 12.
            releSituacaoGravada();
            if (mix)
                campo("QUANTIDADE_PREVISTA")
                    .SetAsFloat(ArredondaDecimal(q->FieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).AsFloat(), 0,
                        Arredondamento::MetadeParaPar));
            form_.Grava();
            cabecalho().Edit();
        } catch (...) {
            // The close is committed: the form shows the order closed even so, or its items could go on
            // being changed here.
            mostraFechado();
            throw;
        }
        mostraFechado();
    }
    form_.Lados.Itens().AtualizaPrecoMinimoItens();
    form_.exibeMensagem = false;
}

// One button for both directions: any caption other than kFechar means reopen. With doBotao true,
// a successful close also closes the form.
void FechamentoDoPedido::B_FecharPedidoClick(bool doBotao)
{
    if (form_.B_FecharPedido->Caption() != kFechar) {
        ReabrePedido();
    } else {
        // Read before closing, since both the posting of a new distribution row and the messages
        // afterwards depend on it.
        const bool distribuicao
            = campo("DISTRIBUICAO_REDE").AsInteger() == 1 || campo("DISTRIBUIR_PEDIDO_FILHO").AsInteger() == 1;
        if (distribuicao)
            postaDistribuicao(true);
        form_.FechandoPedido = true;
        form_.ValidaPreFechamento();
        GeraSuperLinkCartao();
        FechaPedido();
        // mostraFechado sets this field, so an order that was not closed keeps the form open.
        if (campo("FECHADO").AsInteger() == 1 && doBotao) {
            if (distribuicao) {
                // The situation query of the order's state, reopened for the order.
                Vizinhos.atualizaSituacao();
                TQuery& s = form_.Q_BuscaSituacao;
                const QString situacao = s.FieldByName(QStringLiteral("SITUACAO_PED")).AsString();
                if (situacao == QLatin1String("Pendente"))
                    Aviso(QStringLiteral("Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, "
                                         "sendo que no momento da aprovação a distribuição será gerada "
                                         "automativamente!"));
                else if (situacao == QLatin1String("Cancelado"))
                    Aviso(QStringLiteral("Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será "
                                         "cancelado."),
                        mtInformation);
            }
            // The lines below still use the form, so closing it must not destroy it at once.
            form_.Close();
        }
        if (modoBoletim())
            fechamento::MarcaBoletimPendente(pedido());
    }
    // From here on both directions refresh the form. The caption is renewed from FECHADO first,
    // because the price release below is enabled by it: only for an open order that is not a
    // child.
    AtualizaBotaoFechar();
    form_.Lados.Itens().Q_Item_PedidoAfterScroll();
    form_.Lados.Itens().HabilitaLiberarPreco(
        form_.B_FecharPedido->Caption() == kFechar && campo("SEQUENCIAL_PEDIDO_ORIGEM").IsNull());
    Vizinhos.atualizaSituacao();
    Vizinhos.dblkModalidadeFreteCloseUp();
    if (form_.FEdicaoDoRomaneio)
        form_.B_Novo->SetEnabled(false);
}

// The order is the point: everything is enabled first, then the narrower locks are put back.
// Reversed, the first call would undo them.
void FechamentoDoPedido::habilitaTudo()
{
    HabilitaControles(&form_, true);
    form_.Lados.Itens().HabilitaPaineisItens();
    // Enabling everything keeps the narrower locks: an existing order's customer and agent stay as they are,
    // and the credit side's buttons follow its own rules.
    for (TControl* c :
        std::initializer_list<TControl*>{form_.DBEdit1, form_.b_representante, form_.DBEdit4, form_.B_Cliente})
        c->SetEnabled(false);
    Vizinhos.ReaplicaTravasCredito();
}

// Reopens a closed order. The checks come before the first write, so a refusal leaves order and
// form as they were. Outside edit only the caption and exibeMensagem change, and
// B_FecharPedidoClick then recomputes the caption from FECHADO.
void FechamentoDoPedido::ReabrePedido()
{
    if (editando()) {
        const double s = pedido();
        const QString numero = campo("NUMERO_PEDIDO").AsString();
        // These two checks return the message to show, and an empty text means the order passes.
        if (const QString m = fechamento::FilhoEmRomaneio(s); !m.isEmpty()) {
            Aviso(m);
            Abort();
        }
        if (const QString m = fechamento::FilhoMovido(s); !m.isEmpty()) {
            Aviso(m);
            Abort();
        }
        if (!fechamento::UsuarioPodeReabrir()) {
            Aviso(QStringLiteral("Atenção! Usuário sem permissão para Reabrir pedido. Verifique!"));
            Abort();
        }
        // The card situation as stored: the checkout writes it on the row, not in the cached header.
        abreEspecie();
        // Either source is enough to refuse: the cached header or the stored row.
        if (Q_EspecieCobranca.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("CT")
            && (!campo("CARTAO_SITUACAO").AsString().isEmpty()
                || !fechamento::LeSituacao(s).cartaoSituacao.isEmpty())) {
            Aviso(kCartaoEnviado, mtError);
            Abort();
        }
        if (fechamento::ProvenienteDeTransferencia(s)) {
            Aviso(QStringLiteral("Operação não permitida! O Pedido ") + numero
                    + QStringLiteral(" é proveniente de uma transferência e não pode ser alterado nesta tela."),
                mtError);
            Abort();
        }
        // Bulletin mode may reopen an order even when its romaneio is closed.
        if (!modoBoletim() && fechamento::RomaneioEncerrado(s)) {
            Aviso(QStringLiteral("Operação não permitida! O Pedido ") + numero
                    + QStringLiteral(" já teve seu romaneio encerrado ao receber o lacre."),
                mtError);
            Abort();
        }
        if (PossuiPedidosFilhos()) {
            fechamento::ReabreComDistribuicao(s);
            // The block is committed: the cached header takes what it wrote before anything else may fail, so
            // that the form says the order is open and no later save of the header cancels it again.
            campo("SITUACAO").SetAsString(QStringLiteral("A"));
            campo("DATA_CANCELAMENTO").Clear();
            campo("SEQUENCIAL_MOTIVO_CANCELAMENTO").Clear();
            campo("SITUACAO_PRODUCAO").Clear();
            campo("FECHADO").SetAsInteger(0);
            form_.B_FecharPedido->SetCaption(kFechar);
            // Comes after the fixed values above, so that whatever the row really holds replaces
            // them; if this reading fails, they remain.
            releSituacaoGravada();
        } else {
            fechamento::Reabre(s);
            releSituacaoGravada();
            campo("FECHADO").SetAsInteger(0);
            // An order of its own gets its controls back; a child order gets only the delivery
            // date panel, the one part that stays changeable on it.
            if (campo("SEQUENCIAL_PEDIDO_ORIGEM").IsNull())
                habilitaTudo();
            else
                HabilitaControles(form_.pnlDataEntrega, true);
            fechamento::MarcaRevalidacao(s);
            if (!editando())
                cabecalho().Edit();
        }
        form_.Lados.Itens().DesabilitaCalcular();
    }
    form_.B_FecharPedido->SetCaption(kFechar);
    form_.exibeMensagem = true;
}

// Marks the order closed on the form alone; the database already has it. FechaPedido also calls it
// while handling a failure, so a field that cannot be written must not prevent the caption from
// changing.
void FechamentoDoPedido::mostraFechado()
{
    try {
        if (!editando())
            cabecalho().Edit();
        campo("FECHADO").SetAsInteger(1);
    } catch (const std::exception&) {
        // On the way out of a failure the caption below still tells the truth.
    }
    form_.Lados.Itens().DesabilitaCalcular();
    form_.B_FecharPedido->SetCaption(kReabrir);
}

void FechamentoDoPedido::AtualizaBotaoFechar()
{
    // Remembers which order was really opened for change; podeEscreverAoSair compares against it
    // when the form is left.
    if (editando())
        pedidoEmEdicao_ = pedido();
    const bool fechado = campo("FECHADO").AsInteger() == 1;
    form_.Lados.Itens().MostraMixDoFechamento(fechado, temItens());
    form_.B_FecharPedido->SetCaption(fechado ? kReabrir : kFechar);
}

// Gathers the order's state and leaves the decision to PermiteAlterarPedido. Child orders are
// looked up only for a cancelled order, so possuiFilhos false says nothing about the others.
bool FechamentoDoPedido::alterarPedido()
{
    const EstadoDeAlteracao e{
        .temOrigem = !campo("SEQUENCIAL_PEDIDO_ORIGEM").IsNull(),
        .fechado = campo("FECHADO").AsInteger(),
        .situacaoPed = campo("SITUACAO_PED").AsString(),
        .refaturado = campo("PEDIDO_REFATURADO").AsInteger(),
        .origem = form_.Lista.Dados.origem,
        .condicao = campo("CONDICAO_PEDIDO").AsString(),
        .possuiFilhos = campo("CONDICAO_PEDIDO").AsString() == QLatin1String("CANCELADO") && PossuiPedidosFilhos(),
        .temLacre = !campo("NUMERO_LACRE").IsNull(),
    };
    return PermiteAlterarPedido(e);
}

// Decides whether the form may close. An order already closed skips the validation; an open one
// must pass it, and a refusal there leaves by exception.
void FechamentoDoPedido::FormCloseQuery(bool& CanClose)
{
    // The close query starts afresh: an earlier refusal's flags do not decide this one.
    form_.sair = true;
    form_.GravandoPedido = true;
    form_.permiteFechar = true;
    PermaneceNoFormulario permanece(form_);
    if (campo("FECHADO").AsInteger() == 1) {
        CanClose = form_.permiteFechar;
    } else {
        form_.ValidaPreFechamento();
        ValidaPedidoCliente();
        CanClose = form_.permiteFechar;
    }
    // Leaving with an unpriced item takes the whole order away. An order that may not be written here keeps
    // it, so its user is not offered that choice and simply leaves.
    if (form_.Lista.Dados.origem == QLatin1String("BO") && temItens() && podeEscreverAoSair()) {
        TDataSet& q = *itens();
        // A pending item edit is cancelled first, because moving through the rows would otherwise
        // post it.
        if (q.State() == TDataSetState::dsEdit || q.State() == TDataSetState::dsInsert)
            q.Cancel();
        // Stops at the first item priced zero or less, so the user is asked at most once, however
        // many there are.
        for (q.First(); !q.Eof(); q.Next()) {
            if (q.FieldByName(QStringLiteral("valor_unitario")).AsFloat() > 0)
                continue;
            if (MessageDlg(QStringLiteral("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido "
                                          "será excluído. Deseja continuar?"),
                    mtConfirmation, {mbYes, mbNo})
                == mrYes) {
                // Deletes the whole order, not just the item, and leaves CanClose as the
                // validation set it.
                fechamento::ExcluiPedidoRefaturamento(pedido());
            } else {
                CanClose = false;
            }
            break;
        }
    }
    // Here the refusal is a normal return, which PermaneceNoFormulario does not react to, so the
    // flags are lowered by hand.
    if (!CanClose) {
        form_.sair = false;
        form_.GravandoPedido = false;
    }
}

} // namespace karvo::pedidos

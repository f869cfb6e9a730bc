/*
 * Builds the customer credit panel on the order form and keeps it in step with the credit row that
 * Dados opens. The constructor wires the data side to the form's queries, hooks AfterOpen and lays
 * out the widgets; from then on each opening of the credit row formats, colours and shows or hides
 * the parts. Limit checks and refreshes go straight to Dados. Two remembered flags, podeSolicitar_
 * and distribuicaoPermitida_, let ReaplicaTravas restore the locks without another query. The form
 * is held by reference and must outlive this object.
 */
#include "orders/detail/credito.h"

#include "orders/detail/cores.h"
#include "orders/detail/detalhe.h"
#include "platform/forms/controls.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/layout.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLayout>

namespace karvo::pedidos {
namespace {

using namespace layout;

const QColor kAzulMarinho{0, 0, 128};
const QColor kVermelho{255, 0, 0};
const QColor kPreto{0, 0, 0};
const QString kFormatoValor = QStringLiteral("#,###,###,##0.00");

constexpr char16_t kLogoAnaliseCredito[] = uR"(/*PRG#270*/
SELECT ID_TIPO_ANALISE_CREDITO, SUPPLIER_LOGOTIPO
  FROM KARVO_FIN.TIPO_ANALISE_CREDITO
 WHERE ID_TIPO_ANALISE_CREDITO = :FORMA_ANALISE_CREDITO)";

// USER is Oracle's session user, so the permission follows the database login. A user without a
// permission row gets 0 through the NVL. The inner select must find at most one row per company
// and user, because Oracle rejects a scalar subquery that returns more.
constexpr char16_t kValidaBotaoSolicitaCredito[] = uR"(/*PRG#270*/
SELECT NVL(PARAMETROS.ATIVAR_CONTROLE_ANALI_CREDITO, 0) ATIVAR_CONTROLE_ANALI_CREDITO,
       NVL((SELECT PERMISSAO.SOLICITAR_CREDITO FROM KARVO_VEN.PERMISSAO_ANALISE_CREDITO PERMISSAO
             WHERE PERMISSAO.CODIGO_EMPRESA = PARAMETROS.CODIGO_EMPRESA AND PERMISSAO.USUARIO = USER), 0)
           SOLICITAR_CREDITO
  FROM KARVO_VEN.PARAMETROS PARAMETROS
 WHERE PARAMETROS.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// A value of the panel: right-aligned, bold, navy.
TDBText* Valor(QWidget* pai, const char* nome, TDataSource* fonte, const char* campo)
{
    auto* t = new TDBText(pai, QString::fromLatin1(nome), fonte, QString::fromLatin1(campo));
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    t->SetFontColor(kAzulMarinho);
    return t;
}

// A caption of the panel's first column: one width for all, so the value columns line up.
TLabel* Rotulo(QWidget* pai, const char* nome, const char* texto)
{
    auto* l = new TLabel(pai, QString::fromLatin1(nome), QString::fromUtf8(texto));
    l->setMinimumWidth(110);
    return l;
}

// The heading of a value column, over its right-aligned values.
TLabel* Titulo(QWidget* pai, const char* nome, const char* texto)
{
    auto* l = new TLabel(pai, QString::fromLatin1(nome), QString::fromUtf8(texto));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// Dados is initialised before form_, so its bindings use the constructor's parameter and not the
// member. The two callbacks are evaluated late: the items side is looked up at each call because
// it may not exist yet, and AjustaPainel touches widgets that only montaPainel creates.
CreditoDoPedido::CreditoDoPedido(TF_DigitacaoPedidoDetalhe& form)
    : Dados(CreditoDoCliente::Ligacoes{
        .MainTable = form.Cabecalho(),
        .Q_Cliente = form.Q_Cliente,
        .Q_Categoria = form.Q_Categoria,
        .vUtilizaLimiteCreditoRpl = form.vUtilizaLimiteCreditoRpl,
        .vExecutouAtualizacaoLimiteCredCliente = form.vExecutouAtualizacaoLimiteCredCliente,
        .ItemAtual = [&form]() -> TDataSet* { return form.Lados.itens ? &form.Lados.itens->DadosDosItens() : nullptr; },
        .AjustaPainel = [this] { AjustaPainelSituacaoCliente(); },
    })
    , SolicitaCredito([](double, const QString&) {
        // Until the form's owner assigns a real handler, a request ends in this exception and not
        // in a click that silently does nothing.
        throw Exception(
            QStringLiteral("TF_Solicita_Alteracao_Limite_Credito: a solicitação de crédito não está ligada."));
    })
    , form_(form)
{
    Q_LogoAnaliseCredito.SQL().SetText(QString::fromUtf16(kLogoAnaliseCredito));
    // A text already placed in the form's query is kept; the one here only fills an empty query.
    if (form_.Q_ValidaBotaoSolicitaCredito.SQL().Text().trimmed().isEmpty())
        form_.Q_ValidaBotaoSolicitaCredito.SQL().SetText(QString::fromUtf16(kValidaBotaoSolicitaCredito));
    // Hooked on the query itself, so a full refresh and a plain ReabreCredito both repaint the
    // panel.
    Q_Credito_Cliente.AfterOpen = [this](TDataSet&) { Q_Credito_ClienteAfterOpen(); };
    // The distribution side's box, when the form has one: a lock of the form's, so enabling every control
    // keeps it.
    HabilitaDistribuicaoRede = [this](bool habilitado) {
        // Looked up by name at each call, so a box created after this object is still found;
        // without one the call does nothing.
        auto* caixa = form_.Find<TCheckBox>(QStringLiteral("ckbDistribuicaoRede"));
        if (!caixa)
            return;
        // Only a refusal changes the tick. Allowing the box again leaves it as it is, so a cleared
        // tick does not come back by itself.
        if (!habilitado)
            caixa->SetChecked(false);
        form_.Trava(caixa, habilitado);
    };
    montaPainel();
}

CreditoDoPedido::~CreditoDoPedido()
{
    // The handler captures this object. Dados is the first member and so the last one destroyed;
    // clearing the handler here keeps a late opening from reaching members that are already gone.
    Q_Credito_Cliente.AfterOpen = nullptr;
}

// Creates the widgets of the three stacked parts and binds them to the credit row. Each gets a
// parent widget, which owns it in Qt's way, so nothing here is deleted by hand. It runs once, at
// the end of the constructor, and the methods that show, hide or colour the parts rely on its
// pointers.
void CreditoDoPedido::montaPainel()
{
    QWidget* g = form_.gbSituacaoCliente;
    TDataSource* ds = &DsQ_Credito_Cliente;
    pnlSituacao = new TPanel(g, QStringLiteral("pnlSituacao"));
    Label20 = Rotulo(pnlSituacao, "Label20", "Limite p/ Pedido");
    dbLimitePedidoC = Valor(pnlSituacao, "dbLimitePedidoC", ds, "VALOR_LIMITE_PEDIDO");
    dbLimitePedidoR = Valor(pnlSituacao, "dbLimitePedidoR", ds, "VALOR_LIMITE_PEDIDO_REDE");
    // From here down both columns of a pair read the same field, because the credit row holds one
    // set of figures; ExibeCreditoRede decides which column shows them. Only the order limit above
    // has a field for each column.
    dbLimiteCreditoC = Valor(pnlSituacao, "dbLimiteCreditoC", ds, "VALOR_CREDITO_TOTAL");
    dbLimiteCreditoR = Valor(pnlSituacao, "dbLimiteCreditoR", ds, "VALOR_CREDITO_TOTAL");
    dbTolLimiteCreditoC = Valor(pnlSituacao, "dbTolLimiteCreditoC", ds, "VALOR_TOLERANCIA_CTG");
    dbTolLimiteCreditoR = Valor(pnlSituacao, "dbTolLimiteCreditoR", ds, "VALOR_TOLERANCIA_CTG");
    dbDebitoC = Valor(pnlSituacao, "dbDebitoC", ds, "VALOR_DEBITO_FINANCEIRO");
    dbDebitoR = Valor(pnlSituacao, "dbDebitoR", ds, "VALOR_DEBITO_FINANCEIRO");
    dbPedPendenteC = Valor(pnlSituacao, "dbPedPendenteC", ds, "VALOR_DEBITO_PED_EXIBICAO");
    dbPedPendenteR = Valor(pnlSituacao, "dbPedPendenteR", ds, "VALOR_DEBITO_PED_EXIBICAO");
    dbSaldoC = Valor(pnlSituacao, "dbSaldoC", ds, "VALOR_DISPONIVEL_EXIBICAO");
    dbSaldoR = Valor(pnlSituacao, "dbSaldoR", ds, "VALOR_DISPONIVEL_EXIBICAO");
    dbSituacaoCliente = Valor(pnlSituacao, "dbSituacaoCliente", ds, "DESCRICAO_SITUACAO");
    // Debit and pending orders stay red. The balance starts navy like the others and gets its
    // colour each time the credit row opens.
    for (TDBText* vermelho : {dbDebitoC, dbDebitoR, dbPedPendenteC, dbPedPendenteR})
        vermelho->SetFontColor(kVermelho);
    auto linha = [this](const char* nome, const char* texto, TDBText* c, TDBText* r) {
        return Row{Rotulo(pnlSituacao, nome, texto), Grow{c}, Grow{r}};
    };
    pnlSituacao->SetContent(Column{
        Row{Rotulo(pnlSituacao, "lbTitulo", ""), Grow{Titulo(pnlSituacao, "lbCliente", "Cliente")},
            Grow{Titulo(pnlSituacao, "lbRede", "Rede")}},
        Row{Label20, Grow{dbLimitePedidoC}, Grow{dbLimitePedidoR}},
        linha("lbLimiteCredito", "Limite Crédito", dbLimiteCreditoC, dbLimiteCreditoR),
        linha("lbTolerancia", "Tolerância Categ.", dbTolLimiteCreditoC, dbTolLimiteCreditoR),
        linha("lbDebito", "Débito", dbDebitoC, dbDebitoR),
        linha("lbPedidosPendentes", "Pedidos Pendentes", dbPedPendenteC, dbPedPendenteR),
        linha("lbSaldo", "Saldo", dbSaldoC, dbSaldoR),
        Row{Rotulo(pnlSituacao, "lbSituacaoCliente", "Situação Cliente"), Grow{dbSituacaoCliente}},
    });

    Panel5 = new TPanel(g, QStringLiteral("Panel5"));
    btnAtualizaLimiteCredito = new TSpeedButton(Panel5, QStringLiteral("btnAtualizaLimiteCredito"));
    btnAtualizaLimiteCredito->SetIcon(QStyle::SP_BrowserReload);
    btnAtualizaLimiteCredito->SetHint(QStringLiteral("Atualizar Situação do Cliente"));
    // Hidden until a credit row opens and shows which mode applies; the logo and the note below
    // start hidden for the same reason.
    btnAtualizaLimiteCredito->SetVisible(false);
    btnAtualizaLimiteCredito->OnClick = [this] { btnAtualizaLimiteCreditoClick(); };
    pnlLogoAnaliseCredito = new TPanel(Panel5, QStringLiteral("pnlLogoAnaliseCredito"));
    imgFoto = new TImage(pnlLogoAnaliseCredito, QStringLiteral("imgFoto"));
    pnlLogoAnaliseCredito->SetContent(Row{imgFoto});
    pnlLogoAnaliseCredito->SetVisible(false);
    dbObsAtualizacaoLimiteCredito = new TDBMemo(
        Panel5, QStringLiteral("dbObsAtualizacaoLimiteCredito"), ds, QStringLiteral("OBSERVACAO_ATUALIZACAO"));
    dbObsAtualizacaoLimiteCredito->SetReadOnly(true);
    dbObsAtualizacaoLimiteCredito->setMaximumHeight(40);
    dbObsAtualizacaoLimiteCredito->SetVisible(false);
    Panel5->SetContent(Row{btnAtualizaLimiteCredito, Grow{dbObsAtualizacaoLimiteCredito}, pnlLogoAnaliseCredito});

    pnlVencimentos = new TPanel(g, QStringLiteral("pnlVencimentos"));
    dbVencimentos = new TDBText(pnlVencimentos, QStringLiteral("dbVencimentos"), ds, QStringLiteral("VENCIMENTOS"));
    B_SolicitaCredito
        = new TSpeedButton(pnlVencimentos, QStringLiteral("B_SolicitaCredito"), QStringLiteral("Solicitar &Crédito"));
    B_SolicitaCredito->SetIcon(QStyle::SP_FileIcon);
    B_SolicitaCredito->OnClick = [this] { B_SolicitaCreditoClick(); };
    // Bound to the order header and not to the credit row, so it follows the order even while the
    // credit query is closed.
    dbMinimoParcela = new TDBText(pnlVencimentos, QStringLiteral("dbMinimoParcela"), &form_.DS_MainTable,
        QStringLiteral("DESCR_VALOR_MIN_PARCELA"));
    pnlVencimentos->SetContent(Column{
        Row{Rotulo(pnlVencimentos, "lbVencimentos", "Vencimentos"), Grow{dbVencimentos}},
        Row{Rotulo(pnlVencimentos, "lbMinimoParcela", "Mínimo Parcela"), Grow{dbMinimoParcela}, B_SolicitaCredito},
    });

    form_.gbSituacaoCliente->SetContent(Column{pnlSituacao, Panel5, pnlVencimentos});
    // The panel's parts sit close, as lines of one table: no margins of their own and little room between
    // rows, so the panel and the registry group below it take no more height than the header beside them.
    for (QWidget* parte : std::initializer_list<QWidget*>{pnlSituacao, Panel5, pnlVencimentos})
        if (QLayout* l = parte->layout()) {
            l->setContentsMargins(0, 0, 0, 0);
            l->setSpacing(2);
            // Only items that are layouts themselves, the rows, get the horizontal spacing; for a
            // plain widget layout() gives null and the item is skipped.
            for (int i = 0; i < l->count(); ++i)
                if (QLayout* linha = l->itemAt(i)->layout())
                    linha->setSpacing(4);
        }
    if (QLayout* l = form_.gbSituacaoCliente->layout())
        l->setSpacing(4);
}

void CreditoDoPedido::UsaCreditoAoVivo()
{
    Dados.UsaCreditoAoVivo();
}

void CreditoDoPedido::AtualizaCreditoCliente()
{
    Dados.AtualizaCreditoCliente();
}

bool CreditoDoPedido::UltrapassouLimiteCredito(double valorPendente, bool atualizaItem)
{
    return Dados.UltrapassouLimiteCredito(valorPendente, atualizaItem);
}

bool CreditoDoPedido::UltrapassouLimitePedido(double valorPendente)
{
    return Dados.UltrapassouLimitePedido(valorPendente);
}

bool CreditoDoPedido::UltrapassouLimiteDia(double valorPendente)
{
    return Dados.UltrapassouLimiteDia(valorPendente);
}

// Runs the current text again with the parameters bound last. It neither rereads the order header
// nor refreshes the history, so after a change of customer, date or category
// AtualizaCreditoCliente is needed instead.
void CreditoDoPedido::ReabreCredito()
{
    if (Q_Credito_Cliente.SQL().Count() > 0) {
        Q_Credito_Cliente.Close();
        Q_Credito_Cliente.Open();
    }
}

LimitesDoPedido CreditoDoPedido::Limites()
{
    return Dados.Limites();
}

// Activates the three parts before the group that holds them, so the group is laid out from sizes
// that are already up to date. Dados calls this at the start of each refresh.
void CreditoDoPedido::AjustaPainelSituacaoCliente()
{
    // Each part is as high as what it shows at the form's font, so no row covers another: the due dates
    // lose the request button's height when it is hidden, and the group follows its parts, also when a
    // part shows or hides later. The card row and the registry group come right below it in the form's
    // column.
    for (QWidget* parte : std::initializer_list<QWidget*>{pnlSituacao, Panel5, pnlVencimentos, form_.gbSituacaoCliente})
        if (QLayout* l = parte->layout())
            l->activate();
}

// Chooses which column shows the figures, then settles the distribution box. With CGC_MATRIZ
// filled and IGNORAR_LIMITE_CREDITO_MATRIZ at 0 the network column appears; with the latter at 1,
// or without a head office, the customer column does. Q_Cliente must already hold the order's
// customer, since a closed query counts as no network.
void CreditoDoPedido::ExibeCreditoRede()
{
    TQuery& cliente = form_.Q_Cliente;
    // Active is tested first, so no field of a closed query is read.
    const bool rede = cliente.Active() && !cliente.FieldByName(QStringLiteral("CGC_MATRIZ")).IsNull()
        && cliente.FieldByName(QStringLiteral("IGNORAR_LIMITE_CREDITO_MATRIZ")).AsInteger() != 1;
    for (TDBText* t : {dbLimitePedidoR, dbLimiteCreditoR, dbTolLimiteCreditoR, dbDebitoR, dbPedPendenteR, dbSaldoR})
        t->SetVisible(rede);
    for (TDBText* t : {dbLimitePedidoC, dbLimiteCreditoC, dbTolLimiteCreditoC, dbPedPendenteC, dbSaldoC})
        t->SetVisible(!rede);
    // The customer's debit is left out of the list above and stays visible in both cases, beside
    // the network's when that column shows.
    dbDebitoC->SetVisible(true);
    // The box is allowed only for a network customer whose order has no SEQUENCIAL_PEDIDO_ORIGEM.
    // The answer is kept so that ReaplicaTravas can apply it again.
    distribuicaoPermitida_ = rede && form_.Campo("SEQUENCIAL_PEDIDO_ORIGEM").IsNull();
    if (HabilitaDistribuicaoRede)
        HabilitaDistribuicaoRede(distribuicaoPermitida_);
}

// Two independent answers meet here: the company's switch decides whether the button is seen, the
// user's permission whether it can be pressed. With the switch at 1 and the permission at 0 the
// button is visible but locked, and its hint says why.
void CreditoDoPedido::HabilitaSolicitaCredito()
{
    TQuery& q = form_.Q_ValidaBotaoSolicitaCredito;
    q.Close();
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
    q.Open();
    B_SolicitaCredito->SetVisible(q.FieldByName(QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO")).AsInteger() == 1);
    podeSolicitar_ = q.FieldByName(QStringLiteral("SOLICITAR_CREDITO")).AsInteger() == 1;
    form_.Trava(B_SolicitaCredito, podeSolicitar_);
    B_SolicitaCredito->SetHint(podeSolicitar_ ? QStringLiteral("Criar Solicitação de Crédito")
                                              : QStringLiteral("Você não possui permissão para Solicitar Crédito!"));
}

// Repeats the last answers without asking the database. Before the first query both flags are
// false, so the button and the box end up locked.
void CreditoDoPedido::ReaplicaTravas()
{
    form_.Trava(B_SolicitaCredito, podeSolicitar_);
    if (HabilitaDistribuicaoRede)
        HabilitaDistribuicaoRede(distribuicaoPermitida_);
}

// Runs after each opening of the credit row and derives the panel's look from that row alone. The
// formats come first, then the colours, and last the choice between the logo view and the ordinary
// one.
void CreditoDoPedido::Q_Credito_ClienteAfterOpen()
{
    TQuery& q = Q_Credito_Cliente;
    // Both credit texts return each of these columns. A column removed from either text, or
    // renamed there, has to change in this list too.
    for (const char* campo : {"valor_limite_pedido_rede", "valor_limite_pedido", "valor_debito_total",
             "valor_credito_total", "valor_disponivel", "valor_disponivel_exibicao", "valor_debito_financeiro",
             "valor_tolerancia_ctg", "valor_debito_pedidos_pendentes", "VALOR_DEBITO_PED_EXIBICAO"})
        q.FieldByName(QString::fromLatin1(campo)).DisplayFormat = kFormatoValor;
    // The values were shown as the row opened, before their format: show them again.
    for (TDBText* t : {dbLimitePedidoC, dbLimitePedidoR, dbLimiteCreditoC, dbLimiteCreditoR, dbTolLimiteCreditoC,
             dbTolLimiteCreditoR, dbDebitoC, dbDebitoR, dbPedPendenteC, dbPedPendenteR, dbSaldoC, dbSaldoR})
        if (const TField* f = t->Field())
            t->SetDataField(f->FieldName());
    // The live text gives a constant 1, hence black. A customer without a history row gets 0 and
    // the outdated-limit note, which then shows in red.
    dbObsAtualizacaoLimiteCredito->SetFontColor(
        q.FieldByName(QStringLiteral("situacao_atualizacao")).AsInteger() != 0 ? kPreto : kVermelho);
    // A balance of exactly 0 counts as used up and turns red; 0.01 is still navy. The labels show
    // VALOR_DISPONIVEL_EXIBICAO, which both texts compute with the same expression as the field
    // tested here.
    const bool semSaldo = q.FieldByName(QStringLiteral("valor_disponivel")).AsFloat() <= 0;
    for (TDBText* t : {dbSaldoC, dbSaldoR})
        t->SetFontColor(semSaldo ? kVermelho : kAzulMarinho);

    // For the value 2 the logo takes the place of the note, the refresh button and the request
    // button. HabilitaSolicitaCredito is not called in this branch, because it could make the
    // request button visible again.
    if (q.FieldByName(QStringLiteral("forma_analise_credito")).AsInteger() == 2) {
        pnlLogoAnaliseCredito->SetVisible(true);
        dbObsAtualizacaoLimiteCredito->SetVisible(false);
        btnAtualizaLimiteCredito->SetVisible(false);
        B_SolicitaCredito->SetVisible(false);
        Q_LogoAnaliseCredito.Close();
        Q_LogoAnaliseCredito.ParamByName(QStringLiteral("FORMA_ANALISE_CREDITO"))
            .SetAsFloat(q.FieldByName(QStringLiteral("forma_analise_credito")).AsFloat());
        Q_LogoAnaliseCredito.Open();
        QPixmap logo;
        // A missing or unreadable image leaves the pixmap null, so the picture is set to an empty
        // one and the previous logo does not linger.
        logo.loadFromData(Q_LogoAnaliseCredito.FieldByName(QStringLiteral("SUPPLIER_LOGOTIPO")).Value().toByteArray());
        imgFoto->SetPicture(logo);
    } else {
        pnlLogoAnaliseCredito->SetVisible(false);
        Q_LogoAnaliseCredito.Close();
        // Refreshing makes sense only for replicated figures, which can be out of date; the live
        // text computes its figures at each opening.
        if (Dados.UsaHistoricoReplicado()) {
            dbObsAtualizacaoLimiteCredito->SetVisible(true);
            btnAtualizaLimiteCredito->SetVisible(true);
        }
        // Must run for each ordinary customer, since a customer shown before with the logo view
        // may have left the button hidden.
        HabilitaSolicitaCredito();
    }
}

// Uses FindField and skips what is absent, so datasets that carry only some of these columns are
// accepted.
void CreditoDoPedido::Q_Credito_RedeAfterOpen(TDataSet& rede)
{
    for (const char* campo : {"LIMITE_PEDIDO", "LIMITE_CREDITO", "LIMITE_DEBITO", "SALDO", "PEDIDOS_PENDENTES"})
        if (TField* f = rede.FindField(QString::fromLatin1(campo)))
            f->DisplayFormat = kFormatoValor;
}

// Asks for confirmation, insists on a customer, and then refreshes. Answering no to the first
// question, or having no customer, leaves the credit row untouched.
void CreditoDoPedido::btnAtualizaLimiteCreditoClick()
{
    if (MessageBox(QStringLiteral("Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a "
                                  "Matriz?"),
            QStringLiteral(".:: Atenção ::."), MB_YESNO | MB_ICONWARNING)
        != IDYES)
        return;
    if (form_.Campo("CODIGO_CLIENTE").AsString().trimmed().isEmpty()) {
        MessageBox(QStringLiteral("É necessário informar o cliente para poder atualizar a Situação !!"),
            QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
        // Focus goes to the customer field only while it is enabled; otherwise the panel around
        // the agent and customer takes it.
        if (form_.DBEdit4->Enabled())
            form_.DBEdit4->SetFocus();
        else
            form_.Panel_AgenteCliente->SetFocus();
        return;
    }
    // Clearing the flag is what lets the history procedure run again. If the user answers no, the
    // flag stays set and the refresh below only reopens the row with the history already stored.
    if (form_.vExecutouAtualizacaoLimiteCredCliente
        && MessageDlg(QStringLiteral("O cliente deste pedido já atualizou os dados recentemente. Deseja realmente "
                                     "atualizar os dados novamente?"),
               mtWarning, {mbYes, mbNo})
            == mrYes)
        form_.vExecutouAtualizacaoLimiteCredCliente = false;
    AtualizaCreditoCliente();
}

void CreditoDoPedido::B_SolicitaCreditoClick()
{
    if (form_.Campo("CODIGO_ENTIDADE_CLIENTE").IsNull()) {
        MessageDlg(QStringLiteral("É Necessário Selecionar um Cliente Para Solicitar Crédito"), mtInformation, {mbOK});
        form_.DBEdit4->SetFocus();
        // Leaves the click here, after the message and the focus change, so the request is not
        // started for an order without a customer.
        Abort();
    }
    SolicitaCredito(form_.Campo("CODIGO_CLIENTE").AsFloat(), QStringLiteral("PD"));
}

} // namespace karvo::pedidos

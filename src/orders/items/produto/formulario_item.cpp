// The item form's life cycle: showing, locking by the order's state, the tool bar, keys and closing.
#include "orders/items/produto/abas_item.h"
#include "orders/items/produto/exportacao_dialogo.h"
#include "platform/data/database.h"
#include "platform/forms/dialogs.h"
#include "platform/grid/grid.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "shell/controles.h"

#include <QtCore/QScopedValueRollback>
#include <QtWidgets/QRadioButton>

namespace karvo {

using namespace pedidos::item;

// Drives the item form from opening to closing: AbreItemDoPedido creates it, FormShow loads
// parameters and sets every lock, and the save buttons check, store and move on. FormShow also
// runs again for each further item, so it must reset whatever belongs to one item. Much of the
// work is passed on to the tab objects, while the form keeps the shared state: the item query's
// edit state, the Gravou flag and the flag of a save in progress. Locks are applied in sequence,
// later steps overriding earlier ones, so their order is part of the behaviour.
TF_DigitacaoPedidoDetalheProduto* F_DigitacaoPedidoDetalheProduto = nullptr;

namespace {

constexpr auto kAlmoxarifadoPadrao = R"(SELECT /*PRG# 271*/ P.ALMOXARIFADO_PADRAO
  FROM KARVO_VEN.PARAMETROS P
  JOIN KARVO_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = P.ALMOXARIFADO_PADRAO
                                 AND A.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The join to the warehouse view makes the default count only when that warehouse belongs to the
// company. A company without parameters, or with a default that finds no match, gets 0.
double almoxarifadoPadrao(const QVariant& empresa)
{
    TQuery q;
    q.SQL().SetText(QString::fromUtf8(kAlmoxarifadoPadrao));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
}

constexpr auto kRefaturamento = R"(SELECT /*PRG# 271*/ COUNT(*) QTDE
  FROM KARVO_VEN.DEVOLUCAO_PEDIDO_REFATURADO R
  JOIN KARVO_VEN.DEVOLUCAO_PEDIDO D ON D.ID_DEVOLUCAO_PEDIDO = R.ID_DEVOLUCAO_PEDIDO
 WHERE R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

// Tells whether the order re-invoices a returned one. COUNT returns a row even when nothing
// matches, so the result needs no test for empty.
bool refaturaDevolucao(const QVariant& pedido)
{
    TQuery q;
    q.SQL().SetText(QString::fromUtf8(kRefaturamento));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(pedido);
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

constexpr auto kBloqueiaFormaExpedicao = R"(SELECT /*PRG# 271*/ NVL(BLOQUEIA_FORMA_EXPEDICAO, 0) BLOQUEIA
  FROM KARVO_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// USER is the database login of the session. The existence of a row is the permission; its content
// is not read.
constexpr auto kUsuarioFormaExpedicao = R"(SELECT /*PRG# 271*/ 1
  FROM KARVO_VEN.USUARIO_FORMA_EXPEDICAO
 WHERE UPPER(USUARIO) = UPPER(USER)
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// Nulls become restrictive defaults for the 0/1 switches, while a missing commission mode becomes
// 2.
constexpr auto kParametroFuncionario
    = R"(SELECT /*PRG# 271*/ NVL(PERMITE_VISUALIZAR_COMISSAO, 0) PERMITE_VISUALIZAR_COMISSAO,
       NVL(MODO_ALTERACAO_COMISSAO, 2) MODO_ALTERACAO_COMISSAO,
       NVL(PERMITE_DESATIVAR_VALIDACAO, 0) PERMITE_DESATIVAR_VALIDACAO,
       NVL(VISUALIZA_CRITERIO_EXPEDICAO, 0) VISUALIZA_CRITERIO_EXPEDICAO
  FROM KARVO_RH.FUNCIONARIO
 WHERE UPPER(USERNAME) = USER)";

constexpr auto kHabilitaCriterioFaturamento = R"(SELECT /*PRG# 271*/ NVL(HABILITA_CRITERIO_FATURAMENTO, 0) HABILITA
  FROM KARVO_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// Locks a container's controls while the order may not be changed; its grids stay navigable, and nothing
// is unlocked here (what earlier steps locked stays locked).
void trava(QWidget* container)
{
    // The lock covers the whole container, grids included, so the grids are enabled again
    // afterwards; the other way round they would stay locked.
    HabilitaControles(container, false);
    for (TGrid* g : container->findChildren<TGrid*>())
        g->SetEnabled(true);
}

// The type of a stored exception can be learned only by throwing it again. EAbort stands for a
// refusal whose message has already been shown.
bool EhAbort(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const EAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

bool TF_DigitacaoPedidoDetalheProduto::Inserindo() const
{
    return Item().State() == TDataSetState::dsInsert;
}

bool TF_DigitacaoPedidoDetalheProduto::Editando() const
{
    return Item().State() == TDataSetState::dsEdit;
}

// Makes the item writable. Callers set fields right after it, whether the item was being browsed,
// edited or inserted.
void TF_DigitacaoPedidoDetalheProduto::EditaItem()
{
    if (!Inserindo() && !Editando())
        Item().Edit();
}

void TF_DigitacaoPedidoDetalheProduto::GravaEEdita()
{
    // A save the user did not ask for happens only while he could ask for it.
    if (!B_Grava->Enabled())
        return;
    if (Inserindo() || Editando()) {
        Grava();
        // Saving ends the edit state, and the callers go on writing fields or opening dialogs on
        // the item, so editing is resumed at once. An item that was only being browsed is neither
        // saved nor put into edit.
        Item().Edit();
    }
}

// Puts the cursor where a correction starts: the product code for a new item, the quantity for a
// stored one, whose product code FormShow locks.
void TF_DigitacaoPedidoDetalheProduto::FocaEditAposMensagem()
{
    if (Inserindo()) {
        if (Codigo_Produto->CanFocus())
            Codigo_Produto->SetFocus();
    } else if (Editando()) {
        if (DBEdit2->CanFocus())
            DBEdit2->SetFocus();
    }
}

// This method and the ones after it, down to AjustaCriterioFifo, pass the call to the tab object
// that does the work, so callers need to know just the form.
bool TF_DigitacaoPedidoDetalheProduto::validaTabelaPrecoItem()
{
    return Geral->validaTabelaPrecoItem();
}

void TF_DigitacaoPedidoDetalheProduto::VerificaExpedicao()
{
    Geral->VerificaExpedicao();
}

bool TF_DigitacaoPedidoDetalheProduto::ValidaPermissaoUsuario(double valor)
{
    return Geral->ValidaPermissaoUsuario(valor);
}

void TF_DigitacaoPedidoDetalheProduto::Estoque_Vendas(const QString& codigoProduto)
{
    Geral->Estoque_Vendas(codigoProduto);
}

void TF_DigitacaoPedidoDetalheProduto::CalculaMedia()
{
    Geral->CalculaMedia();
}

void TF_DigitacaoPedidoDetalheProduto::Valor_Total()
{
    Geral->Valor_Total();
}

double TF_DigitacaoPedidoDetalheProduto::BuscaPrecoTabela(const QString& codigoProduto)
{
    return Geral->BuscaPrecoTabela(codigoProduto);
}

bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarPreco(double sequencialTabelaPreco)
{
    return Geral->PermiteAlterarPreco(sequencialTabelaPreco);
}

void TF_DigitacaoPedidoDetalheProduto::validaQuantidadeExpIndireta()
{
    Exportacao->validaQuantidadeExpIndireta();
}

void TF_DigitacaoPedidoDetalheProduto::ConfiguraExportacao()
{
    Exportacao->ConfiguraExportacao();
}

void TF_DigitacaoPedidoDetalheProduto::AtualizaDadosReserva()
{
    Reservas->AtualizaDadosReserva();
}

void TF_DigitacaoPedidoDetalheProduto::AjustaCriterioFifo()
{
    Criterios->AjustaCriterioFifo();
}

// Goes to the next item by way of the button, so that B_NovoClick's own guards apply. It does so
// just for a new item with a product typed; where HabilitaEdicao has disabled the button, nothing
// happens.
void TF_DigitacaoPedidoDetalheProduto::ProximoItem(bool avanca)
{
    if (avanca && !Codigo_Produto->Text().isEmpty() && Codigo_Produto->Enabled() && Inserindo() && B_Novo->Enabled())
        B_Novo->Click();
}

int TF_DigitacaoPedidoDetalheProduto::LeBloqueiaFormaExpedicao(double codigoEmpresa)
{
    TQuery q;
    q.SQL().SetText(QString::fromUtf8(kBloqueiaFormaExpedicao));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
}

// The company parameter takes precedence: at 1, the list of permitted users alone decides. With
// any other value the order's own flag does, and an order query without that field allows the
// change.
bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarFormaExpedicao()
{
    const double empresa = CampoCabecalho(*this, "CODIGO_EMPRESA").AsFloat();
    if (LeBloqueiaFormaExpedicao(empresa) == 1) {
        TQuery q;
        q.SQL().SetText(QString::fromUtf8(kUsuarioFormaExpedicao));
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
        q.Open();
        return !q.IsEmpty();
    }
    TField* bloqueia = Cabecalho().FindField(QStringLiteral("BLOQUEIA_FORMA_EXPEDICAO"));
    return !bloqueia || bloqueia->AsInteger() == 0;
}

void TF_DigitacaoPedidoDetalheProduto::HabilitaFormaExpedicao()
{
    // Only ever locks: the order's state or the product may have locked the mode already.
    if (Detalhe.ProcessoSimplificadoExpedicaoManual() || !PermiteAlterarFormaExpedicao())
        rgModoEmbarque->SetEnabled(false);
}

// An order from BO that is not yet invoiced can be saved but takes no new items, and it skips the
// general lock even when the order may not be changed. Otherwise an unchangeable order has its
// criteria, invoicing, tool bar and notes locked.
void TF_DigitacaoPedidoDetalheProduto::HabilitaEdicao()
{
    const bool faturado = CampoCabecalho(*this, "SITUACAO_PED").AsString() == QLatin1String("Faturado");
    if (Detalhe.origem() == QLatin1String("BO") && !faturado) {
        B_Novo->SetEnabled(false);
        B_Grava->SetEnabled(true);
    } else if (!Detalhe.alterarPedido()) {
        for (QWidget* w : std::initializer_list<QWidget*>{TabSheet2, TabSheet3, Panel_ToolBar, tabObs})
            trava(w);
    }
    // The tool bar may just have been locked; leaving the form must stay possible.
    B_Sair->SetEnabled(true);
    if (Detalhe.NotaDevolucaoVisivel())
        rgModoEmbarque->SetEnabled(false);
}

// Collects the facts about the order and the item, lets TravaPeloPedido decide, and applies the
// result. Keeping the decision out of this method means a new rule belongs there and not among the
// controls.
void TF_DigitacaoPedidoDetalheProduto::travaPeloPedido()
{
    TQuery& cab = Cabecalho();
    EstadoDoPedido e;
    e.fechado = cab.FieldByName(QStringLiteral("FECHADO")).AsInteger() == 1;
    e.temPedidoOrigem = !cab.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).IsNull();
    // Re-invoicing is considered for an open order without an origin order. Origin BO settles it
    // at once; otherwise the returns table is queried.
    e.refaturamento = !e.fechado && !e.temPedidoOrigem
        && (Detalhe.origem() == QLatin1String("BO")
            || refaturaDevolucao(cab.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value()));
    e.porPeso = Campo(*this, "TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("P");
    e.travaQtdeRefaturado = Campo(*this, "TRAVA_QTDE_ITEM_REFATURADO").AsInteger() == 1;
    e.expedicaoManualSimplificada = Detalhe.ProcessoSimplificadoExpedicaoManual();
    const TravaDoItem t = TravaPeloPedido(e);
    for (TControl* c : std::initializer_list<TControl*>{Codigo_Produto, dbRgTipoUnidadeMedida, B_Produto})
        c->SetEnabled(t.produto);
    rgModoEmbarque->SetEnabled(t.modoEmbarque);
    DBEdit2->SetEnabled(t.quantidade);
    // The price is locked here but not unlocked, so a lock set earlier survives. The other fields
    // take the decided value in both directions.
    if (!t.valorUnitario)
        DBEdit3->SetEnabled(false);
    pnlRefaturamento->SetVisible(t.refaturamentoVisivel);
    edtQtdeExpedido->SetEnabled(t.quantidadeExpedido);
    if (!e.refaturamento)
        Panel5expindireta->SetEnabled(t.exportacaoIndireta);
}

// A stored item in any mode but L shows neither stock box. Otherwise one of the two appears:
// availability when the commercial quota is validated, virtual stock when it is not.
void TF_DigitacaoPedidoDetalheProduto::mostraEstoques()
{
    const bool existente = !Inserindo();
    if (existente && Campo(*this, "MODO_EMBARQUE").AsString() != QLatin1String("L")) {
        gbEstoqueVirtual->SetVisible(false);
        gbEstoqueDisponibilidade->SetVisible(false);
        return;
    }
    const bool cota = Detalhe.vValidarCotaEstoqueComercial();
    gbEstoqueDisponibilidade->SetVisible(cota);
    gbEstoqueVirtual->SetVisible(!cota);
}

// Prepares the form for one item. It runs on opening and again from B_NovoClick after a new record
// is started, so the values and locks of the previous item must be overwritten here.
void TF_DigitacaoPedidoDetalheProduto::FormShow()
{
    TF_DetailGrid5::FormShow();
    // Read once after the base class has run and used for the whole method, so that every step
    // below judges the item by the same state.
    const bool inserindo = Inserindo();
    const bool editando = Editando();

    lblTipoVenda->SetVisible(Detalhe.vProducaoSobEncomenda());
    rgTipoVenda->SetVisible(Detalhe.vProducaoSobEncomenda());

    vMultiTabelaAppPedido = LeConfiguracao(QStringLiteral("MULTI_TABELA_APP_PEDIDO")).toInt() == 1;
    pnlTabelaPreco->SetVisible(vMultiTabelaAppPedido);
    const double tabelaDoPedido = CampoCabecalho(*this, "SEQUENCIAL_TABELA_PRECO").AsFloat();
    // The order's price table is the default, and with several tables in use the list's current
    // one replaces it. This must be settled before PermiteAlterarPreco is asked below.
    vSequencialTabelaPreco = tabelaDoPedido;
    if (vMultiTabelaAppPedido) {
        Geral->MontaTabelasDePreco();
        if (!Q_TabelaPreco.IsEmpty() && !Q_TabelaPreco.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).IsNull())
            vSequencialTabelaPreco = Q_TabelaPreco.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsFloat();
    }

    Codigo_Almoxarifado = almoxarifadoPadrao(CampoCabecalho(*this, "CODIGO_EMPRESA").Value());
    Old_produto = Campo(*this, "CODIGO_PRODUTO").AsString();
    if (!inserindo)
        Geral->AtualizaDisponibilidade();

    sequencial_produto = Campo(*this, "SEQUENCIAL_PRODUTO").AsFloat();
    Detalhe.SetOldSequencialProduto(sequencial_produto);
    // A changed item is checked against its own product's line, not the last one typed elsewhere.
    if (!inserindo)
        if (TField* linha = Item().FindField(QStringLiteral("SEQUENCIAL_LINHA")))
            Detalhe.SetSequencialLinha(linha->AsFloat());
    PageControl1->SetActivePage(TabSheet1);
    AlteraPreco = PermiteAlterarPreco(vSequencialTabelaPreco);
    if (Codigo_Produto->Enabled())
        SetActiveControl(Codigo_Produto);

    // A stored item may hold UN or KG, while the form works with U and P. The change is made
    // before travaPeloPedido, which recognises an item sold by weight by P; a stored KG would
    // otherwise be taken for one sold by unit.
    if (editando) {
        TField& tipo = Campo(*this, "TIPO_UNIDADE_MEDIDA");
        if (tipo.AsString() == QLatin1String("UN"))
            tipo.SetAsString(QStringLiteral("U"));
        else if (tipo.AsString() == QLatin1String("KG"))
            tipo.SetAsString(QStringLiteral("P"));
    }
    CalculaMedia();
    // Money is shown in cents, as on the order's other screens.
    for (const char* total : {"VALOR_TOTAL", "VALOR_TOTAL_GERAL_PEDIDO"})
        if (TField* t = Item().FindField(QString::fromLatin1(total)))
            t->DisplayFormat = QStringLiteral("###,###,##0.00");
    travaPeloPedido();
    // Keeps the quantity the item had when it was opened; a new item starts from 0.
    Quantidade = editando ? Campo(*this, "QUANTIDADE").AsFloat() : 0;

    for (TControl* c : std::initializer_list<TControl*>{Label9, DBEdit1, Label12})
        c->SetVisible(false);
    // Reopened for each item, because the visibility of the validation panel and of the criteria
    // tab is read from it just below.
    Q_Parametro_Funcionario.Close();
    Q_Parametro_Funcionario.SQL().SetText(QString::fromUtf8(kParametroFuncionario));
    Q_Parametro_Funcionario.Open();
    OldComissao = 0;
    if (editando)
        Geral->MostraComissao();
    pnlDesativarValidacaoOrdemVenda->SetVisible(
        Q_Parametro_Funcionario.FieldByName(QStringLiteral("PERMITE_DESATIVAR_VALIDACAO")).AsInteger() == 1);
    TabSheet2->SetVisible(
        Q_Parametro_Funcionario.FieldByName(QStringLiteral("VISUALIZA_CRITERIO_EXPEDICAO")).AsInteger() == 1);
    TabSheet1->SetVisible(true);

    Criterios->AtualizaCriterios();
    AtualizaDadosReserva();
    situacao_alteracao = 0;

    {
        TQuery q;
        q.SQL().SetText(QString::fromUtf8(kHabilitaCriterioFaturamento));
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(CampoCabecalho(*this, "CODIGO_EMPRESA").Value());
        q.Open();
        vVisualizaCriterioFat = q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
    }
    TabSheet3->SetVisible(vVisualizaCriterioFat == 1);

    lb_descricao_preco->SetCaption(QString());
    // Turns the form's code back into the unit: U gives UN and P gives KG. A new item starts as UN
    // whatever its field holds.
    vUnidadeMedida = inserindo || Campo(*this, "TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("U")
        ? QStringLiteral("UN")
        : QStringLiteral("KG");
    mostraEstoques();
    if (inserindo) {
        Q_Estoque_venda.Close();
    } else {
        Estoque_Vendas(Campo(*this, "CODIGO_PRODUTO").AsString());
        Campo(*this, "QUANTIDADE").DisplayFormat = QStringLiteral("###,###,##0.000");
    }

    const bool cco = Campo(*this, "TIPO_CLASSIFICACAO").AsString() == QLatin1String("CCO");
    for (TControl* c : std::initializer_list<TControl*>{lblDestinoAbate, dbedtDestinoAbate, btnDestinoAbate, DBText15})
        c->SetVisible(cco);

    // A stored item keeps its product; a new one may always be given one, whatever the order's state locked.
    if (editando) {
        // Comes after travaPeloPedido and overrides what it decided for these controls, in both
        // branches.
        for (TControl* c :
            std::initializer_list<TControl*>{rgModoEmbarque, dbRgTipoUnidadeMedida, Codigo_Produto, B_Produto})
            c->SetEnabled(false);
    } else {
        for (TControl* c : std::initializer_list<TControl*>{dbRgTipoUnidadeMedida, Codigo_Produto, B_Produto})
            c->SetEnabled(true);
        rgModoEmbarque->SetEnabled(!Detalhe.ProcessoSimplificadoExpedicaoManual());
    }

    // Once a lot of the item was read for dispatch its criteria are fixed.
    if (Campo(*this, "EXPEDIDO").AsFloat() > 0)
        for (TControl* c : std::initializer_list<TControl*>{DBCheckBox1, lblOrdemVenda, DBEdit9, b_OrdemVenda, DBText9,
                 lblDestinoAbate, dbedtDestinoAbate, btnDestinoAbate, DBText15, B_Adiciona, B_Altera, B_Exclui})
            c->SetEnabled(false);

    // Clears the mark of the previous save. B_GravaClick returns at once while it is set, so
    // without this the next item could not be saved.
    Gravou = false;
    pnlProdutoCliente->SetVisible(Detalhe.vExigeInfPedidoCompraXML() == 1);
    pnlItemPedidoQtdeAuxiliar->SetVisible(
        Detalhe.vExigeInfQtdeAuxiliar() == 1 && Campo(*this, "MODO_EMBARQUE").AsString() == QLatin1String("B"));

    // Runs after the controls were enabled above, so that the locks for an unchangeable order or a
    // return note are the ones that remain.
    HabilitaEdicao();
    AjustaCriterioFifo();
    ConfiguraExportacao();

    // An item sold under a campaign keeps its campaign and its price. Its quantity is locked as
    // well once the order is closed.
    if (Campo(*this, "ID_CAMPANHA_FIFO").AsFloat() > 0) {
        edtI_CamanhaFIFO->SetEnabled(false);
        B_Campanha->SetEnabled(false);
        DBEdit3->SetEnabled(false);
        if (CampoCabecalho(*this, "FECHADO").AsInteger() == 1)
            DBEdit2->SetEnabled(false);
        PnlItemPedidoCampanhaFIFO->SetVisible(true);
    }

    ChkFormaExpedicaoOLD = rgModoEmbarque;
    // Last of the steps on the shipping mode: travaPeloPedido and the new-item branch assign its
    // state outright and would undo a lock set before them.
    HabilitaFormaExpedicao();

    // The locks above may have closed the quantity field, so it is tested before it gets the
    // focus.
    if (editando && DBEdit2->Enabled() && DBEdit2->CanFocus())
        DBEdit2->SetFocus();
}

void TF_DigitacaoPedidoDetalheProduto::FormActivate()
{
    TF_DetailGrid5::FormActivate();
    ConfiguraExportacao();
}

// Checks the exported quantity before anything is closed. A refusal sets caNone, which keeps the
// form open, and the exception goes on to the caller.
void TF_DigitacaoPedidoDetalheProduto::FormClose(TCloseAction& action)
{
    try {
        validaQuantidadeExpIndireta();
    } catch (...) {
        action = caNone;
        throw;
    }
    TF_DetailGrid5::FormClose(action);
    if (action == caNone)
        return;
    if (TField* q = Item().FindField(QStringLiteral("QUANTIDADE")); q && Item().Active())
        q->DisplayFormat = QStringLiteral("###,###,##0.000");
    Detalhe.SetInseriu(true);
    Detalhe.FocaAposItem();
    // A finished item query is read again with the order's key, so the order's list shows what was
    // saved. With an edit still pending it is left alone, since closing it would drop the row.
    if (Item().Active() && !Inserindo() && !Editando()) {
        Item().Close();
        if (TParam* p = Item().Params().FindParam(QStringLiteral("SEQUENCIAL_PEDIDO")))
            p->SetValue(CampoCabecalho(*this, "SEQUENCIAL_PEDIDO").Value());
        Item().Open();
    }
}

// Saves the current item and starts the next one in the same form. Without a product code there is
// nothing to save, and the cursor just returns to that field.
void TF_DigitacaoPedidoDetalheProduto::B_NovoClick()
{
    // One click saves once: the price's exit, run below, asks for the next item as well.
    if (gravacaoEmCurso_)
        return;
    // The flag goes back to its former value on every way out, exceptions included, so a refused
    // save does not block the next click.
    const QScopedValueRollback<bool> emCurso(gravacaoEmCurso_, true);
    if (Codigo_Produto->Text().trimmed().isEmpty()) {
        if (Codigo_Produto->CanFocus())
            Codigo_Produto->SetFocus();
        return;
    }
    // The field being left finishes first (a blocked product refuses here); an exit running right now is
    // the one that asked for the next item.
    if (!InFocusMove())
        ExecutaOnExit();
    validaQuantidadeExpIndireta();
    Codigo_Produto->SetEnabled(true);
    Valor_Total();
    if (Campo(*this, "ID_CAMPANHA_FIFO").AsFloat() == 0)
        PnlItemPedidoCampanhaFIFO->SetVisible(false);
    // The order matters: the item is stored, then a new record begins, and FormShow sets the form
    // up for it, clearing Gravou again.
    try {
        Grava();
        Novo();
        Gravou = true;
        FormShow();
    } catch (...) {
        // The exception is kept before the stock is read again, so that it can still be judged and
        // thrown on afterwards. The stock is reloaded for the product still typed, since the form
        // stays on that item.
        const std::exception_ptr e = std::current_exception();
        if (!Codigo_Produto->Text().trimmed().isEmpty())
            Estoque_Vendas(Codigo_Produto->Text().trimmed());
        Gravou = false;
        // A refusal has shown its own message; anything else reaches the error window.
        if (!EhAbort(e))
            std::rethrow_exception(e);
    }
}

void TF_DigitacaoPedidoDetalheProduto::B_GravaClick()
{
    // A second click after a successful save must not store the item again while the form is
    // closing.
    if (Gravou)
        return;
    if (Codigo_Produto->Text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Informe os dados antes de gravar !"), mtWarning, {mbOK});
        FocaEditAposMensagem();
        Abort();
    }
    // Only the exit of the field the clerk was in runs, once; the next item the price's exit asks for is not
    // started: this click saves the item and closes the form.
    const QScopedValueRollback<bool> emCurso(gravacaoEmCurso_, true);
    if (!InFocusMove())
        ExecutaOnExit();
    validaQuantidadeExpIndireta();
    Valor_Total();
    // Set before the save and taken back if saving or closing fails, so that the clerk can correct
    // the item and try again.
    Gravou = true;
    try {
        Grava();
        Close();
    } catch (...) {
        if (!Codigo_Produto->Text().trimmed().isEmpty())
            Estoque_Vendas(Codigo_Produto->Text().trimmed());
        Gravou = false;
        throw;
    }
}

// The pending changes are dropped before Close. FormClose still runs its quantity check, so
// leaving this way can be refused too.
void TF_DigitacaoPedidoDetalheProduto::B_SairClick()
{
    TF_DetailGrid5::B_SairClick();
    Item().CancelUpdates();
    Close();
}

// Enter on an empty product code means the clerk has no more items, and it leaves the form. The
// key is zeroed and the form's key preview turned off, so the same keystroke is not taken as a
// move to the next field.
void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoKeyDown(int& key, Qt::KeyboardModifiers)
{
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Codigo_Produto->Text().trimmed().isEmpty()) {
        key = 0;
        KeyPreview = false;
        B_Sair->Click();
    }
}

// Enter is noted before the base class runs, because that call may clear the key. A cleared key
// means Enter was used to change field, and only then is a radio group skipped.
void TF_DigitacaoPedidoDetalheProduto::FormKeyPress(QChar& key)
{
    const bool enter = key == QChar(u'\r');
    TF_DetailGrid5::FormKeyPress(key);
    if (enter && key.isNull()) {
        // A radio group only passes through: Enter goes on to the next field.
        QWidget* w = ActiveWidget();
        if (w && (qobject_cast<QRadioButton*>(w) || dynamic_cast<TRadioGroup*>(w)))
            SelectNext(true);
    }
    forms::ProcessMessages();
}

namespace pedidos {

// Opens the form for one action and destroys it on return. Libera is declared after the form and
// so is destroyed first: the global pointer is null before the form goes, also when an exception
// ends the call.
void AbreItemDoPedido(DetalheDoItem& detalhe, AcaoDoItem acao, QWidget* owner, int* retornoExclusao)
{
    auto form = std::make_unique<TF_DigitacaoPedidoDetalheProduto>(detalhe, owner);
    struct Libera {
        ~Libera() { F_DigitacaoPedidoDetalheProduto = nullptr; }
    } libera;
    F_DigitacaoPedidoDetalheProduto = form.get();
    switch (acao) {
    case AcaoDoItem::Inclui:
        form->NovoRegistro(detalhe.Q_Item_Pedido());
        break;
    case AcaoDoItem::Altera:
        form->AlteraRegistro(detalhe.Q_Item_Pedido());
        break;
    case AcaoDoItem::Exclui: {
        int retorno = mrNone;
        form->ExcluiRegistro(detalhe.Q_Item_Pedido(), true, retorno);
        // The result pointer is optional and is written for a deletion; for the other actions the
        // caller's value stays as it was.
        if (retornoExclusao)
            *retornoExclusao = retorno;
        break;
    }
    }
}

} // namespace pedidos
} // namespace karvo

// The order list's handlers: its life cycle, the search and the controls that prepare it, new and change,
// and the actions on orders (loading list, print, cancel).
#include "loading/lists/regras_lista.h"
#include "orders/comum/consulta.h"
#include "orders/list/digitacao_pedido.h"
#include "platform/data/database.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "shell/banco.h"
#include "shell/controles.h"
#include "shell/exportacao.h"
#include "shell/texto.h"

namespace karvo {
namespace {

const QString kFiltroPedidos
    = QStringLiteral(" AND EXISTS (SELECT 1 FROM KARVO.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = "
                     "PEDIDO.SEQUENCIAL_PEDIDO) ");

// USER is the database session's own user, so the row read is that of whoever is logged in.
// B_CarregamentoClick goes on only when the column is 1.
constexpr char16_t kSqlPermiteRomaneio[] = u"SELECT PERMITE_GERAR_ROM_TELA_PEDIDO   \n"
                                           u"  FROM KARVO_RH.FUNCIONARIO  \n"
                                           u" WHERE USERNAME = USER ";

} // namespace

// Dados.Cria comes first because the steps below read Q_Empresa and the user's rights through
// Dados. EmpresaMudou comes last, once the company is in the combo.
void TF_DigitacaoPedido::FormCreate()
{
    Dados.Cria(EmpresaAtual());
    // The context is built anew on each call, so the rule sees the company, period and filters of
    // that moment, not those present when the form was created.
    Dados.ValidaTipoFretePedidoRomaneio
        = [this](double romaneio) { return romaneio::ValidaTipoFretePedidoRomaneio(ContextoDoRomaneio(), romaneio); };
    // The rule works on a local context. The user and date it may leave there are copied back to
    // Dados, or they would be lost when the lambda returns.
    Dados.validaClienteInadimplenteRomaneio = [this](double cliente, double empresa) {
        ContextoRomaneio contexto = ContextoDoRomaneio();
        const bool inclui = romaneio::ValidaClienteInadimplenteRomaneio(contexto, cliente, empresa);
        Dados.usuarioInclusaoRomaneio = contexto.usuarioInclusaoRomaneio;
        Dados.dataInclusaoRomaneio = contexto.dataInclusaoRomaneio;
        return inclui;
    };
    // Nothing is exported until MainTableOriginal holds the list's base statement.
    btnExportaExcel->OnClick = [this] {
        if (!Dados.MainTableOriginal.isEmpty())
            ExportaGridExcel(*grd_Pedido);
    };
    ComboEmpresa->SetKeyValue(Dados.Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    B_Cancela->SetEnabled(Dados.Permissao(QStringLiteral("CANCELAR_PEDIDO")) == 1);
    B_Carregamento->SetVisible(Dados.vGerarRomaneioPedido != 0);
    EmpresaMudou();
}

// Adapts the grid and panels to the current row of Q_Empresa. With the query closed or empty it
// returns early and the previous layout stays in place.
void TF_DigitacaoPedido::EmpresaMudou()
{
    TQuery& empresa = Dados.Q_Empresa;
    if (!empresa.Active() || empresa.IsEmpty())
        return;
    const bool encomenda = empresa.FieldByName(QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA")).AsInteger() == 1;
    pnlProducaoEncomenda->SetVisible(encomenda);
    view_Pedido->column(QStringLiteral("view_PedidoDESCRICAO_SITUACAO_PRODUCAO"))->setVisible(encomenda);
    // Only the exact value R selects the Razão Social caption; an empty or different value gives
    // Nome Fantasia. Word_SearchExit makes the same test to choose the customer's name column, so
    // the two must change together.
    view_Pedido->column(QStringLiteral("view_PedidoNOME_CLIENTE"))
        ->setCaption(empresa.FieldByName(QStringLiteral("TIPO_NOME_CLIENTE")).AsString() == QLatin1String("R")
                ? QStringLiteral("Razão Social")
                : QStringLiteral("Nome Fantasia"));
    Dados.ProcessoSimplificadoExpedicaoManual
        = empresa.FieldByName(QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA")).AsInteger() != 0;
}

void TF_DigitacaoPedido::FormShow()
{
    Dados.SqlItemPedido = Dados.Q_ItemPedido.SQL().Text();
    // Both ends of the period start at the server's date, not the workstation's, with the time of
    // day dropped. They are set before the inherited FormShow and Dados.Mostra run.
    Data->SetDate(DateOf(DataHoraServidor()).ToQDate());
    DataFinal->SetDate(Data->Date());
    TF_EntryGrid5::FormShow();
    Dados.Mostra();
    cb_somente_aguardando_liberacao->SetCheckedSilent(false);
    pnl_aguardando_liberacao_preco->SetVisible(
        Dados.Q_Funcionario.FieldByName(QStringLiteral("PERMITE_LIBERAR_PRECO_VENDA")).AsInteger() == 1);
    try {
        // The boxes are read back under this form's objectName, the same key cxButton1Click writes
        // with. Renaming the form object would separate users from their saved choices.
        CarregaPreferenciaUsuario(objectName(), gbSituacoes);
    } catch (const std::exception&) {
        // A preference that cannot be read leaves the boxes as they are.
    }
}

// Stores the state of the situation boxes for FormShow to restore. An answer other than Yes leaves
// the stored preference untouched.
void TF_DigitacaoPedido::cxButton1Click()
{
    if (MessageDlg(QStringLiteral("Deseja salvar as personalização de filtros da tela?"), mtConfirmation, {mbYes, mbNo})
        == mrYes)
        GravaPreferenciaUsuario(objectName(), gbSituacoes);
}

// Takes a snapshot of the search controls as plain values and changes none of them, so
// MontaPesquisa can build the search without touching the form.
pedidos::CriteriosPesquisa TF_DigitacaoPedido::criterios() const
{
    pedidos::CriteriosPesquisa c;
    c.codigoEmpresa = ComboEmpresa->KeyValue().toDouble();
    c.campo = ComboCampo->ItemIndex();
    c.operador = ComboOperador->ItemIndex();
    c.texto = Word_Search->Text();
    c.tipoData = ComboTipoData->ItemIndex();
    c.periodo = ComboPeriodo->ItemIndex();
    c.data = TDateTime::From(Data->Date());
    c.dataFinal = TDateTime::From(DataFinal->Date());
    // The position in this array is the index in c.situacoes, so the order is part of the contract
    // with MontaPesquisa: 0 is incomplete, 1 pending, 7 refused. The loops over the same boxes
    // elsewhere use another order, which does not matter there.
    const TCheckBox* caixas[] = {
        cbIncompletos, cbPendentes, cbExpedidos, cbEmExpedicao, cbAprovados, cbCancelados, cbFaturados, cbReprovados};
    for (std::size_t i = 0; i < 8; ++i)
        c.situacoes[i] = caixas[i]->Checked();
    // A tick can survive in a panel that EmpresaMudou has hidden. Testing Visible as well keeps
    // such a leftover tick from filtering the orders of a company without production to order.
    c.producaoEncomenda = ckbProducaoSobEncomenda->Checked() && pnlProducaoEncomenda->Visible();
    c.producoes = {ckbProducaoSobEncomendaPlanejamento->Checked(), ckbProducaoSobEncomendaProduzindo->Checked(),
        ckbProducaoSobEncomendaFinalizado->Checked(), ckbProducaoSobEncomendaEstoque->Checked()};
    // A disabled box counts as unticked, whatever it shows, so HabilitaFiltrosPeriodo also
    // influences the search.
    c.somenteAguardandoLiberacao
        = cb_somente_aguardando_liberacao->Enabled() && cb_somente_aguardando_liberacao->Checked();
    c.consulta = Dados.origem == QLatin1String("CO");
    return c;
}

// Runs a search from scratch: base statement, criteria, rights, then the rows. Most handlers that
// need a fresh list reach it through the B_Localiza button.
void TF_DigitacaoPedido::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    MainTable.Close();
    // Each search starts again from the untouched base statement. Without this, the conditions of
    // the previous search would still be in the text when AplicaPesquisa adds the new ones.
    MainTable.SQL().Assign(Dados.MainTableOriginal);
    const pedidos::Pesquisa pesquisa = pedidos::MontaPesquisa(criterios(), DateOf(DataHoraServidor()));
    pedidos::AplicaPesquisa(MainTable, pesquisa);
    Dados.BuscaPermissaoUsuario();
    // The marks belong to the rows of the previous result. If kept, B_PrintClick could print an
    // order marked in an earlier search that happens to appear in this one.
    marcados_.clear();
    MainTable.Open();
    MainTable.First();
    // The first order is the focused one: the buttons follow it as they follow every focused order.
    if (MainTable.IsEmpty())
        B_Cancela->SetEnabled(false);
    else
        view_PedidoFocusedRecordChanged();
}

// Changing the search field starts the criterion over: a code typed for a customer must not be
// searched as a team or region. Since one index is compared with three different constants, at
// most one of the lookup panels is visible.
void TF_DigitacaoPedido::ComboCampoCloseUp()
{
    Word_Search->SetText(QString());
    lbCliente->SetCaption(QString());
    lbEquipeVendas->SetCaption(QString());
    lbRegiaoVenda->SetCaption(QString());
    pnPesqCliente->SetVisible(ComboCampo->ItemIndex() == pedidos::kCliente);
    pnPesqEquipeVendas->SetVisible(ComboCampo->ItemIndex() == pedidos::kEquipeVenda);
    pnPesqRegiaoVenda->SetVisible(ComboCampo->ItemIndex() == pedidos::kRegiaoVenda);
    HabilitaFiltrosPeriodo(true);
    ComboOperador->SetItemIndex(pedidos::kIgual);
    Word_Search->SetFocus();
}

// The search uses the company from the combo, through criterios. The parameters are opened
// afterwards, and the filter mode is read only then, since before AbreParametros the query would
// still hold the earlier parameters.
void TF_DigitacaoPedido::ComboEmpresaCloseUp()
{
    B_Localiza->Click();
    Dados.AbreParametros(Dados.Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    // The new company's filter mode, so that its headers are validated by its own region or team rule.
    Dados.vFiltro_digitacao_pedido
        = Dados.Q_Parametros.FieldByName(QStringLiteral("FILTRO_DIGITACAO_PEDIDO")).AsString();
}

// The two date edits show only for the custom period. Focus goes to the first date in that case,
// and otherwise back to the combo.
void TF_DigitacaoPedido::ComboPeriodoCloseUp()
{
    const bool personalizado = ComboPeriodo->ItemIndex() == pedidos::kPersonalizado;
    pnData->SetVisible(personalizado);
    if (personalizado)
        Data->SetFocus();
    else
        ComboPeriodo->SetFocus();
}

void TF_DigitacaoPedido::HabilitaFiltrosPeriodo(bool habilita)
{
    for (TControl* c : std::initializer_list<TControl*>{ComboTipoData, ComboPeriodo, Data, DataFinal, lb1,
             cb_somente_aguardando_liberacao, gbSituacoes, cbSituacoes, cbIncompletos, cbPendentes, cbAprovados,
             cbEmExpedicao, cbFaturados, cbCancelados, cbReprovados, cbExpedidos})
        c->SetEnabled(habilita);
}

// Shows the name behind the typed code for the three fields that have a lookup. Empty text clears
// the caption for customers and teams without a query.
void TF_DigitacaoPedido::Word_SearchExit()
{
    const QString texto = Word_Search->Text().trimmed();
    switch (ComboCampo->ItemIndex()) {
    case pedidos::kCliente:
        lbCliente->SetCaption(texto.isEmpty()
                ? QString()
                : BuscaCampo(QStringLiteral("KARVO_FIN.CLIENTE"),
                    Dados.Q_Empresa.FieldByName(QStringLiteral("TIPO_NOME_CLIENTE")).AsString() == QLatin1String("R")
                        ? QStringLiteral("RAZAO_SOCIAL")
                        : QStringLiteral("NOME_FANTAZIA"),
                    QStringLiteral("CODIGO_CLIENTE"), QString(), texto)
                      .toString());
        break;
    case pedidos::kEquipeVenda: {
        // The join with the team's users limits the lookup to teams of the session's user, so the
        // code of another team yields no name.
        pedidos::Consulta equipe(
            QStringLiteral("SELECT EQP.DESCRICAO FROM KARVO_VEN.EQUIPE_VENDA EQP "
                           "JOIN KARVO_VEN.EQUIPE_VENDA_USUARIO EQP_U ON EQP_U.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA "
                           "WHERE EQP_U.USERNAME = USER AND EQP.CODIGO_EQUIPE_VENDA = :CODIGO"));
        // The conditional evaluates just one branch, so the query runs only if digits remain after
        // SomenteNumeros.
        lbEquipeVendas->SetCaption(SomenteNumeros(texto).isEmpty()
                ? QString()
                : equipe.Com(QStringLiteral("CODIGO"), SomenteNumeros(texto).toDouble())
                      .Valor(QStringLiteral("DESCRICAO"))
                      .toString());
        break;
    }
    case pedidos::kRegiaoVenda: {
        // With a right other than 0, a region is looked up without regard to the user. With 0, the
        // name comes through REGIAO_USUARIO, so only a region assigned to the session's user is
        // named.
        if (Dados.Permissao(QStringLiteral("VISUALIZAR_PEDIDOS")) != 0) {
            lbRegiaoVenda->SetCaption(BuscaCampo(QStringLiteral("KARVO_FIN.REGIAO_VENDA"), QStringLiteral("NOME"),
                QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), QString(), texto)
                                          .toString());
        } else if (texto.isEmpty()) {
            lbRegiaoVenda->SetCaption(QString());
        } else {
            pedidos::Consulta regiao(QStringLiteral(
                "SELECT RV.NOME FROM KARVO_FIN.REGIAO_VENDA RV "
                "JOIN KARVO_FIN.REGIAO_USUARIO RU ON RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA "
                "WHERE RU.USUARIO = USER AND RV.SEQUENCIAL_REGIAO_VENDA = :REGIAO"));
            lbRegiaoVenda->SetCaption(
                regiao.Com(QStringLiteral("REGIAO"), RegVenda().toInt()).Valor(QStringLiteral("NOME")).toString());
        }
        break;
    }
    default:
        break;
    }
}

// Enter or Tab with some text starts the search. Blank text leaves the list as it is.
void TF_DigitacaoPedido::Word_SearchKeyDown(int& key)
{
    if ((key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab)
        || Word_Search->Text().trimmed().isEmpty())
        return;
    B_LocalizaClick();
    // Typing an exact order number that finds one row opens that order at once. Two rows, another
    // operator or another field only fill the list. B_Altera is tested after the search, because
    // focusing the found row may have changed its state.
    if (!Dados.ChamadaTelaDetalhe && ComboCampo->ItemIndex() == pedidos::kNumeroPedido
        && ComboOperador->ItemIndex() == pedidos::kIgual && MainTable.RecordCount() == 1 && B_Altera->Enabled())
        B_Altera->Click();
}

void TF_DigitacaoPedido::cbSituacoesClick()
{
    for (TCheckBox* c :
        {cbIncompletos, cbPendentes, cbAprovados, cbEmExpedicao, cbFaturados, cbCancelados, cbReprovados, cbExpedidos})
        c->SetCheckedSilent(cbSituacoes->Checked());
}

// Keeps the "all" box in step with the eight situation boxes. Clearing one of eight ticked boxes
// clears it, and ticking that box again sets it. The silent setter is needed: if cbSituacoesClick
// ran here, clearing one box would clear all eight.
void TF_DigitacaoPedido::SituacaoClick(TCheckBox* caixa)
{
    if (!caixa->Checked())
        cbSituacoes->SetCheckedSilent(false);
    bool todas = true;
    for (TCheckBox* c :
        {cbIncompletos, cbPendentes, cbAprovados, cbEmExpedicao, cbFaturados, cbCancelados, cbReprovados, cbExpedidos})
        todas = todas && c->Checked();
    if (todas)
        cbSituacoes->SetCheckedSilent(true);
}

// Keeps at least one production stage ticked, since the loop ends the handler as soon as it finds
// one.
void TF_DigitacaoPedido::ProducaoEncomendaClick(TCheckBox*)
{
    TCheckBox* ciclo[] = {ckbProducaoSobEncomendaPlanejamento, ckbProducaoSobEncomendaProduzindo,
        ckbProducaoSobEncomendaFinalizado, ckbProducaoSobEncomendaEstoque};
    for (TCheckBox* c : ciclo)
        if (c->Checked())
            return;
    // The last one unticked: the next in the cycle after the focused one takes its place.
    for (int i = 0; i < 4; ++i)
        if (ciclo[i]->Focused()) {
            // The modulo closes the cycle: with the stock box focused, i is 3 and (3 + 1) % 4 is
            // 0, so planning is ticked. If none of the four has the focus, nothing is ticked.
            ciclo[(i + 1) % 4]->SetCheckedSilent(true);
            return;
        }
}

// Runs an action that may change orders, then repeats the search and returns to an order. The
// refresh sits in the destructor of Fim, so it also happens when acao throws or leaves early.
void TF_DigitacaoPedido::atualiza(const std::function<void()>& acao, double pedido)
{
    struct Fim {
        TF_DigitacaoPedido& f;
        double pedido;
        ~Fim()
        {
            // Word_SearchKeyDown does not open an order while this flag is set. It is lowered
            // after the refresh even if the search fails, because the exception is swallowed just
            // above.
            f.Dados.ChamadaTelaDetalhe = true;
            try {
                f.B_Localiza->Click();
            } catch (...) {
            }
            f.Dados.ChamadaTelaDetalhe = false;
            // Zero stands for no order to return to, and the list then stays on the first row,
            // where B_LocalizaClick puts it.
            if (pedido != 0)
                f.MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
        }
    } fim{*this, pedido};
    acao();
    // When acao ends normally, the row current at that moment replaces the key passed in. The
    // parameter therefore decides only when acao throws or the table is closed or empty.
    // B_NovoClick can pass 0 and still come back to the row the user was on.
    if (MainTable.Active() && !MainTable.IsEmpty())
        fim.pedido = MainTable.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
}

void TF_DigitacaoPedido::B_NovoClick()
{
    // A refused duplicate of an earlier save does not carry over to this one.
    Dados.vValidouDuplicidadePedido = false;
    // novo and altera are set as a pair before the detail form opens, so that no state from an
    // earlier change remains.
    Dados.novo = true;
    Dados.altera = false;
    atualiza([this] { pedidos::Telas().DetalhePedido(*this, true); }, 0);
}

void TF_DigitacaoPedido::B_AlteraClick()
{
    if (!MainTable.Active() || MainTable.IsEmpty())
        return;
    Dados.vValidouDuplicidadePedido = false;
    auto texto = [this](const char* c) { return MainTable.FieldByName(QString::fromLatin1(c)).AsString(); };
    // The log text is put together before the detail form opens and before atualiza repeats the
    // search, so it records the order as it was ahead of the change.
    Dados.Log = QStringLiteral("(Alteração): Pedido: ") + texto("NUMERO_PEDIDO") + QStringLiteral(" - Usuário: ")
        + UsuarioAtual() + QStringLiteral("; Data: ") + DateToStr(DataHoraServidor()) + QStringLiteral("; Cliente: ")
        + texto("CODIGO_CLIENTE") + QStringLiteral("-") + texto("NOME_FANTASIA_CLIENTE") + QStringLiteral("; Agente: ")
        + texto("CODIGO_REPRESENTANTE") + QStringLiteral("-") + texto("NOME_FANTASIA_REPRESENTANTE")
        + QStringLiteral("; Valor: ") + texto("VALOR_TOTAL") + QStringLiteral("; Cond Pagto: ")
        + texto("CODIGO_CONDICAO_PAGAMENTO") + QStringLiteral("-") + texto("DESCRICAO_CONDICAO_PAGAMENTO")
        + QStringLiteral("; Peso: ") + texto("PESO") + QStringLiteral("; Qtde Itens: ") + texto("QUANTIA_ITENS")
        + QStringLiteral("; Categoria Pedido: ") + texto("SEQUENCIAL_CATEGORIA_PEDIDO");
    Dados.BuscaPermissaoUsuario();
    const double pedido = MainTable.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    // The lambda holds texto by reference, which works because atualiza calls it before returning.
    // A return inside it leaves only the lambda: the list is still refreshed after a refusal.
    atualiza(
        [this, &texto] {
            // The rights below are checked only for origin CA. With another origin the detail form
            // opens directly, and altera and novo keep their values.
            if (Dados.origem == QLatin1String("CA")) {
                // Either sign is enough: an order with a boarding mode of 1 counts as shipped even
                // if its condition is not yet EXPEDIDO.
                const bool expedido = texto("CONDICAO_PEDIDO") == QLatin1String("EXPEDIDO")
                    || MainTable.FieldByName(QStringLiteral("MODO_EMBARQUE")).AsInteger() > 0;
                if (expedido && Dados.Permissao(QStringLiteral("ALTERAR_PEDIDOS")) != 1) {
                    MessageDlg(
                        QStringLiteral("ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as "
                                       "permissões do funcionário!"),
                        mtWarning, {mbOK});
                    B_Altera->SetEnabled(false);
                    return;
                }
                // All the conditions must hold for a refusal. An approved order whose category
                // needs no approval can be changed without this right, and a shipped order is
                // judged only by the right above.
                if (!expedido && texto("CATG_NECESSITA_APROVACAO") == QLatin1String("S")
                    && texto("SITUACAO") == QLatin1String("A") && texto("SITUACAO_PED") == QLatin1String("Aprovado")
                    && Dados.Permissao(QStringLiteral("ALTERA_PEDIDO_APROVADO")) != 1) {
                    MessageDlg(
                        QStringLiteral("ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as "
                                       "permissões do funcionário!"),
                        mtWarning, {mbOK});
                    B_Altera->SetEnabled(false);
                    return;
                }
                Dados.altera = true;
                Dados.novo = false;
            }
            pedidos::Telas().DetalhePedido(*this, false);
        },
        pedido);
}

// Hands the orders in the grid to the loading list dialog through key list 2, then refreshes the
// list.
void TF_DigitacaoPedido::B_CarregamentoClick()
{
    if (!B_Carregamento->Enabled())
        return;
    // The permission is read from the database on each click, so a change to it takes effect
    // without reopening the form.
    if (pedidos::Consulta(QString::fromUtf16(kSqlPermiteRomaneio))
            .Valor(QStringLiteral("PERMITE_GERAR_ROM_TELA_PEDIDO"))
            .toInt()
        != 1) {
        MessageDlg(QStringLiteral("Atenção! Usuário sem permissão para gerar romaneio! Verifique!"), mtWarning, {mbOK});
        Abort();
    }
    // Key list 2 is shared with B_PrintClick. It is emptied first so that keys left by an earlier
    // print or loading list do not join this one.
    LimpaClausulaIn(2);
    bool entregues = false;
    if (!MainTable.IsEmpty()) {
        // The orders the grid shows, after its own filtering.
        view_Pedido->forEachShownRow([&](int row) {
            const QVariant chave = view_Pedido->source()->value(
                row, view_Pedido->source()->fieldIndex(QStringLiteral("SEQUENCIAL_PEDIDO")));
            // Rows without a key are skipped. entregues becomes true only after a key was really
            // inserted, so the dialog can tell an empty list from a filled one.
            if (chave.isValid() && !chave.isNull()) {
                InsereClausulaIn(2, chave.toDouble());
                entregues = true;
            }
        });
    }
    atualiza(
        [&] {
            // As in FormCreate, the dialog works on a local context, and the inclusion user and
            // date must be copied back to outlast it.
            ContextoRomaneio contexto = ContextoDoRomaneio();
            romaneio::AbreDialogoRomaneio(contexto, entregues);
            Dados.usuarioInclusaoRomaneio = contexto.usuarioInclusaoRomaneio;
            Dados.dataInclusaoRomaneio = contexto.dataInclusaoRomaneio;
        },
        0);
}

// Gathers what the loading list rules need from the form, so they do not read its controls.
// Callers that let the rules change the inclusion user or date copy those two back themselves.
ContextoRomaneio TF_DigitacaoPedido::ContextoDoRomaneio()
{
    ContextoRomaneio c;
    c.dono = this;
    c.codigoEmpresa = ComboEmpresa->KeyValue().toDouble();
    // The period of the last search, also when it found nothing.
    c.data = MainTable.ParamByName(QStringLiteral("DATA")).AsDateTime();
    c.dataFinal = MainTable.ParamByName(QStringLiteral("DATA_FINAL")).AsDateTime();
    // These are the dates now in the edits, which can differ from the searched ones. After a
    // search up to the 10th, moving the edit to the 15th gives dataFinal the 10th and
    // dataFinalEdit the 15th until the next search.
    c.dataEdit = TDateTime::From(Data->Date());
    c.dataFinalEdit = TDateTime::From(DataFinal->Date());
    c.eqpVenda = EqpVenda();
    c.regVenda = RegVenda();
    c.filtroDigitacaoPedido = Dados.vFiltro_digitacao_pedido;
    c.visualizaPedidosUsuario = Dados.Permissao(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO"));
    c.utilizaOrdemCarregamento = Dados.Parametro(QStringLiteral("UTILIZA_ORDEM_CARREGAMENTO")).toInt();
    c.validarTipoFreteRomaneio = Dados.Parametro(QStringLiteral("VALIDAR_TIPO_FRETE_ROMANEIO")).toInt();
    c.utilizaProducaoEncomenda = Dados.Q_Empresa.FieldByName(QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA")).AsInteger();
    // The context only points to the form and its database and owns neither, so it must not
    // outlive the form.
    c.banco = &MainTable.Database();
    c.usuarioInclusaoRomaneio = Dados.usuarioInclusaoRomaneio;
    c.dataInclusaoRomaneio = Dados.dataInclusaoRomaneio;
    return c;
}

void TF_DigitacaoPedido::B_PrintClick()
{
    if (MainTable.IsEmpty())
        return;
    LimpaClausulaIn(2);
    view_Pedido->collapseAll();
    // With marked orders, only those both marked and still shown by the grid are printed: of three
    // marked, one hidden by a grid filter leaves two keys. With none marked, the current order is
    // printed.
    if (QuantidadePedidosSelecionados() > 0) {
        view_Pedido->forEachShownRow([&](int row) {
            const double chave
                = view_Pedido->source()
                      ->value(row, view_Pedido->source()->fieldIndex(QStringLiteral("SEQUENCIAL_PEDIDO")))
                      .toDouble();
            if (marcados_.count(chave))
                InsereClausulaIn(2, chave);
        });
    } else {
        InsereClausulaIn(2, MainTable.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
    }
    pedidos::Telas().ImpressaoPedidos(*this);
}

// Cancels the current order after checking, in turn, the right, the user's confirmation, a linked
// occurrence report and, for invoiced orders, the outgoing invoices.
void TF_DigitacaoPedido::B_CancelaClick()
{
    // Nothing to cancel without a current order.
    if (!MainTable.Active() || MainTable.IsEmpty())
        return;
    // The button follows the right as it was when the order was focused; the right may be gone since.
    if (Dados.Permissao(QStringLiteral("CANCELAR_PEDIDO")) != 1) {
        B_Cancela->SetEnabled(false);
        MessageDlg(QStringLiteral("ATENÇÃO! Usuário sem permissão para cancelar pedido! Verifique as permissões do "
                                  "funcionário!"),
            mtWarning, {mbOK});
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja cancelar o pedido selecionado ?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    const double pedido = MainTable.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    TQuery& boletim = Dados.Q_VerificaBoletimOcorrencia;
    // The query is closed and opened again so that it runs with this order's key and does not
    // answer for the order checked before.
    boletim.Close();
    boletim.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    boletim.Open();
    if (!boletim.IsEmpty()) {
        MessageDlg(QStringLiteral("Não é possivel Cancelar o Pedido ")
                + MainTable.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString()
                + QStringLiteral(", ele esta vinculado ao Boletim de Ocorrencia ")
                + boletim.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).AsString(),
            mtWarning, {mbOK});
        Abort();
    }
    // An order not yet invoiced needs no further check. An invoiced one goes on to the invoice
    // count and a second confirmation.
    if (MainTable.FieldByName(QStringLiteral("CONDICAO_PEDIDO")).AsString() != QLatin1String("FATURADO")) {
        Cancela_Pedido(pedido);
        RecarregaPedidos();
        return;
    }
    TQuery& notas = Dados.Q_Nota_Saida;
    notas.Close();
    notas.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    notas.Open();
    // One counted invoice is enough to stop; the user has to cancel the invoices first and then
    // try again.
    if (notas.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0) {
        MessageDlg(
            QStringLiteral("É necessário cancelar a(s) nota(s) referente(s) a este pedido! "), mtWarning, {mbOK});
        return;
    }
    if (MessageDlg(QStringLiteral("Confirma o cancelamento do pedido?"), mtConfirmation, {mbYes, mbNo}) == mrYes) {
        Cancela_Pedido(pedido);
        RecarregaPedidos();
    }
}

// The route check reads company and order from the current row, while the cancellation uses the
// parameter. The row must therefore still be on that order, as it is when B_CancelaClick calls.
void TF_DigitacaoPedido::Cancela_Pedido(double pedido)
{
    const pedidos::TRetornoPedido retorno
        = Dados.verificaPedidoTemRoteirizador(MainTable.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(),
            MainTable.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger());
    // An id above 0 means the order is linked to a route planner and needs an extra confirmation;
    // otherwise no question is asked. Refusing aborts, so the caller's reload is skipped too.
    if (retorno.idRoteirizador > 0
        && MessageDlg(QStringLiteral("O pedido que está tentando cancelar está vinculado ao roteirizador %1, deseja "
                                     "realmente cancelar o pedido?")
                          .arg(retorno.idRoteirizador),
               mtConfirmation, {mbYes, mbNo})
            != mrYes)
        Abort();
    pedidos::Telas().CancelamentoPedido(*this, pedido);
}

// Runs the same statement again with the same parameters. Unlike atualiza, it does not read the
// search controls, so edits made since the last search have no effect, and the marks are kept.
void TF_DigitacaoPedido::RecarregaPedidos()
{
    // The bookmark has to be taken while the table is open. It is tested before use because the
    // cancelled order may no longer meet the search's conditions, in which case the position is
    // not restored.
    const TBookmark marca = MainTable.GetBookmark();
    MainTable.Close();
    MainTable.Open();
    if (MainTable.BookmarkValid(marca))
        MainTable.GotoBookmark(marca);
}

} // namespace karvo

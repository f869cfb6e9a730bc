// The order detail form's life cycle: creation, the show sequence in its phases, leaving the form and the
// pre-close check.
#include "orders/detail/cores.h"
#include "orders/detail/detalhe.h"

#include "orders/comum/consulta.h"
#include "orders/list/digitacao_pedido.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"
#include "shell/banco.h"
#include "shell/controles.h"

namespace karvo {

using pedidos::Consulta;

namespace {

constexpr char16_t kSqlUfCliente[]
    = uR"(SELECT /*PRG#270*/ UF FROM KARVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE)";

constexpr char16_t kSqlParametrosVenda[] = uR"(SELECT /*PRG#270*/ FILTRO_CATEGORIA_PEDIDO, FILTRO_DIGITACAO_PEDIDO
  FROM KARVO_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The customer's species that the order's payment condition permits.
constexpr char16_t kSqlEspeciesPermitidas[] = uR"(SELECT /*PRG#270*/ E.ID_ESPECIE_COBRANCA, E.DESCRICAO
  FROM KARVO_FIN.ESPECIE_COBRANCA E
  JOIN KARVO_FIN.ESPECIE_COBRANCA_CLIENTE C ON C.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
 WHERE C.CODIGO_CLIENTE = :CLIENTE
   AND KARVO_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA,
                                                                :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1)";

// NVL turns an unset permission into 0, and USER is the user of the database session, so the
// answer follows the login and needs no parameter.
constexpr char16_t kSqlVisualizaFrete[] = uR"(SELECT /*PRG#270*/ NVL(VISUALIZA_FRETE_PEDIDO, 0) VISUALIZA_FRETE_PEDIDO
  FROM KARVO_RH.FUNCIONARIO
 WHERE USERNAME = USER)";

// The logged-in user as an agent.
constexpr char16_t kSqlAgenteDoUsuario[]
    = uR"(SELECT /*PRG#270*/ E.CODIGO_ENTIDADE, R.CODIGO_REPRESENTANTE, R.TIPO_AGENTE,
       E.FANTASIA, R.VENDA_PADRAO
  FROM KARVO_FIN.REPRESENTANTE R
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KARVO_RH.FUNCIONARIO F ON F.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE F.USERNAME = USER)";

// Counts the items flagged as shipped whose shipped quantity is 0. A null quantity does not match,
// and the aggregate gives one row even for an order without items.
constexpr char16_t kSqlItensExpedidosSemQuantidade[] = uR"(SELECT /*PRG#270*/ COUNT(*) QTD_ITEM_EXPEDIDO
  FROM KARVO_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND EXPEDIDO = 1
   AND QUANTIDADE_EXPEDIDO = 0)";

// An empty result is a normal answer: ValidaPreFechamento then works with a minimum of 0.
constexpr char16_t kSqlEspecieRepresentante[] = uR"(SELECT /*PRG# 0263*/ PEDIDO_MINIMO
  FROM KARVO_FIN.ESPECIE_COBRANCA_REPRES
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
   AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)";

// The COMMIT ends the session's whole transaction, so a later rollback cannot bring the items
// back, and other work pending on the same connection is committed with them.
constexpr char16_t kSqlExcluirItens[] = uR"(BEGIN /*PRG#270*/
  DELETE FROM KARVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  COMMIT;
END;)";

constexpr char16_t kSqlPedidoCliente[] = uR"(UPDATE /*PRG#270*/ KARVO_VEN.PEDIDO
   SET PEDIDO_CLIENTE = :PEDIDO_CLIENTE
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

QString S(const char16_t* texto)
{
    return QString::fromUtf16(texto);
}

} // namespace

// Joins the controls to their handlers. The calls through Lados are made when an event fires, not
// while the events are being joined, so a side is first needed when its button is used.
void TF_DigitacaoPedidoDetalhe::ligaEventos()
{
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](TCloseAction& a) { FormClose(a); };
    // The close query is the closing side's; a refused close gives back what leaving had lifted.
    OnCloseQuery = [this](bool& podeFechar) {
        // Drops the refusal an earlier ValidaPreFechamento may have left, so that each attempt to
        // close starts afresh.
        permiteFechar = true;
        try {
            Lados.Fechamento().FormCloseQuery(podeFechar);
        } catch (...) {
            // An exception counts as a refused close: the form's state is put back first, and the
            // exception then goes on to the caller.
            saidaRecusada();
            throw;
        }
        if (!podeFechar)
            saidaRecusada();
    };
    B_Sair->OnClick = [this] { B_SairClick(); };
    B_Grava->OnClick = [this] { Lados.Fechamento().B_GravaClick(); };
    B_Novo->OnClick = [this] { Lados.Fechamento().B_NovoClick(); };
    B_FecharPedido->OnClick = [this] { Lados.Fechamento().B_FecharPedidoClick(true); };
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    DBEdit12->OnExit = [this] { DBEdit12Exit(); };
    edtDataEntrega->OnEnter = [this] { edtDataEntregaEnter(); };
    edtDataEntrega->OnExit = [this] { edtDataEntregaExit(); };
    edtDataEntrega->OnChange = [this] { edtDataEntregaPropertiesChange(); };
    check_enderecoprincipal->OnClick = [this] { check_enderecoprincipalClick(); };
    check_outro->OnClick = [this] { check_outroClick(); };
    DBLookupComboBox2->OnCloseUp = [this] { DBLookupComboBox2CloseUp(); };
    DBLookupComboBox2->OnExit = [this] { DBLookupComboBox2Exit(); };
    B_Local_Entrega->OnClick = [this] { B_Local_EntregaClick(); };
    Q_HistoricoReentrega.BeforeOpen = [this](TDataSet&) { Q_HistoricoReentregaBeforeOpen(); };
    PreparaQ_Cliente();
    Q_Cliente.AfterOpen = [this](TDataSet&) { Q_ClienteAfterOpen(); };
    Q_CondicaoDesconto.BeforeOpen = [this](TDataSet&) { Q_CondicaoDescontoBeforeOpen(); };
    b_secao->OnClick = [this] { b_secaoClick(); };
    DBEdit9->OnExit = [this] { DBEdit9Exit(); };
    DBEdit9->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) { DBEdit9KeyDown(key); };
    DBEdit4->OnEnter = [this] { DBEdit4Enter(); };
    dblkModalidadeFrete->OnCloseUp = [this] { dblkModalidadeFreteCloseUp(); };
    chkCobrarFrete->OnClick = [this] { cxDBCheckBox1PropertiesChange(); };
    btnHabilitaPedido->OnClick = [this] { btnHabilitaPedidoClick(); };
    // The button is captured by value, so the shared handler learns which of the four was clicked.
    for (TSpeedButton* b : {btnObsPedido, btnObsCorpoNota, btnObsExpedicao, btnObsFaturamento})
        b->OnClick = [this, b] { btnObsPedidoClick(b); };
    btnSituacaoPagamento->OnClick = [this] { btnSituacaoPagamentoClick(); };
    PageControl1->OnChange = [this] {
        if (PageControl1->ActivePage() == tbObservacoesPrincipal)
            tbObservacoesPrincipalShow();
        // A form without the distribution side still handles its observations page above; only
        // this call is left out.
        if (Distribuicao)
            Lados.Distribuicao().PageControl1Change();
    };
}

void TF_DigitacaoPedidoDetalhe::FormCreate()
{
    // The flags are cleared before the base class creates its part, so anything that part calls in
    // this form already finds them false.
    FConsultaRomaneio = false;
    FEdicaoDoRomaneio = false;
    v_gerado_automatico_ordem_transferencia = false;
    TF_DetailGrid5::FormCreate();
    promocional_ate = 0;
    especial_ate = 0;
    financeiro_ate = 0;
    // Held from here until FormDestroy resets it.
    F_LiberacaoPreco = Lados.Liberacao().CriaLiberacaoPreco(this);
}

void TF_DigitacaoPedidoDetalhe::FormDestroy()
{
    F_LiberacaoPreco.reset();
}

// ---- The show sequence ---------------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::FormShow()
{
    // The order of the phases matters. leParametros reads the filter that preparaAgente uses to
    // decide who may change the agent, and it sets NotaDevolucao_Ok to true, which mostraPartes
    // may then lower; run the other way round, the returns note would be forgotten. aplicaEstado
    // comes last because its locks depend on an order that is already loaded.
    preparaFormulario();
    leParametros();
    carregaPedido();
    preparaAgente();
    mostraPartes();
    aplicaEstado();
}

// The base showing, the save hook, the observations and the flags every showing starts from.
void TF_DigitacaoPedidoDetalhe::preparaFormulario()
{
    TF_DetailGrid5::FormShow();
    // The hook is what posts the observations opened below: GravaObservacoesPedido works on a flag
    // of 0 and ignores any other value.
    OnCommit = [this](int flag) { GravaObservacoesPedido(flag != 0); };
    vProducaoSobEncomenda
        = Lista.Dados.Q_Empresa.FieldByName(QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA")).AsInteger() == 1;
    Lados.Itens().PreparaItens();
    Lados.Credito().UsaCreditoAoVivo();

    TQuery& obs = Lista.Dados.Q_Observacoes;
    // Closed first so that the query is read again with this order's number. It is then held in
    // edit, the state that B_SairClick and GravaObservacoesPedido look for before they post.
    obs.Close();
    obs.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Campo("SEQUENCIAL_PEDIDO").AsFloat());
    obs.Open();
    if (obs.State() != TDataSetState::dsEdit)
        obs.Edit();

    Lados.Itens().ValidaIndiceDolar();
    vExigeInfPedidoCompraXML = 0;
    vExigeInfQtdeAuxiliar = 0;
    GravandoPedido = false;
    permiteFechar = true;
    // While this is true, FormClose runs the base class's closing with its save question.
    // ValidaPreFechamento turns it off once its check has run to the end.
    exibeMensagem = true;
    // Both list flags need the variation switch. With the switch at 1, type "P" sets only the
    // first and type "I" only the second; with the switch at 0 both are false whatever the type.
    const bool variacao = Campo("VARIACAO_UNIDADE_VENDIDA").AsInteger() == 1;
    const QString tipo = Campo("TIPO_QTDE_NEGOCIADA").AsString();
    Lista.Dados.vExibirQtdeNegociadaMixProduto = tipo == QLatin1String("P") && variacao;
    Lista.Dados.vQtdeNegociadaPorItem = tipo == QLatin1String("I") && variacao;
}

// The customer's state, the category's tabs, the company's sales parameters and the header flags.
void TF_DigitacaoPedidoDetalhe::leParametros()
{
    if (!Inserindo()) {
        // Keyed by the order's customer code (the edit shows the entity code, another party's key).
        vUf_Cliente = Consulta(S(kSqlUfCliente))
                          .Com(QStringLiteral("CODIGO_CLIENTE"), Campo("CODIGO_CLIENTE").Value())
                          .Valor(QStringLiteral("UF"))
                          .toString();
        // The state looked up here decides the export tab. Further down vUf_Cliente is set again,
        // from the header's own UF field.
        Tab_Exp->SetVisible(vUf_Cliente == QLatin1String("EX"));
    }
    Lados.Cliente().AtualizaAbasCategoria();

    const int corpo = Lista.Dados.Parametro(QStringLiteral("PED_EXIBIR_OBS_CORPO")).toInt();
    const int faturamento = Lista.Dados.Parametro(QStringLiteral("PED_EXIBIR_OBS_FATURAMENTO")).toInt();
    gbObservacaoCorpoNota->SetVisible(corpo == 1);
    gbObservacaoFaturamento->SetVisible(faturamento == 1);

    Consulta parametros(S(kSqlParametrosVenda));
    parametros.Com(QStringLiteral("CODIGO_EMPRESA"), Campo("CODIGO_EMPRESA").Value()).Abre();
    vFiltroCategoriaVenda = parametros.FieldByName(QStringLiteral("FILTRO_CATEGORIA_PEDIDO")).AsInteger();
    vFiltro_digitacao_pedido = parametros.FieldByName(QStringLiteral("FILTRO_DIGITACAO_PEDIDO")).AsString();
    // Under filter "E" the sales team comes before the agent, so its panel is shown and takes the
    // focus. The panel must be set before the next line asks whether it is visible.
    Panel_EquipeVenda->SetVisible(vFiltro_digitacao_pedido == QLatin1String("E"));
    SetActiveControl(Panel_EquipeVenda->Visible() ? static_cast<TControl*>(dbEquipeVenda) : DBEdit1);

    limite_itens_pedido = LeConfiguracao(QStringLiteral("limite_itens_pedido")).toInt();
    pnlNumeroReservado->SetVisible(false);
    vUtilizaLimiteCreditoRpl = Lista.Dados.Parametro(QStringLiteral("utiliza_limite_credito_rpl")).toDouble();
    vcodClienteAntigo = Campo("CODIGO_ENTIDADE_CLIENTE").AsFloat();
    vUf_Cliente = Campo("UF").AsString();
    pnlOrdem->SetVisible(Lista.Dados.vGerarRomaneioPedido == 0);

    // The checks set to false here must be passed anew at each showing. The returns note and the
    // expected quantity start as passed, and the delivery date does so unless the layout parameter
    // is 3.
    modifica_item = inseriu = false;
    Agente_OK = Cliente_OK = Categoria_OK = TabelaPreco_OK = CondicaoPagamento_OK = EspeciePagamento_OK = false;
    Secao_OK = false;
    NotaDevolucao_Ok = QuantidadePrevista_OK = true;
    DataEntrega_OK = Lista.Dados.Parametro(QStringLiteral("LAYOUT_EXPORTACAO_DADOS")).toInt() != 3;
}

// The category lock, the customer, the delivery place, the credit, the items and the registry situation.
void TF_DigitacaoPedidoDetalhe::carregaPedido()
{
    // Two conditions lock the category, and either is enough: a SITUACAO of "F", or an originating
    // order. An order in another situation whose SEQUENCIAL_PEDIDO_ORIGEM is filled is therefore
    // locked too.
    const bool categoriaLivre
        = Campo("SITUACAO").AsString() != QLatin1String("F") && Campo("SEQUENCIAL_PEDIDO_ORIGEM").IsNull();
    Trava(DBEdit3, categoriaLivre, true);
    Trava(B_Categoria, categoriaLivre);
    Panel_Secao->SetVisible(false);

    if (!Inserindo()) {
        Lados.Itens().Visualiza_Descontos();
        vExigeInfQtdeAuxiliar = Campo("INFORMAR_QTDE_AUX_MOV_ESTOQUE").AsInteger();
        Lados.Cliente().AtualizaNumeracaoReservada();
        AbreCliente(Campo("CODIGO_ENTIDADE_CLIENTE").Value(), Campo("CODIGO_EMPRESA").Value());
        MostraTipoLimite();
        Lados.Credito().ExibeCreditoRede();
    } else {
        // A new order has no customer yet, so nothing keyed by one is opened and these two tabs
        // are hidden instead.
        TabSheet1->SetVisible(false);
        tabRemessaContaOrdem->SetVisible(false);
    }

    MostraLocalEntrega();

    vExecutouAtualizacaoLimiteCredCliente = false;
    Lados.Credito().AtualizaCreditoCliente();
    Lados.Itens().AbreItens();
    // ValidaPreFechamento reads this to tell a user who is leaving from one who is still working.
    // Left true, an order below the minimum would bring up the question that can end in deleting
    // its items, instead of a plain refusal.
    sair = false;

    // Becomes 1 when the customer has at least one species that the payment condition permits, and
    // ValidaPreFechamento then returns without looking at the agent's minimum. It is not worked
    // out for a new order.
    if (!Inserindo())
        especie_pagamento_cliente = Consulta(S(kSqlEspeciesPermitidas))
                                        .Com(QStringLiteral("CLIENTE"), Campo("CODIGO_CLIENTE").AsFloat())
                                        .Com(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                            Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat())
                                        .TemLinhas()
            ? 1
            : 0;
    // Set without the click handler, which would also update the credit that was brought up to
    // date just above. Only the handler's other half, HabilitaDataEntrega, is wanted here.
    CheckBox1->SetCheckedSilent(!Campo("DATA_ENTREGA").IsNull());
    HabilitaDataEntrega();

    // Only the exact value "N" frees the button; any other value locks it.
    Trava(btnHabilitaPedido, Campo("SITUACAO_SINTEGRA").AsString() == QLatin1String("N"));
    txtSituacaoConsultaSefaz->SetCaption(Campo("DESCRICAO_SITUACAO_SINTEGRA").AsString());
}

// A null delivery place means the main address: its box is ticked, and the lookup and its button
// are locked. A filled one does the reverse. The lookup's exit handler is called by hand at the
// end, because setting the controls from code makes nobody leave the edit.
void TF_DigitacaoPedidoDetalhe::MostraLocalEntrega()
{
    const bool principal = Campo("SEQUENCIAL_LOCAL_ENTREGA").IsNull();
    AbreLocalEntrega(principal ? 0 : 1, 0);
    check_enderecoprincipal->SetCheckedSilent(principal);
    check_outro->SetCheckedSilent(!principal);
    Trava(DBLookupComboBox2, !principal);
    Trava(B_Local_Entrega, !principal);
    DBLookupComboBox2Exit();
}

// Freight fields, item buttons, the logged-in agent and who may change agent and customer.
void TF_DigitacaoPedidoDetalhe::preparaAgente()
{
    // The freight fields need both the parameter and the user's own permission. With the parameter
    // off, the permission is not even queried and the fields are hidden.
    bool frete = false;
    if (Lista.Dados.Parametro(QStringLiteral("utiliza_frete_pedido")).toInt() == 1)
        frete = Consulta(S(kSqlVisualizaFrete)).Valor(QStringLiteral("VISUALIZA_FRETE_PEDIDO")).toInt() == 1;
    for (TControl* c : std::initializer_list<TControl*>{chkCobrarFrete, lblValorFrete, edtValorFrete})
        c->SetVisible(frete);

    if (LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() != QLatin1String("METODO_C"))
        Lados.Itens().HabilitaBotoesItens();

    // Must run before bloqueiosDoAgente, which reads the agent type and the read-only state that
    // are set here.
    agenteDoUsuario();
    TabFretes->SetVisible(true);
    bloqueiosDoAgente();
}

// Finds out whether the logged-in user is an agent. On a new order it fills in that agent, or
// clears the agent fields for any other user; on both new and existing orders it sets whether
// another agent may be typed.
void TF_DigitacaoPedidoDetalhe::agenteDoUsuario()
{
    Consulta agente(S(kSqlAgenteDoUsuario));
    agente.Abre();
    vRepresentanteDigitando = !agente.IsEmpty();
    vTipoRepresentante = agente.FieldByName(QStringLiteral("TIPO_AGENTE")).AsString();
    const QString condicao = Campo("CONDICAO_PEDIDO").AsString();
    // Guards only the write locks below. For an invoiced, cancelled or PEDIDO_REFATURADO order,
    // the agent edit keeps the lock it had.
    const bool alteravel = condicao != QLatin1String("FATURADO") && condicao != QLatin1String("CANCELADO")
        && Campo("PEDIDO_REFATURADO").AsInteger() != 1;
    if (vRepresentanteDigitando) {
        if (Inserindo()) {
            Campo("CODIGO_ENTIDADE_REPRESENTANTE")
                .SetValue(agente.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
            Campo("CODIGO_REPRESENTANTE").SetValue(agente.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value());
            Campo("NOME_FANTASIA_REPRESENTANTE").SetValue(agente.FieldByName(QStringLiteral("FANTASIA")).Value());
            Campo("FORMA_PEDIDO").SetValue(agente.FieldByName(QStringLiteral("VENDA_PADRAO")).Value());
            // The team is looked up by the agent's code, so the fields above must be filled first.
            // A team already in the header is kept. The exit handler is called by hand because the
            // value did not come from typing.
            if (Campo("CODIGO_EQUIPE_VENDA").AsString().isEmpty() && vFiltro_digitacao_pedido == QLatin1String("E")) {
                Campo("CODIGO_EQUIPE_VENDA")
                    .SetValue(Lados.Cliente().EquipeVendaRepresentante(Campo("CODIGO_REPRESENTANTE").AsFloat()));
                Lados.Cliente().dbEquipeVendaExit();
            }
        }
        if (vFiltro_digitacao_pedido == QLatin1String("E") && alteravel) {
            // Agents of type "S" or "G" may enter an order for another agent. For any other type
            // the edit turns read-only and the button is locked.
            const bool supervisor
                = vTipoRepresentante == QLatin1String("S") || vTipoRepresentante == QLatin1String("G");
            TravaEscrita(DBEdit1, supervisor);
            Trava(b_representante, supervisor);
        }
    } else {
        // A user who is not an agent has to name one, so a new order starts with these fields
        // empty and the edit is opened for writing.
        if (Inserindo()) {
            Campo("CODIGO_ENTIDADE_REPRESENTANTE").Clear();
            Campo("NOME_FANTASIA_REPRESENTANTE").Clear();
            Campo("CODIGO_REPRESENTANTE").Clear();
            Campo("FORMA_PEDIDO").Clear();
        }
        if (alteravel) {
            TravaEscrita(DBEdit1, true);
            Trava(b_representante, true);
        }
    }
}

// Sets the final locks on agent and customer, after agenteDoUsuario has decided who may write.
void TF_DigitacaoPedidoDetalhe::bloqueiosDoAgente()
{
    // Agent and customer are fixed once the order exists.
    if (!Inserindo()) {
        Trava(DBEdit1, false, true);
        Trava(b_representante, false);
        Trava(DBEdit4, false, true);
        Trava(B_Cliente, false);
        return;
    }
    // Takes over the read-only state agenteDoUsuario has just set, so that enabling the edit does
    // not lose that decision.
    Trava(DBEdit1, true, !DBEdit1->ReadOnly());
    Trava(DBEdit4, true, true);
    Trava(B_Cliente, true);
    // An agent of another type than "S" or "G" loses the button under filter "E". The same agent
    // under another filter, or a user who is not an agent, has it.
    bool agente = true;
    if (vFiltro_digitacao_pedido == QLatin1String("E") && vRepresentanteDigitando)
        agente = vTipoRepresentante == QLatin1String("S") || vTipoRepresentante == QLatin1String("G");
    Trava(b_representante, agente);
}

// The registry group, the credit panel, the returns note, view-only opening, transfer orders, items and
// the distribution tab.
void TF_DigitacaoPedidoDetalhe::mostraPartes()
{
    // A failure of this check only hides the group. Without the handlers it would end the show
    // sequence here, before the credit panel, the items and the state's locks were set.
    try {
        gbConsultaSefaz->SetVisible(ativaConsultaSEFAZ(Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat()));
    } catch (const EAbort&) {
        gbConsultaSefaz->SetVisible(false);
    } catch (const std::exception&) {
        gbConsultaSefaz->SetVisible(false);
    }
    Lados.Credito().AjustaPainelSituacaoCliente();
    v_codigo_pais_empresa = LeConfiguracao(QStringLiteral("codigo_pais_empresa")).toDouble();
    v_total_itens_nota = LeConfiguracao(QStringLiteral("total_itens_nota")).toDouble();

    // An existing order with a returns note shows the panel and lowers NotaDevolucao_Ok. In the
    // other cases the flag keeps the true that leParametros gave it.
    const bool notaDevolucao = !Inserindo() && !Campo("NOTA_DEVOLUCAO").IsNull();
    pnlNotaDevolucao->SetVisible(notaDevolucao);
    NotaDevolucao_Ok = !notaDevolucao;

    // The origin "CO" has the same effect as the global view-only flag. The exit button is enabled
    // explicitly, so that the user can still leave when saving and adding are off.
    if (pedidos::PedidoSomenteVisualizacao || Lista.Dados.origem == QLatin1String("CO")) {
        B_Sair->SetEnabled(true);
        Novo1->SetEnabled(false);
        Grava1->SetEnabled(false);
        Lados.Itens().SomenteVisualizacaoItens();
    }

    VerificaOrdemTransferencia(Campo("SEQUENCIAL_PEDIDO").AsFloat());
    BloqueiaPedidoTransferencia();
    Lados.Fechamento().AtualizaBotaoFechar();
    vPERMITE_LIBERAR_PRECO_VENDA
        = BuscaCampo(QStringLiteral("KARVO_RH.FUNCIONARIO"), QStringLiteral("NVL(PERMITE_LIBERAR_PRECO_VENDA,0)"),
              QStringLiteral("USERNAME"), {}, UsuarioAtual())
              .toInt()
        == 1;
    Lados.Itens().MostraItens();
    Lados.Itens().AtualizaPrecoMinimoItens();

    // Either flag is enough to open and show the distribution. With both at 0 the distribution
    // side is not called, so an ordinary order can be shown in a form built without it.
    const bool rede = Campo("DISTRIBUICAO_REDE").AsInteger() == 1;
    const bool filho = Campo("DISTRIBUIR_PEDIDO_FILHO").AsInteger() == 1;
    // Looked up by name and allowed to be absent, in which case there is no box to set.
    if (auto* caixa = Find<TCheckBox>(QStringLiteral("ckbDistribuicaoRede")))
        caixa->SetCheckedSilent(rede);
    ckbDistribuirPedidoFilho->SetCheckedSilent(filho);
    if (rede || filho)
        Lados.Distribuicao().AbreDistribuicao();
    tabDistribuicaoRede->SetVisible(rede || filho);
}

// The state's enabling, the freight default, the heights, and the narrower rules that follow them.
void TF_DigitacaoPedidoDetalhe::aplicaEstado()
{
    // Comes first because it sets the controls by the order's situation as a whole. The rules
    // below make exceptions to it, such as the locked species and the open PEDIDO_CLIENTE edit,
    // and running it after them could undo those.
    HabilitaControlesSituacao();
    atualizaCorSituacaoPedido();
    ModalidadeFretePadrao();
    // Read after ModalidadeFretePadrao, so that a default put into the field there is the one
    // shown. The close-up handler is then called by hand, as if the user had made the choice.
    dblkModalidadeFrete->SetKeyValue(Campo("CODIGO_MODALIDADE_FRETE").Value());
    dblkModalidadeFreteCloseUp();
    AjustaAlturaCabecalho();

    Lados.Credito().HabilitaSolicitaCredito();

    if (Lista.Dados.Parametro(QStringLiteral("busca_especie_cobranca_venda")).toInt() == 1) {
        Trava(DBEdit11, false, true);
        Trava(B_EspeciePagamento, false);
    }
    // This edit may stay open on an order whose other controls are locked, because DBEdit12Exit
    // writes its value by a statement of its own and not through the header.
    if (PermiteAlterarPedidoCliente()) {
        DBEdit12->SetReadOnly(false);
        DBEdit12->SetEnabled(true);
    }
    if (Tab_LocalEntrega->Visible())
        PageControl1->SetActivePage(Tab_LocalEntrega);
    PageControl1->SetActivePage(Tab_Produto);

    pnlSituacaoPagamento->SetVisible(Campo("TIPO_ESPECIE_COBRANCA").AsString() == QLatin1String("CT"));
    Lados.Credito().AjustaPainelSituacaoCliente();
    vValidarCotaEstoqueComercial = Campo("UTILIZA_COTA_ESTOQUE").AsInteger() == 1;

    PgC_LocalEntrega->SetActivePage(TbS_Local);
    // The page is hidden first and comes back only when REENTREGA is 1 and the query finds rows,
    // so an earlier showing cannot leave it visible.
    TbS_HistoricoReentrega->SetVisible(false);
    if (Campo("REENTREGA").AsInteger() == 1) {
        // Open on a query that is already open does nothing. Closing it makes BeforeOpen run again
        // for the order now shown.
        Q_HistoricoReentrega.Close();
        Q_HistoricoReentrega.Open();
        if (!Q_HistoricoReentrega.IsEmpty()) {
            TbS_HistoricoReentrega->SetVisible(true);
            View_HistoricoReentrega->SetEnabled(true);
        }
    }
    if (Distribuicao)
        Lados.Distribuicao().HabilitaObservacoesPedidoFilho();
    // Done last and without a condition, so these buttons work even where the situation has locked
    // the rest.
    for (TSpeedButton* b : {btnObsPedido, btnObsCorpoNota, btnObsExpedicao, btnObsFaturamento})
        b->SetEnabled(true);
}

// ---- Leaving the form ----------------------------------------------------------------------------------

bool TF_DigitacaoPedidoDetalhe::podeEscreverAoSair(double pedidoAoAbrir) const
{
    // Tells FormClose and ValidaPreFechamento whether leaving may still change the order. The
    // tests go from cheap to specific, and the header must be known to be open and to have a row
    // before Campo reads from it.
    if (NO_Update || v_gerado_automatico_ordem_transferencia)
        return false;
    TQuery& cab = Cabecalho();
    if (!cab.Active() || cab.IsEmpty())
        return false;
    // After a cancelled insert the current row is another order.
    const double pedido = Campo("SEQUENCIAL_PEDIDO").AsFloat();
    // For example, FormClose notes order 120, the base class cancels the insert and the current
    // row becomes 87: 87 is not 120, so nothing is written to order 87. A current order number of
    // 0 is refused as well.
    if (pedido <= 0 || pedido != pedidoAoAbrir)
        return false;
    const QString condicao = Campo("CONDICAO_PEDIDO").AsString();
    const QString situacao = Campo("SITUACAO").AsString();
    return condicao != QLatin1String("FATURADO") && condicao != QLatin1String("CANCELADO")
        && situacao != QLatin1String("F") && situacao != QLatin1String("C");
}

// Puts the form back to work after a close that did not happen, whether the close query refused or
// raised, or the user cancelled at the save question.
void TF_DigitacaoPedidoDetalhe::saidaRecusada()
{
    // With sair still true, the next check of the minimum would treat an ordinary save as a
    // departure.
    sair = false;
    GravandoPedido = false;
    // The save before the close may have left the header browsing; the form that stays open holds it in edit
    // again, as everything on it expects, so that a second "&Grava" goes through.
    TQuery& cabecalho = Cabecalho();
    // Only a browsing header with a row is touched. One already in edit or insert keeps what the
    // user has typed.
    if (cabecalho.Active() && cabecalho.State() == TDataSetState::dsBrowse && !cabecalho.IsEmpty())
        cabecalho.Edit();
    // What FormClose lifted for the way out goes back to the order's own locks.
    if (!Inserindo()) {
        Trava(DBEdit1, false, true);
        Trava(b_representante, false);
        Trava(DBEdit4, false, true);
        Trava(B_Cliente, false);
    }
}

// Runs once the close query has agreed. The base class may still ask about saving; only after that
// may the closing side write to the order, and only if podeEscreverAoSair permits it.
void TF_DigitacaoPedidoDetalhe::FormClose(TCloseAction& action)
{
    // Noted before the base class runs, since a cancelled insert there changes the current row.
    // The value 0 stands for no row at all and matches no order that may be written.
    const double pedido = Cabecalho().Active() && !Cabecalho().IsEmpty() ? Campo("SEQUENCIAL_PEDIDO").AsFloat() : 0;
    // Already false when ValidaPreFechamento has run to its end, so the user is not asked a second
    // time. The steps after this block run in both cases.
    if (exibeMensagem) {
        TF_DetailGrid5::FormClose(action);
        // Cancel at the save question: the form stays as it was, and nothing more runs.
        if (action == caNone) {
            saidaRecusada();
            return;
        }
    }
    if (podeEscreverAoSair(pedido))
        Lados.Fechamento().AoFecharFormulario();
    const QString origem = Lista.Dados.origem;
    // For the origins "CA" and "BO" the form counts as left even when the close did not come from
    // B_SairClick. Other origins keep the value sair has.
    if (origem == QLatin1String("CA")) {
        sair = true;
        for (TControl* c : std::initializer_list<TControl*>{DBEdit1, b_representante, DBEdit4, B_Cliente})
            c->SetEnabled(true);
    } else if (origem == QLatin1String("BO")) {
        sair = true;
    }
}

void TF_DigitacaoPedidoDetalhe::B_SairClick()
{
    // Posts the observations at once only for a generated child order. For other orders they wait
    // for the save, where GravaObservacoesPedido posts them.
    if (Lista.Dados.Q_Observacoes.State() == TDataSetState::dsEdit
        || Lista.Dados.Q_Observacoes.State() == TDataSetState::dsInsert) {
        // Without the distribution side no order here is a generated child order.
        if (Distribuicao && Lados.Distribuicao().PedidoOrigemDistribuido())
            Lista.Dados.Q_Observacoes.Post();
    }
    // Both flags must be set before the base class's click, which starts the closing: from then on
    // the minimum check reads them to choose its message.
    GravandoPedido = false;
    sair = true;
    TF_DetailGrid5::B_SairClick();
}

// The date is settled first, so that the credit is worked out on the header as it now stands.
void TF_DigitacaoPedidoDetalhe::CheckBox1Click()
{
    HabilitaDataEntrega();
    Lados.Credito().AtualizaCreditoCliente();
}

// Keeps the date edit in step with the box. An unticked box means an order without a delivery
// date, so a date still in the header is cleared as well as greyed out.
void TF_DigitacaoPedidoDetalhe::HabilitaDataEntrega()
{
    edtDataEntrega->SetEnabled(CheckBox1->Checked());
    if (CheckBox1->Checked()) {
        edtDataEntrega->SetColor(clWindow);
        return;
    }
    // A dataset takes a new field value only in edit or insert, hence the Edit. With the date
    // already null neither step runs, so showing an order without a date does not touch the
    // header.
    if (!Campo("DATA_ENTREGA").IsNull()) {
        if (!Editando() && !Inserindo())
            Cabecalho().Edit();
        Campo("DATA_ENTREGA").Clear();
    }
    edtDataEntrega->SetColor(clMenu);
}

// Called through OnCommit. It works only when the flag is false, that is, when the hook was given
// 0.
void TF_DigitacaoPedidoDetalhe::GravaObservacoesPedido(bool flag)
{
    if (flag)
        return;
    if (Lista.Dados.Q_Observacoes.State() == TDataSetState::dsEdit)
        Lista.Dados.Q_Observacoes.Post();
    // The reset follows the recording. If the recording raises, the occurrence stays pending for
    // the next save; once it succeeds, a second save does not record it again.
    if (ocorrenciaPendente_) {
        RegistraOcorrenciaCliente(ocorrenciaPendente_->historico, ocorrenciaPendente_->codigoCliente);
        ocorrenciaPendente_.reset();
    }
}

// Writes PEDIDO_CLIENTE straight to the table when the edit is left, without waiting for a save of
// the header. A null value is not written, so the stored one stays.
void TF_DigitacaoPedidoDetalhe::DBEdit12Exit()
{
    if (!PermiteAlterarPedidoCliente() || Campo("PEDIDO_CLIENTE").IsNull())
        return;
    Consulta update(S(kSqlPedidoCliente));
    update.ParamByName(QStringLiteral("PEDIDO_CLIENTE")).SetAsString(Campo("PEDIDO_CLIENTE").AsString());
    update.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Campo("SEQUENCIAL_PEDIDO").AsFloat());
    update.Executa();
}

// ---- The pre-close check --------------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::ValidaPreFechamento()
{
    // The method ends in one of three ways: an early return with exibeMensagem still true, an
    // Abort that keeps the form open, or a run to the end that sets permiteFechar to true and
    // exibeMensagem to false.
    qtd_item_expedido = 0;
    exibeMensagem = true;
    // The customer has a permitted species of its own, so the agent's minimum does not apply.
    if (especie_pagamento_cliente != 0)
        return;
    const double pedido = Campo("SEQUENCIAL_PEDIDO").AsFloat();
    qtd_item_expedido = Consulta(S(kSqlItensExpedidosSemQuantidade))
                            .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido)
                            .Valor(QStringLiteral("QTD_ITEM_EXPEDIDO"))
                            .toInt();
    Consulta regra(S(kSqlEspecieRepresentante));
    regra.Com(QStringLiteral("ID_ESPECIE_COBRANCA"), Campo("ID_ESPECIE_COBRANCA").Value())
        .Com(QStringLiteral("CODIGO_REPRESENTANTE"), Campo("CODIGO_REPRESENTANTE").Value())
        .Abre();
    const bool temItens = Lados.Itens().TemItens();
    // Goes on with an agent's rule and items, or with any shipped item of quantity 0. Without a
    // rule, an order of three items returns here; if one of them is shipped with quantity 0, it
    // goes on with a minimum of 0.
    if ((regra.IsEmpty() || !temItens) && qtd_item_expedido == 0)
        return;
    const double total = Lados.Itens().ValorTotalGeralPedido();
    const double minimo = regra.IsEmpty() ? 0 : regra.FieldByName(QStringLiteral("PEDIDO_MINIMO")).AsFloat();
    // With a minimum of 500.00 and a total of 320.00 the message is built, but a total of exactly
    // 500.00 passes. One shipped item of quantity 0 also lets the order through, and so does a
    // check made while the order is neither being saved nor closed.
    if (minimo > total && qtd_item_expedido == 0 && (GravandoPedido || FechandoPedido)) {
        const QString texto = QStringLiteral("O Valor do pedido está abaixo do valor mínimo ( ")
            + FormatFloat(QStringLiteral("##,###,##0.00"), minimo) + QStringLiteral(" ) para a Espécie Pagamento ( ")
            + Campo("ID_ESPECIE_COBRANCA").AsString() + QStringLiteral(" )!");
        // The user is still working on the order, so there is nothing to choose. The flags are
        // lowered before Abort because Abort raises and nothing after it runs.
        if (!sair) {
            MessageDlg(texto, mtError, {mbOK});
            GravandoPedido = permiteFechar = FechandoPedido = false;
            Abort();
        }
        // Leaving an order below the minimum takes its items away. An order that may not be written here
        // keeps them, so its user is not offered that choice and simply leaves.
        const bool excluiItens = podeEscreverAoSair(pedido);
        // The question is whether to go on typing, so OK is the answer that stays: it clears sair
        // and aborts the departure. Cancel is the one that leaves, and the items are then deleted
        // below.
        if (excluiItens
            && MessageDlg(texto + QStringLiteral("\rDeseja continuar digitando o pedido?"), mtError, {mbOK, mbCancel})
                == mrOk) {
            GravandoPedido = sair = permiteFechar = FechandoPedido = false;
            Abort();
        }
        // Reached only after Cancel. The query gets its statement here, so it is closed first. The
        // block commits by itself, and no later step can take the deletion back.
        if (excluiItens) {
            Q_ExcluirPedido.Close();
            Q_ExcluirPedido.SQL().SetText(S(kSqlExcluirItens));
            Q_ExcluirPedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
            Q_ExcluirPedido.ExecSQL();
        }
        // The departure goes on, so closing the form is permitted, while the closing of the order
        // itself is given up.
        permiteFechar = true;
        FechandoPedido = false;
    } else {
        // Nothing stands in the way, so pending changes are saved now, unless the user is leaving.
        // The header goes back into edit afterwards, because the open form expects to find it
        // there.
        if ((Editando() || Inserindo()) && !sair) {
            Grava();
            Cabecalho().Edit();
        }
        permiteFechar = true;
    }
    // Tells FormClose to leave out the base class's save question. The early returns above do not
    // get here, so after them the question is still asked.
    exibeMensagem = false;
}

// ---- What the header's events ask ------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::CancelaEdicao()
{
    // The changes are dropped before the close begins, so that the closing steps do not find them
    // still pending.
    Cabecalho().Cancel();
    Close();
}

// Takes the user to the control of a header field. A hidden or disabled control cannot take the
// focus, so each case tests for that, opens the control first or has another place to go.
void TF_DigitacaoPedidoDetalhe::Foca(pedidos::CampoDoCabecalho campo)
{
    using pedidos::CampoDoCabecalho;
    switch (campo) {
    case CampoDoCabecalho::Categoria:
        if (DBEdit3->CanFocus())
            DBEdit3->SetFocus();
        break;
    case CampoDoCabecalho::EquipeVenda:
        // The team's panel is hidden unless the filter is "E". Failing to focus it is harmless, so
        // the error is dropped and does not hide the reason for the call.
        try {
            dbEquipeVenda->SetFocus();
        } catch (const std::exception&) {
        }
        break;
    case CampoDoCabecalho::Agente:
        // On an existing order the agent edit is locked, and the focus goes to the panel around
        // it.
        if (DBEdit1->CanFocus())
            DBEdit1->SetFocus();
        else
            Panel_AgenteCliente->SetFocus();
        break;
    case CampoDoCabecalho::Especie:
        // Enabled first because aplicaEstado may have locked this edit, and a disabled edit takes
        // no focus.
        DBEdit11->SetEnabled(true);
        DBEdit11->SetColor(clWindow);
        DBEdit11->SetFocus();
        break;
    case CampoDoCabecalho::PortoExportacao:
        // The page has to be in front before an edit on it can take the focus.
        PageControl1->SetActivePage(Tab_Exp);
        DBEdit14->SetFocus();
        break;
    case CampoDoCabecalho::NotaDevolucao:
        if (DBNotaDevolucao->CanFocus())
            DBNotaDevolucao->SetFocus();
        break;
    case CampoDoCabecalho::DataEntrega:
        // Here the box is ticked with its click handler, unlike in carregaPedido, so that
        // HabilitaDataEntrega has enabled the date edit by the time CanFocus is asked.
        CheckBox1->SetChecked(true);
        if (edtDataEntrega->CanFocus())
            edtDataEntrega->SetFocus();
        break;
    }
}

// Lifts both kinds of lock on the agent: the one from bloqueiosDoAgente that disables the edit,
// and the read-only one from agenteDoUsuario. Lifting only one could leave an edit that still
// takes no typing.
void TF_DigitacaoPedidoDetalhe::HabilitaAgente()
{
    Trava(DBEdit1, true, true);
    TravaEscrita(DBEdit1, true);
    Trava(b_representante, true);
}

// Tries the agent, then the team and at last the panel, since the order's locks or the filter may
// have closed the first two.
void TF_DigitacaoPedidoDetalhe::FocaAposGravar()
{
    if (DBEdit1->CanFocus())
        DBEdit1->SetFocus();
    else if (dbEquipeVenda->CanFocus())
        dbEquipeVenda->SetFocus();
    else
        Panel_AgenteCliente->SetFocus();
}

void TF_DigitacaoPedidoDetalhe::FormActivate()
{
    TF_DetailGrid5::FormActivate();
    if (Inserindo())
        return;
    // The species of the order must be one the customer (or, without species of its own, the agent) may
    // use. Keyed by the order's customer and agent codes, not the entity codes the edits show.
    constexpr char16_t kSqlEspeciesDoCliente[]
        = uR"(SELECT /*PRG#270*/ COUNT(*) QTDE FROM KARVO_FIN.ESPECIE_COBRANCA_CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE)";
    constexpr char16_t kSqlEspecieDoCliente[] = uR"(SELECT /*PRG#270*/ COUNT(*) QTDE
  FROM KARVO_FIN.ESPECIE_COBRANCA_CLIENTE
 WHERE CODIGO_CLIENTE = :CLIENTE
   AND ID_ESPECIE_COBRANCA = :ESPECIE)";
    constexpr char16_t kSqlEspecieDoAgente[] = uR"(SELECT /*PRG#270*/ COUNT(*) QTDE
  FROM KARVO_FIN.ESPECIE_COBRANCA_REPRES
 WHERE CODIGO_REPRESENTANTE = :REPRESENTANTE
   AND ID_ESPECIE_COBRANCA = :ESPECIE)";
    // Any value but 0 skips the check altogether, before a query is made.
    if (Lista.Dados.Parametro(QStringLiteral("BUSCA_ESPECIE_COBRANCA_VENDA")).toInt() != 0)
        return;
    const QVariant cliente = Campo("CODIGO_CLIENTE").Value();
    const QVariant especie = Campo("ID_ESPECIE_COBRANCA").Value();
    // One species of the customer's own is enough to put the agent's list out of play. If the
    // customer has two and the order uses a third, the order is refused even when the agent may
    // use that third one.
    const bool proprias = Consulta(S(kSqlEspeciesDoCliente))
                              .Com(QStringLiteral("CLIENTE"), cliente)
                              .Valor(QStringLiteral("QTDE"))
                              .toInt()
        > 0;
    const bool autorizada = proprias ? Consulta(S(kSqlEspecieDoCliente))
                                           .Com(QStringLiteral("CLIENTE"), cliente)
                                           .Com(QStringLiteral("ESPECIE"), especie)
                                           .Valor(QStringLiteral("QTDE"))
                                           .toInt()
            > 0
                                     : Consulta(S(kSqlEspecieDoAgente))
                                           .Com(QStringLiteral("REPRESENTANTE"), Campo("CODIGO_REPRESENTANTE").Value())
                                           .Com(QStringLiteral("ESPECIE"), especie)
                                           .Valor(QStringLiteral("QTDE"))
                                           .toInt()
            > 0;
    if (autorizada)
        return;
    MessageDlg(QStringLiteral("Essa Espécie Cobrança não é autorizada para este Cliente!"), mtError, {mbOK});
    // Unlocked before the focus is set, since the edit may have been disabled at show, and the
    // button with it, so that another species can be chosen at once. Abort then ends the
    // activation without a second message.
    DBEdit11->SetEnabled(true);
    DBEdit11->SetColor(Qt::white);
    DBEdit11->SetFocus();
    B_EspeciePagamento->SetEnabled(true);
    Abort();
}

} // namespace karvo

// The customer side's wiring to the form, and what its field handlers share.
#include "orders/detail/cliente/cliente_pedido.h"

#include "orders/detail/cores.h"
#include "orders/detail/detalhe.h"
#include "orders/list/digitacao_pedido.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo::pedidos {
namespace {

// The category query of the form, which the credit and item sides read too.
constexpr char16_t kSqlEntidade[] = u"SELECT /*PRG#270*/ ID_ENTIDADE FROM KARVO_VEN.ENTIDADE "
                                    u"WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE";

// The parameter name must stay the same as the one DBEdit3Exit binds. A column removed here
// disappears for whoever reads Q_Categoria on the form.
constexpr char16_t kSqlCategoria[] = uR"(SELECT /*PRG#270*/ BLOQUEIO_POR_LIMITE, NECESSITA_APROVACAO, SUB_OPERACAO,
       GERAR_NOTA_REMESSA, INFORMAR_QTDE_AUX_MOV_ESTOQUE, UTILIZA_COTA_ESTOQUE, PERMITE_DISTRIBUIR_PEDIDO
  FROM KARVO_VEN.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO)";

// F3 on a code edit clicks its search button, when the button is enabled.
TKeyEvent F3Clica(TSpeedButton* botao)
{
    // The button's state is read at each key press, so F3 does nothing on a field that trava has
    // locked. The handler holds a plain pointer, so it must not be called after the button is
    // gone.
    return [botao](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3 && botao->Enabled())
            botao->Click();
    };
}

} // namespace

// Keeps a reference to the form, which must outlive this object. The query texts are set before
// the events are connected, so no handler can open a query that has no text.
ClienteDoPedido::ClienteDoPedido(TF_DigitacaoPedidoDetalhe& form)
    : f_(form)
{
    f_.Q_Entidade.SQL().SetText(QString::fromUtf16(kSqlEntidade));
    f_.Q_Categoria.SQL().SetText(QString::fromUtf16(kSqlCategoria));
    ligaEventos();
}

ClienteDoPedido::~ClienteDoPedido()
{
    // The handlers hold this pointer, so they are removed before the object goes; an exit fired
    // later by the form would otherwise call into a destroyed object.
    desligaEventos();
}

void ClienteDoPedido::desligaEventos()
{
    // These two lists must match ligaEventos: a control connected there and left out here would
    // keep a handler to a destroyed object.
    for (TSpeedButton* b : {f_.B_Cliente, f_.B_Categoria, f_.B_TabelaPreco, f_.B_CondicaoPagamento,
             f_.B_EspeciePagamento, f_.b_representante, f_.b_EquipeVenda, f_.b_porto, f_.SpeedButton4, f_.b_nota_dev})
        b->OnClick = nullptr;
    for (TDBEdit* e : {f_.DBEdit4, f_.DBEdit3, f_.DBEdit5, f_.DBEdit6, f_.DBEdit11, f_.DBEdit1, f_.dbEquipeVenda,
             f_.DBEdit14, f_.DBEdit15, f_.DBNotaDevolucao}) {
        e->OnExit = nullptr;
        e->OnKeyDown = nullptr;
    }
}

void ClienteDoPedido::ligaEventos()
{
    f_.B_Cliente->OnClick = [this] { B_ClienteClick(); };
    f_.DBEdit4->OnExit = [this] { DBEdit4Exit(); };
    // This edit has a key handler of its own because it also answers Escape; the other code edits
    // take just F3.
    f_.DBEdit4->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) { DBEdit4KeyDown(key); };

    f_.B_Categoria->OnClick = [this] { B_CategoriaClick(); };
    f_.DBEdit3->OnExit = [this] { DBEdit3Exit(); };
    f_.DBEdit3->OnKeyDown = F3Clica(f_.B_Categoria);
    f_.B_TabelaPreco->OnClick = [this] { B_TabelaPrecoClick(); };
    f_.DBEdit5->OnExit = [this] { DBEdit5Exit(); };
    f_.DBEdit5->OnKeyDown = F3Clica(f_.B_TabelaPreco);
    f_.B_CondicaoPagamento->OnClick = [this] { B_CondicaoPagamentoClick(); };
    f_.DBEdit6->OnExit = [this] { DBEdit6Exit(); };
    f_.DBEdit6->OnKeyDown = F3Clica(f_.B_CondicaoPagamento);
    f_.B_EspeciePagamento->OnClick = [this] { B_EspeciePagamentoClick(); };
    f_.DBEdit11->OnExit = [this] { DBEdit11Exit(); };
    f_.DBEdit11->OnKeyDown = F3Clica(f_.B_EspeciePagamento);

    f_.b_representante->OnClick = [this] { b_representanteClick(); };
    f_.DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    f_.DBEdit1->OnKeyDown = F3Clica(f_.b_representante);
    f_.b_EquipeVenda->OnClick = [this] { b_EquipeVendaClick(); };
    f_.dbEquipeVenda->OnExit = [this] { dbEquipeVendaExit(); };
    f_.dbEquipeVenda->OnKeyDown = F3Clica(f_.b_EquipeVenda);

    f_.b_porto->OnClick = [this] { b_portoClick(); };
    f_.DBEdit14->OnExit = [this] { DBEdit14Exit(); };
    f_.DBEdit14->OnKeyDown = F3Clica(f_.b_porto);
    f_.SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    f_.DBEdit15->OnExit = [this] { DBEdit15Exit(); };
    f_.DBEdit15->OnKeyDown = F3Clica(f_.SpeedButton4);
    f_.b_nota_dev->OnClick = [this] { b_nota_devClick(); };
    f_.DBNotaDevolucao->OnExit = [this] { DBNotaDevolucaoExit(); };
    f_.DBNotaDevolucao->OnKeyDown = F3Clica(f_.b_nota_dev);
}

TField& ClienteDoPedido::campo(const char* nome) const
{
    return f_.Campo(nome);
}

// The handlers test this before they clear header fields, so that looking at an order without
// editing it writes nothing.
bool ClienteDoPedido::emEdicao() const
{
    return f_.Editando() || f_.Inserindo();
}

// The test covers the whole header record, not the field being left. Once anything in the header
// has changed, leaving an untouched field runs its checks again.
bool ClienteDoPedido::alterado() const
{
    return RegistroAlterado(&f_.Cabecalho());
}

bool ClienteDoPedido::modoRegiao() const
{
    // Any other filter value gives the plain agent mode, where regions do not limit the customer.
    return f_.vFiltro_digitacao_pedido == QLatin1String("R");
}

regras::FiltroCategoria ClienteDoPedido::filtroCategoria() const
{
    switch (f_.vFiltroCategoriaVenda) {
    case 1:
        return regras::FiltroCategoria::DoCliente;
    case 2:
        return regras::FiltroCategoria::AgenteECliente;
    case 3:
        return regras::FiltroCategoria::ClienteEAgente;
    // 0 and any value outside 1 to 3 fall back to the agent's categories.
    default:
        return regras::FiltroCategoria::DoAgente;
    }
}

// This is the company selected in the list window, which can differ from the CODIGO_EMPRESA of the
// order itself.
double ClienteDoPedido::empresaDaLista() const
{
    return f_.Lista.Dados.Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
}

regras::EscopoTabela ClienteDoPedido::escopoTabela() const
{
    return {f_.Lista.Dados.Parametro(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).toInt() == 1, empresaDaLista()};
}

// Copies the flags as they stand at the moment of the call, so a handler must set its own flag
// before it asks what is pending.
regras::Completude ClienteDoPedido::completude() const
{
    regras::Completude c;
    c.agente = f_.Agente_OK;
    c.cliente = f_.Cliente_OK;
    c.secao = f_.Secao_OK;
    c.categoria = f_.Categoria_OK;
    c.tabelaPreco = f_.TabelaPreco_OK;
    c.condicao = f_.CondicaoPagamento_OK;
    c.especie = f_.EspeciePagamento_OK;
    c.notaDevolucao = f_.NotaDevolucao_Ok;
    c.dataEntrega = f_.DataEntrega_OK;
    c.quantidadePrevista = f_.QuantidadePrevista_OK;
    return c;
}

// Never returns, because Abort raises EAbort. Callers rely on that: defineRegiao uses the region
// right after refusing an empty one. The focus moves before the exception, and stays where it is
// when no control is given.
void ClienteDoPedido::recusa(int tipo, const QString& texto, TControl* foco)
{
    MessageDlg(texto, static_cast<TMsgDlgType>(tipo), {mbOK});
    if (foco)
        foco->SetFocus();
    Abort();
}

// The edit and its search button are locked together, and the menu colour marks the locked edit.
// The read-only flag set by the species steps is separate and is not changed here.
void ClienteDoPedido::trava(TControl& edit, TControl& botao, bool travado)
{
    edit.SetEnabled(!travado);
    edit.SetColor(travado ? clMenu : clWindow);
    botao.SetEnabled(!travado);
}

// Opens the first item only on an order being inserted, with nothing pending. exigeSecao says
// whether a missing commercial section counts as pending.
void ClienteDoPedido::PrimeiroItemAutomatico(bool exigeSecao)
{
    if (!f_.Inserindo() || regras::PrimeiraPendencia(completude(), exigeSecao) != regras::Pendencia::Nenhuma)
        return;
    // Only the first item opens by itself: an exit after the clerk added it (the focus leaving a field whose
    // search already ran its exit) does not open another.
    if (f_.Lados.Itens().TemItens())
        return;
    f_.Lados.Itens().B_AdicionaClick();
}

void ClienteDoPedido::chaveNegociada(const QString& tipoQtdeNegociada, int variacaoUnidadeVendida)
{
    f_.Lista.Dados.vExibirQtdeNegociadaMixProduto
        = tipoQtdeNegociada == QLatin1String("P") && variacaoUnidadeVendida == 1;
    f_.Lista.Dados.vQtdeNegociadaPorItem = tipoQtdeNegociada == QLatin1String("I") && variacaoUnidadeVendida == 1;
    // The item side shows its "Nº Itens" and "Preço Mínimo" columns by the header's unit variation.
    f_.Lados.Itens().MostraItens();
}

// Only the panel is adjusted here. The starting status text of a card payment is written by
// DBEdit11Exit.
void ClienteDoPedido::mostraPagamentoCartao()
{
    f_.pnlSituacaoPagamento->SetVisible(campo("TIPO_ESPECIE_COBRANCA").AsString() == QLatin1String("CT"));
    f_.Lados.Credito().AjustaPainelSituacaoCliente();
}

} // namespace karvo::pedidos

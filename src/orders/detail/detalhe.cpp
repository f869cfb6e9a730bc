// The order detail form: construction, the owners, and what the header's events ask of the form.
#include "orders/detail/detalhe.h"

#include "orders/detail/cores.h"
#include "orders/list/digitacao_pedido.h"
#include "platform/values/errors.h"

namespace karvo {

namespace {

// The company's credit-analysis switch and the user's right to ask for credit there.
constexpr char16_t kSqlValidaBotaoSolicitaCredito[] = uR"(SELECT /*PRG#270*/ NVL(P.ATIVAR_CONTROLE_ANALI_CREDITO, 0)
       ATIVAR_CONTROLE_ANALI_CREDITO,
       NVL((SELECT MAX(A.SOLICITAR_CREDITO) FROM KARVO_VEN.PERMISSAO_ANALISE_CREDITO A
             WHERE A.USUARIO = USER AND A.CODIGO_EMPRESA = P.CODIGO_EMPRESA), 0) SOLICITAR_CREDITO
  FROM KARVO_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The form as the header's dataset events see it.
class EditorDoDetalhe final : public pedidos::EditorDoCabecalho {
public:
    // Only binds the reference. The form creates this object in its own initialiser list, before
    // its widgets and owners exist, so nothing may be read through f_ here.
    explicit EditorDoDetalhe(TF_DigitacaoPedidoDetalhe& f)
        : f_(f)
    {
    }
    // These answers are read from the widgets at each call, with no copy kept, so a header rule
    // sees the form as it stands at that moment.
    bool NumeroReservadoVisivel() const override { return f_.pnlNumeroReservado->Visible(); }
    bool NotaDevolucaoVisivel() const override { return f_.pnlNotaDevolucao->Visible(); }
    bool AbaExportacaoVisivel() const override { return f_.Tab_Exp->Visible(); }
    bool TabelaPrecoHabilitada() const override { return f_.DBEdit5->Enabled(); }
    bool DataEntregaMarcada() const override { return f_.CheckBox1->Checked(); }
    QVariant LocalEntregaEscolhido() const override { return f_.DBLookupComboBox2->KeyValue(); }
    double PromocionalAte() const override { return f_.promocional_ate; }
    double EspecialAte() const override { return f_.especial_ate; }
    double FinanceiroAte() const override { return f_.financeiro_ate; }
    int EspeciePagamentoCliente() const override { return f_.especie_pagamento_cliente; }
    bool ModificaItem() const override { return f_.modifica_item; }
    bool GravandoPedido() const override { return f_.GravandoPedido; }
    // Lados is filled by the assembly step, so this and the two limit checks can answer only after
    // it has run; the form registers this editor at the very end of its constructor.
    bool TemItens() const override { return f_.Lados.Itens().TemItens(); }
    bool UltrapassouLimiteCredito(double valor, bool mostraMensagem) override
    {
        return f_.Lados.Credito().UltrapassouLimiteCredito(valor, mostraMensagem);
    }
    bool UltrapassouLimitePedido(double valor) override { return f_.Lados.Credito().UltrapassouLimitePedido(valor); }
    bool AtivaConsultaSEFAZ(double categoria) override { return f_.ativaConsultaSEFAZ(categoria); }
    void Cancela() override { f_.CancelaEdicao(); }
    void Foca(pedidos::CampoDoCabecalho campo) override { f_.Foca(campo); }
    void SetCategoriaOK(bool ok) override { f_.Categoria_OK = ok; }
    void MostraSituacaoSefaz(const QString& texto, bool habilitaLiberacao) override
    {
        f_.txtSituacaoConsultaSefaz->SetCaption(texto);
        f_.btnHabilitaPedido->SetEnabled(habilitaLiberacao);
    }
    void MostraSituacaoRemessa(bool visivel) override
    {
        f_.tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(visivel);
    }
    void HabilitaAgente() override { f_.HabilitaAgente(); }
    // After this call TabelaPrecoHabilitada answers false, because it reads the same edit's
    // enabled state. The controls are set directly, without recording a lock through Trava.
    void TravaTabelaPreco() override
    {
        f_.DBEdit5->SetEnabled(false);
        f_.DBEdit5->SetColor(clMenu);
        f_.B_TabelaPreco->SetEnabled(false);
    }
    void FocaAposGravar() override { f_.FocaAposGravar(); }

private:
    TF_DigitacaoPedidoDetalhe& f_;
};

} // namespace

// The form keeps references to the list and its data source, so the list must outlive it.
TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe(TF_DigitacaoPedido& lista, QWidget* owner, Montagem montagem)
    : TF_DetailGrid5(owner, QStringLiteral("F_DigitacaoPedidoDetalhe"))
    , Lista(lista)
    , DS_MainTable(lista.DS_MainTable)
    , editor_(std::make_unique<EditorDoDetalhe>(*this))
{
    Q_ValidaBotaoSolicitaCredito.SQL().SetText(QString::fromUtf16(kSqlValidaBotaoSolicitaCredito));
    // The widget members are plain pointers with no initial value, so the screen must be built
    // before the assembly creates owners that reach widgets by name.
    montaTela();
    montagem(*this);
    // If this raises, the destructor does not run for the half-built form. The list's Editor has
    // not been set yet, so it is not left pointing at a destroyed object.
    Lados.ExigeTodos();
    ajustaAbas();
    ligaEventos();
    FormCreate();
    // The header's events ask the form from now on: a new header's defaults run before the form shows.
    Lista.Dados.Editor = editor_.get();
}

// Teardown first cuts the list's way into the form, then runs FormDestroy while the owners are
// still alive, and frees the owners last.
TF_DigitacaoPedidoDetalhe::~TF_DigitacaoPedidoDetalhe()
{
    // Clears the pointer only when it is still this form's editor, so another one registered
    // meanwhile stays in place.
    if (Lista.Dados.Editor == editor_.get())
        Lista.Dados.Editor = nullptr;
    FormDestroy();
    // The owners go first: they hold handlers on widgets and datasets that the form still owns.
    Lados = {};
    // The owners go in reverse order of declaration, after Lados has dropped its links to them.
    // Left to automatic member destruction, the form's queries, declared after the owners, would
    // be destroyed before them.
    Liberacao.reset();
    Distribuicao.reset();
    Itens.reset();
    Fechamento.reset();
    Credito.reset();
    Cliente.reset();
}

TQuery& TF_DigitacaoPedidoDetalhe::Cabecalho() const
{
    return Lista.MainTable;
}

TField& TF_DigitacaoPedidoDetalhe::Campo(const char* nome) const
{
    return Lista.MainTable.FieldByName(QString::fromLatin1(nome));
}

bool TF_DigitacaoPedidoDetalhe::Inserindo() const
{
    // False while browsing as well as while editing, so a false answer here does not mean that
    // Editando is true.
    return Lista.MainTable.State() == TDataSetState::dsInsert;
}

bool TF_DigitacaoPedidoDetalhe::Editando() const
{
    return Lista.MainTable.State() == TDataSetState::dsEdit;
}

QVariant TF_DigitacaoPedidoDetalhe::Pesquisa(
    const QString& sql, int resultado, int coluna, int operador, const ValoresPesquisa& valores)
{
    // Stays empty when the shared search dialog exists. Otherwise it owns a temporary dialog,
    // which lives until the result has been returned and is then freed.
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    TF_PesquisaGlobal5* pesquisa = F_PesquisaGlobal5;
    if (!pesquisa) {
        propria = std::make_unique<TF_PesquisaGlobal5>(this);
        pesquisa = propria.get();
    }
    return pesquisa->Open(sql, resultado, coluna, operador, pgWordSearch, QString(), valores);
}

} // namespace karvo

/*
 * Puts orders on a loading list, takes them off and starts the dispatch, on top of the grids and
 * steps of TDialogoRomaneio. An add splits the chosen rows into Marchant and other orders, applies
 * the Marchant rule, opens a list if none is open, gives the orders their places and lets the
 * base's IncluiPedidos check and write them one by one. A removal goes through the base's clause,
 * then renumbers what is left or deletes the empty list. The steps hand data on through members
 * (sequencial_romaneio, clausula_in, ordem_carregamento, posicoesDoLote_), so their order matters.
 * Refusals end in Abort, which skips the rest of the click.
 */
#include "loading/lists/adiciona_pedido_romaneio.h"

#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo {

TF_AdicionaPedidoRomaneio* F_AdicionaPedidoRomaneio = nullptr;

namespace {

const QString kSelecione
    = QStringLiteral("Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !");
const QString kMarchantUmPorRomaneio
    = QStringLiteral(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! ");

// The text is expected as SeparaMarchant builds it, each key followed by ", ": keys 10 and 12
// arrive as "10, 12, ", which is why the closing words start without a space.
void AvisaMarchantExcluidos(const QString& pedidos)
{
    MessageDlg(QStringLiteral(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant! Os "
                              "pedidos: ")
            + pedidos + QStringLiteral("não serão incluidos no romaneio!"),
        mtInformation, {mbOK});
}

} // namespace

TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio(ContextoRomaneio& lista, QWidget* owner)
    : TDialogoRomaneio(lista, romaneio::Dialogo::Romaneio, owner, QStringLiteral("F_AdicionaPedidoRomaneio"))
{
    SetCaption(QStringLiteral("Adiciona Pedido ao Romaneio"));
    // The check box exists only because the base was built with Dialogo::Romaneio; in the other
    // dialog this pointer is not set.
    chkMeusPedidos->OnClick = [this] { chkMeusPedidosClick(); };
    Q_Pedidos.BeforeOpen = [this](TDataSet&) { Q_PedidosBeforeOpen(); };
    OnCloseQuery = [this](bool& pode) { FormClose(pode); };
    FormCreate();
}

TF_AdicionaPedidoRomaneio::~TF_AdicionaPedidoRomaneio()
{
    // The global is cleared only if it still points here, so destroying one dialog does not drop
    // the pointer to another.
    if (F_AdicionaPedidoRomaneio == this)
        F_AdicionaPedidoRomaneio = nullptr;
}

void TF_AdicionaPedidoRomaneio::FormCreate()
{
    TF_Single_Form5::FormCreate();
    setWindowState(Qt::WindowMaximized);
}

void TF_AdicionaPedidoRomaneio::Q_PedidosBeforeOpen()
{
    // Bound at each opening, so a re-read by AtualizaPedidos follows the check box too. A
    // statement without this parameter is left alone.
    if (TParam* p = Q_Pedidos.Params().FindParam(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO")))
        p->SetAsInteger(chkMeusPedidos->Checked() ? 1 : 0);
}

void TF_AdicionaPedidoRomaneio::chkMeusPedidosClick()
{
    Q_Pedidos.Close();
    // The text is replaced before ParametrosPedidos, which binds only what the statement in use
    // has. The team or region form that FormShow settled on is kept.
    Q_Pedidos.SQL().SetText(sqlDisponiveis(FIsRegiao, false));
    ParametrosPedidos();
    Q_Pedidos.Open();
    HabilitaBotaoRomaneio();
}

void TF_AdicionaPedidoRomaneio::FormClose(bool& podeFechar)
{
    // An empty list leaves podeFechar as the caller set it. Otherwise "no" is not a way back to
    // the dialog: it takes the orders off the list and closes.
    if (romaneioVazio())
        return;
    // The chosen action may stop; the dialog then stays open with the list as it was.
    podeFechar = false;
    if (MessageDlg(QStringLiteral("Deseja enviar o romaneio gerado para expedição ?"), mtConfirmation, {mbYes, mbNo})
        == mrYes)
        b_EnviarClick();
    else
        b_Remove_TodosClick();
    podeFechar = true;
}

void TF_AdicionaPedidoRomaneio::regraMarchantSemRomaneio(const Escolha& e)
{
    // One Marchant order alone passes and gets the list to itself. Two with nothing else are
    // refused; two together with one ordinary order bring only the notice, and the ordinary order
    // goes on.
    if (e.marchant.size() > 1 && e.outros.empty()) {
        MessageDlg(kMarchantUmPorRomaneio, mtError, {mbOK});
        Abort();
    }
    if (!e.marchant.empty() && !e.outros.empty())
        AvisaMarchantExcluidos(e.textoMarchant);
}

void TF_AdicionaPedidoRomaneio::regraMarchantRomaneioAberto(const Escolha& e)
{
    // A list that already holds a Marchant order refuses the add before the choice itself is
    // looked at.
    if (Q_Pedido_Romaneio.FieldByName(QStringLiteral("MARCHANT")).AsFloat() > 0) {
        MessageDlg(QStringLiteral("O Romaneio já possui um representante Marchant. Crie um novo Romaneio!! "),
            mtInformation, {mbOK});
        Abort();
    }
    if (!e.marchant.empty()) {
        AvisaMarchantExcluidos(e.textoMarchant);
        // A choice made up only of Marchant orders has nothing left to add, so the action ends
        // after the notice.
        if (e.outros.empty())
            Abort();
    }
}

void TF_AdicionaPedidoRomaneio::montaLote(const std::vector<double>& lote)
{
    // The caller must have set ordem_carregamento to the list's highest place. With 4 there and
    // keys 31 and 57, the orders get 5 and 6 and the counter ends at 6. clausula_in is appended
    // to, not reset, so the caller empties it first.
    sequencialPedidosIncluir.clear();
    posicoesDoLote_.clear();
    for (double chave : lote) {
        // Given with the inclusion, so that an order the checks skip keeps its place as it was, and an order
        // included before a failure already stands where the renumbering after it would put it.
        posicoesDoLote_[static_cast<qint64>(chave)] = ordem_carregamento + 1;
        clausula_in += (clausula_in.isEmpty() ? QString() : QStringLiteral(",")) + TextoChave(chave);
        sequencialPedidosIncluir.push_back(chave);
        ++ordem_carregamento;
    }
    count = static_cast<int>(lote.size());
}

void TF_AdicionaPedidoRomaneio::IncluiPedidosRomaneio(
    int quantos, const std::vector<double>& pedidos, const QString&, const QString& chaveRomaneio)
{
    // The places come from posicoesDoLote_, which must be filled before this call; an order
    // missing there is passed on without a place. The count is capped at the number of keys, so a
    // larger one cannot run past the end.
    sequencial_romaneio = chaveRomaneio;
    IncluiPedidos(
        std::vector<double>(pedidos.begin(), pedidos.begin() + std::min<std::size_t>(quantos, pedidos.size())),
        std::nullopt, posicoesDoLote_);
    posicoesDoLote_.clear();
}

void TF_AdicionaPedidoRomaneio::concluiInclusao()
{
    // Rebuilt from what the list now holds, not from the batch: orders the checks skipped drop out
    // and those included earlier come in.
    clausula_in.clear();
    for (double chave : PedidosDoRomaneio())
        clausula_in += (clausula_in.isEmpty() ? QString() : QStringLiteral(",")) + TextoChave(chave);
    PesaRomaneio();
    B_Sair->SetEnabled(false);
    b_enviar->SetEnabled(true);
    AtualizaRomaneio();
}

void TF_AdicionaPedidoRomaneio::b_AdicionaClick()
{
    clausula_in.clear();
    const std::vector<int> selecionadas = DBGrid1->view()->selectedRows();
    if (selecionadas.empty()) {
        MessageDlg(kSelecione, mtError, {mbOK});
        Abort();
    }
    // The current row stays the opening order: the choice is read without moving it.
    const Escolha e = SeparaMarchant(selecionadas);

    if (!romaneioAberto()) {
        ordem = 1;
        sequencial_romaneio.clear();
        codigo_empresa = 0;
        // The rule runs before CriaRomaneio, so a refused choice does not leave a new, empty list
        // in the database.
        regraMarchantSemRomaneio(e);
        CriaRomaneio();
        MostraRomaneioAberto();
        // From here a list exists. The steps run inside NoRomaneioAberto so that a failure halfway
        // still leaves it on the screen, ready for another try.
        NoRomaneioAberto([&] {
            // CriaRomaneio may have returned with an existing list picked in the chooser, so the
            // highest place is asked for instead of being taken as 0.
            ordem_carregamento = sql_.MaiorOrdemCarregamento(sequencial_romaneio);
            // front() is valid here: the selection was not empty, and without other orders the
            // rule let exactly one Marchant order through.
            montaLote(e.outros.empty() ? std::vector<double>{e.marchant.front()} : e.outros);
            IncluiPedidosRomaneio(count, sequencialPedidosIncluir, clausula_in, sequencial_romaneio);
            AtualizaPedidos();
            AtualizaRomaneio();
            // With existe_romaneio set, the places written at the inclusion stand; otherwise they
            // are replaced by the query's POSICAO.
            if (!existe_romaneio)
                RenumeraPorPosicao();
        });
    } else {
        regraMarchantRomaneioAberto(e);
        ordem_carregamento = sql_.MaiorOrdemCarregamento(sequencial_romaneio);
        clausula_in.clear();
        montaLote(e.outros);
        IncluiPedidosRomaneio(count, sequencialPedidosIncluir, clausula_in, sequencial_romaneio);
        AtualizaPedidos();
        AtualizaRomaneio();
        if (!existe_romaneio) {
            RenumeraDoTopo();
            Q_Pedido_Romaneio.Last();
        }
    }
    concluiInclusao();
}

void TF_AdicionaPedidoRomaneio::b_Adiciona_TodosClick()
{
    clausula_in.clear();
    // Read again first, so that row numbers 0 to n - 1 belong to the orders available now. With
    // none left the click ends before a list is created.
    AtualizaPedidos();
    const int n = Q_Pedidos.RecordCount();
    if (n == 0)
        return;
    std::vector<int> todas(n);
    for (int i = 0; i < n; ++i)
        todas[i] = i;
    const Escolha e = SeparaMarchant(todas);
    // CriaRomaneio takes company, freight and date from the current row, so the first order
    // becomes the opening order.
    Q_Pedidos.First();

    if (!romaneioAberto()) {
        regraMarchantSemRomaneio(e);
        codigo_empresa = 0;
        sequencial_romaneio.clear();
        CriaRomaneio();
        MostraRomaneioAberto();
        NoRomaneioAberto([&] {
            ordem_carregamento = sql_.MaiorOrdemCarregamento(sequencial_romaneio);
            const std::vector<double> lote = e.outros.empty() ? std::vector<double>{e.marchant.front()} : e.outros;
            sequencialPedidosIncluir.clear();
            posicoesDoLote_.clear();
            int i = 0;
            for (double chave : lote) {
                clausula_in += (clausula_in.isEmpty() ? QString() : QStringLiteral(",")) + TextoChave(chave);
                sequencialPedidosIncluir.push_back(chave);
                // The counter stays at the highest place while i runs: with 0 as the highest, the
                // third order gets 3.
                posicoesDoLote_[static_cast<qint64>(chave)] = ordem_carregamento + ++i;
            }
            count = static_cast<int>(lote.size());
            IncluiPedidosRomaneio(count, sequencialPedidosIncluir, clausula_in, sequencial_romaneio);
            AtualizaPedidos();
            AtualizaRomaneio();
            if (!existe_romaneio)
                RenumeraPorPosicao();
        });
    } else {
        regraMarchantRomaneioAberto(e);
        ordem_carregamento = sql_.MaiorOrdemCarregamento(sequencial_romaneio);
        clausula_in.clear();
        // Each order goes through the production and customer checks, into this list, after its last order.
        for (double chave : e.outros) {
            // The list is read again for each order because the next place is taken from its last
            // row. If that row holds 7, the order gets 8; on an empty list it gets 1.
            AtualizaRomaneio();
            int posicao = ordem_carregamento + 1;
            if (!existe_romaneio) {
                const int ultima = Q_Pedido_Romaneio.RecordCount() - 1;
                posicao = (ultima >= 0 ? ValorRomaneio(ultima, QStringLiteral("ORDEM_CARREGAMENTO")).toInt() : 0) + 1;
            }
            IncluiPedidos({chave}, posicao);
            ++ordem_carregamento;
        }
        AtualizaPedidos();
        AtualizaRomaneio();
    }
    PesaRomaneio();
    B_Sair->SetEnabled(false);
    b_enviar->SetEnabled(true);
}

void TF_AdicionaPedidoRomaneio::recusaComItensExpedidos()
{
    // The first row's QDTE_EXPEDIDO speaks for the whole list here; one expedited item is enough
    // to refuse the removal.
    if (romaneioVazio() || ValorRomaneio(0, QStringLiteral("QDTE_EXPEDIDO")).toDouble() <= 0)
        return;
    MessageDlg(
        QStringLiteral("Operação não Permitida! O Romaneio possui pedidos com itens expedidos!"), mtError, {mbOK});
    Abort();
}

void TF_AdicionaPedidoRomaneio::b_RemoveClick()
{
    sequencial_pedido = 0;
    LimpaClausulaIn(0);
    const std::vector<int> selecionadas
        = Q_Pedido_Romaneio.Active() ? DBGrid2->view()->selectedRows() : std::vector<int>{};
    if (selecionadas.empty()) {
        MessageDlg(kSelecione, mtError, {mbOK});
        Abort();
    }
    recusaComItensExpedidos();
    // PedidosParaRetirar finishes before the loop starts, so an invoiced order among the rows
    // stops the click before a key is entered.
    for (double chave : PedidosParaRetirar(selecionadas))
        InsereClausulaIn(0, chave);
    sql_.RemovePedidosDaClausula();
    NoRomaneioAberto([this] {
        AtualizaPedidos();
        AtualizaRomaneio();
        if (!romaneioVazio()) {
            clausula_in.clear();
            for (double chave : PedidosDoRomaneio())
                clausula_in += (clausula_in.isEmpty() ? QString() : QStringLiteral(",")) + TextoChave(chave);
            PesaRomaneio();
            AtualizaPedidos();
            AtualizaRomaneio();
            // Closes the gaps left by the removed orders: places 1, 2 and 4 become 1, 2 and 3.
            RenumeraDoTopo();
        } else {
            sql_.ExcluiRomaneioVazio(sequencial_romaneio);
            SemRomaneio();
        }
        LimpaClausulaIn(0);
    });
}

void TF_AdicionaPedidoRomaneio::b_Remove_TodosClick()
{
    LimpaClausulaIn(0);
    recusaComItensExpedidos();
    std::vector<int> todas;
    if (Q_Pedido_Romaneio.Active()) {
        Q_Pedido_Romaneio.DisableControls();
        DBGrid2->view()->selectAll();
        Q_Pedido_Romaneio.EnableControls();
        todas = DBGrid2->view()->selectedRows();
    }
    for (double chave : PedidosParaRetirar(todas))
        InsereClausulaIn(0, chave);
    sql_.RemovePedidosDaClausula();
    AtualizaPedidos();
    AtualizaRomaneio();
    // The list is deleted only if it is really empty after the re-read; the dialog lets go of it
    // either way.
    if (romaneioVazio())
        sql_.ExcluiRomaneioVazio(sequencial_romaneio);
    SemRomaneio();
    LimpaClausulaIn(0);
}

void TF_AdicionaPedidoRomaneio::b_EnviarClick()
{
    // The registry check runs only if the company's setting asks for it, and the load order may be
    // reversed on sending.
    EnviaParaExpedicao(false, true);
}

} // namespace karvo

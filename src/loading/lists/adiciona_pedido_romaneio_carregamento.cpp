/*
 * Adds orders to and removes them from a list whose load position may be shared. Adding to a new
 * list, or adding selected rows, runs through adiciona and incluiNoRomaneio; adding everything to
 * an open list goes order by order. Both ways meet in IncluiPedidosRomaneio, which checks the cost
 * object before the base writes an order. Both removals meet in retira, and the empty list is then
 * deleted. Callers reset count and clausula_in before adding, since incluiNoRomaneio only adds to
 * them.
 */
#include "loading/lists/adiciona_pedido_romaneio_carregamento.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"

namespace karvo {

TF_AdicionaPedidoRomaneioCarregamento* F_AdicionaPedidoRomaneioCarregamento = nullptr;

namespace {

const QString kSelecione
    = QStringLiteral("Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !");
const QString kMarchantUmPorRomaneio
    = QStringLiteral(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! ");

} // namespace

TF_AdicionaPedidoRomaneioCarregamento::TF_AdicionaPedidoRomaneioCarregamento(ContextoRomaneio& lista, QWidget* owner)
    : TDialogoRomaneio(
        lista, romaneio::Dialogo::Carregamento, owner, QStringLiteral("F_AdicionaPedidoRomaneioCarregamento"))
{
    SetCaption(QStringLiteral("-"));
    // The base wires title clicks for the left grid only. Sorting the list grid matters here
    // beyond display, because a later removal renumbers the orders as the grid shows them.
    DBGrid2->view()->onTitleClick = [this](TGridColumn* c) { forms::Guard([this, c] { CliqueTitulo(c); }); };
    OnCloseQuery = [this](bool& pode) { FormClose(pode); };
    FormCreate();
}

TF_AdicionaPedidoRomaneioCarregamento::~TF_AdicionaPedidoRomaneioCarregamento()
{
    if (F_AdicionaPedidoRomaneioCarregamento == this)
        F_AdicionaPedidoRomaneioCarregamento = nullptr;
}

void TF_AdicionaPedidoRomaneioCarregamento::FormCreate()
{
    TF_Single_Form5::FormCreate();
    // FormShow compares this with "R" to choose the region form of the order query, so it must be
    // set before the dialog is shown.
    vFiltro_digitacao_pedido = QStringLiteral("R");
}

void TF_AdicionaPedidoRomaneioCarregamento::FormClose(bool& podeFechar)
{
    // The list must be sent or emptied first.
    if (!romaneioVazio())
        podeFechar = false;
}

void TF_AdicionaPedidoRomaneioCarregamento::ValidaObjetoCustoRomaneio(const std::vector<double>& pedidos, int romaneio)
{
    // One offending order is enough; its key is named in the message and Abort ends the add.
    if (const auto pedido = sql_.PedidoComOutroObjetoCusto(pedidos, romaneio)) {
        MessageDlg(QStringLiteral("A categoria do pedido (") + TextoChave(*pedido)
                + QStringLiteral(") não possui o mesmo objeto de custo do romaneio!"),
            mtError, {mbOK});
        Abort();
    }
}

void TF_AdicionaPedidoRomaneioCarregamento::IncluiPedidosRomaneio(
    int quantos, int posicao, const std::vector<double>& pedidos, const QString&, const QString& chaveRomaneio)
{
    const std::vector<double> lote(pedidos.begin(), pedidos.begin() + std::min<std::size_t>(quantos, pedidos.size()));
    // The batch is checked before sequencial_romaneio changes and before the first order is
    // written, so a refusal leaves this batch wholly off the list. A key text that is no number
    // fails in StrToInt.
    ValidaObjetoCustoRomaneio(lote, static_cast<int>(StrToInt(chaveRomaneio)));
    sequencial_romaneio = chaveRomaneio;
    IncluiPedidos(lote, posicao);
}

// Steps shared by both adds once a list is open: the chosen rows of the left grid, in its order, go on the
// list at one shared position.
void TF_AdicionaPedidoRomaneioCarregamento::adiciona(const std::vector<int>& linhas)
{
    const bool novo = !romaneioAberto();
    if (!novo) {
        incluiNoRomaneio(linhas, false);
        return;
    }
    // CriaRomaneio reads the current row of Q_Pedidos for the list's header. Only this path needs
    // NoRomaneioAberto: the list was just opened and the screen does not show it yet if a step
    // fails.
    CriaRomaneio();
    MostraRomaneioAberto();
    NoRomaneioAberto([&] { incluiNoRomaneio(linhas, true); });
}

void TF_AdicionaPedidoRomaneioCarregamento::incluiNoRomaneio(const std::vector<int>& linhas, bool novo)
{
    // Read before the inclusion, so the batch's own orders do not raise it.
    const int maior = sql_.MaiorOrdemCarregamento(sequencial_romaneio);
    sequencialPedidosIncluir.clear();
    // Every order of the batch gets the shared position with its inclusion; an order the checks refuse or
    // skip keeps its place as it was.
    for (int linha : linhas) {
        const double chave = ValorPedido(linha, QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble();
        clausula_in += (clausula_in.isEmpty() ? QString() : QStringLiteral(",")) + TextoChave(chave);
        sequencialPedidosIncluir.push_back(chave);
        ++count;
    }
    // The shared position leaves room for the whole batch: with 3 as the highest and two orders,
    // both get 5, and the next free place is 6.
    IncluiPedidosRomaneio(count, maior + count, sequencialPedidosIncluir, clausula_in, sequencial_romaneio);
    AtualizaPedidos();
    AtualizaRomaneio();
    if (!existe_romaneio) {
        if (novo) {
            // On a list this add opened, the query's POSICAO replaces the shared place.
            RenumeraPorPosicao();
        } else {
            // The row count comes from the re-read just above, so it includes the new orders: a
            // list of 3 that took 2 more gives both the place 5.
            sql_.AtribuiOrdemAosPedidos(sequencialPedidosIncluir, Q_Pedido_Romaneio.RecordCount());
            AtualizaRomaneio();
            Q_Pedido_Romaneio.Last();
        }
    }
}

void TF_AdicionaPedidoRomaneioCarregamento::b_AdicionaClick()
{
    clausula_in.clear();
    count = 0;
    const std::vector<int> selecionadas = DBGrid1->view()->selectedRows();
    if (selecionadas.empty()) {
        MessageDlg(kSelecione, mtError, {mbOK});
        Abort();
    }
    const Escolha e = SeparaMarchant(selecionadas);
    // A Marchant order must be chosen alone. Unlike the other dialog, which leaves it out and adds
    // the rest, a mixed choice is refused as a whole.
    if (e.marchant.size() > 1 || (e.marchant.size() == 1 && selecionadas.size() > 1)) {
        MessageDlg(kMarchantUmPorRomaneio, mtError, {mbOK});
        Abort();
    }
    if (romaneioAberto() && Q_Pedido_Romaneio.FieldByName(QStringLiteral("MARCHANT")).AsFloat() > 0
        && Q_Pedidos.FieldByName(QStringLiteral("COMPOSICAO")).AsString() == QLatin1String("R")) {
        MessageDlg(QStringLiteral("O Romaneio já possui um represente Marchant. Crie um novo Romaneio!! "),
            mtInformation, {mbOK});
        Abort();
    }
    // The left grid's own order, whatever order the rows were picked in.
    std::vector<int> linhas;
    for (int linha : DBGrid1->view()->shownRows())
        if (DBGrid1->view()->isSelected(linha))
            linhas.push_back(linha);
    adiciona(linhas);
    if (!romaneioVazio())
        PesaRomaneio();
    B_Sair->SetEnabled(false);
    b_enviar->SetEnabled(true);
}

void TF_AdicionaPedidoRomaneioCarregamento::b_Adiciona_TodosClick()
{
    // Checked before the re-read and before a list is opened, so a refusal changes nothing.
    if (Q_Pedidos.Active() && Q_Pedidos.FieldByName(QStringLiteral("QTDE_MARCHANT")).AsFloat() > 1) {
        MessageDlg(kMarchantUmPorRomaneio, mtError, {mbOK});
        Abort();
    }
    clausula_in.clear();
    count = 0;
    AtualizaPedidos();
    DBGrid1->view()->selectAll();
    const std::vector<int> todas = DBGrid1->view()->shownRows();
    if (todas.empty())
        return;
    if (!romaneioAberto()) {
        // The first order becomes the current row and so lends the new list its company, freight
        // and date.
        Q_Pedidos.First();
        adiciona(todas);
    } else {
        // On an open list each order gets a place of its own, not a shared one. With
        // existe_romaneio set and 3 as the highest, they get 4, 5 and 6; otherwise each takes the
        // last row's place plus one, read again after the order before it.
        const int maior = sql_.MaiorOrdemCarregamento(sequencial_romaneio);
        int i = 0;
        for (int linha : todas) {
            const double chave = ValorPedido(linha, QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble();
            AtualizaRomaneio();
            int posicao = maior + ++i;
            if (!existe_romaneio) {
                const int ultima = Q_Pedido_Romaneio.RecordCount() - 1;
                posicao = (ultima >= 0 ? ValorRomaneio(ultima, QStringLiteral("ORDEM_CARREGAMENTO")).toInt() : 0) + 1;
            }
            // The cost object is checked for one order at a time here, so a refusal stops the loop
            // while the orders before it stay on the list.
            IncluiPedidosRomaneio(1, posicao, {chave}, TextoChave(chave), sequencial_romaneio);
        }
    }
    AtualizaPedidos();
    AtualizaRomaneio();
    if (!romaneioVazio())
        PesaRomaneio();
    B_Sair->SetEnabled(false);
    b_enviar->SetEnabled(true);
}

// Takes the given rows of the list off, except orders with expedited items; an invoiced one stops the
// action before anything changes, and so does a choice with nothing to take off.
void TF_AdicionaPedidoRomaneioCarregamento::retira(const std::vector<int>& linhas)
{
    sequencial_pedido = 0;
    std::vector<int> livres;
    // Orders with expedited items are dropped silently; if that leaves no row, the empty key list
    // below ends the action.
    for (int linha : linhas)
        if (ValorRomaneio(linha, QStringLiteral("QDTE_EXPEDIDO")).toDouble() <= 0)
            livres.push_back(linha);
    const std::vector<double> chaves = PedidosParaRetirar(livres);
    if (chaves.empty())
        Abort();
    sql_.RemovePedidos(chaves);
    AtualizaPedidos();
    AtualizaRomaneio();
}

void TF_AdicionaPedidoRomaneioCarregamento::b_RemoveClick()
{
    // With the list closed there are no rows to read, so it counts as nothing selected and gets
    // the same message.
    const std::vector<int> selecionadas
        = Q_Pedido_Romaneio.Active() ? DBGrid2->view()->selectedRows() : std::vector<int>{};
    if (selecionadas.empty()) {
        MessageDlg(kSelecione, mtError, {mbOK});
        Abort();
    }
    // Every invoiced order stops the removal, also one with expedited items.
    PedidosParaRetirar(selecionadas);
    retira(selecionadas);
    if (!romaneioVazio()) {
        clausula_in.clear();
        for (double chave : PedidosDoRomaneio())
            clausula_in += (clausula_in.isEmpty() ? QString() : QStringLiteral(",")) + TextoChave(chave);
        PesaRomaneio();
        AtualizaPedidos();
        AtualizaRomaneio();
        // The list grid's current order, a title sort included, becomes the load order.
        RenumeraDoTopo();
    } else {
        sql_.ExcluiRomaneioVazio(sequencial_romaneio);
        SemRomaneio();
    }
}

void TF_AdicionaPedidoRomaneioCarregamento::b_Remove_TodosClick()
{
    std::vector<int> livres;
    if (Q_Pedido_Romaneio.Active()) {
        // The selection is rebuilt to show the clerk which rows will go: those without expedited
        // items.
        DBGrid2->view()->clearSelection();
        for (int linha : DBGrid2->view()->shownRows())
            if (ValorRomaneio(linha, QStringLiteral("QDTE_EXPEDIDO")).toDouble() <= 0) {
                DBGrid2->view()->select(linha);
                livres.push_back(linha);
            }
    }
    if (livres.empty())
        Abort();
    retira(livres);
    // Orders with expedited items may remain, and then the list is kept in the database. The
    // dialog lets go of it in both cases.
    if (romaneioVazio())
        sql_.ExcluiRomaneioVazio(sequencial_romaneio);
    SemRomaneio();
}

void TF_AdicionaPedidoRomaneioCarregamento::b_EnviarClick()
{
    // The registry is consulted whatever the company's setting, and the load order is sent as it
    // stands, never reversed.
    EnviaParaExpedicao(true, false);
}

} // namespace karvo

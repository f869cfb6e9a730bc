// The item's box and pallet reservations: the group on "Critério Expedição" and the two selection dialogs,
// which share their base. Reservations are written at once, each by its own statement.
#include "orders/items/produto/abas_item.h"
#include "orders/items/produto/dialogos_item.h"
#include "platform/data/database.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/layout.h"
#include "platform/grid/dataset_source.h"
#include "platform/grid/grid.h"
#include "platform/values/errors.h"

namespace karvo {

using namespace pedidos::item;

namespace {

// One row per reserved box. The address is the pallet's, or the box's own when the pallet gives
// none, and the outer joins keep boxes without pallet, address or chamber in the list.
constexpr auto kReservaCaixa
    = R"(SELECT /*PRG# 271*/ R.ID_ITEM_RESERVA_CAIXA, R.SEQUENCIAL_ITEM_PEDIDO, R.ID_LOTE_ENTRADA,
       L.ID_PALLET, C.DESCRICAO DESCRICAO_CAMARA, E.DESCRICAO DESCRICAO_ENDERECO
  FROM KARVO_VEN.ITEM_RESERVA_CAIXA R
  JOIN KARVO_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = R.ID_LOTE_ENTRADA
  LEFT JOIN KARVO_PCP.PALLET P ON P.ID_PALLET = L.ID_PALLET
  LEFT JOIN KARVO_MAT.ENDERECO_ALMOXARIFADO E
    ON E.ID_ENDERECO_ALMOXARIFADO = NVL(P.ID_ENDERECO_ALMOXARIFADO, L.ID_ENDERECO_ALMOXARIFADO)
  LEFT JOIN KARVO_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA
 WHERE R.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido
 ORDER BY R.ID_ITEM_RESERVA_CAIXA)";

// One row per reservation and product, so a pallet holding two products appears twice with the
// same QUANTIDADE_RESERVADA. A total must therefore not be summed from these rows; kReserva reads
// the reservation table itself. QUANTIDADE adds up the entries' quantities where
// FORMA_MOVIMENTACAO is 'L' and counts 1 per entry elsewhere.
constexpr auto kReservaPallet
    = R"(SELECT /*PRG# 271*/ R.ID_ITEM_RESERVA_PALLET, R.ID_PALLET, C.DESCRICAO DESCRICAO_CAMARA,
       E.DESCRICAO DESCRICAO_ENDERECO, L.SEQUENCIAL_PRODUTO,
       SUM(CASE WHEN PR.FORMA_MOVIMENTACAO = 'L' THEN L.QUANTIDADE ELSE 1 END) QUANTIDADE, R.QUANTIDADE_RESERVADA
  FROM KARVO_VEN.ITEM_RESERVA_PALLET R
  JOIN KARVO_PCP.PALLET P ON P.ID_PALLET = R.ID_PALLET
  LEFT JOIN KARVO_MAT.ENDERECO_ALMOXARIFADO E ON E.ID_ENDERECO_ALMOXARIFADO = P.ID_ENDERECO_ALMOXARIFADO
  LEFT JOIN KARVO_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA
  JOIN KARVO_PCP.LOTE_ENTRADA L ON L.ID_PALLET = R.ID_PALLET
  JOIN KARVO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
 WHERE R.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido
 GROUP BY R.ID_ITEM_RESERVA_PALLET, R.ID_PALLET, C.DESCRICAO, E.DESCRICAO, L.SEQUENCIAL_PRODUTO, R.QUANTIDADE_RESERVADA
 ORDER BY R.ID_ITEM_RESERVA_PALLET)";

// Gives exactly one row even for an item without reservations: DUAL supplies it, and NVL turns the
// null SUM into 0. Pallets add their reserved quantity and each box adds 1, so pallets of 30 and
// 10 with 3 boxes total 43.
constexpr auto kReserva = R"(SELECT /*PRG# 271*/ NVL((SELECT SUM(RP.QUANTIDADE_RESERVADA)
              FROM KARVO_VEN.ITEM_RESERVA_PALLET RP
             WHERE RP.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido), 0)
     + (SELECT COUNT(*)
          FROM KARVO_VEN.ITEM_RESERVA_CAIXA RC
         WHERE RC.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido) TOTAL_RESERVA
  FROM DUAL)";

// Boxes of the product that may be sold now: main product, past its incubation, on a pallet in stock, not
// shipped or cancelled, in a sales chamber of a selling company other than its separation chamber, on no
// separation still standing, and reserved by no item.
constexpr auto kDisponivel = R"(  FROM KARVO_PCP.LOTE_ENTRADA T
  JOIN KARVO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO
  JOIN KARVO_PCP.PALLET P ON P.ID_PALLET = T.ID_PALLET
  JOIN KARVO_MAT.ENDERECO_ALMOXARIFADO E
    ON E.ID_ENDERECO_ALMOXARIFADO = NVL(P.ID_ENDERECO_ALMOXARIFADO, T.ID_ENDERECO_ALMOXARIFADO)
  JOIN KARVO_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO
  JOIN KARVO_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = A.CODIGO_EMPRESA
  JOIN KARVO_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA
 WHERE PR.PRINCIPAL = 1
   AND T.SEQUENCIAL_PRODUTO = :sequencial_produto
   AND NVL(T.DATA_IMPRESSA, NVL(T.DATA_ETIQUETA, T.DATA_PRODUCAO)) <= SYSDATE - NVL(PR.TEMPO_INCUBACAO, 0) / 24
   AND P.SITUACAO IN ('C', 'I')
   AND NVL(T.EXPEDIDO, 0) = 0
   AND NVL(T.CANCELADO, 0) = 0
   AND C.NAO_DISPONIVEL_VENDA = 0
   AND (PA.ID_CAMARA_SEPARACAO IS NULL OR C.ID_CAMARA <> PA.ID_CAMARA_SEPARACAO)
   AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.LOTE_SEPARACAO_OCORRENCIA O
                    WHERE O.ID_PALLET = T.ID_PALLET AND O.DATA_ESTORNO IS NULL)
   AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.ITEM_RESERVA_PALLET RP WHERE RP.ID_PALLET = T.ID_PALLET)
   AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.ITEM_RESERVA_CAIXA RC WHERE RC.ID_LOTE_ENTRADA = T.ID_LOTE_ENTRADA))";

// kDisponivel starts at FROM and ends inside its WHERE, so B_PesquisaClick can append an AND
// directly. Because of its test on pallet reservations, a pallet reserved even in part hides all
// its boxes here.
QString sqlCaixas()
{
    return QStringLiteral(
               "SELECT /*PRG# 271*/ 0 SELECIONADO, T.ID_LOTE_ENTRADA, T.NUMERO_CAIXA, T.SEQUENCIAL_PRODUTO,\n"
               "       PR.CODIGO_PRODUTO, PR.DESCRICAO,\n"
               "       NVL(T.DATA_IMPRESSA, NVL(T.DATA_ETIQUETA, T.DATA_PRODUCAO)) DATA_PRODUCAO,\n"
               "       T.DATA_VALIDADE, C.CODIGO_CAMARA, C.ID_CAMARA, C.DESCRICAO DESCRICAO_CAMARA,\n"
               "       E.DESCRICAO DESCRICAO_ENDERECO, T.ID_PALLET, E.ID_ENDERECO_ALMOXARIFADO\n")
        + QString::fromUtf8(kDisponivel);
}

// The grouping sits in the subquery TMP so that the search can filter finished rows, and WHERE 1 =
// 1 is there to take the appended AND. Boxes reserved singly drop out of QUANTIDADE: where each
// entry counts 1, a pallet of 20 available boxes shows 17 once 3 are reserved.
QString sqlPallets()
{
    return QStringLiteral("SELECT TMP.* FROM (\n"
                          "SELECT /*PRG# 271*/ T.ID_PALLET, 0 SELECIONADO,\n"
                          "       MIN(NVL(T.DATA_IMPRESSA, NVL(T.DATA_ETIQUETA, T.DATA_PRODUCAO))) DATA_PRODUCAO,\n"
                          "       MIN(T.DATA_VALIDADE) DATA_VALIDADE,\n"
                          "       SUM(CASE WHEN PR.FORMA_MOVIMENTACAO = 'L' THEN T.QUANTIDADE ELSE 1 END) QUANTIDADE,\n"
                          "       C.DESCRICAO DESCRICAO_CAMARA, E.DESCRICAO DESCRICAO_ENDERECO\n")
        + QString::fromUtf8(kDisponivel)
        + QStringLiteral("\n GROUP BY T.ID_PALLET, T.SEQUENCIAL_PRODUTO, C.DESCRICAO, E.DESCRICAO) TMP\n WHERE 1 = 1");
}

// SYSDATE and USER are evaluated by Oracle, so the stamp is the server's clock and the session's
// database user. No quantity is stored, as kReserva counts the row as 1.
constexpr auto kInsereCaixa = R"(INSERT /*PRG# 271*/ INTO KARVO_VEN.ITEM_RESERVA_CAIXA
       (SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, DATA_RESERVA, USUARIO_RESERVA)
VALUES (:SEQUENCIAL_ITEM_PEDIDO, :ID_LOTE_ENTRADA, SYSDATE, USER))";
constexpr auto kInserePallet = R"(INSERT /*PRG# 271*/ INTO KARVO_VEN.ITEM_RESERVA_PALLET
       (SEQUENCIAL_ITEM_PEDIDO, ID_PALLET, DATA_RESERVA, USUARIO_RESERVA, QUANTIDADE_RESERVADA)
VALUES (:SEQUENCIAL_ITEM_PEDIDO, :ID_PALLET, SYSDATE, USER, :QUANTIDADE_RESERVADA))";
constexpr auto kExcluiCaixa = R"(DELETE /*PRG# 271*/ FROM KARVO_VEN.ITEM_RESERVA_CAIXA
 WHERE ID_ITEM_RESERVA_CAIXA = :ID_ITEM_RESERVA_CAIXA)";
constexpr auto kExcluiPallet = R"(DELETE /*PRG# 271*/ FROM KARVO_VEN.ITEM_RESERVA_PALLET
 WHERE ID_ITEM_RESERVA_PALLET = :ID_ITEM_RESERVA_PALLET)";

// The type is stated rather than left to the value, so the parameter is numeric even when the
// value is null.
void numero(TQuery& q, const QString& nome, const QVariant& valor)
{
    TParam& p = q.ParamByName(nome);
    p.DataType = TFieldType::ftFloat;
    p.SetValue(valor);
}

// Each statement gets a query of its own, which leaves the datasets behind the grids undisturbed.
// All values pass through numero, so only numeric parameters fit.
void executa(const char* sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    TQuery q;
    q.SQL().SetText(QString::fromUtf8(sql));
    for (const auto& [nome, valor] : valores)
        numero(q, QString::fromLatin1(nome), valor);
    q.ExecSQL();
}

// campo has to match a column of the dialog's select; a null formato leaves the value unformatted.
struct ColunaSelecao {
    const char* campo;
    const char* titulo;
    int largura;
    const char* formato = nullptr;
};

const ColunaSelecao kColunasCaixa[] = {{"NUMERO_CAIXA", "Caixa", 80}, {"ID_PALLET", "Pallet", 60},
    {"DESCRICAO_CAMARA", "Câmara", 170}, {"DESCRICAO_ENDERECO", "Endereço", 150},
    {"DATA_PRODUCAO", "Data Produção", 105, "dd/mm/yyyy"}, {"DATA_VALIDADE", " Data Validade", 105, "dd/mm/yyyy"}};
const ColunaSelecao kColunasPallet[] = {{"ID_PALLET", "Pallet", 60}, {"DESCRICAO_CAMARA", "Câmara", 170},
    {"DESCRICAO_ENDERECO", "Endereço", 150}, {"DATA_PRODUCAO", "Menor Data Produção", 150, "dd/mm/yyyy"},
    {"DATA_VALIDADE", "Menor Data Validade", 150, "dd/mm/yyyy"}, {"QUANTIDADE", "Disponível", 80, "###,##0"}};

} // namespace

// Builds the dialog that boxes and pallets share. campoPesquisa has two roles: it is the column
// the search filters on, and it decides the key, the grid columns and the sort order. Nothing is
// queried until Abre.
TSelecaoDeReserva::TSelecaoDeReserva(TF_DigitacaoPedidoDetalheProduto& item, const QString& name,
    const QString& caption, const QString& sql, const QString& pesquisa, const QString& campoPesquisa)
    : TF_DetailGrid5(&item, name)
    , SQL_Original(sql)
    , item_(item)
    , campoPesquisa_(campoPesquisa)
{
    SetCaption(caption);
    // Any text other than T.NUMERO_CAIXA means pallets. B_PesquisaClick makes the same comparison,
    // so the alias has to change in both places and in the box dialog's constructor together.
    chave_ = campoPesquisa == QLatin1String("T.NUMERO_CAIXA") ? QStringLiteral("ID_LOTE_ENTRADA")
                                                              : QStringLiteral("ID_PALLET");
    B_Novo->SetVisible(false);
    B_Grava->SetCaption(QStringLiteral("&Reservar"));
    B_Grava->SetHint(QStringLiteral("Reservar os selecionados para o item"));
    B_Grava->OnClick = [this] { Reserva(); };
    // Enter does not move between the fields here, and the marks are no data to save on leaving.
    OnKeyPress = [](QChar&) {};
    OnClose = [](TCloseAction&) {};

    // The rows come from a join and SELECIONADO is a constant 0 in it, so no table column exists
    // for a mark. Cached updates hold each Post in memory, and the update statements contain only
    // a comment.
    Q_Selecao.SetCachedUpdates(true);
    Upd_Selecao.ModifySQL.SetText(QStringLiteral("/* the marks stay in memory */"));
    Upd_Selecao.InsertSQL.SetText(QStringLiteral("/* the marks stay in memory */"));
    Upd_Selecao.DeleteSQL.SetText(QStringLiteral("/* the marks stay in memory */"));
    Q_Selecao.UpdateObject = &Upd_Selecao;

    DBGrid1 = new TDBGrid(this, QStringLiteral("DBGrid1"));
    b_SelecionarTodos = new TButton(this, QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = new TButton(this, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
    b_SelecionarTodos->SetIcon(QStyle::SP_DialogYesButton);
    b_DesmarcarTodos->SetIcon(QStyle::SP_DialogNoButton);
    Word_Search = new TEdit(this, QStringLiteral("Word_Search"));
    Word_Search->SetWidthChars(16);
    B_Pesquisa = new TButton(this, QStringLiteral("B_Pesquisa"), pesquisa);
    B_Pesquisa->SetIcon(QStyle::SP_FileDialogContentsView);
    TGridView* v = DBGrid1->view();
    v->editable = true;
    v->columnFilters = false;
    // The one editable column. immediatePost puts a tick into the dataset at once, so Reserva also
    // finds the last mark made. The values 1 and 0 are those MarcaTodos writes and Reserva tests.
    TGridColumn* marca
        = v->addColumn(QStringLiteral("DBGrid1SELECIONADO"), QStringLiteral("SELECIONADO"), QString(), 30);
    marca->editor = GridEditor::Check;
    marca->checkedValue = QStringLiteral("1");
    marca->uncheckedValue = QStringLiteral("0");
    marca->immediatePost = true;
    const bool caixas = chave_ == QLatin1String("ID_LOTE_ENTRADA");
    auto adiciona = [v](const ColunaSelecao& c) {
        TGridColumn* col = v->addColumn(QStringLiteral("DBGrid1") + QString::fromLatin1(c.campo),
            QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
        col->setReadOnly(true);
        if (c.formato)
            col->format = GridFormat(QString::fromUtf8(c.formato));
    };
    if (caixas)
        for (const ColunaSelecao& c : kColunasCaixa)
            adiciona(c);
    else
        for (const ColunaSelecao& c : kColunasPallet)
            adiciona(c);
    v->setSource(std::make_unique<DataSetSource>(Q_Selecao));
    SetClient(Column{Row{Word_Search, B_Pesquisa, Stretch{}, b_SelecionarTodos, b_DesmarcarTodos}, Grow{DBGrid1}});
    FirstTabField = Word_Search;

    B_Pesquisa->OnClick = [this] { B_PesquisaClick(); };
    // Enter runs the search, and setting key to 0 marks the keystroke as handled.
    Word_Search->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            key = 0;
            B_Pesquisa->Click();
        }
    };
    b_SelecionarTodos->OnClick = [this] { MarcaTodos(1); };
    b_DesmarcarTodos->OnClick = [this] { MarcaTodos(0); };
    resize(900, 420);
}

TSelecaoDeReserva::~TSelecaoDeReserva()
{
    // The grid's source refers to Q_Selecao. Qt destroys child widgets after the members of this
    // class are gone, so the grid has to let go of the query first.
    DBGrid1->view()->setSource(nullptr);
}

// Callers run this before ShowModal; with the search box still empty it lists everything
// available.
void TSelecaoDeReserva::Abre()
{
    MainTable = &Q_Selecao;
    B_PesquisaClick();
}

// Starts from SQL_Original each time, so conditions do not pile up. Typing 12 binds %12%, which
// finds 12, 120 and 3124. Reopening reads SELECIONADO as 0 again, so marks do not carry over to
// the next search.
void TSelecaoDeReserva::B_PesquisaClick()
{
    Q_Selecao.Close();
    QString sql = SQL_Original;
    const QString texto = Word_Search->Text().trimmed();
    if (!texto.isEmpty())
        sql += QStringLiteral("\n   AND ") + campoPesquisa_ + QStringLiteral(" LIKE :PESQUISA");
    // The oldest production date comes first. The pallet reservation walks the dataset in this
    // order, so the sort also decides which marked pallet is used up first and which one is cut.
    sql += campoPesquisa_ == QLatin1String("T.NUMERO_CAIXA")
        ? QStringLiteral("\n ORDER BY DATA_PRODUCAO, DESCRICAO_ENDERECO")
        : QStringLiteral("\n ORDER BY TMP.DATA_PRODUCAO, TMP.DESCRICAO_ENDERECO");
    Q_Selecao.SQL().SetText(sql);
    if (!texto.isEmpty())
        Q_Selecao.ParamByName(QStringLiteral("PESQUISA")).SetAsString(u'%' + texto + u'%');
    numero(Q_Selecao, QStringLiteral("sequencial_produto"), Campo(item_, "SEQUENCIAL_PRODUTO").Value());
    Q_Selecao.Open();
}

// Two passes: the keys of the rows the grid shows are collected first, and only then is the
// dataset edited, so that no edit disturbs the row numbers still being read. Rows the grid does
// not show keep their marks.
void TSelecaoDeReserva::MarcaTodos(int marca)
{
    std::vector<QVariant> chaves;
    DBGrid1->view()->forEachShownRow([this, &chaves](int linha) {
        Q_Selecao.LeRegistro(linha + 1, [this, &chaves] { chaves.push_back(Q_Selecao.FieldByName(chave_).Value()); });
    });
    for (const QVariant& chave : chaves)
        if (Q_Selecao.Locate(chave_, chave)) {
            Q_Selecao.Edit();
            Q_Selecao.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(marca);
            Q_Selecao.Post();
        }
}

TF_DigitacaoPedidoDetalheReservaCaixa::TF_DigitacaoPedidoDetalheReservaCaixa(TF_DigitacaoPedidoDetalheProduto& item)
    : TSelecaoDeReserva(item, QStringLiteral("F_DigitacaoPedidoDetalheReservaCaixa"),
        QStringLiteral("Detalhe - Seleção de Caixas"), sqlCaixas(), QStringLiteral("&Pesquisar Caixa"),
        QStringLiteral("T.NUMERO_CAIXA"))
{
}

// Writes one reservation for each marked box as the walk meets it. With nothing marked, no row is
// written, yet the counters are refreshed and the dialog closes. Any answer but Yes keeps the
// dialog and its marks.
void TF_DigitacaoPedidoDetalheReservaCaixa::Reserva()
{
    if (MessageDlg(QStringLiteral("Deseja incluir as Caixas selecionados na reserva?"), mtConfirmation, {mbYes, mbNo})
        != mrYes)
        return;
    const QVariant itemPedido = Campo(item_, "SEQUENCIAL_ITEM_PEDIDO").Value();
    // A failing box stops the walk; those before it stay reserved and the dialog stays open.
    Q_Selecao.First();
    while (!Q_Selecao.Eof()) {
        if (Q_Selecao.FieldByName(QStringLiteral("SELECIONADO")).AsInteger() == 1)
            executa(kInsereCaixa,
                {{"SEQUENCIAL_ITEM_PEDIDO", itemPedido},
                    {"ID_LOTE_ENTRADA", Q_Selecao.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).Value()}});
        Q_Selecao.Next();
    }
    item_.AtualizaDadosReserva();
    Close();
}

TF_DigitacaoPedidoDetalheReservaPallet::TF_DigitacaoPedidoDetalheReservaPallet(TF_DigitacaoPedidoDetalheProduto& item)
    : TSelecaoDeReserva(item, QStringLiteral("F_DigitacaoPedidoDetalheReservaPallet"),
        QStringLiteral("Detalhe - Seleção de Pallet"), sqlPallets(), QStringLiteral("&Pesquisar Pallet"),
        QStringLiteral("TMP.ID_PALLET"))
{
}

// Unlike the box dialog, this one reads all pallets before the first insert, because the share of
// each depends on those taken before it.
void TF_DigitacaoPedidoDetalheReservaPallet::Reserva()
{
    if (MessageDlg(QStringLiteral("Deseja incluir os Pallet's selecionados na reserva?"), mtConfirmation, {mbYes, mbNo})
        != mrYes)
        return;
    std::vector<PalletEscolhido> pallets;
    // The cursor may stand on any row after clicks or MarcaTodos, so the walk has to start from
    // the top.
    Q_Selecao.First();
    while (!Q_Selecao.Eof()) {
        pallets.push_back({Q_Selecao.FieldByName(QStringLiteral("ID_PALLET")).AsFloat(),
            Q_Selecao.FieldByName(QStringLiteral("SELECIONADO")).AsInteger() == 1,
            Q_Selecao.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()});
        Q_Selecao.Next();
    }
    // The counters are refreshed and the dialog closes also when an insert fails.
    struct Encerra {
        TF_DigitacaoPedidoDetalheReservaPallet& d;
        // Runs on normal return and while an exception unwinds the function. An exception leaving
        // a destructor at that point would end the program, so the refresh goes through Guard, and
        // Close follows it.
        ~Encerra()
        {
            forms::Guard([this] { d.item_.AtualizaDadosReserva(); });
            d.Close();
        }
    } encerra{*this};
    const QVariant itemPedido = Campo(item_, "SEQUENCIAL_ITEM_PEDIDO").Value();
    // The allocation is computed once, before any insert, from the total of the last refresh. With
    // 12 units missing and one marked pallet of 20, a single row of 12 is written.
    for (const ReservaDePallet& r :
        AlocaPallets(Campo(item_, "QUANTIDADE").AsFloat(), item_.Reservas->TotalReserva(), pallets))
        executa(kInserePallet,
            {{"SEQUENCIAL_ITEM_PEDIDO", itemPedido}, {"ID_PALLET", r.idPallet},
                {"QUANTIDADE_RESERVADA", r.quantidadeReservada}});
}

namespace pedidos::item {

// Only the statements are set here; AtualizaDadosReserva binds the item and opens the queries.
ReservasDoItem::ReservasDoItem(TF_DigitacaoPedidoDetalheProduto& form)
    : f(form)
{
    f.Q_ReservaCaixa.SQL().SetText(QString::fromUtf8(kReservaCaixa));
    f.Q_ReservaPallet.SQL().SetText(QString::fromUtf8(kReservaPallet));
    f.Q_Reserva.SQL().SetText(QString::fromUtf8(kReserva));
}

double ReservasDoItem::TotalReserva() const
{
    return f.Q_Reserva.Active() ? f.Q_Reserva.FieldByName(QStringLiteral("TOTAL_RESERVA")).AsFloat() : 0;
}

// Reloads both lists and the total for the current item. A null item number equals nothing in SQL,
// so the lists then come back empty and the total is 0.
void ReservasDoItem::AtualizaDadosReserva()
{
    const QVariant item = Campo(f, "SEQUENCIAL_ITEM_PEDIDO").Value();
    for (TQuery* q : {&f.Q_ReservaPallet, &f.Q_ReservaCaixa, &f.Q_Reserva}) {
        q->Close();
        numero(*q, QStringLiteral("sequencial_item_pedido"), item);
        q->Open();
    }
    // Has to follow the loop, because TotalReserva reads the Q_Reserva just reopened.
    const double quantidade = Campo(f, "QUANTIDADE").AsFloat();
    f.lblFaltamValor->SetCaption(Faltam(quantidade, TotalReserva()));
    f.lblTotalDoITemValor->SetCaption(TotalDoItem(quantidade));
}

// The list is loaded before ShowModal, which returns once the dialog has closed. Reserva refreshes
// the counters itself, so nothing is left to do afterwards; the pallet button works the same way.
void ReservasDoItem::btnReservaCaixaClick()
{
    auto* dialogo = new TF_DigitacaoPedidoDetalheReservaCaixa(f);
    dialogo->Abre();
    dialogo->ShowModal();
}

void ReservasDoItem::btnReservaPalletClick()
{
    auto* dialogo = new TF_DigitacaoPedidoDetalheReservaPallet(f);
    dialogo->Abre();
    dialogo->ShowModal();
}

// Without a current row there is no key to delete by, hence the early return. Once its reservation
// is gone, the box can appear in the selection dialog again, provided it meets the other
// conditions of kDisponivel.
void ReservasDoItem::btnExcluiReservaCaixaClick()
{
    if (!f.Q_ReservaCaixa.Active() || f.Q_ReservaCaixa.IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir a Caixa da reserva?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    executa(kExcluiCaixa,
        {{"ID_ITEM_RESERVA_CAIXA", f.Q_ReservaCaixa.FieldByName(QStringLiteral("ID_ITEM_RESERVA_CAIXA")).Value()}});
    AtualizaDadosReserva();
}

// Removes the whole reservation, whatever quantity it holds. When a pallet with two products shows
// as two rows, both carry the same key and disappear together.
void ReservasDoItem::btnExcluiReservaPalletClick()
{
    if (!f.Q_ReservaPallet.Active() || f.Q_ReservaPallet.IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir o Pallet da reserva?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    executa(kExcluiPallet,
        {{"ID_ITEM_RESERVA_PALLET", f.Q_ReservaPallet.FieldByName(QStringLiteral("ID_ITEM_RESERVA_PALLET")).Value()}});
    AtualizaDadosReserva();
}

} // namespace pedidos::item
} // namespace karvo

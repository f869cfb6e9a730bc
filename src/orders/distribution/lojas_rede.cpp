/*
 * Shows the chain's stores in an editable grid whose ticks stay in a cached query until the user
 * confirms. FormShow loads the rows and seeds the running count, the tick handler keeps that count
 * in step and turns away blocked stores and a tick beyond the limit, and GravaLojasDistribuicao
 * compares each row's tick with its opening value and writes only the difference. The count also
 * decides whether confirming deletes the distribution rows altogether, so FormShow has to run
 * before either of the other two.
 */
#include "orders/distribution/lojas_rede.h"

#include "orders/comum/consulta.h"
#include "orders/distribution/plano_distribuicao.h"
#include "platform/data/database.h"
#include "platform/forms/dialogs.h"
#include "platform/grid/dataset_source.h"
#include "platform/grid/grid.h"
#include "platform/values/errors.h"

namespace karvo {

using namespace layout;
namespace d = pedidos::distribuicao;

namespace {

// The stores of the chain of the order's customer: every customer whose head-office CNPJ is the customer's
// (its head office's, or its own CNPJ when it is the head office), with its column in the order's distribution
// and its latest block state.
QString SqlRedesLojas()
{
    // The window COUNT skips null columns and repeats its result on each row: with 3 of 12 stores
    // already in the order, all 12 rows carry QTDE_ADICIONADA = 3. A store with no block history
    // gets 'D'. Oracle sorts nulls last, so stores already in a column come first. The slot query
    // is nested here as a subquery, with its leading tag removed.
    return QStringLiteral(R"(SELECT /*PRG#270*/ CASE WHEN COL.COLUNA IS NULL THEN 0 ELSE 1 END SELECIONADO,
       CASE WHEN COL.COLUNA IS NULL THEN 0 ELSE 1 END OLD_SELECAO,
       COUNT(COL.COLUNA) OVER () QTDE_ADICIONADA,
       COL.COLUNA, C.CODIGO_CLIENTE, C.CGC, C.NOME_FANTAZIA, C.RAZAO_SOCIAL,
       NVL(H.TIPO, 'D') SITUACAO_CLIENTE,
       CASE WHEN H.TIPO = 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END DESCRICAO_SIT_CLIENTE
  FROM KARVO_VEN.PEDIDO P
  JOIN KARVO_FIN.CLIENTE CP ON CP.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  JOIN KARVO_FIN.CLIENTE C ON C.CGC_MATRIZ = NVL(CP.CGC_MATRIZ, CP.CGC)
  LEFT JOIN (%1) COL ON COL.CODIGO_CLIENTE = C.CODIGO_CLIENTE
  LEFT JOIN (SELECT B.CODIGO_CLIENTE, B.TIPO,
                    ROW_NUMBER() OVER (PARTITION BY B.CODIGO_CLIENTE
                                       ORDER BY B.DATA DESC, B.ID_HISTORICO_BLOQUEIO DESC) ULTIMO
               FROM KARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE B) H
         ON H.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND H.ULTIMO = 1
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY COL.COLUNA, C.RAZAO_SOCIAL, C.CODIGO_CLIENTE)")
        .arg(d::SqlLocalizaColunas().replace(QStringLiteral("SELECT /*PRG#270*/ "), QStringLiteral("SELECT ")));
}

const QString kBloqueado = QStringLiteral("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.");
const QString kLimite
    = QStringLiteral("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.");

} // namespace

TF_DigitacaoPedidoDetalhesRedeLojas::TF_DigitacaoPedidoDetalhesRedeLojas(QWidget* owner, double sequencialPedido)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoDetalhesRedeLojas"))
    , B_Adicionar(new TSpeedButton(ToolBar1, QStringLiteral("B_Adicionar"), QStringLiteral("&Confirmar")))
    , cxGridRedesLojas(new TGrid(this, QStringLiteral("cxGridRedesLojas")))
    , sequencialPedido_(sequencialPedido)
{
    SetCaption(QStringLiteral("Redes Lojas"));
    Q_RedesLojas.SQL().SetText(SqlRedesLojas());
    // Posting a row changes only the cache; GravaLojasDistribuicao reads the ticks back from there
    // and writes with its own statements.
    Q_RedesLojas.SetCachedUpdates(true);

    B_Adicionar->SetHint(QStringLiteral("Adicionar Lojas Selecionadas"));
    B_Adicionar->SetIcon(QStyle::SP_DialogApplyButton);
    B_Adicionar->OnClick = [this] { B_AdicionarClick(); };
    // The tool bar reads: a separator, "&Confirmar", "&Sair".
    ToolBar1->InsertDivider(0);
    ToolBar1->Insert(1, B_Adicionar);

    TGridView& v = *cxGridRedesLojas->view();
    v.editable = true;
    v.autoWidth = true;
    v.columnFilters = false;
    v.setSource(std::make_unique<DataSetSource>(Q_RedesLojas));
    TGridColumn* marca
        = v.addColumn(QStringLiteral("cxGridRedesLojasDBTVSELECIONADO"), QStringLiteral("SELECIONADO"), QString(), 30);
    marca->editor = GridEditor::Check;
    marca->checkedValue = 1;
    marca->uncheckedValue = 0;
    marca->immediatePost = true;
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    // The view as a whole is editable, so each column other than the tick has to be made
    // read-only. Titles are decoded as UTF-8 because some carry accents; the field names are plain
    // ASCII.
    for (const Coluna& c :
        {Coluna{"CODIGO_CLIENTE", "Código", 70}, Coluna{"CGC", "CNPJ", 140}, Coluna{"NOME_FANTAZIA", "Fantasia", 190},
            Coluna{"RAZAO_SOCIAL", "Razão Social", 250}, Coluna{"DESCRICAO_SIT_CLIENTE", "Situação", 100}}) {
        const QString campo = QString::fromLatin1(c.campo);
        v.addColumn(QStringLiteral("cxGridRedesLojasDBTV") + campo, campo, QString::fromUtf8(c.titulo), c.largura)
            ->setReadOnly(true);
    }
    // The row number is ignored because the handler reads the query's current record.
    v.onEditValueChanged = [this, marca](int, TGridColumn* c) {
        if (c == marca)
            cxGridRedesLojasDBTVSELECIONADOPropertiesChange();
    };
    v.onCustomDrawCell = [this](TGridDrawCell& cell) { cxGridRedesLojasDBTVCustomDrawCell(cell); };
    SetClient(Grow{cxGridRedesLojas});
    resize(900, 480);
    OnShow = [this] { FormShow(); };
}

TF_DigitacaoPedidoDetalhesRedeLojas::~TF_DigitacaoPedidoDetalhesRedeLojas()
{
    // The grid goes with the form's children, after the query it reads.
    cxGridRedesLojas->view()->setSource(nullptr);
}

void TF_DigitacaoPedidoDetalhesRedeLojas::FormShow()
{
    // Closing first makes each showing run the query again with the order's number, which drops
    // ticks left from an earlier showing.
    Q_RedesLojas.Close();
    Q_RedesLojas.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(sequencialPedido_);
    Q_RedesLojas.Open();
    // The current row is enough, since the total is the same on all of them; from here on the
    // count follows the ticks without another query.
    qtdeAdicionada = Q_RedesLojas.FieldByName(QStringLiteral("QTDE_ADICIONADA")).AsInteger();
    cxGridRedesLojas->SetFocus();
}

// Runs when the field already holds the new value, while the count does not include it yet.
// Unticking has no checks, so a blocked store that is already in a column can still be taken out.
void TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVSELECIONADOPropertiesChange()
{
    TField& selecionado = Q_RedesLojas.FieldByName(QStringLiteral("SELECIONADO"));
    if (selecionado.AsInteger() == 0) {
        --qtdeAdicionada;
        return;
    }
    // The tick is taken back before the message, so the row is right while the dialog is open.
    // Abort leaves by exception, so a refused store never reaches the increment at the end.
    const auto recusa = [&](const QString& texto) {
        selecionado.SetAsInteger(0);
        MessageDlg(texto, mtError, {mbOK});
        Abort();
    };
    if (Q_RedesLojas.FieldByName(QStringLiteral("SITUACAO_CLIENTE")).AsString() == QLatin1String("B"))
        recusa(kBloqueado);
    // With 49 counted, 50 > 50 is false and the tick stands; with 50 counted, 51 > 50 refuses it
    // and the count stays at 50.
    if (qtdeAdicionada + 1 > d::kColunas)
        recusa(kLimite);
    ++qtdeAdicionada;
}

void TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVCustomDrawCell(TGridDrawCell& cell)
{
    // A negative index means the source lacks the field; the row is then drawn as not blocked. On
    // a selected row the white text replaces the red of a blocked store.
    const int campo = cell.source->fieldIndex(QStringLiteral("SITUACAO_CLIENTE"));
    const bool bloqueado = campo >= 0 && cell.source->value(cell.row, campo).toString() == QLatin1String("B");
    if (cell.selected) {
        cell.textColor = Qt::white;
        cell.brush = QColor(10, 36, 106);
    } else {
        cell.textColor = bloqueado ? QColor(Qt::red) : QColor(Qt::black);
    }
}

void TF_DigitacaoPedidoDetalhesRedeLojas::B_AdicionarClick()
{
    // A failed write is rethrown, so Close is not reached and the user keeps the form with its
    // ticks.
    GravaLojasDistribuicao();
    Close();
}

void TF_DigitacaoPedidoDetalhesRedeLojas::GravaLojasDistribuicao()
{
    // Completes an edit still open, so that the loop below reads the last tick the user made.
    if (Q_RedesLojas.State() == TDataSetState::dsEdit)
        Q_RedesLojas.Post();
    const QString pedido = QStringLiteral("SEQUENCIAL_PEDIDO");
    TDatabase& banco = Q_RedesLojas.Database();
    banco.StartTransaction();
    try {
        // With no store ticked, the rows themselves are deleted instead of being emptied column by
        // column, and this branch commits before it returns.
        if (qtdeAdicionada == 0) {
            pedidos::Consulta(d::SqlExcluiLinhas()).Com(pedido, sequencialPedido_).Executa();
            banco.Commit();
            return;
        }
        // Must come before the column updates: an UPDATE reaches only existing rows, so an item
        // without one would miss the new stores.
        pedidos::Consulta(d::SqlCompletaLinhas()).Com(pedido, sequencialPedido_).Executa();

        d::MudancaDeLojas mudanca;
        for (Q_RedesLojas.First(); !Q_RedesLojas.Eof(); Q_RedesLojas.Next()) {
            const int agora = Q_RedesLojas.FieldByName(QStringLiteral("SELECIONADO")).AsInteger();
            const int antes = Q_RedesLojas.FieldByName(QStringLiteral("OLD_SELECAO")).AsInteger();
            const double loja = Q_RedesLojas.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat();
            // A store whose tick is as it was at opening goes into neither list, which leaves its
            // column and quantities untouched.
            if (agora == 1 && antes == 0)
                mudanca.adicionadas.push_back(loja);
            else if (agora == 0 && antes == 1)
                mudanca.removidas.push_back(loja);
        }
        // The slots are read again inside the transaction rather than taken from the grid, so
        // slots held by customers the list does not show also count as taken. COLUNA is 1-based:
        // COLUNA 3 fills atuais[2], and slots not returned stay empty.
        d::Colunas atuais;
        pedidos::Consulta colunas(d::SqlLocalizaColunas());
        colunas.Com(pedido, sequencialPedido_).Abre();
        for (; !colunas.Eof(); colunas.Next())
            atuais[colunas.FieldByName(QStringLiteral("COLUNA")).AsInteger() - 1]
                = colunas.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat();
        // The steps must run in the order given, because a slot freed by one step may be filled by
        // a later one. A step without a customer binds a null, which frees the slot.
        for (const d::Atribuicao& a : d::Atribui(atuais, mudanca)) {
            // A store leaves with its quantities; one coming in starts from an empty column.
            pedidos::Consulta(d::SqlLimpaColuna(a.coluna))
                .Com(QStringLiteral("CODIGO_CLIENTE"), a.cliente ? QVariant(*a.cliente) : QVariant())
                .Com(pedido, sequencialPedido_)
                .Executa();
        }
        banco.Commit();
    } catch (...) {
        // The failure may come when the transaction has already ended, so it is rolled back only
        // if still open.
        if (banco.InTransaction())
            banco.Rollback();
        throw;
    }
}

} // namespace karvo

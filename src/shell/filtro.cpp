/*
 * Lets the user narrow a list's query with criteria typed row by row, and rewrites that query's
 * SQL. The criteria sit in an in-memory dataset that the grid of rows edits and that keeps them
 * between calls while the dialog lives. Filtro drives it all: it offers the list's fields, shows
 * the dialog, turns the rows into conditions with bound parameters, tries them on a separate query
 * and changes the list only after the trial has opened. A cancelled dialog, a refused value or a
 * refused trial leaves the list as it was.
 */
#include "shell/filtro.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/layout.h"
#include "platform/forms/menu.h"
#include "platform/values/datetime.h"
#include "platform/values/errors.h"
#include "shell/marcadores_sql.h"

#include <QtCore/QLocale>
#include <QtWidgets/QGridLayout>

namespace karvo {

// Returns no rows and serves just to give the dataset its five columns and their widths: CONECTOR
// has room for "OU", and OPERADOR for the 11 characters of "MAIOR IGUAL".
const char* const kSqlCriterios = R"(SELECT RPAD(' ', 2) CONECTOR,
       RPAD(' ', 30) CAMPO,
       RPAD(' ', 15) OPERADOR,
       RPAD(' ', 40) VALOR1,
       RPAD(' ', 40) VALOR2
  FROM DUAL
 WHERE 1 = 0)";

// Makes a criteria query editable without touching the database: changes are cached, and the
// statements that would write them hold nothing but a comment. Has to be called before the query
// is opened, as the dialog's constructor does.
void PreparaCriterios(TQuery& criterios, TUpdateSQL& escrita)
{
    for (TUpdateKind k : {TUpdateKind::ukModify, TUpdateKind::ukInsert, TUpdateKind::ukDelete})
        escrita.SQL(k).SetText(QStringLiteral("/* the criteria live in memory only */"));
    criterios.SetCachedUpdates(true);
    criterios.UpdateObject = &escrita;
}

namespace {

// Same order as editores_ in the grid, because one column index is used for both.
const char* const kColunas[] = {"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "VALOR2"};

// These words are stored in OPERADOR and compared literally in operadorSql, DBComboBox2Change, the
// two edit handlers and Filtro. A new operator needs an entry here and in the table below, and a
// branch in Filtro if it takes other than one plain value.
const QStringList kOperadoresFiltro
    = {QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"), QStringLiteral("DIFERENTE"), QStringLiteral("ENTRE"),
        QStringLiteral("FINALIZADO"), QStringLiteral("IGUAL"), QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),
        QStringLiteral("MAIOR IGUAL"), QStringLiteral("MENOR"), QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};

// The three text searches share LIKE; what tells them apart is where Filtro puts the % signs. An
// unknown word becomes "=", which agrees with Filtro giving it a single value.
QString operadorSql(const QString& op)
{
    static const std::pair<const char*, const char*> tabela[] = {{"IGUAL", "="}, {"DIFERENTE", "<>"}, {"MAIOR", ">"},
        {"MAIOR IGUAL", ">="}, {"MENOR", "<"}, {"MENOR IGUAL", "<="}, {"INICIADO", "LIKE"}, {"FINALIZADO", "LIKE"},
        {"CONTENDO", "LIKE"}, {"ENTRE", "BETWEEN"}, {"DENTRO", "IN"}, {"NULO", "IS NULL"}};
    for (const auto& [nome, sql] : tabela) {
        if (op == QLatin1String(nome))
            return QString::fromUtf8(sql);
    }
    return QStringLiteral("=");
}

enum class Especie { Texto, Data, Numero };

// Decides how the typed text is read. A field the list does not have, and every type not named
// here, is treated as a number.
Especie especieDe(const TQuery& q, const QString& campo)
{
    TField* f = q.FindField(campo);
    if (!f)
        return Especie::Numero;
    switch (f->DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftMemo:
        return Especie::Texto;
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime:
        return Especie::Data;
    default:
        return Especie::Numero;
    }
}

// A refused criterion: its message has been shown.
struct CriterioRecusado { };

// Converts the trimmed text to the kind of the field. Text that cannot be read is reported here
// and then thrown as CriterioRecusado, so Filtro only has to leave without a second message.
QVariant valorDe(Especie e, const QString& texto)
{
    const QString v = texto.trimmed();
    switch (e) {
    case Especie::Texto:
        return v;
    case Especie::Data: {
        const QDate d = QDate::fromString(v, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) {
            MessageDlg(QStringLiteral("Data Inválida!\nFormato válido : DD/MM/AAAA"), mtError, {mbOK});
            throw CriterioRecusado{};
        }
        return QVariant::fromValue(d);
    }
    case Especie::Numero: {
        bool ok = false;
        // The Brazilian reading comes first, so "1.234,5" is 1234.5 and "1.234" is 1234. The C
        // locale is tried only when that fails, as with "1234.56".
        double n = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(v, &ok);
        if (!ok)
            n = QLocale::c().toDouble(v, &ok);
        if (!ok) {
            MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), mtError, {mbOK});
            throw CriterioRecusado{};
        }
        return n;
    }
    }
    return v;
}

// Chooses the parameter type from the value itself, so dates and numbers reach the server as such
// and not as text to be converted. LIKE patterns arrive as strings whatever the field's type.
void liga(TQuery& q, const QString& nome, const QVariant& valor)
{
    TParam& p = q.ParamByName(nome);
    if (valor.metaType().id() == QMetaType::QDate)
        p.SetAsDate(TDateTime::From(valor.toDate()));
    else if (valor.metaType().id() == QMetaType::Double)
        p.SetAsFloat(valor.toDouble());
    else
        p.SetAsString(valor.toString());
}

} // namespace

// --- the rows on screen -----------------------------------------------------------------------------------

TCriteriosGrid::TCriteriosGrid(QWidget* parent, const QString& name, TDataSource* source)
    : TPanel(parent, name)
    , fonte_(source)
{
    SetBorder(true);
    DBComboBox3 = new TDBComboBox(this, QStringLiteral("DBComboBox3"), source, QStringLiteral("CONECTOR"));
    DBComboBox1 = new TDBComboBox(this, QStringLiteral("DBComboBox1"), source, QStringLiteral("CAMPO"));
    DBComboBox2 = new TDBComboBox(this, QStringLiteral("DBComboBox2"), source, QStringLiteral("OPERADOR"));
    DBEdit1 = new TDBEdit(this, QStringLiteral("DBEdit1"), source, QStringLiteral("VALOR1"));
    DBEdit2 = new TDBEdit(this, QStringLiteral("DBEdit2"), source, QStringLiteral("VALOR2"));
    DBComboBox3->SetItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox2->Sorted = true;
    DBComboBox2->SetItems(kOperadoresFiltro);
    DBEdit1->SetWidthChars(18);
    DBEdit2->SetWidthChars(18);
    // In screen order from left to right; atualiza places the editor at index c in grid column c.
    editores_ = {DBComboBox3, DBComboBox1, DBComboBox2, DBEdit1, DBEdit2};
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(4, 4, 4, 4);
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(2);
    Label2 = new TLabel(this, QStringLiteral("Label2"), QStringLiteral("Campo"));
    Label3 = new TLabel(this, QStringLiteral("Label3"), QStringLiteral("Operador"));
    Label4 = new TLabel(this, QStringLiteral("Label4"), QStringLiteral("Valor"));
    grade->addWidget(Label2, 0, 1);
    grade->addWidget(Label3, 0, 2);
    grade->addWidget(Label4, 0, 3, 1, 2);
    for (int r = 0; r < kLinhas; ++r) {
        for (int c = 0; c < 5; ++c) {
            auto* l = new TLabel(this, QStringLiteral("Celula%1_%2").arg(r).arg(c));
            l->setMinimumHeight(DBEdit1->sizeHint().height());
            // A click on a label makes its record the current one. Record numbers start at 1: with
            // an offset of 3, the line r = 1 selects record 5. Lines past the last record are
            // ignored.
            l->OnClick = [this, r] {
                TDataSet* ds = fonte_ ? fonte_->DataSet() : nullptr;
                if (ds && ds->Active() && deslocamento_ + r < ds->RecordCount())
                    ds->SetRecNo(deslocamento_ + r + 1);
            };
            celulas_[static_cast<size_t>(r)][static_cast<size_t>(c)] = l;
            grade->addWidget(l, r + 1, c);
        }
    }
    grade->setRowStretch(kLinhas + 1, 1);
    grade->setColumnStretch(1, 2);
    grade->setColumnStretch(3, 1);
    grade->setColumnStretch(4, 1);
    // Any change in the dataset, be it a move, an insertion or a deletion that raises an event
    // here, redraws the lines. The link's id is kept so that it can be removed.
    id_ = fonte_->AddDataLink([this](TDataEvent e, TField*) {
        if (e == TDataEvent::deDataSetDestroy) {
            // The criteria or their source go before this grid, a child of the same dialog.
            fonte_->RemoveDataLink(id_);
            fonte_ = nullptr;
        } else if (e != TDataEvent::deUpdateRecord) {
            atualiza();
        }
    });
    atualiza();
}

TCriteriosGrid::~TCriteriosGrid()
{
    // fonte_ is already null when the source went first; the link was removed then.
    if (fonte_)
        fonte_->RemoveDataLink(id_);
}

// Draws the window of kLinhas records that starts at deslocamento_. There is one set of editors,
// moved to the line of the current record, while the other lines are plain labels.
void TCriteriosGrid::atualiza()
{
    TDataSet* ds = fonte_ ? fonte_->DataSet() : nullptr;
    const bool ativo = ds && ds->Active();
    const int n = ativo ? ds->RecordCount() : 0;
    const int atual = ativo && n > 0 ? ds->RecNo() - 1 : -1;
    // Scrolls just enough to keep the current record in the window. If kLinhas were 5, an offset
    // of 0 and current index 7 would give 7 - 5 + 1 = 3, showing indexes 3 to 7 with the current
    // one on the last line.
    if (atual >= 0 && atual < deslocamento_)
        deslocamento_ = atual;
    if (atual >= deslocamento_ + kLinhas)
        deslocamento_ = atual - kLinhas + 1;
    // After deletions the offset may lie beyond the last record; it then goes back so that the
    // last ones fill the window, or to 0 when there are too few.
    if (deslocamento_ > std::max(0, n - 1))
        deslocamento_ = std::max(0, n - kLinhas);
    auto* grade = static_cast<QGridLayout*>(layout());
    for (int r = 0; r < kLinhas; ++r) {
        const int linha = deslocamento_ + r;
        std::array<QString, 5> textos;
        if (linha < n && linha != atual) {
            // Reads another record's fields by its number, from 1. The current record is left out
            // because its editors show it, and lines past the end keep empty texts.
            ds->LeRegistro(linha + 1, [&] {
                for (int c = 0; c < 5; ++c)
                    textos[static_cast<size_t>(c)]
                        = ds->FieldByName(QString::fromUtf8(kColunas[c])).AsString().trimmed();
            });
        }
        for (int c = 0; c < 5; ++c) {
            TLabel* l = celulas_[static_cast<size_t>(r)][static_cast<size_t>(c)];
            l->setText(textos[static_cast<size_t>(c)]);
            // The labels of the current line give way to the editors. With no current record atual
            // is -1, so all labels stay visible and the editors are hidden below.
            l->setVisible(linha != atual);
        }
    }
    for (int c = 0; c < 5; ++c) {
        QWidget* w = editores_[static_cast<size_t>(c)]->Widget();
        if (atual >= 0) {
            grade->removeWidget(w);
            // Grid row 0 holds the headings, hence the + 1. The widget is taken out of its old
            // cell first.
            grade->addWidget(w, atual - deslocamento_ + 1, c);
        }
        w->setVisible(atual >= 0);
    }
}

// --- the dialog -------------------------------------------------------------------------------------------

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* owner)
    : TForm(owner, QStringLiteral("F_FiltroGlobal2"))
    , Panel_ToolBar(new TPanel(this, QStringLiteral("Panel_ToolBar")))
    , ToolBar1(new TToolBar(Panel_ToolBar, QStringLiteral("ToolBar1")))
    , B_OK(new TSpeedButton(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK")))
    , B_Cancela(new TSpeedButton(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela")))
    , Panel2(new TPanel(this, QStringLiteral("Panel2")))
    , DBNavigator1(new TDBNavigator(Panel2, QStringLiteral("DBNavigator1"), &DS_Criterio))
    , DBCtrlGrid1(new TCriteriosGrid(this, QStringLiteral("DBCtrlGrid1"), &DS_Criterio))
{
    SetCaption(QStringLiteral("Filtro"));
    B_OK->SetIcon(QStyle::SP_DialogOkButton);
    B_Cancela->SetIcon(QStyle::SP_DialogCancelButton);
    ToolBar1->Add(B_OK);
    ToolBar1->Add(B_Cancela);
    ToolBar1->AddStretch();
    Panel_ToolBar->SetColor(Qt::white);
    Panel_ToolBar->SetContent(Column{ToolBar1});
    Panel_ToolBar->layout()->setContentsMargins(0, 0, 0, 0);
    auto rotulo = [this](const char* nome, const char* texto) {
        auto* l = new TLabel(Panel2, QString::fromUtf8(nome), QString::fromUtf8(texto));
        return l;
    };
    auto* titulo = rotulo("Label1", "Critério de Seleção");
    titulo->SetBold(true);
    Panel2->SetContent(Row{titulo, Stretch{}, DBNavigator1});
    SetContent(Column{Panel_ToolBar, Panel2, Grow{DBCtrlGrid1}});
    resize(760, 380);

    Q_Criterio.SQL().SetText(QString::fromUtf8(kSqlCriterios));
    PreparaCriterios(Q_Criterio, Upd_Criterio);
    // Set before any insertion is possible, so that each new row gets its defaults.
    Q_Criterio.AfterInsert = [this](TDataSet&) { Q_CriterioAfterInsert(); };
    QryTeste.SQL().SetText(QStringLiteral("SELECT 1 FROM DUAL"));
    // The navigator's two actions by keyboard too, from any field of the criteria rows.
    auto* teclas = new TPopupMenu(this, QStringLiteral("PopupMenuCriterio"));
    teclas->Add(QStringLiteral("Insere1"), QStringLiteral("&Inserir critério"), QKeySequence(Qt::Key_Insert),
        [this] { DBNavigator1->BotaoInserir()->Click(); });
    teclas->Add(QStringLiteral("Exclui1"), QStringLiteral("&Excluir critério"),
        QKeySequence(Qt::ControlModifier | Qt::Key_Delete), [this] { DBNavigator1->BotaoExcluir()->Click(); });
    DBCtrlGrid1->PopupMenu = teclas;
    B_OK->OnClick = [this] { B_OK1Click(); };
    B_Cancela->OnClick = [this] { B_Cancela1Click(); };
    DBCtrlGrid1->DBComboBox2->OnChange = [this] { DBComboBox2Change(); };
    // The edit handlers run on entry as well as on click, because the same two edits serve every
    // row and whether they accept typing depends on the operator of the current one.
    DBCtrlGrid1->DBEdit1->OnClick = [this] { DBEdit1Click(); };
    DBCtrlGrid1->DBEdit1->OnEnter = [this] { DBEdit1Click(); };
    DBCtrlGrid1->DBEdit2->OnClick = [this] { DBEdit2Click(); };
    DBCtrlGrid1->DBEdit2->OnDblClick = [this] { DBEdit2Click(); };
    DBCtrlGrid1->DBEdit2->OnEnter = [this] { DBEdit2Click(); };
    // Opened last, when the grid and all handlers are connected.
    Q_Criterio.Open();
}

TF_FiltroGlobal2::~TF_FiltroGlobal2()
{
    Q_Criterio.Close();
}

// Fills a new row so that it is usable at once: joined by AND, compared for equality and, when the
// field list has nothing selected, on the list's first field.
void TF_FiltroGlobal2::Q_CriterioAfterInsert()
{
    Q_Criterio.FieldByName(QStringLiteral("CONECTOR")).SetAsString(QStringLiteral("E"));
    Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).SetAsString(QStringLiteral("IGUAL"));
    if (DBCtrlGrid1->DBComboBox1->ItemIndex() < 0)
        Q_Criterio.FieldByName(QStringLiteral("CAMPO")).SetAsString(CampoDefault);
}

// Drops values the chosen operator does not use, so that no leftover stays in the row. NULO clears
// both, since it also differs from ENTRE; ENTRE keeps both; the others keep just the first.
void TF_FiltroGlobal2::DBComboBox2Change()
{
    const QString op = Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).AsString().trimmed();
    if (op == QLatin1String("NULO"))
        Q_Criterio.FieldByName(QStringLiteral("VALOR1")).Clear();
    if (op != QLatin1String("ENTRE"))
        Q_Criterio.FieldByName(QStringLiteral("VALOR2")).Clear();
}

// The first value is locked for NULO, which compares with nothing; the cursor shows it.
void TF_FiltroGlobal2::DBEdit1Click()
{
    const bool nulo = Q_Criterio.Active()
        && Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).AsString().trimmed() == QLatin1String("NULO");
    DBCtrlGrid1->DBEdit1->SetReadOnly(nulo);
    DBCtrlGrid1->DBEdit1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

// Only ENTRE takes a second value, so the edit is read-only for all other operators.
void TF_FiltroGlobal2::DBEdit2Click()
{
    const bool entre = Q_Criterio.Active()
        && Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).AsString().trimmed() == QLatin1String("ENTRE");
    DBCtrlGrid1->DBEdit2->SetReadOnly(!entre);
}

// Expects the list's query with its SQL and parameters already set, since both are copied before
// the dialog opens. The caller learns from OK whether the list was filtered and reopened.
void TF_FiltroGlobal2::Filtro(TQuery& MTable)
{
    const QStringList campos = MTable.FieldNames();
    DBCtrlGrid1->DBComboBox1->SetItems(campos);
    CampoDefault = campos.isEmpty() ? QString() : campos.first();
    ParametersValues.clear();
    for (int i = 0; i < MTable.Params().Count(); ++i)
        ParametersValues.emplace_back(MTable.Params()[i].Name(), MTable.Params()[i].Value());
    // Empties the saved parameters however the method ends, be it by return or exception.
    struct Limpa {
        std::vector<std::pair<QString, QVariant>>& v;
        ~Limpa() { v.clear(); }
    } limpa{ParametersValues};

    const QStringList linhas = MTable.SQL().Lines();
    if (Q_Criterio.Active() && !Q_Criterio.IsEmpty())
        Q_Criterio.First();
    // Stays false through every early return and any exception; it becomes true in the last line,
    // once the list has opened.
    OK = false;
    if (ShowModal() != mrOk)
        return;
    // The row still being edited has to be settled before the loop moves through the dataset.
    Q_Criterio.CheckBrowseMode();

    const PartesDoFiltro partes = DivideParaFiltro(linhas);
    QStringList criterios;
    std::vector<std::pair<QString, QVariant>> valores;
    try {
        int n = 0;
        for (Q_Criterio.First(); !Q_Criterio.Eof(); Q_Criterio.Next()) {
            ++n;
            const QString conector = Q_Criterio.FieldByName(QStringLiteral("CONECTOR")).AsString().trimmed();
            const QString campo = Q_Criterio.FieldByName(QStringLiteral("CAMPO")).AsString().trimmed();
            const QString op = Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).AsString().trimmed();
            const QString v1 = Q_Criterio.FieldByName(QStringLiteral("VALOR1")).AsString();
            const QString v2 = Q_Criterio.FieldByName(QStringLiteral("VALOR2")).AsString();
            const Especie especie = especieDe(MTable, campo);
            // Names each value by criterion and position, so names cannot repeat: the second value
            // of the third criterion is FILTRO_CRITERIO_3_2. The value is stored and only the
            // placeholder goes into the SQL text.
            auto parametro = [&](int k, const QVariant& valor) -> QString {
                const QString nome = QStringLiteral("FILTRO_CRITERIO_%1_%2").arg(n).arg(k);
                valores.emplace_back(nome, valor);
                return QString(QStringLiteral(":") + nome);
            };
            QString valor;
            // valor stays empty, as IS NULL takes no operand.
            if (op == QLatin1String("NULO")) {
            } else if (op == QLatin1String("ENTRE")) {
                // Both placeholders are joined by an AND that belongs to BETWEEN, not to the next
                // criterion.
                valor
                    = parametro(1, valorDe(especie, v1)) + QStringLiteral(" AND ") + parametro(2, valorDe(especie, v2));
            } else if (op == QLatin1String("DENTRO")) {
                QStringList itens;
                int k = 0;
                // One placeholder per item: "10,20,30" in the first criterion gives
                // (:FILTRO_CRITERIO_1_1, :FILTRO_CRITERIO_1_2, :FILTRO_CRITERIO_1_3). Each item is
                // trimmed and converted on its own, so one bad item refuses the whole filter.
                for (const QString& item : v1.split(QLatin1Char(',')))
                    itens << parametro(++k, valorDe(especie, item));
                valor = QStringLiteral("(") + itens.join(QStringLiteral(", ")) + QStringLiteral(")");
            } else if (op == QLatin1String("INICIADO") || op == QLatin1String("FINALIZADO")
                || op == QLatin1String("CONTENDO")) {
                // For the text "ana", INICIADO binds "ana%", FINALIZADO "%ana" and CONTENDO
                // "%ana%". No conversion by field type takes place here.
                const QString t = v1.trimmed();
                QString padrao = QStringLiteral("%") + t + QStringLiteral("%");
                if (op == QLatin1String("INICIADO"))
                    padrao = t + QStringLiteral("%");
                else if (op == QLatin1String("FINALIZADO"))
                    padrao = QStringLiteral("%") + t;
                valor = parametro(1, padrao);
            } else {
                valor = parametro(1, valorDe(especie, v1));
            }
            // The first criterion has nothing before it to join, so its connector is ignored;
            // after that OU gives OR and anything else AND. A second row with OU, CONTENDO and a
            // value becomes OR, the field, then LIKE :FILTRO_CRITERIO_2_1.
            const QString conectorSql = n == 1    ? QString()
                : conector == QLatin1String("OU") ? QStringLiteral("OR")
                                                  : QStringLiteral("AND");
            criterios << conectorSql + QStringLiteral("  ") + NomeEntreAspas(campo) + QStringLiteral(" ")
                    + operadorSql(op) + QStringLiteral(" ") + valor;
        }
    } catch (const CriterioRecusado&) {
        // The message was shown in valorDe, and the list's query has not been touched yet.
        return;
    }

    // The trial uses the corpo part and the criteria, leaving the rest of the split statement out.
    // With no criteria the added condition must open the clause with WHERE; otherwise it continues
    // with AND.
    QStringList teste = MontaFiltro({partes.corpo, {}}, criterios);
    teste << (criterios.isEmpty() ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0"));
    bool passou = false;
    try {
        QryTeste.Close();
        // The trial has to run on the list's own database, where its tables are.
        QryTeste.SetDatabaseName(MTable.DatabaseName());
        QryTeste.SQL().Assign(teste);
        for (const auto& [nome, valor] : ParametersValues) {
            // Parameters absent from the trial text are skipped, as the saved ones may include
            // those of an earlier filter.
            if (TParam* p = QryTeste.Params().FindParam(nome))
                p->SetValue(valor);
        }
        for (const auto& [nome, valor] : valores)
            liga(QryTeste, nome, valor);
        QryTeste.Open();
        passou = true;
    } catch (...) {
        // The server refused the criteria: reported below, the list is left alone.
    }
    QryTeste.Close();
    if (!passou) {
        MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), mtError, {mbOK});
        return;
    }
    // From here on the list changes. It is closed first, then given its new text, then the values,
    // which belong to that text, and only then opened.
    MTable.Close();
    MTable.SQL().Assign(MontaFiltro(partes, criterios));
    // The list's own parameters keep their values; those of an earlier filter are gone with its lines.
    for (const auto& [nome, valor] : ParametersValues) {
        if (TParam* p = MTable.Params().FindParam(nome))
            p->SetValue(valor);
    }
    for (const auto& [nome, valor] : valores)
        liga(MTable, nome, valor);
    MTable.Open();
    OK = true;
}

} // namespace karvo

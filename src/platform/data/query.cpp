/*
 * Runs SQL for datasets, cached updates and stored procedures over Qt's SQL classes. Traduz
 * rewrites a statement so that Qt's placeholder scan finds just the real parameters, and the
 * resulting Texto ties each name to its marker. A change of the text closes the query and rebuilds
 * its parameters; opening or executing translates the text again and goes through executa, which
 * prepares, binds and runs. TStoredProc builds a small block and hands it to a temporary TQuery,
 * then copies the outputs back. The live queries share one list, through which a TDatabase closes
 * those that use it.
 */
#include "platform/data/query.h"

#include "platform/data/colunas.h"
#include "platform/data/database.h"
#include "platform/data/erro_sql.h"
#include "platform/data/filtro.h"
#include "platform/values/format.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlError>
#include <QtSql/QSqlField>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <QtCore/QSet>

#include <cmath>

namespace karvo {

QString data::MensagemDe(const QSqlError& erro)
{
    // The server's text comes first, as it is the most specific; each later source is used only
    // when the one before is blank.
    QString t = erro.databaseText().trimmed();
    if (t.isEmpty())
        t = erro.driverText().trimmed();
    if (t.isEmpty())
        t = erro.text().trimmed();
    return t;
}

namespace {

bool mesmoNome(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The type given to a bound NULL. Types without a case of their own go as text.
QMetaType tipoQt(TFieldType t)
{
    switch (t) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
        return QMetaType::fromType<int>();
    case TFieldType::ftLargeint:
        return QMetaType::fromType<qlonglong>();
    case TFieldType::ftFloat:
    case TFieldType::ftBCD:
        return QMetaType::fromType<double>();
    case TFieldType::ftBoolean:
        return QMetaType::fromType<bool>();
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime:
        return QMetaType::fromType<QDateTime>();
    case TFieldType::ftBlob:
        return QMetaType::fromType<QByteArray>();
    default:
        return QMetaType::fromType<QString>();
    }
}

// The field type follows the type that the driver reports for the column. Unsigned types share the
// case of the signed type of the same size, and a type not listed gives ftUnknown.
TFieldType tipoCampo(const QSqlField& f)
{
    switch (f.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
        return TFieldType::ftSmallint;
    case QMetaType::Int:
    case QMetaType::UInt:
        return TFieldType::ftInteger;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return TFieldType::ftLargeint;
    case QMetaType::Double:
    case QMetaType::Float:
        return TFieldType::ftFloat;
    case QMetaType::Bool:
        return TFieldType::ftBoolean;
    case QMetaType::QDate:
        return TFieldType::ftDate;
    case QMetaType::QTime:
        return TFieldType::ftTime;
    case QMetaType::QDateTime:
        return TFieldType::ftDateTime;
    case QMetaType::QByteArray:
        return TFieldType::ftBlob;
    case QMetaType::QString:
        return TFieldType::ftString;
    default:
        return TFieldType::ftUnknown;
    }
}

// The value handed to the driver: NULL typed by the parameter's type, our own types unwrapped.
QVariant paraLigar(const QVariant& v, TFieldType tipo)
{
    // Nulo also takes an empty string as null, so an empty text is bound as NULL. The declared
    // type matters in this case alone; other values go with the type they already have.
    if (filtro::Nulo(v))
        return QVariant(tipoQt(tipo));
    if (v.typeId() == QMetaType::fromType<Money>().id())
        return v.value<Money>().toDouble();
    if (v.typeId() == QMetaType::fromType<TDateTime>().id())
        return v.value<TDateTime>().ToQDateTime();
    return v;
}

// Kinds other than output and input-output are bound as input.
QSql::ParamType direcao(TParamType t)
{
    switch (t) {
    case TParamType::ptOutput:
        return QSql::Out;
    case TParamType::ptInputOutput:
        return QSql::InOut;
    default:
        return QSql::In;
    }
}

bool caractereDeNome(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// Characters that Qt's own placeholder scan would take for a quote or a placeholder.
bool confundeQt(QChar c)
{
    return c == u'\'' || c == u'"' || c == u'`' || c == u'?' || c == u':' || c == u'[' || c == u']';
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TParam

TParam::TParam(QString nome, TFieldType tipo, TParamType uso)
    : DataType(tipo)
    , ParamType(uso)
    , nome_(std::move(nome))
{
}

bool TParam::IsNull() const
{
    return filtro::Nulo(valor_);
}

// Doubles, money and date-times go through the platform's own formatting functions; the rest use
// QVariant's conversion. Null gives an empty string.
QString TParam::AsString() const
{
    if (IsNull())
        return {};
    if (valor_.typeId() == QMetaType::Double)
        return FloatToStr(valor_.toDouble());
    if (valor_.typeId() == QMetaType::fromType<Money>().id())
        return FormatFloat(QString(), valor_.value<Money>());
    if (valor_.typeId() == QMetaType::QDateTime)
        return DateTimeToStr(TDateTime::From(valor_.toDateTime()));
    return valor_.toString();
}

int TParam::AsInteger() const
{
    // Rounds instead of truncating. In the default rounding mode a half goes to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(AsFloat()));
}

double TParam::AsFloat() const
{
    if (IsNull())
        return 0;
    if (valor_.typeId() == QMetaType::fromType<Money>().id())
        return valor_.value<Money>().toDouble();
    if (valor_.typeId() == QMetaType::QString)
        return StrToFloat(valor_.toString());
    return valor_.toDouble();
}

Money TParam::AsMoney() const
{
    // A stored Money is returned as it is, without a trip through double.
    if (valor_.typeId() == QMetaType::fromType<Money>().id())
        return valor_.value<Money>();
    return Money::fromDouble(AsFloat());
}

TDateTime TParam::AsDateTime() const
{
    if (IsNull())
        return {};
    if (valor_.typeId() == QMetaType::QString)
        return StrToDateTime(valor_.toString());
    if (valor_.typeId() == QMetaType::QDate)
        return TDateTime::From(valor_.toDate());
    return TDateTime::From(valor_.toDateTime());
}

// Keeps DataType as it was, unlike the SetAs methods. A TDateTime is stored as QDateTime, the form
// that the As methods test for.
void TParam::SetValue(const QVariant& valor)
{
    if (valor.typeId() == QMetaType::fromType<TDateTime>().id())
        valor_ = valor.value<TDateTime>().ToQDateTime();
    else
        valor_ = valor;
}

void TParam::SetAsString(const QString& valor)
{
    DataType = TFieldType::ftString;
    valor_ = valor;
}

void TParam::SetAsInteger(qint64 valor)
{
    DataType = TFieldType::ftInteger;
    // Stored as 64 bits although the type says integer; the type is used for binding only when the
    // value is null.
    valor_ = QVariant::fromValue<qlonglong>(valor);
}

void TParam::SetAsFloat(double valor)
{
    DataType = TFieldType::ftFloat;
    valor_ = valor;
}

void TParam::SetAsMoney(Money valor)
{
    DataType = TFieldType::ftBCD;
    // Money stays in its own type here and becomes a double when it is bound, in paraLigar.
    valor_ = QVariant::fromValue(valor);
}

void TParam::SetAsDate(TDateTime valor)
{
    DataType = TFieldType::ftDate;
    // DateOf drops the time, so the parameter holds the start of the day.
    valor_ = DateOf(valor).ToQDateTime();
}

void TParam::SetAsDateTime(TDateTime valor)
{
    DataType = TFieldType::ftDateTime;
    valor_ = valor.ToQDateTime();
}

void TParam::SetAsBoolean(bool valor)
{
    DataType = TFieldType::ftBoolean;
    valor_ = valor;
}

void TParam::SetAsBlob(const QByteArray& valor)
{
    DataType = TFieldType::ftBlob;
    valor_ = valor;
}

void TParam::Clear()
{
    // DataType stays, so a cleared date is still bound as a NULL of date type.
    valor_ = QVariant();
}

// ---------------------------------------------------------------------------------------------
// TParams

TParam* TParams::FindParam(const QString& nome) const
{
    // Accepts the name with blanks around it, with a leading colon and in either case: " :id"
    // finds ID.
    QString n = nome.trimmed();
    if (n.startsWith(u':'))
        n.remove(0, 1);
    for (auto& p : lista_)
        if (mesmoNome(p->Name(), n))
            return p.get();
    return nullptr;
}

TParam& TParams::ParamByName(const QString& nome) const
{
    if (TParam* p = FindParam(nome))
        return *p;
    throw EDatabaseError(QStringLiteral("Parâmetro '%1' não encontrado").arg(nome));
}

TParam& TParams::CreateParam(TFieldType tipo, const QString& nome, TParamType uso)
{
    // An existing name is reused and not added twice: type and use are replaced, the value stays,
    // and references that callers hold remain good.
    if (TParam* p = FindParam(nome)) {
        p->DataType = tipo;
        p->ParamType = uso;
        return *p;
    }
    // The list holds pointers, so a parameter keeps its address when the list grows.
    lista_.push_back(std::make_unique<TParam>(nome, tipo, uso));
    return *lista_.back();
}

void TParams::Clear()
{
    // Destroys the parameters, so references taken from ParamByName end here.
    lista_.clear();
}

// ---------------------------------------------------------------------------------------------
// TUpdateSQL

TUpdateSQL::TUpdateSQL(QString name)
    : Name(std::move(name))
{
}

// Returns the list itself, so callers can fill it. Kinds other than modify and insert give the
// delete statement.
TStrings& TUpdateSQL::SQL(TUpdateKind tipo)
{
    switch (tipo) {
    case TUpdateKind::ukModify:
        return ModifySQL;
    case TUpdateKind::ukInsert:
        return InsertSQL;
    default:
        return DeleteSQL;
    }
}

// ---------------------------------------------------------------------------------------------
// TQuery

const TQuery::Texto::Parametro* TQuery::Texto::Procura(const QString& nome) const
{
    for (const Parametro& p : parametros)
        if (mesmoNome(p.nome, nome))
            return &p;
    return nullptr;
}

namespace {

// Qt's own scan takes a placeholder name of ASCII letters, digits and underscores only, and Oracle before
// 12.2 a name of at most 30 bytes (an update's ":OLD_" name may be longer than its column's).
bool nomeSimples(const QString& nome)
{
    // Tests the letters by range, because isLetterOrNumber would let accented ones through.
    return !nome.isEmpty() && nome.size() <= 30 && std::all_of(nome.begin(), nome.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
    });
}

// The placeholder for each occurrence: the name as first written, or, for a name that Qt would not
// read whole (accents, blanks), a plain one of our own that no other parameter of the text uses.
void marcadores(TQuery::Texto& t, const std::vector<qsizetype>& posicoes)
{
    for (const QString& nome : t.ocorrencias) {
        // One entry for each distinct name, ignoring case: ":Id" and ":ID" share the marker of the
        // first.
        if (t.Procura(nome))
            continue;
        QString marcador = nome;
        if (!nomeSimples(nome)) {
            int k = static_cast<int>(t.parametros.size()) + 1;
            // Checks the names in the text and the markers already made. With AÇÃO as first
            // parameter the marker is P_1, or P_2 if the text has its own :P_1; a clash would bind
            // one value to both.
            auto usado = [&](const QString& m) {
                return std::any_of(t.ocorrencias.begin(), t.ocorrencias.end(), [&](auto& o) { return mesmoNome(o, m); })
                    || std::any_of(t.parametros.begin(), t.parametros.end(),
                        [&](auto& p) { return mesmoNome(p.marcador.mid(1), m); });
            };
            while (usado(marcador = QStringLiteral("P_%1").arg(k)))
                ++k;
        }
        t.parametros.push_back({nome, u':' + marcador});
    }
    // Written from the end so that the earlier positions stay valid.
    for (std::size_t k = posicoes.size(); k-- > 0;)
        t.sql.insert(posicoes[k], t.Procura(t.ocorrencias[k])->marcador);
}

} // namespace

// Copies the statement piece by piece, leaving out the parameters and noting where each one was in
// the output; marcadores puts the markers in at the end, when all names are known. Anything but
// blanks and comments clears `vazio`. Text cut short, such as an open literal or comment, is
// copied up to its end and left for the server to judge.
TQuery::Texto TQuery::Traduz(const QString& sql)
{
    Texto t;
    std::vector<qsizetype> posicoes; // where each occurrence's placeholder goes
    QString& r = t.sql;
    r.reserve(sql.size());
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // A literal or a quoted name, copied as it stands; a doubled quote stays inside.
            qsizetype j = i + 1;
            for (;;) {
                if (j >= n)
                    break;
                if (sql[j] == c) {
                    // In 'D''Or' the second quote doesn't close the literal, so a colon after it
                    // is still plain text.
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            r += QStringView(sql).mid(i, j - i);
            t.vazio = false;
            i = j;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            qsizetype j = i;
            while (j < n && sql[j] != u'\n' && sql[j] != u'\r')
                ++j;
            // The comment stays, hints included, with blanks in place of the characters that could
            // open a quote or a placeholder. An apostrophe in a comment would otherwise hide the
            // parameters after it from Qt.
            for (qsizetype k = i; k < j; ++k)
                r += confundeQt(sql[k]) ? QChar(u' ') : sql[k];
            i = j;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            qsizetype fim = sql.indexOf(QStringLiteral("*/"), i + 2);
            qsizetype j = fim < 0 ? n : fim + 2;
            // Same replacement as in a line comment; line breaks are kept.
            for (qsizetype k = i; k < j; ++k)
                r += confundeQt(sql[k]) ? QChar(u' ') : sql[k];
            i = j;
        } else if (c == u':') {
            t.vazio = false;
            if (i + 1 < n && sql[i + 1] == u':') {
                r += u':'; // "::" is an escaped colon
                i += 2;
            } else if (i + 1 < n && sql[i + 1] == u'"') {
                qsizetype fim = sql.indexOf(u'"', i + 2);
                if (fim < 0) {
                    r += QStringView(sql).mid(i);
                    i = n;
                    continue;
                }
                // The quotes delimit the name and are not part of it: :"Data Início" gives the
                // parameter Data Início.
                t.ocorrencias.push_back(sql.mid(i + 2, fim - i - 2));
                // The position counts output characters without any marker. Adjacent parameters
                // may share a position, and inserting from the end still leaves them in order.
                posicoes.push_back(r.size());
                i = fim + 1;
            } else if (i + 1 < n && caractereDeNome(sql[i + 1])) {
                qsizetype j = i + 1;
                while (j < n && caractereDeNome(sql[j]))
                    ++j;
                t.ocorrencias.push_back(sql.mid(i + 1, j - i - 1));
                posicoes.push_back(r.size());
                i = j;
            } else {
                // A colon that starts no name is copied, which lets the := of a PL/SQL assignment
                // through.
                r += c;
                ++i;
            }
        } else {
            if (!c.isSpace())
                t.vazio = false;
            r += c;
            ++i;
        }
    }
    marcadores(t, posicoes);
    return t;
}

namespace {

// Every live query, so that a database about to change its connection can close the ones on it.
std::vector<TQuery*>& ConsultasVivas()
{
    // Created on first use, so it exists before the first query registers, wherever that query is
    // constructed.
    static std::vector<TQuery*> lista;
    return lista;
}

} // namespace

TQuery::TQuery(QString name, QString databaseName)
    : TDataSet(std::move(name))
    , banco_(std::move(databaseName))
{
    // The handler captures `this`, so the destructor removes it before the members go.
    sql_.OnChange = [this] { sqlMudou(); };
    ConsultasVivas().push_back(this);
}

TQuery::~TQuery()
{
    sql_.OnChange = nullptr;
    // Leaves the list, or CloseDataSets would reach a destroyed query.
    std::erase(ConsultasVivas(), this);
}

void TDatabase::CloseDataSets()
{
    // A close handler may create or free queries, so walk a copy and skip the ones already gone.
    const std::vector<TQuery*> copia = ConsultasVivas();
    for (TQuery* q : copia) {
        // Looks in the live list again on every step, since the Close of an earlier query may have
        // destroyed this one. The pointer is compared before it is followed.
        if (std::find(ConsultasVivas().begin(), ConsultasVivas().end(), q) == ConsultasVivas().end())
            continue;
        // A query names its database, so it belongs to this one if the name leads here now.
        if (q->Active() && TDatabase::Find(q->DatabaseName()) == this)
            q->Close();
    }
}

void TQuery::SetDatabaseName(const QString& nome)
{
    // Closes first, since the open rows may still be read from the old connection's result.
    Close();
    banco_ = nome;
}

TDatabase& TQuery::Database() const
{
    // Looked up on each call and not stored, so the query holds no pointer to a database that
    // could go away.
    TDatabase* b = TDatabase::Find(banco_);
    if (!b)
        Falha(QStringLiteral("banco de dados '%1' não encontrado").arg(banco_));
    return *b;
}

// Rebuilds the parameter list in the order of first appearance, one for each name. Parameters are
// moved, not copied, so their values, types and addresses survive a change of the text.
void TQuery::sqlMudou()
{
    Close();
    Texto t = Traduz(sql_.Text());
    std::vector<std::unique_ptr<TParam>> novos;
    for (const QString& nome : t.ocorrencias) {
        bool ja = false;
        for (auto& p : novos)
            ja = ja || mesmoNome(p->Name(), nome);
        if (ja)
            continue;
        std::unique_ptr<TParam> p;
        // Looks among the current ones first, then among those set aside by earlier texts. If :B
        // disappears in one change and returns in the next, it comes back with its value.
        for (auto* lista : {&params_.lista_, &guardados_}) {
            auto it
                = std::find_if(lista->begin(), lista->end(), [&](auto& x) { return x && mesmoNome(x->Name(), nome); });
            if (it != lista->end()) {
                p = std::move(*it);
                lista->erase(it);
                break;
            }
        }
        if (!p)
            p = std::make_unique<TParam>(nome);
        novos.push_back(std::move(p));
    }
    // What is left is no longer in the text. It is set aside instead of destroyed, so a reference
    // to it stays good.
    for (auto& p : params_.lista_)
        guardados_.push_back(std::move(p));
    params_.lista_ = std::move(novos);
}

namespace {

// Prepares a statement, binds every occurrence, runs it; raises with the server's text on failure.
void executa(QSqlQuery& q, const TQuery::Texto& t,
    const std::function<std::pair<QVariant, QSql::ParamType>(const QString&)>& valor)
{
    // Preparing comes first, because the markers that bindValue refers to are known only from then
    // on.
    if (!q.prepare(t.sql))
        throw EDatabaseError(data::MensagemDe(q.lastError()));
    for (const TQuery::Texto::Parametro& p : t.parametros) {
        auto [v, dir] = valor(p.nome);
        // Bound by marker, once for each name; Qt applies it to all the places where that marker
        // appears.
        q.bindValue(p.marcador, v, dir);
    }
    if (!q.exec())
        throw EDatabaseError(data::MensagemDe(q.lastError()));
}

} // namespace

QSqlQuery TQuery::executaComParametros(const Texto& t, bool paraRolar)
{
    QSqlQuery q(Database().Connection());
    // Must be set before the statement runs. Forward only spares the driver from keeping rows, but
    // rules out the seeks of ResultadoRetido.
    q.setForwardOnly(!paraRolar);
    executa(q, t, [this](const QString& nome) {
        TParam& p = params_.ParamByName(nome);
        // The direction decides whether boundValue has something to bring back after the run.
        return std::pair{paraLigar(p.Value(), p.DataType), direcao(p.ParamType)};
    });
    return q;
}

namespace {

// The rows of a result that the driver holds whole in memory (it knows their count when the statement
// ends): the dataset reads its cells from there, each converted only when it is read.
class ResultadoRetido final : public data::LinhasLidas {
public:
    // The count comes from q_, already moved into place; the parameter `q` is empty by then. This
    // relies on q_ being declared before linhas_.
    ResultadoRetido(QSqlQuery q, std::vector<int> origem)
        : q_(std::move(q))
        , origem_(std::move(origem))
        , linhas_(q_.size())
    {
    }
    int linhas() const override { return linhas_; }
    int colunas() const override { return static_cast<int>(origem_.size()); }
    QVariant valor(int linha, int coluna) const override
    {
        // Seeks only when the row changes, so reading all cells of a row costs one seek. A failed
        // seek raises instead of giving an empty value.
        if (q_.at() != linha && !q_.seek(linha))
            throw EDatabaseError(data::MensagemDe(q_.lastError()));
        return q_.value(origem_[static_cast<std::size_t>(coluna)]);
    }

private:
    // Mutable because reading a cell moves its position. Owning the query keeps the driver's
    // result alive as long as the rows are in use.
    mutable QSqlQuery q_;
    std::vector<int> origem_;
    int linhas_;
};

} // namespace

void TQuery::AbreCursor()
{
    // A driver that knows a result's size has it whole in memory: the rows stay there and a cell is
    // converted when it is read. Any other driver is read forward once, into typed columns.
    const bool retem = Database().Connection().driver()->hasFeature(QSqlDriver::QuerySize);
    QSqlQuery q = executaComParametros(Traduz(sql_.Text()), retem);
    // The statement has already run at this point; one without a result set can't open a dataset.
    if (!q.isSelect())
        Falha(QStringLiteral("a instrução não devolve registros"));
    QSqlRecord rec = q.record();
    std::vector<Coluna> colunas;
    colunas.reserve(static_cast<std::size_t>(rec.count()));
    for (int i = 0; i < rec.count(); ++i) {
        QSqlField f = rec.field(i);
        // A length that the driver does not know becomes 0.
        colunas.push_back({f.name(), tipoCampo(f), f.length() > 0 ? f.length() : 0});
    }
    // The fields must exist before the rows arrive: FieldCount below sizes the typed columns.
    DefineColunas(colunas);
    // A repeated column name makes one field, the first column of that name: the fields are fewer
    // than the columns, so each reads its own column.
    std::vector<int> origem;
    // Names are compared without case. Columns ID, NOME, ID give origem {0, 1}, and the third
    // column is not read.
    QSet<QString> vistos;
    for (int i = 0; i < rec.count(); ++i)
        if (!vistos.contains(colunas[static_cast<std::size_t>(i)].nome.toCaseFolded())) {
            vistos.insert(colunas[static_cast<std::size_t>(i)].nome.toCaseFolded());
            origem.push_back(i);
        }
    // The size is checked as well as the feature, since it is -1 when unknown; the rows are then
    // read one by one below.
    if (retem && q.size() >= 0) {
        AdicionaLinhasLidas(std::make_unique<ResultadoRetido>(std::move(q), std::move(origem)));
        return;
    }
    auto lidas = std::make_unique<data::ColunasLidas>(FieldCount(), std::max(0, q.size()));
    const int n = static_cast<int>(origem.size());
    while (q.next()) {
        for (int k = 0; k < n; ++k)
            lidas->adiciona(k, q.value(origem[static_cast<std::size_t>(k)]));
        lidas->fechaLinha();
    }
    // next() returns false both at the end and on an error. Without this check a broken read would
    // pass for a complete, shorter result.
    if (q.lastError().isValid())
        throw EDatabaseError(data::MensagemDe(q.lastError()));
    AdicionaLinhasLidas(std::move(lidas));
}

void TQuery::ExecSQL()
{
    // The same translation serves the run and the outputs below, as the values are read back by
    // its markers.
    const Texto t = Traduz(sql_.Text());
    QSqlQuery q = executaComParametros(t);
    // Qt gives -1 when the number can't be determined.
    afetadas_ = q.numRowsAffected();
    for (auto& p : params_.lista_) {
        if (p->ParamType != TParamType::ptOutput && p->ParamType != TParamType::ptInputOutput)
            continue;
        // A parameter added by hand may not appear in the text; it has no marker and keeps its
        // value.
        if (const Texto::Parametro* marcado = t.Procura(p->Name()))
            p->SetValue(q.boundValue(marcado->marcador));
    }
}

// Sends one cached change through the statement that UpdateObject has for its kind, taking
// parameters from the fields by name. Both arrays are indexed by field, and either may be null,
// which gives NULL for its values.
void TQuery::AplicaRegistro(TUpdateKind tipo, const QVariant* novos, const QVariant* antigos)
{
    if (!UpdateObject)
        Falha(QStringLiteral("não há objeto de atualização"));
    Texto t = Traduz(UpdateObject->SQL(tipo).Text());
    // A blank statement, or one with only comments, means that this kind of change sends nothing;
    // it is not an error.
    if (t.vazio)
        return;
    QSqlQuery q(Database().Connection());
    q.setForwardOnly(true);
    executa(q, t, [&](const QString& nome) {
        TField* f = nullptr;
        bool velho = false;
        // :OLD_ID takes the old value of ID. If no field ID exists, the whole name is tried below,
        // so a column really called OLD_ID gives its new value.
        if (nome.size() > 4 && nome.left(4).compare(u"OLD_", Qt::CaseInsensitive) == 0) {
            f = FindField(nome.mid(4));
            velho = f != nullptr;
        }
        if (!f)
            f = FindField(nome);
        if (!f)
            return std::pair{QVariant(QMetaType::fromType<QString>()), QSql::In};
        const QVariant* fonte = velho ? antigos : novos;
        QVariant v = fonte ? fonte[f->Index()] : QVariant();
        return std::pair{paraLigar(v, f->DataType()), QSql::In};
    });
}

// ---------------------------------------------------------------------------------------------
// TStoredProc

TStoredProc::TStoredProc(QString name, QString databaseName)
    : Name(std::move(name))
    , DatabaseName(std::move(databaseName))
{
}

// Calls the procedure from an anonymous block. With parameters A and B the text is BEGIN
// PROC(:"A", :"B"); END; and the arguments go by position, so the list must be in the order of the
// procedure's own.
void TStoredProc::ExecProc()
{
    if (StoredProcName.trimmed().isEmpty())
        throw EDatabaseError(Name + QStringLiteral(": procedimento não informado"));
    QStringList args;
    for (int i = 0; i < params_.Count(); ++i) {
        QString nome = params_[i].Name();
        nome.replace(u'"', QString());
        // The quotes keep a name with blanks or accents whole when Traduz reads it.
        args << QStringLiteral(":\"%1\"").arg(nome);
    }
    QString chamada = StoredProcName.trimmed();
    // Without parameters the parentheses are left out.
    if (!args.isEmpty())
        chamada += u'(' + args.join(QStringLiteral(", ")) + u')';
    TQuery q(Name, DatabaseName);
    // Setting the text creates the parameters of `q`, which the loop below then finds by name.
    q.SQL().SetText(QStringLiteral("BEGIN %1; END;").arg(chamada));
    for (int i = 0; i < params_.Count(); ++i) {
        TParam& origem = params_[i];
        TParam& destino = q.ParamByName(origem.Name());
        destino.SetValue(origem.Value());
        // SetValue does not carry the type or the use. Both are needed: the type for a NULL, the
        // use for getting outputs back.
        destino.DataType = origem.DataType;
        destino.ParamType = origem.ParamType;
    }
    q.ExecSQL();
    // Reached only after a successful run, as ExecSQL raises on failure; the outputs then keep
    // their earlier values too.
    preparado_ = true;
    for (int i = 0; i < params_.Count(); ++i) {
        TParam& p = params_[i];
        // The temporary query ends with this method, so its outputs are copied into the
        // procedure's own parameters. Inputs are left as the caller set them.
        if (p.ParamType == TParamType::ptOutput || p.ParamType == TParamType::ptInputOutput)
            p.SetValue(q.ParamByName(p.Name()).Value());
    }
}

} // namespace karvo

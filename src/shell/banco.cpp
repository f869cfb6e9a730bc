/*
 * Gathers the shell's database helpers: lookups of company, user, entity and configuration, key
 * lists for IN clauses, trial logins and sequences, along with a private temporary folder and a
 * few value conversions. Most helpers build a Consulta on the stack, bind its parameters, open or
 * execute it, and read the answer before it goes out of scope. Values that must travel as text
 * pass through textoDe. The functions keep no state between calls, so a trial connection's name is
 * held by the caller, who hands it back to have the connection closed.
 */
#include "shell/banco.h"

#include "platform/data/database.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"
#include "shell/texto.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace karvo {
namespace {

constexpr auto kBanco = "Data_Base";

// A transient query: lives for one helper call.
struct Consulta : TQuery {
    explicit Consulta(std::initializer_list<QString> linhas)
        : TQuery({}, QString::fromLatin1(kBanco))
    {
        // Adding the lines inside one update makes the list report a single change, once the
        // statement is complete. An empty list adds nothing, which leaves the text for montaBusca
        // to fill.
        SQL().BeginUpdate();
        for (const QString& l : linhas)
            SQL().Add(l);
        SQL().EndUpdate();
    }
};

// The text form of a value as the module's format settings write it.
QString textoDe(const QVariant& v)
{
    // Null and invalid values both become an empty text, so a caller that must tell them from a
    // real empty string has to test beforehand, as InsereClausulaIn does.
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToStr(v.toDouble());
    case QMetaType::QDateTime:
        return DateTimeToStr(TDateTime::From(v.toDateTime()));
    case QMetaType::QDate:
        return DateToStr(TDateTime::From(v.toDate()));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        // Ids of the module's own types are assigned when they are registered at run time, so they
        // are compared here instead of being case labels.
        if (v.typeId() == QMetaType::fromType<Money>().id())
            return FormatFloat(QString(), v.value<Money>());
        if (v.typeId() == QMetaType::fromType<TDateTime>().id())
            return DateTimeToStr(v.value<TDateTime>());
        return v.toString();
    }
}

} // namespace

QString NomeEmpresa(double codigo)
{
    // Zero and negative codes stand for all companies and are answered without a query.
    if (codigo <= 0)
        return QStringLiteral("<Todas>");
    Consulta q{QStringLiteral("select RAZAO_SOCIAL NOME from KARVO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")};
    q.ParamByName(QStringLiteral("empresa")).SetAsFloat(codigo);
    q.Open();
    return q.FieldByName(QStringLiteral("NOME")).AsString().toUpper();
}

std::optional<QImage> LogotipoEmpresa()
{
    try {
        Consulta q{QStringLiteral("SELECT LOGOTIPO FROM KARVO_FIS.EMPRESA"),
            QStringLiteral(" WHERE CODIGO_EMPRESA = KARVO.PKG_KARVO.GET_EMPRESA")};
        q.Open();
        // No row, a null column, bytes that QImage cannot decode and a failed query all end in the
        // same empty result, so the caller has one case to handle.
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("LOGOTIPO")).IsNull())
            return std::nullopt;
        QImage imagem;
        if (!imagem.loadFromData(q.FieldByName(QStringLiteral("LOGOTIPO")).AsBytes()))
            return std::nullopt;
        return imagem;
    } catch (const std::exception&) {
        return std::nullopt; // a missing logo never stops a report
    }
}

QString UsuarioAtual()
{
    // USER is a reserved word in Oracle, so it can serve as a column alias only between quotes.
    Consulta q{QStringLiteral("select user \"USER\" from dual")};
    q.Open();
    return q.FieldByName(QStringLiteral("USER")).AsString();
}

int CodigoUsuarioAtual()
{
    Consulta q{QStringLiteral("select uid \"CODIGO_USER\" from dual")};
    q.Open();
    return q.FieldByName(QStringLiteral("CODIGO_USER")).AsInteger();
}

TDateTime DataHoraServidor()
{
    // The time comes from the database server, so it does not depend on the workstation's clock.
    Consulta q{QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")};
    q.Open();
    return q.FieldByName(QStringLiteral("Data")).AsDateTime();
}

QVariant EmpresaAtual()
{
    Consulta q{QStringLiteral("select KARVO.PKG_KARVO.Get_Empresa EMPRESA from dual")};
    q.Open();
    TField& f = q.FieldByName(QStringLiteral("EMPRESA"));
    // A null company comes back as an invalid QVariant, which keeps it apart from a company
    // numbered 0.
    return f.IsNull() ? QVariant() : QVariant(f.AsInteger());
}

namespace {

// Table, column and filter become part of the statement's text, so they must be valid SQL as
// given; only the key's value is bound, under the name "1".
void montaBusca(
    TQuery& q, const QString& Tabela, const QString& Campo, const QString& CampoChave, const QString& Filtro)
{
    q.SQL().BeginUpdate();
    q.SQL().Add(QStringLiteral("SELECT ") + Campo + QStringLiteral(" FROM ") + Tabela + QStringLiteral(" WHERE ")
        + CampoChave + QStringLiteral(" = :1"));
    // The parentheses keep an OR inside the filter from escaping the key condition: "A = 1 OR B =
    // 2" still applies only to rows with the wanted key.
    if (!Filtro.isEmpty())
        q.SQL().Add(QStringLiteral("AND (") + Filtro + u')');
    q.SQL().EndUpdate();
}

} // namespace

QVariant BuscaCampo(const QString& Tabela, const QString& Campo, const QString& CampoChave, const QString& Filtro,
    const QVariant& Valor)
{
    Consulta q{};
    montaBusca(q, Tabela, Campo, CampoChave, Filtro);
    // The key is bound as text here, whereas BuscaCampos binds the value with its own type. An
    // invalid result means no row was found.
    q.ParamByName(QStringLiteral("1")).SetAsString(textoDe(Valor));
    q.Open();
    if (q.IsEmpty())
        return {};
    return q.Fields(0).Value();
}

std::unique_ptr<TParams> BuscaCampos(const QString& Tabela, const QString& Campo, const QString& CampoChave,
    const QString& Filtro, const QVariant& Valor)
{
    Consulta q{};
    montaBusca(q, Tabela, Campo, CampoChave, Filtro);
    q.ParamByName(QStringLiteral("1")).SetValue(Valor);
    q.Open();
    // A null pointer means no row. Otherwise the caller owns the returned list, which holds copies
    // and outlives the query.
    if (q.IsEmpty())
        return nullptr;
    auto r = std::make_unique<TParams>();
    for (int i = 0; i < q.FieldCount(); ++i) {
        TField& f = q.Fields(i);
        // Each parameter takes the field's name and data type, but its value is set from the
        // field's text.
        TParam& p = r->CreateParam(f.DataType(), f.FieldName(), TParamType::ptInputOutput);
        p.SetValue(f.AsString());
    }
    return r;
}

QVariant LeConfiguracao(const QString& campo)
{
    // The column name is joined into the statement, so it must be a valid column or expression.
    // The first row's value is returned, or an invalid QVariant when the table is empty.
    Consulta q{QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM KARVO.CONFIG_KARVO")};
    q.Open();
    if (q.IsEmpty())
        return {};
    return q.Fields(0).Value();
}

void SubstituiTextoSQL(TQuery& query, const QString& marcador, const QString& texto)
{
    // Lines are replaced one at a time, so a marker split across two lines is not found.
    for (int i = 0; i < query.SQL().Count(); ++i)
        query.SQL().Set(i, SubstituiTodos(query.SQL()[i], marcador, texto));
}

bool AbreConexaoDeProva(
    const QSqlDatabase& principal, const QString& prefixo, const QString& usuario, const QString& senha, QString& nome)
{
    // Any earlier trial under this name is closed first, which also empties nome; a refused login
    // therefore leaves it empty.
    FechaConexaoDeProva(nome);
    // The client library fills an empty password from the environment or the user's password file, and
    // an empty user from the operating-system account: either would prove a login nobody typed.
    if (usuario.isEmpty() || senha.isEmpty())
        return false;
    // The name is stored before the connection is opened, so after a failed open the caller still
    // has it and must pass it to FechaConexaoDeProva. The random part keeps it from colliding with
    // another registered connection.
    nome = prefixo + QUuid::createUuid().toString(QUuid::Id128);
    QSqlDatabase prova = QSqlDatabase::cloneDatabase(principal, nome);
    prova.setUserName(usuario);
    prova.setPassword(senha);
    return prova.open();
}

void FechaConexaoDeProva(QString& nome)
{
    if (nome.isEmpty())
        return;
    {
        // Qt wants no QSqlDatabase object for a connection alive when it is removed, so this copy
        // ends with the inner block. The false argument prevents the lookup from opening the
        // connection.
        QSqlDatabase c = QSqlDatabase::database(nome, false);
        c.close();
    }
    QSqlDatabase::removeDatabase(nome);
    nome.clear();
}

double ProximoSequencial(const QString& nome)
{
    const QString n = nome.trimmed();
    const QString erro = QStringLiteral("Sequence ") + n + QStringLiteral(" não existe!");
    // The name goes into the statement's text, so only a plain [schema.]identifier is accepted.
    static const QRegularExpression kNome(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]*(\\.[A-Za-z][A-Za-z0-9_$#]*)?$"));
    if (!kNome.match(n).hasMatch())
        throw Exception(erro);
    try {
        Consulta q{QStringLiteral("SELECT ") + n + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL")};
        q.Open();
        if (q.IsEmpty())
            throw Exception(erro);
        return q.FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat();
    } catch (const std::exception&) {
        // Whatever the query raises, such as a missing sequence or a lost connection, reaches the
        // caller as this one message.
        throw Exception(erro);
    }
}

// False for no dataset, a closed or an empty one. Otherwise a field counts as changed when, being
// no blob, the dataset edits and its new and old texts differ, or inserts and it holds a value; a
// blob counts when its modified flag is set.
bool RegistroAlterado(const TDataSet* query)
{
    if (!query || !query->Active() || query->IsEmpty())
        return false;
    // In states other than edit and insert, only a blob's modified flag can make the result true.
    const TDataSetState estado = query->State();
    for (int i = 0; i < query->FieldCount(); ++i) {
        const TField& f = query->Fields(i);
        if (f.IsBlob()) {
            if (f.Modified())
                return true;
        } else if (estado == TDataSetState::dsEdit) {
            // The old value is put through the field's own text form, so both sides are compared
            // as the field would show them.
            if (f.AsString() != f.TextOf(f.OldValue()))
                return true;
        } else if (estado == TDataSetState::dsInsert && !f.IsNull()) {
            return true;
        }
    }
    return false;
}

// Removes every row stored under the key. InsereClausulaIn adds one row per call and clears
// nothing, so a key that is used again must be emptied first to drop its old values.
void LimpaClausulaIn(int chave)
{
    Consulta q{QStringLiteral("DELETE KARVO.CLAUSULA_IN WHERE CHAVE = :Chave")};
    q.ParamByName(QStringLiteral("Chave")).SetAsInteger(chave);
    q.ExecSQL();
}

void InsereClausulaIn(int chave, const QVariant& valor)
{
    QString coluna;
    // Null and invalid values are given the unknown type, which no branch accepts, so they raise
    // instead of storing an empty row.
    const int tipo = valor.isValid() && !valor.isNull() ? valor.typeId() : QMetaType::UnknownType;
    // The type picks which of three columns receives the value. Each fragment also closes the
    // column list, so a QString yields "( CHAVE , CARACTER )" before the VALUES line.
    switch (tipo) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong: // order numbers outgrow 32 bits
    case QMetaType::Long:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
        coluna = QStringLiteral("NUMERO ) ");
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        coluna = QStringLiteral("DATA )");
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        coluna = QStringLiteral("CARACTER ) ");
        break;
    default:
        if (tipo == QMetaType::fromType<Money>().id())
            coluna = QStringLiteral("NUMERO ) ");
        else if (tipo == QMetaType::fromType<TDateTime>().id())
            coluna = QStringLiteral("DATA )");
        else
            throw Exception(QStringLiteral("Tipo de dado inválido!"));
    }
    Consulta q{QStringLiteral("INSERT INTO KARVO.CLAUSULA_IN ( CHAVE , "), coluna,
        QStringLiteral("VALUES ( :CHAVE , :DADOS )")};
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    q.ParamByName(QStringLiteral("DADOS")).SetAsString(textoDe(valor));
    q.ExecSQL();
}

bool CategoriaPedidoAtiva(double sequencial_categoria_pedido)
{
    // Zero means that no category was chosen, which is accepted without a query or a message.
    if (sequencial_categoria_pedido == 0)
        return true;
    Consulta q{QStringLiteral(" Select Ativa "), QStringLiteral("   from karvo_ven.categoria_pedido "),
        QStringLiteral("  where sequencial_categoria_pedido = :sequencial_categoria_pedido")};
    q.ParamByName(QStringLiteral("sequencial_categoria_pedido")).SetAsFloat(sequencial_categoria_pedido);
    q.Open();
    // A missing category and a disabled one both return false, but each shows its own message
    // first, so callers need not warn again.
    if (q.IsEmpty()) {
        MessageBox(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
        return false;
    }
    if (q.FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0) {
        MessageBox(QStringLiteral("Atenção! Esta categoria está desativada!"), QStringLiteral("Atenção"),
            MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

int EntidadeAtiva(double id_entidade)
{
    Consulta q{QStringLiteral(" select ativa "), QStringLiteral("   from karvo_ven.entidade "),
        QStringLiteral("  where id_entidade = :id_entidade ")};
    q.ParamByName(QStringLiteral("id_entidade")).SetAsFloat(id_entidade);
    q.Open();
    return q.FieldByName(QStringLiteral("ATIVA")).AsInteger();
}

bool EntidadeConsultaSefaz(double id_entidade)
{
    Consulta q{QStringLiteral(" select ignorar_consulta_sefaz "), QStringLiteral("   from karvo_ven.entidade "),
        QStringLiteral("  where id_entidade = :id_entidade ")};
    q.ParamByName(QStringLiteral("id_entidade")).SetAsFloat(id_entidade);
    q.Open();
    const bool ignora = q.FieldByName(QStringLiteral("IGNORAR_CONSULTA_SEFAZ")).AsFloat() != 0;
    // The flag works in reverse: a nonzero value exempts the entity from the lookup. Id 0 is never
    // exempt, whatever the query gives.
    return !(ignora && id_entidade != 0);
}

bool ConsultaSefazObrigatoria(const QString& processo, double codigo_empresa, double id_entidade)
{
    // Pairs each process name with the column that switches its check on. A new process needs its
    // pair here and its column in the select below, since the value is read by name.
    static const std::pair<const char16_t*, const char16_t*> kChaves[] = {
        {u"ENTIDADE", u"CONSULTAR_SEFAZ_CADASTRO"},
        {u"PEDIDO", u"CONSULTAR_SEFAZ_PEDIDO"},
        {u"ROMANEIO", u"CONSULTAR_SEFAZ_ROMANEIO"},
        {u"EXPEDICAO", u"CONSULTAR_SEFAZ_EXPEDICAO"},
        {u"FATSAIDA", u"CONSULTAR_SEFAZ_FAT_SAIDA"},
        {u"OCORIGINACAO", u"CONSULTAR_SEFAZ_OC_ORIGINACAO"},
        {u"FATORIGINACAO", u"CONSULTAR_SEFAZ_FAT_ORIGINACAO"},
    };
    Consulta q{QStringLiteral("SELECT CONSULTAR_SEFAZ_CADASTRO, CONSULTAR_SEFAZ_PEDIDO, CONSULTAR_SEFAZ_ROMANEIO,"),
        QStringLiteral("       CONSULTAR_SEFAZ_EXPEDICAO, CONSULTAR_SEFAZ_FAT_SAIDA,"),
        QStringLiteral("       CONSULTAR_SEFAZ_OC_ORIGINACAO, CONSULTAR_SEFAZ_FAT_ORIGINACAO"),
        QStringLiteral("  FROM KARVO_VEN.PARAMETROS"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = DECODE( NVL(:CODIGO_EMPRESA , 0 ), 0 , "
                       "KARVO.PKG_KARVO.Get_Empresa, :CODIGO_EMPRESA  )")};
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigo_empresa);
    q.Open();
    for (const auto& [nome, coluna] : kChaves) {
        // The comparison is exact, including case, and a process outside the table falls through
        // to false.
        if (processo != QString::fromUtf16(nome))
            continue;
        // The company's switch comes first and the entity's exemption second: "PEDIDO" needs
        // CONSULTAR_SEFAZ_PEDIDO equal to 1 and an entity that does not ignore the lookup.
        if (q.IsEmpty() || q.FieldByName(QString::fromUtf16(coluna)).AsFloat() != 1)
            return false;
        return EntidadeConsultaSefaz(id_entidade);
    }
    return false;
}

QString DiretorioTemporario()
{
    // A folder of the user's own, never shared: files written here have fixed names.
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QFileInfo(base).isDir())
        base = QDir::tempPath();
    // The effective user id in the name gives each account its own folder even when the base is
    // the common temporary directory.
    const QString pasta = QDir(base).filePath(QStringLiteral("karvo-%1").arg(::geteuid()));
    const QByteArray caminho = QFile::encodeName(pasta);
    // An existing entry is not an error at this point, because later calls find the folder left by
    // earlier ones; the checks below decide whether it can be used.
    if (::mkdir(caminho.constData(), 0700) != 0 && errno != EEXIST)
        throw Exception(QStringLiteral("Não foi possível criar a pasta temporária %1: %2")
                            .arg(pasta, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat info { };
    // lstat examines the entry itself, so a symbolic link is refused even when it leads to a
    // folder, as is a folder owned by another user.
    if (::lstat(caminho.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        throw Exception(QStringLiteral("A pasta temporária %1 não pertence ao usuário").arg(pasta));
    // 077 covers the group and other permission bits. A folder left with mode 0755 is brought back
    // to 0700, and failing to do so raises.
    if ((info.st_mode & 077) != 0 && ::chmod(caminho.constData(), 0700) != 0)
        throw Exception(QStringLiteral("A pasta temporária %1 não pôde ser protegida").arg(pasta));
    // The trailing slash lets callers append a file name directly.
    return pasta + u'/';
}

int ArredondaInteiro(Money valor)
{
    // Negative amounts drop their fraction while the others round half away from zero: -1.7 gives
    // -1, and 1.5 gives 2.
    if (valor < Money())
        return static_cast<int>(valor.rounded(0, Arredondamento::Truncar).raw() / Money::kEscala);
    return static_cast<int>(valor.rounded(0, Arredondamento::MetadeParaLonge).raw() / Money::kEscala);
}

// Both results are ordinary arguments, so the caller evaluates them before the condition is looked
// at; neither can rely on the condition to guard it.
QVariant IIf(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso)
{
    bool verdade = false;
    if (!condicao.isValid() || condicao.isNull())
        throw EConvertError(QStringLiteral("Um valor nulo não pode ser convertido em lógico"));
    if (condicao.typeId() == QMetaType::QString) {
        const QString t = condicao.toString().trimmed();
        if (t.compare(u"true", Qt::CaseInsensitive) == 0)
            verdade = true;
        else if (t.compare(u"false", Qt::CaseInsensitive) == 0)
            verdade = false;
        else if (auto n = TryStrToFloat(t))
            verdade = *n != 0;
        else
            throw EConvertError(QStringLiteral("'%1' não pode ser convertido em lógico").arg(t));
    } else if (condicao.typeId() == QMetaType::Bool) {
        verdade = condicao.toBool();
    } else {
        verdade = condicao.toDouble() != 0;
    }
    return verdade ? seVerdadeiro : seFalso;
}

} // namespace karvo

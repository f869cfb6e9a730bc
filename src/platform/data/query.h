#pragma once
// Queries on a named database: SQL as lines, parameters by name, rows fetched into a dataset, and
// the update statements that write its cached changes.
//
// Parameters are found by our own scan of the text (string literals, quoted names and comments
// are skipped; "::" is an escaped colon). A name ignores case and may hold accents, or blanks when
// quoted (:"a b"); one parameter may appear several times. Values survive a change of the text,
// and an unset or empty parameter binds NULL.

#include "platform/data/dataset.h"
#include "platform/values/strings.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <memory>
#include <vector>

class QSqlQuery;

namespace karvo {

class TDatabase;

enum class TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput };

class TParam {
public:
    explicit TParam(QString nome, TFieldType tipo = TFieldType::ftUnknown, TParamType uso = TParamType::ptUnknown);

    const QString& Name() const { return nome_; }
    TFieldType DataType = TFieldType::ftUnknown; // set by the typed setters, or by hand
    TParamType ParamType = TParamType::ptUnknown;

    QVariant Value() const { return valor_; }
    bool IsNull() const; // unset, null or empty text
    QString AsString() const;
    int AsInteger() const;
    double AsFloat() const;
    Money AsMoney() const;
    TDateTime AsDateTime() const;

    void SetValue(const QVariant& valor); // keeps DataType
    void SetAsString(const QString& valor);
    void SetAsInteger(qint64 valor);
    void SetAsFloat(double valor);
    void SetAsMoney(Money valor);
    void SetAsDate(TDateTime valor);
    void SetAsDateTime(TDateTime valor);
    void SetAsBoolean(bool valor);
    void SetAsBlob(const QByteArray& valor);
    void Clear();

private:
    QString nome_;
    QVariant valor_;
};

class TParams {
public:
    int Count() const { return static_cast<int>(lista_.size()); }
    TParam& operator[](int i) const { return *lista_.at(static_cast<std::size_t>(i)); }
    TParam& ParamByName(const QString& nome) const; // raises on an unknown name
    TParam* FindParam(const QString& nome) const;
    // Adds a parameter (a stored procedure's declared arguments); returns the existing one by name.
    TParam& CreateParam(TFieldType tipo, const QString& nome, TParamType uso);
    void Clear();

private:
    friend class TQuery;
    std::vector<std::unique_ptr<TParam>> lista_;
};

// The three statements that write a dataset's cached changes. A parameter named after a field
// takes its new value; "OLD_" + a field name takes its old value. A statement that holds only
// comments writes nothing.
class TUpdateSQL {
public:
    explicit TUpdateSQL(QString name = {});
    QString Name;
    TStrings ModifySQL, InsertSQL, DeleteSQL;
    TStrings& SQL(TUpdateKind tipo);
};

class TQuery : public TDataSet {
public:
    explicit TQuery(QString name = {}, QString databaseName = QStringLiteral("Data_Base"));
    ~TQuery() override;

    // Changing the database name or the SQL text closes the query.
    const QString& DatabaseName() const { return banco_; }
    void SetDatabaseName(const QString& nome);
    TDatabase& Database() const; // raises when no database of that name exists

    TStrings& SQL() { return sql_; }
    const TStrings& SQL() const { return sql_; }
    TParams& Params() { return params_; }
    TParam& ParamByName(const QString& nome) const { return params_.ParamByName(nome); }

    // Opening needs a statement that returns rows; ExecSQL runs any other and then reads back the
    // output parameters.
    void ExecSQL();
    int RowsAffected() const { return afetadas_; }
    void Prepare() { }
    bool Prepared() const { return true; }

    TUpdateSQL* UpdateObject = nullptr;

    // The statement as handed to the connection and the parameter name of each occurrence in order.
    // Every occurrence of one parameter carries the same named placeholder, so that the connection
    // sees one parameter however often it is written (a block may assign it and read it again).
    struct Texto {
        QString sql;
        std::vector<QString> ocorrencias;
        struct Parametro {
            QString nome;     // as first written
            QString marcador; // ":NOME" in the text
        };
        std::vector<Parametro> parametros; // one per name, in order of first occurrence
        bool vazio = true;                 // nothing but comments and blanks
        const Parametro* Procura(const QString& nome) const;
    };
    static Texto Traduz(const QString& sql);

protected:
    void AbreCursor() override;
    void AplicaRegistro(TUpdateKind tipo, const QVariant* novos, const QVariant* antigos) override;
    TDatabase* BancoDasAtualizacoes() override { return &Database(); }
    bool TemEscrita() const override { return UpdateObject != nullptr; }

private:
    void sqlMudou();
    // Runs the text on the database with this query's parameters bound; raises on failure.
    QSqlQuery executaComParametros(const Texto& t, bool paraRolar = false);
    QString banco_;
    TStrings sql_;
    TParams params_;
    // Values of parameters that left the text, given back if they return.
    std::vector<std::unique_ptr<TParam>> guardados_;
    int afetadas_ = 0;
};

// A database procedure called with its declared parameters in order.
class TStoredProc {
public:
    explicit TStoredProc(QString name = {}, QString databaseName = QStringLiteral("Data_Base"));
    QString Name;
    QString DatabaseName;
    QString StoredProcName; // "SCHEMA.PACKAGE.ROUTINE"
    TParams& Params() { return params_; }
    TParam& ParamByName(const QString& nome) const { return params_.ParamByName(nome); }
    void Prepare() { preparado_ = true; }
    bool Prepared() const { return preparado_; }
    // Runs the call; output parameters take the values the procedure gave them.
    void ExecProc();

private:
    TParams params_;
    bool preparado_ = false;
};

} // namespace karvo

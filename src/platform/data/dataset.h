#pragma once
// Datasets: rows in memory with a cursor, fields that read and write the current row, an edit
// buffer with its events, and cached updates written in two phases (apply, then commit).
//
// Names of fields ignore case and may hold accents and blanks. A null value, or any field of an
// empty dataset, reads as 0 or empty text; a closed dataset or an unknown field raises.

#include "platform/values/datetime.h"
#include "platform/values/errors.h"
#include "platform/values/money.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace karvo {

class TDataSet;
class TDatabase;
namespace data {
class LinhasLidas;
}

enum class TFieldType {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftLargeint,
    ftFloat,
    ftBCD,
    ftBoolean,
    ftDate,
    ftTime,
    ftDateTime,
    ftMemo,
    ftBlob,
};

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

enum class TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };

enum class TUpdateKind { ukModify, ukInsert, ukDelete };

// What data controls and grids hear from a dataset.
enum class TDataEvent {
    deFieldChange,    // one field of the current row changed (the field is given)
    deRecordChange,   // the current row's values changed as a whole
    deDataSetChange,  // rows came or went: reread everything
    deDataSetScroll,  // the cursor moved
    deLayoutChange,   // opened or closed: the fields changed
    deUpdateRecord,   // about to post: controls write their pending text now
    deUpdateState,    // State() changed
    deDataSetDestroy, // the dataset is going away
};
using TDataLink = std::function<void(TDataEvent evento, class TField* campo)>;

using TDataSetNotifyEvent = std::function<void(TDataSet& dataSet)>;

// A row kept by a bookmark; 0 is no row.
using TBookmark = qint64;

struct TLocateOptions {
    bool CaseInsensitive = false;
    bool PartialKey = false; // text keys match by their beginning
};

class TField {
public:
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    const QString& FieldName() const { return nome_; }
    TFieldType DataType() const { return tipo_; }
    int Size() const { return tamanho_; }
    int Index() const { return indice_; }
    TDataSet& DataSet() const { return *ds_; }
    bool IsBlob() const { return tipo_ == TFieldType::ftBlob || tipo_ == TFieldType::ftMemo; }

    // Null reads as an invalid QVariant.
    QVariant Value() const;
    // The value as last applied to the database (as read, for a row never applied); null while
    // inserting.
    QVariant OldValue() const;
    bool IsNull() const;

    QString AsString() const; // numbers with a decimal comma, dates "dd/mm/yyyy"
    // The text AsString would give if the field held `valor` (OldValue's text, for one).
    QString TextOf(const QVariant& valor) const;
    int AsInteger() const; // a fraction is rounded half to even, as the screens round
    qint64 AsLargeInt() const;
    double AsFloat() const;
    Money AsMoney() const;
    TDateTime AsDateTime() const;
    bool AsBoolean() const;
    QByteArray AsBytes() const;
    // AsString, or the value through DisplayFormat when one is set (numbers and dates).
    QString DisplayText() const;

    // Writing needs the dataset in edit or insert state and a field that is not read-only.
    void SetValue(const QVariant& valor); // converts to the field's type; empty text is null
    void SetAsString(const QString& valor);
    void SetAsInteger(qint64 valor);
    void SetAsFloat(double valor);
    void SetAsMoney(Money valor);
    void SetAsDateTime(TDateTime valor);
    void SetAsBoolean(bool valor);
    void Clear();

    // A blob or memo written since the edit began.
    bool Modified() const { return modificado_; }

    bool ReadOnly = false;
    bool Visible = true;
    QString DisplayLabel; // the field name unless set
    QString DisplayFormat;

private:
    friend class TDataSet;
    TField(TDataSet& ds, QString nome, TFieldType tipo, int tamanho);
    void escreve(QVariant valor);

    TDataSet* ds_;
    QString nome_;
    TFieldType tipo_;
    int tamanho_;
    int indice_ = -1;
    bool modificado_ = false;
};

class TDataSet {
public:
    explicit TDataSet(QString name = {});
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    QString Name;

    // Open fires BeforeOpen, AfterOpen, then AfterScroll. Close drops an edit without posting it.
    void Open();
    void Close();
    bool Active() const;
    void SetActive(bool ativo);
    TDataSetState State() const;

    int FieldCount() const;
    TField& Fields(int indice) const;
    TField& FieldByName(const QString& nome) const; // raises on an unknown name
    TField* FindField(const QString& nome) const;
    QStringList FieldNames() const;

    // Moving while editing posts a changed record and cancels an unchanged one. Past the end the
    // cursor stays on the last row with Eof() true; before the start on the first with Bof() true.
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distancia);
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const;
    int RecordCount() const;
    int RecNo() const; // 1-based; 0 when empty
    void SetRecNo(int numero);
    // Reads another row without moving the cursor or firing any event: while `leitura` runs, the
    // fields read row `numero` (1-based, like RecNo). Grids and reports paint the rows around the
    // current one this way. The row being edited reads its edit buffer.
    void LeRegistro(int numero, const std::function<void()>& leitura) const;
    // Fields separated by ';', one value each. Moves to the first matching row when found.
    bool Locate(const QString& campos, const QVariantList& valores, TLocateOptions opcoes = {});
    bool Locate(const QString& campo, const QVariant& valor, TLocateOptions opcoes = {});
    // The result fields (';'-separated: a QVariantList) of the first row matching, without moving.
    QVariant Lookup(const QString& campos, const QVariantList& valores, const QString& resultado);
    TBookmark GetBookmark() const;
    bool BookmarkValid(TBookmark marca) const;
    void GotoBookmark(TBookmark marca); // raises when the row is gone

    // Edit on an empty dataset inserts. BeforePost and AfterPost fire even when nothing changed.
    // An exception in BeforePost keeps the edit; one in AfterPost leaves the row posted.
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    // Edit or insert pending: posts a changed record, cancels an unchanged one.
    void CheckBrowseMode();
    // Asks the data controls to write their pending text into the fields.
    void UpdateRecord();
    bool Modified() const; // a field was written since the edit began

    // With cached updates, posts and deletes stay in memory until ApplyUpdates writes them through
    // the update statements; CommitUpdates then forgets them. Applying twice writes once, and a
    // rollback of the transaction they were applied in makes them pending again. Outside a
    // transaction ApplyUpdates runs in one of its own; inside one it leaves the commit to the owner.
    bool CachedUpdates() const { return cache_; }
    void SetCachedUpdates(bool ligado); // raises while open
    bool UpdatesPending() const;
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates(); // back to the last applied values; pending inserts vanish
    // The current row, when it is a pending insert (one the database does not hold, as after a rollback),
    // becomes the record being inserted again, with its values and its key; no insert event fires. False,
    // and nothing changes, for any other row or while a record is being edited.
    bool RetomaInsercao();
    TUpdateStatus UpdateStatus() const;

    // A filter expression over the fields: comparisons (= <> < > <= >=) of a field with a number or
    // a 'text', IS NULL, IS NOT NULL, joined by AND, OR, NOT and parentheses.
    const QString& Filter() const { return filtro_; }
    void SetFilter(const QString& expressao);
    bool Filtered() const { return filtrado_; }
    void SetFiltered(bool ligado);

    // Controls stop hearing the dataset until the matching EnableControls.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const;
    int AddDataLink(TDataLink ouvinte);
    void RemoveDataLink(int id);

    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, OnNewRecord;
    TDataSetNotifyEvent BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;

protected:
    struct Coluna {
        QString nome;
        TFieldType tipo = TFieldType::ftString;
        int tamanho = 0;
    };
    // Supplies the columns and rows while the dataset opens: DefineColunas once, then NovaLinha
    // per row, filling FieldCount() values.
    virtual void AbreCursor() = 0;
    void DefineColunas(const std::vector<Coluna>& colunas);
    QVariant* NovaLinha();
    // Rows read in bulk, after DefineColunas: they stay where the reader keeps them (typed columns, the
    // driver's result) and a cell becomes a QVariant when it is read; a row is copied into the dataset
    // only when it is edited or deleted. One set of them an opening, dropped when the dataset closes.
    void AdicionaLinhasLidas(std::unique_ptr<data::LinhasLidas> lidas);
    // Writes one change. `antigos` is null for an insert. Without cached updates a post or delete
    // writes at once when TemEscrita(); otherwise the change lives only in memory.
    virtual void AplicaRegistro(TUpdateKind tipo, const QVariant* novos, const QVariant* antigos);
    virtual bool TemEscrita() const { return false; }
    // The database whose transaction ApplyUpdates runs in; nullptr for a dataset of its own.
    virtual TDatabase* BancoDasAtualizacoes() { return nullptr; }
    [[noreturn]] void Falha(const QString& mensagem) const; // EDatabaseError prefixed by Name
    void CheckActive() const;

private:
    friend class TField;
    friend class TDatabase;
    struct Impl;
    std::unique_ptr<Impl> d;
    bool cache_ = false;
    QString filtro_;
    bool filtrado_ = false;

    void insereRegistro(bool noFim); // Insert at the cursor, or Append at the end
    QVariant valor(int coluna) const;
    const QVariant* antigo(int coluna) const;
    void transacaoTerminou(bool confirmada);
};

// Links data controls to a dataset that may be swapped or destroyed under them.
class TDataSource {
public:
    explicit TDataSource(TDataSet* dataSet = nullptr);
    ~TDataSource();
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;

    QString Name;
    TDataSet* DataSet() const { return ds_; }
    void SetDataSet(TDataSet* dataSet);
    TDataSetState State() const;

    int AddDataLink(TDataLink ouvinte);
    void RemoveDataLink(int id);

    // A field or the current row changed (campo null) or the cursor moved.
    std::function<void(TDataSource&, TField* campo)> OnDataChange;
    std::function<void(TDataSource&)> OnStateChange;

private:
    void repassa(TDataEvent e, TField* f);
    TDataSet* ds_ = nullptr;
    int ligacao_ = 0;
    int proximo_ = 1;
    std::vector<std::pair<int, TDataLink>> ouvintes_;
};

} // namespace karvo

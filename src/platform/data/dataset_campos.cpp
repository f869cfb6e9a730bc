// The fields: what a value reads as in each type, and how a value written to a field is converted.
#include "platform/data/dataset.h"

#include "platform/data/dataset_registro.h"
#include "platform/values/format.h"

#include <cmath>

namespace karvo {

// ---------------------------------------------------------------------------------------------
// TField

TField::TField(TDataSet& ds, QString nome, TFieldType tipo, int tamanho)
    : ds_(&ds)
    , nome_(std::move(nome))
    , tipo_(tipo)
    , tamanho_(tamanho)
{
    DisplayLabel = nome_;
}

namespace {

bool numerico(TFieldType t)
{
    switch (t) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftBCD:
        return true;
    default:
        return false;
    }
}

// The types whose values SetValue rounds to a whole number; ftFloat and ftBCD keep the fraction.
bool inteiro(TFieldType t)
{
    return t == TFieldType::ftSmallint || t == TFieldType::ftInteger || t == TFieldType::ftLargeint;
}

bool dataHora(TFieldType t)
{
    return t == TFieldType::ftDate || t == TFieldType::ftTime || t == TFieldType::ftDateTime;
}

// Callers deal with null first. An empty result means the value has no numeric reading, and most
// callers turn that into EConvertError.
std::optional<double> paraNumero(const QVariant& v)
{
    switch (v.typeId()) {
    // Text is handled before the generic conversion below, because QVariant would turn unreadable
    // text into 0 without telling.
    case QMetaType::QString:
        return TryStrToFloat(v.toString());
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return TDateTime::From(v.toDateTime()).Value();
    case QMetaType::QByteArray:
        return TryStrToFloat(QString::fromUtf8(v.toByteArray()));
    default:
        break;
    }
    if (v.canConvert<double>())
        return v.toDouble();
    if (v.canConvert<Money>())
        return v.value<Money>().toDouble();
    return std::nullopt;
}

TDateTime paraData(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return TDateTime::From(v.toDateTime());
    case QMetaType::QDate:
        return TDateTime::From(v.toDate());
    case QMetaType::QTime:
        // A time is stored as a fraction of a day: 06:00 is 21600000 ms, and 21600000 / 86400000
        // gives 0.25.
        return TDateTime(v.toTime().msecsSinceStartOfDay() / 86400000.0);
    case QMetaType::QString:
        if (auto d = TryStrToDateTime(v.toString()))
            return *d;
        throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(v.toString()));
    default:
        if (v.canConvert<TDateTime>())
            return v.value<TDateTime>();
        // Anything else is taken as a day number, the same scale paraNumero gives for dates.
        return TDateTime(v.toDouble());
    }
}

} // namespace

QVariant TField::Value() const
{
    // valor() returns by value; binding it to a const reference keeps the temporary alive to the
    // end of the function. The other readers rely on the same rule.
    const QVariant& v = ds_->valor(indice_);
    return filtro::Nulo(v) ? QVariant() : v;
}

QVariant TField::OldValue() const
{
    // The pointer is null when there is no earlier row, as during an insert, so it is tested
    // before the value itself.
    const QVariant* v = ds_->antigo(indice_);
    return !v || filtro::Nulo(*v) ? QVariant() : *v;
}

bool TField::IsNull() const
{
    return filtro::Nulo(ds_->valor(indice_));
}

QString TField::AsString() const
{
    return TextOf(ds_->valor(indice_));
}

QString TField::TextOf(const QVariant& v) const
{
    // The text is chosen by the type the value is stored in, not by the field's type alone,
    // because a driver may deliver one column type in several forms.
    if (filtro::Nulo(v))
        return {};
    switch (v.typeId()) {
    case QMetaType::QString:
        // Numeric columns can arrive as text. Parsing and writing it again gives the same form as
        // a stored double; text that does not parse is shown as it stands.
        if (numerico(tipo_)) {
            if (auto n = TryStrToFloat(v.toString()))
                return FloatToStr(*n);
        }
        return v.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToStr(v.toDouble());
    case QMetaType::QDateTime:
        // SetValue stores dates as QDateTime too, so the field's type decides whether the time
        // part is shown.
        return tipo_ == TFieldType::ftDate ? DateToStr(TDateTime::From(v.toDateTime()))
                                           : DateTimeToStr(TDateTime::From(v.toDateTime()));
    case QMetaType::QDate:
        return DateToStr(TDateTime::From(v.toDate()));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        // The id of Money is known only at run time, so it cannot be a case label.
        if (v.typeId() == QMetaType::fromType<Money>().id())
            return FormatFloat(QString(), v.value<Money>());
        return v.toString();
    }
}

int TField::AsInteger() const
{
    return static_cast<int>(AsLargeInt());
}

qint64 TField::AsLargeInt() const
{
    const QVariant& v = ds_->valor(indice_);
    if (filtro::Nulo(v))
        return 0;
    switch (v.typeId()) {
    // Integers skip the path through double, which is exact only up to 2^53: 9007199254740993
    // would come back as 9007199254740992.
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
        return v.toLongLong();
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    default:
        break;
    }
    auto n = paraNumero(v);
    if (!n)
        throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(v.toString()));
    // So 2.5 reads as 2 and 3.5 as 4.
    return static_cast<qint64>(std::nearbyint(*n)); // half to even under the default rounding mode
}

double TField::AsFloat() const
{
    const QVariant& v = ds_->valor(indice_);
    if (filtro::Nulo(v))
        return 0;
    auto n = paraNumero(v);
    if (!n)
        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(v.toString()));
    return *n;
}

Money TField::AsMoney() const
{
    const QVariant& v = ds_->valor(indice_);
    if (filtro::Nulo(v))
        return {};
    // Money values and text are read without passing through double, so no binary rounding enters
    // the amount. Only the other types go through AsFloat.
    if (v.typeId() == QMetaType::fromType<Money>().id())
        return v.value<Money>();
    if (v.typeId() == QMetaType::QString) {
        if (auto m = Money::parse(v.toString().toStdString()))
            return *m;
        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(v.toString()));
    }
    return Money::fromDouble(AsFloat());
}

TDateTime TField::AsDateTime() const
{
    const QVariant& v = ds_->valor(indice_);
    if (filtro::Nulo(v))
        return {};
    return paraData(v);
}

bool TField::AsBoolean() const
{
    const QVariant& v = ds_->valor(indice_);
    if (filtro::Nulo(v))
        return false;
    if (v.typeId() == QMetaType::QString) {
        // Case and outer blanks do not matter, so " s " is true. Text outside both lists goes on
        // to the numeric test, where "1" is true and "0" is false.
        QString t = v.toString().trimmed().toUpper();
        if (t == u"TRUE" || t == u"T" || t == u"S" || t == u"Y")
            return true;
        if (t == u"FALSE" || t == u"F" || t == u"N")
            return false;
    }
    if (auto n = paraNumero(v))
        return *n != 0;
    // Reached by text that is neither a listed word nor a number. Qt takes nonempty text other
    // than "0" and "false" as true, so "OK" reads as true.
    return v.toBool();
}

QByteArray TField::AsBytes() const
{
    const QVariant& v = ds_->valor(indice_);
    if (filtro::Nulo(v))
        return {};
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    // Other types give the UTF-8 bytes of their AsString text, the encoding TextOf expects when it
    // reads bytes back.
    return AsString().toUtf8();
}

QString TField::DisplayText() const
{
    // Tested before the format, because AsFloat reads null as 0 and a formatted zero would appear
    // in place of a blank.
    if (IsNull())
        return {};
    if (!DisplayFormat.isEmpty()) {
        // A format on a text, boolean or blob field has no effect.
        if (numerico(tipo_))
            return FormatFloat(DisplayFormat, AsFloat());
        if (dataHora(tipo_))
            return FormatDateTime(DisplayFormat, AsDateTime());
    }
    return AsString();
}

// Every setter ends here through SetValue, with the value already converted. The checks run before
// anything is touched, so a refused write leaves the buffer and the flags as they were.
void TField::escreve(QVariant v)
{
    TDataSet& ds = *ds_;
    ds.CheckActive();
    // The index stays at -1 until the field is tied to a column.
    if (indice_ < 0)
        ds.Falha(QStringLiteral("Campo '%1' não encontrado").arg(nome_));
    if (ds.d->estado != TDataSetState::dsEdit && ds.d->estado != TDataSetState::dsInsert)
        ds.Falha(QStringLiteral("o conjunto de dados não está em edição ou inserção"));
    if (ReadOnly)
        ds.Falha(QStringLiteral("o campo '%1' não pode ser modificado").arg(nome_));
    // Whatever form of null came in, the buffer holds just one, an invalid QVariant.
    if (filtro::Nulo(v))
        v = QVariant();
    ds.d->buffer[static_cast<std::size_t>(indice_)] = std::move(v);
    // Set even when the new value equals the old one; leaving the row will then post the record
    // instead of cancelling it.
    ds.d->modificado = true;
    if (IsBlob())
        modificado_ = true;
    // Sent last, so a listener that reads the field already gets the new value.
    ds.d->avisa(TDataEvent::deFieldChange, this);
}

void TField::SetValue(const QVariant& valor)
{
    // Comes before any conversion: clearing the text of a number or date field stores null instead
    // of raising.
    if (filtro::Nulo(valor)) {
        escreve(QVariant());
        return;
    }
    if (tipo_ == TFieldType::ftString || tipo_ == TFieldType::ftMemo) {
        // QVariant would write a double with a decimal point; FloatToStr gives 2.5 as "2,5", the
        // way AsString shows it.
        if (valor.typeId() == QMetaType::Double)
            escreve(FloatToStr(valor.toDouble()));
        else if (valor.typeId() == QMetaType::QDateTime)
            escreve(DateTimeToStr(TDateTime::From(valor.toDateTime())));
        else
            escreve(valor.toString());
    } else if (inteiro(tipo_)) {
        if (valor.typeId() == QMetaType::QString) {
            // Text is parsed as a number with a possible fraction and then rounded half to even,
            // as AsLargeInt does when reading.
            auto n = TryStrToFloat(valor.toString());
            if (!n)
                throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(valor.toString()));
            escreve(static_cast<qlonglong>(std::nearbyint(*n)));
        } else {
            auto n = paraNumero(valor);
            escreve(static_cast<qlonglong>(std::nearbyint(n.value_or(0))));
        }
    } else if (tipo_ == TFieldType::ftFloat || tipo_ == TFieldType::ftBCD) {
        // Money is stored as a double here, so AsMoney later rebuilds it with Money::fromDouble.
        if (valor.typeId() == QMetaType::fromType<Money>().id()) {
            escreve(valor.value<Money>().toDouble());
            return;
        }
        auto n = paraNumero(valor);
        if (!n)
            throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(valor.toString()));
        escreve(*n);
    } else if (dataHora(tipo_)) {
        // Date, time and date-time fields all store a QDateTime; text that is no date raises in
        // paraData, before the buffer changes.
        escreve(paraData(valor).ToQDateTime());
    } else if (tipo_ == TFieldType::ftBoolean) {
        escreve(valor.toBool());
    } else if (tipo_ == TFieldType::ftBlob) {
        escreve(valor.typeId() == QMetaType::QByteArray ? valor : QVariant(valor.toString().toUtf8()));
    } else {
        // Only ftUnknown gets here. TDateTime and Money are unwrapped into plain Qt values, and
        // the rest is stored as given.
        if (valor.typeId() == QMetaType::fromType<TDateTime>().id())
            escreve(valor.value<TDateTime>().ToQDateTime());
        else if (valor.typeId() == QMetaType::fromType<Money>().id())
            escreve(valor.value<Money>().toDouble());
        else
            escreve(valor);
    }
}

void TField::SetAsString(const QString& valor)
{
    SetValue(valor);
}
void TField::SetAsInteger(qint64 valor)
{
    // The typed setters leave conversion to SetValue, so the field's type decides what is stored:
    // 5 written to a text field becomes "5".
    SetValue(QVariant::fromValue<qlonglong>(valor));
}
void TField::SetAsFloat(double valor)
{
    SetValue(valor);
}
void TField::SetAsMoney(Money valor)
{
    SetValue(QVariant::fromValue(valor));
}
void TField::SetAsDateTime(TDateTime valor)
{
    SetValue(valor.ToQDateTime());
}
void TField::SetAsBoolean(bool valor)
{
    SetValue(valor);
}
void TField::Clear()
{
    // Goes through the same checks as any write, so it raises outside edit or insert and on a
    // read-only field.
    SetValue(QVariant());
}

} // namespace karvo

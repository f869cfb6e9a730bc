/*
 * Builds short-lived parameterised queries in which the type held by a QVariant decides how it is
 * bound, and the readers open the query on demand. Com returns the query itself, so bindings chain
 * before Valor, TemLinhas or Abre.
 */
#include "orders/comum/consulta.h"

#include "platform/values/datetime.h"
#include "platform/values/money.h"

namespace karvo::pedidos {

Consulta::Consulta(const QString& sql)
    : TQuery({}, QStringLiteral("Data_Base"))
{
    SQL().SetText(sql);
}

Consulta& Consulta::Com(const QString& parametro, const QVariant& valor)
{
    TParam& p = ParamByName(parametro);
    // Null leaves early, since a null QVariant still reports a type and would otherwise be bound
    // as 0 or empty text.
    if (!valor.isValid() || valor.isNull()) {
        p.Clear();
        return *this;
    }
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        p.SetAsInteger(valor.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        p.SetAsFloat(valor.toDouble());
        break;
    case QMetaType::QDateTime:
        p.SetAsDateTime(TDateTime::From(valor.toDateTime()));
        break;
    case QMetaType::QDate:
        p.SetAsDate(TDateTime::From(valor.toDate()));
        break;
    default:
        // These type ids are given at run time, so they cannot be case labels.
        if (valor.typeId() == QMetaType::fromType<TDateTime>().id())
            p.SetAsDateTime(valor.value<TDateTime>());
        else if (valor.typeId() == QMetaType::fromType<Money>().id())
            p.SetAsMoney(valor.value<Money>());
        else
            p.SetAsString(valor.toString());
    }
    return *this;
}

QVariant Consulta::Valor(const QString& campo)
{
    if (!Active())
        Open();
    if (IsEmpty())
        return {};
    return FieldByName(campo).Value();
}

bool Consulta::TemLinhas()
{
    if (!Active())
        Open();
    return !IsEmpty();
}

} // namespace karvo::pedidos

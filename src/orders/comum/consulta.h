#pragma once
// A transient query of the order screens: made on "Data_Base", bound, run and freed in one routine.

#include "platform/data/query.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace karvo::pedidos {

class Consulta : public TQuery {
public:
    explicit Consulta(const QString& sql);

    // Binds by the value's kind: a number as a float, a whole number as an integer, a date as a date and
    // time, text as text, an invalid or null value as null.
    Consulta& Com(const QString& parametro, const QVariant& valor);
    Consulta& Abre()
    {
        Open();
        return *this;
    }
    // Opens when closed; the first row's column, null without rows.
    QVariant Valor(const QString& campo);
    bool TemLinhas();
    void Executa() { ExecSQL(); }
};

} // namespace karvo::pedidos

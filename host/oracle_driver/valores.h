#pragma once
// Values between Qt and the server's text format.

#include <QtCore/QMetaType>
#include <QtCore/QVariant>
#include <QtSql/QtSql>

#include <libpq-fe.h>

namespace karvo::host::ora {

// A bound value as a server parameter: its text (NULL for a null or empty text, as Oracle has it) and
// type (0, untyped, for text, so that it meets number and date columns as Oracle converts it).
struct ValorPg {
    bool nulo = true;
    QByteArray texto;
    Oid tipo = 0;
    QString tipoSql; // the parameter type a block declares for it
};
ValorPg ParaServidor(const QVariant& valor);

QMetaType TipoQt(Oid tipo);
QVariant DoServidor(const char* texto, int tamanho, Oid tipo, QSql::NumericalPrecisionPolicy precisao);
// A number as text without trailing zeros ("2.5000" -> "2.5").
QString NumeroExato(QByteArrayView texto);

} // namespace karvo::host::ora

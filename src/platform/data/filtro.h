#pragma once
// Filter expressions of datasets, compiled once against a field list. Private to the data folder.

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <functional>

namespace karvo::filtro {

// Resolves a field name to its column, -1 when unknown.
using Resolve = std::function<int(const QString& nome)>;
// A row as a filter reads it: the value of a column.
using Linha = std::function<QVariant(int coluna)>;
using Predicado = std::function<bool(const Linha& linha)>;

// Raises EDatabaseError with the reason when the expression does not parse or names no field.
Predicado Compila(const QString& expressao, const Resolve& resolve);

// Equality as Locate and filters see it: null only equals null, numbers compare as numbers.
bool Iguais(const QVariant& valor, const QVariant& chave, bool semCaixa, bool parcial);
// -1, 0, 1; numbers as numbers, dates as dates, the rest as text. Null sorts first.
int Compara(const QVariant& a, const QVariant& b);
bool Nulo(const QVariant& v);

} // namespace karvo::filtro

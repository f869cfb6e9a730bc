#pragma once
// The marker lines by which filters and sorting rewrite a query's SQL text, once for the whole
// module. "/* Clausula WHERE */" precedes the filter's condition lines (the SQL before it has no
// outer WHERE of its own); everything from "/* Clausula ORDER BY */" to the end is the sort tail.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace karvo {

inline const QString kMarcadorWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kMarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// The last line that holds `marcador` (case-sensitive substring); -1 when none. A marker on the
// first line counts as absent.
int AchaMarcador(const QStringList& linhas, const QString& marcador);

// Who sorts decides whether a WHERE marker line is added before the sort tail.
enum class QuemOrdena {
    Lista,    // when the text holds no WHERE marker anywhere
    Detalhe,  // when the text held no ORDER BY marker
    Pesquisa, // never
};
// Replaces the sort tail by "ORDER BY" the quoted field, followed by " ASC" or " DESC" when given.
QStringList OrdenaSQL(QStringList linhas, const QString& campo, QuemOrdena quem, const QString& direcao = {});

// The text split for the criteria filter: the lines before the WHERE marker (or all of them, the
// sort tail aside) and the sort tail.
struct PartesDoFiltro {
    QStringList corpo;
    QStringList cauda;
};
PartesDoFiltro DivideParaFiltro(QStringList linhas);
// The body, then, when there are criteria, the WHERE marker, "WHERE " and one line per criterion,
// then the sort tail.
QStringList MontaFiltro(const PartesDoFiltro& partes, const QStringList& criterios);

// Replaces the lines from the WHERE marker up to, not including, the ORDER BY marker by the WHERE
// marker and "WHERE " followed by `condicao`.
QStringList PesquisaSQL(QStringList linhas, const QString& condicao);

// A field name between double quotes, a double quote inside it doubled.
QString NomeEntreAspas(const QString& campo);

} // namespace karvo

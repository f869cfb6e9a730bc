#pragma once
// The texts the grid itself shows, each read when it is shown, so that a source of translations installed
// after a grid was built applies from its next showing on. This is the one list of them; a plant's
// translation file names them by these identifiers.
//
// | Identifier            | Default text                                 | Shown                                   |
// |-----------------------|----------------------------------------------|-----------------------------------------|
// | `GradeNovoRegistro`   | "Clique aqui para incluir um novo registro"  | the new-row line above the rows         |
// | `GradeValorInvalido`  | "Valor inválido."                            | a number that does not read, or a       |
// |                       |                                              | validation that refused without a text  |
// | `GradeDataInvalida`   | "Data inválida."                             | a date that does not read               |
// | `GradeValorNaoAceito` | "Valor não aceito."                          | the row refused the value               |
// | `GradeFiltroTodos`    | "(Todos)"                                    | filter menu: clears the column's filter |
// | `GradeFiltroVazio`    | "(Vazio)"                                    | filter menu: the empty value            |

#include <QString>
#include <QStringView>

#include <functional>

namespace karvo {

struct TextoGrade {
    QStringView identificador;
    QStringView padrao;
};

inline constexpr TextoGrade GradeNovoRegistro{u"GradeNovoRegistro", u"Clique aqui para incluir um novo registro"};
inline constexpr TextoGrade GradeValorInvalido{u"GradeValorInvalido", u"Valor inválido."};
inline constexpr TextoGrade GradeDataInvalida{u"GradeDataInvalida", u"Data inválida."};
inline constexpr TextoGrade GradeValorNaoAceito{u"GradeValorNaoAceito", u"Valor não aceito."};
inline constexpr TextoGrade GradeFiltroTodos{u"GradeFiltroTodos", u"(Todos)"};
inline constexpr TextoGrade GradeFiltroVazio{u"GradeFiltroVazio", u"(Vazio)"};

// Answers a text by its identifier, or `padrao` when it has none.
using FonteDeTextosDaGrade = std::function<QString(const QString& identificador, const QString& padrao)>;

// Installs the source of every grid's texts for as long as `dono` lives: the latest installed one answers,
// and when it is taken away the one installed before it answers again, or the defaults when none is left.
void InstalaTextosDaGrade(const void* dono, FonteDeTextosDaGrade fonte);
void RetiraTextosDaGrade(const void* dono);

QString TextoDaGrade(const QString& identificador, const QString& padrao);
QString TextoDaGrade(const TextoGrade& texto);

} // namespace karvo

#pragma once
// Helpers over a form's controls: enabling a container's controls at once, and the user's check-box
// preferences kept in the database.

#include <QtCore/QString>

class QWidget;

namespace karvo {

// Edits become read-only (or writable); buttons, boxes, date edits, lookup lists and grids are disabled
// (or enabled); other controls stay as they are. Nested containers are walked first.
void HabilitaControles(QWidget* container, bool habilitar);

// The ticks of every check box inside the group, kept per user under the key `form`.
void GravaPreferenciaUsuario(const QString& form, QWidget* groupBox);
void CarregaPreferenciaUsuario(const QString& form, QWidget* groupBox);

} // namespace karvo

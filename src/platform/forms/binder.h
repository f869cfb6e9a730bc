#pragma once
// One binder for every code field: the edit, its search button, F3 in the edit, and the exit check.
//
//     BindCodeField({.edit = DBEdit3, .button = B_Categoria,
//         .search = [this] { return PesquisaCategoria(); },
//         .exit = [this] { DBEdit3Exit(); }});
//
// The button (and F3, while the button is enabled) focuses the edit, runs the search, and on a chosen
// value writes it into the edit's field (or text) and runs the exit check, as if the user had typed it.

#include "platform/forms/controls.h"

#include <QtCore/QVariant>

namespace karvo {

struct CodeField {
    TCustomEdit* edit = nullptr;
    TControl* button = nullptr; // a TSpeedButton or a TButton
    // The search; null (or an invalid value) when the user chose nothing.
    std::function<QVariant()> search;
    // Checks the code and fills the description and the dependent fields; also the edit's exit handler.
    TNotifyEvent exit;
    // Other keys of the edit (F3 is taken).
    TKeyEvent keys;
    bool focusFirst = true;
};

void BindCodeField(CodeField field);

// Writes a chosen value into an edit as the user would: into its field when the edit is data-aware.
void WriteChosenValue(TCustomEdit& edit, const QVariant& value);

} // namespace karvo

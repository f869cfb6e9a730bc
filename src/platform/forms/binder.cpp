/*
 * Installs handlers on an edit and its button so that a click and F3 end in the same lambda. The
 * lambdas copy what they need out of the CodeField but hold the edit and the button as raw
 * pointers, so both must outlive the handlers. Binding replaces the edit's earlier OnExit and
 * OnKeyDown and the button's OnClick.
 */
#include "platform/forms/binder.h"

#include "platform/forms/dbcontrols.h"

namespace karvo {

namespace {

void clica(TControl* botao)
{
    if (auto* s = dynamic_cast<TSpeedButton*>(botao))
        s->Click();
    else if (auto* b = dynamic_cast<TButton*>(botao))
        b->Click();
}

} // namespace

void WriteChosenValue(TCustomEdit& edit, const QVariant& value)
{
    if (auto* db = dynamic_cast<TDBEdit*>(&edit)) {
        TFieldDataLink& link = db->DataLink();
        // A refused edit unwinds through the click lambda, so the exit check does not run.
        if (!link.Edit())
            Abort();
        link.Field()->SetValue(value);
        return;
    }
    edit.SetText(value.toString());
}

void BindCodeField(CodeField c)
{
    TCustomEdit* edit = c.edit;
    TControl* botao = c.button;
    const bool focar = c.focusFirst;
    auto search = c.search;
    auto exit = c.exit;
    edit->OnExit = exit;
    auto clique = [edit, focar, search, exit] {
        if (focar)
            edit->SetFocus();
        if (!search)
            return;
        const QVariant escolhido = search();
        if (!escolhido.isValid() || escolhido.isNull() || escolhido.toString().isEmpty())
            return;
        WriteChosenValue(*edit, escolhido);
        if (exit)
            exit();
    };
    if (auto* s = dynamic_cast<TSpeedButton*>(botao))
        s->OnClick = clique;
    else if (auto* b = dynamic_cast<TButton*>(botao))
        b->OnClick = clique;
    auto teclas = c.keys;
    edit->OnKeyDown = [botao, teclas](int& key, Qt::KeyboardModifiers shift) {
        if (key == Qt::Key_F3 && shift == Qt::NoModifier) {
            if (botao && botao->Enabled() && botao->Widget()->isEnabled()) {
                // Cleared before the click, so F3 counts as swallowed even when the search throws.
                key = 0;
                clica(botao);
            }
            return;
        }
        if (teclas)
            teclas(key, shift);
    };
}

} // namespace karvo

/*
 * Keeps popup menus as lists of item objects and builds a real QMenu only while one is open. Add
 * creates the items, owned by the popup, and registers them with the surrounding form if there is
 * one. An item is run either by a choice in Popup or by a caller that looks it up with
 * FindShortCut.
 */
#include "platform/forms/menu.h"

#include "platform/forms/form.h"
#include "platform/forms/guard.h"

#include <QtWidgets/QMenu>

namespace karvo {

TMenuItem::TMenuItem(QObject* parent, const QString& name, const QString& caption, const QKeySequence& shortcut)
    : QObject(parent)
    , caption_(caption)
    , shortcut_(shortcut)
{
    setObjectName(name);
}

void TMenuItem::Click()
{
    if (OnClick)
        OnClick();
}

TPopupMenu::TPopupMenu(QWidget* owner, const QString& name)
    : QObject(owner)
{
    setObjectName(name);
    if (auto* f = owner ? dynamic_cast<TForm*>(owner->window()) : nullptr)
        f->RegisterComponent(this);
}

TMenuItem* TPopupMenu::Add(
    const QString& name, const QString& caption, const QKeySequence& shortcut, TNotifyEvent onClick)
{
    auto* item = new TMenuItem(this, name, caption, shortcut);
    item->OnClick = std::move(onClick);
    items_.push_back(item);
    if (auto* f = dynamic_cast<TForm*>(parent() ? static_cast<QWidget*>(parent())->window() : nullptr))
        f->RegisterComponent(item);
    return item;
}

TMenuItem* TPopupMenu::AddSeparator()
{
    // Separators are numbered per menu, so the first two are named N1 and N2.
    return Add(QStringLiteral("N%1").arg(++separadores_), QStringLiteral("-"));
}

TMenuItem* TPopupMenu::FindShortCut(const QKeySequence& key) const
{
    if (key.isEmpty())
        return nullptr;
    for (TMenuItem* item : items_) {
        // A disabled item, or one that does nothing, lets the key go on.
        if (!item->ShortCut().isEmpty() && item->ShortCut() == key)
            return item->Enabled() && item->OnClick ? item : nullptr;
    }
    return nullptr;
}

void TPopupMenu::Popup(const QPoint& globalPos)
{
    QMenu menu;
    for (TMenuItem* item : items_) {
        if (!item->Visible())
            continue;
        if (item->IsSeparator()) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(item->Caption());
        a->setEnabled(item->Enabled());
        a->setShortcut(item->ShortCut());
        // Shows the key beside the caption without making it a window-wide shortcut.
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setData(QVariant::fromValue<void*>(item));
    }
    // Null when the menu is dismissed without a choice, and then no handler runs.
    if (QAction* escolhida = menu.exec(globalPos)) {
        auto* item = static_cast<TMenuItem*>(escolhida->data().value<void*>());
        forms::Guard([item] { item->Click(); });
    }
}

} // namespace karvo

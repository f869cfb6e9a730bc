#pragma once
// Popup menus: items with captions, shortcuts and click handlers. A menu belongs to a control (or the
// form); its shortcuts work while the focus is inside that control.

#include "platform/forms/control.h"

#include <vector>

#include <QtCore/QObject>
#include <QtGui/QKeySequence>

namespace karvo {

class TMenuItem : public QObject {
public:
    TMenuItem(QObject* parent, const QString& name, const QString& caption = {}, const QKeySequence& shortcut = {});

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption) { caption_ = caption; }
    QKeySequence ShortCut() const { return shortcut_; }
    void SetShortCut(const QKeySequence& shortcut) { shortcut_ = shortcut; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool IsSeparator() const { return caption_ == QLatin1String("-"); }

    // From code: runs the handler even when the item is disabled, and passes its errors on.
    void Click();
    TNotifyEvent OnClick;
    int Tag = 0;

private:
    QString caption_;
    QKeySequence shortcut_;
    bool enabled_ = true;
    bool visible_ = true;
};

class TPopupMenu : public QObject {
public:
    TPopupMenu(QWidget* owner, const QString& name);

    TMenuItem* Add(
        const QString& name, const QString& caption, const QKeySequence& shortcut = {}, TNotifyEvent onClick = {});
    TMenuItem* AddSeparator();
    const std::vector<TMenuItem*>& Items() const { return items_; }
    TMenuItem* Item(int index) const { return items_.at(static_cast<size_t>(index)); }

    // The enabled item with this shortcut and a handler (hidden items keep theirs).
    TMenuItem* FindShortCut(const QKeySequence& key) const;
    // Shows the menu at a screen position and runs the chosen item.
    void Popup(const QPoint& globalPos);

private:
    std::vector<TMenuItem*> items_;
    int separadores_ = 0;
};

} // namespace karvo

#pragma once
// What every component of a form shares: its name, its own visible and enabled flags, focus, the enter and
// exit handlers and the key handlers. Widgets take it as a second base (see TWidget below).

#include <functional>

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace karvo {

class TForm;
class TPopupMenu;

using TNotifyEvent = std::function<void()>;
// Key code (Qt::Key) and modifiers; a handler that sets the key to 0 swallows it.
using TKeyEvent = std::function<void(int& key, Qt::KeyboardModifiers shift)>;
// The typed character; a handler may replace it, or set it to QChar() to swallow it.
using TKeyPressEvent = std::function<void(QChar& key)>;

class TControl {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl() = default;

    QWidget* Widget() const { return widget_; }
    QString Name() const { return widget_->objectName(); }

    // The control's own flags, whatever its parent or the active tab does.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);
    // Visible and enabled along the whole chain of parents, as seen on screen.
    bool CanFocus() const;
    bool Focused() const;
    // Moves the focus here from code: the exit and enter handlers run at once, and an abort of the exit
    // handler reaches the caller. A control that cannot take the focus is left alone.
    void SetFocus();

    TForm* Form() const;
    QString Hint() const;
    void SetHint(const QString& hint);
    // Background (clWindow, clMenu ...) and text colour.
    QColor Color() const;
    void SetColor(const QColor& color);
    void SetFontColor(const QColor& color);
    void SetBold(bool bold);

    int Tag = 0;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    // Its shortcuts are tried before those of the parents and of the form.
    TPopupMenu* PopupMenu = nullptr;

    // Steps of the control itself around the handlers; the form calls them as the focus moves.
    // DoExit may throw EAbort to keep the focus (a numeric edit out of range).
    virtual void DoEnter() { }
    virtual void DoExit() { }
    // A data control writes the text typed in it, not yet in its field, without leaving: a tool button,
    // which takes no focus, is about to act on the record. Errors of the field pass on.
    virtual void WriteTypedText() { }
    // Runs after the form's and the control's key-press handlers, with the character they left.
    virtual void KeyPressStep(QChar&) { }
    // Enter is left to a control that wants it (a memo, a grid) by the forms' Enter-to-next-field rule.
    virtual bool WantsReturn() const { return false; }
    // Alt and the letter underlined in the caption: true when the control acted on it.
    virtual bool Mnemonic(QChar) { return false; }

protected:
    TControl(QWidget* self, const QString& name);
    // How the own visible flag shows on screen (a tab sheet shows or hides its tab).
    virtual void ApplyVisible(bool visible) { widget_->setVisible(visible); }

private:
    QWidget* widget_;
    bool visible_ = true;
    bool enabled_ = true;
};

// The control behind a widget, or null for a plain Qt widget.
inline TControl* AsControl(QObject* o)
{
    return dynamic_cast<TControl*>(o);
}

// A Qt widget type made into a component: TWidget<QLineEdit> and so on.
template <class Q> class TWidget : public Q, public TControl {
public:
    TWidget(QWidget* parent, const QString& name)
        : Q(parent)
        , TControl(this, name)
    {
    }
};

} // namespace karvo

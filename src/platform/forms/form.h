#pragma once
// A form: a top-level window whose focus moves, keys, showing and closing follow the rules the screens
// were written for (see docs/architecture.md, "Forms").

#include "platform/forms/control.h"

#include <vector>

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QEventLoop;

namespace karvo {

namespace layout {
class Item;
}

enum TCloseAction { caNone, caHide, caFree, caMinimize };

// Results of modal forms and message boxes (the values the screens compare with).
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

class TForm : public QWidget, public TControl {
public:
    explicit TForm(QWidget* owner = nullptr, const QString& name = {});
    ~TForm() override;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    // The class name the form is known by (pictures of forms are named after it).
    QString ClassName() const;

    // The form sees every key before the focused control.
    bool KeyPreview = false;
    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    std::function<void(bool& canClose)> OnCloseQuery;
    std::function<void(TCloseAction& action)> OnClose;

    void Show();
    void Hide();
    // Shows the form and waits until it closes; the result is its modal result.
    int ShowModal();
    // A modal form closes once the running handler has finished; another form closes at once.
    void Close();
    // Closes and frees the form once the running handler has finished.
    void Release();
    int ModalResult() const { return modalResult_; }
    // A modal result other than mrNone closes a modal form once the running handler has finished.
    void SetModalResult(int result);
    bool Modal() const { return loop_ != nullptr; }
    bool Showing() const { return isVisible(); }

    // The control that has (or, on a form not shown, will get) the focus.
    TControl* ActiveControl() const;
    // The same as a widget (a grid is no TControl).
    QWidget* ActiveWidget() const;
    // From code; null runs the exit handler of the active control and leaves the form itself focused.
    void SetActiveControl(TControl* control);
    // The next (or previous) control in tab order takes the focus.
    void SelectNext(bool forward = true);

    // Components in the order they were created (controls, menu items, datasets ...).
    std::vector<QObject*> Components() const;
    void RegisterComponent(QObject* component);
    QObject* FindComponent(const QString& name) const;
    template <class T> T* Find(const QString& name) const { return dynamic_cast<T*>(FindComponent(name)); }

    // Lays the form's client area out (see forms/layout.h).
    void SetContent(const layout::Item& content);

    // Used by the platform's event hooks.
    bool MoveFocus(QWidget* target, bool fromCode);
    bool InFocusMove() const { return moving_ > 0; }
    void CheckModalEnd(int depth);

protected:
    void ApplyVisible(bool visible) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void doShow();
    bool runCloseQuery(TCloseAction& action);
    void focusPending();

    std::vector<QPointer<QObject>> components_;
    QPointer<QWidget> active_;  // the control whose enter handler ran
    QPointer<QWidget> pending_; // focus asked for before the form was shown
    QPointer<QWidget> vetoed_;  // the last move the user tried and an exit handler refused
    QEventLoop* loop_ = nullptr;
    int loopDepth_ = 0;
    int modalResult_ = mrNone;
    int moving_ = 0;
    int syncing_ = 0;
    bool activated_ = false;
    bool closePending_ = false;
    bool releasePending_ = false;
    bool inShow_ = false;
    bool placed_ = false;
    void placeOnScreen();
    bool closing_ = false;
    std::function<void()> fimModal_;
    friend class FormsHub;
};

namespace forms {
// Called once a form is on screen and laid out (the clerk driver takes pictures here).
void SetFormShownHook(std::function<void(TForm&)> hook);
// Called when a form starts its modal loop, before the loop runs.
void SetModalFormHook(std::function<void(TForm&)> hook);
// Lets pending window events run once.
void ProcessMessages();
} // namespace forms

// Shows the hourglass for its lifetime.
class CursorGuard {
public:
    CursorGuard();
    ~CursorGuard();
    CursorGuard(const CursorGuard&) = delete;
    CursorGuard& operator=(const CursorGuard&) = delete;
};

} // namespace karvo

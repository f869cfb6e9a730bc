#pragma once
// A test driver that works a form as a clerk does: find a component by name, type, press keys, click,
// and answer the message boxes and modal forms that come up, in the order the test expects them. An
// unexpected box or form fails the test and is dismissed, so that nothing waits for an answer.
// With KARVO_SCREENSHOTS=DIR every form shown is saved as DIR/<class name>.png.

#include "../imprime_texto.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"

#include <deque>
#include <functional>
#include <ostream>

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

namespace karvo::test {

class Clerk {
public:
    Clerk();
    ~Clerk();
    Clerk(const Clerk&) = delete;
    Clerk& operator=(const Clerk&) = delete;

    // The component of that name (case ignored); fails the test when there is none.
    template <class T = QWidget> T& find(const TForm& form, const QString& name)
    {
        QObject* o = form.FindComponent(name);
        T* t = dynamic_cast<T*>(o);
        if (!t)
            fail(QStringLiteral("%1 has no component %2 of the expected kind").arg(form.ClassName(), name));
        return *t;
    }

    // Shows a form that is not modal and waits until it is active.
    void show(TForm& form);
    // Clicks the widget (a check box on its box), as a mouse would.
    void click(QWidget& widget);
    void doubleClick(QWidget& widget);
    // Clicks the widget unless it has the focus, then types the text key by key.
    void type(QWidget& widget, const QString& text);
    // Selects the whole text of the focused edit and types over it.
    void retype(QWidget& widget, const QString& text);
    // A key to the focused widget (the widget itself when nothing inside it has the focus).
    void press(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A key to whatever has the focus.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The next dialog must be a message box whose text contains `text`; it is answered with `answer`.
    Clerk& expectMessage(const QString& text, int answer = mrOk);
    // The next dialog must be the modal form of that class; `work` runs inside its modal loop and must
    // close it (a form left open fails the test and is cancelled).
    Clerk& expectForm(const QString& className, std::function<void(TForm&)> work);
    // The next dialog must be a file dialog ("save" or "open"); it returns the name.
    Clerk& expectFile(const QString& kind, const QString& fileName);
    // Fails the test for every expectation not met yet.
    void verify();

    // The texts of the message boxes answered so far, in order.
    const QStringList& messages() const { return messages_; }

    [[noreturn]] static void fail(const QString& why);

private:
    struct Expectation {
        QString kind; // "message", "form", "save", "open"
        QString text;
        QVariant answer;
        std::function<void(TForm&)> work;
    };

    std::optional<QVariant> answerDialog(const forms::DialogRequest& request);
    void modalForm(TForm& form);
    void picture(TForm& form);
    QWidget& focusTarget(QWidget& widget);
    // Clicks the widget unless it has the focus, and waits until the focus is there (a real display hands
    // it over later than the click).
    void focus(QWidget& widget);
    // The text key by key to whatever of the widget has the focus.
    void keys(QWidget& widget, const QString& text);

    std::deque<Expectation> expected_;
    QStringList messages_;
    forms::DialogHook previousHook_;
    QString pictures_;
    int abertos_ = 0;
};

} // namespace karvo::test

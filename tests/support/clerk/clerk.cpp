/*
 * Plays the user in form tests, sending mouse and key events through QTest and answering dialogs
 * from hooks that the constructor installs. The expect calls fill one queue, which answerDialog
 * and modalForm consume from the front, so a test states its expectations before the action that
 * raises the dialogs and in the order they appear. An unmatched dialog is reported and dismissed
 * but leaves the queue as it was; verify, called at the latest by the destructor, reports what
 * remains. The work for a modal form runs from a zero timer, once an event loop is turning.
 */
#include "clerk.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

namespace karvo::test {

namespace {

QString kindText(const QString& kind)
{
    return kind == QLatin1String("message") ? QStringLiteral("message box") : kind;
}

QPoint pontoDoClique(QWidget& w)
{
    // The centre of a wide check box or radio button can lie past its label, where a click does
    // nothing, so the point stays near the left edge. A 200 x 20 box gives (8, 10); a width of 10
    // gives x = 5, still inside.
    if (qobject_cast<QCheckBox*>(&w) || qobject_cast<QRadioButton*>(&w))
        return QPoint(std::min(8, w.width() / 2), w.height() / 2);
    return w.rect().center();
}

} // namespace

Clerk::Clerk()
{
    pictures_ = qEnvironmentVariable("KARVO_SCREENSHOTS");
    if (!pictures_.isEmpty())
        QDir().mkpath(pictures_);
    // The hooks capture this object, so they must be taken down before it dies. Only the dialog
    // hook has a predecessor to keep; the destructor puts it back and leaves the other two empty.
    previousHook_ = forms::SetDialogHook([this](const forms::DialogRequest& r) { return answerDialog(r); });
    forms::SetModalFormHook([this](TForm& f) { modalForm(f); });
    forms::SetFormShownHook([this](TForm& f) { picture(f); });
}

Clerk::~Clerk()
{
    verify();
    forms::SetDialogHook(std::move(previousHook_));
    forms::SetModalFormHook({});
    forms::SetFormShownHook({});
}

void Clerk::fail(const QString& why)
{
    // ADD_FAILURE only records the failure; the exception is what stops the caller. Thrown inside
    // the work of a modal form, it is caught in modalForm, which can then still close the form.
    ADD_FAILURE() << why.toStdString();
    throw std::runtime_error(why.toStdString());
}

void Clerk::show(TForm& form)
{
    form.Show();
    QCoreApplication::processEvents();
    if (!form.isActiveWindow())
        form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        ADD_FAILURE() << form.ClassName().toStdString() << " did not become active";
}

void Clerk::click(QWidget& widget)
{
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, pontoDoClique(widget));
}

void Clerk::doubleClick(QWidget& widget)
{
    const QPoint p = pontoDoClique(widget);
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(&widget, Qt::LeftButton, Qt::NoModifier, p);
}

QWidget& Clerk::focusTarget(QWidget& widget)
{
    // The focus may sit in a child, such as the editor inside a composite control; keys must go
    // there and not to the outer widget.
    QWidget* f = QApplication::focusWidget();
    if (f && (f == &widget || widget.isAncestorOf(f)))
        return *f;
    return widget;
}

void Clerk::focus(QWidget& widget)
{
    const auto focado = [&widget] {
        QWidget* f = QApplication::focusWidget();
        return f && (f == &widget || widget.isAncestorOf(f));
    };
    if (focado())
        return;
    click(widget);
    // A control that cannot take the focus (hidden, disabled) gets the keys all the same.
    (void)QTest::qWaitFor(focado, 500);
}

void Clerk::type(QWidget& widget, const QString& text)
{
    focus(widget);
    keys(widget, text);
}

void Clerk::keys(QWidget& widget, const QString& text)
{
    // Resolved once for the whole text: if a key moves the focus, the remaining characters still
    // go to the first target.
    QWidget& alvo = focusTarget(widget);
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(&alvo, c.toLatin1());
            continue;
        }
        // Accented letters come as text, the way a keyboard layout delivers them.
        QKeyEvent aperta(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent solta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&alvo, &aperta);
        QCoreApplication::sendEvent(&alvo, &solta);
    }
}

void Clerk::retype(QWidget& widget, const QString& text)
{
    // One click at most: a second one would put the cursor back and drop the selection.
    focus(widget);
    // Only a QLineEdit gets its text selected; in another kind of widget the keys arrive without a
    // selection made here.
    if (auto* e = qobject_cast<QLineEdit*>(&focusTarget(widget)))
        e->selectAll();
    keys(widget, text);
}

void Clerk::press(QWidget& widget, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&focusTarget(widget), Qt::Key(key), modifiers);
}

void Clerk::press(int key, Qt::KeyboardModifiers modifiers)
{
    // Tries the focused widget, then the active modal one, then the active window. With none of
    // them fail throws, so f is not null at the key click.
    QWidget* f = QApplication::focusWidget();
    if (!f)
        f = QApplication::activeModalWidget();
    if (!f)
        f = QApplication::activeWindow();
    if (!f)
        fail(QStringLiteral("no window has the focus for key %1").arg(key));
    QTest::keyClick(f, Qt::Key(key), modifiers);
}

Clerk& Clerk::expectMessage(const QString& text, int answer)
{
    expected_.push_back({QStringLiteral("message"), text, answer, {}});
    return *this;
}

Clerk& Clerk::expectForm(const QString& className, std::function<void(TForm&)> work)
{
    expected_.push_back({QStringLiteral("form"), className, {}, std::move(work)});
    return *this;
}

Clerk& Clerk::expectFile(const QString& kind, const QString& fileName)
{
    // The text stays empty because answerDialog compares only the kind for files; the file name
    // travels as the answer.
    expected_.push_back({kind, {}, fileName, {}});
    return *this;
}

void Clerk::verify()
{
    for (const Expectation& e : expected_)
        ADD_FAILURE() << "expected " << kindText(e.kind).toStdString() << " \"" << e.text.toStdString()
                      << "\" never came";
    // Emptied so that the destructor's call does not report the same expectations twice.
    expected_.clear();
}

std::optional<QVariant> Clerk::answerDialog(const forms::DialogRequest& r)
{
    if (r.kind == QLatin1String("message"))
        messages_ << r.text;
    // Only the front of the queue counts, so a match further back is still unexpected. Message
    // text is matched as a substring: expecting "saved" accepts "Order saved."
    if (expected_.empty() || expected_.front().kind != r.kind
        || (r.kind == QLatin1String("message") && !r.text.contains(expected_.front().text))) {
        ADD_FAILURE() << "unexpected " << kindText(r.kind).toStdString() << ": \"" << r.text.toStdString() << "\""
                      << (expected_.empty() ? std::string()
                                            : " (expected " + kindText(expected_.front().kind).toStdString() + " \""
                                     + expected_.front().text.toStdString() + "\")");
        if (r.kind != QLatin1String("message"))
            return QVariant(QString());
        // Dismissed the way Esc would: Cancel, else No, else the only button.
        for (TMsgDlgBtn b : {mbCancel, mbNo}) {
            // Yes and No give mrNo; Yes, No and Cancel give mrCancel; OK alone falls through to
            // mrOk.
            if (std::find(r.buttons.begin(), r.buttons.end(), b) != r.buttons.end())
                return QVariant(b == mbCancel ? int(mrCancel) : int(mrNo));
        }
        return QVariant(int(mrOk));
    }
    Expectation e = expected_.front();
    expected_.pop_front();
    return e.answer;
}

void Clerk::modalForm(TForm& form)
{
    QPointer<TForm> f(&form);
    if (expected_.empty() || expected_.front().kind != QLatin1String("form")
        || expected_.front().text != form.ClassName()) {
        ADD_FAILURE() << "unexpected modal form " << form.ClassName().toStdString();
        // Deferred because the hook has to return before the form's modal loop can see the result.
        // With the form as context, the timer is dropped if the form dies first.
        QTimer::singleShot(0, &form, [f] {
            if (f)
                f->SetModalResult(mrCancel);
        });
        return;
    }
    // Taken out of the queue before it runs, so a dialog raised by the work itself meets the next
    // expectation.
    auto work = expected_.front().work;
    expected_.pop_front();
    QTimer::singleShot(0, &form, [this, f, work] {
        if (!f)
            return;
        // The deactivation of a window hidden just before may still be queued: let it pass first.
        QCoreApplication::processEvents();
        if (!f->isActiveWindow())
            f->activateWindow();
        if (!QTest::qWaitForWindowActive(f.data()))
            ADD_FAILURE() << f->ClassName().toStdString() << " did not become active";
        if (!f->isActiveWindow())
            QApplication::setActiveWindow(f.data());
        // Exceptions must not travel through Qt's event loop, so a failure in the work ends here
        // as a test failure.
        try {
            if (work)
                work(*f);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "while working " << f->ClassName().toStdString() << ": " << e.what();
        }
        if (!f)
            return;
        // Give deferred closes their turn before judging the form left open.
        for (int i = 0; i < 5 && f && f->Modal() && f->ModalResult() == mrNone; ++i)
            QCoreApplication::processEvents();
        // The work may have closed or even deleted the form, hence the renewed check of f.
        // Cancelling ends the modal loop that would otherwise block the test.
        if (f && f->Modal() && f->ModalResult() == mrNone) {
            picture(*f);
            ADD_FAILURE() << f->ClassName().toStdString() << " was left open (" << ++abertos_ << ")";
            f->SetModalResult(mrCancel);
        }
    });
}

void Clerk::picture(TForm& form)
{
    if (pictures_.isEmpty())
        return;
    // Named by class alone, so a later picture of the same class replaces the earlier one.
    form.grab().save(QDir(pictures_).filePath(form.ClassName() + QStringLiteral(".png")));
}

} // namespace karvo::test

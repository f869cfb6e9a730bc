/*
 * Turns Qt widgets into form components whose user actions reach the handlers through
 * forms::Guard. For most of them a user's change first runs the control's own step (UserEdited,
 * UserToggled, UserChose or UserChanged) and then the public handler. Changes from code skip that
 * step: text, date, check and radio setters call the handler directly and unguarded, so its
 * exceptions reach the caller, while the Silent setters, the combo's setters and SetActivePage
 * call none. Where a Qt signal does not tell user from code, the flag codigo_ does, and it must be
 * set around each change made from code.
 */
#include "platform/forms/controls.h"

#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/layout.h"
#include "platform/values/clock.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>
#include <QtGui/QTextLayout>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabBar>

namespace karvo {

namespace {

// The letter after a single '&' of a caption, lower-cased.
QChar mnemonico(const QString& caption)
{
    // Stops one short of the end, so a trailing '&' marks nothing. A doubled '&' is a literal
    // ampersand and is stepped over as a pair: "A&&B &Copy" gives 'c'. A caption without a mark
    // gives a null QChar.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            return caption[i + 1].toLower();
        }
    }
    return {};
}

Qt::Alignment alinhamento(TAlignment a)
{
    switch (a) {
    case TAlignment::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case TAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TAlignment::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    }
    // Reached only by a value outside the enumerators, which then aligns left.
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

// --- edits ------------------------------------------------------------------------------------------------

TCustomEdit::TCustomEdit(QWidget* parent, const QString& name)
    : TWidget<QLineEdit>(parent, name)
{
    // textEdited comes from the user's editing and not from setText, so the case conversion below
    // does not re-enter this slot. Text set from code keeps the case it was given.
    QObject::connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (charCase_ != TEditCharCase::Normal) {
            const QString convertido = charCase_ == TEditCharCase::UpperCase ? t.toUpper() : t.toLower();
            if (convertido != t) {
                // setText moves the cursor to the end; without putting it back, typing in the
                // middle of a text would jump after one letter.
                const int pos = cursorPosition();
                setText(convertido);
                setCursorPosition(pos);
            }
        }
        forms::Guard([this] {
            UserEdited();
            if (OnChange)
                OnChange();
        });
    });
}

void TCustomEdit::SetText(const QString& t)
{
    // Setting the text already shown does not run OnChange.
    if (t == text())
        return;
    setText(t);
    if (OnChange)
        OnChange();
}

void TCustomEdit::SetAlignment(TAlignment a)
{
    setAlignment(alinhamento(a));
}

void TCustomEdit::SetWidthChars(int chars)
{
    widthChars_ = chars;
    updateGeometry();
}

QSize TCustomEdit::sizeHint() const
{
    QSize s = QLineEdit::sizeHint();
    // The width is counted in '0' characters of the current font plus 14 pixels: 10 characters at
    // 8 pixels each give 94. A count of zero or less leaves Qt's own hint.
    if (widthChars_ > 0)
        s.setWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * widthChars_ + 14);
    return s;
}

QSize TCustomEdit::minimumSizeHint() const
{
    QSize s = QLineEdit::minimumSizeHint();
    // The minimum equals the wanted width, so a layout does not squeeze the edit below its count
    // of characters.
    if (widthChars_ > 0)
        s.setWidth(sizeHint().width());
    return s;
}

void TCustomEdit::mousePressEvent(QMouseEvent* e)
{
    // Qt handles the press first, so OnClick finds the cursor already placed.
    QLineEdit::mousePressEvent(e);
    forms::Guard([this] {
        if (OnClick)
            OnClick();
    });
}

void TCustomEdit::mouseDoubleClickEvent(QMouseEvent* e)
{
    QLineEdit::mouseDoubleClickEvent(e);
    forms::Guard([this] {
        if (OnDblClick)
            OnDblClick();
    });
}

// --- memo -------------------------------------------------------------------------------------------------

TCustomMemo::TCustomMemo(QWidget* parent, const QString& name)
    : TWidget<QPlainTextEdit>(parent, name)
{
    // Tab moves on to the next control instead of being typed into the text.
    setTabChangesFocus(true);
    // Unlike textEdited, textChanged is also emitted for changes from code. SetText raises codigo_
    // to keep this slot out and then calls OnChange itself, so the handler runs once.
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (codigo_)
            return;
        forms::Guard([this] {
            UserEdited();
            if (OnChange)
                OnChange();
        });
    });
}

QString TCustomMemo::Text() const
{
    // The widget separates lines with a single LF, while callers get CR LF. SetText folds that
    // back, so a text read here and set again counts as unchanged.
    return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void TCustomMemo::SetText(const QString& t)
{
    QString normal = t;
    // CR LF has to be folded before the lone CR; in the other order each CR LF would turn into two
    // line breaks.
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (normal == toPlainText())
        return;
    codigo_ = true;
    setPlainText(normal);
    codigo_ = false;
    if (OnChange)
        OnChange();
}

QStringList TCustomMemo::Lines() const
{
    const QStringList paragrafos = toPlainText().split(QLatin1Char('\n'));
    // Splitting an empty text gives one empty string, but an empty memo has no lines.
    if (toPlainText().isEmpty())
        return {};
    if (!WordWrap())
        return paragrafos;
    // With word wrap the result holds the lines as wrapped, not the paragraphs. Each paragraph is
    // laid out again at the viewport's width less the margin on both sides, so the same text can
    // give a different list after the memo or its font changes size.
    const qreal largura = viewport()->width() - 2 * document()->documentMargin();
    QStringList linhas;
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& p : paragrafos) {
        // An empty paragraph still counts as one line, and without a usable width the paragraph
        // stays whole.
        if (p.isEmpty() || largura <= 0) {
            linhas << p;
            continue;
        }
        QTextLayout layout(p, font());
        layout.setTextOption(opcao);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(largura);
            linhas << p.mid(l.textStart(), l.textLength());
        }
        layout.endLayout();
    }
    return linhas;
}

void TCustomMemo::Append(const QString& line)
{
    const QString atual = toPlainText();
    // The first line of an empty memo gets no break before it: appending "a" and then "b" gives
    // "a", a break and "b". SetText replaces the whole text, so OnChange runs and the undo history
    // is lost.
    SetText(atual.isEmpty() && document()->blockCount() <= 1 ? line : atual + QLatin1Char('\n') + line);
}

void TCustomMemo::Clear()
{
    SetText(QString());
}

// --- labels and buttons -----------------------------------------------------------------------------------

TLabel::TLabel(QWidget* parent, const QString& name, const QString& caption)
    : TWidget<QLabel>(parent, name)
{
    setText(caption);
}

void TLabel::SetAlignment(TAlignment a)
{
    setAlignment(alinhamento(a));
}

void TLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    forms::Guard([this] {
        if (OnClick)
            OnClick();
    });
}

TButton::TButton(QWidget* parent, const QString& name, const QString& caption)
    : TWidget<QPushButton>(parent, name)
{
    // An auto-default button in a dialog would be pressed by Enter while it has the focus.
    setAutoDefault(false);
    SetCaption(caption);
    QObject::connect(this, &QPushButton::clicked, this, [this] { forms::Guard([this] { Click(); }); });
}

void TButton::SetCaption(const QString& caption)
{
    // Has to come before the shortcut is cleared, because setText installs a new one from the '&'
    // in the caption.
    setText(caption);
    setShortcut(QKeySequence()); // the forms' own Alt handling clicks at once
}

void TButton::SetIcon(QStyle::StandardPixmap icon)
{
    setIcon(style()->standardIcon(icon));
}

// Adds no guard of its own: a direct caller receives the handler's exceptions, while the clicked
// signal and Mnemonic() wrap the call.
void TButton::Click()
{
    if (OnClick)
        OnClick();
}

bool TButton::Mnemonic(QChar letter)
{
    // The caption's letter is lower-cased, so the caller must pass a lower-case one. Once it
    // matches, the result is true even if the handler fails, since the key has been used.
    if (mnemonico(text()) != letter)
        return false;
    forms::Guard([this] { Click(); });
    return true;
}

namespace {

// The focus stays where it is when a tool button is clicked, so no exit handler writes what was typed in the
// focused data control: it is written here, before the button reads the record.
void EscreveTextoDigitado(TSpeedButton* botao)
{
    if (!botao->WritesTypedText)
        return;
    // The focus may sit on an inner widget that is no TControl, so the search climbs the parents
    // and stops at the nearest control. Focus in another window is left alone.
    for (QWidget* w = QApplication::focusWidget(); w && w->window() == botao->window(); w = w->parentWidget()) {
        if (TControl* c = AsControl(w)) {
            c->WriteTypedText();
            return;
        }
    }
}

} // namespace

TSpeedButton::TSpeedButton(QWidget* parent, const QString& name, const QString& caption)
    : TWidget<QToolButton>(parent, name)
{
    // This also makes CanFocus() false, so SetFocus() leaves the button alone.
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    SetCaption(caption);
    QObject::connect(this, &QToolButton::clicked, this, [this] {
        // Both steps share one guard: an error or abort while writing the typed text skips the
        // click, so the button does not act on a record that lacks it.
        forms::Guard([this] {
            EscreveTextoDigitado(this);
            Click();
        });
    });
}

void TSpeedButton::SetCaption(const QString& caption)
{
    // A button without a caption shows its icon alone, with no blank beside it.
    setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    setText(caption);
    setShortcut(QKeySequence());
}

void TSpeedButton::SetIcon(QStyle::StandardPixmap icon)
{
    setIcon(style()->standardIcon(icon));
}

void TSpeedButton::SetIcon(const QIcon& icon)
{
    setIcon(icon);
}

// Does not write the typed text; the clicked signal and Mnemonic() do that before they come here.
void TSpeedButton::Click()
{
    if (OnClick)
        OnClick();
}

bool TSpeedButton::Mnemonic(QChar letter)
{
    if (mnemonico(text()) != letter)
        return false;
    forms::Guard([this] {
        EscreveTextoDigitado(this);
        Click();
    });
    return true;
}

// --- check boxes and radio items --------------------------------------------------------------------------

TCheckBox::TCheckBox(QWidget* parent, const QString& name, const QString& caption)
    : TWidget<QCheckBox>(parent, name)
{
    SetCaption(caption);
    // clicked is emitted for the user's click and for click(), but not for setChecked, so
    // UserToggled() does not run for a value set from code.
    QObject::connect(this, &QCheckBox::clicked, this, [this] {
        forms::Guard([this] {
            UserToggled();
            if (OnClick)
                OnClick();
        });
    });
}

void TCheckBox::SetCaption(const QString& caption)
{
    setText(caption);
    setShortcut(QKeySequence());
}

void TCheckBox::SetChecked(bool checked)
{
    if (checked == isChecked())
        return;
    // OnClick also runs for a change made from code, but only after the state has really changed
    // and without UserToggled().
    SetCheckedSilent(checked);
    if (OnClick)
        OnClick();
}

void TCheckBox::SetCheckedSilent(bool checked)
{
    const QSignalBlocker bloqueio(this);
    setChecked(checked);
}

bool TCheckBox::Mnemonic(QChar letter)
{
    if (mnemonico(text()) != letter)
        return false;
    // The focus moves first so that the exit handler of the control being left can refuse; the box
    // then keeps its state. click() emits clicked, whose slot runs the handlers under a guard of
    // its own.
    if (forms::Guard([this] { SetFocus(); }))
        click();
    return true;
}

TRadioButton::TRadioButton(QWidget* parent, const QString& name, const QString& caption)
    : TWidget<QRadioButton>(parent, name)
{
    SetCaption(caption);
    // Qt emits clicked even when the button was already checked, so OnClick may run without a
    // change of state.
    QObject::connect(this, &QRadioButton::clicked, this, [this] {
        forms::Guard([this] {
            if (OnClick)
                OnClick();
        });
    });
}

void TRadioButton::SetCaption(const QString& caption)
{
    setText(caption);
    setShortcut(QKeySequence());
}

void TRadioButton::SetChecked(bool checked)
{
    if (checked == isChecked())
        return;
    SetCheckedSilent(checked);
    if (OnClick)
        OnClick();
}

void TRadioButton::SetCheckedSilent(bool checked)
{
    const QSignalBlocker bloqueio(this);
    setChecked(checked);
}

bool TRadioButton::Mnemonic(QChar letter)
{
    if (mnemonico(text()) != letter)
        return false;
    // A refused focus change leaves the choice as it was, as with the check box.
    if (forms::Guard([this] { SetFocus(); }))
        click();
    return true;
}

TRadioGroup::TRadioGroup(QWidget* parent, const QString& name, const QString& caption)
    : TWidget<QGroupBox>(parent, name)
{
    setTitle(caption);
    // monta() casts the box's layout to this grid without a check, so it must stay the layout of
    // the group.
    new QGridLayout(this);
}

void TRadioGroup::SetItems(const QStringList& items)
{
    // Deleting a button also takes it out of the grid. The new buttons start unchecked, so the
    // earlier choice is lost and ItemIndex() gives -1 until one is chosen or set.
    for (QRadioButton* b : botoes_)
        delete b;
    botoes_.clear();
    for (const QString& texto : items) {
        auto* b = new QRadioButton(texto, this);
        b->setAutoExclusive(true);
        QObject::connect(b, &QRadioButton::clicked, this, [this] {
            forms::Guard([this] {
                UserChose();
                if (OnClick)
                    OnClick();
            });
        });
        botoes_.push_back(b);
    }
    monta();
}

QStringList TRadioGroup::Items() const
{
    QStringList l;
    for (QRadioButton* b : botoes_)
        l << b->text();
    return l;
}

void TRadioGroup::SetColumns(int columns)
{
    // At least one column, since monta() divides by this number.
    columns_ = std::max(1, columns);
    monta();
}

void TRadioGroup::monta()
{
    auto* grade = static_cast<QGridLayout*>(layout());
    const int n = static_cast<int>(botoes_.size());
    // Rows are the count divided by the columns, rounded up, and items run down each column first.
    // Five items in two columns give three rows: items 0 to 2 in the first column, 3 and 4 in the
    // second.
    const int linhas = (n + columns_ - 1) / columns_;
    for (int i = 0; i < n; ++i)
        grade->addWidget(botoes_[static_cast<size_t>(i)], linhas ? i % linhas : 0, linhas ? i / linhas : 0);
}

int TRadioGroup::ItemIndex() const
{
    for (size_t i = 0; i < botoes_.size(); ++i) {
        if (botoes_[i]->isChecked())
            return static_cast<int>(i);
    }
    return -1;
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index == ItemIndex())
        return;
    // The silent setter does the work; OnClick follows only here, so loading code can choose an
    // item without waking the handler.
    SetItemIndexSilent(index);
    if (OnClick)
        OnClick();
}

void TRadioGroup::SetItemIndexSilent(int index)
{
    // Visits every button, so an index that matches none, such as -1, clears the choice.
    for (size_t i = 0; i < botoes_.size(); ++i) {
        QRadioButton* b = botoes_[i];
        const QSignalBlocker bloqueio(b);
        // Qt refuses to uncheck the checked button of an exclusive set, so the exclusivity is
        // lifted for the change and then restored.
        b->setAutoExclusive(false);
        b->setChecked(static_cast<int>(i) == index);
        b->setAutoExclusive(true);
    }
}

QRadioButton* TRadioGroup::Button(int index) const
{
    return index >= 0 && index < static_cast<int>(botoes_.size()) ? botoes_[static_cast<size_t>(index)] : nullptr;
}

// --- lists and dates --------------------------------------------------------------------------------------

TComboBox::TComboBox(QWidget* parent, const QString& name, bool editable)
    : TWidget<QComboBox>(parent, name)
{
    setEditable(editable);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Emitted for the user's choice and for changes from code alike; codigo_ marks the latter,
    // which run neither UserChose() nor OnChange.
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (codigo_)
            return;
        forms::Guard([this] {
            UserChose();
            if (OnChange)
                OnChange();
        });
    });
    // Connected after the change above: a row chosen in the list is the combo's own by now.
    QObject::connect(this, &QComboBox::activated, this, [this] { fechouLista(); });
}

void TComboBox::SetItems(const QStringList& items)
{
    // Raised for the whole rebuild, because clearing, filling and resetting can each move the
    // current index.
    codigo_ = true;
    clear();
    QStringList l = items;
    // Sorting a copy leaves the caller's list alone, but indexes then refer to the sorted rows,
    // not to the order passed in.
    if (Sorted)
        l.sort(Qt::CaseInsensitive);
    addItems(l);
    // Qt selects the first row added to an empty combo; this returns to no choice.
    setCurrentIndex(-1);
    codigo_ = false;
}

QStringList TComboBox::Items() const
{
    QStringList l;
    for (int i = 0; i < count(); ++i)
        l << itemText(i);
    return l;
}

void TComboBox::SetItemIndex(int index)
{
    codigo_ = true;
    setCurrentIndex(index);
    codigo_ = false;
}

void TComboBox::SetText(const QString& t)
{
    codigo_ = true;
    // An editable combo takes any text. A fixed list looks for a row equal to it, case included;
    // when there is none, findText gives -1 and the choice is cleared.
    if (isEditable())
        setEditText(t);
    else
        setCurrentIndex(findText(t));
    codigo_ = false;
}

// The list hides before the row chosen in it reaches the combo, so the close-up handler waits for that choice
// and reads it; a list closed without one (Esc, a click elsewhere) runs it as soon as the events are done.
// Qt also asks a combo whose list is not open to hide it (when its form hides): that closes nothing.
void TComboBox::hidePopup()
{
    // Read before the base call, which hides the list and would make the test fail.
    const bool aberta = view() && view()->window() != this && view()->window()->isVisible();
    QComboBox::hidePopup();
    if (!aberta)
        return;
    // Both the activated signal and the timer lead to fechouLista(). The flag lets the first to
    // arrive run the handler and the other find nothing to do. The timer is tied to this combo and
    // does not fire once it is destroyed.
    listaFechando_ = true;
    QTimer::singleShot(0, this, [this] { fechouLista(); });
}

void TComboBox::fechouLista()
{
    if (!listaFechando_)
        return;
    // Cleared before the handler, so one that runs an event loop is not called again for the same
    // closing.
    listaFechando_ = false;
    forms::Guard([this] {
        if (OnCloseUp)
            OnCloseUp();
    });
}

TDateEdit::TDateEdit(QWidget* parent, const QString& name)
    : TWidget<QLineEdit>(parent, name)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
    QObject::connect(this, &QLineEdit::textEdited, this, [this] {
        // With the mask, text() keeps the slashes even when nothing is typed, so the digits are
        // counted without them.
        QString digitos = text();
        digitos.remove(QLatin1Char('/')).remove(QLatin1Char('_')).remove(QLatin1Char(' '));
        QDate nova;
        // Eight digits that form a date are taken and no digits clear it. Anything else leaves
        // data_ as it was: "12/3" is incomplete, and 31/02/2024 has eight digits but is no date.
        if (digitos.size() == 8) {
            nova = QDate::fromString(text(), QStringLiteral("dd/MM/yyyy"));
            if (!nova.isValid())
                return;
        } else if (!digitos.isEmpty()) {
            return;
        }
        escolhida(nova);
    });
    auto* calendario = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    calendario->setToolTip(QStringLiteral("Calendário (Alt+\u2193)"));
    QObject::connect(calendario, &QAction::triggered, this, [this] { abreCalendario(); });
}

// A date the user typed or picked.
void TDateEdit::escolhida(const QDate& nova)
{
    // Choosing the date already held is no change. Otherwise data_ is set before the handlers so
    // that they read the new date; a null QDate means an emptied edit.
    if (nova == data_)
        return;
    data_ = nova;
    forms::Guard([this] {
        UserChanged();
        if (OnChange)
            OnChange();
    });
}

void TDateEdit::abreCalendario()
{
    // The icon and the keys both come here, so a read-only or disabled edit is turned away in one
    // place.
    if (isReadOnly() || !isEnabled())
        return;
    // A popup window of its own: the form's enter and exit handlers do not see the focus it takes.
    auto* popup = new QCalendarWidget(this);
    popup->setObjectName(objectName() + QStringLiteral("_Calendario"));
    popup->setWindowFlags(Qt::Popup);
    // The popup is freed when it closes, or with the edit, its parent, if that goes first.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setGridVisible(true);
    popup->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    popup->setSelectedDate(data_.isValid() ? data_ : karvo::Date().ToQDate());
    // A day can arrive through activated (Enter or a double click) or through clicked. If both
    // bring the same day, escolhida() stops the second. close() only schedules the deletion, so
    // the popup outlives the signal it is sending.
    QObject::connect(popup, &QCalendarWidget::activated, this, [this, popup](QDate dia) {
        popup->close();
        mostraData(dia);
    });
    QObject::connect(popup, &QCalendarWidget::clicked, this, [this, popup](QDate dia) {
        popup->close();
        mostraData(dia);
    });
    popup->adjustSize();
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
    popup->setFocus();
}

void TDateEdit::mostraData(const QDate& dia)
{
    // setText does not emit textEdited, so the change is reported once, by escolhida().
    setText(dia.toString(QStringLiteral("dd/MM/yyyy")));
    escolhida(dia);
}

void TDateEdit::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier)) || e->key() == Qt::Key_F4) {
        abreCalendario();
        return;
    }
    TWidget<QLineEdit>::keyPressEvent(e);
}

void TDateEdit::mostra()
{
    setText(data_.isValid() ? data_.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

void TDateEdit::SetDate(const QDate& d)
{
    // Any invalid date becomes the null QDate, the one value that stands for empty.
    const QDate nova = d.isValid() ? d : QDate();
    if (nova == data_) {
        // Written again even when the date is equal: the user may have left a half-typed date that
        // never reached data_, and this puts the stored one back.
        mostra();
        return;
    }
    data_ = nova;
    mostra();
    if (OnChange)
        OnChange();
}

void TDateEdit::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    // In an empty edit a click could land in the middle of the mask, so the cursor goes to the
    // first digit. Once a digit is there, the clicked position stays.
    if (!data_.isValid() && !text().contains(QRegularExpression(QStringLiteral("\\d"))))
        setCursorPosition(0);
}

QSize TDateEdit::sizeHint() const
{
    QSize s = QLineEdit::sizeHint();
    // One digit wider than a full dd/MM/yyyy date, plus 14 pixels.
    s.setWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 14);
    return s;
}

// --- containers -------------------------------------------------------------------------------------------

TPanel::TPanel(QWidget* parent, const QString& name)
    : TWidget<QFrame>(parent, name)
{
    setFrameShape(NoFrame);
}

void TPanel::SetContent(const layout::Item& content)
{
    layout::SetContent(this, content);
}

TGroupBox::TGroupBox(QWidget* parent, const QString& name, const QString& caption)
    : TWidget<QGroupBox>(parent, name)
{
    setTitle(caption);
}

void TGroupBox::SetContent(const layout::Item& content)
{
    layout::SetContent(this, content);
}

TToolBar::TToolBar(QWidget* parent, const QString& name)
    : TPanel(parent, name)
{
    SetColor(Qt::white);
    // The methods below cast the bar's layout to this type without a check, so it must not be
    // replaced by another kind.
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(4, 2, 4, 2);
    linha->setSpacing(2);
}

void TToolBar::Add(QWidget* button)
{
    static_cast<QHBoxLayout*>(layout())->addWidget(button);
}

void TToolBar::Insert(int index, QWidget* button)
{
    static_cast<QHBoxLayout*>(layout())->insertWidget(index, button);
}

int TToolBar::IndexOf(QWidget* button) const
{
    return layout()->indexOf(button);
}

void TToolBar::AddDivider()
{
    // Buttons, dividers and stretches share one numbering, so the count is the position after the
    // last of them, and IndexOf() and Insert() count dividers too.
    InsertDivider(layout()->count());
}

void TToolBar::InsertDivider(int index)
{
    auto* linha = new QFrame(this);
    linha->setFrameShape(QFrame::VLine);
    linha->setFrameShadow(QFrame::Sunken);
    static_cast<QHBoxLayout*>(layout())->insertWidget(index, linha);
}

void TToolBar::AddStretch()
{
    static_cast<QHBoxLayout*>(layout())->addStretch(1);
}

TTabSheet::TTabSheet(TPageControl* pages, const QString& name, const QString& caption)
    : TWidget<QWidget>(pages, name)
    , pages_(pages)
{
    // The first sheet added becomes current and emits currentChanged, so page handlers assigned
    // before the sheets are built would already run here.
    pages->addTab(this, caption);
}

QString TTabSheet::Caption() const
{
    return pages_->tabText(PageIndex());
}

void TTabSheet::SetCaption(const QString& caption)
{
    pages_->setTabText(PageIndex(), caption);
}

int TTabSheet::PageIndex() const
{
    // Looked up at each call instead of stored, so it stays right when tabs are inserted or moved.
    return pages_->indexOf(const_cast<TTabSheet*>(this));
}

void TTabSheet::ApplyVisible(bool visible)
{
    // Acts on the tab, not on the sheet's widget, which the tab widget itself shows and hides as
    // the current page changes.
    pages_->setTabVisible(PageIndex(), visible);
}

void TTabSheet::SetContent(const layout::Item& content)
{
    layout::SetContent(this, content);
}

TPageControl::TPageControl(QWidget* parent, const QString& name)
    : TWidget<QTabWidget>(parent, name)
{
    QObject::connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (codigo_) {
            anterior_ = index;
            return;
        }
        // The signal comes after the tab has changed, so OnChanging runs with the new page already
        // current, and refusing means going back. An OnChanging that fails under the guard refuses
        // as well. Going from tab 0 to tab 2 and being refused returns to 0 without OnChange.
        if (OnChanging) {
            bool permite = true;
            if (!forms::Guard([&] { OnChanging(permite); }) || !permite) {
                // Keeps the way back from asking OnChanging again.
                codigo_ = true;
                setCurrentIndex(anterior_);
                codigo_ = false;
                return;
            }
        }
        // The last accepted tab, stored before OnChange so that a further tab change made there
        // can return to this one.
        anterior_ = index;
        forms::Guard([this] {
            if (OnChange)
                OnChange();
        });
    });
}

TTabSheet* TPageControl::ActivePage() const
{
    return dynamic_cast<TTabSheet*>(currentWidget());
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    codigo_ = true;
    setCurrentWidget(page);
    // Set here too, because no signal comes when the page is already the current one.
    anterior_ = currentIndex();
    codigo_ = false;
}

TTabSheet* TPageControl::Page(int index) const
{
    // An index out of range, or a page that is no TTabSheet, gives null.
    return dynamic_cast<TTabSheet*>(widget(index));
}

TImage::TImage(QWidget* parent, const QString& name)
    : TWidget<QLabel>(parent, name)
{
    setAlignment(Qt::AlignCenter);
}

void TImage::SetPicture(const QPixmap& picture)
{
    setPixmap(picture);
}

TBevel::TBevel(QWidget* parent, const QString& name, bool horizontal)
    : TWidget<QFrame>(parent, name)
{
    setFrameShape(horizontal ? HLine : VLine);
    setFrameShadow(Sunken);
}

} // namespace karvo

#pragma once
// The standard controls. Handlers run when the user acts; the same change made from code calls the
// handler directly (its errors reach the caller), and a silent variant changes the value without it.

#include "platform/forms/control.h"

#include <QtCore/QDate>
#include <QtCore/QStringList>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

namespace karvo {

namespace layout {
class Item;
}

enum class TAlignment { Left, Right, Center };
enum class TEditCharCase { Normal, UpperCase, LowerCase };

// The platform's edit steps shared by plain and data-aware edits.
class TCustomEdit : public TWidget<QLineEdit> {
public:
    TCustomEdit(QWidget* parent, const QString& name);

    QString Text() const { return text(); }
    // From code; the change handler runs when the text changes.
    void SetText(const QString& text);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    void SetMaxLength(int length) { setMaxLength(length > 0 ? length : 32767); }
    void SetCharCase(TEditCharCase c) { charCase_ = c; }
    void SetPasswordChar(bool password) { setEchoMode(password ? Password : Normal); }
    void SetAlignment(TAlignment a);
    void SelectAll() { selectAll(); }
    int SelStart() const { return cursorPosition(); }
    // Preferred width in average characters; the layout keeps at least that.
    void SetWidthChars(int chars);

    TNotifyEvent OnChange;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // Typed by the user (after the case rule); data edits put their dataset into edit here.
    virtual void UserEdited() { }
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    TEditCharCase charCase_ = TEditCharCase::Normal;
    int widthChars_ = 0;
};

class TEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;
};

// Multi-line text. Lines are the lines as wrapped on screen; Text joins paragraphs with CR LF.
class TCustomMemo : public TWidget<QPlainTextEdit> {
public:
    TCustomMemo(QWidget* parent, const QString& name);

    QString Text() const;
    void SetText(const QString& text);
    QStringList Lines() const;
    void Append(const QString& line);
    void Clear();
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    bool WordWrap() const { return lineWrapMode() != NoWrap; }
    void SetWordWrap(bool wrap) { setLineWrapMode(wrap ? WidgetWidth : NoWrap); }
    void SetBorder(bool border) { setFrameShape(border ? StyledPanel : NoFrame); }
    bool WantsReturn() const override { return true; }

    TNotifyEvent OnChange;

protected:
    virtual void UserEdited() { }

private:
    bool codigo_ = false;
};

class TMemo : public TCustomMemo {
public:
    using TCustomMemo::TCustomMemo;
};

class TLabel : public TWidget<QLabel> {
public:
    TLabel(QWidget* parent, const QString& name, const QString& caption = {});
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // Alt and the underlined letter focus this control.
    void SetFocusControl(QWidget* control) { setBuddy(control); }
    void SetAlignment(TAlignment a);
    TNotifyEvent OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A push button that takes the focus.
class TButton : public TWidget<QPushButton> {
public:
    TButton(QWidget* parent, const QString& name, const QString& caption = {});
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    void SetIcon(QStyle::StandardPixmap icon);
    // From code: runs the handler even on a disabled button, and passes its errors on.
    void Click();
    bool Mnemonic(QChar letter) override;
    TNotifyEvent OnClick;
};

// A tool bar button: it never takes the focus, so clicking it runs no exit handler.
class TSpeedButton : public TWidget<QToolButton> {
public:
    TSpeedButton(QWidget* parent, const QString& name, const QString& caption = {});
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    void SetIcon(QStyle::StandardPixmap icon);
    void SetIcon(const QIcon& icon);
    void Click();
    bool Mnemonic(QChar letter) override;
    TNotifyEvent OnClick;
    // The button takes no focus, so no exit handler has written what was typed in the focused data control: a
    // click or its letter writes that text first, for the button to act on it. A button that only leaves the
    // form drops it instead, so text the field would refuse never keeps anyone in.
    bool WritesTypedText = true;
};

class TCheckBox : public TWidget<QCheckBox> {
public:
    TCheckBox(QWidget* parent, const QString& name, const QString& caption = {});
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    bool Checked() const { return isChecked(); }
    // From code: the click handler runs when the value changes.
    void SetChecked(bool checked);
    void SetCheckedSilent(bool checked);
    bool Mnemonic(QChar letter) override;
    TNotifyEvent OnClick;

protected:
    // The user toggled the box; data boxes write their field here.
    virtual void UserToggled() { }
    friend class TRadioGroup;
};

class TRadioButton : public TWidget<QRadioButton> {
public:
    TRadioButton(QWidget* parent, const QString& name, const QString& caption = {});
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);
    void SetCheckedSilent(bool checked);
    bool Mnemonic(QChar letter) override;
    TNotifyEvent OnClick;
};

// A group of exclusive choices; ItemIndex is -1 when none is chosen.
class TRadioGroup : public TWidget<QGroupBox> {
public:
    TRadioGroup(QWidget* parent, const QString& name, const QString& caption = {});
    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
    void SetItems(const QStringList& items);
    QStringList Items() const;
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    int ItemIndex() const;
    // From code: the click handler runs when the index changes.
    void SetItemIndex(int index);
    void SetItemIndexSilent(int index);
    QRadioButton* Button(int index) const;
    TNotifyEvent OnClick;

protected:
    virtual void UserChose() { }

private:
    void monta();
    std::vector<QRadioButton*> botoes_;
    int columns_ = 1;
};

// A drop-down list (or an editable combo).
class TComboBox : public TWidget<QComboBox> {
public:
    TComboBox(QWidget* parent, const QString& name, bool editable = false);
    void SetItems(const QStringList& items);
    QStringList Items() const;
    int ItemIndex() const { return currentIndex(); }
    // From code the change handler does not run (as the screens expect of a list).
    void SetItemIndex(int index);
    QString Text() const { return currentText(); }
    void SetText(const QString& text);
    bool Sorted = false;
    TNotifyEvent OnChange;
    TNotifyEvent OnCloseUp;

    void hidePopup() override;

protected:
    virtual void UserChose() { }

private:
    void fechouLista();
    bool codigo_ = false;
    bool listaFechando_ = false;
};

// A date typed into "dd/mm/yyyy", or picked from the calendar that its button or Alt+Down drops down. It
// reports whole dates only: Date() and the change handler see a date once all eight digits make a real day
// (or the text is emptied), never a half-typed one.
class TDateEdit : public TWidget<QLineEdit> {
public:
    TDateEdit(QWidget* parent, const QString& name);
    // A whole date, or a null date when empty.
    QDate Date() const { return data_; }
    void SetDate(const QDate& date);
    void Clear() { SetDate(QDate()); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    TNotifyEvent OnChange;

    QSize sizeHint() const override;

protected:
    virtual void UserChanged() { }
    // An empty date is typed from its first digit wherever it was clicked.
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void mostra();
    void escolhida(const QDate& nova);
    void mostraData(const QDate& dia);
    void abreCalendario();
    QDate data_;
};

// Containers lay their children out with SetContent (forms/layout.h).
class TPanel : public TWidget<QFrame> {
public:
    TPanel(QWidget* parent, const QString& name);
    void SetContent(const layout::Item& content);
    void SetBorder(bool border) { setFrameShape(border ? StyledPanel : NoFrame); }
};

class TGroupBox : public TWidget<QGroupBox> {
public:
    TGroupBox(QWidget* parent, const QString& name, const QString& caption = {});
    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
    void SetContent(const layout::Item& content);
};

// A white strip of tool buttons at the top of a form.
class TToolBar : public TPanel {
public:
    TToolBar(QWidget* parent, const QString& name);
    void Add(QWidget* button);
    // Before the item at `index` (the tool bar's own items, dividers included).
    void Insert(int index, QWidget* button);
    int IndexOf(QWidget* button) const;
    void AddDivider();
    void InsertDivider(int index);
    void AddStretch();
};

class TPageControl;

class TTabSheet : public TWidget<QWidget> {
public:
    TTabSheet(TPageControl* pages, const QString& name, const QString& caption);
    QString Caption() const;
    void SetCaption(const QString& caption);
    void SetContent(const layout::Item& content);
    int PageIndex() const;

protected:
    // The own flag shows or hides the tab in the tab row.
    void ApplyVisible(bool visible) override;

private:
    TPageControl* pages_;
};

class TPageControl : public TWidget<QTabWidget> {
public:
    TPageControl(QWidget* parent, const QString& name);
    TTabSheet* ActivePage() const;
    // From code the change handler does not run.
    void SetActivePage(TTabSheet* page);
    int PageCount() const { return count(); }
    TTabSheet* Page(int index) const;
    TNotifyEvent OnChange;
    std::function<void(bool& allowChange)> OnChanging;

private:
    bool codigo_ = false;
    int anterior_ = -1;
};

class TImage : public TWidget<QLabel> {
public:
    TImage(QWidget* parent, const QString& name);
    void SetPicture(const QPixmap& picture);
};

// A horizontal or vertical line.
class TBevel : public TWidget<QFrame> {
public:
    TBevel(QWidget* parent, const QString& name, bool horizontal = true);
};

} // namespace karvo

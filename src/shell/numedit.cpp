#include "shell/numedit.h"

#include "platform/forms/form.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionFrame>

namespace karvo {

namespace {

constexpr QChar kDecimal = u',';

QString mascara(int decimais, bool milhar)
{
    QString m = milhar ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimais > 0)
        m += QLatin1Char('.') + QString(decimais, QLatin1Char('0'));
    return m;
}

} // namespace

TNumEdit::TNumEdit(QWidget* parent, const QString& name)
    : TCustomEdit(parent, name)
{
    TCustomEdit::SetAlignment(alinhamento_);
    setText(fixo(0));
}

void TNumEdit::SetAlignment(TAlignment a)
{
    alinhamento_ = a;
    TCustomEdit::SetAlignment(a);
    if (Focused())
        selectAll();
    update();
}

void TNumEdit::SetDecimals(int decimals)
{
    const double v = Value();
    decimais_ = std::clamp(decimals, 0, 255);
    SetValue(v);
}

void TNumEdit::SetShowSeparator(bool show)
{
    separador_ = show;
    update();
}

QString TNumEdit::fixo(double v) const
{
    return FormatFloat(mascara(decimais_, false), v);
}

double TNumEdit::Value() const
{
    const QString t = text();
    if (t == Name())
        return 0;
    QString numero = QStringLiteral("0");
    bool decimal = false;
    for (QChar c : t) {
        if (c.isDigit() && c.unicode() < 128)
            numero += c;
        else if (c == kDecimal && !decimal) {
            numero += c;
            decimal = true;
        }
    }
    const double v = TryStrToFloat(numero).value_or(0);
    return numero.size() > 1 && t.startsWith(QLatin1Char('-')) ? -v : v;
}

void TNumEdit::SetValue(double value)
{
    setText(fixo(value));
    if (Focused())
        selectAll();
    update();
}

QString TNumEdit::DisplayText() const
{
    return FormatFloat(mascara(decimais_, separador_), Value());
}

void TNumEdit::DoEnter()
{
    setText(fixo(Value()));
    selectAll();
    entrouAgora_ = true;
}

void TNumEdit::DoExit()
{
    if (MinValue == 0 && MaxValue == 0) {
        update();
        return;
    }
    const double v = Value();
    if (v >= MinValue && v <= MaxValue) {
        update();
        return;
    }
    if (OnOutOfRange)
        OnOutOfRange();
    else
        Beep();
    selectAll();
    Abort(); // the focus stays here; the exit handler does not run
}

void TNumEdit::Beep()
{
    QApplication::beep();
}

void TNumEdit::KeyPressStep(QChar& key)
{
    entrouAgora_ = false;
    if (key.isNull())
        return;
    auto recusa = [&] {
        Beep();
        key = QChar();
    };
    // Filter.
    if (key == u',' || key == u'.')
        key = kDecimal;
    const bool controle = key == QChar(3) || key == QChar(8) || key == QChar(22) || key == QChar(24);
    const bool digito = key >= u'0' && key <= u'9';
    if (!(controle || digito || key == kDecimal || key == u'-')) {
        recusa();
        return;
    }
    if (Value() < 0 && cursorPosition() == 0 && !hasSelectedText() && key != u'-') {
        recusa();
        return;
    }
    if (key == kDecimal && decimais_ == 0) {
        recusa();
        return;
    }
    const QString t = text();
    const bool tudo = hasSelectedText() && selectedText().size() == t.size();
    // Sign.
    if (key == u'-') {
        if (tudo)
            return;
        key = QChar();
        const double v = Value();
        const int caret = cursorPosition();
        if (v > 0) {
            setText(QStringLiteral("-") + t);
            setCursorPosition(caret + 1);
        } else if (v < 0) {
            setText(t.mid(1));
            setCursorPosition(std::max(0, caret - 1));
        }
        return;
    }
    // Decimal separator.
    const qsizetype separador = t.indexOf(kDecimal);
    if (key == kDecimal && !tudo) {
        if (separador >= 0) {
            key = QChar();
            setCursorPosition(static_cast<int>(separador + 1));
            return;
        }
        const int caret = cursorPosition();
        if (t.size() - caret > decimais_) {
            setText(t.left(caret + decimais_));
            setCursorPosition(caret);
        }
        return;
    }
    // Decimal length: digits only, so that the clipboard keys delete nothing.
    if (digito && separador >= 0 && cursorPosition() > separador && !hasSelectedText()
        && t.size() - separador - 1 >= decimais_) {
        if (cursorPosition() < t.size()) {
            const int caret = cursorPosition();
            setText(t.left(t.size() - 1));
            setCursorPosition(caret);
        } else {
            recusa();
        }
    }
}

void TNumEdit::mousePressEvent(QMouseEvent* e)
{
    // The focus came with this press (the form moved it first): the whole text stays selected.
    const bool entrou = entrouAgora_;
    entrouAgora_ = false;
    TCustomEdit::mousePressEvent(e);
    if (entrou && e->button() == Qt::LeftButton)
        selectAll();
}

void TNumEdit::paintEvent(QPaintEvent* e)
{
    if (hasFocus()) {
        TCustomEdit::paintEvent(e);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcao, &p, this);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &opcao, this).adjusted(2, 0, -2, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Text : QPalette::PlaceholderText));
    Qt::Alignment a = Qt::AlignVCenter;
    a |= alinhamento_ == TAlignment::Right   ? Qt::AlignRight
        : alinhamento_ == TAlignment::Center ? Qt::AlignHCenter
                                             : Qt::AlignLeft;
    p.drawText(area, static_cast<int>(a), DisplayText());
}

} // namespace karvo

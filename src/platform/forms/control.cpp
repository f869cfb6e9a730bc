/*
 * Implements the state, focus and look that components share, on top of the widget each one wraps.
 * The form is looked up through the widget's window at every call instead of being stored. Outside
 * a TForm, CanFocus() and Focused() give false and SetFocus() does nothing.
 */
#include "platform/forms/control.h"

#include "platform/forms/form.h"

namespace karvo {

TControl::TControl(QWidget* self, const QString& name)
    : widget_(self)
{
    widget_->setObjectName(name);
    QWidget* pai = widget_->parentWidget();
    // A widget without a parent, or whose window is not a TForm at this moment, is not registered.
    if (auto* f = pai ? dynamic_cast<TForm*>(pai->window()) : nullptr)
        f->RegisterComponent(widget_);
}

void TControl::SetVisible(bool visible)
{
    visible_ = visible;
    ApplyVisible(visible);
}

void TControl::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

bool TControl::CanFocus() const
{
    TForm* f = Form();
    if (!f || widget_->focusPolicy() == Qt::NoFocus)
        return false;
    // Children of a hidden form report themselves invisible, so before it shows the test is made
    // relative to the form.
    if (f->isVisible())
        return widget_->isVisible() && widget_->isEnabled();
    return widget_->isVisibleTo(f) && widget_->isEnabledTo(f);
}

bool TControl::Focused() const
{
    TForm* f = Form();
    return f && f->ActiveControl() == this;
}

void TControl::SetFocus()
{
    TForm* f = Form();
    if (!f || !CanFocus())
        return;
    f->MoveFocus(widget_, true);
}

TForm* TControl::Form() const
{
    return dynamic_cast<TForm*>(widget_->window());
}

QString TControl::Hint() const
{
    return widget_->toolTip();
}

void TControl::SetHint(const QString& hint)
{
    widget_->setToolTip(hint);
}

QColor TControl::Color() const
{
    return widget_->palette().color(widget_->backgroundRole());
}

void TControl::SetColor(const QColor& color)
{
    QPalette p = widget_->palette();
    // Widget types paint their background from different palette roles, so all three are set.
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Button, color);
    widget_->setPalette(p);
    widget_->setAutoFillBackground(true);
}

void TControl::SetFontColor(const QColor& color)
{
    QPalette p = widget_->palette();
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    widget_->setPalette(p);
}

void TControl::SetBold(bool bold)
{
    QFont f = widget_->font();
    f.setBold(bold);
    widget_->setFont(f);
}

} // namespace karvo

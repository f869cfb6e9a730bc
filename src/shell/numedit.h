#pragma once
// A single-line edit for numbers with a fixed number of decimals. Focused, it holds a plain number;
// unfocused, it paints the value formatted (with thousands separators when asked). It filters keys,
// toggles the sign with "-", keeps the decimals within `Decimals` digits and checks a range on exit.

#include "platform/forms/controls.h"

namespace karvo {

class TNumEdit : public TCustomEdit {
public:
    TNumEdit(QWidget* parent, const QString& name);

    TAlignment Alignment() const { return alinhamento_; }
    void SetAlignment(TAlignment a);
    int Decimals() const { return decimais_; }
    void SetDecimals(int decimals);
    double MaxValue = 0;
    double MinValue = 0;
    bool ShowSeparator() const { return separador_; }
    void SetShowSeparator(bool show);
    // Reads the current text (see the rule in the source); writing formats it.
    double Value() const;
    void SetValue(double value);
    TNotifyEvent OnOutOfRange;

    // The text painted while the control has not the focus.
    QString DisplayText() const;

    void DoEnter() override;
    void DoExit() override;
    void KeyPressStep(QChar& key) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    virtual void Beep();

private:
    QString fixo(double v) const;
    TAlignment alinhamento_ = TAlignment::Right;
    int decimais_ = 2;
    bool separador_ = true;
    bool entrouAgora_ = false;
};

} // namespace karvo

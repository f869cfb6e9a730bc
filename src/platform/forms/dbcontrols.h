#pragma once
// Data-aware controls. Each shows one field of its data source's current row; typing puts the dataset
// into edit, and the typed text reaches the field when the control is left or the dataset posts.
// A data source must outlive the controls bound to it.

#include "platform/data/dataset.h"
#include "platform/forms/controls.h"

namespace karvo {

// The tie between a control and one field of a data source.
class TFieldDataLink {
public:
    TFieldDataLink(std::function<void()> dataChange, std::function<void()> updateData);
    ~TFieldDataLink();
    TFieldDataLink(const TFieldDataLink&) = delete;
    TFieldDataLink& operator=(const TFieldDataLink&) = delete;

    TDataSource* DataSource() const { return fonte_; }
    void SetDataSource(TDataSource* source);
    const QString& FieldName() const { return campo_; }
    void SetFieldName(const QString& name);
    // The field on an open dataset, else null.
    TField* Field() const;
    TDataSet* DataSet() const { return fonte_ ? fonte_->DataSet() : nullptr; }
    bool Editing() const;
    bool CanModify() const;
    // Puts the dataset into edit when it browses; false when it cannot be changed. Errors of the
    // dataset's before-edit handlers pass on.
    bool Edit();
    // The control holds text not written to the field yet.
    bool Modified = false;
    void Reset();
    void UpdateRecord();

private:
    void ouve(TDataEvent e, TField* f);
    std::function<void()> dataChange_;
    std::function<void()> updateData_;
    TDataSource* fonte_ = nullptr;
    int id_ = 0;
    QString campo_;
    bool escrevendo_ = false;
};

class TDBEdit : public TCustomEdit {
public:
    TDBEdit(QWidget* parent, const QString& name, TDataSource* source = nullptr, const QString& field = {});
    TFieldDataLink& DataLink() { return link_; }
    void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
    void SetDataField(const QString& field) { link_.SetFieldName(field); }
    TField* Field() const { return link_.Field(); }

    void DoEnter() override;
    void DoExit() override;
    void WriteTypedText() override { link_.UpdateRecord(); }
    void KeyPressStep(QChar& key) override;

protected:
    void UserEdited() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void mostra();
    void grava();
    TFieldDataLink link_;
};

// A label showing a field.
class TDBText : public TWidget<QLabel> {
public:
    TDBText(QWidget* parent, const QString& name, TDataSource* source = nullptr, const QString& field = {});
    void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
    void SetDataField(const QString& field) { link_.SetFieldName(field); }
    TField* Field() const { return link_.Field(); }
    QString Caption() const { return text(); }
    void SetAlignment(TAlignment a);

private:
    TFieldDataLink link_;
};

class TDBMemo : public TCustomMemo {
public:
    TDBMemo(QWidget* parent, const QString& name, TDataSource* source = nullptr, const QString& field = {});
    TFieldDataLink& DataLink() { return link_; }
    void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
    void SetDataField(const QString& field) { link_.SetFieldName(field); }
    TField* Field() const { return link_.Field(); }
    void DoExit() override;
    void WriteTypedText() override { link_.UpdateRecord(); }
    void KeyPressStep(QChar& key) override;

protected:
    void UserEdited() override;

private:
    void mostra();
    TFieldDataLink link_;
    bool mostrando_ = false;
};

// Ticked when the field holds ValueChecked ("1"/"0", "S"/"N" ...); a click writes the field at once.
class TDBCheckBox : public TCheckBox {
public:
    TDBCheckBox(QWidget* parent, const QString& name, const QString& caption, TDataSource* source = nullptr,
        const QString& field = {});
    void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
    void SetDataField(const QString& field) { link_.SetFieldName(field); }
    TField* Field() const { return link_.Field(); }
    QString ValueChecked = QStringLiteral("True");
    QString ValueUnchecked = QStringLiteral("False");
    void SetValues(const QString& checked, const QString& unchecked);

protected:
    void UserToggled() override;

private:
    void mostra();
    TFieldDataLink link_;
};

// One item per stored value (Values), shown with the captions of Items.
class TDBRadioGroup : public TRadioGroup {
public:
    TDBRadioGroup(QWidget* parent, const QString& name, const QString& caption, TDataSource* source = nullptr,
        const QString& field = {});
    void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
    void SetDataField(const QString& field) { link_.SetFieldName(field); }
    TField* Field() const { return link_.Field(); }
    // Captions and their stored values; without values the captions are stored.
    void SetItems(const QStringList& captions, const QStringList& values = {});
    QString Value() const;

protected:
    void UserChose() override;

private:
    void mostra();
    QStringList valores_;
    TFieldDataLink link_;
};

// A drop-down list whose chosen text is the field's value.
class TDBComboBox : public TComboBox {
public:
    TDBComboBox(QWidget* parent, const QString& name, TDataSource* source = nullptr, const QString& field = {});
    void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
    void SetDataField(const QString& field) { link_.SetFieldName(field); }
    TField* Field() const { return link_.Field(); }
    void SetItems(const QStringList& items);

protected:
    void UserChose() override;

private:
    void mostra();
    TFieldDataLink link_;
};

// A list of the rows of ListSource showing ListField; the chosen row's KeyField is the value (and the
// field's, when bound). Choosing a row, or a new value, moves the list's cursor to it.
class TDBLookupComboBox : public TComboBox {
public:
    TDBLookupComboBox(QWidget* parent, const QString& name);
    ~TDBLookupComboBox() override;
    void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
    void SetDataField(const QString& field) { link_.SetFieldName(field); }
    TField* Field() const { return link_.Field(); }
    void SetListSource(TDataSource* source);
    QString KeyField;
    QString ListField;
    QVariant KeyValue() const { return chave_; }
    // From code: shows and locates the row of that key (no change handler runs).
    void SetKeyValue(const QVariant& key);
    // Reads the list's rows again.
    void Refresh();

protected:
    void UserChose() override;

private:
    void carregaLista();
    void mostraChave();
    void posicionaLista();
    void acompanhaChave();
    static bool mesmaChave(const QVariant& a, const QVariant& b);
    TFieldDataLink link_;
    TDataSource* lista_ = nullptr;
    int idLista_ = 0;
    QVariantList chaves_;
    QVariant chave_;
};

class TDBDateEdit : public TDateEdit {
public:
    TDBDateEdit(QWidget* parent, const QString& name, TDataSource* source = nullptr, const QString& field = {});
    void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
    void SetDataField(const QString& field) { link_.SetFieldName(field); }
    TField* Field() const { return link_.Field(); }
    void KeyPressStep(QChar& key) override;

protected:
    void UserChanged() override;

private:
    void mostra();
    TFieldDataLink link_;
    bool mostrando_ = false;
};

// Insert and delete buttons over a data source (the only ones the screens use).
class TDBNavigator : public TPanel {
public:
    TDBNavigator(QWidget* parent, const QString& name, TDataSource* source = nullptr);
    void SetDataSource(TDataSource* source) { fonte_ = source; }
    TSpeedButton* BotaoInserir() const { return inserir_; }
    TSpeedButton* BotaoExcluir() const { return excluir_; }

private:
    TDataSource* fonte_;
    TSpeedButton* inserir_;
    TSpeedButton* excluir_;
};

} // namespace karvo

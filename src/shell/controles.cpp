/*
 * Walks widget trees to switch groups of controls on or off and to keep a user's check boxes
 * between sessions. Saving turns the boxes under a group into INI text and stores it as a blob
 * under the database user and form name. Loading copies the blob to a temporary file, reads it
 * through QSettings and sets the boxes found by the same walk.
 */
#include "shell/controles.h"

#include "platform/data/query.h"
#include "platform/forms/dbcontrols.h"
#include "platform/grid/grid.h"
#include "shell/banco.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>

namespace karvo {

namespace {

void habilita(QWidget* w, bool habilitar)
{
    if (auto* c = AsControl(w))
        c->SetEnabled(habilitar);
    else
        w->setEnabled(habilitar);
}

bool temFilhos(QWidget* w)
{
    for (QObject* o : w->children()) {
        if (o->isWidgetType())
            return true;
    }
    return false;
}

void caixasDe(QWidget* grupo, std::vector<TCheckBox*>& caixas)
{
    for (QObject* o : grupo->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            continue;
        if (auto* c = dynamic_cast<TCheckBox*>(w))
            caixas.push_back(c);
        caixasDe(w, caixas);
    }
}

} // namespace

void HabilitaControles(QWidget* container, bool habilitar)
{
    if (!container)
        return;
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            continue;
        // Children are handled first, then the widget itself is tested by type. A container of a
        // type not listed below is entered but keeps its own state.
        if (temFilhos(w))
            HabilitaControles(w, habilitar);
        // These two become read-only instead of disabled, so they must be tested before the
        // broader TCustomEdit branch.
        if (dynamic_cast<TEdit*>(w) || dynamic_cast<TDBEdit*>(w))
            static_cast<TCustomEdit*>(w)->SetReadOnly(!habilitar);
        else if (dynamic_cast<TCustomEdit*>(w) || dynamic_cast<TCustomMemo*>(w))
            habilita(w, habilitar);
        else if (dynamic_cast<TButton*>(w) || dynamic_cast<TSpeedButton*>(w) || dynamic_cast<TRadioGroup*>(w)
            || dynamic_cast<TCheckBox*>(w) || dynamic_cast<TDateEdit*>(w) || dynamic_cast<TDBLookupComboBox*>(w)
            || dynamic_cast<TGrid*>(w))
            habilita(w, habilitar);
    }
}

namespace {

// Updates first and inserts when no row matched, so saving again replaces the earlier choice. The
// block itself does not commit.
constexpr auto kGravaPreferencia = R"(BEGIN
  UPDATE KARVO.PREFERENCIA_USUARIO
     SET PREFERENCIA = :PREFERENCIA
   WHERE USERNAME = USER
     AND FORM = :FORM;
  IF SQL%NOTFOUND THEN
    INSERT INTO KARVO.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA)
    VALUES (KARVO.SQ_PREFERENCIA_USUARIO.NEXTVAL, USER, :FORM, :PREFERENCIA);
  END IF;
END;)";

constexpr auto kLePreferencia = R"(SELECT P.PREFERENCIA 
  FROM KARVO.PREFERENCIA_USUARIO P 
 WHERE P.USERNAME = USER 
   AND P.FORM = :FORM )";

} // namespace

void GravaPreferenciaUsuario(const QString& form, QWidget* groupBox)
{
    std::vector<TCheckBox*> caixas;
    caixasDe(groupBox, caixas);
    QString ini;
    // A ticked box named "CaixaA" gives the section "[CaixaA]" with "Checked=True"; loading looks
    // up the same name, so renaming a box loses its saved state.
    for (TCheckBox* c : caixas)
        ini += QStringLiteral("[%1]\r\nChecked=%2\r\n\r\n").arg(c->Name(), c->Checked() ? "True" : "False");

    TQuery q;
    q.SQL().SetText(QString::fromUtf8(kGravaPreferencia));
    q.ParamByName(QStringLiteral("FORM")).SetAsString(form);
    q.ParamByName(QStringLiteral("PREFERENCIA")).SetAsBlob(ini.toLatin1());
    q.ExecSQL();
}

void CarregaPreferenciaUsuario(const QString& form, QWidget* groupBox)
{
    QByteArray bytes;
    {
        TQuery q;
        q.SQL().SetText(QString::fromUtf8(kLePreferencia));
        q.ParamByName(QStringLiteral("FORM")).SetAsString(form);
        q.Open();
        // With no saved row `bytes` stays empty, the file is written empty, and the boxes keep
        // their present state.
        if (!q.IsEmpty())
            bytes = q.FieldByName(QStringLiteral("PREFERENCIA")).AsBytes();
    }
    // The user's own temporary folder; the key is a form name, kept to one path component.
    QString nome = form;
    nome.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    const QString arquivo = DiretorioTemporario() + nome + QStringLiteral(".INI");
    {
        // The inner scope closes the file, so its bytes are written out before QSettings reads it.
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Exception(QStringLiteral("Não foi possível gravar %1").arg(arquivo));
        f.write(bytes);
    }
    const QSettings ini(arquivo, QSettings::IniFormat);
    std::vector<TCheckBox*> caixas;
    caixasDe(groupBox, caixas);
    for (TCheckBox* c : caixas) {
        // The box's present state is the default, so one added after the last save is left as it
        // is; so is one whose saved text is neither "True" nor "False".
        const QString valor
            = ini.value(c->Name() + QStringLiteral("/Checked"), c->Checked() ? "True" : "False").toString();
        if (valor.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            c->SetChecked(true);
        else if (valor.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            c->SetChecked(false);
    }
}

} // namespace karvo

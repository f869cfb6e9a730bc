#pragma once
// Message boxes with the buttons in the session's language, and the hook through which a test answers
// them (and every other dialog) without showing anything.

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace karvo {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore };

// Returns the modal result of the chosen button (mrYes, mrOk ...).
int MessageDlg(const QString& message, TMsgDlgType type, std::initializer_list<TMsgDlgBtn> buttons);
int MessageDlg(const QString& message, TMsgDlgType type, const std::vector<TMsgDlgBtn>& buttons);
void ShowMessage(const QString& message);

// The system message box: flags as MB_* below, result as the ID* values (equal to mrOk ... mrNo).
enum : int {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };
int MessageBox(const QString& text, const QString& caption, int flags);

namespace forms {

// The session's language, numbered as the module's language switch: 1 Portuguese, 2 Spanish, 3 English
// (anything else is Portuguese). Message-box buttons and captions and Qt's own dialogs follow it.
void SetIdioma(int idioma);
int IdiomaAtual();
// The text of a button in the current language ("Sim", "Sí", "Yes" ...).
QString TextoBotao(TMsgDlgBtn button);

// What a dialog asks. kind: "message" for message boxes (result: a modal result as int), "save" and
// "open" for file dialogs (result: the file name, empty when cancelled).
struct DialogRequest {
    QString kind;
    QString caption;
    QString text;
    TMsgDlgType type = mtInformation;
    std::vector<TMsgDlgBtn> buttons;
    QString filter;
    QString defaultExtension;
};

// While set, every dialog asks the hook first; an empty optional shows the dialog for real.
using DialogHook = std::function<std::optional<QVariant>(const DialogRequest&)>;
DialogHook SetDialogHook(DialogHook hook);
std::optional<QVariant> AskDialogHook(const DialogRequest& request);

} // namespace forms
} // namespace karvo

/*
 * Asks for a user and password and proves them by opening a separate database connection.
 * B_OKClick makes the attempt, whether it is reached from the button or by leaving the filled
 * password field, and sets Conectou. A refused attempt leaves the dialog open for another try. The
 * proof connection lasts until the next attempt or the dialog's destruction, so callers read the
 * results while the dialog exists.
 */
#include "loading/dispatch/expedicao_login.h"

#include "platform/data/database.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo {

TF_ExpedicaoLogin* F_ExpedicaoLogin = nullptr;

TF_ExpedicaoLogin::TF_ExpedicaoLogin(QWidget* owner)
    : TFilter(owner, QStringLiteral("F_ExpedicaoLogin"))
    , Image1(new TImage(this, QStringLiteral("Image1")))
    , Label1(new TLabel(this, QStringLiteral("Label1"), QStringLiteral("Digite o nome do usuário e a senha")))
    , Label2(new TLabel(this, QStringLiteral("Label2"), QStringLiteral("&Usuário")))
    , Label3(new TLabel(this, QStringLiteral("Label3"), QStringLiteral("&Senha")))
    , Usuario(new TEdit(this, QStringLiteral("Usuario")))
    , Senha(new TEdit(this, QStringLiteral("Senha")))
{
    SetCaption(QStringLiteral("Login"));
    // The hints leave out the close button; Escape is routed to the cancel button in FormKeyDown.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    Image1->SetPicture(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(40, 40));
    Usuario->SetCharCase(TEditCharCase::UpperCase);
    Senha->SetCharCase(TEditCharCase::LowerCase);
    Senha->SetPasswordChar(true);
    Usuario->SetWidthChars(20);
    Senha->SetWidthChars(20);
    Label2->SetFocusControl(Usuario);
    Label3->SetFocusControl(Senha);
    SetClient(Row{Image1, Column{Label1, Fields{Labelled{Label2, Usuario}, Labelled{Label3, Senha}}}});

    OnShow = [this] { FormShow(); };
    OnKeyDown = [this](int& k, Qt::KeyboardModifiers s) { FormKeyDown(k, s); };
    Usuario->OnExit = [this] { UsuarioExit(); };
    Senha->OnExit = [this] { SenhaExit(); };
    B_OK->OnClick = [this] { B_OKClick(); };
}

TF_ExpedicaoLogin::~TF_ExpedicaoLogin()
{
    fechaConexao();
    if (F_ExpedicaoLogin == this)
        F_ExpedicaoLogin = nullptr;
}

void TF_ExpedicaoLogin::FormShow()
{
    // The current user is only a suggestion and can be overwritten, so focus goes straight to the
    // password.
    Usuario->SetText(UsuarioAtual());
    Senha->SetFocus();
    Conectou = false;
}

void TF_ExpedicaoLogin::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape) {
        // Cleared through the reference, so the caller finds no key left to handle.
        key = 0;
        B_Cancela->Click();
    }
}

void TF_ExpedicaoLogin::UsuarioExit()
{
    Usuario->SetText(Usuario->Text().toUpper());
}

void TF_ExpedicaoLogin::SenhaExit()
{
    // An empty password lets the focus go, so the user can still reach the name or the cancel
    // button.
    if (Senha->Text().isEmpty())
        return;
    // Runs B_OKClick, whose outcome is read from Conectou just below.
    B_OK->Click();
    // A refused password keeps the focus in the field for the next attempt.
    if (!Conectou)
        Abort();
}

void TF_ExpedicaoLogin::fechaConexao()
{
    // Also reached before any proof connection was opened, as on the first attempt.
    FechaConexaoDeProva(Database_Login);
}

void TF_ExpedicaoLogin::B_OKClick()
{
    bool conectado = false;
    try {
        // Drops the connection of an earlier attempt, so at most one proof is open.
        fechaConexao();
        // Without an open main connection to start from, conectado stays false and the attempt
        // counts as refused.
        if (TDatabase* principal = TDatabase::Find(QStringLiteral("Data_Base"))) {
            conectado = AbreConexaoDeProva(principal->Connection(), QStringLiteral("Database_Login_"), Usuario->Text(),
                Senha->Text(), Database_Login);
        }
    } catch (...) {
        // A wrong pair, a locked account and an unreachable server all end in the same answer.
    }
    if (conectado) {
        Conectou = true;
        // These two describe the current user, not the typed one; validarPedidosSemConsulta takes
        // the proven account from Usuario instead.
        Current_User = UsuarioAtual();
        Codigo_User = CodigoUsuarioAtual();
        Close();
        return;
    }
    fechaConexao();
    // Must be false before control returns to SenhaExit, which then aborts the focus change.
    Conectou = false;
    MessageDlg(QStringLiteral("Senha e usuário não combinam !"), mtError, {mbOK});
    Current_User.clear();
    Senha->SetFocus();
}

} // namespace karvo

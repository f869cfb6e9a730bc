#include "shell/login_confirmacao.h"

#include "platform/data/database.h"
#include "platform/forms/dialogs.h"
#include "shell/banco.h"

namespace karvo {

TF_Login_Confirmacao* F_Login_Confirmacao = nullptr;

namespace {

constexpr auto kPermiteClienteDevRomaneio = R"(SELECT PERMITE_CLIENTE_DEV_ROMANEIO
  FROM KARVO_RH.FUNCIONARIO
 WHERE USERNAME = :USUARIO)";

} // namespace

TF_Login_Confirmacao::TF_Login_Confirmacao(QWidget* owner)
    : TFilter(owner, QStringLiteral("F_Login_Confirmacao"))
    , Image1(new TImage(this, QStringLiteral("Image1")))
    , Label1(new TLabel(this, QStringLiteral("Label1"), QStringLiteral("Digite o nome do usuário e a senha")))
    , Label2(new TLabel(this, QStringLiteral("Label2"), QStringLiteral("&Usuário")))
    , Label3(new TLabel(this, QStringLiteral("Label3"), QStringLiteral("S&enha")))
    , Usuario(new TEdit(this, QStringLiteral("Usuario")))
    , Senha(new TEdit(this, QStringLiteral("Senha")))
    , PopupMenu1(new TPopupMenu(this, QStringLiteral("PopupMenu1")))
{
    SetCaption(QStringLiteral("Login"));
    Image1->SetPicture(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(40, 40));
    Usuario->SetCharCase(TEditCharCase::UpperCase);
    Senha->SetCharCase(TEditCharCase::LowerCase);
    Senha->SetPasswordChar(true);
    Usuario->SetWidthChars(20);
    Senha->SetWidthChars(20);
    Label2->SetFocusControl(Usuario);
    Label3->SetFocusControl(Senha);
    PopupMenu1->Add(QStringLiteral("Ok1"), QStringLiteral("Ok"), QKeySequence(Qt::Key_Return));
    PopupMenu1->Add(
        QStringLiteral("Cancel1"), QStringLiteral("Cancel"), QKeySequence(Qt::Key_Escape), [this] { BitBtn2Click(); });
    PopupMenu = PopupMenu1;
    Query1.SQL().SetText(QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL"));
    SetClient(Row{Image1, Column{Label1, Fields{Labelled{Label2, Usuario}, Labelled{Label3, Senha}}}});

    Usuario->OnExit = [this] { UsuarioExit(); };
    Usuario->OnKeyDown = [this](int& k, Qt::KeyboardModifiers s) { UsuarioKeyDown(k, s); };
    Senha->OnKeyDown = [this](int& k, Qt::KeyboardModifiers s) { SenhaKeyDown(k, s); };
    B_OK->OnClick = [this] { B_OKClick(); };
    B_Cancela->OnClick = [this] { B_CancelaClick(); };
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](TCloseAction& a) { FormClose(a); };
    // Enter does not move between the two fields here.
    OnKeyPress = [](QChar&) {};
}

TF_Login_Confirmacao::~TF_Login_Confirmacao()
{
    desconecta();
    if (F_Login_Confirmacao == this)
        F_Login_Confirmacao = nullptr;
}

void TF_Login_Confirmacao::FormShow()
{
    Query1.Close();
    Query1.Open();
}

void TF_Login_Confirmacao::FormActivate()
{
    Usuario->SetText(UsuarioAtual());
}

void TF_Login_Confirmacao::FormClose(TCloseAction&)
{
    desconecta();
}

void TF_Login_Confirmacao::UsuarioExit()
{
    Usuario->SetText(Usuario->Text().toUpper());
}

void TF_Login_Confirmacao::UsuarioKeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape)
        B_Cancela->Click();
}

void TF_Login_Confirmacao::SenhaKeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        B_OK->Click();
    else if (key == Qt::Key_Escape)
        B_Cancela->Click();
}

void TF_Login_Confirmacao::desconecta()
{
    FechaConexaoDeProva(Database_Login);
}

void TF_Login_Confirmacao::B_OKClick()
{
    bool ok = false;
    try {
        Query1.Close();
        Query1.Open();
        ok = AbreConexaoDeProva(Query1.Database().Connection(), QStringLiteral("Database_Senha_"), Usuario->Text(),
            Senha->Text(), Database_Login);
    } catch (...) {
        // Any failure to connect ends in the same answer.
    }
    if (ok) {
        current_user = Usuario->Text();
        conectou = true;
        Close();
        return;
    }
    desconecta();
    conectou = false;
    MessageDlg(QStringLiteral("Senha e usuário não combinam !"), mtError, {mbOK});
    Senha->SetFocus();
}

void TF_Login_Confirmacao::B_CancelaClick()
{
    conectou = false;
    Close();
}

void TF_Login_Confirmacao::BitBtn2Click()
{
    conectou = false;
    Close();
}

bool TF_Login_Confirmacao::permiteClienteDevRomaneio()
{
    TQuery q;
    q.SQL().SetText(QString::fromUtf8(kPermiteClienteDevRomaneio));
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario->Text());
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("PERMITE_CLIENTE_DEV_ROMANEIO")).AsInteger() == 1;
}

} // namespace karvo

#pragma once
// The confirmation login: a second person's consent, proven by opening a second connection to the same
// server with the typed user and password. The server checks the password; nothing here compares it.

#include "platform/data/query.h"
#include "shell/bases.h"

#include <QtSql/QSqlDatabase>

namespace karvo {

class TF_Login_Confirmacao : public TFilter {
public:
    explicit TF_Login_Confirmacao(QWidget* owner = nullptr);
    ~TF_Login_Confirmacao() override;

    TImage* Image1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TEdit* Usuario;
    TEdit* Senha;
    TPopupMenu* PopupMenu1;
    TQuery Query1{QStringLiteral("Query1")};

    bool conectou = false;
    QString current_user;
    int codigo_user = 0;

    void FormShow();
    void FormActivate();
    void FormClose(TCloseAction& action);
    void UsuarioExit();
    void UsuarioKeyDown(int& key, Qt::KeyboardModifiers shift);
    void SenhaKeyDown(int& key, Qt::KeyboardModifiers shift);
    void B_OKClick();
    void B_CancelaClick();
    void BitBtn2Click();
    bool permiteClienteDevRomaneio();

private:
    void desconecta();
    QString Database_Login; // the proof connection's name while it is open
};

extern TF_Login_Confirmacao* F_Login_Confirmacao;

} // namespace karvo

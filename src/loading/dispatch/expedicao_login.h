#pragma once
// The releasing user's login: a database password proves who lets a list go without a complete registry
// check. The proof is a connection of the dialog's own, opened with the typed user and password; the
// server checks them, nothing here compares a password.

#include "shell/bases.h"

namespace karvo {

class TF_ExpedicaoLogin : public TFilter {
public:
    explicit TF_ExpedicaoLogin(QWidget* owner = nullptr);
    ~TF_ExpedicaoLogin() override;

    TImage* Image1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TEdit* Usuario;
    TEdit* Senha;

    bool Conectou = false;
    QString Current_User;
    int Codigo_User = 0;

    void FormShow();
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift);
    void UsuarioExit();
    void SenhaExit();
    void B_OKClick();

private:
    void fechaConexao();
    QString Database_Login; // the proof connection's name while it is open
};

extern TF_ExpedicaoLogin* F_ExpedicaoLogin;

} // namespace karvo

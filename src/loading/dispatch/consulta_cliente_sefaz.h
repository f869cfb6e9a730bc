#pragma once
// The dispatch check: before a list leaves, the customers of its orders are looked up in the taxpayer
// registry. One line a checked order in a fixed-width table; events, blocks and the orders' registry
// situations are written as the lines go; the caller reads whether a customer is blocked and how many
// orders could not be checked.

#include "loading/dispatch/consulta_cadastro.h"
#include "shell/bases.h"

#include <QtWidgets/QProgressBar>
#include <QtWidgets/QTextEdit>

#include <memory>

namespace karvo {

class TF_ExpedicaoNovoConsultaClienteSefaz : public TF_Single_Form5 {
public:
    explicit TF_ExpedicaoNovoConsultaClienteSefaz(QWidget* owner = nullptr);
    ~TF_ExpedicaoNovoConsultaClienteSefaz() override;

    TPanel* pnlTop;
    TLabel* lblConsultandoRomaneio;
    TWidget<QProgressBar>* barraProgressoConsulta;
    TPanel* pnlCenter;
    TWidget<QTextEdit>* redtResultado;

    bool bloqueado = false;
    double romaneioConsulta = 0;
    double qtdeNaoConsultado = 0;
    QString sMsg;

    // Checks the list when its order categories require it, showing the table until the user closes it;
    // otherwise clears the result without showing anything.
    void gerenciaConsultaClienteSefaz(double romaneio);
    // The user's permission to release a list with unchecked customers, then the password of an account
    // that holds the permission too. Raises the silent abort when a permission is missing.
    bool validarPedidosSemConsulta();
    void executaConsultaSefaz();

    void FormShow();
    void FormActivate();

private:
    void ConsultaClientesRomaneio(double romaneio);
    bool RomaneioExigeConsulta(double romaneio);
    void AdicionaLinhaResultado(const QString& texto, const QColor& cor);
    void LimpaResultado();
    void adicionaBloqueado(double codigoCliente);

    std::unique_ptr<expedicao::ConsultaCadastro> F_SEFAZ;
    bool consultou_ = false; // the check ran in this showing
};

extern TF_ExpedicaoNovoConsultaClienteSefaz* F_ExpedicaoNovoConsultaClienteSefaz;

} // namespace karvo

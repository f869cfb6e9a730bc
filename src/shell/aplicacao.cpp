#include "shell/aplicacao.h"

#include "shell/conexoes.h"

#include <QtWidgets/QWidget>

namespace karvo {

TApplication* Application = nullptr;

TApplication::TApplication()
    : dono_(std::make_unique<QWidget>())
{
    dono_->setObjectName(QStringLiteral("Application"));
    dono_->setAttribute(Qt::WA_QuitOnClose, false);
}

TApplication::~TApplication()
{
    LiberaListasNaoModais();
}

void TApplication::GuardaListaNaoModal(std::unique_ptr<ListaDePedidos> lista)
{
    listas_.push_back(std::move(lista));
}

void TApplication::LiberaListasNaoModais()
{
    // Newest first, so that each list still finds the ones it may have opened from.
    while (!listas_.empty()) {
        if (F_DigitacaoPedido == listas_.back()->Formulario())
            F_DigitacaoPedido = nullptr;
        listas_.pop_back();
    }
}

} // namespace karvo

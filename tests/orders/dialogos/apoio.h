// What the workbench dialog tests share: an application for the widgets, and the orders to print under key 2.
#pragma once

#include "platform/forms/form.h"
#include "shell/banco.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtWidgets/QApplication>
#include <initializer_list>

namespace karvo::test {

inline void Aplicacao()
{
    static int argc = 1;
    static char nome[] = "test_orders_dialogos";
    static char* argv[] = {nome, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

inline void EscolhePedidos(std::initializer_list<double> pedidos)
{
    LimpaClausulaIn(2);
    for (double p : pedidos)
        InsereClausulaIn(2, p);
}

// Closes every modal form as soon as it starts (the report previews), for its lifetime.
struct FechaPrevia {
    FechaPrevia()
    {
        forms::SetModalFormHook([this](TForm& f) {
            ++abertas;
            nomes << f.ClassName();
            f.Close();
        });
    }
    ~FechaPrevia() { forms::SetModalFormHook(nullptr); }
    int abertas = 0;
    QStringList nomes;
};

inline QString PastaDeSaida()
{
    return QString::fromLocal8Bit(qgetenv("KARVO_BUILD_DIR"));
}

} // namespace karvo::test

// What the workbench dialog tests share: an application for the widgets, and the orders to print under key 2.
#pragma once

#include "platform/forms/form.h"
#include "shell/banco.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>
#include <functional>
#include <initializer_list>

namespace karvo::test {

inline void Aplicacao()
{
    static int argc = 1;
    static char nome[] = "test_orders_dialogos";
    static char* argv[] = {nome, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
    // With KARVO_SCREENSHOTS=DIR every form shown is saved as DIR/<class name>.png.
    if (const QString pasta = qEnvironmentVariable("KARVO_SCREENSHOTS"); !pasta.isEmpty()) {
        QDir().mkpath(pasta);
        forms::SetFormShownHook(
            [pasta](TForm& f) { f.grab().save(QDir(pasta).filePath(f.ClassName() + QStringLiteral(".png"))); });
    }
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

// Works every modal form with `trabalho` as soon as it starts, for its lifetime; the form is closed after.
struct NoModal {
    explicit NoModal(std::function<void(TForm&)> trabalho)
    {
        forms::SetModalFormHook([this, trabalho](TForm& f) {
            nomes << f.ClassName();
            trabalho(f);
            f.Close();
        });
    }
    ~NoModal() { forms::SetModalFormHook(nullptr); }
    QStringList nomes;
};

// Where the pages and pictures go: the build folder under ctest, the temporary folder when run by hand.
inline QString PastaDeSaida()
{
    const QString pasta = QString::fromLocal8Bit(qgetenv("KARVO_BUILD_DIR"));
    return pasta.isEmpty() ? QDir::tempPath() : pasta;
}

} // namespace karvo::test

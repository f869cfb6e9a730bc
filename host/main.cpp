// Entry of the development host: dispatches to the registered subcommand.
#include "host/commands.h"

#include <QtWidgets/QApplication>
#include <cstdio>
#include <exception>

namespace karvo::host {
namespace {
bool semTela = false;
}

bool SemTela()
{
    return semTela;
}

std::vector<Comando>& comandos()
{
    // Created on the first call, so the static Registra objects of other files can register before
    // main, whatever order they are initialised in.
    static std::vector<Comando> lista;
    return lista;
}
} // namespace karvo::host

int main(int argc, char** argv)
{
    using namespace karvo::host;
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // `./run --usuario bruno` keeps both arguments and an empty name, which matches the default
    // command; `./run print X` removes "print" from the list.
    QString nome = args.isEmpty() || args.first().startsWith('-') ? QString() : args.takeFirst();
    if (args.contains("--help") || nome == "help") {
        std::puts("usage: ./run [COMMAND] [ARGS]");
        for (const auto& c : comandos())
            std::printf("  %s\n", qPrintable(c.uso));
        return 0;
    }
    // Without a display the subcommands still run, on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Has to be set before QApplication is constructed, because Qt picks its platform plugin
        // there.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        semTela = true;
    }
    QApplication aplicacao(argc, argv);
    // Closing a window must not end the program; the subcommand decides when to return.
    aplicacao.setQuitOnLastWindowClosed(false);
    for (const auto& c : comandos())
        if (c.nome == nome) {
            try {
                return c.executa(args);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s\n", e.what());
                return 1;
            }
        }
    std::fprintf(stderr, "unknown command '%s'; see ./run --help\n", qPrintable(nome));
    return 2;
}

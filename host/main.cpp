// Entry of the development host: dispatches to the registered subcommand.
#include "host/commands.h"

#include <cstdio>

namespace karvo::host {
std::vector<Comando>& comandos()
{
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
    QString nome = args.isEmpty() || args.first().startsWith('-') ? QString() : args.takeFirst();
    if (args.contains("--help") || nome == "help") {
        std::puts("usage: ./run [COMMAND] [ARGS]");
        for (const auto& c : comandos())
            std::printf("  %s\n", qPrintable(c.uso));
        return 0;
    }
    for (const auto& c : comandos())
        if (c.nome == nome)
            return c.executa(args);
    std::fprintf(stderr, "unknown command '%s'; see ./run --help\n", qPrintable(nome));
    return 2;
}

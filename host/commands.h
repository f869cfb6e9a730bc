#pragma once
// Subcommands of the development host (`./run NAME ...`). Each lives in a file of commands/ and
// registers itself with a static Registra object, so adding one touches no other file.

#include <QStringList>

#include <functional>
#include <vector>

namespace karvo::host {

struct Comando {
    QString nome; // "print", "boleto", "bench"...; empty for the default (open the order list)
    QString uso;  // one line for --help: "print [EXPORT FILE]  lists the print exports or prints one"
    std::function<int(const QStringList& argumentos)> executa;
};

std::vector<Comando>& comandos();

// True when no display was found and the host runs on the offscreen platform.
bool SemTela();

struct Registra {
    explicit Registra(Comando c) { comandos().push_back(std::move(c)); }
};

} // namespace karvo::host

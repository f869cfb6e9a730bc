// The one application object a widget test program needs, made by whichever fixture comes first and kept
// for the rest of the program.
#pragma once

#include <QtWidgets/QApplication>

namespace karvo::test {

struct Aplicacao {
    Aplicacao()
    {
        static int argc = 1;
        static char nome[] = "karvo_test";
        static char* argv[] = {nome, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
};

} // namespace karvo::test

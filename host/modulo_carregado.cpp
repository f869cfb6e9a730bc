#include "host/modulo_carregado.h"

#include <QtCore/QFile>
#include <dlfcn.h>
#include <stdexcept>
#include <string>

namespace karvo::host {

ModuloCarregado::ModuloCarregado(const QString& arquivo)
{
    biblioteca_ = dlopen(QFile::encodeName(arquivo).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca_)
        throw std::runtime_error(std::string("cannot load the module: ") + dlerror());
    dbSync_ = reinterpret_cast<decltype(dbSync_)>(Export("DBSync"));
    digitacaoPedido_ = reinterpret_cast<decltype(digitacaoPedido_)>(Export("Ex_F_DigitacaoPedido"));
    libExit_ = reinterpret_cast<decltype(libExit_)>(Export("LibExit"));
    if (!dbSync_ || !digitacaoPedido_ || !libExit_) {
        dlclose(biblioteca_);
        throw std::runtime_error("the module lacks DBSync, Ex_F_DigitacaoPedido or LibExit");
    }
}

ModuloCarregado::~ModuloCarregado()
{
    dlclose(biblioteca_);
}

void* ModuloCarregado::Export(const char* nome) const
{
    return dlsym(biblioteca_, nome);
}

QString ArquivoDoModulo()
{
    const QString escolhido = qEnvironmentVariable("KARVO_MODULE");
    return escolhido.isEmpty() ? QStringLiteral(KARVO_MODULE_PATH) : escolhido;
}

} // namespace karvo::host

/*
 * Binds each global form pointer to a pair of create and free callbacks in the module's
 * connections, and routes error translation to the error window.
 */
#include "shell/formularios.h"

#include "platform/values/errors.h"
#include "shell/conexoes.h"
#include "shell/erro.h"
#include "shell/pesquisa.h"

#include <utility>

namespace karvo {

namespace {

template <class T> ObjetoDoModulo objeto(T*& global)
{
    // The pointer is nulled before the delete runs, so freeing twice is harmless.
    return {[&global](QWidget* dono) { global = new T(dono); }, [&global] { delete std::exchange(global, nullptr); }};
}

} // namespace

void LigaFormulariosDoShell(ConexoesDoModulo& c)
{
    c.PesquisaGlobal = objeto(F_PesquisaGlobal);
    c.PesquisaGlobal2 = objeto(F_PesquisaGlobal2);
    c.PesquisaGlobal5 = objeto(F_PesquisaGlobal5);
    c.PesquisaGlobalXE = objeto(F_PesquisaGlobalXE);
    c.Erro = objeto(F_Erro);
    c.Translate = [](const std::exception& e) {
        // Tested at call time, since the window comes and goes.
        if (!F_Erro)
            throw Exception(QString::fromUtf8(e.what()));
        F_Erro->Translate(e);
    };
}

} // namespace karvo

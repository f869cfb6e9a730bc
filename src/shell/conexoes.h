#pragma once
// What the module's life cycle creates from other areas: the search dialogs and the error window (built
// beside the shell) and the order list (built above it). Each area fills its members here; an empty
// member means the area is not part of the module yet.

#include "platform/values/datetime.h"

#include <exception>
#include <functional>
#include <memory>

class QWidget;

namespace karvo {

class TF_DigitacaoPedido;

// The most recently opened order list while it lives. Screens read the list that opened them, which
// they are given; this names only the newest.
extern TF_DigitacaoPedido* F_DigitacaoPedido;

// One module-wide object: `cria` makes it, owned by `dono`, and stores it in its global; `libera`
// clears the global, then frees the object.
struct ObjetoDoModulo {
    std::function<void(QWidget* dono)> cria;
    std::function<void()> libera;
};

// An order list as the life cycle sees it.
class ListaDePedidos {
public:
    virtual ~ListaDePedidos() = default;
    virtual TF_DigitacaoPedido* Formulario() = 0;
    virtual QWidget* Janela() = 0;
    virtual void ShowModal() = 0;
    virtual void Show() = 0;
};

struct ConexoesDoModulo {
    ObjetoDoModulo PesquisaGlobal, PesquisaGlobal2, PesquisaGlobal5, PesquisaGlobalXE, Erro;
    // Shows in F_Erro an exception that no handler of the module's forms caught.
    std::function<void(const std::exception&)> Translate;
    // The grid pack's start and end.
    std::function<void()> IniciaGrade, FinalizaGrade;
    // A new order list owned by `dono`; it names itself F_DigitacaoPedido while it is the newest.
    std::function<std::unique_ptr<ListaDePedidos>(QWidget* dono)> CriaDigitacaoPedido;
    // The server's clock (its SYSDATE).
    std::function<TDateTime()> DataHoraServidor;
};

ConexoesDoModulo& Conexoes();

} // namespace karvo

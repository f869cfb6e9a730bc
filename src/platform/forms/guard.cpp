/*
 * Catches what event handlers throw and passes it to one installed error handler, with a plain
 * message box as the fallback. Guard counts the handlers now running and, once one ends, whether
 * well or not, tells the registered hooks the new depth. The handler, the hooks and the counter
 * are shared by the whole program.
 */
#include "platform/forms/guard.h"

#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"

#include <QtCore/QString>

namespace karvo::forms {
namespace {

ErrorHandler& handlerAtual()
{
    static ErrorHandler h;
    return h;
}

std::vector<std::function<void(int)>>& ganchosFim()
{
    static std::vector<std::function<void(int)>> g;
    return g;
}

int profundidade = 0;

void mostraPadrao(const std::exception& e)
{
    try {
        const auto* ex = dynamic_cast<const Exception*>(&e);
        MessageDlg(ex ? ex->Message() : QString::fromUtf8(e.what()), mtError, {mbOK});
    } catch (...) {
        // Nothing more can be shown; the event loop must go on.
    }
}

} // namespace

ErrorHandler SetErrorHandler(ErrorHandler handler)
{
    auto anterior = std::move(handlerAtual());
    handlerAtual() = std::move(handler);
    return anterior;
}

void ShowException(const std::exception& e)
{
    if (dynamic_cast<const EAbort*>(&e))
        return;
    if (!handlerAtual()) {
        mostraPadrao(e);
        return;
    }
    try {
        handlerAtual()(e);
    } catch (const EAbort&) {
    } catch (const std::exception& falha) {
        mostraPadrao(falha);
    } catch (...) {
        mostraPadrao(std::runtime_error("Erro desconhecido"));
    }
}

bool Guard(const std::function<void()>& handler)
{
    // An empty handler counts as success, but the depth stays as it is and no hook runs.
    if (!handler)
        return true;
    bool ok = false;
    ++profundidade;
    try {
        handler();
        ok = true;
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowException(std::runtime_error("Erro desconhecido"));
    }
    // Lowered before the hooks run, so they see the depth being returned to: a handler run inside
    // another's modal loop reports 1, the outer one then reports 0.
    --profundidade;
    // The hooks may run handlers of their own (close-query); copy so that one may add another.
    auto ganchos = ganchosFim();
    for (auto& g : ganchos)
        g(profundidade);
    return ok;
}

int GuardDepth()
{
    return profundidade;
}

void AtHandlerEnd(std::function<void(int depth)> hook)
{
    ganchosFim().push_back(std::move(hook));
}

} // namespace karvo::forms

/*
 * Keeps one process-wide stack of text sources and answers each lookup from the latest, or with
 * the caller's default when the stack is empty.
 */
#include "platform/grid/textos.h"

#include <utility>
#include <vector>

namespace karvo {

namespace {

// The installed sources, the latest last, each with its owner.
std::vector<std::pair<const void*, FonteDeTextosDaGrade>>& Fontes()
{
    static std::vector<std::pair<const void*, FonteDeTextosDaGrade>> fontes;
    return fontes;
}

} // namespace

void InstalaTextosDaGrade(const void* dono, FonteDeTextosDaGrade fonte)
{
    // Dropping the owner's earlier entry first keeps one per owner and moves a reinstall to the
    // top; an empty `fonte` only removes.
    RetiraTextosDaGrade(dono);
    if (fonte)
        Fontes().emplace_back(dono, std::move(fonte));
}

void RetiraTextosDaGrade(const void* dono)
{
    std::erase_if(Fontes(), [dono](const auto& par) { return par.first == dono; });
}

QString TextoDaGrade(const QString& identificador, const QString& padrao)
{
    const auto& fontes = Fontes();
    return fontes.empty() ? padrao : fontes.back().second(identificador, padrao);
}

QString TextoDaGrade(const TextoGrade& texto)
{
    return TextoDaGrade(texto.identificador.toString(), texto.padrao.toString());
}

} // namespace karvo

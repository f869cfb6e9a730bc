#pragma once
// The message of the PIX exception an action raises, or "(nada)" when it raises none.

#include "payments/pix/excecoes.h"

#include <QString>

#include <functional>

namespace karvo::pix {

inline QString Mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EPixException& e) {
        return e.mensagem();
    }
    return QStringLiteral("(nada)");
}

} // namespace karvo::pix

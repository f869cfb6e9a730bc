#pragma once
// The errors of the collection area: Portuguese messages for the user, shown by the event guard.

#include "platform/values/errors.h"

namespace karvo::cobranca {

class ErroCobranca : public Exception {
public:
    using Exception::Exception;
    QString mensagem() const { return Message(); }
};

// A text that should hold a whole number and does not: the platform's conversion error.
[[noreturn]] void ErroInteiroInvalido(const QString& texto);

} // namespace karvo::cobranca

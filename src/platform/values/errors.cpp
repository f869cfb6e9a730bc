/*
 * Builds the exceptions that carry a user message, kept both as a QString and as the UTF-8 text of
 * what().
 */
#include "platform/values/errors.h"
#include "platform/values/mensagem.h"

namespace karvo {

Exception::Exception(const QString& mensagem)
    : std::runtime_error(mensagem.toStdString())
    , mensagem_(mensagem)
{
}

EAbort::EAbort()
    : Exception(QStringLiteral("Operação cancelada"))
{
}

void Abort()
{
    throw EAbort();
}

QString MensagemDe(const std::exception& e)
{
    // Other exceptions carry only bytes, which are read as UTF-8.
    if (const auto* k = dynamic_cast<const Exception*>(&e))
        return k->Message();
    return QString::fromUtf8(e.what());
}

} // namespace karvo

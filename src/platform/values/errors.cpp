#include "platform/values/errors.h"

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

} // namespace karvo

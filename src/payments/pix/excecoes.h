#pragma once
// The errors of the PIX area, messages for the user. Each knows its class name, which the log writes
// before the message.

#include "platform/values/errors.h"

namespace karvo::pix {

class EPixException : public Exception {
public:
    using Exception::Exception;
    QString mensagem() const { return Message(); }
    virtual QString ClassName() const { return QStringLiteral("EPixException"); }
};

class EPixHttpException : public EPixException {
public:
    using EPixException::EPixException;
    QString ClassName() const override { return QStringLiteral("EPixHttpException"); }
};

class EPSPException : public EPixException {
public:
    using EPixException::EPixException;
    QString ClassName() const override { return QStringLiteral("EPSPException"); }
};

} // namespace karvo::pix

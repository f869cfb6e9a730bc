#pragma once
// The errors of the PIX area. Each carries only its Portuguese message and knows its class name,
// which the log writes before the message.

#include <QString>

#include <stdexcept>

namespace karvo::pix {

class EPixException : public std::runtime_error {
public:
    explicit EPixException(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString())
        , mensagem_(mensagem)
    {
    }
    const QString& mensagem() const { return mensagem_; }
    virtual QString ClassName() const { return QStringLiteral("EPixException"); }

private:
    QString mensagem_;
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

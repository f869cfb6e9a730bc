#pragma once
// The exceptions that screens raise and catch. The event guard shows an Exception's message in the
// error window and swallows EAbort without a word.

#include <QtCore/QString>
#include <stdexcept>

namespace karvo {

// An error whose message is meant for the user.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& mensagem);
    QString Message() const { return mensagem_; }

private:
    QString mensagem_;
};

// Raised by databases, datasets, fields and parameters.
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// A text that is not a number or a date where one was required.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The silent abort: a refused action after its own message box. It unwinds to the event guard.
class EAbort : public Exception {
public:
    EAbort();
};

[[noreturn]] void Abort();

} // namespace karvo

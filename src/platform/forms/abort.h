#pragma once
// The silent abort: a refused action unwinds to the event loop without any message.

#include <exception>

namespace karvo {

struct EAbort : std::exception {
    const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] inline void Abort()
{
    throw EAbort{};
}

} // namespace karvo

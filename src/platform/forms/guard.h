#pragma once
// Every event handler runs through Guard: the silent abort is swallowed, any other exception goes to the
// error window, and nothing unwinds through Qt. Code that calls code (a click from code) does not use it.

#include <exception>
#include <functional>

namespace karvo::forms {

using ErrorHandler = std::function<void(const std::exception&)>;

// Replaces the handler that shows uncaught errors (the module installs its error window here).
// The previous handler is returned so that a scope can put it back.
ErrorHandler SetErrorHandler(ErrorHandler handler);

// Shows the error through the installed handler; when that fails too, through a plain error box.
void ShowException(const std::exception& e);

// Runs the handler; true when it returned normally, false when it aborted or failed.
bool Guard(const std::function<void()>& handler);

// Handlers running now (nested through modal loops).
int GuardDepth();

// Called whenever a guarded handler finishes, with the depth it returns to: modal forms close here.
void AtHandlerEnd(std::function<void(int depth)> hook);

} // namespace karvo::forms

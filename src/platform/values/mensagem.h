#pragma once
// The text of an exception as a message box or a result shows it.

#include <QtCore/QString>
#include <exception>

namespace karvo {

// The message of one of ours, else what() read as UTF-8.
QString MensagemDe(const std::exception& e);

} // namespace karvo

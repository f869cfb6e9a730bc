#pragma once
// The current local date and time as the collection code sees it: the platform's clock, which tests
// replace.

#include <QDateTime>

namespace karvo::cobranca {

QDateTime Agora();

} // namespace karvo::cobranca

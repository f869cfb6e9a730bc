#pragma once
// The current local date and time as the collection code sees it; tests put a fixed moment here.

#include <QDateTime>

#include <functional>

namespace karvo::cobranca {

QDateTime Agora();
// Replaces the clock until the returned guard object is destroyed.
class RelogioFixo {
public:
    explicit RelogioFixo(QDateTime momento);
    ~RelogioFixo();
    RelogioFixo(const RelogioFixo&) = delete;
    RelogioFixo& operator=(const RelogioFixo&) = delete;

private:
    std::function<QDateTime()> anterior_;
};

} // namespace karvo::cobranca

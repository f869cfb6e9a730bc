#pragma once
// The wall clock and pauses, replaceable so that tests control time.

#include "platform/values/datetime.h"

#include <functional>

namespace karvo {

// The machine's local date and time, or the test's clock while one is installed.
TDateTime Now();
TDateTime Date(); // Now() at midnight
// Waits `milissegundos`; with a test clock installed it only advances that clock.
void Sleep(int milissegundos);

// While alive, Now() answers `momento` and Sleep() adds to it; every pause is recorded.
class RelogioDeTeste {
public:
    explicit RelogioDeTeste(TDateTime momento);
    ~RelogioDeTeste();
    RelogioDeTeste(const RelogioDeTeste&) = delete;
    RelogioDeTeste& operator=(const RelogioDeTeste&) = delete;

    void Ajusta(TDateTime momento) { agora_ = momento; }
    TDateTime Agora() const { return agora_; }
    const std::vector<int>& Pausas() const { return pausas_; }

private:
    friend TDateTime Now();
    friend void Sleep(int);
    TDateTime agora_;
    std::vector<int> pausas_;
    RelogioDeTeste* anterior_;
};

} // namespace karvo

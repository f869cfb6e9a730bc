/*
 * Answers the time and performs pauses through gRelogio while a test clock is installed, and
 * through the system otherwise.
 */
#include "platform/values/clock.h"

#include <QtCore/QThread>

namespace karvo {
namespace {
RelogioDeTeste* gRelogio = nullptr;
}

RelogioDeTeste::RelogioDeTeste(TDateTime momento)
    : agora_(momento)
    , anterior_(gRelogio)
{
    gRelogio = this;
}

RelogioDeTeste::~RelogioDeTeste()
{
    // Nested test clocks must die in reverse order of creation, or gRelogio would be left pointing
    // at a destroyed one.
    gRelogio = anterior_;
}

TDateTime Now()
{
    if (gRelogio)
        return gRelogio->agora_;
    return TDateTime::From(QDateTime::currentDateTime());
}

TDateTime Date()
{
    return DateOf(Now());
}

void Sleep(int milissegundos)
{
    if (gRelogio) {
        gRelogio->pausas_.push_back(milissegundos);
        // A whole day is 1.0, so a pause of 21600000 ms adds 0.25.
        gRelogio->agora_ = gRelogio->agora_ + milissegundos / 86400000.0;
        return;
    }
    if (milissegundos > 0)
        QThread::msleep(static_cast<unsigned long>(milissegundos));
}

} // namespace karvo

/*
 * Implements the clock interface on Qt's local time and a running timer.
 */
#include "timer/TimerClock.h"

#include <QElapsedTimer>

namespace {

class SystemTimerClock final : public TimerClock
{
public:
    // elapsed() is undefined on a timer never started.
    SystemTimerClock() { steady.start(); }

    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 elapsedMs() const override { return steady.elapsed(); }

private:
    QElapsedTimer steady;
};

} // namespace

std::shared_ptr<TimerClock> systemTimerClock()
{
    // Each call starts a new zero point, so don't compare elapsedMs() between clocks.
    return std::make_shared<SystemTimerClock>();
}

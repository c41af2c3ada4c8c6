#pragma once

#include <QDateTime>

#include <memory>

// Time source of the timed-capture dialog. The system clock is the product's; tests put in one
// they advance themselves, so a whole series runs without real minutes passing.
class TimerClock
{
public:
    virtual ~TimerClock() = default;

    // Local date and time, compared with the start time the user chose.
    virtual QDateTime now() const = 0;
    // Monotonic milliseconds. Clip lengths are measured on it, so neither midnight nor a change of
    // the system clock can cut a clip short or stretch it.
    virtual qint64 elapsedMs() const = 0;
};

// The real clock: system time and a steady timer.
std::shared_ptr<TimerClock> systemTimerClock();

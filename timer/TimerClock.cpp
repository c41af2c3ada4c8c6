#include "timer/TimerClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

class SystemTimerClock final : public TimerClock
{
public:
    SystemTimerClock() { steady.start(); }

    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 elapsedMs() const override { return steady.elapsed(); }

    void processEvents(int maxMs) override
    {
        // processEvents(flags, maxtime) returns at once when the queue is empty, so waiting with it
        // would spin a core for the whole clip. Block for the next event instead; the single-shot
        // timer is that event when nothing else arrives.
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(maxMs);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }

private:
    QElapsedTimer steady;
};

} // namespace

std::shared_ptr<TimerClock> systemTimerClock()
{
    return std::make_shared<SystemTimerClock>();
}

/*
 * Diverts Qt's global message handler into a list that tests can search or wait on. The static
 * handler finds the current instance through a global pointer, stores the message, wakes waiters
 * and then calls the handler that was installed before. Locks nest in one order: gate first, then
 * the instance's mutex.
 */
#include "LogCapture.h"

#include <chrono>

namespace {
// Held while a handler call uses the active capture: a pipeline thread may be logging just
// as the capture goes out of scope on the test's thread.
std::mutex gate;
LogCapture* active = nullptr; // guarded by gate
} // namespace

LogCapture::LogCapture()
{
    // Held across the installation, so a message logged at once on another thread waits until
    // previous is set.
    std::lock_guard<std::mutex> lock(gate);
    active = this;
    previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    // The old handler returns first; a call already under way then either finishes before active
    // is cleared or finds it null.
    qInstallMessageHandler(previous);
    std::lock_guard<std::mutex> lock(gate);
    active = nullptr;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    std::lock_guard<std::mutex> lock(gate);
    LogCapture* self = active;
    if (!self)
        return;
    {
        std::lock_guard<std::mutex> lock(self->mutex);
        self->recorded.append(message);
    }
    self->written.notify_all();
    if (self->previous)
        self->previous(type, context, message);
}

int LogCapture::count(const QString& line) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return static_cast<int>(recorded.count(line));
}

int LogCapture::countStartingWith(const QString& prefix) const
{
    std::lock_guard<std::mutex> lock(mutex);
    int n = 0;
    for (const QString& l : recorded)
        n += l.startsWith(prefix) ? 1 : 0;
    return n;
}

bool LogCapture::waitFor(const QString& line, int timeoutMs, int times)
{
    std::unique_lock<std::mutex> lock(mutex);
    // Compares whole lines and counts those recorded before the call too, back to the last
    // clear().
    return written.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return recorded.count(line) >= times; });
}

QStringList LogCapture::lines() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return recorded;
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(mutex);
    recorded.clear();
}

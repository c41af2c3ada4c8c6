#pragma once

#include <mutex>
#include <utility>

// A value made by a worker thread and read by the GUI thread once the worker said it is done
// (QThread::finished, a queued signal). Qt orders the two already, but through futexes that
// ThreadSanitizer cannot follow; this lock it can, so the checker sees the real order and a
// missing one still shows. Uncontended, it costs next to nothing.
template <class T>
class HandOff
{
public:
    void put(T value)
    {
        std::lock_guard<std::mutex> lock(mutex);
        held = std::move(value);
    }
    T take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::move(held);
    }

private:
    std::mutex mutex;
    T held{};
};

#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// A counting semaphore on the standard mutex and condition variable. Qt's own semaphore
// waits on futexes that ThreadSanitizer cannot follow; this one it can.
class CountingSemaphore
{
public:
    explicit CountingSemaphore(int initial = 0) : count(initial) {}
    CountingSemaphore(const CountingSemaphore&) = delete;
    CountingSemaphore& operator=(const CountingSemaphore&) = delete;

    // Waits until n units are available and takes them.
    void acquire(int n = 1)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return count >= n; });
        count -= n;
    }

    // As acquire, but gives up after timeoutMs; true when the units were taken.
    bool tryAcquire(int n, int timeoutMs)
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (!changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return count >= n; }))
            return false;
        count -= n;
        return true;
    }

    void release(int n = 1)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            count += n;
        }
        changed.notify_all();
    }

    int available() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return count;
    }

private:
    mutable std::mutex mutex;
    std::condition_variable changed;
    int count;
};

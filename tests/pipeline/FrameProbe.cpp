/*
 * Gathers what a processing thread emits so that a test on another thread can wait for it and then
 * read it. The slots append under one mutex and notify one condition; the getters return copies
 * made under that mutex, and the wait methods sleep on the condition. Each frame adds one entry to
 * the times, sizes and numbers together, so the same index in all three means the same frame.
 */
#include "FrameProbe.h"

#include "pipeline/ProcessingThread.h"
#include "SyntheticCamera.h"

#include <chrono>

FrameProbe::FrameProbe(ProcessingThread* source, bool keepImages) : keepImages(keepImages)
{
    // Started before the connections, because onFrame may read the clock as soon as the first one
    // exists.
    clock.start();
    connect(source, &ProcessingThread::newFrame, this, &FrameProbe::onFrame, Qt::DirectConnection);
    connect(source, &ProcessingThread::captureStatus, this, &FrameProbe::onStatus, Qt::DirectConnection);
}

void FrameProbe::onFrame(const QImage& frame)
{
    // Decoded before the lock is taken, so readers are not held up by it.
    const int number = SyntheticDevice::frameNumber(frame);
    {
        std::lock_guard<std::mutex> lock(mutex);
        arrivals.append(clock.elapsed());
        frameSizes.append(frame.size());
        frameNumbers.append(number);
        if (keepImages)
            last = frame;
        arrived.notify_all();
    }
}

void FrameProbe::onStatus(const QString& fileName, int status)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        received.append(qMakePair(fileName, status));
        arrived.notify_all();
    }
}

FrameProbe::~FrameProbe()
{
    // Notifications happen under the lock, so taking it orders the last one before the
    // condition goes away (QThread::wait does that too, but unseen by ThreadSanitizer).
    std::lock_guard<std::mutex> lock(mutex);
}

int FrameProbe::frameCount() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return static_cast<int>(frameSizes.size());
}

QImage FrameProbe::lastImage() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return last;
}

QVector<int> FrameProbe::numbers() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return frameNumbers;
}

QVector<QSize> FrameProbe::sizes() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return frameSizes;
}

QVector<qint64> FrameProbe::arrivalsMs() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return arrivals;
}

QVector<FrameProbe::Status> FrameProbe::statuses() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return received;
}

bool FrameProbe::waitForFrames(int count, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(mutex);
    // The count runs from construction: with 3 frames stored, waiting for 3 returns at once. To
    // wait for one more, pass frameCount() + 1.
    return arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return frameSizes.size() >= count; });
}

bool FrameProbe::waitForStatus(int count, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(mutex);
    return arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return received.size() >= count; });
}

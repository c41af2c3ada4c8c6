/*
 * Passes frames between two threads through a deque guarded by one mutex, with a condition
 * variable for each side. addFrame waits on notFull and wakes notEmpty; getFrame does the reverse,
 * and clearBuffer wakes notFull because it makes room. setProducerFinished wakes notEmpty, so that
 * a consumer waiting on an empty queue can leave.
 */
#include "pipeline/ImageBuffer.h"

#include <QDebug>

// The size must be at least 1: with 0, the wait in addFrame could not end before the queue held
// fewer than 0 frames.
ImageBuffer::ImageBuffer(int size) : bufferSize(size) {}

void ImageBuffer::addFrame(const cv::Mat& image, Clock::time_point captured)
{
    if (image.empty())
        return;
    // Copied before the lock: the consumer need not wait for a whole frame to be copied.
    cv::Mat copy = image.clone();
    {
        std::unique_lock<std::mutex> lock(imageQueueMutex);
        notFull.wait(lock, [&] { return static_cast<int>(imageQueue.size()) < bufferSize; });
        imageQueue.push_back({std::move(copy), captured});
    }
    notEmpty.notify_one();
}

cv::Mat ImageBuffer::getFrame(Clock::time_point* captured)
{
    cv::Mat image;
    {
        std::unique_lock<std::mutex> lock(imageQueueMutex);
        notEmpty.wait(lock, [&] { return !imageQueue.empty() || producerFinished; });
        if (imageQueue.empty())
            return image; // finished and run dry
        image = std::move(imageQueue.front().image);
        if (captured)
            *captured = imageQueue.front().captured;
        imageQueue.pop_front();
    }
    notFull.notify_one();
    return image;
}

void ImageBuffer::clearBuffer()
{
    {
        std::lock_guard<std::mutex> lock(imageQueueMutex);
        if (imageQueue.empty()) {
            qDebug() << "WARNING: Could not clear image buffer: already empty.";
            return;
        }
        imageQueue.clear();
    }
    notFull.notify_all();
    qDebug() << "Image buffer successfully cleared.";
}

int ImageBuffer::getSizeOfImageBuffer() const
{
    return queueLength();
}

void ImageBuffer::setProducerFinished()
{
    {
        std::lock_guard<std::mutex> lock(imageQueueMutex);
        producerFinished = true;
    }
    notEmpty.notify_all();
}

bool ImageBuffer::isProducerFinished() const
{
    std::lock_guard<std::mutex> lock(imageQueueMutex);
    return producerFinished;
}

// Locks the non-recursive mutex itself, so do not call it while holding imageQueueMutex.
int ImageBuffer::queueLength() const
{
    std::lock_guard<std::mutex> lock(imageQueueMutex);
    return static_cast<int>(imageQueue.size());
}

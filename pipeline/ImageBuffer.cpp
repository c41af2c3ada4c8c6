#include "pipeline/ImageBuffer.h"

#include <QDebug>

ImageBuffer::ImageBuffer(int size) : bufferSize(size), freeSlots(size), usedSlots(0), producerGate(1), consumerGate(1)
{}

void ImageBuffer::addFrame(const cv::Mat& image)
{
    producerGate.acquire();
    freeSlots.acquire();
    if (image.empty()) {
        freeSlots.release();
        producerGate.release();
        return;
    }
    cv::Mat copy = image.clone();
    {
        std::lock_guard<std::mutex> lock(imageQueueMutex);
        imageQueue.push_back(std::move(copy));
    }
    producerGate.release();
    usedSlots.release();
}

cv::Mat ImageBuffer::getFrame()
{
    consumerGate.acquire();
    usedSlots.acquire();
    cv::Mat image;
    {
        std::lock_guard<std::mutex> lock(imageQueueMutex);
        if (!imageQueue.empty()) {
            image = std::move(imageQueue.front());
            imageQueue.pop_front();
        }
    }
    if (image.empty()) {
        // The finished producer's wake-up unit: leave it for the next call too.
        usedSlots.release();
        consumerGate.release();
        return image;
    }
    freeSlots.release();
    consumerGate.release();
    return image;
}

void ImageBuffer::clearBuffer()
{
    if (queueLength() == 0) {
        qDebug() << "WARNING: Could not clear image buffer: already empty.";
        return;
    }
    producerGate.acquire();
    // A consumer holds its gate while it waits on an empty queue; the producer is held at
    // its gate by us, so that wait cannot end. Nothing is left to clear then.
    while (!consumerGate.tryAcquire(1, 10)) {
        if (queueLength() == 0) {
            producerGate.release();
            qDebug() << "WARNING: Could not clear image buffer: already empty.";
            return;
        }
    }
    const int n = queueLength();
    freeSlots.release(n);
    freeSlots.acquire(bufferSize);
    usedSlots.acquire(n);
    {
        std::lock_guard<std::mutex> lock(imageQueueMutex);
        imageQueue.clear();
    }
    freeSlots.release(bufferSize);
    consumerGate.release();
    producerGate.release();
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
        if (producerFinished)
            return;
        producerFinished = true;
    }
    // One unit more than there are frames: it wakes a waiting consumer after the last one.
    usedSlots.release();
}

bool ImageBuffer::isProducerFinished() const
{
    std::lock_guard<std::mutex> lock(imageQueueMutex);
    return producerFinished;
}

int ImageBuffer::queueLength() const
{
    std::lock_guard<std::mutex> lock(imageQueueMutex);
    return static_cast<int>(imageQueue.size());
}

#pragma once

#include "pipeline/CountingSemaphore.h"

#include <opencv2/core.hpp>

#include <deque>
#include <mutex>

// The bounded first-in-first-out frame queue between the capture thread (the one producer)
// and the processing thread (the one consumer). It keeps a deep copy of every queued frame
// and never drops one: a producer waits while it is full, a consumer while it is empty.
// A third thread may clear it (see clearBuffer for when that is safe).
//
// End of stream: when the producer's loop ends on its own (the camera stopped delivering),
// it calls setProducerFinished(). The consumer still receives every queued frame in order;
// after the last one getFrame() returns an empty matrix at once instead of waiting for a
// frame that will never come, and it keeps doing so. The mark is final for this buffer.
class ImageBuffer
{
public:
    explicit ImageBuffer(int size);
    ImageBuffer(const ImageBuffer&) = delete;
    ImageBuffer& operator=(const ImageBuffer&) = delete;

    // Queues a copy of image; blocks while the queue is full. An empty image is ignored.
    void addFrame(const cv::Mat& image);
    // Removes and returns the oldest frame; blocks while the queue is empty. Returns an
    // empty matrix only after setProducerFinished() once the queue has run dry.
    cv::Mat getFrame();
    // Releases every queued frame and resets the counts. Does not wait for a consumer that
    // sits on an empty queue; waits for a producer that sits on a full one, so call it while
    // the consumer runs or after the producer has stopped.
    void clearBuffer();
    // Current queue length (a snapshot).
    int getSizeOfImageBuffer() const;

    // Called by the producer when it will add no more frames (see the class comment).
    void setProducerFinished();
    bool isProducerFinished() const;

private:
    int queueLength() const;

    const int bufferSize;
    std::deque<cv::Mat> imageQueue;
    mutable std::mutex imageQueueMutex; // guards imageQueue and producerFinished
    bool producerFinished = false;
    CountingSemaphore freeSlots;
    CountingSemaphore usedSlots; // queued frames, plus one wake-up unit once finished
    CountingSemaphore producerGate; // held for the whole of one add, and by the clearer
    CountingSemaphore consumerGate; // held for the whole of one take, and by the clearer
};

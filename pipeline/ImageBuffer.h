#pragma once

#include <opencv2/core.hpp>

#include <chrono>
#include <condition_variable>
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
    using Clock = std::chrono::steady_clock;

    explicit ImageBuffer(int size);
    ImageBuffer(const ImageBuffer&) = delete;
    ImageBuffer& operator=(const ImageBuffer&) = delete;

    // Queues a copy of image, taken at `captured`; blocks while the queue is full. An empty
    // image is ignored.
    void addFrame(const cv::Mat& image, Clock::time_point captured = Clock::now());
    // Removes and returns the oldest frame, and when asked the time it was taken; blocks while
    // the queue is empty. Returns an empty matrix only after setProducerFinished() once the
    // queue has run dry.
    cv::Mat getFrame(Clock::time_point* captured = nullptr);
    // Releases every queued frame. Waits for neither side: a producer held by a full queue
    // goes on with its frame, a consumer on an empty one goes on waiting.
    void clearBuffer();
    // Current queue length (a snapshot).
    int getSizeOfImageBuffer() const;

    // Called by the producer when it will add no more frames (see the class comment).
    void setProducerFinished();
    bool isProducerFinished() const;

private:
    int queueLength() const;

    const int bufferSize;
    mutable std::mutex imageQueueMutex; // guards imageQueue and producerFinished
    std::condition_variable notFull;
    std::condition_variable notEmpty; // also signalled when the producer finishes
    struct Frame
    {
        cv::Mat image;
        Clock::time_point captured;
    };
    std::deque<Frame> imageQueue;
    bool producerFinished = false;
};

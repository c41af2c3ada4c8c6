#pragma once

#include <QImage>
#include <QString>

#include <opencv2/core.hpp>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace cv {
class VideoWriter;
}

// Writes H.264 video into MPEG-4 files on a thread of its own, so encoding never holds up
// the live picture. Frames wait in a queue bounded by memory; when the encoder falls that far
// behind, append() waits rather than drop a frame.
//
// Encoder: OpenCV's GStreamer writer with x264 (gstreamer1.0-plugins-ugly) at the "veryfast"
// preset, constant quality 23, one thread: a 1280x1024 frame costs about 20 ms of CPU where
// OpenCV's FFmpeg writer, fixed at the "medium" preset, needs about 45-50 (bench_pipeline).
// If that pipeline cannot be built, OpenCV's FFmpeg writer with FOURCC "avc1" is tried; the
// file is H.264 in MP4 either way.
//
// open(), isOpen(), append() and close() are for one caller at a time (the processing
// thread serialises them under its settings lock). Close callbacks run on the encoder thread.
class VideoRecorder
{
public:
    explicit VideoRecorder(std::size_t maxQueuedBytes = std::size_t(128) << 20);
    // Completes every file, open ones included (their files close without a callback).
    ~VideoRecorder();
    VideoRecorder(const VideoRecorder&) = delete;
    VideoRecorder& operator=(const VideoRecorder&) = delete;

    // Starts a new file; a file still open is closed first, without a callback. False when
    // no writer could be created (nothing is open then).
    bool open(const QString& fileName, double fps, cv::Size frameSize);
    bool isOpen() const;
    // Queues a copy of frame for the open file; frames of another size are scaled to fit.
    void append(const cv::Mat& frame);
    // Queues an RGB32 picture without copying it: the image is shared until it is encoded.
    void append(const QImage& picture);
    // Ends the open file. whenClosed runs once the file is complete and closed.
    void close(std::function<void()> whenClosed = {});

    // The writer behind open(); backend receives "GStreamer x264" or "FFmpeg" on success.
    static std::unique_ptr<cv::VideoWriter> createWriter(const QString& fileName, double fps,
                                                         cv::Size frameSize,
                                                         std::string* backend = nullptr);
    // The GStreamer pipeline text that writes to fileName.
    static std::string gstreamerPipeline(const QString& fileName);

private:
    struct Job
    {
        std::shared_ptr<cv::VideoWriter> writer;
        cv::Mat frame;                   // empty for a close job, or when `picture` carries it
        QImage picture;                  // RGB32
        cv::Size size;                   // the file's frame size
        std::function<void()> whenClosed;
        bool close = false;
    };

    void enqueue(Job job);
    void encodeLoop();

    const std::size_t maxQueuedBytes;
    std::shared_ptr<cv::VideoWriter> current; // caller side
    cv::Size currentSize;

    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::deque<Job> jobs;            // guarded by queueMutex
    std::size_t queuedBytes = 0;     // guarded by queueMutex
    bool quitting = false;           // guarded by queueMutex
    std::thread encoder;             // started with the first file
};

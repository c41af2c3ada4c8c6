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
// Encoder: OpenCV's GStreamer writer with x264 (gstreamer1.0-plugins-ugly) at constant quality
// 23; the preset and threads follow the frame size (encodingFor), so large frames still record in
// real time. Frames are converted to I420 here, with OpenCV's vectorised and parallel
// conversion, and handed over as they are (capssetter), not through GStreamer's single-threaded
// videoconvert. The MP4 is fragmented, so a recording cut short by a crash or a power cut
// still plays up to about a second before the end. If that pipeline cannot be built, OpenCV's
// FFmpeg writer with FOURCC "avc1" is tried (not fragmented); the file is H.264 in MP4 either way.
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

    // How frames reach the encoder, and how hard it works, for a frame size.
    struct Encoding
    {
        bool planar = false; // frames go in as I420, converted here (GStreamer pipeline only)
        const char* preset = ""; // x264 speed preset
        int threads = 1;
    };
    static Encoding encodingFor(cv::Size frameSize);

    // The writer behind open(); backend receives "GStreamer x264 PRESET" or "FFmpeg" on success.
    // `encoding` tells how to feed it; write frames with writeFrame().
    static std::unique_ptr<cv::VideoWriter> createWriter(const QString& fileName, double fps, cv::Size frameSize,
                                                         std::string* backend = nullptr, Encoding* encoding = nullptr);
    // Writes a BGR or BGRA frame of the writer's frame size the way `encoding` says; `scratch`
    // holds the conversion and is reused from frame to frame.
    static void writeFrame(cv::VideoWriter& writer, const Encoding& encoding, const cv::Mat& frame, cv::Mat& scratch);
    // The GStreamer pipeline text that writes to fileName.
    static std::string gstreamerPipeline(const QString& fileName, cv::Size frameSize = cv::Size());

private:
    struct Job
    {
        std::shared_ptr<cv::VideoWriter> writer;
        Encoding encoding;
        cv::Mat frame; // empty for a close job, or when `picture` carries it
        QImage picture; // RGB32
        cv::Size size; // the file's frame size
        std::function<void()> whenClosed;
        bool close = false;
    };

    void enqueue(Job job);
    void encodeLoop();

    const std::size_t maxQueuedBytes;
    std::shared_ptr<cv::VideoWriter> current; // caller side
    cv::Size currentSize;
    Encoding currentEncoding;

    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::deque<Job> jobs; // guarded by queueMutex
    std::size_t queuedBytes = 0; // guarded by queueMutex
    bool quitting = false; // guarded by queueMutex
    std::thread encoder; // started with the first file
    cv::Mat scratch; // encoder thread only
};

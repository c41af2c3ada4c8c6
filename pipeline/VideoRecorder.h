#pragma once

#include <QImage>
#include <QString>

#include <opencv2/core.hpp>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Writes H.264 video into MPEG-4 files on a thread of its own, so encoding never holds up
// the live picture.
//
// Time: every frame carries its capture time from the monotonic clock. A file's time starts
// at the moment given to open() and ends at the one given to close(); each frame is shown from
// its capture time until the next frame's, so a camera that slows down (dim light, a busy
// machine, 8 MP) gives a file that slows down with it and still lasts as long as the recording.
// The first frame is shown from the start; a frame captured no later than the one before it
// replaces that one while it still waits, and is dropped otherwise.
//
// Falling behind: frames wait in a queue bounded by memory. When it is full the newest frame
// still goes in and a waiting one makes room: the one whose neighbours are closest in time,
// so what is left stays evenly spaced. append() never waits for the encoder.
//
// Encoder: GStreamer, appsrc with explicit times → x264 at constant quality 23 → fragmented
// MP4. Frames are converted to I420 here; a frame with an odd width or height is padded with a
// copy of its last column or row, since H.264 in 4:2:0 needs even sizes (and MP4 at least 16). A recording cut short
// by a crash or a power cut still plays up to its last fragment (a quarter of a second). The
// encoder runs at a lower priority than the live picture.
//
// Failure: when the file cannot be written or encoded, whenEnded says why; the file is cut back
// to its last complete fragment, or removed when no frame reached it. Nothing more is encoded
// for it, and isOpen() is false from then on.
//
// open(), isOpen(), append(), close() and progress() are for one caller at a time (the
// processing thread serialises them under its settings lock). whenEnded runs on the encoder
// thread.
class VideoRecorder
{
public:
    using Clock = std::chrono::steady_clock;

    // How a file ended.
    struct Outcome
    {
        QString fileName;
        int frames = 0; // frames in the file
        bool complete = false; // every frame it was given is in it and the file is finished
        bool removed = false; // no frame reached it: the file is gone
        QString error; // why it is not complete; empty when it is
    };
    using EndHandler = std::function<void(const Outcome&)>;

    // The open file so far.
    struct Progress
    {
        int written = 0; // frames handed to the encoder
        int dropped = 0; // frames left out because the encoder fell behind
        double fps = 0; // frames per second of file time over the last two seconds; 0 before two frames
    };

    explicit VideoRecorder(std::size_t maxQueuedBytes = std::size_t(128) << 20);
    // Completes every file, open ones included (ended at the time of destruction).
    ~VideoRecorder();
    VideoRecorder(const VideoRecorder&) = delete;
    VideoRecorder& operator=(const VideoRecorder&) = delete;

    struct File; // a file being written; shared by the caller side and the encoder

    // Starts a new file of frameSize frames whose time begins at `start`; a file still open is
    // closed first, at that moment. False, with the reason in `error`, when it cannot be
    // started; whenEnded then never runs. Otherwise whenEnded runs exactly once, when the file
    // has ended.
    bool open(const QString& fileName, cv::Size frameSize, Clock::time_point start, EndHandler whenEnded = {},
              QString* error = nullptr);
    // open() in two steps: prepare() sets the encoder up (the slow part, some hundred ms the first
    // time), from any thread and without holding the caller's lock; begin() makes the file the
    // open one.
    static std::shared_ptr<File> prepare(const QString& fileName, cv::Size frameSize, Clock::time_point start,
                                         EndHandler whenEnded = {}, QString* error = nullptr);
    void begin(std::shared_ptr<File> file);
    bool isOpen() const;
    // The most frame memory the queue holds before frames are dropped.
    std::size_t queueLimit() const { return maxQueuedBytes; }
    // Queues a copy of frame for the open file; frames of another size are scaled to fit.
    void append(const cv::Mat& frame, Clock::time_point captured);
    // Queues an RGB32 picture without copying it: the image is shared until it is encoded.
    void append(const QImage& picture, Clock::time_point captured);
    // Whether the open file has been given a frame yet.
    bool hasFrames() const;
    // Ends the open file at `end`.
    void close(Clock::time_point end);
    Progress progress() const;

    // How hard x264 works for frames of frameSize: its speed preset, on kEncoderThreads threads.
    static const char* presetFor(cv::Size frameSize);
    static constexpr int kEncoderThreads = 2;
    // The size frames of frameSize are encoded at: odd widths and heights padded by one, and
    // anything below 16 padded to 16.
    static cv::Size encodedSize(cv::Size frameSize);
    // Which of the waiting frames to drop for a new one: the index in `waiting` (times in
    // order, ns) of the frame whose neighbours are closest in time, the newest never; the frame
    // before the first is the last one encoded (`lastEncoded`, or -1 for none). -1 when there
    // is no frame to drop.
    static int frameToDrop(const std::vector<std::int64_t>& waiting, std::int64_t lastEncoded);

private:
    struct Job
    {
        std::shared_ptr<File> file;
        cv::Mat frame; // empty for a close job, or when `picture` carries it
        QImage picture; // RGB32
        std::int64_t time_ns = 0; // frames: file time; close: the file's end
        bool close = false;
        std::size_t bytes() const;
    };

    void enqueue(Job job);
    // Makes room for `bytes` more by dropping waiting frames of `file` (queueMutex held).
    void makeRoom(const std::shared_ptr<File>& file, std::size_t bytes);
    void encodeLoop();
    void encodeFrame(Job& job);
    void finish(File& file, std::int64_t end_ns);

    const std::size_t maxQueuedBytes;
    std::shared_ptr<File> current; // caller side

    mutable std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::deque<Job> jobs; // guarded by queueMutex
    std::size_t queuedBytes = 0; // guarded by queueMutex
    bool quitting = false; // guarded by queueMutex
    std::thread encoder; // started with the first file
    cv::Mat scratch; // encoder thread only
};

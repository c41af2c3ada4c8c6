#pragma once

#include "pipeline/FrameRecords.h"
#include "pipeline/ScreenFrames.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QThread>

#include <opencv2/core.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class ImageBuffer;
class VideoRecorder;

// Takes frames from the image buffer, applies the switched-on operations and the date/time
// stamp, emits each result as a QImage and appends it to an open recording; measures its own
// frame rate, which becomes the frame rate of new recordings.
//
// A frame costs one conversion into the screen's format, written straight into a reused buffer;
// the work image is filled only when an operation or a region needs it. The recorder gets the
// same image, not a copy. While the screen's size is known and smaller than the frame, a copy
// scaled to fit it is made here too, so the GUI thread only copies pixels instead of scaling
// them (which costs it ten times more).
//
// The object lives on the GUI thread, so its slots run there; run() runs on the processing
// thread. The slots share their state with the loop under settingsMutex only.
//
// captureStatus(name, status):
//   1  CaptureStarted:    startAvi opened name (emitted on the GUI thread, from startAvi);
//   0  CaptureClosed:     the file name is complete and closed (emitted on the recorder's
//                         thread, after stopAvi and the first frame taken after the stop);
//  -1  CaptureFailed:     name could not be created, or failed before any frame reached it;
//                         there is no file (GUI thread from startAvi, else the recorder's);
//  -2  CaptureIncomplete: the encoder or the disk failed part-way; name is kept up to its last
//                         complete fragment (recorder's thread).
// A -1 or -2 follows captureError(name, reason). Every file gets exactly one of 0, -1 and -2,
// also one replaced by another startAvi (it may then arrive after the new file's 1). When the
// camera is lost, an open recording is completed with the frames that arrived and reported with 0.
//
// A recording's time runs from the moment given to startAvi to the one given to stopAvi (when
// the user asked, not when the request got here); each frame goes in at its capture time, so a
// frame captured after the stop is left out unless the file has no other.
class ProcessingThread : public QThread
{
    Q_OBJECT

public:
    enum CaptureStatus { CaptureIncomplete = -2, CaptureFailed = -1, CaptureClosed = 0, CaptureStarted = 1 };
    using Clock = std::chrono::steady_clock;
    // Clock times as they travel in signals: nanoseconds since the clock's epoch.
    static qint64 ticks(Clock::time_point time);
    // 0, or a time still to come, is now.
    static Clock::time_point timeOf(qint64 ticks);

    ProcessingThread(ImageBuffer* buffer, int width, int height);
    // The thread must have finished. An open recording is completed (no status).
    ~ProcessingThread() override;

    // Ends the loop at its next check; also releases a loop whose camera was lost.
    void stopProcessingThread();

    // One pass of the loop on frame, taken at `captured` (size check, region, operations, stamp,
    // conversion, newFrame, recording), without the frame-rate sample. run() calls it;
    // benchmarks call it while the thread is not running.
    void processFrame(const cv::Mat& frame, Clock::time_point captured = Clock::now());
    // Adds one pass time to the 16-sample frame-rate window (loop thread only, or while the
    // thread is not running).
    void updateFPS(int timeElapsed);
    // The last block mean of the frame-rate window, frames per second; 0 before the first.
    int getAvgFPS() const;

    // The newest frame the screen has not taken yet (null when none): when the screen is slower
    // than the camera, the frames in between are skipped, never queued. Any thread.
    // shown, when given, receives the copy scaled to the screen (null when there is none).
    QImage takeLatestFrame(QImage* shown = nullptr);
    // The size in device pixels of the area frames are shown in; empty for none. Any thread.
    void setScreenSize(QSize size);
    // Frames per second going into the open recording lately; 0 when none is open. Any thread.
    double recordingRate() const { return recordingFps; }
    // The size a frame of frameSize is scaled to for that area: kept proportions, never larger.
    static QSize fittedSize(QSize frameSize, QSize screenSize);
    // Frame-sized buffers allocated so far (for the benchmark: none per frame once running).
    std::size_t screenBuffersAllocated() const
    {
        return screenFrames.buffersAllocated() + scaledFrames.buffersAllocated();
    }

public slots:
    void updateProcessingFlags(ProcessingFlags flags);
    void updateProcessingSettings(ProcessingSettings settings);
    void updateTaskData(TaskData taskData);
    // `at`: when the recording was asked to start or stop, in clock ticks (0: now).
    void startAvi(QString fname, qint64 at = 0);
    void stopAvi(qint64 at = 0);

signals:
    void newFrame(const QImage& frame);
    // A frame is waiting in takeLatestFrame(); emitted once until it is taken.
    void frameReady();
    void captureStatus(const QString& fileName, int status);
    // Why fileName failed; its status -1 or -2 follows.
    void captureError(const QString& fileName, const QString& reason);
    // The camera stopped delivering (unplugged); an open recording has been sent to be
    // completed. Emitted once, on the processing thread.
    void cameraLost();

protected:
    void run() override;

private:
    void startVideoCapture(const QString& fileName, Clock::time_point start);
    void applyOperations(cv::Mat& region);
    void stampDateTime(cv::Mat& picture) const; // settingsMutex held
    void waitForStopRequest();
    void closeRecording();
    void closeVideoWriter(Clock::time_point end); // settingsMutex held

    ImageBuffer* imageBuffer; // not owned

    // Held by run() while it runs. The destructor takes it, which orders everything the
    // loop did before the destruction in a way ThreadSanitizer can follow (QThread::wait
    // synchronises through futexes it cannot see).
    std::mutex runMutex;
    std::mutex stopMutex;
    std::condition_variable stopRequested;
    bool stopped = false; // guarded by stopMutex

    ScreenFramePool screenFrames; // take() on the loop thread (or a benchmark's)
    std::thread spareFrames; // makes screen frames ready as a recording starts; GUI thread
    ScreenFramePool scaledFrames; // likewise
    std::atomic<int> screenWidth{0};
    std::atomic<int> screenHeight{0};
    std::mutex latestMutex;
    QImage latest; // guarded by latestMutex
    QImage latestShown; // guarded by latestMutex
    bool announced = false; // guarded by latestMutex

    // Loop thread only.
    QElapsedTimer loopTimer;
    int processingTime = 0;
    QList<int> fpsSamples;
    int fpsSum = 0;
    int sampleCount = 0;
    std::atomic<int> avgFPS{0}; // read by startAvi on the GUI thread
    std::atomic<double> recordingFps{0};

    // Guarded by settingsMutex (the loop holds it for a whole frame's pass).
    std::mutex settingsMutex;
    int frameWidth;
    int frameHeight;
    cv::Mat workImage; // whole frame; processing touches workImage(currentRegion)
    cv::Rect fullFrameRegion;
    cv::Rect currentRegion;
    bool smoothOn = false;
    bool dilateOn = false;
    bool erodeOn = false;
    bool flipOn = false;
    bool dateTimeOn = false;
    ProcessingSettings settings;
    bool setROIFlag = false;
    bool resetROIFlag = false;
    cv::Rect selectionBox;
    QString recordingFileName;
    bool recording = false;
    Clock::time_point recordingEnd; // set by stopAvi
    std::unique_ptr<VideoRecorder> videoWriter; // open while a file is written
};

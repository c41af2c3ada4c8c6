// Prints the camera pipeline's figures; nothing passes or fails.
//   1. per-frame cost of the processing pass and of the buffer's add+take, beside one memcpy
//   2. H.264 recording throughput and CPU per frame, the shipped recorder beside OpenCV's FFmpeg writer
//   3. longest gap between live frames while a recording runs and stops
#include "BenchClock.h"
#include "BenchRecording.h"
#include "pipeline/Controller.h"
#include "pipeline/CaptureThread.h"
#include "FrameProbe.h"
#include "pipeline/ImageBuffer.h"
#include "pipeline/ProcessingThread.h"
#include "SyntheticCamera.h"
#include "pipeline/VideoRecorder.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <opencv2/videoio.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

namespace {
using BenchClock::Clock;
using BenchClock::cpuSeconds;
using BenchClock::seconds;
using BenchRecording::longestGap;

// Mean time of one call, in microseconds, over enough calls to fill about half a second.
template <typename F> double microsPerCall(F call)
{
    // Runs once untimed, so that first-use work such as allocating buffers stays out of the mean.
    call(); // warm-up
    int calls = 0;
    const auto start = Clock::now();
    // The body runs before the time is tested, so `calls` is at least 1 and the division below is
    // defined. A call that takes longer than half a second is measured once.
    do {
        call();
        ++calls;
    } while (seconds(start, Clock::now()) < 0.5);
    // Seconds are turned into microseconds and shared out: 0.5 s over 1000 calls gives 500.
    return seconds(start, Clock::now()) * 1e6 / calls;
}

// The memcpy time for each frame size is the yardstick: both ratio columns divide by it, which
// makes rows of different sizes comparable.
void processingAndBuffer()
{
    std::printf("\n## Per-frame cost beside one memcpy of the frame\n\n");
    std::printf("| size | memcpy (us) | processing pass (us) | ratio | buffer add+take (us) | ratio |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    for (const cv::Size size : {cv::Size(640, 480), cv::Size(1280, 1024), cv::Size(3264, 2448)}) {
        const cv::Mat frame = SyntheticDevice::makeFrame(size, 1);
        // The memcpy below reads this many bytes in one stretch, which needs a frame whose rows
        // lie in memory without gaps.
        const size_t bytes = frame.total() * frame.elemSize();
        std::vector<unsigned char> target(bytes);
        const double copy = microsPerCall([&] { std::memcpy(target.data(), frame.data, bytes); });

        // The real pass (copy into the work image, date/time stamp, conversion to QImage,
        // emission) on a processing thread that is not running.
        ImageBuffer buffer(5);
        ProcessingThread processing(&buffer, size.width, size.height);
        ProcessingFlags flags;
        flags.dateTimeOn = true;
        processing.updateProcessingFlags(flags);
        const double pass = microsPerCall([&] { processing.processFrame(frame); });
        // Each add is paired with a take on this same thread, so frames do not pile up in the
        // buffer while the loop runs.
        const double queue = microsPerCall([&] {
            buffer.addFrame(frame);
            buffer.getFrame();
        });
        std::printf("| %dx%d | %.0f | %.0f | %.1f | %.0f | %.1f |\n", size.width, size.height, copy, pass, pass / copy,
                    queue, queue / copy);
    }
}

// Results of one run through OpenCV's writer. When `opened` is false the other figures stay zero
// and mean nothing.
struct EncodeFigures
{
    bool opened = false;
    double fps = 0;
    double cpuMsPerFrame = 0;
    double longestWriteMs = 0;
    double releaseMs = 0;
};

// Expects a writer the caller has already tried to open, and at least one frame, because the
// totals are divided by the frame count. The writer is released on return and cannot take more
// frames.
EncodeFigures encode(cv::VideoWriter& writer, const std::vector<cv::Mat>& frames)
{
    EncodeFigures f;
    f.opened = writer.isOpened();
    if (!f.opened)
        return f;
    const double cpu0 = cpuSeconds();
    const auto start = Clock::now();
    for (const cv::Mat& frame : frames) {
        const auto before = Clock::now();
        writer.write(frame);
        f.longestWriteMs = std::max(f.longestWriteMs, seconds(before, Clock::now()) * 1e3);
    }
    // An encoder may hold frames back until it is closed, so the release is timed separately and
    // also counted in the total. 150 frames written in 2.0 s with a 0.5 s release give 60
    // frames/s, not 75.
    const auto releaseStart = Clock::now();
    writer.release();
    const auto end = Clock::now();
    f.releaseMs = seconds(releaseStart, end) * 1e3;
    f.fps = double(frames.size()) / seconds(start, end);
    f.cpuMsPerFrame = (cpuSeconds() - cpu0) * 1e3 / double(frames.size());
    return f;
}

// Feeds the same pictures to both encoders, as QImages to the recorder and as cv::Mat to OpenCV,
// so that differences between the rows come from the writers and not from the content.
void recordingThroughput(const QTemporaryDir& dir)
{
    std::printf(
        "\n## H.264 recording, textured frames (2 cores; 30 fps needs 30 frames/s and under 33 ms CPU per frame)\n"
        "## shipped: VideoRecorder's open / append / close with RGB32 frames stamped 1/30 s apart, appended as fast "
        "as\n"
        "## it encodes them (at most 4 waiting, so none is dropped); frames/s = frames in the file per wall second "
        "from\n"
        "## the first append until the file has ended; write = one append() call; release = close() until the file\n"
        "## has ended. OpenCV: write() per frame, then release().\n\n");
    std::printf("| size | writer | frames/s | CPU ms/frame | longest write (ms) | release (ms) |\n");
    std::printf("|---|---|---:|---:|---:|---:|\n");
    for (const cv::Size size : {cv::Size(640, 480), cv::Size(1280, 1024)}) {
        std::vector<cv::Mat> frames;
        std::vector<QImage> pictures;
        // All frames are built before any timing starts and stay in memory together. The larger
        // size gets fewer of them, since 90 frames of 1280x1024 at three bytes per pixel already
        // take about 354 MB, before the QImage copies.
        const int count = size.width > 640 ? 90 : 150;
        // Seeding with the area, 307200 for 640x480, repeats the same noise on every run of the
        // benchmark.
        cv::RNG rng(size.area());
        for (int i = 1; i <= count; ++i) {
            // A drifting texture plus fresh sensor-like noise in every frame.
            cv::Mat frame = SyntheticDevice::makeFrame(size, i);
            cv::Mat noise(size, CV_8UC3);
            // The upper bound is exclusive, so the noise adds 0 to 7 per channel. The addition
            // saturates: a value near 255 stops there and does not wrap round to black.
            rng.fill(noise, cv::RNG::UNIFORM, 0, 8);
            frame += noise;
            // Copying a cv::Mat shares its pixels, so `frame` must not be drawn on after this
            // point.
            frames.push_back(frame);
            pictures.push_back(BenchRecording::picture(frame));
        }

        const QString shipped = dir.filePath(QStringLiteral("shipped-%1.mp4").arg(size.width));
        const BenchRecording::Run a = BenchRecording::record(shipped, pictures, count);
        const std::string name = std::string("shipped: VideoRecorder, x264 ") + BenchRecording::recorderPreset(size)
                                 + " CRF 23" + (a.dropped > 0 ? ", " + std::to_string(a.dropped) + " dropped" : "");
        // A recording can open and still fail later, so a row gets figures only if it opened and
        // reported no error.
        if (a.opened && a.error.isEmpty())
            std::printf("| %dx%d | %s | %.1f | %.1f | %.2f | %.0f |\n", size.width, size.height, name.c_str(), a.fps,
                        a.cpuMsPerFrame, a.longestAppendMs, a.finishMs);
        else
            std::printf("| %dx%d | %s | failed: %s | | | |\n", size.width, size.height, name.c_str(),
                        a.error.toUtf8().constData());

        // Naming the FFmpeg backend keeps OpenCV from choosing another one. The file is opened
        // here in the constructor, outside the time that encode() measures, and a failure to open
        // shows up there through isOpened().
        cv::VideoWriter ffmpeg(
            QFile::encodeName(dir.filePath(QStringLiteral("ffmpeg-%1.mp4").arg(size.width))).toStdString(),
            cv::CAP_FFMPEG, cv::VideoWriter::fourcc('a', 'v', 'c', '1'), 30.0, size, true);
        const EncodeFigures b = encode(ffmpeg, frames);
        if (b.opened)
            std::printf("| %dx%d | OpenCV FFmpeg default (avc1) | %.1f | %.1f | %.0f | %.0f |\n", size.width,
                        size.height, b.fps, b.cpuMsPerFrame, b.longestWriteMs, b.releaseMs);
        else
            std::printf("| %dx%d | OpenCV FFmpeg default (avc1) | could not open | | | |\n", size.width, size.height);
    }
}

// Measures one table row in stages: 1.5 s of plain live view, 5 s of recording, the stop until the
// file is closed, and one more second of live view. The times noted between the stages cut the
// list of frame arrivals into the three stretches whose longest gaps are printed.
void liveRow(const QTemporaryDir& dir, cv::Size size, QThread::Priority priority)
{
    SyntheticDevice::Options options;
    options.sizes = {size};
    auto camera = std::make_shared<SyntheticDevice>(options);
    Controller controller(SyntheticCameraFactory(camera), 0, 5, size.width, size.height, 0, 0);
    // Attached before either thread starts, so the arrivals are recorded from the first frame on.
    FrameProbe probe(controller.processingThread, false);
    controller.captureThread->start(priority);
    controller.processingThread->start();

    // The name holds only the width, so rows with the same size and another priority share a path.
    // That works because each row reads its file back before it returns.
    const QString path = dir.filePath(QStringLiteral("live-%1.mp4").arg(size.width));
    // Stage boundaries are taken from the probe's own arrival times, so they are on the same clock
    // as the list that longestGap() searches. Before any frame has arrived the boundary is 0.
    auto lastArrival = [&] {
        const QVector<qint64> a = probe.arrivalsMs();
        return a.isEmpty() ? qint64(0) : a.last();
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const int framesAtStart = probe.frameCount();
    const qint64 startAt = lastArrival();
    const double cpuAtStart = cpuSeconds();
    controller.processingThread->startAvi(path);
    std::this_thread::sleep_for(std::chrono::seconds(5));
    // CPU seconds divided by the 5 s of recording: 7.5 s of CPU time would be 1.5 cores.
    const double coresWhileRecording = (cpuSeconds() - cpuAtStart) / 5.0;
    const int framesAtStop = probe.frameCount();
    const qint64 stopAt = lastArrival();
    controller.processingThread->stopAvi();
    probe.waitForStatus(2, 30000);
    const qint64 closedAt = lastArrival();
    // Supplies the arrivals for the extra 1000 ms that the third gap column looks at.
    std::this_thread::sleep_for(std::chrono::seconds(1));

    // Both threads are stopped before the buffer between them is cleared, and they are deleted
    // last.
    controller.stopProcessingThread();
    controller.stopCaptureThread();
    controller.clearImageBuffer();
    controller.deleteProcessingThread();
    controller.deleteCaptureThread();

    cv::VideoCapture video(QFile::encodeName(path).toStdString(), cv::CAP_FFMPEG);
    int inFile = 0;
    cv::Mat picture;
    // Counts the frames by decoding them, not by trusting the number in the file's header. A file
    // that cannot be opened ends the loop at once and gives 0.
    while (video.read(picture))
        ++inFile;
    // Read again after the threads are gone, so the list is final.
    const QVector<qint64> arrivals = probe.arrivalsMs();
    // The span is held to at least 1 ms, so a run in which no frame arrived does not divide by
    // zero. 150 frames over 5000 ms print as 30.0.
    std::printf("| %dx%d, %s | %lld | %lld | %lld | %.1f | %.0f | %d | %.2f |\n", size.width, size.height,
                priority == QThread::IdlePriority ? "idle" : "normal", longestGap(arrivals, 0, startAt),
                longestGap(arrivals, startAt, stopAt), longestGap(arrivals, stopAt, closedAt + 1000),
                (framesAtStop - framesAtStart) * 1000.0 / double(std::max<qint64>(1, stopAt - startAt)),
                video.get(cv::CAP_PROP_FPS), inFile, coresWhileRecording);
}

void liveGaps(const QTemporaryDir& dir)
{
    // The main window starts capture at idle priority, which on Linux is SCHED_IDLE: it runs only
    // on an otherwise idle core, so other programs' load shows in the first rows.
    std::printf("\n## Live view while recording (synthetic camera at 30 fps, whole pipeline;\n"
                "## gaps between frames as the processing thread emits them)\n\n");
    std::printf(
        "| size, capture priority | longest gap before (ms) | while recording (ms) | stop until file closed, +1 s (ms) "
        "| live frames/s while recording | fps OpenCV reads from the file | frames in file | CPU cores used while "
        "recording |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
    // Priority is the outer loop, which puts both idle rows first, and each row builds its own
    // controller and camera.
    for (const QThread::Priority priority : {QThread::IdlePriority, QThread::NormalPriority}) {
        for (const cv::Size size : {cv::Size(640, 480), cv::Size(1280, 1024)})
            liveRow(dir, size, priority);
    }
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Discards Qt's log messages so that they do not mix with the printed tables.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QTemporaryDir dir;
    std::printf("# Camera pipeline benchmark\n");
    processingAndBuffer();
    recordingThroughput(dir);
    liveGaps(dir);
    return 0;
}

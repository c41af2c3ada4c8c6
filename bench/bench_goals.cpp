// The live pipeline's figures beside their goals and anchors, in one table; nothing passes or fails.
//   processing pass per frame beside one memcpy of the frame, and what it allocates;
//   painting a frame through the real live view (FrameLabel), offscreen;
//   emit-to-painted latency with the whole pipeline running;
//   H.264 recording speed and quality, beside the ffmpeg command line (libx264) on the same frames;
//   the live view's longest gap and the frames kept while the whole pipeline records;
//   a recording's duration beside the wall time while the camera slows down, quiet and busy;
//   the real window: start-up with a 5,000-entry library, idle polling, the photo command at 8 MP.
// Runs with HOME and the XDG folders in a temporary folder, so no user file is read or written.
#include "BenchClock.h"
#include "BenchRecording.h"
#include "pipeline/Controller.h"
#include "pipeline/CaptureThread.h"
#include "mainwindow/FrameLabel.h"
#include "FrameProbe.h"
#include "pipeline/ImageBuffer.h"
#include "mainwindow/MainWindow.h"
#include "library/PhotoCatalog.h"
#include "app/StartUp.h"
#include "library/ThumbnailCache.h"
#include "pipeline/ProcessingThread.h"
#include "SyntheticCamera.h"
#include "VideoFacts.h"
#include "pipeline/VideoRecorder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

// Every allocation of the process is counted, so the steady state shows what a frame costs.
static std::atomic<long long> allocatedBytes{0};
static std::atomic<long long> allocations{0};

// Replaces the global operator new, so every plain new in the process, on any thread, is counted.
// The total is of bytes requested and never goes down on delete; memory taken with malloc directly
// does not pass here. malloc may return null for size 0, which new must not, so 0 asks for 1 byte.
void* operator new(std::size_t size)
{
    allocatedBytes += static_cast<long long>(size);
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Forwards to the plain form, which does the counting; adding here too would count each array
// twice.
void* operator new[](std::size_t size)
{
    return operator new(size);
}
// operator new above takes its memory from malloc, so every delete form must give it back with
// free.
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
// C++14 and later may call the sized forms instead. free needs no size, so it is ignored.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {
using BenchClock::Clock;
using BenchClock::cpuSeconds;
using BenchClock::seconds;

// One line of the goals table. main prints the texts into a Markdown table as they are, so a '|'
// inside one would split its cell.
struct Row
{
    std::string figure;
    std::string goal;
    std::string measured;
    std::string anchor;
};
// The sections append here and main prints after the last one has run, so printing never falls
// into a measurement.
std::vector<Row> rows;
std::string tables; // sections whose figures need a table of their own

// The pattern may hold up to three conversions, all for double; an integer one such as %d would be
// undefined behaviour, which is why callers append counts with std::to_string. Arguments the
// pattern does not use are ignored, and text beyond 255 characters is cut off.
std::string format(const char* pattern, double a, double b = 0, double c = 0)
{
    char text[256];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// Median time of one call in microseconds, over about half a second of calls.
template <typename F> double medianMicros(F call)
{
    // One untimed call first, so that first-use costs stay out of the samples.
    call();
    std::vector<double> times;
    const auto start = Clock::now();
    // At least five samples are taken however slow the call is: at 200 ms each, half a second
    // would give only three.
    do {
        const auto before = Clock::now();
        call();
        times.push_back(seconds(before, Clock::now()) * 1e6);
    } while (seconds(start, Clock::now()) < 0.5 || times.size() < 5);
    // Only the middle element has to be in place, so no full sort is needed. With an even count
    // this is the upper of the two middle values: of 6 samples, index 3, the fourth smallest.
    std::nth_element(times.begin(), times.begin() + long(times.size() / 2), times.end());
    return times[times.size() / 2];
}

// Nearest-rank percentile, p from 0 to 1. For 200 values and p = 0.99 the index is int(0.99 * 199
// + 0.5) = 197, the 198th smallest; p = 1 gives the maximum. The values come by copy, so the
// caller's keep their order. Without values the result is 0, which then shows in the table like a
// measured figure.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

// Besides the table, the ffmpeg command line uses this text for its -s option, so it must stay
// width, 'x', height.
std::string sizeText(cv::Size size)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// Calls processFrame directly on this thread; the ProcessingThread is never started, so neither
// queueing nor thread switches enter the figure. Each variant gets a fresh object, so no flag,
// region or screen size carries over to the next.
void processingPass()
{
    for (const cv::Size size : {cv::Size(1280, 1024), cv::Size(3264, 2448)}) {
        const cv::Mat frame = SyntheticDevice::makeFrame(size, 1);
        const size_t bytes = frame.total() * frame.elemSize();
        // The vector fills itself with zeros, so its memory has been touched before the memcpy is
        // timed.
        std::vector<unsigned char> target(bytes);
        const double copy = medianMicros([&] { std::memcpy(target.data(), frame.data, bytes); });
        struct Variant
        {
            const char* name;
            bool dateTime;
            bool region;
            bool screen; // a 1280x960 live view wants a scaled copy too
        };
        for (const Variant v : {Variant{"plain", false, false, false}, Variant{"date/time", true, false, false},
                                Variant{"region", false, true, false}, Variant{"region + date/time", true, true, false},
                                Variant{"plain + copy scaled for a 1280x960 view", false, false, true}}) {
            ImageBuffer buffer(5);
            ProcessingThread processing(&buffer, size.width, size.height);
            if (v.screen)
                processing.setScreenSize(QSize(1280, 960));
            ProcessingFlags flags;
            flags.dateTimeOn = v.dateTime;
            processing.updateProcessingFlags(flags);
            // The region is the middle of the frame, half as wide and half as high: for 1280x1024
            // a 640x512 box at (320, 256), a quarter of the pixels. One pass runs right after the
            // hand-over, ahead of the timing.
            if (v.region) {
                TaskData task;
                task.setROIFlag = true;
                task.selectionBox = QRect(size.width / 4, size.height / 4, size.width / 2, size.height / 2);
                processing.updateTaskData(task);
                processing.processFrame(frame);
            }
            // The screen takes each frame, as the live view does.
            QImage shown;
            QImage scaled;
            // shown and scaled live outside the call, so the last frame stays held while the next
            // one is processed. As locals they would be let go at the end of each pass, and the
            // allocation figures would describe a different use.
            auto pass = [&] {
                processing.processFrame(frame);
                shown = processing.takeLatestFrame(&scaled);
            };
            const double micros = medianMicros(pass);
            // The counters are read only after medianMicros has finished, because its own vector
            // of times grows through operator new as well.
            for (int i = 0; i < 10; ++i)
                pass();
            const long long bytesBefore = allocatedBytes;
            const std::size_t buffersBefore = processing.screenBuffersAllocated();
            constexpr int frames = 50;
            for (int i = 0; i < frames; ++i)
                pass();
            // An average over the 50 passes: a single request of 5,000 bytes among them shows as
            // 100 bytes per frame. The count of frame buffers in the row below is not divided; it
            // is the total for the 50 passes.
            const double perFrame = double(allocatedBytes - bytesBefore) / frames;
            rows.push_back({"processing pass, " + sizeText(size) + ", " + v.name, "<= 2.0x memcpy",
                            format("%.2fx (%.0f us); %.0f bytes/frame allocated, ", micros / copy, micros, perFrame)
                                + std::to_string(processing.screenBuffersAllocated() - buffersBefore)
                                + " frame buffers",
                            format("memcpy %.0f us", copy)});
        }
    }
}

// Times the label twice: with repaint, which goes through the window, and with render into an
// image. The label is a child of the window that the sections share, so it is deleted at the end
// to leave the window empty for the next one.
void painting(QWidget& window)
{
    auto* label = new FrameLabel(&window);
    label->showCrossing = true;
    label->setGeometry(0, 0, 1280, 960);
    window.resize(1280, 960);
    window.show();
    // Lets the window handle its show and resize events now, so they do not fall into the first
    // timed repaint.
    QApplication::processEvents();
    for (const cv::Size size : {cv::Size(1280, 1024), cv::Size(3264, 2448)}) {
        ImageBuffer buffer(5);
        ProcessingThread processing(&buffer, size.width, size.height);
        processing.setScreenSize(label->screenSize());
        // The frames are processed before any timing starts, so only painting is measured. Four
        // different ones are used in turn, so each setFrame brings a picture other than the one
        // before.
        std::vector<std::pair<QImage, QImage>> frames;
        for (int n = 1; n <= 4; ++n) {
            processing.processFrame(SyntheticDevice::makeFrame(size, n));
            QImage scaled;
            const QImage frame = processing.takeLatestFrame(&scaled);
            frames.emplace_back(frame, scaled);
        }
        // As the program paints, with the copy the processing thread scaled; then the frame
        // alone, scaled while painting, for comparison.
        for (const bool withCopy : {true, false}) {
            std::vector<double> times;
            const double cpu0 = cpuSeconds();
            for (int i = 0; i < 200; ++i) {
                const auto& [frame, scaled] = frames[size_t(i) % frames.size()];
                const auto before = Clock::now();
                label->setFrame(frame, withCopy ? scaled : QImage());
                // repaint paints before it returns, so the clock read after it covers the work;
                // update would only schedule a paint for later.
                label->repaint();
                times.push_back(seconds(before, Clock::now()) * 1e3);
            }
            // A mean over the 200 rounds, whereas the times beside it are medians: 0.3 s of CPU
            // time in total gives 1.5 ms.
            const double cpuMs = (cpuSeconds() - cpu0) * 1e3 / 200;
            // The paint alone, without the offscreen platform copying the window to its screen
            // image (on X11 the server does that copy, from shared memory).
            QImage target(label->size(), QImage::Format_RGB32);
            std::vector<double> paintOnly;
            for (int i = 0; i < 200; ++i) {
                const auto& [frame, scaled] = frames[size_t(i) % frames.size()];
                label->setFrame(frame, withCopy ? scaled : QImage());
                // Here the clock starts after setFrame, unlike in the loop above, so handing over
                // the frame is left out.
                const auto before = Clock::now();
                label->render(&target);
                paintOnly.push_back(seconds(before, Clock::now()) * 1e3);
            }
            const bool large = size.width > 2000;
            rows.push_back({"paint one frame into the 1280x960 live view, " + sizeText(size)
                                + (withCopy ? "" : " (frame scaled while painting)"),
                            withCopy ? (large ? "<= 2 ms" : "<= 1 ms") : "",
                            format("paint alone: median %.2f ms; repaint with the flush: median %.2f ms, p99 %.2f ms",
                                   percentile(paintOnly, 0.5), percentile(times, 0.5), percentile(times, 0.99))
                                + format(", CPU %.2f ms", cpuMs),
                            ""});
        }
    }
    delete label;
}

// The whole pipeline at 30 fps into the live view: time from the processing thread's emit to
// the end of the paint, and the frames skipped because the screen was busy.
void latency(QWidget& window)
{
    // Two threads meet here: the processing thread stamps each frame as it emits it, and the GUI
    // thread takes the newest frame, paints it and looks up the stamp by the number read from the
    // picture.
    for (const cv::Size size : {cv::Size(1280, 1024), cv::Size(3264, 2448)}) {
        auto* label = new FrameLabel(&window);
        label->setGeometry(0, 0, 1280, 960);
        label->show();
        SyntheticDevice::Options options;
        options.sizes = {size};
        auto camera = std::make_shared<SyntheticDevice>(options);
        Controller controller(SyntheticCameraFactory(camera), 0, 5, size.width, size.height, 0, 0);
        ProcessingThread* processing = controller.processingThread;
        processing->setScreenSize(label->screenSize());
        std::mutex mutex;
        // Indexed by frame number and sized once, so it never reallocates while both threads use
        // it; the mutex guards the entries. Five seconds at 30 fps need only about 150 of them.
        std::vector<Clock::time_point> emitted(100000);
        QObject::connect(
            processing, &ProcessingThread::newFrame, processing,
            [&](const QImage& frame) {
                // The number is read back from the picture itself, so it must be checked against
                // the range before it serves as an index.
                const int n = SyntheticDevice::frameNumber(frame);
                if (n >= 0 && n < int(emitted.size())) {
                    std::lock_guard<std::mutex> lock(mutex);
                    emitted[size_t(n)] = Clock::now();
                }
            },
            Qt::DirectConnection);
        std::vector<double> latencies;
        int painted = 0;
        bool live = true; // announcements still queued after the teardown find no thread to ask
        // Queued, so it runs on the label's thread from the event loop. By then a newer frame may
        // have replaced the one announced; an announcement that finds nothing left to take gets a
        // null image and returns.
        QObject::connect(
            processing, &ProcessingThread::frameReady, label,
            [&] {
                if (!live)
                    return;
                QImage scaled;
                const QImage frame = processing->takeLatestFrame(&scaled);
                if (frame.isNull())
                    return;
                label->setFrame(frame, scaled);
                label->repaint();
                const int n = SyntheticDevice::frameNumber(frame);
                std::lock_guard<std::mutex> lock(mutex);
                if (n >= 0 && n < int(emitted.size()))
                    latencies.push_back(seconds(emitted[size_t(n)], Clock::now()) * 1e3);
                ++painted;
            },
            Qt::QueuedConnection);
        controller.captureThread->start();
        processing->start();
        QElapsedTimer timer;
        timer.start();
        // processEvents returns as soon as nothing is pending, so this loop spins and picks up
        // announcements promptly, at the price of keeping a core busy.
        while (timer.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        // Must come before the teardown: the queued slot uses the processing thread object, which
        // is deleted a few lines on.
        live = false;
        controller.stopProcessingThread();
        controller.stopCaptureThread();
        controller.clearImageBuffer();
        controller.deleteProcessingThread();
        controller.deleteCaptureThread();
        // Delivers announcements left in the queue while the label and the local variables that
        // the slot refers to still exist.
        QApplication::processEvents();
        rows.push_back({"emit to end of paint, whole pipeline at 30 fps, " + sizeText(size),
                        "bounded, newest frame only",
                        format("p50 %.1f ms, p99 %.1f ms; ", percentile(latencies, 0.5), percentile(latencies, 0.99))
                            + std::to_string(painted) + " painted of " + std::to_string(camera->framesDelivered()),
                        ""});
        delete label;
    }
}

// Pairs the decoded frame n with source n modulo the number of sources: with 12 sources, frame 13
// is compared with source 1. This holds only when the file keeps every frame in order; one missing
// frame would shift all later pairs. Returns 0 when nothing can be decoded.
double meanPsnr(const QString& path, const std::vector<cv::Mat>& sources, int written)
{
    cv::VideoCapture video(QFile::encodeName(path).toStdString(), cv::CAP_FFMPEG);
    cv::Mat decoded;
    double sum = 0;
    int n = 0;
    while (n < written && video.read(decoded)) {
        sum += cv::PSNR(decoded, sources[size_t(n) % sources.size()]);
        ++n;
    }
    return n > 0 ? sum / n : 0;
}

void recording(const QTemporaryDir& dir)
{
    const bool haveFfmpeg = !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
    for (const cv::Size size : {cv::Size(1280, 1024), cv::Size(3264, 2448)}) {
        // Distinct textured frames with fresh sensor-like noise, written in turn.
        std::vector<cv::Mat> sources;
        std::vector<QImage> pictures;
        // Seeded from the frame size, so each run encodes the same noise and its results can be
        // compared with earlier ones.
        cv::RNG rng(size.area());
        for (int i = 1; i <= 12; ++i) {
            cv::Mat frame = SyntheticDevice::makeFrame(size, i);
            cv::Mat noise(size, CV_8UC3);
            // The upper bound is exclusive, so the noise is 0 to 7. Adding it below saturates: 250
            // + 7 stays at 255 and does not wrap round to dark.
            rng.fill(noise, cv::RNG::UNIFORM, 0, 8);
            sources.push_back(frame + noise);
            pictures.push_back(BenchRecording::picture(sources.back()));
        }
        // The 12 sources come round 5 times at the large size and 10 times at the small one.
        const int count = size.width > 2000 ? 60 : 120;
        const char* preset = BenchRecording::recorderPreset(size);

        // The recorder at its own pace: none dropped, so the file's frames follow the sources.
        const QString shipped = dir.filePath(QStringLiteral("shipped-%1.mp4").arg(size.width));
        const BenchRecording::Run run = BenchRecording::record(shipped, pictures, count);
        std::string measured = run.error.isEmpty()
                                   ? format("%.1f fps, %.1f ms CPU/frame, PSNR %.1f dB", run.fps, run.cpuMsPerFrame,
                                            meanPsnr(shipped, sources, run.outcome.frames))
                                   : "failed: " + run.error.toStdString();
        if (run.dropped > 0)
            measured += ", " + std::to_string(run.dropped) + " dropped";

        std::string anchor = "ffmpeg not installed (apt-get install ffmpeg)";
        if (haveFfmpeg) {
            const QString out = dir.filePath(QStringLiteral("ffmpeg-%1.mp4").arg(size.width));
            // Raw video on standard input carries no header, so pixel format, size and rate must
            // be spelled out. Preset and thread count are those of the recorder, to keep the two
            // figures comparable. popen hands the text to a shell, hence the quotes round the
            // output path.
            const std::string command = "ffmpeg -loglevel error -y -f rawvideo -pix_fmt bgr24 -s " + sizeText(size)
                                        + " -r 30 -i - -c:v libx264 -preset " + preset + " -crf 23 -threads "
                                        + std::to_string(BenchRecording::kRecorderThreads) + " -pix_fmt yuv420p \""
                                        + QFile::encodeName(out).toStdString() + "\"";
            // The clock covers starting the program, feeding it and pclose, which waits for it to
            // exit. So the encoder's last frames and the finishing of the file count, as they do
            // for the recorder.
            const auto start = Clock::now();
            if (FILE* pipe = popen(command.c_str(), "w")) {
                for (int i = 0; i < count; ++i) {
                    const cv::Mat& f = sources[size_t(i) % sources.size()];
                    // One write per frame needs rows without padding between them. The sum of
                    // frame and noise is a newly allocated matrix, which has none; a view into a
                    // larger one would send wrong bytes.
                    std::fwrite(f.data, 1, f.total() * f.elemSize(), pipe);
                }
                pclose(pipe);
                const double ffmpegFps = count / seconds(start, Clock::now());
                anchor = format("ffmpeg libx264 same preset, CRF 23: %.1f fps, PSNR %.1f dB", ffmpegFps,
                                meanPsnr(out, sources, count));
            }
        }
        rows.push_back({"recording through VideoRecorder (open, append as fast as it encodes, close until ended), "
                            + sizeText(size) + " (x264 " + preset + ", "
                            + std::to_string(BenchRecording::kRecorderThreads) + " threads)",
                        size.width > 2000 ? ">= 15 fps" : ">= 30 fps", measured, anchor});
    }
}

// The whole pipeline records for five seconds: the longest gap between live frames, and the frames
// the file keeps per second of recording.
void recordingLive(const QTemporaryDir& dir)
{
    for (const cv::Size size : {cv::Size(1280, 1024), cv::Size(3264, 2448)}) {
        SyntheticDevice::Options options;
        options.sizes = {size};
        auto camera = std::make_shared<SyntheticDevice>(options);
        Controller controller(SyntheticCameraFactory(camera), 0, 5, size.width, size.height, 0, 0);
        FrameProbe probe(controller.processingThread, false);
        controller.captureThread->start();
        controller.processingThread->start();
        // Lets the pipeline get going first, so that the start-up is not taken for a gap in the
        // live view.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const QString path = dir.filePath(QStringLiteral("live-%1.mp4").arg(size.width));
        const QVector<qint64> before = probe.arrivalsMs();
        const qint64 startAt = before.isEmpty() ? 0 : before.last();
        const auto started = Clock::now();
        controller.processingThread->startAvi(path);
        std::this_thread::sleep_for(std::chrono::seconds(5));
        controller.processingThread->stopAvi();
        const double recorded = seconds(started, Clock::now());
        // The file is read only after the second status, the one recordingTimeRow checks for the
        // end of a recording. The pipeline keeps running during the wait, and the probe keeps
        // noting frames.
        probe.waitForStatus(2, 60000);
        controller.stopProcessingThread();
        controller.stopCaptureThread();
        controller.clearImageBuffer();
        controller.deleteProcessingThread();
        controller.deleteCaptureThread();

        const QVector<qint64> arrivals = probe.arrivalsMs();
        qint64 gap = 0;
        // A gap counts when the frame that ends it came after the start: with arrivals at 100, 133
        // and 230 ms and startAt 133, only the 97 ms count. The scan goes on to the last arrival,
        // so a stall after stopAvi is included.
        for (int i = 1; i < arrivals.size(); ++i)
            if (arrivals[i] > startAt)
                gap = std::max(gap, arrivals[i] - arrivals[i - 1]);
        cv::VideoCapture video(QFile::encodeName(path).toStdString(), cv::CAP_FFMPEG);
        int inFile = 0;
        // Counts the frames that really decode, without relying on a frame count stated in the
        // file.
        for (cv::Mat picture; video.read(picture);)
            ++inFile;
        rows.push_back({"whole pipeline recording 5 s at 30 fps, " + sizeText(size),
                        std::string(size.width > 2000 ? ">= 15 fps" : ">= 30 fps") + ", live gap <= 100 ms",
                        format("%.1f frames kept per second, longest live gap %.0f ms", inFile / recorded, double(gap)),
                        ""});
    }
}

// Spins on arithmetic on `count` threads until destroyed: a machine busy with something else.
class BusyThreads
{
public:
    explicit BusyThreads(int count)
    {
        for (int i = 0; i < count; ++i)
            threads.emplace_back([this] {
                // The loop's fixed point is 1e-3 / (1 - 0.999999) = 1000, so x climbs towards it
                // from 1.
                double x = 1;
                while (!stop.load(std::memory_order_relaxed))
                    x = x * 0.999999 + 1e-3; // settles near 1000, never overflows
                // Storing the result gives the arithmetic a visible effect, so the compiler has no
                // ground to remove it.
                sink = x;
            });
    }
    // The flag has to be set before the joins, or they would wait for ever. Once the destructor
    // returns, no thread uses the members any more.
    ~BusyThreads()
    {
        stop = true;
        for (std::thread& t : threads)
            t.join();
    }

private:
    std::atomic<bool> stop{false};
    std::atomic<double> sink{0};
    std::vector<std::thread> threads;
};

// The whole pipeline records for 8 s while the camera runs at 30 fps, then at 10 fps: how the
// file's time compares with the wall time, what the file keeps of each half, and the live view.
void recordingTimeRow(const QTemporaryDir& dir, cv::Size size, int busyThreads, std::string& table)
{
    SyntheticDevice::Options options;
    options.sizes = {size};
    options.fps = 30;
    auto camera = std::make_shared<SyntheticDevice>(options);
    Controller controller(SyntheticCameraFactory(camera), 0, 5, size.width, size.height, 0, 0);
    FrameProbe probe(controller.processingThread, false);
    // Held by pointer so that the load can end at the stop, well before this function returns.
    std::unique_ptr<BusyThreads> load;
    if (busyThreads > 0)
        load = std::make_unique<BusyThreads>(busyThreads);
    // As the main window starts them.
    controller.captureThread->start(QThread::LowestPriority);
    controller.processingThread->start();
    // Long enough for the second before the start to show the steady state, not the first
    // frames of a new size (their buffers are new).
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));

    const QString path = dir.filePath(QStringLiteral("time-%1-%2.mp4").arg(size.width).arg(busyThreads));
    // Marks on the probe's own millisecond scale. The gaps are cut at these marks, while the
    // file's frame times are compared with seconds since started; the two scales must not be
    // mixed. 0 means no frame has arrived yet.
    const auto lastArrival = [&] {
        const QVector<qint64> a = probe.arrivalsMs();
        return a.isEmpty() ? qint64(0) : a.last();
    };
    const qint64 startAt = lastArrival();
    const int shownAtStart = probe.frameCount();
    const auto started = Clock::now();
    controller.processingThread->startAvi(path);
    const double startAviMs = seconds(started, Clock::now()) * 1e3;
    // Sleeps until a fixed moment, so the time spent in startAvi does not lengthen the first half:
    // after a 50 ms call it sleeps 3.95 s.
    std::this_thread::sleep_until(started + std::chrono::seconds(4));
    camera->setFps(10);
    // The real moment of the change, a little after 4 s; the rates of both halves are worked out
    // from it, not from the nominal 4.
    const double switchedAt = seconds(started, Clock::now());
    const qint64 switchAt = lastArrival();
    const int shownAtSwitch = probe.frameCount();
    std::this_thread::sleep_until(started + std::chrono::seconds(8));
    // Read before the call, so the wall time leaves out how long stopAvi itself blocks.
    const auto stopping = Clock::now();
    controller.processingThread->stopAvi();
    const double stopAviMs = seconds(stopping, Clock::now()) * 1e3;
    const double wall = seconds(started, stopping);
    const qint64 stopAt = lastArrival();
    const int shownAtStop = probe.frameCount();
    // Joins the busy threads before the wait below, so they do not slow down the finishing of the
    // file.
    load.reset();
    const bool ended = probe.waitForStatus(2, 60000);
    controller.stopProcessingThread();
    controller.stopCaptureThread();
    controller.clearImageBuffer();
    controller.disconnectCamera();
    controller.deleteProcessingThread();
    controller.deleteCaptureThread();

    const std::string name = (size.width > 2000 ? "8 MP, " : "1.3 MP, ")
                             + (busyThreads > 0 ? std::to_string(busyThreads) + " busy threads" : std::string("quiet"));
    // Closes the message cell and fills the row up to the width of the table; it must change
    // together with the header in recordingTime.
    const std::string emptyCells = " | | | | | | | | | | |\n";
    const QVector<FrameProbe::Status> statuses = probe.statuses();
    // ended is tested first because after a timeout the list may be empty, and last() needs at
    // least one element.
    if (!ended || statuses.last().second != ProcessingThread::CaptureClosed) {
        table += "| " + name + " | recording ended with status "
                 + (ended ? std::to_string(statuses.last().second) : std::string("none")) + emptyCells;
        return;
    }
    const ProbedVideo probed = probeVideo(path);
    if (!probed.ok) {
        table += "| " + name + " | ffprobe is missing or cannot read the file" + emptyCells;
        return;
    }
    // With the camera at 30 fps and then 10 fps, a file that keeps everything has about 120 frames
    // before the change and 40 after it.
    int firstHalf = 0;
    for (const double t : probed.frameTimes)
        firstHalf += t < switchedAt ? 1 : 0;
    const int secondHalf = probed.frameTimes.size() - firstHalf;

    // The frames the live view showed within the file's span that the file left out.
    const QVector<int> inFile = inspectVideo(path).numbers;
    // Frames before the first or after the last one in the file are not counted: if the file holds
    // 100, 101 and 103 and the view showed 99 to 104, only 102 was dropped.
    int dropped = 0;
    if (!inFile.isEmpty()) {
        const auto [first, last] = std::minmax_element(inFile.begin(), inFile.end());
        for (const int n : probe.numbers())
            if (n >= *first && n <= *last && !inFile.contains(n))
                ++dropped;
    }
    const QVector<qint64> arrivals = probe.arrivalsMs();
    char line[512];
    // Before the start only once the pipeline has shown two frames: a slow start-up is no gap.
    const bool shownBefore = shownAtStart >= 2;
    const std::string before =
        shownBefore ? std::to_string(BenchRecording::longestGap(arrivals, startAt - 1000, startAt)) : "n/a";
    // Rates are frames divided by the measured length of their half: 120 frames in 4.0 s give
    // 30.0. The file's second half ends at its own duration, and the 1e-3 keeps that divisor above
    // zero when the file ends before the change.
    std::snprintf(
        line, sizeof line,
        "| %s | %.2f | %.2f | %.3f | %d | %.1f | %.1f | %d | %.1f / %.1f | %s | %lld / %lld | %.0f / %.0f |\n",
        name.c_str(), wall, probed.duration, probed.duration / wall, int(probed.frameTimes.size()),
        firstHalf / switchedAt, secondHalf / std::max(1e-3, probed.duration - switchedAt), dropped,
        (shownAtSwitch - shownAtStart) / switchedAt, (shownAtStop - shownAtSwitch) / (wall - switchedAt),
        before.c_str(), static_cast<long long>(BenchRecording::longestGap(arrivals, startAt, switchAt)),
        static_cast<long long>(BenchRecording::longestGap(arrivals, switchAt, stopAt + 1)), startAviMs, stopAviMs);
    table += line;
}

void recordingTime(const QTemporaryDir& dir)
{
    std::string table =
        "\n# Recording time: the whole pipeline records 8 s, camera at 30 fps for 4 s, then 10 fps\n\n"
        "Goals: file duration within 3 % of the wall time; live gap <= 100 ms. Wall time: from the startAvi "
        "call to the stopAvi call, as a user clicks; both wait for the processing thread's pass, and the "
        "file's time runs from when the one got past that wait to when the other did. Duration and frame "
        "times: ffprobe. The halves are split where the camera slowed down. Dropped: frames the live view "
        "showed, within the file's span, that the file lacks (by their bar codes). Live fps: the processing "
        "thread's newFrame emissions per second in each half. Live gap: the longest gap between those "
        "emissions in each half of the recording (a gap spanning the slow-down counts to the second), and in "
        "the last second before the start; at 10 fps the camera's own period is 100 ms. startAvi / stopAvi: "
        "how long each call holds the calling (GUI) thread. Busy threads: two threads spinning on arithmetic "
        "from 3 s before the start until the stop.\n\n";
    // GStreamer starts up with the first file a process opens; the rows should not depend on
    // whether another section recorded before.
    {
        // Uses a tiny 64x64 file, so the time is nearly all setting up. It must stay ahead of the
        // rows, which would otherwise carry the start-up cost in the first one.
        VideoRecorder recorder;
        const auto before = Clock::now();
        const bool opened = recorder.open(dir.filePath(QStringLiteral("first.mp4")), cv::Size(64, 64), before);
        const double openMs = seconds(before, Clock::now()) * 1e3;
        recorder.close(Clock::now());
        char line[256];
        std::snprintf(line, sizeof line,
                      "A throwaway VideoRecorder::open before the rows%s: %.0f ms (with GStreamer's start-up when this "
                      "process had not recorded yet).\n\n",
                      opened ? "" : " (failed)", openMs);
        table += line;
    }
    table += "| case | wall time (s) | file duration (s) | duration / wall | frames in file | fps, 1st half (30) "
             "| fps, 2nd half (10) | dropped | live fps, 1st / 2nd half | longest live gap in the second before (ms) "
             "| longest live gap, 1st / 2nd half (ms) "
             "| startAvi / stopAvi (ms) |\n"
             "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    // All quiet cases run before the busy ones, and each row builds and tears down its own
    // pipeline.
    for (const int busy : {0, 2})
        for (const cv::Size size : {cv::Size(1280, 1024), cv::Size(3264, 2448)})
            recordingTimeRow(dir, size, busy, table);
    tables += table;
}

// Serves events for ms, sleeping between them as the program's own loop does.
void serveEvents(int ms)
{
    // exec sleeps while there is nothing to do. The idle figure depends on this: a loop round
    // processEvents, as in waitFor, would itself use up a core.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Returns when done() holds or the time is up, without telling which, so callers must check the
// state themselves if it matters.
void waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The real window as the program starts it, with a library of 5,000 photos whose thumbnails are
// cached; then left alone, polling for a microscope.
void startUpAndIdle(const QTemporaryDir& dir)
{
    constexpr int entries = 5000;
    QDir().mkpath(ThumbnailCache::dataFolder());
    QImage thumbnail(144, 108, QImage::Format_RGB32);
    thumbnail.fill(Qt::darkGreen);
    QVector<PhotoCatalog::Record> records;
    QDir().mkpath(dir.filePath(QStringLiteral("library")));
    for (int i = 0; i < entries; ++i) {
        // Numbers are padded to six digits: 42 becomes library/000042.jpg.
        const QString path = dir.filePath(QStringLiteral("library/%1.jpg").arg(i, 6, 10, QLatin1Char('0')));
        thumbnail.save(path, "jpg");
        // Puts the thumbnail under the name the cache looks for, so the window finds all of them
        // ready at start-up.
        thumbnail.save(ThumbnailCache::cacheNameFor(path), "jpg");
        records.append({path, QString()});
    }
    // The catalogue has to be on disk before the window is created, and the clock starts only
    // after it is written.
    QFile catalog(ThumbnailCache::dataFolder() + QStringLiteral("/PhotolistView.db"));
    if (catalog.open(QIODevice::WriteOnly))
        PhotoCatalog::writeRecords(catalog, entries, records);
    catalog.close();

    QTranslator translator;
    const auto before = Clock::now();
    std::unique_ptr<MainWindow> window = StartUp::showMainWindow(false, &translator);
    QApplication::processEvents();
    // Paints before the clock is read, so the figure reaches to a window with its contents drawn.
    window->repaint();
    const double pastWait = seconds(before, Clock::now());
    rows.push_back({"start-up, 5,000-entry library, thumbnails cached, past the 2 s wait", "< 0.5 s",
                    format("%.3f s", pastWait), ""});

    const double cpu0 = cpuSeconds();
    const auto idleFrom = Clock::now();
    serveEvents(10000);
    // CPU seconds over wall seconds: 0.05 s used in 10 s is 0.5 % of a core.
    const double share = (cpuSeconds() - cpu0) / seconds(idleFrom, Clock::now()) * 100;
    rows.push_back({"idle, no microscope, polling (10 s)", "< 1 % of a core", format("%.2f %%", share), ""});
    window.reset();
    // Removes the catalogue so that the window photoCommand opens later in the same run does not
    // start with these 5,000 entries.
    QFile::remove(ThumbnailCache::dataFolder() + QStringLiteral("/PhotolistView.db"));
}

// The photo command of the real window on an 8 MP source: how long the GUI thread is busy with it,
// and when the file has landed.
void photoCommand(const QTemporaryDir& dir)
{
    const cv::Size size(3264, 2448);
    const QString source = dir.filePath(QStringLiteral("source.png"));
    cv::Mat picture = SyntheticDevice::makeFrame(size, 1);
    // The QImage only wraps the matrix's memory, so picture must live until save returns. The row
    // length is passed because QImage would otherwise assume rows aligned to 4 bytes. PNG keeps
    // the full size without loss.
    QImage(picture.data, picture.cols, picture.rows, int(picture.step), QImage::Format_BGR888).save(source);
    MainWindowEnvironment environment;
    environment.source = source;
    MainWindow window(nullptr, std::move(environment));
    window.show();
    auto* live = window.findChild<FrameLabel*>();
    // Waits for a frame of the full size, so that the photos are taken at 8 MP. After 20 s it
    // gives up, and the check below ends the section when there is still no frame.
    waitFor([&] { return live && live->frame().size() == QSize(size.width, size.height); }, 20000);
    auto* photo = window.findChild<QAction*>(QStringLiteral("actionPhoto"));
    if (!photo || !live || live->frame().isNull()) {
        rows.push_back({"photo command, 8 MP", "< 2 ms", "the window showed no frame", ""});
        return;
    }
    QSignalSpy settled(&window, &MainWindow::photosSettled);
    std::vector<double> command;
    std::vector<double> landed;
    for (int i = 0; i < 10; ++i) {
        // Noted before the trigger, so a photosSettled that comes at once is not missed.
        const int count = settled.count();
        const auto before = Clock::now();
        // trigger runs directly connected slots before it returns, so this time is what the GUI
        // thread spends on the command.
        photo->trigger();
        command.push_back(seconds(before, Clock::now()) * 1e3);
        waitFor([&] { return settled.count() > count; }, 20000);
        // Measured from the same start as the command, so it includes the GUI thread's share.
        landed.push_back(seconds(before, Clock::now()) * 1e3);
        // Two photos within a second would share a name.
        serveEvents(1100);
    }
    rows.push_back({"photo command, 8 MP, GUI thread", "< 2 ms",
                    format("median %.2f ms, max %.2f ms", percentile(command, 0.5), percentile(command, 1.0)), ""});
    rows.push_back({"photo command, 8 MP, until the file has landed (worker)", "",
                    format("median %.0f ms", percentile(landed, 0.5)), ""});
}

} // namespace

int main(int argc, char** argv)
{
    // The environment must be in place before QApplication is built, since Qt chooses its platform
    // plugin there. HOME becomes the temporary folder itself and each XDG variable a path below
    // it: XDG_DATA_HOME ends in /XDG_DATA_HOME.
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QFile::encodeName(home.path()
                                        + (std::strcmp(name, "HOME") ? "/" + QString::fromLatin1(name) : QString())));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Drops all Qt messages, warnings included, so they do not mix with the progress lines. Take
    // this out when looking into a section that misbehaves.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QTemporaryDir dir;
    // A QWidget needs a living QApplication, so it is declared after app and therefore destroyed
    // before it.
    QWidget window;
    // Sections run in this order whatever the order on the command line. The names are what the
    // arguments are compared with, so one that contains spaces must be quoted in the shell.
    const std::pair<const char*, std::function<void()>> sections[] = {
        {"processing pass", processingPass},
        {"painting", [&] { painting(window); }},
        {"latency", [&] { latency(window); }},
        {"recording", [&] { recording(dir); }},
        {"recording with the live view", [&] { recordingLive(dir); }},
        {"recording time", [&] { recordingTime(dir); }},
        {"start-up and idle", [&] { startUpAndIdle(dir); }},
        {"photo command", [&] { photoCommand(dir); }},
    };
    // Section names on the command line run those only.
    const QStringList chosen = QApplication::arguments().mid(1);
    for (const auto& [name, run] : sections) {
        if (!chosen.isEmpty() && !chosen.contains(QLatin1String(name)))
            continue;
        // Progress goes to stderr, so stdout holds only the tables and can be redirected to a
        // file.
        std::fprintf(stderr, "%s...\n", name);
        run();
    }

    // Stays empty when only the recording time section ran, since that one writes to tables
    // instead.
    if (!rows.empty()) {
        std::printf("\n# Live pipeline: goals\n\n");
        std::printf("| figure | goal | measured | anchor |\n|---|---|---|---|\n");
        for (const Row& row : rows)
            std::printf("| %s | %s | %s | %s |\n", row.figure.c_str(), row.goal.c_str(), row.measured.c_str(),
                        row.anchor.c_str());
    }
    // Printed through %s because the text itself contains per cent signs, which printf would take
    // for conversions.
    std::printf("%s", tables.c_str());
    return 0;
}

// The live pipeline's figures beside their goals and anchors, in one table; nothing passes or fails.
//   processing pass per frame beside one memcpy of the frame, and what it allocates;
//   painting a frame through the real live view (FrameLabel), offscreen;
//   emit-to-painted latency with the whole pipeline running;
//   H.264 recording speed and quality, beside the ffmpeg command line (libx264) on the same frames.
#include "BenchClock.h"
#include "Controller.h"
#include "CaptureThread.h"
#include "FrameLabel.h"
#include "ImageBuffer.h"
#include "ProcessingThread.h"
#include "SyntheticCamera.h"
#include "VideoRecorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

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
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

// Every allocation of the process is counted, so the steady state shows what a frame costs.
static std::atomic<long long> allocatedBytes{0};
static std::atomic<long long> allocations{0};

void* operator new(std::size_t size)
{
    allocatedBytes += static_cast<long long>(size);
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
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

struct Row
{
    std::string figure;
    std::string goal;
    std::string measured;
    std::string anchor;
};
std::vector<Row> rows;

std::string format(const char* pattern, double a, double b = 0, double c = 0)
{
    char text[256];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}


// Median time of one call in microseconds, over about half a second of calls.
template<typename F>
double medianMicros(F call)
{
    call();
    std::vector<double> times;
    const auto start = Clock::now();
    do {
        const auto before = Clock::now();
        call();
        times.push_back(seconds(before, Clock::now()) * 1e6);
    } while (seconds(start, Clock::now()) < 0.5 || times.size() < 5);
    std::nth_element(times.begin(), times.begin() + long(times.size() / 2), times.end());
    return times[times.size() / 2];
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

std::string sizeText(cv::Size size)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

void processingPass()
{
    for (const cv::Size size : {cv::Size(1280, 1024), cv::Size(3264, 2448)}) {
        const cv::Mat frame = SyntheticDevice::makeFrame(size, 1);
        const size_t bytes = frame.total() * frame.elemSize();
        std::vector<unsigned char> target(bytes);
        const double copy = medianMicros([&] { std::memcpy(target.data(), frame.data, bytes); });
        struct Variant
        {
            const char* name;
            bool dateTime;
            bool region;
        };
        for (const Variant v : {Variant{"plain", false, false}, Variant{"date/time", true, false},
                                Variant{"region", false, true}, Variant{"region + date/time", true, true}}) {
            ImageBuffer buffer(5);
            ProcessingThread processing(&buffer, size.width, size.height);
            ProcessingFlags flags;
            flags.dateTimeOn = v.dateTime;
            processing.updateProcessingFlags(flags);
            if (v.region) {
                TaskData task;
                task.setROIFlag = true;
                task.selectionBox = QRect(size.width / 4, size.height / 4, size.width / 2, size.height / 2);
                processing.updateTaskData(task);
                processing.processFrame(frame);
            }
            // The screen takes each frame, as the live view does.
            QImage shown;
            auto pass = [&] {
                processing.processFrame(frame);
                shown = processing.takeLatestFrame();
            };
            const double micros = medianMicros(pass);
            for (int i = 0; i < 10; ++i)
                pass();
            const long long bytesBefore = allocatedBytes;
            const std::size_t buffersBefore = processing.screenBuffersAllocated();
            constexpr int frames = 50;
            for (int i = 0; i < frames; ++i)
                pass();
            const double perFrame = double(allocatedBytes - bytesBefore) / frames;
            rows.push_back({"processing pass, " + sizeText(size) + ", " + v.name, "<= 2.0x memcpy",
                            format("%.2fx (%.0f us); %.0f bytes/frame allocated, ", micros / copy, micros, perFrame) +
                                std::to_string(processing.screenBuffersAllocated() - buffersBefore) + " frame buffers",
                            format("memcpy %.0f us", copy)});
        }
    }
}

void painting(QWidget& window)
{
    auto* label = new FrameLabel(&window);
    label->showCrossing = true;
    label->setGeometry(0, 0, 1280, 960);
    window.resize(1280, 960);
    window.show();
    QApplication::processEvents();
    for (const cv::Size size : {cv::Size(1280, 1024), cv::Size(3264, 2448)}) {
        ImageBuffer buffer(5);
        ProcessingThread processing(&buffer, size.width, size.height);
        std::vector<QImage> frames;
        for (int n = 1; n <= 4; ++n) {
            processing.processFrame(SyntheticDevice::makeFrame(size, n));
            frames.push_back(processing.takeLatestFrame());
        }
        std::vector<double> times;
        const double cpu0 = cpuSeconds();
        for (int i = 0; i < 200; ++i) {
            const auto before = Clock::now();
            label->setFrame(frames[size_t(i) % frames.size()]);
            label->repaint();
            times.push_back(seconds(before, Clock::now()) * 1e3);
        }
        const double cpuMs = (cpuSeconds() - cpu0) * 1e3 / 200;
        const bool large = size.width > 2000;
        rows.push_back({"paint one frame into the 1280x960 live view, " + sizeText(size),
                        large ? "<= 2 ms" : "<= 1 ms",
                        format("median %.2f ms, p99 %.2f ms, CPU %.2f ms", percentile(times, 0.5),
                               percentile(times, 0.99), cpuMs),
                        ""});
    }
    delete label;
}

// The whole pipeline at 30 fps into the live view: time from the processing thread's emit to
// the end of the paint, and the frames skipped because the screen was busy.
void latency(QWidget& window)
{
    for (const cv::Size size : {cv::Size(1280, 1024), cv::Size(3264, 2448)}) {
        auto* label = new FrameLabel(&window);
        label->setGeometry(0, 0, 1280, 960);
        label->show();
        SyntheticDevice::Options options;
        options.sizes = {size};
        auto camera = std::make_shared<SyntheticDevice>(options);
        Controller controller(SyntheticCameraFactory(camera), 0, 5, size.width, size.height, 0, 0);
        ProcessingThread* processing = controller.processingThread;
        std::mutex mutex;
        std::vector<Clock::time_point> emitted(100000);
        QObject::connect(processing, &ProcessingThread::newFrame, processing, [&](const QImage& frame) {
            const int n = SyntheticDevice::frameNumber(frame);
            if (n >= 0 && n < int(emitted.size())) {
                std::lock_guard<std::mutex> lock(mutex);
                emitted[size_t(n)] = Clock::now();
            }
        }, Qt::DirectConnection);
        std::vector<double> latencies;
        int painted = 0;
        bool live = true; // announcements still queued after the teardown find no thread to ask
        QObject::connect(processing, &ProcessingThread::frameReady, label, [&] {
            if (!live)
                return;
            const QImage frame = processing->takeLatestFrame();
            if (frame.isNull())
                return;
            label->setFrame(frame);
            label->repaint();
            const int n = SyntheticDevice::frameNumber(frame);
            std::lock_guard<std::mutex> lock(mutex);
            if (n >= 0 && n < int(emitted.size()))
                latencies.push_back(seconds(emitted[size_t(n)], Clock::now()) * 1e3);
            ++painted;
        }, Qt::QueuedConnection);
        controller.captureThread->start();
        processing->start();
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        live = false;
        controller.stopProcessingThread();
        controller.stopCaptureThread();
        controller.clearImageBuffer();
        controller.deleteProcessingThread();
        controller.deleteCaptureThread();
        QApplication::processEvents();
        rows.push_back({"emit to end of paint, whole pipeline at 30 fps, " + sizeText(size), "bounded, newest frame only",
                        format("p50 %.1f ms, p99 %.1f ms; ", percentile(latencies, 0.5), percentile(latencies, 0.99)) +
                            std::to_string(painted) + " painted of " + std::to_string(camera->framesDelivered()),
                        ""});
        delete label;
    }
}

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
        cv::RNG rng(size.area());
        for (int i = 1; i <= 12; ++i) {
            cv::Mat frame = SyntheticDevice::makeFrame(size, i);
            cv::Mat noise(size, CV_8UC3);
            rng.fill(noise, cv::RNG::UNIFORM, 0, 8);
            sources.push_back(frame + noise);
        }
        const int count = size.width > 2000 ? 60 : 120;

        const QString shipped = dir.filePath(QStringLiteral("shipped-%1.mp4").arg(size.width));
        std::string backend;
        VideoRecorder::Encoding encoding;
        std::unique_ptr<cv::VideoWriter> writer = VideoRecorder::createWriter(shipped, 30.0, size, &backend, &encoding);
        double fps = 0;
        double cpuMs = 0;
        if (writer) {
            cv::Mat scratch;
            const double cpu0 = cpuSeconds();
            const auto start = Clock::now();
            for (int i = 0; i < count; ++i)
                VideoRecorder::writeFrame(*writer, encoding, sources[size_t(i) % sources.size()], scratch);
            writer->release();
            fps = count / seconds(start, Clock::now());
            cpuMs = (cpuSeconds() - cpu0) * 1e3 / count;
        }
        const double psnr = writer ? meanPsnr(shipped, sources, count) : 0;

        std::string anchor = "ffmpeg not installed (apt-get install ffmpeg)";
        if (haveFfmpeg) {
            const QString out = dir.filePath(QStringLiteral("ffmpeg-%1.mp4").arg(size.width));
            const std::string command = "ffmpeg -loglevel error -y -f rawvideo -pix_fmt bgr24 -s " + sizeText(size) +
                                        " -r 30 -i - -c:v libx264 -preset " + encoding.preset + " -qp 23 -threads " +
                                        std::to_string(encoding.threads) + " -pix_fmt yuv420p \"" +
                                        QFile::encodeName(out).toStdString() + "\"";
            const auto start = Clock::now();
            if (FILE* pipe = popen(command.c_str(), "w")) {
                for (int i = 0; i < count; ++i) {
                    const cv::Mat& f = sources[size_t(i) % sources.size()];
                    std::fwrite(f.data, 1, f.total() * f.elemSize(), pipe);
                }
                pclose(pipe);
                const double ffmpegFps = count / seconds(start, Clock::now());
                anchor = format("ffmpeg libx264 same preset, qp 23: %.1f fps, PSNR %.1f dB", ffmpegFps,
                                meanPsnr(out, sources, count));
            }
        }
        rows.push_back({"recording, " + sizeText(size) + " (" + backend + ", " + std::to_string(encoding.threads) +
                            (encoding.threads == 1 ? " thread)" : " threads)"),
                        size.width > 2000 ? ">= 15 fps" : ">= 30 fps",
                        format("%.1f fps, %.1f ms CPU/frame, PSNR %.1f dB", fps, cpuMs, psnr), anchor});
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QTemporaryDir dir;
    QWidget window;
    std::fprintf(stderr, "processing pass...\n");
    processingPass();
    std::fprintf(stderr, "painting...\n");
    painting(window);
    std::fprintf(stderr, "latency...\n");
    latency(window);
    std::fprintf(stderr, "recording...\n");
    recording(dir);

    std::printf("\n# Live pipeline: goals\n\n");
    std::printf("| figure | goal | measured | anchor |\n|---|---|---|---|\n");
    for (const Row& row : rows)
        std::printf("| %s | %s | %s | %s |\n", row.figure.c_str(), row.goal.c_str(), row.measured.c_str(),
                    row.anchor.c_str());
    return 0;
}

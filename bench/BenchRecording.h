#pragma once

#include "BenchClock.h"
#include "pipeline/VideoRecorder.h"

#include <QImage>
#include <QString>
#include <QVector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Recording through the shipped recorder, as the processing thread drives it, for the benchmarks.
namespace BenchRecording {
using BenchClock::Clock;
using BenchClock::seconds;

// The x264 preset and thread count VideoRecorder picks, so that other encoders are run on
// equal terms beside it.
inline const char* recorderPreset(cv::Size size)
{
    return VideoRecorder::presetFor(size);
}
constexpr int kRecorderThreads = VideoRecorder::kEncoderThreads;

// A BGR frame as the processing thread hands it to the recorder: RGB32.
inline QImage picture(const cv::Mat& bgr)
{
    QImage image(bgr.cols, bgr.rows, QImage::Format_RGB32);
    cv::Mat target(image.height(), image.width(), CV_8UC4, image.bits(), size_t(image.bytesPerLine()));
    cv::cvtColor(bgr, target, cv::COLOR_BGR2BGRA);
    return image;
}

struct Run
{
    bool opened = false;
    QString error; // why it did not open, or why the file is not complete
    VideoRecorder::Outcome outcome;
    int dropped = 0; // by the recorder, as progress() counts them
    double fps = 0; // frames in the file per wall second, first append until the file has ended
    double cpuMsPerFrame = 0; // the whole process
    double longestAppendMs = 0; // the caller's side of one frame
    double finishMs = 0; // close() until the file has ended
};

// Offers `count` frames, the pictures in turn, stamped 1/30 s apart as a camera at 30 fps would,
// as fast as the encoder takes them: a frame is appended once fewer than `ahead` wait, so the
// queue never fills and none is dropped. The figures are the encoder's own pace.
inline Run record(const QString& path, const std::vector<QImage>& pictures, int count, int ahead = 4)
{
    Run run;
    if (pictures.empty() || count < 1)
        return run;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    VideoRecorder recorder(std::size_t(1) << 30);
    const Clock::time_point start = Clock::now();
    const auto frameTime = [&](int i) {
        return start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(i / 30.0));
    };
    run.opened = recorder.open(
        path, cv::Size(pictures.front().width(), pictures.front().height()), start,
        [&](const VideoRecorder::Outcome& outcome) {
            std::lock_guard<std::mutex> lock(mutex);
            run.outcome = outcome;
            done = true;
            ended.notify_all();
        },
        &run.error);
    if (!run.opened)
        return run;

    const double cpu0 = BenchClock::cpuSeconds();
    const auto first = Clock::now();
    for (int i = 0; i < count; ++i) {
        while (i - recorder.progress().written >= ahead)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto before = Clock::now();
        recorder.append(pictures[size_t(i) % pictures.size()], frameTime(i));
        run.longestAppendMs = std::max(run.longestAppendMs, seconds(before, Clock::now()) * 1e3);
    }
    run.dropped = recorder.progress().dropped;
    const auto closing = Clock::now();
    recorder.close(frameTime(count));
    {
        std::unique_lock<std::mutex> lock(mutex);
        ended.wait(lock, [&] { return done; });
    }
    const auto end = Clock::now();
    run.finishMs = seconds(closing, end) * 1e3;
    run.fps = run.outcome.frames / seconds(first, end);
    run.cpuMsPerFrame = (BenchClock::cpuSeconds() - cpu0) * 1e3 / count;
    if (!run.outcome.complete)
        run.error = run.outcome.error;
    return run;
}

// The longest gap between consecutive arrivals (ms) that overlaps the span from `from` to `to`.
inline qint64 longestGap(const QVector<qint64>& arrivals, qint64 from, qint64 to)
{
    qint64 gap = 0;
    for (int i = 1; i < arrivals.size(); ++i)
        if (arrivals[i] > from && arrivals[i - 1] < to)
            gap = std::max(gap, arrivals[i] - arrivals[i - 1]);
    return gap;
}
} // namespace BenchRecording

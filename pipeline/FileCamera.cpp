#include "pipeline/FileCamera.h"

#include "app/PictureGate.h"
#include "app/RegularFile.h"

#include <QFile>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <thread>

namespace {
class SteadyClock : public FrameClock
{
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    void sleepUntil(TimePoint when) override { std::this_thread::sleep_until(when); }
};

// Frame rates a container may report that no real clip has.
bool plausibleFps(double fps)
{
    return fps >= 1.0 && fps <= 240.0;
}
} // namespace

FileCamera::FileCamera(std::string path, std::shared_ptr<FrameClock> clock)
    : path(std::move(path)), clock(clock ? std::move(clock) : std::make_shared<SteadyClock>())
{}

FileCamera::~FileCamera()
{
    release();
}

bool FileCamera::open(int)
{
    release();
    // A FIFO or a device would block the open for ever; a directory is nothing to show.
    const QString name = QFile::decodeName(path.c_str());
    if (!isRegularFile(name))
        return false;
    // A picture first: the video back ends also open some picture files, as one-frame clips.
    // One the gate refuses (tiny, a bomb, cut short) is not decoded at all.
    const PictureGate::Verdict picture = PictureGate::inspect(name);
    if (picture.refusal != PictureGate::Refusal::None && picture.refusal != PictureGate::Refusal::NotAPicture)
        return false;
    still = cv::imread(path, cv::IMREAD_COLOR);
    cv::Mat first;
    if (!still.empty()) {
        fps = kStillFps;
        first = still;
    } else {
        // FFmpeg reads nearly every clip; the other back ends would only add slow failures.
        if (!video.open(path, cv::CAP_FFMPEG) || !video.read(first) || first.empty()) {
            video.release();
            return false;
        }
        video.set(cv::CAP_PROP_POS_FRAMES, 0);
        const double reported = video.get(cv::CAP_PROP_FPS);
        fps = plausibleFps(reported) ? reported : kStillFps;
        code = static_cast<int>(static_cast<uint32_t>(video.get(cv::CAP_PROP_FOURCC)));
    }
    width = first.cols;
    height = first.rows;
    started = false;
    opened = true;
    return true;
}

bool FileCamera::isOpened() const
{
    return opened;
}

void FileCamera::setFrameWidth(int) {}

void FileCamera::setFrameHeight(int) {}

int FileCamera::frameWidth() const
{
    return width;
}

int FileCamera::frameHeight() const
{
    return height;
}

void FileCamera::setFourcc(int) {}

int FileCamera::fourcc() const
{
    return code;
}

bool FileCamera::read(cv::Mat& frame)
{
    if (!opened)
        return false;
    // Deadlines, not pauses: time spent decoding and in the caller counts towards the frame
    // period. A reader slower than the clip (the capture loop rests 30 ms after each frame)
    // skips the frames it missed, so the clip keeps its own speed; after a long stall the pace
    // starts again instead.
    const auto period =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / fps));
    const FrameClock::TimePoint now = clock->now();
    if (!started)
        due = now;
    started = true;
    int missed = 0;
    for (; due + period <= now && missed < kMaxSkippedFrames; ++missed)
        due += period;
    if (due + period <= now)
        due = now;
    clock->sleepUntil(due);
    due += period;

    if (isStill()) {
        still.copyTo(frame);
        return true;
    }
    for (int i = 0; i < missed; ++i)
        if (!readVideoFrame(frame))
            return false;
    return readVideoFrame(frame);
}

bool FileCamera::readVideoFrame(cv::Mat& frame)
{
    if (video.read(frame) && !frame.empty())
        return true;
    // The end of the clip: from the start again. Some back ends cannot seek; reopen then.
    video.set(cv::CAP_PROP_POS_FRAMES, 0);
    if (video.read(frame) && !frame.empty())
        return true;
    video.release();
    return video.open(path, cv::CAP_FFMPEG) && video.read(frame) && !frame.empty();
}

void FileCamera::release()
{
    video.release();
    still.release();
    opened = false;
    width = 0;
    height = 0;
    code = 0;
}

FileCameraFactory::FileCameraFactory(std::string path, std::shared_ptr<FrameClock> clock)
    : path(std::move(path)), clock(std::move(clock))
{}

std::unique_ptr<Camera> FileCameraFactory::create() const
{
    return std::make_unique<FileCamera>(path, clock);
}

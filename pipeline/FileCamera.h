#pragma once

#include "pipeline/Camera.h"

#include <opencv2/videoio.hpp>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

// When frames are due. The file camera sleeps on it between frames; tests hand in a clock of
// their own to see the pace without measuring time.
class FrameClock
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~FrameClock() = default;
    virtual TimePoint now() const = 0;
    virtual void sleepUntil(TimePoint when) = 0;
};

// A video file or a still picture standing in for a camera, so the program can be tried
// without a microscope. A video loops at its own frame rate; a picture repeats at 30 fps.
// The delivered size is the file's: size requests are ignored. The device number is ignored.
class FileCamera : public Camera
{
public:
    static constexpr double kStillFps = 30.0;
    // At most this many frames are skipped to catch up with the clip's own pace.
    static constexpr int kMaxSkippedFrames = 30;

    explicit FileCamera(std::string path, std::shared_ptr<FrameClock> clock = nullptr);
    ~FileCamera() override;

    bool open(int deviceNumber) override;
    bool isOpened() const override;
    void setFrameWidth(int width) override;
    void setFrameHeight(int height) override;
    int frameWidth() const override;
    int frameHeight() const override;
    void setFourcc(int fourcc) override;
    int fourcc() const override;
    bool read(cv::Mat& frame) override;
    void release() override;

    bool isStill() const { return !still.empty(); }
    // Frames per second delivered (after open).
    double framesPerSecond() const { return fps; }

private:
    bool readVideoFrame(cv::Mat& frame);

    std::string path;
    std::shared_ptr<FrameClock> clock;
    cv::VideoCapture video;
    cv::Mat still;
    double fps = kStillFps;
    FrameClock::TimePoint due{};
    bool started = false;
    std::atomic<bool> opened{false};
    std::atomic<int> width{0};
    std::atomic<int> height{0};
    std::atomic<int> code{0};
};

class FileCameraFactory : public CameraFactory
{
public:
    explicit FileCameraFactory(std::string path, std::shared_ptr<FrameClock> clock = nullptr);
    std::unique_ptr<Camera> create() const override;

private:
    std::string path;
    std::shared_ptr<FrameClock> clock;
};

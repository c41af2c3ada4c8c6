#pragma once

#include "pipeline/Camera.h"

#include <QImage>

#include <opencv2/core.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// A stand-in for a USB camera. The device is the hardware that the cameras made by a
// SyntheticCameraFactory open; a test keeps it to unplug it or to count what it delivered.
// All members are thread-safe.
class SyntheticDevice
{
public:
    struct Options
    {
        std::vector<cv::Size> sizes{cv::Size(640, 480)}; // what the camera can deliver
        double fps = 30.0;
        int fourcc = ('M' | 'J' << 8 | 'P' << 16 | 'G' << 24);
        int deviceNumber = 0; // the only index that opens
    };

    explicit SyntheticDevice(Options options);
    SyntheticDevice();

    // From now on every read fails, also one that is waiting for its frame time.
    void unplug();
    // Back in: cameras opened from now on deliver again.
    void plug();
    bool isPlugged() const;
    // Frames handed out so far; frame numbers run from 1.
    int framesDelivered() const;
    int camerasCreated() const;
    // When frame `number` left read(), which is when a capture thread stamps it; none for a
    // frame not delivered yet.
    std::optional<std::chrono::steady_clock::time_point> deliveredAt(int number) const;
    const Options& options() const { return opts; }
    // The rate frames come at from the next frame on (a camera that slows down in dim light).
    void setFps(double fps);
    double fps() const { return currentFps; }

    // The supported size nearest to the request.
    cv::Size snap(cv::Size requested) const;

    // Frame number `number` at `size`: a moving texture, the number in large digits and as a
    // 16-bit bar code along the bottom that survives H.264 compression.
    static cv::Mat makeFrame(cv::Size size, int number);
    // Reads the bar code back; -1 when the picture holds none.
    static int frameNumber(const cv::Mat& frame);
    static int frameNumber(const QImage& frame);
    // The number of a frame of size original, scaled to the size of scaled.
    static int frameNumber(const QImage& scaled, QSize original);

private:
    friend class SyntheticCamera;
    friend class SyntheticCameraFactory;
    int takeFrameNumber();
    void recordDelivery(int number);

    const Options opts;
    std::atomic<double> currentFps;
    std::atomic<bool> plugged{true};
    std::atomic<int> delivered{0};
    std::atomic<int> created{0};
    std::mutex wakeMutex;
    std::condition_variable wake; // unplug wakes readers waiting for their frame time
    mutable std::mutex deliveriesMutex;
    std::vector<std::chrono::steady_clock::time_point> deliveries; // by frame number - 1
};

class SyntheticCamera : public Camera
{
public:
    explicit SyntheticCamera(std::shared_ptr<SyntheticDevice> device);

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

private:
    const std::shared_ptr<SyntheticDevice> device;
    mutable std::mutex mutex;
    bool opened = false;
    cv::Size requested;
    cv::Size delivered;
    std::chrono::steady_clock::time_point due;
};

class SyntheticCameraFactory : public CameraFactory
{
public:
    explicit SyntheticCameraFactory(std::shared_ptr<SyntheticDevice> device);
    std::unique_ptr<Camera> create() const override;

private:
    const std::shared_ptr<SyntheticDevice> device;
};

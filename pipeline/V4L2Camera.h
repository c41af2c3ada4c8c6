#pragma once

#include "pipeline/Camera.h"

#include <opencv2/videoio.hpp>

#include <atomic>

// The product's camera: cv::VideoCapture on the V4L2 back end, which numbers cameras by
// their /dev/videoN. On opening it asks for MJPEG before anyone sets a frame size: over
// USB 2.0 an uncompressed stream at 1280x1024 or more gives only a few frames per second,
// and the back end does not choose MJPEG by itself. A camera without MJPEG keeps the format
// it offers. The size and format are cached after every change, so the getters never touch
// the device while the capture thread reads from it.
class V4L2Camera : public Camera
{
public:
    V4L2Camera() = default;
    ~V4L2Camera() override;

    bool open(int deviceNumber) override;
    bool isOpened() const override;
    void setFrameWidth(int width) override;
    void setFrameHeight(int height) override;
    int frameWidth() const override;
    int frameHeight() const override;
    void setFourcc(int fourcc) override;
    int fourcc() const override;
    void setFrameRate(double fps) override;
    bool read(cv::Mat& frame) override;
    void release() override;

private:
    void refreshFormat();

    cv::VideoCapture capture;
    std::atomic<bool> opened{false};
    std::atomic<int> width{0};
    std::atomic<int> height{0};
    std::atomic<int> code{0};
};

class V4L2CameraFactory : public CameraFactory
{
public:
    std::unique_ptr<Camera> create() const override;
};

/*
 * Opens a numbered V4L2 device through OpenCV and reads frames from it. The size and format
 * setters send a request to the device, then refreshFormat() reads what it settled on into atomics
 * that the getters return. Settings reach the device only after open() has succeeded.
 */
#include "pipeline/V4L2Camera.h"

#include <cstdint>

V4L2Camera::~V4L2Camera()
{
    release();
}

bool V4L2Camera::open(int deviceNumber)
{
    if (deviceNumber < 0 || !capture.open(deviceNumber, cv::CAP_V4L2)) {
        opened = false;
        return false;
    }
    // Refused when the camera has no MJPEG; it then keeps what it offers.
    capture.set(cv::CAP_PROP_FOURCC, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'));
    opened = true;
    refreshFormat();
    return true;
}

bool V4L2Camera::isOpened() const
{
    return opened;
}

void V4L2Camera::setFrameWidth(int value)
{
    // The driver may pick another size than the one asked for, so both sides are read back rather
    // than taken from value.
    capture.set(cv::CAP_PROP_FRAME_WIDTH, value);
    refreshFormat();
}

void V4L2Camera::setFrameHeight(int value)
{
    capture.set(cv::CAP_PROP_FRAME_HEIGHT, value);
    refreshFormat();
}

int V4L2Camera::frameWidth() const
{
    return width;
}

int V4L2Camera::frameHeight() const
{
    return height;
}

void V4L2Camera::setFourcc(int value)
{
    capture.set(cv::CAP_PROP_FOURCC, value);
    refreshFormat();
}

void V4L2Camera::setFrameRate(double fps)
{
    // Zero or less leaves the rate as it is; the rate is not cached, so no refresh follows.
    if (fps > 0)
        capture.set(cv::CAP_PROP_FPS, fps);
}

int V4L2Camera::fourcc() const
{
    return code;
}

bool V4L2Camera::read(cv::Mat& frame)
{
    return capture.read(frame);
}

void V4L2Camera::release()
{
    capture.release();
    opened = false;
    // Cleared here because refreshFormat() returns early on a closed capture and would keep the
    // old values.
    width = 0;
    height = 0;
    code = 0;
}

void V4L2Camera::refreshFormat()
{
    if (!capture.isOpened())
        return;
    width = static_cast<int>(capture.get(cv::CAP_PROP_FRAME_WIDTH));
    height = static_cast<int>(capture.get(cv::CAP_PROP_FRAME_HEIGHT));
    // Codes with a high top byte do not fit an int directly.
    code = static_cast<int>(static_cast<uint32_t>(capture.get(cv::CAP_PROP_FOURCC)));
}

std::unique_ptr<Camera> V4L2CameraFactory::create() const
{
    return std::make_unique<V4L2Camera>();
}

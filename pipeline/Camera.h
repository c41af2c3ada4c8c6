#pragma once

#include <opencv2/core.hpp>

#include <memory>

// The camera seam. The product talks to a V4L2 camera through cv::VideoCapture
// (V4L2Camera.h); tests hand the pipeline a synthetic camera instead.
//
// Threading: one thread at a time drives a camera (open, the setters, read, release).
// frameWidth(), frameHeight() and fourcc() may be called from another thread while read()
// runs on the capture thread, so implementations make those three safe for that.
class Camera
{
public:
    virtual ~Camera() = default;

    // Opens the capture device with this index; false when there is none or it is busy.
    virtual bool open(int deviceNumber) = 0;
    virtual bool isOpened() const = 0;

    // Requests a frame size; the camera may settle on another one (read it back).
    virtual void setFrameWidth(int width) = 0;
    virtual void setFrameHeight(int height) = 0;
    virtual int frameWidth() const = 0;
    virtual int frameHeight() const = 0;

    // Pixel format of the delivered stream as a FOURCC code (first character in the low
    // byte); 0 when unknown.
    virtual void setFourcc(int fourcc) = 0;
    virtual int fourcc() const = 0;
    // Requests a frame rate; a camera that cannot choose ignores it.
    virtual void setFrameRate(double) {}

    // Grabs and decodes the next frame into an 8-bit, 3-channel BGR matrix. False when no
    // frame came (for example the camera was unplugged).
    virtual bool read(cv::Mat& frame) = 0;
    virtual void release() = 0;
};

// Makes the cameras the pipeline opens. The controller receives one, so the main window can
// give it the real V4L2 factory and its tests a synthetic one.
class CameraFactory
{
public:
    virtual ~CameraFactory() = default;
    virtual std::unique_ptr<Camera> create() const = 0;
};

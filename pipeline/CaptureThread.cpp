/*
 * Runs the producer side of the pipeline: a loop moves frames from the camera to the image buffer
 * until it is told to stop or the camera fails. The camera is opened once, in the constructor, and
 * a null capture stands for a failed open from then on. Settings change only while the loop is at
 * rest, so changeMode() stops it, waits, applies them and starts it again. The stop flag and the
 * run mutex are what the two threads coordinate through.
 */
#include "pipeline/CaptureThread.h"

#include "pipeline/Camera.h"
#include "pipeline/ImageBuffer.h"
#include "platform/CaptureModes.h"

#include <QDebug>

CaptureThread::CaptureThread(ImageBuffer* buffer, const CameraFactory& cameraFactory, int deviceNumber, int width,
                             int height, int, int)
    : imageBuffer(buffer), deviceNumber(deviceNumber)
{
    std::unique_ptr<Camera> camera = cameraFactory.create();
    if (camera && camera->open(deviceNumber)) {
        camera->setFrameWidth(width);
        camera->setFrameHeight(height);
        // Stored only after a successful open; otherwise the local pointer destroys the camera
        // here and capture stays null.
        capture = std::move(camera);
    }
}

CaptureThread::~CaptureThread()
{
    std::lock_guard<std::mutex> finished(runMutex);
    if (capture)
        capture->release();
}

void CaptureThread::run()
{
    std::lock_guard<std::mutex> running(runMutex);
    cv::Mat frame;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(stopMutex);
            // The loop consumes the request as it ends, so a later start() does not stop at once.
            if (stopped) {
                stopped = false;
                break;
            }
        }
        try {
            // A missing camera, a failed read and an empty frame all end the loop the same way,
            // leaving the stop flag untouched.
            if (!capture || !capture->read(frame) || frame.empty()) {
                qDebug() << "can not update frames";
                imageBuffer->setProducerFinished();
                return;
            }
            // Taken the moment the frame is here: the recording's time is the camera's.
            imageBuffer->addFrame(frame, ImageBuffer::Clock::now());
        } catch (...) {
            // An exception must not leave run(), and the consumer has to learn that no more frames
            // will come.
            imageBuffer->setProducerFinished();
            return;
        }
        msleep(30);
    }
    qDebug() << "Stopping capture thread...";
}

// Only raises the flag and returns; the loop sees it before its next read, so callers must wait()
// for the thread themselves.
void CaptureThread::stopCaptureThread()
{
    std::lock_guard<std::mutex> lock(stopMutex);
    stopped = true;
}

void CaptureThread::changeSize(int width, int height, int, int)
{
    changeMode(width, height, 0, 0);
}

void CaptureThread::changeMode(int width, int height, int fourcc, double fps)
{
    const bool wasRunning = isRunning();
    if (wasRunning) {
        stopCaptureThread();
        // Waiting for the thread, not for the flag to drop: a loop that ends on its own
        // (camera lost) never clears it.
        wait();
        {
            std::lock_guard<std::mutex> finished(runMutex);
        }
        {
            std::lock_guard<std::mutex> lock(stopMutex);
            // Clears a request the loop never consumed; left set, it would end the restarted loop
            // before its first frame.
            stopped = false;
        }
        // Frames queued under the previous mode must not be mixed with those of the new one.
        imageBuffer->clearBuffer();
    }
    if (capture) {
        // The pixel format goes first because the sizes and rates a V4L2 camera offers depend on
        // it.
        if (fourcc != 0)
            capture->setFourcc(fourcc);
        capture->setFrameWidth(width);
        capture->setFrameHeight(height);
        if (fps > 0)
            capture->setFrameRate(fps);
        const auto code = static_cast<quint32>(capture->fourcc());
        if (code != 0)
            qDebug() << "fourcc =" << qPrintable(fourccText(code));
    }
    if (wasRunning)
        start();
}

bool CaptureThread::isCameraConnected() const
{
    // Reflects the open in the constructor; capture is not reset when frames stop coming.
    return capture != nullptr;
}

int CaptureThread::getInputSourceWidth() const
{
    return capture ? capture->frameWidth() : 0;
}

int CaptureThread::getInputSourceHeight() const
{
    return capture ? capture->frameHeight() : 0;
}

void CaptureThread::disconnectCamera()
{
    if (capture)
        qDebug() << "ERROR: Camera could not be disconnected.";
}

bool isCamSize(const CameraFactory& cameraFactory, int deviceNumber, int width, int height)
{
    if (deviceNumber == -1)
        return false;
    std::unique_ptr<Camera> camera = cameraFactory.create();
    if (!camera || !camera->open(deviceNumber))
        return false;
    camera->setFrameWidth(width);
    camera->setFrameHeight(height);
    cv::Mat frame;
    camera->read(frame);
    camera->release();
    // Compares the frame that really arrived, not the size the camera reports. If nothing was read
    // the matrix is 0 x 0 and does not match a real size.
    return frame.cols == width && frame.rows == height;
}

/*
 * Assembles buffer, capture thread and processing thread, and takes them down without a deadlock.
 * Both threads are given the buffer as a plain pointer, so they must be gone before it is. The
 * consumer is stopped first, while the producer can still feed it, and the producer after that.
 */
#include "pipeline/Controller.h"

#include "pipeline/CaptureThread.h"
#include "pipeline/ImageBuffer.h"
#include "pipeline/ProcessingThread.h"

#include <QDebug>

Controller::Controller(const CameraFactory& cameraFactory, int deviceNumber, int imageBufferSize, int width, int height,
                       int spare1, int spare2)
    : imageBuffer(std::make_unique<ImageBuffer>(imageBufferSize)), imageBufferSize(imageBufferSize)
{
    captureThread = new CaptureThread(imageBuffer.get(), cameraFactory, deviceNumber, width, height, spare1, spare2);
    const int deliveredWidth = captureThread->getInputSourceWidth();
    const int deliveredHeight = captureThread->getInputSourceHeight();
    qDebug().nospace() << "width=" << deliveredWidth << ",height=" << deliveredHeight;
    // Built after the capture thread because it needs the delivered size, which is 0 x 0 when the
    // camera did not open.
    processingThread = new ProcessingThread(imageBuffer.get(), deliveredWidth, deliveredHeight);
}

Controller::~Controller()
{
    if (processingThread && processingThread->isRunning())
        stopProcessingThread();
    if (captureThread && captureThread->isRunning())
        stopCaptureThread();
    // Deleted here in the body, since the buffer is a member and is destroyed only after the body
    // ends.
    deleteProcessingThread();
    deleteCaptureThread();
}

int Controller::getInputSourceWidth() const
{
    return captureThread ? captureThread->getInputSourceWidth() : 0;
}

int Controller::getInputSourceHeight() const
{
    return captureThread ? captureThread->getInputSourceHeight() : 0;
}

void Controller::stopCaptureThread()
{
    qDebug() << "About to stop capture thread...";
    // The flag has to be up before the slot is freed: the loop then adds its one pending frame and
    // meets the stop test, instead of filling the buffer and waiting again.
    captureThread->stopCaptureThread();
    // A loop waiting to add to a full buffer needs one free slot to reach its stop test.
    if (imageBuffer->getSizeOfImageBuffer() == imageBufferSize)
        imageBuffer->getFrame();
    captureThread->wait();
    qDebug() << "Capture thread successfully stopped.";
}

void Controller::stopProcessingThread()
{
    qDebug() << "About to stop processing thread...";
    processingThread->stopProcessingThread();
    processingThread->wait();
    qDebug() << "Processing thread successfully stopped.";
}

void Controller::clearImageBuffer()
{
    imageBuffer->clearBuffer();
}

void Controller::disconnectCamera()
{
    if (captureThread)
        captureThread->disconnectCamera();
}

void Controller::deleteCaptureThread()
{
    delete captureThread;
    // Nulling the pointer lets the destructor and the size getters cope with an owner that already
    // deleted the thread.
    captureThread = nullptr;
}

void Controller::deleteProcessingThread()
{
    delete processingThread;
    processingThread = nullptr;
}

ImageBuffer* Controller::getImageBuffer() const
{
    // The controller keeps ownership; the pointer is valid only as long as the controller lives.
    return imageBuffer.get();
}

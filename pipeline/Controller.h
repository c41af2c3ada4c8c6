#pragma once

#include <QObject>

#include <memory>

class CameraFactory;
class CaptureThread;
class ImageBuffer;
class ProcessingThread;

// Builds one camera pipeline (image buffer, capture thread, processing thread) and stops it
// in the order that keeps producer and consumer from waiting on each other for ever.
//
// Teardown required of the owner, on the GUI thread: stopProcessingThread() (if running),
// then stopCaptureThread() (if running), clearImageBuffer(), disconnectCamera(),
// deleteProcessingThread(), deleteCaptureThread(), then delete the controller. This also
// returns promptly after the camera was lost mid-stream. The destructor performs whatever
// of this the owner left undone.
class Controller : public QObject
{
    Q_OBJECT

public:
    // Opens camera deviceNumber through cameraFactory (used during construction only, not
    // kept) at the requested width x height; the processing thread starts out at the size the
    // camera really delivers. The last two integers go to the capture thread, which ignores
    // them. The threads are created, not started.
    Controller(const CameraFactory& cameraFactory, int deviceNumber, int imageBufferSize, int width, int height, int,
               int);
    ~Controller() override;

    int getInputSourceWidth() const;
    int getInputSourceHeight() const;
    // Stop one thread and wait until it has finished.
    void stopCaptureThread();
    void stopProcessingThread();
    void clearImageBuffer();
    void disconnectCamera();
    // Call only after the thread has finished.
    void deleteCaptureThread();
    void deleteProcessingThread();

    ImageBuffer* getImageBuffer() const;

    // Reached directly by the owner: start, connect, isCameraConnected(), changeSize().
    // Owned here; deleted through the delete operations above.
    CaptureThread* captureThread = nullptr;
    ProcessingThread* processingThread = nullptr;

private:
    std::unique_ptr<ImageBuffer> imageBuffer;
    int imageBufferSize;
};

#pragma once

#include <QThread>

#include <memory>
#include <mutex>

class Camera;
class CameraFactory;
class ImageBuffer;

// Owns the camera and feeds the image buffer: reads a frame, queues a copy, pauses 30 ms,
// until asked to stop. When the camera stops delivering (unplugged) the loop ends on its
// own and marks the buffer finished, so the processing thread is not left waiting.
//
// run() executes on the capture thread; every other member is called on the GUI thread.
class CaptureThread : public QThread
{
    Q_OBJECT

public:
    // Opens camera deviceNumber through the factory (used here only, not kept) and requests
    // width x height. The last two integers are accepted and ignored.
    CaptureThread(ImageBuffer* buffer, const CameraFactory& cameraFactory, int deviceNumber, int width, int height, int,
                  int);
    // The thread must have finished. Releases the camera.
    ~CaptureThread() override;

    void stopCaptureThread();
    // Stops the loop if it runs, empties the buffer, requests the size and restarts the loop.
    // The camera decides what it delivers; read it back with getInputSourceWidth/Height.
    void changeSize(int width, int height, int, int);
    // The same for a camera that offers its own formats: pixel format (0 keeps it), size and
    // frame rate (0 keeps it).
    void changeMode(int width, int height, int fourcc, double fps);
    bool isCameraConnected() const;
    int getInputSourceWidth() const;
    int getInputSourceHeight() const;
    // Only reports: the camera is released when this object is destroyed.
    void disconnectCamera();

protected:
    void run() override;

private:
    ImageBuffer* imageBuffer; // not owned
    std::unique_ptr<Camera> capture; // null when the camera could not be opened
    // Held by run() while it runs; taken by the destructor (see ProcessingThread::runMutex).
    std::mutex runMutex;
    std::mutex stopMutex;
    bool stopped = false; // guarded by stopMutex
    int deviceNumber;
};

// True when camera deviceNumber delivers exactly width x height. Opens its own camera
// through the factory; call it only while no pipeline owns that camera.
bool isCamSize(const CameraFactory& cameraFactory, int deviceNumber, int width, int height);

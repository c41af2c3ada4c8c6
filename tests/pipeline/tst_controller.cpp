#include "pipeline/CaptureThread.h"
#include "pipeline/Controller.h"
#include "FrameProbe.h"
#include "pipeline/ImageBuffer.h"
#include "LogCapture.h"
#include "pipeline/ProcessingThread.h"
#include "SyntheticCamera.h"
#include "pipeline/V4L2Camera.h"
#include "VideoFacts.h"

#include <QtTest>

#include <atomic>

#include <chrono>
#include <future>
#include <memory>

namespace {
using Status = QPair<QString, int>;

std::shared_ptr<SyntheticDevice> device(std::vector<cv::Size> sizes)
{
    SyntheticDevice::Options options;
    options.sizes = std::move(sizes);
    return std::make_shared<SyntheticDevice>(options);
}

// Runs a call that must return; a hang ends the run with a clear message instead of
// waiting for the test time-out.
template <typename F> void mustReturn(F call, const char* what)
{
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(30)) == std::future_status::timeout)
        qFatal("%s did not return", what);
}

// As the main window starts them. Not the idle class: it gets no time while both cores are busy.
void start(Controller& controller)
{
    controller.captureThread->start(QThread::LowestPriority);
    controller.processingThread->start();
}

// The owner's teardown, in the required order.
void tearDown(Controller& controller)
{
    if (controller.processingThread->isRunning())
        mustReturn([&] { controller.stopProcessingThread(); }, "stopProcessingThread");
    if (controller.captureThread->isRunning())
        mustReturn([&] { controller.stopCaptureThread(); }, "stopCaptureThread");
    QVERIFY(controller.processingThread->isFinished());
    QVERIFY(controller.captureThread->isFinished());
    controller.clearImageBuffer();
    QCOMPARE(controller.getImageBuffer()->getSizeOfImageBuffer(), 0);
    controller.disconnectCamera();
    controller.deleteProcessingThread();
    controller.deleteCaptureThread();
}

bool inOrder(const QStringList& lines, const QStringList& expected)
{
    int at = 0;
    for (const QString& line : lines)
        if (at < expected.size() && line == expected[at])
            ++at;
    return at == expected.size();
}

bool consecutive(const QVector<int>& numbers)
{
    for (int i = 1; i < numbers.size(); ++i)
        if (numbers[i] != numbers[i - 1] + 1)
            return false;
    return !numbers.isEmpty();
}

} // namespace

class TestController : public QObject
{
    Q_OBJECT

private slots:
    void wholePipelineStreamsRecordsAndStops();
    void stopWithFullBufferAfterConsumerStopped();
    void stopAfterCameraUnplugged_data();
    void stopAfterCameraUnplugged();
    void changeSizeWhileStreaming();
    void cameraThatDoesNotOpen();
    void isCamSize_data();
    void isCamSize();
    void v4l2CameraAbsent();
};

void TestController::wholePipelineStreamsRecordsAndStops()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("clip.mp4");
    LogCapture log;
    auto camera = device({cv::Size(640, 480)});
    Controller controller(SyntheticCameraFactory(camera), 0, 5, 1280, 1024, 0, 0);
    QVERIFY(log.contains("width=640,height=480"));
    QCOMPARE(controller.getInputSourceWidth(), 640);
    QCOMPARE(controller.getInputSourceHeight(), 480);
    QVERIFY(controller.captureThread->isCameraConnected());

    FrameProbe probe(controller.processingThread, false);
    start(controller);
    QVERIFY(probe.waitForFrames(5));

    controller.processingThread->startAvi(path);
    QVERIFY(probe.waitForStatus(1));
    QCOMPARE(probe.statuses().last(), Status(path, 1));
    QVERIFY(probe.waitForFrames(probe.frameCount() + 20));
    controller.processingThread->stopAvi();
    QVERIFY(probe.waitForStatus(2));
    QCOMPARE(probe.statuses().last(), Status(path, 0));
    QVERIFY(probe.waitForFrames(probe.frameCount() + 3));

    tearDown(controller);
    QVERIFY(inOrder(log.lines(), {"About to stop processing thread...", "Stopping processing thread...",
                                  "Processing thread successfully stopped.", "About to stop capture thread...",
                                  "Stopping capture thread...", "Capture thread successfully stopped."}));
    QCOMPARE(log.count("Stopping capture thread..."), 1);
    QVERIFY(log.contains("ERROR: Camera could not be disconnected."));

    // Every camera frame reached the live view, in order, at the delivered size.
    QCOMPARE(probe.numbers().first(), 1);
    QVERIFY(consecutive(probe.numbers()));
    const QVector<QSize> sizes = probe.sizes();
    QVERIFY(std::all_of(sizes.begin(), sizes.end(), [](QSize s) { return s == QSize(640, 480); }));

    // The file holds a run of the live frames, none dropped; its time rule is the recorder's
    // test. Frames taken before the start share its first moment: only the newest may stay.
    const VideoFacts video = inspectVideo(path);
    const QVector<int>& recorded = video.numbers;
    QVERIFY2(recorded.size() >= 15, qPrintable(QString::number(recorded.size())));
    QVERIFY(consecutive(recorded.mid(1)));
    QVERIFY(probe.numbers().contains(recorded.first()) && probe.numbers().contains(recorded.last()));
    QVERIFY(video.fps > 0);
    QCOMPARE(video.size, QSize(640, 480));
}

void TestController::stopWithFullBufferAfterConsumerStopped()
{
    LogCapture log;
    Controller controller(SyntheticCameraFactory(device({cv::Size(320, 240)})), 0, 5, 320, 240, 0, 0);
    FrameProbe probe(controller.processingThread, false);
    start(controller);
    QVERIFY(probe.waitForFrames(3));

    mustReturn([&] { controller.stopProcessingThread(); }, "stopProcessingThread");
    QTRY_COMPARE_WITH_TIMEOUT(controller.getImageBuffer()->getSizeOfImageBuffer(), 5, 10000);
    // The capture loop now waits for a free slot; the stop drains one frame for it.
    mustReturn([&] { controller.stopCaptureThread(); }, "stopCaptureThread");
    QVERIFY(controller.captureThread->isFinished());
    QCOMPARE(log.count("Stopping capture thread..."), 1);
    QVERIFY(log.contains("Capture thread successfully stopped."));

    log.clear();
    tearDown(controller);
    QVERIFY(log.contains("Image buffer successfully cleared."));
}

void TestController::stopAfterCameraUnplugged_data()
{
    QTest::addColumn<bool>("recording");
    QTest::newRow("streaming") << false;
    QTest::newRow("recording") << true;
}

void TestController::stopAfterCameraUnplugged()
{
    QFETCH(bool, recording);
    QTemporaryDir dir;
    const QString path = dir.filePath("cut-short.mp4");
    LogCapture log;
    auto camera = device({cv::Size(320, 240)});
    Controller controller(SyntheticCameraFactory(camera), 0, 5, 320, 240, 0, 0);
    FrameProbe probe(controller.processingThread, false);
    // Counted on the processing thread: Qt's event queue hands over in ways ThreadSanitizer cannot see.
    std::atomic<int> lost{0};
    std::atomic<int> framesWhenLost{-1};
    QObject::connect(
        controller.processingThread, &ProcessingThread::cameraLost, &probe,
        [&] {
            framesWhenLost = probe.frameCount();
            ++lost;
        },
        Qt::DirectConnection);
    start(controller);
    QVERIFY(probe.waitForFrames(3));
    if (recording) {
        controller.processingThread->startAvi(path);
        QVERIFY(probe.waitForFrames(probe.frameCount() + 5));
    }

    camera->unplug();
    QVERIFY(log.waitFor("can not update frames", 10000));
    QVERIFY(controller.captureThread->wait(10000));
    // Every frame the camera delivered is still processed, in order.
    QTRY_COMPARE_WITH_TIMEOUT(probe.frameCount(), camera->framesDelivered(), 10000);
    QVERIFY(consecutive(probe.numbers()));
    QCOMPARE(probe.numbers().first(), 1);
    // The owner hears of the loss once, after the last frame.
    QTRY_COMPARE_WITH_TIMEOUT(lost.load(), 1, 10000);
    QCOMPARE(framesWhenLost.load(), camera->framesDelivered());
    if (recording) {
        // The recording is completed with what arrived and reported as closed.
        QVERIFY(probe.waitForStatus(2));
        QCOMPARE(probe.statuses().last(), Status(path, 0));
        const QVector<int> recorded = inspectVideo(path).numbers;
        QVERIFY(recorded.size() >= 5);
        QVERIFY(consecutive(recorded));
        QCOMPARE(recorded.last(), camera->framesDelivered());
    }

    tearDown(controller);
    QCOMPARE(log.count("Stopping processing thread..."), 1);
    QCOMPARE(log.count("Stopping capture thread..."), 0); // it ended on its own
}

void TestController::changeSizeWhileStreaming()
{
    LogCapture log;
    auto camera = device({cv::Size(640, 480), cv::Size(800, 600), cv::Size(1280, 1024)});
    Controller controller(SyntheticCameraFactory(camera), 0, 5, 640, 480, 0, 0);
    FrameProbe probe(controller.processingThread, false);
    start(controller);
    QVERIFY(probe.waitForFrames(3));

    controller.captureThread->changeSize(810, 590, 0, 0); // the camera settles on 800 x 600
    QVERIFY(controller.captureThread->isRunning());
    QCOMPARE(controller.getInputSourceWidth(), 800);
    QCOMPARE(controller.getInputSourceHeight(), 600);
    QVERIFY(log.contains("fourcc = MJPG")); // the first character is the low byte, not the high one
    QCOMPARE(log.count("Stopping capture thread..."), 1);

    const int before = probe.frameCount();
    QVERIFY(probe.waitForFrames(before + 3));
    QCOMPARE(probe.sizes().last(), QSize(800, 600));
    tearDown(controller);
}

void TestController::cameraThatDoesNotOpen()
{
    LogCapture log;
    auto camera = device({cv::Size(640, 480)});
    Controller controller(SyntheticCameraFactory(camera), 3, 5, 640, 480, 0, 0); // no camera 3
    QVERIFY(!controller.captureThread->isCameraConnected());
    QCOMPARE(controller.getInputSourceWidth(), 0);
    QVERIFY(log.contains("width=0,height=0"));

    // Threads that never ran stop at once; the lines are written all the same.
    controller.stopProcessingThread();
    controller.stopCaptureThread();
    QVERIFY(log.contains("Processing thread successfully stopped."));
    QVERIFY(log.contains("Capture thread successfully stopped."));
    controller.disconnectCamera();
    QVERIFY(!log.contains("ERROR: Camera could not be disconnected."));
}

void TestController::isCamSize_data()
{
    QTest::addColumn<int>("deviceNumber");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("plugged");
    QTest::addColumn<bool>("result");
    QTest::newRow("delivered-size") << 0 << QSize(1280, 1024) << true << true;
    QTest::newRow("snapped-to-another") << 0 << QSize(1600, 1200) << true << false;
    QTest::newRow("unplugged") << 0 << QSize(1280, 1024) << false << false;
    QTest::newRow("other-device") << 1 << QSize(1280, 1024) << true << false;
    QTest::newRow("no-device-index") << -1 << QSize(1280, 1024) << true << false;
}

void TestController::isCamSize()
{
    QFETCH(int, deviceNumber);
    QFETCH(QSize, size);
    QFETCH(bool, plugged);
    QFETCH(bool, result);
    auto camera = device({cv::Size(640, 480), cv::Size(1280, 1024)});
    if (!plugged)
        camera->unplug();
    QCOMPARE(::isCamSize(SyntheticCameraFactory(camera), deviceNumber, size.width(), size.height()), result);
    if (deviceNumber == -1)
        QCOMPARE(camera->camerasCreated(), 0); // no camera touched
}

void TestController::v4l2CameraAbsent()
{
    // No /dev/video63 here: a clean refusal, and a controller that reports no camera.
    QVERIFY(!V4L2CameraFactory().create()->open(63));
    QVERIFY(!::isCamSize(V4L2CameraFactory(), 63, 640, 480));
    Controller controller(V4L2CameraFactory(), 63, 5, 640, 480, 0, 0);
    QVERIFY(!controller.captureThread->isCameraConnected());
}

QTEST_GUILESS_MAIN(TestController)
#include "tst_controller.moc"

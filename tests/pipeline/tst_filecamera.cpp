// A video file or a picture as the camera: its frames, its pace, its loop, and the whole
// pipeline running on it.
#include "pipeline/Controller.h"
#include "pipeline/CaptureThread.h"
#include "pipeline/FileCamera.h"
#include "FrameProbe.h"
#include "pipeline/ProcessingThread.h"
#include "SyntheticCamera.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

#include <chrono>
#include <mutex>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

// Time that passes only when the camera sleeps; it keeps every deadline asked for.
class VirtualClock : public FrameClock
{
public:
    TimePoint now() const override
    {
        std::lock_guard<std::mutex> lock(mutex);
        return current;
    }
    void sleepUntil(TimePoint when) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        deadlines.push_back(when);
        if (when > current)
            current = when;
    }
    // Time spent elsewhere, by the reader.
    void advance(std::chrono::milliseconds by)
    {
        std::lock_guard<std::mutex> lock(mutex);
        current += by;
    }
    std::vector<TimePoint> asked() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return deadlines;
    }

private:
    mutable std::mutex mutex;
    TimePoint current{};
    std::vector<TimePoint> deadlines;
};

const cv::Size kSize(320, 240);
constexpr int kClipFrames = 5;
constexpr double kClipFps = 10.0;

// Frames 1..kClipFrames, each carrying its number as a bar code.
QString writeClip(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("clip.avi"));
    cv::VideoWriter writer(path.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), kClipFps, kSize);
    if (!writer.isOpened())
        return QString();
    for (int n = 1; n <= kClipFrames; ++n)
        writer.write(SyntheticDevice::makeFrame(kSize, n));
    return path;
}

// The spacing of the deadlines the camera slept until, one per frame after the first.
std::vector<double> spacingMs(const VirtualClock& clock)
{
    const std::vector<Clock::time_point> asked = clock.asked();
    std::vector<double> gaps;
    for (size_t i = 1; i < asked.size(); ++i)
        gaps.push_back(std::chrono::duration<double, std::milli>(asked[i] - asked[i - 1]).count());
    return gaps;
}
} // namespace

class TestFileCamera : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    void videoLoopsAtItsOwnRate()
    {
        const QString path = writeClip(dir);
        QVERIFY2(!path.isEmpty(), "no MJPEG writer");
        auto clock = std::make_shared<VirtualClock>();
        FileCamera camera(path.toStdString(), clock);
        QVERIFY(camera.open(0));
        QVERIFY(!camera.isStill());
        QCOMPARE(camera.framesPerSecond(), kClipFps);
        // A size request cannot change a file; the file's size is reported.
        camera.setFrameWidth(1280);
        camera.setFrameHeight(1024);
        QCOMPARE(camera.frameWidth(), kSize.width);
        QCOMPARE(camera.frameHeight(), kSize.height);

        std::vector<int> numbers;
        cv::Mat frame;
        for (int i = 0; i < 3 * kClipFrames + 2; ++i) {
            QVERIFY(camera.read(frame));
            QCOMPARE(frame.type(), CV_8UC3);
            numbers.push_back(SyntheticDevice::frameNumber(frame));
        }
        const std::vector<int> expected{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2};
        QCOMPARE(numbers, expected);
        for (double gap : spacingMs(*clock))
            QVERIFY2(qAbs(gap - 100.0) < 0.01, qPrintable(QString::number(gap)));
    }

    // A reader slower than the clip skips frames instead of slowing the clip down; a long
    // stall starts the pace again.
    void slowReaderKeepsTheClipSpeed()
    {
        const QString path = writeClip(dir);
        QVERIFY(!path.isEmpty());
        auto clock = std::make_shared<VirtualClock>();
        FileCamera camera(path.toStdString(), clock);
        QVERIFY(camera.open(0));
        cv::Mat frame;
        std::vector<int> numbers;
        QVERIFY(camera.read(frame));
        numbers.push_back(SyntheticDevice::frameNumber(frame));
        // 250 ms after frame 1 (shown at 0 ms) the clip is at frame 3 (200 ms), then 4 at 300.
        clock->advance(std::chrono::milliseconds(250));
        for (int i = 0; i < 2; ++i) {
            QVERIFY(camera.read(frame));
            numbers.push_back(SyntheticDevice::frameNumber(frame));
        }
        // 470 ms later (770 ms), across the end of the clip: frame 3 of the next round (700 ms).
        clock->advance(std::chrono::milliseconds(470));
        QVERIFY(camera.read(frame));
        numbers.push_back(SyntheticDevice::frameNumber(frame));
        // A stall longer than the catch-up allows: at most 30 frames (six rounds) are skipped.
        clock->advance(std::chrono::seconds(60));
        QVERIFY(camera.read(frame));
        numbers.push_back(SyntheticDevice::frameNumber(frame));
        const std::vector<int> expected{1, 3, 4, 3, 4};
        QCOMPARE(numbers, expected);
    }

    void stillRepeatsAt30Fps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << QStringLiteral("still.png");
        QTest::newRow("jpeg") << QStringLiteral("still.jpg");
    }

    void stillRepeatsAt30Fps()
    {
        QFETCH(QString, name);
        const QString path = dir.filePath(name);
        QVERIFY(cv::imwrite(path.toStdString(), SyntheticDevice::makeFrame(kSize, 7)));
        auto clock = std::make_shared<VirtualClock>();
        FileCamera camera(path.toStdString(), clock);
        QVERIFY(camera.open(0));
        QVERIFY(camera.isStill());
        QCOMPARE(camera.framesPerSecond(), 30.0);
        QCOMPARE(camera.fourcc(), 0);
        cv::Mat frame;
        for (int i = 0; i < 40; ++i) {
            QVERIFY(camera.read(frame));
            QCOMPARE(frame.cols, kSize.width);
            QCOMPARE(SyntheticDevice::frameNumber(frame), 7);
        }
        const std::vector<double> gaps = spacingMs(*clock);
        QCOMPARE(gaps.size(), size_t(39));
        for (double gap : gaps)
            QVERIFY2(qAbs(gap - 1000.0 / 30.0) < 0.01, qPrintable(QString::number(gap)));
    }

    void whatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << dir.filePath(QStringLiteral("nothing-here.avi")) << QByteArray();
        QTest::newRow("text") << dir.filePath(QStringLiteral("notes.txt")) << QByteArray("not a picture\n");
        QTest::newRow("empty file") << dir.filePath(QStringLiteral("empty.png")) << QByteArray("");
        QTest::newRow("folder") << dir.path() << QByteArray();
    }

    void whatCannotBeOpened()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, content);
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        FileCamera camera(path.toStdString());
        QVERIFY(!camera.open(0));
        QVERIFY(!camera.isOpened());
        cv::Mat frame;
        QVERIFY(!camera.read(frame));
        // The pipeline sees no camera either.
        Controller controller(FileCameraFactory(path.toStdString()), 0, 5, 640, 480, 0, 0);
        QVERIFY(!controller.captureThread->isCameraConnected());
        controller.deleteProcessingThread();
        controller.deleteCaptureThread();
    }

    // The real clock: frames reach the processing thread and the clip starts over.
    void pipelineRunsOnTheClip()
    {
        const QString path = writeClip(dir);
        QVERIFY(!path.isEmpty());
        Controller controller(FileCameraFactory(path.toStdString()), 0, 5, 640, 480, 0, 0);
        QVERIFY(controller.captureThread->isCameraConnected());
        QCOMPARE(controller.getInputSourceWidth(), kSize.width);
        FrameProbe probe(controller.processingThread, false);
        controller.captureThread->start(QThread::LowestPriority);
        controller.processingThread->start();
        QVERIFY(probe.waitForFrames(2 * kClipFrames + 1));
        controller.stopProcessingThread();
        controller.stopCaptureThread();
        controller.clearImageBuffer();
        controller.deleteProcessingThread();
        controller.deleteCaptureThread();

        const QVector<int> numbers = probe.numbers();
        QVERIFY(numbers.size() > 2 * kClipFrames);
        for (int i = 1; i < numbers.size(); ++i)
            QCOMPARE(numbers[i], numbers[i - 1] % kClipFrames + 1);
    }
};

QTEST_GUILESS_MAIN(TestFileCamera)
#include "tst_filecamera.moc"

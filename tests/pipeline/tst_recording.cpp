#include "LogCapture.h"
#include "ProcessingRig.h"
#include "SyntheticCamera.h"
#include "TestSupport.h"
#include "VideoFacts.h"

#include <QtTest>

namespace {
using Status = QPair<QString, int>;

QVector<int> range(int first, int last)
{
    QVector<int> r;
    for (int i = first; i <= last; ++i)
        r.append(i);
    return r;
}
} // namespace

class TestRecording : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void recordsFromStartToStop_data();
    void recordsFromStartToStop();
    void startDuringRecordingClosesTheFirstFile();
    void startRightAfterStopStillReportsTheStoppedFile();
    void fileTimeFollowsTheCamera();
    void sizeChangeDuringRecording();
    void failedStartReported_data();
    void failedStartReported();

private:
    QScopedPointer<QTemporaryDir> dir;
};

void TestRecording::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

void TestRecording::recordsFromStartToStop_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("640x480") << "clip.mp4" << 640 << 480;
    QTest::newRow("320x240") << "clip.mp4" << 320 << 240;
    QTest::newRow("awkward-name") << "a b \"q\" !x\\ \u00fc.mp4" << 320 << 240;
}

void TestRecording::recordsFromStartToStop()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    const QString path = dir->filePath(name);
    const cv::Size size(width, height);
    ProcessingRig rig(width, height);
    rig.process(SyntheticDevice::makeFrame(size, 1));

    QElapsedTimer outer;
    outer.start();
    rig.thread.startAvi(path);
    QElapsedTimer inner;
    inner.start();
    QVERIFY(rig.probe.waitForStatus(1));
    QCOMPARE(rig.probe.statuses().last(), Status(path, 1));
    for (int n = 2; n <= 11; ++n)
        rig.process(SyntheticDevice::makeFrame(size, n));
    const double shortest = inner.nsecsElapsed() / 1e9;
    rig.thread.stopAvi();
    const double longest = outer.nsecsElapsed() / 1e9;
    // Taken after the stop: it closes the file but is no part of it.
    rig.process(SyntheticDevice::makeFrame(size, 12));

    QVERIFY(rig.probe.waitForStatus(2));
    QCOMPARE(rig.probe.statuses().last(), Status(path, 0));
    // Status 0 means complete: the file decodes in full right away.
    const VideoFacts facts = inspectVideo(path);
    QVERIFY(facts.opened);
    QVERIFY2(facts.codec == "avc1" || facts.codec == "h264", qPrintable(facts.codec));
    QCOMPARE(facts.size, QSize(width, height));
    QCOMPARE(facts.numbers, range(2, 11));
    // The file lasts from the start to the stop.
    const ProbedVideo probed = probeVideo(path);
    QVERIFY(probed.ok);
    QVERIFY2(probed.duration >= shortest - 0.001 && probed.duration <= longest + 0.001,
             qPrintable(QStringLiteral("%1 s, not within %2..%3 s").arg(probed.duration).arg(shortest).arg(longest)));

    rig.process(SyntheticDevice::makeFrame(size, 13));
    QVERIFY(!rig.probe.waitForStatus(3, 300));
}

void TestRecording::startDuringRecordingClosesTheFirstFile()
{
    const QString first = dir->filePath("first.mp4");
    const QString second = dir->filePath("second.mp4");
    const cv::Size size(320, 240);
    ProcessingRig rig(320, 240);

    rig.thread.startAvi(first);
    for (int n = 1; n <= 3; ++n)
        rig.process(SyntheticDevice::makeFrame(size, n));
    rig.thread.startAvi(second);
    for (int n = 4; n <= 5; ++n)
        rig.process(SyntheticDevice::makeFrame(size, n));
    rig.thread.stopAvi();
    rig.process(SyntheticDevice::makeFrame(size, 6));

    QVERIFY(rig.probe.waitForStatus(4));
    // The replaced file is reported too; its 0 comes from the encoder, in any order with the 1.
    const QVector<Status> statuses = rig.probe.statuses();
    QCOMPARE(statuses.first(), Status(first, 1));
    QCOMPARE(statuses.count(Status{first, 0}), 1);
    QCOMPARE(statuses.count(Status{second, 1}), 1);
    QCOMPARE(statuses.last(), Status(second, 0));
    QVERIFY(!rig.probe.waitForStatus(5, 300));
    // One encoder closes the files in order: the first is complete before the second.
    QCOMPARE(inspectVideo(first).numbers, range(1, 3));
    QCOMPARE(inspectVideo(second).numbers, range(4, 5));
}

void TestRecording::startRightAfterStopStillReportsTheStoppedFile()
{
    // Video off and on again before the next frame (or a timed clip ending as the next begins).
    const QString first = dir->filePath("first.mp4");
    const QString second = dir->filePath("second.mp4");
    const cv::Size size(320, 240);
    ProcessingRig rig(320, 240);

    rig.thread.startAvi(first);
    for (int n = 1; n <= 3; ++n)
        rig.process(SyntheticDevice::makeFrame(size, n));
    rig.thread.stopAvi();
    rig.thread.startAvi(second);
    for (int n = 4; n <= 5; ++n)
        rig.process(SyntheticDevice::makeFrame(size, n));
    rig.thread.stopAvi();
    rig.process(SyntheticDevice::makeFrame(size, 6));

    QVERIFY(rig.probe.waitForStatus(4));
    const QVector<Status> statuses = rig.probe.statuses();
    QVERIFY(statuses.contains(Status{first, 0}));
    QCOMPARE(statuses.count(Status{second, 0}), 1);
    QCOMPARE(inspectVideo(first).numbers, range(1, 3));
    QCOMPARE(inspectVideo(second).numbers, range(4, 5));
}

// Frames go into the file at the times they were taken, not at a rate fixed in advance: a
// camera that slows down gives a file that slows down with it.
void TestRecording::fileTimeFollowsTheCamera()
{
    const QString path = dir->filePath("camera.mp4");
    const cv::Size size(320, 240);
    ProcessingRig rig(320, 240);
    const auto probed = [&](int n) { return rig.probe.waitForFrames(n); };
    rig.thread.startAvi(path);
    const auto start = ProcessingThread::Clock::now();
    // 20 ms apart, then 100 ms apart; all taken before the stop.
    QVector<int> taken_ms;
    for (int n = 1; n <= 10; ++n)
        taken_ms.append(n <= 5 ? 20 * (n - 1) : 100 + 100 * (n - 5));
    for (int n = 1; n <= 10; ++n) {
        rig.buffer.addFrame(SyntheticDevice::makeFrame(size, n), start + std::chrono::milliseconds(taken_ms[n - 1]));
        QVERIFY(probed(n));
    }
    QTest::qWait(700); // the stop comes after the last frame was taken (600 ms)
    rig.thread.stopAvi();
    rig.process(SyntheticDevice::makeFrame(size, 11));
    QVERIFY(rig.probe.waitForStatus(2));

    QCOMPARE(inspectVideo(path).numbers, range(1, 10));
    const ProbedVideo video = probeVideo(path);
    QVERIFY(video.ok);
    QCOMPARE(video.frameTimes.size(), 10);
    // The first frame opens the file at its start, whenever it came.
    for (int i = 2; i < 10; ++i) {
        const double spacing = (video.frameTimes[i] - video.frameTimes[i - 1]) * 1000;
        QVERIFY2(qAbs(spacing - (taken_ms[i] - taken_ms[i - 1])) < 1.5,
                 qPrintable(QStringLiteral("frame %1: %2 ms after the one before").arg(i + 1).arg(spacing)));
    }
}

void TestRecording::sizeChangeDuringRecording()
{
    // The file keeps the size it was opened with; frames of the new size are scaled to it.
    const QString path = dir->filePath("resized.mp4");
    ProcessingRig rig(320, 240);
    rig.thread.startAvi(path);
    rig.process(SyntheticDevice::makeFrame(cv::Size(320, 240), 1));
    rig.process(SyntheticDevice::makeFrame(cv::Size(640, 480), 2));
    rig.thread.stopAvi();
    rig.process(SyntheticDevice::makeFrame(cv::Size(640, 480), 3));
    QVERIFY(rig.probe.waitForStatus(2));
    const VideoFacts facts = inspectVideo(path);
    QCOMPARE(facts.size, QSize(320, 240));
    QCOMPARE(facts.numbers.size(), 2); // the one taken after the stop is no part of it
    QCOMPARE(facts.numbers.first(), 1);
}

void TestRecording::failedStartReported_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("absolute");
    QTest::newRow("missing-folder") << "missing/clip.mp4" << true;
    QTest::newRow("folder-is-a-file") << "plain/clip.mp4" << true;
    QTest::newRow("name-is-a-folder") << "" << true;
    QTest::newRow("empty-name") << "" << false;
}

void TestRecording::failedStartReported()
{
    QFETCH(QString, relative);
    QFETCH(bool, absolute);
    QVERIFY(TestSupport::writeFile(dir->filePath("plain"), "not a folder"));
    const QString path = absolute ? (relative.isEmpty() ? dir->path() : dir->filePath(relative)) : QString();
    const cv::Size size(320, 240);
    LogCapture log;
    ProcessingRig rig(320, 240);

    rig.thread.startAvi(path);
    QVERIFY(rig.probe.waitForStatus(1));
    QCOMPARE(rig.probe.statuses().last(), Status(path, ProcessingThread::CaptureFailed));
    QCOMPARE(log.countStartingWith("ERROR:"), 1);

    // Nothing records: no status 0 follows, whatever comes next.
    for (int n = 1; n <= 3; ++n)
        rig.process(SyntheticDevice::makeFrame(size, n));
    rig.thread.stopAvi();
    rig.process(SyntheticDevice::makeFrame(size, 4));
    QVERIFY(!rig.probe.waitForStatus(2, 300));
    if (relative.startsWith("missing"))
        QVERIFY(!QFileInfo::exists(dir->filePath("missing")));

    // And the recorder is idle, ready for the next file.
    const QString good = dir->filePath("good.mp4");
    rig.thread.startAvi(good);
    rig.process(SyntheticDevice::makeFrame(size, 5));
    rig.thread.stopAvi();
    rig.process(SyntheticDevice::makeFrame(size, 6));
    QVERIFY(rig.probe.waitForStatus(3));
    QCOMPARE(rig.probe.statuses().mid(1), (QVector<Status>{{good, 1}, {good, 0}}));
    QCOMPARE(inspectVideo(good).numbers, range(5, 5));
}

QTEST_GUILESS_MAIN(TestRecording)
#include "tst_recording.moc"

#include "SyntheticCamera.h"
#include "TestSupport.h"
#include "VideoFacts.h"
#include "pipeline/Mp4Fragments.h"
#include "pipeline/VideoRecorder.h"

#include <QtTest>

#include <mutex>
#include <numeric>
#include <optional>

namespace {

using Clock = VideoRecorder::Clock;
using std::chrono::milliseconds;

// Collects how a file ended; the recorder reports on its own thread.
struct Ending
{
    std::mutex mutex;
    std::optional<VideoRecorder::Outcome> outcome;

    VideoRecorder::EndHandler handler()
    {
        return [this](const VideoRecorder::Outcome& o) {
            std::lock_guard<std::mutex> lock(mutex);
            outcome = o;
        };
    }
    bool done()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return outcome.has_value();
    }
    bool wait()
    {
        return QTest::qWaitFor([this] { return done(); }, 60000);
    }
};

// Frame times in ms for a camera at 30 fps for `first` ms, then 10 fps until `total` ms.
QVector<int> slowingCamera(int first, int total)
{
    QVector<int> times;
    for (int t = 0; t < first; t += 33)
        times.append(t);
    for (int t = first; t < total; t += 100)
        times.append(t);
    return times;
}

} // namespace

class TestVideoRecorder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileTimeIsCaptureTime();
    void anySize_data();
    void anySize();
    void lateAndEarlyFrames();
    void fallingBehindDropsEvenly_data();
    void fallingBehindDropsEvenly();
    void appendNeverWaitsForTheEncoder();
    void cannotStart_data();
    void cannotStart();
    void encoderRefusesTheFirstFrame();
    void diskFullMidway();

private:
    QScopedPointer<QTemporaryDir> dir;
};

void TestVideoRecorder::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

// The camera slows from 30 to 10 fps half-way: the file slows with it and lasts as long as
// the recording, however fast the frames were handed over.
void TestVideoRecorder::fileTimeIsCaptureTime()
{
    const QString path = dir->filePath(QStringLiteral("slowing.mp4"));
    const cv::Size size(320, 240);
    const Clock::time_point start = Clock::now();
    const QVector<int> times = slowingCamera(1000, 2000);
    Ending ending;
    {
        VideoRecorder recorder;
        QVERIFY(recorder.open(path, size, start, ending.handler()));
        for (int i = 0; i < times.size(); ++i)
            recorder.append(SyntheticDevice::makeFrame(size, i + 1), start + milliseconds(times[i]));
        recorder.close(start + milliseconds(2000));
        QVERIFY(ending.wait());
    }
    QVERIFY(ending.outcome->complete);
    QVERIFY(ending.outcome->error.isEmpty());
    QCOMPARE(ending.outcome->frames, times.size());

    const ProbedVideo probed = probeVideo(path);
    QVERIFY2(probed.ok, "ffprobe could not read the file");
    QVERIFY2(qAbs(probed.duration - 2.0) < 0.02, qPrintable(QString::number(probed.duration)));
    QCOMPARE(probed.frameTimes.size(), times.size());
    for (int i = 0; i < times.size(); ++i)
        QVERIFY2(
            qAbs(probed.frameTimes[i] * 1000 - times[i]) < 2,
            qPrintable(
                QStringLiteral("frame %1 at %2 s, taken at %3 ms").arg(i).arg(probed.frameTimes[i]).arg(times[i])));
    // Every frame is there, in order, and the player agrees on the length.
    QVector<int> numbers(times.size());
    std::iota(numbers.begin(), numbers.end(), 1);
    QCOMPARE(inspectVideo(path).numbers, numbers);
    QVERIFY(!Mp4Fragments::isIncompleteRecording(path));
}

void TestVideoRecorder::anySize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("encoded");
    QTest::newRow("smallest") << QSize(2, 2) << QSize(16, 16);
    QTest::newRow("odd-and-thin") << QSize(3, 101) << QSize(16, 102);
    QTest::newRow("odd-both") << QSize(641, 479) << QSize(642, 480);
    QTest::newRow("odd-width") << QSize(321, 240) << QSize(322, 240);
    QTest::newRow("odd-height") << QSize(320, 241) << QSize(320, 242);
    QTest::newRow("width-not-multiple-of-8") << QSize(324, 240) << QSize(324, 240);
}

// Sizes H.264 cannot take as they are are padded by one column or row, never refused.
void TestVideoRecorder::anySize()
{
    QFETCH(QSize, size);
    QFETCH(QSize, encoded);
    const QString path = dir->filePath(QStringLiteral("size.mp4"));
    const cv::Size frameSize(size.width(), size.height());
    const Clock::time_point start = Clock::now();
    Ending ending;
    VideoRecorder recorder;
    QVERIFY(recorder.open(path, frameSize, start, ending.handler()));
    for (int i = 0; i < 10; ++i)
        recorder.append(SyntheticDevice::makeFrame(frameSize, i + 1), start + milliseconds(100 * i));
    recorder.close(start + milliseconds(1000));
    QVERIFY(ending.wait());
    QVERIFY2(ending.outcome->complete, qPrintable(ending.outcome->error));

    const ProbedVideo probed = probeVideo(path);
    QVERIFY(probed.ok);
    QCOMPARE(probed.size, encoded);
    QCOMPARE(probed.frameTimes.size(), 10);
    QVERIFY2(qAbs(probed.duration - 1.0) < 0.02, qPrintable(QString::number(probed.duration)));
    if (size.width() >= 64 && size.height() >= 64) {
        // The picture itself survives the padding.
        const VideoFacts facts = inspectVideo(path);
        QCOMPARE(facts.numbers.first(), 1);
        QCOMPARE(facts.numbers.last(), 10);
    }
}

// A frame taken before the start opens the file at its start; one that is not newer than the
// frame before it replaces that one; the last lasts until the end.
void TestVideoRecorder::lateAndEarlyFrames()
{
    const QString path = dir->filePath(QStringLiteral("times.mp4"));
    const cv::Size size(320, 240);
    const Clock::time_point start = Clock::now();
    Ending ending;
    VideoRecorder recorder;
    QVERIFY(recorder.open(path, size, start, ending.handler()));
    QVERIFY(!recorder.hasFrames());
    recorder.append(SyntheticDevice::makeFrame(size, 1), start - milliseconds(40));
    QVERIFY(recorder.hasFrames());
    recorder.append(SyntheticDevice::makeFrame(size, 2), start + milliseconds(200));
    recorder.append(SyntheticDevice::makeFrame(size, 3), start + milliseconds(200));
    recorder.append(SyntheticDevice::makeFrame(size, 4), start + milliseconds(500));
    recorder.close(start + milliseconds(1500));
    QVERIFY(ending.wait());
    QVERIFY(ending.outcome->complete);

    const ProbedVideo probed = probeVideo(path);
    QVERIFY(probed.ok);
    QCOMPARE(probed.frameTimes.size(), 3);
    QVERIFY(qAbs(probed.frameTimes[0]) < 0.002);
    QVERIFY(qAbs(probed.frameTimes[1] - 0.2) < 0.002);
    QVERIFY(qAbs(probed.frameTimes[2] - 0.5) < 0.002);
    QVERIFY2(qAbs(probed.duration - 1.5) < 0.02, qPrintable(QString::number(probed.duration)));
    const QVector<int> numbers = inspectVideo(path).numbers;
    QCOMPARE(numbers.size(), 3);
    QCOMPARE(numbers.at(0), 1);
    QVERIFY(numbers.at(1) == 2 || numbers.at(1) == 3); // 3 replaces 2 only while 2 still waits
    QCOMPARE(numbers.at(2), 4);
}

void TestVideoRecorder::fallingBehindDropsEvenly_data()
{
    QTest::addColumn<std::vector<std::int64_t>>("waiting");
    QTest::addColumn<std::int64_t>("lastEncoded");
    QTest::addColumn<int>("dropped");
    using V = std::vector<std::int64_t>;
    QTest::newRow("nothing-but-the-newest") << V{100} << std::int64_t(0) << -1;
    QTest::newRow("two-waiting") << V{100, 200} << std::int64_t(0) << 0;
    QTest::newRow("even-drops-the-oldest") << V{100, 200, 300, 400} << std::int64_t(0) << 0;
    QTest::newRow("closest-neighbours") << V{100, 300, 320, 400} << std::int64_t(0) << 2;
    QTest::newRow("after-a-gap") << V{500, 530, 560, 600} << std::int64_t(0) << 1;
    QTest::newRow("first-picture-kept") << V{0, 33, 66, 100} << std::int64_t(-1) << 1;
    QTest::newRow("first-picture-never") << V{0, 33} << std::int64_t(-1) << -1;
}

// Which waiting frame gives way to a new one when the encoder falls behind.
void TestVideoRecorder::fallingBehindDropsEvenly()
{
    QFETCH(std::vector<std::int64_t>, waiting);
    QFETCH(std::int64_t, lastEncoded);
    QFETCH(int, dropped);
    QCOMPARE(VideoRecorder::frameToDrop(waiting, lastEncoded), dropped);
}

// Handed frames far faster than it can encode them, the recorder keeps the first and the
// newest and spreads the rest; the file still spans the whole recording.
void TestVideoRecorder::appendNeverWaitsForTheEncoder()
{
    const QString path = dir->filePath(QStringLiteral("behind.mp4"));
    const cv::Size size(1280, 1024);
    const Clock::time_point start = Clock::now();
    Ending ending;
    // Room for three frames only.
    VideoRecorder recorder(std::size_t(size.area()) * 3 * 3);
    QVERIFY(recorder.open(path, size, start, ending.handler()));
    const int frames = 150;
    for (int i = 0; i < frames; ++i)
        recorder.append(SyntheticDevice::makeFrame(size, i + 1), start + milliseconds(33 * i));
    const VideoRecorder::Progress progress = recorder.progress();
    QCOMPARE(progress.written + progress.dropped <= frames, true);
    recorder.close(start + milliseconds(33 * frames));
    QVERIFY(ending.wait());
    QVERIFY(ending.outcome->complete);

    const VideoFacts facts = inspectVideo(path);
    QVERIFY(facts.opened);
    QCOMPARE(facts.numbers.first(), 1);
    QCOMPARE(facts.numbers.last(), frames);
    QVERIFY(std::is_sorted(facts.numbers.begin(), facts.numbers.end()));
    const ProbedVideo probed = probeVideo(path);
    QVERIFY(probed.ok);
    QCOMPARE(probed.frameTimes.size(), facts.numbers.size());
    QVERIFY2(qAbs(probed.duration - 0.033 * frames) < 0.02, qPrintable(QString::number(probed.duration)));
    for (int i = 0; i < facts.numbers.size(); ++i)
        QVERIFY(qAbs(probed.frameTimes[i] - 0.033 * (facts.numbers[i] - 1)) < 0.002);
}

void TestVideoRecorder::cannotStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing-folder") << QStringLiteral("missing/clip.mp4");
    QTest::newRow("folder-is-a-file") << QStringLiteral("plain/clip.mp4");
}

void TestVideoRecorder::cannotStart()
{
    QFETCH(QString, name);
    QVERIFY(TestSupport::writeFile(dir->filePath(QStringLiteral("plain")), "not a folder"));
    const QString path = dir->filePath(name);
    VideoRecorder recorder;
    QString error;
    Ending ending;
    QVERIFY(!recorder.open(path, cv::Size(320, 240), Clock::now(), ending.handler(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!recorder.isOpen());
    QVERIFY(!QFileInfo::exists(path));
}

// x264 takes no picture wider than 16384: the file is found out at its first frame, reported
// and removed, never left as an empty video.
void TestVideoRecorder::encoderRefusesTheFirstFrame()
{
    const QString path = dir->filePath(QStringLiteral("wide.mp4"));
    const cv::Size size(16400, 2);
    const Clock::time_point start = Clock::now();
    Ending ending;
    VideoRecorder recorder;
    QVERIFY(recorder.open(path, size, start, ending.handler()));
    for (int i = 0; i < 5; ++i)
        recorder.append(cv::Mat(size, CV_8UC3, cv::Scalar(i * 40, 0, 0)), start + milliseconds(40 * i));
    recorder.close(start + milliseconds(200));
    QVERIFY(ending.wait());
    QVERIFY(!ending.outcome->complete);
    QVERIFY(ending.outcome->removed);
    QVERIFY(!ending.outcome->error.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
}

// The disk fills part-way: the file keeps its complete fragments and plays them; the reason
// is given, and nothing more is taken for the file.
void TestVideoRecorder::diskFullMidway()
{
    const QString path = dir->filePath(QStringLiteral("full.mp4"));
    const cv::Size size(640, 480);
    const Clock::time_point start = Clock::now();
    Ending ending;
    VideoRecorder recorder;
    QVERIFY(recorder.open(path, size, start, ending.handler()));
    {
        const TestSupport::FileSizeLimit full(300 * 1024);
        for (int i = 0; i < 300 && !ending.done(); ++i) {
            recorder.append(SyntheticDevice::makeFrame(size, i + 1), start + milliseconds(40 * i));
            if (i % 10 == 9)
                QTest::qWait(50); // let the encoder reach the limit while frames still come
        }
        recorder.close(start + milliseconds(40 * 300));
        QVERIFY(ending.wait());
    }
    QVERIFY(!recorder.isOpen());
    const VideoRecorder::Outcome outcome = *ending.outcome;
    QVERIFY(!outcome.complete);
    QVERIFY(!outcome.removed);
    QVERIFY2(outcome.error.contains(QStringLiteral("large")) || outcome.error.contains(QStringLiteral("space")),
             qPrintable(outcome.error));
    QVERIFY(outcome.frames > 0);

    const Mp4Layout layout = Mp4Fragments::readLayout(path);
    QVERIFY(layout.fragments > 0);
    QCOMPARE(layout.completeEnd, QFileInfo(path).size());
    QCOMPARE(layout.frames, qint64(outcome.frames));
    QVERIFY(Mp4Fragments::isIncompleteRecording(path));
    const VideoFacts facts = inspectVideo(path);
    QCOMPARE(facts.numbers.size(), outcome.frames);
    QCOMPARE(facts.numbers.first(), 1);
    QVERIFY(std::is_sorted(facts.numbers.begin(), facts.numbers.end()));
}

QTEST_MAIN(TestVideoRecorder)
#include "tst_videorecorder.moc"

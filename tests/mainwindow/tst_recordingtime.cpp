// A recording lasts as long as the user recorded: from one press of Ctrl+R to the next, whatever
// the camera's pace and however busy the machine.
#include "library/PhotoView.h"
#include "TestSupport.h"
#include "VideoFacts.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeySequence>

#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

// Other programs taking both cores while it lives.
class BusyMachine
{
public:
    BusyMachine()
    {
        for (std::thread& spinner : spinners)
            spinner = std::thread([this] {
                while (!quit.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~BusyMachine()
    {
        quit = true;
        for (std::thread& spinner : spinners)
            spinner.join();
    }
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;

private:
    std::atomic<bool> quit{false};
    std::array<std::thread, 2> spinners;
};

double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// What happened between the two presses.
struct Recording
{
    QString path;
    double wall_s = 0; // from just before the first press to just after the second
    int deliveredAtSwitch = 0; // camera frames delivered when halfway() ran
};

QString figures(const ProbedVideo& probed, double wall_s)
{
    return QStringLiteral("file %1 s, recorded %2 s (%3 %), %4 frames from %5 s to %6 s")
        .arg(probed.duration, 0, 'f', 3)
        .arg(wall_s, 0, 'f', 3)
        .arg(100.0 * (probed.duration - wall_s) / wall_s, 0, 'f', 2)
        .arg(probed.frameTimes.size())
        .arg(probed.frameTimes.value(0), 0, 'f', 3)
        .arg(probed.frameTimes.isEmpty() ? 0.0 : probed.frameTimes.last(), 0, 'f', 3);
}
} // namespace

class TestRecordingTime : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir media;

    static PhotoView* videos(const WindowFixture& f) { return f.find<PhotoView>("VideolistView"); }

    // A window on the fixture's microscope, whose camera delivers its one size.
    static void openOnCamera(WindowFixture& f)
    {
        f.plugMicroscope(0x9320);
        f.open();
    }

    // Keys go to the active window, to whatever has the focus there.
    static void pressCtrlR(MainWindow* window)
    {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keySequence(focus, QKeySequence(QStringLiteral("Ctrl+R")));
    }

    // Records firstHalf_ms, calls halfway(), records secondHalf_ms more, with both cores busy
    // when `busy`; waits until the file is completed and listed.
    static void record(WindowFixture& f, bool busy, int firstHalf_ms, int secondHalf_ms,
                       const std::function<void()>& halfway, Recording* made)
    {
        QApplication::setActiveWindow(f.window.get());
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QAction* video = f.find("actionVideo");
        QVERIFY(!video->isChecked());
        {
            const std::unique_ptr<BusyMachine> load = busy ? std::make_unique<BusyMachine>() : nullptr;
            QElapsedTimer wall;
            wall.start();
            pressCtrlR(f.window.get());
            QVERIFY(video->isChecked());
            QTest::qWait(firstHalf_ms);
            made->deliveredAtSwitch = f.camera->framesDelivered();
            halfway();
            QTest::qWait(secondHalf_ms);
            pressCtrlR(f.window.get());
            made->wall_s = wall.nsecsElapsed() / 1e9;
            QVERIFY(!video->isChecked());
        }
        // Listed once the recorder reports the file closed.
        QTRY_COMPARE_WITH_TIMEOUT(videos(f)->model()->rowCount(), 1, kTick);
        made->path = videos(f)->model()->index(0, 0).data(Qt::ToolTipRole).toString();
        QVERIFY(QFileInfo(made->path).size() > 0);
    }

    // What ffprobe finds in the file, which must be a video of `size`.
    static void probeRecording(const Recording& made, QSize size, ProbedVideo* probed)
    {
        *probed = probeVideo(made.path);
        qInfo().noquote() << figures(*probed, made.wall_s);
        QVERIFY2(probed->ok, "ffprobe cannot read the file");
        QCOMPARE(probed->size, size);
    }

    // The file lasts from one press to the other.
    static void checkDuration(const ProbedVideo& probed, double wall_s)
    {
        QVERIFY2(qAbs(probed.duration - wall_s) <= 0.03 * wall_s, qPrintable(figures(probed, wall_s)));
    }

    // Each frame of the synthetic camera is in the file at the time the camera delivered it,
    // counted from the second frame (the first is shown from the start, whenever it came).
    static void checkCaptureTimes(const WindowFixture& f, const QVector<double>& times, const QVector<int>& numbers)
    {
        double worst = 0;
        for (int i = 1; i < times.size(); ++i) {
            const auto to = f.camera->deliveredAt(numbers.at(i));
            QVERIFY2(to, qPrintable(QStringLiteral("camera frame %1 was never delivered").arg(numbers.at(i))));
            const auto from = f.camera->deliveredAt(numbers.at(1));
            worst = std::max(worst, qAbs((times.at(i) - times.at(1)) - seconds(*to - *from)));
        }
        qInfo().noquote() << QStringLiteral("frames at most %1 s off their capture times").arg(worst, 0, 'f', 4);
        // A frame waits a little between leaving the camera and being stamped.
        QVERIFY2(worst <= 0.05, qPrintable(QString::number(worst)));
    }

    // The file slows down as the camera did: the time per camera frame on either side of the
    // switch, in the file and at the camera, over the same frames. Frames up to lastFast were
    // timed at the old rate (one may have been on its way when the rate changed).
    static void checkSlowdown(const WindowFixture& f, const QVector<double>& times, const QVector<int>& numbers,
                              int lastFast)
    {
        QVector<double> fileFast, fileSlow, cameraFast, cameraSlow;
        for (int i = 2; i < times.size(); ++i) {
            const int apart = numbers.at(i) - numbers.at(i - 1);
            const double inFile = (times.at(i) - times.at(i - 1)) / apart;
            const double atCamera =
                seconds(*f.camera->deliveredAt(numbers.at(i)) - *f.camera->deliveredAt(numbers.at(i - 1))) / apart;
            if (numbers.at(i) <= lastFast) {
                fileFast << inFile;
                cameraFast << atCamera;
            } else if (numbers.at(i - 1) >= lastFast) {
                fileSlow << inFile;
                cameraSlow << atCamera;
            }
        }
        // An encoder that falls far behind keeps few frames, evenly spread, and may leave no two
        // neighbours on one side; their times were checked all the same.
        if (fileFast.isEmpty() || fileSlow.isEmpty()) {
            qInfo("no two neighbouring frames on one side of the switch");
            return;
        }
        const double fileSlowdown = median(fileSlow) / median(fileFast);
        const double cameraSlowdown = median(cameraSlow) / median(cameraFast);
        const QString spacing =
            QStringLiteral("time per camera frame %1 s, then %2 s (x%3); at the camera %4 s, then %5 s (x%6)")
                .arg(median(fileFast), 0, 'f', 4)
                .arg(median(fileSlow), 0, 'f', 4)
                .arg(fileSlowdown, 0, 'f', 2)
                .arg(median(cameraFast), 0, 'f', 4)
                .arg(median(cameraSlow), 0, 'f', 4)
                .arg(cameraSlowdown, 0, 'f', 2);
        qInfo().noquote() << spacing;
        QVERIFY2(fileSlowdown >= cameraSlowdown / 1.5 && fileSlowdown <= cameraSlowdown * 1.5, qPrintable(spacing));
    }

private slots:
    void initTestCase() { TestSupport::useProgramIdentity(); }

    void init()
    {
        WindowFixture::resetStore();
        QDir(media.path()).removeRecursively();
        QDir().mkpath(media.path());
        GlobalSettings::instance()->setPhotoDir(media.filePath(QStringLiteral("photos")));
        GlobalSettings::instance()->setVideoDir(media.filePath(QStringLiteral("videos")));
    }

    void fileLastsAsLongAsTheRecording_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fromFile"); // a picture as the source instead of the camera
        QTest::addColumn<bool>("slowing"); // the camera drops from 30 to 10 fps halfway
        QTest::newRow("camera-1.3MP-slowing") << QSize(1280, 1024) << false << true;
        QTest::newRow("camera-8MP-slowing") << QSize(3264, 2448) << false << true;
        QTest::newRow("file-source-1.3MP") << QSize(1280, 1024) << true << false;
    }

    void fileLastsAsLongAsTheRecording()
    {
        QFETCH(QSize, size);
        QFETCH(bool, fromFile);
        QFETCH(bool, slowing);
        WindowFixture f({cv::Size(size.width(), size.height())});
        if (fromFile) {
            const QString picture = media.filePath(QStringLiteral("slide.png"));
            QVERIFY(cv::imwrite(picture.toStdString(), SyntheticDevice::makeFrame(f.camera->options().sizes[0], 7)));
            f.openOnSource(picture);
        } else {
            openOnCamera(f);
        }
        QTRY_COMPARE_WITH_TIMEOUT(f.liveFrame().size(), size, kTick);

        Recording made;
        record(
            f, true, 2000, 2000,
            [&] {
                if (slowing)
                    f.camera->setFps(10);
            },
            &made);
        if (QTest::currentTestFailed())
            return;

        ProbedVideo probed;
        probeRecording(made, size, &probed);
        if (QTest::currentTestFailed())
            return;
        const QVector<double>& times = probed.frameTimes;
        QVERIFY(!times.isEmpty());
        QVERIFY2(times.first() >= 0 && times.last() < probed.duration, qPrintable(figures(probed, made.wall_s)));
        for (int i = 1; i < times.size(); ++i)
            QVERIFY2(
                times.at(i) > times.at(i - 1),
                qPrintable(
                    QStringLiteral("frame %1 at %2 s after one at %3 s").arg(i).arg(times.at(i)).arg(times.at(i - 1))));

        if (!fromFile) {
            const QVector<int> numbers = inspectVideo(made.path).numbers;
            QCOMPARE(numbers.size(), times.size());
            for (int i = 1; i < numbers.size(); ++i)
                QVERIFY2(
                    numbers.at(i) > numbers.at(i - 1),
                    qPrintable(QStringLiteral("camera frame %1 after %2").arg(numbers.at(i)).arg(numbers.at(i - 1))));
            checkCaptureTimes(f, times, numbers);
            if (slowing && !QTest::currentTestFailed())
                checkSlowdown(f, times, numbers, made.deliveredAtSwitch + 1);
            if (QTest::currentTestFailed())
                return;
        }
        checkDuration(probed, made.wall_s);
    }

    // H.264 in 4:2:0 needs even sizes: the frames are padded, never left unrecorded.
    void oddSizedCameraRecordsAPlayableFile()
    {
        WindowFixture f({cv::Size(641, 479)});
        openOnCamera(f);
        QTRY_COMPARE_WITH_TIMEOUT(f.liveFrame().size(), QSize(641, 479), kTick);
        Recording made;
        record(
            f, false, 1000, 1000, [] {}, &made);
        if (QTest::currentTestFailed())
            return;

        ProbedVideo probed;
        probeRecording(made, QSize(642, 480), &probed);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!probed.frameTimes.isEmpty());
        checkDuration(probed, made.wall_s);
    }
};

QTEST_MAIN(TestRecordingTime)
#include "tst_recordingtime.moc"

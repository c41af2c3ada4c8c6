/*
 * Feeds numbered synthetic frames through ProcessingThread and compares the resulting images with
 * ones computed directly by OpenCV. Flags, settings and tasks mostly arrive through Sender's
 * queued signals, so the events have to be processed before the next frame for them to apply to
 * it. Other tests call the thread directly, without a rig, to check the frame rate mean, the
 * scaling for the screen and the reuse of frame buffers. The last test also drives ScreenFramePool
 * on its own and then through the start of a recording.
 */
#include "pipeline/FrameConversion.h"
#include "FrameProbe.h"
#include "pipeline/ImageBuffer.h"
#include "LogCapture.h"
#include "ProcessingRig.h"
#include "pipeline/ProcessingThread.h"
#include "SyntheticCamera.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

namespace {
// OpenCV orders the channels blue, green, red, so this is blue at half strength.
const cv::Scalar darkBlue(127, 0, 0);

// Only exists to emit the three signals, so that records reach the thread through real connections
// instead of direct calls.
class Sender : public QObject
{
    Q_OBJECT
signals:
    void newProcessingFlags(ProcessingFlags p_flags);
    void newProcessingSettings(ProcessingSettings settings);
    void newTaskData(TaskData taskData);
};

// Connects the way the main window does: queued, through the registered record types.
void connectQueued(Sender& sender, ProcessingThread& thread)
{
    // A queued connection stores copies of its arguments, which needs the types registered by name
    // before connecting.
    registerFrameRecordTypes();
    // SIGNAL and SLOT are matched as text at run time, so a renamed slot or type shows up only as
    // a false return, hence the check.
    QVERIFY(QObject::connect(&sender, SIGNAL(newProcessingFlags(ProcessingFlags)), &thread,
                             SLOT(updateProcessingFlags(ProcessingFlags)), Qt::QueuedConnection));
    QVERIFY(QObject::connect(&sender, SIGNAL(newProcessingSettings(ProcessingSettings)), &thread,
                             SLOT(updateProcessingSettings(ProcessingSettings)), Qt::QueuedConnection));
    QVERIFY(QObject::connect(&sender, SIGNAL(newTaskData(TaskData)), &thread, SLOT(updateTaskData(TaskData)),
                             Qt::QueuedConnection));
}

QImage expected(const cv::Mat& frame)
{
    // The screen's format: RGB32.
    return IplImageToQImage(frame).convertToFormat(QImage::Format_RGB32);
}

cv::Mat frame(cv::Size size, int number)
{
    // The tests call this twice with the same arguments, once for the input and once for the
    // expected image, and rely on getting the same picture both times.
    return SyntheticDevice::makeFrame(size, number);
}

// Dark blue everywhere except `region`, which shows `source`.
cv::Mat blueOutside(const cv::Mat& source, cv::Rect region)
{
    cv::Mat result(source.size(), CV_8UC3, darkBlue);
    source(region).copyTo(result(region));
    return result;
}
} // namespace

Q_DECLARE_METATYPE(cv::Rect)

class TestProcessingThread : public QObject
{
    Q_OBJECT

private slots:
    void dateTimeStampRedAtTopLeft();
    void operations_data();
    void operations();
    void regionOfInterest_data();
    void regionOfInterest();
    void sizeChangeMidStream();
    void screenTakesTheNewestFrameFromReusedBuffers();
    void spareScreenFramesAreMadeBeside();
    void scaledForTheScreen_data();
    void scaledForTheScreen();
    void frameRateWindow_data();
    void frameRateWindow();
};

void TestProcessingThread::dateTimeStampRedAtTopLeft()
{
    ProcessingRig rig(320, 240);
    Sender sender;
    connectQueued(sender, rig.thread);
    ProcessingFlags flags;
    flags.dateTimeOn = true;
    emit sender.newProcessingFlags(flags);
    // The delivery is a copy: what the sender does to its record afterwards does not count.
    flags.dateTimeOn = false;
    flags.smoothOn = true;
    flags.flipOn = true;
    // Queued slots run only when events are processed; without this the next frame would still be
    // handled with the old flags.
    QCoreApplication::processEvents();

    const cv::Mat black(240, 320, CV_8UC3, cv::Scalar::all(0));
    const QImage stamped = rig.process(black);
    QCOMPARE(stamped.size(), QSize(320, 240));
    int red = 0;
    QRect box;
    // Each pixel must be either black background or pure red. The red ones are counted and joined
    // into one bounding box, which starts out null and so takes the first pixel's position.
    for (int y = 0; y < stamped.height(); ++y) {
        for (int x = 0; x < stamped.width(); ++x) {
            const QRgb p = stamped.pixel(x, y);
            if (p == qRgb(0, 0, 0))
                continue;
            QCOMPARE(p, qRgb(255, 0, 0)); // pure red: nothing smoothed it
            ++red;
            box |= QRect(x, y, 1, 1);
        }
    }
    // Without a minimum, a frame with no stamp at all would pass the loop above.
    QVERIFY(red > 100);
    QVERIFY2(box.left() <= 2 && box.right() < 200, qPrintable(QString::number(box.right())));
    QVERIFY2(box.top() >= 5 && box.bottom() >= 18 && box.bottom() <= 20, qPrintable(QString::number(box.bottom())));

    // Default flags switch the stamp off again, and the black frame must come through unmarked.
    emit sender.newProcessingFlags(ProcessingFlags());
    QCoreApplication::processEvents();
    QCOMPARE(rig.process(black), expected(black));
}

void TestProcessingThread::operations_data()
{
    QTest::addColumn<ProcessingFlags>("flags");
    QTest::addColumn<ProcessingSettings>("settings");
    QTest::addColumn<QImage>("result");

    const cv::Mat source = frame(cv::Size(64, 48), 5);
    const ProcessingSettings defaults;
    // Each expected picture goes through the same conversion as the output, so only the operation
    // itself can make a difference.
    auto row = [&](const char* name, ProcessingFlags f, ProcessingSettings s, const cv::Mat& out) {
        QTest::newRow(name) << f << s << expected(out);
    };
    cv::Mat out;

    row("nothing-switched-on", ProcessingFlags(), defaults, source);

    ProcessingFlags smooth;
    smooth.smoothOn = true;
    // A sigma of 0 makes OpenCV derive it from the 3x3 kernel. The border mode has to match the
    // thread's too, or the edge pixels would differ.
    cv::GaussianBlur(source, out, cv::Size(3, 3), 0, 0, cv::BORDER_REPLICATE);
    row("gaussian-by-default", smooth, defaults, out);

    // Type 1 is the plain mean, with the first size as width and the second as height.
    ProcessingSettings boxMean;
    boxMean.smoothType = 1;
    boxMean.smoothSize1 = 5;
    boxMean.smoothSize2 = 3;
    cv::blur(source, out, cv::Size(5, 3), cv::Point(-1, -1), cv::BORDER_REPLICATE);
    row("box-mean-5x3", smooth, boxMean, out);

    // Type 3 is the median, which has a square window and takes only the first size.
    ProcessingSettings median;
    median.smoothType = 3;
    median.smoothSize1 = 5;
    cv::medianBlur(source, out, 5);
    row("median-5", smooth, median, out);

    median.smoothSize1 = 4; // refused by OpenCV: the frame passes unchanged
    row("even-median-left-alone", smooth, median, source);

    ProcessingFlags dilate;
    dilate.dilateOn = true;
    ProcessingSettings twice;
    twice.dilateIterations = 2;
    // An empty kernel means OpenCV's 3x3 square, so two iterations spread bright pixels by two in
    // each direction.
    cv::dilate(source, out, cv::Mat(), cv::Point(-1, -1), 2);
    row("dilate-twice", dilate, twice, out);

    ProcessingFlags erode;
    erode.erodeOn = true;
    // The row uses default settings, so this also fixes one iteration as the default.
    cv::erode(source, out, cv::Mat(), cv::Point(-1, -1), 1);
    row("erode-once", erode, defaults, out);

    ProcessingFlags flip;
    flip.flipOn = true;
    // These are OpenCV's own flip codes: 0 swaps top and bottom, a positive one left and right, a
    // negative one both.
    for (int mode : {0, 1, -1}) {
        ProcessingSettings s;
        s.flipMode = mode;
        cv::flip(source, out, mode);
        row(mode == 0 ? "flip-top-to-bottom" : mode > 0 ? "flip-left-to-right" : "flip-both", flip, s, out);
    }
}

void TestProcessingThread::operations()
{
    QFETCH(ProcessingFlags, flags);
    QFETCH(ProcessingSettings, settings);
    QFETCH(QImage, result);
    ProcessingRig rig(64, 48);
    Sender sender;
    connectQueued(sender, rig.thread);
    emit sender.newProcessingSettings(settings);
    emit sender.newProcessingFlags(flags);
    QCoreApplication::processEvents();
    QCOMPARE(rig.process(frame(cv::Size(64, 48), 5)), result);
}

void TestProcessingThread::regionOfInterest_data()
{
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<cv::Rect>("region");
    // QRect built from two corners includes both of them: 10 to 109 is 100 columns, and 20 to 69
    // is 50 rows.
    QTest::newRow("inside") << QRect(QPoint(10, 20), QPoint(109, 69)) << cv::Rect(10, 20, 100, 50);
    // Clipped to the 320x240 frame: columns 300 to 319 leave 20, rows 200 to 239 leave 40.
    QTest::newRow("reaching-past-the-frame") << QRect(QPoint(300, 200), QPoint(400, 300)) << cv::Rect(300, 200, 20, 40);
    // An empty region tells the test to expect that the selection changes nothing.
    QTest::newRow("wholly-outside-ignored") << QRect(QPoint(400, 300), QPoint(500, 400)) << cv::Rect();
}

void TestProcessingThread::regionOfInterest()
{
    QFETCH(QRect, selection);
    QFETCH(cv::Rect, region);
    LogCapture log;
    ProcessingRig rig(320, 240);
    Sender sender;
    connectQueued(sender, rig.thread);
    const cv::Size size(320, 240);
    rig.process(frame(size, 1));

    TaskData set;
    set.selectionBox = selection;
    set.setROIFlag = true;
    set.resetROIFlag = false;
    emit sender.newTaskData(set);
    QCoreApplication::processEvents();

    // The frame that applies the selection comes out entirely dark blue; the region shows its
    // picture only from the next frame on.
    const QImage atSet = rig.process(frame(size, 2));
    const QImage after = rig.process(frame(size, 3));
    if (region.empty()) {
        QCOMPARE(atSet, expected(frame(size, 2)));
        QCOMPARE(after, expected(frame(size, 3)));
        QCOMPARE(log.count("ROI successfully SET."), 0);
    } else {
        QCOMPARE(atSet, expected(cv::Mat(size, CV_8UC3, darkBlue)));
        QCOMPARE(after, expected(blueOutside(frame(size, 3), region)));
        QCOMPARE(log.count("ROI successfully SET."), 1);
    }

    TaskData reset;
    reset.setROIFlag = false;
    reset.resetROIFlag = true;
    emit sender.newTaskData(reset);
    QCoreApplication::processEvents();
    // The result of the frame that carries out the reset is not checked; the one after it must be
    // whole again.
    rig.process(frame(size, 4));
    QCOMPARE(rig.process(frame(size, 5)), expected(frame(size, 5)));
    // The reset is logged once in every row, also where the selection had been ignored.
    QCOMPARE(log.count("ROI successfully RESET."), 1);
}

void TestProcessingThread::sizeChangeMidStream()
{
    LogCapture log;
    ProcessingRig rig(320, 240);
    TaskData set;
    set.selectionBox = QRect(QPoint(10, 20), QPoint(109, 69));
    set.setROIFlag = true;
    // Called directly, so it is in effect for the next frame without any events being processed.
    rig.thread.updateTaskData(set);
    rig.process(frame(cv::Size(320, 240), 1));
    QVERIFY(log.contains("ROI successfully SET."));

    // A new size starts over with the whole frame.
    const cv::Size smaller(160, 120);
    QCOMPARE(rig.process(frame(smaller, 2)), expected(frame(smaller, 2)));
    TaskData reset;
    reset.resetROIFlag = true;
    rig.thread.updateTaskData(reset);
    QCOMPARE(rig.process(frame(smaller, 3)), expected(frame(smaller, 3)));
    QCOMPARE(rig.process(frame(smaller, 4)), expected(frame(smaller, 4)));
    // Going back to the first size must not bring the old selection back either.
    QCOMPARE(rig.process(frame(cv::Size(320, 240), 5)), expected(frame(cv::Size(320, 240), 5)));
}

void TestProcessingThread::frameRateWindow_data()
{
    QTest::addColumn<QVector<int>>("passTimes");
    QTest::addColumn<int>("avgFPS");
    // One sample short of the block of 16 from which the mean is taken.
    const QVector<int> fifteen(15, 40);
    QTest::newRow("fifteen-samples-give-nothing") << fifteen << 0;
    // 40 ms a frame is 1000 / 40 = 25 frames a second.
    QTest::newRow("sixteenth-completes-the-block") << (fifteen + QVector<int>{40}) << 25;
    QTest::newRow("zero-times-are-not-samples") << (fifteen + QVector<int>{0, 0}) << 0;
    // The mean is taken over rates, not times, and truncates twice: 1000 / 30 counts as 33, and
    // 1064 / 16 = 66.5 becomes 66. A mean over the times, 20 ms, would give 50.
    QTest::newRow("mean-truncates") << (QVector<int>(8, 10) + QVector<int>(8, 30)) << 66; // (800 + 264) / 16
    // The second block alone counts: 1000 / 20 = 50, not a mean over all 32 samples.
    QTest::newRow("next-block-replaces") << (QVector<int>(16, 40) + QVector<int>(16, 20)) << 50;
    QTest::newRow("partial-block-keeps-last-mean") << (QVector<int>(16, 40) + QVector<int>(15, 20)) << 25;
}

void TestProcessingThread::frameRateWindow()
{
    QFETCH(QVector<int>, passTimes);
    QFETCH(int, avgFPS);
    ImageBuffer buffer(5);
    // The thread is never started; the test calls its methods itself.
    ProcessingThread thread(&buffer, 64, 48);
    for (int t : passTimes)
        thread.updateFPS(t);
    QCOMPARE(thread.getAvgFPS(), avgFPS);
}

void TestProcessingThread::scaledForTheScreen_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("scaled"); // null: the screen gets the frame itself
    QTest::newRow("8 MP into 1280x960") << QSize(3264, 2448) << QSize(1280, 960) << QSize(1280, 960);
    // The height limits: 960 / 1024 = 0.9375, and 1280 * 0.9375 = 1200.
    QTest::newRow("5:4 into 4:3, bars left and right") << QSize(1280, 1024) << QSize(1280, 960) << QSize(1200, 960);
    // Again the height limits: 600 / 2448 of 3264 gives 800, well below the 1920 available.
    QTest::newRow("4:3 into a wide screen") << QSize(3264, 2448) << QSize(1920, 600) << QSize(800, 600);
    QTest::newRow("screen larger: never enlarged") << QSize(640, 480) << QSize(1280, 960) << QSize();
    QTest::newRow("same size") << QSize(640, 480) << QSize(640, 480) << QSize();
    QTest::newRow("no screen yet") << QSize(640, 480) << QSize() << QSize();
}

void TestProcessingThread::scaledForTheScreen()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, screen);
    QFETCH(QSize, scaled);
    ImageBuffer buffer(5);
    ProcessingThread thread(&buffer, frame.width(), frame.height());
    // Has to come before the frame, because the scaled copy is made while the frame is processed.
    thread.setScreenSize(screen);
    thread.processFrame(SyntheticDevice::makeFrame(cv::Size(frame.width(), frame.height()), 3));
    QImage shown;
    const QImage full = thread.takeLatestFrame(&shown);
    // The full frame keeps its own size whether or not a scaled copy comes with it.
    QCOMPARE(full.size(), frame);
    if (scaled.isEmpty()) {
        QVERIFY(shown.isNull());
        return;
    }
    QCOMPARE(shown.size(), scaled);
    // Reading the number from a scaled picture needs the size of the frame it was made from.
    QCOMPARE(SyntheticDevice::frameNumber(shown, frame), 3);
}

// The class is declared above, so its two remaining tests can be defined after main and the moc
// include.
QTEST_GUILESS_MAIN(TestProcessingThread)
#include "tst_processingthread.moc"

// The screen takes only the newest frame, announced once until taken; frame buffers are reused
// once no one holds them, and a frame someone holds keeps its pixels. A screen half the frame's
// size gets a copy scaled to it with each frame, also from reused buffers.
void TestProcessingThread::screenTakesTheNewestFrameFromReusedBuffers()
{
    const cv::Size size(640, 480);
    ImageBuffer buffer(5);
    ProcessingThread thread(&buffer, size.width, size.height);
    thread.setScreenSize(QSize(320, 240));
    int announcements = 0;
    // Sender and receiver live in the calling thread, so the lambda runs inside processFrame and
    // the count is current as soon as that returns.
    QObject::connect(&thread, &ProcessingThread::frameReady, &thread, [&] { ++announcements; });
    for (int n = 1; n <= 5; ++n)
        thread.processFrame(frame(size, n));
    QCOMPARE(announcements, 1);
    QImage shown = thread.takeLatestFrame();
    QCOMPARE(SyntheticDevice::frameNumber(shown), 5);
    QCOMPARE(shown.format(), QImage::Format_RGB32);
    // Taking a frame uses it up: a second take without a new frame gives a null image.
    QVERIFY(thread.takeLatestFrame().isNull());

    thread.processFrame(frame(size, 6));
    const QImage held = thread.takeLatestFrame(); // a photo being saved, say
    std::size_t warm = 0;
    for (int n = 7; n < 60; ++n) {
        // By now the pool has had frames 6 to 9 to allocate what it needs; from here on the count
        // must not grow.
        if (n == 10)
            warm = thread.screenBuffersAllocated();
        thread.processFrame(frame(size, n));
        QImage scaled;
        // The previous image stays held in shown until this assignment replaces it, so a buffer
        // for it cannot be reused any sooner.
        shown = thread.takeLatestFrame(&scaled);
        QCOMPARE(SyntheticDevice::frameNumber(shown), n);
        QCOMPARE(scaled.size(), QSize(320, 240));
        QCOMPARE(SyntheticDevice::frameNumber(scaled, shown.size()), n);
    }
    // The first five frames shared one announcement. Frame 6 and frames 7 to 59 were each taken
    // before the next came, which makes 1 + 53 = 54 more.
    QCOMPARE(announcements, 1 + 54);
    QCOMPARE(thread.screenBuffersAllocated(), warm); // steady state: nothing allocated
    // A steady count alone would also fit a pool that took far too many buffers while warming up.
    QVERIFY(warm <= 8);
    // The held image still shows frame 6 after 53 further frames, so its buffer was never handed
    // out again.
    QCOMPARE(SyntheticDevice::frameNumber(held), 6);
}

// A recording holds several screen frames at once; spares made on another thread beforehand
// spare the live loop from waiting for fresh memory.
void TestProcessingThread::spareScreenFramesAreMadeBeside()
{
    // Held by pointer so that the pool can be destroyed in the middle of the test.
    auto pool = std::make_unique<ScreenFramePool>();
    // spareMaker() only returns a function; buffers are made when that function is called, hence
    // the second pair of parentheses.
    pool->spareMaker(3)(); // no frame size yet: nothing to make
    QCOMPARE(pool->buffersAllocated(), std::size_t(0));

    pool->take(64, 48); // released at once: one buffer waits
    // The number is a total to reach, not an amount to add: one buffer is waiting already, so two
    // are made.
    pool->spareMaker(3)();
    QCOMPARE(pool->buffersAllocated(), std::size_t(3));
    QList<QImage> held;
    for (int i = 0; i < 3; ++i)
        held << pool->take(64, 48);
    QCOMPARE(pool->buffersAllocated(), std::size_t(3)); // all three from the spares
    // Three images held at the same time must not share pixels, so each pair is compared.
    QVERIFY(held[0].constBits() != held[1].constBits() && held[1].constBits() != held[2].constBits()
            && held[0].constBits() != held[2].constBits());
    // All three are still held, so this one has to be allocated.
    held << pool->take(64, 48);
    QCOMPARE(pool->buffersAllocated(), std::size_t(4));

    // Made for one size, of no use to another; and safe to run after the pool is gone.
    const std::function<void()> late = pool->spareMaker(2);
    held.clear();
    pool->take(32, 32);
    // Read before the pool goes away. The count is 5: the four buffers of 64x48 and a new one for
    // 32x32, since none of the released ones fits the other size.
    const std::size_t before = pool->buffersAllocated();
    pool.reset();
    late();
    QCOMPARE(before, std::size_t(5));

    // Through the processing thread: starting a recording makes them.
    QTemporaryDir dir;
    const cv::Size size(320, 240);
    ImageBuffer buffer(5);
    ProcessingThread thread(&buffer, size.width, size.height);
    // The pool learns the frame size from this frame; without it there would be nothing to make
    // spares for.
    thread.processFrame(frame(size, 1));
    const std::size_t running = thread.screenBuffersAllocated();
    thread.startAvi(dir.filePath(QStringLiteral("spares.mp4")));
    // The spares are made on another thread, so the count is polled instead of being checked at
    // once, with a generous limit for slow machines.
    QTRY_VERIFY_WITH_TIMEOUT(thread.screenBuffersAllocated() >= running + 5, 60000);
    thread.stopAvi();
    thread.processFrame(frame(size, 2)); // closes the file
}

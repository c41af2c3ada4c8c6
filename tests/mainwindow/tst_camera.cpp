/*
 * Drives the whole main window against a synthetic camera and faked device nodes, and checks what
 * the user sees as cameras appear, fail, vanish and return. Tests build a WindowFixture, arrange
 * the devices before or after open(), then poll until the expected state shows, because detection
 * and frames arrive asynchronously. The settings singleton is shared with the window: it is reset
 * before each test, and stored values a test needs are written before its fixture is built. Log
 * captures likewise start before the action whose messages are checked.
 */
#include "mainwindow/FrameLabel.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "library/PhotoView.h"
#include "VideoFacts.h"
#include "WindowFixture.h"

#include <QMenu>

#include <opencv2/imgcodecs.hpp>

namespace {
// Compared as a whole text, so a rewording in the window has to be repeated here. A camera that is
// found but fails to open gives a different notice, which keeps the two cases apart.
const QString kNoDevice =
    QStringLiteral("No device detected, please connect your Microscope directly to your PC USB port!");

// Linux keeps one directory per live thread under /proc/self/task. The count covers threads of Qt
// and other libraries too, so it is only meaningful against an earlier count from the same
// process.
int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Keeps menu order, which the comparison with the expected list depends on. Hidden actions must be
// skipped: they stay in the menu, and one of them may even be the checked one.
QStringList visibleResolutions(const WindowFixture& f)
{
    QStringList out;
    for (QAction* a : f.find<QMenu>("menuPreview_Size")->actions())
        if (a->isVisible() && !a->isSeparator())
            out << a->text();
    return out;
}
} // namespace

// Qt Test runs a slot named X_data once, then X once for each row it added.
class TestCamera : public QObject
{
    Q_OBJECT

    // A streaming window whose camera is then lost; false when either step did not happen.
    static bool unplugAfterAFrame(WindowFixture& f)
    {
        f.plugMicroscope();
        f.open();
        // A frame has to be on screen first, so that the loss hits a running pipeline. The QTRY
        // macros contain a bare return and cannot be used in a function returning bool.
        if (!QTest::qWaitFor([&f] { return f.hasPicture(); }, kTick))
            return false;
        LogCapture log;
        f.camera->unplug();
        return log.waitFor(QStringLiteral("can not update frames"), kTick);
    }

private slots:
    void initTestCase() { TestSupport::useProgramIdentity(); }

    // Runs before each data row as well, so no row inherits the device type or size that the
    // previous one left in the settings.
    void init() { WindowFixture::resetStore(); }

    // Starts without a camera, so the connection must come from the window's repeated search, not
    // from startup. The actions are checked in both states; checking them only at the end would
    // also pass if they had never been disabled.
    void plugInWhileRunning()
    {
        WindowFixture f;
        f.open();
        QTRY_VERIFY_WITH_TIMEOUT(f.notice() != nullptr, kTick);
        QCOMPARE(f.notice()->text(), kNoDevice);
        QVERIFY(!f.find("actionPhoto")->isEnabled());
        QVERIFY(!f.find("actionVideo")->isEnabled());
        QVERIFY(!f.find("actionTimer")->isEnabled());
        QVERIFY(!f.find<QMenu>("menuPreview_Size")->menuAction()->isEnabled());
        // Centred over the live view.
        const QRect notice = f.notice()->geometry();
        // One pixel of slack for integer halving: a live view 641 wide has its middle at 320,
        // while a notice 100 wide at x = 270 ends at 369 and reports its centre as 319.
        QVERIFY(qAbs(notice.center().x() - f.liveView()->width() / 2) <= 1);
        QVERIFY(qAbs(notice.center().y() - f.liveView()->height() / 2) <= 1);

        f.plugMicroscope();
        QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
        // Not polled: the notice must already be gone when the first picture shows.
        QVERIFY(f.notice() == nullptr);
        QVERIFY(f.find("actionPhoto")->isEnabled());
        QVERIFY(f.find("actionVideo")->isEnabled());
        QVERIFY(f.find("actionTimer")->isEnabled());
        QVERIFY(f.find<QMenu>("menuPreview_Size")->menuAction()->isEnabled());
        // Type 1 asks for 1280x1024, which this camera can deliver.
        QTRY_COMPARE_WITH_TIMEOUT(f.statusText(), QStringLiteral("1280*1024"), kTick);
        QVERIFY(f.find("action1280_1024")->isChecked()); // hidden, yet the checked one
        QCOMPARE(GlobalSettings::instance()->lastDeviceType, 1);
        QCOMPARE(GlobalSettings::instance()->videoSize, QSize(1280, 1024));
    }

    // The type 1 rows pin when a stored size counts: 1600x1200 stored under type 1 is used,
    // 640x480 under type 1 gives 1280x1024, and 1600x1200 stored under type 6 gives 1280x1024 as
    // well.
    void requestedSizeAndOfferedResolutions_data()
    {
        QTest::addColumn<quint16>("productId");
        QTest::addColumn<int>("storedType");
        QTest::addColumn<QSize>("storedSize");
        QTest::addColumn<QSize>("delivered");
        QTest::addColumn<QStringList>("offered");

        const QStringList small{"320*240", "640*480"};
        const QStringList type6{"320*240", "640*480", "800*600", "1600*1200"};
        QTest::newRow("type1-same-type-large-stored")
            << quint16(0x6366) << 1 << QSize(1600, 1200) << QSize(1600, 1200) << small;
        QTest::newRow("type1-same-type-small-stored")
            << quint16(0x6366) << 1 << QSize(640, 480) << QSize(1280, 1024) << small;
        QTest::newRow("type1-other-type-stored")
            << quint16(0x6366) << 6 << QSize(1600, 1200) << QSize(1280, 1024) << small;
        // The menu leaves out 1280*1024 here, although the camera in this test can deliver it.
        QTest::newRow("type6") << quint16(0x6353) << 6 << QSize(1600, 1200) << QSize(1600, 1200) << type6;
        // A supported camera chip that is not one of the typed microscopes.
        QTest::newRow("untyped-always-640") << quint16(0x9320) << 8 << QSize(1600, 1200) << QSize(640, 480) << small;
    }

    void requestedSizeAndOfferedResolutions()
    {
        QFETCH(quint16, productId);
        QFETCH(int, storedType);
        QFETCH(QSize, storedSize);
        GlobalSettings::instance()->lastDeviceType = storedType;
        GlobalSettings::instance()->videoSize = storedSize;

        // The camera gets every size the rows expect, so the delivered one shows the window's
        // choice and not a limit of the camera.
        WindowFixture f({cv::Size(640, 480), cv::Size(800, 600), cv::Size(1280, 1024), cv::Size(1600, 1200)});
        f.plugMicroscope(productId);
        f.open();
        QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
        QFETCH(QSize, delivered);
        QTRY_COMPARE_WITH_TIMEOUT(f.statusText(),
                                  QStringLiteral("%1*%2").arg(delivered.width()).arg(delivered.height()), kTick);
        QTEST(visibleResolutions(f), "offered");
        // The camera was not given 320x240, yet the entry is enabled: for these devices the menu
        // does not follow the sizes the camera has.
        QVERIFY(f.find("action320_240")->isEnabled());
    }

    // The type of this chip is known, yet detection does not look for it: no connection.
    void typedChipThatDetectionSkips()
    {
        WindowFixture f;
        f.plugMicroscope(0x6368);
        f.open();
        // Waiting for the notice gives the next checks their meaning; straight after open() there
        // would be no picture in any case.
        QTRY_VERIFY_WITH_TIMEOUT(f.notice() != nullptr, kTick);
        QCOMPARE(f.notice()->text(), kNoDevice);
        QVERIFY(!f.hasPicture());
        QCOMPARE(GlobalSettings::instance()->lastDeviceType, 5);
    }

    void resolutionChoiceChangesDeliveredSize()
    {
        WindowFixture f({cv::Size(640, 480), cv::Size(800, 600), cv::Size(1280, 1024)});
        // A type 6 chip, because the menu for type 1 does not offer 800*600.
        f.plugMicroscope(0x6353);
        f.open();
        QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
        QAction* choice = f.find("action800_600");
        QVERIFY(choice->isVisible() && choice->isEnabled());
        choice->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(f.statusText(), QStringLiteral("800*600"), kTick);
        // The status text alone would not prove that the frames themselves changed size.
        QTRY_COMPARE_WITH_TIMEOUT(f.liveFrame().size(), QSize(800, 600), kTick);
        QVERIFY(choice->isChecked());
    }

    void storedDateTimeIsAppliedAtConnection()
    {
        GlobalSettings::instance()->showDateTime = true;
        WindowFixture f;
        f.plugMicroscope();
        f.open();
        QVERIFY(f.find("actionOff")->isChecked()); // nothing is stamped before a camera connects
        QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
        QVERIFY(f.find("actionON")->isChecked());
        // The stamp is drawn into the frames themselves.
        QTRY_VERIFY_WITH_TIMEOUT(hasRedStamp(f.liveFrame()), kTick);
    }

    void dateTimeChosenBeforeConnectionIsApplied()
    {
        WindowFixture f;
        f.open();
        // No camera is there to take the choice yet, so it has to be kept and applied when one
        // connects.
        f.find("actionON")->trigger();
        QVERIFY(GlobalSettings::instance()->showDateTime);
        f.plugMicroscope();
        QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
        QTRY_VERIFY_WITH_TIMEOUT(hasRedStamp(f.liveFrame()), kTick);
    }

    void cameraWeMayNotOpenIsExplained()
    {
        WindowFixture f;
        SyntheticDevice::Options options;
        options.deviceNumber = 7; // nothing we can open at /dev/video2
        f.camera = std::make_shared<SyntheticDevice>(options);
        f.devices.addUsbDevice(QStringLiteral("1-2"), WindowFixture::kSonix, 0x6366, QByteArray("USB Microscope"));
        // A working camera that is not the microscope comes first in the list; the log line below
        // expects the attempt at /dev/video2 all the same.
        f.devices.addVideoNode(0, "Integrated Camera", FakeDevices::captureCaps);
        f.devices.addLockedVideoNode(2, "USB Microscope", 0);
        f.devices.addLockedVideoNode(3, "USB Microscope", 1);
        LogCapture log;
        f.open();
        QTRY_VERIFY_WITH_TIMEOUT(f.notice() != nullptr, kTick);
        QVERIFY(f.notice()->text().contains(QStringLiteral("could not be opened")));
        QVERIFY(log.contains(QStringLiteral("ERROR: Camera could not be opened: /dev/video2")));
        QVERIFY(!f.find("actionPhoto")->isEnabled());
    }

    void cameraThatCannotBeOpenedIsRetried()
    {
        WindowFixture f;
        // The camera answers only on /dev/video3; the microscope shows up as /dev/video0 first.
        f.plugMicroscope();
        SyntheticDevice::Options options;
        options.deviceNumber = 3;
        options.sizes = {cv::Size(1280, 1024)};
        f.camera = std::make_shared<SyntheticDevice>(options);
        LogCapture log;
        f.open();
        QTRY_VERIFY_WITH_TIMEOUT(f.notice() != nullptr, kTick);
        QVERIFY(f.notice()->text().contains(QStringLiteral("could not be opened")));
        QVERIFY(log.contains(QStringLiteral("ERROR: Camera could not be opened: /dev/video0")));
        QVERIFY(!f.find("actionPhoto")->isEnabled());
        QVERIFY(!f.find("actionVideo")->isEnabled());
        QVERIFY(!f.find("actionTimer")->isEnabled());

        // The cause goes away: the node is now the one the camera answers on.
        f.devices.removeVideoNode(0);
        // Both old nodes go before the new one is added, so the next search can only end at
        // /dev/video3.
        f.devices.removeVideoNode(1);
        f.devices.addVideoNode(3, "USB Microscope", FakeDevices::captureCaps);
        QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), 2 * kTick);
        QVERIFY(f.notice() == nullptr);
        QVERIFY(f.find("actionPhoto")->isEnabled());
    }

    void closingStopsThePipelineInOrder()
    {
        WindowFixture f;
        f.plugMicroscope();
        f.open();
        QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
        LogCapture log;
        f.window->close();
        // Destroying the window before the log is read includes messages written on close as well
        // as on destruction.
        f.window.reset();
        const QStringList lines = log.lines();
        const int processing = lines.indexOf(QStringLiteral("Processing thread successfully stopped."));
        const int capture = lines.indexOf(QStringLiteral("Capture thread successfully stopped."));
        QVERIFY(processing >= 0);
        // indexOf() gives -1 for a missing line, so this also fails when the capture message never
        // came.
        QVERIFY(capture > processing);
        // Either message will do, since timing decides whether a frame is still buffered. The
        // search starts at the capture line, so an earlier clearing does not count.
        QVERIFY(lines.indexOf(QStringLiteral("Image buffer successfully cleared."), capture) > capture
                || lines.indexOf(QStringLiteral("WARNING: Could not clear image buffer: already empty."), capture)
                       > capture);
    }

    void unpluggedCameraStillClosesCleanly()
    {
        WindowFixture f;
        // Without a confirmed loss the test would only repeat an ordinary close.
        QVERIFY(unplugAfterAFrame(f));
        f.window.reset(); // must return: no thread left waiting on the other
    }

    // The cable pulled: the notice returns, nothing can be captured, and the window looks for
    // the camera again; pushed back, the picture returns at the size it had.
    void cameraLossAndReturn()
    {
        WindowFixture f;
        f.plugMicroscope();
        f.open();
        QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
        f.find("action640_480")->trigger(); // not what a fresh connection would choose
        QTRY_COMPARE_WITH_TIMEOUT(f.statusText(), QStringLiteral("640*480"), kTick);

        f.unplugMicroscope();
        QTRY_VERIFY_WITH_TIMEOUT(f.notice() != nullptr, kTick);
        QCOMPARE(f.notice()->text(), kNoDevice);
        QVERIFY(!f.hasPicture());
        QVERIFY(!f.find("actionPhoto")->isEnabled());
        QVERIFY(!f.find("actionVideo")->isEnabled());
        QVERIFY(!f.find("actionTimer")->isEnabled());
        QVERIFY(!f.find("actionCamera_Controls")->isEnabled());

        f.replugMicroscope();
        QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), 2 * 1500 + kTick);
        QVERIFY(f.notice() == nullptr);
        QVERIFY(f.find("actionPhoto")->isEnabled());
        // A fresh start with type 1 and 640x480 stored would choose 1280x1024, so this size shows
        // that a returning camera is treated differently from a new connection.
        QTRY_COMPARE_WITH_TIMEOUT(f.liveFrame().size(), QSize(640, 480), kTick);
    }

    // Plug, stream, record, pull the cable mid-recording, plug again: fifty times. Every
    // recording is complete, playable and listed, and no thread is left behind.
    void unplugAndReplugMidRecording()
    {
        // Declared before the fixture and so destroyed after it: the folder outlives the window
        // that writes into it.
        QTemporaryDir media;
        GlobalSettings::instance()->setVideoDir(media.path());
        WindowFixture f({cv::Size(640, 480)});
        f.plugMicroscope(0x9320);
        f.open();
        auto* videos = f.find<PhotoView>("VideolistView");
        int threadsAfterFirst = 0;
        constexpr int cycles = 50;
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
            f.find("actionVideo")->setChecked(true);
            // Frames count once the recorder has its file (setting the encoder up may take a
            // while the first time): a recording that got no frame at all leaves no file.
            QTRY_VERIFY_WITH_TIMEOUT(f.window->findChild<QTimer*>(QStringLiteral("recordBlinkTimer"))->isActive(),
                                     kTick);
            const int delivered = f.camera->framesDelivered();
            QTRY_VERIFY_WITH_TIMEOUT(f.camera->framesDelivered() > delivered + 6, kTick);
            f.unplugMicroscope();
            QTRY_VERIFY_WITH_TIMEOUT(f.notice() != nullptr, kTick);
            // Comparing with the cycle number catches a lost or doubly listed clip in the very
            // cycle where it happens.
            QTRY_COMPARE_WITH_TIMEOUT(videos->model()->rowCount(), cycle, 2 * kTick);
            QVERIFY(!f.find("actionVideo")->isChecked());
            // Taken after one full cycle, so threads that libraries start on first use and keep
            // are in the baseline. The camera is gone at this point, hence the two extra allowed
            // at the end: with 12 here, 14 pass, while one leaked thread per cycle would end near
            // 60.
            if (cycle == 1)
                threadsAfterFirst = threadCount();
            f.replugMicroscope(0x9320);
        }
        QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
        QVERIFY2(threadCount() <= threadsAfterFirst + 2, // the pipeline's own two, running again
                 qPrintable(
                     QStringLiteral("%1 threads, %2 after the first cycle").arg(threadCount()).arg(threadsAfterFirst)));
        // Only the clips are counted, as a recording also leaves a .jpg snapshot in the same
        // folder.
        const QStringList clips = QDir(media.path()).entryList({QStringLiteral("*.mp4")}, QDir::Files);
        QCOMPARE(clips.size(), cycles);
        for (const QString& clip : clips) {
            const VideoFacts facts = inspectVideo(media.filePath(clip));
            QVERIFY2(facts.opened && !facts.numbers.isEmpty(), qPrintable(clip));
        }
        f.window.reset(); // and it still closes
    }

    // A file as the camera: the window opens it instead of the microscope that is attached,
    // names it in the status bar, and leaves the stored microscope size and type alone.
    void sourceFileInsteadOfAMicroscope_data()
    {
        QTest::addColumn<bool>("usable");
        QTest::newRow("picture") << true;
        QTest::newRow("not a picture") << false;
    }

    void sourceFileInsteadOfAMicroscope()
    {
        QFETCH(bool, usable);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("slide.png"));
        // The frame carries the number 7, which is read back from the live view to prove that the
        // picture comes from the file and not from the attached microscope.
        if (usable)
            QVERIFY(cv::imwrite(path.toStdString(), SyntheticDevice::makeFrame(cv::Size(400, 300), 7)));
        else
            QVERIFY(TestSupport::writeFile(path, "no picture\n"));
        // Values that a connection to the type 1 microscope would replace with 1280x1024 and 1, so
        // an unwanted write shows at the end.
        GlobalSettings::instance()->videoSize = QSize(1600, 1200);
        GlobalSettings::instance()->lastDeviceType = 6;

        WindowFixture f;
        f.plugMicroscope();
        f.openOnSource(path);
        auto* source = f.find<QLabel>("sourceLabel");
        QVERIFY(source);
        if (usable) {
            QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
            QCOMPARE(SyntheticDevice::frameNumber(f.liveFrame()), 7);
            QVERIFY(source->isVisible());
            QVERIFY(source->text().contains(QStringLiteral("slide.png")));
            QVERIFY(f.find("actionPhoto")->isEnabled());
            QVERIFY(f.find("actionVideo")->isEnabled());
            QVERIFY(f.find("actionTimer")->isEnabled());
            QCOMPARE(f.statusText(), QStringLiteral("400*300"));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(f.notice() != nullptr, kTick);
            QVERIFY(f.notice()->text().contains(QStringLiteral("slide.png")));
            QVERIFY(!source->isVisible());
            QVERIFY(!f.find("actionPhoto")->isEnabled());
        }
        // A file has one size.
        QVERIFY(!f.find<QMenu>("menuPreview_Size")->menuAction()->isEnabled());
        // No poll runs beside a source: one would find the microscope and store its type 1.
        for (QTimer* t : f.window->findChildren<QTimer*>())
            QVERIFY(!(t->isActive() && t->interval() == f.pollInterval_ms && !t->isSingleShot()));
        // Closed before the settings are compared, so that anything stored on closing is covered
        // too.
        f.window->close();
        QCOMPARE(GlobalSettings::instance()->videoSize, QSize(1600, 1200));
        QCOMPARE(GlobalSettings::instance()->lastDeviceType, 6);
    }
};

// The Q_OBJECT class lives in a .cpp file, so its moc output has to be included below the class;
// without it the program does not link.
QTEST_MAIN(TestCamera)
#include "tst_camera.moc"

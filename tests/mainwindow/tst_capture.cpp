#include "mainwindow/MagLineEdit.h"
#include "measurement/PictureDensity.h"
#include "timer/MyTimer.h"
#include "library/Photo.h"
#include "library/PhotoView.h"
#include "pipeline/Mp4Fragments.h"
#include "TestSupport.h"
#include "VideoFacts.h"
#include "WindowFixture.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFocusEvent>
#include <QImageReader>
#include <QRadioButton>
#include <QSpinBox>
#include <QDateTimeEdit>

#include <opencv2/videoio.hpp>

namespace {

QStringList filesIn(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

// The listed files, in list order.
QStringList entries(PhotoView* view)
{
    QStringList out;
    for (const Photo* photo : view->photos())
        out << photo->get_fullpath();
    return out;
}

void leave(QWidget* field)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

// The frame as a screen of `dpi` dots per inch gives it to the live view: the image's
// default density follows the screen.
QImage frameOnScreen(const QImage& frame, int dpi)
{
    QImage image = frame.copy();
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image;
}
} // namespace

class TestCapture : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir media;

    // A window streaming from a connected microscope, with media folders of this test.
    void connect(WindowFixture& f)
    {
        GlobalSettings* s = GlobalSettings::instance();
        s->setPhotoDir(media.filePath(QStringLiteral("photos")));
        s->setVideoDir(media.filePath(QStringLiteral("videos")));
        f.plugMicroscope(0x6366);
        f.open();
        QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
        QTRY_COMPARE_WITH_TIMEOUT(f.liveFrame().size(), QSize(1280, 1024), kTick);
    }

    // The same at 640x480, where the encoder keeps up easily on a loaded machine.
    void connectSmall(WindowFixture& f)
    {
        GlobalSettings* s = GlobalSettings::instance();
        s->setPhotoDir(media.filePath(QStringLiteral("photos")));
        s->setVideoDir(media.filePath(QStringLiteral("videos")));
        f.plugMicroscope(0x9320);
        f.open();
        QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
    }

    // The blink runs exactly while the recorder reports a recording.
    static bool recording(const WindowFixture& f)
    {
        return f.window->findChild<QTimer*>(QStringLiteral("recordBlinkTimer"))->isActive();
    }

    // Once a recording runs, the camera's next frames go into it: a full queue holds the camera
    // back, so ten more delivered means some reached the file, however busy the machine.
    static void waitForRecordedFrames(const WindowFixture& f)
    {
        const int seen = f.camera->framesDelivered();
        QTRY_VERIFY_WITH_TIMEOUT(f.camera->framesDelivered() >= seen + 10, kTick);
    }

    // Every .mp4 on disk is in the video list, and the list names nothing else.
    QStringList clipsOnDisk() const
    {
        QStringList paths;
        const QString folder = GlobalSettings::instance()->videoDir;
        for (const QString& name : filesIn(folder, QStringLiteral("*.mp4")))
            paths << folder + QStringLiteral("/") + name;
        return paths;
    }

    QStringList listedClips(const WindowFixture& f) const
    {
        QStringList listed = entries(videos(f));
        listed.sort();
        return listed;
    }

    MyTimer* timedClips(WindowFixture& f, int interval, int clip, int total)
    {
        f.find("actionTimer")->trigger();
        auto* dialog = f.window->findChild<MyTimer*>();
        dialog->findChild<QRadioButton*>(QStringLiteral("radioVideo"))->setChecked(true);
        dialog->findChild<QSpinBox*>(QStringLiteral("spinInterval"))->setValue(interval);
        dialog->findChild<QSpinBox*>(QStringLiteral("spinVideoTime"))->setValue(clip);
        dialog->findChild<QSpinBox*>(QStringLiteral("spinTotalNumber"))->setValue(total);
        dialog->findChild<QDateTimeEdit*>(QStringLiteral("dateTimeEdit"))
            ->setDateTime(QDateTime::currentDateTime().addSecs(2));
        return dialog;
    }

    PhotoView* photos(const WindowFixture& f) const { return f.find<PhotoView>("PhotolistView"); }
    PhotoView* videos(const WindowFixture& f) const { return f.find<PhotoView>("VideolistView"); }

private slots:
    void initTestCase() { TestSupport::useProgramIdentity(); }

    void init()
    {
        WindowFixture::resetStore();
        QDir(media.path()).removeRecursively();
        QDir().mkpath(media.path());
    }

    void photoCarriesMagnificationAndSurvivesRestart_data()
    {
        QTest::addColumn<QString>("field"); // typed into the field with Enter; "None": nothing typed
        QTest::addColumn<double>("magnification"); // read back from the photo; 0 unknown
        QTest::addColumn<bool>("dateTime");
        QTest::addColumn<int>("screenDpi");
        QTest::newRow("magnification-20") << "20.000" << 20.0 << true << 96;
        QTest::newRow("uncalibrated-is-unknown") << "None" << 0.0 << false << 96;
        // Past 16-bit dots per inch: stored in dots per centimetre instead of wrapping round.
        QTest::newRow("magnification-700") << "700.000" << 700.0 << false << 96;
        QTest::newRow("magnification-1000") << "1000.000" << 1000.0 << false << 96;
        // The photo's density is the program's base times the magnification, whatever the screen.
        for (int dpi : {72, 120, 144, 192}) {
            QTest::addRow("magnification-50-screen-%d", dpi) << "50.000" << 50.0 << false << dpi;
            QTest::addRow("uncalibrated-screen-%d", dpi) << "None" << 0.0 << false << dpi;
        }
    }

    void photoCarriesMagnificationAndSurvivesRestart()
    {
        QFETCH(bool, dateTime);
        GlobalSettings::instance()->showDateTime = dateTime;
        QString photoPath;
        {
            WindowFixture f;
            connect(f);
            QFETCH(QString, field);
            if (field != QStringLiteral("None"))
                typeMagnification(f, field);
            if (dateTime)
                QTRY_VERIFY_WITH_TIMEOUT(hasRedStamp(f.liveFrame()), kTick);
            QFETCH(int, screenDpi);
            // No frame arrives between these two lines: the photo is of this picture.
            f.liveView()->setProperty("frame", frameOnScreen(f.liveFrame(), screenDpi));
            f.find("actionPhoto")->trigger();
            // Written by a worker, then listed.
            QTRY_COMPARE_WITH_TIMEOUT(photos(f)->model()->rowCount(), 1, kTick);

            const QStringList taken = filesIn(GlobalSettings::instance()->photoDir, QStringLiteral("*.jpg"));
            QCOMPARE(taken.size(), 1);
            QVERIFY(QRegularExpression(QStringLiteral("^\\d{15}\\.jpg$")).match(taken.first()).hasMatch());
            photoPath = GlobalSettings::instance()->photoDir + QStringLiteral("/") + taken.first();
            QImageReader reader(photoPath);
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            const QImage photo = reader.read();
            QCOMPARE(photo.size(), QSize(1280, 1024));
            QFETCH(double, magnification);
            const QByteArray bytes = TestSupport::readFile(photoPath);
            const PictureDensity::Density density = PictureDensity::read(bytes);
            const double stored = PictureDensity::magnificationOf(density);
            QCOMPARE(stored >= 1.0 ? stored : 0.0, magnification);
            if (magnification == 0.0) // half the base marks an uncalibrated photo
                QCOMPARE(density.dotsPerMeter, 48 / 0.0254);
            // What any other reader of the file sees, to the precision of the field.
            QVERIFY(qAbs(photo.dotsPerMeterX() - density.dotsPerMeter) <= density.step);
            QCOMPARE(hasRedStamp(photo), dateTime);
            QCOMPARE(entries(photos(f)), QStringList{photoPath});
            QVERIFY(f.window->statusBar()->currentMessage().contains(taken.first()));
            f.window->close();
        }
        // After a restart the field shows the same value, and new photos carry it.
        WindowFixture again;
        connect(again);
        QCOMPARE(entries(photos(again)), QStringList{photoPath});
        QFETCH(QString, field);
        QCOMPARE(again.window->findChild<MagLineEdit*>()->text(), field);
        QFETCH(double, magnification);
        again.find("actionPhoto")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(photos(again)->model()->rowCount(), 2, kTick);
        PhotoView* listed = photos(again);
        const QString second = listed->photos().constFirst()->get_fullpath() == photoPath
                                   ? listed->photos().constLast()->get_fullpath()
                                   : listed->photos().constFirst()->get_fullpath();
        const double carried = PictureDensity::magnificationOf(PictureDensity::read(TestSupport::readFile(second)));
        QCOMPARE(carried >= 1.0 ? carried : 0.0, magnification);
    }

    void recordingLeavesSnapshotAndPlayableVideo()
    {
        WindowFixture f;
        connect(f);
        QAction* video = f.find("actionVideo");
        const qint64 restingIcon = video->icon().cacheKey();
        video->setChecked(true);
        // The icon blinks while the recording runs.
        QTRY_VERIFY_WITH_TIMEOUT(video->icon().cacheKey() != restingIcon, kTick);
        // The status bar counts the time and names the file.
        auto* shown = f.find<QLabel>("recordingLabel");
        QVERIFY(shown->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(shown->text().contains(QStringLiteral("00:01")), kTick);
        QVERIFY(QRegularExpression(QStringLiteral("\\d{15}\\.mp4")).match(shown->text()).hasMatch());
        const int seen = f.camera->framesDelivered();
        waitForRecordedFrames(f);
        video->setChecked(false);
        QTRY_VERIFY_WITH_TIMEOUT(!shown->isVisible(), kTick);
        QTRY_COMPARE_WITH_TIMEOUT(entries(videos(f)).size(), 1, 20000);

        const QString folder = GlobalSettings::instance()->videoDir;
        const QStringList clips = filesIn(folder, QStringLiteral("*.mp4"));
        const QStringList snapshots = filesIn(folder, QStringLiteral("*.jpg"));
        QCOMPARE(clips.size(), 1);
        QCOMPARE(snapshots.size(), 1);
        QCOMPARE(QFileInfo(clips.first()).completeBaseName(), QFileInfo(snapshots.first()).completeBaseName());
        QCOMPARE(entries(videos(f)).first(), folder + QStringLiteral("/") + clips.first());

        const VideoFacts facts = inspectVideo(folder + QStringLiteral("/") + clips.first());
        QVERIFY(facts.opened);
        QCOMPARE(facts.size, QSize(1280, 1024));
        QVERIFY2(facts.codec.toLower() == "avc1" || facts.codec.toLower() == "h264", qPrintable(facts.codec));
        // The camera's frames, in order, none twice (an encoder that falls behind on a busy
        // machine leaves some out), and those of the waited stretch among them.
        QVERIFY2(facts.numbers.size() >= 4, qPrintable(QString::number(facts.numbers.size())));
        for (int i = 1; i < facts.numbers.size(); ++i)
            QVERIFY(facts.numbers.at(i) > facts.numbers.at(i - 1));
        QVERIFY(facts.numbers.first() <= seen + 1);
    }

    void closingWhileRecordingFinishesTheFile()
    {
        {
            WindowFixture f;
            connect(f);
            f.find("actionVideo")->setChecked(true);
            QTRY_VERIFY_WITH_TIMEOUT(recording(f), kTick);
            waitForRecordedFrames(f);
            // The close completes once the recorder has finished the file and it is listed.
            QVERIFY(!f.window->close());
            QTRY_VERIFY_WITH_TIMEOUT(!f.window->isVisible(), 30000);
            QCOMPARE(entries(videos(f)).size(), 1);
        }
        const QStringList clips = filesIn(media.filePath(QStringLiteral("videos")), QStringLiteral("*.mp4"));
        QCOMPARE(clips.size(), 1);
        cv::VideoCapture decoded(media.filePath(QStringLiteral("videos/") + clips.first()).toStdString());
        QVERIFY(decoded.isOpened());
        cv::Mat frame;
        QVERIFY(decoded.read(frame));
        WindowFixture again;
        again.open();
        QCOMPARE(entries(videos(again)).size(), 1);
    }

    // The stopped file reports its end from the encoder thread, up to a few hundred ms after
    // the stop: a start inside that time must neither lose a file nor leave one running.
    void stopThenStartKeepsBothFiles_data()
    {
        QTest::addColumn<int>("gapMs");
        for (int gap : {0, 30, 100, 300, 1000})
            QTest::addRow("gap-%dms", gap) << gap;
    }

    void stopThenStartKeepsBothFiles()
    {
        QFETCH(int, gapMs);
        WindowFixture f({cv::Size(640, 480)});
        connectSmall(f);
        QAction* video = f.find("actionVideo");
        video->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(recording(f), kTick);
        QTest::qWait(300);
        video->setChecked(false);
        if (gapMs > 0)
            QTest::qWait(gapMs);
        video->setChecked(true);

        QTRY_COMPARE_WITH_TIMEOUT(entries(videos(f)).size(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(recording(f), kTick);
        QTest::qWait(300);
        QVERIFY(video->isChecked());
        QVERIFY(recording(f));
        QVERIFY(!f.find("actionTimer")->isEnabled());
        video->setChecked(false);

        QTRY_COMPARE_WITH_TIMEOUT(entries(videos(f)).size(), 2, 20000);
        QCOMPARE(listedClips(f), clipsOnDisk());
        QVERIFY(!recording(f));
        QVERIFY(f.find("actionTimer")->isEnabled());
    }

    void unwritableFoldersAreReported()
    {
        WindowFixture f;
        connect(f);
        // A plain file where the folder should be: nothing can be created below it.
        QFile blocker(media.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        GlobalSettings::instance()->photoDir = blocker.fileName() + QStringLiteral("/photos");
        GlobalSettings::instance()->videoDir = blocker.fileName() + QStringLiteral("/videos");

        f.find("actionPhoto")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(f.dialogs->messages.size(), 1, kTick);
        QVERIFY(f.dialogs->messages.first().contains(QStringLiteral("could not be saved")));
        QCOMPARE(photos(f)->model()->rowCount(), 0);

        QAction* video = f.find("actionVideo");
        video->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(!video->isChecked(), kTick);
        QCOMPARE(f.dialogs->messages.size(), 2);
        QVERIFY(f.dialogs->messages.last().contains(QStringLiteral("could not be recorded")));
        QCOMPARE(videos(f)->model()->rowCount(), 0);

        // Not stuck: with a good folder the next recording works.
        GlobalSettings::instance()->videoDir = media.filePath(QStringLiteral("videos"));
        video->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(recording(f), kTick);
        waitForRecordedFrames(f);
        video->setChecked(false);
        QTRY_COMPARE_WITH_TIMEOUT(videos(f)->model()->rowCount(), 1, 20000);
    }

    // The disk fills during a recording: the user is told why, the recording stops, and what was
    // recorded is kept, listed and plays. The next recording works again.
    void diskFullDuringRecording()
    {
        WindowFixture f({cv::Size(640, 480)});
        connectSmall(f);
        QAction* video = f.find("actionVideo");
        {
            const TestSupport::FileSizeLimit full(400 * 1024);
            video->setChecked(true);
            QTRY_VERIFY_WITH_TIMEOUT(!video->isChecked(), 60000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(f.dialogs->messages.size(), 1, kTick);
        QVERIFY2(f.dialogs->messages.first().contains(QStringLiteral("stopped early")),
                 qPrintable(f.dialogs->messages.first()));
        QVERIFY(!recording(f));
        QVERIFY(!f.find<QLabel>("recordingLabel")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(entries(videos(f)).size(), 1, kTick);
        const QString clip = entries(videos(f)).first();
        QVERIFY(Mp4Fragments::isIncompleteRecording(clip));
        QVERIFY(videos(f)->isIncomplete(0));
        const VideoFacts facts = inspectVideo(clip);
        QVERIFY(!facts.numbers.isEmpty());
        QVERIFY(std::is_sorted(facts.numbers.begin(), facts.numbers.end()));

        video->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(recording(f), kTick);
        waitForRecordedFrames(f);
        video->setChecked(false);
        QTRY_COMPARE_WITH_TIMEOUT(entries(videos(f)).size(), 2, kTick);
        QCOMPARE(f.dialogs->messages.size(), 1);
    }

    void importKeepsBothPicturesAndRefusesTheRest()
    {
        WindowFixture f;
        GlobalSettings::instance()->setPhotoDir(media.filePath(QStringLiteral("photos")));
        QDir().mkpath(media.filePath(QStringLiteral("photos")));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString source = media.filePath(QStringLiteral("outside.png"));
        QVERIFY(picture.save(source));
        // A different picture already has that name in the photo folder.
        const QString existing = media.filePath(QStringLiteral("photos/outside.png"));
        QImage older(20, 20, QImage::Format_RGB32);
        older.fill(Qt::red);
        QVERIFY(older.save(existing));
        const QByteArray olderBytes = TestSupport::readFile(existing);
        const QString second = media.filePath(QStringLiteral("other.jpg"));
        QVERIFY(picture.save(second));
        const QString text = media.filePath(QStringLiteral("notes.jpg"));
        QVERIFY(TestSupport::writeFile(text, "not a picture"));
        f.dialogs->filesAnswer = QStringList{source, text, second};
        f.open();
        for (QAction* a : f.window->findChildren<QAction*>())
            if (a->text() == QStringLiteral("Import"))
                a->trigger();

        QCOMPARE(TestSupport::readFile(existing), olderBytes);
        const QString renamed = media.filePath(QStringLiteral("photos/outside (2).png"));
        QCOMPARE(TestSupport::readFile(renamed), TestSupport::readFile(source));
        QCOMPARE(entries(photos(f)), (QStringList{renamed, media.filePath(QStringLiteral("photos/other.jpg"))}));
        QVERIFY(!QFileInfo::exists(media.filePath(QStringLiteral("photos/notes.jpg"))));
        QCOMPARE(f.dialogs->messages.size(), 1);
        QVERIFY(f.dialogs->messages.first().contains(text));
    }

    void importIntoAnUnwritableFolderSaysWhere()
    {
        WindowFixture f;
        QFile blocker(media.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString folder = blocker.fileName() + QStringLiteral("/photos");
        GlobalSettings::instance()->photoDir = folder;
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString source = media.filePath(QStringLiteral("outside.png"));
        QVERIFY(picture.save(source));
        f.dialogs->filesAnswer = QStringList{source};
        f.open();
        for (QAction* a : f.window->findChildren<QAction*>())
            if (a->text() == QStringLiteral("Import"))
                a->trigger();
        QCOMPARE(photos(f)->model()->rowCount(), 0);
        QCOMPARE(f.dialogs->messages.size(), 1);
        QVERIFY(f.dialogs->messages.first().contains(folder));
        QVERIFY(f.dialogs->messages.first().contains(source));
    }

    void folderChoiceAndAbout()
    {
        WindowFixture f;
        f.open();
        const QString before = GlobalSettings::instance()->photoDir;
        f.dialogs->directoryAnswer = QString(); // cancelled
        f.find("actionPhotos_Directory")->trigger();
        QCOMPARE(GlobalSettings::instance()->photoDir, before);
        QVERIFY(f.find("actionPhotos_Directory")->toolTip().contains(QDir::toNativeSeparators(before)));
        f.dialogs->directoryAnswer = media.path();
        f.find("actionVideos_Directory")->trigger();
        QCOMPARE(GlobalSettings::instance()->videoDir, media.path());
        // The tool tip names the folder now in use.
        QVERIFY(f.find("actionVideos_Directory")->toolTip().contains(QDir::toNativeSeparators(media.path())));

        f.find("actionAbout_us")->trigger();
        QCOMPARE(f.dialogs->messages.last(), QStringLiteral("About us...|<h4>Kestrova Plus</h4><p>Version 3.1.2</p>"));
    }

    void timedPhotos_data()
    {
        QTest::addColumn<int>("total");
        QTest::newRow("three-photos") << 3;
        QTest::newRow("until-stop") << 0;
    }

    void timedPhotos()
    {
        QFETCH(int, total);
        WindowFixture f;
        connect(f);
        f.find("actionTimer")->trigger();
        QPointer<MyTimer> dialog = f.window->findChild<MyTimer*>();
        QVERIFY(dialog);
        QVERIFY(dialog->isModal());
        dialog->findChild<QRadioButton*>(QStringLiteral("radioPhoto"))->setChecked(true);
        dialog->findChild<QSpinBox*>(QStringLiteral("spinInterval"))->setValue(1);
        dialog->findChild<QSpinBox*>(QStringLiteral("spinTotalNumber"))->setValue(total);
        dialog->findChild<QDateTimeEdit*>(QStringLiteral("dateTimeEdit"))
            ->setDateTime(QDateTime::currentDateTime().addSecs(2));
        dialog->Start();
        if (total > 0) {
            QTRY_VERIFY_WITH_TIMEOUT(!dialog, 20000); // closes itself after the last photo
            QTRY_COMPARE_WITH_TIMEOUT(photos(f)->model()->rowCount(), 3, kTick); // written by workers
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(photos(f)->model()->rowCount() >= 4, 20000);
            dialog->Stop();
            // Stopped means no tick is pending: nothing can take another photo.
            QVERIFY(!dialog->findChild<QTimer*>(QStringLiteral("timer"))->isActive());
            // A photo asked for before the stop may still be on its writer.
            QTRY_COMPARE_WITH_TIMEOUT(filesIn(GlobalSettings::instance()->photoDir, QStringLiteral("*.jpg")).size(),
                                      photos(f)->model()->rowCount(), kTick);
            dialog->close();
        }
        QCOMPARE(filesIn(GlobalSettings::instance()->photoDir, QStringLiteral("*.jpg")).size(),
                 photos(f)->model()->rowCount());
    }

    // A clip as long as the interval or longer is followed at once by the next.
    void timedClipsAllReachTheList_data()
    {
        QTest::addColumn<int>("clip");
        QTest::newRow("clip-equals-interval") << 1;
        QTest::newRow("clip-longer-than-interval") << 2;
    }

    void timedClipsAllReachTheList()
    {
        QFETCH(int, clip);
        WindowFixture f({cv::Size(640, 480)});
        connectSmall(f);
        QPointer<MyTimer> dialog = timedClips(f, 1, clip, 3);
        dialog->Start();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(videos(f)->model()->rowCount(), 3, 20000);
        QCOMPARE(listedClips(f), clipsOnDisk());
        QVERIFY(!recording(f));
        QVERIFY(!f.find("actionVideo")->isChecked());
    }

    void timedStartDuringAManualRecordingIsRefused()
    {
        WindowFixture f({cv::Size(640, 480)});
        connectSmall(f);
        QPointer<MyTimer> dialog = timedClips(f, 1, 1, 2);
        QAction* video = f.find("actionVideo");
        video->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(recording(f), kTick);
        QVERIFY(!f.find("actionTimer")->isEnabled());
        dialog->Start();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, 30000);
        QVERIFY(!f.dialogs->messages.isEmpty());
        QVERIFY(f.dialogs->messages.first().contains(QStringLiteral("already being recorded")));
        // The user's recording runs on untouched.
        QVERIFY(video->isChecked());
        QVERIFY(recording(f));
        QCOMPARE(clipsOnDisk().size(), 1);
        video->setChecked(false);
        QTRY_COMPARE_WITH_TIMEOUT(videos(f)->model()->rowCount(), 1, 20000);
        QCOMPARE(listedClips(f), clipsOnDisk());
    }

    void closingDuringATimedClipKeepsTheClip()
    {
        {
            WindowFixture f;
            connect(f);
            QPointer<MyTimer> dialog = timedClips(f, 10, 5, 1);
            // The dialog waits out its clip inside its own tick, so the close has to arrive as
            // an event during that wait, as a user's would.
            bool closedWhileRecording = false;
            QObject::connect(f.window.get(), &MainWindow::startCapture, f.window.get(), [&] {
                QTimer::singleShot(1500, f.window.get(), [&] {
                    closedWhileRecording = videos(f)->model()->rowCount() == 0; // clip not finished yet
                    f.window->close();
                });
            });
            dialog->Start();
            QTRY_VERIFY_WITH_TIMEOUT(!f.window->isVisible(), 20000);
            QVERIFY(closedWhileRecording);
            QCOMPARE(videos(f)->model()->rowCount(), 1);
        }
        WindowFixture again;
        again.open();
        QCOMPARE(videos(again)->model()->rowCount(), 1);
        const QStringList clips = filesIn(media.filePath(QStringLiteral("videos")), QStringLiteral("*.mp4"));
        QCOMPARE(clips.size(), 1);
        cv::VideoCapture decoded(media.filePath(QStringLiteral("videos/") + clips.first()).toStdString());
        cv::Mat frame;
        QVERIFY(decoded.read(frame));
    }

    void timedStartInThePastIsRefused()
    {
        WindowFixture f;
        connect(f);
        f.find("actionTimer")->trigger();
        QPointer<MyTimer> dialog = f.window->findChild<MyTimer*>();
        QStringList warnings;
        dialog->setWarningHandler([&](const QString&, const QString& text) { warnings << text; });
        dialog->findChild<QDateTimeEdit*>(QStringLiteral("dateTimeEdit"))
            ->setDateTime(QDateTime::currentDateTime().addSecs(-5));
        dialog->Start();
        QCOMPARE(warnings, QStringList{QStringLiteral("The start time must be later than the current system time!")});
        dialog->close();
    }

    void magnificationField_data()
    {
        QTest::addColumn<float>("stored");
        QTest::addColumn<QString>("typed"); // empty: only click and leave
        QTest::addColumn<bool>("enter"); // applied with Enter, else by leaving the field
        QTest::addColumn<QStringList>("messages"); // what each message names
        QTest::addColumn<QString>("shown");
        QTest::addColumn<float>("storedAfter");
        QTest::addColumn<bool>("announced"); // MagnificationChanged, with the value stored after
        const QString none = QStringLiteral("No history magnification");
        // Nothing stored: one message, not two, and nothing changes.
        QTest::newRow("click-nothing-stored")
            << 0.0f << QString() << false << QStringList{none} << "None" << 0.0f << false;
        // The field shows the value in force; leaving it unchanged changes nothing.
        QTest::newRow("click-with-stored")
            << 12.5f << QString() << false << QStringList() << "12.500" << 12.5f << false;
        QTest::newRow("thirty-is-stored") << 0.0f << "30" << false << QStringList{none} << "30.000" << 30.0f << true;
        QTest::newRow("enter-applies") << 12.5f << "129.065" << true << QStringList() << "129.065" << 129.065f << true;
        // Refused with a message naming what was typed; the field goes back to the value in force.
        QTest::newRow("40x-refused") << 12.5f << "40x" << true << QStringList{"40x"} << "12.500" << 12.5f << false;
        QTest::newRow("text-refused") << 0.0f << "abc" << false << QStringList{none, "abc"} << "None" << 0.0f << false;
        QTest::newRow("below-one-refused")
            << 12.5f << "0.5" << false << QStringList{"0.5"} << "12.500" << 12.5f << false;
        // A photo could not carry it: refused, the stored value stays.
        QTest::newRow("past-what-photos-carry")
            << 12.5f << "1750" << false << QStringList{"1750"} << "12.500" << 12.5f << false;
        QTest::newRow("most-photos-carry")
            << 12.5f << "1700" << false << QStringList() << "1700.000" << 1700.0f << true;
    }

    void magnificationField()
    {
        QFETCH(float, stored);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        GlobalSettings::instance()->systemMagnification = stored;
        WindowFixture f;
        f.open();
        auto* field = f.window->findChild<MagLineEdit*>();
        // The value in force shows from the start.
        QCOMPARE(field->text(), stored < 1.0f ? QStringLiteral("None") : QString::number(stored, 'f', 3));
        QSignalSpy changes(GlobalSettings::instance(), &GlobalSettings::MagnificationChanged);

        QTest::mouseClick(field, Qt::LeftButton);
        if (!typed.isEmpty()) {
            field->selectAll();
            QTest::keyClicks(field, typed);
        }
        if (enter)
            QTest::keyClick(field, Qt::Key_Return);
        // Leaving after Enter changes nothing more.
        leave(field);

        QFETCH(QStringList, messages);
        QCOMPARE(f.dialogs->messages.size(), messages.size());
        for (int i = 0; i < messages.size(); ++i)
            QVERIFY2(f.dialogs->messages.at(i).contains(messages.at(i)), qPrintable(f.dialogs->messages.at(i)));
        QTEST(field->text(), "shown");
        QTEST(GlobalSettings::instance()->systemMagnification, "storedAfter");
        QTEST(!changes.isEmpty(), "announced");
        if (!changes.isEmpty())
            QTEST(changes.last().first().toFloat(), "storedAfter");
        // Further clicks into a number change nothing.
        const int asked = f.dialogs->messages.size();
        const QString shown = field->text();
        QTest::mouseClick(field, Qt::LeftButton);
        if (!shown.isEmpty() && shown != QStringLiteral("None")) {
            QCOMPARE(f.dialogs->messages.size(), asked);
            QCOMPARE(field->text(), shown);
        }
    }

    void hoverPreviewCoversLiveView()
    {
        WindowFixture f({cv::Size(640, 480)});
        GlobalSettings::instance()->setPhotoDir(media.filePath(QStringLiteral("photos")));
        f.plugMicroscope(0x9320); // untyped: 640x480
        f.open();
        QTRY_COMPARE_WITH_TIMEOUT(f.statusText(), QStringLiteral("640*480"), kTick);

        QImage picture(1280, 1024, QImage::Format_RGB32);
        picture.fill(Qt::magenta);
        const QString path = media.filePath(QStringLiteral("big.png"));
        QVERIFY(picture.save(path));
        emit photos(f)->mouseInItem(path);
        // The picture is decoded on a worker.
        QLabel* preview = nullptr;
        const auto shownPreview = [&] {
            for (QLabel* l : f.liveView()->findChildren<QLabel*>())
                if (l->isVisible() && !l->pixmap(Qt::ReturnByValue).isNull())
                    preview = l;
            return preview != nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shownPreview(), kTick);
        QCOMPARE(preview->geometry(), f.liveView()->rect());
        QCOMPARE(f.statusText(), QStringLiteral("1280*1024"));
        // Frames keep arriving; the status bar stays on the hovered size.
        const int seen = f.camera->framesDelivered();
        QTRY_VERIFY_WITH_TIMEOUT(f.camera->framesDelivered() >= seen + 10, kTick);
        QCoreApplication::processEvents();
        QCOMPARE(f.statusText(), QStringLiteral("1280*1024"));

        emit photos(f)->mouseOutItem();
        QVERIFY(!preview->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(f.statusText(), QStringLiteral("640*480"), kTick);

        // A missing file shows nothing.
        emit photos(f)->mouseInItem(media.filePath(QStringLiteral("gone.png")));
        QVERIFY(!preview->isVisible());
        emit photos(f)->mouseOutItem();
    }
};

QTEST_MAIN(TestCapture)
#include "tst_capture.moc"

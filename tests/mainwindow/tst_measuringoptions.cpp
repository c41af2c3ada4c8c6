// The main window's part of the measuring workbench: named calibrations offered by the
// magnification field, and the scale bar of the live view and of photos.
#include "mainwindow/MagLineEdit.h"
#include "measurement/NamedCalibration.h"
#include "measurement/PictureDensity.h"
#include "TestSupport.h"
#include "WindowFixture.h"

#include <QAbstractItemView>
#include <QDir>
#include <QImageReader>
#include <QMenu>

namespace {

// The resolution is the frame size at which the magnification was measured; the window needs it to
// convert the value for another size.
NamedCalibration calibration(const QString& name, double magnification, QSize resolution)
{
    NamedCalibration c;
    c.name = name;
    c.magnification = magnification;
    c.resolution = resolution;
    c.date = QDateTime::currentDateTimeUtc();
    return c;
}

// White pixels in the bottom right quarter, where the bar sits.
int whiteInBottomRight(const QImage& image)
{
    // The limit of 200 leaves room for JPEG noise: on a black picture, compression stays far below
    // it, so what is counted comes from the bar.
    int count = 0;
    for (int y = image.height() / 2; y < image.height(); ++y)
        for (int x = image.width() / 2; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() > 200)
                ++count;
    return count;
}

// A black picture makes every light pixel in the result something that was drawn onto it.
QImage black(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}
} // namespace

// The calibration store and the settings are shared by the process, so each test starts from
// init() and adds its calibrations before opening its window.
class TestMeasuringOptions : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir media;

    // Brings a window to the point where frames of 1280 by 1024 arrive, the width the
    // magnification sums below are based on. Within this class the name hides QObject::connect().
    void connect(WindowFixture& f)
    {
        GlobalSettings* s = GlobalSettings::instance();
        // Set before the window opens, so photos and videos go to the temporary folder from the
        // start.
        s->setPhotoDir(media.filePath(QStringLiteral("photos")));
        s->setVideoDir(media.filePath(QStringLiteral("videos")));
        f.plugMicroscope(0x6366);
        f.open();
        // A first picture alone is not enough: the frame must also have reached the expected size,
        // or calibrations would be converted for another width.
        QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
        QTRY_COMPARE_WITH_TIMEOUT(f.liveFrame().size(), QSize(1280, 1024), kTick);
    }

    // Takes one photo of a black frame and returns it as read back from disk, or a null image if
    // it was not listed in time or no file is found.
    QImage takePhoto(WindowFixture& f)
    {
        // No frame arrives between these two lines: the photo is of this picture.
        f.liveView()->setProperty("frame", black(QSize(1280, 1024)));
        auto* photos = f.window->findChild<QAbstractItemView*>(QStringLiteral("PhotolistView"));
        // Read before the trigger, since only growth beyond this number shows that the new photo
        // has arrived.
        const int listed = photos->model()->rowCount();
        f.find("actionPhoto")->trigger();
        // Written by a worker, then listed.
        if (!QTest::qWaitFor([&] { return photos->model()->rowCount() > listed; }, kTick))
            return QImage();
        const QString folder = GlobalSettings::instance()->photoDir;
        // QDir::Time sorts the newest first, so the first name is the photo just taken.
        const QStringList taken = QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Time);
        if (taken.isEmpty())
            return QImage();
        const QString path = folder + QLatin1Char('/') + taken.first();
        const QImage photo = QImageReader(path).read();
        // Removed so that the next call cannot pick up this photo by mistake when two files carry
        // the same time.
        QFile::remove(path);
        return photo;
    }

private slots:
    void initTestCase() { TestSupport::useProgramIdentity(); }

    void init()
    {
        // Comes first, because the calibration path used next is taken from the settings instance.
        WindowFixture::resetStore();
        QFile::remove(GlobalSettings::instance()->calibrationsPath);
        // The shared store keeps its list in memory; deleting the file alone would leave the last
        // test's calibrations on offer.
        CalibrationStore::shared()->reload();
        // This deletes the temporary folder itself along with its contents, so it has to be made
        // again.
        QDir(media.path()).removeRecursively();
        QDir().mkpath(media.path());
    }

    void fieldOffersTheNamedCalibrations()
    {
        QVERIFY(CalibrationStore::shared()->add(calibration(QStringLiteral("10\u00D7"), 10.0, QSize(640, 480))));
        QVERIFY(CalibrationStore::shared()->add(
            calibration(QStringLiteral("Objective 40\u00D7"), 40.0, QSize(1280, 1024))));
        WindowFixture f;
        connect(f);
        auto* field = f.window->findChild<MagLineEdit*>();
        QAction* list = f.find("namedCalibrationsAction");
        QVERIFY(list);
        QVERIFY(field->actions().contains(list));
        auto* menu = f.find<QMenu>("captureCalibrationsMenu");
        QVERIFY(menu);
        // The entries are requested by emitting the signal by hand, which avoids opening a popup
        // that would wait for input.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("10\u00D7 (10.000\u00D7, 640\u00D7480)"));

        // Made at 640 pixels wide, used at 1280: twice the magnification, and the user is told.
        menu->actions().at(0)->trigger();
        // 10 × 1280 / 640 = 20: the same field of view is spread over twice as many pixels.
        QCOMPARE(GlobalSettings::instance()->systemMagnification, 20.0f);
        QCOMPARE(field->text(), QStringLiteral("20.000"));
        const QString message = f.window->statusBar()->currentMessage();
        QVERIFY2(message.contains(QStringLiteral("640")) && message.contains(QStringLiteral("1280")),
                 qPrintable(message));

        // At its own resolution it is taken as it is.
        menu->actions().at(1)->trigger();
        // 40 × 1280 / 1280 = 40, so no conversion takes place.
        QCOMPARE(GlobalSettings::instance()->systemMagnification, 40.0f);
        QCOMPARE(field->text(), QStringLiteral("40.000"));
        QVERIFY(f.window->statusBar()->currentMessage().contains(QStringLiteral("applied")));
        // Both notices belong in the status bar; a dialog would interrupt the work.
        QVERIFY(f.dialogs->messages.isEmpty());
    }

    void calibrationPhotosCannotCarryIsRefused()
    {
        QVERIFY(CalibrationStore::shared()->add(calibration(QStringLiteral("huge"), 5000.0, QSize(640, 480))));
        WindowFixture f;
        connect(f);
        // A known value, different from the calibration's, so the check below can tell that the
        // refusal changed nothing.
        GlobalSettings::instance()->setSystemMagnification(10.0f);
        auto* menu = f.find<QMenu>("captureCalibrationsMenu");
        QMetaObject::invokeMethod(menu, "aboutToShow");
        menu->actions().at(0)->trigger(); // 10000 at 1280 pixels: past what a JPEG holds
        QCOMPARE(GlobalSettings::instance()->systemMagnification, 10.0f);
        QCOMPARE(f.dialogs->messages.size(), 1);
        QVERIFY(f.dialogs->messages.constFirst().startsWith(QStringLiteral("Magnification|")));
    }

    void damagedCalibrationsAreReportedAtStart()
    {
        QVERIFY(TestSupport::writeFile(GlobalSettings::instance()->calibrationsPath, "{ not json"));
        // Needed because the shared store was already loaded in init(), before the damaged file
        // was written.
        CalibrationStore::shared()->reload();
        WindowFixture f;
        f.open();
        QCOMPARE(f.dialogs->messages.size(), 1);
        QVERIFY(f.dialogs->messages.constFirst().contains(QStringLiteral("Calibrations.json")));
        // The damaged file is reported but not overwritten, so its contents can still be
        // recovered.
        QCOMPARE(TestSupport::readFile(GlobalSettings::instance()->calibrationsPath), QByteArray("{ not json"));
    }

    void scaleBarMenuOffByDefaultAndRemembered()
    {
        WindowFixture f;
        f.open();
        QAction* live = f.find("actionScaleBarLive");
        QAction* photos = f.find("actionScaleBarPhotos");
        QVERIFY(live && photos);
        QCOMPARE(live->text(), QStringLiteral("Show in Live View"));
        QCOMPARE(photos->text(), QStringLiteral("Burn into Photos"));
        QVERIFY(!live->isChecked());
        QVERIFY(!photos->isChecked());
        // Toggling the action must reach the settings at once, without waiting for the window to
        // close.
        live->setChecked(true);
        photos->setChecked(true);
        QVERIFY(GlobalSettings::instance()->showScaleBar);
        QVERIFY(GlobalSettings::instance()->scaleBarInPhotos);
        f.window->close();
        f.window.reset();
        // Drops the values held in memory, so the second window can only know them from the store.
        GlobalSettings::resetInstance();

        // Remembered for the next start; switched off, the store is as it was.
        WindowFixture again;
        again.open();
        QVERIFY(again.find("actionScaleBarLive")->isChecked());
        QVERIFY(again.find("actionScaleBarPhotos")->isChecked());
        again.find("actionScaleBarLive")->setChecked(false);
        again.find("actionScaleBarPhotos")->setChecked(false);
        again.window->close();
        QSettings store(QStringLiteral("Orvalin"), QStringLiteral("Settings"));
        // An option that is off leaves no key behind, rather than a stored "false".
        QVERIFY(!store.contains(QStringLiteral("ScaleBarLive")));
        QVERIFY(!store.contains(QStringLiteral("ScaleBarInPhotos")));
    }

    void scaleBarBurntIntoPhotos()
    {
        WindowFixture f;
        connect(f);
        typeMagnification(f, QStringLiteral("20"));
        // Off: the photo is the picture as it was.
        QImage photo = takePhoto(f);
        QCOMPARE(photo.size(), QSize(1280, 1024));
        // The baseline for the counts below: with the option off, not one light pixel may appear.
        QCOMPARE(whiteInBottomRight(photo), 0);

        f.find("actionScaleBarPhotos")->setChecked(true);
        photo = takePhoto(f);
        QVERIFY(whiteInBottomRight(photo) > 500);

        // Without a magnification there is no bar to burn in.
        GlobalSettings::instance()->setSystemMagnification(0.0f);
        // The option is still on here. The length of a bar follows from the magnification, so with
        // zero there is nothing to draw.
        photo = takePhoto(f);
        QCOMPARE(whiteInBottomRight(photo), 0);
    }

    void scaleBarOverTheLiveView()
    {
        WindowFixture f;
        connect(f);
        GlobalSettings::instance()->setSystemMagnification(20.0f);
        f.find("actionScaleBarLive")->setChecked(true);
        // Set directly before the grab, with no event loop in between, so no camera frame can
        // replace the black one.
        f.liveView()->setProperty("frame", black(QSize(1280, 1024)));
        QImage shown = f.liveView()->grab().toImage();
        QVERIFY(whiteInBottomRight(shown) > 50);
        f.find("actionScaleBarLive")->setChecked(false);
        // The black frame is set again after the switch, so the second grab shows the view without
        // the bar on the same picture.
        f.liveView()->setProperty("frame", black(QSize(1280, 1024)));
        shown = f.liveView()->grab().toImage();
        QCOMPARE(whiteInBottomRight(shown), 0);
    }
};

QTEST_MAIN(TestMeasuringOptions)
#include "tst_measuringoptions.moc"

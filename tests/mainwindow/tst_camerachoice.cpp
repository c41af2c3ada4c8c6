// Choosing any camera, its own sizes and frame rates, why it cannot be opened, and its controls.
#include "platform/CameraControls.h"
#include "mainwindow/CameraControlsDialog.h"
#include "TestSupport.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <cerrno>

namespace {
const QString kWebcam = QStringLiteral("1bcf:2c99#SN0042");

// A UVC camera outside the microscope table, on USB port 3-1.4, as /dev/videoN.
void plugWebcam(WindowFixture& f, int n)
{
    f.devices.addUsbDevice(QStringLiteral("3-1.4"), 0x1BCF, 0x2C99, QByteArray("Webcam"), QByteArray("SN0042"));
    f.devices.addVideoNode(n, "HD Webcam", FakeDevices::captureCaps, QStringLiteral("3-1.4"));
    f.devices.addVideoNode(n + 1, "HD Webcam", FakeDevices::metadataCaps, QStringLiteral("3-1.4"));
}

// The synthetic camera answers at /dev/video`n` only.
void cameraAt(WindowFixture& f, int n, std::vector<cv::Size> sizes)
{
    SyntheticDevice::Options options;
    options.deviceNumber = n;
    options.sizes = std::move(sizes);
    f.camera = std::make_shared<SyntheticDevice>(options);
}

QMenu* cameraMenu(const WindowFixture& f)
{
    auto* menu = f.find<QMenu>("menuCamera");
    emit menu->aboutToShow();
    return menu;
}

QStringList entries(QMenu* menu, bool checkedOnly = false)
{
    QStringList out;
    for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator() && (!checkedOnly || a->isChecked()))
            out << a->text();
    return out;
}

QAction* entryNamed(QMenu* menu, const QString& start)
{
    for (QAction* a : menu->actions())
        if (a->text().startsWith(start))
            return a;
    return nullptr;
}

const std::vector<cv::Size> kWebcamSizes{cv::Size(640, 480), cv::Size(1280, 1024), cv::Size(1600, 1200)};
} // namespace

class TestCameraChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::useProgramIdentity(); }
    void init() { WindowFixture::resetStore(); }

    // Every capture node is offered with its card name and USB ids; a pick is remembered by
    // identity, so it is found again under another /dev/videoN at the next start, and offers the
    // sizes and rates the camera reports.
    void pickedCameraIsRememberedAndOffersItsModes()
    {
        {
            WindowFixture f;
            cameraAt(f, 2, kWebcamSizes);
            f.devices.addVideoNode(0, "Integrated Camera", FakeDevices::captureCaps);
            plugWebcam(f, 2);
            f.open();
            QTRY_VERIFY_WITH_TIMEOUT(f.notice() != nullptr, kTick); // no microscope, no pick yet
            QMenu* menu = cameraMenu(f);
            QCOMPARE(entries(menu),
                     (QStringList{"Integrated Camera (" + f.devices.devRoot() + "/video0)", "HD Webcam (1bcf:2c99)"}));
            QVERIFY(entries(menu, true).isEmpty());

            entryNamed(menu, "HD Webcam")->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
            QVERIFY(f.notice() == nullptr);
            QCOMPARE(entries(cameraMenu(f), true), QStringList{"HD Webcam (1bcf:2c99)"});
            // Its largest MJPEG size at 15 fps or more.
            QTRY_COMPARE_WITH_TIMEOUT(f.statusText(), QStringLiteral("1600*1200"), kTick);

            auto* sizes = f.find<QMenu>("menuPreview_Size");
            QStringList offered;
            for (QAction* a : sizes->actions())
                if (a->isVisible() && !a->isSeparator() && !a->menu())
                    offered << a->text();
            QCOMPARE(offered, (QStringList{"640*480 MJPG, 30 fps", "1280*1024 MJPG, 30 fps", "1600*1200 MJPG, 15 fps",
                                           "640*480 YUYV, 30 fps", "1280*1024 YUYV, 8 fps"}));
            QCOMPARE(entries(sizes, true), QStringList{"1600*1200 MJPG, 15 fps"});

            // Another mode, then one of its frame rates.
            entryNamed(sizes, "1280*1024 MJPG")->trigger();
            QTRY_COMPARE_WITH_TIMEOUT(f.liveFrame().size(), QSize(1280, 1024), kTick);
            QCOMPARE(entries(sizes, true), QStringList{"1280*1024 MJPG, 30 fps"});
            auto* rates = f.find<QMenu>("menuFrame_Rate");
            QVERIFY(rates->menuAction()->isVisible());
            QCOMPARE(entries(rates), (QStringList{"30 fps", "15 fps"}));
            entryNamed(rates, "15")->trigger();
            QCOMPARE(entries(f.find<QMenu>("menuFrame_Rate"), true), QStringList{"15 fps"});
            f.window->close();
            QCOMPARE(GlobalSettings::instance()->camera, kWebcam);
        }
        GlobalSettings::resetInstance();
        {
            // Next start: renumbered, found by identity, without a pick.
            WindowFixture f;
            cameraAt(f, 6, kWebcamSizes);
            plugWebcam(f, 6);
            f.open();
            QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
            QCOMPARE(entries(cameraMenu(f), true), QStringList{"HD Webcam (1bcf:2c99)"});
            QTRY_COMPARE_WITH_TIMEOUT(f.statusText(), QStringLiteral("1280*1024"), kTick); // the size it was left at
        }
        GlobalSettings::resetInstance();
        {
            // A microscope of the table beats a camera remembered from before.
            WindowFixture f;
            plugWebcam(f, 2);
            f.plugMicroscope();
            f.open();
            QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
            QCOMPARE(entries(cameraMenu(f), true), QStringList{"USB Microscope (0c45:6366)"});
            QTRY_COMPARE_WITH_TIMEOUT(f.statusText(), QStringLiteral("1280*1024"), kTick);
        }
    }

    void openFailureSaysWhy_data()
    {
        QTest::addColumn<int>("openError");
        QTest::addColumn<int>("streamingError");
        QTest::addColumn<QString>("says");
        QTest::newRow("no permission") << EACCES << 0 << QStringLiteral("\"video\" group (sudo adduser $USER video)");
        QTest::newRow("in use") << 0 << EBUSY << QStringLiteral("another program is using it");
        QTest::newRow("unknown") << 0 << 0 << QStringLiteral("Please check that you may use the camera");
    }

    void openFailureSaysWhy()
    {
        QFETCH(int, openError);
        QFETCH(int, streamingError);
        GlobalSettings::instance()->camera = kWebcam;
        WindowFixture f;
        cameraAt(f, 9, kWebcamSizes); // nothing opens at /dev/video2
        plugWebcam(f, 2);
        f.devices.camera(2)->openError = openError;
        f.devices.camera(2)->streamingError = streamingError;
        f.open();
        QTRY_VERIFY_WITH_TIMEOUT(f.notice() != nullptr, kTick);
        QFETCH(QString, says);
        QVERIFY2(f.notice()->text().contains(says), qPrintable(f.notice()->text()));
        QVERIFY(!f.find("actionPhoto")->isEnabled());
        QVERIFY(!f.find("actionCamera_Controls")->isEnabled());
    }

    // The dialog is built from the driver's controls, follows automatic modes, reports refusals,
    // resets, and the values the user set come back on every connect.
    void controlsDialog()
    {
        WindowFixture f;
        f.plugMicroscope();
        f.open();
        QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
        QAction* open = f.find("actionCamera_Controls");
        QVERIFY(open->isEnabled());
        open->trigger();
        auto* dialog = f.window->findChild<CameraControlsDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        auto fake = f.devices.camera(0);

        QWidget* brightness = dialog->widgetFor(V4L2_CID_BRIGHTNESS);
        QVERIFY(brightness->findChild<QSlider*>());
        auto* brightnessValue = brightness->findChild<QSpinBox*>();
        QVERIFY(qobject_cast<QCheckBox*>(dialog->widgetFor(FakeUvcCamera::ledId)));
        QVERIFY(qobject_cast<QPushButton*>(dialog->widgetFor(V4L2_CID_PAN_RESET)));
        auto* exposureMode = qobject_cast<QComboBox*>(dialog->widgetFor(V4L2_CID_EXPOSURE_AUTO));
        QVERIFY(exposureMode);
        QWidget* exposure = dialog->widgetFor(V4L2_CID_EXPOSURE_ABSOLUTE);
        QVERIFY(!exposure->isEnabled()); // automatic exposure is on
        QVERIFY(!dialog->widgetFor(V4L2_CID_SHARPNESS)); // disabled by the driver

        emit exposureMode->activated(exposureMode->findData(V4L2_EXPOSURE_MANUAL));
        QCOMPARE(fake->value(V4L2_CID_EXPOSURE_AUTO), int(V4L2_EXPOSURE_MANUAL));
        QVERIFY(exposure->isEnabled());
        exposure->findChild<QSpinBox*>()->setValue(900);
        QCOMPARE(fake->value(V4L2_CID_EXPOSURE_ABSOLUTE), 900);
        brightness->findChild<QSlider*>()->setValue(20);
        QCOMPARE(fake->value(V4L2_CID_BRIGHTNESS), 20);
        QCOMPARE(brightnessValue->value(), 20);
        qobject_cast<QCheckBox*>(dialog->widgetFor(FakeUvcCamera::ledId))->setChecked(false);
        QCOMPARE(fake->value(FakeUvcCamera::ledId), 0);

        // Refused: said so, and the widget shows what is in force.
        fake->broken.insert(V4L2_CID_GAIN);
        dialog->widgetFor(V4L2_CID_GAIN)->findChild<QSpinBox*>()->setValue(40);
        auto* message = dialog->findChild<QLabel*>(QStringLiteral("message"));
        QVERIFY(message->isVisible());
        QVERIFY2(message->text().contains(QStringLiteral("Gain")), qPrintable(message->text()));
        QCOMPARE(dialog->widgetFor(V4L2_CID_GAIN)->findChild<QSpinBox*>()->value(), 0);
        fake->broken.clear();

        // Unplugged and back: the camera starts from its defaults, the window sets the user's values again.
        f.unplugMicroscope();
        QTRY_VERIFY_WITH_TIMEOUT(f.notice() != nullptr, kTick);
        QVERIFY(!dialog->camera());
        f.replugMicroscope();
        QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), 2 * 1500 + kTick);
        fake = f.devices.camera(0);
        QCOMPARE(fake->value(V4L2_CID_BRIGHTNESS), 20);
        QCOMPARE(fake->value(V4L2_CID_EXPOSURE_AUTO), int(V4L2_EXPOSURE_MANUAL));
        QCOMPARE(fake->value(V4L2_CID_EXPOSURE_ABSOLUTE), 900);
        QCOMPARE(fake->value(FakeUvcCamera::ledId), 0);
        QVERIFY(dialog->camera()); // the open dialog follows the camera
        QCOMPARE(dialog->widgetFor(V4L2_CID_BRIGHTNESS)->findChild<QSpinBox*>()->value(), 20);

        // Reset: the driver's defaults, and nothing stored any more.
        dialog->findChild<QPushButton*>(QStringLiteral("resetButton"))->click();
        QCOMPARE(fake->value(V4L2_CID_BRIGHTNESS), 0);
        QCOMPARE(fake->value(V4L2_CID_EXPOSURE_AUTO), 3);
        QCOMPARE(fake->value(V4L2_CID_EXPOSURE_ABSOLUTE), 156);
        QCOMPARE(fake->value(FakeUvcCamera::ledId), 1);
        QVERIFY(!dialog->widgetFor(V4L2_CID_EXPOSURE_ABSOLUTE)->isEnabled());
        QVERIFY(GlobalSettings::instance()->cameraControls.value(QStringLiteral("0c45:6366@1-2")).isEmpty());
    }

    // Stored values survive the settings store, keyed by a camera identity full of separators.
    void storedControlsRoundTrip()
    {
        GlobalSettings::instance()->camera = kWebcam;
        GlobalSettings::instance()->cameraControls[kWebcam] = {{V4L2_CID_BRIGHTNESS, -12}, {FakeUvcCamera::ledId, 0}};
        GlobalSettings::instance()->cameraControls[QStringLiteral("0c45:6366@1-2.3/x")] = {{V4L2_CID_GAIN, 7}};
        GlobalSettings::instance()->saveSettings();
        GlobalSettings::resetInstance();
        const GlobalSettings* s = GlobalSettings::instance();
        QCOMPARE(s->camera, kWebcam);
        QCOMPARE(s->cameraControls.size(), 2);
        QCOMPARE(s->cameraControls.value(kWebcam).value(V4L2_CID_BRIGHTNESS), -12);
        QCOMPARE(s->cameraControls.value(kWebcam).value(FakeUvcCamera::ledId), 0);
        QCOMPARE(s->cameraControls.value(QStringLiteral("0c45:6366@1-2.3/x")).value(V4L2_CID_GAIN), 7);
    }
};

QTEST_MAIN(TestCameraChoice)
#include "tst_camerachoice.moc"

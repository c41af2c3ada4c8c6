// Camera choice, capture modes and controls over the V4L2 seam, against a fake UVC microscope.
#include "platform/CameraControls.h"
#include "platform/CameraList.h"
#include "platform/CaptureModes.h"
#include "FakeDevices.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

std::unique_ptr<CameraControlSet> controlsOf(const FakeDevices& fake, int n)
{
    int error = 0;
    std::unique_ptr<V4l2Node> node = fake.layer().v4l2().open(fake.devRoot() + "/video" + QString::number(n), error);
    return node ? std::make_unique<CameraControlSet>(std::move(node)) : nullptr;
}

} // namespace

class TestCameraControls : public QObject
{
    Q_OBJECT

private slots:
    void controlsAreWhatTheDriverOffers()
    {
        QTemporaryDir dir;
        FakeDevices fake(dir.path());
        fake.addVideoNode(0, "USB Microscope", FakeDevices::captureCaps);
        const auto set = controlsOf(fake, 0);
        QVERIFY(set);

        // Classes and disabled controls are left out; everything else in the driver's order.
        QStringList names;
        for (const CameraControl& c : set->controls())
            names << c.name;
        QCOMPARE(names, (QStringList{"Brightness", "Contrast", "Saturation", "White Balance, Automatic", "Gamma",
                                     "Gain", "Power Line Frequency", "White Balance Temperature", "Auto Exposure",
                                     "Exposure Time, Absolute", "Pan, Reset", "LED"}));

        const CameraControl* brightness = set->find(V4L2_CID_BRIGHTNESS);
        QCOMPARE(brightness->kind, CameraControl::Kind::Integer);
        QCOMPARE(brightness->minimum, -64);
        QCOMPARE(brightness->maximum, 64);
        QCOMPARE(set->find(FakeUvcCamera::ledId)->kind, CameraControl::Kind::Boolean);
        QCOMPARE(set->find(V4L2_CID_PAN_RESET)->kind, CameraControl::Kind::Button);

        // A menu with holes offers only the entries the driver names.
        const CameraControl* exposure = set->find(V4L2_CID_EXPOSURE_AUTO);
        QCOMPARE(exposure->kind, CameraControl::Kind::Menu);
        QCOMPARE(exposure->choices.size(), 2);
        QCOMPARE(exposure->choices[0].index, 1);
        QCOMPARE(exposure->choices[0].text, QStringLiteral("Manual Mode"));
        QCOMPARE(exposure->choices[1].index, 3);
        QCOMPARE(set->find(V4L2_CID_POWER_LINE_FREQUENCY)->choices.size(), 3);
    }

    // An automatic switch makes its manual partner inactive; flags are read again after a change.
    void switchesGoverneTheirPartners()
    {
        QTemporaryDir dir;
        FakeDevices fake(dir.path());
        fake.addVideoNode(0, "USB Microscope", FakeDevices::captureCaps);
        const auto set = controlsOf(fake, 0);
        QVERIFY(set->find(V4L2_CID_EXPOSURE_ABSOLUTE)->isInactive());
        QVERIFY(set->find(V4L2_CID_WHITE_BALANCE_TEMPERATURE)->isInactive());

        // Refused while automatic exposure is on; the value in force stays visible.
        QCOMPARE(set->set(V4L2_CID_EXPOSURE_ABSOLUTE, 900), EACCES);
        QCOMPARE(set->find(V4L2_CID_EXPOSURE_ABSOLUTE)->value, 156);

        QCOMPARE(set->set(V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_MANUAL), 0);
        QVERIFY(!set->find(V4L2_CID_EXPOSURE_ABSOLUTE)->isInactive());
        QCOMPARE(set->set(V4L2_CID_EXPOSURE_ABSOLUTE, 900), 0);
        QCOMPARE(fake.camera(0)->value(V4L2_CID_EXPOSURE_ABSOLUTE), 900);

        QCOMPARE(set->set(V4L2_CID_AUTO_WHITE_BALANCE, 0), 0);
        QVERIFY(!set->find(V4L2_CID_WHITE_BALANCE_TEMPERATURE)->isInactive());
        // The driver rounds onto its step; the control shows what it made of the value.
        QCOMPARE(set->set(V4L2_CID_WHITE_BALANCE_TEMPERATURE, 3333), 0);
        QCOMPARE(set->find(V4L2_CID_WHITE_BALANCE_TEMPERATURE)->value, 3330);

        // Menus refuse an entry they do not have; a broken control answers with an error.
        QCOMPARE(set->set(V4L2_CID_EXPOSURE_AUTO, 2), EINVAL);
        fake.camera(0)->broken.insert(V4L2_CID_GAIN);
        QCOMPARE(set->set(V4L2_CID_GAIN, 40), EIO);
        QCOMPARE(set->find(V4L2_CID_GAIN)->value, 0);

        QCOMPARE(set->press(V4L2_CID_PAN_RESET), 0);
        QCOMPARE(fake.camera(0)->control(V4L2_CID_PAN_RESET)->presses, 1);
    }

    // Stored values go back switches first, so a manual value is not refused for arriving
    // while its automatic mode is still on; reset restores the driver's defaults the same way.
    void applyAndResetInTheRightOrder()
    {
        QTemporaryDir dir;
        FakeDevices fake(dir.path());
        fake.addVideoNode(0, "USB Microscope", FakeDevices::captureCaps);
        auto set = controlsOf(fake, 0);
        const QMap<quint32, int> stored{{V4L2_CID_BRIGHTNESS, 20},
                                        {V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_MANUAL},
                                        {V4L2_CID_EXPOSURE_ABSOLUTE, 1200},
                                        {FakeUvcCamera::ledId, 0},
                                        {0x00ABCDEF, 3}}; // a control this camera does not have
        QCOMPARE(set->apply(stored), QVector<quint32>{0x00ABCDEF});
        QCOMPARE(fake.camera(0)->value(V4L2_CID_EXPOSURE_ABSOLUTE), 1200);
        QCOMPARE(fake.camera(0)->value(V4L2_CID_BRIGHTNESS), 20);
        QCOMPARE(fake.camera(0)->value(FakeUvcCamera::ledId), 0);

        QVERIFY(set->resetToDefaults().isEmpty());
        for (const FakeUvcCamera::Control& c : fake.camera(0)->controls)
            if (c.query.type != V4L2_CTRL_TYPE_BUTTON)
                QCOMPARE(c.value, c.query.default_value);
    }

    void captureModesPutMjpegFirst()
    {
        QTemporaryDir dir;
        FakeDevices fake(dir.path());
        fake.addVideoNode(0, "USB Microscope", FakeDevices::captureCaps);
        int error = 0;
        const auto node = fake.layer().v4l2().open(fake.devRoot() + "/video0", error);
        QStringList modes;
        for (const CaptureMode& m : captureModes(*node)) {
            QStringList rates;
            for (double r : m.rates)
                rates << QString::number(r);
            modes << QStringLiteral("%1 %2x%3 %4").arg(m.formatName).arg(m.width).arg(m.height).arg(rates.join('/'));
        }
        // H.264 cannot be decoded by the capture and is not offered.
        QCOMPARE(modes, (QStringList{"MJPG 640x480 30/15", "MJPG 1280x1024 30/15", "MJPG 1600x1200 15",
                                     "YUYV 640x480 30/15", "YUYV 1280x1024 8"}));
    }

    // Capture nodes only, each with the identity that survives renumbering.
    void camerasAreCaptureNodesWithTheirIdentity()
    {
        QTemporaryDir dir;
        FakeDevices fake(dir.path());
        fake.addUsbDevice("1-2", 0x0C45, 0x6366, QByteArray("USB Microscope"));
        fake.addUsbDevice("3-1.4", 0x1BCF, 0x2C99, QByteArray("Webcam"), QByteArray("SN0042"));
        fake.addVideoNode(0, "Integrated Camera", FakeDevices::captureCaps); // not on USB
        fake.addVideoNode(2, "USB Microscope", FakeDevices::captureCaps, "1-2");
        fake.addVideoNode(3, "USB Microscope", FakeDevices::metadataCaps, "1-2");
        fake.addVideoNode(10, "Webcam", FakeDevices::captureCaps, "3-1.4");
        fake.camera(10)->card = "HD Webcam C270"; // the driver's name beats sysfs

        const QVector<CameraEntry> cameras = listCameras(fake.layer());
        QCOMPARE(cameras.size(), 3);
        QCOMPARE(cameras[0].identity(), fake.devRoot() + "/video0");
        QVERIFY(!cameras[0].usb);
        QCOMPARE(cameras[1].index, 2);
        QCOMPARE(cameras[1].identity(), QStringLiteral("0c45:6366@1-2"));
        QCOMPARE(cameras[1].card, QStringLiteral("USB Microscope"));
        QCOMPARE(cameras[2].identity(), QStringLiteral("1bcf:2c99#SN0042"));
        QCOMPARE(cameras[2].card, QStringLiteral("HD Webcam C270"));
        QCOMPARE(cameras[2].usbId(), QStringLiteral("1bcf:2c99"));

        // Unplugged and back as another node: found by the same identity.
        fake.removeVideoNode(10);
        fake.addVideoNode(4, "Webcam", FakeDevices::captureCaps, "3-1.4");
        const QVector<CameraEntry> again = listCameras(fake.layer());
        const CameraEntry* webcam = findCamera(again, QStringLiteral("1bcf:2c99#SN0042"));
        QVERIFY(webcam);
        QCOMPARE(webcam->index, 4);
        QVERIFY(!findCamera(again, QStringLiteral("1bcf:2c99@3-1.4")));
    }

    void openFailuresAreNamed_data()
    {
        QTest::addColumn<int>("openError");
        QTest::addColumn<int>("streamingError");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("failure");
        QTest::newRow("no permission") << EACCES << 0 << true << int(CameraOpenFailure::Permission);
        QTest::newRow("not permitted") << EPERM << 0 << true << int(CameraOpenFailure::Permission);
        QTest::newRow("busy at open") << EBUSY << 0 << true << int(CameraOpenFailure::Busy);
        QTest::newRow("streamed elsewhere") << 0 << EBUSY << true << int(CameraOpenFailure::Busy);
        QTest::newRow("unplugged") << 0 << 0 << false << int(CameraOpenFailure::Gone);
        QTest::newRow("no device behind") << ENODEV << 0 << true << int(CameraOpenFailure::Gone);
        QTest::newRow("nothing to name") << 0 << 0 << true << int(CameraOpenFailure::Unknown);
    }

    void openFailuresAreNamed()
    {
        QFETCH(int, openError);
        QFETCH(int, streamingError);
        QFETCH(bool, present);
        QTemporaryDir dir;
        FakeDevices fake(dir.path());
        fake.addVideoNode(0, "USB Microscope", FakeDevices::captureCaps);
        fake.camera(0)->openError = openError;
        fake.camera(0)->streamingError = streamingError;
        if (!present)
            fake.removeVideoNode(0);
        QTEST(int(diagnoseOpenFailure(fake.layer().v4l2(), fake.devRoot() + "/video0")), "failure");
    }

    // The kernel opener on things that are not cameras: errors, never a crash or a hang.
    void kernelOpenerOnNonDevices()
    {
        QTemporaryDir dir;
        const SystemV4l2Opener opener;
        int error = 0;
        QVERIFY(!opener.open(dir.filePath("missing"), error));
        QCOMPARE(error, ENOENT);
        QVERIFY(TestSupport::writeFile(dir.filePath("plain"), "not a camera"));
        const auto node = opener.open(dir.filePath("plain"), error);
        QVERIFY(node);
        v4l2_capability cap{};
        QCOMPARE(node->queryCapability(cap), ENOTTY);
        QVERIFY(CameraControlSet::query(*node).isEmpty());
        QVERIFY(captureModes(*node).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCameraControls)
#include "tst_cameracontrols.moc"

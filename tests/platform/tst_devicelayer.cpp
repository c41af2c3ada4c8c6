/*
 * Checks the device layer's reading of sysfs and the device nodes: which USB entries count as
 * devices, which video4linux entries count as video nodes, whether a node can capture, and how a
 * node's name is compared with a text. The tests build a small tree in a temporary folder through
 * FakeDevices, bend it with raw files, links or removed folders, and then ask the layer again. A
 * slot ending in _data supplies the rows for the slot of the same name without it. No state is
 * shared between tests, so their order does not matter. The last test is different: it puts the
 * real probe on real paths.
 */
#include "FakeDevices.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestDeviceLayer : public QObject
{
    Q_OBJECT

private slots:
    void usbDevicesAreEntriesWithBothIds();
    void usbRegistryReadability_data();
    void usbRegistryReadability();
    void usbMatchingNeedsBothIds();
    void videoNodesInNumericOrder();
    void canCaptureAsksTheNode_data();
    void canCaptureAsksTheNode();
    void displayNameContains_data();
    void displayNameContains();
    void v4l2ProbeRefusesNonVideoFiles_data();
    void v4l2ProbeRefusesNonVideoFiles();
};

void TestDeviceLayer::usbDevicesAreEntriesWithBothIds()
{
    QTemporaryDir dir;
    FakeDevices fake(dir.path());
    const QString devices = fake.sysfsRoot() + "/bus/usb/devices/";
    fake.addUsbDevice("1-2", 0x0C45, 0x6366, QByteArray("USB Microscope"));
    fake.addUsbDevice("1-3", 0x046D, 0x0825, std::nullopt);
    TestSupport::writeFile(devices + "1-2:1.0/bInterfaceClass", "0e\n"); // an interface
    TestSupport::writeFile(devices + "1-4/idVendor", "0c45\n"); // no idProduct
    // Three digits here, and a 0x prefix in 1-6: both entries must be skipped. "0x0c" has the
    // right length and Qt's base 16 conversion would accept it as 0x000C, so neither a length
    // check nor the conversion is enough alone.
    TestSupport::writeFile(devices + "1-5/idVendor", "c45\n");
    TestSupport::writeFile(devices + "1-5/idProduct", "6366\n");
    TestSupport::writeFile(devices + "1-6/idVendor", "0x0c\n");
    TestSupport::writeFile(devices + "1-6/idProduct", "6366\n");
    // Real entries are links into the device tree.
    const QString real = fake.sysfsRoot() + "/devices/pci0000:00/usb2/2-1";
    TestSupport::writeFile(real + "/idVendor", "0ac8\n");
    TestSupport::writeFile(real + "/idProduct", "3420\n");
    // A listing that passes over symbolic links would miss this device and count 2 below.
    QVERIFY(QFile::link(real, devices + "2-1"));

    const std::optional<QVector<UsbDevice>> all = fake.layer().usb().devices();
    QVERIFY(all);
    // What remains is 1-2, 1-3 and 2-1, in the order of their names.
    QCOMPARE(all->size(), 3);
    QCOMPARE(all->at(0).vendorId, quint16(0x0C45));
    QCOMPARE(all->at(0).productId, quint16(0x6366));
    QCOMPARE(all->at(0).name, QByteArray("USB Microscope"));
    QCOMPARE(all->at(1).vendorId, quint16(0x046D));
    // A missing product file leaves the device in the list with an empty name.
    QCOMPARE(all->at(1).name, QByteArray());
    QCOMPARE(all->at(2).vendorId, quint16(0x0AC8));
}

void TestDeviceLayer::usbRegistryReadability_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<bool>("readable");

    // The result has two kinds of nothing: an empty list when bus is there without usb, and no
    // list at all when bus itself cannot be read.
    QTest::newRow("no-bus-usb-is-no-devices") << "bus/usb" << true;
    QTest::newRow("no-bus-folder-is-unreadable") << "bus" << false;
    // An empty text leaves the path at the sysfs root, so the whole tree is removed.
    QTest::newRow("no-sysfs-at-all") << "" << false;
}

void TestDeviceLayer::usbRegistryReadability()
{
    QFETCH(QString, removed);
    QFETCH(bool, readable);

    QTemporaryDir dir;
    FakeDevices fake(dir.path());
    fake.addUsbDevice("1-2", 0x0C45, 0x6366, QByteArray("USB Microscope"));
    QVERIFY(QDir(fake.sysfsRoot() + "/" + removed).removeRecursively());

    const std::optional<QVector<UsbDevice>> all = fake.layer().usb().devices();
    QCOMPARE(bool(all), readable);
    if (all)
        QVERIFY(all->isEmpty());
    // matching() has to tell the two cases apart as devices() does: an iterator without hits, or
    // no iterator.
    QCOMPARE(bool(fake.layer().usb().matching(0x0C45, 0x6366)), readable);
}

void TestDeviceLayer::usbMatchingNeedsBothIds()
{
    QTemporaryDir dir;
    FakeDevices fake(dir.path());
    // The first two devices each share one id with the wanted pair, so a test of a single id would
    // return them before "First".
    fake.addUsbDevice("1-1", 0x0C45, 0x6353, QByteArray("Other chip"));
    fake.addUsbDevice("1-2", 0x0C46, 0x6366, QByteArray("Other vendor"));
    fake.addUsbDevice("1-3", 0x0C45, 0x6366, QByteArray("First"));
    fake.addUsbDevice("2-1", 0x0C45, 0x6366, QByteArray("Second"));

    std::optional<UsbDeviceIterator> it = fake.layer().usb().matching(0x0C45, 0x6366);
    QVERIFY(it);
    QCOMPARE(it->next()->name, QByteArray("First"));
    QCOMPARE(it->next()->name, QByteArray("Second"));
    QVERIFY(!it->next());

    // 0x10C45 is not 0x0C45 cut to 16 bits.
    it = fake.layer().usb().matching(0x10C45, 0x6366);
    // The registry was readable, so there is an iterator; it simply has nothing to give.
    QVERIFY(it);
    QVERIFY(!it->next());
}

void TestDeviceLayer::videoNodesInNumericOrder()
{
    QTemporaryDir dir;
    FakeDevices fake(dir.path());
    QVERIFY(fake.layer().video().nodes().isEmpty());

    // Added out of order, and sorted as text video10 would come before video2.
    fake.addVideoNode(10, "Ten", FakeDevices::captureCaps);
    fake.addVideoNode(2, "Two", FakeDevices::metadataCaps);
    const QString v4l = fake.sysfsRoot() + "/class/video4linux/";
    const QString real = fake.sysfsRoot() + "/devices/pci0000:00/usb1/1-1/1-1:1.0/video4linux/video0";
    TestSupport::writeFile(real + "/name", "Zero\n");
    QVERIFY(QFile::link(real, v4l + "video0"));
    // Near misses of the pattern "video" plus a number: other prefixes, no number, a leading zero,
    // and a letter before the digit.
    for (const char* other : {"vbi0", "v4l-subdev0", "radio1", "video", "video01", "videox1"})
        TestSupport::writeFile(v4l + other + "/name", "Other\n");

    const QVector<VideoNode> nodes = fake.layer().video().nodes();
    QCOMPARE(nodes.size(), 3);
    QCOMPARE(nodes.at(0).index, 0);
    QCOMPARE(nodes.at(0).name, QByteArray("Zero"));
    QCOMPARE(nodes.at(1).index, 2);
    QCOMPARE(nodes.at(1).name, QByteArray("Two"));
    QCOMPARE(nodes.at(1).devicePath, fake.devRoot() + "/video2");
    QCOMPARE(nodes.at(2).index, 10);

    // Unlike the USB registry, a missing class folder gives a plain empty list.
    QVERIFY(QDir(v4l).removeRecursively());
    QVERIFY(fake.layer().video().nodes().isEmpty());
}

void TestDeviceLayer::canCaptureAsksTheNode_data()
{
    QTest::addColumn<QByteArray>("devFile");
    QTest::addColumn<QByteArray>("streamIndex"); // sysfs `index`; empty: no such attribute
    QTest::addColumn<bool>("capture");

    // In the first two rows the sysfs index contradicts the capabilities, and the capabilities
    // win: index 1 still captures, and index 0 still does not.
    QTest::newRow("capture") << QByteArray::number(FakeDevices::captureCaps, 16) << QByteArray("1") << true;
    QTest::newRow("uvc-metadata-node") << QByteArray::number(FakeDevices::metadataCaps, 16) << QByteArray("0") << false;
    // With no answer from the node the sysfs index decides. Index 0 counts as capture; index 1 or
    // a missing index does not.
    QTest::newRow("node-cannot-be-asked") << QByteArray() << QByteArray() << false;
    QTest::newRow("cannot-be-asked-first-stream") << QByteArray() << QByteArray("0") << true;
    QTest::newRow("cannot-be-asked-second-stream") << QByteArray() << QByteArray("1") << false;
}

void TestDeviceLayer::canCaptureAsksTheNode()
{
    QFETCH(QByteArray, devFile);
    QFETCH(QByteArray, streamIndex);
    QFETCH(bool, capture);

    QTemporaryDir dir;
    FakeDevices fake(dir.path());
    fake.addVideoNode(0, "Camera", FakeDevices::captureCaps);
    if (!streamIndex.isEmpty())
        QVERIFY(TestSupport::writeFile(fake.sysfsRoot() + "/class/video4linux/video0/index", streamIndex + '\n'));
    // The sysfs entry stays, so the node is still listed below but can no longer be asked.
    if (devFile.isEmpty())
        QVERIFY(QFile::remove(fake.devRoot() + "/video0"));
    else
        QVERIFY(TestSupport::writeFile(fake.devRoot() + "/video0", devFile));

    const QVector<VideoNode> nodes = fake.layer().video().nodes();
    QCOMPARE(nodes.size(), 1);
    QCOMPARE(fake.layer().video().canCapture(nodes.first()), capture);
}

void TestDeviceLayer::displayNameContains_data()
{
    QTest::addColumn<QByteArray>("displayName");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("contains");

    const QByteArray longName = "USB2.0 Digital Microscope Camera Device"; // 39 bytes
    const QByteArray cut = longName.left(VideoCaptureDeviceList::maxDisplayNameBytes);

    QTest::newRow("equal") << QByteArray("USB Microscope") << QByteArray("USB Microscope") << true;
    QTest::newRow("substring") << QByteArray("USB Microscope: Cam") << QByteArray("Microscope") << true;
    QTest::newRow("case-sensitive") << QByteArray("usb microscope") << QByteArray("USB Microscope") << false;
    // A plain substring search finds an empty text in any name, so this case needs its own answer.
    QTest::newRow("empty-text-is-in-no-name") << QByteArray("Camera") << QByteArray() << false;
    // The text is longer than the name here, so it cannot be a substring of it. It matches because
    // a name at the length limit is taken as the cut beginning of the text.
    QTest::newRow("name-cut-by-v4l2") << cut << longName << true;
    QTest::newRow("cut-name-of-another-device")
        << cut << QByteArray("USB2.0 Digital Microscope Cam X") + "tail" << false;
    // "USB2.0" also begins longName, but it is below the limit and so was not cut; accepting it
    // would match any device sharing a short prefix.
    QTest::newRow("short-name-is-not-cut") << QByteArray("USB2.0") << longName << false;
}

void TestDeviceLayer::displayNameContains()
{
    QFETCH(QByteArray, displayName);
    QFETCH(QByteArray, text);
    QFETCH(bool, contains);

    QCOMPARE(VideoCaptureDeviceList::displayNameContains(displayName, text), contains);
}

void TestDeviceLayer::v4l2ProbeRefusesNonVideoFiles_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("missing") << QStringLiteral("/nonexistent/video0");
    QTest::newRow("regular-file") << QString(); // made in the test
    // This one opens and is a character device, so the refusal has to come from the V4L2 query
    // itself.
    QTest::newRow("character-device-not-v4l2") << QStringLiteral("/dev/null");
}

void TestDeviceLayer::v4l2ProbeRefusesNonVideoFiles()
{
    QFETCH(QString, path);

    QTemporaryDir dir;
    if (path.isEmpty()) {
        path = dir.filePath("video0");
        // The content looks like the capability numbers in the fake's node files; the real probe
        // must not take it for an answer.
        QVERIFY(TestSupport::writeFile(path, "1"));
    }
    QVERIFY(!V4l2CapabilityProbe().deviceCaps(path));
}

QTEST_GUILESS_MAIN(TestDeviceLayer)
#include "tst_devicelayer.moc"

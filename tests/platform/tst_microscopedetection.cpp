/*
 * Checks how an attached microscope is found and typed. Detection looks up a table of USB ids,
 * copies the product name of the hit into a buffer, and searches for that name among the capture
 * nodes to get a video index. The tests fix the results at each stage, including the special ones:
 * an unreadable USB registry is treated differently from one without devices, and a name search
 * without capture nodes gives 0, not -1. Most set up a FakeDevices tree in a temporary folder,
 * with describe() turning short strings into devices for the table-driven ones. The buffer's
 * starting text "None" shows whether a lookup wrote to it.
 */
#include "FakeDevices.h"
#include "pipeline/MicroscopeDetection.h"
#include "platform/UsbDeviceRegistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// usb: "vvvv:pppp[:product]" (no product file without the third field)
// video: "N:name:capture" or "N:name:meta"
void describe(FakeDevices& fake, const QStringList& usb, const QStringList& video)
{
    // Ports are handed out in list order, 1-1, 1-2 and so on, so a row's USB list is also its port
    // order. Fields are split at colons, so names in the rows must not contain one.
    int port = 1;
    for (const QString& d : usb) {
        const QStringList f = d.split(':');
        const std::optional<QByteArray> product =
            f.size() > 2 ? std::optional<QByteArray>(f[2].toUtf8()) : std::nullopt;
        fake.addUsbDevice("1-" + QString::number(port++), quint16(f[0].toUInt(nullptr, 16)),
                          quint16(f[1].toUInt(nullptr, 16)), product);
    }
    for (const QString& v : video) {
        const QStringList f = v.split(':');
        // "locked" has six letters, so mid(6) of "locked1" leaves "1" as the stream index.
        if (f[2].startsWith("locked")) // locked0 / locked1: no permission, stream index 0 / 1
            fake.addLockedVideoNode(f[0].toInt(), f[1].toUtf8(), f[2].mid(6).toInt());
        else
            fake.addVideoNode(f[0].toInt(), f[1].toUtf8(),
                              f[2] == "meta" ? FakeDevices::metadataCaps : FakeDevices::captureCaps);
    }
}

} // namespace

class TestMicroscopeDetection : public QObject
{
    Q_OBJECT

private slots:
    void foundId_data();
    void foundId();
    void everyTableRowIsRecognised_data();
    void everyTableRowIsRecognised();
    void unknownIdsLeaveVideoNodesAlone();
    void nullNameBuffer();
    void typeOfAttachedMicroscope_data();
    void typeOfAttachedMicroscope();
    void findDevice_data();
    void findDevice();
    void findDeviceCutsLongNames();
    void findItTakesTheFirstHit();
    void matchCaptureDeviceWithoutName();
    void pluggingInIsSeenAtTheNextCall();
};

void TestMicroscopeDetection::foundId_data()
{
    QTest::addColumn<QStringList>("usb");
    QTest::addColumn<QStringList>("video");
    QTest::addColumn<QString>("removed"); // sysfs folder taken away
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name"); // buffer text afterwards

    // A built-in camera whose name matches none of the microscopes, used as background in several
    // rows.
    const QStringList webcam{"0:Integrated Camera:capture", "1:Integrated Camera:meta"};

    QTest::newRow("no-usb-devices") << QStringList() << webcam << "" << -1 << "None";
    QTest::newRow("capture-node-beside-metadata-node")
        << QStringList{"0c45:9320:USB Microscope"}
        << webcam + QStringList{"2:USB Microscope:capture", "3:USB Microscope:meta"} << "" << 2 << "USB Microscope";
    // "USB Microscope #2" contains "USB Microscope", so nodes 1 and 2 both match and the later one
    // is returned.
    QTest::newRow("two-matching-capture-nodes-higher-wins")
        << QStringList{"0c45:9320:USB Microscope"}
        << QStringList{"0:Other:capture", "1:USB Microscope:capture", "2:USB Microscope #2:capture"} << "" << 2
        << "USB Microscope";
    QTest::newRow("only-second-device-contains-name")
        << QStringList{"0c45:6366:Microscope"} << QStringList{"0:FaceTime HD:capture", "1:Digital Microscope:capture"}
        << "" << 1 << "Microscope";
    // The result is the number in video4, not position 1 in the list.
    QTest::newRow("gap-in-numbering-keeps-node-number")
        << QStringList{"0c45:6366:Microscope"} << QStringList{"0:Other:capture", "4:Microscope:capture"} << "" << 4
        << "Microscope";
    // Scope B sits on the first port, but 9320 stands above 6366 in the id table, so Scope A is
    // looked up first and its node 0 is the answer.
    QTest::newRow("id-table-order-beats-usb-order")
        << QStringList{"0c45:6366:Scope B", "0c45:9320:Scope A"}
        << QStringList{"0:Scope A:capture", "1:Scope B:capture"} << "" << 0 << "Scope A";
    // Both locked nodes carry the name, and a higher match would win. Node 3 has stream index 1
    // and does not count as a capture node, which leaves 2.
    QTest::newRow("nodes-we-may-not-open-first-stream-chosen")
        << QStringList{"0c45:9320:Microscope"}
        << QStringList{"0:Webcam:capture", "2:Microscope:locked0", "3:Microscope:locked1"} << "" << 2 << "Microscope";
    QTest::newRow("ids-in-no-row") << QStringList{"0c45:6368:Microscope"} << QStringList{"0:Microscope:capture"} << ""
                                   << -1 << "None";
    // The USB hit fills the buffer, but there is no node to compare with, and that gives 0. A
    // metadata node does not change this, as the next row shows.
    QTest::newRow("ids-but-no-video-nodes")
        << QStringList{"0c45:9320:Microscope"} << QStringList() << "" << 0 << "Microscope";
    QTest::newRow("ids-but-only-metadata-node")
        << QStringList{"0c45:9320:Microscope"} << QStringList{"1:Microscope:meta"} << "" << 0 << "Microscope";
    // One capture node is enough for a real comparison, and its failure gives -1 instead of 0.
    QTest::newRow("name-on-metadata-node-only")
        << QStringList{"0c45:9320:Microscope"} << QStringList{"0:Other:capture", "1:Microscope:meta"} << "" << -1
        << "Microscope";
    QTest::newRow("name-differs-in-case")
        << QStringList{"0c45:9320:Microscope"} << QStringList{"0:MICROSCOPE:capture"} << "" << -1 << "Microscope";
    // The hit still writes to the buffer: "None" is replaced by an empty name, and an empty name
    // matches no node.
    QTest::newRow("usb-device-without-product")
        << QStringList{"0c45:9320"} << QStringList{"0:Microscope:capture"} << "" << -1 << "";
    QTest::newRow("no-bus-usb-is-no-microscope")
        << QStringList{"0c45:9320:Microscope"} << QStringList{"0:Microscope:capture"} << "bus/usb" << -1 << "None";
    // An unreadable registry goes on to the name search without writing a name, so the buffer's
    // own "None" is what gets searched for. "None of these" contains it, hence node 1.
    QTest::newRow("no-bus-folder-matches-buffer-text")
        << QStringList() << QStringList{"0:Microscope:capture", "1:None of these:capture"} << "bus" << 1 << "None";
    QTest::newRow("no-bus-folder-none-matches-nothing") << QStringList() << webcam << "bus" << -1 << "None";
    QTest::newRow("no-bus-folder-no-video-nodes") << QStringList() << QStringList() << "bus" << 0 << "None";
}

void TestMicroscopeDetection::foundId()
{
    QFETCH(QStringList, usb);
    QFETCH(QStringList, video);
    QFETCH(QString, removed);
    QFETCH(int, index);
    QFETCH(QString, name);

    QTemporaryDir dir;
    FakeDevices fake(dir.path());
    describe(fake, usb, video);
    if (!removed.isEmpty())
        QVERIFY(QDir(fake.sysfsRoot() + "/" + removed).removeRecursively());

    // The starting text is part of the test: with an unreadable registry it becomes the name
    // searched for.
    char buffer[512] = "None";
    QString text;
    // The leading :: is needed because the test slot of the same name hides the free function
    // inside this class.
    QCOMPARE(::foundId(text, buffer, fake.layer()), index);
    QCOMPARE(QString::fromUtf8(buffer), name);
}

void TestMicroscopeDetection::everyTableRowIsRecognised_data()
{
    QTest::addColumn<quint16>("vendorId");
    QTest::addColumn<quint16>("productId");

    // Rows follow the order of the id table, which decides between two attached microscopes.
    QTest::newRow("row-1") << quint16(0x0C45) << quint16(0x9320);
    QTest::newRow("row-2") << quint16(0x0603) << quint16(0x8612);
    QTest::newRow("row-3") << quint16(0x0C45) << quint16(0x6353);
    QTest::newRow("row-4") << quint16(0x0C45) << quint16(0x6366);
    QTest::newRow("row-5") << quint16(0x0C45) << quint16(0x62C0);
    QTest::newRow("row-6") << quint16(0x0AC8) << quint16(0x3420);
}

void TestMicroscopeDetection::everyTableRowIsRecognised()
{
    QFETCH(quint16, vendorId);
    QFETCH(quint16, productId);

    QTemporaryDir dir;
    FakeDevices fake(dir.path());
    fake.addUsbDevice("3-1", vendorId, productId, QByteArray("Scope"));
    // Keeps the expected index at 1, so a pass cannot come from the 0 that a search without
    // capture nodes returns.
    fake.addVideoNode(0, "Other", FakeDevices::captureCaps);
    fake.addVideoNode(1, "Scope", FakeDevices::captureCaps);

    QString text;
    QCOMPARE(::foundId(text, nullptr, fake.layer()), 1);
}

void TestMicroscopeDetection::unknownIdsLeaveVideoNodesAlone()
{
    QTemporaryDir dir;
    FakeDevices fake(dir.path());
    // This id pair has a type, as the rows for attachedMicroscopeType show, but detection does not
    // search for it.
    fake.addUsbDevice("1-1", 0x735F, 0x2205, QByteArray("Microscope"));
    fake.addVideoNode(0, "Microscope", FakeDevices::captureCaps);

    char buffer[512] = "None";
    QString text;
    QCOMPARE(::foundId(text, buffer, fake.layer()), -1);
    // Without a USB hit the search must stop before any node is asked for its capabilities, even
    // though the names match.
    QCOMPARE(fake.probe().questions(), 0);
}

void TestMicroscopeDetection::nullNameBuffer()
{
    QTemporaryDir dir;
    FakeDevices fake(dir.path());
    fake.addUsbDevice("1-1", 0x0C45, 0x6353, QByteArray("Microscope"));
    fake.addVideoNode(0, "Other", FakeDevices::captureCaps);
    // The match lies between two other nodes, so neither the first nor the last index could pass
    // by accident.
    fake.addVideoNode(1, "Microscope", FakeDevices::captureCaps);
    fake.addVideoNode(2, "Other", FakeDevices::captureCaps);

    char buffer[512] = "None";
    QString text;
    QCOMPARE(::foundId(text, buffer, fake.layer()), 1);
    // A null buffer must not change the result; the name is then kept in a buffer private to the
    // call.
    QCOMPARE(::foundId(text, nullptr, fake.layer()), 1);

    // An unreadable registry leaves the private buffer empty, and empty matches no node.
    QVERIFY(QDir(fake.sysfsRoot() + "/bus").removeRecursively());
    QCOMPARE(::foundId(text, nullptr, fake.layer()), -1);
}

void TestMicroscopeDetection::typeOfAttachedMicroscope_data()
{
    QTest::addColumn<QStringList>("usb");
    QTest::addColumn<QString>("removed"); // sysfs folder taken away
    QTest::addColumn<int>("type");

    QTest::newRow("6353") << QStringList{"0c45:6353:M"} << "" << 6;
    QTest::newRow("6366") << QStringList{"0c45:6366:M"} << "" << 1;
    QTest::newRow("62c0") << QStringList{"0c45:62c0:M"} << "" << 2;
    // Typed, though detection does not look for them.
    QTest::newRow("2205") << QStringList{"735f:2205:M"} << "" << 4;
    QTest::newRow("6368") << QStringList{"0c45:6368:M"} << "" << 5;
    // Detected, but without a type of their own.
    QTest::newRow("9320") << QStringList{"0c45:9320:M"} << "" << 8;
    QTest::newRow("8612") << QStringList{"0603:8612:M"} << "" << 8;
    QTest::newRow("3420") << QStringList{"0ac8:3420:M"} << "" << 8;
    // 8 is the answer for no typed device, whether the bus is empty or holds an id without a type.
    QTest::newRow("none") << QStringList{} << "" << 8;
    // 6368 is on port 1-1 and 6366 on 1-2, yet the result is type 1, that of 6366.
    QTest::newRow("table-order-not-port-order") << QStringList{"0c45:6368:A", "0c45:6366:B"} << "" << 1;
    // The failed lookup does not end in 8. It yields 6, the type of 6353, although the device that
    // was attached is a 6366.
    QTest::newRow("unreadable-registry-is-a-hit") << QStringList{"0c45:6366:M"} << "bus" << 6;
}

void TestMicroscopeDetection::typeOfAttachedMicroscope()
{
    QFETCH(QStringList, usb);
    QFETCH(QString, removed);
    QFETCH(int, type);

    QTemporaryDir dir;
    FakeDevices fake(dir.path());
    describe(fake, usb, {});
    if (!removed.isEmpty())
        QVERIFY(QDir(fake.sysfsRoot() + "/" + removed).removeRecursively());
    QCOMPARE(int(::attachedMicroscopeType(fake.layer())), type);
    // A camera chosen by hand gets the type the probe gives it.
    if (usb.size() == 1 && removed.isEmpty()) {
        // Rows with no device, several devices or a removed folder are left out, as they have no
        // single id pair whose type could be compared.
        const QStringList f = usb.first().split(':');
        QCOMPARE(int(::microscopeType(f[0].toUInt(nullptr, 16), f[1].toUInt(nullptr, 16))), type);
    }
}

void TestMicroscopeDetection::findDevice_data()
{
    QTest::addColumn<unsigned>("vendorId");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("name");

    // Three results are told apart: 1 for found, 0 for not present, -1 for a registry that cannot
    // be read. The name is written on a hit and left as it was otherwise.
    QTest::newRow("present") << 0x0C45u << "" << 1 << "USB Microscope";
    QTest::newRow("absent-leaves-name") << 0x0603u << "" << 0 << "None";
    // Cut to 16 bits, 0x10C45 would become 0x0C45 and wrongly hit the second device.
    QTest::newRow("vendor-beyond-16-bits") << 0x10C45u << "" << 0 << "None";
    QTest::newRow("no-bus-usb") << 0x0C45u << "bus/usb" << 0 << "None";
    QTest::newRow("unreadable-registry-leaves-name") << 0x0C45u << "bus" << -1 << "None";
}

void TestMicroscopeDetection::findDevice()
{
    QFETCH(unsigned, vendorId);
    QFETCH(QString, removed);
    QFETCH(int, result);
    QFETCH(QString, name);

    QTemporaryDir dir;
    FakeDevices fake(dir.path());
    // Same vendor, other product, and on the earlier port: the search has to pass over it without
    // taking its name.
    fake.addUsbDevice("1-1", 0x0C45, 0x8612, QByteArray("Other"));
    fake.addUsbDevice("1-2", 0x0C45, 0x6366, QByteArray("USB Microscope"));
    if (!removed.isEmpty())
        QVERIFY(QDir(fake.sysfsRoot() + "/" + removed).removeRecursively());

    char buffer[kDeviceNameSize] = "None";
    QCOMPARE(::findDevice(vendorId, 0x6366, buffer, fake.layer()), result);
    QCOMPARE(QString::fromUtf8(buffer), name);
}

void TestMicroscopeDetection::findDeviceCutsLongNames()
{
    QTemporaryDir dir;
    FakeDevices fake(dir.path());
    // 126 ASCII bytes then two-byte characters: byte 127 falls inside one.
    const QByteArray product = QByteArray(126, 'a') + QString(QChar(0x00E9)).repeated(20).toUtf8();
    fake.addUsbDevice("1-1", 0x0C45, 0x6366, product);

    // The 64 extra bytes stand behind the size findDevice may use; filled with x, they reveal any
    // write past it.
    char buffer[kDeviceNameSize + 64];
    std::memset(buffer, 'x', sizeof buffer);
    QCOMPARE(::findDevice(0x0C45, 0x6366, buffer, fake.layer()), 1);
    // The cut steps back to the end of the last whole character. Keeping byte 127 would leave half
    // of a two-byte character at the end of the name.
    QCOMPARE(QByteArray(buffer), QByteArray(126, 'a'));
    for (size_t i = kDeviceNameSize; i < sizeof buffer; ++i)
        QCOMPARE(buffer[i], 'x');
}

void TestMicroscopeDetection::findItTakesTheFirstHit()
{
    UsbDevice other;
    other.vendorId = 0x0C45;
    other.productId = 0x6353;
    other.name = "Other";
    UsbDevice first = other;
    first.productId = 0x6366;
    first.name = "First";
    UsbDevice second = first;
    second.name = "Second";

    char buffer[kDeviceNameSize] = "None";
    // The first entry has the right vendor and the wrong product, so the hit is the second;
    // "Second" matches too but comes too late.
    UsbDeviceIterator it({other, first, second});
    QCOMPARE(MicroscopeDetection::_findIt(nullptr, it, buffer, 0x0C45, 0x6366), 1);
    QCOMPARE(QByteArray(buffer), QByteArray("First"));

    UsbDeviceIterator mismatches({other});
    QCOMPARE(MicroscopeDetection::_findIt(nullptr, mismatches, buffer, 0x0C45, 0x6366), 0);
    // A default-made iterator has no devices, and the result is 0 as for a mismatch, not the -1 of
    // an unreadable registry.
    UsbDeviceIterator exhausted;
    QCOMPARE(MicroscopeDetection::_findIt(nullptr, exhausted, buffer, 0x0C45, 0x6366), 0);
    // Still the name from the first search: the two misses have not touched the buffer.
    QCOMPARE(QByteArray(buffer), QByteArray("First"));
}

void TestMicroscopeDetection::matchCaptureDeviceWithoutName()
{
    QTemporaryDir dir;
    FakeDevices fake(dir.path());
    // With no capture nodes the result is 0 before the name matters, so null and empty text give
    // the same.
    QCOMPARE(::matchCaptureDevice(nullptr, fake.layer()), 0);
    QCOMPARE(::matchCaptureDevice("", fake.layer()), 0);

    fake.addVideoNode(0, "Camera", FakeDevices::captureCaps);
    // Once there is a node to compare with, a missing name is a failed match.
    QCOMPARE(::matchCaptureDevice(nullptr, fake.layer()), -1);
    QCOMPARE(::matchCaptureDevice("", fake.layer()), -1);
    // Here 0 is a real index, that of video0.
    QCOMPARE(::matchCaptureDevice("Camera", fake.layer()), 0);
}

void TestMicroscopeDetection::pluggingInIsSeenAtTheNextCall()
{
    QTemporaryDir dir;
    FakeDevices fake(dir.path());
    fake.addVideoNode(0, "Integrated Camera", FakeDevices::captureCaps);
    QString text;
    // The same fake serves all three calls, so a result or device list kept from an earlier call
    // would show up as a wrong index below.
    QCOMPARE(::foundId(text, nullptr, fake.layer()), -1);

    fake.addUsbDevice("1-4", 0x0C45, 0x6366, QByteArray("USB Microscope"));
    fake.addVideoNode(2, "USB Microscope", FakeDevices::captureCaps);
    QCOMPARE(::foundId(text, nullptr, fake.layer()), 2);

    // Unplugging has to be noticed as well: the index returns to -1 while the built-in camera is
    // still there.
    fake.removeUsbDevice("1-4");
    fake.removeVideoNode(2);
    QCOMPARE(::foundId(text, nullptr, fake.layer()), -1);
}

QTEST_GUILESS_MAIN(TestMicroscopeDetection)
#include "tst_microscopedetection.moc"

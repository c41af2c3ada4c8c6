/*
 * Turns the machine's video capture nodes into camera entries by joining the node list, the USB
 * attributes in sysfs and the card name the driver reports. The three device lookups run through
 * cameras(), each with its own filter, and sysfs details are filled in before the filter runs, so
 * a node it rejects is not opened here. findCamera() instead searches a list already made and
 * touches no device.
 */
#include "platform/CameraList.h"

#include "platform/DeviceLayer.h"
#include "platform/SysfsAttribute.h"
#include "platform/V4l2Device.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace {

std::optional<quint16> hexId(const QString& path)
{
    const std::optional<QByteArray> text = readSysfsAttribute(path);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const uint value = text->trimmed().toUInt(&ok, 16);
    // Converting through a wider type lets a number too large for 16 bits be refused instead of
    // cut: "10000" gives nothing, where a bare cast would give 0.
    if (!ok || value > 0xFFFF)
        return std::nullopt;
    return quint16(value);
}

// Walks up from the node's `device` link to the USB device that holds it: the first folder
// with idVendor and idProduct.
void readUsbIdentity(const QString& nodeSysfs, CameraEntry& entry)
{
    // Parents are found below by cutting the path text, so the link has to be resolved first. The
    // result is empty when the link leads nowhere, and the entry then stays non-USB.
    QString dir = QFileInfo(nodeSysfs + QStringLiteral("/device")).canonicalFilePath();
    // For a target ending in "1-2/1-2:1.0" the interface folder has no ids; the second pass finds
    // them in "1-2" and stops before reaching the hub above, which has ids of its own.
    for (int depth = 0; !dir.isEmpty() && depth < 4; ++depth) {
        const std::optional<quint16> vendor = hexId(dir + QStringLiteral("/idVendor"));
        const std::optional<quint16> product = hexId(dir + QStringLiteral("/idProduct"));
        if (vendor && product) {
            entry.usb = true;
            entry.vendorId = *vendor;
            entry.productId = *product;
            entry.serial =
                QString::fromUtf8(readSysfsAttribute(dir + QStringLiteral("/serial")).value_or(QByteArray()).trimmed());
            entry.port = QFileInfo(dir).fileName();
            return;
        }
        const int slash = dir.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return;
        dir.truncate(slash);
    }
}

QString hex4(quint16 value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

} // namespace

QString CameraEntry::usbId() const
{
    return usb ? hex4(vendorId) + QLatin1Char(':') + hex4(productId) : QString();
}

QString CameraEntry::identity() const
{
    if (!usb)
        return devicePath;
    // Without a serial the camera is known by its port, so it gets another identity when plugged
    // in elsewhere.
    return serial.isEmpty() ? usbId() + QLatin1Char('@') + port : usbId() + QLatin1Char('#') + serial;
}

namespace {

// The capture nodes for which `wanted` holds, described; the driver is asked only about those.
QVector<CameraEntry> cameras(const DeviceLayer& devices, const std::function<bool(const CameraEntry&)>& wanted)
{
    QVector<CameraEntry> found;
    const VideoCaptureDeviceList& list = devices.video();
    const QString classDir = devices.usb().sysfsRoot() + QStringLiteral("/class/video4linux/video");
    for (const VideoNode& node : list.nodes()) {
        CameraEntry entry;
        entry.index = node.index;
        entry.devicePath = node.devicePath;
        entry.card = QString::fromUtf8(node.name.trimmed());
        readUsbIdentity(classDir + QString::number(node.index), entry);
        // The filter must come first, so that canCapture() is skipped for unwanted nodes. At this
        // point `card` still holds the sysfs name.
        if (!wanted(entry) || !list.canCapture(node))
            continue;
        int error = 0;
        // A node that fails to open or to answer stays in the list under its sysfs name.
        if (std::unique_ptr<V4l2Node> opened = devices.v4l2().open(node.devicePath, error)) {
            v4l2_capability cap{};
            if (opened->queryCapability(cap) == 0) {
                const char* card = reinterpret_cast<const char*>(cap.card);
                // The length is bounded because a name may fill the whole array without a
                // terminating zero.
                const QString name = QString::fromUtf8(card, int(strnlen(card, sizeof cap.card))).trimmed();
                if (!name.isEmpty())
                    entry.card = name;
            }
        }
        found.append(entry);
    }
    return found;
}

std::optional<CameraEntry> first(const QVector<CameraEntry>& entries)
{
    return entries.isEmpty() ? std::nullopt : std::optional<CameraEntry>(entries.first());
}

} // namespace

QVector<CameraEntry> listCameras(const DeviceLayer& devices)
{
    return cameras(devices, [](const CameraEntry&) { return true; });
}

std::optional<CameraEntry> cameraWithIdentity(const DeviceLayer& devices, const QString& identity)
{
    if (identity.isEmpty())
        return std::nullopt;
    return first(cameras(devices, [&identity](const CameraEntry& e) { return e.identity() == identity; }));
}

std::optional<CameraEntry> cameraAtIndex(const DeviceLayer& devices, int index)
{
    return first(cameras(devices, [index](const CameraEntry& e) { return e.index == index; }));
}

const CameraEntry* findCamera(const QVector<CameraEntry>& cameras, const QString& identity)
{
    if (identity.isEmpty())
        return nullptr;
    // The result points into `cameras`, so it is valid only while that vector lives unchanged.
    for (const CameraEntry& entry : cameras)
        if (entry.identity() == identity)
            return &entry;
    return nullptr;
}

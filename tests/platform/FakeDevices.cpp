/*
 * Imitates the USB and video4linux parts of sysfs plus /dev with ordinary files, so device
 * detection can run without hardware. A video node is spread over a sysfs entry, a file under the
 * fake /dev that holds its capabilities, and a camera object in the opener's map, keyed by the
 * /dev path. The add and remove methods keep these in step. The device layer owns the probe and
 * the opener, while FakeDevices keeps plain pointers to them for counting questions and changing
 * cameras.
 */
#include "FakeDevices.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <linux/videodev2.h>
#include <memory>

namespace {

// Hands ownership to the caller and leaves a plain pointer in keep, which is valid only as long as
// the returned object lives. Kept may be the const form of T, as it is for the probe.
template <typename T, typename Kept> std::unique_ptr<T> make(Kept*& keep)
{
    auto made = std::make_unique<T>();
    keep = made.get();
    return made;
}

// Pads to the four digits sysfs uses for USB ids: 0x46d becomes "046d".
QByteArray hex4(quint16 id)
{
    return QByteArray::number(id, 16).rightJustified(4, '0');
}

} // namespace

const quint32 FakeDevices::captureCaps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
const quint32 FakeDevices::metadataCaps = V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING;

std::optional<quint32> FileCapabilityProbe::deviceCaps(const QString& devicePath) const
{
    // Counted before the file is opened, so a question that gets no answer counts too.
    ++m_questions;
    QFile f(devicePath);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    // Reads back what addVideoNode wrote, so captureCaps is stored as "4000001". Text that is not
    // hex gives no answer rather than 0.
    const quint32 caps = f.readAll().trimmed().toUInt(&ok, 16);
    return ok ? std::optional<quint32>(caps) : std::nullopt;
}

// m_layer must stay declared after m_probe and m_opener: building it fills both pointers through
// make, and a later nullptr initialisation would wipe them.
FakeDevices::FakeDevices(const QString& folder)
    : m_sysfsRoot(folder + QStringLiteral("/sys")), m_devRoot(folder + QStringLiteral("/dev")), m_probe(nullptr),
      m_opener(nullptr),
      m_layer(m_sysfsRoot, m_devRoot, make<FileCapabilityProbe>(m_probe), make<FakeV4l2Opener>(m_opener))
{
    QDir().mkpath(m_sysfsRoot + QStringLiteral("/bus/usb/devices"));
    QDir().mkpath(m_sysfsRoot + QStringLiteral("/class/video4linux"));
    QDir().mkpath(m_devRoot);
}

void FakeDevices::addUsbDevice(const QString& busId, quint16 vendorId, quint16 productId,
                               const std::optional<QByteArray>& product, const std::optional<QByteArray>& serial)
{
    // Kernel attributes end with a newline.
    const QString dir = m_sysfsRoot + QStringLiteral("/bus/usb/devices/") + busId;
    TestSupport::writeFile(dir + QStringLiteral("/idVendor"), hex4(vendorId) + '\n');
    TestSupport::writeFile(dir + QStringLiteral("/idProduct"), hex4(productId) + '\n');
    if (product)
        TestSupport::writeFile(dir + QStringLiteral("/product"), *product + '\n');
    if (serial)
        TestSupport::writeFile(dir + QStringLiteral("/serial"), *serial + '\n');
}

std::shared_ptr<FakeUvcCamera> FakeDevices::camera(int n) const
{
    return m_opener->cameras.value(m_devRoot + QStringLiteral("/video") + QString::number(n));
}

// Takes the interface folders along, but leaves the video nodes, whose device links then lead
// nowhere. Unplugging a whole camera also needs removeVideoNode for each of its nodes.
void FakeDevices::removeUsbDevice(const QString& busId)
{
    QDir(m_sysfsRoot + QStringLiteral("/bus/usb/devices/") + busId).removeRecursively();
}

void FakeDevices::addVideoNode(int n, const QByteArray& name, quint32 caps, const QString& usbBusId)
{
    const QString node = QStringLiteral("video") + QString::number(n);
    const QString sysfs = m_sysfsRoot + QStringLiteral("/class/video4linux/") + node;
    TestSupport::writeFile(sysfs + QStringLiteral("/name"), name + '\n');
    const QString path = m_devRoot + QStringLiteral("/") + node;
    TestSupport::writeFile(path, QByteArray::number(caps, 16));
    m_opener->cameras.insert(path, std::make_shared<FakeUvcCamera>(name, caps));
    if (!usbBusId.isEmpty()) {
        const QString interface = m_sysfsRoot + QStringLiteral("/bus/usb/devices/") + usbBusId + QLatin1Char('/')
                                  + usbBusId + QStringLiteral(":1.0");
        QDir().mkpath(interface);
        // QFile::link does not replace an existing link, so moving a node to another USB device
        // takes a removeVideoNode first.
        QFile::link(interface, sysfs + QStringLiteral("/device"));
    }
}

void FakeDevices::addLockedVideoNode(int n, const QByteArray& name, int streamIndex)
{
    const QString node = QStringLiteral("video") + QString::number(n);
    const QString sysfs = m_sysfsRoot + QStringLiteral("/class/video4linux/") + node;
    TestSupport::writeFile(sysfs + QStringLiteral("/name"), name + '\n');
    TestSupport::writeFile(sysfs + QStringLiteral("/index"), QByteArray::number(streamIndex) + '\n');
    const QString path = m_devRoot + QStringLiteral("/") + node;
    // Without the file the probe cannot answer, while the opener still knows the path and reports
    // EACCES instead of ENOENT.
    QFile::remove(path);
    auto camera = std::make_shared<FakeUvcCamera>(name);
    camera->openError = EACCES;
    m_opener->cameras.insert(path, camera);
}

void FakeDevices::removeVideoNode(int n)
{
    const QString node = QStringLiteral("video") + QString::number(n);
    const QString sysfs = m_sysfsRoot + QStringLiteral("/class/video4linux/") + node;
    QFile::remove(sysfs + QStringLiteral("/device")); // a link: not followed into the USB device
    QDir(sysfs).removeRecursively();
    const QString path = m_devRoot + QStringLiteral("/") + node;
    QFile::remove(path);
    if (const std::shared_ptr<FakeUvcCamera> camera = m_opener->cameras.take(path))
        camera->gone = true; // nodes still open answer ENODEV, as after an unplug
}

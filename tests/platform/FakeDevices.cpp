#include "FakeDevices.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>

#include <linux/videodev2.h>
#include <memory>

namespace {

std::unique_ptr<FileCapabilityProbe> makeProbe(const FileCapabilityProbe*& keep)
{
    auto probe = std::make_unique<FileCapabilityProbe>();
    keep = probe.get();
    return probe;
}

QByteArray hex4(quint16 id)
{
    return QByteArray::number(id, 16).rightJustified(4, '0');
}

} // namespace

const quint32 FakeDevices::captureCaps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
const quint32 FakeDevices::metadataCaps = V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING;

std::optional<quint32> FileCapabilityProbe::deviceCaps(const QString& devicePath) const
{
    ++m_questions;
    QFile f(devicePath);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const quint32 caps = f.readAll().trimmed().toUInt(&ok, 16);
    return ok ? std::optional<quint32>(caps) : std::nullopt;
}

FakeDevices::FakeDevices(const QString& folder)
    : m_sysfsRoot(folder + QStringLiteral("/sys"))
    , m_devRoot(folder + QStringLiteral("/dev"))
    , m_probe(nullptr)
    , m_layer(m_sysfsRoot, m_devRoot, makeProbe(m_probe))
{
    QDir().mkpath(m_sysfsRoot + QStringLiteral("/bus/usb/devices"));
    QDir().mkpath(m_sysfsRoot + QStringLiteral("/class/video4linux"));
    QDir().mkpath(m_devRoot);
}

void FakeDevices::addUsbDevice(const QString& busId, quint16 vendorId, quint16 productId,
                               const std::optional<QByteArray>& product)
{
    // Kernel attributes end with a newline.
    const QString dir = m_sysfsRoot + QStringLiteral("/bus/usb/devices/") + busId;
    TestSupport::writeFile(dir + QStringLiteral("/idVendor"), hex4(vendorId) + '\n');
    TestSupport::writeFile(dir + QStringLiteral("/idProduct"), hex4(productId) + '\n');
    if (product)
        TestSupport::writeFile(dir + QStringLiteral("/product"), *product + '\n');
}

void FakeDevices::removeUsbDevice(const QString& busId)
{
    QDir(m_sysfsRoot + QStringLiteral("/bus/usb/devices/") + busId).removeRecursively();
}

void FakeDevices::addVideoNode(int n, const QByteArray& name, quint32 caps)
{
    const QString node = QStringLiteral("video") + QString::number(n);
    TestSupport::writeFile(m_sysfsRoot + QStringLiteral("/class/video4linux/") + node + QStringLiteral("/name"),
                           name + '\n');
    TestSupport::writeFile(m_devRoot + QStringLiteral("/") + node, QByteArray::number(caps, 16));
}

void FakeDevices::addLockedVideoNode(int n, const QByteArray& name, int streamIndex)
{
    const QString node = QStringLiteral("video") + QString::number(n);
    const QString sysfs = m_sysfsRoot + QStringLiteral("/class/video4linux/") + node;
    TestSupport::writeFile(sysfs + QStringLiteral("/name"), name + '\n');
    TestSupport::writeFile(sysfs + QStringLiteral("/index"), QByteArray::number(streamIndex) + '\n');
    QFile::remove(m_devRoot + QStringLiteral("/") + node);
}

void FakeDevices::removeVideoNode(int n)
{
    const QString node = QStringLiteral("video") + QString::number(n);
    QDir(m_sysfsRoot + QStringLiteral("/class/video4linux/") + node).removeRecursively();
    QFile::remove(m_devRoot + QStringLiteral("/") + node);
}

/*
 * Reads the USB devices out of a sysfs tree and picks those with a given vendor and product id.
 * matching() filters a fresh devices() scan and hands out the hits in an iterator that owns them,
 * so plugging does not alter a walk under way. No value means the tree could not be read; an empty
 * result means no device was found.
 */
#include "platform/UsbDeviceRegistry.h"

#include "platform/SysfsAttribute.h"

#include <QDir>
#include <QFileInfo>

#include <cctype>
#include <utility>

namespace {

std::optional<quint16> readId(const QString& path)
{
    const std::optional<QByteArray> text = readSysfsAttribute(path);
    if (!text || text->size() != 4)
        return std::nullopt;
    // Refuses four-character text such as "0x46". What passes is at most 0xFFFF, so the cast below
    // loses nothing.
    for (char c : *text) {
        // std::isxdigit() is undefined for negative values, which a plain char can hold.
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    return static_cast<quint16>(text->toUInt(nullptr, 16));
}

} // namespace

UsbDeviceIterator::UsbDeviceIterator(QVector<UsbDevice> devices) : m_devices(std::move(devices)) {}

std::optional<UsbDevice> UsbDeviceIterator::next()
{
    // The position stays at the end, so further calls keep returning nothing.
    if (m_position >= m_devices.size())
        return std::nullopt;
    return m_devices.at(m_position++);
}

UsbDeviceRegistry::UsbDeviceRegistry(QString sysfsRoot) : m_sysfsRoot(std::move(sysfsRoot)) {}

std::optional<QVector<UsbDevice>> UsbDeviceRegistry::devices() const
{
    const QFileInfo bus(m_sysfsRoot + QStringLiteral("/bus"));
    if (!bus.isDir() || !bus.isReadable())
        return std::nullopt;

    QVector<UsbDevice> found;
    const QDir dir(bus.filePath() + QStringLiteral("/usb/devices"));
    // Interfaces ("1-1:1.0") have no identifiers and drop out below.
    const QStringList entries = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        const QString path = dir.filePath(entry);
        const std::optional<quint16> vendor = readId(path + QStringLiteral("/idVendor"));
        const std::optional<quint16> product = readId(path + QStringLiteral("/idProduct"));
        if (!vendor || !product)
            continue;
        UsbDevice device;
        device.sysfsPath = path;
        device.vendorId = *vendor;
        device.productId = *product;
        device.name = readSysfsAttribute(path + QStringLiteral("/product")).value_or(QByteArray());
        found.append(device);
    }
    return found;
}

std::optional<UsbDeviceIterator> UsbDeviceRegistry::matching(unsigned vendorId, unsigned productId) const
{
    std::optional<QVector<UsbDevice>> all = devices();
    if (!all)
        return std::nullopt;
    QVector<UsbDevice> hits;
    for (const UsbDevice& device : std::as_const(*all)) {
        // Compared at full width: 0x1046d does not match 0x046d, as it would if cut to 16 bits.
        if (device.vendorId == vendorId && device.productId == productId)
            hits.append(device);
    }
    return UsbDeviceIterator(std::move(hits));
}

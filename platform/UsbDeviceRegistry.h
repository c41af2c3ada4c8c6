#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

// One USB device as sysfs shows it under bus/usb/devices/.
struct UsbDevice
{
    QString sysfsPath;
    quint16 vendorId = 0;
    quint16 productId = 0;
    QByteArray name; // the `product` attribute, UTF-8; empty when the device has none
};

// Walks a set of devices once, like a registry iterator.
class UsbDeviceIterator
{
public:
    UsbDeviceIterator() = default;
    explicit UsbDeviceIterator(QVector<UsbDevice> devices);

    // The next device, or nothing when exhausted.
    std::optional<UsbDevice> next();

private:
    QVector<UsbDevice> m_devices;
    int m_position = 0;
};

// The USB devices of a sysfs tree. Every call reads the tree afresh, so plugging and
// unplugging show at the next call.
class UsbDeviceRegistry
{
public:
    explicit UsbDeviceRegistry(QString sysfsRoot);

    QString sysfsRoot() const { return m_sysfsRoot; }

    // All devices (entries with four-hex-digit idVendor and idProduct), in name order.
    // Nothing when the sysfs cannot be read at all (no `bus` folder); a sysfs without
    // `bus/usb` has no USB devices.
    std::optional<QVector<UsbDevice>> devices() const;

    // The devices whose identifiers are both the wanted ones (ids beyond 16 bits match none).
    std::optional<UsbDeviceIterator> matching(unsigned vendorId, unsigned productId) const;

private:
    QString m_sysfsRoot;
};

#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

class DeviceLayer;

// One video capture node as the camera menu shows it, with the identity that finds the same
// camera again after its /dev/videoN number changed.
struct CameraEntry
{
    int index = -1; // N of /dev/videoN
    QString devicePath;
    QString card; // the driver's card name (the sysfs name when it can't be asked)
    bool usb = false;
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString serial; // empty when the device has none
    QString port; // the USB port path, such as "1-2.3"

    // "vvvv:pppp#SERIAL", or "vvvv:pppp@PORT" without a serial; "/dev/videoN" off USB.
    QString identity() const;
    // "vvvv:pppp", or empty off USB.
    QString usbId() const;
};

// Every capture-capable node of the machine, in /dev/videoN order; metadata nodes are left out.
// Asks every node's driver, which wakes a sleeping camera: for the camera menu, not for polling.
QVector<CameraEntry> listCameras(const DeviceLayer& devices);

// The capture node of the camera with this identity, or nothing. Only nodes whose sysfs identity
// matches are asked, so the other cameras stay asleep.
std::optional<CameraEntry> cameraWithIdentity(const DeviceLayer& devices, const QString& identity);
// The capture node /dev/videoN, or nothing.
std::optional<CameraEntry> cameraAtIndex(const DeviceLayer& devices, int index);

// The entry with this identity, or null.
const CameraEntry* findCamera(const QVector<CameraEntry>& cameras, const QString& identity);

#pragma once

#include "platform/DeviceLayer.h"
#include "FakeV4l2.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <optional>

// Answers from the fake /dev: each node file holds its device capabilities as hex text.
// Counts the questions, so a test can tell whether the video nodes were looked at.
class FileCapabilityProbe final : public CaptureCapabilityProbe
{
public:
    std::optional<quint32> deviceCaps(const QString& devicePath) const override;
    int questions() const { return m_questions; }

private:
    mutable std::atomic<int> m_questions{0};
};

// A sysfs tree and a /dev folder under `folder` (usually a QTemporaryDir), and a device layer
// over them. Everything is read at each detection call, so adding or removing devices between
// calls acts as plugging them in or out.
class FakeDevices
{
public:
    explicit FakeDevices(const QString& folder);

    QString sysfsRoot() const { return m_sysfsRoot; }
    QString devRoot() const { return m_devRoot; }
    const DeviceLayer& layer() const { return m_layer; }
    const FileCapabilityProbe& probe() const { return *m_probe; }
    // The camera behind /dev/videoN (formats, controls, open errors); null when there is none.
    std::shared_ptr<FakeUvcCamera> camera(int n) const;

    // Caps of a UVC camera's two nodes.
    static const quint32 captureCaps;
    static const quint32 metadataCaps;

    // A device entry under bus/usb/devices/ (`busId` like "1-2"); no `product` file when `product`
    // is nothing, no `serial` file when `serial` is nothing.
    void addUsbDevice(const QString& busId, quint16 vendorId, quint16 productId,
                      const std::optional<QByteArray>& product, const std::optional<QByteArray>& serial = std::nullopt);
    void removeUsbDevice(const QString& busId);

    // class/video4linux/videoN with its name, and dev/videoN answering `caps` and opening a
    // fake UVC camera of that card name. With `usbBusId`, the node's `device` link leads into
    // that USB device, as the kernel's does into the camera's interface.
    void addVideoNode(int n, const QByteArray& name, quint32 caps, const QString& usbBusId = QString());
    void removeVideoNode(int n);
    // A node this process may not open (no permission): it answers no capability question;
    // sysfs still shows its stream index (0: the camera's pictures, 1: its metadata).
    void addLockedVideoNode(int n, const QByteArray& name, int streamIndex);

private:
    QString m_sysfsRoot;
    QString m_devRoot;
    const FileCapabilityProbe* m_probe; // owned by m_layer
    FakeV4l2Opener* m_opener; // owned by m_layer
    DeviceLayer m_layer;
};

#pragma once

#include "CaptureCapabilityProbe.h"
#include "UsbDeviceRegistry.h"
#include "VideoCaptureDeviceList.h"

#include <QString>

#include <memory>

// The machine's devices as microscope detection sees them: the USB device registry and the
// video capture device list over one sysfs tree, with the nodes asked through one probe.
//
// The product uses system(): "/sys", "/dev" and VIDIOC_QUERYCAP. Tests build their own over a
// fake tree and hand it to the detection functions.
class DeviceLayer
{
public:
    // `probe` must not be null.
    DeviceLayer(const QString& sysfsRoot, const QString& devRoot,
                std::unique_ptr<CaptureCapabilityProbe> probe);

    DeviceLayer(const DeviceLayer&) = delete;
    DeviceLayer& operator=(const DeviceLayer&) = delete;

    // The real machine; lives for the whole process.
    static const DeviceLayer& system();

    const UsbDeviceRegistry& usb() const { return m_usb; }
    const VideoCaptureDeviceList& video() const { return m_video; }

private:
    std::unique_ptr<CaptureCapabilityProbe> m_probe; // before m_video, which refers to it
    UsbDeviceRegistry m_usb;
    VideoCaptureDeviceList m_video;
};

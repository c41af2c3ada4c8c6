#pragma once

#include "platform/CaptureCapabilityProbe.h"
#include "platform/UsbDeviceRegistry.h"
#include "platform/V4l2Device.h"
#include "platform/VideoCaptureDeviceList.h"

#include <QString>

#include <memory>

// The machine's devices as microscope detection sees them: the USB device registry and the
// video capture device list over one sysfs tree, with the nodes asked through one probe.
//
// The product uses system(): "/sys", "/dev" and the kernel's V4L2 calls. Tests build their own over a
// fake tree and hand it to the detection functions.
class DeviceLayer
{
public:
    // `probe` must not be null; a null `opener` opens the real nodes.
    DeviceLayer(const QString& sysfsRoot, const QString& devRoot, std::unique_ptr<CaptureCapabilityProbe> probe,
                std::unique_ptr<V4l2Opener> opener = nullptr);

    DeviceLayer(const DeviceLayer&) = delete;
    DeviceLayer& operator=(const DeviceLayer&) = delete;

    // The real machine; lives for the whole process.
    static const DeviceLayer& system();

    const UsbDeviceRegistry& usb() const { return m_usb; }
    const VideoCaptureDeviceList& video() const { return m_video; }
    // Opens nodes for their formats and controls.
    const V4l2Opener& v4l2() const { return *m_opener; }

private:
    std::unique_ptr<CaptureCapabilityProbe> m_probe; // before m_video, which refers to it
    std::unique_ptr<V4l2Opener> m_opener;
    UsbDeviceRegistry m_usb;
    VideoCaptureDeviceList m_video;
};

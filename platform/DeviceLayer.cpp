/*
 * Wires the probe, the opener and the two device lists together, with the system opener as the
 * default.
 */
#include "platform/DeviceLayer.h"

#include <utility>

DeviceLayer::DeviceLayer(const QString& sysfsRoot, const QString& devRoot,
                         std::unique_ptr<CaptureCapabilityProbe> probe, std::unique_ptr<V4l2Opener> opener)
    : m_probe(std::move(probe)), m_opener(opener ? std::move(opener) : std::make_unique<SystemV4l2Opener>()),
      m_usb(sysfsRoot), m_video(sysfsRoot, devRoot, *m_probe)
{}

const DeviceLayer& DeviceLayer::system()
{
    // Built once at the first call, even when several threads make it together.
    static const DeviceLayer instance(QStringLiteral("/sys"), QStringLiteral("/dev"),
                                      std::make_unique<V4l2CapabilityProbe>());
    return instance;
}

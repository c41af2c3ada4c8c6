#include "pipeline/MicroscopeDetection.h"

#include "pipeline/Utf8Prefix.h"

#include <cstring>

namespace {

struct MicroscopeId
{
    unsigned vendorId;
    unsigned productId;
};

// The camera chips foundId recognises, in the order it probes them.
constexpr MicroscopeId kMicroscopeIds[] = {
    {0x0C45, 0x9320},
    {0x0603, 0x8612},
    {0x0C45, 0x6353},
    {0x0C45, 0x6366},
    {0x0C45, 0x62C0},
    {0x0AC8, 0x3420},
};

// A USB product string can be longer than the buffer; cut it without splitting a UTF-8 character.
void copyName(const QByteArray& source, char* name)
{
    const QByteArray cut = utf8Prefix(source, kDeviceNameSize - 1);
    std::memcpy(name, cut.constData(), static_cast<size_t>(cut.size()));
    name[cut.size()] = '\0';
}

} // namespace

namespace MicroscopeDetection {

int _findIt(void*, UsbDeviceIterator& iterator, char* name, unsigned vendorId, unsigned productId)
{
    while (const std::optional<UsbDevice> device = iterator.next()) {
        if (device->vendorId == vendorId && device->productId == productId) {
            copyName(device->name, name);
            return 1;
        }
    }
    return 0;
}

} // namespace MicroscopeDetection

int findDevice(unsigned vendorId, unsigned productId, char* name, const DeviceLayer& devices)
{
    std::optional<UsbDeviceIterator> iterator = devices.usb().matching(vendorId, productId);
    if (!iterator)
        return -1;
    return MicroscopeDetection::_findIt(nullptr, *iterator, name, vendorId, productId);
}

int matchCaptureDevice(const char* name, const DeviceLayer& devices)
{
    const VideoCaptureDeviceList& list = devices.video();
    const QVector<VideoNode> nodes = list.nodes();
    const QByteArray wanted = name ? QByteArray(name) : QByteArray();

    // From the highest N down, so the first hit is the last match; only nodes whose name fits
    // are asked, which leaves other cameras asleep.
    for (auto it = nodes.crbegin(); it != nodes.crend(); ++it) {
        if (VideoCaptureDeviceList::displayNameContains(it->name, wanted) && list.canCapture(*it))
            return it->index;
    }
    for (const VideoNode& node : nodes) {
        if (list.canCapture(node))
            return -1;
    }
    return 0; // no capture device at all
}

bool isRecognisedMicroscope(unsigned vendorId, unsigned productId)
{
    for (const MicroscopeId& id : kMicroscopeIds)
        if (id.vendorId == vendorId && id.productId == productId)
            return true;
    return false;
}

int foundId(QString& text, char* name, const DeviceLayer& devices)
{
    Q_UNUSED(text)
    char ownName[512] = {};
    if (!name)
        name = ownName;
    for (const MicroscopeId& id : kMicroscopeIds) {
        if (findDevice(id.vendorId, id.productId, name, devices) != 0)
            return matchCaptureDevice(name, devices);
    }
    return -1;
}

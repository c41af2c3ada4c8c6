#include "pipeline/MicroscopeDetection.h"

#include "pipeline/Utf8Prefix.h"

#include <cstring>

namespace {

struct MicroscopeChip
{
    unsigned vendorId;
    unsigned productId;
    bool detected; // foundId looks for it
    MicroscopeType type;
};

// Every camera chip the program knows. foundId probes the detected rows in this order, and the
// type of an attached microscope comes from the typed rows in this order.
constexpr MicroscopeChip kMicroscopeChips[] = {
    {0x0C45, 0x9320, true, kUnknownType},
    {0x0603, 0x8612, true, kUnknownType},
    {0x0C45, 0x6353, true, kType6353},
    {0x0C45, 0x6366, true, kType6366},
    {0x0C45, 0x62C0, true, kType62C0},
    {0x0AC8, 0x3420, true, kUnknownType},
    // Typed, but not looked for: such a camera is opened only when the user chose it.
    {0x735F, 0x2205, false, kType2205},
    {0x0C45, 0x6368, false, kType6368},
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
    for (const MicroscopeChip& chip : kMicroscopeChips)
        if (chip.detected && chip.vendorId == vendorId && chip.productId == productId)
            return true;
    return false;
}

MicroscopeType microscopeType(unsigned vendorId, unsigned productId)
{
    for (const MicroscopeChip& chip : kMicroscopeChips)
        if (chip.vendorId == vendorId && chip.productId == productId)
            return chip.type;
    return kUnknownType;
}

MicroscopeType attachedMicroscopeType(const DeviceLayer& devices)
{
    for (const MicroscopeChip& chip : kMicroscopeChips) {
        if (chip.type == kUnknownType)
            continue;
        char ignored[kDeviceNameSize] = {};
        if (findDevice(chip.vendorId, chip.productId, ignored, devices) != 0)
            return chip.type;
    }
    return kUnknownType;
}

int foundId(QString& text, char* name, const DeviceLayer& devices)
{
    Q_UNUSED(text)
    char ownName[512] = {};
    if (!name)
        name = ownName;
    for (const MicroscopeChip& chip : kMicroscopeChips) {
        if (chip.detected && findDevice(chip.vendorId, chip.productId, name, devices) != 0)
            return matchCaptureDevice(name, devices);
    }
    return -1;
}

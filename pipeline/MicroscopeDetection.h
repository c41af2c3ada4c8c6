#pragma once

#include "platform/DeviceLayer.h"

#include <QString>

class UsbDeviceIterator;

// Which supported microscope camera is plugged in, and which capture-device index opens it.
//
// Every function takes the devices to look at as its last argument. Callers in the product leave
// it out and get DeviceLayer::system() (the real /sys and /dev); a window under test holds a
// `const DeviceLayer*` that the test points at a fake tree and passes it on, e.g.
//     deviceIndex = foundId(text, name, *devices);
// The functions keep no state and block for the sysfs reads and node queries.

// Room for a registry name: at most 127 bytes of it and the terminating zero. Name buffers
// handed to these functions hold at least this much.
constexpr int kDeviceNameSize = 128;

// 1 when a USB device with both identifiers is present (its name is copied into `name`, cut to
// 127 bytes at a character boundary), 0 when none is, -1 when the USB registry cannot be read
// (`name` untouched).
int findDevice(unsigned vendorId, unsigned productId, char* name, const DeviceLayer& devices = DeviceLayer::system());

// Index of the last capture-capable video node whose display name contains `name` (UTF-8,
// case-sensitive; an empty or null name is contained in none); -1 when none does; 0 when
// there is no capture-capable node at all.
int matchCaptureDevice(const char* name, const DeviceLayer& devices = DeviceLayer::system());

// Capture-device index of the first supported microscope found (in the order of the
// identifier table), or -1. A registry that cannot be read stops the search like a hit, and
// then the caller's buffer text ("None" from the main window) is matched. `text` is not used.
// A null `name` uses a private zeroed buffer.
int foundId(QString& text, char* name, const DeviceLayer& devices = DeviceLayer::system());

// Whether foundId looks for a USB device with these identifiers.
bool isRecognisedMicroscope(unsigned vendorId, unsigned productId);

// The microscope type numbers kept in the settings ("LastDeviceType"), named after the camera
// chip that identifies them. They choose the capture size and the sizes offered.
enum MicroscopeType {
    kType6366 = 1,
    kType62C0 = 2,
    kType2205 = 4,
    kType6368 = 5,
    kType6353 = 6, // the one with the 800*600 and 1600*1200 sizes
    kUnknownType = 8
};

// The type of a camera with these USB identifiers; kUnknownType for any other chip, the
// recognised ones without a type among them.
MicroscopeType microscopeType(unsigned vendorId, unsigned productId);

// The type of the attached microscope: the first typed chip present, in the order of the
// identifier table. A registry that cannot be read counts as a hit, as in foundId.
MicroscopeType attachedMicroscopeType(const DeviceLayer& devices = DeviceLayer::system());

// Out of the global namespace, where a leading underscore is reserved.
namespace MicroscopeDetection {
// The scan behind findDevice: 1 at the first device from `iterator` with both identifiers
// (name copied), 0 when the iterator is exhausted. The first argument is not used.
int _findIt(void*, UsbDeviceIterator& iterator, char* name, unsigned vendorId, unsigned productId);
} // namespace MicroscopeDetection

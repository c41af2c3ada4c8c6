#pragma once

#include <QString>

#include <optional>

// Asks a video device node what it can do. The product asks the driver; tests answer from a
// fake tree, since a capture node and the metadata node beside it share one name.
class CaptureCapabilityProbe
{
public:
    virtual ~CaptureCapabilityProbe() = default;

    // The node's device capabilities (V4L2_CAP_* bits), or nothing when it cannot be asked.
    virtual std::optional<quint32> deviceCaps(const QString& devicePath) const = 0;

    // Whether a node with these capabilities delivers video frames (what OpenCV's V4L2 back end opens).
    static bool isVideoCapture(quint32 caps);
};

// VIDIOC_QUERYCAP on the node itself.
class V4l2CapabilityProbe final : public CaptureCapabilityProbe
{
public:
    std::optional<quint32> deviceCaps(const QString& devicePath) const override;
};

#pragma once

#include <QString>

#include <linux/videodev2.h>

#include <memory>

// One opened V4L2 node, asked through the driver's own structures. Every call returns 0 or the
// errno the driver answered with, so callers tell "no more entries" (EINVAL at the end of an
// enumeration) from real failures.
//
// The product talks to the kernel with ioctl(); tests answer from a fake UVC camera.
class V4l2Node
{
public:
    virtual ~V4l2Node() = default;

    virtual int queryCapability(v4l2_capability& cap) = 0;
    virtual int enumFormat(v4l2_fmtdesc& format) = 0;
    virtual int enumFrameSizes(v4l2_frmsizeenum& size) = 0;
    virtual int enumFrameIntervals(v4l2_frmivalenum& interval) = 0;
    virtual int queryControl(v4l2_queryctrl& control) = 0;
    virtual int queryMenu(v4l2_querymenu& item) = 0;
    virtual int getControl(v4l2_control& control) = 0;
    virtual int setControl(v4l2_control& control) = 0;
    // VIDIOC_REQBUFS with no buffers: EBUSY while another program streams from the node,
    // without disturbing anyone.
    virtual int probeStreaming() = 0;
};

// Opens nodes by path.
class V4l2Opener
{
public:
    virtual ~V4l2Opener() = default;
    // The node, or null with `error` set to the errno of the failed open.
    virtual std::unique_ptr<V4l2Node> open(const QString& devicePath, int& error) const = 0;
};

// The kernel: open(2) without blocking, then ioctl(2).
class SystemV4l2Opener final : public V4l2Opener
{
public:
    std::unique_ptr<V4l2Node> open(const QString& devicePath, int& error) const override;
};

// Why a camera node could not be opened for streaming.
enum class CameraOpenFailure {
    Unknown, // nothing we can name
    Permission, // EACCES/EPERM: the user is not in the group that owns the node
    Busy, // another program streams from it
    Gone, // the node vanished (unplugged)
};

CameraOpenFailure diagnoseOpenFailure(const V4l2Opener& opener, const QString& devicePath);

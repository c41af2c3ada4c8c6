/*
 * Simulates a UVC camera at the level of V4L2 requests, with errno values as results and 0 for
 * success. The opener looks a camera up by device path and wraps it in a FakeNode, which passes
 * each request on until the camera is marked gone. Nodes share the camera object, so a control set
 * through one is seen through the others and outlives a close. Formats and controls are plain
 * lists that the enumeration calls walk by index or id, and a control's inactive flag is worked
 * out from the current values at each request.
 */
#include "FakeV4l2.h"

#include <cerrno>
#include <cstring>

namespace {

v4l2_queryctrl makeQuery(quint32 id, quint32 type, const char* name, int minimum, int maximum, int step,
                         int defaultValue, quint32 flags = 0)
{
    v4l2_queryctrl q{};
    q.id = id;
    q.type = type;
    // The struct starts zeroed and the last byte is left alone, so a name that is too long is cut
    // but still terminated.
    std::strncpy(reinterpret_cast<char*>(q.name), name, sizeof q.name - 1);
    q.minimum = minimum;
    q.maximum = maximum;
    q.step = quint32(step);
    q.default_value = defaultValue;
    q.flags = flags;
    return q;
}

// Shares ownership of the camera, so a node stays usable after the opener has dropped it. The gone
// flag is looked at on every call, which lets an unplug take effect on nodes that are already
// open.
class FakeNode final : public V4l2Node
{
public:
    explicit FakeNode(std::shared_ptr<FakeUvcCamera> camera) : camera(std::move(camera)) {}
    int queryCapability(v4l2_capability& cap) override { return camera->gone ? ENODEV : camera->queryCapability(cap); }
    int enumFormat(v4l2_fmtdesc& f) override { return camera->gone ? ENODEV : camera->enumFormat(f); }
    int enumFrameSizes(v4l2_frmsizeenum& s) override { return camera->gone ? ENODEV : camera->enumFrameSizes(s); }
    int enumFrameIntervals(v4l2_frmivalenum& i) override
    {
        return camera->gone ? ENODEV : camera->enumFrameIntervals(i);
    }
    int queryControl(v4l2_queryctrl& q) override { return camera->gone ? ENODEV : camera->queryControl(q); }
    int queryMenu(v4l2_querymenu& m) override { return camera->gone ? ENODEV : camera->queryMenu(m); }
    int getControl(v4l2_control& c) override { return camera->gone ? ENODEV : camera->getControl(c); }
    int setControl(v4l2_control& c) override { return camera->gone ? ENODEV : camera->setControl(c); }
    int probeStreaming() override { return camera->gone ? ENODEV : camera->streamingError; }

private:
    const std::shared_ptr<FakeUvcCamera> camera;
};

} // namespace

// Capabilities of 0 stand for an ordinary capture node with streaming. The automatic modes start
// switched on, so white balance temperature and absolute exposure begin inactive and refuse to be
// set.
FakeUvcCamera::FakeUvcCamera(QByteArray cardName, quint32 capabilities)
    : card(std::move(cardName)), caps(capabilities ? capabilities : V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING)
{
    // List positions are the indexes callers enumerate by, and the numbers in the inner braces are
    // frames per second.
    formats = {
        {V4L2_PIX_FMT_YUYV, false, {{640, 480, {30, 15}}, {1280, 1024, {8}}}},
        {V4L2_PIX_FMT_H264, true, {{1920, 1080, {30}}}},
        {V4L2_PIX_FMT_MJPEG, true, {{1600, 1200, {15}}, {640, 480, {30, 15}}, {1280, 1024, {30, 15}}}},
    };
    const quint32 user = V4L2_CTRL_TYPE_INTEGER;
    // The walk in queryControl takes the first entry with a greater id, so a new control has to be
    // inserted in id order; placed ahead of lower ids, it would make the walk skip them.
    controls = {
        {makeQuery(V4L2_CID_USER_CLASS, V4L2_CTRL_TYPE_CTRL_CLASS, "User Controls", 0, 0, 0, 0,
                   V4L2_CTRL_FLAG_READ_ONLY | V4L2_CTRL_FLAG_WRITE_ONLY),
         {},
         0},
        {makeQuery(V4L2_CID_BRIGHTNESS, user, "Brightness", -64, 64, 1, 0), {}, 0},
        {makeQuery(V4L2_CID_CONTRAST, user, "Contrast", 0, 64, 1, 32), {}, 32},
        {makeQuery(V4L2_CID_SATURATION, user, "Saturation", 0, 128, 1, 64), {}, 64},
        {makeQuery(V4L2_CID_AUTO_WHITE_BALANCE, V4L2_CTRL_TYPE_BOOLEAN, "White Balance, Automatic", 0, 1, 1, 1), {}, 1},
        {makeQuery(V4L2_CID_GAMMA, user, "Gamma", 72, 500, 1, 100), {}, 100},
        {makeQuery(V4L2_CID_GAIN, user, "Gain", 0, 100, 1, 0), {}, 0},
        {makeQuery(V4L2_CID_POWER_LINE_FREQUENCY, V4L2_CTRL_TYPE_MENU, "Power Line Frequency", 0, 2, 1, 1),
         {{0, "Disabled"}, {1, "50 Hz"}, {2, "60 Hz"}},
         1},
        {makeQuery(V4L2_CID_WHITE_BALANCE_TEMPERATURE, user, "White Balance Temperature", 2800, 6500, 10, 4600),
         {},
         4600},
        {makeQuery(V4L2_CID_SHARPNESS, user, "Sharpness", 0, 6, 1, 3, V4L2_CTRL_FLAG_DISABLED), {}, 3},
        {makeQuery(V4L2_CID_CAMERA_CLASS, V4L2_CTRL_TYPE_CTRL_CLASS, "Camera Controls", 0, 0, 0, 0,
                   V4L2_CTRL_FLAG_READ_ONLY | V4L2_CTRL_FLAG_WRITE_ONLY),
         {},
         0},
        // Uvcvideo's automatic exposure offers only manual and aperture priority.
        {makeQuery(V4L2_CID_EXPOSURE_AUTO, V4L2_CTRL_TYPE_MENU, "Auto Exposure", 0, 3, 1, 3),
         {{1, "Manual Mode"}, {3, "Aperture Priority Mode"}},
         3},
        {makeQuery(V4L2_CID_EXPOSURE_ABSOLUTE, user, "Exposure Time, Absolute", 1, 5000, 1, 156), {}, 156},
        {makeQuery(V4L2_CID_PAN_RESET, V4L2_CTRL_TYPE_BUTTON, "Pan, Reset", 0, 0, 0, 0, V4L2_CTRL_FLAG_WRITE_ONLY),
         {},
         0},
        {makeQuery(ledId, V4L2_CTRL_TYPE_BOOLEAN, "LED", 0, 1, 1, 1), {}, 1},
    };
}

FakeUvcCamera::Control* FakeUvcCamera::control(quint32 id)
{
    for (Control& c : controls)
        if (c.query.id == id)
            return &c;
    return nullptr;
}

// Adds the inactive flag to the stored flags without saving it, so switching an automatic mode
// changes the answer at once. With exposure on aperture priority, absolute exposure is inactive;
// after a change to manual it can be set.
quint32 FakeUvcCamera::flagsOf(const Control& c) const
{
    quint32 flags = c.query.flags;
    auto valueOf = [this](quint32 id) {
        for (const Control& other : controls)
            if (other.query.id == id)
                return other.value;
        // A control missing from the list counts as 0: white balance is then not automatic, but
        // exposure is not manual either.
        return 0;
    };
    if (c.query.id == V4L2_CID_WHITE_BALANCE_TEMPERATURE && valueOf(V4L2_CID_AUTO_WHITE_BALANCE))
        flags |= V4L2_CTRL_FLAG_INACTIVE;
    if (c.query.id == V4L2_CID_EXPOSURE_ABSOLUTE && valueOf(V4L2_CID_EXPOSURE_AUTO) != V4L2_EXPOSURE_MANUAL)
        flags |= V4L2_CTRL_FLAG_INACTIVE;
    return flags;
}

int FakeUvcCamera::queryCapability(v4l2_capability& cap) const
{
    cap = v4l2_capability{};
    std::strncpy(reinterpret_cast<char*>(cap.driver), "uvcvideo", sizeof cap.driver - 1);
    std::strncpy(reinterpret_cast<char*>(cap.card), card.constData(), sizeof cap.card - 1);
    // V4L2_CAP_DEVICE_CAPS tells callers that device_caps is filled in and describes this node.
    cap.capabilities = caps | V4L2_CAP_DEVICE_CAPS;
    cap.device_caps = caps;
    return 0;
}

int FakeUvcCamera::enumFormat(v4l2_fmtdesc& f) const
{
    // EINVAL is how V4L2 ends an enumeration, so a node without video capture simply appears to
    // have no formats.
    if (f.type != V4L2_BUF_TYPE_VIDEO_CAPTURE || !(caps & V4L2_CAP_VIDEO_CAPTURE) || f.index >= quint32(formats.size()))
        return EINVAL;
    const Format& format = formats[int(f.index)];
    f.pixelformat = format.fourcc;
    f.flags = format.compressed ? V4L2_FMT_FLAG_COMPRESSED : 0;
    return 0;
}

int FakeUvcCamera::enumFrameSizes(v4l2_frmsizeenum& s) const
{
    for (const Format& format : formats) {
        if (format.fourcc != s.pixel_format)
            continue;
        if (s.index >= quint32(format.sizes.size()))
            return EINVAL;
        s.type = V4L2_FRMSIZE_TYPE_DISCRETE;
        s.discrete.width = quint32(format.sizes[int(s.index)].width);
        s.discrete.height = quint32(format.sizes[int(s.index)].height);
        return 0;
    }
    // An unknown pixel format answers just like an index past the last size.
    return EINVAL;
}

const FakeUvcCamera::Format::Size* FakeUvcCamera::findSize(quint32 fourcc, int width, int height) const
{
    for (const Format& format : formats)
        if (format.fourcc == fourcc)
            for (const Format::Size& size : format.sizes)
                if (size.width == width && size.height == height)
                    return &size;
    return nullptr;
}

int FakeUvcCamera::enumFrameIntervals(v4l2_frmivalenum& i) const
{
    const Format::Size* size = findSize(i.pixel_format, int(i.width), int(i.height));
    if (!size || i.index >= quint32(size->rates.size()))
        return EINVAL;
    i.type = V4L2_FRMIVAL_TYPE_DISCRETE;
    // V4L2 gives the time per frame, not the rate: 15 frames per second becomes 1/15 s.
    i.discrete.numerator = 1;
    i.discrete.denominator = quint32(size->rates[int(i.index)]);
    return 0;
}

// Without the next flag the id must match exactly. With it, the first control above the given id
// is returned, so starting from 0 and passing back each returned id with the flag set again visits
// the list until EINVAL.
int FakeUvcCamera::queryControl(v4l2_queryctrl& q)
{
    const bool next = q.id & V4L2_CTRL_FLAG_NEXT_CTRL;
    const quint32 id = q.id & ~(V4L2_CTRL_FLAG_NEXT_CTRL | V4L2_CTRL_FLAG_NEXT_COMPOUND);
    for (const Control& c : controls) {
        if (next ? c.query.id > id : c.query.id == id) {
            q = c.query;
            // Replaces the stored flags just copied, which never show whether the control is
            // inactive now.
            q.flags = flagsOf(c);
            return 0;
        }
    }
    return EINVAL;
}

// Menus may have holes: automatic exposure spans 0 to 3 but answers EINVAL for 0 and 2, so callers
// must carry on past a failed index up to the maximum.
int FakeUvcCamera::queryMenu(v4l2_querymenu& m)
{
    Control* c = control(m.id);
    if (!c || !c->menu.contains(int(m.index)))
        return EINVAL;
    if (c->query.type == V4L2_CTRL_TYPE_INTEGER_MENU) {
        // Integer menus keep their numbers as text in the same map and are converted here.
        m.value = c->menu.value(int(m.index)).toLongLong();
    } else {
        std::memset(m.name, 0, sizeof m.name);
        std::strncpy(reinterpret_cast<char*>(m.name), c->menu.value(int(m.index)).constData(), sizeof m.name - 1);
    }
    return 0;
}

// An inactive control can still be read; only setting it is refused.
int FakeUvcCamera::getControl(v4l2_control& request)
{
    Control* c = control(request.id);
    if (!c || c->query.type == V4L2_CTRL_TYPE_CTRL_CLASS || (c->query.flags & V4L2_CTRL_FLAG_DISABLED))
        return EINVAL;
    if (c->query.flags & V4L2_CTRL_FLAG_WRITE_ONLY)
        return EACCES;
    request.value = c->value;
    return 0;
}

// Refusals come before any change, so a failed request alters neither the value nor the counters.
// The order decides the error: a broken control that is also inactive answers EACCES, not EIO.
int FakeUvcCamera::setControl(v4l2_control& request)
{
    Control* c = control(request.id);
    if (!c || c->query.type == V4L2_CTRL_TYPE_CTRL_CLASS || (c->query.flags & V4L2_CTRL_FLAG_DISABLED))
        return EINVAL;
    const quint32 flags = flagsOf(*c);
    if (flags & (V4L2_CTRL_FLAG_READ_ONLY | V4L2_CTRL_FLAG_INACTIVE))
        return EACCES;
    if (broken.contains(request.id))
        return EIO;
    const v4l2_queryctrl& q = c->query;
    // A button has no value to keep, so the requested one is ignored and the press is counted.
    if (q.type == V4L2_CTRL_TYPE_BUTTON) {
        ++c->presses;
        ++sets;
        return 0;
    }
    if (q.type == V4L2_CTRL_TYPE_MENU || q.type == V4L2_CTRL_TYPE_INTEGER_MENU) {
        if (!c->menu.contains(request.value))
            return EINVAL;
    } else {
        // The control framework rounds into range and onto the step.
        int value = qBound(q.minimum, request.value, q.maximum);
        // Keeps a step of 0 from causing a division by zero below.
        const int step = qMax(1, int(q.step));
        // Rounds to the nearest step counted from the minimum. For white balance temperature (2800
        // to 6500, step 10), 4604 becomes 4600 and 4605 becomes 4610.
        value = q.minimum + (value - q.minimum + step / 2) / step * step;
        // Rounding up can pass the maximum when the range is not a whole number of steps: with 0
        // to 10 in steps of 4, 10 would become 12 and is held at 10. The result goes back in the
        // request, so the caller sees the value actually stored.
        request.value = qMin(value, q.maximum);
    }
    c->value = request.value;
    ++sets;
    return 0;
}

// A missing or unplugged camera is reported before its own openError is considered. Each success
// returns a new node on the same camera.
std::unique_ptr<V4l2Node> FakeV4l2Opener::open(const QString& devicePath, int& error) const
{
    const std::shared_ptr<FakeUvcCamera> camera = cameras.value(devicePath);
    if (!camera || camera->gone) {
        error = ENOENT;
        return nullptr;
    }
    if (camera->openError) {
        error = camera->openError;
        return nullptr;
    }
    error = 0;
    return std::make_unique<FakeNode>(camera);
}

#include "platform/CaptureCapabilityProbe.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

bool CaptureCapabilityProbe::isVideoCapture(quint32 caps)
{
    return (caps & V4L2_CAP_VIDEO_CAPTURE) != 0;
}

std::optional<quint32> V4l2CapabilityProbe::deviceCaps(const QString& devicePath) const
{
    const QByteArray path = QFile::encodeName(devicePath);
    // Non-blocking: asking must never wait on a busy camera.
    int fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;

    v4l2_capability cap{};
    int rc;
    do {
        rc = ::ioctl(fd, VIDIOC_QUERYCAP, &cap);
    } while (rc < 0 && errno == EINTR);
    ::close(fd);
    if (rc < 0)
        return std::nullopt;
    // `capabilities` covers the whole physical device (a UVC metadata node claims capture there);
    // only `device_caps` tells about this node.
    return (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
}

/*
 * Opens camera nodes, passes each query to the kernel as an ioctl and works out why a node could
 * not be used for streaming. The opener hands out a KernelNode that owns the descriptor and closes
 * it when destroyed; its queries share call(), which turns the kernel's -1 and errno into a plain
 * return value. diagnoseOpenFailure() knows only the abstract opener and node, so it works with
 * any implementation of them.
 */
#include "platform/V4l2Device.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

class KernelNode final : public V4l2Node
{
public:
    explicit KernelNode(int fd) : fd(fd) {}
    ~KernelNode() override { ::close(fd); }
    // A copy would close the same descriptor a second time.
    KernelNode(const KernelNode&) = delete;
    KernelNode& operator=(const KernelNode&) = delete;

    int queryCapability(v4l2_capability& cap) override { return call(VIDIOC_QUERYCAP, &cap); }
    int enumFormat(v4l2_fmtdesc& format) override { return call(VIDIOC_ENUM_FMT, &format); }
    int enumFrameSizes(v4l2_frmsizeenum& size) override { return call(VIDIOC_ENUM_FRAMESIZES, &size); }
    int enumFrameIntervals(v4l2_frmivalenum& interval) override { return call(VIDIOC_ENUM_FRAMEINTERVALS, &interval); }
    int queryControl(v4l2_queryctrl& control) override { return call(VIDIOC_QUERYCTRL, &control); }
    int queryMenu(v4l2_querymenu& item) override { return call(VIDIOC_QUERYMENU, &item); }
    int getControl(v4l2_control& control) override { return call(VIDIOC_G_CTRL, &control); }
    int setControl(v4l2_control& control) override { return call(VIDIOC_S_CTRL, &control); }
    int probeStreaming() override
    {
        v4l2_requestbuffers request{};
        request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        request.memory = V4L2_MEMORY_MMAP;
        request.count = 0;
        return call(VIDIOC_REQBUFS, &request);
    }

private:
    int call(unsigned long request, void* argument)
    {
        int rc;
        // A signal can interrupt the ioctl. Without the retry, callers that stop at the first
        // non-zero return would take EINTR for the end of an enumeration.
        do {
            rc = ::ioctl(fd, request, argument);
        } while (rc < 0 && errno == EINTR);
        return rc < 0 ? errno : 0;
    }

    const int fd;
};

} // namespace

std::unique_ptr<V4l2Node> SystemV4l2Opener::open(const QString& devicePath, int& error) const
{
    const QByteArray path = QFile::encodeName(devicePath);
    // Non-blocking: a camera busy elsewhere must never make us wait.
    const int fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    // There is no read-only attempt, so a node the user may read but not write fails here.
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    error = 0;
    return std::make_unique<KernelNode>(fd);
}

CameraOpenFailure diagnoseOpenFailure(const V4l2Opener& opener, const QString& devicePath)
{
    int error = 0;
    std::unique_ptr<V4l2Node> node = opener.open(devicePath, error);
    if (!node) {
        switch (error) {
        case EACCES:
        case EPERM:
            return CameraOpenFailure::Permission;
        case EBUSY:
            return CameraOpenFailure::Busy;
        case ENOENT:
        case ENODEV:
        case ENXIO:
            return CameraOpenFailure::Gone;
        default:
            return CameraOpenFailure::Unknown;
        }
    }
    // V4L2 lets several programs open one node, so a camera in use may show only when buffers are
    // requested. A probe that succeeds also ends in Unknown, since it explains nothing.
    switch (node->probeStreaming()) {
    case EBUSY:
        return CameraOpenFailure::Busy;
    case ENODEV:
        return CameraOpenFailure::Gone;
    default:
        return CameraOpenFailure::Unknown;
    }
}

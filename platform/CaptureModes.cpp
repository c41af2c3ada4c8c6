/*
 * Asks a camera node for its formats, the sizes of each format and the frame rates of each size,
 * in nested enumerations, and flattens the answers into one list of modes. Each enumeration counts
 * up from index 0 and ends at the first non-zero return, whatever the errno, or at a fixed limit,
 * so a driver that keeps answering cannot hold the loop for ever. A failure midway therefore
 * shortens the list and is not reported.
 */
#include "platform/CaptureModes.h"

#include "platform/V4l2Device.h"

#include <algorithm>

namespace {

QVector<double> frameRates(V4l2Node& node, quint32 fourcc, int width, int height)
{
    QVector<double> rates;
    for (quint32 i = 0; i < 64; ++i) {
        v4l2_frmivalenum interval{};
        interval.index = i;
        interval.pixel_format = fourcc;
        interval.width = quint32(width);
        interval.height = quint32(height);
        if (node.enumFrameIntervals(interval) != 0)
            break;
        if (interval.type == V4L2_FRMIVAL_TYPE_DISCRETE) {
            // V4L2 gives the time per frame, so the rate is the fraction turned over: 1/30 s
            // becomes 30. A zero numerator would mean dividing by zero and is dropped.
            if (interval.discrete.numerator > 0)
                rates.append(double(interval.discrete.denominator) / interval.discrete.numerator);
        } else {
            // A range: its fastest end (the smallest interval).
            if (interval.stepwise.min.numerator > 0)
                rates.append(double(interval.stepwise.min.denominator) / interval.stepwise.min.numerator);
            break;
        }
    }
    // bestRate() relies on this descending order, and std::unique needs near-equal rates side by
    // side. The tolerance merges one rate given as different fractions: 333333/10000000 s is
    // 30.00003 and joins 30, while 29.97 stays separate.
    std::sort(rates.begin(), rates.end(), std::greater<double>());
    rates.erase(std::unique(rates.begin(), rates.end(), [](double a, double b) { return qAbs(a - b) < 0.01; }),
                rates.end());
    return rates;
}

} // namespace

QString fourccText(quint32 fourcc)
{
    QString text;
    for (int i = 0; i < 4; ++i) {
        const char c = char((fourcc >> (8 * i)) & 0xFF);
        // Spaces are dropped too, so a padded code such as "Y16 " reads "Y16". Bytes of 0x80 and
        // above fail one of the two tests whether char is signed or not.
        if (c > ' ' && c < 0x7F)
            text += QLatin1Char(c);
    }
    return text;
}

QVector<CaptureMode> captureModes(V4l2Node& node)
{
    QVector<CaptureMode> modes;
    QVector<CaptureMode> mjpeg;
    for (quint32 f = 0; f < 64; ++f) {
        v4l2_fmtdesc format{};
        format.index = f;
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (node.enumFormat(format) != 0)
            break;
        const bool isMjpeg = format.pixelformat == V4L2_PIX_FMT_MJPEG || format.pixelformat == V4L2_PIX_FMT_JPEG;
        // MJPEG carries the compressed flag as well, so it has to be exempted by its pixel format.
        if ((format.flags & V4L2_FMT_FLAG_COMPRESSED) && !isMjpeg)
            continue;
        QVector<CaptureMode> sizes;
        for (quint32 s = 0; s < 256; ++s) {
            v4l2_frmsizeenum size{};
            size.index = s;
            size.pixel_format = format.pixelformat;
            if (node.enumFrameSizes(size) != 0)
                break;
            QVector<std::pair<int, int>> found;
            if (size.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
                found.append({int(size.discrete.width), int(size.discrete.height)});
            } else {
                found.append({int(size.stepwise.min_width), int(size.stepwise.min_height)});
                found.append({int(size.stepwise.max_width), int(size.stepwise.max_height)});
            }
            for (const auto& wh : found) {
                if (wh.first <= 0 || wh.second <= 0)
                    continue;
                CaptureMode mode;
                mode.fourcc = format.pixelformat;
                mode.formatName = fourccText(format.pixelformat);
                mode.width = wh.first;
                mode.height = wh.second;
                mode.rates = frameRates(node, format.pixelformat, mode.width, mode.height);
                sizes.append(mode);
            }
            // A range is described completely by its first answer, so there is no further index to
            // ask for.
            if (size.type != V4L2_FRMSIZE_TYPE_DISCRETE)
                break;
        }
        std::sort(sizes.begin(), sizes.end(), [](const CaptureMode& a, const CaptureMode& b) {
            return a.width != b.width ? a.width < b.width : a.height < b.height;
        });
        // A range whose smallest and largest size are equal was added twice; sorting has put the
        // two side by side, where std::unique can drop one.
        sizes.erase(std::unique(sizes.begin(), sizes.end(),
                                [](const CaptureMode& a, const CaptureMode& b) {
                                    return a.width == b.width && a.height == b.height;
                                }),
                    sizes.end());
        (isMjpeg ? mjpeg : modes) += sizes;
    }
    return mjpeg + modes;
}

#pragma once

#include <QString>
#include <QVector>

class V4l2Node;

// One picture size a camera offers in one pixel format, with the frame rates it offers there.
struct CaptureMode
{
    quint32 fourcc = 0; // V4L2 pixel format, first character in the low byte
    QString formatName; // "MJPG", "YUYV", ...
    int width = 0;
    int height = 0;
    QVector<double> rates; // frames per second, highest first; empty when the camera does not say

    double bestRate() const { return rates.isEmpty() ? 0.0 : rates.first(); }
};

// What the camera reports through VIDIOC_ENUM_FMT, ENUM_FRAMESIZES and ENUM_FRAMEINTERVALS:
// MJPEG first (over USB 2.0 the only format that gives large sizes at a usable rate), then the
// other formats in the driver's order; sizes from small to large. Stepwise ranges are offered
// at their smallest and largest size. Compressed formats other than MJPEG, which the capture
// cannot decode, are left out.
QVector<CaptureMode> captureModes(V4l2Node& node);

// The four characters of a FOURCC code as V4L2 and OpenCV store it, the first in the low byte
// ("MJPG" for V4L2_PIX_FMT_MJPEG); characters that cannot be printed are left out.
QString fourccText(quint32 fourcc);

/*
 * Turns a BGR or grey matrix into a QImage by wrapping the full matrix behind it in a read-only
 * view, then making Qt copy the pixels for the caller.
 */
#include "pipeline/FrameConversion.h"

#include <QDebug>
#include <QVector>

namespace {
// The whole image a region-of-interest view was cut from.
cv::Mat wholeImage(const cv::Mat& image)
{
    // A view 100 wide and 50 high at (20, 10) of a 640x480 image grows by 10 rows above, 420
    // below, 20 columns left and 520 right.
    cv::Size whole;
    cv::Point offset;
    image.locateROI(whole, offset);
    cv::Mat full = image;
    full.adjustROI(offset.y, whole.height - image.rows - offset.y, offset.x, whole.width - image.cols - offset.x);
    return full;
}

const QVector<QRgb>& greyTable()
{
    static const QVector<QRgb> table = [] {
        QVector<QRgb> t(256);
        for (int i = 0; i < 256; ++i)
            t[i] = qRgb(i, i, i);
        return t;
    }();
    return table;
}
} // namespace

QImage IplImageToQImage(const cv::Mat& image)
{
    if (image.depth() == CV_8U && image.dims == 2 && (image.channels() == 3 || image.channels() == 1)) {
        const cv::Mat full = wholeImage(image);
        const auto stride = static_cast<int>(full.step[0]);
        // Read-only views: Qt copies the pixels before it changes anything.
        const uchar* pixels = full.data;
        if (full.channels() == 3) {
            const QImage view(pixels, full.cols, full.rows, stride, QImage::Format_RGB888);
            // rgbSwapped builds a new image, so the result does not point into the matrix.
            return view.rgbSwapped();
        }
        QImage view(pixels, full.cols, full.rows, stride, QImage::Format_Indexed8);
        view.setColorTable(greyTable()); // detaches: the result owns its pixels
        return view;
    }
    qDebug() << "ERROR: IplImage could not be converted to QImage.";
    return QImage();
}

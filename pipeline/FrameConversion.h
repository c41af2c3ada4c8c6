#pragma once

#include <QImage>

#include <opencv2/core.hpp>

// Converts a pipeline frame into a QImage that owns its pixels: 8-bit 3-channel BGR becomes
// RGB888, 8-bit grey becomes Indexed8 with a 256-entry grey colour table. Anything else
// writes an error line and yields a null image. Rows are read at the matrix's own stride
// (cv::Mat rows are packed, not padded to 4 bytes). A region-of-interest view converts as
// the whole image it belongs to.
QImage IplImageToQImage(const cv::Mat& image);

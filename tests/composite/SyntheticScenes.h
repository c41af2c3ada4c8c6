#pragma once

#include <QString>
#include <QStringList>

#include <opencv2/core.hpp>

#include <vector>

// Ground truth for the composite tests and benchmarks: pictures whose right answer is known.
namespace SyntheticScenes {

// A sharp, colourful picture with detail at every scale: smooth noise of several octaves with
// cell-like discs and fine fibres on top, as a stained slide shows. The same seed gives the
// same picture.
cv::Mat texture(cv::Size size, unsigned seed);

enum class Depth { TiltedPlane, Dome };

struct Stack
{
    cv::Mat sharp; // the all-in-focus truth, in the middle slice's frame
    std::vector<cv::Mat> slices; // 8-bit BGR, focus from near to far
};

// A focus stack of `sharp`: slice i is focused at depth i / (count - 1) of a depth map in
// [0, 1]; each pixel is blurred by a Gaussian whose sigma is `sigmaPerDepth` times the
// distance between its depth and the slice's focus. Every slice but the middle one is then
// shifted by up to +-maxShift_px and scaled by up to +-maxScale about the picture's centre,
// as stage drift and focus breathing do.
Stack focusStack(const cv::Mat& sharp, Depth depth, int count, double sigmaPerDepth, unsigned seed,
                 double maxShift_px = 6.0, double maxScale = 0.01);

// A grid of overlapping tiles cut from `picture`, row by row: each tile `tile` in size, the
// step between neighbours (1 - overlap) of a tile plus a random offset of up to
// +-jitter_px. `origins` receives where each tile was cut.
std::vector<cv::Mat> tiles(const cv::Mat& picture, cv::Size tile, int columns, int rows, double overlap, int jitter_px,
                           unsigned seed, std::vector<cv::Point>* origins);

// The picture size a grid of tiles needs, with room for the jitter.
cv::Size gridPictureSize(cv::Size tile, int columns, int rows, double overlap, int jitter_px);

// Peak signal-to-noise ratio of two 8-bit pictures in dB, leaving out a margin on every side.
double psnr(const cv::Mat& a, const cv::Mat& b, int margin_px = 0);

// Writes `image` as a JPEG (quality 95) whose density stands for `magnification` (none: 0).
bool writePhoto(const QString& path, const cv::Mat& image, double magnification);

// focusStack() and tiles() written as "<prefix><i>.jpg" into `folder`; the paths in order,
// empty when a file could not be written.
QStringList writeStack(const QString& folder, const QString& prefix, cv::Size size, Depth depth, int count,
                       unsigned seed, double magnification);
QStringList writeGrid(const QString& folder, const QString& prefix, cv::Size tile, int columns, int rows,
                      double overlap, unsigned seed, double magnification);

// Two photos at the edge of what the composites accept, by name: "16 x 16" (two different
// textures of the least size), "constant" (one grey), "identical" (one texture twice) and
// "featureless" (a smooth gradient, nothing to match).
std::vector<cv::Mat> degeneratePair(const QString& name);
QStringList degeneratePairNames();

// A picture the program must refuse: `image` encoded by the suffix of `path` and cut after
// `fraction` of its bytes; with `endMarker` the JPEG end marker is put back, so only the
// decoder can tell.
bool writeCutShort(const QString& path, const cv::Mat& image, double fraction, bool endMarker = false);

} // namespace SyntheticScenes

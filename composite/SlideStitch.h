#pragma once

#include "composite/CompositeFeedback.h"
#include "composite/FocusStack.h" // PhotoLoader

#include <QStringList>

#include <opencv2/core.hpp>

#include <vector>

namespace Composite {

// Slide stitching: overlapping photos of a flat specimen, taken while the stage moves, become
// one picture of the whole. The motion between photos is taken to be a pure translation, as a
// stage moves: no rotation, scale or perspective, which keeps straight lines straight and
// measurements true across the mosaic.
//
// Every pair of photos is compared on reduced copies (ORB features, a vote over their
// displacements); a pair that agrees and overlaps enough is refined at full size by
// normalised cross-correlation. The photos' positions are then solved by least squares over
// all such pairs, and the photos blended with a multi-band blender across Voronoi seams.
// A photo that no pair connects to the others makes the whole run fail, naming it: there is
// never a partial mosaic.
struct StitchOptions
{
    // Crop the result to the largest rectangle that the photos cover entirely; otherwise the
    // whole covered area is kept, the rest black.
    bool crop = true;
    // Matching runs on copies whose longer side is at most this.
    int matchSide_px = 800;
    // A pair must overlap by at least this part of the smaller photo's area.
    double minOverlap = 0.1;
};

struct StitchResult
{
    Outcome outcome = Outcome::Done;
    QString message;
    QStringList unplaced; // the photos that could not be placed, when that is why it failed
    cv::Mat image; // 8-bit BGR; empty unless Done
    std::vector<cv::Point> placements; // top-left corner of every photo in `image`
};

constexpr int minStitchPhotos = 2;
constexpr int maxStitchPhotos = 200;

// Each photo is loaded twice: once for matching, once for blending.
StitchResult stitchSlide(const QStringList& names, const PhotoLoader& load, const Feedback& feedback,
                         const StitchOptions& options = StitchOptions());

// The largest axis-parallel rectangle whose pixels are all non-zero in `mask` (8-bit).
cv::Rect largestFullRectangle(const cv::Mat& mask);

} // namespace Composite

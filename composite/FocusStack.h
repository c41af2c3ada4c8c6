#pragma once

#include "composite/CompositeFeedback.h"

#include <QStringList>

#include <opencv2/core.hpp>

#include <functional>

namespace Composite {

// Focus stacking: photos of one scene at different focus settings become one picture that is
// sharp wherever any of them is.
//
// The photos are aligned to the middle one (an affine motion found by ECC on a reduced grey
// copy, then applied at full size), decomposed into Laplacian pyramids in floating point, and
// merged coefficient by coefficient: at every level but the coarsest the coefficient of the
// photo with the greatest local contrast wins, the choice being smoothed by a
// neighbour-consistency (majority) filter so that no lone pixels or halos show. The coarsest
// level is averaged. Photos are loaded as they are needed, so memory stays at a few full-size
// photos and pyramids whatever their number.
struct StackOptions
{
    // Alignment runs on a copy whose longer side is at most this; 0 skips alignment.
    int alignSide_px = 512;
};

struct StackResult
{
    Outcome outcome = Outcome::Done;
    QString message; // why it failed, naming the file; empty on success
    QStringList notes; // things the user may want to know about a success
    cv::Mat image; // 8-bit BGR, the size of the photos; empty unless Done
};

constexpr int minStackPhotos = 2;
constexpr int maxStackPhotos = 100;

// Returns photo `index` as an 8-bit, 3-channel BGR image; empty when it cannot be read. Called
// from worker threads, two at a time (the photos left and right of the middle are aligned
// side by side).
using PhotoLoader = std::function<cv::Mat(int index)>;

// `names` (used in messages, one per photo) gives the number of photos.
StackResult focusStack(const QStringList& names, const PhotoLoader& load, const Feedback& feedback,
                       const StackOptions& options = StackOptions());

} // namespace Composite

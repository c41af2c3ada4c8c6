#include "composite/SlideStitch.h"

#include "composite/CompositeGuard.h"
#include "composite/CompositeText.h"

#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/stitching/detail/blenders.hpp>
#include <opencv2/stitching/detail/seam_finders.hpp>
#include <opencv2/stitching/detail/util.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace Composite {

namespace {

constexpr int orbFeatures = 600;
// A small patch, so that features are found close to the edges, where overlaps are.
constexpr int orbPatch_px = 19;
// Lowe's ratio: a match counts only if clearly better than the second best.
constexpr float matchRatio = 0.8f;
// Displacements within this many reduced pixels vote for the same translation.
constexpr double voteRadius_px = 2.0;
// A pair needs this many agreeing matches, and this share of all its matches.
constexpr int minAgreeing = 12;
constexpr double minAgreeingShare = 0.2;
// Normalised cross-correlation the full-size refinement must reach for the pair to count.
constexpr double minRefinedCorrelation = 0.6;

struct Photo
{
    cv::Size size;
    cv::Mat grey; // full size, for the refinement
    std::vector<cv::KeyPoint> keypoints;
    cv::Mat descriptors;
};

struct Pair
{
    int from = 0;
    int to = 0;
    cv::Point2d offset; // position of `to` minus position of `from`, full-size pixels
    double weight = 0.0;
};

// The translation most matches agree on, with the number that agree; in reduced pixels.
// Displacements are first binned, so that only those near the busiest bin are compared.
bool voteTranslation(const std::vector<cv::Point2f>& displacements, cv::Point2d* translation, int* agreeing)
{
    if (displacements.empty())
        return false;
    std::map<std::pair<int, int>, int> bins;
    auto binOf = [](const cv::Point2f& d) {
        return std::make_pair(int(std::floor(d.x / voteRadius_px)), int(std::floor(d.y / voteRadius_px)));
    };
    for (const cv::Point2f& d : displacements)
        ++bins[binOf(d)];
    std::pair<int, int> busiest;
    int most = -1;
    for (const auto& [bin, n] : bins) {
        int around = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const auto it = bins.find({bin.first + dx, bin.second + dy});
                around += it == bins.end() ? 0 : it->second;
            }
        if (around > most) {
            most = around;
            busiest = bin;
        }
    }
    std::vector<cv::Point2f> near;
    for (const cv::Point2f& d : displacements) {
        const auto bin = binOf(d);
        if (std::abs(bin.first - busiest.first) <= 1 && std::abs(bin.second - busiest.second) <= 1)
            near.push_back(d);
    }
    const double r2 = voteRadius_px * voteRadius_px;
    int best = 0;
    cv::Point2d bestSum(0, 0);
    for (const cv::Point2f& centre : near) {
        int votes = 0;
        cv::Point2d sum(0, 0);
        for (const cv::Point2f& d : near) {
            const cv::Point2f diff = d - centre;
            if (diff.dot(diff) <= r2) {
                ++votes;
                sum += cv::Point2d(d);
            }
        }
        if (votes > best) {
            best = votes;
            bestSum = sum;
        }
    }
    *translation = bestSum / double(best);
    *agreeing = best;
    return true;
}

double overlapShare(cv::Size a, cv::Size b, cv::Point2d offset)
{
    const cv::Rect2d ra(0, 0, a.width, a.height);
    const cv::Rect2d rb(offset.x, offset.y, b.width, b.height);
    const cv::Rect2d common = ra & rb;
    return common.area() / std::min(ra.area(), rb.area());
}

// Refines `offset` (position of b minus position of a) by normalised cross-correlation of the
// overlap at full size, searching +-reach pixels. Returns the correlation reached, -1 when
// the overlap is too small to search.
double refineOffset(const cv::Mat& a, const cv::Mat& b, cv::Point2d* offset, int reach)
{
    const cv::Point shift(int(std::lround(offset->x)), int(std::lround(offset->y)));
    const cv::Rect overlapInA = cv::Rect(cv::Point(0, 0), a.size()) & cv::Rect(shift, b.size());
    const cv::Rect inner(overlapInA.x + reach, overlapInA.y + reach, overlapInA.width - 2 * reach,
                         overlapInA.height - 2 * reach);
    if (inner.width < 16 || inner.height < 16)
        return -1.0;
    const cv::Mat templ = b(inner - shift);
    cv::Mat scores;
    cv::matchTemplate(a(overlapInA), templ, scores, cv::TM_CCOEFF_NORMED);
    double best = 0.0;
    cv::Point at;
    cv::minMaxLoc(scores, nullptr, &best, nullptr, &at);
    // Sub-pixel: a parabola through the peak and its neighbours, along each axis.
    auto vertex = [](float left, float centre, float right) {
        const float denominator = left - 2 * centre + right;
        return std::abs(denominator) > 1e-6f ? 0.5 * (left - right) / denominator : 0.0;
    };
    double dx = at.x - reach, dy = at.y - reach;
    if (at.x > 0 && at.x < scores.cols - 1)
        dx += vertex(scores.at<float>(at.y, at.x - 1), scores.at<float>(at), scores.at<float>(at.y, at.x + 1));
    if (at.y > 0 && at.y < scores.rows - 1)
        dy += vertex(scores.at<float>(at.y - 1, at.x), scores.at<float>(at), scores.at<float>(at.y + 1, at.x));
    *offset = cv::Point2d(shift.x + dx, shift.y + dy);
    return best;
}

int findRoot(std::vector<int>& parent, int i)
{
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

// Least-squares positions of the photos from the pairs' offsets, photo `anchor` at the origin.
std::vector<cv::Point2d> solvePositions(int count, const std::vector<Pair>& pairs, int anchor)
{
    // Unknowns: every photo but the anchor, x and y solved alike.
    std::vector<int> unknown(count, -1);
    int n = 0;
    for (int i = 0; i < count; ++i)
        if (i != anchor)
            unknown[i] = n++;
    cv::Mat normal = cv::Mat::zeros(n, n, CV_64F);
    cv::Mat rhs = cv::Mat::zeros(n, 2, CV_64F);
    for (const Pair& p : pairs) {
        const int a = unknown[p.from], b = unknown[p.to];
        // Residual: x_to - x_from - offset.
        if (b >= 0) {
            normal.at<double>(b, b) += p.weight;
            rhs.at<double>(b, 0) += p.weight * p.offset.x;
            rhs.at<double>(b, 1) += p.weight * p.offset.y;
        }
        if (a >= 0) {
            normal.at<double>(a, a) += p.weight;
            rhs.at<double>(a, 0) -= p.weight * p.offset.x;
            rhs.at<double>(a, 1) -= p.weight * p.offset.y;
        }
        if (a >= 0 && b >= 0) {
            normal.at<double>(a, b) -= p.weight;
            normal.at<double>(b, a) -= p.weight;
        }
    }
    cv::Mat solution;
    cv::solve(normal, rhs, solution, cv::DECOMP_CHOLESKY);
    std::vector<cv::Point2d> positions(count, cv::Point2d(0, 0));
    for (int i = 0; i < count; ++i)
        if (unknown[i] >= 0)
            positions[i] = cv::Point2d(solution.at<double>(unknown[i], 0), solution.at<double>(unknown[i], 1));
    return positions;
}

} // namespace

cv::Rect largestFullRectangle(const cv::Mat& mask)
{
    CV_Assert(mask.type() == CV_8U);
    // Row by row, the height of the full run above each pixel; the largest rectangle under that
    // histogram, found with a stack.
    std::vector<int> heights(mask.cols + 1, 0);
    std::vector<int> stack;
    cv::Rect best;
    for (int y = 0; y < mask.rows; ++y) {
        const uchar* row = mask.ptr<uchar>(y);
        for (int x = 0; x < mask.cols; ++x)
            heights[x] = row[x] ? heights[x] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= mask.cols; ++x) {
            while (!stack.empty() && heights[stack.back()] >= heights[x]) {
                const int h = heights[stack.back()];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const int width = x - left;
                if (width * h > best.area())
                    best = cv::Rect(left, y - h + 1, width, h);
            }
            stack.push_back(x);
        }
    }
    return best;
}

namespace {

StitchResult stitchUnguarded(const QStringList& names, const PhotoLoader& load, const Feedback& feedback,
                             const StitchOptions& options)
{
    StitchResult result;
    const int count = names.size();
    if (count < minStitchPhotos || count > maxStitchPhotos) {
        result.outcome = Outcome::BadInput;
        result.message = Text::tr("Stitching needs %1 to %2 photos; %3 were given.")
                             .arg(minStitchPhotos)
                             .arg(maxStitchPhotos)
                             .arg(count);
        return result;
    }
    auto cancelled = [&] {
        if (!feedback.stopRequested())
            return false;
        result = StitchResult();
        result.outcome = Outcome::Cancelled;
        return true;
    };
    // Shares of the progress bar: reading, matching, blending.
    const double readShare = 0.25, matchShare = 0.35, blendShare = 0.4;

    std::vector<Pair> pairs;
    // Reading: features on a reduced copy, and the full-size grey for the refinement.
    std::vector<Photo> photos(count);
    double scale = 1.0;
    // One scale only: the stage moves, the magnification stays, and features found at one
    // scale repeat exactly wherever the photos were cut.
    cv::Ptr<cv::ORB> orb = cv::ORB::create(orbFeatures, 1.2f, 1, orbPatch_px, 0, 2, cv::ORB::HARRIS_SCORE, orbPatch_px);
    for (int i = 0; i < count; ++i) {
        if (cancelled())
            return result;
        feedback.report(readShare * i / count, Text::tr("Reading photo %1 of %2").arg(i + 1).arg(count));
        const cv::Mat image = load(i);
        if (image.empty()) {
            result.outcome = Outcome::BadInput;
            result.message = Text::tr("%1 cannot be read as a picture.").arg(names.at(i));
            return result;
        }
        if (i == 0)
            scale = std::min(1.0, double(options.matchSide_px) / std::max(image.cols, image.rows));
        Photo& photo = photos[i];
        photo.size = image.size();
        cv::cvtColor(image, photo.grey, cv::COLOR_BGR2GRAY);
        cv::Mat small;
        cv::resize(photo.grey, small, cv::Size(), scale, scale, cv::INTER_AREA);
        orb->detectAndCompute(small, cv::noArray(), photo.keypoints, photo.descriptors);
    }

    // Matching every pair of photos.
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    const int reach = int(std::ceil(2.0 * voteRadius_px / scale)) + 2;
    const int pairCount = count * (count - 1) / 2;
    int pairsDone = 0;
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j, ++pairsDone) {
            if (pairsDone % 16 == 0) {
                if (cancelled())
                    return result;
                feedback.report(readShare + matchShare * pairsDone / pairCount,
                                Text::tr("Matching photos: pair %1 of %2").arg(pairsDone + 1).arg(pairCount));
            }
            const Photo& a = photos[i];
            const Photo& b = photos[j];
            if (a.descriptors.rows < minAgreeing || b.descriptors.rows < minAgreeing)
                continue;
            std::vector<std::vector<cv::DMatch>> knn;
            matcher.knnMatch(a.descriptors, b.descriptors, knn, 2);
            std::vector<cv::Point2f> displacements;
            for (const auto& m : knn) {
                if (m.size() == 2 && m[0].distance < matchRatio * m[1].distance)
                    displacements.push_back(a.keypoints[size_t(m[0].queryIdx)].pt
                                            - b.keypoints[size_t(m[0].trainIdx)].pt);
            }
            cv::Point2d translation;
            int agreeing = 0;
            if (!voteTranslation(displacements, &translation, &agreeing) || agreeing < minAgreeing
                || agreeing < minAgreeingShare * double(displacements.size()))
                continue;
            // Reduced to full size; pixel centres: x_small = s x + (s - 1) / 2 on both sides, so
            // a difference of positions simply scales.
            cv::Point2d offset = translation / scale;
            if (overlapShare(a.size, b.size, offset) < options.minOverlap)
                continue;
            const double correlation = refineOffset(a.grey, b.grey, &offset, reach);
            if (correlation < minRefinedCorrelation || overlapShare(a.size, b.size, offset) < options.minOverlap)
                continue;
            pairs.push_back(Pair{i, j, offset, double(agreeing) * correlation});
        }
    }
    for (Photo& photo : photos) {
        photo.grey.release();
        photo.descriptors.release();
    }

    // The photos the pairs join; the largest group is the mosaic, any other photo is unplaced.
    std::vector<int> parent(count);
    std::iota(parent.begin(), parent.end(), 0);
    for (const Pair& p : pairs)
        parent[findRoot(parent, p.from)] = findRoot(parent, p.to);
    std::map<int, int> groupSizes;
    for (int i = 0; i < count; ++i)
        ++groupSizes[findRoot(parent, i)];
    const int mainGroup = std::max_element(groupSizes.begin(), groupSizes.end(), [](const auto& x, const auto& y) {
                              return x.second < y.second;
                          })->first;
    if (groupSizes.size() > 1) {
        result.outcome = Outcome::CannotCombine;
        QStringList unplacedNames;
        for (int i = 0; i < count; ++i) {
            if (pairs.empty() || findRoot(parent, i) != mainGroup) {
                result.unplaced << names.at(i);
                unplacedNames << shortName(names.at(i));
            }
        }
        const QString list = unplacedNames.join(QStringLiteral(", "));
        result.message =
            pairs.empty()
                ? Text::tr("No photo shares enough detail with another to be placed; neighbouring photos should "
                           "overlap by 15 % or more. Not placed: %1.")
                      .arg(list)
                : Text::tr("These photos could not be placed: they do not share enough detail with the others "
                           "(neighbouring photos should overlap by 15 % or more): %1.")
                      .arg(list);
        return result;
    }

    // Positions, whole pixels, the mosaic's top-left at the origin.
    const std::vector<cv::Point2d> positions = solvePositions(count, pairs, 0);
    std::vector<cv::Point> corners(count);
    cv::Point topLeft(INT_MAX, INT_MAX);
    for (int i = 0; i < count; ++i) {
        corners[i] = cv::Point(int(std::lround(positions[i].x)), int(std::lround(positions[i].y)));
        topLeft.x = std::min(topLeft.x, corners[i].x);
        topLeft.y = std::min(topLeft.y, corners[i].y);
    }
    std::vector<cv::Size> sizes(count);
    for (int i = 0; i < count; ++i) {
        corners[i] -= topLeft;
        sizes[i] = photos[i].size;
    }

    // Seams halfway through every overlap.
    std::vector<cv::UMat> seamMasks(count);
    {
        std::vector<cv::UMat> sources(count);
        for (int i = 0; i < count; ++i) {
            sources[i] = cv::UMat(sizes[i], CV_8UC3);
            seamMasks[i] = cv::UMat(sizes[i], CV_8U, cv::Scalar(255));
        }
        cv::detail::VoronoiSeamFinder seams;
        seams.find(sources, corners, seamMasks);
    }

    const cv::Rect whole = cv::detail::resultRoi(corners, sizes);
    const double blendWidth = std::sqrt(double(whole.area()) / count) * 0.05;
    const int bands = std::clamp(int(std::ceil(std::log2(std::max(2.0, blendWidth)))) - 1, 1, 7);
    cv::detail::MultiBandBlender blender(false, bands);
    blender.prepare(whole);
    for (int i = 0; i < count; ++i) {
        if (cancelled())
            return result;
        feedback.report(readShare + matchShare + blendShare * i / count,
                        Text::tr("Blending photo %1 of %2").arg(i + 1).arg(count));
        const cv::Mat image = load(i);
        if (image.empty() || image.size() != sizes[i]) {
            result.outcome = Outcome::BadInput;
            result.message = Text::tr("%1 cannot be read as a picture.").arg(names.at(i));
            return result;
        }
        cv::Mat image16;
        image.convertTo(image16, CV_16SC3);
        blender.feed(image16, seamMasks[i], corners[i]);
        seamMasks[i].release();
    }
    if (cancelled())
        return result;
    feedback.report(0.97, Text::tr("Composing the result"));
    cv::Mat blended, covered;
    blender.blend(blended, covered);
    cv::Mat mosaic;
    blended.convertTo(mosaic, CV_8UC3);

    cv::Point origin(0, 0);
    if (options.crop) {
        const cv::Rect full = largestFullRectangle(covered);
        mosaic = mosaic(full).clone();
        origin = full.tl();
    } else {
        mosaic.setTo(cv::Scalar::all(0), covered == 0);
    }
    result.image = mosaic;
    for (int i = 0; i < count; ++i)
        result.placements.push_back(corners[i] - origin);
    feedback.report(1.0, Text::tr("Done"));
    return result;
}

} // namespace

StitchResult stitchSlide(const QStringList& names, const PhotoLoader& load, const Feedback& feedback,
                         const StitchOptions& options)
{
    return guarded<StitchResult>(feedback, Text::tr("Reading the photos"), [&](const Feedback& watched) {
        return stitchUnguarded(names, load, watched, options);
    });
}

} // namespace Composite

#include "composite/FocusStack.h"

#include "composite/CompositeGuard.h"
#include "composite/CompositeText.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Composite {

namespace {

// The pyramid stops when its coarsest level would be smaller than this.
constexpr int coarsestSide_px = 16;
// Local contrast is the coefficient energy averaged over a window of this sigma (in the level's pixels).
constexpr double contrastWindowSigma = 1.5;
// Majority filter over the choice of photo, per level: its side in pixels.
constexpr int consistencySide_px = 5;
// ECC: iterations on the coarse and the fine copy, and the change in the warp at which it stops.
constexpr int coarseIterations = 50;
constexpr int fineIterations = 12;
constexpr double eccEpsilon_px = 1e-4;
constexpr int eccBlur_px = 5;
// Below this correlation after alignment a photo is not of the same scene.
constexpr double minimumCorrelation = 0.3;

cv::Mat toGrey(const cv::Mat& bgr)
{
    cv::Mat grey;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

// Grey copy reduced by `scale`, as floating point for ECC.
cv::Mat reducedGrey(const cv::Mat& bgr, double scale)
{
    cv::Mat grey = toGrey(bgr);
    cv::Mat small;
    if (scale < 1.0)
        cv::resize(grey, small, cv::Size(), scale, scale, cv::INTER_AREA);
    else
        small = grey;
    cv::Mat f;
    small.convertTo(f, CV_32F, 1.0 / 255.0);
    return f;
}

// ECC's warps map template to input coordinates. The same warp on copies reduced by
// different scales differs in its translation, pixel centres moving under resizing as
// x_small = s x + c with c = (s - 1) / 2: t_full = (t_small + (A - I) c) / s. A scale of 1 is
// full size.
cv::Mat rescaledWarp(const cv::Mat& warp, double fromScale, double toScale)
{
    cv::Mat w = warp.clone();
    const double cFrom = (fromScale - 1.0) / 2.0, cTo = (toScale - 1.0) / 2.0;
    for (int r = 0; r < 2; ++r) {
        const double k = w.at<float>(r, 0) + w.at<float>(r, 1) - 1.0;
        const double full = (w.at<float>(r, 2) + k * cFrom) / fromScale;
        w.at<float>(r, 2) = float(full * toScale - k * cTo);
    }
    return w;
}

std::vector<cv::Mat> laplacianPyramid(const cv::Mat& image, int levels)
{
    std::vector<cv::Mat> pyramid(levels + 1);
    cv::Mat current = image;
    for (int l = 0; l < levels; ++l) {
        cv::Mat down, up;
        cv::pyrDown(current, down);
        cv::pyrUp(down, up, current.size());
        cv::subtract(current, up, pyramid[l]);
        current = down;
    }
    pyramid[levels] = current;
    return pyramid;
}

cv::Mat collapse(const std::vector<cv::Mat>& pyramid)
{
    cv::Mat current = pyramid.back().clone();
    for (int l = int(pyramid.size()) - 2; l >= 0; --l) {
        cv::Mat up;
        cv::pyrUp(current, up, pyramid[l].size());
        cv::add(up, pyramid[l], current);
    }
    return current;
}

int pyramidLevels(cv::Size size)
{
    int levels = 0;
    for (int side = std::min(size.width, size.height); side / 2 >= coarsestSide_px; side /= 2)
        ++levels;
    return std::max(levels, 1);
}

// Local contrast of one level: the coefficients' energy over the three channels, averaged over
// a small window, so that the choice follows structures rather than single coefficients.
cv::Mat localContrast(const cv::Mat& level)
{
    cv::Mat squared;
    cv::multiply(level, level, squared);
    cv::Mat energy;
    cv::transform(squared, energy, cv::Matx13f(1.f, 1.f, 1.f));
    cv::GaussianBlur(energy, energy, cv::Size(), contrastWindowSigma);
    return energy;
}

// Pixels of a warped photo that lie inside the photo, shrunk by a margin for the pyramid's reach.
cv::Mat validArea(cv::Size size, const cv::Mat& warp)
{
    cv::Mat ones(size, CV_8U, cv::Scalar(255));
    cv::Mat valid;
    cv::warpAffine(ones, valid, warp, size, cv::INTER_NEAREST | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT,
                   cv::Scalar(0));
    cv::erode(valid, valid, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5)));
    return valid;
}

// Aligns photos to a reference: ECC on reduced grey copies, first at a quarter of the
// alignment size to come near, then at the alignment size for sub-pixel precision.
class Aligner
{
public:
    Aligner(const cv::Mat& reference, int alignSide_px)
    {
        const cv::Size size = reference.size();
        fineScale = std::min(1.0, double(alignSide_px) / std::max(size.width, size.height));
        coarseScale = fineScale / 2.0;
        fineTemplate = reducedGrey(reference, fineScale);
        coarseTemplate = reducedGrey(reference, coarseScale);
    }

    // `warp`: full-size, the starting guess in, the result out. Returns the correlation
    // reached, or -1 when ECC did not converge.
    double align(const cv::Mat& photo, cv::Mat& warp) const
    {
        const cv::Mat fine = reducedGrey(photo, fineScale);
        cv::Mat coarse;
        cv::resize(fine, coarse, coarseTemplate.size(), 0, 0, cv::INTER_AREA);
        try {
            cv::Mat w = rescaledWarp(warp, 1.0, coarseScale);
            cv::findTransformECC(
                coarseTemplate, coarse, w, cv::MOTION_AFFINE,
                cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, coarseIterations, eccEpsilon_px),
                cv::noArray(), eccBlur_px);
            w = rescaledWarp(w, coarseScale, fineScale);
            const double correlation = cv::findTransformECC(
                fineTemplate, fine, w, cv::MOTION_AFFINE,
                cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, fineIterations, eccEpsilon_px),
                cv::noArray(), eccBlur_px);
            warp = rescaledWarp(w, fineScale, 1.0);
            return correlation;
        } catch (const cv::Exception&) {
            return -1.0;
        }
    }

private:
    double fineScale = 1.0;
    double coarseScale = 0.5;
    cv::Mat fineTemplate;
    cv::Mat coarseTemplate;
};

class PyramidMerge
{
public:
    PyramidMerge(cv::Size size) : levels(pyramidLevels(size)) {}

    // Merges one aligned photo (8-bit BGR); `valid` marks its pixels that hold picture (may be empty: all).
    void add(const cv::Mat& photo, const cv::Mat& valid)
    {
        cv::Mat f;
        photo.convertTo(f, CV_32FC3);
        std::vector<cv::Mat> pyramid = laplacianPyramid(f, levels);
        cv::Mat validLevel = valid;
        if (fused.empty()) {
            fused = pyramid;
            contrast.resize(levels);
            for (int l = 0; l < levels; ++l) {
                contrast[l] = localContrast(pyramid[l]);
                if (!validLevel.empty()) {
                    contrast[l].setTo(-1.f, validLevel == 0);
                    validLevel = reduced(validLevel, pyramid[l + 1].size());
                }
            }
            coarsestSum = pyramid[levels].clone();
            coarsestCount = 1;
            return;
        }
        for (int l = 0; l < levels; ++l) {
            cv::Mat c = localContrast(pyramid[l]);
            if (!validLevel.empty()) {
                c.setTo(-1.f, validLevel == 0);
                validLevel = reduced(validLevel, pyramid[l + 1].size());
            }
            cv::Mat wins = c > contrast[l];
            // A choice that disagrees with most of its neighbours is noise: follow the neighbours.
            cv::medianBlur(wins, wins, consistencySide_px);
            pyramid[l].copyTo(fused[l], wins);
            c.copyTo(contrast[l], wins);
        }
        coarsestSum += pyramid[levels];
        ++coarsestCount;
    }

    cv::Mat result() const
    {
        std::vector<cv::Mat> pyramid = fused;
        pyramid[levels] = coarsestSum / double(coarsestCount);
        cv::Mat f = collapse(pyramid);
        cv::Mat out;
        f.convertTo(out, CV_8UC3); // rounds and saturates
        return out;
    }

private:
    static cv::Mat reduced(const cv::Mat& mask, cv::Size size)
    {
        cv::Mat small;
        cv::resize(mask, small, size, 0, 0, cv::INTER_AREA);
        return small >= 255; // a coarse pixel is valid only if all it covers is
    }

    int levels;
    std::vector<cv::Mat> fused; // CV_32FC3 per level
    std::vector<cv::Mat> contrast; // CV_32F per level but the coarsest
    cv::Mat coarsestSum;
    int coarsestCount = 0;
};

// The order in which photos are merged: the middle one first, then outwards, alternating
// sides. Each side is loaded and aligned on a thread of its own, outwards from the middle, so
// that each photo's alignment starts from its already aligned neighbour's.
std::vector<int> middleOutwards(int count)
{
    const int middle = count / 2;
    std::vector<int> order{middle};
    for (int d = 1; int(order.size()) < count; ++d) {
        if (middle - d >= 0)
            order.push_back(middle - d);
        if (middle + d < count)
            order.push_back(middle + d);
    }
    return order;
}

// One photo ready to merge, or why it cannot be.
struct Prepared
{
    Outcome outcome = Outcome::Done;
    QString message;
    cv::Mat aligned;
    cv::Mat valid; // empty: all of it
};

// Loads and aligns the photos on both sides of the middle, one thread per side, a little ahead
// of the merge (at most `aheadPerSide` photos waiting per side, to bound the memory).
class AlignmentSides
{
public:
    AlignmentSides(const QStringList& names, const PhotoLoader& load, const Aligner* aligner, int middle, cv::Size size)
        : names(names), load(load), aligner(aligner), middle(middle), size(size)
    {
        std::vector<int> left, right;
        for (int i = middle - 1; i >= 0; --i)
            left.push_back(i);
        for (int i = middle + 1; i < names.size(); ++i)
            right.push_back(i);
        sides.emplace_back([this, left] { run(left, 0); });
        sides.emplace_back([this, right] { run(right, 1); });
    }

    ~AlignmentSides()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        changed.notify_all();
        for (std::thread& side : sides)
            side.join();
    }

    AlignmentSides(const AlignmentSides&) = delete;
    AlignmentSides& operator=(const AlignmentSides&) = delete;

    // Waits for photo `index`; false when `feedback` asks to stop first.
    bool take(int index, const Feedback& feedback, Prepared* photo)
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (ready.find(index) == ready.end()) {
            lock.unlock();
            if (feedback.stopRequested())
                return false;
            lock.lock();
            changed.wait_for(lock, std::chrono::milliseconds(cancelCheck_ms),
                             [&] { return ready.find(index) != ready.end(); });
        }
        *photo = std::move(ready[index]);
        ready.erase(index);
        --waiting[index < middle ? 0 : 1];
        lock.unlock();
        changed.notify_all();
        return true;
    }

private:
    void run(const std::vector<int>& indices, int side)
    {
        cv::Mat warp = identity.clone();
        for (int index : indices) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock, [&] { return stop || waiting[side] < aheadPerSide; });
                if (stop)
                    return;
            }
            Prepared photo;
            try {
                photo = prepare(index, warp);
            } catch (const std::exception& e) {
                // Most likely memory: the photo cannot be used, and the run must say so.
                photo.outcome = Outcome::CannotCombine;
                photo.message = Text::tr("%1 could not be processed: %2")
                                    .arg(shortName(names.at(index)), QString::fromLocal8Bit(e.what()));
            }
            const bool failed = photo.outcome != Outcome::Done;
            {
                std::lock_guard<std::mutex> lock(mutex);
                ready[index] = std::move(photo);
                ++waiting[side];
            }
            changed.notify_all();
            if (failed)
                return;
        }
    }

    // `warp`: the neighbour's alignment in, this photo's out.
    Prepared prepare(int index, cv::Mat& warp) const
    {
        Prepared p;
        const cv::Mat photo = load(index);
        if (photo.empty()) {
            p.outcome = Outcome::BadInput;
            p.message = Text::tr("%1 cannot be read as a picture.").arg(names.at(index));
            return p;
        }
        if (photo.size() != size) {
            p.outcome = Outcome::CannotCombine;
            p.message = Text::tr("%1 is %2 x %3 pixels, but %4 is %5 x %6: focus stacking needs photos of one size.")
                            .arg(shortName(names.at(index)))
                            .arg(photo.cols)
                            .arg(photo.rows)
                            .arg(shortName(names.at(middle)))
                            .arg(size.width)
                            .arg(size.height);
            return p;
        }
        if (!aligner) {
            p.aligned = photo;
            return p;
        }
        if (!(aligner->align(photo, warp) >= minimumCorrelation)) {
            p.outcome = Outcome::CannotCombine;
            p.message = Text::tr("%1 could not be aligned with %2: it does not seem to show the same scene.")
                            .arg(shortName(names.at(index)), shortName(names.at(middle)));
            return p;
        }
        cv::warpAffine(photo, p.aligned, warp, size, cv::INTER_LANCZOS4 | cv::WARP_INVERSE_MAP, cv::BORDER_REFLECT);
        p.valid = validArea(size, warp);
        return p;
    }

    static constexpr int aheadPerSide = 2;
    static constexpr int cancelCheck_ms = 50;

    const QStringList& names;
    const PhotoLoader& load;
    const Aligner* aligner;
    const int middle;
    const cv::Size size;
    // Made here, not on the sides' threads: OpenCV creates the expression behind eye() lazily,
    // in a way ThreadSanitizer cannot follow.
    const cv::Mat identity = cv::Mat::eye(2, 3, CV_32F);

    std::mutex mutex;
    std::condition_variable changed;
    // Under `mutex`:
    bool stop = false;
    std::map<int, Prepared> ready;
    int waiting[2] = {0, 0};

    std::vector<std::thread> sides; // last: they start once everything above exists
};

} // namespace

namespace {

StackResult stackUnguarded(const QStringList& names, const PhotoLoader& load, const Feedback& feedback,
                           const StackOptions& options)
{
    StackResult result;
    const int count = names.size();
    if (count < minStackPhotos || count > maxStackPhotos) {
        result.outcome = Outcome::BadInput;
        result.message = Text::tr("Focus stacking needs %1 to %2 photos; %3 were given.")
                             .arg(minStackPhotos)
                             .arg(maxStackPhotos)
                             .arg(count);
        return result;
    }

    const std::vector<int> order = middleOutwards(count);
    const int middle = order.front();
    // Steps: per photo but the middle one, align and merge; the middle one and the final
    // collapse count one each.
    const double steps = 2.0 * count;
    int done = 0;

    if (feedback.stopRequested()) {
        result.outcome = Outcome::Cancelled;
        return result;
    }
    cv::Mat reference = load(middle);
    if (reference.empty()) {
        result.outcome = Outcome::BadInput;
        result.message = Text::tr("%1 cannot be read as a picture.").arg(names.at(middle));
        return result;
    }
    const cv::Size size = reference.size();
    std::unique_ptr<Aligner> aligner;
    if (options.alignSide_px > 0)
        aligner = std::make_unique<Aligner>(reference, options.alignSide_px);

    PyramidMerge merge(size);
    feedback.report(0.0, Text::tr("Merging photo %1 of %2").arg(1).arg(count));
    merge.add(reference, cv::Mat());
    reference.release();
    ++done;

    AlignmentSides sides(names, load, aligner.get(), middle, size);
    for (int n = 1; n < count; ++n) {
        const int index = order[n];
        feedback.report(done / steps, Text::tr("Aligning photo %1 of %2").arg(n + 1).arg(count));
        Prepared photo;
        if (!sides.take(index, feedback, &photo)) {
            result.outcome = Outcome::Cancelled;
            return result;
        }
        if (photo.outcome != Outcome::Done) {
            result.outcome = photo.outcome;
            result.message = photo.message;
            return result;
        }
        if (feedback.stopRequested()) {
            result.outcome = Outcome::Cancelled;
            return result;
        }
        feedback.report(done / steps, Text::tr("Merging photo %1 of %2").arg(n + 1).arg(count));
        merge.add(photo.aligned, photo.valid);
        done += 2;
    }
    feedback.report(done / steps, Text::tr("Composing the result"));
    result.image = merge.result();
    feedback.report(1.0, Text::tr("Done"));
    return result;
}

} // namespace

StackResult focusStack(const QStringList& names, const PhotoLoader& load, const Feedback& feedback,
                       const StackOptions& options)
{
    return guarded<StackResult>(feedback, Text::tr("Reading the photos"),
                                [&](const Feedback& watched) { return stackUnguarded(names, load, watched, options); });
}

} // namespace Composite

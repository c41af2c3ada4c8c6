/*
 * Builds pictures with a known right answer and writes them as files for the composite tests. A
 * seeded texture is the raw material: it is either blurred and moved into the slices of a focus
 * stack, or cut into overlapping tiles. The writing helpers chain these steps and store the pieces
 * as numbered JPEGs with a density. Randomness comes from generators seeded by the caller's
 * number, so the order of the draws is part of the result: an added or moved draw changes the
 * pictures that tests were tuned to.
 */
#include "SyntheticScenes.h"

#include "measurement/PictureDensity.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace SyntheticScenes {

namespace {

// Blurred copies of a picture at these sigmas; a pixel between two takes a linear mix of both.
std::vector<double> sigmaSteps(double largest)
{
    // The steps must ascend, since focusStack() searches them by bisection, and must end exactly
    // at the largest sigma. They are finer where blur is small: for 4.0 the list is 0, 0.25 and so
    // on to 2.0, then 2.5, 3.0, 3.5 and 4.0, 13 in all.
    std::vector<double> steps{0.0};
    double s = 0.25;
    while (s < largest) {
        steps.push_back(s);
        s += s < 2.0 ? 0.25 : (s < 6.0 ? 0.5 : 1.0);
    }
    steps.push_back(largest);
    return steps;
}

} // namespace

cv::Mat texture(cv::Size size, unsigned seed)
{
    cv::RNG rng(seed);
    cv::Mat sum(size, CV_32FC3, cv::Scalar::all(0));
    // Octaves of smooth noise, each channel its own mix so colours vary.
    double weight = 1.0;
    // Cell sizes halve from 128 to 2, seven octaves; each weighs 0.75 of the one before, so coarse
    // shapes dominate.
    for (int cell = 128; cell >= 2; cell /= 2) {
        // The two extra cells make the enlarged noise at least as large as the picture, which the
        // crop below needs: 320 / 128 + 2 = 4 cells, or 512 pixels for a width of 320.
        cv::Mat coarse(std::max(2, size.height / cell + 2), std::max(2, size.width / cell + 2), CV_32FC3);
        rng.fill(coarse, cv::RNG::NORMAL, cv::Scalar::all(0), cv::Scalar::all(1));
        cv::Mat fine;
        cv::resize(coarse, fine, cv::Size(coarse.cols * cell, coarse.rows * cell), 0, 0, cv::INTER_CUBIC);
        sum += fine(cv::Rect(cv::Point(0, 0), size)) * weight;
        weight *= 0.75;
    }
    cv::Mat picture;
    // As one channel, the picture gets a single minimum and maximum, so the three colours are
    // stretched by the same amount.
    cv::normalize(sum.reshape(1), picture, 40, 215, cv::NORM_MINMAX);
    picture = picture.reshape(3);
    // Cells: discs with a darker rim and a nucleus.
    const int cells = size.area() / 4000;
    // The count follows the area: 320 x 240 gets 19 cells and 3 fibres, while 16 x 16 gets none
    // and stays pure noise.
    for (int i = 0; i < cells; ++i) {
        const cv::Point c(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const int r = rng.uniform(6, 28);
        const cv::Scalar body(rng.uniform(120, 240), rng.uniform(60, 200), rng.uniform(120, 240));
        cv::circle(picture, c, r, body, cv::FILLED, cv::LINE_AA);
        cv::circle(picture, c, r, body * 0.5, 2, cv::LINE_AA);
        // The nucleus stays inside its disc: for r = 27 it moves by at most 9 each way, 12.7
        // diagonally, and with its radius of 9 reaches 21.7. The + 1 is there because the upper
        // bound of uniform() is exclusive.
        cv::circle(picture, c + cv::Point(rng.uniform(-r / 3, r / 3 + 1), rng.uniform(-r / 3, r / 3 + 1)), r / 3,
                   cv::Scalar(rng.uniform(20, 90), rng.uniform(20, 60), rng.uniform(60, 120)), cv::FILLED, cv::LINE_AA);
    }
    // Fibres: thin curved lines.
    const int fibres = size.area() / 20000;
    for (int i = 0; i < fibres; ++i) {
        std::vector<cv::Point> points;
        cv::Point2d p(rng.uniform(0, size.width), rng.uniform(0, size.height));
        double angle = rng.uniform(0.0, 2 * CV_PI);
        for (int k = 0; k < 12; ++k) {
            points.emplace_back(cv::Point(int(p.x), int(p.y)));
            // Each step of 12 pixels turns by at most 0.4 radians, which bends the line gently
            // instead of folding it.
            angle += rng.uniform(-0.4, 0.4);
            p += cv::Point2d(std::cos(angle), std::sin(angle)) * 12.0;
        }
        cv::polylines(picture, points, false, cv::Scalar(rng.uniform(0, 80), rng.uniform(0, 80), rng.uniform(0, 80)), 1,
                      cv::LINE_AA);
    }
    cv::Mat out;
    picture.convertTo(out, CV_8UC3);
    return out;
}

Stack focusStack(const cv::Mat& sharp, Depth depth, int count, double sigmaPerDepth, unsigned seed, double maxShift_px,
                 double maxScale)
{
    const cv::Size size = sharp.size();
    cv::Mat depthMap(size, CV_32F);
    const double cx = (size.width - 1) / 2.0, cy = (size.height - 1) / 2.0;
    const double radius = std::hypot(cx, cy);
    for (int y = 0; y < size.height; ++y) {
        auto* row = depthMap.ptr<float>(y);
        for (int x = 0; x < size.width; ++x) {
            if (depth == Depth::TiltedPlane) {
                // Tilted along a diagonal, from 0 at one corner to 1 at the other.
                row[x] = float((double(x) / (size.width - 1) * 0.7 + double(y) / (size.height - 1) * 0.3));
            } else {
                // The distance is measured against the half diagonal, so the centre has depth 1
                // and the corners 0; at r = 0.6 the depth is 0.8. Rounding can push r just past 1
                // in a corner, and max() keeps the root from becoming NaN there.
                const double r = std::hypot(x - cx, y - cy) / radius;
                row[x] = float(std::sqrt(std::max(0.0, 1.0 - r * r)));
            }
        }
    }

    // Depth and focus both lie in [0, 1], so no pixel needs a sigma above sigmaPerDepth and the
    // last step covers the worst case.
    const std::vector<double> steps = sigmaSteps(sigmaPerDepth);
    std::vector<cv::Mat> bank;
    cv::Mat sharp32;
    sharp.convertTo(sharp32, CV_32FC3);
    for (double s : steps) {
        cv::Mat blurred;
        if (s <= 0.0)
            blurred = sharp32;
        else
            cv::GaussianBlur(sharp32, blurred, cv::Size(), s, s, cv::BORDER_REFLECT);
        // Entry i of the bank belongs to entry i of the steps; the lookup below uses one index for
        // both.
        bank.push_back(blurred);
    }

    Stack stack;
    stack.sharp = sharp.clone();
    cv::RNG rng(seed);
    // For an odd count the middle slice is focused at 0.5; for 4 slices it is number 2, focused at
    // 2/3.
    const int middle = count / 2;
    for (int i = 0; i < count; ++i) {
        const double focus = count > 1 ? double(i) / (count - 1) : 0.5;
        cv::Mat slice(size, CV_32FC3);
        for (int y = 0; y < size.height; ++y) {
            const auto* d = depthMap.ptr<float>(y);
            auto* out = slice.ptr<cv::Vec3f>(y);
            for (int x = 0; x < size.width; ++x) {
                const double sigma = sigmaPerDepth * std::abs(d[x] - focus);
                // Finds the two steps around sigma. With sigmaPerDepth 4, depth 0.9 and focus 0.5,
                // sigma is 1.6: it lies between 1.5 and 1.75, t is 0.4, and the pixel is 60 % of
                // the first copy and 40 % of the second.
                const auto upper = std::upper_bound(steps.begin(), steps.end(), sigma);
                // The largest sigma has no step above it; the clamp then picks the last step with
                // t = 1.
                const size_t hi = std::min<size_t>(size_t(upper - steps.begin()), steps.size() - 1);
                const size_t lo = hi == 0 ? 0 : hi - 1;
                const double span = steps[hi] - steps[lo];
                const float t = span > 0 ? float(std::clamp((sigma - steps[lo]) / span, 0.0, 1.0)) : 0.f;
                out[x] = bank[lo].at<cv::Vec3f>(y, x) * (1.f - t) + bank[hi].at<cv::Vec3f>(y, x) * t;
            }
        }
        cv::Mat slice8;
        slice.convertTo(slice8, CV_8UC3);
        // The middle slice is not moved, because stack.sharp can only be compared pixel by pixel
        // in a frame that stayed put.
        if (i != middle) {
            const double dx = rng.uniform(-maxShift_px, maxShift_px);
            const double dy = rng.uniform(-maxShift_px, maxShift_px);
            const double scale = 1.0 + rng.uniform(-maxScale, maxScale);
            cv::Mat m = cv::getRotationMatrix2D(cv::Point2f(float(cx), float(cy)), 0.0, scale);
            // The matrix so far only scales about the centre; adding to its last column shifts the
            // picture after the scaling.
            m.at<double>(0, 2) += dx;
            m.at<double>(1, 2) += dy;
            cv::Mat moved;
            cv::warpAffine(slice8, moved, m, size, cv::INTER_LANCZOS4, cv::BORDER_REFLECT);
            slice8 = moved;
        }
        stack.slices.push_back(slice8);
    }
    return stack;
}

cv::Size gridPictureSize(cv::Size tile, int columns, int rows, double overlap, int jitter_px)
{
    // Must round exactly as tiles() does, or the last tile would not fit. Tiles of 320 with
    // overlap 0.3 step by 224, so two columns with jitter 3 need 224 + 320 + 6 = 550 pixels.
    const int stepX = int(std::lround(tile.width * (1.0 - overlap)));
    const int stepY = int(std::lround(tile.height * (1.0 - overlap)));
    return cv::Size(stepX * (columns - 1) + tile.width + 2 * jitter_px,
                    stepY * (rows - 1) + tile.height + 2 * jitter_px);
}

std::vector<cv::Mat> tiles(const cv::Mat& picture, cv::Size tile, int columns, int rows, double overlap, int jitter_px,
                           unsigned seed, std::vector<cv::Point>* origins)
{
    cv::RNG rng(seed);
    const int stepX = int(std::lround(tile.width * (1.0 - overlap)));
    const int stepY = int(std::lround(tile.height * (1.0 - overlap)));
    std::vector<cv::Mat> result;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // The leading jitter_px keeps the origin from going negative: with jitter 3 the first
            // column starts at 0 to 6 and the second, at step 224, at 224 to 230, which ends at
            // 550 at most.
            const cv::Point origin(jitter_px + c * stepX + rng.uniform(-jitter_px, jitter_px + 1),
                                   jitter_px + r * stepY + rng.uniform(-jitter_px, jitter_px + 1));
            // Without clone() the tiles would share the picture's pixels, and a change to one
            // would show in its neighbours.
            result.push_back(picture(cv::Rect(origin, tile)).clone());
            if (origins)
                origins->push_back(origin);
        }
    }
    return result;
}

double psnr(const cv::Mat& a, const cv::Mat& b, int margin_px)
{
    CV_Assert(a.size() == b.size() && a.type() == b.type());
    // The margin leaves out borders where moved pictures hold mirrored filling; it must be less
    // than half of the shorter side.
    const cv::Rect inner(margin_px, margin_px, a.cols - 2 * margin_px, a.rows - 2 * margin_px);
    return cv::PSNR(a(inner), b(inner));
}

bool writePhoto(const QString& path, const cv::Mat& image, double magnification)
{
    std::vector<uchar> encoded;
    if (!cv::imencode(".jpg", image, encoded, {cv::IMWRITE_JPEG_QUALITY, 95}))
        return false;
    QByteArray bytes(reinterpret_cast<const char*>(encoded.data()), int(encoded.size()));
    if (magnification > 0
        && PictureDensity::write(bytes, PictureDensity::densityFor(magnification)) != PictureDensity::Result::Ok)
        return false;
    // QSaveFile puts the file in place only on commit(), so a failed write leaves no half-written
    // photo under this name.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

namespace {

QStringList writeAll(const QString& folder, const QString& prefix, const std::vector<cv::Mat>& images,
                     double magnification)
{
    QStringList paths;
    for (size_t i = 0; i < images.size(); ++i) {
        paths << QDir(folder).filePath(prefix + QString::number(i) + QStringLiteral(".jpg"));
        // Files written before a failure stay in the folder; callers see it only by the empty
        // list.
        if (!writePhoto(paths.last(), images[i], magnification))
            return {};
    }
    return paths;
}

} // namespace

QStringList writeStack(const QString& folder, const QString& prefix, cv::Size size, Depth depth, int count,
                       unsigned seed, double magnification)
{
    // The movement gets its own seed, so it does not repeat the random numbers that drew the
    // texture.
    return writeAll(folder, prefix, focusStack(texture(size, seed), depth, count, 4.0, seed + 1).slices, magnification);
}

QStringList writeGrid(const QString& folder, const QString& prefix, cv::Size tile, int columns, int rows,
                      double overlap, unsigned seed, double magnification)
{
    constexpr int jitter_px = 3;
    const cv::Mat whole = texture(gridPictureSize(tile, columns, rows, overlap, jitter_px), seed);
    return writeAll(folder, prefix, tiles(whole, tile, columns, rows, overlap, jitter_px, seed + 1, nullptr),
                    magnification);
}

QStringList degeneratePairNames()
{
    return {QStringLiteral("16 x 16"), QStringLiteral("constant"), QStringLiteral("identical"),
            QStringLiteral("featureless")};
}

std::vector<cv::Mat> degeneratePair(const QString& name)
{
    if (name == QLatin1String("16 x 16"))
        return {texture(cv::Size(16, 16), 1), texture(cv::Size(16, 16), 2)};
    if (name == QLatin1String("constant")) {
        const cv::Mat grey(240, 320, CV_8UC3, cv::Scalar::all(128));
        return {grey, grey.clone()};
    }
    if (name == QLatin1String("identical")) {
        const cv::Mat picture = texture(cv::Size(320, 240), 3);
        return {picture, picture.clone()};
    }
    // Any name not matched above ends here, so a misspelt one yields the gradient, not an error.
    // The divisors are the last column and row, so the colours run the full range from 0 to 255.
    cv::Mat gradient(240, 320, CV_8UC3);
    for (int y = 0; y < gradient.rows; ++y)
        for (int x = 0; x < gradient.cols; ++x)
            gradient.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x * 255 / 319), uchar(y * 255 / 239), 100);
    return {gradient, gradient.clone()};
}

bool writeCutShort(const QString& path, const cv::Mat& image, double fraction, bool endMarker)
{
    std::vector<uchar> encoded;
    if (!cv::imencode(QFileInfo(path).suffix().prepend(QLatin1Char('.')).toStdString(), image, encoded))
        return false;
    // The product is cut to whole bytes: 10001 bytes at 0.43 keep 4300.
    QByteArray bytes(reinterpret_cast<const char*>(encoded.data()), int(encoded.size() * fraction));
    if (endMarker)
        bytes.append("\xff\xd9", 2);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace SyntheticScenes

// Draws a short looping clip of cells under a bright-field microscope, so the program can be
// tried without hardware (make demo). Usage: kestrova_cellclip OUTPUT.avi
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr double kFps = 15.0;
constexpr int kFrames = 60; // four seconds; every motion is periodic in it, so the loop is seamless
const double kTwoPi = 2.0 * std::acos(-1.0);

struct Cell
{
    cv::Point2d centre;
    cv::Size2d axes;
    double angle;
    double drift; // amplitude of its wobble in pixels
    double phase;
    cv::Scalar tint;
};

std::vector<Cell> makeCells(cv::RNG& rng)
{
    std::vector<Cell> cells;
    for (int i = 0; i < 28; ++i) {
        const double size = rng.uniform(18.0, 42.0);
        cells.push_back({{rng.uniform(0.0, double(kWidth)), rng.uniform(0.0, double(kHeight))},
                         {size, size * rng.uniform(0.6, 0.95)},
                         rng.uniform(0.0, 180.0),
                         rng.uniform(2.0, 8.0),
                         rng.uniform(0.0, kTwoPi),
                         {rng.uniform(150.0, 190.0), rng.uniform(120.0, 170.0), rng.uniform(170.0, 215.0)}});
    }
    return cells;
}

cv::Mat drawFrame(const std::vector<Cell>& cells, int index)
{
    const double t = kTwoPi * index / kFrames;
    cv::Mat frame(kHeight, kWidth, CV_8UC3, cv::Scalar(222, 232, 236));
    // The whole field drifts in a small circle, as on a stage that is never quite still.
    const cv::Point2d stage(6.0 * std::cos(t), 4.0 * std::sin(t));
    for (const Cell& cell : cells) {
        const cv::Point2d wobble(cell.drift * std::cos(t + cell.phase), cell.drift * std::sin(2 * t + cell.phase));
        const cv::Point centre(cell.centre + stage + wobble);
        const cv::Size axes(cell.axes);
        const double angle = cell.angle + 10.0 * std::sin(t + cell.phase);
        cv::ellipse(frame, centre, axes, angle, 0, 360, cell.tint, cv::FILLED, cv::LINE_AA);
        cv::ellipse(frame, centre, axes, angle, 0, 360, cell.tint * 0.55, 2, cv::LINE_AA);
        const cv::Size nucleus(axes.width / 3, axes.height / 3);
        cv::ellipse(frame, centre + cv::Point(axes.width / 6, 0), nucleus, angle, 0, 360, cell.tint * 0.45, cv::FILLED,
                    cv::LINE_AA);
    }
    cv::GaussianBlur(frame, frame, cv::Size(5, 5), 1.4);
    // Light falls off towards the edge of the field of view.
    cv::Mat lit;
    frame.convertTo(lit, CV_32FC3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double dx = (x - kWidth / 2.0) / kWidth;
            const double dy = (y - kHeight / 2.0) / kHeight;
            lit.at<cv::Vec3f>(y, x) *= static_cast<float>(1.0 - 0.9 * (dx * dx + dy * dy));
        }
    lit.convertTo(frame, CV_8UC3);
    return frame;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.avi\n", argv[0]);
        return 2;
    }
    cv::VideoWriter writer(argv[1], cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), kFps, cv::Size(kWidth, kHeight));
    if (!writer.isOpened()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    cv::RNG rng(20261215);
    const std::vector<Cell> cells = makeCells(rng);
    for (int i = 0; i < kFrames; ++i)
        writer.write(drawFrame(cells, i));
    return 0;
}

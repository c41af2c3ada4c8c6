/*
 * Simulates a camera whose frames carry their own number, so a test can tell which frame reached
 * the far end of a pipeline. The factory makes cameras that share one device; the device holds the
 * plugged state, the rate and the frame counter, while each camera keeps its own size and
 * schedule. A read waits for its due time, takes the next number, draws the frame and stamps its
 * delivery. makeFrame and the frameNumber overloads share one bar code layout, so they must change
 * together.
 */
#include "SyntheticCamera.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

namespace {
constexpr int bits = 16;

// Bar code geometry: 16 square cells in a row on a black strip near the bottom.
struct BarCode
{
    int cell;
    int x0;
    int y0;
};

BarCode barCode(cv::Size size)
{
    // Leaves 8 pixels free on either side. A 640x480 frame gets 16-pixel cells from y 460, a
    // 160x120 frame 9-pixel cells from y 107. Below 48 pixels of width the cell is under 2, which
    // the readers reject.
    const int cell = std::min(16, (size.width - 16) / bits);
    return {cell, 8, size.height - cell - 4};
}

// A smooth random texture twice the frame size; frames are windows that drift across it.
const cv::Mat& texture(cv::Size size)
{
    static std::mutex mutex;
    static std::map<std::pair<int, int>, cv::Mat> cache;
    std::lock_guard<std::mutex> lock(mutex);
    // References into a std::map survive later insertions, so the result stays valid after the
    // lock is released. The seed depends on the size alone, which makes the texture repeatable
    // between runs.
    cv::Mat& t = cache[{size.width, size.height}];
    if (t.empty()) {
        cv::Mat noise(size.height * 2, size.width * 2, CV_8UC3);
        cv::RNG rng(size.area());
        rng.fill(noise, cv::RNG::UNIFORM, 0, 256);
        cv::GaussianBlur(noise, t, cv::Size(5, 5), 0);
    }
    return t;
}
} // namespace

SyntheticDevice::SyntheticDevice(Options options) : opts(std::move(options)), currentFps(opts.fps) {}

SyntheticDevice::SyntheticDevice() : SyntheticDevice(Options()) {}

void SyntheticDevice::setFps(double fps)
{
    // Other rates are ignored, since read() divides by this value.
    if (fps > 0)
        currentFps = fps;
}

void SyntheticDevice::unplug()
{
    {
        // Although plugged is atomic, it changes under the lock: otherwise a reader that had just
        // tested it but was not yet asleep would miss the wake-up.
        std::lock_guard<std::mutex> lock(wakeMutex);
        plugged = false;
    }
    wake.notify_all();
}

void SyntheticDevice::plug()
{
    std::lock_guard<std::mutex> lock(wakeMutex);
    plugged = true;
}

bool SyntheticDevice::isPlugged() const
{
    return plugged;
}

int SyntheticDevice::framesDelivered() const
{
    return delivered;
}

int SyntheticDevice::camerasCreated() const
{
    return created;
}

int SyntheticDevice::takeFrameNumber()
{
    return ++delivered;
}

void SyntheticDevice::recordDelivery(int number)
{
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard<std::mutex> lock(deliveriesMutex);
    // Two cameras on one device may record out of order. If frame 3 comes first, the list grows to
    // 3 and slots 0 and 1 keep the default time, which deliveredAt reports as none.
    if (deliveries.size() < std::size_t(number))
        deliveries.resize(std::size_t(number));
    deliveries[std::size_t(number) - 1] = now;
}

std::optional<std::chrono::steady_clock::time_point> SyntheticDevice::deliveredAt(int number) const
{
    std::lock_guard<std::mutex> lock(deliveriesMutex);
    if (number < 1 || std::size_t(number) > deliveries.size()
        || deliveries[std::size_t(number) - 1] == std::chrono::steady_clock::time_point())
        return std::nullopt;
    return deliveries[std::size_t(number) - 1];
}

cv::Size SyntheticDevice::snap(cv::Size requested) const
{
    // Distance is the sum of the width and height differences, and a tie keeps the earlier entry.
    // With 640x480 and 1280x720 on offer, a request for 1280x480 scores 640 and 240, so the second
    // wins. The list must not be empty.
    cv::Size best = opts.sizes.front();
    int bestDistance = -1;
    for (const cv::Size& s : opts.sizes) {
        const int d = std::abs(s.width - requested.width) + std::abs(s.height - requested.height);
        if (bestDistance < 0 || d < bestDistance) {
            best = s;
            bestDistance = d;
        }
    }
    return best;
}

cv::Mat SyntheticDevice::makeFrame(cv::Size size, int number)
{
    const cv::Mat& t = texture(size);
    // The remainders keep the window inside the double-sized texture. Frame 100 at 640x480 starts
    // at (60, 300).
    const int dx = (number * 7) % size.width;
    const int dy = (number * 3) % size.height;
    // Cloned because the drawing below would otherwise mark the cached texture.
    cv::Mat frame = t(cv::Rect(dx, dy, size.width, size.height)).clone();

    const std::string digits = "#" + std::to_string(number);
    const double scale = std::max(0.5, size.height / 160.0);
    cv::putText(frame, digits, cv::Point(size.width / 8, size.height / 2), cv::FONT_HERSHEY_SIMPLEX, scale,
                cv::Scalar(255, 255, 255), std::max(1, int(scale * 2)), cv::LINE_AA);

    const BarCode code = barCode(size);
    cv::rectangle(frame, cv::Rect(0, code.y0 - 4, size.width, code.cell + 8), cv::Scalar(0, 0, 0), cv::FILLED);
    // The lowest bit is leftmost: number 5 lights cells 0 and 2. Only 16 bits are drawn, so 65536
    // reads back as 0.
    for (int i = 0; i < bits; ++i) {
        if (number & (1 << i))
            cv::rectangle(frame, cv::Rect(code.x0 + i * code.cell, code.y0, code.cell, code.cell),
                          cv::Scalar(255, 255, 255), cv::FILLED);
    }
    return frame;
}

int SyntheticDevice::frameNumber(const cv::Mat& frame)
{
    if (frame.empty() || frame.type() != CV_8UC3)
        return -1;
    const BarCode code = barCode(frame.size());
    if (code.cell < 2)
        return -1;
    int number = 0;
    for (int i = 0; i < bits; ++i) {
        // Samples the centre of the cell, farthest from edges blurred by compression.
        const cv::Vec3b p = frame.at<cv::Vec3b>(code.y0 + code.cell / 2, code.x0 + i * code.cell + code.cell / 2);
        if (p[1] > 128)
            number |= 1 << i;
    }
    return number;
}

int SyntheticDevice::frameNumber(const QImage& frame)
{
    return frameNumber(frame, frame.size());
}

int SyntheticDevice::frameNumber(const QImage& frame, QSize original)
{
    if (frame.isNull() || original.isEmpty())
        return -1;
    // The layout comes from the original size and is then scaled. For 640x480 shown at 320x240,
    // cell 3 has its centre at (64, 468) and is sampled at (32, 234).
    const BarCode code = barCode(cv::Size(original.width(), original.height()));
    if (code.cell < 2)
        return -1;
    const double sx = double(frame.width()) / original.width();
    const double sy = double(frame.height()) / original.height();
    int number = 0;
    for (int i = 0; i < bits; ++i) {
        // pixel() rather than raw bits: the image came from another thread through Qt's
        // event queue, whose locking ThreadSanitizer cannot see.
        const int x = int((code.x0 + i * code.cell + code.cell / 2) * sx);
        const int y = int((code.y0 + code.cell / 2) * sy);
        if (qGreen(frame.pixel(x, y)) > 128)
            number |= 1 << i;
    }
    return number;
}

SyntheticCamera::SyntheticCamera(std::shared_ptr<SyntheticDevice> device) : device(std::move(device)) {}

bool SyntheticCamera::open(int deviceNumber)
{
    std::lock_guard<std::mutex> lock(mutex);
    opened = device->isPlugged() && deviceNumber == device->options().deviceNumber;
    if (opened) {
        delivered = device->options().sizes.front();
        requested = delivered;
        due = std::chrono::steady_clock::now();
    }
    return opened;
}

bool SyntheticCamera::isOpened() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return opened;
}

void SyntheticCamera::setFrameWidth(int width)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!opened)
        return;
    // The raw request is kept apart from the snapped size, so width and height can be set one
    // after the other and each call snaps the pair anew.
    requested.width = width;
    delivered = device->snap(requested);
}

void SyntheticCamera::setFrameHeight(int height)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!opened)
        return;
    requested.height = height;
    delivered = device->snap(requested);
}

int SyntheticCamera::frameWidth() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return opened ? delivered.width : 0;
}

int SyntheticCamera::frameHeight() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return opened ? delivered.height : 0;
}

void SyntheticCamera::setFourcc(int)
{
    // The device has one format.
}

int SyntheticCamera::fourcc() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return opened ? device->options().fourcc : 0;
}

bool SyntheticCamera::read(cv::Mat& frame)
{
    cv::Size size;
    std::chrono::steady_clock::time_point wakeAt;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!opened)
            return false;
        size = delivered;
        const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / device->fps()));
        // A reader that keeps up gets evenly spaced frames; a late one restarts from now instead
        // of receiving a burst. With a 33 ms period and due at 100, a read at 110 waits until 133,
        // while one at 200 returns without waiting.
        due = std::max(due + period, std::chrono::steady_clock::now());
        wakeAt = due;
    }
    {
        // A real camera blocks until its next frame is exposed.
        std::unique_lock<std::mutex> lock(device->wakeMutex);
        // The camera's own mutex is free by now, so its getters and release() do not block during
        // the wait.
        device->wake.wait_until(lock, wakeAt, [&] { return !device->isPlugged(); });
    }
    if (!device->isPlugged())
        return false;
    // Taken only after the plug check, so a failed read uses up no number.
    const int number = device->takeFrameNumber();
    frame = SyntheticDevice::makeFrame(size, number);
    device->recordDelivery(number);
    return true;
}

void SyntheticCamera::release()
{
    std::lock_guard<std::mutex> lock(mutex);
    opened = false;
}

SyntheticCameraFactory::SyntheticCameraFactory(std::shared_ptr<SyntheticDevice> device) : device(std::move(device)) {}

std::unique_ptr<Camera> SyntheticCameraFactory::create() const
{
    ++device->created;
    return std::make_unique<SyntheticCamera>(device);
}

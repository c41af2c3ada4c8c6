#include "pipeline/VideoRecorder.h"

#include <QFile>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

VideoRecorder::VideoRecorder(std::size_t maxQueuedBytes) : maxQueuedBytes(maxQueuedBytes) {}

VideoRecorder::~VideoRecorder()
{
    if (current)
        close();
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        quitting = true;
    }
    queueChanged.notify_all();
    if (encoder.joinable())
        encoder.join();
}

VideoRecorder::Encoding VideoRecorder::encodingFor(cv::Size frameSize)
{
    Encoding encoding;
    // I420 as GStreamer lays it out equals OpenCV's when the rows need no padding.
    encoding.planar = frameSize.width % 8 == 0 && frameSize.height % 2 == 0;
    // Sensor noise makes camera frames costly to encode at constant quality: beyond SVGA only
    // "ultrafast" on both cores keeps up with the camera (30 fps at 1.3 MP on two cores). The
    // quality stays the same; the files are larger.
    encoding.threads = 2;
    encoding.preset = frameSize.area() <= 800 * 600 ? "veryfast" : "ultrafast";
    return encoding;
}

namespace {
// How much of a recording a crash may cost, besides the frames still in the encoder.
constexpr int kFragment_ms = 250;
} // namespace

std::string VideoRecorder::gstreamerPipeline(const QString& fileName, cv::Size frameSize)
{
    std::string location;
    for (const char c : QFile::encodeName(fileName).toStdString()) {
        if (c == '"' || c == '\\')
            location += '\\';
        location += c;
    }
    const Encoding encoding = encodingFor(frameSize);
    std::string input = "appsrc ! videoconvert ! video/x-raw,format=I420 ! ";
    if (encoding.planar && frameSize.area() > 0) {
        // The frames arrive as one grey plane holding Y, U and V: relabel, do not convert.
        // OpenCV's conversion uses the BT.601 matrix; say so, or players of HD sizes assume BT.709.
        input = "appsrc ! capssetter caps=\"video/x-raw,format=I420,width=" + std::to_string(frameSize.width)
                + ",height=" + std::to_string(frameSize.height) + ",colorimetry=bt601\" ! ";
    }
    // In quality mode x264enc still caps the rate at `bitrate` (2 Mbit/s unless set), which would
    // smear any large or detailed picture: lift the cap so the quality alone decides.
    // A fragmented file is playable up to its last fragment when the program dies while
    // recording; a plain MP4 has no index until it is closed and plays nothing. Each fragment
    // goes to the file at once, not when filesink's buffer happens to fill.
    return input + "x264enc speed-preset=" + encoding.preset + " pass=qual quantizer=23 bitrate=2048000 threads="
           + std::to_string(encoding.threads) + " ! mp4mux fragment-duration=" + std::to_string(kFragment_ms)
           + " ! filesink buffer-mode=unbuffered location=\"" + location + "\"";
}

std::unique_ptr<cv::VideoWriter> VideoRecorder::createWriter(const QString& fileName, double fps, cv::Size frameSize,
                                                             std::string* backend, Encoding* used)
{
    if (fileName.isEmpty() || frameSize.width <= 0 || frameSize.height <= 0 || !(fps > 0))
        return nullptr;
    auto writer = std::make_unique<cv::VideoWriter>();
    Encoding encoding = encodingFor(frameSize);
    try {
        const cv::Size fed = encoding.planar ? cv::Size(frameSize.width, frameSize.height * 3 / 2) : frameSize;
        if (writer->open(gstreamerPipeline(fileName, frameSize), cv::CAP_GSTREAMER, 0, fps, fed, !encoding.planar)) {
            if (backend)
                *backend = std::string("GStreamer x264 ") + encoding.preset;
            if (used)
                *used = encoding;
            return writer;
        }
        encoding.planar = false;
        if (writer->open(QFile::encodeName(fileName).toStdString(), cv::CAP_FFMPEG,
                         cv::VideoWriter::fourcc('a', 'v', 'c', '1'), fps, frameSize, true)) {
            if (backend)
                *backend = "FFmpeg";
            if (used)
                *used = encoding;
            return writer;
        }
    } catch (const cv::Exception&) {
    }
    return nullptr;
}

void VideoRecorder::writeFrame(cv::VideoWriter& writer, const Encoding& encoding, const cv::Mat& frame,
                               cv::Mat& scratch)
{
    if (encoding.planar) {
        cv::cvtColor(frame, scratch, frame.channels() == 4 ? cv::COLOR_BGRA2YUV_I420 : cv::COLOR_BGR2YUV_I420);
        writer.write(scratch);
    } else if (frame.channels() == 4) {
        cv::cvtColor(frame, scratch, cv::COLOR_BGRA2BGR);
        writer.write(scratch);
    } else {
        writer.write(frame);
    }
}

bool VideoRecorder::open(const QString& fileName, double fps, cv::Size frameSize)
{
    if (current)
        close();
    Encoding encoding;
    std::unique_ptr<cv::VideoWriter> writer = createWriter(fileName, fps, frameSize, nullptr, &encoding);
    if (!writer)
        return false;
    current = std::move(writer);
    currentSize = frameSize;
    currentEncoding = encoding;
    if (!encoder.joinable())
        encoder = std::thread(&VideoRecorder::encodeLoop, this);
    return true;
}

bool VideoRecorder::isOpen() const
{
    return current != nullptr;
}

void VideoRecorder::append(const cv::Mat& frame)
{
    if (!current || frame.empty())
        return;
    Job job;
    job.writer = current;
    job.encoding = currentEncoding;
    job.size = currentSize;
    job.frame = frame.clone();
    enqueue(std::move(job));
}

void VideoRecorder::append(const QImage& picture)
{
    if (!current || picture.isNull() || picture.format() != QImage::Format_RGB32)
        return;
    Job job;
    job.writer = current;
    job.encoding = currentEncoding;
    job.size = currentSize;
    job.picture = picture;
    enqueue(std::move(job));
}

void VideoRecorder::close(std::function<void()> whenClosed)
{
    if (!current)
        return;
    Job job;
    job.writer = std::move(current);
    job.whenClosed = std::move(whenClosed);
    job.close = true;
    current.reset();
    enqueue(std::move(job));
}

namespace {
std::size_t bytesOf(const cv::Mat& frame, const QImage& picture)
{
    return frame.total() * frame.elemSize() + std::size_t(picture.sizeInBytes());
}
} // namespace

void VideoRecorder::enqueue(Job job)
{
    const std::size_t bytes = bytesOf(job.frame, job.picture);
    {
        std::unique_lock<std::mutex> lock(queueMutex);
        // Always room for one frame, however large.
        queueChanged.wait(lock,
                          [&] { return bytes == 0 || queuedBytes == 0 || queuedBytes + bytes <= maxQueuedBytes; });
        queuedBytes += bytes;
        jobs.push_back(std::move(job));
    }
    queueChanged.notify_all();
}

void VideoRecorder::encodeLoop()
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(queueMutex);
            queueChanged.wait(lock, [&] { return quitting || !jobs.empty(); });
            if (jobs.empty())
                return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        try {
            if (job.close) {
                job.writer->release(); // completes the file
            } else {
                cv::Mat frame = job.frame;
                if (!job.picture.isNull()) {
                    const QImage& p = job.picture;
                    frame = cv::Mat(p.height(), p.width(), CV_8UC4, const_cast<uchar*>(p.constBits()),
                                    size_t(p.bytesPerLine()));
                }
                if (frame.size() != job.size) {
                    // The camera changed its size during the recording.
                    cv::Mat scaled;
                    cv::resize(frame, scaled, job.size);
                    frame = scaled;
                }
                writeFrame(*job.writer, job.encoding, frame, scratch);
            }
        } catch (const cv::Exception&) {
        }
        const std::size_t bytes =
            job.picture.isNull() ? job.frame.total() * job.frame.elemSize() : std::size_t(job.picture.sizeInBytes());
        job.frame.release();
        job.picture = QImage(); // the buffer goes back to whoever lends it
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            queuedBytes -= bytes;
        }
        queueChanged.notify_all();
        if (job.close && job.whenClosed)
            job.whenClosed();
    }
}

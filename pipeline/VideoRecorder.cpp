#include "VideoRecorder.h"

#include <QFile>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

VideoRecorder::VideoRecorder(std::size_t maxQueuedBytes) : maxQueuedBytes(maxQueuedBytes)
{
}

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

std::string VideoRecorder::gstreamerPipeline(const QString& fileName)
{
    std::string location;
    for (const char c : QFile::encodeName(fileName).toStdString()) {
        if (c == '"' || c == '\\')
            location += '\\';
        location += c;
    }
    // One x264 thread: 30 fps at 1280x1024 fits in one core (about 20 ms per frame) and the
    // other core stays free for capture, processing and the GUI; more threads gain little
    // here, at any frame size.
    return "appsrc ! videoconvert ! video/x-raw,format=I420 ! "
           "x264enc speed-preset=veryfast pass=qual quantizer=23 threads=1 ! mp4mux ! "
           "filesink location=\"" + location + "\"";
}

std::unique_ptr<cv::VideoWriter> VideoRecorder::createWriter(const QString& fileName, double fps,
                                                             cv::Size frameSize, std::string* backend)
{
    if (fileName.isEmpty() || frameSize.width <= 0 || frameSize.height <= 0 || !(fps > 0))
        return nullptr;
    auto writer = std::make_unique<cv::VideoWriter>();
    try {
        if (writer->open(gstreamerPipeline(fileName), cv::CAP_GSTREAMER, 0, fps, frameSize, true)) {
            if (backend)
                *backend = "GStreamer x264";
            return writer;
        }
        if (writer->open(QFile::encodeName(fileName).toStdString(), cv::CAP_FFMPEG,
                         cv::VideoWriter::fourcc('a', 'v', 'c', '1'), fps, frameSize, true)) {
            if (backend)
                *backend = "FFmpeg";
            return writer;
        }
    } catch (const cv::Exception&) {
    }
    return nullptr;
}

bool VideoRecorder::open(const QString& fileName, double fps, cv::Size frameSize)
{
    if (current)
        close();
    std::unique_ptr<cv::VideoWriter> writer = createWriter(fileName, fps, frameSize);
    if (!writer)
        return false;
    current = std::move(writer);
    currentSize = frameSize;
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
        queueChanged.wait(lock, [&] { return bytes == 0 || queuedBytes == 0 || queuedBytes + bytes <= maxQueuedBytes; });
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
                if (!job.picture.isNull()) {
                    const QImage& p = job.picture;
                    const cv::Mat bgra(p.height(), p.width(), CV_8UC4, const_cast<uchar*>(p.constBits()),
                                       size_t(p.bytesPerLine()));
                    cv::cvtColor(bgra, job.frame, cv::COLOR_BGRA2BGR);
                }
                if (job.frame.size() == job.size) {
                    job.writer->write(job.frame);
                } else {
                    // The camera changed its size during the recording.
                    cv::Mat scaled;
                    cv::resize(job.frame, scaled, job.size);
                    job.writer->write(scaled);
                }
            }
        } catch (const cv::Exception&) {
        }
        const std::size_t bytes = job.picture.isNull() ? job.frame.total() * job.frame.elemSize()
                                                       : std::size_t(job.picture.sizeInBytes());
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

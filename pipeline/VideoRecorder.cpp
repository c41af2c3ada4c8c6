#include "pipeline/VideoRecorder.h"

#include "pipeline/Mp4Fragments.h"

#include <QFile>
#include <QFileInfo>

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <opencv2/imgproc.hpp>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

using Clock = VideoRecorder::Clock;

// How much of a recording a crash may cost, besides the frames still in the encoder.
constexpr int kFragment_ms = 250;
// How far below the live picture the encoder runs (nice steps).
constexpr int kEncoderNiceness = 5;
// A file's last frame lasts at least this long, however soon the recording stops.
constexpr std::int64_t kShortestFrame_ns = 1000000;
// The span of file time the recent frame rate is measured over.
constexpr std::int64_t kRateWindow_ns = 2000000000;
// How long finishing a file may take before the encoder is given up on.
constexpr GstClockTime kFinishTimeout = 60 * GST_SECOND;
// Frames waiting inside GStreamer ahead of the encoder; more wait in our own queue.
constexpr guint64 kFramesInGStreamer = 2;

std::int64_t nanoseconds(Clock::duration d)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
}

// Lowers the calling thread below the live picture; threads it starts inherit that.
void lowerThisThread()
{
    const auto tid = static_cast<id_t>(syscall(SYS_gettid));
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, tid);
    if (errno == 0)
        setpriority(PRIO_PROCESS, tid, std::min(19, now + kEncoderNiceness));
}

// GStreamer's own streaming threads come from a pool shared by every pipeline of the process
// (the player's too) and a lowered thread cannot be raised again: the recorder's pipeline gets
// threads of its own instead, lowered, which end with their task. x264's threads are started
// from there and inherit the priority.
struct LoweredTaskPool
{
    GstTaskPool parent;
};
struct LoweredTaskPoolClass
{
    GstTaskPoolClass parent_class;
};

G_DEFINE_TYPE(LoweredTaskPool, lowered_task_pool, GST_TYPE_TASK_POOL)

gpointer lowered_task_pool_push(GstTaskPool*, GstTaskPoolFunction function, gpointer data, GError**)
{
    return new std::thread([function, data] {
        lowerThisThread();
        function(data);
    });
}

void lowered_task_pool_join(GstTaskPool*, gpointer id)
{
    auto* thread = static_cast<std::thread*>(id);
    thread->join();
    delete thread;
}

void lowered_task_pool_class_init(LoweredTaskPoolClass* klass)
{
    GstTaskPoolClass* pool = GST_TASK_POOL_CLASS(klass);
    pool->push = lowered_task_pool_push;
    pool->join = lowered_task_pool_join;
}

void lowered_task_pool_init(LoweredTaskPool*) {}

GstBusSyncReply useLoweredThreads(GstBus*, GstMessage* message, gpointer pool)
{
    if (GST_MESSAGE_TYPE(message) != GST_MESSAGE_STREAM_STATUS)
        return GST_BUS_PASS;
    GstStreamStatusType type;
    GstElement* owner = nullptr;
    gst_message_parse_stream_status(message, &type, &owner);
    const GValue* task = gst_message_get_stream_status_object(message);
    if (type == GST_STREAM_STATUS_TYPE_CREATE && task && G_VALUE_HOLDS(task, GST_TYPE_TASK))
        gst_task_set_pool(GST_TASK(g_value_get_object(task)), static_cast<GstTaskPool*>(pool));
    return GST_BUS_DROP;
}

// "What went wrong. Details" from a GStreamer error message; the details' last line names the
// cause (for example the system's "No space left on device").
QString describe(GstMessage* message)
{
    GError* error = nullptr;
    gchar* debug = nullptr;
    gst_message_parse_error(message, &error, &debug);
    QString text = error ? QString::fromUtf8(error->message) : QStringLiteral("Unknown encoder error.");
    if (debug) {
        const QString details = QString::fromUtf8(debug).trimmed();
        const QString cause = details.mid(details.lastIndexOf(QLatin1Char('\n')) + 1).trimmed();
        if (!cause.isEmpty() && !cause.startsWith(QLatin1String("../")) && !text.contains(cause))
            text += QLatin1Char(' ') + cause;
    }
    if (error)
        g_error_free(error);
    g_free(debug);
    return text;
}

} // namespace

struct VideoRecorder::File
{
    ~File()
    {
        if (held)
            gst_buffer_unref(held);
        if (pipeline) {
            gst_element_set_state(pipeline, GST_STATE_NULL);
            gst_object_unref(source);
            gst_object_unref(bus);
            gst_object_unref(pipeline);
        }
    }

    QString name;
    cv::Size size; // of the frames
    cv::Size encoded; // even
    Clock::time_point start;
    EndHandler whenEnded;
    GstElement* pipeline = nullptr;
    GstElement* source = nullptr;
    GstBus* bus = nullptr;
    std::atomic<bool> failed{false}; // read by the caller side

    // Caller side.
    bool anyFrame = false;
    std::int64_t lastQueued_ns = -1;

    // Guarded by queueMutex.
    std::int64_t lastEncoded_ns = -1;
    int written = 0;
    int dropped = 0;
    std::deque<std::int64_t> recent; // times of the frames encoded over the last kRateWindow_ns

    // Encoder thread.
    GstBuffer* held = nullptr; // the newest frame, pushed once the next one gives its duration
    int pushed = 0;
    QString error;
    bool ended = false; // whenEnded has run
};

namespace {

// Stops the file's pipeline (which closes the file), keeps what it can and says how it ended.
void endFile(VideoRecorder::File& file)
{
    if (file.ended)
        return;
    file.ended = true;
    if (file.held)
        gst_buffer_unref(std::exchange(file.held, nullptr));
    gst_element_set_state(file.pipeline, GST_STATE_NULL);
    VideoRecorder::Outcome outcome;
    outcome.fileName = file.name;
    if (!file.failed) {
        outcome.complete = true;
        outcome.frames = file.pushed;
    } else {
        outcome.error = file.error;
        Mp4Layout layout;
        if (Mp4Fragments::cutToCompleteFragments(file.name, &layout)) {
            outcome.frames = int(layout.frames);
        } else {
            QFile::remove(file.name);
            outcome.removed = true;
        }
    }
    if (file.whenEnded)
        file.whenEnded(outcome);
}

void fail(VideoRecorder::File& file, const QString& why)
{
    file.error = why;
    file.failed = true;
    endFile(file);
}

// An error the pipeline reported since the last look, waiting up to `timeout` for one.
bool failedOnBus(VideoRecorder::File& file, GstClockTime timeout = 0)
{
    GstMessage* message = gst_bus_timed_pop_filtered(file.bus, timeout, GST_MESSAGE_ERROR);
    if (!message)
        return false;
    fail(file, describe(message));
    gst_message_unref(message);
    return true;
}

// Hands a frame to GStreamer (which takes it), once GStreamer has room for it.
void push(VideoRecorder::File& file, GstBuffer* buffer)
{
    auto* source = GST_APP_SRC(file.source);
    guint64 room = 0;
    g_object_get(file.source, "max-bytes", &room, nullptr);
    // Polled rather than blocked on: a blocked push would never return if the encoder failed,
    // and an encoder that takes nothing for this long has stopped without saying so.
    const auto givenUp = Clock::now() + std::chrono::nanoseconds(kFinishTimeout);
    while (gst_app_src_get_current_level_bytes(source) >= room) {
        if (failedOnBus(file, 5 * GST_MSECOND)) {
            gst_buffer_unref(buffer);
            return;
        }
        if (Clock::now() > givenUp) {
            gst_buffer_unref(buffer);
            fail(file, QStringLiteral("The encoder stopped taking frames."));
            return;
        }
    }
    if (failedOnBus(file)) {
        gst_buffer_unref(buffer);
        return;
    }
    if (gst_app_src_push_buffer(source, buffer) != GST_FLOW_OK) {
        fail(file, QStringLiteral("The encoder stopped taking frames."));
        return;
    }
    ++file.pushed;
}

} // namespace

std::size_t VideoRecorder::Job::bytes() const
{
    return frame.total() * frame.elemSize() + std::size_t(picture.sizeInBytes());
}

VideoRecorder::VideoRecorder(std::size_t maxQueuedBytes) : maxQueuedBytes(maxQueuedBytes) {}

VideoRecorder::~VideoRecorder()
{
    if (current)
        close(Clock::now());
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        quitting = true;
    }
    queueChanged.notify_all();
    if (encoder.joinable())
        encoder.join();
}

const char* VideoRecorder::presetFor(cv::Size frameSize)
{
    // Sensor noise makes camera frames costly to encode at constant quality: beyond SVGA only
    // "ultrafast" keeps up with the camera. The quality stays the same; the files are larger.
    return frameSize.area() <= 800 * 600 ? "veryfast" : "ultrafast";
}

cv::Size VideoRecorder::encodedSize(cv::Size frameSize)
{
    // MP4 takes no picture narrower or lower than 16.
    const auto side = [](int length) { return std::max(16, length + length % 2); };
    return cv::Size(side(frameSize.width), side(frameSize.height));
}

int VideoRecorder::frameToDrop(const std::vector<std::int64_t>& waiting, std::int64_t lastEncoded)
{
    // The newest stays; of the others, drop the one whose neighbours are closest in time.
    int best = -1;
    std::int64_t bestSpan = 0;
    for (int i = 0; i + 1 < int(waiting.size()); ++i) {
        const std::int64_t before = i > 0 ? waiting[size_t(i) - 1] : lastEncoded;
        if (before < 0)
            continue; // nothing encoded yet: the file's first picture stays
        const std::int64_t span = waiting[size_t(i) + 1] - before;
        if (best < 0 || span < bestSpan) {
            best = i;
            bestSpan = span;
        }
    }
    return best;
}

bool VideoRecorder::open(const QString& fileName, cv::Size frameSize, Clock::time_point start, EndHandler whenEnded,
                         QString* error)
{
    std::shared_ptr<File> file = prepare(fileName, frameSize, start, std::move(whenEnded), error);
    if (!file)
        return false;
    begin(std::move(file));
    return true;
}

void VideoRecorder::begin(std::shared_ptr<File> file)
{
    if (!file)
        return;
    if (current)
        close(file->start);
    current = std::move(file);
    if (!encoder.joinable())
        encoder = std::thread(&VideoRecorder::encodeLoop, this);
}

std::shared_ptr<VideoRecorder::File> VideoRecorder::prepare(const QString& fileName, cv::Size frameSize,
                                                            Clock::time_point start, EndHandler whenEnded,
                                                            QString* error)
{
    const auto refuse = [error](const QString& why) {
        if (error)
            *error = why;
        return nullptr;
    };
    if (fileName.isEmpty())
        return refuse(QStringLiteral("No file name."));
    if (frameSize.width < 1 || frameSize.height < 1)
        return refuse(QStringLiteral("No picture to record."));
    GError* initError = nullptr;
    if (!gst_init_check(nullptr, nullptr, &initError)) {
        const QString why = QString::fromUtf8(initError ? initError->message : "GStreamer cannot start.");
        g_clear_error(&initError);
        return refuse(why);
    }

    auto file = std::make_shared<File>();
    file->name = fileName;
    file->size = frameSize;
    file->encoded = encodedSize(frameSize);
    file->start = start;
    file->whenEnded = std::move(whenEnded);

    // In quality mode x264enc still caps the rate at `bitrate` unless it is lifted. Without
    // B-frames every frame is shown when it is decoded: the fragments need no edit list to
    // start at 0.
    const std::string description = std::string("appsrc name=source ! x264enc speed-preset=") + presetFor(frameSize)
                                    + " pass=qual quantizer=23 bitrate=2048000 threads="
                                    + std::to_string(kEncoderThreads) + " bframes=0 ! mp4mux fragment-duration="
                                    + std::to_string(kFragment_ms) + " ! filesink name=sink buffer-mode=unbuffered";
    GError* parseError = nullptr;
    GstElement* pipeline = gst_parse_launch(description.c_str(), &parseError);
    if (!pipeline || parseError) {
        const QString why = QStringLiteral("The H.264 encoder cannot be set up (GStreamer's x264enc and mp4mux, "
                                           "packages gstreamer1.0-plugins-ugly and -good): %1")
                                .arg(QString::fromUtf8(parseError ? parseError->message : "unknown error"));
        g_clear_error(&parseError);
        if (pipeline)
            gst_object_unref(pipeline);
        return refuse(why);
    }
    file->pipeline = pipeline;
    file->source = gst_bin_get_by_name(GST_BIN(pipeline), "source");
    file->bus = gst_element_get_bus(pipeline);
    gst_bus_set_sync_handler(file->bus, useLoweredThreads,
                             gst_object_ref_sink(g_object_new(lowered_task_pool_get_type(), nullptr)),
                             gst_object_unref);
    // A file of that name that was there before is not ours to remove if this fails.
    const bool existed = QFileInfo::exists(fileName);
    // The name goes in as a property, never into the pipeline's text.
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
    g_object_set(sink, "location", QFile::encodeName(fileName).constData(), nullptr);
    gst_object_unref(sink);

    GstVideoInfo info;
    gst_video_info_set_format(&info, GST_VIDEO_FORMAT_I420, guint(file->encoded.width), guint(file->encoded.height));
    // Variable rate: each frame's time says when it was taken.
    info.fps_n = 0;
    info.fps_d = 1;
    // OpenCV's conversion uses the BT.601 matrix; say so, or players of HD sizes assume BT.709.
    gst_video_colorimetry_from_string(&info.colorimetry, GST_VIDEO_COLORIMETRY_BT601);
    GstCaps* caps = gst_video_info_to_caps(&info);
    g_object_set(file->source, "caps", caps, "format", GST_FORMAT_TIME, "is-live", FALSE, "block", FALSE, "max-bytes",
                 guint64(info.size) * kFramesInGStreamer, nullptr);
    gst_caps_unref(caps);

    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        GstMessage* message = gst_bus_pop_filtered(file->bus, GST_MESSAGE_ERROR);
        const QString why = message ? describe(message) : QStringLiteral("The file cannot be written.");
        if (message)
            gst_message_unref(message);
        file.reset(); // stops the pipeline before the file goes
        if (!existed)
            QFile::remove(fileName);
        return refuse(why);
    }
    return file;
}

bool VideoRecorder::isOpen() const
{
    return current && !current->failed;
}

bool VideoRecorder::hasFrames() const
{
    return current && current->anyFrame;
}

void VideoRecorder::append(const cv::Mat& frame, Clock::time_point captured)
{
    if (!isOpen() || frame.empty() || frame.depth() != CV_8U || (frame.channels() != 3 && frame.channels() != 4))
        return;
    Job job;
    job.file = current;
    job.frame = frame.clone();
    job.time_ns = nanoseconds(captured - current->start);
    enqueue(std::move(job));
}

void VideoRecorder::append(const QImage& picture, Clock::time_point captured)
{
    if (!isOpen() || picture.isNull() || picture.format() != QImage::Format_RGB32)
        return;
    Job job;
    job.file = current;
    job.picture = picture;
    job.time_ns = nanoseconds(captured - current->start);
    enqueue(std::move(job));
}

void VideoRecorder::close(Clock::time_point end)
{
    if (!current)
        return;
    Job job;
    job.file = std::move(current);
    job.time_ns = std::max<std::int64_t>(0, nanoseconds(end - job.file->start));
    job.close = true;
    current.reset();
    enqueue(std::move(job));
}

VideoRecorder::Progress VideoRecorder::progress() const
{
    Progress progress;
    if (!current)
        return progress;
    std::lock_guard<std::mutex> lock(queueMutex);
    progress.written = current->written;
    progress.dropped = current->dropped;
    const auto& recent = current->recent;
    if (recent.size() >= 2 && recent.back() > recent.front())
        progress.fps = double(recent.size() - 1) * 1e9 / double(recent.back() - recent.front());
    return progress;
}

void VideoRecorder::enqueue(Job job)
{
    File& file = *job.file;
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        if (!job.close) {
            if (!file.anyFrame) {
                job.time_ns = 0; // the first picture is shown from the start
            } else if (job.time_ns <= file.lastQueued_ns) {
                // Not newer than the frame before: the newer picture takes that one's place
                // while it waits.
                for (auto it = jobs.rbegin(); it != jobs.rend(); ++it) {
                    if (it->file.get() != &file || it->close)
                        continue;
                    if (it->time_ns == file.lastQueued_ns) {
                        queuedBytes -= it->bytes();
                        job.time_ns = it->time_ns;
                        *it = std::move(job);
                        queuedBytes += it->bytes();
                        queueChanged.notify_all();
                        return;
                    }
                    break;
                }
                ++file.dropped;
                return;
            }
            file.anyFrame = true;
            file.lastQueued_ns = job.time_ns;
            makeRoom(job.file, job.bytes());
        }
        queuedBytes += job.bytes();
        jobs.push_back(std::move(job));
    }
    queueChanged.notify_all();
}

void VideoRecorder::makeRoom(const std::shared_ptr<File>& file, std::size_t bytes)
{
    while (queuedBytes > 0 && queuedBytes + bytes > maxQueuedBytes) {
        std::vector<std::int64_t> waiting;
        std::vector<std::size_t> where;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            if (jobs[i].file == file && !jobs[i].close) {
                waiting.push_back(jobs[i].time_ns);
                where.push_back(i);
            }
        }
        // The new frame is the newest: any waiting one may go.
        waiting.push_back(file->lastQueued_ns);
        const int drop = frameToDrop(waiting, file->lastEncoded_ns);
        if (drop < 0 || std::size_t(drop) >= where.size())
            return; // only other files' frames wait: they are not ours to drop
        queuedBytes -= jobs[where[size_t(drop)]].bytes();
        jobs.erase(jobs.begin() + std::ptrdiff_t(where[size_t(drop)]));
        ++file->dropped;
    }
}

void VideoRecorder::encodeLoop()
{
    lowerThisThread();
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(queueMutex);
            queueChanged.wait(lock, [&] { return quitting || !jobs.empty(); });
            if (jobs.empty())
                return;
            job = std::move(jobs.front());
            jobs.pop_front();
            queuedBytes -= job.bytes();
            if (!job.close) {
                File& file = *job.file;
                file.lastEncoded_ns = job.time_ns;
                if (!file.failed) {
                    ++file.written;
                    file.recent.push_back(job.time_ns);
                    while (file.recent.size() > 2 && file.recent.back() - file.recent.front() > kRateWindow_ns)
                        file.recent.pop_front();
                }
            }
        }
        queueChanged.notify_all();
        if (job.close)
            finish(*job.file, job.time_ns);
        else
            encodeFrame(job);
    }
}

namespace {

// Copies an I420 picture laid out as OpenCV makes it (planes one after the other, no padding)
// into a video frame laid out as GStreamer wants it.
void copyPlanes(const cv::Mat& i420, GstVideoFrame& frame)
{
    const int width = GST_VIDEO_FRAME_WIDTH(&frame);
    const int height = GST_VIDEO_FRAME_HEIGHT(&frame);
    const uchar* from = i420.data;
    for (int plane = 0; plane < 3; ++plane) {
        const int rowBytes = plane == 0 ? width : width / 2;
        const int rows = plane == 0 ? height : height / 2;
        auto* to = static_cast<guint8*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, plane));
        const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&frame, plane);
        for (int y = 0; y < rows; ++y) {
            std::memcpy(to + std::ptrdiff_t(y) * stride, from, size_t(rowBytes));
            from += rowBytes;
        }
    }
}

} // namespace

void VideoRecorder::encodeFrame(Job& job)
{
    File& file = *job.file;
    if (file.failed)
        return;
    cv::Mat frame = job.frame;
    if (!job.picture.isNull()) {
        const QImage& p = job.picture;
        frame = cv::Mat(p.height(), p.width(), CV_8UC4, const_cast<uchar*>(p.constBits()), size_t(p.bytesPerLine()));
    }
    try {
        if (frame.size() != file.size) {
            // The camera changed its size during the recording.
            cv::Mat scaled;
            cv::resize(frame, scaled, file.size);
            frame = scaled;
        }
        if (file.encoded != file.size) {
            cv::Mat padded;
            cv::copyMakeBorder(frame, padded, 0, file.encoded.height - file.size.height, 0,
                               file.encoded.width - file.size.width, cv::BORDER_REPLICATE);
            frame = padded;
        }
        GstVideoInfo info;
        gst_video_info_set_format(&info, GST_VIDEO_FORMAT_I420, guint(file.encoded.width), guint(file.encoded.height));
        GstBuffer* buffer = gst_buffer_new_allocate(nullptr, info.size, nullptr);
        GstVideoFrame mapped;
        if (!buffer || !gst_video_frame_map(&mapped, &info, buffer, GST_MAP_WRITE)) {
            if (buffer)
                gst_buffer_unref(buffer);
            fail(file, QStringLiteral("Out of memory for the video."));
            return;
        }
        const int code = frame.channels() == 4 ? cv::COLOR_BGRA2YUV_I420 : cv::COLOR_BGR2YUV_I420;
        const int width = file.encoded.width;
        const int height = file.encoded.height;
        const auto* base = static_cast<guint8*>(GST_VIDEO_FRAME_PLANE_DATA(&mapped, 0));
        const bool sameLayout = GST_VIDEO_FRAME_PLANE_STRIDE(&mapped, 0) == width
                                && GST_VIDEO_FRAME_PLANE_STRIDE(&mapped, 1) == width / 2
                                && GST_VIDEO_FRAME_PLANE_STRIDE(&mapped, 2) == width / 2
                                && GST_VIDEO_FRAME_PLANE_DATA(&mapped, 1) == base + width * height
                                && GST_VIDEO_FRAME_PLANE_DATA(&mapped, 2) == base + width * height * 5 / 4;
        if (sameLayout) {
            // GStreamer lays I420 out as OpenCV does: convert straight into the buffer.
            cv::Mat target(height * 3 / 2, width, CV_8UC1, const_cast<guint8*>(base));
            cv::cvtColor(frame, target, code);
        } else {
            cv::cvtColor(frame, scratch, code);
            copyPlanes(scratch, mapped);
        }
        gst_video_frame_unmap(&mapped);
        job.frame.release();
        job.picture = QImage(); // the buffer goes back to whoever lends it
        GST_BUFFER_PTS(buffer) = GstClockTime(job.time_ns);
        GST_BUFFER_DURATION(buffer) = GST_CLOCK_TIME_NONE;
        if (file.held) {
            GST_BUFFER_DURATION(file.held) = GstClockTime(job.time_ns) - GST_BUFFER_PTS(file.held);
            push(file, std::exchange(file.held, nullptr));
        }
        file.held = buffer;
    } catch (const cv::Exception& e) {
        fail(file, QStringLiteral("A frame could not be prepared for the video: %1").arg(QString::fromUtf8(e.what())));
    }
}

void VideoRecorder::finish(File& file, std::int64_t end_ns)
{
    if (file.ended)
        return;
    if (file.held) {
        const auto pts = std::int64_t(GST_BUFFER_PTS(file.held));
        GST_BUFFER_DURATION(file.held) = GstClockTime(std::max(end_ns - pts, kShortestFrame_ns));
        push(file, std::exchange(file.held, nullptr));
    }
    if (file.failed)
        return; // push() ended it
    if (file.pushed == 0) {
        fail(file, QStringLiteral("No picture arrived during the recording."));
        return;
    }
    gst_app_src_end_of_stream(GST_APP_SRC(file.source));
    GstMessage* message =
        gst_bus_timed_pop_filtered(file.bus, kFinishTimeout, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    if (!message) {
        fail(file, QStringLiteral("The encoder did not finish the file."));
        return;
    }
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
        fail(file, describe(message));
    else if (Mp4Fragments::readLayout(file.name).frames == 0)
        fail(file, QStringLiteral("The encoder wrote no picture into the file."));
    else
        endFile(file);
    gst_message_unref(message);
}

/*
 * Runs the loop that takes frames from the ImageBuffer, applies the region and image operations,
 * and hands the pictures to the display and the recorder. Flags, settings and region commands
 * change under settingsMutex, and processFrame holds it while it works, so one frame sees one
 * consistent set. Stopping a recording only marks its end time; the frame loop closes the file
 * once a later frame arrives. The newest picture waits under latestMutex until takeLatestFrame
 * collects it. The loop's end is requested under stopMutex, while runMutex is held for the whole
 * of run.
 */
#include "pipeline/ProcessingThread.h"

#include "pipeline/FrameConversion.h"
#include "pipeline/ImageBuffer.h"
#include "pipeline/VideoRecorder.h"

#include <QDateTime>
#include <QDebug>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <utility>

ProcessingThread::ProcessingThread(ImageBuffer* buffer, int width, int height)
    : imageBuffer(buffer), frameWidth(width), frameHeight(height), fullFrameRegion(0, 0, width, height),
      currentRegion(fullFrameRegion), videoWriter(std::make_unique<VideoRecorder>())
{
    if (width > 0 && height > 0)
        workImage.create(height, width, CV_8UC3);
}

ProcessingThread::~ProcessingThread()
{
    {
        // run holds runMutex until it returns, so this waits for the loop to end. The stop must
        // have been requested before, and a loop blocked in getFrame needs a frame or the
        // producer's finish mark to notice it.
        std::lock_guard<std::mutex> finished(runMutex);
    }
    if (spareFrames.joinable())
        spareFrames.join();
    // Completes the files first: a pending close still reports through this object.
    videoWriter.reset();
}

void ProcessingThread::run()
{
    std::lock_guard<std::mutex> running(runMutex);
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(stopMutex);
            // The request is used up here, so the thread can be started again. One made before run
            // begins ends that run at once.
            if (stopped) {
                stopped = false;
                break;
            }
        }
        if (loopTimer.isValid()) {
            // Measures a whole pass, the wait for a frame and the sleep included. The very first
            // pass has no predecessor and counts as 0, which updateFPS ignores.
            processingTime = static_cast<int>(loopTimer.restart());
        } else {
            processingTime = 0;
            loopTimer.start();
        }
        Clock::time_point captured;
        const cv::Mat taken = imageBuffer->getFrame(&captured);
        if (taken.empty()) {
            if (imageBuffer->isProducerFinished()) {
                // The camera is gone: no frame will come.
                closeRecording();
                emit cameraLost();
                // A finished, empty buffer returns at once, so without this wait the loop would
                // spin and emit cameraLost again and again.
                waitForStopRequest();
            } else {
                qDebug() << "ERROR: Processing thread received a NULL image.";
            }
            continue;
        }
        updateFPS(processingTime);
        processFrame(taken, captured);
        // Holds the loop to roughly 60 passes a second even when frames are queued.
        msleep(16);
    }
    qDebug() << "Stopping processing thread...";
}

// Setting the flag under the mutex keeps waitForStopRequest from missing it between its test and
// its sleep. A thread blocked in getFrame is not woken by this.
void ProcessingThread::stopProcessingThread()
{
    {
        std::lock_guard<std::mutex> lock(stopMutex);
        stopped = true;
    }
    stopRequested.notify_all();
}

// Leaves the flag set: the top of run's loop must still see it to end.
void ProcessingThread::waitForStopRequest()
{
    std::unique_lock<std::mutex> lock(stopMutex);
    stopRequested.wait(lock, [this] { return stopped; });
}

void ProcessingThread::processFrame(const cv::Mat& input, Clock::time_point captured)
{
    cv::Mat source = input;
    if (source.depth() != CV_8U)
        return;
    // The channel count changes, so cvtColor gives source a buffer of its own and input keeps its
    // pixels.
    if (source.channels() == 1)
        cv::cvtColor(input, source, cv::COLOR_GRAY2BGR);
    else if (source.channels() == 4)
        cv::cvtColor(input, source, cv::COLOR_BGRA2BGR);
    else if (source.channels() != 3)
        return;

    QImage frame;
    QImage scaled;
    {
        std::lock_guard<std::mutex> lock(settingsMutex);
        if (source.cols != frameWidth || source.rows != frameHeight) {
            frameWidth = source.cols;
            frameHeight = source.rows;
            workImage = cv::Mat(frameHeight, frameWidth, CV_8UC3);
            fullFrameRegion = cv::Rect(0, 0, frameWidth, frameHeight);
            // A region chosen for the old size might reach outside the new frame, so it goes back
            // to the whole picture.
            currentRegion = fullFrameRegion;
        }
        const bool operations = smoothOn || dilateOn || erodeOn || flipOn;
        // With no operation and no region in play, the source is shown directly and the copy into
        // workImage is saved.
        const bool wholeFrame = currentRegion == fullFrameRegion && !setROIFlag && !resetROIFlag;
        const cv::Mat* shown = &source;
        if (operations || !wholeFrame) {
            if (workImage.size() != source.size())
                workImage.create(source.size(), CV_8UC3);
            // Only the current region is refreshed; the rest of workImage keeps the fill painted
            // when the region was set.
            source(currentRegion).copyTo(workImage(currentRegion));
            // When both flags are set, the reset is done on this frame and the set on the next.
            if (resetROIFlag) {
                currentRegion = fullFrameRegion;
                qDebug() << "ROI successfully RESET.";
                resetROIFlag = false;
            } else if (setROIFlag) {
                setROIFlag = false;
                // A box reaching past the frame is cut to it; one wholly outside is ignored.
                const cv::Rect box = selectionBox & fullFrameRegion;
                if (!box.empty()) {
                    // Blanks the old region to dark blue, so this one frame shows no live picture
                    // there. From the next frame on, only the new box is filled again.
                    workImage(currentRegion).setTo(cv::Scalar(127, 0, 0));
                    currentRegion = box;
                    qDebug() << "ROI successfully SET.";
                }
            } else {
                // A header onto workImage's own pixels: whatever is written to region appears in
                // the shown picture.
                cv::Mat region = workImage(currentRegion);
                applyOperations(region);
                stampDateTime(region);
            }
            shown = &workImage;
        }

        frame = screenFrames.take(shown->cols, shown->rows);
        // Wraps the QImage's memory. Size and type must match what cvtColor produces, or it would
        // allocate elsewhere and the frame would stay unwritten.
        cv::Mat screen(frame.height(), frame.width(), CV_8UC4, frame.bits(), size_t(frame.bytesPerLine()));
        cv::cvtColor(*shown, screen, cv::COLOR_BGR2BGRA);
        if (shown == &source)
            stampDateTime(screen);
        const QSize fitted = fittedSize(frame.size(), QSize(screenWidth, screenHeight));
        if (fitted.isValid() && fitted != frame.size()) {
            scaled = scaledFrames.take(fitted.width(), fitted.height());
            cv::Mat target(scaled.height(), scaled.width(), CV_8UC4, scaled.bits(), size_t(scaled.bytesPerLine()));
            cv::resize(screen, target, target.size(), 0, 0, cv::INTER_LINEAR);
        }

        // Frames arrive here later than they were taken, so the capture time decides. With a stop
        // at 10.00 s, a frame taken at 9.97 s is appended, and one taken at 10.01 s closes the
        // file with 10.00 s as its end.
        if (videoWriter->isOpen()) {
            if (recording) {
                videoWriter->append(frame, captured);
            } else if (captured < recordingEnd) {
                // Taken before the stop and still on its way: it belongs to the recording.
                videoWriter->append(frame, captured);
            } else {
                // The first frame taken after the stop ends the file; it belongs to it only
                // when the file would otherwise hold none.
                if (!videoWriter->hasFrames())
                    videoWriter->append(frame, captured);
                closeVideoWriter(recordingEnd);
            }
        }
        recordingFps = videoWriter->isOpen() ? videoWriter->progress().fps : 0.0;
    }
    // Emitted after settingsMutex is released, so a directly connected slot can call the update
    // methods without a deadlock.
    emit newFrame(frame);
    bool announce = false;
    {
        std::lock_guard<std::mutex> lock(latestMutex);
        latest = frame;
        latestShown = scaled;
        // One frameReady stands until the picture is collected. If three frames pass before that,
        // the receiver gets one signal and finds the third picture.
        announce = !announced;
        announced = true;
    }
    if (announce)
        emit frameReady();
}

// Clearing the mark under the same lock lets the next frame announce itself again. A second call
// before that frame returns a null image, and shown becomes null when no scaled copy was made.
QImage ProcessingThread::takeLatestFrame(QImage* shown)
{
    std::lock_guard<std::mutex> lock(latestMutex);
    announced = false;
    QImage scaled = std::exchange(latestShown, QImage());
    if (shown)
        *shown = std::move(scaled);
    return std::exchange(latest, QImage());
}

void ProcessingThread::setScreenSize(QSize size)
{
    // A zero side makes fittedSize return an invalid size, which turns scaling off.
    screenWidth = std::max(0, size.width());
    screenHeight = std::max(0, size.height());
}

QSize ProcessingThread::fittedSize(QSize frameSize, QSize screenSize)
{
    if (frameSize.isEmpty() || screenSize.isEmpty())
        return QSize();
    const QSize fitted = frameSize.scaled(screenSize, Qt::KeepAspectRatio);
    // Only ever shrinks: 1600x1200 on an 800x800 screen gives 800x600, while 640x480 would grow to
    // 800x600 and so keeps its size. A very thin picture whose scaled side rounds to 0 is kept as
    // well.
    if (fitted.width() >= frameSize.width() || fitted.height() >= frameSize.height() || fitted.isEmpty())
        return frameSize;
    return fitted;
}

void ProcessingThread::stampDateTime(cv::Mat& picture) const
{
    if (!dateTimeOn)
        return;
    const QByteArray text = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1();
    // The point is the left end of the text's baseline, 20 pixels below the top of the given
    // picture or region. The colour is red in BGR order; its fourth value makes the text opaque in
    // a BGRA picture.
    cv::putText(picture, text.toStdString(), cv::Point(0, 20), cv::FONT_HERSHEY_SIMPLEX, 0.5,
                cv::Scalar(0, 0, 255, 255), 1, cv::LINE_8);
}

// Call with settingsMutex held.
void ProcessingThread::closeVideoWriter(Clock::time_point end)
{
    videoWriter->close(end);
    recordingFps = 0.0;
}

// With the camera gone, no later frame would come to close the file in processFrame, so it is
// closed here.
void ProcessingThread::closeRecording()
{
    std::lock_guard<std::mutex> lock(settingsMutex);
    recording = false;
    if (videoWriter->isOpen())
        closeVideoWriter(Clock::now());
}

void ProcessingThread::applyOperations(cv::Mat& region)
{
    // A refused step also skips those after it: an even median size leaves out dilate, erode and
    // flip too.
    try {
        if (smoothOn) {
            const int width = settings.smoothSize1;
            // A height of 0 means a square window: the default sizes 3 and 0 give 3x3.
            const int height = settings.smoothSize2 > 0 ? settings.smoothSize2 : width;
            cv::Mat smoothed;
            switch (settings.smoothType) {
            case 0:
                // The plain sum is clipped at 255: a 3x3 window of pixels at 30 sums to 270 and is
                // stored as 255.
                cv::boxFilter(region, smoothed, -1, cv::Size(width, height), cv::Point(-1, -1), false,
                              cv::BORDER_REPLICATE);
                break;
            case 1:
                cv::boxFilter(region, smoothed, -1, cv::Size(width, height), cv::Point(-1, -1), true,
                              cv::BORDER_REPLICATE);
                break;
            case 2:
                cv::GaussianBlur(region, smoothed, cv::Size(width, height), settings.smoothSigma1,
                                 settings.smoothSigma2, cv::BORDER_REPLICATE);
                break;
            case 3:
                cv::medianBlur(region, smoothed, width);
                break;
            case 4:
                cv::bilateralFilter(region, smoothed, width, settings.smoothSigma1, settings.smoothSigma2,
                                    cv::BORDER_REPLICATE);
                break;
            default:
                break;
            }
            // An unknown smoothType leaves smoothed empty and the region unchanged.
            if (!smoothed.empty())
                smoothed.copyTo(region);
        }
        // With both on, dilating before eroding closes small dark spots; the reverse order would
        // remove small bright ones.
        if (dilateOn)
            cv::dilate(region, region, cv::Mat(), cv::Point(-1, -1), settings.dilateIterations);
        if (erodeOn)
            cv::erode(region, region, cv::Mat(), cv::Point(-1, -1), settings.erodeIterations);
        if (flipOn) {
            cv::Mat flipped;
            cv::flip(region, flipped, settings.flipMode);
            flipped.copyTo(region);
        }
    } catch (const cv::Exception&) {
        // Settings OpenCV refuses (an even median aperture, say) leave the frame as it is.
    }
}

void ProcessingThread::updateFPS(int timeElapsed)
{
    if (timeElapsed > 0) {
        // Whole-number division: 30 ms gives 33, and anything above 1000 ms gives 0.
        fpsSamples.append(1000 / timeElapsed);
        ++sampleCount;
    }
    if (fpsSamples.size() > 16)
        fpsSamples.removeFirst();
    // The average covers separate blocks of 16 samples, not a sliding window, so avgFPS changes
    // once per 16 timed passes.
    if (fpsSamples.size() == 16 && sampleCount == 16) {
        while (!fpsSamples.isEmpty())
            fpsSum += fpsSamples.takeFirst();
        avgFPS = fpsSum / 16;
        fpsSum = 0;
        sampleCount = 0;
    }
}

int ProcessingThread::getAvgFPS() const
{
    return avgFPS;
}

void ProcessingThread::updateProcessingFlags(ProcessingFlags flags)
{
    std::lock_guard<std::mutex> lock(settingsMutex);
    smoothOn = flags.smoothOn;
    dilateOn = flags.dilateOn;
    erodeOn = flags.erodeOn;
    flipOn = flags.flipOn;
    dateTimeOn = flags.dateTimeOn;
}

void ProcessingThread::updateProcessingSettings(ProcessingSettings newSettings)
{
    std::lock_guard<std::mutex> lock(settingsMutex);
    settings = newSettings;
}

void ProcessingThread::updateTaskData(TaskData taskData)
{
    std::lock_guard<std::mutex> lock(settingsMutex);
    // Both flags are replaced, so a command no frame has acted on yet is overwritten by the next
    // one.
    setROIFlag = taskData.setROIFlag;
    resetROIFlag = taskData.resetROIFlag;
    const QRect& box = taskData.selectionBox;
    // QRect's right and bottom edges are inclusive: left 10 and right 109 make a width of 100.
    selectionBox = cv::Rect(box.left(), box.top(), box.right() - box.left() + 1, box.bottom() - box.top() + 1);
}

qint64 ProcessingThread::ticks(Clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

ProcessingThread::Clock::time_point ProcessingThread::timeOf(qint64 ticks)
{
    const Clock::time_point now = Clock::now();
    const Clock::time_point time{std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(ticks))};
    // Zero, a negative number or a time still ahead means now.
    return ticks <= 0 || time > now ? now : time;
}

void ProcessingThread::startAvi(QString fname, qint64 at)
{
    startVideoCapture(fname, timeOf(at));
}

void ProcessingThread::stopAvi(qint64 at)
{
    const Clock::time_point end = timeOf(at);
    std::lock_guard<std::mutex> lock(settingsMutex);
    // A repeated stop must not move the end already set. The file stays open for frames still in
    // the queue.
    if (recording)
        recordingEnd = end;
    recording = false;
}

namespace {
// Spare screen frames made ready when a recording starts, at most.
constexpr std::size_t kMaxSpareFrames = 6;
} // namespace

void ProcessingThread::startVideoCapture(const QString& fileName, Clock::time_point start)
{
    // Captures this, so the recorder must not outlive the object. An error is reported before its
    // final status, which tells a removed file from one left incomplete.
    const auto ended = [this](const VideoRecorder::Outcome& outcome) {
        if (outcome.complete) {
            emit captureStatus(outcome.fileName, CaptureClosed);
            return;
        }
        qDebug().noquote() << "ERROR: Video recording failed:" << outcome.fileName << outcome.error;
        emit captureError(outcome.fileName, outcome.error);
        emit captureStatus(outcome.fileName, outcome.removed ? CaptureFailed : CaptureIncomplete);
    };
    cv::Size size;
    {
        std::lock_guard<std::mutex> lock(settingsMutex);
        size = cv::Size(frameWidth, frameHeight);
    }
    // The queue holds screen frames the loop would otherwise use again; new ones are made ready
    // beside it, so the live picture does not wait for fresh memory while the recording starts.
    if (!size.empty()) {
        const std::size_t frameBytes = std::size_t(size.area()) * 4;
        // The added 1 provides a spare even when one frame exceeds the limit. Were the limit
        // 4,000,000 bytes, 640x480 frames of 1,228,800 bytes would give 3 + 1 = 4.
        const int held = int(std::min<std::size_t>(videoWriter->queueLimit() / frameBytes + 1, kMaxSpareFrames));
        // Assigning to a thread that is still joinable would terminate the program.
        if (spareFrames.joinable())
            spareFrames.join(); // the last start's: long done unless starts come in a burst
        spareFrames = std::thread(screenFrames.spareMaker(held));
    }
    // Set up without the lock: the live picture goes on meanwhile.
    QString error;
    std::shared_ptr<VideoRecorder::File> file = VideoRecorder::prepare(fileName, size, start, ended, &error);
    const bool opened = file != nullptr;
    {
        std::lock_guard<std::mutex> lock(settingsMutex);
        // A file still open, stopped or not, is finished and reported now, or the library
        // would never hear of it.
        if (videoWriter->isOpen())
            closeVideoWriter(recording ? start : recordingEnd);
        if (opened) {
            videoWriter->begin(std::move(file));
            recordingFileName = fileName;
        }
        // A failed start also ends the recording that ran before, since its file was closed above.
        recording = opened;
    }
    if (opened) {
        emit captureStatus(fileName, CaptureStarted);
    } else {
        qDebug().noquote() << "ERROR: Video file could not be created:" << fileName << error;
        emit captureError(fileName, error);
        emit captureStatus(fileName, CaptureFailed);
    }
}

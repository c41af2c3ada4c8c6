/*
 * Reads a recorded video back in two independent ways, for tests to compare with what was fed in.
 * inspectVideo decodes each picture through OpenCV and recovers the synthetic frame numbers, while
 * probeVideo asks the ffprobe tool for size, duration and packet times without decoding the
 * pictures itself.
 */
#include "VideoFacts.h"

#include "SyntheticCamera.h"
#include "platform/CaptureModes.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

#include <opencv2/videoio.hpp>

VideoFacts inspectVideo(const QString& path)
{
    VideoFacts facts;
    cv::VideoCapture video(QFile::encodeName(path).toStdString(), cv::CAP_FFMPEG);
    facts.opened = video.isOpened();
    if (!facts.opened)
        return facts;
    facts.codec = fourccText(static_cast<quint32>(video.get(cv::CAP_PROP_FOURCC)));
    facts.size = QSize(int(video.get(cv::CAP_PROP_FRAME_WIDTH)), int(video.get(cv::CAP_PROP_FRAME_HEIGHT)));
    facts.fps = video.get(cv::CAP_PROP_FPS);
    cv::Mat picture;
    // One entry per decoded picture, in the order read, so lost or repeated frames show up as gaps
    // or duplicates in the numbers.
    while (video.read(picture))
        facts.numbers.append(SyntheticDevice::frameNumber(picture));
    return facts;
}

ProbedVideo probeVideo(const QString& path)
{
    ProbedVideo probed;
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffprobe.isEmpty())
        return probed;
    QProcess probe;
    probe.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                          QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                          QStringLiteral("format=duration:stream=width,height:packet=pts_time"), QStringLiteral("-of"),
                          QStringLiteral("json"), path});
    // Also false when the process could not be started, not just after 60 seconds.
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return probed;
    const QJsonObject facts = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    const QJsonObject stream = facts.value(QStringLiteral("streams")).toArray().first().toObject();
    probed.size = QSize(stream.value(QStringLiteral("width")).toInt(), stream.value(QStringLiteral("height")).toInt());
    // ffprobe writes times as JSON strings but width and height as numbers, hence the detour
    // through toString().
    probed.duration =
        facts.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
    for (const QJsonValue& packet : facts.value(QStringLiteral("packets")).toArray())
        probed.frameTimes.append(packet.toObject().value(QStringLiteral("pts_time")).toString().toDouble());
    // Packets come in decoding order, which differs from display order when the codec uses
    // B-frames: 0, 0.12, 0.04 becomes 0, 0.04, 0.12.
    std::sort(probed.frameTimes.begin(), probed.frameTimes.end());
    // Set only here, so every early return above leaves it untouched.
    probed.ok = true;
    return probed;
}

#pragma once

#include <QSize>
#include <QString>
#include <QVector>

// What an independent decoder (OpenCV's FFmpeg reader) finds in a video file.
struct VideoFacts
{
    bool opened = false;
    QString codec; // FOURCC text, "avc1" or "h264" for H.264
    QSize size;
    double fps = 0;
    QVector<int> numbers; // synthetic frame numbers, one per decoded frame
};

VideoFacts inspectVideo(const QString& path);

// What ffprobe finds in a video file: its duration and its frames' presentation times, in
// seconds, in order. ok is false when ffprobe is missing or cannot read the file.
struct ProbedVideo
{
    bool ok = false;
    QSize size;
    double duration = 0;
    QVector<double> frameTimes;
};

ProbedVideo probeVideo(const QString& path);

#include "VideoFacts.h"

#include "SyntheticCamera.h"
#include "platform/CaptureModes.h"

#include <QFile>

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
    while (video.read(picture))
        facts.numbers.append(SyntheticDevice::frameNumber(picture));
    return facts;
}

#include "VideoFacts.h"

#include "SyntheticCamera.h"

#include <QFile>

#include <opencv2/videoio.hpp>

VideoFacts inspectVideo(const QString& path)
{
    VideoFacts facts;
    cv::VideoCapture video(QFile::encodeName(path).toStdString(), cv::CAP_FFMPEG);
    facts.opened = video.isOpened();
    if (!facts.opened)
        return facts;
    const auto code = static_cast<unsigned>(video.get(cv::CAP_PROP_FOURCC));
    const char text[4] = {char(code), char(code >> 8), char(code >> 16), char(code >> 24)};
    facts.codec = QString::fromLatin1(text, 4);
    facts.size = QSize(int(video.get(cv::CAP_PROP_FRAME_WIDTH)), int(video.get(cv::CAP_PROP_FRAME_HEIGHT)));
    facts.fps = video.get(cv::CAP_PROP_FPS);
    cv::Mat picture;
    while (video.read(picture))
        facts.numbers.append(SyntheticDevice::frameNumber(picture));
    return facts;
}

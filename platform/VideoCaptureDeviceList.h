#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

class CaptureCapabilityProbe;

// One video4linux node: <sysfs>/class/video4linux/videoN, opened as <dev>/videoN.
struct VideoNode
{
    int index = -1; // N: what cv::VideoCapture(N, cv::CAP_V4L2) opens
    QByteArray name; // the `name` attribute, UTF-8
    QString devicePath;
};

// The video capture devices of a sysfs tree, numbered the way OpenCV's V4L2 back end numbers
// cameras: by N of /dev/videoN, so a gap in the numbering stays a gap. Reads the tree afresh
// at every call.
class VideoCaptureDeviceList
{
public:
    // The probe must outlive the list.
    VideoCaptureDeviceList(QString sysfsRoot, QString devRoot, const CaptureCapabilityProbe& probe);

    // Every videoN node in ascending N, capture-capable or not (empty when there is no
    // video4linux class).
    QVector<VideoNode> nodes() const;

    // Whether the node delivers video frames. A UVC camera also creates a metadata-only node with
    // the same name; a node that cannot be asked counts as not capturing.
    bool canCapture(const VideoNode& node) const;

    // The display-name test: `text` is a non-empty case-sensitive substring of `displayName`.
    // V4L2 keeps at most 31 bytes of a name, so a full-length display name also matches a
    // longer `text` that it starts.
    static bool displayNameContains(const QByteArray& displayName, const QByteArray& text);

    static constexpr int maxDisplayNameBytes = 31;

private:
    QString m_sysfsRoot;
    QString m_devRoot;
    const CaptureCapabilityProbe& m_probe;
};

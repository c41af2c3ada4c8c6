#include "platform/VideoCaptureDeviceList.h"

#include "platform/CaptureCapabilityProbe.h"
#include "platform/SysfsAttribute.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace {

// N of "videoN", or -1 for any other entry (vbi0, v4l-subdev0, radio0, ...).
int nodeNumber(const QString& entry)
{
    static const QString prefix = QStringLiteral("video");
    if (!entry.startsWith(prefix) || entry.size() == prefix.size())
        return -1;
    const QStringRef digits = entry.midRef(prefix.size());
    if (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        return -1; // the kernel never pads; "video01" is not /dev/video1
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? n : -1;
}

} // namespace

VideoCaptureDeviceList::VideoCaptureDeviceList(QString sysfsRoot, QString devRoot, const CaptureCapabilityProbe& probe)
    : m_sysfsRoot(std::move(sysfsRoot)), m_devRoot(std::move(devRoot)), m_probe(probe)
{}

QVector<VideoNode> VideoCaptureDeviceList::nodes() const
{
    QVector<VideoNode> found;
    const QDir dir(m_sysfsRoot + QStringLiteral("/class/video4linux"));
    const QStringList entries = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        const int n = nodeNumber(entry);
        if (n < 0)
            continue;
        VideoNode node;
        node.index = n;
        node.name = readSysfsAttribute(dir.filePath(entry) + QStringLiteral("/name")).value_or(QByteArray());
        node.devicePath = m_devRoot + QStringLiteral("/") + entry;
        found.append(node);
    }
    // Numeric order: video10 comes after video2.
    std::sort(found.begin(), found.end(), [](const VideoNode& a, const VideoNode& b) { return a.index < b.index; });
    return found;
}

bool VideoCaptureDeviceList::canCapture(const VideoNode& node) const
{
    const std::optional<quint32> caps = m_probe.deviceCaps(node.devicePath);
    if (caps)
        return CaptureCapabilityProbe::isVideoCapture(*caps);
    // A node we may not open (no permission, or busy) cannot be asked. It still counts when
    // sysfs shows it as its device's first stream, where a UVC camera puts its pictures (the
    // metadata node comes second), so the user hears that the camera could not be opened
    // instead of that there is no microscope.
    const std::optional<QByteArray> stream =
        readSysfsAttribute(m_sysfsRoot + QStringLiteral("/class/video4linux/video") + QString::number(node.index)
                           + QStringLiteral("/index"));
    return stream && stream->trimmed() == "0";
}

bool VideoCaptureDeviceList::displayNameContains(const QByteArray& displayName, const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    if (displayName.contains(text))
        return true;
    return displayName.size() == maxDisplayNameBytes && text.startsWith(displayName);
}

#include "PictureFile.h"

#include "SaveFileCommit.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace PictureFile {

QByteArray formatFor(const QString& path)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix))
        return QByteArray();
    return suffix;
}

bool save(const QImage& image, const QString& path, int quality)
{
    const QByteArray format = formatFor(path);
    if (format.isEmpty() || image.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return commitWhole(file);
}

} // namespace PictureFile

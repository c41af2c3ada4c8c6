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

bool save(const QImage& image, const QString& path, int quality, QString* error)
{
    const QByteArray format = formatFor(path);
    if (format.isEmpty() || image.isNull())
        return false;
    QSaveFile file(path);
    bool saved = file.open(QIODevice::WriteOnly);
    if (saved) {
        QImageWriter writer(&file, format);
        writer.setQuality(quality);
        saved = writer.write(image);
        if (!saved) {
            if (error)
                *error = writer.errorString();
            file.cancelWriting();
            return false;
        }
        saved = commitWhole(file);
    }
    if (!saved && error)
        *error = file.errorString();
    return saved;
}

} // namespace PictureFile

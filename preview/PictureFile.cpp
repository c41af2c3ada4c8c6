/*
 * Saves pictures so that the target is replaced only by complete content, and keeps a
 * magnification in the file's density field. save() encodes straight into a QSaveFile, while
 * saveWithDensity() and writeMagnification() change the density in a byte array and then hand it
 * to writeWholeFile().
 */
#include "preview/PictureFile.h"

#include "measurement/PictureDensity.h"
#include "app/SaveFileCommit.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace PictureFile {

QByteArray formatFor(const QString& path)
{
    // Only the last suffix counts, in lower case to match Qt's format names: "scan.v2.JPG" gives
    // "jpg".
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix))
        return QByteArray();
    return suffix;
}

bool saveWithDensity(const QImage& image, const QString& path, double dotsPerMeter, int quality, QString* error)
{
    const QByteArray format = formatFor(path);
    // Refused before anything is encoded; `error` is left untouched here, so a false result can
    // come without a text.
    if (format.isEmpty() || image.isNull() || PictureDensity::formatNamed(format) == PictureDensity::Format::Unknown)
        return false;
    // Encoded in memory first, because the density is set in the finished bytes before they reach
    // the disk.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        if (error)
            *error = writer.errorString();
        return false;
    }
    if (PictureDensity::write(bytes, dotsPerMeter) != PictureDensity::Result::Ok)
        return false;
    return writeWholeFile(path, bytes, error);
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
            // Gives up the temporary file, so the old target stays. The early return keeps the
            // writer's reason from being replaced by the file's below.
            file.cancelWriting();
            return false;
        }
        saved = commitWhole(file);
    }
    if (!saved && error)
        *error = file.errorString();
    return saved;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

DensityWrite writeMagnification(const QString& path, double magnification)
{
    // The file as it is now: an annotated export saved over it is kept, a vanished or
    // undecodable file is not brought back.
    QByteArray bytes = readAll(path);
    if (PictureDensity::formatOf(bytes) == PictureDensity::Format::Unknown)
        return DensityWrite::NoDensityField;
    // A magnification of 0.5 counts as unknown and leads to density 0.0.
    const bool known = magnification >= 1.0;
    const PictureDensity::Density current = PictureDensity::read(bytes);
    // A density that already stands for the value stays as it is. Unknown is what a file
    // without density reads as.
    if (known ? PictureDensity::magnificationOf(current) == magnification : current.dotsPerMeter == 0.0)
        return DensityWrite::Unchanged;
    const double density = known ? PictureDensity::densityFor(magnification) : 0.0;
    if (PictureDensity::write(bytes, density) != PictureDensity::Result::Ok)
        return DensityWrite::Failed;
    return writeWholeFile(path, bytes) ? DensityWrite::Written : DensityWrite::Failed;
}

} // namespace PictureFile

/*
 * Judges a picture file by its header before decoding it, and words each refusal for the user.
 * inspect() stops at the first test that refuses; read() runs it anew on every call and decodes
 * only what decodable() lets through. Nothing is kept between calls.
 */
#include "library/SafePicture.h"

#include "app/PictureGate.h"
#include "app/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace SafePicture {

Header inspect(const QString& path)
{
    Header header;
    if (!QFileInfo::exists(path)) {
        header.problem = Problem::Missing;
        return header;
    }
    // Must come before the reader is made: opening a FIFO that has no writer would block.
    if (!isRegularFile(path)) {
        header.problem = Problem::NotAFile;
        return header;
    }
    QImageReader reader(path);
    header.size = reader.size();
    // A format that cannot tell its size without decoding is refused here too, since the pixel
    // limit could not be checked.
    if (!header.size.isValid() || header.size.isEmpty()) {
        header.problem = Problem::NotAPicture;
        return header;
    }
    // Widened before multiplying: 50000 x 50000 is 2.5 billion, more than an int holds. Exactly
    // 200 million pixels still pass.
    if (qint64(header.size.width()) * header.size.height() > maxPixels) {
        header.problem = Problem::TooLarge;
        return header;
    }
    if (!PictureGate::endsComplete(path, reader.format()))
        header.problem = Problem::CutShort;
    return header;
}

QImage read(const QString& path, QSize bounds, Problem* problem)
{
    const Header header = inspect(path);
    if (problem)
        *problem = header.problem;
    if (!decodable(header.problem))
        return QImage();
    QImageReader reader(path);
    // Only ever shrinks. 6000 x 4000 in 300 x 300 becomes 300 x 200; 10000 x 10 in 100 x 100 would
    // round down to height 0, so each side is kept at least 1.
    if (!bounds.isEmpty() && (header.size.width() > bounds.width() || header.size.height() > bounds.height()))
        reader.setScaledSize(header.size.scaled(bounds, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    // A failed decode replaces what inspect() found, even CutShort.
    if (image.isNull() && problem)
        *problem = Problem::NotAPicture;
    return image;
}

QString describe(Problem problem, const QString& path, QSize size)
{
    const QString file = QDir::toNativeSeparators(path);
    switch (problem) {
    case Problem::None:
        break;
    case Problem::Missing:
        return QCoreApplication::translate("SafePicture", "%1 does not exist any more.").arg(file);
    case Problem::NotAFile:
        return QCoreApplication::translate("SafePicture", "%1 is not a regular file and is not opened as a picture.")
            .arg(file);
    case Problem::NotAPicture:
        return QCoreApplication::translate("SafePicture",
                                           "%1 is empty, damaged or not a picture this program can read.")
            .arg(file);
    // Needs the size from the header; the default QSize would print as -1 x -1.
    case Problem::TooLarge:
        return QCoreApplication::translate("SafePicture",
                                           "%1 is too large to show: %2 x %3 pixels, more than %4 megapixels.")
            .arg(file)
            .arg(size.width())
            .arg(size.height())
            .arg(maxPixels / 1000000);
    case Problem::CutShort:
        return QCoreApplication::translate("SafePicture", "%1 is cut short; only part of the picture can be shown.")
            .arg(file);
    }
    return QString();
}

} // namespace SafePicture

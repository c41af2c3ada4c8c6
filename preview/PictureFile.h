#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace PictureFile {

// The image format a file name selects by its suffix ("jpg", "png", ...), or empty when the
// suffix names no format this build can write.
QByteArray formatFor(const QString& path);

// Writes `image` to `path` in the format its suffix selects, through a temporary file that
// replaces the target only once complete: a failed write leaves the old file as it was.
// `error`, when given, receives the system's reason for a failed write.
bool save(const QImage& image, const QString& path, int quality = -1, QString* error = nullptr);

// As save(), with `dotsPerMeter` (0: none) in the file's density field at the field's full
// precision, where the image writer would round it or, in JPEG, wrap it round. Writes nothing
// when the format has no density field or the field cannot hold the value
// (PictureDensity::formatNamed() and maxDotsPerMeter() tell beforehand).
bool saveWithDensity(const QImage& image, const QString& path, double dotsPerMeter, int quality = -1,
                     QString* error = nullptr);

// The whole file, or an empty array when it cannot be read.
QByteArray readAll(const QString& path);

enum class DensityWrite { Written, Unchanged, NoDensityField, Failed };
// Stores `magnification` (below 1: unknown, written as no density) in the density field of
// the JPEG or PNG at `path`; the compressed picture stays byte for byte. The file is replaced
// whole or not at all. NoDensityField for other formats, which are left alone.
DensityWrite writeMagnification(const QString& path, double magnification);

} // namespace PictureFile

#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>

class QDataStream;
class QIODevice;

// One drawing style: pen, text colour, font and measurement unit. A preview window keeps
// three of them (lines, measurements, notes) and its scene reads them by reference.
struct DrawingProperty
{
    QPen pen{QBrush(Qt::red, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
    QColor color{Qt::blue};
    QFont font;
    qint32 unit = 0; // index into the unit table of MeasureAbstract: 0 mm, 1 cm, 2 pixel, 3 inch
    float reserved = 0.0f; // kept in the style file, unused otherwise
};

bool operator==(const DrawingProperty& a, const DrawingProperty& b);
inline bool operator!=(const DrawingProperty& a, const DrawingProperty& b)
{
    return !(a == b);
}

// Record format of the style file: pen, colour, font, unit (32 bits), reserved (a float,
// written as a double by the style file's stream). Reading does not check the stream status.
QDataStream& operator<<(QDataStream& out, const DrawingProperty& style);
QDataStream& operator>>(QDataStream& in, DrawingProperty& style);

// The style file "PenStyle.dat": the three records lineStyle, measureStyle, noteStyle, in a
// big-endian QDataStream of version Qt_5_12 with double floating-point precision.
namespace StyleFile {

// Sets the stream up the way the style file is encoded.
void prepareStream(QDataStream& stream);

// Colours a window uses when there is no style file to read.
void applyFallbackColors(DrawingProperty& lineStyle, DrawingProperty& measureStyle, DrawingProperty& noteStyle);

// Reads three records from `device`. A device that ends early yields what the stream gives
// on underflow (zeros, empty values). Content that would make the reader misbehave (a count
// larger than the data, brush kinds this program never writes, more than maxFileSize bytes)
// makes it return false and leaves the three records untouched. Values that cannot be
// painted sensibly (pen width, pen style, font size out of range) are put back to defaults.
bool read(QIODevice& device, DrawingProperty& lineStyle, DrawingProperty& measureStyle, DrawingProperty& noteStyle);

// Reads the style file at `path`. When it cannot be opened or is damaged, the records keep
// their values and get the fallback colours; returns whether the file was read. Anything but a
// plain file at `path` (a FIFO, a folder, a device) is not opened but moved aside
// ("<path>.damaged"), with a warning.
bool load(const QString& path, DrawingProperty& lineStyle, DrawingProperty& measureStyle, DrawingProperty& noteStyle);

// Writes the three records to `path`, replacing the file atomically; false when it could
// not be written (the old file, if any, is then left as it was).
bool save(const QString& path, const DrawingProperty& lineStyle, const DrawingProperty& measureStyle,
          const DrawingProperty& noteStyle);

constexpr qint64 maxFileSize = 1 << 20;

} // namespace StyleFile

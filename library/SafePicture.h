#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Pictures named by the library (catalogs, folders) are outside data: a file may be no
// picture, be cut short, be a FIFO, or state a size whose decoding would take gigabytes.
// These look at the header before anything is decoded.
namespace SafePicture {

// Above this a picture is refused: 200 megapixels decode to 800 MB.
constexpr qint64 maxPixels = 200LL * 1000 * 1000;

enum class Problem { None, Missing, NotAFile, NotAPicture, TooLarge, CutShort };

struct Header
{
    Problem problem = Problem::None;
    QSize size; // valid from the header even when the picture is refused as too large
};

// Opens nothing that is not a regular file; reads the header and, for JPEG and PNG, the
// file's last bytes. CutShort pictures can still be shown in part.
Header inspect(const QString& path);

// True when the picture may be decoded: nothing wrong, or only cut short.
inline bool decodable(Problem problem)
{
    return problem == Problem::None || problem == Problem::CutShort;
}

// Decoded at most as large as `bounds` (proportions kept; an empty bounds: full size), or
// null when inspect() refuses it or decoding fails. Safe on any thread.
QImage read(const QString& path, QSize bounds = QSize(), Problem* problem = nullptr);

// What to tell the user about `path`, naming the file; empty for Problem::None.
QString describe(Problem problem, const QString& path, QSize size = QSize());

} // namespace SafePicture

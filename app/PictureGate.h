#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Every picture the program reads from outside passes here first: a file may be no picture,
// be cut short, be a FIFO that blocks whoever opens it, or state a size whose decoding would
// take gigabytes.
namespace PictureGate {

// Smaller pictures make the composites' pyramids and feature search meaningless.
constexpr int minSide_px = 16;
// Above this a picture is refused: 200 megapixels decode to 800 MB.
constexpr qint64 maxPixels = 200LL * 1000 * 1000;

enum class Refusal { None, Missing, NotAFile, NotAPicture, TooSmall, TooLarge, Damaged };

struct Verdict
{
    Refusal refusal = Refusal::None;
    QSize size; // from the header, as shown (EXIF orientation applied); valid even when refused for it
    QString message; // names the file and the reason; empty when accepted
    QImage image; // decode() only: the whole picture, null when refused

    bool accepted() const { return refusal == Refusal::None; }
};

// Without decoding: a regular file (nothing else is opened), a readable header, the size
// within bounds, and for JPEG and PNG the end marker in place.
Verdict inspect(const QString& path);

// inspect(), then the whole picture decoded once; a decoder warning (a cut short or corrupt
// file) refuses it. Safe on any thread.
Verdict decode(const QString& path);

// For JPEG and PNG: whether the file ends in its end marker (EOI, IEND); without it the
// decoder fills the missing part with grey. True for other formats.
bool endsComplete(const QString& path, const QByteArray& format);

// The text for `refusal` of `path` with the header's `size`; empty for Refusal::None.
QString describe(Refusal refusal, const QString& path, QSize size = QSize());

} // namespace PictureGate

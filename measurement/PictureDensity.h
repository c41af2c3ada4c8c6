#pragma once

#include <QByteArray>

// A picture carries its magnification in its pixel density: density = base x magnification,
// the base being a constant of the program (96 dpi), never the screen's. This reads and
// rewrites that one field in JPEG (JFIF header) and PNG (pHYs chunk) files without touching
// the compressed picture data.
namespace PictureDensity {

// The program's base resolution, 96 dots per inch, in dots per metre (3779.53).
constexpr int baseDpi = 96;
constexpr double baseDotsPerMeter = baseDpi / 0.0254;

enum class Format { Unknown, Jpeg, Png, Tiff, Bmp };
Format formatOf(const QByteArray& data);
// The format a file suffix or an image writer's format name ("jpg", "tiff") stands for;
// Unknown for formats without a density field ("webp", "ppm").
Format formatNamed(const QByteArray& name);
// "JPEG", "PNG", "TIFF", "BMP"; empty for Unknown.
const char* nameOf(Format format);

struct Density
{
    double dotsPerMeter = 0.0; // 0 when the file states no density
    double step = 1.0; // the resolution of the field that holds it, in dots per metre
};
// The density the file states; dotsPerMeter 0 when it has none or is no JPEG or PNG.
Density read(const QByteArray& data);

enum class Result { Ok, Unsupported, TooLarge, Malformed };
// Stores the density nearest to `dotsPerMeter` (0: none) in the file's density field,
// inserting the field where the file has none. JPEG keeps dots per inch where they fit in 16
// bits and dots per centimetre beyond; TIFF keeps whole dots per metre. On any result but
// Ok, `data` is unchanged.
Result write(QByteArray& data, double dotsPerMeter);
// The largest density that format can store.
double maxDotsPerMeter(Format format);

// Magnifications the format can carry: up to about 682 in JPEG dots per inch and about 1733
// in dots per centimetre; PNG, TIFF and BMP (32-bit fields) about 568 000.
double maxMagnification(Format format);
// The largest magnification of two decimals, as the dialogs take them, that the format can
// carry (1733.94 in JPEG): a limit shown rounded up would be refused when typed.
double maxMagnificationTwoDecimals(Format format);
// The magnification a stored density stands for. The field holds whole units, so of the
// values that round to it the one with the fewest decimals is taken: 700 stored in dots per
// centimetre reads back as 700, not 700.009.
double magnificationOf(const Density& density);
// The density that stands for a magnification.
inline double densityFor(double magnification)
{
    return baseDotsPerMeter * magnification;
}

} // namespace PictureDensity

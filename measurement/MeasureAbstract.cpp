/*
 * Converts pixel lengths to the user's unit and works out the magnification that makes a line read
 * a given length. The magnification and pixelsPerMeter belong together: the setters change both,
 * and writing one alone would make toUnit disagree with unit(). Conversions go through unit(),
 * which falls back to pixels while the magnification is unknown.
 */
#include "measurement/MeasureAbstract.h"

#include "annotation/DrawingProperty.h"
#include "app/GlobalSettings.h"

namespace {
// Indexed by DrawingProperty::unit.
const char16_t* const unitNames[MeasureAbstract::unitCount] = {u"mm", u"cm", u"pixel", u"inch", u"\u00B0", u""};

// How many of a length unit make a metre; 0 for the other units.
double perMetre(int unit)
{
    switch (unit) {
    case MeasureAbstract::Millimetre:
        return 1000.0;
    case MeasureAbstract::Centimetre:
        return 100.0;
    case MeasureAbstract::Inch:
        return 1000.0 / 25.4;
    default:
        return 0.0;
    }
}
} // namespace

MeasureAbstract::MeasureAbstract(DrawingProperty* measureStyle) : dpi(96), pixelsPerMeter(3780.0f), style(measureStyle)
{
    // 3780 / 3779.53 is about 1.0001, so a fresh record counts as calibrated and measures in the
    // chosen unit.
    magnification = static_cast<double>(pixelsPerMeter / baseResolution(dpi));
}

float MeasureAbstract::baseResolution(int dpi)
{
    // Single precision on both sides of the division, as the rest of the chain keeps it.
    return static_cast<float>(static_cast<double>(static_cast<float>(dpi) * 1000.0f) / 25.4);
}

QString MeasureAbstract::unitName(int unit)
{
    if (unit < 0 || unit >= unitCount)
        return QString();
    return QString::fromUtf16(unitNames[unit]);
}

void MeasureAbstract::setPicture(const PictureDensity::Density& density, int width, int height)
{
    // Must precede setMagnification, which derives the base resolution from dpi.
    dpi = PictureDensity::baseDpi;
    imageWidth = width;
    imageHeight = height;
    const double m = PictureDensity::magnificationOf(density);
    if (m >= 1.0) {
        setMagnification(m);
        return;
    }
    magnification = 0.0;
    pixelsPerMeter = density.dotsPerMeter > 0.0 ? static_cast<float>(density.dotsPerMeter) : baseResolution(dpi);
}

void MeasureAbstract::setMagnification(double m)
{
    magnification = m;
    const float base = baseResolution(dpi);
    pixelsPerMeter = m < 1.0 ? base : static_cast<float>(static_cast<double>(base) * m);
}

void MeasureAbstract::resetMagnification()
{
    magnification = GlobalSettings::notCalibrated;
    pixelsPerMeter = baseResolution(dpi);
}

double MeasureAbstract::calibratedMagnification(double shown, double actual) const
{
    const int target = chosenUnit();
    // The negated comparisons also turn away NaN, and a zero `actual` never reaches the division.
    if (!(actual > 0.0) || !(shown > 0.0) || !isLengthUnit(target))
        return 0.0;
    // Back to the line's pixels, then the pixels per metre at which they are `actual` long.
    const double pixels = unit() == Pixel ? shown : shown * double(pixelsPerMeter) / perMetre(unit());
    // With the magnification unknown, 100 pixels that are really 0.5 mm give 100 x 1000 / 0.5 /
    // 3779.53, about 52.92. At magnification 2, a line reading 1 mm that is really 0.5 mm gives 4.
    return pixels * perMetre(target) / actual / double(baseResolution(dpi));
}

int MeasureAbstract::chosenUnit() const
{
    // Without a style the unit is 0, Millimetre.
    return style ? style->unit : 0;
}

int MeasureAbstract::unit() const
{
    const int chosen = chosenUnit();
    return isLengthUnit(chosen) && !magnificationKnown() ? int(Pixel) : chosen;
}

double MeasureAbstract::toUnit(double pixels) const
{
    const float p = pixelsPerMeter;
    switch (unit()) {
    case Millimetre:
        return pixels * 1000.0 / static_cast<double>(p);
    case Centimetre:
        return pixels * 100.0 / static_cast<double>(p);
    case Pixel:
        return pixels;
    case Inch: {
        // The inch factor is rounded to single precision before dividing, so the last digits can
        // differ from a calculation in double.
        const float perInch = static_cast<float>(static_cast<double>(p) * 25.4 / 1000.0);
        return pixels / static_cast<double>(perInch);
    }
    default:
        return 0.0;
    }
}

QString MeasureAbstract::lengthLabel(double value) const
{
    return QString::number(value, 'f', 3) + QLatin1Char(' ') + unitName(unit());
}

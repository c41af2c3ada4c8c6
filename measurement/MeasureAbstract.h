#pragma once

#include "measurement/PictureDensity.h"

#include <QString>

struct DrawingProperty;

// The scale record of one picture: turns pixel lengths into millimetres, centimetres,
// inches or pixels. Owned by the scene; every measurement item reads it at each paint.
// Magnifications below 1 mean "unknown" and count as 30.
class MeasureAbstract
{
public:
    enum Unit { Millimetre = 0, Centimetre = 1, Pixel = 2, Inch = 3, Degree = 4, NoUnit = 5 };
    static constexpr int unitCount = 6;
    static constexpr float unknownFactor = 30.0f;

    // Initial values: dpi 96, 3780 pixels per metre and the magnification they give.
    explicit MeasureAbstract(DrawingProperty* style);

    // Pixels per metre of the base resolution, float(dpi) x 1000 / 25.4 in single precision.
    // Pictures are measured against the program's 96 dpi, never the screen's.
    static float baseResolution(int dpi = PictureDensity::baseDpi);
    // The unit name for an index of the unit table; empty outside it.
    static QString unitName(int unit);
    static bool isLengthUnit(int unit) { return unit == Millimetre || unit == Centimetre || unit == Inch; }

    // Fills the record from a loaded picture: the density its file states and its size. A
    // density that stands for a magnification below 1 gives magnification 0 (unknown); a
    // file without density counts as the base resolution.
    void setPicture(const PictureDensity::Density& density, int width, int height);
    // magnification = m; pixels per metre = base x m, or base when m is below 1.
    void setMagnification(double m);
    // The picture magnification becomes unknown (0.99) and pixels per metre the base.
    void resetMagnification();
    // The magnification at which a length now shown as `shown` (in a length unit) would
    // show `actual`; unknown magnifications included, since it works on pixels per metre.
    double calibratedMagnification(double shown, double actual) const;

    // Pixels per metre of object the conversion uses (x 30 when the magnification is unknown).
    float effectivePixelsPerMeter() const;
    // A pixel length in the style's unit; 0 for indices outside mm, cm, pixel, inch.
    double toUnit(double pixels) const;
    // The value with three decimals, a space and the style's unit name ("0.500 mm").
    QString lengthLabel(double value) const;
    int unit() const;

    double magnification;
    int dpi;
    float pixelsPerMeter;
    int imageWidth = 0;
    int imageHeight = 0;
    DrawingProperty* style; // the scene's measureStyle, not owned
};

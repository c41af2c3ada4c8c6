#pragma once

#include "measurement/PictureDensity.h"

#include <QString>

struct DrawingProperty;

// The scale record of one picture: turns pixel lengths into millimetres, centimetres,
// inches or pixels. Owned by the scene; every measurement item reads it at each paint.
// Magnifications below 1 mean "unknown": a length in mm of an object whose scale nobody
// knows would be a made-up number, so such a picture measures in pixels whatever unit was
// chosen, and switches to that unit once its magnification is known.
class MeasureAbstract
{
public:
    enum Unit { Millimetre = 0, Centimetre = 1, Pixel = 2, Inch = 3, Degree = 4, NoUnit = 5 };
    static constexpr int unitCount = 6;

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
    // The magnification at which a length now shown as `shown` (in unit()) would be
    // `actual` long in the chosen unit; 0 when the chosen unit is no length unit.
    double calibratedMagnification(double shown, double actual) const;

    bool magnificationKnown() const { return magnification >= 1.0; }
    // The unit the user chose (the style's).
    int chosenUnit() const;
    // The unit lengths are shown and written in: the chosen one, but pixel for a length
    // unit while the magnification is unknown. Everything that shows a number goes by it.
    int unit() const;
    // A pixel length in unit(); 0 for indices outside mm, cm, pixel, inch.
    double toUnit(double pixels) const;
    // The value with three decimals, a space and the name of unit() ("0.500 mm").
    QString lengthLabel(double value) const;

    double magnification;
    int dpi;
    float pixelsPerMeter;
    int imageWidth = 0;
    int imageHeight = 0;
    DrawingProperty* style; // the scene's measureStyle, not owned
};

#pragma once

#include "annotation/ItemTypes.h"

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QImage>
#include <QRectF>
#include <QString>

class DiagramScene;
struct DrawingProperty;

namespace ScaleBar {

// The "nice" length nearest to `target` (on a logarithmic scale): 1, 2 or 5 x 10^n. 0 for a
// target that is not a positive finite number.
double niceLength(double target);
// The nice length as the label writes it: as many decimals as it needs ("0.05", "200").
QString lengthText(double length);

// Where the bar sits. Kept with the measurement style in its spare field (`reserved`), so
// the style file keeps its format: corner + 4 when the label sits below the bar.
enum Corner { BottomRight = 0, BottomLeft = 1, TopRight = 2, TopLeft = 3 };
Corner corner(const DrawingProperty& style);
bool labelBelow(const DrawingProperty& style);
void setPlacement(DrawingProperty& style, Corner corner, bool labelBelow);

// The bar is about this part of the picture width.
constexpr double widthShare = 0.2;

struct Geometry
{
    bool shown = false; // false: no magnification, or no picture
    double length = 0.0; // in the unit
    QString label;
    QRectF bar;
    QRectF labelRect;
};
// The bar for a picture occupying `area`, one pixel of which is `unitsPerPixel` long in the
// unit named `unitName`, with its label in `font`.
Geometry layout(const QRectF& area, double unitsPerPixel, const QString& unitName, const QFont& font, Corner corner,
                bool labelBelow);
// Draws the bar in `barColor` and its label in `textColor`; `outlined` puts a dark backdrop
// behind both, for pictures of any brightness (live view, photos).
void paint(QPainter* painter, const Geometry& geometry, const QColor& barColor, const QColor& textColor,
           const QFont& font, bool outlined = false);
// Burns a bar of the capture magnification into a photo (millimetres, white, bottom right,
// with a font sized to the photo). Returns the image unchanged below magnification 1.
QImage burnInto(const QImage& photo, double magnification);

} // namespace ScaleBar

// A scale bar in a corner of the picture: a bar of a nice length in the current unit with
// its length written above or below it. It reads the scene's scale record and measurement
// style at every paint (colour: the style's pen colour for the bar and text colour for the
// label; font; corner), so it follows unit, magnification and style changes. It draws
// nothing while the picture's magnification is unknown.
class ScaleBarItem : public QGraphicsItem
{
public:
    enum { Type = ItemType::ScaleBar };

    explicit ScaleBarItem(QGraphicsItem* parent = nullptr);

    using Geometry = ScaleBar::Geometry;
    // The bar as it is drawn now, in scene coordinates.
    Geometry geometry() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return Type; }

protected:
    // Picked with Ctrl+click only, like the measurements.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
};

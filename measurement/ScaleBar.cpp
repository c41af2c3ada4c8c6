/*
 * Turns the width of a picture and its scale into a labelled bar of round length, then draws it.
 * Everything goes through layout(), which picks the length and places bar and label, and paint(),
 * which draws that result and computes no positions of its own. The scene item derives its
 * geometry afresh from the scene for each paint and hit test and caches nothing, while burnInto()
 * runs the same two steps once on a copy of a photo. A geometry that is not shown means there is
 * nothing to draw.
 */
#include "measurement/ScaleBar.h"

#include "annotation/DiagramScene.h"
#include "annotation/DrawingProperty.h"
#include "measurement/MeasureAbstract.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace ScaleBar {

double niceLength(double target)
{
    // The negated comparison also rejects NaN, which would pass a plain target <= 0 test.
    if (!(target > 0.0) || !std::isfinite(target))
        return 0.0;
    const double power = std::pow(10.0, std::floor(std::log10(target)));
    const double mantissa = target / power; // in [1, 10)
    // Halfway between neighbours on a logarithmic scale: sqrt(2), sqrt(10), sqrt(50).
    double nice = 10.0;
    // The thresholds are geometric means of neighbouring steps. A target of 30 has power 10 and
    // mantissa 3, below 3.162, so it gives 20; 0.08 has mantissa 8, above 7.071, so it moves up a
    // decade to 0.1.
    if (mantissa < std::sqrt(2.0))
        nice = 1.0;
    else if (mantissa < std::sqrt(10.0))
        nice = 2.0;
    else if (mantissa < std::sqrt(50.0))
        nice = 5.0;
    return nice * power;
}

QString lengthText(double length)
{
    if (!(length > 0.0))
        return QStringLiteral("0");
    // The decimals reach just to the first significant digit, which suffices for 1, 2 or 5 x 10^n:
    // 0.05 has logarithm -1.3, floor -2, hence two decimals. The 1e-9 keeps a power of ten whose
    // logarithm lands a hair too low from gaining an extra zero.
    const int decimals = std::max(0, int(-std::floor(std::log10(length) + 1e-9)));
    return QString::number(length, 'f', decimals);
}

Corner corner(const DrawingProperty& style)
{
    const float v = style.reserved;
    // Tested before the cast, because converting NaN or an out-of-range float to int is undefined.
    // Anything outside 0 to 8 falls back to bottom right with the label above.
    if (!std::isfinite(v) || v < 0.0f || v >= 8.0f)
        return BottomRight;
    return Corner(int(v) % 4);
}

bool labelBelow(const DrawingProperty& style)
{
    const float v = style.reserved;
    return std::isfinite(v) && v >= 4.0f && v < 8.0f;
}

void setPlacement(DrawingProperty& style, Corner c, bool below)
{
    // TopRight with the label below is stored as 2 + 4 = 6; corner() gets 6 % 4 = 2 back and
    // labelBelow() sees 6 >= 4.
    style.reserved = float(int(c) + (below ? 4 : 0));
}

Geometry layout(const QRectF& area, double unitsPerPixel, const QString& unitName, const QFont& font, Corner corner,
                bool below)
{
    Geometry g;
    if (area.width() <= 0 || area.height() <= 0 || !(unitsPerPixel > 0.0))
        return g;
    const double targetPixels = area.width() * widthShare;
    const double targetLength = targetPixels * unitsPerPixel;
    // Rounding to a nice length makes the bar 0.63 to 1.58 times the target, so about 13 to 32
    // percent of the width. With 1000 pixels of 0.003 units each the target is 0.6, the length 0.5
    // and the bar 166.7 pixels.
    g.length = niceLength(targetLength);
    if (g.length <= 0.0)
        return g;
    const double barPixels = g.length / unitsPerPixel;
    g.label = lengthText(g.length) + QLatin1Char(' ') + unitName;

    const QSizeF text = QFontMetricsF(font).size(0, g.label);
    const double thickness = std::max(3.0, std::round(area.width() / 200.0));
    const double margin = std::max(8.0, std::round(area.width() / 40.0));
    const double gap = std::max(2.0, thickness / 2);
    const bool right = corner == BottomRight || corner == TopRight;
    const bool bottom = corner == BottomRight || corner == BottomLeft;

    const double block = thickness + gap + text.height(); // bar and label together
    // Bar and label are anchored as one block, so the margin to the picture edge holds whichever
    // of the two is on the outside.
    const double blockTop = bottom ? area.bottom() - margin - block : area.top() + margin;
    const double barTop = below ? blockTop : blockTop + text.height() + gap;
    const double left = right ? area.right() - margin - barPixels : area.left() + margin;
    g.bar = QRectF(left, barTop, barPixels, thickness);
    const double labelTop = below ? barTop + thickness + gap : blockTop;
    // Centred on the bar, not fitted to it: a label wider than the bar sticks out equally on both
    // sides.
    g.labelRect = QRectF(g.bar.center().x() - text.width() / 2, labelTop, text.width(), text.height());
    g.shown = true;
    return g;
}

void paint(QPainter* painter, const Geometry& g, const QColor& barColor, const QColor& textColor, const QFont& font,
           bool outlined)
{
    if (!g.shown)
        return;
    // Pen, brush, font and render hint all change below; the matching restore() hands the painter
    // back as the caller had it.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setFont(font);
    if (outlined) {
        // A dark backdrop keeps a white bar readable on bright and dark pictures alike.
        const qreal pad = std::max(3.0, g.bar.height());
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 0, 150));
        painter->drawRoundedRect(g.bar.united(g.labelRect).adjusted(-pad, -pad / 2, pad, pad / 2), pad, pad);
    }
    painter->fillRect(g.bar, barColor);
    painter->setPen(textColor);
    painter->drawText(g.labelRect, Qt::AlignCenter | Qt::TextDontClip, g.label);
    painter->restore();
}

QImage burnInto(const QImage& photo, double magnification)
{
    // Also true for a NaN magnification, so such a photo comes back without a bar.
    if (!(magnification >= 1.0) || photo.isNull())
        return photo;
    DrawingProperty style;
    style.unit = MeasureAbstract::Millimetre;
    // The scale is given a pointer to style, so style is declared first and outlives it.
    MeasureAbstract scale(&style);
    scale.setMagnification(magnification);
    QFont font;
    // One fiftieth of the width, 38 pixels for a 1920 pixel photo, but at least 12 so that small
    // photos stay legible.
    font.setPixelSize(std::max(12, photo.width() / 50));
    const Geometry g = layout(QRectF(photo.rect()), scale.toUnit(1.0), MeasureAbstract::unitName(style.unit), font,
                              BottomRight, false);
    // QPainter cannot draw on indexed images, so the photo is brought to a paintable format first.
    // The caller's image stays as it was; an alpha channel is not kept in the result.
    QImage result = photo.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&result);
    paint(&painter, g, Qt::white, Qt::white, font, true);
    painter.end();
    return result;
}

} // namespace ScaleBar

ScaleBarItem::ScaleBarItem(QGraphicsItem* parent) : QGraphicsItem(parent)
{
    // Drawn over the picture and the measurements.
    setZValue(900.0);
}

ScaleBarItem::Geometry ScaleBarItem::geometry() const
{
    // Null both without a scene and in a scene of another class; either way the item has no
    // geometry.
    auto* diagram = qobject_cast<DiagramScene*>(scene());
    if (!diagram)
        return Geometry();
    const MeasureAbstract& scale = *diagram->scaleRecord();
    if (scale.magnification < 1.0)
        return Geometry();
    const DrawingProperty& style = diagram->measureStyle();
    return ScaleBar::layout(diagram->sceneRect(), scale.toUnit(1.0), MeasureAbstract::unitName(scale.unit()),
                            style.font, ScaleBar::corner(style), ScaleBar::labelBelow(style));
}

QRectF ScaleBarItem::boundingRect() const
{
    // The whole picture: the bar moves with unit, magnification and style changes, which
    // the item is not told of; a repaint of the scene finds it wherever it is.
    return scene() ? scene()->sceneRect() : QRectF();
}

// Limits picking to the bar and its label. The bounding rectangle spans the whole picture, so the
// default shape would catch clicks everywhere.
QPainterPath ScaleBarItem::shape() const
{
    QPainterPath path;
    const Geometry g = geometry();
    if (g.shown) {
        path.addRect(g.bar.adjusted(-2, -2, 2, 2));
        path.addRect(g.labelRect);
    }
    return path;
}

void ScaleBarItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const Geometry g = geometry();
    if (!g.shown)
        return;
    // The unchecked cast holds because geometry() returns a shown bar only after its own
    // qobject_cast succeeded.
    auto* diagram = static_cast<DiagramScene*>(scene());
    const DrawingProperty& style = diagram->measureStyle();
    // The widget is null when the scene is rendered to an image or printer, which keeps the
    // selection frame out of such output.
    if (widget && option && (option->state & QStyle::State_Selected)) {
        painter->setPen(QPen(QColor(0, 120, 215, 120), 6.0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(g.bar.united(g.labelRect).adjusted(-3, -3, 3, 3));
    }
    ScaleBar::paint(painter, g, style.pen.color(), style.color, style.font);
}

void ScaleBarItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // An ignored press travels on to the items beneath, so the bar does not become the mouse
    // grabber.
    event->ignore();
}

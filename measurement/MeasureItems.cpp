/*
 * Draws the line, circle and angle measurements of a scene together with their labels. Font,
 * colour and pen are taken from the scene's style at construction, whereas the scale is looked up
 * through scaleOf on each paint, so a new calibration shows at the next repaint without touching
 * the items. The painting methods share an order: prepare the painter, draw the selection halo,
 * then the shape, then the label. Bounds are computed separately from painting, so a change to
 * what is drawn needs a matching change in boundingRect.
 */
#include "measurement/MeasureItems.h"

#include "annotation/DiagramScene.h"
#include "annotation/DrawingProperty.h"
#include "measurement/MeasureAbstract.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>

namespace {

constexpr double labelPi = 3.141592653;
// TextDontClip matters on short lines, where the label is wider than the box it is centred in and
// has to run over both ends.
constexpr int lineLabelFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBottom | Qt::TextDontClip;
constexpr int circleLabelFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip;
constexpr int angleLabelFlags = Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip;

const DrawingProperty& styleOf(DiagramScene* scene)
{
    static const DrawingProperty defaults;
    return scene ? scene->measureStyle() : defaults;
}

// The scale record of the item's scene. An item outside a DiagramScene (undone, not yet
// added) is measured with a record of initial values.
const MeasureAbstract& scaleOf(const QGraphicsItem* item)
{
    if (auto* scene = qobject_cast<DiagramScene*>(item->scene()))
        return *scene->scaleRecord();
    // With no style it measures in millimetres, at 3780 pixels per metre: 378 pixels read as
    // 100.000 mm.
    static const MeasureAbstract detached(nullptr);
    return detached;
}

QSizeF labelSize(const MeasureAbstract& scale, const QFont& fallback, const QString& text)
{
    // The font of the scene's current style takes precedence; the item's own font serves only when
    // the record has no style.
    const QFont font = scale.style ? scale.style->font : fallback;
    // Flags of 0 let line breaks count, which the three-line circle label relies on for its
    // height.
    return QFontMetricsF(font).size(0, text);
}

void preparePainter(QPainter* painter, const QFont& font, const QPen& pen)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setFont(font);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
}

QPen labelPen(const QPen& pen, const QColor& color)
{
    QPen textPen(pen);
    textPen.setColor(color);
    return textPen;
}

qreal margin(int penWidth)
{
    // A pen 2 wide gives 11, enough for the end ticks that reach 8 to either side of a line.
    return (penWidth + 20) / 2.0;
}

QRectF grow(const QRectF& rect, qreal by)
{
    // Normalized first, because growing a rectangle of negative width or height would shrink it.
    return rect.normalized().adjusted(-by, -by, by, by);
}

// Rotation that lays a line starting at `origin` with angle `degrees` along the x axis.
QTransform alongLine(const QPointF& origin, qreal degrees)
{
    // The steps apply to a point in reverse: origin to zero, turn, then back. QLineF counts angles
    // counter-clockwise and QTransform turns clockwise on screen, hence the minus. For a line from
    // (10, 10) pointing straight up, (15, 10) lands on (10, 5).
    QTransform t;
    t.translate(origin.x(), origin.y());
    t.rotate(-degrees);
    t.translate(-origin.x(), -origin.y());
    return t;
}

// A selected item is marked on screen only (a view passes its widget); exports and the
// clipboard render without the mark.
void drawSelectionHalo(QPainter* painter, const QStyleOptionGraphicsItem* option, const QWidget* widget,
                       const QPainterPath& path, const QPen& pen)
{
    if (!widget || !option || !(option->state & QStyle::State_Selected))
        return;
    // The caller has already set its pen and brush, and draws its shape with them on top of the
    // halo.
    painter->save();
    // Cosmetic: as wide on screen at every zoom.
    QPen halo(QColor(0, 120, 215, 150), pen.widthF() + 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    halo.setCosmetic(true);
    painter->setPen(halo);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    painter->restore();
}

QPainterPath linePath(const QLineF& line)
{
    QPainterPath path(line.p1());
    path.lineTo(line.p2());
    return path;
}

QRectF squareAround(const QPointF& centre, qreal side)
{
    QRectF r(0, 0, side, side);
    r.moveCenter(centre);
    return r;
}

} // namespace

// ---------------------------------------------------------------- MeasureLine

MeasureLine::MeasureLine(QGraphicsItem* parent, DiagramScene* scene)
    : QGraphicsLineItem(parent), m_font(styleOf(scene).font), m_color(styleOf(scene).color), m_pen(styleOf(scene).pen)
{
    setAcceptHoverEvents(false);
}

MeasureLine::~MeasureLine() = default;

QString MeasureLine::labelText() const
{
    const MeasureAbstract& scale = scaleOf(this);
    // Converts before labelling, since lengthLabel only appends the name of unit() and expects a
    // value already in it.
    return scale.lengthLabel(scale.toUnit(line().length()));
}

QRectF MeasureLine::boundingRect() const
{
    const MeasureAbstract& scale = scaleOf(this);
    const QLineF l = line();
    const QPointF p1 = l.p1();
    const qreal length = l.length();
    // An estimate: the label of the unconverted pixel length.
    const QSizeF text = labelSize(scale, m_font, scale.lengthLabel(length));
    const int whole = int(length);
    QRectF label;
    // The strip is laid out as if the line were horizontal. A label wider than the line is centred
    // on it: for a length of 40 and a text width of 100, it starts 30 left of p1.
    if (whole > text.width())
        label = QRectF(p1.x(), p1.y(), whole, text.height() + 4);
    else
        label = QRectF(p1.x() - int((text.width() - whole) * 0.5), p1.y(), text.width(), text.height() + 4);
    // mapRect returns the upright rectangle around the turned strip, so a slanted line gets bounds
    // larger than the strip itself.
    return grow(alongLine(p1, l.angle()).mapRect(label), margin(pen().width()));
}

QPainterPath MeasureLine::shape() const
{
    // Hit testing follows the line alone; the label is not part of the clickable shape.
    return QGraphicsLineItem::shape();
}

void MeasureLine::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const MeasureAbstract& scale = scaleOf(this);
    preparePainter(painter, m_font, m_pen);
    // Must run before the transform below, because the path is in the item's own coordinates.
    drawSelectionHalo(painter, option, widget, linePath(line()), m_pen);

    const QLineF l = line();
    const QPointF p1 = l.p1();
    const qreal length = l.length();
    // Combined with the existing transform, so the view's zoom and scroll stay in effect. From
    // here on the line runs horizontally from p1, whatever its direction.
    painter->setTransform(alongLine(p1, l.angle()), true);

    const int x1 = int(p1.x());
    const int y = int(p1.y());
    const int x2 = int(p1.x() + length);
    painter->drawLine(x1, y, x2, y);
    painter->drawLine(x1, int(p1.y() - 8), x1, int(p1.y() + 8));
    painter->drawLine(x2, int(p1.y() - 8), x2, int(p1.y() + 8));

    // Keeps the length as last painted, in the unit of the label.
    m_value = scale.toUnit(length);
    const QString label = scale.lengthLabel(m_value);
    const QSizeF text = labelSize(scale, m_font, label);
    painter->setPen(labelPen(m_pen, m_color));
    const QRectF box(p1.x(), p1.y(), int(length), text.height() + 4.0);
    // On a line pointing left the text would read upside down: turn it within its box.
    if (l.angle() > 90.0 && l.angle() < 270.0) {
        // Half a turn about the centre maps the box onto itself, so the text keeps its place.
        // Exactly vertical lines, at 90 or 270 degrees, are not turned.
        painter->translate(box.center());
        painter->rotate(180.0);
        painter->translate(-box.center());
    }
    painter->drawText(box, lineLabelFlags, label);
}

// ---------------------------------------------------------------- MeasureCircle

MeasureCircle::MeasureCircle(QGraphicsItem* parent, DiagramScene* scene)
    : QGraphicsLineItem(parent), m_font(styleOf(scene).font), m_color(styleOf(scene).color), m_pen(styleOf(scene).pen)
{}

MeasureCircle::~MeasureCircle() = default;

QRectF MeasureCircle::circleRect(const QLineF& line) const
{
    // The line is the diameter: its middle is the centre and its length the side of the square.
    return squareAround(line.center(), line.length());
}

QString MeasureCircle::firstLabelLine(const MeasureAbstract& scale, double radiusInUnit) const
{
    return QStringLiteral("D=") + scale.lengthLabel(2 * radiusInUnit);
}

QString MeasureCircle::labelText() const
{
    const qreal radius = circleRect(line()).width() / 2;
    // A line without length has no circle yet; paint draws nothing for it either.
    if (radius == 0)
        return QString();
    const MeasureAbstract& scale = scaleOf(this);
    // The radius is converted before it is squared, so the area comes out in the square of the
    // unit. A radius of 10 in pixels gives D=20.000, C=62.832 and S=314.159 pixel^2.
    const double r = scale.toUnit(radius);
    return firstLabelLine(scale, r) + QStringLiteral("\nC=") + scale.lengthLabel(2 * r * labelPi)
           + QStringLiteral("\nS=") + scale.lengthLabel(labelPi * r * r) + QStringLiteral("^2");
}

QRectF MeasureCircle::boundingRect() const
{
    const QRectF circle = circleRect(line());
    // Room for the label is taken from a fixed three-line sample, so the bounds do not depend on
    // the measured value.
    const QSizeF text =
        labelSize(scaleOf(this), m_font, QStringLiteral("R= 0.000000 MM\nC= 0.000000 MM\nS= 0.000000 MM^2"));
    QRectF label(QPointF(0, 0), text);
    label.moveCenter(circle.center());
    return grow(circle.united(label), margin(pen().width()));
}

QPainterPath MeasureCircle::shape() const
{
    // Only the drawn line is hit, so a click elsewhere inside the circle does not pick the item.
    return QGraphicsLineItem::shape();
}

void MeasureCircle::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QRectF circle = circleRect(line());
    const qreal radius = circle.width() / 2;
    if (radius == 0)
        return;
    preparePainter(painter, m_font, m_pen);
    QPainterPath outline = linePath(line());
    outline.addEllipse(circle.center(), radius, radius);
    drawSelectionHalo(painter, option, widget, outline, m_pen);
    painter->drawLine(line());
    painter->drawEllipse(circle.center(), radius, radius);

    const QString label = labelText();
    QRectF text(QPointF(0, 0), labelSize(scaleOf(this), m_font, label));
    text.moveCenter(circle.center());
    painter->setPen(labelPen(m_pen, m_color));
    // On a circle smaller than its label, the union gives the text its full box, still centred on
    // the circle.
    painter->drawText(circle.united(text), circleLabelFlags, label);
}

// ---------------------------------------------------------------- MeasureHalfCircle

MeasureHalfCircle::MeasureHalfCircle(QGraphicsItem* parent, DiagramScene* scene) : MeasureCircle(parent, scene) {}

QRectF MeasureHalfCircle::circleRect(const QLineF& line) const
{
    // Here the line is the radius and p1 the centre: from (0, 0) to (10, 0) the square runs from
    // -10 to 10 both ways. The inherited paint draws the whole circle in it.
    return squareAround(line.p1(), 2 * line.length());
}

QString MeasureHalfCircle::firstLabelLine(const MeasureAbstract& scale, double radiusInUnit) const
{
    // Only the first line differs; circumference and area come from the base class and refer to
    // the full circle.
    return QStringLiteral("R=") + scale.lengthLabel(radiusInUnit);
}

// ---------------------------------------------------------------- MeasureAngle

MeasureAngle::MeasureAngle(QGraphicsItem* parent, DiagramScene* scene)
    : QGraphicsItem(parent), m_font(styleOf(scene).font), m_color(styleOf(scene).color), m_pen(styleOf(scene).pen)
{}

MeasureAngle::~MeasureAngle() = default;

QRectF MeasureAngle::circleRect(const QLineF& line) const
{
    return squareAround(line.center(), line.length());
}

void MeasureAngle::setArms(const QLineF& arm1, const QLineF& arm2)
{
    // Has to come before the arms change, while boundingRect still returns the old bounds, or the
    // scene's index would go stale and leave remnants on screen.
    prepareGeometryChange();
    m_arm1 = arm1;
    m_arm2 = arm2;
    update();
}

qreal MeasureAngle::spanAngle() const
{
    // Counter-clockwise from the first arm to the second, so the order matters: with the first arm
    // pointing right and the second up it is 90, swapped it is 270.
    return m_arm1.angleTo(m_arm2);
}

QString MeasureAngle::labelText() const
{
    // While only the first arm exists there is no angle to state.
    if (m_arm2.length() == 0)
        return QString();
    return QString::number(spanAngle(), 'f', 3);
}

QRectF MeasureAngle::boundingRect() const
{
    const MeasureAbstract& scale = scaleOf(this);
    const int width = scale.style ? scale.style->pen.width() : m_pen.width();
    const QSizeF text = labelSize(scale, m_font, QStringLiteral("R= 360 0C"));
    const QPointF vertex = m_arm1.p1();
    // The strip along the first arm where paint puts the label.
    QRectF rect =
        alongLine(vertex, m_arm1.angle()).mapRect(QRectF(vertex.x(), vertex.y(), m_arm1.length(), text.height() + 4));
    // An arm pointing left or up has a negative dx or dy, so its rectangle must be normalized
    // before it is united.
    for (const QLineF& arm : {m_arm1, m_arm2})
        rect |= QRectF(arm.p1(), QSizeF(arm.dx(), arm.dy())).normalized();
    // The arc can bulge past both arms (a span over 90 degrees); outside the bounds it
    // would leave trails on the view while the second arm moves.
    if (m_arm2.length() > 0)
        rect |= squareAround(vertex, 2 * m_arm1.length() * 0.25);
    return grow(rect, margin(width));
}

void MeasureAngle::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    preparePainter(painter, m_font, m_pen);
    QPainterPath arms = linePath(m_arm1);
    arms.addPath(linePath(m_arm2));
    drawSelectionHalo(painter, option, widget, arms, m_pen);
    painter->drawLine(m_arm1);
    const qreal span = spanAngle();
    const qreal start = m_arm1.angle();
    // With one arm placed, that arm is all there is to draw.
    if (m_arm2.length() == 0)
        return;
    painter->drawLine(m_arm2);

    const QPointF vertex = m_arm1.p1();
    const qreal radius = m_arm1.length() * 0.25;
    // drawArc takes sixteenths of a degree and runs counter-clockwise for positive spans, matching
    // angle() and spanAngle: 45 degrees becomes 720.
    painter->drawArc(squareAround(vertex, 2 * radius), int(start * 16), int(span * 16));

    const QString label = labelText();
    const QSizeF text = labelSize(scaleOf(this), m_font, label);
    // Comes after the arms and the arc, which are in item coordinates; only the label is laid
    // along the first arm.
    painter->setTransform(alongLine(vertex, start), true);
    painter->setPen(labelPen(m_pen, m_color));
    painter->drawText(QRectF(vertex.x(), vertex.y(), m_arm1.length(), text.height() + 4.0), angleLabelFlags, label);
}

// Finished measurements are selectable (results table, Ctrl+click, Delete), but a plain press
// on one belongs to the gesture the scene starts there, as it did before they were.
void MeasureLine::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // An ignored press passes on, and since the base class is not called, it does not select or
    // move the item either.
    event->ignore();
}

void MeasureCircle::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
}

void MeasureAngle::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
}

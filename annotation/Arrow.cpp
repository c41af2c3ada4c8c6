#include "annotation/Arrow.h"

#include <QPainter>
#include <QPen>
#include <QtMath>

Arrow::Arrow(QGraphicsItem* parent, QGraphicsScene* /*scene*/) : QGraphicsLineItem(parent) {}

QRectF Arrow::boundingRect() const
{
    const qreal extra = (pen().widthF() + 20) / 2.0;
    const QLineF l = line();
    return QRectF(l.p1(), QSizeF(l.p2().x() - l.p1().x(), l.p2().y() - l.p1().y()))
        .normalized()
        .adjusted(-extra, -extra, extra, extra);
}

QPainterPath Arrow::shape() const
{
    QPainterPath path = QGraphicsLineItem::shape();
    path.addPolygon(m_arrowHead);
    return path;
}

QPolygonF Arrow::headFor(const QLineF& line)
{
    // The constants are the ones the head has always been drawn with (not exactly 2 pi, pi).
    const qreal dx = line.p2().x() - line.p1().x();
    const qreal dy = line.p2().y() - line.p1().y();
    qreal angle = std::acos(qBound<qreal>(-1.0, dx / line.length(), 1.0));
    if (dy >= 0)
        angle = 6.28 - angle;
    const QPointF tip = line.p2();
    const QPointF barb1(tip.x() - 20 * std::sin(angle + 1.256), tip.y() - 20 * std::cos(angle + 1.256));
    const QPointF barb2(tip.x() - 20 * std::sin(angle + 3.14 - 1.256), tip.y() - 20 * std::cos(angle + 3.14 - 1.256));
    return QPolygonF() << tip << barb1 << barb2;
}

void Arrow::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    m_color = pen().color();
    painter->setPen(pen());
    painter->setBrush(QBrush(m_color, Qt::SolidPattern));

    const QLineF l = line();
    // Too short for a direction: the head would be computed from a division by ~0.
    if (l.length() > 1.0)
        m_arrowHead = headFor(l);
    else
        m_arrowHead.clear();

    painter->drawLine(l);
    if (!m_arrowHead.isEmpty())
        painter->drawPolygon(m_arrowHead, Qt::OddEvenFill);
}

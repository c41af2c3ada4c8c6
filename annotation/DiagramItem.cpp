/*
 * Builds one of four fixed outlines as a movable, selectable polygon item. The constructor fills
 * m_polygon and hands it to the base class for display, and image() strokes the same points into a
 * pixmap. Arrow pointers are merely kept in a list.
 */
#include "annotation/DiagramItem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

DiagramItem::DiagramItem(DiagramType diagramType, QMenu* contextMenu, QGraphicsItem* parent, QGraphicsScene* /*scene*/)
    : QGraphicsPolygonItem(parent), m_diagramType(diagramType), m_contextMenu(contextMenu)
{
    switch (m_diagramType) {
    case Box:
        // The first point is repeated at the end because drawPolyline() in image() does not close
        // the outline itself.
        m_polygon << QPointF(-100, -100) << QPointF(100, -100) << QPointF(100, 100) << QPointF(-100, 100)
                  << QPointF(-100, -100);
        break;
    case Diamond:
        m_polygon << QPointF(-100, 0) << QPointF(0, 100) << QPointF(100, 0) << QPointF(0, -100) << QPointF(-100, 0);
        break;
    case RoundedBox: {
        QPainterPath path;
        path.moveTo(200, 50);
        // arcTo() joins each quarter circle to the previous one with a straight edge; this one
        // runs from (200, 25) to (175, 0).
        path.arcTo(150, 0, 50, 50, 0, 90);
        path.arcTo(50, 0, 50, 50, 90, 90);
        path.arcTo(50, 50, 50, 50, 180, 90);
        path.arcTo(150, 50, 50, 50, 270, 90);
        path.lineTo(200, 25);
        m_polygon = path.toFillPolygon();
        break;
    }
    case Parallelogram:
        m_polygon << QPointF(-120, -80) << QPointF(-70, 80) << QPointF(120, 80) << QPointF(70, -80)
                  << QPointF(-120, -80);
        break;
    }
    setPolygon(m_polygon);
    setFlag(QGraphicsItem::ItemIsMovable, true);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

void DiagramItem::addArrow(Arrow* arrow)
{
    m_arrows.append(arrow);
}

void DiagramItem::removeArrow(Arrow* arrow)
{
    // Drops the first match only; an arrow that is not listed changes nothing.
    m_arrows.removeOne(arrow);
}

QPixmap DiagramItem::image() const
{
    QPixmap pixmap(250, 250);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QBrush(Qt::black), 8, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.translate(125, 125);
    painter.drawPolyline(m_polygon);
    return pixmap;
}

void DiagramItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    // Clearing first leaves this item as the sole selection while the menu runs.
    if (scene())
        scene()->clearSelection();
    setSelected(true);
    if (m_contextMenu)
        m_contextMenu->exec(event->screenPos());
}

QVariant DiagramItem::itemChange(GraphicsItemChange /*change*/, const QVariant& value)
{
    return value;
}

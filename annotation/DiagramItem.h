#pragma once

#include "annotation/ItemTypes.h"

#include <QGraphicsPolygonItem>
#include <QList>
#include <QPixmap>
#include <QPolygonF>

class Arrow;
class QMenu;

// A movable polygon shape. Part of the scene's interface (setItemType, itemInserted);
// no gesture of the scene creates one.
class DiagramItem : public QGraphicsPolygonItem
{
public:
    enum { Type = ItemType::DiagramItem };
    enum DiagramType { Box, Diamond, RoundedBox, Parallelogram };

    // `contextMenu` is not owned; `scene` is not used.
    DiagramItem(DiagramType diagramType, QMenu* contextMenu, QGraphicsItem* parent, QGraphicsScene* scene);

    void addArrow(Arrow* arrow);
    void removeArrow(Arrow* arrow);
    void removeArrows() {}

    DiagramType diagramType() const { return m_diagramType; }
    QPolygonF polygon() const { return m_polygon; }
    QList<Arrow*> arrows() const { return m_arrows; }
    // 250 x 250 picture of the outline, for menus and buttons.
    QPixmap image() const;

    int type() const override { return Type; }

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    DiagramType m_diagramType;
    QMenu* m_contextMenu;
    QPolygonF m_polygon;
    QList<Arrow*> m_arrows; // not owned
};

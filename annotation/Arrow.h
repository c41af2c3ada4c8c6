#pragma once

#include "annotation/ItemTypes.h"

#include <QColor>
#include <QGraphicsLineItem>
#include <QPolygonF>

// A line with a filled head at its end point (where the drag ended).
class Arrow : public QGraphicsLineItem
{
public:
    enum { Type = ItemType::Arrow };

    // `scene` is not used: the creator adds the arrow to a scene.
    Arrow(QGraphicsItem* parent, QGraphicsScene* scene);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
    int type() const override { return Type; }

    void updatePosition() {}

    // The head triangle for `line`: end point first, then the two barbs, 20 units long.
    static QPolygonF headFor(const QLineF& line);
    // The head drawn by the last paint; empty when the line was too short to get one.
    QPolygonF arrowHead() const { return m_arrowHead; }

private:
    QColor m_color{Qt::black};
    QPolygonF m_arrowHead;
};

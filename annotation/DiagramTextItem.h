#pragma once

#include "annotation/ItemTypes.h"

#include <QGraphicsTextItem>

// An editable text note: editing ends when it loses focus, a double click reopens it.
class DiagramTextItem : public QGraphicsTextItem
{
    Q_OBJECT

public:
    enum { Type = ItemType::TextNote };

    // `scene` is not used: the creator adds the note to a scene.
    DiagramTextItem(QGraphicsItem* parent, QGraphicsScene* scene);

    int type() const override { return Type; }

signals:
    void lostFocus(DiagramTextItem* item);
    void selectedChange(QGraphicsItem* item);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
};

#include "annotation/DiagramTextItem.h"

DiagramTextItem::DiagramTextItem(QGraphicsItem* parent, QGraphicsScene* /*scene*/) : QGraphicsTextItem(parent) {}

void DiagramTextItem::focusOutEvent(QFocusEvent* event)
{
    setTextInteractionFlags(Qt::NoTextInteraction);
    emit lostFocus(this);
    QGraphicsTextItem::focusOutEvent(event);
}

void DiagramTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (textInteractionFlags() == Qt::NoTextInteraction) {
        setTextInteractionFlags(Qt::TextEditorInteraction);
        // Became focusable only now: without focus the typed keys would go nowhere.
        setFocus(Qt::MouseFocusReason);
    }
    QGraphicsTextItem::mouseDoubleClickEvent(event);
}

#pragma once

#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// Records the insertion of one finished item. The item belongs to the scene while it is in
// it and to this command while it is out of it (undone); each item has at most one command.
class AddCommand : public QUndoCommand
{
public:
    AddCommand(QGraphicsItem* item, QGraphicsScene* scene, QUndoCommand* parent = nullptr);
    ~AddCommand() override;

    void undo() override;
    void redo() override;

    QGraphicsItem* item() const { return m_item; }

private:
    QGraphicsItem* m_item;
    QGraphicsScene* m_scene;
    QPointF m_initialPosition;
};

/*
 * Takes one item out of its scene on undo and puts it back on redo, at the position it had when
 * the command was built.
 */
#include "annotation/AddCommand.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

AddCommand::AddCommand(QGraphicsItem* item, QGraphicsScene* scene, QUndoCommand* parent)
    : QUndoCommand(parent), m_item(item), m_scene(scene), m_initialPosition(item->pos())
{}

AddCommand::~AddCommand()
{
    // Out of every scene means undone: the item is ours.
    if (!m_item->scene())
        delete m_item;
}

void AddCommand::undo()
{
    if (m_item->scene() == m_scene)
        m_scene->removeItem(m_item);
    m_scene->update();
}

void AddCommand::redo()
{
    // QUndoStack::push() calls redo() at once, while a newly drawn item is still in the scene.
    if (!m_item->scene())
        m_scene->addItem(m_item);
    m_item->setPos(m_initialPosition);
    m_scene->clearSelection();
    m_scene->update();
}

/*
 * Puts a labelled spin box into the action's default widget and forwards its value changes as the
 * action's own signal.
 */
#include "annotation/PenWidthAction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

PenWidthAction::PenWidthAction(int width, QWidget* receiver) : QWidgetAction(receiver)
{
    auto* widget = new QWidget;
    auto* layout = new QHBoxLayout(widget);
    m_spin = new QSpinBox(widget);
    m_spin->setRange(1, 8);
    // Clamped by the range set before, so 12 becomes 8; not yet connected, so nothing is emitted.
    m_spin->setValue(width);
    m_spin->setFixedWidth(32);
    layout->addWidget(m_spin);
    layout->addWidget(new QLabel(tr("Line Width"), widget));
    connect(m_spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &PenWidthAction::penWidthSpinChanged);

    setDefaultWidget(widget); // the action owns it
}

void PenWidthAction::penWidthSpinChanged(int i)
{
    emit PenWidthChanged(i);
}

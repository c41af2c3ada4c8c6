/*
 * Fills a combo box with line styles inside the action's default widget and re-emits each change
 * of row as the action's own signal.
 */
#include "annotation/PenStyleAction.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>

PenStyleAction::PenStyleAction(QWidget* receiver) : QWidgetAction(receiver)
{
    auto* widget = new QWidget;
    auto* layout = new QHBoxLayout(widget);
    m_combo = new QComboBox(widget);
    layout->addWidget(m_combo);

    // Rows follow the order of Qt::PenStyle: row 2, the dot line, plus 1 gives Qt::DotLine, 3.
    m_combo->addItem(QIcon(QStringLiteral(":/images/solid_style_pen.png")), tr("Solid line"));
    m_combo->addItem(QIcon(QStringLiteral(":/images/dash_style_pen.png")), tr("Dash line"));
    m_combo->addItem(QIcon(QStringLiteral(":/images/dot_style_pen.png")), tr("Dot line"));
    m_combo->addItem(QIcon(QStringLiteral(":/images/dash_dot_style_pen.png")), tr("Dash dot line"));
    m_combo->addItem(QIcon(QStringLiteral(":/images/dash_dot_dot_style_pen.png")), tr("Dash dot dot line"));
    m_combo->setCurrentIndex(0);
    // Connected after the filling, since the first addItem moves the index from -1 to 0 and would
    // emit.
    connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PenStyleAction::penStyleComboChanged);

    setDefaultWidget(widget); // the action owns it
}

void PenStyleAction::penStyleComboChanged(int index)
{
    emit PenStyleChanged(index);
}

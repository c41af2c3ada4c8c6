#pragma once

#include <QWidgetAction>

class QSpinBox;

// Tool-bar/menu entry with a spin box for the pen width (1 to 8) and the label "Line Width".
class PenWidthAction : public QWidgetAction
{
    Q_OBJECT

public:
    // `receiver` becomes the parent; connect PenWidthChanged yourself.
    PenWidthAction(int width, QWidget* receiver);

    // Connects PenWidthChanged to `slot` of `receiver`, which is also the parent.
    template <typename Receiver>
    PenWidthAction(int width, void (Receiver::*slot)(int), Receiver* receiver)
        : PenWidthAction(width, static_cast<QWidget*>(receiver))
    {
        connect(this, &PenWidthAction::PenWidthChanged, receiver, slot);
    }

    // The spin box of the default widget (owned by that widget).
    QSpinBox* spinBox() const { return m_spin; }

signals:
    void PenWidthChanged(int index);

private slots:
    void penWidthSpinChanged(int i);

private:
    QSpinBox* m_spin = nullptr;
};

#pragma once

#include <QWidgetAction>

class QComboBox;

// Tool-bar/menu entry with a combo box of the five line styles. Index i stands for the pen
// style i + 1 (0 solid ... 4 dash-dot-dot); the receiver applies it.
class PenStyleAction : public QWidgetAction
{
    Q_OBJECT

public:
    // `receiver` becomes the parent; connect PenStyleChanged yourself.
    explicit PenStyleAction(QWidget* receiver);

    // Connects PenStyleChanged to `slot` of `receiver`, which is also the parent.
    template <typename Receiver>
    PenStyleAction(void (Receiver::*slot)(int), Receiver* receiver) : PenStyleAction(static_cast<QWidget*>(receiver))
    {
        connect(this, &PenStyleAction::PenStyleChanged, receiver, slot);
    }

    // The combo box of the default widget (owned by that widget).
    QComboBox* comboBox() const { return m_combo; }

signals:
    void PenStyleChanged(int index);

private slots:
    void penStyleComboChanged(int index);

private:
    QComboBox* m_combo = nullptr;
};

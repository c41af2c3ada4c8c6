#pragma once

#include <QLineEdit>

// Magnification field: reports every mouse press (true) and the loss of focus (false).
class MagLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MagLineEdit(QWidget* parent = nullptr);

signals:
    void focussed(bool hasFocus);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

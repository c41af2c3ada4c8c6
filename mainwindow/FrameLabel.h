#pragma once

#include "FrameRecords.h"

#include <QLabel>
#include <QPoint>
#include <QRect>

// The live view: paints the newest frame scaled to the whole widget, with the crosshair,
// the rubber band of a left drag and, in full screen, the hint how to leave it.
class FrameLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FrameLabel(QWidget* parent = nullptr);
    ~FrameLabel() override;

    void enterFullScreen();
    void exitFullScreen();
    void setMouseCursorPos(QPoint pos);
    QPoint getMouseCursorPos() const;

    bool showCrossing = false;

signals:
    void newMouseData(MouseData mouseData);
    void onMouseMoveEvent();
    void onMouseDoubleClickE();
    void onExitFullScreen();

protected:
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;
    void mouseDoubleClickEvent(QMouseEvent* ev) override;
    void mouseMoveEvent(QMouseEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void paintEvent(QPaintEvent* ev) override;

private:
    // The first three members form one MouseData record.
    MouseData mouseData;
    QPoint startPoint;
    QPoint mouseCursorPos;
    bool drawBox = false;
    QRect box;
};

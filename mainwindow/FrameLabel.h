#pragma once

#include "pipeline/FrameRecords.h"

#include "mainwindow/FittedLabel.h"

#include <QPoint>
#include <QRect>

// The live view: paints the newest frame as large as fits with its proportions kept, with the
// crosshair, the rubber band of a left drag and, in full screen, the hint how to leave it.
// The rectangles it reports are in frame pixels.
class FrameLabel : public FittedLabel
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
    bool showScaleBar = false;
    // The capture magnification the scale bar stands for; none below 1.
    double scaleBarMagnification = 0.0;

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
    // A widget position as a whole frame pixel.
    QPoint framePixel(const QPoint& widgetPos) const;

    // The first three members form one MouseData record.
    MouseData mouseData;
    QPoint startPoint;
    QPoint mouseCursorPos;
    bool drawBox = false;
    QRect box;
};

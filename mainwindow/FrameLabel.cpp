#include "mainwindow/FrameLabel.h"

#include "annotation/DrawingProperty.h"
#include "measurement/MeasureAbstract.h"
#include "measurement/ScaleBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

FrameLabel::FrameLabel(QWidget* parent) : FittedLabel(parent)
{
    mouseData.leftButtonRelease = false;
    mouseData.rightButtonRelease = false;
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, Qt::darkGray);
    setPalette(pal);
}

FrameLabel::~FrameLabel() = default;

void FrameLabel::enterFullScreen()
{
    setWindowFlags(Qt::Dialog);
    showFullScreen();
}

void FrameLabel::exitFullScreen()
{
    setWindowFlags(Qt::SubWindow);
    showNormal();
}

void FrameLabel::setMouseCursorPos(QPoint pos)
{
    mouseCursorPos = pos;
}

QPoint FrameLabel::getMouseCursorPos() const
{
    return mouseCursorPos;
}

void FrameLabel::mousePressEvent(QMouseEvent* ev)
{
    setMouseCursorPos(ev->pos());
    if (ev->button() == Qt::LeftButton) {
        startPoint = ev->pos();
        box = QRect(startPoint.x(), startPoint.y(), 0, 0);
        drawBox = true;
    }
}

void FrameLabel::mouseMoveEvent(QMouseEvent* ev)
{
    setMouseCursorPos(ev->pos());
    if (drawBox) {
        box.setWidth(ev->pos().x() - startPoint.x());
        box.setHeight(ev->pos().y() - startPoint.y());
    }
    emit onMouseMoveEvent();
}

void FrameLabel::mouseReleaseEvent(QMouseEvent* ev)
{
    setMouseCursorPos(ev->pos());
    if (ev->button() == Qt::LeftButton) {
        mouseData.leftButtonRelease = true;
        if (drawBox) {
            drawBox = false;
            // The processing thread cuts its region from the frame, not from the widget.
            const QPoint start = framePixel(box.topLeft());
            const QPoint end = framePixel(QPoint(box.left() + box.width(), box.top() + box.height()));
            mouseData.selectionBox = QRect(start.x(), start.y(), end.x() - start.x(), end.y() - start.y());
            emit newMouseData(mouseData);
        }
        mouseData.leftButtonRelease = false;
    } else if (ev->button() == Qt::RightButton) {
        if (drawBox) {
            // A right click during a drag cancels the rectangle.
            drawBox = false;
        } else {
            mouseData.rightButtonRelease = true;
            emit newMouseData(mouseData);
            mouseData.rightButtonRelease = false;
        }
    }
}

void FrameLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    emit onMouseDoubleClickE();
}

void FrameLabel::keyPressEvent(QKeyEvent* ev)
{
    if (ev->key() == Qt::Key_Escape)
        emit onExitFullScreen();
}

QPoint FrameLabel::framePixel(const QPoint& widgetPos) const
{
    const QPointF pos = toPicture(QPointF(widgetPos) + QPointF(0.5, 0.5));
    return QPoint(qFloor(pos.x()), qFloor(pos.y()));
}

void FrameLabel::paintEvent(QPaintEvent* ev)
{
    FittedLabel::paintEvent(ev);

    QPainter painter(this);
    if (drawBox) {
        painter.setPen(Qt::blue);
        painter.drawRect(box);
    }
    if (showCrossing) {
        painter.setPen(Qt::blue);
        // Through the centre of the frame, across the frame only.
        const QRectF area = pictureRect();
        const QPointF centre = area.center();
        painter.drawLine(QPointF(area.left(), centre.y()), QPointF(area.right(), centre.y()));
        painter.drawLine(QPointF(centre.x(), area.top()), QPointF(centre.x(), area.bottom()));
    }
    if (showScaleBar && scaleBarMagnification >= 1.0) {
        // Laid out on the widget, so the label keeps a readable size whatever the zoom; one
        // widget pixel stands for frame width / shown width frame pixels.
        const QSize frame = pictureSize();
        const QRectF area = pictureRect();
        if (!frame.isEmpty() && area.width() > 0) {
            DrawingProperty style;
            style.unit = MeasureAbstract::Millimetre;
            MeasureAbstract scale(&style);
            scale.setMagnification(scaleBarMagnification);
            const double unitsPerPixel = scale.toUnit(1.0) * frame.width() / area.width();
            const ScaleBar::Geometry bar = ScaleBar::layout(area, unitsPerPixel, MeasureAbstract::unitName(style.unit),
                                                            font(), ScaleBar::BottomRight, false);
            ScaleBar::paint(&painter, bar, Qt::white, Qt::white, font(), true);
        }
    }
    if (isFullScreen()) {
        QFont font = painter.font();
        font.setPointSize(14);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(10, 20), tr("Press Esc to exit full-screen mode"));
    }
}

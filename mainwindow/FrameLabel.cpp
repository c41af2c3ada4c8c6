#include "FrameLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

FrameLabel::FrameLabel(QWidget* parent) : QLabel(parent)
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
            mouseData.selectionBox = box;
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

void FrameLabel::paintEvent(QPaintEvent* ev)
{
    // Scale the frame ourselves: QLabel's scaled-contents path re-scales a copy of
    // every new frame, which is several times slower at camera sizes.
    const QPixmap frame = pixmap(Qt::ReturnByValue);
    if (!frame.isNull()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), frame);
    } else {
        QLabel::paintEvent(ev);
    }

    QPainter painter(this);
    if (drawBox) {
        painter.setPen(Qt::blue);
        painter.drawRect(box);
    }
    if (showCrossing) {
        painter.setPen(Qt::blue);
        const qreal w = width();
        const qreal h = height();
        painter.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
        painter.drawLine(QPointF(w / 2, 0), QPointF(w / 2, h));
    }
    if (isFullScreen()) {
        QFont font = painter.font();
        font.setPointSize(14);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(10, 20), tr("Press Esc to exit full-screen mode"));
    }
}

#include "FittedLabel.h"

#include <QPainter>

FittedLabel::FittedLabel(QWidget* parent) : QLabel(parent) {}

void FittedLabel::setFrame(const QImage& frame)
{
    m_frame = frame;
    update();
}

void FittedLabel::clearFrame()
{
    m_frame = QImage();
    update();
}

QSize FittedLabel::pictureSize() const
{
    return m_frame.isNull() ? pixmap(Qt::ReturnByValue).size() : m_frame.size();
}

QRectF FittedLabel::pictureRect() const
{
    const QSize picture = pictureSize();
    if (picture.isEmpty())
        return QRectF(rect());
    QSizeF fitted = QSizeF(picture).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

QPointF FittedLabel::toPicture(const QPointF& widgetPos) const
{
    const QSize picture = pictureSize();
    const QRectF area = pictureRect();
    if (picture.isEmpty() || area.isEmpty())
        return widgetPos;
    return QPointF((widgetPos.x() - area.left()) * picture.width() / area.width(),
                   (widgetPos.y() - area.top()) * picture.height() / area.height());
}

QPointF FittedLabel::fromPicture(const QPointF& picturePos) const
{
    const QSize picture = pictureSize();
    const QRectF area = pictureRect();
    if (picture.isEmpty())
        return picturePos;
    return QPointF(area.left() + picturePos.x() * area.width() / picture.width(),
                   area.top() + picturePos.y() * area.height() / picture.height());
}

void FittedLabel::paintEvent(QPaintEvent* ev)
{
    if (!m_frame.isNull()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(pictureRect(), m_frame, QRectF(m_frame.rect()));
        return;
    }
    const QPixmap picture = pixmap(Qt::ReturnByValue);
    if (picture.isNull()) {
        QLabel::paintEvent(ev);
        return;
    }
    // Scale while painting: QLabel's scaled-contents path re-scales a copy of every new frame,
    // which is several times slower at camera sizes. The bars are the auto-filled background.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(pictureRect(), picture, QRectF(picture.rect()));
}

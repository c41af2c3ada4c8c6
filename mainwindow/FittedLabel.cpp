#include "mainwindow/FittedLabel.h"

#include <QPainter>

#include <cmath>

FittedLabel::FittedLabel(QWidget* parent) : QLabel(parent) {}

void FittedLabel::setFrame(const QImage& frame, const QImage& shown)
{
    m_frame = frame;
    m_shown = shown;
    // The frame covers the widget but for the bars, which paintEvent fills: filling the whole
    // background first would write every pixel twice.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_frame.isNull());
    update();
}

void FittedLabel::clearFrame()
{
    m_frame = QImage();
    m_shown = QImage();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

QSize FittedLabel::screenSize() const
{
    return size() * devicePixelRatioF();
}

void FittedLabel::resizeEvent(QResizeEvent* ev)
{
    QLabel::resizeEvent(ev);
    emit screenSizeChanged(screenSize());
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
        const QRectF area = pictureRect();
        const qreal ratio = devicePixelRatioF();
        for (const QRect& bar : QRegion(rect()).subtracted(QRegion(area.toRect())))
            painter.fillRect(bar, palette().brush(backgroundRole()));
        // A scaled frame made for another size (the window was just resized) is not used.
        if (!m_shown.isNull() && std::abs(m_shown.width() - area.width() * ratio) <= 1
            && std::abs(m_shown.height() - area.height() * ratio) <= 1) {
            const QPointF at(std::round(area.left() * ratio) / ratio, std::round(area.top() * ratio) / ratio);
            painter.drawImage(QRectF(at, QSizeF(m_shown.size()) / ratio), m_shown, QRectF(m_shown.rect()));
            return;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, m_frame, QRectF(m_frame.rect()));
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

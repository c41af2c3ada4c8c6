#pragma once

#include <QImage>
#include <QLabel>
#include <QPointF>
#include <QRectF>

// A label that shows its pixmap as large as fits, proportions kept and centred, with bars in
// the palette's window colour. A measuring program must not squash the picture.
// Without a pixmap or frame it paints as a plain label and maps positions unchanged.
class FittedLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QImage frame READ frame WRITE setFrame)

public:
    explicit FittedLabel(QWidget* parent = nullptr);

    // A frame shown instead of the pixmap: painted as it is, never turned into a pixmap first,
    // which at camera sizes would cost more than the painting.
    // shown, when given, is the frame already scaled to the size it is shown at (by the thread
    // that made it); it is then copied as it is, the cheapest way to paint a frame.
    void setFrame(const QImage& frame, const QImage& shown = QImage());
    QImage frame() const { return m_frame; }
    void clearFrame();

    // Where the picture lies in the widget; the whole widget while there is none.
    QRectF pictureRect() const;
    // A widget position in picture pixels, and back. Both use pictureRect(), so whatever is
    // drawn over the picture and whatever is reported about it agree.
    QPointF toPicture(const QPointF& widgetPos) const;
    QPointF fromPicture(const QPointF& picturePos) const;

    // The size of the picture area in device pixels, what a scaled frame should have.
    QSize screenSize() const;

signals:
    void screenSizeChanged(QSize deviceSize);

protected:
    void paintEvent(QPaintEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;
    // The size of the frame, or of the pixmap without one.
    QSize pictureSize() const;

private:
    QImage m_frame;
    QImage m_shown;
};

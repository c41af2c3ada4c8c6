#pragma once

#include <QVideoWidget>

// The player's video area: black, painted whole by the video output, and switched in and
// out of full screen by a double click, Alt+Enter and Escape.
class VideoWidget : public QVideoWidget
{
    Q_OBJECT

public:
    explicit VideoWidget(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

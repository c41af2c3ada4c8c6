#pragma once

#include <QMediaPlayer>
#include <QWidget>

class QComboBox;
class QToolButton;

// The transport strip of the player window. It mirrors the player's state given to
// setState() and asks for changes only through its signals.
class PlayerControls : public QWidget
{
    Q_OBJECT

public:
    explicit PlayerControls(QWidget* parent = nullptr);

    QMediaPlayer::State state() const { return currentState; }

public slots:
    void setState(QMediaPlayer::State state);

signals:
    void play();
    void pause();
    void stop();
    void next();
    void previous();
    void changeRate(qreal rate);

private slots:
    void playClicked();
    void updateRate();

private:
    QMediaPlayer::State currentState = QMediaPlayer::StoppedState;
    // Children of the strip.
    QToolButton* playButton = nullptr;
    QToolButton* stopButton = nullptr;
    QToolButton* nextButton = nullptr;
    QToolButton* previousButton = nullptr;
    QComboBox* rateBox = nullptr;
};

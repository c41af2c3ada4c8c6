#pragma once

#include <QMediaPlayer>
#include <QWidget>

class QAction;
class QComboBox;
class QSlider;
class QToolButton;

// The transport strip of the player window. It mirrors the player's state given to
// setState() and asks for changes only through its signals. Its keyboard actions work
// anywhere in the window that holds it.
class PlayerControls : public QWidget
{
    Q_OBJECT

public:
    explicit PlayerControls(QWidget* parent = nullptr);

    QMediaPlayer::State state() const { return currentState; }

    // How far Left and Right move the position.
    static constexpr qint64 kStep_ms = 5000;

public slots:
    void setState(QMediaPlayer::State state);
    // Previous and Next only mean something where there is a list to walk.
    void setNavigationEnabled(bool enabled);
    // Volume and mute only for media with sound.
    void setAudioAvailable(bool available);
    void setVolume(int volume);
    void setMuted(bool muted);

signals:
    void play();
    void pause();
    void stop();
    void next();
    void previous();
    void changeRate(qreal rate);
    void changeVolume(int volume);
    void changeMuting(bool muted);
    // Move the position by this much (negative: back).
    void stepBy(qint64 delta_ms);

private slots:
    void playClicked();
    void updateRate();

private:
    void updateToolTips();

    QMediaPlayer::State currentState = QMediaPlayer::StoppedState;
    // Children of the strip.
    QToolButton* playButton = nullptr;
    QToolButton* stopButton = nullptr;
    QToolButton* nextButton = nullptr;
    QToolButton* previousButton = nullptr;
    QComboBox* rateBox = nullptr;
    QToolButton* muteButton = nullptr;
    QSlider* volumeSlider = nullptr;
    QAction* playPauseAction = nullptr;
};

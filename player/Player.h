#pragma once

#include <QMainWindow>
#include <QMediaPlayer>
#include <QString>

#include <functional>

class PlayerControls;
class QLabel;
class QPushButton;
class QSlider;
class VideoWidget;

// A small window that plays one video file, from the moment it is created.
class Player : public QMainWindow
{
    Q_OBJECT

public:
    // Shows the "no media service" warning; tests replace it so nothing blocks.
    using Notifier = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

    Player(QWidget* parent, const QString& fileName);
    ~Player() override;

    QSize sizeHint() const override { return QSize(640, 480); }

    // Null restores the standard warning box.
    static void setServiceWarning(Notifier notifier);

protected:
    void closeEvent(QCloseEvent* event) override;

    void updateDurationInfo(qint64 elapsedSeconds);
    void setTrackInfo(const QString& info);
    void setStatusInfo(const QString& info);
    void handleCursor(QMediaPlayer::MediaStatus status);

protected slots:
    void durationChanged(qint64 duration);
    void positionChanged(qint64 progress);
    void metaDataChanged();
    void seek(int seconds);
    void statusChanged(QMediaPlayer::MediaStatus status);
    void bufferingProgress(int progress);
    void videoAvailableChanged(bool available);
    void displayErrorMessage();

private:
    // Children of the window.
    QMediaPlayer* player = nullptr;
    VideoWidget* videoWidget = nullptr;
    QSlider* positionSlider = nullptr;
    QLabel* durationLabel = nullptr;
    PlayerControls* controls = nullptr;
    QPushButton* fullScreenButton = nullptr;

    // How far before the end the player holds when the video has ended: the last frame.
    static constexpr qint64 kLastFrameMargin_ms = 40;
    bool atEnd = false; // holding the last frame after the video ended

    QString fileName;
    QString trackText;
    QString statusText;
    qint64 durationSeconds = 0;
};

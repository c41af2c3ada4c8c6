/*
 * Plays one video file in its own window. The constructor builds the widgets, wires them to a
 * QMediaPlayer and starts playback as its last step. Requests run from the controls and the slider
 * to the player; the player's signals bring state, position, volume and media status back to the
 * widgets. The window title joins two texts kept apart, the track and the status, so either can
 * change without losing the other. When the video ends, the player is paused just short of the
 * end, and atEnd tells the play request to start over.
 */
#include "player/Player.h"

#include "player/PlayerControls.h"
#include "player/VideoWidget.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMediaMetaData>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QUrl>

namespace {

// One notifier shared by all Player windows, created empty at the first call. While it is empty
// the constructor falls back to the standard box.
Player::Notifier& serviceWarning()
{
    static Player::Notifier notifier;
    return notifier;
}

// Hours are not wrapped, and a duration of exactly one hour already shows them.
// Hours are not wrapped at a day, and a clip of exactly one hour already shows them.
QString clockText(qint64 seconds, bool withHours)
{
    // 3725 seconds give "02:05" for minutes and seconds, and "01:02:05" with hours. Without hours
    // the full hours are dropped, so the caller has to decide by the length of the clip.
    const QLatin1Char zero('0');
    const QString ms = QStringLiteral("%1:%2").arg((seconds / 60) % 60, 2, 10, zero).arg(seconds % 60, 2, 10, zero);
    return withHours ? QString(QStringLiteral("%1:").arg(seconds / 3600, 2, 10, zero) + ms) : ms;
}

} // namespace

Player::Player(QWidget* parent, const QString& fileName) : QMainWindow(parent), fileName(fileName)
{
    player = new QMediaPlayer(this);
    connect(player, &QMediaPlayer::durationChanged, this, &Player::durationChanged);
    connect(player, &QMediaPlayer::positionChanged, this, &Player::positionChanged);
    connect(player, QOverload<>::of(&QMediaObject::metaDataChanged), this, &Player::metaDataChanged);
    connect(player, &QMediaPlayer::mediaStatusChanged, this, &Player::statusChanged);
    connect(player, &QMediaPlayer::bufferStatusChanged, this, &Player::bufferingProgress);
    connect(player, &QMediaPlayer::videoAvailableChanged, this, &Player::videoAvailableChanged);
    connect(player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, &Player::displayErrorMessage);

    videoWidget = new VideoWidget(this);
    videoWidget->setObjectName(QStringLiteral("videoWidget"));
    player->setVideoOutput(videoWidget);

    positionSlider = new QSlider(Qt::Horizontal, this);
    positionSlider->setObjectName(QStringLiteral("positionSlider"));
    // The slider counts whole seconds, not milliseconds: positionChanged() divides by 1000 and
    // seek() multiplies again. Position 65400 ms shows as 65, and dragging to 65 seeks to 65000
    // ms.
    positionSlider->setRange(0, static_cast<int>(player->duration() / 1000));
    durationLabel = new QLabel(this);
    durationLabel->setObjectName(QStringLiteral("durationLabel"));
    // sliderMoved comes from the user's dragging, not from setValue(), so the updates made by
    // positionChanged() do not return here as seeks.
    connect(positionSlider, &QSlider::sliderMoved, this, &Player::seek);

    controls = new PlayerControls(this);
    controls->setObjectName(QStringLiteral("controls"));
    controls->setState(player->state());
    connect(controls, &PlayerControls::play, this, [this] {
        // Play at the end, where the last frame stays shown, starts the video again.
        if (player->mediaStatus() == QMediaPlayer::EndOfMedia || atEnd)
            player->setPosition(0);
        // Cleared after the test above, so that a later pause and play continues instead of
        // rewinding again.
        atEnd = false;
        player->play();
    });
    connect(controls, &PlayerControls::pause, player, &QMediaPlayer::pause);
    connect(controls, &PlayerControls::stop, player, &QMediaPlayer::stop);
    connect(controls, &PlayerControls::changeRate, player, &QMediaPlayer::setPlaybackRate);
    connect(controls, &PlayerControls::stop, videoWidget, QOverload<>::of(&QWidget::update));
    connect(player, &QMediaPlayer::stateChanged, controls, &PlayerControls::setState);
    // In a clip of 60000 ms, a step of +5000 from 58000 aims at 63000 and is held at 59960; a step
    // of -5000 from 3000 lands on 0.
    connect(controls, &PlayerControls::stepBy, this, [this](qint64 delta_ms) {
        const qint64 target = qMax<qint64>(0, player->position() + delta_ms);
        atEnd = false;
        // Until the duration is known the end of the media itself is the limit.
        const qint64 duration = player->duration();
        // The inner qMax keeps the limit from going negative in a clip shorter than the margin: 30
        // ms gives 0, not -10.
        player->setPosition(duration > 0 ? qMin(target, qMax<qint64>(0, duration - kLastFrameMargin_ms)) : target);
    });
    // Volume and muting are wired both ways. The circle ends because the slider and the mute
    // button signal only when their value really changes.
    connect(controls, &PlayerControls::changeVolume, player, &QMediaPlayer::setVolume);
    connect(controls, &PlayerControls::changeMuting, player, &QMediaPlayer::setMuted);
    connect(player, &QMediaPlayer::volumeChanged, controls, &PlayerControls::setVolume);
    connect(player, &QMediaPlayer::mutedChanged, controls, &PlayerControls::setMuted);
    connect(player, &QMediaPlayer::audioAvailableChanged, controls, &PlayerControls::setAudioAvailable);
    // The keys also work while the video fills the screen as its own window.
    videoWidget->addActions(controls->actions());

    fullScreenButton = new QPushButton(tr("FullScreen mode"), this);
    fullScreenButton->setObjectName(QStringLiteral("fullScreenButton"));
    fullScreenButton->setCheckable(true);
    fullScreenButton->setIcon(QIcon(QStringLiteral(":/new/res/32/fullscreen.png")));
    fullScreenButton->hide();

    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->addWidget(videoWidget, 0, 0);
    auto* positionRow = new QHBoxLayout;
    positionRow->addWidget(positionSlider);
    positionRow->addWidget(durationLabel);
    grid->addLayout(positionRow, 1, 0);
    auto* controlRow = new QHBoxLayout;
    controlRow->addWidget(controls);
    controlRow->addWidget(fullScreenButton);
    grid->addLayout(controlRow, 2, 0);
    grid->setRowStretch(0, 30);
    grid->setRowStretch(1, 1);
    setCentralWidget(central);

    setWindowTitle(fileName);
    setWindowIcon(style()->standardIcon(QStyle::SP_MediaPlay));

    if (!player->isAvailable()) {
        const QString title = tr("Service not available");
        const QString text = tr("The QMediaPlayer object does not have a valid service.\n"
                                "Please check the media service plugins are installed.");
        // The notifier is read here, during construction, so a replacement has to be installed
        // before the window is created.
        if (serviceWarning())
            serviceWarning()(this, title, text);
        else
            QMessageBox::warning(this, title, text, QMessageBox::Ok);
        // Disabling the strip also silences its keys: click() does nothing on a disabled button,
        // and the step actions test whether the play button is enabled.
        controls->setEnabled(false);
        fullScreenButton->setEnabled(false);
    }

    // The file name stands in the title until the media names its own track.
    trackText = fileName;
    metaDataChanged();

    // Playback starts last because loading may send status and error signals, whose slots use the
    // widgets and trackText.
    player->stop();
    player->setMedia(QUrl::fromLocalFile(fileName));
    player->play();
}

Player::~Player() = default;

void Player::setServiceWarning(Notifier notifier)
{
    serviceWarning() = std::move(notifier);
}

// Closing a widget merely hides it unless it is set to be deleted, so playback is stopped here;
// otherwise the sound could go on without a window.
void Player::closeEvent(QCloseEvent* event)
{
    player->stop();
    QMainWindow::closeEvent(event);
}

// Drops the fraction of a second: 90500 ms counts as 90. The label shows the new length at the
// next positionChanged().
void Player::durationChanged(qint64 duration)
{
    durationSeconds = duration / 1000;
    positionSlider->setMaximum(static_cast<int>(durationSeconds));
}

void Player::positionChanged(qint64 progress)
{
    // While the user holds the handle, playback must not pull it away. The label below still
    // follows the real position.
    if (!positionSlider->isSliderDown())
        positionSlider->setValue(static_cast<int>(progress / 1000));
    updateDurationInfo(progress / 1000);
}

void Player::updateDurationInfo(qint64 elapsedSeconds)
{
    QString text;
    if (elapsedSeconds || durationSeconds) {
        // The duration alone decides on hours, so both halves have the same form: 65 s of 3900 s
        // reads "00:01:05 / 01:05:00".
        const bool withHours = durationSeconds >= 3600;
        text = clockText(elapsedSeconds, withHours) + QLatin1String(" / ") + clockText(durationSeconds, withHours);
    }
    durationLabel->setText(text);
}

void Player::seek(int seconds)
{
    // Widened before multiplying, as an int would overflow above 2147483 seconds.
    player->setPosition(qint64(seconds) * 1000);
}

void Player::metaDataChanged()
{
    if (!player->isMetaDataAvailable())
        return;
    const QString artist = player->metaData(QMediaMetaData::AlbumArtist).toString();
    const QString title = player->metaData(QMediaMetaData::Title).toString();
    // Recorded files carry neither; their title keeps the file name.
    if (artist.isEmpty() && title.isEmpty())
        return;
    // The two-argument arg() fills both places in one pass, so a percent sign in the artist's name
    // is not taken for a place marker.
    setTrackInfo(QStringLiteral("%1 - %2").arg(artist, title));
}

void Player::setTrackInfo(const QString& info)
{
    trackText = info;
    setWindowTitle(statusText.isEmpty() ? trackText : QStringLiteral("%1 | %2").arg(trackText, statusText));
}

// Replaces the status half of the title: "clip.avi" with "Loading..." becomes "clip.avi |
// Loading...", and an empty status leaves the track text alone.
void Player::setStatusInfo(const QString& info)
{
    statusText = info;
    setWindowTitle(statusText.isEmpty() ? trackText : QStringLiteral("%1 | %2").arg(trackText, statusText));
}

void Player::handleCursor(QMediaPlayer::MediaStatus status)
{
#ifndef QT_NO_CURSOR
    if (status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::BufferingMedia
        || status == QMediaPlayer::StalledMedia)
        setCursor(QCursor(Qt::BusyCursor));
    else
        unsetCursor();
#endif
}

void Player::statusChanged(QMediaPlayer::MediaStatus status)
{
    handleCursor(status);
    switch (status) {
    case QMediaPlayer::LoadingMedia:
        setStatusInfo(tr("Loading..."));
        break;
    case QMediaPlayer::StalledMedia:
        setStatusInfo(tr("Media Stalled"));
        break;
    case QMediaPlayer::EndOfMedia:
        QApplication::alert(this);
        // A stopped player shows black: hold the last frame instead, paused just before the end.
        if (player->duration() > 0) {
            // Set because pausing and moving back can take the media status away from EndOfMedia,
            // after which the play request could not tell that the video had ended. A clip of
            // 10000 ms is held at 9960.
            atEnd = true;
            player->pause();
            player->setPosition(qMax<qint64>(0, player->duration() - kLastFrameMargin_ms));
        }
        break;
    case QMediaPlayer::InvalidMedia:
        displayErrorMessage();
        break;
    // Nothing to report in these states; clearing the text also removes an earlier "Loading..." or
    // buffering percentage.
    case QMediaPlayer::UnknownMediaStatus:
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        setStatusInfo(QString());
        break;
    }
}

void Player::bufferingProgress(int progress)
{
    // arg() fills the lowest-numbered marker, here %4, and the last percent sign stays: 42 gives
    // "Buffering 42%".
    setStatusInfo(tr("Buffering %4%").arg(progress));
}

void Player::videoAvailableChanged(bool available)
{
    if (!available) {
        // Disconnected before leaving full screen, so the button is not unchecked by it. Its
        // checked state then survives, and full screen returns when video is available again.
        disconnect(fullScreenButton, &QPushButton::clicked, videoWidget, &QVideoWidget::setFullScreen);
        disconnect(videoWidget, &QVideoWidget::fullScreenChanged, fullScreenButton, &QPushButton::setChecked);
        videoWidget->setFullScreen(false);
    } else {
        // The unique connection keeps a repeated "available" signal from connecting the same pair
        // twice.
        connect(fullScreenButton, &QPushButton::clicked, videoWidget, &QVideoWidget::setFullScreen,
                Qt::UniqueConnection);
        connect(videoWidget, &QVideoWidget::fullScreenChanged, fullScreenButton, &QPushButton::setChecked,
                Qt::UniqueConnection);
        if (fullScreenButton->isChecked())
            videoWidget->setFullScreen(true);
    }
}

// Serves both the player's error signal, whose error code is dropped, and the InvalidMedia status.
void Player::displayErrorMessage()
{
    setStatusInfo(player->errorString());
}

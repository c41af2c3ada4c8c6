/*
 * Turns clicks, keys and slider moves into signals, and shows what its owner reports through the
 * setters. A click on the play button is just a request: its icon and tool tip change when
 * setState() brings the new state. Setters may be called in answer to the strip's own signals,
 * since an unchanged value signals nothing further. The constructor creates the widgets first,
 * then the key actions, and fills in the tool tips at the end, because these read both.
 */
#include "player/PlayerControls.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

namespace {
// "Text (Key)", so a tool tip teaches the key.
QString withShortcut(const QString& text, const QKeySequence& keys)
{
    // A free function has no tr() of its own; using the class's keeps the text in the
    // PlayerControls translation context.
    return PlayerControls::tr("%1 (%2)").arg(text, keys.toString(QKeySequence::NativeText));
}
} // namespace

PlayerControls::PlayerControls(QWidget* parent) : QWidget(parent)
{
    const auto makeButton = [this](const char* name, QStyle::StandardPixmap icon) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setIcon(style()->standardIcon(icon));
        return button;
    };
    playButton = makeButton("playButton", QStyle::SP_MediaPlay);
    stopButton = makeButton("stopButton", QStyle::SP_MediaStop);
    // The constructor has to set up the stopped look itself: currentState starts as StoppedState,
    // so a first setState() with that value returns early.
    stopButton->setEnabled(false);
    nextButton = makeButton("nextButton", QStyle::SP_MediaSkipForward);
    previousButton = makeButton("previousButton", QStyle::SP_MediaSkipBackward);
    // This button goes through a slot because its signal depends on the state; the other three
    // pass straight on to theirs.
    connect(playButton, &QAbstractButton::clicked, this, &PlayerControls::playClicked);
    connect(stopButton, &QAbstractButton::clicked, this, &PlayerControls::stop);
    connect(nextButton, &QAbstractButton::clicked, this, &PlayerControls::next);
    connect(previousButton, &QAbstractButton::clicked, this, &PlayerControls::previous);
    setNavigationEnabled(false);

    rateBox = new QComboBox(this);
    rateBox->setObjectName(QStringLiteral("rateBox"));
    // Each entry carries its rate as a number, so updateRate() need not parse the label.
    rateBox->addItem(QStringLiteral("0.5x"), QVariant(0.5));
    rateBox->addItem(QStringLiteral("1.0x"), QVariant(1.0));
    rateBox->addItem(QStringLiteral("2.0x"), QVariant(2.0));
    rateBox->setCurrentIndex(1);
    // activated comes from a choice by the user, not from setCurrentIndex(), so selecting 1.0x
    // above or elsewhere in code requests no rate change.
    connect(rateBox, QOverload<int>::of(&QComboBox::activated), this, &PlayerControls::updateRate);

    muteButton = makeButton("muteButton", QStyle::SP_MediaVolume);
    muteButton->setCheckable(true);
    // toggled fires for a click and for setMuted() alike, so icon and tool tip stay right
    // whichever side changed the muting.
    connect(muteButton, &QAbstractButton::toggled, this, [this](bool muted) {
        muteButton->setIcon(style()->standardIcon(muted ? QStyle::SP_MediaVolumeMuted : QStyle::SP_MediaVolume));
        updateToolTips();
        emit changeMuting(muted);
    });
    volumeSlider = new QSlider(Qt::Horizontal, this);
    volumeSlider->setObjectName(QStringLiteral("volumeSlider"));
    volumeSlider->setRange(0, 100);
    // Range and value are set before the connection below, so building the slider does not send a
    // volume request.
    volumeSlider->setValue(100);
    volumeSlider->setFixedWidth(90);
    connect(volumeSlider, &QSlider::valueChanged, this, &PlayerControls::changeVolume);
    setAudioAvailable(false);

    // Window-wide keys: they work wherever the focus is in the player.
    const auto makeAction = [this](const char* name, const QKeySequence& keys) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        // A shortcut works only once its action belongs to a widget; creating it with a parent is
        // not enough.
        addAction(action);
        return action;
    };
    playPauseAction = makeAction("playPauseAction", QKeySequence(Qt::Key_Space));
    // click() goes the same way as the mouse: it reaches playClicked() and does nothing while the
    // button is disabled.
    connect(playPauseAction, &QAction::triggered, playButton, &QAbstractButton::click);
    QAction* back = makeAction("stepBackAction", QKeySequence(Qt::Key_Left));
    connect(back, &QAction::triggered, this, [this] {
        // The action stays enabled when the strip is disabled, so the step asks the button, which
        // is disabled along with its parent.
        if (playButton->isEnabled())
            emit stepBy(-kStep_ms);
    });
    QAction* forward = makeAction("stepForwardAction", QKeySequence(Qt::Key_Right));
    connect(forward, &QAction::triggered, this, [this] {
        if (playButton->isEnabled())
            emit stepBy(kStep_ms);
    });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stopButton);
    layout->addWidget(previousButton);
    layout->addWidget(playButton);
    layout->addWidget(nextButton);
    layout->addWidget(rateBox);
    layout->addStretch(1);
    layout->addWidget(muteButton);
    layout->addWidget(volumeSlider);
    updateToolTips();
}

// Reads playPauseAction and all the widgets, so it must not run before the constructor has made
// them. The play and mute tips name what the next click does, not the present state.
void PlayerControls::updateToolTips()
{
    playButton->setToolTip(withShortcut(currentState == QMediaPlayer::PlayingState ? tr("Pause") : tr("Play"),
                                        playPauseAction->shortcut()));
    stopButton->setToolTip(tr("Stop"));
    previousButton->setToolTip(tr("Previous"));
    nextButton->setToolTip(tr("Next"));
    rateBox->setToolTip(tr("Playback speed"));
    muteButton->setToolTip(muteButton->isChecked() ? tr("Sound on") : tr("Mute"));
    volumeSlider->setToolTip(tr("Volume"));
}

void PlayerControls::setNavigationEnabled(bool enabled)
{
    previousButton->setEnabled(enabled);
    nextButton->setEnabled(enabled);
}

// Changes only whether the two can be used; the volume and the muting keep their values for the
// next media with sound.
void PlayerControls::setAudioAvailable(bool available)
{
    muteButton->setEnabled(available);
    volumeSlider->setEnabled(available);
}

// An equal value emits no valueChanged, which ends the round trip after a drag. The slider limits
// values to 0 to 100.
void PlayerControls::setVolume(int volume)
{
    volumeSlider->setValue(volume);
}

void PlayerControls::setMuted(bool muted)
{
    muteButton->setChecked(muted);
}

// Paused and stopped share the play icon; they differ in whether Stop can be used. The state is
// stored before the tool tips are rebuilt, as the play tip depends on it.
void PlayerControls::setState(QMediaPlayer::State state)
{
    if (state == currentState)
        return;
    currentState = state;
    switch (state) {
    case QMediaPlayer::StoppedState:
        stopButton->setEnabled(false);
        playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        break;
    case QMediaPlayer::PlayingState:
        stopButton->setEnabled(true);
        playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
        break;
    case QMediaPlayer::PausedState:
        stopButton->setEnabled(true);
        playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        break;
    }
    updateToolTips();
}

// Decides by the last state reported to setState(), not by what was clicked before.
void PlayerControls::playClicked()
{
    // Paused or stopped, Play goes on from where the player stands.
    if (currentState == QMediaPlayer::PlayingState)
        emit pause();
    else
        emit play();
}

void PlayerControls::updateRate()
{
    emit changeRate(rateBox->itemData(rateBox->currentIndex()).toDouble());
}

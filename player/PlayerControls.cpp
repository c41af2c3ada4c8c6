#include "PlayerControls.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QStyle>
#include <QToolButton>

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
    stopButton->setEnabled(false);
    nextButton = makeButton("nextButton", QStyle::SP_MediaSkipForward);
    previousButton = makeButton("previousButton", QStyle::SP_MediaSkipBackward);
    connect(playButton, &QAbstractButton::clicked, this, &PlayerControls::playClicked);
    connect(stopButton, &QAbstractButton::clicked, this, &PlayerControls::stop);
    connect(nextButton, &QAbstractButton::clicked, this, &PlayerControls::next);
    connect(previousButton, &QAbstractButton::clicked, this, &PlayerControls::previous);

    rateBox = new QComboBox(this);
    rateBox->setObjectName(QStringLiteral("rateBox"));
    rateBox->addItem(QStringLiteral("0.5x"), QVariant(0.5));
    rateBox->addItem(QStringLiteral("1.0x"), QVariant(1.0));
    rateBox->addItem(QStringLiteral("2.0x"), QVariant(2.0));
    rateBox->setCurrentIndex(1);
    connect(rateBox, QOverload<int>::of(&QComboBox::activated), this, &PlayerControls::updateRate);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stopButton);
    layout->addWidget(previousButton);
    layout->addWidget(playButton);
    layout->addWidget(nextButton);
    layout->addWidget(rateBox);
}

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
}

void PlayerControls::playClicked()
{
    switch (currentState) {
    case QMediaPlayer::StoppedState:
        emit play();
        break;
    case QMediaPlayer::PlayingState:
        emit pause();
        break;
    case QMediaPlayer::PausedState:
        // A paused video starts again from the beginning.
        emit stop();
        emit play();
        break;
    }
}

void PlayerControls::updateRate()
{
    emit changeRate(rateBox->itemData(rateBox->currentIndex()).toDouble());
}

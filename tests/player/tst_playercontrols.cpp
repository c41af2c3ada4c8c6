/*
 * Tests the control strip and the video surface by themselves, with no media player behind them.
 * States enter the strip through its setters and the user's wishes leave it as signals; a click
 * asks for a change, and the strip's own state moves when setState is called. The tests build
 * fresh widgets, so they do not depend on one another. The full-screen test needs a window on
 * screen and polls, because the window system carries out the switch in its own time.
 */
#include "player/PlayerControls.h"
#include "player/VideoWidget.h"

#include <QComboBox>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QtTest>

namespace {

// Compares rendered pixels, since QIcon has no equality operator. The reference comes from the
// button's own style, so the check holds under whichever style the test runs with.
bool showsIcon(const QToolButton* button, QStyle::StandardPixmap which)
{
    return button->icon().pixmap(16).toImage() == button->style()->standardIcon(which).pixmap(16).toImage();
}

} // namespace

class TestPlayerControls : public QObject
{
    Q_OBJECT

private slots:
    void stripMirrorsState_data();
    void stripMirrorsState();
    void playButtonDependsOnState_data();
    void playButtonDependsOnState();
    void otherButtonsAndRate();
    void volumeAndMute();
    void fullScreenByMouseAndKeys();
};

void TestPlayerControls::stripMirrorsState_data()
{
    // A list of states, not one, so that rows can show that the last state decides the look
    // whatever came before it.
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<bool>("stopEnabled");
    QTest::addColumn<int>("playIcon");

    // No setState call at all: a new strip has to look stopped.
    QTest::newRow("initial") << QList<int>{} << false << int(QStyle::SP_MediaPlay);
    // The icon shows what a click would do, so it is the pause sign while playing.
    QTest::newRow("playing") << QList<int>{QMediaPlayer::PlayingState} << true << int(QStyle::SP_MediaPause);
    QTest::newRow("paused") << QList<int>{QMediaPlayer::PlayingState, QMediaPlayer::PausedState} << true
                            << int(QStyle::SP_MediaPlay);
    QTest::newRow("stopped-again") << QList<int>{QMediaPlayer::PlayingState, QMediaPlayer::StoppedState} << false
                                   << int(QStyle::SP_MediaPlay);
    // Also reaches PausedState without passing through PlayingState; repeating it must not flip
    // the icon or the Stop button back.
    QTest::newRow("same-state-twice") << QList<int>{QMediaPlayer::PausedState, QMediaPlayer::PausedState} << true
                                      << int(QStyle::SP_MediaPlay);
}

void TestPlayerControls::stripMirrorsState()
{
    QFETCH(QList<int>, states);
    QFETCH(bool, stopEnabled);
    QFETCH(int, playIcon);
    PlayerControls controls;
    for (int s : states)
        controls.setState(QMediaPlayer::State(s));
    // last() must not be called on an empty list, so the row without states is handled first.
    QCOMPARE(controls.state(), states.isEmpty() ? QMediaPlayer::StoppedState : QMediaPlayer::State(states.last()));
    QCOMPARE(controls.findChild<QToolButton*>("stopButton")->isEnabled(), stopEnabled);
    QVERIFY(showsIcon(controls.findChild<QToolButton*>("playButton"), QStyle::StandardPixmap(playIcon)));
}

void TestPlayerControls::playButtonDependsOnState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("emitted");
    QTest::newRow("stopped") << int(QMediaPlayer::StoppedState) << QStringList({"play"});
    QTest::newRow("playing") << int(QMediaPlayer::PlayingState) << QStringList({"pause"});
    // A paused video goes on from where it stands.
    QTest::newRow("paused") << int(QMediaPlayer::PausedState) << QStringList({"play"});
}

void TestPlayerControls::playButtonDependsOnState()
{
    QFETCH(int, state);
    QFETCH(QStringList, emitted);
    PlayerControls controls;
    controls.setState(QMediaPlayer::State(state));
    // The three signals write to one list, so an extra or wrong signal fails the comparison as
    // surely as a missing one.
    QStringList seen;
    connect(&controls, &PlayerControls::play, this, [&] { seen << "play"; });
    connect(&controls, &PlayerControls::pause, this, [&] { seen << "pause"; });
    connect(&controls, &PlayerControls::stop, this, [&] { seen << "stop"; });
    QTest::mouseClick(controls.findChild<QToolButton*>("playButton"), Qt::LeftButton);
    QCOMPARE(seen, emitted);
    QCOMPARE(controls.state(), QMediaPlayer::State(state)); // only the player changes it
}

void TestPlayerControls::otherButtonsAndRate()
{
    PlayerControls controls;
    QSignalSpy stop(&controls, &PlayerControls::stop);
    QSignalSpy next(&controls, &PlayerControls::next);
    QSignalSpy previous(&controls, &PlayerControls::previous);
    QSignalSpy rate(&controls, &PlayerControls::changeRate);

    QTest::mouseClick(controls.findChild<QToolButton*>("stopButton"), Qt::LeftButton);
    QCOMPARE(stop.count(), 0); // disabled while stopped
    controls.setState(QMediaPlayer::PlayingState);
    QTest::mouseClick(controls.findChild<QToolButton*>("stopButton"), Qt::LeftButton);
    QCOMPARE(stop.count(), 1);
    // Without a list to walk, Previous and Next are disabled rather than silent.
    for (bool withList : {false, true}) {
        // The counts add up over both passes: disabled comes first and must leave them at 0, then
        // the enabled pass brings them to 1.
        controls.setNavigationEnabled(withList);
        QCOMPARE(controls.findChild<QToolButton*>("nextButton")->isEnabled(), withList);
        QTest::mouseClick(controls.findChild<QToolButton*>("nextButton"), Qt::LeftButton);
        QTest::mouseClick(controls.findChild<QToolButton*>("previousButton"), Qt::LeftButton);
        QCOMPARE(next.count(), withList ? 1 : 0);
        QCOMPARE(previous.count(), withList ? 1 : 0);
    }

    auto* box = controls.findChild<QComboBox*>("rateBox");
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->currentText(), QString("1.0x"));
    // setCurrentIndex does not emit activated, so the test emits it as a user's choice would. Two
    // index changes and three activations must give three requests, which also shows that the
    // index change alone asks for nothing.
    box->setCurrentIndex(2);
    emit box->activated(2);
    emit box->activated(2); // choosing the current entry again still tells the player
    box->setCurrentIndex(0);
    emit box->activated(0);
    QCOMPARE(rate.count(), 3);
    QCOMPARE(rate.at(0).at(0).toReal(), 2.0);
    QCOMPARE(rate.at(1).at(0).toReal(), 2.0);
    // Entry 0 is half speed, entry 2 double speed, and the default of 1.0x lies between them.
    QCOMPARE(rate.at(2).at(0).toReal(), 0.5);
}

void TestPlayerControls::volumeAndMute()
{
    PlayerControls controls;
    auto* volume = controls.findChild<QSlider*>("volumeSlider");
    auto* mute = controls.findChild<QToolButton*>("muteButton");
    QVERIFY(!volume->isEnabled() && !mute->isEnabled()); // a silent video has nothing to adjust
    controls.setAudioAvailable(true);
    QVERIFY(volume->isEnabled() && mute->isEnabled());

    QSignalSpy volumes(&controls, &PlayerControls::changeVolume);
    QSignalSpy mutings(&controls, &PlayerControls::changeMuting);
    // A value set from code is reported just like a drag, as one request carrying the new value.
    volume->setValue(30);
    QCOMPARE(volumes.count(), 1);
    QCOMPARE(volumes.at(0).at(0).toInt(), 30);
    // The tip is compared before and after the click, so the test depends on a change and not on
    // its wording.
    const QString soundTip = mute->toolTip();
    QTest::mouseClick(mute, Qt::LeftButton);
    QCOMPARE(mutings.count(), 1);
    QVERIFY(mutings.at(0).at(0).toBool());
    QVERIFY(mute->toolTip() != soundTip);

    // The player's own changes show without being sent back as new requests.
    controls.setMuted(true);
    controls.setVolume(30);
    QCOMPARE(mutings.count(), 1);
    QCOMPARE(volumes.count(), 1);
}

void TestPlayerControls::fullScreenByMouseAndKeys()
{
    // Without a parent the widget is a window of its own, so its isFullScreen() can be asked
    // directly.
    VideoWidget video;
    QCOMPARE(video.palette().color(QPalette::Window), QColor(Qt::black));
    video.resize(320, 240);
    video.show();
    QVERIFY(QTest::qWaitForWindowExposed(&video));

    QTest::mouseDClick(&video, Qt::LeftButton);
    // Going full screen is a request to the window system, so the result is polled here and below.
    QTRY_VERIFY(video.isFullScreen());
    QTest::keyClick(&video, Qt::Key_Escape);
    QTRY_VERIFY(!video.isFullScreen());

    // Key_Enter is the keypad's Enter, which arrives with KeypadModifier set. The shortcut must
    // accept that modifier beside Alt, both on the way in and on the way out.
    QTest::keyClick(&video, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
    QTRY_VERIFY(video.isFullScreen());
    QTest::keyClick(&video, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
    QTRY_VERIFY(!video.isFullScreen());

    // Escape and a plain Enter outside full screen are left to the parent.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Enter}) {
        // Built by hand because keyClick does not hand back the event. A key event starts out
        // accepted, so a cleared flag means that the widget ignored it, which is what passes a key
        // on to a parent.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&video, &press);
        QVERIFY(!press.isAccepted());
    }
    QVERIFY(!video.isFullScreen());
}

QTEST_MAIN(TestPlayerControls)
#include "tst_playercontrols.moc"

/*
 * Drives the player window as a user and a media backend would, with real files for playback and
 * direct calls to its handlers for the label, slider, title and cursor. initTestCase records one
 * short clip that the playback tests share; if it fails, Qt Test runs none of them. The handler
 * tests pass an empty path and feed times and states by hand, so their results can be compared at
 * once. Real playback reports its progress through the event loop, so those tests poll states and
 * positions with generous timeouts.
 */
#include "pipeline/VideoRecorder.h"
#include "player/Player.h"
#include "player/PlayerControls.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <atomic>

// Reaches the window's own handlers the way its media player does.
class ProbePlayer : public Player
{
public:
    using Player::bufferingProgress;
    using Player::durationChanged;
    using Player::Player;
    using Player::positionChanged;
    using Player::setStatusInfo;
    using Player::setTrackInfo;
    using Player::statusChanged;

    // Widgets are found by type or object name at the moment of the call. Renaming one inside the
    // player makes findChild return null, which the callers here dereference without a check.
    QMediaPlayer* media() const { return findChild<QMediaPlayer*>(); }
    QSlider* slider() const { return findChild<QSlider*>("positionSlider"); }
    QString label() const { return findChild<QLabel*>("durationLabel")->text(); }
    PlayerControls* strip() const { return findChild<PlayerControls*>("controls"); }
    QToolButton* button(const char* name) const { return strip()->findChild<QToolButton*>(name); }
};

// Qt Test runs the private slots in the order they are declared, after initTestCase. The tests
// build a window of their own, so what they share is the directory and the clip.
class TestPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void durationLabel_data();
    void durationLabel();
    void heldSliderKeepsStillButLabelMoves();
    void titleFollowsTrackAndStatus_data();
    void titleFollowsTrackAndStatus();
    void unplayableFileShowsTheError();
    void recordedClipPlaysToTheEnd();
    void transportDrivesThePlayer();

private:
    // Removed with its contents when the test object goes; holds the clip and the deliberately
    // broken file.
    QTemporaryDir dir;
    QString clip;
};

// A 2-second clip written by the pipeline's own recorder (H.264 in MP4): 50 frames taken
// 40 ms apart.
void TestPlayer::initTestCase()
{
    QVERIFY(dir.isValid());
    clip = dir.filePath("clip.mp4");
    // The end is reported from the recorder's thread: counted with atomics, not a spy.
    std::atomic<int> complete{0}, other{0};
    {
        // The callback writes to the two counters by reference from another thread, so they are
        // declared outside this block and outlive the recorder.
        VideoRecorder recorder;
        // Frame times are worked out from this one instant, not from when append runs, so the
        // clip's timing does not depend on how fast the loop is.
        const auto start = VideoRecorder::Clock::now();
        QVERIFY(recorder.open(clip, cv::Size(768, 576), start,
                              [&](const VideoRecorder::Outcome& outcome) { (outcome.complete ? complete : other)++; }));
        for (int i = 0; i < 50; ++i) {
            // The green value climbs from 80 to 178 and the number drawn on top changes, so no two
            // frames are alike.
            cv::Mat frame(576, 768, CV_8UC3, cv::Scalar(40, 80 + i * 2, 160));
            cv::putText(frame, std::to_string(i), cv::Point(300, 320), cv::FONT_HERSHEY_SIMPLEX, 4.0,
                        cv::Scalar(255, 255, 255), 6);
            recorder.append(frame, start + std::chrono::milliseconds(40 * i));
        }
        // The last frame, i = 49, is stamped 1960 ms; closing at 2000 ms leaves it the same 40 ms
        // as the others.
        recorder.close(start + std::chrono::milliseconds(2000));
        QTRY_COMPARE_WITH_TIMEOUT(complete.load(), 1, 20000);
    }
    // Checked after the recorder's destruction, so an incomplete outcome reported up to then is
    // counted too.
    QCOMPARE(other.load(), 0);
    QVERIFY(QFileInfo(clip).size() > 1000);
    // The lambda captures nothing, so it can stay installed after this function returns. QFAIL
    // marks the running test as failed but returns from the lambda alone; the test body goes on.
    Player::setServiceWarning(
        [](QWidget*, const QString& title, const QString&) { QFAIL(qPrintable("unexpected warning: " + title)); });
}

void TestPlayer::durationLabel_data()
{
    // Times go in as milliseconds; the slider counts whole seconds.
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sliderMaximum");

    QTest::newRow("nothing-known") << qint64(0) << qint64(0) << "" << 0;
    QTest::newRow("minutes") << qint64(75000) << qint64(62000) << "01:02 / 01:15" << 75;
    // The duration decides the layout for both halves: at an hour or more, a position of 62 s is
    // written 00:01:02 instead of 01:02.
    QTest::newRow("hours") << qint64(7200000) << qint64(62000) << "00:01:02 / 02:00:00" << 7200;
    QTest::newRow("exactly-one-hour") << qint64(3600000) << qint64(1800000) << "00:30:00 / 01:00:00" << 3600;
    // Times are cut, not rounded: 75999 ms counts as 75 s and 999 ms as 0 s.
    QTest::newRow("milliseconds-dropped") << qint64(75999) << qint64(999) << "00:00 / 01:15" << 75;
    // Hours do not wrap at 24: 90000000 ms is 90000 s, or 25 h, and 3661000 ms is 1 h, 1 min and 1
    // s.
    QTest::newRow("over-a-day") << qint64(90000000) << qint64(3661000) << "01:01:01 / 25:00:00" << 90000;
}

void TestPlayer::durationLabel()
{
    QFETCH(qint64, duration);
    QFETCH(qint64, position);
    QFETCH(QString, text);
    QFETCH(int, sliderMaximum);
    ProbePlayer player(nullptr, QString());
    // The duration goes first because it sets the slider's range, and a slider clamps its value: a
    // position sent earlier could be cut to the old maximum.
    player.durationChanged(duration);
    player.positionChanged(position);
    QCOMPARE(player.label(), text);
    QCOMPARE(player.slider()->maximum(), sliderMaximum);
    QCOMPARE(player.slider()->value(), int(position / 1000));
}

void TestPlayer::heldSliderKeepsStillButLabelMoves()
{
    ProbePlayer player(nullptr, QString());
    player.durationChanged(75000);
    player.positionChanged(10000);
    // Puts the slider in the state a mouse press would, without sending mouse events.
    player.slider()->setSliderDown(true);
    player.positionChanged(30000);
    QCOMPARE(player.slider()->value(), 10);
    QCOMPARE(player.label(), QString("00:30 / 01:15"));
    player.slider()->setSliderDown(false);
    // 31 differs from both the held value 10 and the 30 that was held back, so the slider must
    // have followed this report.
    player.positionChanged(31000);
    QCOMPARE(player.slider()->value(), 31);
}

void TestPlayer::titleFollowsTrackAndStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("busy");

    QTest::newRow("loading") << int(QMediaPlayer::LoadingMedia) << "A - B | Loading..." << true;
    QTest::newRow("stalled") << int(QMediaPlayer::StalledMedia) << "A - B | Media Stalled" << true;
    QTest::newRow("buffering") << int(QMediaPlayer::BufferingMedia) << "A - B" << true;
    QTest::newRow("buffered") << int(QMediaPlayer::BufferedMedia) << "A - B" << false;
    QTest::newRow("loaded") << int(QMediaPlayer::LoadedMedia) << "A - B" << false;
    // The end of the media leaves the status text alone, so the title still carries the 50% set
    // earlier in the test, while the busy cursor goes.
    QTest::newRow("end-keeps-status") << int(QMediaPlayer::EndOfMedia) << "A - B | Buffering 50%" << false;
}

void TestPlayer::titleFollowsTrackAndStatus()
{
    QFETCH(int, status);
    QFETCH(QString, title);
    QFETCH(bool, busy);
    ProbePlayer player(nullptr, QString());
    // Clears whatever status text construction left, so that the title is the track alone.
    player.setStatusInfo(QString());
    player.setTrackInfo("A - B");
    QCOMPARE(player.windowTitle(), QString("A - B"));
    // Puts a known status in the title first; the rows then show whether the new state replaces
    // it, clears it or keeps it.
    player.bufferingProgress(50);
    QCOMPARE(player.windowTitle(), QString("A - B | Buffering 50%"));

    player.statusChanged(QMediaPlayer::MediaStatus(status));
    QCOMPARE(player.windowTitle(), title);
    // WA_SetCursor tells a cursor set on the player itself from one it merely inherits.
    QCOMPARE(player.testAttribute(Qt::WA_SetCursor) && player.cursor().shape() == Qt::BusyCursor, busy);
}

void TestPlayer::unplayableFileShowsTheError()
{
    const QString bad = dir.filePath("bad.mp4");
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'z'));
    file.close();
    ProbePlayer player(nullptr, bad);
    player.show();
    QTRY_COMPARE_WITH_TIMEOUT(player.media()->mediaStatus(), QMediaPlayer::InvalidMedia, 15000);
    // Three characters are the " | " separator. A longer title proves that the error string is not
    // empty, which the comparison below would let pass.
    QVERIFY(player.windowTitle().size() > bad.size() + 3);
    QCOMPARE(player.windowTitle(), bad + " | " + player.media()->errorString());
}

void TestPlayer::recordedClipPlaysToTheEnd()
{
    ProbePlayer player(nullptr, clip);
    // A status can come and go between two polls, so the history is recorded and searched instead
    // of asking for the current one.
    QSignalSpy statuses(player.media(), &QMediaPlayer::mediaStatusChanged);
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player));
    const auto sawStatus = [&statuses](QMediaPlayer::MediaStatus wanted) {
        for (const auto& args : statuses)
            if (args.at(0).value<QMediaPlayer::MediaStatus>() == wanted)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(sawStatus(QMediaPlayer::EndOfMedia), 20000);

    QCOMPARE(player.media()->error(), QMediaPlayer::NoError);
    QVERIFY(player.media()->isVideoAvailable());
    // Whole seconds again: 2 needs a duration of 2000 to 2999 ms, and the next check narrows that
    // to below 2100 ms.
    QCOMPARE(player.slider()->maximum(), 2);
    QVERIFY2(qAbs(player.media()->duration() - 2000) < 100, qPrintable(QString::number(player.media()->duration())));
    // The last frame stays: paused just before the end, not stopped on black.
    QTRY_COMPARE_WITH_TIMEOUT(player.strip()->state(), QMediaPlayer::PausedState, 30000);
    QVERIFY2(player.media()->position() > player.media()->duration() - 200,
             qPrintable(QString::number(player.media()->position())));
    QCOMPARE(player.windowTitle(), clip);

    // Play from there starts the video again. Where it starts is read as it starts: a busy
    // machine may play on for a while before the test looks.
    qint64 startedAt = -1;
    QObject::connect(player.media(), &QMediaPlayer::stateChanged, &player, [&](QMediaPlayer::State state) {
        if (state == QMediaPlayer::PlayingState && startedAt < 0)
            startedAt = player.media()->position();
    });
    QTest::mouseClick(player.button("playButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(player.media()->state(), QMediaPlayer::PlayingState, 20000);
    // Rejects both a click that started nothing (-1) and a start from the paused last frame, close
    // to 2000 ms.
    QVERIFY2(startedAt >= 0 && startedAt < 1000, qPrintable(QString::number(startedAt)));
    QVERIFY(sawStatus(QMediaPlayer::BufferedMedia));
}

void TestPlayer::transportDrivesThePlayer()
{
    ProbePlayer player(nullptr, clip);
    player.show();
    QTRY_COMPARE_WITH_TIMEOUT(player.strip()->state(), QMediaPlayer::PlayingState, 30000);
    QVERIFY(player.button("stopButton")->isEnabled());

    auto* rate = player.strip()->findChild<QComboBox*>("rateBox");
    rate->setCurrentIndex(0);
    // QComboBox emits activated for a user's choice, not for setCurrentIndex, so the test sends it
    // itself.
    emit rate->activated(0);
    QCOMPARE(player.media()->playbackRate(), 0.5);

    QTest::mouseClick(player.button("playButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(player.media()->state(), QMediaPlayer::PausedState, 30000);
    QCOMPARE(player.strip()->state(), QMediaPlayer::PausedState);
    QVERIFY(player.button("stopButton")->isEnabled());

    // The arrow keys step 5 s, held inside the clip: Right holds at the last frame, Left at the start.
    QTRY_COMPARE_WITH_TIMEOUT(player.media()->duration() / 1000, qint64(2), 30000);
    player.strip()->findChild<QAction*>("stepForwardAction")->trigger();
    QTRY_VERIFY2_WITH_TIMEOUT(player.media()->position() > 1800,
                              qPrintable(QString::number(player.media()->position())), 30000);
    QVERIFY(player.media()->position() < player.media()->duration());
    player.strip()->findChild<QAction*>("stepBackAction")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(player.media()->position() < 200, 30000);

    // Emits the signal of a drag without moving the handle; its value is in seconds, so 1 must
    // lead to a seek near 1000 ms.
    emit player.slider()->sliderMoved(1);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(player.media()->position() - 1000) < 200, 30000);

    // Play while paused goes on from the pause position, without a stop in between.
    QSignalSpy states(player.media(), &QMediaPlayer::stateChanged);
    QTest::mouseClick(player.button("playButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(player.media()->state(), QMediaPlayer::PlayingState, 30000);
    QCOMPARE(states.at(0).at(0).value<QMediaPlayer::State>(), QMediaPlayer::PlayingState);
    QVERIFY2(player.media()->position() >= 900, qPrintable(QString::number(player.media()->position())));

    QTest::mouseClick(player.button("stopButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(player.strip()->state(), QMediaPlayer::StoppedState, 30000);
    QVERIFY(!player.button("stopButton")->isEnabled());

    // Closing stops playback.
    QTest::mouseClick(player.button("playButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(player.media()->state(), QMediaPlayer::PlayingState, 30000);
    player.close();
    QCOMPARE(player.media()->state(), QMediaPlayer::StoppedState);
}

QTEST_MAIN(TestPlayer)
#include "tst_player.moc"

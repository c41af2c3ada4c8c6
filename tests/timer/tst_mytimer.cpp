// The timed-capture dialog driven through its signals by a fake capture receiver, on a fake clock:
// whole series run without real seconds passing.
#include "timer/MyTimer.h"

#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QLCDNumber>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

const QDateTime kOpened(QDate(2031, 5, 4), QTime(10, 0, 0));

// Wall clock and steady clock move together, only when told. Actions set for a time run when the
// clocks reach it, the way clicks arrive during a real clip.
class FakeClock final : public TimerClock
{
public:
    QDateTime now() const override { return wall; }
    qint64 elapsedMs() const override { return steady; }

    void advance(qint64 ms)
    {
        const qint64 target = steady + ms;
        while (!stepTowards(target)) {
        }
    }
    // Moves the clocks to `target`, or to the first action due on the way and runs it; true
    // when `target` was reached.
    bool stepTowards(qint64 target)
    {
        auto next =
            std::min_element(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        if (next == due.end() || next->first > target) {
            step(std::max(target, steady));
            return true;
        }
        step(std::max(next->first, steady));
        const std::function<void()> action = std::move(next->second);
        due.erase(next);
        action();
        return false;
    }
    // Runs `action` once the steady clock has moved `ms` further.
    void after(qint64 ms, std::function<void()> action) { due.emplace_back(steady + ms, std::move(action)); }

    QDateTime wall = kOpened;
    qint64 steady = 0;

private:
    void step(qint64 to)
    {
        wall = wall.addMSecs(to - steady);
        steady = to;
    }

    std::vector<std::pair<qint64, std::function<void()>>> due;
};

// Stands in for the main window: logs every command with the start-relative time and the counter.
class CaptureLog : public QObject
{
public:
    CaptureLog(MyTimer* dialog, const FakeClock* clock, QDateTime start)
        : start(std::move(start)), dialog(dialog), clock(clock)
    {
        connect(
            dialog, &MyTimer::doCapture, this, [this] { log(QStringLiteral("photo")); }, Qt::DirectConnection);
        connect(
            dialog, &MyTimer::doRecord, this,
            [this](bool on) { log(on ? QStringLiteral("start") : QStringLiteral("stop")); }, Qt::DirectConnection);
    }

    int count(const QString& kind) const
    {
        int n = 0;
        for (const QString& e : events)
            n += e.startsWith(kind + QLatin1Char(' '));
        return n;
    }

    QStringList events;
    QDateTime start;

private:
    void log(const QString& kind)
    {
        const qint64 ms = start.msecsTo(clock->now());
        const int counter = dialog->findChild<QLCDNumber*>(QStringLiteral("lcdNumber"))->intValue();
        events << QStringLiteral("%1 %2s #%3").arg(kind).arg(double(ms) / 1000).arg(counter);
    }

    QPointer<MyTimer> dialog;
    const FakeClock* clock;
};

struct Rig
{
    Rig()
    {
        dlg->setWarningHandler(
            [this](const QString& title, const QString& text) { warnings << title + QStringLiteral(": ") + text; });
        dlg->show();
    }
    ~Rig() { delete dlg.data(); } // a closed dialog is detached and waits for the event loop

    template <class T> T* w(const char* name) const { return dlg->findChild<T*>(QLatin1String(name)); }
    QTimer* timer() const { return w<QTimer>("timer"); }

    void configure(bool video, int interval, int clip, int total, int startInSec)
    {
        (video ? w<QRadioButton>("radioVideo") : w<QRadioButton>("radioPhoto"))->setChecked(true);
        w<QSpinBox>("spinInterval")->setValue(interval);
        w<QSpinBox>("spinVideoTime")->setValue(clip);
        w<QSpinBox>("spinTotalNumber")->setValue(total);
        log.start = clock->now().addSecs(startInSec);
        w<QDateTimeEdit>("dateTimeEdit")->setDateTime(log.start);
    }

    void start()
    {
        dlg->Start();
        nextDue = clock->steady + 1000;
    }

    // The dialog's next timer firing, when it is due; false when neither timer runs. The interval
    // timer keeps its period through a clip (a tick during the clip is taken up at its end),
    // except at the first capture, after whose end it is started afresh.
    bool tick()
    {
        if (!dlg)
            return false;
        QTimer* clip = w<QTimer>("clipTimer");
        if (clip->isActive() && (!timer()->isActive() || clipDue <= nextDue)) {
            if (reach(clipDue, [clip] { return clip->isActive(); })) {
                clip->stop(); // fired here, on the fake clock, not by the real one
                QMetaObject::invokeMethod(clip, "timeout");
                if (dlg && restartAtClipEnd && timer()->isActive())
                    nextDue = clock->steady + timer()->interval();
                restartAtClipEnd = false;
            }
            return true;
        }
        if (!timer()->isActive())
            return false;
        if (!reach(nextDue, [this] { return timer()->isActive(); }))
            return true;
        const bool waiting = counter() == 0;
        dlg->timeoutslot();
        if (!dlg)
            return true;
        if (waiting && counter() != 0) {
            if (timer()->isActive())
                nextDue = clock->steady + timer()->interval();
            else
                restartAtClipEnd = true;
        } else {
            nextDue += timer()->interval();
        }
        return true;
    }
    // Moves the clocks to `target`, running the actions due on the way; false when one of them
    // ended what was due (`stillDue`) or the dialog.
    bool reach(qint64 target, const std::function<bool()>& stillDue)
    {
        while (!clock->stepTowards(target)) {
            if (!dlg || !stillDue())
                return false;
        }
        return dlg && stillDue();
    }
    int counter() const { return w<QLCDNumber>("lcdNumber")->intValue(); }
    int tickUntilIdle(int limit = 200)
    {
        int n = 0;
        while (n < limit && tick())
            ++n;
        return n;
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    QWidget parent;
    QPointer<MyTimer> dlg = new MyTimer(&parent, clock);
    QStringList warnings;
    CaptureLog log{dlg, clock.get(), kOpened};
    qint64 nextDue = 0;
    qint64 clipDue = 0;
    bool restartAtClipEnd = false;
    QMetaObject::Connection clipStarts = QObject::connect(dlg, &MyTimer::doRecord, &log, [this](bool on) {
        if (on)
            clipDue = clock->steady + w<QSpinBox>("spinVideoTime")->value() * 1000;
    });
};

const QString kWarning = QStringLiteral("Warning: The start time must be later than the current system time!");

} // namespace

class TestMyTimer : public QObject
{
    Q_OBJECT

private slots:
    void videoTimeFollowsMode();
    void startTimeMustBeInTheFuture_data();
    void startTimeMustBeInTheFuture();
    void series_data();
    void series();
    void lateTickStillBegins();
    void totalZeroRunsUntilStop_data();
    void totalZeroRunsUntilStop();
    void stopDuringClip_data();
    void stopDuringClip();
    void closeDuringClipLetsItFinish();
    void closingEndsTheRun_data();
    void closingEndsTheRun();
    void clipEndsFromTheEventLoop();
};

void TestMyTimer::videoTimeFollowsMode()
{
    Rig rig;
    QCOMPARE(rig.w<QDateTimeEdit>("dateTimeEdit")->dateTime(), kOpened);
    QVERIFY(rig.w<QRadioButton>("radioPhoto")->isChecked());
    QVERIFY(!rig.w<QSpinBox>("spinVideoTime")->isEnabled());
    QVERIFY(!rig.w<QPushButton>("cancelButton")->isEnabled());

    QTest::mouseClick(rig.w<QRadioButton>("radioVideo"), Qt::LeftButton);
    QVERIFY(rig.w<QSpinBox>("spinVideoTime")->isEnabled());
    QTest::mouseClick(rig.w<QRadioButton>("radioPhoto"), Qt::LeftButton);
    QVERIFY(!rig.w<QSpinBox>("spinVideoTime")->isEnabled());
}

void TestMyTimer::startTimeMustBeInTheFuture_data()
{
    QTest::addColumn<qint64>("aheadMs");
    QTest::addColumn<bool>("warned");
    QTest::newRow("a-minute-ago") << qint64(-60000) << true;
    QTest::newRow("now") << qint64(0) << true;
    QTest::newRow("under-a-second-ahead") << qint64(999) << true;
    QTest::newRow("one-second-ahead") << qint64(1000) << false;
}

void TestMyTimer::startTimeMustBeInTheFuture()
{
    QFETCH(qint64, aheadMs);
    QFETCH(bool, warned);
    Rig rig;
    rig.configure(false, 10, 10, 3, 60);
    rig.clock->wall = rig.log.start.addMSecs(-aheadMs);

    auto* start = rig.w<QPushButton>("startButton");
    QTest::mouseClick(start, Qt::LeftButton);

    QCOMPARE(rig.warnings, warned ? QStringList{kWarning} : QStringList{});
    QVERIFY(!start->isChecked()); // the release after the warning must not check it again
    QCOMPARE(start->isEnabled(), warned);
    QCOMPARE(rig.w<QPushButton>("cancelButton")->isEnabled(), !warned);
    QCOMPARE(rig.w<QDateTimeEdit>("dateTimeEdit")->isEnabled(), warned);
    QCOMPARE(rig.timer()->isActive(), !warned);
    QVERIFY(rig.log.events.isEmpty());
}

void TestMyTimer::series_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<int>("total");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("clip");
    // Times are seconds from the chosen start (interval 10 s, clips 5 s), # is the counter shown.
    QTest::newRow("photo-total-3") << false << 3 << QStringList{"photo 0s #1", "photo 10s #2", "photo 20s #3"} << 5;
    QTest::newRow("photo-total-1-ends-after-one") << false << 1 << QStringList{"photo 0s #1"} << 5;
    QTest::newRow("video-total-2") << true << 2
                                   << QStringList{"start 0s #1", "stop 5s #1", "start 15s #2", "stop 20s #2"} << 5;
    QTest::newRow("video-total-3-counts-each-clip")
        << true << 3
        << QStringList{"start 0s #1", "stop 5s #1", "start 15s #2", "stop 20s #2", "start 25s #3", "stop 30s #3"} << 5;
    QTest::newRow("video-total-1-ends-after-one") << true << 1 << QStringList{"start 0s #1", "stop 5s #1"} << 5;
    // A tick that falls in a clip is taken up as soon as the clip ends.
    QTest::newRow("video-clips-longer-than-the-interval")
        << true << 3
        << QStringList{"start 0s #1", "stop 12s #1", "start 22s #2", "stop 34s #2", "start 34s #3", "stop 46s #3"}
        << 12;
}

void TestMyTimer::series()
{
    QFETCH(bool, video);
    QFETCH(int, total);
    QFETCH(QStringList, expected);
    QFETCH(int, clip);
    Rig rig;
    rig.configure(video, 10, clip, total, 3);
    rig.start();
    QVERIFY(rig.warnings.isEmpty());

    rig.tickUntilIdle();

    QCOMPARE(rig.log.events, expected);
    QVERIFY(!rig.timer()->isActive());
    QCOMPARE(rig.w<QLCDNumber>("lcdNumber")->intValue(), 0);
    QVERIFY(rig.w<QPushButton>("startButton")->isEnabled());
    QVERIFY(rig.w<QSpinBox>("spinTotalNumber")->isEnabled());
    QCOMPARE(rig.w<QSpinBox>("spinVideoTime")->isEnabled(), video);
    QVERIFY(!rig.dlg->isVisible());
    QVERIFY(!rig.dlg->parent());
    QTRY_VERIFY(rig.dlg.isNull());
}

void TestMyTimer::lateTickStillBegins()
{
    // The machine was busy or asleep across the start second: the first tick after it starts the run.
    Rig rig;
    rig.configure(false, 10, 5, 2, 3);
    rig.start();
    rig.clock->advance(30000);
    rig.tickUntilIdle();
    QCOMPARE(rig.log.events, (QStringList{"photo 27s #1", "photo 37s #2"}));
}

void TestMyTimer::totalZeroRunsUntilStop_data()
{
    QTest::addColumn<bool>("video");
    QTest::newRow("photo") << false;
    QTest::newRow("video") << true;
}

void TestMyTimer::totalZeroRunsUntilStop()
{
    QFETCH(bool, video);
    Rig rig;
    rig.configure(video, 10, 2, 0, 1);
    rig.start();
    const int captures = 150; // past the spin boxes' 99
    const QString kind = video ? QStringLiteral("start") : QStringLiteral("photo");
    // Until the last capture is over: a clip takes two firings, its start and its end.
    const QString last = video ? QStringLiteral("stop") : kind;
    for (int i = 0; i < 2 * captures && rig.log.count(last) < captures; ++i)
        QVERIFY(rig.tick());

    QCOMPARE(rig.log.count(kind), captures);
    QCOMPARE(rig.log.count(QStringLiteral("stop")), video ? captures : 0);
    QVERIFY(rig.log.events.last().endsWith(QStringLiteral(" #%1").arg(captures)));

    QTest::mouseClick(rig.w<QPushButton>("cancelButton"), Qt::LeftButton);
    // Between clips Stop sends one more stop, which the receiver ignores.
    QCOMPARE(rig.log.count(QStringLiteral("stop")), video ? captures + 1 : 0);
    QVERIFY(!rig.tick());
    QCOMPARE(rig.log.count(kind), captures);
    QCOMPARE(rig.w<QLCDNumber>("lcdNumber")->intValue(), 0);
    QVERIFY(rig.w<QPushButton>("startButton")->isEnabled());
    QVERIFY(!rig.w<QPushButton>("cancelButton")->isEnabled());
    QVERIFY(rig.dlg->isVisible());
}

void TestMyTimer::stopDuringClip_data()
{
    QTest::addColumn<int>("clip");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("stoppedAt");
    QTest::newRow("first-clip") << 1 << QStringList{"start 0s #1", "stop 2s #1"} << 2;
    QTest::newRow("later-clip") << 2 << QStringList{"start 0s #1", "stop 5s #1", "start 15s #2", "stop 17s #2"} << 17;
}

void TestMyTimer::stopDuringClip()
{
    QFETCH(int, clip);
    QFETCH(QStringList, expected);
    QFETCH(int, stoppedAt);
    Rig rig;
    rig.configure(true, 10, 5, 3, 3);
    QObject context;
    bool armed = true;
    QObject::connect(rig.dlg, &MyTimer::doRecord, &context, [&](bool on) {
        if (!on || !armed || rig.log.count(QStringLiteral("start")) != clip)
            return;
        armed = false; // the second run below must not be stopped
        rig.clock->after(2000, [&] { QTest::mouseClick(rig.w<QPushButton>("cancelButton"), Qt::LeftButton); });
    });
    rig.start();
    rig.tickUntilIdle();

    // Stop ends the clip and its wait at once, with one stop, and the run does not pick up again.
    QCOMPARE(rig.log.events, expected);
    QCOMPARE(rig.log.start.secsTo(rig.clock->wall), stoppedAt);
    QVERIFY(!rig.timer()->isActive());
    QVERIFY(rig.dlg->isVisible());

    // A new run waits for its own start time and counts from 1 again.
    rig.log.events.clear();
    rig.configure(true, 10, 5, 1, 3);
    rig.start();
    rig.tickUntilIdle();
    QCOMPARE(rig.log.events, (QStringList{"start 0s #1", "stop 5s #1"}));
}

void TestMyTimer::closeDuringClipLetsItFinish()
{
    Rig rig;
    rig.configure(true, 10, 5, 3, 3);
    QObject context;
    QObject::connect(rig.dlg, &MyTimer::doRecord, &context, [&](bool on) {
        if (on)
            rig.clock->after(2000, [&] { QTest::mouseClick(rig.w<QPushButton>("closeButton"), Qt::LeftButton); });
    });
    rig.start();
    rig.tickUntilIdle();

    // The clip runs to its length and is stopped once; closing does not Stop() or capture more,
    // and the dialog outlives the tick that was waiting.
    QCOMPARE(rig.log.events, (QStringList{"start 0s #1", "stop 5s #1"}));
    QVERIFY(rig.dlg);
    QVERIFY(!rig.dlg->isVisible());
    QVERIFY(!rig.timer()->isActive());
    QTRY_VERIFY(rig.dlg.isNull());
}

void TestMyTimer::closingEndsTheRun_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("escape") << "escape";
    QTest::newRow("close-button") << "close-button";
    QTest::newRow("title-bar") << "title-bar";
}

void TestMyTimer::closingEndsTheRun()
{
    QFETCH(QString, how);
    Rig rig;
    rig.configure(false, 10, 5, 5, 3);
    rig.start();
    rig.tickUntilIdle(3); // first photo taken, run under way

    if (how == QLatin1String("escape"))
        QTest::keyClick(rig.dlg, Qt::Key_Escape);
    else if (how == QLatin1String("close-button"))
        QTest::mouseClick(rig.w<QPushButton>("closeButton"), Qt::LeftButton);
    else
        rig.dlg->close();

    QVERIFY(!rig.dlg->isVisible());
    QVERIFY(!rig.timer()->isActive());
    QVERIFY(!rig.dlg->parent());
    rig.dlg->timeoutslot(); // a tick already queued before the close
    QCOMPARE(rig.log.events, QStringList{"photo 0s #1"});
    QTRY_VERIFY(rig.dlg.isNull());
}

namespace {
// Fake wall clock for the start time, the real steady clock for the clip.
class RealWaitClock final : public TimerClock
{
public:
    QDateTime now() const override { return wall; }
    qint64 elapsedMs() const override { return real->elapsedMs(); }

    QDateTime wall = kOpened;
    std::shared_ptr<TimerClock> real = systemTimerClock();
};
} // namespace

void TestMyTimer::clipEndsFromTheEventLoop()
{
    auto clock = std::make_shared<RealWaitClock>();
    MyTimer dlg(nullptr, clock);
    dlg.findChild<QRadioButton*>(QStringLiteral("radioVideo"))->setChecked(true);
    dlg.findChild<QSpinBox*>(QStringLiteral("spinVideoTime"))->setValue(1);
    dlg.findChild<QSpinBox*>(QStringLiteral("spinTotalNumber"))->setValue(0);
    dlg.findChild<QDateTimeEdit*>(QStringLiteral("dateTimeEdit"))->setDateTime(kOpened.addSecs(1));
    dlg.Start();
    clock->wall = kOpened.addSecs(1);

    QObject context;
    QStringList commands;
    QElapsedTimer clip;
    qint64 clipMs = -1;
    QObject::connect(
        &dlg, &MyTimer::doRecord, &context,
        [&](bool on) {
            commands << (on ? QStringLiteral("start") : QStringLiteral("stop"));
            if (on)
                clip.start();
            else
                clipMs = clip.elapsed();
        },
        Qt::DirectConnection);

    // The tick starts the clip and returns: nothing waits inside it.
    dlg.timeoutslot();
    QCOMPARE(commands, QStringList{"start"});
    QTRY_COMPARE_WITH_TIMEOUT(commands, (QStringList{"start", "stop"}), 30000);
    QVERIFY2(clipMs >= 999, qPrintable(QString::number(clipMs))); // whole-ms clocks truncate
    dlg.Stop();
}

QTEST_MAIN(TestMyTimer)
#include "tst_mytimer.moc"

// The one way the program runs work off the GUI thread.
#include "app/Background.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {
// Holds a worker until the test lets it go.
class Gate
{
public:
    // Opening is final: nothing sets the flag back, so a wait() that starts after open() returns
    // at once.
    void open()
    {
        std::lock_guard<std::mutex> lock(mutex);
        opened = true;
        changed.notify_all();
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate covers both a spurious wake-up and a gate opened before the worker got
        // here, when the notification has already passed.
        changed.wait(lock, [this] { return opened; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool opened = false;
};

// An upper limit only. The QTRY macros return as soon as their condition holds, so a generous
// value costs time only when a test fails.
constexpr int kWait_ms = 30000;
} // namespace

// The tests run on the thread that owns the contexts, so results and progress can reach them only
// while that thread's event loop turns. The QTRY macros and qWait() turn it.
class TestBackground : public QObject
{
    Q_OBJECT

private slots:
    void resultArrivesOnTheContextsThread_data()
    {
        QTest::addColumn<int>("lane");
        QTest::newRow("quick") << int(Background::Lane::Quick);
        QTest::newRow("long") << int(Background::Lane::Long);
    }
    void resultArrivesOnTheContextsThread()
    {
        QFETCH(int, lane);
        QObject context;
        // Written by the worker through a reference, and read here only after the handle has
        // stopped running.
        QThread* worker = nullptr;
        QThread* deliveredOn = nullptr;
        QString result;
        const QString text = QStringLiteral("made off the GUI thread");
        const Background::Handle handle = Background::run(
            &context,
            [text, &worker] {
                worker = QThread::currentThread();
                return text.toUpper();
            },
            [&](const QString& made) {
                deliveredOn = QThread::currentThread();
                result = made;
            },
            Background::Lane(lane));
        // This thread has not returned to its event loop since run(), so the result cannot have
        // been delivered yet, however quick the work was.
        QVERIFY(handle.isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!handle.isRunning(), kWait_ms);
        QCOMPARE(result, text.toUpper());
        QCOMPARE(deliveredOn, QThread::currentThread());
        QVERIFY(worker && worker != QThread::currentThread());
    }

    void resultIsDroppedWhenTheContextGoesFirst()
    {
        // Shared ownership, because the work goes on after the block below has ended and must not
        // depend on this function's locals.
        auto gate = std::make_shared<Gate>();
        auto ran = std::make_shared<std::atomic_bool>(false);
        auto cancelledSeen = std::make_shared<std::atomic_bool>(false);
        bool delivered = false;
        Background::Handle handle;
        {
            QObject context;
            handle = Background::run(
                &context,
                [gate, ran, cancelledSeen](Background::Progress& progress) {
                    gate->wait();
                    *cancelledSeen = progress.cancelled();
                    *ran = true;
                },
                [&delivered] { delivered = true; });
        }
        // The work goes on without its context and is told it is not wanted.
        QVERIFY(!handle.isRunning());
        // Opened only after the context is gone, so the work is certain to ask about cancellation
        // after that moment.
        gate->open();
        // The work sets this flag last, so once it reads true, cancelledSeen holds its final
        // value.
        QTRY_VERIFY_WITH_TIMEOUT(ran->load(), kWait_ms);
        QVERIFY(cancelledSeen->load());
        QTest::qWait(50); // nothing may arrive late either
        QVERIFY(!delivered);
    }

    // Cancel asks the work to stop; the owner still hears how it ended. Progress arrives
    // on the context's thread, in order, with the last report seen before the result.
    void progressAndCancel()
    {
        QObject context;
        auto gate = std::make_shared<Gate>();
        std::vector<Background::Report> reports;
        int stoppedAt = -1;
        const Background::Handle handle = Background::run(
            &context,
            [gate](Background::Progress& progress) {
                constexpr int total = 1000;
                for (int step = 0; step < total; ++step) {
                    // Asked before each report. Steps 0 to 4 report 1 to 5, the worker then halts
                    // at the gate, and step 5 sees the cancel and returns 5 without a sixth
                    // report.
                    if (progress.cancelled())
                        return step;
                    progress.report(step + 1, total, QStringLiteral("step %1").arg(step + 1));
                    if (step == 4)
                        gate->wait();
                }
                return total;
            },
            [&](int step) {
                QVERIFY(!reports.empty());
                stoppedAt = step;
            },
            Background::Lane::Long);
        handle.onProgress([&](const Background::Report& report) {
            QCOMPARE(QThread::currentThread(), context.thread());
            reports.push_back(report);
        });
        QTRY_VERIFY_WITH_TIMEOUT(!reports.empty() && reports.back().done == 5, kWait_ms);
        QCOMPARE(reports.back().total, 1000);
        QCOMPARE(reports.back().stage, QStringLiteral("step 5"));
        // Cancel must come before the gate opens, or the worker could run on past step 5 before it
        // notices.
        handle.cancel();
        gate->open();
        QTRY_VERIFY_WITH_TIMEOUT(!handle.isRunning(), kWait_ms);
        QCOMPARE(stoppedAt, 5);
        // Only the order is checked, not that there are five reports.
        for (size_t i = 1; i < reports.size(); ++i)
            QVERIFY(reports[i].done > reports[i - 1].done);
    }

    // A context deleted by its own result (a window closing itself) is no problem.
    void doneMayDeleteTheContext()
    {
        // The QPointer turns null when its object dies, so waiting for null shows that the
        // callback ran and deleted the context.
        QPointer<QObject> context = new QObject;
        Background::run(
            context.data(), [] { return 1; }, [&context](int) { delete context.data(); });
        QTRY_VERIFY_WITH_TIMEOUT(context.isNull(), kWait_ms);
        // Turns the loop a little longer, so that anything still queued after the deletion gets
        // its chance to run.
        QTest::qWait(10);
    }
};

QTEST_GUILESS_MAIN(TestBackground)
#include "tst_background.moc"

/*
 * Replays scripted event lists through a RecordingSession and compares what it asks for after each
 * event with the expected text. Each data row holds two lists of equal length: entry n of the
 * second describes the session right after entry n of the first. The test turns an event into one
 * call on the session, receives a Step with the work to do, and writes that work and the resulting
 * state as one line. No window, recorder or camera takes part, so a row alone fixes the order in
 * which user actions and recorder reports arrive.
 */
#include "mainwindow/RecordingSession.h"

#include <QtTest>

// The recording session against event sequences as the window and the recorder deliver them,
// with statuses arriving late, early or for files it no longer waits for. Files are named f1,
// f2, ... in the order the session asks for them.
class TestRecordingSession : public QObject
{
    Q_OBJECT

private slots:
    void eventSequences_data()
    {
        // Each event: "start", "stop", "timer-start", "timer-stop", "close" (the window), the
        // recorder's "1 <file>", "0 <file>", "-1 <file>", or "no-picture" (no file can be made
        // from then on). Each expected line: what the window has to do, then the state.
        QTest::addColumn<QStringList>("events");
        // Paired with events by position, so adding an event to a row needs a line here too, even
        // when nothing happens: such a line is just the arrow and the state.
        QTest::addColumn<QStringList>("expected");

        // The stop for f1 can't be given until the recorder has confirmed the start. Pressing stop
        // therefore only unchecks, and "1 f1" is what brings "stop f1".
        QTest::newRow("stop-while-the-start-is-on-its-way")
            << QStringList{"start", "stop", "1 f1", "0 f1"}
            << QStringList{"start f1 -> Starting", "uncheck -> Closing", "stop f1 -> Closing", "announce f1 -> Idle"};
        // The second start is held because f1 is still closing, and a third one adds nothing. Only
        // "0 f1" releases it, and that single step both starts f2 and announces f1.
        QTest::newRow("start-held-until-the-closing-file-is-announced")
            << QStringList{"start", "1 f1", "stop", "start", "start", "0 f1", "1 f2"}
            << QStringList{"start f1 -> Starting", "-> Recording",      "uncheck, stop f1 -> Closing",
                           "-> WaitingToStart",    "-> WaitingToStart", "start f2, announce f1 -> Starting",
                           "-> Recording"};
        // Here a held start and a pending stop overlap. "1 f1" must still produce "stop f1"
        // although the user already wants to record again, and the state stays WaitingToStart
        // until "0 f1" lets f2 begin.
        QTest::newRow("stop-and-start-again-before-the-first-start-is-confirmed")
            << QStringList{"start", "stop", "start", "1 f1", "0 f1", "1 f2", "stop", "0 f2"}
            << QStringList{"start f1 -> Starting",
                           "uncheck -> Closing",
                           "-> WaitingToStart",
                           "stop f1 -> WaitingToStart",
                           "start f2, announce f1 -> Starting",
                           "-> Recording",
                           "uncheck, stop f2 -> Closing",
                           "announce f2 -> Idle"};
        // Two ways to lose a held start. In the first half a stop takes it back, so "0 f1" ends in
        // Idle with no new file. In the second half no file can be made when "0 f2" arrives, so
        // the session unchecks the action again while still announcing f2.
        QTest::newRow("held-start-dropped-by-stop-or-by-a-missing-picture")
            << QStringList{"start", "1 f1", "stop", "start", "stop",       "0 f1",
                           "start", "1 f2", "stop", "start", "no-picture", "0 f2"}
            << QStringList{"start f1 -> Starting", "-> Recording",       "uncheck, stop f1 -> Closing",
                           "-> WaitingToStart",    "uncheck -> Closing", "announce f1 -> Idle",
                           "start f2 -> Starting", "-> Recording",       "uncheck, stop f2 -> Closing",
                           "-> WaitingToStart",    "-> WaitingToStart",  "uncheck, announce f2 -> Idle"};
        // A file the session no longer waits for is still listed, and the current one runs on.
        QTest::newRow("older-file-reports-after-the-new-one-started")
            << QStringList{"start", "1 f1", "1 old", "0 old", "stop", "0 f1"}
            << QStringList{
                   "start f1 -> Starting",        "-> Recording",       "-> Recording", "announce old -> Recording",
                   "uncheck, stop f1 -> Closing", "announce f1 -> Idle"};
        // A start that fails is never announced. When f2 fails before it was confirmed, the start
        // held behind it is dropped as well and the state goes to Idle, so recording again takes a
        // fresh start, which gets f3.
        QTest::newRow("failed-start-leaves-nothing-behind")
            << QStringList{"start", "-1 f1", "start", "stop", "start", "-1 f2", "start"}
            << QStringList{"start f1 -> Starting", "uncheck -> Idle", "start f2 -> Starting", "uncheck -> Closing",
                           "-> WaitingToStart",    "uncheck -> Idle", "start f3 -> Starting"};
        // The file failed while it was being finished: nothing to list, and a held start goes on.
        QTest::newRow("closing-file-fails")
            << QStringList{"start", "1 f1", "stop", "start", "-1 f1", "1 f2", "stop", "-1 f2"}
            << QStringList{"start f1 -> Starting", "-> Recording", "uncheck, stop f1 -> Closing", "-> WaitingToStart",
                           "start f2 -> Starting", "-> Recording", "uncheck, stop f2 -> Closing", "-> Idle"};
        // The recorder ended the file by itself (camera lost).
        QTest::newRow("file-ended-without-a-stop")
            << QStringList{"start", "1 f1", "0 f1", "start"}
            << QStringList{"start f1 -> Starting", "-> Recording", "uncheck, announce f1 -> Idle",
                           "start f2 -> Starting"};
        // The timer's clips follow each other; a clip asked for while the last one closes waits.
        QTest::newRow("timer-clips-and-the-users-recording")
            << QStringList{"timer-start", "1 f1", "timer-stop", "timer-start", "0 f1",        "1 f2",      "timer-stop",
                           "timer-stop",  "0 f2", "start",      "1 f3",        "timer-start", "timer-stop"}
            << QStringList{"start f1 -> Starting",
                           "-> Recording",
                           "uncheck, stop f1 -> Closing",
                           "-> WaitingToStart",
                           "start f2, announce f1 -> Starting",
                           "-> Recording",
                           "uncheck, stop f2 -> Closing",
                           "-> Closing",
                           "announce f2 -> Idle",
                           "start f3 -> Starting",
                           "-> Recording",
                           "refused -> Recording",
                           "-> Recording"};
        // Closing the window works like a stop in each state tried here: nothing to do in Idle, an
        // immediate stop while Recording, and while Starting a stop that waits for "1 f2".
        QTest::newRow("closing-during-a-recording-or-a-start")
            << QStringList{"close", "start", "1 f1", "close", "0 f1", "start", "close", "1 f2", "0 f2"}
            << QStringList{"-> Idle",
                           "start f1 -> Starting",
                           "-> Recording",
                           "uncheck, stop f1 -> Closing",
                           "announce f1 -> Idle",
                           "start f2 -> Starting",
                           "uncheck -> Closing",
                           "stop f2 -> Closing",
                           "announce f2 -> Idle"};
    }

    void eventSequences()
    {
        QFETCH(QStringList, events);
        QFETCH(QStringList, expected);

        // Both locals are captured by reference below, so numbering begins at f1 in each row and
        // "no-picture" affects later requests for a file.
        int made = 0;
        bool picture = true;
        // An empty name tells the session that no file can be made. The counter doesn't advance in
        // that case, as ++made is evaluated only while picture is true.
        RecordingSession session([&] { return picture ? QStringLiteral("f%1").arg(++made) : QString(); });
        QStringList seen;
        for (const QString& event : events) {
            // Everything after the first space: "-1 f2" gives "f2", while a plain "start" gives an
            // empty string that no call uses.
            const QString file = event.section(QLatin1Char(' '), 1);
            // A fresh step for each event. Those that call nothing on the session, such as
            // "no-picture" or a refused timer, then contribute no work to their line.
            RecordingSession::Step step;
            QStringList did;
            if (event == QLatin1String("start"))
                step = session.start();
            else if (event == QLatin1String("stop"))
                step = session.stop();
            else if (event == QLatin1String("timer-start")) {
                // The window starts as for the user once the timer is accepted.
                if (session.timerStart())
                    step = session.start();
                else
                    did << QStringLiteral("refused");
            } else if (event == QLatin1String("timer-stop"))
                step = session.timerStop();
            else if (event == QLatin1String("close"))
                step = session.windowClosing();
            else if (event == QLatin1String("no-picture"))
                picture = false;
            else if (event.startsWith(QLatin1String("1 ")))
                step = session.started(file);
            else if (event.startsWith(QLatin1String("0 ")))
                step = session.closed(file);
            else if (event.startsWith(QLatin1String("-1 ")))
                step = session.failed(file);
            else
                QFAIL(qPrintable(QStringLiteral("unknown event ") + event));

            // The order of these four checks fixes the order of words in the expected lines:
            // uncheck, stop, start, announce. A step that starts f2 and announces f1 reads "start
            // f2, announce f1" whichever the session decided first.
            if (step.uncheckVideo)
                did << QStringLiteral("uncheck");
            if (!step.stop.isEmpty())
                did << QStringLiteral("stop ") + step.stop;
            if (!step.start.isEmpty())
                did << QStringLiteral("start ") + step.start;
            if (!step.announce.isEmpty())
                did << QStringLiteral("announce ") + step.announce;
            // Only a starting or running file is the current one.
            const RecordingSession::State state = session.state();
            const bool running =
                state == RecordingSession::State::Starting || state == RecordingSession::State::Recording;
            // Checked after every event, apart from the expected text. While f1 is closing,
            // currentFile() must already be empty even though its "0 f1" is still to come.
            QCOMPARE(session.currentFile().isEmpty(), !running);
            // With no work the joined text is empty and the line would begin with a space, so
            // trimming turns " -> Idle" into "-> Idle".
            seen << QString(did.join(QStringLiteral(", ")) + QStringLiteral(" -> ") + stateName(state)).trimmed();
        }
        // Compared once at the end, so a failure can be read against the whole sequence instead of
        // a single step.
        QCOMPARE(seen, expected);
    }

private:
    static QString stateName(RecordingSession::State state)
    {
        // There is no default case, so a compiler that checks enum switches can point out a state
        // added later. Until it is named here it prints as "?", which matches no expected line.
        switch (state) {
        case RecordingSession::State::Idle:
            return QStringLiteral("Idle");
        case RecordingSession::State::Starting:
            return QStringLiteral("Starting");
        case RecordingSession::State::Recording:
            return QStringLiteral("Recording");
        case RecordingSession::State::Closing:
            return QStringLiteral("Closing");
        case RecordingSession::State::WaitingToStart:
            return QStringLiteral("WaitingToStart");
        }
        return QStringLiteral("?");
    }
};

// The session is driven by direct calls and needs no event loop, so no application object is
// created.
QTEST_APPLESS_MAIN(TestRecordingSession)
#include "tst_recordingsession.moc"

// One window per user session, with the real program: a second start brings the running
// window forward and ends, a batch job runs alongside it, a start that gets no answer from a
// hanging window says so, and the lock of a killed window does not keep the next one out.
// The RaiseWatch library inside the window started first says when the window is away and
// when it is back.
#include "SyntheticScenes.h"
#include "TestSupport.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {
// The program's lock, named after its application name, in the session's runtime folder.
QString lockPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/Orvalin.lock");
}

// Reads the standard output of `program` into `said` until it holds `line`; false when the
// program falls silent for a minute or ends first.
bool waitForLine(QProcess& program, QByteArray& said, const QByteArray& line)
{
    while (!said.contains(line) && (program.bytesAvailable() > 0 || program.waitForReadyRead(60000)))
        said += program.readAllStandardOutput();
    return said.contains(line);
}

struct Ending
{
    bool finished = false;
    int code = -1;
    QString out;
    QString err;
};
} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QStringList slices;
    QString picture;
    QProcessEnvironment environment;
    QProcess first;
    QByteArray firstSaid;

    // A window with the watch inside, on the picture as its camera.
    bool startWatched(QProcess& program, QByteArray& said)
    {
        QProcessEnvironment watched = environment;
        watched.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(RAISE_WATCH));
        program.setProcessEnvironment(watched);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(KESTROVA_EXE), {QStringLiteral("--source"), picture});
        return program.waitForStarted() && waitForLine(program, said, "WATCH: away\n");
    }

    // Another start, to its end.
    Ending runToEnd(const QStringList& arguments)
    {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KESTROVA_EXE), arguments);
        Ending ending;
        ending.finished = program.waitForFinished(120000) && program.exitStatus() == QProcess::NormalExit;
        if (!ending.finished) {
            program.kill();
            program.waitForFinished();
        }
        ending.code = program.exitCode();
        ending.out = QString::fromLocal8Bit(program.readAllStandardOutput());
        ending.err = QString::fromLocal8Bit(program.readAllStandardError());
        return ending;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        TestSupport::usePrivateHome(dir.path());
        // Photos for the batch job; the first is the windows' camera too.
        slices = SyntheticScenes::writeStack(dir.path(), QStringLiteral("slice"), cv::Size(192, 160),
                                             SyntheticScenes::Depth::Dome, 3, 3, 80.0);
        QCOMPARE(slices.size(), 3);
        picture = slices.constFirst();
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The watch is built with the same sanitizer as the program; its runtime then need not load first.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:verify_asan_link_order=0"));
        QVERIFY2(startWatched(first, firstSaid), firstSaid.constData());
    }

    void aSecondStartRaisesTheWindow()
    {
        QVERIFY(QFileInfo::exists(lockPath()));
        QVERIFY(!firstSaid.contains("WATCH: raised"));
        const Ending second = runToEnd({});
        QVERIFY2(second.finished, qPrintable(second.err));
        QCOMPARE(second.code, 0);
        QCOMPARE(second.err, QStringLiteral("Kestrova is already running; its window was raised.\n"));
        QVERIFY(second.out.isEmpty());
        QVERIFY2(waitForLine(first, firstSaid, "WATCH: raised\n"), firstSaid.constData());
        QCOMPARE(first.state(), QProcess::Running);
    }

    void aBatchJobRunsAlongside()
    {
        const QString stacked = dir.filePath(QStringLiteral("stacked.jpg"));
        const Ending batch = runToEnd(QStringList{QStringLiteral("--focus-stack"), stacked} + slices);
        QVERIFY2(batch.finished && batch.code == 0, qPrintable(batch.err));
        QVERIFY(!QImage(stacked).isNull());
        QCOMPARE(first.state(), QProcess::Running);
    }

    void aStartWithoutAnAnswerEnds()
    {
        // The window hangs: its lock is held, but nothing answers.
        QCOMPARE(::kill(pid_t(first.processId()), SIGSTOP), 0);
        const Ending second = runToEnd({QStringLiteral("--source"), picture});
        QCOMPARE(::kill(pid_t(first.processId()), SIGCONT), 0);
        QVERIFY2(second.finished, qPrintable(second.err));
        QCOMPARE(second.code, 3);
        QVERIFY2(second.err.contains(QStringLiteral("already running but does not answer")), qPrintable(second.err));
        QVERIFY(second.out.isEmpty());
    }

    void aKilledWindowLeavesNoLockInTheWay()
    {
        first.kill();
        QVERIFY(first.waitForFinished(60000));
        QVERIFY(QFileInfo::exists(lockPath()));
        QProcess third;
        QByteArray thirdSaid;
        QVERIFY2(startWatched(third, thirdSaid), thirdSaid.constData());
        // And it answers on the socket the killed one left behind.
        const Ending fourth = runToEnd({});
        QVERIFY2(fourth.finished && fourth.code == 0, qPrintable(fourth.err));
        QVERIFY2(waitForLine(third, thirdSaid, "WATCH: raised\n"), thirdSaid.constData());
        QCOMPARE(::kill(pid_t(third.processId()), SIGTERM), 0);
        QVERIFY(third.waitForFinished(120000));
        QCOMPARE(third.exitStatus(), QProcess::NormalExit);
        QCOMPARE(third.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(lockPath()));
    }

    void cleanupTestCase()
    {
        if (first.state() != QProcess::NotRunning) {
            ::kill(pid_t(first.processId()), SIGCONT);
            first.kill();
            first.waitForFinished();
        }
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

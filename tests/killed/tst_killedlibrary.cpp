// The library after the program is killed at random instants of a session: every photo,
// video and imported picture on disk is listed after the restart, and nothing the user saw
// deleted comes back.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

constexpr int kTrials = 30;
// Long enough for several steps; kills also land during start-up.
constexpr int kLongestRun_ms = 2500;

struct Lines
{
    QList<QByteArray> lines;
    QByteArray partial;

    void take(QProcess& process)
    {
        partial += process.readAllStandardOutput();
        int end;
        while ((end = partial.indexOf('\n')) >= 0) {
            lines << partial.left(end);
            partial.remove(0, end + 1);
        }
    }
    bool has(const QByteArray& line) const { return lines.contains(line); }
};

// The media files of a folder the program wrote, by name pattern and with content; a
// recording killed before its first frame left nothing to list.
QStringList mediaIn(const QString& folder, const QStringList& patterns)
{
    QStringList files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(patterns, QDir::Files))
        if (info.size() > 0)
            files << info.absoluteFilePath();
    return files;
}

} // namespace

class TestKilledLibrary : public QObject
{
    Q_OBJECT

private slots:
    void everyFileIsListedAfterAKill()
    {
        // A failing run can be run again with its seed.
        const quint32 seed = qEnvironmentVariableIsSet("KILL_SEED") ? quint32(qEnvironmentVariableIntValue("KILL_SEED"))
                                                                    : QRandomGenerator::global()->generate();
        qInfo("seed %u (KILL_SEED=%u replays it)", seed, seed);
        QRandomGenerator random(seed);
        QHash<QString, bool> deletedLast; // path -> whether its last event was its deletion
        int lost = 0;
        int back = 0;
        int added = 0;
        int deleted = 0;
        int trials = 0;
        for (; trials < kTrials; ++trials) {
            QProcess session;
            // The window's own diagnostics (a line per photo) would bury the test's.
            session.setStandardErrorFile(QProcess::nullDevice());
            session.start(QStringLiteral(LIBRARYSESSION),
                          {QStringLiteral("session"), QString::number(random.generate())});
            QVERIFY(session.waitForStarted(60000));
            Lines out;
            QElapsedTimer clock;
            clock.start();
            while (!out.has("ready") && session.state() == QProcess::Running && clock.elapsed() < 120000) {
                session.waitForReadyRead(100);
                out.take(session);
            }
            QVERIFY2(out.has("ready"), "the session did not start");
            const int runFor = int(random.bounded(kLongestRun_ms));
            clock.restart();
            while (clock.elapsed() < runFor && session.state() == QProcess::Running) {
                session.waitForReadyRead(10);
                out.take(session);
            }
            QVERIFY2(session.state() == QProcess::Running, "the session ended by itself");
            ::kill(pid_t(session.processId()), SIGKILL);
            QVERIFY(session.waitForFinished(60000));
            out.take(session);
            for (const QByteArray& line : qAsConst(out.lines)) {
                if (line.startsWith("importing ")) {
                    deletedLast.insert(QFile::decodeName(line.mid(10)), false);
                } else if (line.startsWith("added ")) {
                    deletedLast.insert(QFile::decodeName(line.mid(6)), false);
                    ++added;
                } else if (line.startsWith("deleted ")) {
                    deletedLast.insert(QFile::decodeName(line.mid(8)), true);
                    ++deleted;
                }
            }

            QProcess restart;
            restart.setStandardErrorFile(QProcess::nullDevice());
            restart.start(QStringLiteral(LIBRARYSESSION), {QStringLiteral("list")});
            QVERIFY(restart.waitForFinished(120000));
            QCOMPARE(restart.exitCode(), 0);
            Lines listing;
            listing.take(restart);
            QString photos;
            QString videos;
            QStringList listed;
            for (const QByteArray& line : qAsConst(listing.lines)) {
                if (line.startsWith("photos "))
                    photos = QFile::decodeName(line.mid(7));
                else if (line.startsWith("videos "))
                    videos = QFile::decodeName(line.mid(7));
                else if (line.startsWith("listed "))
                    listed << QDir::cleanPath(QFile::decodeName(line.mid(7)));
            }
            QCOMPARE(QSet<QString>(listed.begin(), listed.end()).size(), listed.size()); // nothing twice
            const QStringList onDisk = mediaIn(photos, {QStringLiteral("*.jpg"), QStringLiteral("*.png")})
                                       + mediaIn(videos, {QStringLiteral("*.mp4")});
            for (const QString& file : onDisk)
                if (!listed.contains(QDir::cleanPath(file))) {
                    ++lost;
                    qWarning("trial %d: %s is on disk and not listed", trials, qPrintable(file));
                }
            for (const QString& path : qAsConst(listed))
                if (deletedLast.value(path, false)) {
                    ++back;
                    qWarning("trial %d: %s was deleted and is listed again", trials, qPrintable(path));
                }
        }
        qInfo("kill trials: %d (%d entries added, %d deleted), files on disk not listed: %d, deleted entries "
              "listed again: %d",
              trials, added, deleted, lost, back);
        QCOMPARE(lost, 0);
        QCOMPARE(back, 0);
        // The sessions did what they are for.
        QVERIFY(added > 0 && deleted > 0);
    }
};

QTEST_GUILESS_MAIN(TestKilledLibrary)
#include "tst_killedlibrary.moc"

#include "player/Player.h"
#include "SyntheticCamera.h"
#include "TestSupport.h"
#include "VideoFacts.h"
#include "pipeline/VideoRecorder.h"

#include <QDirIterator>
#include <QMap>
#include <QMediaPlayer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <csignal>

// The writers of the user's files, killed with SIGKILL at random instants in a process of
// their own (killwriter): every file must be found whole, old or new, and the recording that
// was running keeps, in order, every frame that had reached the disk before the kill.
class TestKilledWrites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFileIsOldOrNewAfterAKill();
    void killedRecordingPlays();
    void closedRecordingPlays();

private:
    struct Kill
    {
        QMap<QString, int> midWrite; // writer -> kills between its "begin" and "end"
        int fedAtKill = 0;
        QVector<int> onDiskBeforeKill; // frames decoded from the recording just before the kill
    };
    // Kills the helper delay_ms after it is ready; with afterFragment, only once the recording
    // holds a frame on disk, so killed recordings with frames are met on any machine. With a
    // target writer, the helper holds before that writer's first write until told to go, and
    // the kill follows the go after after_us: short writes are seldom met by chance.
    Kill runAndKill(int delay_ms, bool afterFragment, const QString& target, int after_us);
    QStringList damagedFiles(QMap<QString, int>* damagePerWriter, int* strays) const;

    QTemporaryDir dir;
    QString round; // the folder the helper writes in
    QMap<QString, QByteArray> oldFiles; // path relative to `round` -> contents
    QMap<QString, QByteArray> newFiles;
    QString longestKilledRecording;
    int longestKilledFrames = 0;
};

namespace {

// Rounds go on until every writer has been killed in the middle of a write this often.
constexpr int kMidWriteKills = 10;
constexpr int kMaxRounds = 300;
constexpr int kMaxDelay_ms = 1500;
constexpr int kMaxAfterGo_us = 600;
constexpr double kFps = 25.0; // the helper's frame rate
const QString kRecording = QStringLiteral("recording.mp4");

QString writerOf(const QString& relative)
{
    if (relative.endsWith(QLatin1String(".db")))
        return QStringLiteral("catalog");
    if (relative == QLatin1String("PenStyle.dat"))
        return QStringLiteral("style");
    if (relative.startsWith(QLatin1String("picture.")))
        return QStringLiteral("magnification");
    if (relative == QLatin1String("Calibrations.json"))
        return QStringLiteral("calibrations");
    if (relative == QLatin1String("results.csv"))
        return QStringLiteral("csv");
    return QStringLiteral("other");
}

QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (relative != kRecording)
            files.insert(relative, TestSupport::readFile(path));
    }
    return files;
}

bool runHelper(const QString& mode, const QString& root)
{
    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start(QStringLiteral(KILLWRITER), {mode, root});
    return helper.waitForFinished(120000) && helper.exitStatus() == QProcess::NormalExit && helper.exitCode() == 0;
}

// What ffprobe says the duration of a file is, in seconds; negative without ffprobe.
double probedDuration(const QString& path)
{
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffprobe.isEmpty())
        return -1.0;
    QProcess probe;
    probe.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                          QStringLiteral("format=duration"), QStringLiteral("-of"),
                          QStringLiteral("default=noprint_wrappers=1:nokey=1"), path});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return 0.0;
    return probe.readAllStandardOutput().trimmed().toDouble();
}

// Plays the file to its end in the program's player; returns where it stopped, in ms.
qint64 playedTo(const QString& path)
{
    Player player(nullptr, path);
    auto* media = player.findChild<QMediaPlayer*>();
    QSignalSpy statuses(media, &QMediaPlayer::mediaStatusChanged);
    player.show();
    const auto ended = [&statuses] {
        for (const auto& args : statuses) {
            const auto status = args.at(0).value<QMediaPlayer::MediaStatus>();
            if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
                return true;
        }
        return false;
    };
    if (!QTest::qWaitFor(ended, 30000) || media->error() != QMediaPlayer::NoError)
        return -1;
    return media->position();
}

// The frames of the file as it is now, read from a copy: the helper may be writing it.
QVector<int> framesOnDisk(const QString& path, const QString& copy)
{
    QFile::remove(copy);
    if (!QFile::exists(path) || !QFile::copy(path, copy))
        return {};
    return inspectVideo(copy).numbers;
}

// How many frames from the first on are there in order, each once. A fragment the kill cut
// short may end in a damaged frame.
int intactFrames(const QVector<int>& numbers)
{
    int n = 0;
    while (n < numbers.size() && numbers.at(n) == n + 1)
        ++n;
    return n;
}

QString numberList(const QVector<int>& numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts.join(QLatin1Char(' '));
}

} // namespace

void TestKilledWrites::initTestCase()
{
    QVERIFY(dir.isValid());
    round = dir.filePath(QStringLiteral("round"));
    // The helper's GStreamer keeps its plugin list here, not in each round's fresh home.
    qputenv("GST_REGISTRY", QFile::encodeName(dir.filePath(QStringLiteral("gst-registry.bin"))));
    QVERIFY(runHelper(QStringLiteral("old"), round));
    oldFiles = snapshot(round);
    QVERIFY(runHelper(QStringLiteral("new"), round));
    newFiles = snapshot(round);
    QCOMPARE(newFiles.keys(), oldFiles.keys());
    // Every writer's file changes between the states, or a kill would prove nothing.
    QStringList changed;
    for (auto it = oldFiles.cbegin(); it != oldFiles.cend(); ++it) {
        if (newFiles.value(it.key()) != it.value())
            changed << writerOf(it.key());
    }
    changed.removeDuplicates();
    changed.sort();
    QCOMPARE(changed, QStringList({"calibrations", "catalog", "csv", "magnification", "style"}));
    Player::setServiceWarning(
        [](QWidget*, const QString& title, const QString&) { QFAIL(qPrintable("unexpected warning: " + title)); });
}

TestKilledWrites::Kill TestKilledWrites::runAndKill(int delay_ms, bool afterFragment, const QString& target,
                                                    int after_us)
{
    Kill kill;
    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral("run"), round};
    if (!target.isEmpty())
        arguments << target;
    helper.start(QStringLiteral(KILLWRITER), arguments);
    QByteArray output;
    while (!output.contains("ready\n") && helper.waitForReadyRead(60000))
        output += helper.readAllStandardOutput();
    if (!output.contains("ready\n"))
        return kill;
    const QString recording = round + QLatin1Char('/') + kRecording;
    const QString copy = dir.filePath(QStringLiteral("before-kill.mp4"));
    // A round that finds no frame on disk in time says so below.
    if (afterFragment)
        (void)QTest::qWaitFor([&] { return !framesOnDisk(recording, copy).isEmpty(); }, 60000);
    if (target.isEmpty())
        QThread::msleep(ulong(delay_ms));
    kill.onDiskBeforeKill = framesOnDisk(recording, copy);
    if (!target.isEmpty()) { // the recording was read first: the kill must follow the go at once
        const QByteArray before = "before " + target.toLatin1() + '\n';
        while (!output.contains(before) && helper.waitForReadyRead(60000))
            output += helper.readAllStandardOutput();
        helper.write("g");
        helper.waitForBytesWritten(60000);
        const auto go = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - go < std::chrono::microseconds(after_us)) {
        }
    }
    ::kill(pid_t(helper.processId()), SIGKILL);
    helper.waitForFinished(60000);
    output += helper.readAllStandardOutput();

    QMap<QString, bool> open;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2 && words.at(0) == "begin")
            open[QString::fromLatin1(words.at(1))] = true;
        else if (words.size() == 2 && words.at(0) == "end")
            open[QString::fromLatin1(words.at(1))] = false;
        else if (words.size() == 3 && words.at(0) == "fed")
            kill.fedAtKill = words.at(1).toInt();
    }
    for (auto it = open.cbegin(); it != open.cend(); ++it)
        kill.midWrite[it.key()] += it.value() ? 1 : 0;
    return kill;
}

QStringList TestKilledWrites::damagedFiles(QMap<QString, int>* damagePerWriter, int* strays) const
{
    QStringList damaged;
    const QMap<QString, QByteArray> now = snapshot(round);
    for (auto it = oldFiles.cbegin(); it != oldFiles.cend(); ++it) {
        const QByteArray bytes = now.value(it.key());
        if (!now.contains(it.key()) || (bytes != it.value() && bytes != newFiles.value(it.key()))) {
            damaged << it.key();
            (*damagePerWriter)[writerOf(it.key())] += 1;
        }
    }
    for (const QString& relative : now.keys())
        *strays += oldFiles.contains(relative) ? 0 : 1;
    return damaged;
}

void TestKilledWrites::everyFileIsOldOrNewAfterAKill()
{
    // A failing round can be run again with its seed.
    const quint32 seed = qEnvironmentVariableIsSet("KILL_SEED") ? quint32(qEnvironmentVariableIntValue("KILL_SEED"))
                                                                : QRandomGenerator::global()->generate();
    qInfo("seed %u (KILL_SEED=%u replays it)", seed, seed);
    QRandomGenerator random(seed);
    QMap<QString, int> midWrite;
    QMap<QString, int> damagePerWriter;
    int damaged = 0;
    int strays = 0;
    int recordingsChecked = 0;
    int worstLag_ms = 0;
    const QStringList writers = {"calibrations", "catalog", "csv", "magnification", "style"};
    const auto enoughKills = [&] {
        for (const QString& writer : writers)
            if (midWrite.value(writer) < kMidWriteKills)
                return false;
        return true;
    };
    int rounds = 0;
    for (; rounds < kMaxRounds && !enoughKills(); ++rounds) {
        const int r = rounds;
        QVERIFY(QDir(round).removeRecursively());
        for (auto it = oldFiles.cbegin(); it != oldFiles.cend(); ++it)
            QVERIFY(TestSupport::writeFile(round + QLatin1Char('/') + it.key(), it.value()));

        const bool afterFragment = r % 4 == 3;
        // Every other round aims at the writer killed mid-write least often so far.
        QString target;
        if (r % 2 == 1) {
            for (const QString& writer : writers)
                if (target.isEmpty() || midWrite.value(writer) < midWrite.value(target))
                    target = writer;
        }
        const Kill kill =
            runAndKill(int(random.bounded(kMaxDelay_ms)), afterFragment, target, int(random.bounded(kMaxAfterGo_us)));
        QVERIFY2(kill.fedAtKill > 0 || !kill.midWrite.isEmpty(), "the helper did not start");
        for (auto it = kill.midWrite.cbegin(); it != kill.midWrite.cend(); ++it)
            midWrite[it.key()] += it.value();

        const QStringList broken = damagedFiles(&damagePerWriter, &strays);
        damaged += broken.size();
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(r).arg(broken.join(", "))));

        // The recording holds, in order from the first, every frame that was on disk before
        // the kill: fragments already written survive, and the kill damages none of them.
        const QString recording = round + QLatin1Char('/') + kRecording;
        const VideoFacts facts = inspectVideo(recording);
        const int before = intactFrames(kill.onDiskBeforeKill);
        if (afterFragment)
            QVERIFY2(before > 0, qPrintable(QStringLiteral("round %1: no frame reached the disk").arg(r)));
        if (before > 0) {
            ++recordingsChecked;
            QVERIFY2(facts.opened, qPrintable(QStringLiteral("round %1: the recording does not open").arg(r)));
            QVERIFY2(intactFrames(facts.numbers) >= before,
                     qPrintable(QStringLiteral("round %1: frames %2 decoded, 1 to %3 were on disk before the kill")
                                    .arg(r)
                                    .arg(numberList(facts.numbers))
                                    .arg(before)));
        }
        const int intact = intactFrames(facts.numbers);
        worstLag_ms = std::max(worstLag_ms, int((kill.fedAtKill - intact) * 1000 / kFps));
        if (intact > longestKilledFrames) {
            longestKilledFrames = intact;
            longestKilledRecording = dir.filePath(QStringLiteral("killed.mp4"));
            QFile::remove(longestKilledRecording);
            QVERIFY(QFile::copy(recording, longestKilledRecording));
        }
    }
    QStringList kills;
    for (auto it = midWrite.cbegin(); it != midWrite.cend(); ++it)
        kills << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    qInfo("%d rounds, killed at a random instant up to %d ms after the writes began, or (every other round) "
          "up to %d us into the write caught least so far",
          rounds, kMaxDelay_ms, kMaxAfterGo_us);
    qInfo("kills in the middle of a write: %s", qPrintable(kills.join(", ")));
    qInfo("files damaged: %d; temporary files left behind: %d", damaged, strays);
    qInfo("recordings checked against the disk before the kill: %d; most frames lost at a kill: %d ms",
          recordingsChecked, worstLag_ms);
    QCOMPARE(damaged, 0);
    for (const QString& writer : writers) // each was caught mid-write, or the test proved little
        QVERIFY2(midWrite.value(writer) > 0, qPrintable(writer));
}

// A recording cut off by the kill plays in the program's player and in FFmpeg, as long as
// the frames it holds.
void TestKilledWrites::killedRecordingPlays()
{
    if (longestKilledFrames == 0)
        QSKIP("no round ran long enough to record a frame");
    // The frames of a fragment the kill cut short count, as far as they go.
    const double intact_ms = longestKilledFrames * 1000 / kFps;
    const auto plausible = [intact_ms](double ms) { return ms > intact_ms - 100 && ms < intact_ms + 350; };
    const qint64 played = playedTo(longestKilledRecording);
    QVERIFY2(plausible(played),
             qPrintable(QStringLiteral("played to %1 ms, %2 frames intact").arg(played).arg(longestKilledFrames)));
    const double probed = probedDuration(longestKilledRecording);
    if (probed >= 0)
        QVERIFY2(plausible(probed * 1000), qPrintable(QString::number(probed)));
}

// Fragments do not change a recording that is closed normally.
void TestKilledWrites::closedRecordingPlays()
{
    const QString path = dir.filePath(QStringLiteral("closed.mp4"));
    {
        VideoRecorder recorder;
        const auto start = VideoRecorder::Clock::now();
        QVERIFY(recorder.open(path, cv::Size(320, 240), start));
        for (int n = 1; n <= 50; ++n)
            recorder.append(SyntheticDevice::makeFrame(cv::Size(320, 240), n),
                            start + std::chrono::microseconds(qint64((n - 1) * 1e6 / kFps)));
        recorder.close(start + std::chrono::microseconds(qint64(50 * 1e6 / kFps)));
    }
    const VideoFacts facts = inspectVideo(path);
    QVERIFY(facts.opened);
    QCOMPARE(facts.numbers.size(), 50);
    QCOMPARE(intactFrames(facts.numbers), 50);
    const qint64 played = playedTo(path);
    QVERIFY2(qAbs(played - 2000) <= 100, qPrintable(QString::number(played)));
    const double probed = probedDuration(path);
    if (probed >= 0)
        QVERIFY2(qAbs(probed - 2.0) <= 0.1, qPrintable(QString::number(probed)));
}

QTEST_MAIN(TestKilledWrites)
#include "tst_killedwrites.moc"

// The real program on a generated clip: a photo and a two-second recording taken with the
// keyboard, then Ctrl+Q, or a stop signal while the recording runs. The keys are played inside the program by the KeyDriver library,
// because an offscreen program receives no input from another process. Checks the files on
// disk, the catalogs the program leaves behind, and that the stored microscope size survived.
#include "library/PhotoCatalog.h"
#include "SyntheticCamera.h"
#include "TestSupport.h"
#include "VideoFacts.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/videoio.hpp>

#include <csignal>

namespace {
// The source clip, played in a loop.
constexpr int kClipFrames = 15;

// Starts the real program on a generated clip, with the key driver in `driverEnd` mode (null:
// Ctrl+Q at the end).
void start(QProcess& program, const QTemporaryDir& home, const char* driverEnd)
{
    const QString clip = home.filePath(QStringLiteral("clip.avi"));
    {
        const cv::Size size(640, 480);
        cv::VideoWriter writer(clip.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 15.0, size);
        QVERIFY(writer.isOpened());
        for (int n = 1; n <= kClipFrames; ++n)
            writer.write(SyntheticDevice::makeFrame(size, n));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KEY_DRIVER));
    if (driverEnd)
        environment.insert(QStringLiteral("KEYDRIVER_END"), QString::fromLatin1(driverEnd));
    // The driver is built with the same sanitizer as the program; its runtime then need not load first.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:verify_asan_link_order=0"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setWorkingDirectory(home.path());
    program.start(QStringLiteral(KESTROVA_EXE), {QStringLiteral("--source"), clip});
}

// Reads the program's standard output until it says `line`.
QByteArray waitForLine(QProcess& program, const QByteArray& line)
{
    QByteArray said;
    while (!said.contains(line) && program.waitForReadyRead(60000))
        said += program.readAllStandardOutput();
    return said;
}

QStringList filesUnder(const QString& root, const QStringList& patterns)
{
    QStringList found;
    QDirIterator it(root, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    found.sort();
    return found;
}

QStringList catalogPaths(const QString& catalog)
{
    QFile file(catalog);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList paths;
    for (const PhotoCatalog::Record& record : PhotoCatalog::read(file))
        paths << record.fullpath;
    return paths;
}
} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void photoAndRecordingThroughTheKeys_data()
    {
        QTest::addColumn<int>("stopSignal"); // 0: Ctrl+Q after the recording is stopped
        QTest::newRow("ctrl-q") << 0;
        // Told to stop while recording: it ends as Quit does, nothing left unwritten.
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void photoAndRecordingThroughTheKeys()
    {
        QFETCH(int, stopSignal);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        TestSupport::usePrivateHome(home.path());
        QProcess program;
        start(program, home, stopSignal ? "signal" : nullptr);
        QVERIFY(program.waitForStarted());
        if (stopSignal) {
            const QByteArray said = waitForLine(program, "KEYDRIVER: recording");
            QVERIFY2(said.contains("KEYDRIVER: recording"), said.constData());
            QCOMPARE(::kill(pid_t(program.processId()), stopSignal), 0);
        }
        QVERIFY2(program.waitForFinished(180000), "the program did not quit");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        const QStringList photos = filesUnder(home.path(), {QStringLiteral("*.jpg")});
        const QStringList videos = filesUnder(home.path(), {QStringLiteral("*.mp4")});
        QStringList photoShots;
        for (const QString& path : photos)
            if (path.contains(QStringLiteral("Tessaro_Photo")))
                photoShots << path;
        QCOMPARE(photoShots.size(), 1);
        QCOMPARE(videos.size(), 1);
        QVERIFY(videos.first().contains(QStringLiteral("Tessaro_Video")));

        QImage photo(photoShots.first());
        QCOMPARE(photo.size(), QSize(640, 480));
        QVERIFY(SyntheticDevice::frameNumber(photo) >= 1);
        const VideoFacts facts = inspectVideo(videos.first());
        QVERIFY(facts.opened);
        QCOMPARE(facts.size, QSize(640, 480));
        // Whole frames of the looping clip. A source file keeps its own pace, so a busy machine
        // skips frames of it: how many fit in the two seconds is not the point.
        QVERIFY(!facts.numbers.isEmpty());
        for (int n : facts.numbers)
            QVERIFY2(n >= 1 && n <= kClipFrames, qPrintable(QString::number(n)));

        const QStringList photoCatalogs = filesUnder(home.path(), {QStringLiteral("PhotolistView.db")});
        const QStringList videoCatalogs = filesUnder(home.path(), {QStringLiteral("VideolistView.db")});
        QCOMPARE(photoCatalogs.size(), 1);
        QCOMPARE(videoCatalogs.size(), 1);
        QCOMPARE(catalogPaths(photoCatalogs.first()), photoShots);
        QCOMPARE(catalogPaths(videoCatalogs.first()), videos);

        // The clip's size and type are not a microscope's: the stored ones keep their defaults.
        const QStringList stores = filesUnder(home.path(), {QStringLiteral("Settings.conf")});
        QCOMPARE(stores.size(), 1);
        const QSettings store(stores.first(), QSettings::IniFormat);
        QCOMPARE(store.value(QStringLiteral("VideoSize")).toSize(), QSize(320, 240));
        QCOMPARE(store.value(QStringLiteral("LastDeviceType")).toInt(), 0);
    }

    // The magnification in force shows from the start; told to stop while a new one is being
    // typed, the program ends normally and keeps what was typed.
    void signalWhileTypingAMagnification_data()
    {
        QTest::addColumn<int>("stopSignal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void signalWhileTypingAMagnification()
    {
        QFETCH(int, stopSignal);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        TestSupport::usePrivateHome(home.path());
        const QString storePath = home.filePath(QStringLiteral("XDG_CONFIG_HOME/Orvalin/Settings.conf"));
        QVERIFY(QDir().mkpath(QFileInfo(storePath).path()));
        QSettings(storePath, QSettings::IniFormat).setValue(QStringLiteral("SystemMagnification"), 12.5);

        QProcess program;
        start(program, home, "magnification");
        QVERIFY(program.waitForStarted());
        const QByteArray said = waitForLine(program, "KEYDRIVER: typed");
        QVERIFY2(said.contains("KEYDRIVER: field 12.500\n"), said.constData());
        QVERIFY2(said.contains("KEYDRIVER: typed"), said.constData());
        QCOMPARE(::kill(pid_t(program.processId()), stopSignal), 0);
        QVERIFY2(program.waitForFinished(180000), "the program did not quit");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QSettings(storePath, QSettings::IniFormat).value(QStringLiteral("SystemMagnification")).toFloat(),
                 129.065f);
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"

// The command line: --help, --version and --source FILE, read by the start-up code, and the
// real program answering them before any window opens.
#include "StartUp.h"
#include "TestSupport.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString picture;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        TestSupport::usePrivateHome(dir.path());
        picture = dir.filePath(QStringLiteral("slide.png"));
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(picture));
        QVERIFY(TestSupport::writeFile(dir.filePath(QStringLiteral("notes.txt")), "no picture\n"));
        QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
    }

    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("output");  // a part of what goes to standard output
        QTest::addColumn<QString>("error");   // a part of what goes to standard error
        const QString missing = dir.filePath(QStringLiteral("missing.avi"));
        const QString notes = dir.filePath(QStringLiteral("notes.txt"));
        QTest::newRow("nothing") << QStringList() << -1 << QString() << QString() << QString();
        QTest::newRow("picture") << QStringList{QStringLiteral("--source"), picture} << -1 << picture << QString()
                                 << QString();
        QTest::newRow("picture with =") << QStringList{QStringLiteral("--source=") + picture} << -1 << picture
                                        << QString() << QString();
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << QString()
                                << QStringLiteral("--source <FILE>") << QString();
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << QString() << QStringLiteral("--version")
                            << QString();
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << QString()
                                   << QStringLiteral("kestrova ") << QString();
        QTest::newRow("missing file") << QStringList{QStringLiteral("--source"), missing} << 2 << QString()
                                      << QString() << QStringLiteral("cannot open \"%1\"").arg(missing);
        QTest::newRow("not a picture") << QStringList{QStringLiteral("--source"), notes} << 2 << QString()
                                       << QString() << QStringLiteral("cannot open \"%1\"").arg(notes);
        QTest::newRow("no file named") << QStringList{QStringLiteral("--source")} << 2 << QString() << QString()
                                       << QStringLiteral("--source");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--camera")} << 2 << QString() << QString()
                                        << QStringLiteral("camera");
        QTest::newRow("stray argument") << QStringList{picture} << 2 << QString() << QString() << picture;
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, source);
        QFETCH(QString, output);
        QFETCH(QString, error);
        arguments.prepend(QStringLiteral("kestrova"));
        const StartUp::CommandLine line = StartUp::parseCommandLine(arguments);
        QCOMPARE(line.exitStatus, status);
        QCOMPARE(line.source, source);
        QVERIFY2(line.output.contains(output), qPrintable(line.output));
        QVERIFY2(line.error.contains(error), qPrintable(line.error));
        QCOMPARE(line.output.isEmpty(), output.isEmpty());
        QCOMPARE(line.error.isEmpty(), error.isEmpty());
    }

    // The program itself: the answer on the right channel with the right status, and no
    // window (a window would keep the program running until the test's time-out).
    void theProgramAnswers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        const QString missing = dir.filePath(QStringLiteral("missing.avi"));
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("--source <FILE>")
                                << QString();
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                                   << QStringLiteral("kestrova " KESTROVA_VERSION_TEXT) << QString();
        QTest::newRow("missing file") << QStringList{QStringLiteral("--source"), missing} << 2 << QString()
                                      << QStringLiteral("kestrova: cannot open \"%1\" as a video or a picture.")
                                             .arg(missing);
    }

    void theProgramAnswers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, error);
        QProcess program;
        // No platform at all: these answers must not need a window system.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KESTROVA_EXE), arguments);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(output.isEmpty() ? out.isEmpty() : out.contains(output), qPrintable(out));
        QVERIFY2(error.isEmpty() ? err.isEmpty() : err.contains(error), qPrintable(err));
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"

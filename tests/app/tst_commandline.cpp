// The command line: --help, --version, --source FILE and the batch jobs --focus-stack and
// --stitch, read by the start-up code, and the real program answering them before any window
// opens (the batch jobs with no window system at all).
#include "measurement/PictureDensity.h"
#include "app/StartUp.h"
#include "SyntheticScenes.h"
#include "TestSupport.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>

// Works on two levels: parseBatch() and parse() call the start-up code's parser inside this
// process, while the two theProgram tests launch the built executable and judge it by exit status,
// output channels and files. All of them take their input from initTestCase(), which Qt Test runs
// before any of the data functions, so the rows can already name its files.
class TestCommandLine : public QObject
{
    Q_OBJECT

private:
    // Holds every generated input and every result, and removes them when the test object is
    // destroyed.
    QTemporaryDir dir;
    QString picture;
    QStringList slices; // a small focus stack, magnification 80
    QStringList tiles; // 2 x 2 tiles with 30 % overlap
    QStringList apart; // 2 x 2 tiles with 5 % overlap
    QStringList refused; // pictures the gate refuses, with the reason after a '|'

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        TestSupport::usePrivateHome(dir.path());
        picture = dir.filePath(QStringLiteral("slide.png"));
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(picture));
        // Exists and can be read but is no picture, so rows using it test the content check, not
        // the missing-file check.
        QVERIFY(TestSupport::writeFile(dir.filePath(QStringLiteral("notes.txt")), "no picture\n"));
        // A made-up version for this process alone. The --version row of parse() looks only for
        // the name before it; the real program is checked against KESTROVA_VERSION_TEXT.
        QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));

        // The 80.0 given to the stack and to both grids is the magnification that
        // theProgramCombines() expects to find again in the result.
        slices = SyntheticScenes::writeStack(dir.path(), QStringLiteral("slice"), cv::Size(192, 160),
                                             SyntheticScenes::Depth::Dome, 4, 3, 80.0);
        // With 30 % overlap, neighbouring 320 x 240 tiles share 96 columns or 72 rows. The 5 % set
        // below shares only 16 or 12, which the stitch row expects to be too little.
        tiles = SyntheticScenes::writeGrid(dir.path(), QStringLiteral("tile-"), cv::Size(320, 240), 2, 2, 0.3, 8, 80.0);
        apart =
            SyntheticScenes::writeGrid(dir.path(), QStringLiteral("apart-"), cv::Size(320, 240), 2, 2, 0.05, 8, 80.0);
        // Four files from each generator. Later rows index slices[2] and tiles[0] directly, so a
        // shortfall has to stop the test here.
        QCOMPARE(slices.size() + tiles.size() + apart.size(), 12);

        const cv::Mat scene = SyntheticScenes::texture(cv::Size(192, 160), 3);
        // cv::Mat takes rows before columns: Mat(1, 600) is 600 wide and 1 high, which the program
        // reports as "600 x 1 pixels".
        QVERIFY(cv::imwrite(dir.filePath("dot.png").toStdString(), cv::Mat(1, 1, CV_8UC3, cv::Scalar::all(9))));
        QVERIFY(cv::imwrite(dir.filePath("line.png").toStdString(), cv::Mat(1, 600, CV_8UC3, cv::Scalar::all(9))));
        QVERIFY(cv::imwrite(dir.filePath("band.jpg").toStdString(), cv::Mat(3, 3000, CV_8UC3, cv::Scalar::all(9))));
        // Its stated size is 20000 x 20000, or 400 million pixels. At four bytes each, decoding it
        // would take 1.6 GB, so the refusal should come from the stated size.
        QVERIFY(TestSupport::writeFile(dir.filePath("bomb.png"), TestSupport::pngBomb()));
        QVERIFY(SyntheticScenes::writeCutShort(dir.filePath("cut.jpg"), scene, 0.8));
        QVERIFY(SyntheticScenes::writeCutShort(dir.filePath("cut.png"), scene, 0.9));
        // Opening a FIFO for reading normally blocks until something writes to it. A program that
        // opened this one before checking the file type could hang until the test's time-out.
        QVERIFY(TestSupport::makeFifo(dir.filePath("fifo.mp4")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.jpg")));
        // Each entry is a file name inside dir, a '|', and a part of the expected message. The
        // data functions split it there, so neither half may contain another '|'.
        refused = QStringList{"dot.png|1 x 1 pixels",        "line.png|600 x 1 pixels",
                              "band.jpg|3000 x 3 pixels",    "bomb.png|20000 x 20000 pixels",
                              "cut.jpg|cut short",           "cut.png|cut short",
                              "fifo.mp4|not a regular file", "folder.jpg|not a regular file"};
    }

    void parseBatch_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("batch");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<bool>("crop");
        QTest::addColumn<QString>("error");
        // The test never creates these two files, yet the good rows expect parsing to succeed: the
        // parser only collects the names, and reading the photos is left to the job.
        const QStringList ab{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")};
        // The enum travels as int, a type the data table already knows. The refused rows carry
        // stack merely to fill the column, since parseBatch() stops before comparing it.
        const int stack = int(Composite::Kind::FocusStack), stitch = int(Composite::Kind::Stitch);
        // Status -1 means that parsing settled nothing final and the program should go on; 2 is a
        // refused command line.
        QTest::newRow("focus stack") << (QStringList{"--focus-stack", "out.jpg"} + ab) << -1 << true << stack
                                     << "out.jpg" << ab << true << QString();
        QTest::newRow("stitch") << (QStringList{"--stitch", "m.jpg"} + ab) << -1 << true << stitch << "m.jpg" << ab
                                << true << QString();
        QTest::newRow("stitch uncropped") << (QStringList{"--stitch", "m.jpg", "--uncropped"} + ab) << -1 << true
                                          << stitch << "m.jpg" << ab << false << QString();
        QTest::newRow("no photos") << QStringList{"--focus-stack", "out.jpg"} << 2 << false << stack << QString()
                                   << QStringList() << true << "name the photos";
        QTest::newRow("no output") << QStringList{"--stitch"} << 2 << false << stack << QString() << QStringList()
                                   << true << "--stitch";
        QTest::newRow("both jobs") << (QStringList{"--stitch", "m.jpg", "--focus-stack", "s.jpg"} + ab) << 2 << false
                                   << stack << QString() << QStringList() << true << "cannot be combined";
        QTest::newRow("uncropped alone") << (QStringList{"--focus-stack", "s.jpg", "--uncropped"} + ab) << 2 << false
                                         << stack << QString() << QStringList() << true << "--uncropped";
        // Names a picture that really exists, so the refusal can only come from combining the
        // options, not from a source that fails to open.
        QTest::newRow("with a source") << (QStringList{"--stitch", "m.jpg", "--source", picture} + ab) << 2 << false
                                       << stack << QString() << QStringList() << true << "--source";
    }

    void parseBatch()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(bool, batch);
        QFETCH(int, kind);
        QFETCH(QString, output);
        QFETCH(QStringList, inputs);
        QFETCH(bool, crop);
        QFETCH(QString, error);
        // The parser expects the whole argument list, in which the first entry is the program's
        // own name.
        arguments.prepend(QStringLiteral("kestrova"));
        const StartUp::CommandLine line = StartUp::parseCommandLine(arguments);
        QCOMPARE(line.exitStatus, status);
        QCOMPARE(line.batch, batch);
        QVERIFY2(line.error.contains(error), qPrintable(line.error));
        // A refused line carries no job worth comparing, so the remaining columns count only for
        // batch rows.
        if (!batch)
            return;
        QCOMPARE(int(line.job.kind), kind);
        QCOMPARE(line.job.output, output);
        QCOMPARE(line.job.inputs, inputs);
        QCOMPARE(line.job.crop, crop);
    }

    // The real program, with no window system: the result file, the exit status, and the
    // reason on standard error.
    void theProgramCombines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("written"); // empty: nothing may be written
        QTest::addColumn<QString>("error");
        const QString stacked = dir.filePath(QStringLiteral("stacked.jpg"));
        const QString mosaic = dir.filePath(QStringLiteral("mosaic.jpg"));
        // The output path shared by every failing row. None of them may create it, which
        // theProgramCombines() checks after each run.
        const QString nothing = dir.filePath(QStringLiteral("nothing.jpg"));
        // The expected text is progress, which goes to standard error. "4 of 4" shows that the job
        // got as far as the last of the four slices.
        QTest::newRow("focus stack") << (QStringList{"--focus-stack", stacked} + slices) << 0 << stacked
                                     << "Aligning photo 4 of 4";
        QTest::newRow("stitch") << (QStringList{"--stitch", mosaic} + tiles) << 0 << mosaic << "Blending photo 4 of 4";
        // Status 1 is for photos that can be read but not combined, as here and in the size
        // mismatch below. Status 2 is for arguments or files refused beforehand.
        QTest::newRow("5 % overlap") << (QStringList{"--stitch", nothing} + apart) << 1 << QString() << "apart-0.jpg";
        // The first slice is 192 x 160 and the tile 320 x 240. The message must name the photo
        // that differs and its size.
        QTest::newRow("size mismatch") << QStringList{"--focus-stack", nothing, slices[0], tiles[0]} << 1 << QString()
                                       << "tile-0.jpg is 320 x 240";
        QTest::newRow("unreadable") << QStringList{"--focus-stack", nothing, slices[0], dir.filePath("notes.txt")} << 2
                                    << QString() << "notes.txt cannot be read";
        QTest::newRow("one photo") << QStringList{"--stitch", nothing, tiles[0]} << 2 << QString() << "2 to 200";
        QTest::newRow("bad arguments") << QStringList{"--stitch", nothing, "--uncropped", "--focus-stack", nothing} << 2
                                       << QString() << "cannot be combined";
        // Each picture the gate refuses, as the middle photo of a stack and a tile of a mosaic.
        for (const QString& entry : refused) {
            // For "cut.jpg|cut short", field 0 gives the file name and everything from field 1 on
            // gives the reason.
            const QString file = dir.filePath(entry.section(QLatin1Char('|'), 0, 0));
            const QString reason = entry.section(QLatin1Char('|'), 1);
            // The stack rows look for the path followed by " is", the stitch rows for the reason,
            // so together they cover both halves of the message.
            const QString named = QDir::toNativeSeparators(file) + QStringLiteral(" is");
            // The bad file stands between two good slices, so a check of only the first or the
            // last photo would miss it.
            QTest::addRow("stack, %s", qPrintable(entry))
                << QStringList{"--focus-stack", nothing, slices[0], file, slices[2]} << 2 << QString() << named;
            QTest::addRow("stitch, %s", qPrintable(entry))
                << QStringList{"--stitch", nothing, tiles[0], file} << 2 << QString() << reason;
        }
    }

    void theProgramCombines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, written);
        QFETCH(QString, error);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Qt aborts a GUI application whose platform plugin cannot be loaded. A normal exit under
        // this name therefore shows that the batch job never created one.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KESTROVA_EXE), arguments);
        QVERIFY(program.waitForFinished(120000));
        // Checked before the status, because the exit code means something only after a normal
        // exit.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        // QVERIFY2 rather than QCOMPARE, so that a failure prints what the program itself said on
        // standard error.
        QVERIFY2(program.exitCode() == status, qPrintable(err));
        QVERIFY2(err.contains(error), qPrintable(err));
        // Batch jobs keep standard output empty even on success; progress and reasons both go to
        // standard error.
        QVERIFY(program.readAllStandardOutput().isEmpty());
        if (written.isEmpty()) {
            QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("nothing.jpg"))));
            return;
        }
        const QByteArray bytes = TestSupport::readFile(written);
        // Judged by the bytes, not by the .jpg suffix in the name.
        QCOMPARE(PictureDensity::formatOf(bytes), PictureDensity::Format::Jpeg);
        // The inputs were written with magnification 80, and the combined picture must carry the
        // same value in its own data.
        QCOMPARE(PictureDensity::magnificationOf(PictureDensity::read(bytes)), 80.0);
        QVERIFY(!QImage::fromData(bytes).isNull());
        // Leaves no result behind that a later run could mistake for its own.
        QVERIFY(QFile::remove(written));
    }

    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("output"); // a part of what goes to standard output
        QTest::addColumn<QString>("error"); // a part of what goes to standard error
        const QString missing = dir.filePath(QStringLiteral("missing.avi"));
        const QString notes = dir.filePath(QStringLiteral("notes.txt"));
        QTest::newRow("nothing") << QStringList() << -1 << QString() << QString() << QString();
        QTest::newRow("picture") << QStringList{QStringLiteral("--source"), picture} << -1 << picture << QString()
                                 << QString();
        // Both spellings of the option, with a space and with an equals sign, must yield the same
        // source.
        QTest::newRow("picture with =") << QStringList{QStringLiteral("--source=") + picture} << -1 << picture
                                        << QString() << QString();
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << QString()
                                << QStringLiteral("--source <FILE>") << QString();
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << QString() << QStringLiteral("--version")
                            << QString();
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << QString()
                                   << QStringLiteral("kestrova ") << QString();
        // The message must quote the path as it was given. The file is never created, while
        // notes.txt in the next row exists but cannot be shown.
        QTest::newRow("missing file") << QStringList{QStringLiteral("--source"), missing} << 2 << QString() << QString()
                                      << QStringLiteral("cannot open \"%1\"").arg(missing);
        QTest::newRow("not a picture") << QStringList{QStringLiteral("--source"), notes} << 2 << QString() << QString()
                                       << QStringLiteral("cannot open \"%1\"").arg(notes);
        QTest::newRow("no file named") << QStringList{QStringLiteral("--source")} << 2 << QString() << QString()
                                       << QStringLiteral("--source");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--camera")} << 2 << QString() << QString()
                                        << QStringLiteral("camera");
        // A good picture, but without --source in front: outside the batch jobs a bare file name
        // is refused.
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
        // Compared in every row, so a refused file must leave the source empty instead of passing
        // on the rejected path.
        QCOMPARE(line.source, source);
        QVERIFY2(line.output.contains(output), qPrintable(line.output));
        QVERIFY2(line.error.contains(error), qPrintable(line.error));
        // An empty expectation is contained in any text, so the two checks above would let
        // unexpected output through. Comparing emptiness closes that gap: --help, for example,
        // must leave the error text empty.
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
        // The two adjacent literals join into one, so the real version number must follow the
        // name. parse() checks the name only.
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                                   << QStringLiteral("kestrova " KESTROVA_VERSION_TEXT) << QString();
        QTest::newRow("missing file")
            << QStringList{QStringLiteral("--source"), missing} << 2 << QString()
            << QStringLiteral("kestrova: cannot open \"%1\" as a video or a picture.").arg(missing);
        // Refused at once, before anything opens the file or decodes it.
        for (const QString& entry : refused) {
            const QString file = dir.filePath(entry.section(QLatin1Char('|'), 0, 0));
            // The same refused files as in the batch rows, now given as the live source; here the
            // message must begin with the program's name.
            QTest::addRow("source, %s", qPrintable(entry))
                << QStringList{QStringLiteral("--source"), file} << 2 << QString()
                << QStringLiteral("kestrova: %1 is").arg(QDir::toNativeSeparators(file));
        }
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
        // An empty expectation demands a silent channel, otherwise the text need only contain the
        // expected part. An answer sent to the wrong channel thus fails on both lines.
        QVERIFY2(output.isEmpty() ? out.isEmpty() : out.contains(output), qPrintable(out));
        QVERIFY2(error.isEmpty() ? err.isEmpty() : err.contains(error), qPrintable(err));
    }
};

// This process gets a full application of its own. The unusable platform is set only in the
// environment of the programs it launches.
QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"

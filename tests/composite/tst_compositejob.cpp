// Files in, one file out: the checks before the work, the density the result carries, and
// that a failed or cancelled run leaves nothing behind.
#include "composite/CompositeJob.h"
#include "measurement/PictureDensity.h"
#include "SyntheticScenes.h"
#include "TestSupport.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>

using namespace Composite;

namespace {

// Goes through the program's own density reader, so a test compares the magnification a user would
// get and not the raw dots stored in the file.
double magnificationOfFile(const QString& path)
{
    return PictureDensity::magnificationOf(PictureDensity::read(TestSupport::readFile(path)));
}

// A PNG photo whose density stands for `magnification`.
bool writePngPhoto(const QString& path, const cv::Mat& image, double magnification)
{
    // Needed beside SyntheticScenes::writePhoto(), which writes JPEG and so cannot carry the very
    // high magnifications one test asks for.
    std::vector<uchar> encoded;
    if (!cv::imencode(".png", image, encoded))
        return false;
    QByteArray bytes(reinterpret_cast<const char*>(encoded.data()), int(encoded.size()));
    return PictureDensity::write(bytes, PictureDensity::densityFor(magnification)) == PictureDensity::Result::Ok
           && TestSupport::writeFile(path, bytes);
}

} // namespace

// The input files are made once and shared, and tests write their results into the same folder.
// Each result therefore needs a name of its own: a leftover file would break the checks that
// nothing was written, above all for out.jpg.
class TestCompositeJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stackWritesAJpegWithTheMiddlePhotosDensity();
    void stitchWritesTheMosaic_data();
    void stitchWritesTheMosaic();
    void resultCarriesTheMagnification_data();
    void resultCarriesTheMagnification();
    void resultPastWhatItsFormatCarriesIsRefused_data();
    void resultPastWhatItsFormatCarriesIsRefused();
    void checksBeforeTheWork_data();
    void checksBeforeTheWork();
    void refusedPictureStopsTheRun_data();
    void refusedPictureStopsTheRun();
    void cancelledRunLeavesNoFile();
    void failedRunLeavesNoFileAndKeepsAnOldOne();
    void suggestedOutputIsFree();

private:
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    // Five slices at magnification 60, except the middle one at 62.5.
    QStringList slices;
    // Four tiles in two rows of two, all at magnification 120.
    QStringList tiles;
};

void TestCompositeJob::initTestCase()
{
    QVERIFY(dir.isValid());
    // The files are named "slice 0.jpg" to "slice 4.jpg"; the test of suggested names depends on
    // that spelling.
    slices = SyntheticScenes::writeStack(dir.path(), QStringLiteral("slice "), cv::Size(256, 192),
                                         SyntheticScenes::Depth::TiltedPlane, 5, 17, 60.0);
    QCOMPARE(slices.size(), 5);
    // The middle photo's magnification differs: it is the one the result must carry.
    QVERIFY(SyntheticScenes::writePhoto(slices[2], cv::imread(slices[2].toStdString()), 62.5));
    tiles = SyntheticScenes::writeGrid(dir.path(), QStringLiteral("tile"), cv::Size(320, 240), 2, 2, 0.3, 23, 120.0);
    QCOMPARE(tiles.size(), 4);
    QVERIFY(TestSupport::writeFile(path("notes.txt"), "not a picture\n"));
    // A valid photo whose only trouble is its size, 100 x 100 beside slices of 256 x 192.
    QVERIFY(SyntheticScenes::writePhoto(path("small.jpg"), cv::Mat(100, 100, CV_8UC3, cv::Scalar::all(50)), 60.0));
    // A real PNG that decodes without trouble, so only a rule on the least size can refuse it.
    QVERIFY(cv::imwrite(path("dot.png").toStdString(), cv::Mat(1, 1, CV_8UC3, cv::Scalar::all(50))));
    QVERIFY(TestSupport::writeFile(path("bomb.png"), TestSupport::pngBomb()));
    // The end marker is back: only the decoder, at the full decode, can tell.
    QVERIFY(SyntheticScenes::writeCutShort(path("cut.jpg"), cv::imread(slices[3].toStdString()), 0.43, true));
}

void TestCompositeJob::stackWritesAJpegWithTheMiddlePhotosDensity()
{
    JobRequest request;
    request.kind = Kind::FocusStack;
    request.inputs = slices;
    request.output = path("stacked.jpg");
    const JobResult result = runJob(request, Feedback());
    QVERIFY2(result.outcome == Outcome::Done, qPrintable(result.message));
    const cv::Mat written = cv::imread(request.output.toStdString());
    QCOMPARE(written.cols, 256);
    QCOMPARE(written.rows, 192);
    QCOMPARE(PictureDensity::formatOf(TestSupport::readFile(request.output)), PictureDensity::Format::Jpeg);
    // JPEG stores whole dots per centimetre, so reading has to undo that rounding; 60.0 here would
    // mean the density came from one of the other slices.
    QCOMPARE(magnificationOfFile(request.output), 62.5);
    QVERIFY(!result.notes.isEmpty()); // the magnifications differed
}

void TestCompositeJob::stitchWritesTheMosaic_data()
{
    QTest::addColumn<bool>("crop");
    QTest::addColumn<QString>("name");
    QTest::newRow("cropped, JPEG") << true << "mosaic.jpg";
    QTest::newRow("uncropped, PNG") << false << "mosaic.png";
}

void TestCompositeJob::stitchWritesTheMosaic()
{
    QFETCH(bool, crop);
    QFETCH(QString, name);
    JobRequest request;
    request.kind = Kind::Stitch;
    request.inputs = tiles;
    request.output = path(name);
    request.crop = crop;
    const JobResult result = runJob(request, Feedback());
    QVERIFY2(result.outcome == Outcome::Done, qPrintable(result.message));
    // The tiles agree in magnification, so there is nothing to remark on, unlike in the stack
    // above.
    QVERIFY(result.notes.isEmpty());
    const cv::Mat written = cv::imread(request.output.toStdString());
    // Two tiles of 320 with 30 % overlap: 544 wide, less the jitter when cropped.
    QVERIFY2(written.cols > 500 && written.cols <= 560, qPrintable(QString::number(written.cols)));
    // Two tiles of 240 step by 168, which gives 408; the jitter moves that by at most 6 either
    // way, and cropping takes a little more off.
    QVERIFY2(written.rows > 370 && written.rows <= 420, qPrintable(QString::number(written.rows)));
    QCOMPARE(magnificationOfFile(request.output), 120.0);
}

void TestCompositeJob::resultCarriesTheMagnification_data()
{
    // The enum travels as int, a type QTest can store in a column without registration; the test
    // casts it back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("magnification");
    // The encoder writes TIFF without a resolution and BMP with 0 pixels per metre.
    QTest::newRow("stack-as-tiff") << int(Kind::FocusStack) << "stacked.tif" << 62.5;
    QTest::newRow("stack-as-bmp") << int(Kind::FocusStack) << "stacked.bmp" << 62.5;
    // Both spellings of the suffix, .tif and .tiff, have to lead to the same format.
    QTest::newRow("stitch-as-tiff") << int(Kind::Stitch) << "mosaic.tiff" << 120.0;
    QTest::newRow("stitch-as-bmp") << int(Kind::Stitch) << "mosaic.bmp" << 120.0;
}

// Whatever the format, the result measures like the photo it was fitted to, for this program
// and for other readers.
void TestCompositeJob::resultCarriesTheMagnification()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(double, magnification);
    JobRequest request;
    request.kind = Kind(kind);
    request.inputs = request.kind == Kind::FocusStack ? slices : tiles;
    request.output = path(name);
    const JobResult result = runJob(request, Feedback());
    QVERIFY2(result.outcome == Outcome::Done, qPrintable(result.message));

    // Qt's reader knows nothing of PictureDensity, so an error made alike in writing and reading
    // would still show here.
    const QImage written = QImageReader(request.output).read();
    QVERIFY(!written.isNull());
    // QImage holds whole dots per metre, and the formats round in their own units, hence the
    // tolerance of one dot.
    QVERIFY2(qAbs(written.dotsPerMeterX() - PictureDensity::densityFor(magnification)) <= 1,
             qPrintable(QString::number(written.dotsPerMeterX())));
    QCOMPARE(written.dotsPerMeterY(), written.dotsPerMeterX());
    QCOMPARE(magnificationOfFile(request.output), magnification);
}

void TestCompositeJob::resultPastWhatItsFormatCarriesIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");
    // 2000 is past what JPEG's 16-bit dots per centimetre hold (1733.94).
    QTest::newRow("jpeg-refused") << "x2000.jpg" << false;
    QTest::newRow("png-written") << "x2000.png" << true;
    QTest::newRow("tiff-written") << "x2000.tif" << true;
}

void TestCompositeJob::resultPastWhatItsFormatCarriesIsRefused()
{
    QFETCH(QString, name);
    QFETCH(bool, written);
    // A folder for each row: the inputs and the result go away with it and cannot meet the shared
    // files.
    QTemporaryDir pngs;
    QStringList inputs;
    const SyntheticScenes::Stack stack = SyntheticScenes::focusStack(SyntheticScenes::texture(cv::Size(160, 120), 31),
                                                                     SyntheticScenes::Depth::Dome, 3, 4.0, 32);
    for (size_t i = 0; i < stack.slices.size(); ++i) {
        // PNG inputs, because a JPEG could not state 2000 in the first place and the limit would
        // be met before the job began.
        inputs << pngs.filePath(QStringLiteral("slice %1.png").arg(i));
        QVERIFY(writePngPhoto(inputs.last(), stack.slices[i], 2000.0));
    }
    JobRequest request;
    request.kind = Kind::FocusStack;
    request.inputs = inputs;
    request.output = pngs.filePath(name);
    const JobResult result = runJob(request, Feedback());

    if (written) {
        QVERIFY2(result.outcome == Outcome::Done, qPrintable(result.message));
        QCOMPARE(magnificationOfFile(request.output), 2000.0);
        return;
    }
    QCOMPARE(int(result.outcome), int(Outcome::BadInput));
    // Refused before the work, naming the limit and the formats that would do.
    QCOMPARE(int(checkJob(request).outcome), int(Outcome::BadInput));
    // The message must give the format, its limit, the magnification wanted and the suffixes that
    // can hold it.
    for (const char* part : {"JPEG", "1733.94", "2000.00", ".png, .tif, .bmp"})
        QVERIFY2(result.message.contains(QLatin1String(part)), qPrintable(result.message));
    QVERIFY(!QFileInfo::exists(request.output));
}

void TestCompositeJob::checksBeforeTheWork_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("named"); // a part of the message
    // initTestCase() runs before any data function, so the folder, slices and tiles are already
    // there to build rows from.
    const QString out = path("out.jpg");
    QTest::newRow("one photo") << int(Kind::FocusStack) << QStringList{slices.first()} << out << int(Outcome::BadInput)
                               << "2 to 100";
    QTest::newRow("missing file") << int(Kind::FocusStack) << QStringList{slices.first(), path("gone.jpg")} << out
                                  << int(Outcome::BadInput) << QDir::toNativeSeparators(path("gone.jpg"));
    QTest::newRow("not a picture") << int(Kind::Stitch) << QStringList{tiles.first(), path("notes.txt")} << out
                                   << int(Outcome::BadInput) << "notes.txt";
    // CannotCombine, not BadInput: each photo can be read on its own, but they do not go together.
    // The message has to point at the odd one with its size.
    QTest::newRow("size mismatch") << int(Kind::FocusStack) << QStringList{slices[0], slices[1], path("small.jpg")}
                                   << out << int(Outcome::CannotCombine) << "small.jpg is 100 x 100";
    QTest::newRow("unknown format") << int(Kind::Stitch) << tiles << path("out.xyz") << int(Outcome::BadInput)
                                    << ".jpg, .png";
    QTest::newRow("no such folder") << int(Kind::Stitch) << tiles << path("nowhere/out.jpg") << int(Outcome::BadInput)
                                    << "does not exist";
    // The output is the second input, so the check must compare with the whole list and not just
    // with the first photo.
    QTest::newRow("would replace an input")
        << int(Kind::FocusStack) << slices << slices[1] << int(Outcome::BadInput) << "would replace";
    QTest::newRow("fine") << int(Kind::Stitch) << tiles << out << int(Outcome::Done) << "";
}

void TestCompositeJob::checksBeforeTheWork()
{
    QFETCH(int, kind);
    QFETCH(QStringList, inputs);
    QFETCH(QString, output);
    QFETCH(int, outcome);
    QFETCH(QString, named);
    JobRequest request;
    request.kind = Kind(kind);
    request.inputs = inputs;
    request.output = output;
    // Only the check runs, never the job, so even the row that passes must leave out.jpg absent.
    const JobResult result = checkJob(request);
    QCOMPARE(int(result.outcome), outcome);
    QVERIFY2(result.message.contains(named), qPrintable(result.message));
    QVERIFY(!QFileInfo::exists(path("out.jpg")));
}

// The run stops with the gate's reason naming the file, whether the header refuses the
// picture before the work or the decoder refuses it in the middle of it.
void TestCompositeJob::refusedPictureStopsTheRun_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // Both kinds get the same three pictures, since each kind of job has to stop at them for the
    // same reason.
    for (const Kind kind : {Kind::FocusStack, Kind::Stitch}) {
        const char* job = kind == Kind::FocusStack ? "stack" : "stitch";
        QTest::addRow("%s, 1 x 1", job) << int(kind) << "dot.png"
                                        << "1 x 1 pixels";
        QTest::addRow("%s, bomb", job) << int(kind) << "bomb.png"
                                       << "20000 x 20000 pixels";
        // Cut from slice 3, the picture matches the other slices in size, so a stack's size check
        // does not stop it before the decoder does.
        QTest::addRow("%s, cut short", job) << int(kind) << "cut.jpg"
                                            << "cut short";
    }
}

void TestCompositeJob::refusedPictureStopsTheRun()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    JobRequest request;
    request.kind = Kind(kind);
    request.inputs = request.kind == Kind::FocusStack ? slices.mid(0, 3) : tiles.mid(0, 2);
    // The bad picture goes in second place, between good ones: a stack gets slice 0, the bad one,
    // then slices 1 and 2. A check of only the first or last input would miss it.
    request.inputs.insert(1, path(name));
    request.output = path("refused.jpg");
    const JobResult result = runJob(request, Feedback());
    QCOMPARE(int(result.outcome), int(Outcome::BadInput));
    // The message shows paths with the platform's separators, so the expected path is converted
    // the same way.
    QVERIFY2(result.message.contains(QDir::toNativeSeparators(path(name))), qPrintable(result.message));
    QVERIFY2(result.message.contains(reason), qPrintable(result.message));
    QVERIFY(!QFileInfo::exists(request.output));
}

void TestCompositeJob::cancelledRunLeavesNoFile()
{
    for (const Kind kind : {Kind::FocusStack, Kind::Stitch}) {
        JobRequest request;
        request.kind = kind;
        request.inputs = kind == Kind::FocusStack ? slices : tiles;
        request.output = path("cancelled.jpg");
        // Cancelled at the last moment: after the work, before the file is in place.
        int asked = 0;
        Feedback feedback;
        // The flag rises when the job reports a fraction of 1.0, and from then on cancelled()
        // answers true. The test thus holds runJob() to asking once more after its last progress
        // report; a job that did not ask would end as Done.
        feedback.progress = [&asked](double fraction, const QString&) {
            if (fraction >= 1.0)
                asked = 1;
        };
        feedback.cancelled = [&asked] { return asked > 0; };
        const JobResult result = runJob(request, feedback);
        QCOMPARE(int(result.outcome), int(Outcome::Cancelled));
        QVERIFY(!QFileInfo::exists(request.output));
        // The wildcard together with hidden files also catches a temporary file named after the
        // output, which the check of the exact name would miss.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("cancelled*")}, QDir::Files | QDir::Hidden), QStringList());
    }
}

void TestCompositeJob::failedRunLeavesNoFileAndKeepsAnOldOne()
{
    // Tiles that do not overlap: cannot be combined; an existing file of that name stays.
    const QString a = path("apart a.jpg"), b = path("apart b.jpg");
    // Different seeds give textures with no common area, so no placement of one against the other
    // is right. Magnification 0 writes no density, which leaves the failed match as the only
    // cause.
    QVERIFY(SyntheticScenes::writePhoto(a, SyntheticScenes::texture(cv::Size(200, 150), 61), 0));
    QVERIFY(SyntheticScenes::writePhoto(b, SyntheticScenes::texture(cv::Size(200, 150), 62), 0));
    const QString output = path("kept.jpg");
    // The content need not be a picture: comparing the bytes afterwards shows whether the job
    // touched the file at all.
    QVERIFY(TestSupport::writeFile(output, "old"));
    JobRequest request;
    request.kind = Kind::Stitch;
    request.inputs = QStringList{a, b};
    request.output = output;
    const JobResult result = runJob(request, Feedback());
    QCOMPARE(int(result.outcome), int(Outcome::CannotCombine));
    QVERIFY2(result.message.contains(QLatin1String("apart a.jpg")), qPrintable(result.message));
    QCOMPARE(TestSupport::readFile(output), QByteArray("old"));
}

void TestCompositeJob::suggestedOutputIsFree()
{
    const QString first = suggestedOutput(Kind::FocusStack, slices);
    // The name comes from the first input, with a suffix for the kind of job, in the folder of
    // that input.
    QCOMPARE(first, path("slice 0_stack.jpg"));
    QVERIFY(TestSupport::writeFile(first, "taken"));
    // Once the plain name is taken, the next suggestion counts from 2; the call only proposes a
    // name, and the file has to exist for the number to appear.
    QCOMPARE(suggestedOutput(Kind::FocusStack, slices), path("slice 0_stack (2).jpg"));
    QCOMPARE(suggestedOutput(Kind::Stitch, tiles), path("tile0_stitch.jpg"));
}

// No widget is created here, so the test runs with a core application and needs no display.
QTEST_GUILESS_MAIN(TestCompositeJob)
#include "tst_compositejob.moc"

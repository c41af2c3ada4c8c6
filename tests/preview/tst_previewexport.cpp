// Exports of the annotated picture: image files at the picture's own size and magnification
// whatever the zoom, PDF, and the two clipboard commands.
#include "PreviewFixture.h"

#include "annotation/DiagramScene.h"
#include "app/GlobalSettings.h"
#include "measurement/MeasureItems.h"
#include "measurement/PictureDensity.h"
#include "preview/PictureFile.h"
#include "preview/PreviewWindow.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

using namespace PreviewFixture;

namespace {
// A picture of 640 x 480 whose file states `dotsPerMeter`, or no density at all (-1).
bool writeMeasuredPicture(const QString& path, int dotsPerMeter)
{
    if (!writePicture(path, QSize(640, 480), std::max(dotsPerMeter, 1), QColor(Qt::white)))
        return false;
    if (dotsPerMeter > 0)
        return true;
    // QImage has no way to say "no density", so the saved bytes are edited instead: a density of
    // 0.0 stands for none.
    QByteArray bytes = TestSupport::readFile(path);
    return PictureDensity::write(bytes, 0.0) == PictureDensity::Result::Ok && TestSupport::writeFile(path, bytes);
}

// Rounded because QImage keeps its density as a whole number of dots per metre.
int densityFor(double magnification)
{
    return qRound(PictureDensity::densityFor(magnification));
}

QString magnificationShown(PreviewWindow* w)
{
    return child<QLineEdit>(w, "magnificationField")->text();
}

// Draws a 400-pixel measurement line, as the user does, and reads its label.
QString measureLine(PreviewWindow* w)
{
    w->scene()->setMode(DiagramScene::MeasureAnyAngleLine);
    drag(w, QPointF(100, 240), QPointF(500, 240));
    // Descending order starts with the topmost item, so a line just drawn is found before older
    // ones of equal stacking. The text is empty when the drag produced no line, which callers can
    // check.
    for (QGraphicsItem* item : w->scene()->items(Qt::DescendingOrder)) {
        if (auto* line = dynamic_cast<MeasureLine*>(item))
            return line->labelText();
    }
    return QString();
}
} // namespace

// Tests keep their current window in m_window, so that cleanup can remove it even when a check
// fails and leaves the test early.
class TestPreviewExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void saveRendersAtPictureSize_data();
    void saveRendersAtPictureSize();
    void cancelledOrUnknownNameWritesNothing();
    void bareNameTakesTheChosenFilterExtension_data();
    void bareNameTakesTheChosenFilterExtension();
    void failedSaveSaysWhyAndSuccessSaysWhere();
    void saveOverShownPictureKeepsScene();
    void pdfIsAnA3Document();
    void pictureWriteFailingPartWayKeepsTheOldFile();
    void clipboardGetsRenderingOrFileUrl();
    void exportReopensAtTheSameMagnification_data();
    void exportReopensAtTheSameMagnification();
    void formatThatCannotKeepTheMagnificationIsRefused_data();
    void formatThatCannotKeepTheMagnificationIsRefused();
    void clipboardCarriesTheMagnification_data();
    void clipboardCarriesTheMagnification();

private:
    // A window over the big picture with a filled red rectangle drawn at (100, 100, 200, 100).
    PreviewWindow* annotatedWindow();
    // A shown window over the picture at `path`.
    PreviewWindow* shownWindow(const QString& path);

    QTemporaryDir m_dir;
    // Path of the 1280 x 1024 white picture written once by initTestCase and opened by
    // annotatedWindow.
    QString m_picture;
    // Turns null by itself when the window is deleted, by a test or by its own closing, so cleanup
    // cannot delete it twice.
    QPointer<PreviewWindow> m_window;
};

void TestPreviewExport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_picture = m_dir.filePath(QStringLiteral("big.png"));
    // 2835 dots per metre is 72 dots per inch (72 / 0.0254 = 2834.6), a density that the preview
    // does not take for a magnification.
    QVERIFY(writePicture(m_picture, QSize(1280, 1024), 2835, QColor(Qt::white)));
}

void TestPreviewExport::cleanup()
{
    // Runs after each test row. Deleting, unlike closing, sends no close event, so an annotated
    // window goes without a question about saving.
    delete m_window.data();
}

PreviewWindow* TestPreviewExport::annotatedWindow()
{
    // The window is not shown: these exports work from the scene, and waiting for the picture is
    // enough.
    m_window = new PreviewWindow(nullptr, m_picture);
    // QVERIFY returns without a value and cannot be used in a function that returns one, so a
    // timeout is merely logged here.
    if (!waitForPicture(m_window))
        qWarning("the picture did not arrive");
    auto* mark = new QGraphicsRectItem(100, 100, 200, 100);
    // Without a pen the red area is exactly the given rectangle, with no outline around it. The
    // scene takes ownership of the item.
    mark->setPen(Qt::NoPen);
    mark->setBrush(Qt::red);
    m_window->scene()->addItem(mark);
    return m_window;
}

void TestPreviewExport::saveRendersAtPictureSize_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("suffix");
    // The name QImageReader reports, which can differ from the suffix: tiff for tif, jpeg for jpg.
    QTest::addColumn<QByteArray>("format");

    QTest::newRow("png-at-100") << 100 << "png" << QByteArray("png");
    QTest::newRow("png-at-300") << 300 << "png" << QByteArray("png");
    QTest::newRow("bmp-at-25") << 25 << "bmp" << QByteArray("bmp");
    // At such a small zoom a capture of the view would be far from the 1280 x 1024 that the test
    // expects in all rows.
    QTest::newRow("tif-at-1") << 1 << "tif" << QByteArray("tiff");
    QTest::newRow("jpg-at-250") << 250 << "jpg" << QByteArray("jpeg");
}

void TestPreviewExport::saveRendersAtPictureSize()
{
    QFETCH(int, zoom);
    QFETCH(QString, suffix);
    QFETCH(QByteArray, format);

    ScopedDialogs dialogs;
    PreviewWindow* w = annotatedWindow();
    child<QSlider>(w, "zoomSlider")->setValue(zoom);
    // Zoom and suffix make the name unique, as in export-300.png, because the rows share one
    // directory.
    dialogs->fileName = m_dir.filePath(QStringLiteral("export-%1.%2").arg(zoom).arg(suffix));
    action(w, "Save")->trigger();

    QCOMPARE(dialogs->fileCaptions, QStringList{"Save image..."});
    QCOMPARE(dialogs->fileFilters, QStringList{"*.jpg;;*.bmp;;*.png;;*.tif"});
    QImageReader reader(dialogs->fileName);
    // The format is detected from the file's content before the image is read, so a suffix that
    // does not match what was written would show.
    QCOMPARE(reader.format(), format);
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), QSize(1280, 1024));
    // The annotation is burnt in where it was drawn, the picture around it.
    const QColor inside = saved.pixelColor(200, 150);
    const QColor outside = saved.pixelColor(50, 50);
    // (200, 150) is the centre of the red rectangle and (50, 50) lies outside it. The limits are
    // loose because JPEG does not keep colours exactly.
    QVERIFY2(inside.red() > 200 && inside.green() < 60 && inside.blue() < 60, qPrintable(inside.name()));
    QVERIFY2(outside.red() > 200 && outside.green() > 200 && outside.blue() > 200, qPrintable(outside.name()));
}

void TestPreviewExport::cancelledOrUnknownNameWritesNothing()
{
    ScopedDialogs dialogs;
    PreviewWindow* w = annotatedWindow();
    // Other tests write to this directory as well, so the listing is compared with its earlier
    // self and not with an empty one.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);

    // The fake's file name is still empty, which counts as cancelling; that goes for the two calls
    // below as well.
    action(w, "Save")->trigger(); // cancelled
    w->savePNG();
    w->savePDF();
    dialogs->fileName = m_dir.filePath(QStringLiteral("no-format.xyz"));
    action(w, "Save")->trigger();

    // Four captions show that all four commands got as far as the dialog, so the missing files are
    // not due to a command that did nothing.
    QCOMPARE(dialogs->fileCaptions,
             QStringList({"Save image...", "Save a PNG image...", "Save a PDF image...", "Save image..."}));
    QCOMPARE(dialogs->fileFilters.at(1), QStringLiteral("Images (*.png)"));
    QCOMPARE(dialogs->fileFilters.at(2), QStringLiteral("PDF files (*.pdf)"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
    // Only the unknown format is a failure the user has to hear of.
    QCOMPARE(dialogs->warnings.size(), 1);
    QVERIFY(dialogs->warnings.first().contains(QStringLiteral("no-format.xyz")));
}

void TestPreviewExport::bareNameTakesTheChosenFilterExtension_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("chosenFilter"); // empty: the dialog reports none
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("save-jpg-filter") << "Save"
                                     << "*.jpg"
                                     << "bare.jpg" << QByteArray("jpeg");
    QTest::newRow("save-png-filter") << "Save"
                                     << "*.png"
                                     << "bare.png" << QByteArray("png");
    // When the dialog reports no filter, the extension comes out as that of the first one offered,
    // jpg.
    QTest::newRow("save-no-filter-reported") << "Save"
                                             << ""
                                             << "bare.jpg" << QByteArray("jpeg");
    QTest::newRow("png-command") << "png"
                                 << "Images (*.png)"
                                 << "bare.png" << QByteArray("png");
    // An empty format skips the image check, as a PDF is not read back as an image here.
    QTest::newRow("pdf-command") << "pdf"
                                 << "PDF files (*.pdf)"
                                 << "bare.pdf" << QByteArray();
}

void TestPreviewExport::bareNameTakesTheChosenFilterExtension()
{
    QFETCH(QString, command);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    // A directory of its own for each row: the listing must then hold exactly the one expected
    // file, with no "bare" left beside it.
    QTemporaryDir dir;
    ScopedDialogs dialogs;
    PreviewWindow* w = annotatedWindow();
    dialogs->fileName = dir.filePath(QStringLiteral("bare"));
    QFETCH(QString, chosenFilter);
    dialogs->filterAnswer = chosenFilter;
    if (command == QLatin1String("png"))
        w->savePNG();
    else if (command == QLatin1String("pdf"))
        w->savePDF();
    else
        action(w, "Save")->trigger();

    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    if (!format.isEmpty())
        QCOMPARE(QImageReader(dir.filePath(written)).format(), format);
    QVERIFY(dialogs->warnings.isEmpty());
}

void TestPreviewExport::failedSaveSaysWhyAndSuccessSaysWhere()
{
    ScopedDialogs dialogs;
    PreviewWindow* w = annotatedWindow();
    // The folder does not exist, so the file cannot be created whatever its format.
    dialogs->fileName = m_dir.filePath(QStringLiteral("missing-folder/out.png"));
    action(w, "Save")->trigger();
    QCOMPARE(dialogs->warnings.size(), 1);
    QVERIFY(dialogs->warnings.first().contains(dialogs->fileName));
    // A failed save must not leave a success message behind.
    QVERIFY(w->statusBar()->currentMessage().isEmpty());
    dialogs->fileName = m_dir.filePath(QStringLiteral("missing-folder/out.pdf"));
    w->savePDF();
    QCOMPARE(dialogs->warnings.size(), 2);
    QVERIFY(dialogs->warnings.last().contains(dialogs->fileName));

    dialogs->fileName = m_dir.filePath(QStringLiteral("said.png"));
    action(w, "Save")->trigger();
    QCOMPARE(dialogs->warnings.size(), 2);
    QVERIFY(w->statusBar()->currentMessage().contains(dialogs->fileName));
    // Cleared so that the message found next can only come from the copy command.
    w->statusBar()->clearMessage();
    action(w, "Copy to clipboard")->trigger();
    QVERIFY(!w->statusBar()->currentMessage().isEmpty());
}

void TestPreviewExport::saveOverShownPictureKeepsScene()
{
    const QString copy = m_dir.filePath(QStringLiteral("shown.png"));
    QVERIFY(writePicture(copy, QSize(400, 300), 2835, QColor(Qt::white)));
    ScopedDialogs dialogs;
    m_window = new PreviewWindow(nullptr, copy);
    QVERIFY(waitForPicture(m_window));
    auto* mark = new QGraphicsRectItem(10, 10, 50, 50);
    mark->setBrush(Qt::blue);
    m_window->scene()->addItem(mark);

    dialogs->fileName = copy;
    // The name keeps its .png suffix although the command is the JPEG one. The pixel is then
    // compared with exact blue, which a lossy file could not be counted on to return.
    m_window->saveJPG();
    QCOMPARE(QImage(copy).pixelColor(30, 30), QColor(Qt::blue));
    // The picture and the mark: writing over the shown file must neither reload the picture nor
    // drop the annotation.
    QCOMPARE(m_window->scene()->items().size(), 2);
    QCOMPARE(m_window->picturePath(), copy);
}

void TestPreviewExport::pictureWriteFailingPartWayKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    // Small enough to sit in the file's buffer until the commit: the write fails only there.
    QImage noise(40, 40, QImage::Format_RGB32);
    // A fixed formula gives the same pixels in each run, yet uneven enough that compression does
    // not shrink the file to almost nothing.
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x + y * 53) % 256));
    QVERIFY(PictureFile::save(noise, path));
    const QByteArray old = TestSupport::readFile(path);
    // The upper bound keeps the file within the buffer mentioned above; the lower one leaves
    // enough bytes for half of them to be a real cut.
    QVERIFY2(old.size() > 256 && old.size() < 16384, QByteArray::number(old.size()));

    // Makes the second file differ from the first. With identical content, an overwritten file
    // would pass the comparison at the end.
    noise.setDotsPerMeterX(7000);
    bool saved = true;
    {
        // Half the old size is too little for the same pixels again. The limit ends with the
        // block, before the file is read back.
        TestSupport::FileSizeLimit limit(old.size() / 2);
        saved = PictureFile::save(noise, path);
    }
    QVERIFY(!saved);
    QCOMPARE(TestSupport::readFile(path), old);
}

void TestPreviewExport::pdfIsAnA3Document()
{
    ScopedDialogs dialogs;
    PreviewWindow* w = annotatedWindow();
    dialogs->fileName = m_dir.filePath(QStringLiteral("scene.pdf"));
    w->savePDF();

    const QByteArray pdf = TestSupport::readFile(dialogs->fileName);
    QVERIFY(pdf.startsWith("%PDF-"));
    // The end marker is written last, so it shows that the document was finished and not broken
    // off.
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    // A3 is 297 x 420 mm: 841.89 x 1190.55 points.
    QVERIFY2(pdf.contains("/MediaBox [0 0 841.89") || pdf.contains("/MediaBox [0 0 842"), pdf.left(2000).constData());
    // The picture has to be in the document as an image object, not just a page of the right size.
    QVERIFY(pdf.contains("/Image"));
}

void TestPreviewExport::clipboardGetsRenderingOrFileUrl()
{
    PreviewWindow* w = annotatedWindow();
    // Halves the view, so a copy taken from the screen would not have the picture's size.
    child<QSlider>(w, "zoomSlider")->setValue(50);
    action(w, "Copy to clipboard")->trigger();
    const QImage copied = QApplication::clipboard()->image(QClipboard::Clipboard);
    QCOMPARE(copied.size(), QSize(1280, 1024));
    // No encoding lies between the scene and this image, so the red is compared exactly, unlike in
    // the saved JPEG.
    QCOMPARE(copied.pixelColor(200, 150), QColor(Qt::red));

    // This command offers the picture's own file, without the annotation, so the URL is that of
    // the file on disk.
    action(w, "Copy file")->trigger();
    const QMimeData* mime = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    QVERIFY(mime);
    QCOMPARE(mime->urls(), QList<QUrl>{QUrl::fromLocalFile(m_picture)});
}

// Does not store the window itself: the caller must put it in m_window, or cleanup will not delete
// it. The picture is awaited before the window is shown, so a drag right afterwards has something
// to land on.
PreviewWindow* TestPreviewExport::shownWindow(const QString& path)
{
    auto* w = new PreviewWindow(nullptr, path);
    if (!waitForPicture(w) || !showAndWait(w))
        qWarning("the picture is not shown");
    return w;
}

void TestPreviewExport::exportReopensAtTheSameMagnification_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("dotsPerMeter"); // -1: the picture states no density
    QTest::addColumn<QString>("exported");
    QTest::addColumn<QString>("shown"); // the magnification of the export, reopened

    const int x129 = densityFor(129.065);
    // JPEG holds whole dots per inch: 129.06 is the nearest it can say.
    QTest::newRow("x129.065-as-jpeg") << "x129.png" << x129 << "x129.jpg"
                                      << "129.060";
    QTest::newRow("x129.065-as-png") << "x129.png" << x129 << "x129.png"
                                     << "129.065";
    QTest::newRow("x129.065-as-tiff") << "x129.png" << x129 << "x129.tif"
                                      << "129.065";
    QTest::newRow("x129.065-as-bmp") << "x129.png" << x129 << "x129.bmp"
                                     << "129.065";
    // Past 16-bit dots per inch, where the image writer's JPEG field wraps round.
    QTest::newRow("x1000-as-jpeg") << "x1000.png" << densityFor(1000) << "x1000.jpg"
                                   << "1000.000";
    // Uncalibrated pictures stay so, and measure as before (30 times the stated density).
    QTest::newRow("camera-72-dpi-jpeg") << "camera.jpg" << 2835 << "camera.jpg"
                                        << "None";
    // A common screen density is no calibration: the file keeps it, but the magnification field
    // says None.
    QTest::newRow("72-dpi-as-bmp") << "72dpi.png" << 2835 << "72dpi.bmp"
                                   << "None";
    // The export must state no density either, instead of gaining one from the image writer.
    QTest::newRow("no-density-as-tiff") << "bare.png" << -1 << "bare.tif"
                                        << "None";
}

// Draw, save with Ctrl+S, reopen: the export measures like the picture it was made from.
void TestPreviewExport::exportReopensAtTheSameMagnification()
{
    QFETCH(QString, picture);
    QFETCH(int, dotsPerMeter);
    QFETCH(QString, exported);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const QString picturePath = dir.filePath(picture);
    // Some rows export under the picture's own name, such as x129.png; a separate folder keeps the
    // export from overwriting its source.
    const QString exportPath = dir.filePath(QStringLiteral("export/") + exported);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("export")));
    QVERIFY(writeMeasuredPicture(picturePath, dotsPerMeter));

    ScopedDialogs dialogs;
    m_window = shownWindow(picturePath);
    // Taken before saving as the reference for the reopened export. The line is also part of what
    // gets exported.
    const QString label = measureLine(m_window);
    QVERIFY(!label.isEmpty());
    dialogs->fileName = exportPath;
    // Goes through the keyboard shortcut, which needs the window on screen, while other tests
    // trigger the action directly.
    QTest::keySequence(m_window, QKeySequence::Save);
    QVERIFY2(dialogs->warnings.isEmpty(), qPrintable(dialogs->warnings.join(QLatin1Char('\n'))));

    // The file states the picture's density, to the precision of its field, and other
    // readers see the same.
    const PictureDensity::Density stated = PictureDensity::read(TestSupport::readFile(exportPath));
    const QImage image = QImageReader(exportPath).read();
    QCOMPARE(image.size(), QSize(640, 480));
    if (dotsPerMeter > 0) {
        // The nearest value a field can hold is at most half a step away, and 1 allows for
        // rounding to whole dots per metre. With whole dots per inch a step is about 39.37, so
        // about 20.7 is allowed.
        QVERIFY2(qAbs(stated.dotsPerMeter - dotsPerMeter) <= stated.step / 2 + 1,
                 qPrintable(QString::number(stated.dotsPerMeter)));
        QVERIFY(qAbs(image.dotsPerMeterX() - stated.dotsPerMeter) <= 1);
        QCOMPARE(image.dotsPerMeterY(), image.dotsPerMeterX());
    } else {
        // The decoded image is not asked here, because a QImage has a default density even when
        // its file states none.
        QCOMPARE(stated.dotsPerMeter, 0.0);
    }
    // Deleted before m_window takes the next window, which would otherwise leave this one without
    // an owner.
    delete m_window.data();

    // Reopened, it shows the magnification and measures the same line the same.
    m_window = shownWindow(exportPath);
    QCOMPARE(magnificationShown(m_window), shown);
    // The old line is now mere pixels in the picture, so the label read is that of the line drawn
    // anew. Equal labels mean that the same 400 pixels measure the same length.
    QCOMPARE(measureLine(m_window), label);
}

void TestPreviewExport::formatThatCannotKeepTheMagnificationIsRefused_data()
{
    QTest::addColumn<int>("dotsPerMeter");
    QTest::addColumn<QString>("exported");
    QTest::addColumn<QStringList>("named"); // in the refusal; empty: written as before

    // The message must name the format that fails and those that would do.
    QTest::newRow("webp-has-no-density") << densityFor(50) << "x50.webp" << QStringList{"WEBP", "JPEG, PNG, TIFF, BMP"};
    QTest::newRow("ppm-has-no-density") << densityFor(50) << "x50.ppm" << QStringList{"PPM", "JPEG, PNG, TIFF, BMP"};
    // The message gives the highest magnification the format can state, 1733.94, and the 2000.000
    // that was needed; JPEG is missing from the alternatives.
    QTest::newRow("jpeg-past-its-field") << densityFor(2000) << "x2000.jpg"
                                         << QStringList{"JPEG", "1733.94", "2000.000", "PNG, TIFF, BMP"};
    // Without a magnification there is nothing to lose, so the same format is accepted.
    QTest::newRow("uncalibrated-webp-as-before") << 2835 << "72dpi.webp" << QStringList();
}

void TestPreviewExport::formatThatCannotKeepTheMagnificationIsRefused()
{
    QFETCH(int, dotsPerMeter);
    QFETCH(QString, exported);
    QFETCH(QStringList, named);
    QTemporaryDir dir;
    const QString picturePath = dir.filePath(QStringLiteral("picture.png"));
    QVERIFY(writeMeasuredPicture(picturePath, dotsPerMeter));
    ScopedDialogs dialogs;
    m_window = new PreviewWindow(nullptr, picturePath);
    QVERIFY(waitForPicture(m_window));
    // An annotation, so that closing the window below has something to save.
    m_window->scene()->addItem(new QGraphicsRectItem(10, 10, 50, 50));
    const QString exportPath = dir.filePath(exported);
    dialogs->fileName = exportPath;
    action(m_window, "Save")->trigger();

    // The rows that expect a written file end here; what follows is about refusals.
    if (named.isEmpty()) {
        QVERIFY(dialogs->warnings.isEmpty());
        QVERIFY(QImageReader(exportPath).canRead());
        return;
    }
    QVERIFY(!QFileInfo::exists(exportPath));
    QCOMPARE(dialogs->warnings.size(), 1);
    // The parts are looked for one by one, which leaves the wording around them free; a failure
    // prints the whole message.
    for (const QString& part : qAsConst(named))
        QVERIFY2(dialogs->warnings.first().contains(part), qPrintable(dialogs->warnings.first()));
    // A successful save puts the path in the status bar, so its absence shows that no success was
    // claimed.
    QVERIFY(!m_window->statusBar()->currentMessage().contains(exportPath));

    // Saving the annotations on the way out is refused alike: the window stays.
    dialogs->saveAnswer = QMessageBox::Save;
    // The file dialog still answers with the refused name. closeAndWait returns false because the
    // window is still there after the close request.
    QVERIFY(!closeAndWait(m_window));
    QVERIFY(!QFileInfo::exists(exportPath));
    // The count runs on from the first attempt: one warning for the Save command, one for the save
    // on closing.
    QCOMPARE(dialogs->warnings.size(), 2);
}

void TestPreviewExport::clipboardCarriesTheMagnification_data()
{
    QTest::addColumn<int>("dotsPerMeter");
    QTest::addColumn<QString>("shown");
    QTest::newRow("x129.065") << densityFor(129.065) << "129.065";
    QTest::newRow("72-dpi") << 2835 << "None";
    QTest::newRow("no-density") << -1 << "None";
}

// The clipboard holds the image; a program pasting it gets it encoded, as PNG on this
// desktop, with its density.
void TestPreviewExport::clipboardCarriesTheMagnification()
{
    QFETCH(int, dotsPerMeter);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const QString picturePath = dir.filePath(QStringLiteral("picture.png"));
    QVERIFY(writeMeasuredPicture(picturePath, dotsPerMeter));
    m_window = shownWindow(picturePath);
    const QString label = measureLine(m_window);
    action(m_window, "Copy to clipboard")->trigger();
    const QImage copied = QApplication::clipboard()->image(QClipboard::Clipboard);
    QCOMPARE(copied.size(), QSize(640, 480));
    // Without a stated density the image carries a default that depends on the system, so no
    // number is expected.
    if (dotsPerMeter > 0)
        QCOMPARE(copied.dotsPerMeterX(), dotsPerMeter);
    QCOMPARE(copied.dotsPerMeterY(), copied.dotsPerMeterX());
    // The copied image is a value of its own and outlives the window it came from.
    delete m_window.data();

    const QString pasted = dir.filePath(QStringLiteral("pasted.png"));
    // Written with Qt's plain writer and not the preview's own saving, as another program would do
    // it; the density must therefore travel in the image itself.
    QVERIFY(QImageWriter(pasted, "png").write(copied));
    m_window = shownWindow(pasted);
    QCOMPARE(magnificationShown(m_window), shown);
    // A picture without a density may gain the image's default when it is pasted, so its line need
    // not measure the same; the field must still say None.
    if (dotsPerMeter > 0)
        QCOMPARE(measureLine(m_window), label);
}

QTEST_MAIN(TestPreviewExport)
#include "tst_previewexport.moc"

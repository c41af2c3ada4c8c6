// What the preview window does with the picture itself: the magnification read from and
// written into the file's resolution, moving through the library, and closing.
#include "PreviewFixture.h"

#include "annotation/DiagramScene.h"
#include "app/GlobalSettings.h"
#include "measurement/MagDialog.h"
#include "measurement/MeasureAbstract.h"
#include "measurement/MeasureItems.h"
#include "measurement/MeasureTool.h"
#include "library/Photo.h"
#include "measurement/PictureDensity.h"
#include "preview/PreviewWindow.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <QMenu>
#include <QUndoStack>

using namespace PreviewFixture;

namespace {
// Reads the density through Qt's own decoder instead of PictureDensity, so the two can be checked
// against each other. A file that cannot be decoded gives 0.
int fileDotsPerMeter(const QString& path)
{
    return QImageReader(path).read().dotsPerMeterX();
}

// The density that stands for a magnification, as a PNG file stores it.
int pngDensity(double magnification)
{
    // PNG keeps whole dots per metre, so the exact density has to be rounded before it can be
    // compared with what the file holds.
    return qRound(PictureDensity::densityFor(magnification));
}

// Goes by the bytes on disk and not by a window's scale record, so it shows what closing really
// left in the file.
double storedMagnification(const QString& path)
{
    return PictureDensity::magnificationOf(PictureDensity::read(TestSupport::readFile(path)));
}

// The compressed picture data: everything from the first IDAT chunk, or from the JPEG scan on.
QByteArray pictureData(const QByteArray& file)
{
    // A PNG chunk starts with a four-byte length before its type, hence the step back by 4 to take
    // in the whole chunk. The density chunk comes before the first IDAT, so a changed density does
    // not touch this slice.
    const int png = file.indexOf("IDAT");
    if (file.startsWith("\x89PNG") && png > 4)
        return file.mid(png - 4);
    // FF DA is the marker that starts a JPEG scan. The JFIF density sits in the header before it
    // and so stays out of the comparison.
    return file.mid(file.indexOf(QByteArray("\xFF\xDA", 2)));
}

// A JPEG of noise, so the encoder has something to lose if it runs again.
QString makeNoisyJpeg(const QString& path, int dotsPerMeter)
{
    QImage image(320, 240, QImage::Format_RGB32);
    // A fixed seed gives the same noise on every run; the unsigned arithmetic wraps round by
    // definition, and the shift drops the weak low bits.
    quint32 seed = 7;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, seed >> 8);
        }
    }
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image.save(path, "JPG", 92) ? path : QString();
}

// Places a note: the note button, then a click on the picture.
void clickNote(PreviewWindow* w, QPointF at)
{
    // The button arms the tool and the click places the note, so the order matters. The position
    // is given in scene coordinates and has to be mapped to the viewport, where the click is sent.
    child<QToolButton>(w, "noteButton")->click();
    QTest::mouseClick(view(w)->viewport(), Qt::LeftButton, Qt::NoModifier, view(w)->mapFromScene(at));
}

void addAnnotation(PreviewWindow* w)
{
    // Goes straight into the scene, which takes ownership, and past the undo stack: the result is
    // a picture with an annotation but no history.
    w->scene()->addItem(new QGraphicsRectItem(5, 5, 20, 20));
}
} // namespace

// Each test writes its pictures with makePicture(), which also lists them, and opens a window on
// one by its index. Changes go in through actions, the magnification field or mouse input; the
// tests then look at the scale record for the state in memory and at the file for what closing
// wrote. The list, the map and the guarded window pointers are shared with cleanup(), which
// empties them between tests and data rows.
class TestPreviewPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pictureMagnificationRoundTrip();
    void resetMagnificationShowsNoneAfterReopen();
    void untouchedPictureIsNeverRewritten_data();
    void untouchedPictureIsNeverRewritten();
    void typedMagnification_data();
    void typedMagnification();
    void calibrationBecomesPictureMagnification();
    void captureMagnificationLeavesPicture();
    void calibratedLineReadsWhatWasTyped_data();
    void calibratedLineReadsWhatWasTyped();
    void calibrationInPixelsIsRefused();
    void magnificationSurvivesTheFile_data();
    void magnificationSurvivesTheFile();
    void typedPastWhatTheFileCarries();
    void magnificationDialogOffersWhatTheFileTakes_data();
    void magnificationDialogOffersWhatTheFileTakes();
    void onlyTheDensityIsRewritten_data();
    void onlyTheDensityIsRewritten();
    void samePictureMeasuresTheSameEverywhere_data();
    void samePictureMeasuresTheSameEverywhere();
    void navigationMovesThroughList();
    void decodingKeepsTheProgramServed();
    void noteBeingEditedGoesWithPictureAndWindow();
    void navigationWithAnnotationsAsks_data();
    void navigationWithAnnotationsAsks();
    void closeWithAnnotationsAsks_data();
    void closeWithAnnotationsAsks();

private:
    PreviewWindow* open(int index);
    QString makePicture(const QString& name, const QSize& size, int dpm);

    // One directory serves all tests and rows, and names recur, so a file of an earlier row can
    // still be there. Tests that check whether a file gets created remove it first.
    QTemporaryDir m_dir;
    // In the order of the makePicture() calls, which is what the index given to open() and the
    // Next and Previous actions go by. Owned here, not by the windows.
    QList<Photo*> m_list;
    // Full path to the window showing it. open() enters the window; from then on the window keeps
    // the entry up to date when it moves to another photo and takes it out when it goes.
    QMap<QString, PreviewWindow*> m_previews;
    // Guarded, so a window that is already gone reads as null and deleting it again in cleanup()
    // does nothing.
    QList<QPointer<PreviewWindow>> m_windows;
};

void TestPreviewPicture::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Returns an empty path and lists nothing if the file could not be written. dpm is the density in
// dots per metre that the picture starts with; below the base of about 3780 it counts as no
// magnification.
QString TestPreviewPicture::makePicture(const QString& name, const QSize& size, int dpm)
{
    const QString path = m_dir.filePath(name);
    if (!writePicture(path, size, dpm))
        return QString();
    m_list << new Photo(path);
    return path;
}

void TestPreviewPicture::init()
{
    // Closing a window writes this file, so it is removed up front: closeWithAnnotationsAsks()
    // needs it absent to see it appear.
    QFile::remove(GlobalSettings::instance()->penStylePath);
}

void TestPreviewPicture::cleanup()
{
    // Windows first, since they work on the list and the map. Some tests end with a window still
    // open, so the check that follows also requires a window that is deleted without being closed
    // to leave the map.
    for (const QPointer<PreviewWindow>& w : qAsConst(m_windows))
        delete w.data();
    m_windows.clear();
    QVERIFY(m_previews.isEmpty());
    qDeleteAll(m_list);
    m_list.clear();
}

PreviewWindow* TestPreviewPicture::open(int index)
{
    auto* w = new PreviewWindow(nullptr, m_list, index, m_previews);
    m_previews.insert(m_list.at(index)->get_fullpath(), w); // as the library does
    m_windows << w;
    // A timeout only gives a warning, because the function has to return a window; the checks of
    // the calling test then fail on the missing picture.
    if (!waitForPicture(w))
        qWarning("the picture did not arrive");
    return w;
}

void TestPreviewPicture::pictureMagnificationRoundTrip()
{
    ScopedDialogs dialogs;
    const QString path = makePicture("round.png", QSize(64, 48), 2835); // 72 dpi
    PreviewWindow* w = open(0);
    // 2835 dots per metre against a base of about 3780 is a factor of 0.75. That is less than 1,
    // so it counts as no magnification.
    QCOMPARE(child<QLineEdit>(w, "magnificationField")->text(), QStringLiteral("None"));

    dialogs->magnificationAnswer = 2.5;
    action(w, "Set Picture Magnification")->trigger();
    QCOMPARE(dialogs->magnificationTitles, QStringList{"Set Picture Maginification"});
    QCOMPARE(child<QLineEdit>(w, "magnificationField")->text(), QStringLiteral("2.500"));
    QCOMPARE(w->scene()->scaleRecord()->magnification, 2.5);
    // The density in use is the base times the magnification, multiplied in float here as well so
    // that the comparison does not trip over rounding.
    QCOMPARE(w->scene()->scaleRecord()->pixelsPerMeter, MeasureAbstract::baseResolution() * 2.5f);

    QVERIFY(closeAndWait(w));
    QVERIFY(m_previews.isEmpty());
    QCOMPARE(fileDotsPerMeter(path), pngDensity(2.5));

    // Second half of the round trip: the stored density must read back as exactly 2.500, and
    // closing without a change must leave the bytes as they are.
    const QByteArray bytes = TestSupport::readFile(path);
    w = open(0);
    QCOMPARE(child<QLineEdit>(w, "magnificationField")->text(), QStringLiteral("2.500"));
    QCOMPARE(w->scene()->scaleRecord()->magnification, 2.5);
    QVERIFY(closeAndWait(w));
    QCOMPARE(TestSupport::readFile(path), bytes);
}

void TestPreviewPicture::resetMagnificationShowsNoneAfterReopen()
{
    ScopedDialogs dialogs;
    const QString path = makePicture("reset.png", QSize(64, 48), 2835);
    PreviewWindow* w = open(0);
    dialogs->magnificationAnswer = 4.0;
    action(w, "Set Picture Magnification")->trigger();
    // Setting and then resetting does not bring back the 2835 the file started with: the density
    // is taken out of the file altogether, as the read after closing shows.
    action(w, "Reset Picture Magnification")->trigger();
    QCOMPARE(child<QLineEdit>(w, "magnificationField")->text(), QStringLiteral("None"));
    QCOMPARE(w->scene()->scaleRecord()->magnification, double(GlobalSettings::notCalibrated));
    QCOMPARE(w->scene()->scaleRecord()->pixelsPerMeter, MeasureAbstract::baseResolution());
    // Kept to compare with the reopened window: a length must read the same before and after the
    // reset has gone through the file.
    const double before = w->scene()->scaleRecord()->toUnit(100);
    QVERIFY(closeAndWait(w));
    // No density: unknown, and measured at the base as before closing.
    QCOMPARE(PictureDensity::read(TestSupport::readFile(path)).dotsPerMeter, 0.0);

    w = open(0);
    QCOMPARE(child<QLineEdit>(w, "magnificationField")->text(), QStringLiteral("None"));
    QCOMPARE(w->scene()->scaleRecord()->magnification, 0.0);
    QCOMPARE(w->scene()->scaleRecord()->toUnit(100), before);
}

void TestPreviewPicture::untouchedPictureIsNeverRewritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("shown");

    // The field shows three decimals, and that value comes back as the magnification: the
    // resolution it gives differs from the file's, though nobody changed anything.
    QTest::newRow("png-between-steps") << "between.png" << 2.4994 << "2.499";
    // 2.5 times 96 dpi is 240 dpi, a whole number, which a JPEG density field can hold without
    // loss.
    QTest::newRow("jpeg-whole-dpi") << "known.jpg" << 2.5 << "2.500";
    QTest::newRow("tiff-known") << "known.tif" << 3.0 << "3.000";
    // A factor of 0.72 is below 1, so the field shows None; closing must still not take that for a
    // wish to remove the density.
    QTest::newRow("bmp-unknown") << "unknown.bmp" << 0.72 << "None";
}

void TestPreviewPicture::untouchedPictureIsNeverRewritten()
{
    QFETCH(QString, name);
    QFETCH(double, factor);
    QFETCH(QString, shown);

    // The cast cuts off the fraction. With a base of 96 dpi, 2.4994 gives 9446 dots per metre,
    // while the 2.499 on show would give 9445: writing back the shown value would change the file.
    const QString path = makePicture(name, QSize(80, 60), int(MeasureAbstract::baseResolution() * float(factor)));
    const QByteArray bytes = TestSupport::readFile(path);
    // The bytes alone would not give away a rewrite with the same content; the time of the last
    // change can.
    const QDateTime stamp = QFileInfo(path).lastModified();

    PreviewWindow* w = open(0);
    QCOMPARE(child<QLineEdit>(w, "magnificationField")->text(), shown);
    QVERIFY(closeAndWait(w));
    QCOMPARE(TestSupport::readFile(path), bytes);
    QCOMPARE(QFileInfo(path).lastModified(), stamp);
}

void TestPreviewPicture::typedMagnification_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("magnification");

    // Ignored input leaves the record at 0, the value for an unknown magnification, and the
    // density in the file as it was.
    QTest::newRow("below-one-ignored") << "0.8" << 0.0;
    QTest::newRow("no-number-ignored") << "abc" << 0.0;
    QTest::newRow("infinity-ignored") << "inf" << 0.0;
    QTest::newRow("three") << "3" << 3.0;
    QTest::newRow("fraction") << "12.5" << 12.5;
}

void TestPreviewPicture::typedMagnification()
{
    QFETCH(QString, typed);
    QFETCH(double, magnification);

    const QString path = makePicture("typed.png", QSize(64, 48), 2835);
    PreviewWindow* w = open(0);
    QLineEdit* field = child<QLineEdit>(w, "magnificationField");
    field->clear();
    // Typed key by key, so the window sees each partial value: 12.5 passes through 1, 12 and
    // \"12.\" first.
    QTest::keyClicks(field, typed);
    // The text must stay as typed: putting \"3\" into the form \"3.000\" at once would get in the
    // way of the next key.
    QCOMPARE(field->text(), typed);
    QCOMPARE(w->scene()->scaleRecord()->magnification, magnification);

    // Read before closing, as the value to expect when the input was ignored and closing has
    // nothing to write.
    const int before = fileDotsPerMeter(path);
    QVERIFY(closeAndWait(w));
    const int expected = magnification > 0 ? pngDensity(magnification) : before;
    QCOMPARE(fileDotsPerMeter(path), expected);
}

void TestPreviewPicture::calibrationBecomesPictureMagnification()
{
    const QString path = makePicture("calibrate.png", QSize(300, 200), 2835);
    PreviewWindow* w = open(0);
    QVERIFY(showAndWait(w));
    // A marker value: calibrating the picture with useMag unchecked must leave the capture
    // magnification at 7.
    GlobalSettings::instance()->systemMagnification = 7.0f;

    QString adjusted;
    // Takes the place of running the dialog modally, which would block the test. It types a
    // length, notes the magnification the dialog works out from it, and accepts.
    w->scene()->setDialogRunner([&adjusted](MagDialog& dialog) {
        dialog.findChild<QLineEdit*>("AdjustEdit")->setText("0.25");
        adjusted = dialog.findChild<QLineEdit*>("MagEdit")->text();
        dialog.findChild<QCheckBox*>("useMag")->setChecked(false);
        dialog.OkClicked();
        return dialog.result();
    });

    action(w, "Calibration")->trigger();
    QCOMPARE(w->scene()->mode(), DiagramScene::Calibrate);

    // Press, drag and wait for the line to show its length before letting go.
    QGraphicsView* view = PreviewFixture::view(w);
    const QPoint a = view->mapFromScene(QPointF(20, 100));
    const QPoint b = view->mapFromScene(QPointF(220, 100));
    // Events are built by hand so that the test can wait between move and release. A move has no
    // button of its own, only the left one held down, which makes it a drag.
    QMouseEvent press(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    QMouseEvent move(QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    auto* tool = dynamic_cast<MeasureTool_Line*>(w->scene()->currentTool());
    QVERIFY(tool && tool->line());
    // Keeps the event loop running for up to 30 seconds until the length is there, since the
    // calibration divides by nothing useful while it is 0.
    QTRY_VERIFY_WITH_TIMEOUT(tool->line()->distance() > 0, 30000);
    QMouseEvent release(QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &release);

    QVERIFY(!adjusted.isEmpty() && adjusted != QLatin1String("None"));
    const double mag = w->scene()->scaleRecord()->magnification;
    // The dialog shows two decimals and the field three, so each is compared with the record in
    // its own format.
    QCOMPARE(QString::number(mag, 'f', 2), adjusted);
    QCOMPARE(child<QLineEdit>(w, "magnificationField")->text(), QString::number(mag, 'f', 3));
    // The one item left is the picture itself. Calibrating is not an annotation, so it adds no
    // undo step either.
    QCOMPARE(w->scene()->items().size(), 1); // the calibration line is gone
    QCOMPARE(w->undoStack()->count(), 0);
    QCOMPARE(GlobalSettings::instance()->systemMagnification, 7.0f);

    QVERIFY(closeAndWait(w));
    QCOMPARE(fileDotsPerMeter(path), pngDensity(mag));
}

void TestPreviewPicture::calibratedLineReadsWhatWasTyped_data()
{
    QTest::addColumn<int>("dotsPerMeter");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("typed");
    struct Density
    {
        const char* name;
        int dotsPerMeter;
    };
    // Half the base is what a photo taken without magnification carries; 2835 is 72 dpi;
    // the base (96 dpi) and 10000 have a known magnification, and so has x50.
    const Density densities[] = {
        {"half-base", 1890}, {"72-dpi", 2835}, {"base", 3780}, {"10000", 10000}, {"x50", pngDensity(50)}};
    struct Unit
    {
        const char* name;
        const char* typed;
    };
    // The name both selects the unit's action and ends the label. The typed lengths differ
    // physically too: 1 mm, 2.5 mm and about 1.02 mm.
    const Unit units[] = {{"mm", "1"}, {"cm", "0.25"}, {"inch", "0.04"}};
    for (const Density& d : densities) {
        // Every density meets every unit, 5 by 3, since both the starting scale and the unit of
        // the typed length enter the calibration.
        for (const Unit& u : units)
            QTest::addRow("%s-%s", d.name, u.name) << d.dotsPerMeter << u.name << u.typed;
    }
}

// What a user does: measure, calibrate over the same line, and read the measurements again.
void TestPreviewPicture::calibratedLineReadsWhatWasTyped()
{
    QFETCH(int, dotsPerMeter);
    QFETCH(QString, unit);
    QFETCH(QString, typed);
    ScopedDialogs dialogs; // a picture without magnification asks how to give it one: Cancel
    makePicture("calibrate.png", QSize(400, 300), dotsPerMeter);
    PreviewWindow* w = open(0);
    QVERIFY(showAndWait(w));
    action(w, unit)->trigger();
    // A marker that has to be overwritten: the useMag box is left alone here, and the last check
    // expects the capture magnification to follow the picture's.
    GlobalSettings::instance()->systemMagnification = 7.0f;

    w->scene()->setMode(DiagramScene::MeasureAnyAngleLine);
    drag(w, QPointF(50, 100), QPointF(250, 100));
    // Half as long as the first line and never calibrated itself: it shows that the new scale
    // reaches all measurements and not only the line that was drawn over.
    drag(w, QPointF(50, 200), QPointF(150, 200));
    // Ascending order goes from bottom to top, and items at the same level stack in the order they
    // were added, so the line dragged first comes first.
    const QList<MeasureLine*> lines = [w] {
        QList<MeasureLine*> found;
        for (QGraphicsItem* item : w->scene()->items(Qt::AscendingOrder)) {
            if (auto* line = dynamic_cast<MeasureLine*>(item))
                found << line;
        }
        return found;
    }();
    QCOMPARE(lines.size(), 2);

    QString opened;
    w->scene()->setDialogRunner([&](MagDialog& dialog) {
        opened = dialog.findChild<QLabel*>("MeasuredLabel")->text();
        QTest::keyClicks(dialog.findChild<QLineEdit*>("AdjustEdit"), typed);
        dialog.OkClicked();
        return dialog.result();
    });
    action(w, "Calibration")->trigger();
    // The same drag as for the first line, so the typed length belongs to that line's pixel length
    // and its label must read exactly what was typed.
    drag(w, QPointF(50, 100), QPointF(250, 100));
    w->renderScene(); // paints every label

    const MeasureAbstract* scale = w->scene()->scaleRecord();
    // Taken from the lines as drawn, because mapping to whole viewport pixels can shift the ends.
    // At the nominal ratio of 0.5, typing 1 mm makes the second line read 0.500 mm.
    const double ratio = lines.at(1)->line().length() / lines.at(0)->line().length();
    // Without a magnification the line was measured in pixels.
    QVERIFY(opened.endsWith(QLatin1Char(' ') + (dotsPerMeter < 3780 ? QStringLiteral("pixel") : unit)));
    QCOMPARE(scale->lengthLabel(lines.at(0)->distance()),
             QString::number(typed.toDouble(), 'f', 3) + QLatin1Char(' ') + unit);
    QCOMPARE(scale->lengthLabel(lines.at(1)->distance()),
             QString::number(typed.toDouble() * ratio, 'f', 3) + QLatin1Char(' ') + unit);
    QCOMPARE(GlobalSettings::instance()->systemMagnification, float(scale->magnification));
}

void TestPreviewPicture::calibrationInPixelsIsRefused()
{
    ScopedDialogs dialogs;
    makePicture("pixels.png", QSize(64, 48), 2835);
    PreviewWindow* w = open(0);
    // Pixels are no length that could be typed for a known distance, so the command gives one
    // warning and does not enter the calibration mode.
    action(w, "pixel")->trigger();
    action(w, "Calibration")->trigger();
    QCOMPARE(dialogs->warnings.size(), 1);
    QVERIFY(dialogs->warnings.first().contains(QStringLiteral("length unit")));
    QVERIFY(w->scene()->mode() != DiagramScene::Calibrate);
}

void TestPreviewPicture::magnificationSurvivesTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<bool>("stored");
    for (const char* suffix : {"jpg", "png"}) {
        // 683 is the first whole magnification past a 16-bit field in dots per inch: 683 times 96
        // is 65568, over 65535. In dots per centimetre it is only about 25814, so a JPEG can still
        // carry it, as it can 1700 with about 64252.
        for (double m : {1.0, 50.0, 683.0, 700.0, 1000.0, 1700.0})
            QTest::addRow("%s-%g", suffix, m) << QStringLiteral("m.%1").arg(QLatin1String(suffix)) << m << true;
    }
    // Past dots per centimetre in 16 bits: refused, not wrapped round to something else.
    QTest::newRow("jpg-1750-refused") << "m.jpg" << 1750.0 << false;
    // PNG has 32 bits for dots per metre, so the roughly 6.6 million that 1750 needs fit easily.
    QTest::newRow("png-1750") << "m.png" << 1750.0 << true;
}

void TestPreviewPicture::magnificationSurvivesTheFile()
{
    QFETCH(QString, name);
    QFETCH(double, magnification);
    QFETCH(bool, stored);
    ScopedDialogs dialogs;
    // 1890 is half the base, so the picture starts without a magnification, and a refused value
    // must leave None behind.
    const QString path = makePicture(name, QSize(64, 48), 1890);
    PreviewWindow* w = open(0);
    dialogs->magnificationAnswer = magnification;
    action(w, "Set Picture Magnification")->trigger();
    // A value the file cannot hold is refused when it is entered, with one warning, and not first
    // when the window closes.
    QCOMPARE(dialogs->warnings.size(), stored ? 0 : 1);
    QVERIFY(closeAndWait(w));

    w = open(0);
    const QString shown = stored ? QString::number(magnification, 'f', 3) : QStringLiteral("None");
    QCOMPARE(child<QLineEdit>(w, "magnificationField")->text(), shown);
    QCOMPARE(w->scene()->scaleRecord()->magnification, stored ? magnification : 0.0);
}

void TestPreviewPicture::typedPastWhatTheFileCarries()
{
    makePicture("typed.jpg", QSize(64, 48), 1890);
    PreviewWindow* w = open(0);
    QLineEdit* field = child<QLineEdit>(w, "magnificationField");
    field->clear();
    QTest::keyClicks(field, QStringLiteral("2000")); // 2000 is past a JPEG's 1733

    // Typing passes through 2, 20 and 200, all of which fit; the last key makes 2000, which is
    // refused, so the last accepted value stands.
    QCOMPARE(w->scene()->scaleRecord()->magnification, 200.0);
    // The field goes back to the accepted value, possibly only once events have run, hence the
    // waiting comparison.
    QTRY_COMPARE(field->text(), QStringLiteral("200.000"));
    QVERIFY(w->statusBar()->currentMessage().contains(QStringLiteral("at most")));
    QVERIFY(closeAndWait(w));
    QCOMPARE(storedMagnification(m_list.first()->get_fullpath()), 200.0);
}

void TestPreviewPicture::magnificationDialogOffersWhatTheFileTakes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("largest"); // the upper end the dialog shows and takes

    // JPEG's density field ends at 65535 dots per centimetre: 1733.945...
    QTest::newRow("jpeg-picture") << "m.jpg"
                                  << "Set Picture Magnification"
                                  << "1733.94";
    for (const char* suffix : {"png", "tif", "bmp"})
        QTest::addRow("%s-picture", suffix)
            << QStringLiteral("m.%1").arg(QLatin1String(suffix)) << "Set Picture Magnification"
            << "9999.99";
    // Photos are JPEGs, whatever the picture shown.
    QTest::newRow("capture-over-png") << "m.png"
                                      << "Set Capture Magnification"
                                      << "1733.94";
}

// The range the dialog states is the range it lets through: its upper end is taken.
void TestPreviewPicture::magnificationDialogOffersWhatTheFileTakes()
{
    QFETCH(QString, name);
    QFETCH(QString, command);
    QFETCH(QString, largest);
    ScopedDialogs dialogs;
    makePicture(name, QSize(64, 48), 1890);
    PreviewWindow* w = open(0);
    // Without an answer set the dialog counts as cancelled; this run only records the prompt and
    // the maximum handed to it.
    action(w, command)->trigger(); // cancelled
    QCOMPARE(dialogs->magnificationPrompts.size(), 1);
    QVERIFY2(dialogs->magnificationPrompts.first().endsWith(QStringLiteral("(1.00~%1)").arg(largest)),
             qPrintable(dialogs->magnificationPrompts.first()));
    QCOMPARE(dialogs->magnificationMaxima, QList<double>{largest.toDouble()});

    // The second run answers with the upper end itself. It has to pass without a warning, so the
    // limit is inclusive.
    dialogs->magnificationAnswer = largest.toDouble();
    action(w, command)->trigger();
    QCOMPARE(dialogs->warnings, QStringList());
    // The capture magnification is a global setting and not part of the picture, so there is no
    // file to look at in that case.
    if (command.startsWith(QLatin1String("Set Capture"))) {
        QCOMPARE(GlobalSettings::instance()->systemMagnification, largest.toFloat());
    } else {
        QCOMPARE(w->scene()->scaleRecord()->magnification, largest.toDouble());
        QVERIFY(closeAndWait(w));
        // The file holds whole steps, so a small difference is allowed: in a JPEG, 1733.94 becomes
        // 65535 dots per centimetre, which stands for about 1733.945.
        QVERIFY(qAbs(storedMagnification(m_list.first()->get_fullpath()) - largest.toDouble()) <= 0.01);
    }
}

void TestPreviewPicture::onlyTheDensityIsRewritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("jpeg") << "noisy.jpg";
    QTest::newRow("png") << "noisy.png";
}

void TestPreviewPicture::onlyTheDensityIsRewritten()
{
    QFETCH(QString, name);
    const QString path = m_dir.filePath(name);
    // Only JPEG needs the noise: encoding it again would lose detail and change the scan data. PNG
    // is lossless, so a plain colour does there.
    if (name.endsWith(QLatin1String(".jpg")))
        QVERIFY(!makeNoisyJpeg(path, 1890).isEmpty());
    else
        QVERIFY(writePicture(path, QSize(320, 240), 1890, Qt::darkCyan));
    m_list << new Photo(path);
    const QByteArray before = TestSupport::readFile(path);

    PreviewWindow* w = open(0);
    // Set in one go, so the window does not see the 5 on the way to 50.
    child<QLineEdit>(w, "magnificationField")->setText(QStringLiteral("50"));
    QVERIFY(closeAndWait(w));

    const QByteArray after = TestSupport::readFile(path);
    QCOMPARE(storedMagnification(path), 50.0);
    // Both files already carry a density field of fixed width, so a new value replaces the old one
    // in place and the length stays.
    QCOMPARE(after.size(), before.size());
    QVERIFY(pictureData(after) == pictureData(before));
}

void TestPreviewPicture::samePictureMeasuresTheSameEverywhere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("jpeg-written-at-48-dpi") << "half.jpg"
                                            << "None";
    QTest::newRow("png-without-density") << "bare.png"
                                         << "None";
    QTest::newRow("jpeg-x20") << "x20.jpg"
                              << "20.000";
}

// Nothing but the file decides: not the screen the window is on, nor the image reader's
// default for a file without density (which follows the screen).
void TestPreviewPicture::samePictureMeasuresTheSameEverywhere()
{
    QFETCH(QString, name);
    const QString path = m_dir.filePath(name);
    const int dpm = name.startsWith(QLatin1String("x20")) ? qRound(PictureDensity::densityFor(20)) : 1890;
    QVERIFY(writePicture(path, QSize(64, 48), dpm));
    // Writing a density of 0 takes it out of the bytes held in memory, which are then saved: a
    // file that says nothing about its density.
    if (name.startsWith(QLatin1String("bare"))) {
        QByteArray bytes = TestSupport::readFile(path);
        QCOMPARE(PictureDensity::write(bytes, 0.0), PictureDensity::Result::Ok);
        QVERIFY(TestSupport::writeFile(path, bytes));
    }
    m_list << new Photo(path);
    PreviewWindow* w = open(0);
    // QTEST compares with the column of that name in the current data row, so no QFETCH is needed.
    QTEST(child<QLineEdit>(w, "magnificationField")->text(), "shown");
    const double expected = PictureDensity::magnificationOf(PictureDensity::read(TestSupport::readFile(path)));
    const MeasureAbstract* scale = w->scene()->scaleRecord();
    if (expected >= 1) {
        // Lengths come out in millimetres: 424 pixels at x20 are 424 * 1000 / 75590.6, about 5.609
        // mm. The check is relative, so it holds for any size of number.
        QVERIFY(qAbs(scale->toUnit(424) / (424 * 1000 / PictureDensity::densityFor(expected)) - 1) < 1e-6);
    } else {
        // Written as 1890 dots per metre, but the JPEG holds 48 dpi, which is 1889.76. The
        // difference of about 0.01 percent is far more than the tolerance, so the stored value
        // must be the one expected.
        const double p = name.startsWith(QLatin1String("bare")) ? PictureDensity::baseDotsPerMeter : 48 / 0.0254;
        QVERIFY(qAbs(scale->pixelsPerMeter / p - 1) < 1e-6);
        QCOMPARE(scale->toUnit(424), 424.0); // no magnification: pixels
    }
}

void TestPreviewPicture::captureMagnificationLeavesPicture()
{
    ScopedDialogs dialogs;
    const QString path = makePicture("capture.png", QSize(64, 48), 2835);
    const QByteArray bytes = TestSupport::readFile(path);
    PreviewWindow* w = open(0);
    // Counts the notifications: one each for setting and resetting, and none for the cancelled
    // dialog further down.
    QSignalSpy changed(GlobalSettings::instance(), &GlobalSettings::MagnificationChanged);

    dialogs->magnificationAnswer = 35.5;
    action(w, "Set Capture Magnification")->trigger();
    QCOMPARE(dialogs->magnificationTitles, QStringList{"Set Capture Maginification"});
    QCOMPARE(GlobalSettings::instance()->systemMagnification, 35.5f);
    action(w, "Reset Capture Magnification")->trigger();
    // Reset does not mean 0 for the capture magnification: 0.99 is the value it goes back to, and
    // listeners are told the same number.
    QCOMPARE(GlobalSettings::instance()->systemMagnification, 0.99f);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(0).toFloat(), 35.5f);
    QCOMPARE(changed.at(1).at(0).toFloat(), 0.99f);

    dialogs->magnificationAnswer.reset(); // cancelled
    action(w, "Set Capture Magnification")->trigger();
    QCOMPARE(changed.size(), 2);

    QCOMPARE(child<QLineEdit>(w, "magnificationField")->text(), QStringLiteral("None"));
    QVERIFY(closeAndWait(w));
    // The capture commands were given in the picture's window, yet neither its field nor its file
    // may follow them.
    QCOMPARE(TestSupport::readFile(path), bytes);
}

// The picture is decoded in the background: the trigger returns at once with the old picture
// still shown, a close that arrives meanwhile is refused, so the window is never taken apart
// half-loaded, and the new picture then replaces the old one whole.
void TestPreviewPicture::decodingKeepsTheProgramServed()
{
    ScopedDialogs dialogs;
    makePicture("first.png", QSize(64, 48), 2835);
    // Twelve million pixels, against the tiny first picture: the two differ clearly in scene size,
    // which tells the old picture from the new one.
    const QString large = makePicture("large.png", QSize(4000, 3000), 2835);
    PreviewWindow* w = open(0);
    QVERIFY(showAndWait(w));

    action(w, "Next")->trigger();
    // No events have run since the trigger, so the checks up to waitForPicture() see the window in
    // the middle of loading.
    QVERIFY(w->isLoading());
    QCOMPARE(w->scene()->sceneRect(), QRectF(0, 0, 64, 48));
    QVERIFY(QGuiApplication::overrideCursor());
    // close() returns false when the window turns the request down. Once the picture has arrived,
    // the same request goes through.
    QVERIFY(!w->close());
    QVERIFY(waitForPicture(w));

    QCOMPARE(w->picturePath(), large);
    QCOMPARE(w->scene()->sceneRect(), QRectF(0, 0, 4000, 3000));
    // The busy cursor belongs to the whole application, so it has to be taken back when loading
    // ends or it would stay on.
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(closeAndWait(w));
}

void TestPreviewPicture::navigationMovesThroughList()
{
    ScopedDialogs dialogs;
    const QString small = makePicture("a.png", QSize(640, 480), 2835);
    const QString big = makePicture("b.png", QSize(1280, 1024), 2835);
    const QString last = makePicture("c.png", QSize(320, 200), 2835);
    const QByteArray smallBytes = TestSupport::readFile(small);

    PreviewWindow* w = open(0);
    QAction* previous = action(w, "Previous");
    QAction* next = action(w, "Next");
    // No way past either end: the button says so.
    QVERIFY(!previous->isEnabled());
    QVERIFY(next->isEnabled());
    dialogs->magnificationAnswer = 9.0; // changed here, but moving on does not write it
    action(w, "Set Picture Magnification")->trigger();
    // With the first picture on show, the trigger changes nothing and the index stays 0.
    action(w, "Previous")->trigger();
    QCOMPARE(w->index(), 0);

    action(w, "Next")->trigger();
    QVERIFY(waitForPicture(w));
    QCOMPARE(w->index(), 1);
    QCOMPARE(w->picturePath(), big);
    // windowTitle() gives back the raw text, with the [*] placeholder that Qt replaces on screen
    // by the mark for unsaved changes.
    QCOMPARE(w->windowTitle(), QStringLiteral("b.png[*] \u2014 Image Preview"));
    QVERIFY(previous->isEnabled());
    QVERIFY(next->isEnabled());
    QCOMPARE(w->scene()->sceneRect(), QRectF(0, 0, 1280, 1024));
    // The picture is rendered at its own size, whatever the size of the view or its zoom.
    QCOMPARE(w->renderScene().size(), QSize(1280, 1024));
    QCOMPARE(child<QLineEdit>(w, "magnificationField")->text(), QStringLiteral("None"));
    // There is one entry per window: the old path is gone and the new one leads to the same
    // window.
    QCOMPARE(m_previews.keys(), QStringList{big});
    QCOMPARE(m_previews.value(big), w);

    action(w, "Next")->trigger();
    QVERIFY(waitForPicture(w));
    action(w, "Next")->trigger(); // no wrap-around
    QCOMPARE(w->index(), 2);
    QCOMPARE(w->picturePath(), last);
    QVERIFY(previous->isEnabled());
    QVERIFY(!next->isEnabled());

    // An entry whose file went away is skipped over by nothing: the window stays.
    QFile::remove(big);
    // The photo is still in the list, but its file is gone. Index and path have to stay together
    // on the last picture and not end up half moved.
    action(w, "Previous")->trigger();
    QCOMPARE(w->index(), 2);
    QCOMPARE(w->picturePath(), last);
    // The changed magnification on the first picture did not count as an annotation, so leaving it
    // asked nothing.
    QCOMPARE(dialogs->saveQuestions, 0);

    const QByteArray lastBytes = TestSupport::readFile(last);
    QVERIFY(closeAndWait(w));
    QVERIFY(m_previews.isEmpty());
    // The 9.0 set on the first picture was dropped on moving on; only closing writes a
    // magnification, and only for the picture then on show.
    QCOMPARE(TestSupport::readFile(small), smallBytes);
    QCOMPARE(TestSupport::readFile(last), lastBytes);
}

void TestPreviewPicture::noteBeingEditedGoesWithPictureAndWindow()
{
    ScopedDialogs dialogs;
    dialogs->saveAnswer = QMessageBox::Discard;
    makePicture("note1.png", QSize(200, 150), 2835);
    makePicture("note2.png", QSize(200, 150), 2835);
    PreviewWindow* w = open(0);
    QVERIFY(showAndWait(w));
    w->activateWindow();
    // The note takes keyboard input only while its window is active; without this wait the typed
    // text could go nowhere.
    QVERIFY(QTest::qWaitForWindowActive(w));

    // The first round leaves the note through Next, the second through closing the window, both
    // while it is still being edited.
    for (int picture = 0; picture < 2; ++picture) {
        clickNote(w, QPointF(40, 40));
        QVERIFY(w->scene()->focusItem());
        QTest::keyClicks(view(w)->viewport(), "seen");
        // The picture and the note. In the second round this also shows that the first note did
        // not come along.
        QCOMPARE(w->scene()->items().size(), 2);
        if (picture == 0) {
            // The note records itself as it loses focus; the history then goes with the picture.
            action(w, "Next")->trigger();
            QVERIFY(waitForPicture(w));
            QCOMPARE(w->index(), 1);
            QCOMPARE(w->scene()->items().size(), 1);
            QCOMPARE(w->undoStack()->count(), 0);
        }
    }
    QVERIFY(closeAndWait(w));
    // One question for each way out: a note still being edited counts as an annotation worth
    // asking about.
    QCOMPARE(dialogs->saveQuestions, 2);
}

void TestPreviewPicture::navigationWithAnnotationsAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("saved");

    // Two items are the picture and the rectangle. Saving writes the file but does not move on:
    // the window stays with its annotation until Next is chosen again.
    QTest::newRow("save-stays") << int(QMessageBox::Save) << 0 << 2 << true;
    QTest::newRow("cancel-stays") << int(QMessageBox::Cancel) << 0 << 2 << false;
    // Only discarding moves on: index 1, with nothing but the new picture in the scene.
    QTest::newRow("discard-moves") << int(QMessageBox::Discard) << 1 << 1 << false;
}

void TestPreviewPicture::navigationWithAnnotationsAsks()
{
    QFETCH(int, answer);
    QFETCH(int, index);
    QFETCH(int, items);
    QFETCH(bool, saved);

    ScopedDialogs dialogs;
    makePicture("first.png", QSize(100, 80), 2835);
    makePicture("second.png", QSize(120, 90), 2835);
    PreviewWindow* w = open(0);
    QVERIFY(showAndWait(w));
    // Picked by its place in the menu, so an entry added before it would make this draw something
    // else.
    child<QToolButton>(w, "drawingButton")->menu()->actions().at(3)->trigger(); // Rectangle
    drag(w, QPointF(10, 10), QPointF(50, 40));
    QCOMPARE(w->undoStack()->count(), 1);

    dialogs->saveAnswer = QMessageBox::StandardButton(answer);
    dialogs->fileName = m_dir.filePath(QStringLiteral("annotated.png"));
    // The rows share the directory, and a file left by the saving row would make the others look
    // as if they had saved.
    QFile::remove(dialogs->fileName);
    action(w, "Next")->trigger();
    QVERIFY(waitForPicture(w));

    QCOMPARE(dialogs->saveQuestions, 1);
    QCOMPARE(w->index(), index);
    QCOMPARE(w->scene()->items().size(), items);
    // The rectangle is one undo step and the picture none, so the history is always one shorter
    // than the list of items.
    QCOMPARE(w->undoStack()->count(), items - 1);
    QCOMPARE(QFileInfo::exists(dialogs->fileName), saved);
    // The annotated copy keeps the size of the picture, not that of the view.
    if (saved)
        QCOMPARE(QImage(dialogs->fileName).size(), QSize(100, 80));
}

void TestPreviewPicture::closeWithAnnotationsAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("closed");

    QTest::newRow("save-closes") << int(QMessageBox::Save) << "closing.png" << true;
    // Annotations that reached no file are not lost.
    QTest::newRow("save-cancelled-stays-open") << int(QMessageBox::Save) << QString() << false;
    // No image writer goes by that suffix, so saving fails although a file name was given.
    QTest::newRow("save-failed-stays-open") << int(QMessageBox::Save) << "closing.nofmt" << false;
    QTest::newRow("discard-closes") << int(QMessageBox::Discard) << "closing.png" << true;
    QTest::newRow("cancel-stays-open") << int(QMessageBox::Cancel) << "closing.png" << false;
}

void TestPreviewPicture::closeWithAnnotationsAsks()
{
    QFETCH(int, answer);
    QFETCH(QString, fileName);
    QFETCH(bool, closed);
    // Answering Save is not enough: a file exists only in the row where the save worked, which is
    // also the only Save row that closes.
    const bool saved = answer == QMessageBox::Save && closed;

    ScopedDialogs dialogs;
    const QString path = makePicture("close.png", QSize(100, 80), 2835);
    PreviewWindow* w = open(0);
    QVERIFY(showAndWait(w));
    dialogs->magnificationAnswer = 6.0;
    action(w, "Set Picture Magnification")->trigger();
    // The scene now has an annotation that the undo stack knows nothing about; the empty command
    // after it adds history without a change to the scene.
    addAnnotation(w);
    w->undoStack()->push(new QUndoCommand); // undo history goes with the window

    dialogs->saveAnswer = QMessageBox::StandardButton(answer);
    const QString target = fileName.isEmpty() ? QString() : m_dir.filePath(fileName);
    dialogs->fileName = target;
    QFile::remove(target);
    const QString styles = GlobalSettings::instance()->penStylePath;
    // init() removed it, so if it exists after the attempt to close, that attempt wrote it.
    QVERIFY(!QFileInfo::exists(styles));

    QCOMPARE(closeAndWait(w), closed);
    QCOMPARE(dialogs->saveQuestions, 1);
    QCOMPARE(!target.isEmpty() && QFileInfo::exists(target), saved);
    // A window that stays open must stay in the map too, or opening the photo again would create a
    // second one.
    QCOMPARE(m_previews.contains(path), !closed);
    // Written before the question, whatever the answer.
    QVERIFY(QFileInfo::exists(styles));
    QCOMPARE(fileDotsPerMeter(path), pngDensity(6));
    // A refused close must leave the window in working order: with the answer changed to Discard,
    // the next attempt goes through.
    if (!closed) {
        dialogs->saveAnswer = QMessageBox::Discard;
        QVERIFY(closeAndWait(w));
    }
}

QTEST_MAIN(TestPreviewPicture)
#include "tst_previewpicture.moc"

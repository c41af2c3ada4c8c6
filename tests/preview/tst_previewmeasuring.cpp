// The measuring workbench of the preview window: results dock, CSV export, scale bar and
// named calibrations, driven through the window's own controls.
#include "PreviewFixture.h"

#include "annotation/DiagramScene.h"
#include "app/GlobalSettings.h"
#include "measurement/MagDialog.h"
#include "measurement/MeasureAbstract.h"
#include "measurement/MeasureItems.h"
#include "measurement/NamedCalibration.h"
#include "measurement/PictureDensity.h"
#include "preview/PreviewWindow.h"
#include "preview/ResultsDock.h"
#include "measurement/ScaleBar.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace PreviewFixture;

namespace {
// QFAIL only returns from this helper, so a missing unit marks the test as failed while the
// calling test carries on with its next statement. The match is on the exact menu text, such as
// "mm" or "inch".
void chooseUnit(PreviewWindow* w, const QString& name)
{
    for (QAction* a : child<QMenu>(w, "unitMenu")->actions()) {
        if (a->text() == name) {
            a->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no unit ") + name));
}

// The status bar's text for the cursor over a picture point.
QString cursorText(PreviewWindow* w, QPointF at)
{
    QWidget* viewport = view(w)->viewport();
    const QPoint pos = view(w)->mapFromScene(at);
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move at once, before it returns, so the label can be read on the next
    // line without waiting. The event carries no button, so it counts as hovering and not as a
    // drag.
    QApplication::sendEvent(viewport, &move);
    return child<QLabel>(w, "cursorLabel")->text();
}

// The label shown on the picture for the measurement of a row of the results table.
QString labelOf(PreviewWindow* w, int row)
{
    QGraphicsItem* item = w->resultsDock()->rows().at(row).items.constFirst();
    if (auto* line = dynamic_cast<MeasureLine*>(item))
        return line->labelText();
    return static_cast<MeasureCircle*>(item)->labelText();
}

// An exported CSV file as one map of header → cell per measurement. The file names used
// here hold no separator, so a plain split reads it.
QList<QMap<QString, QString>> csvRecords(const QString& path)
{
    QString text = QString::fromUtf8(TestSupport::readFile(path));
    // A byte-order mark left in place would become part of the first header name, and a lookup of
    // "Picture" would then find nothing.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Rows end in CR LF. Skipping empty parts drops the empty piece behind the last line end,
    // which would otherwise count as one more measurement.
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QList<QMap<QString, QString>> records;
    // An empty file gives an empty list, so the callers' check of the record count fails cleanly;
    // constFirst() below needs at least one line.
    if (lines.isEmpty())
        return records;
    const QStringList header = lines.constFirst().split(QLatin1Char(','));
    for (int i = 1; i < lines.size(); ++i) {
        // Empty cells are kept here, unlike the empty lines above, because a cell finds its header
        // by position: dropping the blank Diameter of a line would shift every later value.
        const QStringList cells = lines.at(i).split(QLatin1Char(','));
        QMap<QString, QString> record;
        for (int c = 0; c < header.size() && c < cells.size(); ++c)
            record.insert(header.at(c), cells.at(c));
        records << record;
    }
    return records;
}
} // namespace

// Qt Test runs the private slots in the order declared, with init() and cleanup() around each test
// and each data row; a slot ending in _data supplies the rows for its namesake. The two pictures
// are written once and shared, so a test that lets a window store a new magnification in one of
// them has to write the picture again at its end.
class TestPreviewMeasuring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dockListsTheMeasurements();
    void tableFollowsUndoDeleteUnitAndMagnification();
    void selectionBothWays();
    void exportCsvInBothModes_data();
    void exportCsvInBothModes();
    void areaAndAngleCarryTheirUnits_data();
    void areaAndAngleCarryTheirUnits();
    void exportTellsWhereTheMagnificationCameFrom();
    void cancelledExportWritesNothing();
    void copyTableToTheClipboard();
    void scaleBarFromTheAnnotationMenu();
    void noScaleBarWithoutMagnification();
    void scaleBarPositionFromTheMenu();
    void namedCalibrationScaledToThePicture();
    void namedCalibrationAtItsOwnResolution();
    void tableFollowsTheNextPicture();
    void unknownMagnificationMeasuresInPixels_data();
    void unknownMagnificationMeasuresInPixels();
    void knownMagnificationSwitchesToTheChosenUnit_data();
    void knownMagnificationSwitchesToTheChosenUnit();

private:
    PreviewWindow* openWindow(const QString& path);
    // Exports the results as comma-separated CSV; the file's lines.
    QList<QByteArray> exportedLines(PreviewWindow* window, ScopedDialogs& dialogs);

    // Holds the pictures and the exported files; the directory is deleted together with this
    // object.
    QTemporaryDir m_dir;
    QString m_x50; // 640 x 480 at magnification 50
    QString m_unknown; // 640 x 480 without magnification
    // Guarded pointers, since a window may already be gone when cleanup() comes to it; the entry
    // is then null and deleting it does nothing.
    QList<QPointer<PreviewWindow>> m_windows;
};

void TestPreviewMeasuring::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The comma and the quotes in the name are deliberate test data: a CSV cell holding them has
    // to be quoted and its inner quotes doubled, as the expected bytes in
    // exportCsvInBothModes_data() show.
    m_x50 = m_dir.filePath(QStringLiteral("cells, \"x50\".png"));
    // The density is rounded to a whole number, yet it must still read back as 50.000, which the
    // export tests compare to three decimals.
    QVERIFY(writePicture(m_x50, QSize(640, 480), qRound(PictureDensity::densityFor(50))));
    m_unknown = m_dir.filePath(QStringLiteral("unknown.png"));
    QVERIFY(writePicture(m_unknown, QSize(640, 480), 1890));
}

// Puts back everything that outlasts a window: the language, the default locale, the saved styles
// and the named calibrations. Without it, the corner chosen in scaleBarPositionFromTheMenu() or
// the German of an export row would leak into the tests after it.
void TestPreviewMeasuring::init()
{
    GlobalSettings::instance()->language = QStringLiteral("en_US");
    QLocale::setDefault(QLocale::system());
    QFile::remove(GlobalSettings::instance()->penStylePath);
    QFile::remove(GlobalSettings::instance()->calibrationsPath);
    // The store is shared by the whole process, so removing its file is not enough; the
    // calibrations an earlier test added must leave memory too.
    CalibrationStore::shared()->reload();
}

// Runs after a failed test as well, so windows left open by an early return from QVERIFY or
// QCOMPARE are also destroyed here.
void TestPreviewMeasuring::cleanup()
{
    for (const QPointer<PreviewWindow>& w : qAsConst(m_windows))
        delete w.data();
    m_windows.clear();
}

// The window is noted in m_windows before the wait, so cleanup() deletes it even if the picture
// never arrives. That case gives only a warning, because QVERIFY cannot be used in a function that
// returns a value; the test's own checks must then fail.
PreviewWindow* TestPreviewMeasuring::openWindow(const QString& path)
{
    auto* window = new PreviewWindow(nullptr, path);
    m_windows << window;
    if (!waitForPicture(window))
        qWarning("the picture did not arrive");
    return window;
}

// The ScopedDialogs must be the caller's live one, since it supplies the file name and the filter
// that the export asks for. Lines are split at the line feed alone, so each keeps its carriage
// return, and a file ending in a line end gives one empty last entry.
QList<QByteArray> TestPreviewMeasuring::exportedLines(PreviewWindow* window, ScopedDialogs& dialogs)
{
    const QString target = m_dir.filePath(QStringLiteral("exported.csv"));
    // The same file name is used by every call, so the old export is removed first; otherwise a
    // failed export would hand back the lines of the previous one.
    QFile::remove(target);
    dialogs->fileName = target;
    dialogs->filterAnswer = QStringLiteral("CSV, comma-separated (*.csv)");
    child<QAction>(window, "exportResultsAction")->trigger();
    return TestSupport::readFile(target).split('\n');
}

void TestPreviewMeasuring::dockListsTheMeasurements()
{
    PreviewWindow* w = openWindow(m_x50);
    QVERIFY(showAndWait(w));
    ResultsDock* dock = w->resultsDock();
    QVERIFY(dock);
    QVERIFY(dock->isVisible());
    QCOMPARE(dock->resultsTable()->rowCount(), 0);

    // No tool is chosen first: a new window starts with the line tool. At magnification 50 a pixel
    // is 25.4 / 96 / 50 mm, so 100 pixels are 0.529 mm and 200 pixels 1.058 mm.
    drag(w, QPointF(100, 100), QPointF(200, 100));
    drag(w, QPointF(100, 200), QPointF(300, 200));
    QTableWidget* table = dock->resultsTable();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Line"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("0.529 mm"));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("1.058 mm"));
    QCOMPARE(table->item(1, 8)->text(), QStringLiteral("mm"));
    // Only the value columns the picture has are shown.
    QVERIFY(!table->isColumnHidden(2));
    // Column 3 is the diameter, which a line does not have.
    QVERIFY(table->isColumnHidden(3));
    // The label on the picture says the same.
    auto* line = static_cast<MeasureLine*>(dock->rows().at(0).items.constFirst());
    QCOMPARE(line->labelText(), QStringLiteral("0.529 mm"));

    QTableWidget* summary = dock->summaryTable();
    // Both lines fall into one summary row, as it groups by type. Column 2 is the count, 3 the
    // mean, 5 the smallest and 6 the largest value: (0.529167 + 1.058333) / 2 = 0.79375, shown as
    // 0.794.
    QCOMPARE(summary->rowCount(), 1);
    QCOMPARE(summary->item(0, 0)->text(), QStringLiteral("Line"));
    QCOMPARE(summary->item(0, 2)->text(), QStringLiteral("2"));
    QCOMPARE(summary->item(0, 3)->text(), QStringLiteral("0.794"));
    QCOMPARE(summary->item(0, 5)->text(), QStringLiteral("0.529"));
    QCOMPARE(summary->item(0, 6)->text(), QStringLiteral("1.058"));
}

void TestPreviewMeasuring::tableFollowsUndoDeleteUnitAndMagnification()
{
    PreviewWindow* w = openWindow(m_x50);
    QVERIFY(showAndWait(w));
    QTableWidget* table = w->resultsDock()->resultsTable();
    drag(w, QPointF(100, 100), QPointF(200, 100));
    drag(w, QPointF(100, 200), QPointF(300, 200));
    QCOMPARE(table->rowCount(), 2);

    w->undoStack()->undo();
    QCOMPARE(table->rowCount(), 1);
    w->undoStack()->redo();
    QCOMPARE(table->rowCount(), 2);

    // Delete (the window's key) hides the topmost annotation, undoably.
    action(w, QStringLiteral("Delete"))->trigger();
    QCOMPARE(table->rowCount(), 1);
    w->undoStack()->undo();
    QCOMPARE(table->rowCount(), 2);

    // Unit menu: inch.
    QAction* inch = nullptr;
    for (QAction* a : child<QMenu>(w, "unitMenu")->actions())
        if (a->text() == QLatin1String("inch"))
            inch = a;
    QVERIFY(inch);
    inch->trigger();
    // 0.529167 mm / 25.4 = 0.020833 inch, rounded to three decimals. The row already in the table
    // is converted; nothing is drawn again.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("0.021 inch"));
    QCOMPARE(table->item(0, 8)->text(), QStringLiteral("inch"));

    // A magnification typed into the field.
    w->measureStyle().unit = MeasureAbstract::Millimetre;
    // setText() makes the field emit textChanged but neither textEdited nor returnPressed, so the
    // table has to follow without the Return key. Twice the magnification halves the length: 0.529
    // mm becomes 0.265 mm.
    child<QLineEdit>(w, "magnificationField")->setText(QStringLiteral("100"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("0.265 mm"));
}

void TestPreviewMeasuring::selectionBothWays()
{
    PreviewWindow* w = openWindow(m_x50);
    QVERIFY(showAndWait(w));
    drag(w, QPointF(100, 100), QPointF(200, 100));
    drag(w, QPointF(100, 200), QPointF(300, 200));
    ResultsDock* dock = w->resultsDock();
    QGraphicsItem* first = dock->rows().at(0).items.constFirst();
    QGraphicsItem* second = dock->rows().at(1).items.constFirst();

    dock->resultsTable()->selectRow(1);
    QVERIFY(second->isSelected());
    QVERIFY(!first->isSelected());

    // The second line is still selected from the row above; without clearing, both rows would be
    // chosen and the loop below would meet row 1.
    w->scene()->clearSelection();
    first->setSelected(true);
    const QList<QTableWidgetItem*> chosen = dock->resultsTable()->selectedItems();
    QVERIFY(!chosen.isEmpty());
    // A selected row yields one entry per cell, so each entry is checked to lie in the first row.
    for (QTableWidgetItem* item : chosen)
        QCOMPARE(item->row(), 0);

    // Delete removes the selected measurement, not the topmost one.
    action(w, QStringLiteral("Delete"))->trigger();
    QCOMPARE(dock->resultsTable()->rowCount(), 1);
    // The second line was drawn last and lies on top, so it would be the one missing if Delete
    // ignored the selection. It has moved up to row 0.
    QCOMPARE(dock->rows().at(0).items.constFirst(), second);
}

// Each row gives the exact bytes of the file, including the UTF-8 byte-order mark and the CR LF
// line ends. The picture's name is quoted with its inner quotes doubled in both modes, and a line
// leaves the cells from Diameter to Angle and the Area Unit empty.
void TestPreviewMeasuring::exportCsvInBothModes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<bool>("semicolon");
    QTest::addColumn<QString>("semicolonFilter");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("copiedLength");
    const QString german = QStringLiteral("CSV, semicolon, decimal comma (Deutsch) (*.csv)");
    // The program's language decides, not the system's: German on a C system writes decimal
    // commas, English on a German system decimal points.
    QTest::newRow("german-on-c-semicolon")
        << "Language_German"
        << "C" << true << german
        << QByteArray("\xEF\xBB\xBF"
                      "Picture;Number;Type;Length;Diameter;Radius;Circumference;Area;Angle;Unit;Magnification;"
                      "Magnification Source;Area Unit\r\n"
                      "\"cells, \"\"x50\"\".png\";1;Line;0,529167;;;;;;mm;50,000;calibrated;\r\n")
        << "0,529167";
    // With commas between the cells the numbers keep the decimal point even in German, as a
    // decimal comma would split them. The clipboard separates by tabs, so the copied length still
    // has the comma.
    QTest::newRow("german-on-c-comma")
        << "Language_German"
        << "C" << false << german
        << QByteArray("\xEF\xBB\xBF"
                      "Picture,Number,Type,Length,Diameter,Radius,Circumference,Area,Angle,Unit,Magnification,"
                      "Magnification Source,Area Unit\r\n"
                      "\"cells, \"\"x50\"\".png\",1,Line,0.529167,,,,,,mm,50.000,calibrated,\r\n")
        << "0,529167";
    QTest::newRow("english-on-german-semicolon")
        << "Language_Eng"
        << "de_DE" << true << "CSV, semicolon, decimal point (American English) (*.csv)"
        << QByteArray("\xEF\xBB\xBF"
                      "Picture;Number;Type;Length;Diameter;Radius;Circumference;Area;Angle;Unit;Magnification;"
                      "Magnification Source;Area Unit\r\n"
                      "\"cells, \"\"x50\"\".png\";1;Line;0.529167;;;;;;mm;50.000;calibrated;\r\n")
        << "0.529167";
}

void TestPreviewMeasuring::exportCsvInBothModes()
{
    QFETCH(QString, language);
    QFETCH(QString, systemLocale);
    QFETCH(bool, semicolon);
    QFETCH(QString, semicolonFilter);
    QFETCH(QByteArray, expected);
    QFETCH(QString, copiedLength);
    GlobalSettings::instance()->language = language;
    // Set after init() and before the window opens, so that the language and the system locale
    // disagree from the window's start.
    QLocale::setDefault(QLocale(systemLocale));
    ScopedDialogs dialogs;
    PreviewWindow* w = openWindow(m_x50);
    QVERIFY(showAndWait(w));
    drag(w, QPointF(100, 100), QPointF(200, 100));
    const QString target = m_dir.filePath(semicolon ? QStringLiteral("semicolon") : QStringLiteral("comma"));
    dialogs->fileName = target; // no suffix: the window adds ".csv"
    dialogs->filterAnswer = semicolon ? semicolonFilter : QStringLiteral("CSV, comma-separated (*.csv)");
    child<QAction>(w, "exportResultsAction")->trigger();
    QCOMPARE(dialogs->fileFilters.size(), 1);
    // The comma format is offered first and is the same in every language; the name of the
    // semicolon format states which decimal sign it will write.
    QCOMPARE(dialogs->fileFilters.constFirst(), QStringLiteral("CSV, comma-separated (*.csv);;") + semicolonFilter);
    QCOMPARE(TestSupport::readFile(target + QStringLiteral(".csv")), expected);
    QVERIFY(w->statusBar()->currentMessage().contains(QStringLiteral(".csv")));

    // The clipboard's numbers are the language's too.
    child<QAction>(w, "copyResultsAction")->trigger();
    const QStringList copied = QApplication::clipboard()->text().split(QLatin1Char('\n')).value(1).split('\t');
    QCOMPARE(copied.value(3), copiedLength);
}

void TestPreviewMeasuring::areaAndAngleCarryTheirUnits_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("areaOnScreen");
    QTest::addColumn<QByteArray>("areaInFile");
    QTest::addColumn<QByteArray>("areaUnit");
    // A radius of 670.8 pixels at magnification 50.
    QTest::newRow("mm") << "mm"
                        << "39.587 mm\u00B2" << QByteArray("39.5865") << QByteArray("mm\xC2\xB2");
    // Over a million square pixels: in fixed notation, never as 1.41372e+06.
    QTest::newRow("pixel") << "pixel"
                           << "1413716.694 px\u00B2" << QByteArray("1413716.694") << QByteArray("px\xC2\xB2");
}

void TestPreviewMeasuring::areaAndAngleCarryTheirUnits()
{
    QFETCH(QString, unit);
    QFETCH(QString, areaOnScreen);
    QFETCH(QByteArray, areaInFile);
    QFETCH(QByteArray, areaUnit);
    ScopedDialogs dialogs;
    PreviewWindow* w = openWindow(m_x50);
    QVERIFY(showAndWait(w));
    action(w, unit)->trigger();
    action(w, QStringLiteral("Radius Circle"))->trigger();
    // The drag runs from the centre to the rim: 600 across and 300 down gives a radius of
    // sqrt(600² + 300²) = 670.82 pixels.
    drag(w, QPointF(20, 20), QPointF(620, 320));
    // A right angle: first arm dragged, second arm clicked.
    action(w, QStringLiteral("Three Points Angle"))->trigger();
    // The vertex is where the drag starts, at (100, 400). One arm runs right to (300, 400) and the
    // other up to (100, 300), which makes 90 degrees.
    drag(w, QPointF(100, 400), QPointF(300, 400));
    // Start and end are the same point, so this drag is a plain click.
    drag(w, QPointF(100, 300), QPointF(100, 300));

    QTableWidget* table = w->resultsDock()->resultsTable();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Radius Circle"));
    // Table columns sit one before those of the file, because the table has no Picture column:
    // Area is 6 here and 7 in the header of the file.
    QCOMPARE(table->item(0, 6)->text(), areaOnScreen);
    QCOMPARE(table->item(1, 7)->text(), QStringLiteral("90.000\u00B0"));

    const QList<QByteArray> lines = exportedLines(w, dialogs);
    QCOMPARE(lines.size(), 4); // header, two rows, the empty end
    // The picture's name holds a comma: its cell is quoted, so the fields are counted from the end.
    const QList<QByteArray> circle = lines.at(1).trimmed().split(',');
    const QList<QByteArray> angle = lines.at(2).trimmed().split(',');
    const int areaUnitField = circle.size() - 1;
    QCOMPARE(circle.value(areaUnitField), areaUnit);
    QCOMPARE(circle.value(areaUnitField - 5), areaInFile); // Area
    QCOMPARE(circle.value(areaUnitField - 3), unit.toUtf8()); // Unit
    // An angle has no area unit, and its Unit cell holds the degree sign whatever length unit was
    // chosen.
    QCOMPARE(angle.value(areaUnitField), QByteArray());
    QCOMPARE(angle.value(areaUnitField - 4), QByteArray("90.000")); // Angle
    QCOMPARE(angle.value(areaUnitField - 3), QByteArray("\xC2\xB0"));
}

void TestPreviewMeasuring::exportTellsWhereTheMagnificationCameFrom()
{
    ScopedDialogs dialogs;
    PreviewWindow* w = openWindow(m_unknown);
    QVERIFY(showAndWait(w));
    drag(w, QPointF(100, 100), QPointF(200, 100));
    // The Magnification and Magnification Source columns of the row.
    const auto columns = [&]() -> QByteArray {
        const QList<QByteArray> fields = exportedLines(w, dialogs).value(1).split(',');
        return fields.value(10) + ',' + fields.value(11);
    };
    // An unknown magnification leaves its cell empty and is not written as zero; the source column
    // says why.
    QCOMPARE(columns(), QByteArray(",unknown"));

    child<QLineEdit>(w, "magnificationField")->setText(QStringLiteral("20"));
    QCOMPARE(columns(), QByteArray("20.000,calibrated"));

    // Calibrated on the picture: a line of 200 pixels is 0.1 mm long.
    w->scene()->setDialogRunner([](MagDialog& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>("AdjustEdit"), QStringLiteral("0.1"));
        dialog.findChild<QCheckBox*>("useMag")->setChecked(false);
        dialog.OkClicked();
        return dialog.result();
    });
    action(w, QStringLiteral("Calibration"))->trigger();
    drag(w, QPointF(100, 200), QPointF(300, 200));
    // 200 pixels at 25.4 / 96 mm are 52.917 mm at magnification 1, so a real length of 0.1 mm
    // gives about 529. The check only needs it well above the 20 typed before; the exact figure is
    // then compared with the exported one.
    const double measured = w->scene()->scaleRecord()->magnification;
    QVERIFY(measured > 100.0);
    QCOMPARE(columns(), QByteArray(QString::number(measured, 'f', 3).toUtf8() + ",measured"));

    // Typed over it, it is a stated magnification again; reset, none at all.
    child<QLineEdit>(w, "magnificationField")->setText(QStringLiteral("25"));
    QCOMPARE(columns(), QByteArray("25.000,calibrated"));
    action(w, QStringLiteral("Reset Picture Magnification"))->trigger();
    QCOMPARE(columns(), QByteArray(",unknown"));
}

void TestPreviewMeasuring::cancelledExportWritesNothing()
{
    ScopedDialogs dialogs;
    PreviewWindow* w = openWindow(m_x50);
    drag(w, QPointF(100, 100), QPointF(200, 100));
    // No file name has been given to the dialogs, which stands for a cancelled choice: the export
    // reports false, yet there is no warning, since cancelling is not an error.
    QVERIFY(!w->resultsDock()->exportCsv());
    QVERIFY(dialogs->warnings.isEmpty());
    // A folder that cannot take the file: told, nothing half-written.
    dialogs->fileName = m_dir.filePath(QStringLiteral("missing/folder/results.csv"));
    QVERIFY(!w->resultsDock()->exportCsv());
    QCOMPARE(dialogs->warnings.size(), 1);
    QVERIFY(dialogs->warnings.constFirst().startsWith(QStringLiteral("Export Results|")));
}

void TestPreviewMeasuring::copyTableToTheClipboard()
{
    PreviewWindow* w = openWindow(m_x50);
    QVERIFY(showAndWait(w));
    drag(w, QPointF(100, 100), QPointF(200, 100));
    child<QAction>(w, "copyResultsAction")->trigger();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3); // header, one row, the empty end
    QVERIFY(lines.at(0).startsWith(QStringLiteral("Picture\tNumber\tType\tLength")));
    // Unlike in the CSV, the name is copied as it is, without outer or doubled quotes, because
    // tabs separate the cells here.
    QVERIFY(lines.at(1).startsWith(QStringLiteral("cells, \"x50\".png\t1\tLine\t0")));
}

void TestPreviewMeasuring::scaleBarFromTheAnnotationMenu()
{
    PreviewWindow* w = openWindow(m_x50);
    QVERIFY(showAndWait(w));
    QMenu* annotation = child<QMenu>(w, "annotationMenu");
    QVERIFY(annotation);
    QCOMPARE(annotation->title(), QStringLiteral("Annotation"));
    QAction* scaleBarAction = child<QAction>(w, "scaleBarAction");
    QCOMPARE(scaleBarAction->text(), QStringLiteral("Scale Bar"));
    QVERIFY(annotation->actions().contains(scaleBarAction));

    scaleBarAction->trigger();
    ScaleBarItem* bar = w->scaleBar();
    QVERIFY(bar);
    // Adding the bar is one undo step, so the count also shows that the second trigger below adds
    // nothing.
    QCOMPARE(w->undoStack()->count(), 1);
    // 640 pixels at 50x: a fifth is 0.677 mm, so 0.5 mm.
    QCOMPARE(bar->geometry().label, QStringLiteral("0.5 mm"));
    // One is enough.
    scaleBarAction->trigger();
    QCOMPARE(w->undoStack()->count(), 1);
    QVERIFY(w->statusBar()->currentMessage().contains(QStringLiteral("already")));

    // In the saved picture, in the pen colour of the measurement style.
    const QImage rendered = w->renderScene();
    // The bar's geometry is in scene coordinates, which are used directly as pixel positions of
    // the rendered picture. The middle of the bar is sampled, away from its edges.
    QCOMPARE(rendered.pixelColor(bar->geometry().bar.center().toPoint()), w->measureStyle().pen.color());

    // Undoable; a changed magnification changes its length.
    w->undoStack()->undo();
    QVERIFY(!w->scaleBar());
    w->undoStack()->redo();
    // The bar is asked for again instead of using the earlier pointer, as an undo and a redo lie
    // in between.
    QVERIFY(w->scaleBar());
    child<QLineEdit>(w, "magnificationField")->setText(QStringLiteral("10"));
    // At 10x the picture is 640 * 25.4 / 96 / 10 = 16.93 mm wide and a fifth of it 3.39 mm. The
    // expected 5 mm shows that the length may be rounded up as well as down, while at 50x 0.677 mm
    // went down to 0.5 mm.
    QCOMPARE(w->scaleBar()->geometry().label, QStringLiteral("5 mm"));
    // The results table is for measurements only.
    QCOMPARE(w->resultsDock()->resultsTable()->rowCount(), 0);
}

void TestPreviewMeasuring::noScaleBarWithoutMagnification()
{
    ScopedDialogs dialogs;
    PreviewWindow* w = openWindow(m_unknown);
    QVERIFY(showAndWait(w));
    child<QAction>(w, "scaleBarAction")->trigger();
    QVERIFY(!w->scaleBar());
    QCOMPARE(w->undoStack()->count(), 0);
    QVERIFY(w->statusBar()->currentMessage().contains(QStringLiteral("magnification is unknown")));

    // A bar whose magnification is reset disappears, and the status bar says why.
    child<QLineEdit>(w, "magnificationField")->setText(QStringLiteral("20"));
    child<QAction>(w, "scaleBarAction")->trigger();
    QVERIFY(w->scaleBar());
    QAction* reset = action(w, QStringLiteral("Reset Picture Magnification"));
    QVERIFY(reset);
    reset->trigger();
    // A reset hides the bar but keeps the item: scaleBar() still returns it and only its geometry
    // says it is not shown. After an undo, by contrast, scaleBar() returns null.
    QVERIFY(!w->scaleBar()->geometry().shown);
    QVERIFY(w->statusBar()->currentMessage().contains(QStringLiteral("hidden")));
}

void TestPreviewMeasuring::scaleBarPositionFromTheMenu()
{
    ScopedDialogs dialogs; // closing asks about the scale bar: Discard
    PreviewWindow* w = openWindow(m_x50);
    QVERIFY(showAndWait(w));
    child<QAction>(w, "scaleBarAction")->trigger();
    // Bottom right is the corner used when no styles are saved, so this holds only because init()
    // removed the style file.
    QCOMPARE(ScaleBar::corner(w->measureStyle()), ScaleBar::BottomRight);
    action(w, QStringLiteral("Top Left"))->trigger();
    child<QAction>(w, "scaleBarLabelBelowAction")->trigger();
    QCOMPARE(ScaleBar::corner(w->measureStyle()), ScaleBar::TopLeft);
    QVERIFY(ScaleBar::labelBelow(w->measureStyle()));
    const ScaleBarItem::Geometry g = w->scaleBar()->geometry();
    // 320 and 240 are the middle of the 640 x 480 picture, so the bar starts in the upper left
    // quarter. The y axis points down, so a label below the bar has the larger top.
    QVERIFY(g.bar.left() < 320 && g.bar.top() < 240);
    QVERIFY(g.labelRect.top() >= g.bar.bottom());

    // Kept with the styles: a new window puts its bar there too.
    QVERIFY(closeAndWait(w));
    PreviewWindow* again = openWindow(m_x50);
    QCOMPARE(ScaleBar::corner(again->measureStyle()), ScaleBar::TopLeft);
    QVERIFY(child<QAction>(again, "scaleBarLabelBelowAction")->isChecked());
}

// The scale follows from the two widths alone: 40 * 640 / 1280 = 20. The heights would give 40 *
// 480 / 1024 = 18.75, so the size chosen here also tells the two apart.
void TestPreviewMeasuring::namedCalibrationScaledToThePicture()
{
    NamedCalibration c;
    c.name = QStringLiteral("Objective 40\u00D7");
    c.magnification = 40.0;
    c.resolution = QSize(1280, 1024);
    c.date = QDateTime::currentDateTimeUtc();
    QVERIFY(CalibrationStore::shared()->add(c));

    PreviewWindow* w = openWindow(m_unknown);
    QVERIFY(showAndWait(w));
    QMenu* menu = child<QMenu>(w, "namedCalibrationsMenu");
    QVERIFY(menu);
    // The entries are filled in when the menu is about to open. The test never opens it, so it
    // raises that signal itself, and the list is ready when the call returns.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    // The calibration just added is the first entry because init() emptied the store.
    QAction* entry = menu->actions().constFirst();
    QCOMPARE(entry->text(), QStringLiteral("Objective 40\u00D7 (40.000\u00D7, 1280\u00D71024)"));
    entry->trigger();
    // Made at 1280 pixels wide, used on a 640-pixel picture: half the magnification.
    QCOMPARE(w->scene()->scaleRecord()->magnification, 20.0);
    QCOMPARE(child<QLineEdit>(w, "magnificationField")->text(), QStringLiteral("20.000"));
    const QString message = w->statusBar()->currentMessage();
    QVERIFY2(message.contains(QStringLiteral("1280")) && message.contains(QStringLiteral("640"))
                 && message.contains(QStringLiteral("20.000")),
             qPrintable(message));

    // Kept in the picture file when the window closes, as any magnification the user sets.
    QVERIFY(closeAndWait(w));
    const double stored = PictureDensity::magnificationOf(PictureDensity::read(TestSupport::readFile(m_unknown)));
    QCOMPARE(stored, 20.0);
    // The file now carries magnification 20. It is written anew, because the later tests open the
    // same picture and expect it to have none.
    QVERIFY(writePicture(m_unknown, QSize(640, 480), 1890));
}

// Made and used at the same width, the factor is 640 / 640 = 1, so the value is taken over
// unchanged and the message must not speak of scaling. It replaces the 50 that came with the
// picture.
void TestPreviewMeasuring::namedCalibrationAtItsOwnResolution()
{
    NamedCalibration c;
    c.name = QStringLiteral("10\u00D7");
    c.magnification = 10.0;
    c.resolution = QSize(640, 480);
    QVERIFY(CalibrationStore::shared()->add(c));
    PreviewWindow* w = openWindow(m_x50);
    QVERIFY(w->applyNamedCalibration(c));
    QCOMPARE(w->scene()->scaleRecord()->magnification, 10.0);
    QVERIFY(!w->statusBar()->currentMessage().contains(QStringLiteral("scaled")));
    w->close();
    // Restores magnification 50 for the tests that follow, since a magnification set by the user
    // is stored in the picture on closing.
    QVERIFY(writePicture(m_x50, QSize(640, 480), qRound(PictureDensity::densityFor(50))));
}

void TestPreviewMeasuring::tableFollowsTheNextPicture()
{
    ScopedDialogs dialogs;
    // The line drawn on the first picture is unsaved; Discard lets the change of picture go ahead
    // if the window asks about it.
    dialogs->saveAnswer = QMessageBox::Discard;
    PreviewWindow* w = openWindow(m_x50);
    QVERIFY(showAndWait(w));
    drag(w, QPointF(100, 100), QPointF(200, 100));
    QCOMPARE(w->resultsDock()->resultsTable()->rowCount(), 1);
    QVERIFY(w->NewPicture(m_unknown));
    // The next picture arrives after NewPicture() has returned, so the table is checked only once
    // it is there.
    QVERIFY(waitForPicture(w));
    QCOMPARE(w->resultsDock()->resultsTable()->rowCount(), 0);
    // An empty table alone could also mean that the dock lost touch with the scene; a new
    // measurement must still show up as a row.
    drag(w, QPointF(100, 100), QPointF(200, 100));
    QCOMPARE(w->resultsDock()->resultsTable()->rowCount(), 1);
}

// A picture whose magnification nobody knows has no lengths in mm: whatever unit was chosen,
// everything that shows or writes a number gives pixels.
void TestPreviewMeasuring::unknownMagnificationMeasuresInPixels_data()
{
    QTest::addColumn<QString>("unit");
    QTest::newRow("mm") << QStringLiteral("mm");
    QTest::newRow("cm") << QStringLiteral("cm");
    QTest::newRow("inch") << QStringLiteral("inch");
}

void TestPreviewMeasuring::unknownMagnificationMeasuresInPixels()
{
    QFETCH(QString, unit);
    ScopedDialogs dialogs; // the question about the scale is cancelled
    // Read before the window opens, to be compared byte for byte at the end.
    const QByteArray picture = TestSupport::readFile(m_unknown);
    PreviewWindow* w = openWindow(m_unknown);
    QVERIFY(showAndWait(w));
    QCOMPARE(child<QLineEdit>(w, "magnificationField")->text(), QStringLiteral("None"));

    // Pixels were asked for: nothing to ask.
    chooseUnit(w, QStringLiteral("pixel"));
    QVERIFY(dialogs->scaleQuestions.isEmpty());
    chooseUnit(w, unit);
    // The question names the unit that was asked for, and exactly one was recorded. Cancelling it
    // leaves the line tool active, so no calibration has begun.
    QCOMPARE(dialogs->scaleQuestions, QStringList{unit});
    QCOMPARE(w->scene()->mode(), DiagramScene::MeasureAnyAngleLine);

    drag(w, QPointF(100, 100), QPointF(200, 100));
    action(w, QStringLiteral("Radius Circle"))->trigger();
    drag(w, QPointF(300, 300), QPointF(350, 300));
    QCOMPARE(labelOf(w, 0), QStringLiteral("100.000 pixel"));
    // For a radius of 50 the circumference is 2 * pi * 50 = 314.159 and the area pi * 2500 =
    // 7853.982. The label on the picture writes "pixel^2", where the table uses px².
    QCOMPARE(labelOf(w, 1), QStringLiteral("R=50.000 pixel\nC=314.159 pixel\nS=7853.982 pixel^2"));

    QTableWidget* table = w->resultsDock()->resultsTable();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("100.000 pixel"));
    QCOMPARE(table->item(0, 8)->text(), QStringLiteral("pixel"));
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("50.000 pixel"));
    QCOMPARE(table->item(1, 8)->text(), QStringLiteral("pixel"));
    QCOMPARE(w->resultsDock()->summaryTable()->item(0, 7)->text(), QStringLiteral("pixel"));

    // The view is fitted to the window: where exactly the point falls does not matter here.
    const QString cursor = cursorText(w, QPointF(150.5, 120.5));
    // The back-references demand that the length in brackets repeats the pixel position with three
    // zero decimals, as one pixel is one unit here. The picture is white, hence the three 255s.
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^(\\d+), (\\d+) px \\(\\1\\.000 pixel, \\2\\.000 pixel\\)  RGB 255, 255, 255$"))
                 .match(cursor)
                 .hasMatch(),
             qPrintable(cursor));
    auto* state = child<QLabel>(w, "scaleStateLabel");
    QVERIFY(state && state->isVisible());
    QCOMPARE(state->text(), QStringLiteral("Uncalibrated: lengths in pixels"));

    // The unit is part of the name, so each data row reads its own export and not one left by the
    // row before.
    const QString target = m_dir.filePath(QStringLiteral("unknown-%1.csv").arg(unit));
    dialogs->fileName = target;
    child<QAction>(w, "exportResultsAction")->trigger();
    const QList<QMap<QString, QString>> records = csvRecords(target);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).value(QStringLiteral("Length")).toDouble(), 100.0);
    QCOMPARE(records.at(1).value(QStringLiteral("Radius")).toDouble(), 50.0);
    for (const QMap<QString, QString>& record : records) {
        QCOMPARE(record.value(QStringLiteral("Unit")), QStringLiteral("pixel"));
        // The cell exists but is empty, which is also what value() returns for a missing column;
        // the Unit check above covers the reading of the records.
        QCOMPARE(record.value(QStringLiteral("Magnification")), QString());
    }

    // The picture file still says "unknown", as it did.
    QVERIFY(closeAndWait(w));
    QCOMPARE(TestSupport::readFile(m_unknown), picture);
}

// Once the picture has a magnification, the labels are in the unit chosen while it had none.
void TestPreviewMeasuring::knownMagnificationSwitchesToTheChosenUnit_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("answer");
    // The magnification typed, or the real length of a 200-pixel calibration line.
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("label"); // of a 100-pixel line

    // The answers travel through the data table as plain int, which needs no meta type
    // registration for the enum, and are cast back in the test.
    const int typed = int(PreviewDialogs::ScaleAnswer::TypeMagnification);
    const int calibrated = int(PreviewDialogs::ScaleAnswer::Calibrate);
    const int cancelled = int(PreviewDialogs::ScaleAnswer::Cancel);
    QTest::newRow("typed-x50-mm") << "mm" << typed << "50"
                                  << "0.529 mm";
    QTest::newRow("typed-x50-inch") << "inch" << typed << "50"
                                    << "0.021 inch";
    // The 200-pixel line is stated to be 1 mm long, so a 100-pixel line is 0.5 mm; with 0.1 cm in
    // the next row it is 0.05 cm.
    QTest::newRow("calibrated-mm") << "mm" << calibrated << "1"
                                   << "0.500 mm";
    QTest::newRow("calibrated-cm") << "cm" << calibrated << "0.1"
                                   << "0.050 cm";
    // Cancelled, then typed into the magnification field.
    QTest::newRow("field-x50-cm") << "cm" << cancelled << "50"
                                  << "0.053 cm";
}

void TestPreviewMeasuring::knownMagnificationSwitchesToTheChosenUnit()
{
    QFETCH(QString, unit);
    QFETCH(int, answer);
    QFETCH(QString, given);
    QFETCH(QString, label);
    ScopedDialogs dialogs;
    dialogs->scaleAnswer = PreviewDialogs::ScaleAnswer(answer);
    dialogs->magnificationAnswer = given.toDouble();
    PreviewWindow* w = openWindow(m_unknown);
    QVERIFY(showAndWait(w));
    drag(w, QPointF(100, 100), QPointF(200, 100));
    QCOMPARE(labelOf(w, 0), QStringLiteral("100.000 pixel"));

    QString calibrationUnit;
    QString calibrationLine;
    // The labels are copied out because the dialog can be inspected only while the runner has it,
    // and QCOMPARE cannot be used in a lambda that returns a value. They are captured by
    // reference, so the calibration line must be drawn before this function ends.
    w->scene()->setDialogRunner([&](MagDialog& dialog) {
        calibrationUnit = dialog.findChild<QLabel*>(QStringLiteral("UnitLabel"))->text();
        calibrationLine = dialog.findChild<QLabel*>(QStringLiteral("MeasuredLabel"))->text();
        dialog.findChild<QLineEdit*>(QStringLiteral("AdjustEdit"))->setText(given);
        dialog.OkClicked();
        return dialog.result();
    });
    chooseUnit(w, unit);
    QCOMPARE(dialogs->scaleQuestions, QStringList{unit});
    switch (PreviewDialogs::ScaleAnswer(answer)) {
    case PreviewDialogs::ScaleAnswer::TypeMagnification:
        QCOMPARE(dialogs->magnificationTitles, QStringList{QStringLiteral("Set Picture Maginification")});
        break;
    case PreviewDialogs::ScaleAnswer::Calibrate:
        QCOMPARE(w->scene()->mode(), DiagramScene::Calibrate);
        // Choosing to calibrate changes no measurement yet; the label leaves pixels only after the
        // calibration line is drawn and the dialog accepted.
        QCOMPARE(labelOf(w, 0), QStringLiteral("100.000 pixel"));
        drag(w, QPointF(100, 300), QPointF(300, 300));
        // The line is measured in pixels, its real length typed in the unit chosen.
        QCOMPARE(calibrationUnit, QStringLiteral("Unit:(%1)").arg(unit));
        QCOMPARE(calibrationLine, QStringLiteral("Measured length: 200.000 pixel"));
        break;
    case PreviewDialogs::ScaleAnswer::Cancel:
        // After a cancelled question the line stays in pixels, but the unit chosen is remembered:
        // typing a magnification is enough to bring it up, without visiting the menu again.
        QCOMPARE(labelOf(w, 0), QStringLiteral("100.000 pixel"));
        child<QLineEdit>(w, "magnificationField")->setText(given);
        break;
    }

    QCOMPARE(labelOf(w, 0), label);
    const QString value = label.section(QLatin1Char(' '), 0, 0);
    QTableWidget* table = w->resultsDock()->resultsTable();
    // Still one row: the calibration line is not listed as a measurement.
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 2)->text(), label);
    QCOMPARE(table->item(0, 8)->text(), unit);
    // The blank in front and the comma behind pin the unit of the first coordinate in the
    // brackets; the fixed "px" of the pixel position does not match.
    QVERIFY2(cursorText(w, QPointF(150.5, 120.5)).contains(QStringLiteral(" %1,").arg(unit)),
             qPrintable(cursorText(w, QPointF(150.5, 120.5))));
    QVERIFY(!child<QLabel>(w, "scaleStateLabel")->isVisible());
    const QString target = m_dir.filePath(QStringLiteral("known.csv"));
    dialogs->fileName = target;
    child<QAction>(w, "exportResultsAction")->trigger();
    const QList<QMap<QString, QString>> records = csvRecords(target);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).value(QStringLiteral("Unit")), unit);
    // The file holds more digits than the label, for example 0.529167 against "0.529 mm", so the
    // exported value is rounded to three decimals before the two are compared.
    QCOMPARE(QString::number(records.at(0).value(QStringLiteral("Length")).toDouble(), 'f', 3), value);

    // Known now: another unit is taken without a question, and a reset goes back to pixels.
    chooseUnit(w, QStringLiteral("pixel"));
    chooseUnit(w, unit);
    QCOMPARE(dialogs->scaleQuestions.size(), 1);
    QCOMPARE(labelOf(w, 0), label);
    action(w, QStringLiteral("Reset Picture Magnification"))->trigger();
    // The chosen unit is still the one from the data row, but without a magnification lengths fall
    // back to pixels.
    QCOMPARE(labelOf(w, 0), QStringLiteral("100.000 pixel"));
    QCOMPARE(table->item(0, 8)->text(), QStringLiteral("pixel"));
    QVERIFY(child<QLabel>(w, "scaleStateLabel")->isVisible());
    w->close();
    // Some of the rows leave a magnification behind when closing, and the next row starts from the
    // same file, so it is made unknown again.
    QVERIFY(writePicture(m_unknown, QSize(640, 480), 1890));
}

// Gives the program its main() with a QApplication, which the widgets need. The class with
// Q_OBJECT is defined in a .cpp, so the generated moc code has to be included after it, or the
// program does not link.
QTEST_MAIN(TestPreviewMeasuring)
#include "tst_previewmeasuring.moc"

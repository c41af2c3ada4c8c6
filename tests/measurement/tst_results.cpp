/*
 * Drives a real DiagramScene with simulated mouse input and checks what collect() reads back from
 * it as result rows, then what becomes of those rows as display text, summary, CSV and clipboard
 * table. Rows are snapshots: a later change of unit, magnification, visibility or undo position
 * shows only after another collect(). Values are checked both against the labels on the items and
 * against fixed numbers from one geometry, where 100 pixels at magnification 50 are 100 x 25.4 /
 * (96 x 50) = 0.529167 mm. The table format tests partly skip the scene and build a Row by hand.
 */
#include "SceneFixture.h"

#include "annotation/ItemTypes.h"
#include "measurement/MeasureAbstract.h"
#include "measurement/MeasureItems.h"
#include "measurement/MeasurementResults.h"

#include <QGraphicsView>
#include <QLocale>

#include <cmath>

using namespace MeasurementResults;

namespace {
// The number in an item's label ("D=0.529 mm" -> "0.529").
QString labelNumber(const QString& label)
{
    // Cutting at the first space drops the unit. A label without '=' comes through whole, because
    // indexOf() then returns -1 and mid(0) keeps the full text.
    QString text = label.section(QLatin1Char(' '), 0, 0);
    return text.mid(text.indexOf(QLatin1Char('=')) + 1);
}

// One of each kind on a 640 x 480 picture at magnification 50, unit mm.
struct Measured : SceneFixture
{
    // The drawing order fixes both the row indices and the undo steps the tests rely on. The rows
    // are 0 line, 1 continuous line, 2 diameter circle, 3 radius circle, 4 angle. The undo stack
    // holds seven steps, since the continuous line takes three of them, one per click. A new shape
    // belongs at the end, or those indices and the setIndex(3) below have to change with it.
    Measured()
    {
        scene->setMagnification(50.0);
        // Line of 100 pixels.
        scene->setMode(DiagramScene::MeasureAnyAngleLine);
        drag(QPointF(100, 100), QPointF(200, 100));
        // Continuous line: a click at A, then B (60 px), then C (80 px further).
        scene->setMode(DiagramScene::MeasureContinuousLine);
        // The first click leaves a zero-length item as the start of the chain, so three clicks
        // give three items, two of them real segments of 60 and 80 pixels.
        click(QPointF(100, 200));
        click(QPointF(160, 200));
        click(QPointF(160, 280));
        // Diameter circle of 100 pixels, radius circle of 40 pixels.
        scene->setMode(DiagramScene::MeasureDiameterCircle);
        drag(QPointF(300, 100), QPointF(400, 100));
        scene->setMode(DiagramScene::MeasureRadiusCircle);
        drag(QPointF(500, 300), QPointF(540, 300));
        // Right angle.
        scene->setMode(DiagramScene::MeasureThreePointAngle);
        // The first press sets the vertex at (300, 400) and the drag lays one arm to the right.
        // The later press at (300, 350) sets the other arm straight up, which makes 90 degrees.
        press(QPointF(300, 400));
        move(QPointF(400, 400));
        release(QPointF(400, 400));
        move(QPointF(300, 350));
        press(QPointF(300, 350));
        release(QPointF(300, 350));
        scene->setMode(DiagramScene::Idle);
    }
};

// A diameter circle of 100 pixels, then a right angle.
void drawCircleAndRightAngle(SceneFixture& f)
{
    // The circle must come first: the callers expect it in the row before the angle, and the CSV
    // bytes number the two in this order.
    f.scene->setMode(DiagramScene::MeasureDiameterCircle);
    f.drag(QPointF(300, 100), QPointF(400, 100));
    f.scene->setMode(DiagramScene::MeasureThreePointAngle);
    f.press(QPointF(300, 400));
    f.move(QPointF(400, 400));
    f.release(QPointF(400, 400));
    f.press(QPointF(300, 300));
    f.release(QPointF(300, 300));
}
} // namespace

// Qt Test calls the private slots as tests in the order declared here. A slot ending in _data
// fills a table first, and its namesake then runs once per row of that table. Every test builds
// its own fixture, so none depends on what another left behind.
class TestResults : public QObject
{
    Q_OBJECT

private slots:
    void rowsInCreationOrder();
    void valuesMatchTheItems();
    void rowsFollowUndoRedoAndDelete();
    void valuesFollowUnitAndMagnification();
    void unfinishedMeasurementsAreNoRows();
    void summaryPerKind();
    void csvBytes_data();
    void csvBytes();
    void tabSeparatedForTheClipboard();
    void textCellsNeutralised_data();
    void textCellsNeutralised();
    void numbersInFixedNotation_data();
    void numbersInFixedNotation();
    void areaUnitOfEachLengthUnit_data();
    void areaUnitOfEachLengthUnit();
    void magnificationColumns_data();
    void magnificationColumns();
    void ctrlClickSelectsAMeasurement();
};

void TestResults::rowsInCreationOrder()
{
    Measured f;
    QVERIFY(f.ready());
    const QVector<Row> rows = collect(*f.scene);
    // QCOMPARE leaves the function when it fails, so the size check also guards the indexed
    // accesses below it.
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows[0].kind, Kind::Line);
    QCOMPARE(rows[1].kind, Kind::Polyline);
    QCOMPARE(rows[1].items.size(), 3); // the zero-length start and two segments
    QCOMPARE(rows[2].kind, Kind::DiameterCircle);
    QCOMPARE(rows[3].kind, Kind::RadiusCircle);
    QCOMPARE(rows[4].kind, Kind::Angle);
    QCOMPARE(rows[0].unit, QStringLiteral("mm"));
    // An angle has its own unit in the row, whatever length unit the style has chosen.
    QCOMPARE(rows[4].unit, QStringLiteral("\u00B0"));
}

void TestResults::valuesMatchTheItems()
{
    Measured f;
    QVERIFY(f.ready());
    const QVector<Row> rows = collect(*f.scene);
    QCOMPARE(rows.size(), 5);
    const MeasureAbstract& scale = *f.scene->scaleRecord();

    // The static_casts in this test are unchecked. They rely on the row order of the Measured
    // fixture: 0 is a line, 2 and 3 are circles, 4 is an angle.
    auto* line = static_cast<MeasureLine*>(rows[0].items.constFirst());
    QCOMPARE(displayText(rows[0].values[Length]), labelNumber(line->labelText()));
    QCOMPARE(displayText(rows[0].values[Length]), QStringLiteral("0.529"));
    // A row carries only the values of its kind. has() tells an absent value from one that is
    // zero.
    QVERIFY(!rows[0].has(Diameter));

    // The continuous line's length is the sum of its segments' labels.
    double sum = 0;
    // The sum runs over all three items of the chain. The start item adds nothing, as its line has
    // no length, so the total is that of 60 + 80 = 140 pixels, about 0.741 mm.
    for (QGraphicsItem* item : rows[1].items)
        sum += scale.toUnit(static_cast<MeasureLine*>(item)->line().length());
    // The full value is compared before its rounded text. Adding up segments already rounded to
    // three decimals could differ from this in the last digit.
    QCOMPARE(rows[1].values[Length], sum);
    QCOMPARE(displayText(rows[1].values[Length]), QString::number(scale.toUnit(140.0), 'f', 3));

    auto* circle = static_cast<MeasureCircle*>(rows[2].items.constFirst());
    // A circle's label has one line per value: diameter or radius first, then circumference, then
    // area. The indices below follow that order.
    const QStringList circleLabel = circle->labelText().split(QLatin1Char('\n'));
    QCOMPARE(displayText(rows[2].values[Diameter]), labelNumber(circleLabel[0]));
    QCOMPARE(displayText(rows[2].values[Circumference]), labelNumber(circleLabel[1]));
    QCOMPARE(displayText(rows[2].values[Area]), labelNumber(circleLabel[2]));
    QVERIFY(!rows[2].has(Radius));

    auto* radius = static_cast<MeasureCircle*>(rows[3].items.constFirst());
    const QStringList radiusLabel = radius->labelText().split(QLatin1Char('\n'));
    QCOMPARE(displayText(rows[3].values[Radius]), labelNumber(radiusLabel[0]));
    QCOMPARE(displayText(rows[3].values[Circumference]), labelNumber(radiusLabel[1]));
    QCOMPARE(displayText(rows[3].values[Area]), labelNumber(radiusLabel[2]));

    auto* angle = static_cast<MeasureAngle*>(rows[4].items.constFirst());
    // The angle's label is compared whole, without labelNumber(), since it is the bare number.
    QCOMPARE(displayText(rows[4].values[Angle]), angle->labelText());
    QCOMPARE(displayText(rows[4].values[Angle]), QStringLiteral("90.000"));
}

void TestResults::rowsFollowUndoRedoAndDelete()
{
    Measured f;
    QVERIFY(f.ready());
    // This circle lies below the two undo steps taken next, so the pointer still refers to an item
    // on the picture when it is hidden further down.
    QGraphicsItem* firstCircle = collect(*f.scene)[2].items.constFirst();
    f.undoStack.undo(); // the angle
    QCOMPARE(collect(*f.scene).size(), 4);
    f.undoStack.undo(); // the radius circle
    QCOMPARE(collect(*f.scene).size(), 3);
    // Two redos bring back the radius circle first and then the angle, the reverse of the order in
    // which they were undone.
    f.undoStack.redo();
    f.undoStack.redo();
    const QVector<Row> rows = collect(*f.scene);
    QCOMPARE(rows.size(), 5);
    // Back in the place it was made in, though it went back on top of the picture.
    QCOMPARE(rows[3].kind, Kind::RadiusCircle);
    QCOMPARE(rows[4].kind, Kind::Angle);

    // The window deletes by hiding.
    firstCircle->setVisible(false);
    // A hidden item gives no row, and the rows after it move up: the radius circle goes from index
    // 3 to 2.
    const QVector<Row> left = collect(*f.scene);
    QCOMPARE(left.size(), 4);
    QCOMPARE(left[2].kind, Kind::RadiusCircle);

    // Undoing one segment of the continuous line shortens it.
    Measured g;
    // Going from step 7 back to step 3 undoes the angle, both circles and the 80 pixel segment.
    // The chain keeps its start and the 60 pixel segment, so it still counts as a row.
    g.undoStack.setIndex(3); // line, start of the chain, first segment
    const QVector<Row> chain = collect(*g.scene);
    QCOMPARE(chain.size(), 2);
    QCOMPARE(displayText(chain[1].values[Length]), QString::number(g.scene->scaleRecord()->toUnit(60.0), 'f', 3));
}

void TestResults::valuesFollowUnitAndMagnification()
{
    Measured f;
    QVERIFY(f.ready());
    // The unit is changed on the style alone and nothing is redrawn. collect() has to read the
    // unit and the scale at the time of the call for the next lines to hold.
    f.measureStyle.unit = MeasureAbstract::Pixel;
    QVector<Row> rows = collect(*f.scene);
    QCOMPARE(rows[0].values[Length], 100.0);
    QCOMPARE(rows[0].unit, QStringLiteral("pixel"));
    QCOMPARE(rows[2].values[Diameter], 100.0);
    QCOMPARE(rows[4].unit, QStringLiteral("\u00B0"));

    f.measureStyle.unit = MeasureAbstract::Millimetre;
    // Doubling the magnification halves the lengths: 100 x 25.4 / (96 x 100) = 0.26458, shown as
    // 0.265. The angle does not depend on the scale and stays at 90.
    f.scene->setMagnification(100.0);
    rows = collect(*f.scene);
    QCOMPARE(displayText(rows[0].values[Length]), QStringLiteral("0.265"));
    QCOMPARE(displayText(rows[4].values[Angle]), QStringLiteral("90.000"));
}

void TestResults::unfinishedMeasurementsAreNoRows()
{
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(DiagramScene::MeasureThreePointAngle);
    f.press(QPointF(10, 10));
    f.move(QPointF(100, 10));
    f.release(QPointF(100, 10));
    // The angle's first arm is on the picture, but the angle is not finished.
    QCOMPARE(f.drawnOf<MeasureAngle>().size(), 1);
    QVERIFY(collect(*f.scene).isEmpty());
}

void TestResults::summaryPerKind()
{
    SceneFixture f;
    QVERIFY(f.ready());
    f.measureStyle.unit = MeasureAbstract::Pixel;
    f.scene->setMode(DiagramScene::MeasureAnyAngleLine);
    // Starting each line at y = 10 + length puts them at 20, 30 and 70, so they do not lie on top
    // of each other. In pixels the expected statistics are plain whole numbers.
    for (int length : {10, 20, 60})
        f.drag(QPointF(10, 10 + length), QPointF(10 + length, 10 + length));
    f.scene->setMode(DiagramScene::MeasureDiameterCircle);
    f.drag(QPointF(300, 300), QPointF(350, 300));
    const QVector<Summary> summary = summarize(collect(*f.scene));
    // There is one summary per kind present, in the order of the rows. Kinds without a
    // measurement, such as the angle here, are left out.
    QCOMPARE(summary.size(), 2);
    QCOMPARE(summary[0].kind, Kind::Line);
    QCOMPARE(summary[0].value, Length);
    QCOMPARE(summary[0].count, 3);
    QCOMPARE(summary[0].mean, 30.0);
    // This is the sample deviation, dividing by n - 1: the mean of 10, 20 and 60 is 30, the
    // squared distances 400, 100 and 900 add up to 1400, and 1400 / 2 = 700.
    QCOMPARE(summary[0].stdDev, std::sqrt(700.0)); // ((20^2 + 10^2 + 30^2) / 2)
    QCOMPARE(summary[0].min, 10.0);
    QCOMPARE(summary[0].max, 60.0);
    QCOMPARE(summary[1].kind, Kind::DiameterCircle);
    // A circle row also has a circumference and an area, but its summary covers the diameter only.
    QCOMPARE(summary[1].value, Diameter);
    QCOMPARE(summary[1].count, 1);
    QCOMPARE(summary[1].mean, 50.0);
    // With a single value n - 1 is zero, so the deviation is defined as 0 instead of being divided
    // out.
    QCOMPARE(summary[1].stdDev, 0.0);
    QCOMPARE(summary[1].unit, QStringLiteral("pixel"));
}

void TestResults::csvBytes_data()
{
    // The expected bytes are written out in full so that the UTF-8 byte order mark, the CRLF line
    // ends and the empty cells are checked too. A quote inside a cell is doubled and the cell
    // wrapped in quotes, in the semicolon style as well. The circle's cells follow from its
    // 0.529167 mm diameter: pi x 0.529167 = 1.66243 and pi / 4 x 0.529167^2 = 0.219925.
    QTest::addColumn<int>("style");
    QTest::addColumn<QByteArray>("expected");
    // A line of 100 pixels, a diameter circle of 100 pixels and a right angle at
    // magnification 50 in mm; the picture's name holds a comma and a quote.
    QTest::newRow("comma-point")
        << int(CsvStyle::CommaPoint)
        << QByteArray("\xEF\xBB\xBF"
                      "Picture,Number,Type,Length,Diameter,Radius,Circumference,Area,Angle,Unit,Magnification,"
                      "Magnification Source,Area Unit\r\n"
                      "\"cells, \"\"stained\"\".png\",1,Line,0.529167,,,,,,mm,50.000,calibrated,\r\n"
                      "\"cells, \"\"stained\"\".png\",2,Diameter Circle,,0.529167,,1.66243,0.219925,,mm,50.000,"
                      "calibrated,mm\xC2\xB2\r\n"
                      "\"cells, \"\"stained\"\".png\",3,Angle,,,,,,90.000,\xC2\xB0,50.000,calibrated,\r\n");
    QTest::newRow("semicolon-locale-decimal")
        << int(CsvStyle::SemicolonLocaleDecimal)
        << QByteArray("\xEF\xBB\xBF"
                      "Picture;Number;Type;Length;Diameter;Radius;Circumference;Area;Angle;Unit;Magnification;"
                      "Magnification Source;Area Unit\r\n"
                      "\"cells, \"\"stained\"\".png\";1;Line;0,529167;;;;;;mm;50,000;calibrated;\r\n"
                      "\"cells, \"\"stained\"\".png\";2;Diameter Circle;;0,529167;;1,66243;0,219925;;mm;50,000;"
                      "calibrated;mm\xC2\xB2\r\n"
                      "\"cells, \"\"stained\"\".png\";3;Angle;;;;;;90,000;\xC2\xB0;50,000;calibrated;\r\n");
}

void TestResults::csvBytes()
{
    QFETCH(int, style);
    QFETCH(QByteArray, expected);
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMagnification(50.0);
    f.scene->setMode(DiagramScene::MeasureAnyAngleLine);
    f.drag(QPointF(100, 100), QPointF(200, 100));
    drawCircleAndRightAngle(f);

    // The German locale is passed for both styles. The comma style must ignore it and write a
    // decimal point, since a decimal comma would split the number into two cells.
    const QByteArray bytes = csv(collect(*f.scene), {QStringLiteral("cells, \"stained\".png"), 50.0, false},
                                 CsvStyle(style), QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(bytes, expected);
}

void TestResults::tabSeparatedForTheClipboard()
{
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(DiagramScene::MeasureAnyAngleLine);
    f.drag(QPointF(100, 100), QPointF(200, 100));
    // Unknown magnification: in pixels, and the column stays empty.
    f.scene->setMagnification(0.0);
    const QString text = tabSeparated(collect(*f.scene), {QStringLiteral("a\tb.png"), 0.0, false}, QLocale::c());
    QCOMPARE(text, QStringLiteral("Picture\tNumber\tType\tLength\tDiameter\tRadius\tCircumference\tArea\tAngle\t"
                                  "Unit\tMagnification\tMagnification Source\tArea Unit\n"
                                  "a b.png\t1\tLine\t100.000\t\t\t\t\t\tpixel\t\tunknown\t\n"));
}

namespace {
// One line of `length` mm.
QVector<Row> oneLine(double length)
{
    // The kind is left at its default, which the expected tables show as "Line". Values that are
    // not set come out as empty cells, and the table functions need no items in the row.
    Row row;
    row.values[Length] = length;
    row.unit = QStringLiteral("mm");
    return {row};
}

// The line of the table's only row, without its end.
QString dataLine(const QString& table, const QString& end)
{
    // Index 0 is the header. value() gives an empty string when there is no second line, so a
    // broken table fails the comparison instead of an assertion. The cells must not contain `end`
    // themselves; a lone CR in a name is fine with "\r\n".
    return table.split(end).value(1);
}
} // namespace

void TestResults::textCellsNeutralised_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("csvLine");
    QTest::addColumn<QString>("clipboardCells"); // picture and length
    // The line's cells after its length.
    const auto line = [](const char* start) -> QString {
        // After the length come five empty value cells, then the unit, magnification and source.
        // The final comma stands before the empty area unit.
        return QString::fromUtf8(start) + QStringLiteral(",,,,,,mm,50.000,calibrated,");
    };
    // A spreadsheet would run these as formulas.
    QTest::newRow("equals") << "=2+3.jpg" << 0.5 << line("'=2+3.jpg,1,Line,0.500") << "'=2+3.jpg|0.500";
    QTest::newRow("plus") << "+1.jpg" << 0.5 << line("'+1.jpg,1,Line,0.500") << "'+1.jpg|0.500";
    QTest::newRow("minus") << "-1+1.jpg" << 0.5 << line("'-1+1.jpg,1,Line,0.500") << "'-1+1.jpg|0.500";
    QTest::newRow("at") << "@SUM(A1).jpg" << 0.5 << line("'@SUM(A1).jpg,1,Line,0.500") << "'@SUM(A1).jpg|0.500";
    // The clipboard turns tabs and line breaks into spaces; the file keeps them, quoting a CR.
    QTest::newRow("tab") << "\t=1.jpg" << 0.5 << line("'\t=1.jpg,1,Line,0.500") << "' =1.jpg|0.500";
    QTest::newRow("carriage-return") << "\r=1.jpg" << 0.5 << line("\"'\r=1.jpg\",1,Line,0.500") << "' =1.jpg|0.500";
    // A name that reads as a negative number is still a name.
    QTest::newRow("name-like-a-number") << "-5" << 0.5 << line("'-5,1,Line,0.500") << "'-5|0.500";
    QTest::newRow("plain-text") << "cells=1.jpg" << 0.5 << line("cells=1.jpg,1,Line,0.500") << "cells=1.jpg|0.500";
    // Numbers are ours: a negative one stays a number.
    QTest::newRow("negative-number") << "cells.jpg" << -0.5 << line("cells.jpg,1,Line,-0.500") << "cells.jpg|-0.500";
}

void TestResults::textCellsNeutralised()
{
    QFETCH(QString, picture);
    QFETCH(double, length);
    QFETCH(QString, csvLine);
    QFETCH(QString, clipboardCells);
    const Picture at50{picture, 50.0, false};
    const QString file = QString::fromUtf8(csv(oneLine(length), at50, CsvStyle::CommaPoint, QLocale::c()));
    QCOMPARE(dataLine(file, QStringLiteral("\r\n")), csvLine);
    const QStringList cells =
        dataLine(tabSeparated(oneLine(length), at50, QLocale::c()), QStringLiteral("\n")).split(QLatin1Char('\t'));
    // Cells 0 and 3 are the picture and the length. They are joined with '|', which none of the
    // test names contains, so one expected string covers both the guarded name and the untouched
    // number.
    QCOMPARE(cells.value(0) + QLatin1Char('|') + cells.value(3), clipboardCells);
}

void TestResults::numbersInFixedNotation_data()
{
    // The expected texts keep six significant digits but never fewer than three decimals. So
    // 0.000123456789 needs nine decimals, while 1234.5678 gets three, where six digits alone would
    // give 1234.57. 1267943.21875 must not turn into 1.26794e+06, and a whole number is filled up
    // to 90.000.
    QTest::addColumn<double>("area");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("comma");
    // The area of a circle of 635 pixels radius, in square pixels.
    QTest::newRow("million") << 1267943.21875 << "1267943.219"
                             << "1267943,219";
    // Six significant digits would drop a decimal the label shows.
    QTest::newRow("thousands") << 1234.5678 << "1234.568"
                               << "1234,568";
    QTest::newRow("below-one") << 0.219925378 << "0.219925"
                               << "0,219925";
    QTest::newRow("tiny") << 0.000123456789 << "0.000123457"
                          << "0,000123457";
    QTest::newRow("whole") << 90.0 << "90.000"
                           << "90,000";
    QTest::newRow("zero") << 0.0 << "0.000"
                          << "0,000";
}

void TestResults::numbersInFixedNotation()
{
    QFETCH(double, area);
    QFETCH(QString, point);
    QFETCH(QString, comma);
    Row row;
    row.kind = Kind::RadiusCircle;
    row.values[Area] = area;
    row.unit = QStringLiteral("pixel");
    const Picture picture{QStringLiteral("p.png"), 0.0, false};
    const QLocale german(QLocale::German, QLocale::Germany);
    // All three outputs get the same German locale. The comma file keeps the point, while the
    // semicolon file and the clipboard use the decimal comma. Each line is split at its own
    // separator, and cell 7 is the area.
    const QString commaFile = QString::fromUtf8(csv({row}, picture, CsvStyle::CommaPoint, german));
    QCOMPARE(dataLine(commaFile, QStringLiteral("\r\n")).split(QLatin1Char(',')).value(7), point);
    const QString semicolonFile = QString::fromUtf8(csv({row}, picture, CsvStyle::SemicolonLocaleDecimal, german));
    QCOMPARE(dataLine(semicolonFile, QStringLiteral("\r\n")).split(QLatin1Char(';')).value(7), comma);
    const QString clipboard = tabSeparated({row}, picture, german);
    QCOMPARE(dataLine(clipboard, QStringLiteral("\n")).split(QLatin1Char('\t')).value(7), comma);
}

void TestResults::areaUnitOfEachLengthUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("areaUnit");
    QTest::addColumn<QString>("areaCell");
    QTest::newRow("mm") << int(MeasureAbstract::Millimetre) << "mm\u00B2"
                        << "0.220 mm\u00B2";
    QTest::newRow("cm") << int(MeasureAbstract::Centimetre) << "cm\u00B2"
                        << "0.002 cm\u00B2";
    QTest::newRow("inch") << int(MeasureAbstract::Inch) << "in\u00B2"
                          << "0.000 in\u00B2";
    QTest::newRow("pixel") << int(MeasureAbstract::Pixel) << "px\u00B2"
                           << "7853.982 px\u00B2";
}

void TestResults::areaUnitOfEachLengthUnit()
{
    QFETCH(int, unit);
    QFETCH(QString, areaUnit);
    QFETCH(QString, areaCell);
    SceneFixture f;
    QVERIFY(f.ready());
    f.measureStyle.unit = unit;
    f.scene->setMagnification(50.0);
    drawCircleAndRightAngle(f);
    const QVector<Row> rows = collect(*f.scene);
    QCOMPARE(rows.size(), 2);

    const QString lengthUnit = MeasureAbstract::unitName(unit);
    QCOMPARE(unitOf(rows[0], Area), areaUnit);
    QCOMPARE(unitOf(rows[0], Diameter), lengthUnit);
    QCOMPARE(displayText(rows[0].values[Area], unitOf(rows[0], Area)), areaCell);
    // The degree sign follows the number directly, while other units are set off by a space.
    QCOMPARE(displayText(rows[1].values[Angle], unitOf(rows[1], Angle)), QStringLiteral("90.000\u00B0"));
    // A value the row does not have gives an empty text, without even a unit.
    QCOMPARE(displayText(rows[1].values[Area], unitOf(rows[1], Area)), QString());

    const QStringList lines =
        QString::fromUtf8(csv(rows, {QStringLiteral("p.png"), 50.0, false}, CsvStyle::CommaPoint, QLocale::c()))
            .split(QStringLiteral("\r\n"));
    const QStringList circle = lines.value(1).split(QLatin1Char(','));
    QCOMPARE(circle.value(9), lengthUnit);
    QCOMPARE(circle.value(12), areaUnit);
    const QStringList angle = lines.value(2).split(QLatin1Char(','));
    QCOMPARE(angle.value(9), QStringLiteral("\u00B0"));
    QCOMPARE(angle.value(12), QString());
}

void TestResults::magnificationColumns_data()
{
    QTest::addColumn<double>("magnification");
    QTest::addColumn<bool>("measured");
    QTest::addColumn<QString>("columns"); // magnification, source
    QTest::newRow("from-the-file") << 50.0 << false << "50.000,calibrated";
    // The magnification is held as a float elsewhere in such a case, so the test widens a float
    // literal to get the same rounding; 105.833336 is then cut to three decimals.
    QTest::newRow("measured-on-the-picture") << double(105.833336f) << true << "105.833,measured";
    QTest::newRow("unknown") << 0.0 << false << ",unknown";
    // Reset after a calibration: whatever was measured is gone.
    QTest::newRow("reset") << double(0.99f) << true << ",unknown";
}

void TestResults::magnificationColumns()
{
    QFETCH(double, magnification);
    QFETCH(bool, measured);
    QFETCH(QString, columns);
    const Picture picture{QStringLiteral("p.png"), magnification, measured};
    const QString line = dataLine(QString::fromUtf8(csv(oneLine(0.5), picture, CsvStyle::CommaPoint, QLocale::c())),
                                  QStringLiteral("\r\n"));
    // section() keeps the separator between the two columns, so the expected text contains one as
    // well. For the clipboard the comma is swapped for a tab in a copy, as replace() changes the
    // string it is called on.
    QCOMPARE(line.section(QLatin1Char(','), 10, 11), columns);
    const QString clipboardLine = dataLine(tabSeparated(oneLine(0.5), picture, QLocale::c()), QStringLiteral("\n"));
    QCOMPARE(clipboardLine.section(QLatin1Char('\t'), 10, 11),
             QString(columns).replace(QLatin1Char(','), QLatin1Char('\t')));
}

void TestResults::ctrlClickSelectsAMeasurement()
{
    SceneFixture f;
    QVERIFY(f.ready());
    f.scene->setMode(DiagramScene::MeasureAnyAngleLine);
    f.drag(QPointF(100, 100), QPointF(300, 100));
    QCOMPARE(f.undoStack.count(), 1);
    QGraphicsItem* line = collect(*f.scene)[0].items.constFirst();

    // A Ctrl+click near the line picks it and starts no measurement.
    const QPoint at = f.view.mapFromScene(QPointF(200, 102));
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    QVERIFY(line->isSelected());
    QCOMPARE(f.undoStack.count(), 1);
    // The second Ctrl+click at the same place toggles the selection off again. The stack count
    // shows that neither click recorded a step.
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    QVERIFY(!line->isSelected());
    QCOMPARE(f.undoStack.count(), 1);

    // A plain click right on it does not pick it: it belongs to the tool in use.
    f.scene->setMode(DiagramScene::Idle);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.view.mapFromScene(QPointF(200, 100)));
    QVERIFY(!line->isSelected());

    // Selected, it is marked on screen, but not in a rendering of the picture.
    line->setSelected(true);
    QImage rendered(640, 480, QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read. (120, 97) is beside the line,
        // three pixels above it, where the line itself leaves the white background alone and a
        // selection mark would show.
        QPainter painter(&rendered);
        f.scene->render(&painter);
    }
    QCOMPARE(rendered.pixelColor(120, 97), QColor(Qt::white));
}

// The test class is declared in this source file, so the moc output has to be included at its end;
// without it the meta-object code for Q_OBJECT is missing and the program does not link.
QTEST_MAIN(TestResults)
#include "tst_results.moc"

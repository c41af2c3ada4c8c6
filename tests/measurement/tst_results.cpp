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
    QString text = label.section(QLatin1Char(' '), 0, 0);
    return text.mid(text.indexOf(QLatin1Char('=')) + 1);
}

// One of each kind on a 640 x 480 picture at magnification 50, unit mm.
struct Measured : SceneFixture
{
    Measured()
    {
        scene->setMagnification(50.0);
        // Line of 100 pixels.
        scene->setMode(DiagramScene::MeasureAnyAngleLine);
        drag(QPointF(100, 100), QPointF(200, 100));
        // Continuous line: a click at A, then B (60 px), then C (80 px further).
        scene->setMode(DiagramScene::MeasureContinuousLine);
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
        press(QPointF(300, 400));
        move(QPointF(400, 400));
        release(QPointF(400, 400));
        move(QPointF(300, 350));
        press(QPointF(300, 350));
        release(QPointF(300, 350));
        scene->setMode(DiagramScene::Idle);
    }
};
} // namespace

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
    void ctrlClickSelectsAMeasurement();
};

void TestResults::rowsInCreationOrder()
{
    Measured f;
    QVERIFY(f.ready());
    const QVector<Row> rows = collect(*f.scene);
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows[0].kind, Kind::Line);
    QCOMPARE(rows[1].kind, Kind::Polyline);
    QCOMPARE(rows[1].items.size(), 3); // the zero-length start and two segments
    QCOMPARE(rows[2].kind, Kind::DiameterCircle);
    QCOMPARE(rows[3].kind, Kind::RadiusCircle);
    QCOMPARE(rows[4].kind, Kind::Angle);
    QCOMPARE(rows[0].unit, QStringLiteral("mm"));
    QCOMPARE(rows[4].unit, QStringLiteral("\u00B0"));
}

void TestResults::valuesMatchTheItems()
{
    Measured f;
    QVERIFY(f.ready());
    const QVector<Row> rows = collect(*f.scene);
    QCOMPARE(rows.size(), 5);
    const MeasureAbstract& scale = *f.scene->scaleRecord();

    auto* line = static_cast<MeasureLine*>(rows[0].items.constFirst());
    QCOMPARE(displayText(rows[0].values[Length]), labelNumber(line->labelText()));
    QCOMPARE(displayText(rows[0].values[Length]), QStringLiteral("0.529"));
    QVERIFY(!rows[0].has(Diameter));

    // The continuous line's length is the sum of its segments' labels.
    double sum = 0;
    for (QGraphicsItem* item : rows[1].items)
        sum += scale.toUnit(static_cast<MeasureLine*>(item)->line().length());
    QCOMPARE(rows[1].values[Length], sum);
    QCOMPARE(displayText(rows[1].values[Length]), QString::number(scale.toUnit(140.0), 'f', 3));

    auto* circle = static_cast<MeasureCircle*>(rows[2].items.constFirst());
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
    QCOMPARE(displayText(rows[4].values[Angle]), angle->labelText());
    QCOMPARE(displayText(rows[4].values[Angle]), QStringLiteral("90.000"));
}

void TestResults::rowsFollowUndoRedoAndDelete()
{
    Measured f;
    QVERIFY(f.ready());
    QGraphicsItem* firstCircle = collect(*f.scene)[2].items.constFirst();
    f.undoStack.undo(); // the angle
    QCOMPARE(collect(*f.scene).size(), 4);
    f.undoStack.undo(); // the radius circle
    QCOMPARE(collect(*f.scene).size(), 3);
    f.undoStack.redo();
    f.undoStack.redo();
    const QVector<Row> rows = collect(*f.scene);
    QCOMPARE(rows.size(), 5);
    // Back in the place it was made in, though it went back on top of the picture.
    QCOMPARE(rows[3].kind, Kind::RadiusCircle);
    QCOMPARE(rows[4].kind, Kind::Angle);

    // The window deletes by hiding.
    firstCircle->setVisible(false);
    const QVector<Row> left = collect(*f.scene);
    QCOMPARE(left.size(), 4);
    QCOMPARE(left[2].kind, Kind::RadiusCircle);

    // Undoing one segment of the continuous line shortens it.
    Measured g;
    g.undoStack.setIndex(3); // line, start of the chain, first segment
    const QVector<Row> chain = collect(*g.scene);
    QCOMPARE(chain.size(), 2);
    QCOMPARE(displayText(chain[1].values[Length]), QString::number(g.scene->scaleRecord()->toUnit(60.0), 'f', 3));
}

void TestResults::valuesFollowUnitAndMagnification()
{
    Measured f;
    QVERIFY(f.ready());
    f.measureStyle.unit = MeasureAbstract::Pixel;
    QVector<Row> rows = collect(*f.scene);
    QCOMPARE(rows[0].values[Length], 100.0);
    QCOMPARE(rows[0].unit, QStringLiteral("pixel"));
    QCOMPARE(rows[2].values[Diameter], 100.0);
    QCOMPARE(rows[4].unit, QStringLiteral("\u00B0"));

    f.measureStyle.unit = MeasureAbstract::Millimetre;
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
    for (int length : {10, 20, 60})
        f.drag(QPointF(10, 10 + length), QPointF(10 + length, 10 + length));
    f.scene->setMode(DiagramScene::MeasureDiameterCircle);
    f.drag(QPointF(300, 300), QPointF(350, 300));
    const QVector<Summary> summary = summarize(collect(*f.scene));
    QCOMPARE(summary.size(), 2);
    QCOMPARE(summary[0].kind, Kind::Line);
    QCOMPARE(summary[0].value, Length);
    QCOMPARE(summary[0].count, 3);
    QCOMPARE(summary[0].mean, 30.0);
    QCOMPARE(summary[0].stdDev, std::sqrt(700.0)); // ((20^2 + 10^2 + 30^2) / 2)
    QCOMPARE(summary[0].min, 10.0);
    QCOMPARE(summary[0].max, 60.0);
    QCOMPARE(summary[1].kind, Kind::DiameterCircle);
    QCOMPARE(summary[1].value, Diameter);
    QCOMPARE(summary[1].count, 1);
    QCOMPARE(summary[1].mean, 50.0);
    QCOMPARE(summary[1].stdDev, 0.0);
    QCOMPARE(summary[1].unit, QStringLiteral("pixel"));
}

void TestResults::csvBytes_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QByteArray>("expected");
    // A line of 100 pixels, a diameter circle of 100 pixels and a right angle at
    // magnification 50 in mm; the picture's name holds a comma and a quote.
    QTest::newRow("comma-point")
        << int(CsvStyle::CommaPoint)
        << QByteArray("\xEF\xBB\xBF"
                      "Picture,Number,Type,Length,Diameter,Radius,Circumference,Area,Angle,Unit,Magnification\r\n"
                      "\"cells, \"\"stained\"\".png\",1,Line,0.529167,,,,,,mm,50.000\r\n"
                      "\"cells, \"\"stained\"\".png\",2,Diameter Circle,,0.529167,,1.66243,0.219925,,mm,50.000\r\n"
                      "\"cells, \"\"stained\"\".png\",3,Angle,,,,,,90,\xC2\xB0,50.000\r\n");
    QTest::newRow("semicolon-locale-decimal")
        << int(CsvStyle::SemicolonLocaleDecimal)
        << QByteArray("\xEF\xBB\xBF"
                      "Picture;Number;Type;Length;Diameter;Radius;Circumference;Area;Angle;Unit;Magnification\r\n"
                      "\"cells, \"\"stained\"\".png\";1;Line;0,529167;;;;;;mm;50,000\r\n"
                      "\"cells, \"\"stained\"\".png\";2;Diameter Circle;;0,529167;;1,66243;0,219925;;mm;50,000\r\n"
                      "\"cells, \"\"stained\"\".png\";3;Angle;;;;;;90;\xC2\xB0;50,000\r\n");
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
    f.scene->setMode(DiagramScene::MeasureDiameterCircle);
    f.drag(QPointF(300, 100), QPointF(400, 100));
    f.scene->setMode(DiagramScene::MeasureThreePointAngle);
    f.press(QPointF(300, 400));
    f.move(QPointF(400, 400));
    f.release(QPointF(400, 400));
    f.press(QPointF(300, 300));
    f.release(QPointF(300, 300));

    const QByteArray bytes = csv(collect(*f.scene), QStringLiteral("cells, \"stained\".png"), 50.0, CsvStyle(style),
                                 QLocale(QLocale::German, QLocale::Germany));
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
    const QString text = tabSeparated(collect(*f.scene), QStringLiteral("a\tb.png"), 0.0, QLocale::c());
    QCOMPARE(text, QStringLiteral("Picture\tNumber\tType\tLength\tDiameter\tRadius\tCircumference\tArea\tAngle\t"
                                  "Unit\tMagnification\n"
                                  "a b.png\t1\tLine\t100\t\t\t\t\t\tpixel\t\n"));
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
        QPainter painter(&rendered);
        f.scene->render(&painter);
    }
    QCOMPARE(rendered.pixelColor(120, 97), QColor(Qt::white));
}

QTEST_MAIN(TestResults)
#include "tst_results.moc"

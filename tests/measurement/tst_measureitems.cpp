/*
 * Paints measurement items onto white images and judges them by the pixels they touch, their label
 * texts and their rectangles. The helpers call paint directly with no widget, so an item's own
 * coordinates are the image's pixel coordinates. Items built with a scene can turn pixels into
 * lengths, while those built with null still serve for geometry and angles. A line takes pen,
 * colour and font when it is constructed, but unit and magnification anew when it paints.
 */
#include "SceneFixture.h"

#include "measurement/MeasureAbstract.h"
#include "measurement/MeasureItems.h"

#include <QStyleOptionGraphicsItem>

namespace {

// Paints one item alone on a white image and returns the box of the pixels it touched.
QRect paintedBox(QGraphicsItem& item, QSize size = QSize(800, 800))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        item.paint(&painter, &option, nullptr);
    }
    // Uniting with a null rectangle gives the other one, so the box starts at the first touched
    // pixel and stays null if there is none; circleOfRadiusZeroDrawsNothing relies on that. Ink
    // beyond the image goes unseen, so items have to be placed well within it.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // An exact comparison, so even a faint antialiased edge counts as touched.
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The part of `region` that differs from white, cut out of `image`.
QImage ink(const QImage& image, const QRect& region)
{
    QRect box;
    // QRect's bottom and right are the last pixels inside, hence <=. The region must lie within
    // the image.
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
        }
    }
    return image.copy(box);
}

// Summed grey-level difference over the common area; a measure of unlikeness.
qint64 unlikeness(const QImage& a, const QImage& b)
{
    qint64 sum = 0;
    // The images are lined up at their top left corners and surplus rows or columns are ignored,
    // so the sizes have to be close for the sum to mean anything.
    for (int y = 0; y < qMin(a.height(), b.height()); ++y) {
        for (int x = 0; x < qMin(a.width(), b.width()); ++x)
            sum += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    }
    return sum;
}

// Returns the whole image, unlike paintedBox, because the caller cuts its own region out of it
// with ink().
QImage painted(QGraphicsItem& item)
{
    QImage image(QSize(640, 640), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
    return image;
}

} // namespace

class TestMeasureItems : public QObject
{
    Q_OBJECT

private slots:
    void itemsTakeTheMeasurementStyle();
    void circleAndRadiusCircleFromTheSameGesture();
    void circleLabels_data();
    void circleLabels();
    void circleOfRadiusZeroDrawsNothing();
    void angleLabels_data();
    void angleLabels();
    void zeroLengthLineShowsZero();
    void unitSwitchChangesTheNextPaint();
    void paintStaysInsideTheBoundingRect_data();
    void paintStaysInsideTheBoundingRect();
    void lineDrawnLeftwardsKeepsItsLabelUpright();
};

void TestMeasureItems::itemsTakeTheMeasurementStyle()
{
    SceneFixture f;
    f.measureStyle.pen = QPen(Qt::red, 3);
    f.measureStyle.color = Qt::blue;
    f.measureStyle.font = QFont(QStringLiteral("Liberation Sans"), 20);
    // On the stack although it is added to a scene, which deletes the items it still holds.
    // Removing it below hands it back before it goes out of scope.
    MeasureLine line(nullptr, f.scene.get());
    line.setLine(100, 100, 400, 100);
    f.scene->addItem(&line);

    // Later style changes reach only new items.
    f.measureStyle.pen = QPen(Qt::green, 1);
    QImage image(640, 480, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        line.paint(&painter, &option, nullptr);
    }
    f.scene->removeItem(&line);
    int red = 0, blue = 0, green = 0;
    for (int y = 80; y < 160; ++y) {
        for (int x = 80; x < 420; ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c == QColor(Qt::red);
            blue += c == QColor(Qt::blue);
            green += c.green() > 200 && c.red() < 50 && c.blue() < 50;
        }
    }
    QVERIFY(red > 300); // line and ticks
    QVERIFY(blue > 20); // label
    QCOMPARE(green, 0);
}

void TestMeasureItems::circleAndRadiusCircleFromTheSameGesture()
{
    const QLineF gesture(0, 0, 100, 0);
    MeasureCircle circle(nullptr, nullptr);
    MeasureHalfCircle radius(nullptr, nullptr);
    // As a diameter the gesture gives a circle centred on (50, 0) with radius 50; as a radius it
    // gives one centred on its first point with radius 100.
    QCOMPARE(circle.circleRect(gesture), QRectF(0, -50, 100, 100));
    QCOMPARE(radius.circleRect(gesture), QRectF(-100, -100, 200, 200));

    circle.setLine(QLineF(100, 300, 200, 300));
    const QPoint centre = paintedBox(circle).center();
    QVERIFY((centre - QPoint(150, 300)).manhattanLength() <= 2);
    radius.setLine(QLineF(300, 300, 400, 300));
    const QRect box = paintedBox(radius);
    QVERIFY2(qAbs(box.width() - 200) <= 3 && qAbs(box.center().x() - 300) <= 1,
             qPrintable(QStringLiteral("%1 %2").arg(box.width()).arg(box.center().x())));
}

void TestMeasureItems::circleLabels_data()
{
    // Both rows describe a circle with a radius of 50 pixels. At x50 that is 0.2646 mm, so C is 2
    // * pi * 0.2646 = 1.662 and S is pi * 0.2646 * 0.2646 = 0.220.
    QTest::addColumn<bool>("byRadius");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QString>("label");
    QTest::newRow("radius-50-pixels") << true << QLineF(100, 100, 150, 100)
                                      << QStringLiteral("R=0.265 mm\nC=1.662 mm\nS=0.220 mm^2");
    QTest::newRow("diameter-100-pixels") << false << QLineF(100, 100, 200, 100)
                                         << QStringLiteral("D=0.529 mm\nC=1.662 mm\nS=0.220 mm^2");
}

void TestMeasureItems::circleLabels()
{
    QFETCH(bool, byRadius);
    QFETCH(QLineF, line);
    QFETCH(QString, label);
    SceneFixture f;
    f.scene->setMagnification(50);
    // Held by the base type, so the R= label has to come from MeasureHalfCircle even when it is
    // asked for through a MeasureCircle pointer.
    std::unique_ptr<MeasureCircle> item(byRadius ? new MeasureHalfCircle(nullptr, f.scene.get())
                                                 : new MeasureCircle(nullptr, f.scene.get()));
    item->setLine(line);
    f.scene->addItem(item.get());
    QCOMPARE(item->labelText(), label);
    f.scene->removeItem(item.get());
}

void TestMeasureItems::circleOfRadiusZeroDrawsNothing()
{
    MeasureCircle circle(nullptr, nullptr);
    circle.setLine(QLineF(200, 200, 200, 200));
    QVERIFY(paintedBox(circle).isNull());
    QVERIFY(circle.labelText().isEmpty());
    MeasureHalfCircle radius(nullptr, nullptr);
    radius.setLine(QLineF(200, 200, 200, 200));
    QVERIFY(paintedBox(radius).isNull());
}

void TestMeasureItems::angleLabels_data()
{
    // The first arm points right from (200, 200). Angles run counter-clockwise as seen on screen,
    // where y grows downwards, so the point above the vertex gives 90 and the one below it 270.
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<QString>("label");
    QTest::newRow("up") << QPointF(200, 100) << QStringLiteral("90.000");
    QTest::newRow("down") << QPointF(200, 300) << QStringLiteral("270.000");
    QTest::newRow("left") << QPointF(100, 200) << QStringLiteral("180.000");
    QTest::newRow("half-right-up") << QPointF(300, 100) << QStringLiteral("45.000");
    QTest::newRow("still-at-vertex") << QPointF(200, 200) << QString();
}

void TestMeasureItems::angleLabels()
{
    QFETCH(QPointF, second);
    QFETCH(QString, label);
    const QPointF vertex(200, 200);
    MeasureAngle angle(nullptr, nullptr);
    angle.setArms(QLineF(vertex, QPointF(300, 200)), QLineF(vertex, second));
    QCOMPARE(angle.labelText(), label);
    if (label.isEmpty()) // only the first arm
        QVERIFY(paintedBox(angle).height() <= 2);
}

void TestMeasureItems::zeroLengthLineShowsZero()
{
    SceneFixture f;
    auto* line = new MeasureLine(nullptr, f.scene.get());
    line->setLine(QLineF(150, 150, 150, 150));
    f.scene->addItem(line);
    f.paintAll();
    QCOMPARE(line->distance(), 0.0);
    QCOMPARE(line->labelText(), QStringLiteral("0.000 mm"));
    // The two ticks fall on each other: one stroke from 8 above the point, the label below.
    f.scene->removeItem(line);
    const QRect box = paintedBox(*line);
    // Deleted before the checks, because a failing one returns at once and would leak the line.
    delete line;
    QVERIFY2(qAbs(box.top() - 142) <= 1, qPrintable(QString::number(box.top())));
    // The ticks end at 150 + 8, so ink below 158 can only be the label.
    QVERIFY(box.bottom() > 158);
}

void TestMeasureItems::unitSwitchChangesTheNextPaint()
{
    SceneFixture f;
    f.scene->setMagnification(50);
    auto* line = new MeasureLine(nullptr, f.scene.get());
    line->setLine(QLineF(100, 100, 200, 100));
    f.scene->addItem(line);
    QCOMPARE(line->distance(), 0.0); // nothing painted yet

    f.paintAll();
    QCOMPARE(QString::number(line->distance(), 'f', 3), QStringLiteral("0.529"));

    // The item sees the new unit through the style without being told, but distance() keeps the
    // last painted value until the next paint turns 0.529 mm into 0.021 inch.
    f.measureStyle.unit = 3;
    QCOMPARE(QString::number(line->distance(), 'f', 3), QStringLiteral("0.529"));
    f.paintAll();
    QCOMPARE(QString::number(line->distance(), 'f', 3), QStringLiteral("0.021"));
    QCOMPARE(line->labelText(), QStringLiteral("0.021 inch"));

    // An unknown magnification and the pixel unit both lead to the bare pixel count.
    f.scene->setMagnification(0);
    f.measureStyle.unit = 2;
    f.paintAll();
    QCOMPARE(line->distance(), 100.0);
}

void TestMeasureItems::paintStaysInsideTheBoundingRect_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QLineF>("line");
    // fromPolar starts at the origin and turns counter-clockwise; the shift moves the start to the
    // middle of the 800 by 800 image. The directions include level, upright and leftward lines,
    // because the label's place depends on the line's direction.
    for (int angle : {0, 30, 90, 135, 200, 290}) {
        QLineF l = QLineF::fromPolar(180, angle).translated(400, 400);
        QTest::newRow(qPrintable(QStringLiteral("line-%1").arg(angle))) << 0 << l;
        QTest::newRow(qPrintable(QStringLiteral("circle-%1").arg(angle))) << 1 << l;
        QTest::newRow(qPrintable(QStringLiteral("radius-circle-%1").arg(angle)))
            << 2 << QLineF::fromPolar(150, angle).translated(400, 400);
        QTest::newRow(qPrintable(QStringLiteral("angle-%1").arg(angle))) << 3 << l;
    }
    // At five pixels the label is wider than the line, so a rectangle derived from the end points
    // alone would be too small.
    QTest::newRow("short-line") << 0 << QLineF(400, 400, 405, 400);
}

void TestMeasureItems::paintStaysInsideTheBoundingRect()
{
    QFETCH(int, kind);
    QFETCH(QLineF, line);
    SceneFixture f;
    std::unique_ptr<QGraphicsItem> item;
    switch (kind) {
    case 0: {
        auto* l = new MeasureLine(nullptr, f.scene.get());
        l->setLine(line);
        item.reset(l);
        break;
    }
    case 1:
    case 2: {
        auto* c = kind == 1 ? new MeasureCircle(nullptr, f.scene.get()) : new MeasureHalfCircle(nullptr, f.scene.get());
        c->setLine(line);
        item.reset(c);
        break;
    }
    default: {
        auto* a = new MeasureAngle(nullptr, f.scene.get());
        // The first arm is level and the second is the row's line, so at 0 degrees both point the
        // same way.
        a->setArms(QLineF(line.p1(), line.p1() + QPointF(150, 0)), line);
        item.reset(a);
        break;
    }
    }
    f.scene->addItem(item.get());
    const QRect painted = paintedBox(*item);
    const QRectF bounds = item->boundingRect();
    // Taken back from the scene before the checks, leaving the unique_ptr as the one owner.
    f.scene->removeItem(item.get());
    QVERIFY(!painted.isNull());
    // A view repaints the area an item reports, so ink outside it would leave traces behind when
    // the item changes. One pixel of slack allows for rounding to whole pixels.
    QVERIFY2(bounds.adjusted(-1, -1, 1, 1).contains(QRectF(painted)),
             qPrintable(QStringLiteral("painted %1,%2 %3x%4 outside %5,%6 %7x%8")
                            .arg(painted.x())
                            .arg(painted.y())
                            .arg(painted.width())
                            .arg(painted.height())
                            .arg(bounds.x())
                            .arg(bounds.y())
                            .arg(bounds.width())
                            .arg(bounds.height())));
}

QTEST_MAIN(TestMeasureItems)
#include "tst_measureitems.moc"

void TestMeasureItems::lineDrawnLeftwardsKeepsItsLabelUpright()
{
    SceneFixture f;
    f.measureStyle.font = QFont(QStringLiteral("Liberation Sans"), 24);
    MeasureLine rightwards(nullptr, f.scene.get());
    rightwards.setLine(100, 300, 500, 300);
    MeasureLine leftwards(nullptr, f.scene.get());
    leftwards.setLine(500, 300, 100, 300);
    QCOMPARE(leftwards.labelText(), rightwards.labelText());

    // The label sits on its own side of the line (below a rightward line, above a leftward
    // one); between the end ticks, clear of the line itself.
    const QImage upright = ink(painted(rightwards), QRect(110, 303, 380, 100));
    // Rows 197 to 296 end just above the line at 300, as 303 to 402 begin just below it. Columns
    // 110 to 489 leave out the end ticks at 100 and 500.
    const QImage turned = ink(painted(leftwards), QRect(110, 197, 380, 100));
    QVERIFY(!upright.isNull());
    QVERIFY(!turned.isNull());
    // Near-equal sizes are required first, since unlikeness compares the common area only.
    QVERIFY(qAbs(turned.width() - upright.width()) <= 1);
    QVERIFY(qAbs(turned.height() - upright.height()) <= 1);
    // Upright text resembles upright text far more than text standing on its head.
    const QImage upsideDown = upright.mirrored(true, true);
    QVERIFY2(
        unlikeness(turned, upright) * 3 < unlikeness(turned, upsideDown),
        qPrintable(QStringLiteral("%1 vs %2").arg(unlikeness(turned, upright)).arg(unlikeness(turned, upsideDown))));
    // The geometry is the line's, whichever way it was drawn.
    QCOMPARE(leftwards.boundingRect().height(), rightwards.boundingRect().height());
}

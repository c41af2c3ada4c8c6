/*
 * Checks the scale bar on a scene that has a plain white picture and one bar recorded on the undo
 * stack. The bar's length starts from a fifth of the picture's width, is converted to the current
 * unit and rounded to a 1-2-5 step, then turned back into pixels. The tests cover the rounding and
 * text functions on their own first, then the geometry the bar works out from the scene, and last
 * its rendering. The geometry is computed on request, so changes to the style or the magnification
 * take effect without telling the bar.
 */
#include "SceneFixture.h"

#include "measurement/MeasureAbstract.h"
#include "measurement/ScaleBar.h"

#include <QPainter>

#include <cmath>

namespace {
// A scene over a picture of `width` x `height` with a scale bar recorded on the stack.
struct BarFixture
{
    // The styles and the stack are declared before the scene that is built on them. Members are
    // destroyed in reverse order, so the scene goes first and never outlives them.
    DrawingProperty lineStyle;
    DrawingProperty measureStyle;
    DrawingProperty noteStyle;
    QUndoStack undoStack;
    std::unique_ptr<DiagramScene> scene;
    // Not owned here: addItem() hands the item to the scene.
    ScaleBarItem* bar = nullptr;

    BarFixture(int width, int height, double magnification)
    {
        // The note style comes before the measure style here, unlike the order of the members. All
        // three have the same type, so a mix-up would still compile.
        scene = std::make_unique<DiagramScene>(lineStyle, noteStyle, measureStyle, nullptr, &undoStack);
        QPixmap pixmap(width, height);
        pixmap.fill(Qt::white);
        scene->setSceneRect(0, 0, width, height);
        scene->addPixmap(pixmap);
        // The picture is added directly as a pixmap, so its size is entered in the scale record by
        // hand.
        scene->scaleRecord()->imageWidth = width;
        scene->scaleRecord()->imageHeight = height;
        scene->setMagnification(magnification);
        bar = new ScaleBarItem;
        scene->addItem(bar);
        // The item is on the scene already; this records its creation as a single undo step.
        scene->pushAddCommand(bar);
    }
};
} // namespace

class TestScaleBar : public QObject
{
    Q_OBJECT

private slots:
    void niceLength_data();
    void niceLength();
    void lengthText_data();
    void lengthText();
    void lengthForPictureWidths_data();
    void lengthForPictureWidths();
    void followsUnitAndMagnification();
    void absentWithUnknownMagnification();
    void corners_data();
    void corners();
    void placementKeptInTheStyle();
    void undoable();
    void burntIntoRenderings();
};

void TestScaleBar::niceLength_data()
{
    // The switch between steps lies at their geometric middle: 1.414 between 1 and 2, 3.16 between
    // 2 and 5, 7.07 between 5 and 10. That is why 3 goes down to 2 but 4 goes up to 5. The power
    // of ten is split off first, so 0.0067 is treated like 6.7. Zero, negative and infinite
    // targets give 0, meaning no length.
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("nice");
    QTest::newRow("exact-one") << 1.0 << 1.0;
    QTest::newRow("just-below-sqrt2") << 1.41 << 1.0;
    QTest::newRow("just-above-sqrt2") << 1.42 << 2.0;
    QTest::newRow("three") << 3.0 << 2.0;
    QTest::newRow("four") << 4.0 << 5.0;
    QTest::newRow("seven") << 7.0 << 5.0;
    QTest::newRow("eight-rounds-up-a-decade") << 8.0 << 10.0;
    QTest::newRow("small") << 0.0067 << 0.005;
    QTest::newRow("large") << 1800.0 << 2000.0;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("negative") << -3.0 << 0.0;
    QTest::newRow("infinite") << qInf() << 0.0;
}

void TestScaleBar::niceLength()
{
    QFETCH(double, target);
    QFETCH(double, nice);
    QCOMPARE(ScaleBar::niceLength(target), nice);
}

void TestScaleBar::lengthText_data()
{
    // The text has as many decimals as the step needs and no trailing zeros.
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("text");
    QTest::newRow("hundreds") << 200.0 << "200";
    QTest::newRow("one") << 1.0 << "1";
    QTest::newRow("tenth") << 0.1 << "0.1";
    QTest::newRow("five-hundredths") << 0.05 << "0.05";
    QTest::newRow("two-thousandths") << 0.002 << "0.002";
}

void TestScaleBar::lengthText()
{
    QFETCH(double, length);
    QFETCH(QString, text);
    QCOMPARE(ScaleBar::lengthText(length), text);
}

void TestScaleBar::lengthForPictureWidths_data()
{
    // The unit numbers are those of MeasureAbstract, as the labels show: 0 mm, 1 cm, 2 pixel, 3
    // inch. For 640 pixels at 10x the target is 128 x 25.4 / 960 = 3.39 mm, which is above 3.16
    // and so becomes 5 mm.
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("label");
    // A fifth of the width in mm: width / 5 x 25.4 / (96 x magnification).
    QTest::newRow("640-at-10x") << 640 << 10.0 << 0 << "5 mm"; // 3.39 mm
    QTest::newRow("1280-at-10x") << 1280 << 10.0 << 0 << "5 mm"; // 6.77 mm
    QTest::newRow("1600-at-10x") << 1600 << 10.0 << 0 << "10 mm"; // 8.47 mm
    QTest::newRow("2592-at-50x") << 2592 << 50.0 << 0 << "2 mm"; // 2.74 mm
    QTest::newRow("1280-at-200x") << 1280 << 200.0 << 0 << "0.5 mm"; // 0.339 mm
    QTest::newRow("640-at-400x") << 640 << 400.0 << 0 << "0.1 mm"; // 0.0847 mm
    QTest::newRow("1280-at-200x-cm") << 1280 << 200.0 << 1 << "0.05 cm"; // 0.0339 cm
    QTest::newRow("1280-at-10x-inch") << 1280 << 10.0 << 3 << "0.2 inch"; // 0.267 inch
    QTest::newRow("1280-pixels") << 1280 << 10.0 << 2 << "200 pixel"; // 256 pixels
}

void TestScaleBar::lengthForPictureWidths()
{
    QFETCH(int, width);
    QFETCH(double, magnification);
    QFETCH(int, unit);
    QFETCH(QString, label);
    BarFixture f(width, width * 3 / 4, magnification);
    f.measureStyle.unit = unit;
    const ScaleBarItem::Geometry g = f.bar->geometry();
    QVERIFY(g.shown);
    QCOMPARE(g.label, label);
    // The bar is as long in pixels as its length is in the unit.
    QCOMPARE(QString::number(f.scene->scaleRecord()->toUnit(g.bar.width()), 'f', 6), QString::number(g.length, 'f', 6));
    // About a fifth of the width: between a tenth and a half of it, by the 1-2-5 steps.
    QVERIFY(g.bar.width() > width * 0.2 / std::sqrt(2.6) && g.bar.width() < width * 0.2 * std::sqrt(2.6));
}

void TestScaleBar::followsUnitAndMagnification()
{
    BarFixture f(1280, 960, 10.0);
    QCOMPARE(f.bar->geometry().label, QStringLiteral("5 mm"));
    // The target drops from 6.77 mm to 0.339 mm, so a new step is chosen and the old 5 mm bar is
    // not just rescaled.
    f.scene->setMagnification(200.0);
    QCOMPARE(f.bar->geometry().label, QStringLiteral("0.5 mm"));
    f.measureStyle.unit = MeasureAbstract::Centimetre;
    QCOMPARE(f.bar->geometry().label, QStringLiteral("0.05 cm"));
}

void TestScaleBar::absentWithUnknownMagnification()
{
    BarFixture f(640, 480, 10.0);
    QVERIFY(f.bar->geometry().shown);
    f.scene->scaleRecord()->resetMagnification();
    QVERIFY(!f.bar->geometry().shown);
    // An empty shape leaves nothing to hit with the mouse either.
    QVERIFY(f.bar->shape().isEmpty());
    QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        f.scene->render(&painter);
    }
    QImage white(640, 480, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    // The picture is white as well, so any pixel that differs would come from the bar.
    QCOMPARE(image, white);
}

void TestScaleBar::corners_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<bool>("below");
    QTest::newRow("bottom-right-above") << int(ScaleBar::BottomRight) << false;
    QTest::newRow("bottom-left-below") << int(ScaleBar::BottomLeft) << true;
    QTest::newRow("top-right-below") << int(ScaleBar::TopRight) << true;
    QTest::newRow("top-left-above") << int(ScaleBar::TopLeft) << false;
}

void TestScaleBar::corners()
{
    QFETCH(int, corner);
    QFETCH(bool, below);
    BarFixture f(1280, 960, 10.0);
    ScaleBar::setPlacement(f.measureStyle, ScaleBar::Corner(corner), below);
    const ScaleBarItem::Geometry g = f.bar->geometry();
    // Bar and label are tested as one block, which must lie inside the picture. Its centre is
    // compared with the picture's middle at (640, 480).
    const QRectF block = g.bar.united(g.labelRect);
    QVERIFY(QRectF(0, 0, 1280, 960).contains(block));
    const bool right = corner == ScaleBar::BottomRight || corner == ScaleBar::TopRight;
    const bool bottom = corner == ScaleBar::BottomRight || corner == ScaleBar::BottomLeft;
    QCOMPARE(block.center().x() > 640, right);
    QCOMPARE(block.center().y() > 480, bottom);
    // Scene y grows downwards, so a label below the bar has the larger y. The two lines together
    // also rule out that label and bar overlap.
    QCOMPARE(g.labelRect.top() >= g.bar.bottom(), below);
    QCOMPARE(g.labelRect.bottom() <= g.bar.top(), !below);
    QVERIFY(qAbs(g.labelRect.center().x() - g.bar.center().x()) < 0.01);
}

void TestScaleBar::placementKeptInTheStyle()
{
    DrawingProperty style;
    QCOMPARE(ScaleBar::corner(style), ScaleBar::BottomRight); // older style files hold 0
    QVERIFY(!ScaleBar::labelBelow(style));
    ScaleBar::setPlacement(style, ScaleBar::TopLeft, true);
    // Corner and label side share this one float, so a change to the encoding would alter what
    // saved styles mean.
    QCOMPARE(style.reserved, 7.0f);
    QCOMPARE(ScaleBar::corner(style), ScaleBar::TopLeft);
    QVERIFY(ScaleBar::labelBelow(style));
    // Whatever a file holds reads as a placement.
    for (float odd : {-1.0f, 8.0f, 1e30f, float(qQNaN())}) {
        style.reserved = odd;
        QCOMPARE(ScaleBar::corner(style), ScaleBar::BottomRight);
        QVERIFY(!ScaleBar::labelBelow(style));
    }
}

void TestScaleBar::undoable()
{
    BarFixture f(640, 480, 10.0);
    QCOMPARE(f.undoStack.count(), 1);
    f.undoStack.undo();
    // Undo takes the item off the scene but keeps it alive, which is why the pointer can still be
    // used here and the same item returns on redo.
    QVERIFY(!f.bar->scene());
    f.undoStack.redo();
    QCOMPARE(f.bar->scene(), f.scene.get());
}

void TestScaleBar::burntIntoRenderings()
{
    BarFixture f(640, 480, 10.0);
    // The colour is set after the bar was made, so painting has to read the pen from the style.
    f.measureStyle.pen.setColor(Qt::red);
    const ScaleBarItem::Geometry g = f.bar->geometry();
    QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        f.scene->render(&painter);
    }
    // The image has the size of the scene, so scene coordinates serve as pixel coordinates. The
    // middle of the bar is far enough from its edges for the colour to be exact.
    const QPoint middle = g.bar.center().toPoint();
    QCOMPARE(image.pixelColor(middle), QColor(Qt::red));
}

QTEST_MAIN(TestScaleBar)
#include "tst_scalebar.moc"

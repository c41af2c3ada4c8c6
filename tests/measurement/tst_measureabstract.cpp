/*
 * Checks how MeasureAbstract turns pixels into lengths. A magnification of one or more sets
 * pixelsPerMeter to the base resolution times that factor, and lengths follow from it; below one
 * the size of a pixel counts as unknown and lengths stay in pixels. The unit comes from the
 * DrawingProperty passed by pointer, so a test can change it under a live object, and the style
 * has to outlive the scale.
 */
#include "annotation/DrawingProperty.h"
#include "app/GlobalSettings.h"
#include "measurement/MeasureAbstract.h"

#include <QTest>

class TestMeasureAbstract : public QObject
{
    Q_OBJECT

private slots:
    void initialValues();
    void workedValues_data();
    void workedValues();
    void fillingFromAPicture_data();
    void fillingFromAPicture();
    void magnificationBelowOneKeepsTheBase();
    void resetMakesTheMagnificationUnknown();
    void unitTable();
};

void TestMeasureAbstract::initialValues()
{
    DrawingProperty style;
    const MeasureAbstract scale(&style);
    QCOMPARE(scale.dpi, 96);
    QCOMPARE(scale.pixelsPerMeter, 3780.0f);
    QCOMPARE(scale.style, &style);
    // The starting density is the whole number 3780 while the base for 96 dpi is 3779.5276, hence
    // 1.000125 and not exactly one.
    QCOMPARE(scale.magnification, double(3780.0f / MeasureAbstract::baseResolution(96)));
    QCOMPARE(QString::number(scale.magnification, 'f', 6), QStringLiteral("1.000125"));
    QCOMPARE(MeasureAbstract::baseResolution(96), float(96000.0 / 25.4));
    QCOMPARE(MeasureAbstract::baseResolution(72), float(72000.0 / 25.4));
}

void TestMeasureAbstract::workedValues_data()
{
    QTest::addColumn<double>("magnification");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("label");

    struct Row
    {
        const char* name;
        double magnification;
        const char* mm;
        const char* cm;
        const char* inch;
    };
    const Row rows[] = {
        {"x50", 50.0, "0.529 mm", "0.053 cm", "0.021 inch"},
        // Nobody knows how large a pixel is: pixels, whatever unit was chosen.
        {"unknown", 0.0, "100.000 pixel", "100.000 pixel", "100.000 pixel"},
        {"reset-0.99", 0.99, "100.000 pixel", "100.000 pixel", "100.000 pixel"},
        {"x1", 1.0, "26.458 mm", "2.646 cm", "1.042 inch"},
    };
    // Spreads each magnification over the unit numbers 0 mm, 1 cm, 3 inch and 2 pixel. At x50, 100
    // pixels are 100 / (3779.5276 * 50) m, or 0.529 mm; the pixel row does not depend on the
    // magnification.
    for (const Row& r : rows) {
        const QByteArray n(r.name);
        QTest::newRow(QByteArray(n + "-mm").constData()) << r.magnification << 0 << QString::fromLatin1(r.mm);
        QTest::newRow(QByteArray(n + "-cm").constData()) << r.magnification << 1 << QString::fromLatin1(r.cm);
        QTest::newRow(QByteArray(n + "-inch").constData()) << r.magnification << 3 << QString::fromLatin1(r.inch);
        QTest::newRow(QByteArray(n + "-pixel").constData()) << r.magnification << 2 << QStringLiteral("100.000 pixel");
    }
}

void TestMeasureAbstract::workedValues()
{
    QFETCH(double, magnification);
    QFETCH(int, unit);
    QFETCH(QString, label);
    DrawingProperty style;
    style.unit = unit;
    MeasureAbstract scale(&style);
    scale.setMagnification(magnification);

    QCOMPARE(scale.lengthLabel(scale.toUnit(100.0)), label);
}

void TestMeasureAbstract::fillingFromAPicture_data()
{
    QTest::addColumn<double>("dotsPerMeter");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("pixelsPerMeter");
    // Dots per inch times this gives dots per metre: 96 * 39.37 = 3779.53. The step column says
    // how coarsely a density was stored: 3780 is less than half a step of 1 away from 3779.53, so
    // it reads as exactly one.
    const double inch = 1 / 0.0254;
    const float base = MeasureAbstract::baseResolution();
    QTest::newRow("96-dpi-is-one") << 96 * inch << inch << QStringLiteral("1.000000") << base;
    // 3780 is what a whole number of dots per metre makes of 96 dpi.
    QTest::newRow("3780-per-metre-is-one") << 3780.0 << 1.0 << QStringLiteral("1.000000") << base;
    // Whole dots per centimetre cannot hold 700 exactly; the value they stand for is read.
    QTest::newRow("700-in-dots-per-cm") << 2645700.0 << 100.0 << QStringLiteral("700.000000")
                                        << float(double(base) * 700);
    // 2835 / 3779.53 is 0.75, below one, so the magnification becomes zero while the density
    // itself is kept.
    QTest::newRow("2835-per-metre-unknown") << 2835.0 << 1.0 << QStringLiteral("0.000000") << 2835.0f;
    // No density at all measures as the base, never as the screen's resolution.
    QTest::newRow("no-density") << 0.0 << 1.0 << QStringLiteral("0.000000") << base;
}

void TestMeasureAbstract::fillingFromAPicture()
{
    QFETCH(double, dotsPerMeter);
    QFETCH(double, step);
    QFETCH(QString, shown);
    DrawingProperty style;
    MeasureAbstract scale(&style);
    scale.setPicture({dotsPerMeter, step}, 1280, 1024);
    QCOMPARE(scale.dpi, 96);
    // QTEST fetches the expected column by its name, which is why there is no QFETCH for it.
    QTEST(scale.pixelsPerMeter, "pixelsPerMeter");
    QCOMPARE(scale.imageWidth, 1280);
    QCOMPARE(scale.imageHeight, 1024);
    QCOMPARE(QString::number(scale.magnification, 'f', 6), shown);
}

void TestMeasureAbstract::magnificationBelowOneKeepsTheBase()
{
    DrawingProperty style;
    MeasureAbstract scale(&style);
    // 7559 per metre reads as x2, so the scale first holds a density other than the base, and a
    // call that failed to restore the base would be noticed.
    scale.setPicture({7559.0, 1.0}, 640, 480);

    scale.setMagnification(0.5);
    // The number is stored as given; only the density and the effective unit fall back. unit() is
    // what lengths are shown in, chosenUnit() what the style asks for, so the choice returns once
    // the magnification is known.
    QCOMPARE(scale.magnification, 0.5);
    QCOMPARE(scale.pixelsPerMeter, MeasureAbstract::baseResolution(96));
    QCOMPARE(scale.unit(), int(MeasureAbstract::Pixel));
    QCOMPARE(scale.chosenUnit(), int(MeasureAbstract::Millimetre));
    QCOMPARE(scale.toUnit(100), 100.0);

    scale.setMagnification(1.0);
    QCOMPARE(scale.pixelsPerMeter, MeasureAbstract::baseResolution(96));
    QCOMPARE(scale.unit(), int(MeasureAbstract::Millimetre));
    QCOMPARE(scale.lengthLabel(scale.toUnit(100)), QStringLiteral("26.458 mm"));

    scale.setMagnification(2.5);
    QCOMPARE(scale.pixelsPerMeter, float(double(MeasureAbstract::baseResolution(96)) * 2.5));
}

void TestMeasureAbstract::resetMakesTheMagnificationUnknown()
{
    DrawingProperty style;
    MeasureAbstract scale(&style);
    // 9449 per metre is about x2.5, which gives the reset something to undo.
    scale.setPicture({9449.0, 1.0}, 640, 480);
    scale.resetMagnification();
    QCOMPARE(scale.magnification, double(GlobalSettings::notCalibrated));
    QCOMPARE(scale.pixelsPerMeter, MeasureAbstract::baseResolution(96));
}

void TestMeasureAbstract::unitTable()
{
    // The position in this list is the unit number, so the order matters; 5 has an empty name.
    const QStringList names{"mm", "cm", "pixel", "inch", QString(QChar(0x00B0)), ""};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(MeasureAbstract::unitName(i), names.at(i));

    DrawingProperty style;
    MeasureAbstract scale(&style);
    // Numbers that stand for no length unit, negative ones included, convert to zero.
    for (int unit : {4, 5, 6, -1}) {
        style.unit = unit;
        QCOMPARE(scale.toUnit(100), 0.0);
    }
    style.unit = 4;
    QCOMPARE(scale.lengthLabel(0), QStringLiteral("0.000 \u00B0"));
    // A number outside the table still yields the value and the separating space, with nothing
    // after it.
    style.unit = 9;
    QCOMPARE(scale.lengthLabel(0), QStringLiteral("0.000 "));
    style.unit = 0;
    QCOMPARE(scale.lengthLabel(0.5), QStringLiteral("0.500 mm"));
}

QTEST_MAIN(TestMeasureAbstract)
#include "tst_measureabstract.moc"

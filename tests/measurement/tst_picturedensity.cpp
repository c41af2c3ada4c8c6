// The density field of JPEG and PNG files: read exactly, rewritten alone, never wrapped.
#include "measurement/PictureDensity.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

namespace {
QByteArray encoded(const char* format, int dotsPerMeter)
{
    QImage image(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 5, y * 7, (x ^ y) * 3));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

// The bytes with the density header cut out: what must not change.
QByteArray withoutHeader(const QByteArray& file)
{
    if (PictureDensity::formatOf(file) == PictureDensity::Format::Png) {
        const int phys = file.indexOf("pHYs");
        return phys < 0 ? file : file.left(phys - 4) + file.mid(phys + 4 + 9 + 4);
    }
    const int jfif = file.indexOf(QByteArray("\xFF\xE0", 2));
    if (jfif < 0)
        return file;
    const int length = quint8(file[jfif + 2]) << 8 | quint8(file[jfif + 3]);
    return file.left(jfif) + file.mid(jfif + 2 + length);
}
} // namespace

class TestPictureDensity : public QObject
{
    Q_OBJECT

private slots:
    void magnificationRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<double>("magnification");
        for (const char* format : {"jpg", "png"}) {
            for (double m : {1.0, 2.5, 50.0, 682.0, 683.0, 700.0, 1000.0, 1700.0, 1733.0})
                QTest::addRow("%s-%g", format, m) << QByteArray(format) << m;
        }
    }

    void magnificationRoundTrip()
    {
        QFETCH(QByteArray, format);
        QFETCH(double, magnification);
        const QByteArray original = encoded(format, 1890);
        QByteArray bytes = original;

        QCOMPARE(PictureDensity::write(bytes, PictureDensity::densityFor(magnification)), PictureDensity::Result::Ok);

        const PictureDensity::Density density = PictureDensity::read(bytes);
        QCOMPARE(PictureDensity::magnificationOf(density), magnification);
        QCOMPARE(withoutHeader(bytes), withoutHeader(original));
        // Other readers see the same density, to the precision of the field.
        const QImage decoded = QImage::fromData(bytes);
        QVERIFY(!decoded.isNull());
        QVERIFY(qAbs(decoded.dotsPerMeterX() - density.dotsPerMeter) <= density.step);
        QVERIFY(qAbs(density.dotsPerMeter - PictureDensity::densityFor(magnification)) <= density.step / 2);
    }

    void limits()
    {
        QByteArray jpeg = encoded("jpg", 1890);
        const QByteArray before = jpeg;
        const double past = 1750;
        QVERIFY(past > PictureDensity::maxMagnification(PictureDensity::Format::Jpeg));
        QCOMPARE(PictureDensity::write(jpeg, PictureDensity::densityFor(past)), PictureDensity::Result::TooLarge);
        QCOMPARE(jpeg, before);
        QByteArray png = encoded("png", 1890);
        QCOMPARE(PictureDensity::write(png, PictureDensity::densityFor(past)), PictureDensity::Result::Ok);
        QCOMPARE(PictureDensity::magnificationOf(PictureDensity::read(png)), past);
    }

    // Files without the field get one; "no density" reads as none.
    void headerInsertedOrCleared_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("jpeg") << QByteArray("jpg");
        QTest::newRow("png") << QByteArray("png");
    }

    void headerInsertedOrCleared()
    {
        QFETCH(QByteArray, format);
        const QByteArray original = encoded(format, 1890);
        QByteArray bare = withoutHeader(original);
        QCOMPARE(PictureDensity::read(bare).dotsPerMeter, 0.0);
        QVERIFY(!QImage::fromData(bare).isNull());

        QCOMPARE(PictureDensity::write(bare, PictureDensity::densityFor(20)), PictureDensity::Result::Ok);
        QCOMPARE(PictureDensity::magnificationOf(PictureDensity::read(bare)), 20.0);
        QCOMPARE(QImage::fromData(bare), QImage::fromData(original));

        QCOMPARE(PictureDensity::write(bare, 0.0), PictureDensity::Result::Ok);
        QCOMPARE(PictureDensity::read(bare).dotsPerMeter, 0.0);
        QCOMPARE(PictureDensity::magnificationOf(PictureDensity::read(bare)), 0.0);
    }

    void damagedFilesAreLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("result");
        const QByteArray jpeg = encoded("jpg", 1890);
        const QByteArray png = encoded("png", 1890);
        QTest::newRow("empty") << QByteArray() << int(PictureDensity::Result::Unsupported);
        QTest::newRow("text") << QByteArray("not a picture") << int(PictureDensity::Result::Unsupported);
        QTest::newRow("jpeg-start-only") << jpeg.left(3) << int(PictureDensity::Result::Malformed);
        QTest::newRow("jpeg-cut-in-header") << jpeg.left(12) << int(PictureDensity::Result::Malformed);
        QByteArray badLength = jpeg;
        badLength[4] = char(0xFF); // the first segment claims more than the file holds
        badLength[5] = char(0xFF);
        QTest::newRow("jpeg-length-past-end") << badLength.left(200) << int(PictureDensity::Result::Malformed);
        QTest::newRow("png-signature-only") << png.left(8) << int(PictureDensity::Result::Malformed);
        QByteArray hugeChunk = png;
        hugeChunk[8] = char(0x7F); // IHDR length near 2 GB
        QTest::newRow("png-chunk-past-end") << hugeChunk << int(PictureDensity::Result::Malformed);
    }

    void damagedFilesAreLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        const QByteArray before = bytes;
        QCOMPARE(int(PictureDensity::write(bytes, 5000.0)), result);
        QCOMPARE(bytes, before);
        QCOMPARE(PictureDensity::read(bytes).dotsPerMeter, 0.0);
    }
};

QTEST_MAIN(TestPictureDensity)
#include "tst_picturedensity.moc"

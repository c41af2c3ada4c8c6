// The density field of JPEG, PNG, TIFF and BMP files: read exactly, rewritten alone, never
// wrapped.
#include "measurement/PictureDensity.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QtEndian>

namespace {
// The picture varies in both directions so that a decoded image shows if any of its data was
// disturbed. The channels stay within a byte: at most 47 x 5 = 235, 31 x 7 = 217 and 63 x 3 = 189.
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

// The BMP info header's density, both axes.
constexpr int bmpDensityAt = 38;
// Two 32-bit values side by side, horizontal then vertical. They start at 38 because the file
// header takes 14 bytes and 24 bytes of the info header come before them.
constexpr int bmpDensitySize = 8;

// The bytes with the density header cut out: what must not change.
QByteArray withoutHeader(const QByteArray& file)
{
    if (PictureDensity::formatOf(file) == PictureDensity::Format::Bmp)
        return file.left(bmpDensityAt) + file.mid(bmpDensityAt + bmpDensitySize);
    if (PictureDensity::formatOf(file) == PictureDensity::Format::Png) {
        const int phys = file.indexOf("pHYs");
        // indexOf() finds the chunk's type, which follows a 4-byte length. The cut therefore
        // starts 4 bytes earlier and covers 4 + 4 + 9 + 4 = 21 bytes: length, type, data and
        // checksum.
        return phys < 0 ? file : file.left(phys - 4) + file.mid(phys + 4 + 9 + 4);
    }
    const int jfif = file.indexOf(QByteArray("\xFF\xE0", 2));
    if (jfif < 0)
        return file;
    // The length is big-endian and counts its own two bytes but not the marker, hence the extra 2
    // below: a length of 16 removes 18 bytes. The casts to quint8 keep bytes above 0x7F from
    // turning negative where char is signed.
    const int length = quint8(file[jfif + 2]) << 8 | quint8(file[jfif + 3]);
    return file.left(jfif) + file.mid(jfif + 2 + length);
}

// An 8 x 8 grey TIFF without resolution tags, as some writers make them, in either byte order.
QByteArray bareTiff(bool littleEndian)
{
    const auto put16 = [littleEndian](QByteArray& b, quint16 v) {
        char bytes[2];
        littleEndian ? qToLittleEndian(v, bytes) : qToBigEndian(v, bytes);
        b.append(bytes, 2);
    };
    const auto put32 = [littleEndian](QByteArray& b, quint32 v) {
        char bytes[4];
        littleEndian ? qToLittleEndian(v, bytes) : qToBigEndian(v, bytes);
        b.append(bytes, 4);
    };
    constexpr int side = 8;
    constexpr quint32 pixelsAt = 8;
    QByteArray tiff(littleEndian ? "II" : "MM");
    put16(tiff, 42);
    // 8 + 64 = 72, right behind the pixels. damagedFilesAreLeftAlone_data() cuts and patches the
    // file around this offset.
    put32(tiff, pixelsAt + side * side); // the directory follows the pixels
    for (int i = 0; i < side * side; ++i)
        tiff.append(char(i * 4));
    // TIFF wants the entries in ascending order of tag, so a new one must go in its place and not
    // at the end. Type 3 is a 16-bit value and type 4 a 32-bit one.
    const struct
    {
        quint16 tag, type;
        quint32 value;
    } entries[] = {{256, 3, side},     {257, 3, side}, {258, 3, 8},    {259, 3, 1},          {262, 3, 1},
                   {273, 4, pixelsAt}, {277, 3, 1},    {278, 3, side}, {279, 4, side * side}};
    put16(tiff, quint16(std::size(entries)));
    for (const auto& e : entries) {
        put16(tiff, e.tag);
        put16(tiff, e.type);
        put32(tiff, 1);
        if (e.type == 3) {
            // A 16-bit value sits at the start of the 4-byte field, with padding behind it.
            // Writing it with put32 would be right in little-endian files only, as big-endian
            // order would put the padding first.
            put16(tiff, quint16(e.value));
            put16(tiff, 0);
        } else {
            put32(tiff, e.value);
        }
    }
    put32(tiff, 0); // no further directory
    return tiff;
}

// Zeroes the density instead of cutting it out as withoutHeader() does, because a BMP's header
// fields have fixed positions and the file must still decode.
QByteArray withoutDensity(const QByteArray& bmp)
{
    QByteArray bare = bmp;
    bare.replace(bmpDensityAt, bmpDensitySize, QByteArray(bmpDensitySize, '\0'));
    return bare;
}
} // namespace

// Each test starts from bytes made in memory by the image writer or by bareTiff(), lets
// PictureDensity::write() change them in place, and compares them with a copy taken before. No
// files are touched.
class TestPictureDensity : public QObject
{
    Q_OBJECT

private slots:
    void magnificationRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<double>("magnification");
        for (const char* format : {"jpg", "png", "tif", "bmp"}) {
            for (double m : {1.0, 2.5, 50.0, 129.065, 682.0, 683.0, 700.0, 1000.0, 1700.0, 1733.0})
                QTest::addRow("%s-%g", format, m) << QByteArray(format) << m;
        }
    }

    void magnificationRoundTrip()
    {
        QFETCH(QByteArray, format);
        QFETCH(double, magnification);
        const QByteArray original = encoded(format, 1890);
        QByteArray bytes = original;

        // write() works on the bytes it is given; original keeps the untouched state for the
        // comparisons below.
        QCOMPARE(PictureDensity::write(bytes, PictureDensity::densityFor(magnification)), PictureDensity::Result::Ok);

        const PictureDensity::Density density = PictureDensity::read(bytes);
        // JPEG's whole dots per inch hold 129.06, the nearest two decimals, not 129.065.
        const double held = format == "jpg" && magnification == 129.065 ? 129.06 : magnification;
        QCOMPARE(PictureDensity::magnificationOf(density), held);
        if (format == "tif") {
            // The image writer's resolution tags are rewritten where they are: two
            // rationals and the unit.
            QCOMPARE(bytes.size(), original.size());
            int changed = 0;
            for (int i = 0; i < bytes.size(); ++i)
                changed += bytes[i] != original[i];
            // Two rationals of 8 bytes and a unit of 2 make 18 bytes at most; fewer may differ
            // where old and new values share bytes.
            QVERIFY2(changed <= 2 * 8 + 2, QByteArray::number(changed));
        } else {
            QCOMPARE(withoutHeader(bytes), withoutHeader(original));
        }
        // QImage compares pixels and not density, so this holds although the density was changed.
        QCOMPARE(QImage::fromData(bytes), QImage::fromData(original));
        // Other readers see the same density, to the precision of the field.
        const QImage decoded = QImage::fromData(bytes);
        QVERIFY(!decoded.isNull());
        // QImage holds whole dots per metre, so its value may be off by up to one step of the
        // file's own field.
        QVERIFY(qAbs(decoded.dotsPerMeterX() - density.dotsPerMeter) <= density.step);
        // The stored value is the nearest one the field can hold, which is never more than half a
        // step away.
        QVERIFY(qAbs(density.dotsPerMeter - PictureDensity::densityFor(magnification)) <= density.step / 2);
    }

    void limits()
    {
        QByteArray jpeg = encoded("jpg", 1890);
        const QByteArray before = jpeg;
        const double past = 1750;
        QVERIFY(past > PictureDensity::maxMagnification(PictureDensity::Format::Jpeg));
        QCOMPARE(PictureDensity::write(jpeg, PictureDensity::densityFor(past)), PictureDensity::Result::TooLarge);
        // A refused write must leave the bytes alone, which also makes jpeg fit for use again
        // below.
        QCOMPARE(jpeg, before);
        QCOMPARE(PictureDensity::maxMagnificationTwoDecimals(PictureDensity::Format::Jpeg), 1733.94);
        QByteArray atLimit = jpeg;
        // The limit itself is still accepted: 1733.94 fits, while 1750 was refused above.
        QCOMPARE(PictureDensity::write(atLimit, PictureDensity::densityFor(1733.94)), PictureDensity::Result::Ok);

        // The 32-bit fields go far beyond, and stop where a signed 32-bit density does.
        const double beyond32Bits = 570000;
        for (const char* format : {"png", "tif", "bmp"}) {
            QByteArray bytes = encoded(format, 1890);
            // The same 1750 that JPEG refuses is stored and read back without loss here.
            QCOMPARE(PictureDensity::write(bytes, PictureDensity::densityFor(past)), PictureDensity::Result::Ok);
            QCOMPARE(PictureDensity::magnificationOf(PictureDensity::read(bytes)), past);
            const PictureDensity::Format f = PictureDensity::formatOf(bytes);
            QVERIFY(PictureDensity::maxMagnificationTwoDecimals(f) >= 9999.99);
            const QByteArray kept = bytes;
            QCOMPARE(PictureDensity::write(bytes, PictureDensity::densityFor(beyond32Bits)),
                     PictureDensity::Result::TooLarge);
            QCOMPARE(bytes, kept);
        }
    }

    void formatsByName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("format");
        QTest::newRow("jpg") << QByteArray("jpg") << int(PictureDensity::Format::Jpeg);
        // formatNamed() ignores case, whereas the encoder below is given the name in lower case.
        QTest::newRow("JPEG") << QByteArray("JPEG") << int(PictureDensity::Format::Jpeg);
        QTest::newRow("png") << QByteArray("png") << int(PictureDensity::Format::Png);
        QTest::newRow("tif") << QByteArray("tif") << int(PictureDensity::Format::Tiff);
        QTest::newRow("tiff") << QByteArray("tiff") << int(PictureDensity::Format::Tiff);
        QTest::newRow("bmp") << QByteArray("bmp") << int(PictureDensity::Format::Bmp);
        // The image writer writes these without any density.
        QTest::newRow("webp") << QByteArray("webp") << int(PictureDensity::Format::Unknown);
        QTest::newRow("ppm") << QByteArray("ppm") << int(PictureDensity::Format::Unknown);
    }

    // The name of a format and the files it writes agree.
    void formatsByName()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, format);
        QCOMPARE(int(PictureDensity::formatNamed(name)), format);
        QCOMPARE(int(PictureDensity::formatOf(encoded(name.toLower().constData(), 1890))), format);
    }

    // Files without the field get one; "no density" reads as none.
    void headerInsertedOrCleared_data()
    {
        QTest::addColumn<QByteArray>("bare");
        QTest::newRow("jpeg") << withoutHeader(encoded("jpg", 1890));
        QTest::newRow("png") << withoutHeader(encoded("png", 1890));
        QTest::newRow("bmp") << withoutDensity(encoded("bmp", 1890));
        QTest::newRow("tiff-little-endian") << bareTiff(true);
        QTest::newRow("tiff-big-endian") << bareTiff(false);
    }

    void headerInsertedOrCleared()
    {
        QFETCH(QByteArray, bare);
        const QImage picture = QImage::fromData(bare);
        QVERIFY(!picture.isNull());
        // Confirms the starting point: a missing field and a zeroed one both read as 0.
        QCOMPARE(PictureDensity::read(bare).dotsPerMeter, 0.0);

        QCOMPARE(PictureDensity::write(bare, PictureDensity::densityFor(20)), PictureDensity::Result::Ok);
        const PictureDensity::Density density = PictureDensity::read(bare);
        QCOMPARE(PictureDensity::magnificationOf(density), 20.0);
        QCOMPARE(QImage::fromData(bare), picture);
        QVERIFY(qAbs(QImage::fromData(bare).dotsPerMeterX() - density.dotsPerMeter) <= density.step);

        // Writing 0 is the way to remove a density; it succeeds, and the file then reads as it did
        // at the start.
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
        // The result tells two cases apart: Unsupported for bytes that are no known format or have
        // no density field, Malformed for a recognised format whose structure breaks off. Three
        // bytes are already enough to recognise a JPEG.
        QTest::newRow("jpeg-start-only") << jpeg.left(3) << int(PictureDensity::Result::Malformed);
        QTest::newRow("jpeg-cut-in-header") << jpeg.left(12) << int(PictureDensity::Result::Malformed);
        QByteArray badLength = jpeg;
        // Bytes 4 and 5 hold the segment's length, after the start marker and the segment's own
        // marker. They now claim 65535 bytes in a file that is cut to 200.
        badLength[4] = char(0xFF); // the first segment claims more than the file holds
        badLength[5] = char(0xFF);
        QTest::newRow("jpeg-length-past-end") << badLength.left(200) << int(PictureDensity::Result::Malformed);
        QTest::newRow("png-signature-only") << png.left(8) << int(PictureDensity::Result::Malformed);
        QByteArray hugeChunk = png;
        // The first chunk's length follows the 8-byte signature, highest byte first, so this one
        // byte makes it huge.
        hugeChunk[8] = char(0x7F); // IHDR length near 2 GB
        QTest::newRow("png-chunk-past-end") << hugeChunk << int(PictureDensity::Result::Malformed);
        QTest::newRow("tiff-header-only") << QByteArray("II*\0", 4) << int(PictureDensity::Result::Malformed);
        QByteArray farDirectory = bareTiff(true);
        // In a little-endian file the offset in bytes 4 to 7 has its highest byte last.
        farDirectory[7] = char(0x7F); // the directory "at" about 2 GB
        QTest::newRow("tiff-directory-past-end") << farDirectory << int(PictureDensity::Result::Malformed);
        // The directory starts at 72, so cutting at 80 leaves its entry count and half of the
        // first entry.
        QTest::newRow("tiff-directory-cut") << bareTiff(false).left(80) << int(PictureDensity::Result::Malformed);
        const QByteArray bmp = withoutDensity(encoded("bmp", 1890));
        QTest::newRow("bmp-cut-in-header") << bmp.left(30) << int(PictureDensity::Result::Malformed);
        QByteArray core = bmp;
        // Byte 14 is the low byte of the info header's own size, which is how the kinds of header
        // are told apart.
        core[14] = 12; // the oldest info header, which has no density
        QTest::newRow("bmp-core-header") << core << int(PictureDensity::Result::Unsupported);
    }

    void damagedFilesAreLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        const QByteArray before = bytes;
        QCOMPARE(int(PictureDensity::write(bytes, 5000.0)), result);
        // Whichever way write() fails, the bytes must come back unchanged, and reading them gives
        // no density instead of a made-up one.
        QCOMPARE(bytes, before);
        QCOMPARE(PictureDensity::read(bytes).dotsPerMeter, 0.0);
    }
};

QTEST_MAIN(TestPictureDensity)
#include "tst_picturedensity.moc"

/*
 * Pins down what Photo writes to a data stream, what its metadata calls answer, and how its two
 * static helpers treat numbers and language markers. The helper tests take their rows from the
 * matching _data methods, and the other two work on Photo objects directly. The tests share no
 * state, so their order does not matter.
 */
#include "library/Photo.h"

#include <QBuffer>
#include <QDataStream>
#include <QtTest>

class TestPhoto : public QObject
{
    Q_OBJECT

private slots:
    void recordsRoundTripThroughTheStream();
    void metadataGivesFixedAnswers();
    void convertToRational_data();
    void convertToRational();
    void detectLanguageAlt_data();
    void detectLanguageAlt();
};

void TestPhoto::recordsRoundTripThroughTheStream()
{
    QCOMPARE(Photo().get_fullpath(), QString());
    QVERIFY(Photo("/m/a.jpg").get_caption().isNull());

    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        // "/m/a.jpg" has 8 characters, so its QString is stored as a 4-byte length and 16 bytes of
        // UTF-16. The caption's own length field therefore starts at byte 20, which is where the
        // check below looks.
        out << Photo("/m/a.jpg") << Photo(QString::fromUtf8("/m/\xc3\xa9t\xc3\xa9.mp4"), "note");
    }
    // A null caption is the null-string marker; nothing follows it.
    QCOMPARE(bytes.mid(4 + 16, 4), QByteArray("\xff\xff\xff\xff", 4));

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    Photo first, second;
    in >> first >> second;
    QCOMPARE(first.get_fullpath(), QString("/m/a.jpg"));
    QVERIFY(first.get_caption().isNull());
    QCOMPARE(second.get_fullpath(), QString::fromUtf8("/m/\xc3\xa9t\xc3\xa9.mp4"));
    QCOMPARE(second.get_caption(), QString("note"));
    // Reading must use up exactly what was written; a field added on one side alone would shift
    // every later record.
    QVERIFY(in.atEnd());
}

void TestPhoto::metadataGivesFixedAnswers()
{
    Photo photo("/m/a.jpg");
    QVERIFY(!photo.setExifTagString("Exif.Image.Artist", "me"));
    QVERIFY(!photo.setXmpTagString("Xmp.dc.title", "t"));
    QVERIFY(!photo.set_keywords({"k"}));
    QVERIFY(!photo.setGPSInfo(1, 2, 3));
    QVERIFY(!photo.save_all());
    QCOMPARE(photo.getExifTagData("Exif.Image.Artist"), QString());
    QCOMPARE(photo.getXmpTagString("Xmp.dc.title"), QString());
    QCOMPARE(photo.getIptcTagString("Iptc.Application2.Caption"), QString());
    QVERIFY(photo.get_keywords().isEmpty());
    QVERIFY(photo.get_keyword_hierarchy().isEmpty());
    QVERIFY(!photo.has_georeference());
    QCOMPARE(photo.getGPSLatitudeNumber(), 0.0);
    QCOMPARE(photo.getGPSLongitudeNumber(), 0.0);
    long num = 7, den = 7;
    QVERIFY(!photo.getExifTagRational("Exif.Photo.FNumber", &num, &den));
    QVERIFY(!photo.has_thumbnail());
    QVERIFY(!photo.is_modified());
    QCOMPARE(photo.get_fullpath(), QString("/m/a.jpg"));
}

void TestPhoto::convertToRational_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<long>("numerator");
    QTest::addColumn<long>("denominator");

    // 2.0 with 3 digits starts as 2000/1000. Halving alone would stop at 250/125, so a whole
    // quotient has its own path to 2/1.
    QTest::newRow("whole-quotient-collapses") << 2.0 << 3 << 2L << 1L;
    QTest::newRow("zero") << 0.0 << 4 << 0L << 1L;
    // Only common factors of two are removed: 5/10 stays although 5 divides both, while 2/10 in
    // the next row becomes 1/5.
    QTest::newRow("odd-numerator-stays") << 0.5 << 1 << 5L << 10L;
    QTest::newRow("common-twos-halved") << 0.2 << 1 << 1L << 5L;
    QTest::newRow("fraction-rounded") << 3.14159 << 2 << 157L << 50L;
    QTest::newRow("negative") << -1.5 << 1 << -15L << 10L;
    QTest::newRow("no-digits") << 12.0 << 0 << 12L << 1L;
    // 10^9/10^10 can be halved nine times, that is divided by 512, before the numerator 1953125 is
    // odd.
    QTest::newRow("nine-halvings") << 0.1 << 10 << 1953125L << 19531250L;
    // 10^10 minus twice 2^32 is 1410065408, the part that fits in 32 bits.
    QTest::newRow("numerator-truncated-to-32-bits") << 1e10 << 0 << 1410065408L << 1L;
    QTest::newRow("not-a-number") << qQNaN() << 2 << 0L << 1L;
}

void TestPhoto::convertToRational()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    // No row expects -99, so an output that was never written shows up.
    long num = -99, den = -99;
    Photo::convertToRational(value, &num, &den, digits);
    QTEST(num, "numerator");
    QTEST(den, "denominator");
}

void TestPhoto::detectLanguageAlt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("languageNull");
    QTest::addColumn<QString>("rest");

    QTest::newRow("marker") << "lang=\"en-US\" Hello"
                            << "en-US" << false << "Hello";
    QTest::newRow("x-default") << "lang=\"x-default\" A b"
                               << "x-default" << false << "A b";
    QTest::newRow("marker-only") << "lang=\"de\""
                                 << "de" << false << "";
    QTest::newRow("plain") << "plain text"
                           << "" << true << "plain text";
    QTest::newRow("unclosed") << "lang=\"de Hallo"
                              << "" << true << "lang=\"de Hallo";
    QTest::newRow("too-short") << "lang=\""
                               << "" << true << "lang=\"";
    QTest::newRow("case-sensitive") << "Lang=\"en\" x"
                                    << "" << true << "Lang=\"en\" x";
}

void TestPhoto::detectLanguageAlt()
{
    QFETCH(QString, text);
    QFETCH(QString, language);
    QFETCH(bool, languageNull);
    // Without a marker the old value must be replaced by a null string, not just left alone.
    QString found = "stale";
    QTEST(Photo::detectLanguageAlt(text, found), "rest");
    QCOMPARE(found, language);
    // QString compares null and empty as equal, so nullness needs this separate check.
    QCOMPARE(found.isNull(), languageNull);
}

QTEST_APPLESS_MAIN(TestPhoto)
#include "tst_photo.moc"

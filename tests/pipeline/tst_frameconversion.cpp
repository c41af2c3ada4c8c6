/*
 * Checks the conversion of OpenCV frames to QImage on small hand-made frames whose expected pixels
 * can be worked out by hand. Blue-green-red input must come out as RGB888 and 8-bit grey as an
 * indexed image, both as copies that outlive changes to the frame. Other pixel types must give a
 * null image and one log line. The _data slots supply the rows for the tests of the same name.
 */
#include "pipeline/FrameConversion.h"
#include "LogCapture.h"

#include <QtTest>

#include <vector>

class TestFrameConversion : public QObject
{
    Q_OBJECT

private slots:
    void colourBytesSwapped();
    void colourRowsAtTheirStride_data();
    void colourRowsAtTheirStride();
    void greyBecomesIndexedWithGreyTable();
    void unsupportedFramesRejected_data();
    void unsupportedFramesRejected();
    void regionOfInterestIgnored();
};

void TestFrameConversion::colourBytesSwapped()
{
    cv::Mat frame(1, 2, CV_8UC3);
    frame.at<cv::Vec3b>(0, 0) = cv::Vec3b(1, 2, 3);
    frame.at<cv::Vec3b>(0, 1) = cv::Vec3b(4, 5, 6);
    const QImage image = IplImageToQImage(frame);
    frame.setTo(cv::Scalar(0, 0, 0)); // the result must not refer to the frame
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QCOMPARE(image.size(), QSize(2, 1));
    QCOMPARE(image.pixel(0, 0), qRgb(3, 2, 1));
    QCOMPARE(image.pixel(1, 0), qRgb(6, 5, 4));
}

void TestFrameConversion::colourRowsAtTheirStride_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("padding");
    // OpenCV allocates rows packed: a 5-pixel row is 15 bytes, not 16.
    QTest::newRow("5-wide-packed") << 5 << 0;
    QTest::newRow("7-wide-packed") << 7 << 0;
    QTest::newRow("1-wide-packed") << 1 << 0;
    // 5 * 3 + 1 gives a stride of 16, a multiple of four; the 4-wide row below gets 4 * 3 + 9 =
    // 21, which is not.
    QTest::newRow("5-wide-16-byte-stride") << 5 << 1;
    QTest::newRow("4-wide-padded-by-9") << 4 << 9;
}

void TestFrameConversion::colourRowsAtTheirStride()
{
    QFETCH(int, width);
    QFETCH(int, padding);
    const int height = 6;
    const size_t stride = size_t(width) * 3 + size_t(padding);
    // The filler 0xEE stays in the padding bytes, so a conversion that took rows as packed would
    // show it as pixels. The vector must outlive the frame, which only wraps its memory.
    std::vector<uchar> memory(stride * height, 0xEE);
    cv::Mat frame(height, width, CV_8UC3, memory.data(), stride);
    // Each pixel encodes its own position: x = 4, y = 5 stores (4, 5, 45) and must read back as
    // qRgb(45, 5, 4).
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x), uchar(y), uchar(10 * x + y));

    const QImage image = IplImageToQImage(frame);
    QCOMPARE(image.size(), QSize(width, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            QCOMPARE(image.pixel(x, y), qRgb(10 * x + y, y, x));
}

void TestFrameConversion::greyBecomesIndexedWithGreyTable()
{
    cv::Mat frame(3, 5, CV_8UC1, cv::Scalar(200)); // 5-byte rows
    // OpenCV takes row before column, QImage x before y: this is pixel(4, 2) below.
    frame.at<uchar>(2, 4) = 7;
    const QImage image = IplImageToQImage(frame);
    frame.setTo(cv::Scalar(0));
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.colorCount(), 256);
    for (int i = 0; i < 256; ++i)
        QCOMPARE(image.color(i), qRgba(i, i, i, 255));
    QCOMPARE(image.pixel(0, 0), qRgb(200, 200, 200));
    QCOMPARE(image.pixel(4, 2), qRgb(7, 7, 7));
}

void TestFrameConversion::unsupportedFramesRejected_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("16-bit-colour") << int(CV_16UC3);
    QTest::newRow("16-bit-grey") << int(CV_16UC1);
    QTest::newRow("4-channel") << int(CV_8UC4);
    QTest::newRow("2-channel") << int(CV_8UC2);
    QTest::newRow("float-colour") << int(CV_32FC3);
}

void TestFrameConversion::unsupportedFramesRejected()
{
    QFETCH(int, type);
    LogCapture log;
    const QImage image = IplImageToQImage(cv::Mat(4, 4, type, cv::Scalar::all(1)));
    QVERIFY(image.isNull());
    QCOMPARE(log.lines(), QStringList{"ERROR: IplImage could not be converted to QImage."});
}

void TestFrameConversion::regionOfInterestIgnored()
{
    cv::Mat whole(8, 10, CV_8UC3, cv::Scalar(30, 20, 10));
    whole.at<cv::Vec3b>(0, 0) = cv::Vec3b(1, 2, 3);
    // The region is a view into the memory of the whole frame, and the conversion is expected to
    // return all 10 x 8 pixels, including the marked corner outside the region.
    const cv::Mat region = whole(cv::Rect(3, 2, 5, 4));
    const QImage image = IplImageToQImage(region);
    QCOMPARE(image.size(), QSize(10, 8));
    QCOMPARE(image.pixel(0, 0), qRgb(3, 2, 1));
    QCOMPARE(image.pixel(9, 7), qRgb(10, 20, 30));
}

QTEST_GUILESS_MAIN(TestFrameConversion)
#include "tst_frameconversion.moc"

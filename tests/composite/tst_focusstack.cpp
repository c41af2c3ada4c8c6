// Focus stacking measured against its own ground truth: a sharp picture, blurred slice by
// slice according to a depth map, shifted and scaled; the fused picture must come much
// closer to the sharp one than the best slice does.
#include "composite/FocusStack.h"
#include "SyntheticScenes.h"

#include <QtTest>

#include <atomic>

#include <opencv2/imgproc.hpp>

using namespace Composite;
using SyntheticScenes::Depth;

namespace {

// Slices are shifted by up to 6 px and scaled by 1 % about the centre (2.6 px at the corners
// of 512 px): the border that not every slice covers is left out of the comparison.
constexpr int comparisonMargin_px = 16;

QStringList sliceNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("slice%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

PhotoLoader fromMemory(const std::vector<cv::Mat>& photos)
{
    return [&photos](int index) { return photos.at(size_t(index)); };
}

} // namespace

class TestFocusStack : public QObject
{
    Q_OBJECT

private slots:
    void degenerateInputsEndCleanly_data();
    void degenerateInputsEndCleanly();
    void anOpenCvFailureNamesTheStage();
    void beatsTheBestSlice_data();
    void beatsTheBestSlice();
    void aSizeMismatchNamesTheFile();
    void tooFewOrTooManyPhotos_data();
    void tooFewOrTooManyPhotos();
    void anUnreadablePhotoIsNamed();
    void aDifferentSceneIsRefused();
    void cancelStopsBetweenPhotos();
    void progressRisesToTheEnd();
};

void TestFocusStack::beatsTheBestSlice_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("slices");
    QTest::addColumn<double>("minimumGain_dB");
    // Measured at 512 x 512 (sigma 5 px per unit of depth): tilted plane +11.2 dB over the
    // best slice (30.0 dB), dome +11.1 dB (26.0 dB); 12 slices +11.1 and +13.1 dB.
    QTest::newRow("tilted plane, 9 slices") << int(Depth::TiltedPlane) << 9 << 10.0;
    QTest::newRow("dome, 9 slices") << int(Depth::Dome) << 9 << 10.0;
    QTest::newRow("dome, 12 slices") << int(Depth::Dome) << 12 << 10.0;
}

void TestFocusStack::beatsTheBestSlice()
{
    QFETCH(int, depth);
    QFETCH(int, slices);
    QFETCH(double, minimumGain_dB);
    const cv::Mat sharp = SyntheticScenes::texture(cv::Size(512, 512), 7);
    const SyntheticScenes::Stack stack = SyntheticScenes::focusStack(sharp, Depth(depth), slices, 5.0, 11);

    double bestSlice = 0.0;
    for (const cv::Mat& slice : stack.slices)
        bestSlice = std::max(bestSlice, SyntheticScenes::psnr(slice, stack.sharp, comparisonMargin_px));

    const StackResult result = focusStack(sliceNames(slices), fromMemory(stack.slices), Feedback());
    QCOMPARE(int(result.outcome), int(Outcome::Done));
    QCOMPARE(result.image.size(), sharp.size());
    QCOMPARE(result.image.type(), CV_8UC3);
    const double fused = SyntheticScenes::psnr(result.image, stack.sharp, comparisonMargin_px);
    qInfo("best slice %.2f dB, fused %.2f dB, gain %.2f dB", bestSlice, fused, fused - bestSlice);
    QVERIFY2(fused - bestSlice >= minimumGain_dB,
             qPrintable(QStringLiteral("gain %1 dB").arg(fused - bestSlice, 0, 'f', 2)));
}

void TestFocusStack::aSizeMismatchNamesTheFile()
{
    const cv::Mat picture = SyntheticScenes::texture(cv::Size(160, 120), 3);
    std::vector<cv::Mat> photos(3, picture);
    photos[2] = picture(cv::Rect(0, 0, 160, 100)).clone();
    const StackResult result = focusStack(sliceNames(3), fromMemory(photos), Feedback());
    QCOMPARE(int(result.outcome), int(Outcome::CannotCombine));
    QVERIFY2(result.message.contains(QLatin1String("slice02.jpg")), qPrintable(result.message));
    QVERIFY2(result.message.contains(QLatin1String("160 x 100")), qPrintable(result.message));
    QVERIFY(result.image.empty());
}

void TestFocusStack::tooFewOrTooManyPhotos_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one") << 1;
    QTest::newRow("none") << 0;
    QTest::newRow("101") << 101;
}

void TestFocusStack::tooFewOrTooManyPhotos()
{
    QFETCH(int, count);
    int loads = 0;
    const StackResult result = focusStack(
        sliceNames(count),
        [&loads](int) {
            ++loads;
            return cv::Mat(8, 8, CV_8UC3, cv::Scalar::all(0));
        },
        Feedback());
    QCOMPARE(int(result.outcome), int(Outcome::BadInput));
    QVERIFY(result.message.contains(QLatin1String("2 to 100")));
    QCOMPARE(loads, 0); // refused before any work
}

void TestFocusStack::anUnreadablePhotoIsNamed()
{
    const cv::Mat picture = SyntheticScenes::texture(cv::Size(96, 96), 3);
    const StackResult result = focusStack(
        sliceNames(3), [&picture](int index) { return index == 0 ? cv::Mat() : picture; }, Feedback());
    QCOMPARE(int(result.outcome), int(Outcome::BadInput));
    QVERIFY2(result.message.contains(QLatin1String("slice00.jpg")), qPrintable(result.message));
}

void TestFocusStack::aDifferentSceneIsRefused()
{
    // A photo of something else must not be smeared into the result.
    const cv::Mat a = SyntheticScenes::texture(cv::Size(256, 256), 3);
    const cv::Mat b = SyntheticScenes::texture(cv::Size(256, 256), 4);
    const cv::Mat flat(256, 256, CV_8UC3, cv::Scalar(128, 128, 128));
    for (const cv::Mat& other : {b, flat}) {
        const std::vector<cv::Mat> photos{a, a, other};
        const StackResult result = focusStack(sliceNames(3), fromMemory(photos), Feedback());
        QCOMPARE(int(result.outcome), int(Outcome::CannotCombine));
        QVERIFY2(result.message.contains(QLatin1String("slice02.jpg")), qPrintable(result.message));
    }
}

void TestFocusStack::cancelStopsBetweenPhotos()
{
    const cv::Mat sharp = SyntheticScenes::texture(cv::Size(128, 128), 5);
    const SyntheticScenes::Stack stack = SyntheticScenes::focusStack(sharp, Depth::Dome, 12, 4.0, 2);
    std::atomic_int loads{0}; // photos are loaded on two threads
    Feedback feedback;
    feedback.cancelled = [&loads] { return loads >= 2; };
    const StackResult result = focusStack(
        sliceNames(12),
        [&](int index) {
            ++loads;
            return stack.slices.at(size_t(index));
        },
        feedback);
    QCOMPARE(int(result.outcome), int(Outcome::Cancelled));
    QVERIFY(result.image.empty());
    // Each side reads at most a few photos ahead of the merge: far from all of them.
    QVERIFY2(loads <= 7, qPrintable(QString::number(loads)));
}

void TestFocusStack::progressRisesToTheEnd()
{
    const cv::Mat sharp = SyntheticScenes::texture(cv::Size(128, 128), 5);
    const SyntheticScenes::Stack stack = SyntheticScenes::focusStack(sharp, Depth::TiltedPlane, 4, 4.0, 2);
    QVector<double> fractions;
    QStringList stages;
    Feedback feedback;
    feedback.progress = [&](double fraction, const QString& stage) {
        fractions << fraction;
        stages << stage;
    };
    const StackResult result = focusStack(sliceNames(4), fromMemory(stack.slices), feedback);
    QCOMPARE(int(result.outcome), int(Outcome::Done));
    QVERIFY(!fractions.isEmpty());
    QVERIFY(std::is_sorted(fractions.begin(), fractions.end()));
    QCOMPARE(fractions.last(), 1.0);
    QVERIFY(stages.contains(QLatin1String("Aligning photo 4 of 4")));
}

// The least and the emptiest inputs: each ends with a picture or a reason, never an abort.
void TestFocusStack::degenerateInputsEndCleanly_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : SyntheticScenes::degeneratePairNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestFocusStack::degenerateInputsEndCleanly()
{
    QFETCH(QString, name);
    const std::vector<cv::Mat> photos = SyntheticScenes::degeneratePair(name);
    const StackResult result = focusStack(sliceNames(2), fromMemory(photos), Feedback());
    if (result.outcome == Outcome::Done) {
        QCOMPARE(result.image.size(), photos[0].size());
    } else {
        QCOMPARE(int(result.outcome), int(Outcome::CannotCombine));
        QVERIFY(!result.message.isEmpty());
        QVERIFY(result.image.empty());
    }
}

// A loader breaking its promise (one channel, not three) makes OpenCV's checks throw inside
// the work: the run ends with the stage named, and the program goes on.
void TestFocusStack::anOpenCvFailureNamesTheStage()
{
    const std::vector<cv::Mat> photos(2, cv::Mat(240, 320, CV_8UC1, cv::Scalar(90)));
    QStringList stages;
    Feedback feedback;
    feedback.progress = [&stages](double, const QString& stage) { stages << stage; };
    const StackResult result = focusStack(sliceNames(2), fromMemory(photos), feedback);
    QCOMPARE(int(result.outcome), int(Outcome::CannotCombine));
    const QString stage = stages.isEmpty() ? QStringLiteral("Reading the photos") : stages.last();
    QVERIFY2(result.message.startsWith(stage + QStringLiteral(" failed: ")), qPrintable(result.message));
    QVERIFY(result.image.empty());
}

QTEST_GUILESS_MAIN(TestFocusStack)
#include "tst_focusstack.moc"

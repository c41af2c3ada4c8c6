// Stitching measured against its own ground truth: a 3 x 3 grid of overlapping tiles cut from
// one picture must come back as that picture, in the right place, or fail cleanly.
#include "composite/SlideStitch.h"
#include "SyntheticScenes.h"

#include <QtTest>

using namespace Composite;

namespace {

const cv::Size tileSize(480, 384);
constexpr int jitter_px = 8;

// A name carries the photo's index in the list, so a failure message can be checked for a tile by
// number. With at most nine tiles the numbers have one digit, and no name is contained in another.
QStringList tileNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("tile%1.jpg").arg(i);
    return names;
}

// The loader holds a reference, so the vector must outlive the stitchSlide call that uses it. Each
// load copies only the cv::Mat header and shares the pixels; an index outside the list throws from
// at().
PhotoLoader fromMemory(const std::vector<cv::Mat>& photos)
{
    return [&photos](int index) { return photos.at(size_t(index)); };
}

// The ground truth of one stitch: origins[i] is the top-left corner of tiles[i] in the picture's
// coordinates, so the two lists must stay in the same order.
struct Grid
{
    cv::Mat picture;
    std::vector<cv::Mat> tiles;
    std::vector<cv::Point> origins;
};

Grid makeGrid(double overlap, unsigned seed)
{
    Grid grid;
    grid.picture = SyntheticScenes::texture(SyntheticScenes::gridPictureSize(tileSize, 3, 3, overlap, jitter_px), seed);
    grid.tiles = SyntheticScenes::tiles(grid.picture, tileSize, 3, 3, overlap, jitter_px, seed + 1, &grid.origins);
    return grid;
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table whose rows the
// slot of the same name fetches one at a time. The class is declared in a source file, so the moc
// output has to be included at the end.
class TestSlideStitch : public QObject
{
    Q_OBJECT

private slots:
    void degenerateInputsEndCleanly_data();
    void degenerateInputsEndCleanly();
    void anOpenCvFailureNamesTheStage();
    void matchesTheOriginal_data();
    void matchesTheOriginal();
    void uncroppedKeepsEveryTile();
    void shuffledOrderMakesNoDifference();
    void fivePercentOverlapFailsCleanly();
    void oneStrayPhotoIsNamed();
    void tooFewPhotos();
    void largestFullRectangle_data();
    void largestFullRectangle();
};

void TestSlideStitch::matchesTheOriginal_data()
{
    QTest::addColumn<double>("overlap");
    // Qt Test checks the type of each value against its column, so the seeds need the u suffix to
    // match uint.
    QTest::addColumn<uint>("seed");
    // Measured: 39.7 dB at 20, 25 and 30 %; placements exact.
    QTest::newRow("20 %") << 0.20 << 5u;
    QTest::newRow("25 %") << 0.25 << 9u;
    QTest::newRow("30 %") << 0.30 << 13u;
}

void TestSlideStitch::matchesTheOriginal()
{
    QFETCH(double, overlap);
    QFETCH(uint, seed);
    const Grid grid = makeGrid(overlap, seed);
    const StitchResult result = stitchSlide(tileNames(9), fromMemory(grid.tiles), Feedback());
    QVERIFY2(result.outcome == Outcome::Done, qPrintable(result.message));
    // A failed QCOMPARE returns from the test, so the loop below can index placements up to 8.
    QCOMPARE(int(result.placements.size()), 9);
    // Geometry: every tile where it was cut, relative to the first, within a pixel.
    for (int i = 1; i < 9; ++i) {
        // Placements count from the mosaic's corner and origins from the picture's; subtracting
        // the first tile from each cancels that difference. Tiles cut at (8, 5) and (368, 2) are
        // (360, -3) apart, so placements (361, -3) apart give an error of (1, 0), which still
        // passes.
        const cv::Point error = (result.placements[i] - result.placements[0]) - (grid.origins[i] - grid.origins[0]);
        QVERIFY2(std::abs(error.x) <= 1 && std::abs(error.y) <= 1,
                 qPrintable(QStringLiteral("tile %1 off by %2, %3").arg(i).arg(error.x).arg(error.y)));
    }
    // The cropped mosaic is the region of the picture it claims to be, and nearly all of it:
    // the tiles' union less at most the jitter on each side.
    const cv::Rect region(grid.origins[0] - result.placements[0], result.image.size());
    // The region's corner is the first tile's cut position less its placement: a tile cut at (8,
    // 5) and placed at (0, -5) puts the mosaic's corner at (8, 10). The intersection equals the
    // region only if the region lies wholly inside the picture, which taking picture(region) below
    // requires.
    QVERIFY((region & cv::Rect(cv::Point(0, 0), grid.picture.size())) == region);
    // The crop may cost at most 4 * 8 = 32 px of the width, both sides together, and the same of
    // the height.
    QVERIFY(region.width >= grid.picture.cols - 4 * jitter_px);
    QVERIFY(region.height >= grid.picture.rows - 4 * jitter_px);
    const double psnr = SyntheticScenes::psnr(result.image, grid.picture(region));
    qInfo("stitched %dx%d, PSNR %.2f dB", result.image.cols, result.image.rows, psnr);
    // The limit lies 2.7 dB under the measured 39.7 dB, while a visible misplacement or seam costs
    // more in fine texture.
    QVERIFY2(psnr >= 37.0, qPrintable(QStringLiteral("PSNR %1 dB").arg(psnr)));
}

void TestSlideStitch::uncroppedKeepsEveryTile()
{
    const Grid grid = makeGrid(0.25, 21);
    StitchOptions options;
    options.crop = false;
    const StitchResult result = stitchSlide(tileNames(9), fromMemory(grid.tiles), Feedback(), options);
    QVERIFY2(result.outcome == Outcome::Done, qPrintable(result.message));
    // The whole union of the tiles, each tile's pixels where it was placed.
    cv::Rect all;
    // In OpenCV the union of two rectangles is their bounding box, and an empty one gives way to
    // the other, so the first tile sets the start. Tiles at (8, 5) and (370, 0) give 842 x 389 px
    // from (8, 0), including corners that neither covers.
    for (int i = 0; i < 9; ++i)
        all |= cv::Rect(grid.origins[i], tileSize);
    // The extent is compared exactly, without the one-pixel tolerance that the placements get
    // elsewhere.
    QCOMPARE(result.image.cols, all.width);
    QCOMPARE(result.image.rows, all.height);
    for (int i = 0; i < 9; ++i) {
        const cv::Rect placed(result.placements[i], tileSize);
        // Without cropping no tile may stick out of the mosaic; the check also has to come before
        // image(placed), which throws for a rectangle beyond the image.
        QVERIFY((placed & cv::Rect(cv::Point(0, 0), result.image.size())) == placed);
        const double psnr = SyntheticScenes::psnr(result.image(placed), grid.tiles[i]);
        QVERIFY2(psnr >= 37.0, qPrintable(QStringLiteral("tile %1: %2 dB").arg(i).arg(psnr)));
    }
}

void TestSlideStitch::shuffledOrderMakesNoDifference()
{
    // Photos need not come in scanning order.
    Grid grid = makeGrid(0.25, 31);
    // order[k] is the grid index of the photo handed over as number k: photo 0 is tile 4, photo 1
    // is tile 8.
    const std::vector<int> order{4, 8, 0, 6, 2, 7, 1, 3, 5};
    std::vector<cv::Mat> shuffled;
    for (int i : order)
        shuffled.push_back(grid.tiles[size_t(i)]);
    const StitchResult result = stitchSlide(tileNames(9), fromMemory(shuffled), Feedback());
    QVERIFY2(result.outcome == Outcome::Done, qPrintable(result.message));
    for (int k = 1; k < 9; ++k) {
        // Placements follow the order of the photos, origins that of the grid, so the origins are
        // looked up through order. For k = 1 the expected offset is origins[8] - origins[4].
        const cv::Point error = (result.placements[k] - result.placements[0])
                                - (grid.origins[size_t(order[k])] - grid.origins[size_t(order[0])]);
        QVERIFY(std::abs(error.x) <= 1 && std::abs(error.y) <= 1);
    }
}

void TestSlideStitch::fivePercentOverlapFailsCleanly()
{
    const Grid grid = makeGrid(0.05, 41);
    const StitchResult result = stitchSlide(tileNames(9), fromMemory(grid.tiles), Feedback());
    QCOMPARE(int(result.outcome), int(Outcome::CannotCombine));
    QVERIFY(result.image.empty());
    // Without this check an empty list would let the loop below pass without testing anything.
    QVERIFY(!result.unplaced.isEmpty());
    for (const QString& name : result.unplaced)
        QVERIFY2(result.message.contains(name), qPrintable(result.message));
    QVERIFY2(result.message.contains(QLatin1String("overlap")), qPrintable(result.message));
}

void TestSlideStitch::oneStrayPhotoIsNamed()
{
    // Eight tiles that fit and one of another slide: no partial mosaic of the eight.
    Grid grid = makeGrid(0.25, 51);
    // The stray has the size of the other tiles, so only its content can give it away.
    grid.tiles[5] = SyntheticScenes::texture(tileSize, 99);
    const StitchResult result = stitchSlide(tileNames(9), fromMemory(grid.tiles), Feedback());
    QCOMPARE(int(result.outcome), int(Outcome::CannotCombine));
    // The whole list is compared: a fitting tile reported along with the stray fails the test too.
    QCOMPARE(result.unplaced, QStringList{QStringLiteral("tile5.jpg")});
    QVERIFY2(result.message.contains(QLatin1String("tile5.jpg")), qPrintable(result.message));
    QVERIFY(result.image.empty());
}

void TestSlideStitch::tooFewPhotos()
{
    // The loader returns a valid picture, so the count alone, one below the minimum of two, is the
    // reason for refusal.
    const StitchResult result = stitchSlide(
        tileNames(1), [](int) { return cv::Mat(64, 64, CV_8UC3, cv::Scalar::all(9)); }, Feedback());
    QCOMPARE(int(result.outcome), int(Outcome::BadInput));
    QVERIFY(result.message.contains(QLatin1String("2 to 200")));
}

void TestSlideStitch::largestFullRectangle_data()
{
    QTest::addColumn<QVector<QRect>>("covered");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("one rectangle") << QVector<QRect>{QRect(3, 4, 10, 6)} << QRect(3, 4, 10, 6);
    // The wide arm covers 20 * 5 = 100 px, the tall one 4 * 20 = 80 px.
    QTest::newRow("L shape, the wide arm wins")
        << QVector<QRect>{QRect(0, 0, 20, 5), QRect(0, 0, 4, 20)} << QRect(0, 0, 20, 5);
    // Either row alone has 30 * 10 = 300 px. Both rows share columns 3 to 29, and those 27 columns
    // over 20 rows make 540 px.
    QTest::newRow("staggered rows") << QVector<QRect>{QRect(0, 0, 30, 10), QRect(3, 10, 30, 10)} << QRect(3, 0, 27, 20);
    // A default QRect equals QRect(0, 0, 0, 0), so an empty mask must give a rectangle at the
    // origin with no width or height.
    QTest::newRow("nothing") << QVector<QRect>{} << QRect();
}

void TestSlideStitch::largestFullRectangle()
{
    QFETCH(QVector<QRect>, covered);
    QFETCH(QRect, expected);
    // The mask must hold every rectangle of the table, as a view beyond its edge throws; the
    // farthest reaches column 32 and row 19.
    cv::Mat mask(40, 40, CV_8U, cv::Scalar(0));
    for (const QRect& r : covered)
        mask(cv::Rect(r.x(), r.y(), r.width(), r.height())).setTo(255);
    const cv::Rect found = Composite::largestFullRectangle(mask);
    QCOMPARE(QRect(found.x, found.y, found.width, found.height), expected);
}

// The least and the emptiest inputs: each ends with a picture or a reason, never an abort.
void TestSlideStitch::degenerateInputsEndCleanly_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : SyntheticScenes::degeneratePairNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestSlideStitch::degenerateInputsEndCleanly()
{
    QFETCH(QString, name);
    const std::vector<cv::Mat> photos = SyntheticScenes::degeneratePair(name);
    const StitchResult result = stitchSlide(tileNames(2), fromMemory(photos), Feedback());
    // Both outcomes are accepted, but each has its own conditions: a usable three-channel picture,
    // or a reason and no picture. Any outcome other than these two fails.
    if (result.outcome == Outcome::Done) {
        QVERIFY(!result.image.empty());
        QCOMPARE(result.image.type(), CV_8UC3);
    } else {
        QCOMPARE(int(result.outcome), int(Outcome::CannotCombine));
        QVERIFY(!result.message.isEmpty());
        QVERIFY(result.image.empty());
    }
}

// A loader breaking its promise (one channel, not three) makes OpenCV's checks throw inside
// the work: the run ends with the stage named, and the program goes on.
void TestSlideStitch::anOpenCvFailureNamesTheStage()
{
    const std::vector<cv::Mat> photos(2, cv::Mat(240, 320, CV_8UC1, cv::Scalar(90)));
    QStringList stages;
    Feedback feedback;
    // Each reported stage is kept, so the last entry is the one that was under way when the
    // exception came.
    feedback.progress = [&stages](double, const QString& stage) { stages << stage; };
    const StitchResult result = stitchSlide(tileNames(2), fromMemory(photos), feedback);
    QCOMPARE(int(result.outcome), int(Outcome::CannotCombine));
    // A failure before the first progress report leaves the list empty; the message must then name
    // the reading stage.
    const QString stage = stages.isEmpty() ? QStringLiteral("Reading the photos") : stages.last();
    QVERIFY2(result.message.startsWith(stage + QStringLiteral(" failed: ")), qPrintable(result.message));
    QVERIFY(result.image.empty());
}

QTEST_GUILESS_MAIN(TestSlideStitch)
#include "tst_slidestitch.moc"

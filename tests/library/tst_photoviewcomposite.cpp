// Focus stacking and stitching from the library: the menu entries, the worker thread with its
// progress dialog, and the rule that only a finished result becomes a file and an entry.
#include "library/CompositeRun.h"
#include "LibraryFixture.h"
#include "library/Photo.h"
#include "library/PhotoView.h"
#include "measurement/PictureDensity.h"
#include "SyntheticScenes.h"
#include "TestSupport.h"
#include "library/ThumbnailCache.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>

namespace {

// Takes every file whatever its type, hidden ones included, so a half-written or temporary file
// left in the folder also shows up. Sorting by name lets two listings be compared directly.
QStringList jpegsIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*")}, QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// Each case builds its own view on freshly written photos, answers the menu and the dialogs
// through the shared script, and then checks three things: the entries in the view, the files in
// the folder and the warnings shown.
class TestPhotoViewComposite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before every test function and again for every data row, so the four
    // refused pictures each start from a clean folder too.
    void init();
    void entriesNeedTwoSelectedPhotos();
    void stackAddsTheResultAfterTheSelection();
    void stitchThatCannotPlaceAPhotoWarnsAndAddsNothing();
    void cancelLeavesNoFileAndNoEntry();
    void sizeMismatchIsToldBeforeAnyWork();
    void refusedPictureDisablesTheEntries_data();
    void refusedPictureDisablesTheEntries();
    void pictureRefusedDuringTheRunIsToldOnce();
    void closingTheViewDuringARunIsSafe();

private:
    // Returns null when the window is not exposed in time. QVERIFY returns without a value and
    // cannot be used in here, so callers check the pointer themselves.
    std::unique_ptr<PhotoView> makeView(const QStringList& paths);
    void select(PhotoView& view, const QList<int>& rows);
    // Selects `rows` and picks `choice` from the context menu over the first of them.
    void chooseForSelection(PhotoView& view, const QList<int>& rows, const QString& choice);
    // Waits for the run to end; false on time-out.
    bool waitForRun(PhotoView& view);

    // One folder for the whole test object; init() empties it between cases, so paths repeat from
    // case to case.
    QTemporaryDir dir;
    // Held both here and by the view's FakeDialogs: a case sets menuChoice before the menu opens
    // and reads menuEntries and warnings afterwards.
    std::shared_ptr<DialogScript> script;
    QStringList slices;
    QStringList tiles;
    // Written like tiles except for the name prefix and 0.05 in place of 0.3, which leaves
    // stitching unable to place a photo.
    QStringList apart;
    QString small;
};

void TestPhotoViewComposite::initTestCase()
{
    TestSupport::useProgramIdentity();
    // A failure here makes Qt Test skip the test functions, which all need the folder.
    QVERIFY(dir.isValid());
}

void TestPhotoViewComposite::init()
{
    // Fresh files for every case: results are written next to them.
    QDir(dir.path()).removeRecursively();
    // removeRecursively() deletes the folder itself as well, so it must exist again before
    // anything is written.
    QDir().mkpath(dir.path());
    // The same file names come back in the next case with new contents, so stored data from the
    // previous case is dropped as well.
    QDir(ThumbnailCache::dataFolder()).removeRecursively();
    // A new script starts with no warnings, which lets the cases compare the whole list or its
    // exact size.
    script = std::make_shared<DialogScript>();
    slices.clear();
    tiles.clear();
    apart.clear();
    slices = SyntheticScenes::writeStack(dir.path(), QStringLiteral("z"), cv::Size(240, 180),
                                         SyntheticScenes::Depth::TiltedPlane, 4, 4, 45.0);
    tiles = SyntheticScenes::writeGrid(dir.path(), QStringLiteral("t"), cv::Size(320, 240), 2, 2, 0.3, 12, 45.0);
    apart = SyntheticScenes::writeGrid(dir.path(), QStringLiteral("u"), cv::Size(320, 240), 2, 2, 0.05, 12, 45.0);
    // Four slices, four tiles and four apart make 12. The cases use fixed rows and indexes such as
    // slices[2], so a short list has to stop the case here.
    QCOMPARE(slices.size() + tiles.size() + apart.size(), 12);
    small = dir.filePath(QStringLiteral("small.jpg"));
    // cv::Mat takes rows first: this is 80 wide and 60 high, the "80 x 60" that the size warning
    // must quote.
    QVERIFY(SyntheticScenes::writePhoto(small, cv::Mat(60, 80, CV_8UC3, cv::Scalar::all(90)), 45.0));
}

std::unique_ptr<PhotoView> TestPhotoViewComposite::makeView(const QStringList& paths)
{
    auto view = std::make_unique<PhotoView>();
    view->setObjectName(QStringLiteral("PhotolistView"));
    view->setDialogs(std::make_unique<FakeDialogs>(script));
    for (const QString& path : paths)
        view->new_file(path);
    view->resize(700, 500);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    return view;
}

void TestPhotoViewComposite::select(PhotoView& view, const QList<int>& rows)
{
    view.clearSelection();
    // Current without selecting, as a right click on a selected entry leaves it.
    view.selectionModel()->setCurrentIndex(view.model()->index(rows.value(0), 0), QItemSelectionModel::NoUpdate);
    // The Select flag adds to the selection without clearing it, so the rows accumulate; that is
    // why the old selection is cleared first.
    for (int row : rows)
        view.selectionModel()->select(view.model()->index(row, 0), QItemSelectionModel::Select);
}

void TestPhotoViewComposite::chooseForSelection(PhotoView& view, const QList<int>& rows, const QString& choice)
{
    select(view, rows);
    // Must be set before the menu is opened: callers look at compositeRun() as soon as
    // ShowContextMenu() returns.
    script->menuChoice = choice;
    view.ShowContextMenu(view.visualRect(view.model()->index(rows.value(0), 0)).center());
}

bool TestPhotoViewComposite::waitForRun(PhotoView& view)
{
    // Waits for both the view to let go of the run and the background work to reach zero, so no
    // late file or entry can slip past the checks that follow. qWaitFor keeps handling events,
    // which lets queued signals from a worker arrive.
    return QTest::qWaitFor([&view] { return view.compositeRun() == nullptr && Background::workInFlight() == 0; },
                           60000);
}

void TestPhotoViewComposite::entriesNeedTwoSelectedPhotos()
{
    auto view = makeView(slices);
    QVERIFY(view);
    const QPoint first = view->visualRect(view->model()->index(0, 0)).center();
    // First pass selects row 0 and expects no run; second pass selects rows 0 and 1 and expects
    // one.
    for (int selected : {1, 2}) {
        QList<int> rows;
        for (int row = 0; row < selected; ++row)
            rows << row;
        select(*view, rows);
        script->menuChoice = QStringLiteral("Focus Stack");
        view->ShowContextMenu(first);
        QVERIFY(script->menuEntries.contains(QStringLiteral("Stitch Without Cropping")));
        // A single photo: the entries show but do nothing.
        QCOMPARE(view->compositeRun() != nullptr, selected == 2);
        if (view->compositeRun())
            QVERIFY(waitForRun(*view));
    }
    // Only the pass with two photos may add an entry: 4 slices + 1 result = 5.
    QCOMPARE(view->photos().size(), slices.size() + 1);
}

void TestPhotoViewComposite::stackAddsTheResultAfterTheSelection()
{
    // The small photo takes row 0 and stays unselected, so the slices sit in rows 1 to 4 and the
    // selection differs from the full list.
    auto view = makeView(QStringList{small} + slices);
    QVERIFY(view);
    select(*view, {1, 2, 3, 4});
    QCOMPARE(view->selectedPhotos(), slices);
    script->menuChoice = QStringLiteral("Focus Stack");
    view->ShowContextMenu(view->visualRect(view->model()->index(1, 0)).center());
    QVERIFY(view->compositeRun());
    QProgressDialog* progress = view->compositeRun()->progressDialog();
    QVERIFY(progress);
    // The dialog need not be visible the moment the run starts; the macro handles events until it
    // is.
    QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible(), 30000);
    QVERIFY(waitForRun(*view));

    // The result lies beside the slices and takes its name from the first selected one.
    const QString result = dir.filePath(QStringLiteral("z0_stack.jpg"));
    QVERIFY(QFileInfo::exists(result));
    // One small photo, four slices and the result make 6, so the result is row 5, and it must also
    // be the current entry.
    QCOMPARE(view->photos().size(), 6);
    QCOMPARE(view->photos().last()->get_fullpath(), result);
    QCOMPARE(view->currentIndex().row(), 5);
    // The slices were written with a magnification of 45.0; the result file has to carry the same
    // value to stay measurable.
    QCOMPARE(PictureDensity::magnificationOf(PictureDensity::read(TestSupport::readFile(result))), 45.0);
    QCOMPARE(script->warnings, QStringList());
    QVERIFY(view->findChildren<QProgressDialog*>().isEmpty()); // gone with the run
}

void TestPhotoViewComposite::stitchThatCannotPlaceAPhotoWarnsAndAddsNothing()
{
    auto view = makeView(apart);
    QVERIFY(view);
    // Snapshot taken before the run, so the later comparison catches any added, removed or renamed
    // file.
    const QStringList before = jpegsIn(dir.path());
    chooseForSelection(*view, {0, 1, 2, 3}, QStringLiteral("Stitch"));
    QVERIFY(view->compositeRun());
    QVERIFY(waitForRun(*view));
    QCOMPARE(view->photos().size(), 4);
    QCOMPARE(jpegsIn(dir.path()), before);
    QCOMPARE(script->warnings.size(), 1);
    QVERIFY2(script->warnings.first().contains(QLatin1String("u0.jpg")), qPrintable(script->warnings.first()));
}

void TestPhotoViewComposite::cancelLeavesNoFileAndNoEntry()
{
    // Photos large enough that the job takes a good second: the click lands while it works.
    const QStringList large = SyntheticScenes::writeStack(dir.path(), QStringLiteral("large"), cv::Size(960, 720),
                                                          SyntheticScenes::Depth::Dome, 6, 8, 45.0);
    QCOMPARE(large.size(), 6);
    for (const QString& choice : {QStringLiteral("Stitch Without Cropping"), QStringLiteral("Focus Stack")}) {
        auto view = makeView(large);
        QVERIFY(view);
        // Taken anew in each pass, after the large photos were written, so only what the run
        // leaves behind can differ.
        const QStringList before = jpegsIn(dir.path());
        chooseForSelection(*view, {0, 1, 2, 3, 4, 5}, choice);
        QVERIFY(view->compositeRun());
        // As the user does: the dialog's Cancel button, while the worker is busy.
        auto* cancel = view->compositeRun()->progressDialog()->findChild<QPushButton*>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        // The click only asks for the end; the worker stops some time later, and checking earlier
        // could miss a file it still writes.
        QVERIFY(waitForRun(*view));
        QCOMPARE(view->photos().size(), 6);
        QCOMPARE(jpegsIn(dir.path()), before);
        // Cancelling is no failure and must not warn. Both passes share one script, so the list
        // has to stay empty throughout.
        QCOMPARE(script->warnings, QStringList());
    }
}

void TestPhotoViewComposite::sizeMismatchIsToldBeforeAnyWork()
{
    auto view = makeView(QStringList{slices[0], slices[1], small});
    QVERIFY(view);
    chooseForSelection(*view, {0, 1, 2}, QStringLiteral("Focus Stack"));
    // No run may exist right after the menu call: the 240 x 180 slices and the 80 x 60 photo are
    // compared before a worker starts.
    QVERIFY(!view->compositeRun());
    QCOMPARE(script->warnings.size(), 1);
    QVERIFY2(script->warnings.first().contains(QLatin1String("small.jpg is 80 x 60")),
             qPrintable(script->warnings.first()));
    QCOMPARE(view->photos().size(), 3);
}

void TestPhotoViewComposite::refusedPictureDisablesTheEntries_data()
{
    // Qt Test converts the plain string literals below to QString, matching the column type.
    QTest::addColumn<QString>("name");
    QTest::newRow("1 x 1") << "dot.png";
    QTest::newRow("600 x 1") << "line.png";
    QTest::newRow("bomb") << "bomb.png";
    QTest::newRow("cut short") << "cut.jpg";
}

void TestPhotoViewComposite::refusedPictureDisablesTheEntries()
{
    QFETCH(QString, name);
    const QString refused = dir.filePath(name);
    const cv::Mat scene = cv::imread(slices[1].toStdString());
    // All four files are written for every row, but only the one named by the row enters the view.
    // They exist before the snapshot, so they do not disturb the file count.
    QVERIFY(cv::imwrite(dir.filePath("dot.png").toStdString(), cv::Mat(1, 1, CV_8UC3, cv::Scalar::all(9))));
    QVERIFY(cv::imwrite(dir.filePath("line.png").toStdString(), cv::Mat(1, 600, CV_8UC3, cv::Scalar::all(9))));
    QVERIFY(TestSupport::writeFile(dir.filePath("bomb.png"), TestSupport::pngBomb()));
    QVERIFY(SyntheticScenes::writeCutShort(dir.filePath("cut.jpg"), scene, 0.8));
    auto view = makeView(QStringList{slices[0], refused, slices[2]});
    QVERIFY(view);
    const QStringList before = jpegsIn(dir.path());
    // Both entries are still listed in the menu, yet choosing them starts nothing.
    for (const QString& choice : {QStringLiteral("Focus Stack"), QStringLiteral("Stitch")}) {
        chooseForSelection(*view, {0, 1, 2}, choice);
        QVERIFY(script->menuEntries.contains(choice));
        QVERIFY(!view->compositeRun());
    }
    // Without the refused one the same photos combine.
    script->menuChoice = QStringLiteral("Focus Stack");
    select(*view, {0, 2});
    view->ShowContextMenu(view->visualRect(view->model()->index(0, 0)).center());
    QVERIFY(view->compositeRun());
    QVERIFY(waitForRun(*view));
    // Three photos were loaded and rows 0 and 2 give one result, hence 4.
    QCOMPARE(view->photos().size(), 4);
    QCOMPARE(jpegsIn(dir.path()).size(), before.size() + 1);
    // Covers the refused attempts as well as the good run: a refused picture disables the entries
    // silently.
    QCOMPARE(script->warnings, QStringList());
}

// Cut short with its end marker in place: only the full decode, during the run, tells.
void TestPhotoViewComposite::pictureRefusedDuringTheRunIsToldOnce()
{
    const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
    QVERIFY(SyntheticScenes::writeCutShort(cut, cv::imread(slices[1].toStdString()), 0.43, true));
    auto view = makeView(QStringList{slices[0], cut, slices[2]});
    QVERIFY(view);
    const QStringList before = jpegsIn(dir.path());
    chooseForSelection(*view, {0, 1, 2}, QStringLiteral("Focus Stack"));
    // Unlike the pictures refused beforehand, this one lets the run start, so the failure has to
    // come back from the worker.
    QVERIFY(view->compositeRun());
    QVERIFY(waitForRun(*view));
    QCOMPARE(script->warnings.size(), 1);
    // The warning shows the path with the platform's separators, so the expected text is converted
    // likewise.
    QVERIFY2(script->warnings.first().contains(QDir::toNativeSeparators(cut)), qPrintable(script->warnings.first()));
    QVERIFY2(script->warnings.first().contains(QLatin1String("cut short")), qPrintable(script->warnings.first()));
    QCOMPARE(view->photos().size(), 3);
    QCOMPARE(jpegsIn(dir.path()), before);
}

void TestPhotoViewComposite::closingTheViewDuringARunIsSafe()
{
    // The worker outlives the view by the time it takes to notice; nothing it reports may
    // reach the destroyed view, and no result may appear.
    auto view = makeView(tiles);
    QVERIFY(view);
    const QStringList before = jpegsIn(dir.path());
    chooseForSelection(*view, {0, 1, 2, 3}, QStringLiteral("Stitch"));
    QVERIFY(view->compositeRun());
    // Makes sure the worker is still busy when the view goes; otherwise the case would prove
    // nothing.
    QVERIFY(Background::workInFlight() > 0);
    view.reset();
    // The job notices the cancel at its next step and ends.
    QTRY_COMPARE_WITH_TIMEOUT(Background::workInFlight(), 0, 60000);
    QCOMPARE(jpegsIn(dir.path()), before);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included at
// its end.
QTEST_MAIN(TestPhotoViewComposite)
#include "tst_photoviewcomposite.moc"

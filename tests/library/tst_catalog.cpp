/*
 * Runs a real PhotoView against files on disk and compares the catalog bytes, model data and
 * cached thumbnails it leaves behind. The expected catalogs are spelled out by hand as a
 * big-endian count followed by two strings per entry, so a change of format fails here.
 * FakeDialogs answers from a DialogScript shared with the test, which also collects the warnings
 * to be checked. A restart is imitated by making another view with the same object name, which
 * leads it to the same catalog. The tests share one media folder and one data folder, so init()
 * has to empty both before each run.
 */
#include "LibraryFixture.h"
#include "Mp4Boxes.h"
#include "library/Photo.h"
#include "library/PhotoView.h"
#include "TestSupport.h"
#include "library/ThumbnailCache.h"

#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// The thumbnail of a 4:3 picture.
const QSize kThumbnail4x3(ThumbnailCache::thumbnailWidth, ThumbnailCache::thumbnailWidth * 3 / 4);

// Most significant byte first, the default order of QDataStream: be32(3) gives 00 00 00 03.
QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

// The stream's string form, spelled out independently of QDataStream.
QByteArray str(const QString& s)
{
    // A null string is a length of 0xffffffff with no characters after it, which keeps it distinct
    // from an empty string, whose length is 0.
    if (s.isNull())
        return be32(0xffffffffu);
    // The length counts bytes, not characters, and each UTF-16 unit takes two: "abc" becomes the
    // length 6 followed by 00 61 00 62 00 63.
    QByteArray b = be32(quint32(s.size() * 2));
    for (QChar c : s) {
        b.append(char(c.unicode() >> 8));
        b.append(char(c.unicode() & 0xff));
    }
    return b;
}

// One catalog entry: the path, then the caption. The caption is a null string here, so it adds
// just four 0xff bytes.
QByteArray record(const QString& path)
{
    return str(path) + str(QString());
}

// Keeps the list's order, so comparing the result checks the order of the entries as well as their
// paths.
QStringList entryPaths(PhotoView& view)
{
    QStringList paths;
    for (const Photo* p : view.photos())
        paths << p->get_fullpath();
    return paths;
}

// Callers compare the cacheKey() of this icon with that of the placeholder; copies of one QIcon
// share the key, so no pixels need comparing.
QIcon iconAt(PhotoView& view, int row)
{
    return view.model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
}

QStringList cachedPictures()
{
    return QDir(ThumbnailCache::dataFolder()).entryList({"*.jpg", "*.png", "*.bmp"}, QDir::Files);
}

} // namespace

// Qt Test runs the private slots as tests, apart from init() and those ending in _data, which
// supply the rows for the slot of the same name without the ending.
class TestCatalog : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void emptyViewSavesFourZeroBytes();
    void goneFilesStayOfflineUntilTheyComeBack();
    void recordingsThatEndedEarlyAreMarked();
    void everyChangeReachesTheCatalogUnasked();
    void unlistedCapturesAreListedAgain();
    void catalogThatIsNoFileIsSetAside();
    void entriesSurviveRestartInOrder();
    void damagedCatalogKeepsCompleteRecords_data();
    void damagedCatalogKeepsCompleteRecords();
    void failedWriteKeepsOldCatalogAndWarns();

    void thumbnailIsMadeSmallOnceAndThenReused();
    void thumbnailSource_data();
    void thumbnailSource();
    void sameNamedFilesKeepTheirOwnThumbnails();

private:
    std::unique_ptr<PhotoView> makeView(const QString& name = "PhotolistView");
    // Only builds the path; nothing is created, so it also serves for files that are meant to be
    // absent.
    QString media(const QString& name) const { return dir.filePath(name); }

    // One folder for the whole run. Its path stays the same between tests, which lets a _data
    // function work out paths that its test uses later.
    QTemporaryDir dir;
    // Views made within one test share this script, so their warnings add up in one list.
    std::shared_ptr<DialogScript> script;
};

// Called before each test and before each row of a data-driven one, so a row never sees the
// catalog, thumbnails or media of the row before it.
void TestCatalog::init()
{
    // Must come first: a failed QVERIFY leaves the function, so the recursive removal below is
    // never given the empty path of a temporary folder that could not be created.
    QVERIFY(dir.isValid());
    QDir(ThumbnailCache::dataFolder()).removeRecursively();
    QDir(dir.path()).removeRecursively();
    // removeRecursively() takes the folder itself along with its contents, so it has to be made
    // again.
    QDir().mkpath(dir.path());
    script = std::make_shared<DialogScript>();
}

// Does not load the catalog. Callers decide when to call loadData(), and that matters: until then,
// new entries reach the disk only through an explicit saveData().
std::unique_ptr<PhotoView> TestCatalog::makeView(const QString& name)
{
    auto view = std::make_unique<PhotoView>();
    // The catalog's file name comes from the object name, so this has to be set before the view
    // reads or writes anything.
    view->setObjectName(name);
    view->setDialogs(std::make_unique<FakeDialogs>(script));
    return view;
}

void TestCatalog::emptyViewSavesFourZeroBytes()
{
    auto view = makeView();
    view->loadData(); // no catalog yet: empty, and nothing said
    QCOMPARE(view->model()->rowCount(), 0);
    const QString catalog = view->catalogPath();
    QCOMPARE(catalog, ThumbnailCache::dataFolder() + "/PhotolistView.db");
    QVERIFY(view->saveData());
    // An empty list still writes its count, be32(0), rather than an empty file.
    QCOMPARE(readFile(catalog), QByteArray(4, '\0'));
    QVERIFY(script->warnings.isEmpty());
}

void TestCatalog::goneFilesStayOfflineUntilTheyComeBack()
{
    auto view = makeView("VideolistView");
    for (const QString name : {"a.mp4", "b.mp4", "c.mp4"}) {
        QVERIFY(writeFile(media(name), "not really a video"));
        view->new_file(media(name));
    }
    // Away, as on a drive that is not mounted: the entry is the user's only record of it.
    QVERIFY(QFile::rename(media("b.mp4"), media("b.away")));
    const QString catalog = view->catalogPath();
    QVERIFY(view->saveData());
    // The count is still 3 and b.mp4 keeps its place in the middle: saving does not check whether
    // a file exists before writing its path.
    QCOMPARE(readFile(catalog), be32(3) + record(media("a.mp4")) + record(media("b.mp4")) + record(media("c.mp4")));

    auto reloaded = makeView("VideolistView");
    reloaded->loadData();
    QCOMPARE(entryPaths(*reloaded), QStringList({media("a.mp4"), media("b.mp4"), media("c.mp4")}));
    // Being offline is worked out while loading, since the catalog holds nothing but path and
    // caption.
    QCOMPARE(reloaded->missingFiles(), QStringList({media("b.mp4")}));
    QVERIFY(!reloaded->isOffline(0) && reloaded->isOffline(1) && !reloaded->isOffline(2));
    const QModelIndex away = reloaded->model()->index(1, 0);
    QVERIFY(away.data(Qt::ToolTipRole).toString().contains(media("b.mp4")));
    QCOMPARE(iconAt(*reloaded, 1).cacheKey(), ThumbnailCache::placeholderIcon().cacheKey());
    // Saved again while it is away, it stays.
    QVERIFY(reloaded->saveData());
    QCOMPARE(readFile(catalog), be32(3) + record(media("a.mp4")) + record(media("b.mp4")) + record(media("c.mp4")));

    // Back without a restart.
    QVERIFY(QFile::rename(media("b.away"), media("b.mp4")));
    // The view has to notice the file by itself. The macro runs the event loop while it polls, and
    // the 20 seconds are only an upper limit.
    QTRY_VERIFY_WITH_TIMEOUT(!reloaded->isOffline(1), 20000);
    // An exact match, where the check above only asked for the path to be contained, so the
    // offline wording must be gone.
    QCOMPARE(reloaded->model()->index(1, 0).data(Qt::ToolTipRole).toString(), media("b.mp4"));
    QVERIFY(script->warnings.isEmpty());
}

void TestCatalog::recordingsThatEndedEarlyAreMarked()
{
    // A recording cut off by a crash lacks the fragment index a finished one ends with.
    const QByteArray cut = Mp4Boxes::ftyp() + Mp4Boxes::moov() + Mp4Boxes::fragment(5) + Mp4Boxes::fragment(7);
    // The two recordings differ only in this last box, so nothing else can account for one being
    // marked and the other not.
    const QByteArray finished = cut + Mp4Boxes::mfra();
    QVERIFY(writeFile(media("cut.mp4"), cut));
    QVERIFY(writeFile(media("finished.mp4"), finished));
    QVERIFY(writeFile(media("away.mp4"), cut));
    const QStringList names = {"cut.mp4", "finished.mp4", "away.mp4"};
    const QString cutTip =
        QStringLiteral("Incomplete recording: %1 ended early. It plays up to its last complete part.")
            .arg(QDir::toNativeSeparators(media("cut.mp4")));
    // The model's text for a row in a given role, used for both the label and the tooltip.
    auto shows = [](PhotoView& view, int row, Qt::ItemDataRole role) {
        return view.model()->index(row, 0).data(role).toString();
    };
    {
        auto view = makeView("VideolistView");
        // Loading first is what allows later changes to be written unasked; the catalog compared
        // after this block depends on it.
        view->loadData();
        for (const QString& name : names)
            view->new_file(media(name));
        QVERIFY(view->isIncomplete(0) && !view->isIncomplete(1) && view->isIncomplete(2));
        QCOMPARE(shows(*view, 0, Qt::DisplayRole), QStringLiteral("cut.mp4\n(incomplete)"));
        QCOMPARE(shows(*view, 0, Qt::ToolTipRole), cutTip);
        QCOMPARE(shows(*view, 1, Qt::DisplayRole), QStringLiteral("finished.mp4"));
        QCOMPARE(shows(*view, 1, Qt::ToolTipRole), media("finished.mp4"));
    }
    // Only the files' paths are kept: the mark is found again, not read back.
    const QString catalog = makeView("VideolistView")->catalogPath();
    // Nobody called saveData(): the view wrote its pending change when the block above destroyed
    // it.
    QCOMPARE(readFile(catalog),
             be32(3) + record(media("cut.mp4")) + record(media("finished.mp4")) + record(media("away.mp4")));

    // Moved away before the load, so row 2 starts offline and its contents cannot be examined.
    QVERIFY(QFile::rename(media("away.mp4"), media("away.gone")));
    auto reloaded = makeView("VideolistView");
    reloaded->loadData();
    QVERIFY(reloaded->isIncomplete(0) && !reloaded->isIncomplete(1));
    QCOMPARE(shows(*reloaded, 0, Qt::DisplayRole), QStringLiteral("cut.mp4\n(incomplete)"));
    QCOMPARE(shows(*reloaded, 0, Qt::ToolTipRole), cutTip);
    QCOMPARE(shows(*reloaded, 1, Qt::DisplayRole), QStringLiteral("finished.mp4"));
    // What cannot be found cannot be told complete: offline is all it says.
    QVERIFY(reloaded->isOffline(2) && !reloaded->isIncomplete(2));
    QCOMPARE(shows(*reloaded, 2, Qt::DisplayRole), QStringLiteral("away.mp4"));
    QVERIFY(shows(*reloaded, 2, Qt::ToolTipRole).startsWith(QStringLiteral("Offline: ")));
    QVERIFY(QFile::rename(media("away.gone"), media("away.mp4")));
    QTRY_VERIFY_WITH_TIMEOUT(!reloaded->isOffline(2), 20000);
    // Checked without further waiting, so the mark has to be in place by the time the entry stops
    // being offline.
    QVERIFY(reloaded->isIncomplete(2));
    QCOMPARE(shows(*reloaded, 2, Qt::DisplayRole), QStringLiteral("away.mp4\n(incomplete)"));

    // Listed again once the file is whole, it loses the mark.
    QVERIFY(writeFile(media("cut.mp4"), finished));
    // The path is listed already, so no row is added; the call makes the view examine the file
    // again, and the entry stays at row 0.
    reloaded->new_file(media("cut.mp4"));
    QVERIFY(!reloaded->isIncomplete(0));
    QCOMPARE(shows(*reloaded, 0, Qt::DisplayRole), QStringLiteral("cut.mp4"));
    QCOMPARE(shows(*reloaded, 0, Qt::ToolTipRole), media("cut.mp4"));

    // The photo list never looks inside its files.
    QVERIFY(writeFile(media("cut.mp4"), cut));
    // The default name makes this the photo list. It gets the same cut bytes that were marked in
    // the video list.
    auto photos = makeView();
    photos->new_file(media("cut.mp4"));
    QVERIFY(!photos->isIncomplete(0));
    QCOMPARE(shows(*photos, 0, Qt::DisplayRole), QStringLiteral("cut.mp4"));
    QVERIFY(script->warnings.isEmpty());
}

void TestCatalog::everyChangeReachesTheCatalogUnasked()
{
    for (const QString name : {"a.jpg", "b.jpg", "c.jpg"})
        QVERIFY(writePicture(media(name), Qt::darkGreen));
    auto view = makeView();
    view->new_file(media("a.jpg")); // before the catalog is read: nothing is written yet
    QVERIFY(!QFileInfo::exists(view->catalogPath()));
    view.reset();

    view = makeView();
    view->loadData();
    const QString catalog = view->catalogPath();
    // A burst is written as one, without anyone calling saveData().
    view->new_file(media("a.jpg"));
    view->new_file(media("b.jpg"));
    view->new_file(media("c.jpg"));
    // Polls until the whole file matches, because the write comes some time after the last
    // new_file() rather than within it.
    QTRY_COMPARE_WITH_TIMEOUT(
        readFile(catalog), be32(3) + record(media("a.jpg")) + record(media("b.jpg")) + record(media("c.jpg")), 20000);
    script->answer = QMessageBox::Yes;
    // Row 1 is b.jpg, so a and c must close up in their old order and the count must drop to 2.
    view->selectionModel()->select(view->model()->index(1, 0), QItemSelectionModel::Select);
    view->remove_selected_items();
    QTRY_COMPARE_WITH_TIMEOUT(readFile(catalog), be32(2) + record(media("a.jpg")) + record(media("c.jpg")), 20000);

    // A file listed already is not listed twice.
    view->new_file(media("a.jpg"));
    QCOMPARE(view->photos().size(), 2);
    // A view that goes with a write still due writes it first.
    QVERIFY(writePicture(media("d.jpg"), Qt::darkGreen));
    view->new_file(media("d.jpg"));
    // No event loop runs between the new entry and this line, so a delayed write has had no chance
    // to happen; the destructor has to do it.
    view.reset();
    QCOMPARE(readFile(catalog), be32(3) + record(media("a.jpg")) + record(media("c.jpg")) + record(media("d.jpg")));
}

void TestCatalog::unlistedCapturesAreListedAgain()
{
    const QString folder = media("captures");
    // Listed already, taken but never listed (out of time order on purpose), composites,
    // the user's own file, a recording's snapshot and an empty file the program never finished.
    QVERIFY(writePicture(folder + "/260101120000000.jpg", Qt::red));
    QVERIFY(writePicture(folder + "/260101120500000.jpg", Qt::green));
    QVERIFY(writePicture(folder + "/260101120100000.jpg", Qt::blue));
    QVERIFY(writePicture(folder + "/260101120100000_stack.jpg", Qt::gray));
    QVERIFY(writePicture(folder + "/260101120100000_stitch (2).jpg", Qt::gray));
    QVERIFY(writePicture(folder + "/holiday.jpg", Qt::yellow));
    QVERIFY(writePicture(folder + "/2601011201000001.jpg", Qt::yellow));
    QVERIFY(writePicture(folder + "/260101120200000.jpg", Qt::cyan));
    QVERIFY(writeFile(folder + "/260101120200000.mp4", "a recording"));
    QVERIFY(writeFile(folder + "/260101120300000.jpg", QByteArray()));
    QVERIFY(writeFile(folder + "/260101120400000.mp4", QByteArray()));
    {
        // Puts one capture in the catalog. Destroying the loaded view at the end of the block
        // writes it, and the next view reads it back.
        auto view = makeView();
        view->loadData();
        view->new_file(folder + "/260101120000000.jpg");
    }

    auto photos = makeView();
    photos->loadData();
    // The four are 1201, its _stack and _stitch (2) composites, and 1205. Left out are the one
    // already listed, holiday.jpg, the name with 16 digits instead of 15, the still that shares
    // its name with an .mp4, and the empty file.
    QCOMPARE(photos->recoverUnlisted(folder + "/"), 4);
    // Recovered entries follow the listed one in name order, which for these digits is time order:
    // 1205 comes last although it was written to disk before 1201.
    QCOMPARE(entryPaths(*photos),
             QStringList({folder + "/260101120000000.jpg", folder + "/260101120100000.jpg",
                          folder + "/260101120100000_stack.jpg", folder + "/260101120100000_stitch (2).jpg",
                          folder + "/260101120500000.jpg"}));
    // The first call passed a trailing slash and this one does not. Both must lead to the same
    // paths, or the entries would be listed a second time.
    QCOMPARE(photos->recoverUnlisted(folder), 0); // listed now, and written
    // One entry from before plus four recovered gives the count of 5.
    QTRY_VERIFY_WITH_TIMEOUT(readFile(photos->catalogPath()).startsWith(be32(5)), 20000);

    auto videos = makeView("VideolistView");
    videos->loadData();
    // Only 1202 qualifies, because the .mp4 of 1204 is empty.
    QCOMPARE(videos->recoverUnlisted(folder), 1);
    QCOMPARE(entryPaths(*videos), QStringList({folder + "/260101120200000.mp4"}));
    // A folder that does not exist yields 0 and, as the next check shows, is not created by
    // looking for it.
    QCOMPARE(makeView()->recoverUnlisted(media("not there")), 0);
    QVERIFY(!QFileInfo::exists(media("not there")));
}

void TestCatalog::catalogThatIsNoFileIsSetAside()
{
    auto view = makeView();
    const QString catalog = view->catalogPath();
    // init() removed the data folder, and the FIFO needs an existing folder to be made in.
    QDir().mkpath(QFileInfo(catalog).absolutePath());
    QVERIFY(TestSupport::makeFifo(catalog));
    // Opening a FIFO for reading normally blocks until a writer appears, so a plain open of the
    // catalog would hang the program at start.
    QVERIFY(TestSupport::returnsWithoutWaitingOn({catalog}, [&] { view->loadData(); }));
    // The FIFO itself now has the other name: it was moved, not copied, which frees the catalog's
    // path for a regular file.
    QVERIFY(TestSupport::isFifo(catalog + ".damaged"));
    QCOMPARE(script->warnings.size(), 1);
    QVERIFY(script->warnings.first().contains(catalog + ".damaged"));
    QVERIFY(writePicture(media("a.jpg"), Qt::red));
    view->new_file(media("a.jpg"));
    QTRY_COMPARE_WITH_TIMEOUT(readFile(catalog), be32(1) + record(media("a.jpg")), 20000);
    QVERIFY(QFileInfo(catalog).isFile());
}

void TestCatalog::entriesSurviveRestartInOrder()
{
    // Not in alphabetical order and of mixed types, so sorting by name or by suffix anywhere on
    // the way would show.
    const QStringList names = {"z.jpg", "a.png", "m.bmp", "b.jpg"};
    {
        auto view = makeView();
        for (const QString& name : names) {
            QVERIFY(writePicture(media(name), Qt::darkCyan));
            view->new_file(media(name));
        }
        // Needed here because this view never loaded a catalog and so does not save by itself.
        QVERIFY(view->saveData());
    }
    // The first run's thumbnails must not be the only thing that brings the icons back.
    auto view = makeView();
    view->loadData();
    QCOMPARE(view->model()->rowCount(), names.size());
    for (int row = 0; row < names.size(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        QCOMPARE(view->photos().at(row)->get_fullpath(), media(names[row]));
        // The null caption must come back null, not as an empty string.
        QVERIFY(view->photos().at(row)->get_caption().isNull());
        QCOMPARE(index.data(Qt::DisplayRole).toString(), names[row]);
        QCOMPARE(index.data(Qt::ToolTipRole).toString(), media(names[row]));
        QVERIFY(!(view->model()->flags(index) & Qt::ItemIsEditable));
        QVERIFY(!iconAt(*view, row).isNull());
    }
    QVERIFY(script->warnings.isEmpty());
}

// Qt calls this before init() runs for the rows, and init() clears the media folder. So only paths
// and bytes are worked out here, and the test itself writes the pictures.
void TestCatalog::damagedCatalogKeepsCompleteRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("damaged"); // kept aside and reported

    QVERIFY(dir.isValid());
    const QString a = dir.filePath("keep/a.jpg");
    const QString b = dir.filePath("keep/b.jpg");
    const QByteArray recA = record(a), recB = record(b);
    // Announces two records but holds one; each row decides what follows it.
    const QByteArray head = be32(2) + recA;

    QTest::newRow("empty-file") << QByteArray() << QStringList() << false;
    // The explicit size is needed, since a plain literal would end at its first zero byte.
    QTest::newRow("cut-in-count") << QByteArray("\0\0", 2) << QStringList() << true;
    // The count is not binding: the file ends exactly after a complete record, so both entries are
    // kept and nothing is reported.
    QTest::newRow("count-larger-than-records") << be32(1000) + recA + recB << QStringList({a, b}) << false;
    QTest::newRow("cut-in-length") << head + recB + QByteArray("\0\0", 2) << QStringList({a, b}) << true;
    // The path claims 100 bytes and only 10 follow, so the entry has no usable path and is
    // dropped.
    QTest::newRow("cut-in-path") << head + be32(100) + QByteArray(10, 'x') << QStringList({a}) << true;
    // The path of b is complete and only its caption is cut, so the entry is kept with a null
    // caption, yet the file counts as damaged.
    QTest::newRow("cut-in-caption") << head + str(b) + be32(20) + QByteArray(4, 'x') << QStringList({a, b}) << true;
    // The length is even, so it could be UTF-16, but only 64 bytes follow it.
    QTest::newRow("gigabyte-length") << head + be32(0x7ffffffe) + QByteArray(64, 'x') << QStringList({a}) << true;
    // Three bytes cannot be whole UTF-16 units. Reading stops there, and the intact record behind
    // it is not recovered.
    QTest::newRow("odd-length") << head + be32(3) + QByteArray("abc") + recB << QStringList({a}) << true;
    // An entry with an empty path is skipped without being called damage. The count of 2 is used
    // up by a and the empty entry, yet b is still read, so reading goes on to the end of the file.
    QTest::newRow("zero-lengths-then-good") << head + be32(0) + be32(0) + recB << QStringList({a, b}) << false;

    QByteArray garbage(4096, '\0');
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator noise(42);
    for (char& c : garbage)
        c = char(noise.bounded(256));
    QTest::newRow("garbage") << garbage << QStringList() << true;
    QTest::newRow("garbage-after-records") << head + recB + garbage << QStringList({a, b}) << true;
}

void TestCatalog::damagedCatalogKeepsCompleteRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QVERIFY(writePicture(dir.filePath("keep/a.jpg"), Qt::red));
    QVERIFY(writePicture(dir.filePath("keep/b.jpg"), Qt::blue));

    auto view = makeView();
    QVERIFY(writeFile(view->catalogPath(), bytes));
    view->loadData();
    QCOMPARE(entryPaths(*view), expected);
    for (const Photo* photo : view->photos())
        QVERIFY(photo->get_caption().isNull());

    // The next save writes only what was read: the damaged file is kept beside it, once per load.
    QFETCH(bool, damaged);
    const QString kept = view->catalogPath() + ".damaged";
    // A leftover copy where no damage is expected fails just as a missing one does.
    QCOMPARE(QFileInfo::exists(kept), damaged);
    QCOMPARE(script->warnings.size(), damaged ? 1 : 0);
    if (!damaged)
        return;
    QCOMPARE(readFile(kept), bytes);
    QVERIFY(script->warnings.first().contains(kept));
    // Nothing has been saved in between, so the damaged bytes are still at the catalog's own path
    // and a second load meets them again. It must add a second copy under another name and leave
    // the first alone.
    auto again = makeView();
    again->loadData();
    const QStringList copies = QDir(ThumbnailCache::dataFolder()).entryList({"PhotolistView.db.damaged*"}, QDir::Files);
    QCOMPARE(copies.size(), 2);
    for (const QString& copy : copies)
        QCOMPARE(readFile(ThumbnailCache::dataFolder() + "/" + copy), bytes);
}

void TestCatalog::failedWriteKeepsOldCatalogAndWarns()
{
    auto view = makeView();
    QVERIFY(writePicture(media("old.jpg"), Qt::green));
    view->new_file(media("old.jpg"));
    QVERIFY(view->saveData());
    const QByteArray old = readFile(view->catalogPath());
    QCOMPARE(old, be32(1) + record(media("old.jpg")));

    // Each path has at least 45 characters, so each record takes 98 bytes or more and the new
    // catalog comes to well over 3900 bytes, far past the limit set below.
    for (int i = 0; i < 40; ++i) {
        const QString path = media(QString("a-rather-long-file-name-for-the-catalog-%1.jpg").arg(i));
        QVERIFY(writeFile(path, "x"));
        view->new_file(path);
    }
    // A full disk, as far as this process can tell: writes past 256 bytes fail.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered, so the process may raise it again afterwards. With SIGXFSZ
    // ignored, a write past the limit fails with EFBIG instead of ending the process.
    small.rlim_cur = 256;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the limit is restored. A failing QVERIFY here
    // would return at once and leave the later tests unable to write more than 256 bytes to a
    // file.
    const bool written = view->saveData();
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);

    QVERIFY(!written);
    // The old catalog must be intact byte for byte, so it may be replaced only once the new one is
    // completely written.
    QCOMPARE(readFile(view->catalogPath()), old);
    QCOMPARE(script->warnings.size(), 1);
    QVERIFY2(script->warnings[0].startsWith("Cannot write file " + view->catalogPath() + ": "),
             qPrintable(script->warnings[0]));
    QCOMPARE(script->warnings[0], "Cannot write file " + view->catalogPath() + ": " + qt_error_string(EFBIG) + ".");
    // No temporary leftovers beside the catalog.
    QCOMPARE(QDir(ThumbnailCache::dataFolder()).entryList({"PhotolistView*"}, QDir::Files | QDir::Hidden),
             QStringList({"PhotolistView.db"}));
}

void TestCatalog::thumbnailIsMadeSmallOnceAndThenReused()
{
    const QString source = media("big.jpg");
    // 1632 by 1224 is 4:3, so the thumbnail must come out at exactly kThumbnail4x3.
    QVERIFY(writePicture(source, Qt::red, QSize(1632, 1224)));
    {
        auto view = makeView();
        view->new_file(source);
        QVERIFY(view->saveData());
    }
    const QString cache = ThumbnailCache::cacheNameFor(source);
    QCOMPARE(cachedPictures(), QStringList({QFileInfo(cache).fileName()}));
    QVERIFY(cache.endsWith(".jpg"));
    const QImage thumbnail(cache);
    QCOMPARE(thumbnail.size(), kThumbnail4x3);
    // JPEG does not keep colours exactly, hence a comparison with some tolerance.
    QVERIFY(sameColour(thumbnail.pixelColor(thumbnail.rect().center()), Qt::red));
    // Kept to show at the end that the cached file was not written again, even with a similar
    // picture.
    const QByteArray cached = readFile(cache);

    // The source can no longer be decoded: the restart shows the cached thumbnail anyway,
    // and adding the same file again keeps it as it is.
    QVERIFY(writeFile(source, "garbage now"));
    auto view = makeView();
    view->loadData();
    QCOMPARE(view->model()->rowCount(), 1);
    const QImage shown = iconAt(*view, 0).pixmap(view->iconSize()).toImage();
    QCOMPARE(shown.size(), kThumbnail4x3);
    QVERIFY(sameColour(shown.pixelColor(shown.rect().center()), Qt::red));
    // Another colour and another shape, so a thumbnail made afresh from it could not match the
    // cached bytes.
    QVERIFY(writePicture(source, Qt::blue, QSize(300, 100)));
    view->new_file(source);
    QCOMPARE(readFile(cache), cached);
}

void TestCatalog::thumbnailSource_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("picture"); // written as a picture; empty: none
    QTest::addColumn<QString>("garbage"); // written as undecodable bytes; empty: none
    QTest::addColumn<bool>("cached");

    // An entry that is itself a picture is its own source.
    QTest::newRow("picture") << "p.png"
                             << "p.png"
                             << "" << true;
    // The video's bytes cannot be decoded, so the thumbnail can only come from the still of the
    // same base name beside it.
    QTest::newRow("video-with-still") << "v.mp4"
                                      << "v.jpg"
                                      << "v.mp4" << true;
    QTest::newRow("video-without-still") << "v.mp4"
                                         << ""
                                         << "v.mp4" << false;
    // Only the still is written, and it is undecodable. The path v.mp4 is listed all the same,
    // with the placeholder.
    QTest::newRow("video-with-damaged-still") << "v.mp4"
                                              << ""
                                              << "v.jpg" << false;
    QTest::newRow("undecodable-picture") << "bad.jpg"
                                         << ""
                                         << "bad.jpg" << false;
}

void TestCatalog::thumbnailSource()
{
    QFETCH(QString, entry);
    QFETCH(QString, picture);
    QFETCH(QString, garbage);
    QFETCH(bool, cached);
    if (!picture.isEmpty())
        QVERIFY(writePicture(media(picture), Qt::yellow, QSize(288, 216)));
    if (!garbage.isEmpty())
        QVERIFY(writeFile(media(garbage), QByteArray(500, 'g')));
    if (!entry.endsWith(".mp4") && !QFile::exists(media(entry)))
        QVERIFY(writeFile(media(entry), "x"));

    auto view = makeView();
    view->new_file(media(entry));
    QCOMPARE(view->model()->rowCount(), 1);
    QCOMPARE(view->model()->index(0, 0).data().toString(), entry);
    // Without a thumbnail the entry shows the placeholder, at the thumbnail's size.
    QVERIFY(!iconAt(*view, 0).isNull());
    // Checks both directions: the placeholder must appear when nothing was cached and must not
    // appear when something was.
    QCOMPARE(iconAt(*view, 0).cacheKey() == ThumbnailCache::placeholderIcon().cacheKey(), !cached);
    if (cached) {
        const QString cache = ThumbnailCache::cacheNameFor(media(entry));
        // The cached file takes the suffix of the picture it was made from, not of the entry:
        // v.mp4 with the still v.jpg gives a .jpg.
        QCOMPARE(QFileInfo(cache).suffix(), QFileInfo(picture).suffix());
        QCOMPARE(cachedPictures(), QStringList({QFileInfo(cache).fileName()}));
        QCOMPARE(QImage(cache).size(), kThumbnail4x3);
    } else {
        // A failed attempt must not leave a thumbnail file behind.
        QVERIFY(cachedPictures().isEmpty());
    }
}

void TestCatalog::sameNamedFilesKeepTheirOwnThumbnails()
{
    // Same file name in different folders, so a cache name built from the file name alone would
    // make them collide.
    const QString first = media("one/a.jpg"), second = media("two/a.jpg");
    QVERIFY(writePicture(first, Qt::red));
    QVERIFY(writePicture(second, Qt::blue));
    auto view = makeView();
    view->new_file(first);
    view->new_file(second);
    const QString cacheFirst = ThumbnailCache::cacheNameFor(first);
    const QString cacheSecond = ThumbnailCache::cacheNameFor(second);
    QVERIFY(cacheFirst != cacheSecond);
    QVERIFY(sameColour(QImage(cacheFirst).pixelColor(10, 10), Qt::red));
    QVERIFY(sameColour(QImage(cacheSecond).pixelColor(10, 10), Qt::blue));

    // Deleting the first entry takes its file and thumbnail, and nothing of the other's.
    view->resize(400, 400);
    // The entry's position is used below, so the view has to be shown and laid out first.
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    view->setCurrentIndex(view->model()->index(0, 0));
    // Must equal the action's text exactly. FakeDialogs then returns that action as the one
    // picked, and the script's default answer to a question is Yes.
    script->menuChoice = "Delete";
    // The menu acts on a position, so the centre of row 0 stands for a right click on the first
    // entry.
    view->ShowContextMenu(view->visualRect(view->model()->index(0, 0)).center());
    QCOMPARE(entryPaths(*view), QStringList({second}));
    QVERIFY(!QFile::exists(first));
    QVERIFY(!QFile::exists(cacheFirst));
    QVERIFY(QFile::exists(second));
    QVERIFY(QFile::exists(cacheSecond));
}

// The generated .moc file is included after this because a class with Q_OBJECT is defined in a
// source file rather than a header.
QTEST_MAIN(TestCatalog)
#include "tst_catalog.moc"

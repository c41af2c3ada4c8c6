/*
 * Drives PhotoView as a user would, by keys, mouse and context menu, and checks the entries, the
 * files on disk, the trash, the clipboard and the dialogs that result. Most tests build their view
 * with makeView over real files in a temporary folder, set the answers in the shared DialogScript,
 * trigger a command, and then read from the script what was asked or warned. The answers must be
 * set before the command, since it runs to its end inside the call. init() gives each run an empty
 * folder, cache and trash, and cleanup() drops the static photo opener. Two tests use the real
 * PhotoViewDialogs instead and answer their boxes through NextDialog.
 */
#include "LibraryFixture.h"
#include "library/Photo.h"
#include "library/PhotoView.h"
#include "player/Player.h"
#include "TestSupport.h"
#include "library/ThumbnailCache.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QImageReader>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// MP4 files open with their "ftyp" box: a size, then the type.
QByteArray mp4Bytes(const QByteArray& body)
{
    // The length 12 has to be given because the literal starts with zero bytes, where a plain C
    // string would end. The literal is split after \x18 because the "f" of "ftyp" is a hex digit
    // and would otherwise be read as part of the escape.
    return QByteArray("\0\0\0\x18"
                      "ftypisom",
                      12)
           + body;
}

// Answers the next modal dialog of type `Dialog` once it is up, from the event loop it runs in.
template <typename Dialog> class NextDialog
{
public:
    // Create this before the call that opens the dialog. That call blocks in its own event loop,
    // and the timer started here keeps firing inside it. The timer's lambda holds `this`, so the
    // object must stay in place until the dialog has closed; destroying it ends the polling.
    explicit NextDialog(std::function<void(Dialog*)> answer)
    {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, &poll, [this, answer] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            // No modal dialog yet, or one of another type: try again at the next tick. There is no
            // time limit.
            if (!dialog)
                return;
            // Stopped before answering, because the answer may run events itself and a further
            // tick would then answer a second time.
            poll.stop();
            seen = true;
            answer(dialog);
        });
        poll.start();
    }
    // Stays false if no dialog of the type came up, so a test can tell a correct result from a
    // dialog that was never shown.
    bool seen = false;

private:
    QTimer poll;
};

// Returns the shown names in row order. When the model and the photo list differ, it returns one
// descriptive sentence instead; that equals no expected list, so the caller's QCOMPARE fails and
// prints the reason.
QStringList entryNames(PhotoView& view)
{
    QStringList names;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        const QString shown = view.model()->index(row, 0).data().toString();
        // Model and list describe the same entries, row by row.
        if (QFileInfo(view.photos().value(row)->get_fullpath()).fileName() != shown)
            return {"model and list disagree at row " + QString::number(row)};
        names << shown;
    }
    if (view.photos().size() != names.size())
        return {"model and list differ in length"};
    return names;
}

} // namespace

class TestPhotoView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void removeAsksAndMovesFilesToTheTrash_data();
    void removeAsksAndMovesFilesToTheTrash();
    void contextMenuEntries_data();
    void contextMenuEntries();
    void commandsAtEmptySpace();
    void deleteAllAsksThenTrashesVideosWithSnapshots();
    void deleteMovesOneFileToTheTrash();
    void withoutTrashDeleteAsksAndNamesWhatFailed();
    void unreadableEntriesKeepTheLayoutAndSaySo();
    void captionsFitWhateverTheShape();
    void saveAllCopiesIntoTheChosenFolder();
    void saveAllAsksAboutFilesInTheWay_data();
    void saveAllAsksAboutFilesInTheWay();
    void saveAllCopiesOnlyPicturesAndVideos();
    void saveAllNamesWhatFailed_data();
    void saveAllNamesWhatFailed();
    void saveAs_data();
    void saveAs();
    void existingFileBoxAnswers_data();
    void existingFileBoxAnswers();
    void saveDialogLeavesTheQuestionToTheView();
    void copyPutsThePictureOnTheClipboard();
    void hoverSignalsFollowThePointer();
    void openingEntries();

private:
    std::unique_ptr<PhotoView> makeView(const QStringList& names, const QString& viewName = "PhotolistView");
    // visualRect gives viewport coordinates, the same ones that indexAt and the mouse events sent
    // to the viewport use.
    QPoint centreOf(PhotoView& view, int row) { return view.visualRect(view.model()->index(row, 0)).center(); }
    QString media(const QString& name) const { return dir.filePath(name); }
    // The desktop trash the files go to (the test's own, under its data folder).
    static QString trashFolder()
    {
        // Follows the freedesktop trash layout: the moved files lie in "files" and the records
        // about them in "info".
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    }

    QTemporaryDir dir;
    // Shared between the test and the FakeDialogs object that the view owns, so the test can
    // change answers and read the records while the view is in use.
    std::shared_ptr<DialogScript> script;
};

void TestPhotoView::initTestCase()
{
    // init() clears the thumbnail cache and the tests use the trash: never the user's own.
    TestSupport::useProgramIdentity();
}

// Qt Test calls this before each test function and before each data row. The rows reuse names such
// as a.jpg, so a file left in the trash by an earlier row could make a later check pass by
// mistake.
void TestPhotoView::init()
{
    QVERIFY(dir.isValid());
    // This removes the folder itself as well, so it has to be created again before a test writes
    // into it.
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    QDir(ThumbnailCache::dataFolder()).removeRecursively();
    QDir(trashFolder()).removeRecursively();
    script = std::make_shared<DialogScript>();
}

void TestPhotoView::cleanup()
{
    // The opener is static and outlives the views, while the lambdas the tests install refer to
    // their local variables. It is cleared here and not at the end of each test because a failed
    // check returns early.
    PhotoView::setPhotoOpener(nullptr);
}

// Writes a file for each name, adds it to a new view and shows the view. It returns null if the
// window is not exposed in time, so callers check the result first. The object name is set before
// any entry is added, since it selects the photo or the video behaviour and the catalog that is
// used.
std::unique_ptr<PhotoView> TestPhotoView::makeView(const QStringList& names, const QString& viewName)
{
    auto view = std::make_unique<PhotoView>();
    view->setObjectName(viewName);
    view->setDialogs(std::make_unique<FakeDialogs>(script));
    int hue = 0;
    for (const QString& name : names) {
        // A video gets a snapshot beside it with the same base name: for "a.mp4" the last three
        // characters are replaced, giving "a.jpg". The view is told about the video only.
        if (name.endsWith(".mp4")) {
            writeFile(media(name), mp4Bytes("video bytes of " + name.toUtf8()));
            writePicture(media(name.left(name.size() - 3) + "jpg"), QColor::fromHsv(hue, 200, 200));
        } else {
            writePicture(media(name), QColor::fromHsv(hue, 200, 200));
        }
        // Each picture gets its own hue, so its colour and bytes tell which file it came from.
        // Hues end at 359, so nine names fit (0 to 320); a tenth would ask for 360.
        hue += 40;
        view->new_file(media(name));
    }
    view->resize(700, 500);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    return view;
}

void TestPhotoView::removeAsksAndMovesFilesToTheTrash_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("remaining");

    const QStringList six = {"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg", "6.jpg"};
    // Guards the order of removal. Taking out row 1 first moves 6.jpg into row 4, so removing the
    // rows by number in ascending order would lose 6.jpg and keep 5.jpg.
    QTest::newRow("second-and-fifth-by-delete") << QList<int>{1, 4} << int(Qt::Key_Delete) << int(QMessageBox::Yes)
                                                << QStringList({"1.jpg", "3.jpg", "4.jpg", "6.jpg"});
    QTest::newRow("all-by-backspace") << QList<int>{0, 1, 2, 3, 4, 5} << int(Qt::Key_Backspace) << int(QMessageBox::Yes)
                                      << QStringList();
    QTest::newRow("answer-no") << QList<int>{0, 2} << int(Qt::Key_Delete) << int(QMessageBox::No) << six;
    QTest::newRow("nothing-selected") << QList<int>{} << int(Qt::Key_Delete) << int(QMessageBox::Yes) << six;
}

void TestPhotoView::removeAsksAndMovesFilesToTheTrash()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, key);
    QFETCH(int, answer);
    QFETCH(QStringList, remaining);
    const QStringList six = {"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg", "6.jpg"};
    auto view = makeView(six);
    QVERIFY(view);
    // The selection is built from the row's list alone; a row that expects nothing selected must
    // start from nothing.
    view->clearSelection();
    for (int row : selected)
        view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select);
    QCOMPARE(view->is_selection(), !selected.isEmpty());
    script->answer = QMessageBox::StandardButton(answer);
    QSignalSpy pressed(view.get(), &PhotoView::photoViewDeletePressed);

    QTest::keyClick(view.get(), Qt::Key(key));

    // The signal comes with every press of the key, even when nothing is selected or the user then
    // says no.
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(script->questions, selected.isEmpty() ? 0 : 1);
    if (!selected.isEmpty()) {
        QCOMPARE(script->questionTexts,
                 QStringList{"Remove Pictures|Do you really want to remove the selected photos?"});
        // Yes is the default here, unlike for "Delete All", whose default is No.
        QCOMPARE(script->questionDefaults, QList<QMessageBox::StandardButton>{QMessageBox::Yes});
    }
    QCOMPARE(entryNames(*view), remaining);
    // A file left behind would be listed again at the next start: the removed ones are in
    // the trash, where the user can still restore them.
    for (const QString& name : six) {
        QCOMPARE(QFile::exists(media(name)), remaining.contains(name));
        QCOMPARE(QFile::exists(trashFolder() + "/files/" + name), !remaining.contains(name));
    }

    // Rows moved up: the entry now in row 2 opens the file that was in row 3.
    QStringList opened;
    PhotoView::setPhotoOpener([&](PhotoView*, QList<Photo*>& list, int index, QMap<QString, PreviewWindow*>&) {
        opened << list.at(index)->get_fullpath();
    });
    // With all entries removed there is no row left to open.
    if (remaining.size() > 1) {
        view->OpenItem(view->model()->index(1, 0));
        QCOMPARE(opened, QStringList({media(remaining[1])}));
    }

    // The removal reaches the catalog when the library is saved.
    QVERIFY(view->saveData());
    // The first view is destroyed before the second one loads, so the comparison rests only on
    // what was saved. The second view needs the same object name to find the same catalog.
    view.reset();
    PhotoView reloaded;
    reloaded.setObjectName("PhotolistView");
    reloaded.loadData();
    QCOMPARE(entryNames(reloaded), remaining);
}

void TestPhotoView::contextMenuEntries_data()
{
    QTest::addColumn<QString>("viewName");
    QTest::addColumn<QStringList>("entries");
    // Separators read as empty texts.
    QTest::newRow("photos") << "PhotolistView"
                            << QStringList({"Open", "Save as", "Save All", "Copy", "", "Focus Stack", "Stitch",
                                            "Stitch Without Cropping", "", "Delete", "", "Delete All"});
    // Compared with the photo menu, "Copy" is missing, and so is the stacking and stitching group
    // together with its separator: 7 entries instead of 12.
    QTest::newRow("videos") << "VideolistView"
                            << QStringList({"Open", "Save as", "Save All", "", "Delete", "", "Delete All"});
}

void TestPhotoView::contextMenuEntries()
{
    QFETCH(QString, viewName);
    QFETCH(QStringList, entries);
    auto view = makeView({viewName == "VideolistView" ? "a.mp4" : "a.jpg"}, viewName);
    QVERIFY(view);

    // The point lies on an item, but the menu depends on the current entry and not on the point,
    // so nothing may be shown.
    view->setCurrentIndex(QModelIndex());
    view->ShowContextMenu(centreOf(*view, 0));
    QVERIFY2(script->menuEntries.isEmpty(), "no menu without a current entry");

    view->setCurrentIndex(view->model()->index(0, 0));
    // Emitting the signal, rather than calling ShowContextMenu, also checks that the view has
    // connected the two.
    emit view->customContextMenuRequested(centreOf(*view, 0));
    QCOMPARE(script->menuEntries, entries);
}

void TestPhotoView::commandsAtEmptySpace()
{
    auto view = makeView({"a.jpg", "b.jpg"});
    QVERIFY(view);
    // QFAIL returns from the lambda only, but it still marks the test as failed.
    PhotoView::setPhotoOpener([&](PhotoView*, QList<Photo*>&, int, QMap<QString, PreviewWindow*>&) {
        QFAIL("nothing to open at empty space");
    });
    // A current entry is needed for the menu to open at all. The commands must still act on the
    // entry under the click, which does not exist here, and not fall back to this one.
    view->setCurrentIndex(view->model()->index(0, 0));
    const QPoint empty(650, 450);
    // Where the items end depends on the layout, so the test first makes sure that the point
    // really is empty.
    QVERIFY(!view->indexAt(empty).isValid());
    // A known text on the clipboard shows whether "Copy" replaced the contents, which an empty
    // clipboard could not.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    for (const QString command : {"Open", "Save as", "Copy", "Delete"}) {
        script->menuChoice = command;
        view->ShowContextMenu(empty);
    }
    QCOMPARE(entryNames(*view), QStringList({"a.jpg", "b.jpg"}));
    QVERIFY(QFile::exists(media("a.jpg")));
    // The filter is recorded when the save dialog is asked for, so an empty one means that "Save
    // as" never got that far.
    QVERIFY(script->saveFilter.isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
}

void TestPhotoView::deleteAllAsksThenTrashesVideosWithSnapshots()
{
    auto view = makeView({"a.mp4", "b.mp4", "c.mp4"}, "VideolistView");
    QVERIFY(view);
    // Cache names are derived from the photo paths, so they are collected while the view still
    // holds the photos.
    QStringList thumbnails;
    for (const Photo* photo : view->photos()) {
        thumbnails << ThumbnailCache::cacheNameFor(photo->get_fullpath());
        QVERIFY(QFile::exists(thumbnails.last()));
    }
    // Only there to let the menu open: "Delete All" must take all three entries, whichever one is
    // current.
    view->setCurrentIndex(view->model()->index(1, 0));
    script->menuChoice = "Delete All";
    script->answer = QMessageBox::No;
    view->ShowContextMenu(QPoint(650, 450)); // empty space: the whole list is meant
    QCOMPARE(script->questions, 1);
    // The question has to give the number of files affected, here 3.
    QVERIFY2(script->questionTexts.first().contains("3"), qPrintable(script->questionTexts.first()));
    QCOMPARE(script->questionDefaults.first(), QMessageBox::No);
    QCOMPARE(entryNames(*view), QStringList({"a.mp4", "b.mp4", "c.mp4"}));

    script->answer = QMessageBox::Yes;
    view->ShowContextMenu(QPoint(650, 450));
    QCOMPARE(entryNames(*view), QStringList());
    // In the desktop trash, where the user can restore them; snapshots go with their videos.
    for (const QString name : {"a.mp4", "a.jpg", "b.mp4", "b.jpg", "c.mp4", "c.jpg"}) {
        QVERIFY2(!QFile::exists(media(name)), qPrintable(name));
        QVERIFY2(QFile::exists(trashFolder() + "/files/" + name), qPrintable(name));
    }
    // Thumbnails are removed outright and do not go to the trash.
    for (const QString& thumbnail : thumbnails)
        QVERIFY(!QFile::exists(thumbnail));
    QVERIFY(script->warnings.isEmpty());
}

void TestPhotoView::deleteMovesOneFileToTheTrash()
{
    auto view = makeView({"a.jpg", "b.jpg"});
    QVERIFY(view);
    // The current entry is a.jpg but the click below lands on b.jpg, so this shows that "Delete"
    // follows the click.
    view->setCurrentIndex(view->model()->index(0, 0));
    script->menuChoice = "Delete";
    view->ShowContextMenu(centreOf(*view, 1));
    QCOMPARE(entryNames(*view), QStringList({"a.jpg"}));
    QVERIFY(!QFile::exists(media("b.jpg")));
    QVERIFY(QFile::exists(trashFolder() + "/files/b.jpg"));
    // No question is asked, because a file in the trash can be restored. The next test covers the
    // case where it cannot.
    QCOMPARE(script->questions, 0);
}

void TestPhotoView::withoutTrashDeleteAsksAndNamesWhatFailed()
{
    // A plain file where the trash keeps its files: nothing can be moved there.
    QDir(trashFolder()).removeRecursively();
    QVERIFY(writeFile(trashFolder() + "/files", "no trash here"));
    QVERIFY(QDir().mkpath(trashFolder() + "/info"));
    auto view = makeView({"a.jpg", "b.jpg"});
    QVERIFY(view);
    // QFile refuses to remove a directory, so for this entry both the move to the trash and the
    // permanent removal fail.
    QVERIFY(QDir().mkpath(media("folder.jpg"))); // an entry that cannot be removed as a file
    view->new_file(media("folder.jpg"));
    view->setCurrentIndex(view->model()->index(0, 0));
    script->menuChoice = "Delete";

    script->answer = QMessageBox::No;
    view->ShowContextMenu(centreOf(*view, 0));
    QCOMPARE(script->questions, 1);
    // Without a trash the removal is final, so the question names the file and defaults to No.
    QCOMPARE(script->questionDefaults.last(), QMessageBox::No);
    QVERIFY(script->questionTexts.last().contains(media("a.jpg")));
    QCOMPARE(entryNames(*view), QStringList({"a.jpg", "b.jpg", "folder.jpg"}));
    QVERIFY(QFile::exists(media("a.jpg")));

    script->answer = QMessageBox::Yes;
    view->ShowContextMenu(centreOf(*view, 0));
    QCOMPARE(entryNames(*view), QStringList({"b.jpg", "folder.jpg"}));
    QVERIFY(!QFile::exists(media("a.jpg")));
    QVERIFY(script->warnings.isEmpty());

    // a.jpg is gone, so row 1 is now folder.jpg. The answer is still Yes, but an entry whose file
    // could not be removed stays in the list and is named in a warning.
    view->ShowContextMenu(centreOf(*view, 1));
    QCOMPARE(entryNames(*view), QStringList({"b.jpg", "folder.jpg"}));
    QCOMPARE(script->warnings.size(), 1);
    QVERIFY(script->warnings.first().contains(media("folder.jpg")));
    QDir(trashFolder()).removeRecursively();
}

void TestPhotoView::unreadableEntriesKeepTheLayoutAndSaySo()
{
    QVERIFY(writeFile(media("text.jpg"), "not a picture"));
    // Built by hand because makeView writes a valid picture for each name, while here the
    // unreadable file has to be the first entry.
    auto view = std::make_unique<PhotoView>();
    view->setObjectName("PhotolistView");
    view->setDialogs(std::make_unique<FakeDialogs>(script));
    view->new_file(media("text.jpg"));
    QVERIFY(writePicture(media("good.jpg"), Qt::green));
    view->new_file(media("good.jpg"));
    view->resize(700, 500);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    // The first entry sets every item's size: without an icon all would shrink to one text line.
    for (int row = 0; row < 2; ++row) {
        const QRect item = view->visualRect(view->model()->index(row, 0));
        // 100 pixels is far more than one line of text, so the item must have room for an icon.
        QVERIFY2(item.height() > 100, qPrintable(QString::number(item.height())));
        QVERIFY(!view->model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    }

    // The two opens below differ only in the file: the unreadable one gives a warning that names
    // its path and never reaches the opener, and the good one does reach it.
    bool opened = false;
    PhotoView::setPhotoOpener([&](PhotoView*, QList<Photo*>&, int, QMap<QString, PreviewWindow*>&) { opened = true; });
    view->OpenItem(view->model()->index(0, 0));
    QVERIFY(!opened);
    QCOMPARE(script->warnings.size(), 1);
    QVERIFY(script->warnings.first().contains(media("text.jpg")));
    view->OpenItem(view->model()->index(1, 0));
    QVERIFY(opened);

    // A new photo whose picture is still in memory: its thumbnail comes from that picture, with
    // no decoding of the file (here one nothing could decode).
    QVERIFY(writeFile(media("fresh.jpg"), "still being read by nobody"));
    QImage picture(1280, 1024, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    view->new_file(media("fresh.jpg"), picture);
    const QImage thumbnail(ThumbnailCache::cacheNameFor(media("fresh.jpg")));
    QCOMPARE(thumbnail.width(), ThumbnailCache::thumbnailWidth);
    // The thumbnail keeps the picture's proportions: 1024/1280 makes the height four fifths of the
    // width.
    QCOMPARE(thumbnail.height(), ThumbnailCache::thumbnailWidth * 1024 / 1280);
    // The file holds only text, so blue can come from nowhere but the picture passed in. The
    // threshold leaves room for small colour changes when the thumbnail is stored.
    QVERIFY(qBlue(thumbnail.pixel(10, 10)) > 200);
}

// The size of all items comes from one of them; a caption must not be cut off when the
// pictures have other shapes than that one.
void TestPhotoView::captionsFitWhateverTheShape()
{
    auto view = std::make_unique<PhotoView>();
    view->setDialogs(std::make_unique<FakeDialogs>(script));
    // At equal width these shapes have different heights: at 160 wide they are 128, 120, 90 and
    // 120 high. An item sized for the third would be 38 too short for the first.
    const QSize shapes[] = {{1280, 1024}, {640, 480}, {1920, 1080}, {1600, 1200}};
    for (const QSize& shape : shapes) {
        QImage picture(shape, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        const QString path = media(QStringLiteral("%1x%2.jpg").arg(shape.width()).arg(shape.height()));
        QVERIFY(picture.save(path));
        view->new_file(path);
    }
    view->resize(700, 500);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    const int captionHeight = view->fontMetrics().height();
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        // actualSize gives the size the icon takes up within iconSize, which for a wide picture is
        // less than the full height.
        const QSize icon = index.data(Qt::DecorationRole).value<QIcon>().actualSize(view->iconSize());
        QVERIFY2(view->visualRect(index).height() >= icon.height() + captionHeight,
                 qPrintable(index.data().toString()));
    }
}

void TestPhotoView::saveAllCopiesIntoTheChosenFolder()
{
    auto view = makeView({"a.jpg", "b.png"});
    QVERIFY(view);
    // This entry already lies in the folder chosen below, so "Save All" meets the file itself as
    // its own target.
    QVERIFY(writePicture(media("out/c.jpg"), Qt::white));
    view->new_file(media("out/c.jpg"));
    QVERIFY(writeFile(media("out/a.jpg"), "an older file of the same name"));
    const QByteArray ownBytes = readFile(media("out/c.jpg"));

    view->setCurrentIndex(view->model()->index(0, 0));
    script->menuChoice = "Save All";
    // An empty folder name stands for a cancelled folder dialog.
    script->directory.clear();
    view->ShowContextMenu(centreOf(*view, 0));
    QVERIFY(script->opened.isEmpty()); // cancelled: nothing happens

    script->directory = media("out");
    script->existingAnswer = PhotoViewDialogs::Existing::Replace;
    view->ShowContextMenu(centreOf(*view, 0));
    // Only the older a.jpg is asked about; the entry's own file is not in the way.
    QCOMPARE(script->existingTexts.size(), 1);
    QVERIFY2(script->existingTexts.first().startsWith("Save All|A file named a.jpg already exists"),
             qPrintable(script->existingTexts.first()));
    QCOMPARE(readFile(media("out/a.jpg")), readFile(media("a.jpg")));
    QCOMPARE(readFile(media("out/b.png")), readFile(media("b.png")));
    QCOMPARE(readFile(media("out/c.jpg")), ownBytes); // the entry's own file is left alone
    QCOMPARE(script->opened, QList<QUrl>({QUrl::fromLocalFile(media("out"))}));
    // a.jpg, b.png and c.jpg, and nothing more. Hidden files are counted so that a temporary copy
    // left behind would be noticed.
    QCOMPARE(QDir(media("out")).entryList(QDir::Files | QDir::Hidden).size(), 3);
    QVERIFY(script->warnings.isEmpty());
}

void TestPhotoView::saveAllAsksAboutFilesInTheWay_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("applyToAll");
    QTest::addColumn<int>("questions");
    // Every file of the folder afterwards, as "name<what it holds": an entry's name or "old".
    QTest::addColumn<QStringList>("folder");

    const auto replace = int(PhotoViewDialogs::Existing::Replace);
    const auto keepBoth = int(PhotoViewDialogs::Existing::KeepBoth);
    const auto skip = int(PhotoViewDialogs::Existing::Skip);
    // Only a.jpg and b.png meet a file of the same name, hence two questions; c.jpg is free and is
    // copied without one. "a (2).jpg" is no entry's name, so it stays old in all rows.
    QTest::newRow("replace") << replace << false << 2
                             << QStringList({"a (2).jpg<old", "a.jpg<a.jpg", "b.png<b.png", "c.jpg<c.jpg"});
    // For a.jpg the name "a (2).jpg" is already taken, so the copy becomes "a (3).jpg"; for b.png
    // the first try "b (2).png" is free.
    QTest::newRow("keep-both") << keepBoth << false << 2
                               << QStringList({"a (2).jpg<old", "a (3).jpg<a.jpg", "a.jpg<old", "b (2).png<b.png",
                                               "b.png<old", "c.jpg<c.jpg"});
    QTest::newRow("skip") << skip << false << 2
                          << QStringList({"a (2).jpg<old", "a.jpg<old", "b.png<old", "c.jpg<c.jpg"});
    // The answer given for a.jpg also covers b.png, which leaves one question with the same files
    // as a result.
    QTest::newRow("keep-both-for-all") << keepBoth << true << 1
                                       << QStringList({"a (2).jpg<old", "a (3).jpg<a.jpg", "a.jpg<old",
                                                       "b (2).png<b.png", "b.png<old", "c.jpg<c.jpg"});
    QTest::newRow("skip-for-all") << skip << true << 1
                                  << QStringList({"a (2).jpg<old", "a.jpg<old", "b.png<old", "c.jpg<c.jpg"});
}

void TestPhotoView::saveAllAsksAboutFilesInTheWay()
{
    QFETCH(int, answer);
    QFETCH(bool, applyToAll);
    QFETCH(int, questions);
    QFETCH(QStringList, folder);
    auto view = makeView({"a.jpg", "b.png", "c.jpg"});
    QVERIFY(view);
    // Different files of the same names, and a name the first "keep both" must pass over.
    for (const QString name : {"a.jpg", "a (2).jpg", "b.png"})
        QVERIFY(writeFile(media("out/" + name), "old"));

    view->setCurrentIndex(view->model()->index(0, 0));
    script->menuChoice = "Save All";
    script->directory = media("out");
    script->existingAnswer = PhotoViewDialogs::Existing(answer);
    script->existingApplyToAll = applyToAll;
    view->ShowContextMenu(centreOf(*view, 0));

    QCOMPARE(script->existingTexts.size(), questions);
    QVERIFY2(script->existingTexts.first().contains("a.jpg"), qPrintable(script->existingTexts.first()));
    // The choice for all files must be offered with each question: two questions give the list
    // true, true.
    QCOMPARE(script->existingOfferedAll, QVector<bool>(questions, true).toList());
    QStringList found;
    // Sorted by name, so a plain comparison with the expected list works. A space sorts before a
    // dot, which puts "a (2).jpg" ahead of "a.jpg".
    for (const QString& name : QDir(media("out")).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QByteArray bytes = readFile(media("out/" + name));
        // "?" stands for contents that match neither the old text nor an entry, such as a damaged
        // or partial copy.
        QString holds = bytes == "old" ? "old" : "?";
        for (const QString entry : {"a.jpg", "b.png", "c.jpg"})
            if (bytes == readFile(media(entry)))
                holds = entry;
        found << name + "<" + holds;
    }
    QCOMPARE(found, folder);
    QCOMPARE(script->opened, QList<QUrl>({QUrl::fromLocalFile(media("out"))}));
    QVERIFY(script->warnings.isEmpty());
}

void TestPhotoView::saveAllCopiesOnlyPicturesAndVideos()
{
    auto view = makeView({"a.jpg", "v.mp4"});
    QVERIFY(view);
    // A catalog may name anything: the list shows what it names, but hands out media only.
    QVERIFY(writeFile(media("notes.jpg"), "a text file named like a picture"));
    QVERIFY(writeFile(media("fake.mp4"), "a text file named like a video"));
    // A path inside the temporary folder: a readable file that is neither picture nor video, as a
    // catalog might name it.
    QVERIFY(writeFile(media("etc/passwd"), "root:x:0:0:root:/root:/bin/bash\n"));
    QVERIFY(writePicture(media("gone.jpg"), Qt::red));
    QVERIFY(QDir().mkpath(media("folder.jpg")));
    // Each is refused on different grounds: text with a picture's or a video's suffix, a file that
    // is no media at all, a missing file and a directory.
    const QStringList refused = {"notes.jpg", "fake.mp4", "etc/passwd", "gone.jpg", "folder.jpg"};
    for (const QString& name : refused)
        view->new_file(media(name));
    // Deleted only after it was added, so the entry is listed but its file is gone by the time of
    // the copy.
    QVERIFY(QFile::remove(media("gone.jpg")));

    view->setCurrentIndex(view->model()->index(0, 0));
    script->menuChoice = "Save All";
    script->directory = media("out");
    QVERIFY(QDir().mkpath(media("out")));
    view->ShowContextMenu(centreOf(*view, 0));

    QCOMPARE(QDir(media("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({"a.jpg", "v.mp4"}));
    QCOMPARE(readFile(media("out/v.mp4")), readFile(media("v.mp4")));
    // One summary for the whole run, not one message for each file. It names the five refused
    // entries by full path and leaves out the two that were copied.
    QCOMPARE(script->warnings.size(), 1);
    const QString summary = script->warnings.first();
    for (const QString& name : refused)
        QVERIFY2(summary.contains(QDir::toNativeSeparators(media(name))), qPrintable(name + " in: " + summary));
    QVERIFY2(!summary.contains("a.jpg") && !summary.contains("v.mp4"), qPrintable(summary));
    QCOMPARE(script->opened, QList<QUrl>({QUrl::fromLocalFile(media("out"))}));
}

void TestPhotoView::saveAllNamesWhatFailed_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("failed");
    QTest::addColumn<QStringList>("written");

    // Each fails for root too, where permissions would not.
    QTest::newRow("folder-vanished") << "vanished" << QStringList({"a.jpg", "b.png"}) << QStringList();
    // One failure must not stop the run: b.png is still copied after a.jpg has failed.
    QTest::newRow("directory-in-the-way") << "directory" << QStringList({"a.jpg"}) << QStringList({"b.png"});
    QTest::newRow("disk-full-keeps-the-old-file") << "full" << QStringList({"a.jpg", "b.png"}) << QStringList();
}

void TestPhotoView::saveAllNamesWhatFailed()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, failed);
    QFETCH(QStringList, written);
    auto view = makeView({"a.jpg", "b.png"});
    QVERIFY(view);
    QVERIFY(QDir().mkpath(media("out")));
    if (setup == "directory")
        QVERIFY(QDir().mkpath(media("out/a.jpg")));
    if (setup == "full")
        QVERIFY(writeFile(media("out/a.jpg"), "old"));

    view->setCurrentIndex(view->model()->index(0, 0));
    script->menuChoice = "Save All";
    // "gone" is never created. The check further down makes sure that "Save All" does not create
    // it either.
    script->directory = setup == "vanished" ? media("gone") : media("out");
    script->existingAnswer = PhotoViewDialogs::Existing::Replace;
    {
        // The pointer stays null except for the "full" row. The block confines the limit to the
        // menu call, so the checks after it read and report without it. With 16 bytes allowed, no
        // picture can be written completely.
        std::unique_ptr<TestSupport::FileSizeLimit> fullDisk;
        if (setup == "full")
            fullDisk = std::make_unique<TestSupport::FileSizeLimit>(16);
        view->ShowContextMenu(centreOf(*view, 0));
    }

    QCOMPARE(script->warnings.size(), 1);
    const QString summary = script->warnings.first();
    for (const QString& name : failed) {
        // Named, with the reason after it.
        const QRegularExpression named(QRegularExpression::escape(QDir::toNativeSeparators(media(name))) + ": \\S");
        QVERIFY2(summary.contains(named), qPrintable(name + " in: " + summary));
    }
    for (const QString& name : written) {
        QVERIFY2(!summary.contains(name), qPrintable(summary));
        QCOMPARE(readFile(media("out/" + name)), readFile(media(name)));
    }
    if (setup == "full")
        QCOMPARE(readFile(media("out/a.jpg")), QByteArray("old"));
    QVERIFY(!QDir(media("gone")).exists());
    // No leftovers of the failed copies.
    QStringList files = written;
    if (setup == "full")
        files << "a.jpg";
    QCOMPARE(QDir(media("out")).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
    // The folder is shown only when something went there.
    QCOMPARE(script->opened.size(), written.isEmpty() ? 0 : 1);
}

void TestPhotoView::saveAs_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("target"); // empty: the dialog is cancelled
    QTest::addColumn<QString>("expectedFile"); // what must exist afterwards; empty: nothing new
    QTest::addColumn<QString>("how"); // "copy", "kept" or the converted format
    QTest::addColumn<QString>("filter"); // empty: no file dialog
    QTest::addColumn<int>("answer"); // to the question about a file in the way; -1: not asked
    QTest::addColumn<QString>("warning"); // what the one warning names; empty: none

    // The filter the view is expected to hand to the save dialog, which depends on whether the
    // entry is a picture or a video.
    const QString pictures = "*.jpg;;*.bmp;;*.png;;*.tif";
    const QString movies = "Movies (*.mp4)";
    const int notAsked = -1;
    const auto replace = int(PhotoViewDialogs::Existing::Replace);
    const auto keepBoth = int(PhotoViewDialogs::Existing::KeepBoth);
    const auto skip = int(PhotoViewDialogs::Existing::Skip);
    QTest::newRow("jpg-to-png-converts") << "a.jpg"
                                         << "out/b.png"
                                         << "out/b.png"
                                         << "png" << pictures << notAsked << "";
    // ".tif" is the file's suffix, but QImageReader calls the format "tiff".
    QTest::newRow("jpg-to-tif-converts") << "a.jpg"
                                         << "out/b.tif"
                                         << "out/b.tif"
                                         << "tiff" << pictures << notAsked << "";
    QTest::newRow("jpg-to-bmp-over-existing") << "a.jpg"
                                              << "out/old.bmp"
                                              << "out/old.bmp"
                                              << "bmp" << pictures << replace << "";
    QTest::newRow("jpg-to-bmp-keeps-both") << "a.jpg"
                                           << "out/old.bmp"
                                           << "out/old (2).bmp"
                                           << "bmp" << pictures << keepBoth << "";
    // With the same format on both sides the bytes are copied as they are; decoding and encoding a
    // JPEG again would change them.
    QTest::newRow("jpg-to-jpg-copies") << "a.jpg"
                                       << "out/b.jpg"
                                       << "out/b.jpg"
                                       << "copy" << pictures << notAsked << "";
    QTest::newRow("jpg-over-existing-jpg") << "a.jpg"
                                           << "out/old.jpg"
                                           << "out/old.jpg"
                                           << "copy" << pictures << replace << "";
    QTest::newRow("jpg-keeps-both-jpgs") << "a.jpg"
                                         << "out/old.jpg"
                                         << "out/old (2).jpg"
                                         << "copy" << pictures << keepBoth << "";
    QTest::newRow("existing-skipped") << "a.jpg"
                                      << "out/old.jpg"
                                      << "out/old.jpg"
                                      << "kept" << pictures << skip << "";
    // A name typed without a suffix gets that of the source: "b" becomes "b.jpg".
    QTest::newRow("picture-keeps-its-suffix") << "a.jpg"
                                              << "out/b"
                                              << "out/b.jpg"
                                              << "copy" << pictures << notAsked << "";
    // The dialog has been shown, hence the filter, but no picture format belongs to ".xyz". The
    // warning names the target, and no file is written.
    QTest::newRow("unknown-format-named") << "a.jpg"
                                          << "out/b.xyz"
                                          << ""
                                          << "kept" << pictures << notAsked << "b.xyz";
    // A directory in the way is asked about like a file. Even after Replace it is not removed, and
    // the warning names it.
    QTest::newRow("directory-in-the-way-named") << "a.jpg"
                                                << "out/sub.png"
                                                << ""
                                                << "kept" << pictures << replace << "sub.png";
    // Saving an entry onto itself does nothing: no question, no warning and no change to the file.
    QTest::newRow("own-file") << "a.jpg"
                              << "a.jpg"
                              << ""
                              << "kept" << pictures << notAsked << "";
    QTest::newRow("cancelled") << "a.jpg"
                               << ""
                               << ""
                               << "kept" << pictures << notAsked << "";
    // The source is checked before the dialog, so the filter stays empty and the target name is
    // never used. old.bmp is listed only to check that it keeps its contents.
    QTest::newRow("undecodable-keeps-existing") << "bad.jpg"
                                                << "out/old.bmp"
                                                << "out/old.bmp"
                                                << "kept"
                                                << "" << notAsked << "bad.jpg";
    QTest::newRow("video-copies") << "v.mp4"
                                  << "out/w.mp4"
                                  << "out/w.mp4"
                                  << "copy" << movies << notAsked << "";
    QTest::newRow("video-gets-suffix") << "v.mp4"
                                       << "out/w"
                                       << "out/w.mp4"
                                       << "copy" << movies << notAsked << "";
    // Videos are never converted: a different suffix is accepted as typed, and the bytes stay the
    // same.
    QTest::newRow("video-to-avi-name-still-copies") << "v.mp4"
                                                    << "out/w.avi"
                                                    << "out/w.avi"
                                                    << "copy" << movies << notAsked << "";
    QTest::newRow("video-keeps-both") << "v.mp4"
                                      << "out/old.mp4"
                                      << "out/old (2).mp4"
                                      << "copy" << movies << keepBoth << "";
    // The file has a video's suffix but does not begin with an "ftyp" box, so it is refused before
    // any dialog, like the undecodable picture.
    QTest::newRow("no-video-inside") << "fake.mp4"
                                     << "out/w.mp4"
                                     << ""
                                     << "kept"
                                     << "" << notAsked << "fake.mp4";
}

void TestPhotoView::saveAs()
{
    QFETCH(QString, entry);
    QFETCH(QString, target);
    QFETCH(QString, expectedFile);
    QFETCH(QString, how);
    QFETCH(QString, filter);
    QFETCH(int, answer);
    QFETCH(QString, warning);

    const bool video = entry.endsWith(".mp4");
    auto view = makeView({video ? "v.mp4" : "a.jpg"}, video ? "VideolistView" : "PhotolistView");
    QVERIFY(view);
    // The unusable entry is added after the good one that makeView put in, so the last row is
    // always the one under test.
    if (entry == "bad.jpg" || entry == "fake.mp4") {
        QVERIFY(writeFile(media(entry), "cannot be decoded"));
        view->new_file(media(entry));
    }
    QVERIFY(writeFile(media("out/old.bmp"), "existing bmp"));
    QVERIFY(writeFile(media("out/old.jpg"), "existing jpg"));
    QVERIFY(writeFile(media("out/old.mp4"), mp4Bytes("existing video")));
    QVERIFY(QDir().mkpath(media("out/sub.png")));
    const int row = view->photos().size() - 1;
    // For the "kept" rows this is the content that must survive: that of the named target or,
    // where no file is expected, that of the source.
    const QByteArray before = readFile(media(expectedFile.isEmpty() ? entry : expectedFile));
    QMap<QString, QByteArray> filesBefore;
    for (const QString& name : QDir(media("out")).entryList(QDir::Files))
        filesBefore[name] = readFile(media("out/" + name));
    // For -1 the script keeps its default answer; the number of questions checked below shows that
    // it was not used.
    if (answer >= 0)
        script->existingAnswer = PhotoViewDialogs::Existing(answer);

    view->setCurrentIndex(view->model()->index(row, 0));
    script->menuChoice = "Save as";
    script->saveName = target.isEmpty() ? QString() : media(target);
    view->ShowContextMenu(centreOf(*view, row));

    QCOMPARE(script->saveFilter, filter);
    QCOMPARE(readFile(media(entry)).isEmpty(), false); // the source is never moved away
    // Asked once, about the name chosen, with nothing to apply to others.
    QCOMPARE(script->existingTexts.size(), answer >= 0 ? 1 : 0);
    if (answer >= 0) {
        QVERIFY2(script->existingTexts.first().startsWith("Save as|A file named " + QFileInfo(target).fileName()),
                 qPrintable(script->existingTexts.first()));
        QCOMPARE(script->existingOfferedAll, QList<bool>{false});
    }
    if (warning.isEmpty()) {
        QCOMPARE(script->warnings, QStringList());
    } else {
        QCOMPARE(script->warnings.size(), 1);
        QVERIFY2(script->warnings.first().contains(warning), qPrintable(script->warnings.first()));
    }
    if (how == "kept") {
        QCOMPARE(readFile(media(expectedFile.isEmpty() ? entry : expectedFile)), before);
    } else if (how == "copy") {
        QCOMPARE(readFile(media(expectedFile)), readFile(media(entry)));
    } else {
        QImageReader reader(media(expectedFile));
        QCOMPARE(reader.format(), how.toLatin1());
        const QImage converted = reader.read();
        QCOMPARE(converted.size(), QImage(media(entry)).size());
        QVERIFY(sameColour(converted.pixelColor(5, 5), QImage(media(entry)).pixelColor(5, 5), 2));
    }
    // Nothing else appears or changes: no temporary leftovers, no second file.
    QStringList expectedOut = filesBefore.keys();
    if (expectedFile.startsWith("out/") && !expectedOut.contains(expectedFile.mid(4)))
        expectedOut << expectedFile.mid(4);
    expectedOut.sort();
    QCOMPARE(QDir(media("out")).entryList(QDir::Hidden | QDir::Files, QDir::Name), expectedOut);
    // Each earlier file must be unchanged, except the one that the row expects to be replaced. For
    // "out/old (2).bmp" that exception does not cover old.bmp, so keeping both is checked here
    // too.
    for (auto it = filesBefore.cbegin(); it != filesBefore.cend(); ++it)
        if ("out/" + it.key() != expectedFile || how == "kept")
            QVERIFY2(readFile(media("out/" + it.key())) == it.value(), qPrintable(it.key()));
}

void TestPhotoView::existingFileBoxAnswers_data()
{
    QTest::addColumn<bool>("offerAll");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("press"); // a button's text or a key
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("expectedAll");

    const auto replace = int(PhotoViewDialogs::Existing::Replace);
    const auto keepBoth = int(PhotoViewDialogs::Existing::KeepBoth);
    const auto skip = int(PhotoViewDialogs::Existing::Skip);
    QTest::newRow("replace") << true << false << "Replace" << replace << false;
    QTest::newRow("keep-both-for-all") << true << true << "Keep both" << keepBoth << true;
    QTest::newRow("skip") << true << false << "Skip" << skip << false;
    // Escape counts as Skip, and the ticked box still applies, which lets the user leave a long
    // run with one key.
    QTest::newRow("escape-skips-all") << true << true << "Escape" << skip << true;
    // Return picks "Keep both", so a hasty key press overwrites nothing.
    QTest::newRow("return-keeps-both") << false << false << "Return" << keepBoth << false;
    QTest::newRow("single-replace") << false << false << "Replace" << replace << false;
}

void TestPhotoView::existingFileBoxAnswers()
{
    QFETCH(bool, offerAll);
    QFETCH(bool, tick);
    QFETCH(QString, press);
    QFETCH(int, expected);
    QFETCH(bool, expectedAll);

    QStringList buttons;
    bool hadCheckBox = false;
    // Installed before existingFile is called, since that call returns only once the box has been
    // answered. The lambda notes the buttons and the check box while the box still exists.
    NextDialog<QMessageBox> next([&](QMessageBox* box) {
        for (const QAbstractButton* button : box->buttons())
            buttons << button->text();
        hadCheckBox = box->checkBox() != nullptr;
        if (tick && hadCheckBox)
            box->checkBox()->setChecked(true);
        if (press == "Escape" || press == "Return") {
            QTest::keyClick(box, press == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
            return;
        }
        for (QAbstractButton* button : box->buttons())
            if (button->text() == press)
                button->click();
    });
    PhotoViewDialogs dialogs;
    // Starts as the opposite of what is expected, so a value that existingFile never writes makes
    // the test fail.
    bool all = !expectedAll;
    // A null pointer means there are no other files to apply the answer to, and the box then has
    // no check box.
    const auto answer = dialogs.existingFile(nullptr, "Save All", "a.jpg is in the way", offerAll ? &all : nullptr);

    QVERIFY(next.seen);
    // Sorted because the order of the buttons in the box is not what is tested.
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Keep both", "Replace", "Skip"}));
    QCOMPARE(hadCheckBox, offerAll);
    QCOMPARE(int(answer), expected);
    if (offerAll)
        QCOMPARE(all, expectedAll);
}

// The view asks about a file in the way through existingFile, which offers "Keep both". If the
// file dialog asked as well, the user would get two questions about the same file.
void TestPhotoView::saveDialogLeavesTheQuestionToTheView()
{
    // Starts as true, so the final check cannot pass unless the dialog was really looked at.
    bool asksItself = true;
    NextDialog<QFileDialog> next([&](QFileDialog* dialog) {
        asksItself = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        // Rejecting ends the dialog, and the caller must then get an empty name, which the view
        // takes as cancelled.
        dialog->reject();
    });
    PhotoViewDialogs dialogs;
    QVERIFY(dialogs.saveFileName(nullptr, QString(), dir.path(), "*.jpg").isEmpty());
    QVERIFY(next.seen);
    QVERIFY(!asksItself);
}

void TestPhotoView::copyPutsThePictureOnTheClipboard()
{
    auto view = makeView({"a.jpg", "b.jpg"});
    QVERIFY(view);
    // Emptied first, so that a picture from earlier cannot be mistaken for the copy.
    QGuiApplication::clipboard()->clear();
    view->setCurrentIndex(view->model()->index(0, 0));
    script->menuChoice = "Copy";
    view->ShowContextMenu(centreOf(*view, 1)); // the item under the click, not the current one
    const QImage copied = QGuiApplication::clipboard()->image();
    const QImage source(media("b.jpg"));
    QCOMPARE(copied.size(), source.size());
    // The colour tells the two entries apart: makeView gave a.jpg hue 0 and b.jpg hue 40.
    QVERIFY(sameColour(copied.pixelColor(3, 3), source.pixelColor(3, 3), 1));
}

void TestPhotoView::hoverSignalsFollowThePointer()
{
    auto view = makeView({"a.jpg", "b.jpg"});
    QVERIFY(view);
    QSignalSpy in(view.get(), &PhotoView::mouseInItem);
    QSignalSpy out(view.get(), &PhotoView::mouseOutItem);
    // Sends the event straight to the viewport, so the result depends neither on the real pointer
    // nor on the window system.
    const auto move = [&](QPoint pos) {
        QMouseEvent event(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    };
    move(centreOf(*view, 1));
    move(centreOf(*view, 1) + QPoint(1, 1));
    // Each move over an item signals again, even within the same item, so a receiver has to cope
    // with repeats. The path of the photo is the signal's first argument.
    QCOMPARE(in.count(), 2);
    QCOMPARE(in.at(0).at(0).toString(), media("b.jpg"));
    QCOMPARE(in.at(1).at(0).toString(), media("b.jpg"));
    QCOMPARE(out.count(), 0);

    move(QPoint(650, 450));
    QCOMPARE(out.count(), 1);
    // Leaving is sent to the view itself and not to its viewport. It signals once more, although
    // the pointer had already left the item for empty space.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view.get(), &leave);
    QCOMPARE(out.count(), 2);
    QCOMPARE(in.count(), 2);
}

void TestPhotoView::openingEntries()
{
    // Photos go through the installed opener, with the list, the row and the preview map.
    auto photos = makeView({"a.jpg", "b.jpg", "c.jpg"});
    QVERIFY(photos);
    QList<int> rows;
    PhotoView::setPhotoOpener(
        [&](PhotoView* view, QList<Photo*>& list, int index, QMap<QString, PreviewWindow*>& previews) {
            // A failing QCOMPARE returns from this lambda only, so the row is then missing from
            // `rows` as well. The addresses are compared, not the contents: the opener must get
            // the view's own list and map, not copies.
            QCOMPARE(view, photos.get());
            QCOMPARE(&list, &photos->photos());
            QCOMPARE(&previews, &photos->previews());
            rows << index;
        });
    photos->setCurrentIndex(photos->model()->index(2, 0));
    QTest::mouseDClick(photos->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(*photos, 2));
    script->menuChoice = "Open";
    photos->ShowContextMenu(centreOf(*photos, 1));
    photos->OpenItem(QModelIndex());
    // Row 2 comes from the double click and row 1 from the menu, which goes by the click and not
    // by the current entry. The invalid index adds nothing.
    QCOMPARE(rows, QList<int>({2, 1}));

    // A video opens a new player window each time, for the ".mp4" file.
    Player::setServiceWarning([](QWidget*, const QString&, const QString&) {});
    auto videos = makeView({"v.mp4"}, "VideolistView");
    QVERIFY(videos);
    videos->OpenItem(videos->model()->index(0, 0));
    videos->OpenItem(videos->model()->index(0, 0));
    // The players are children of the view, which is how they can be found here, and yet each must
    // be a window of its own.
    const QList<Player*> players = videos->findChildren<Player*>();
    QCOMPARE(players.size(), 2);
    for (Player* player : players) {
        QVERIFY(player->isWindow());
        QVERIFY(player->isVisible());
        QVERIFY(player->windowTitle().startsWith(media("v.mp4")));
    }
    // The opener from the first half is still installed, so a video passed to it would have added
    // a third row.
    QVERIFY(rows.size() == 2); // the photo opener is not involved
    players.first()->close();
    // A closed player has to be deleted, not just hidden, and the other one must stay. Deletion
    // may come some time after close(), so the count is polled for up to 30 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(videos->findChildren<Player*>().size(), 1, 30000);
}

// The views and dialogs are widgets and need a QApplication, which this macro creates before it
// runs the tests.
QTEST_MAIN(TestPhotoView)
#include "tst_photoview.moc"

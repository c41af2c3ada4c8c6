/*
 * Shows a catalog of photos or videos as a grid of thumbnails and carries out what the user does
 * with them: opening, saving copies, deleting and combining. photoList and itemModel run in
 * parallel, row for row, and the view owns the Photo objects. loadData fills both from the
 * catalog; later additions and removals pass through appendEntry and removeEntry, which schedule a
 * delayed save. Thumbnails missing from the cache are written by background batches, whose results
 * showArrivedThumbnails turns into icons. Entries whose files are away stay listed and are polled
 * by checkOffline. The object name selects both the catalog file and the video or photo mode, so
 * it has to be set before loadData.
 */
#include "library/PhotoView.h"

#include "library/CompositeRun.h"
#include "library/MediaFiles.h"
#include "app/GlobalSettings.h"
#include "app/PictureGate.h"
#include "library/Photo.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoViewDialogs.h"
#include "pipeline/Mp4Fragments.h"
#include "player/Player.h"
#include "app/RegularFile.h"
#include "library/SafePicture.h"
#include "app/SaveFileCommit.h"
#include "app/SoftAssert.h"
#include "library/ThumbnailCache.h"
#include "library/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace {

// A view whose object name equals this one lists videos; a view with another name lists photos.
const QString videoViewName = QStringLiteral("VideolistView");

// One opener serves all views. The local static is built on the first call, so it does not depend
// on the order in which static objects of other files are set up. As long as it is empty, OpenItem
// stops after its checks and opens nothing.
PhotoView::PhotoOpener& photoOpener()
{
    static PhotoView::PhotoOpener opener;
    return opener;
}

QString strippedName(const QString& fullpath)
{
    return QFileInfo(fullpath).fileName();
}

// The video a video list's entry plays.
QString videoOf(const QString& fullpath)
{
    // Exactly four characters are cut, which fits a dot and a three-letter suffix: /v/123.jpg
    // becomes /v/123.mp4, and /v/123.mp4 comes back unchanged.
    return fullpath.left(fullpath.length() - 4) + QLatin1String(".mp4");
}

// Tells whether two paths lead to one file, so a save is not made onto its own source. Canonical
// paths resolve links, but canonicalFilePath is empty for a missing file and two missing files
// would compare as equal. Unless both exist, the absolute paths are compared instead.
bool isSameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

// The target is replaced only once the whole copy is on disk; a failed copy leaves it as it
// was and gives the reason in `error`.
bool copyReplacing(const QString& source, const QString& target, QString* error)
{
    // Tested before the open, because opening a pipe, for instance, can block until something
    // writes to it.
    if (!isRegularFile(source)) {
        *error = PhotoView::tr("not a regular file");
        return false;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    // QSaveFile writes to a temporary file. Each return before commitWhole destroys it
    // uncommitted, which discards that file and leaves the target alone.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    QByteArray chunk;
    // Reading in pieces of 1 << 20 bytes keeps memory use flat however long a video is. A file of
    // 2.5 MiB takes reads of 1, 1 and 0.5 MiB, and the empty read after them ends the loop.
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            *error = out.errorString();
            return false;
        }
    }
    // An empty chunk means either the end of the file or a read error, and the error state alone
    // tells them apart. Without this test a copy cut short by a failing drive would replace the
    // target.
    if (in.error() != QFileDevice::NoError) {
        *error = in.errorString();
        return false;
    }
    if (commitWhole(out))
        return true;
    *error = out.errorString();
    return false;
}

// Encodes the picture into a temporary file and commits it as copyReplacing does, so a failed
// conversion does not cost the user the file already at `target`.
bool saveImageReplacing(const QImage& image, const QString& target, int quality, QString* error)
{
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    // The format comes from the target's suffix in lower case: holiday.PNG is written as "png". A
    // suffix that Qt has no writer for makes write() fail, and the target stays as it was.
    QImageWriter writer(&out, QFileInfo(target).suffix().toLower().toLatin1());
    writer.setQuality(quality);
    if (!writer.write(image)) {
        // A failed write to the file says more than the writer's "device error".
        *error = out.error() != QFileDevice::NoError ? out.errorString() : writer.errorString();
        return false;
    }
    if (commitWhole(out))
        return true;
    *error = out.errorString();
    return false;
}

// The question before a copy replaces `target`.
QString existingText(const QString& target)
{
    const QFileInfo info(target);
    return PhotoView::tr("A file named %1 already exists in %2.\nReplace it, keep both files, or skip this one?")
        .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
}

} // namespace

// Leaves the view empty and idle: no catalog is read and none of the timers is started. `dialogs`
// is filled from the beginning and setDialogs keeps it so, which is why the other methods use it
// without a null test.
PhotoView::PhotoView(QWidget* parent) : QListView(parent), dialogs(std::make_unique<PhotoViewDialogs>())
{
    setAttribute(Qt::WA_MouseTracking);

    itemModel = new QStandardItemModel(this);
    setModel(itemModel);
    // A repaint per thumbnail would cost more than making it: the first report after a
    // batch has been shown starts the next batch's wait.
    thumbnailBatch = new QTimer(this);
    // Together with the isActive test before start(), single shot means that further reports do
    // not push the end back. Reports at 0, 30 and 60 ms are shown together at 100 ms.
    thumbnailBatch->setSingleShot(true);
    thumbnailBatch->setInterval(100);
    connect(thumbnailBatch, &QTimer::timeout, this, &PhotoView::showArrivedThumbnails);
    // A burst of changes (a timed series, a long import) is written once, and never later
    // than this after its first change.
    catalogSave = new QTimer(this);
    catalogSave->setSingleShot(true);
    catalogSave->setInterval(250);
    connect(catalogSave, &QTimer::timeout, this, &PhotoView::saveData);
    // A drive that comes back is noticed without a restart; only offline entries are looked at.
    offlineCheck = new QTimer(this);
    // This timer repeats. setOffline starts it with the first offline entry and checkOffline stops
    // it when none is left, so a list whose files are all present is not polled.
    offlineCheck->setInterval(3000);
    connect(offlineCheck, &QTimer::timeout, this, &PhotoView::checkOffline);

    setViewMode(QListView::IconMode);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    // A caption may have a second line (the mark of an unfinished recording).
    setWordWrap(true);
    // A thumbnail, a small gap beside it and its caption below.
    setGridSize(QSize(ThumbnailCache::thumbnailWidth + 4, 160));
    setIconSize(QSize(ThumbnailCache::thumbnailWidth, ThumbnailCache::thumbnailWidth));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);

    openAction = new QAction(this);
    saveAsAction = new QAction(this);
    saveAllAction = new QAction(this);
    copyAction = new QAction(this);
    deleteAction = new QAction(this);
    deleteAllAction = new QAction(this);
    focusStackAction = new QAction(this);
    stitchAction = new QAction(this);
    stitchUncroppedAction = new QAction(this);
    // The actions get their texts here, so all of them have to exist by now; the same method
    // serves a later change of language. The list is still empty, so its loop over the entries
    // does nothing yet.
    retranslateUi();

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &PhotoView::ShowContextMenu);
}

PhotoView::~PhotoView()
{
    // No thumbnail is made for a list that is going away.
    for (const auto& batch : thumbnailBatches)
        batch->task.cancel();
    // A change still waiting for its timer is written now. This has to come before qDeleteAll,
    // because the catalog is written from the Photo objects.
    if (catalogSave->isActive())
        saveData();
    qDeleteAll(photoList);
    photoList.clear();
}

void PhotoView::setPhotoOpener(PhotoOpener opener)
{
    photoOpener() = std::move(opener);
}

// Takes over the replacement; null brings the standard dialogs back, so `dialogs` does not become
// null.
void PhotoView::setDialogs(std::unique_ptr<PhotoViewDialogs> replacement)
{
    dialogs = replacement ? std::move(replacement) : std::make_unique<PhotoViewDialogs>();
}

void PhotoView::retranslateUi()
{
    openAction->setText(tr("Open"));
    saveAsAction->setText(tr("Save as"));
    saveAllAction->setText(tr("Save All"));
    copyAction->setText(tr("Copy"));
    deleteAction->setText(tr("Delete"));
    deleteAllAction->setText(tr("Delete All"));
    focusStackAction->setText(tr("Focus Stack"));
    stitchAction->setText(tr("Stitch"));
    stitchUncroppedAction->setText(tr("Stitch Without Cropping"));
    // Marked entries say so in the new language too.
    for (int row = 0; row < photoList.size(); ++row) {
        // Unmarked rows show just a file name and a path, which do not depend on the language.
        if (offlineEntries.contains(photoList.at(row)) || incompleteEntries.contains(photoList.at(row)))
            showEntryState(row);
    }
}

bool PhotoView::isVideoView() const
{
    return objectName() == videoViewName;
}

// Gives null for a row outside the list, so rows that come from mouse positions, model indexes or
// older jobs can be passed in unchecked.
Photo* PhotoView::photoAt(int row) const
{
    return (row >= 0 && row < photoList.size()) ? photoList.at(row) : nullptr;
}

// The object name is the file's base name, so each named view has a catalog of its own:
// VideolistView is kept in VideolistView.db inside the data folder.
QString PhotoView::catalogPath() const
{
    return ThumbnailCache::dataFolder() + QLatin1Char('/') + objectName() + QLatin1String(".db");
}

// Finds the first entry for a path, or -1. Both sides are made absolute and cleaned, so
// /a/b/../1.jpg matches /a/1.jpg. Links are not resolved and the file need not exist, which lets
// expectFile and forgetFile work with files that are not there.
int PhotoView::rowOf(const QString& fullpath) const
{
    const QString wanted = QDir::cleanPath(QFileInfo(fullpath).absoluteFilePath());
    for (int row = 0; row < photoList.size(); ++row)
        if (QDir::cleanPath(QFileInfo(photoList.at(row)->get_fullpath()).absoluteFilePath()) == wanted)
            return row;
    return -1;
}

// Adds a file, or refreshes its entry when it is already listed, for example through expectFile,
// so one path does not get two rows.
void PhotoView::new_file(const QString& fullpath, const QImage& picture)
{
    const int row = rowOf(fullpath);
    if (row < 0) {
        appendIcon(new Photo(fullpath), picture);
        return;
    }
    // Comes before the icon is set, because going offline puts the placeholder there and would
    // wipe the new thumbnail. It also judges the entry again for completeness, which matters when
    // the file was listed before it was finished.
    setOffline(row, !QFileInfo::exists(fullpath));
    const QString cacheName = ThumbnailCache::ensureThumbnail(fullpath, picture);
    itemModel->item(row)->setIcon(cacheName.isEmpty() ? ThumbnailCache::placeholderIcon()
                                                      : ThumbnailCache::iconFor(cacheName));
}

// Lists a file before it exists. The entry is marked offline, so checkOffline picks it up once the
// file appears. It is saved at once instead of after the usual delay, so the catalog already names
// the file if the program ends abruptly meanwhile. A path already listed is left alone.
void PhotoView::expectFile(const QString& fullpath)
{
    if (rowOf(fullpath) >= 0)
        return;
    appendEntry(new Photo(fullpath), ThumbnailCache::placeholderIcon());
    setOffline(int(photoList.size()) - 1, true);
    saveData();
}

// Drops the entry of a path and saves at once. Unlike discardEntries it leaves the media file and
// the cached thumbnail on disk.
void PhotoView::forgetFile(const QString& fullpath)
{
    const int row = rowOf(fullpath);
    if (row < 0)
        return;
    removeEntry(row);
    saveData();
}

// Makes sure of the thumbnail right here, in the caller's thread, which suits a single new file;
// long lists go through makeThumbnails instead. An empty cache name means there is no thumbnail,
// and the entry gets the placeholder.
void PhotoView::appendIcon(Photo* photo, const QImage& picture)
{
    const QString cacheName = ThumbnailCache::ensureThumbnail(photo->get_fullpath(), picture);
    appendEntry(photo, cacheName.isEmpty() ? ThumbnailCache::placeholderIcon() : ThumbnailCache::iconFor(cacheName));
}

// Takes over `photo` and adds it at the end of both the model and photoList. The two have to grow
// together, since row numbers are used for either of them.
void PhotoView::appendEntry(Photo* photo, const QIcon& icon)
{
    const QString fullpath = photo->get_fullpath();
    auto* item = new QStandardItem(icon, strippedName(fullpath));
    item->setToolTip(fullpath);
    item->setEditable(false);
    // Uniform sizes are taken from one item: give every item the whole grid cell, so a
    // picture of another shape than the first never has its caption cut off.
    item->setSizeHint(gridSize());
    itemModel->appendRow(item);
    photoList.append(photo);
    // Needs the row in the model and in photoList alike, so it follows both appends;
    // showEntryState returns without doing anything when one of them is missing.
    checkIncomplete(int(photoList.size()) - 1);
    entriesChanged();
}

// Schedules a save without restarting a timer that is running: changes at 0, 100 and 200 ms lead
// to one write at 250 ms. loadData sets catalogBound after it has appended its records, so filling
// the list does not by itself write a half-loaded catalog back.
void PhotoView::entriesChanged()
{
    if (catalogBound && !catalogSave->isActive())
        catalogSave->start();
}

bool PhotoView::isOffline(int row) const
{
    const Photo* photo = photoAt(row);
    return photo && offlineEntries.contains(photo);
}

// Moves an entry into or out of the offline set. Going offline brings the placeholder icon, but
// coming back leaves it there: the caller has to supply the picture, as new_file and checkOffline
// do.
void PhotoView::setOffline(int row, bool offline)
{
    const Photo* photo = photoAt(row);
    QStandardItem* item = itemModel->item(row);
    if (!photo || !item)
        return;
    if (offline) {
        offlineEntries.insert(photo);
        item->setIcon(ThumbnailCache::placeholderIcon());
        if (!offlineCheck->isActive())
            offlineCheck->start();
    } else {
        offlineEntries.remove(photo);
    }
    // A file that is back may not be the one that went away.
    checkIncomplete(row);
}

bool PhotoView::isIncomplete(int row) const
{
    const Photo* photo = photoAt(row);
    return photo && incompleteEntries.contains(photo);
}

// Works the mark out afresh each time, setting or clearing it, so it can be called after any
// change to the entry. An offline entry loses the mark, and offlineEntries therefore has to be up
// to date first. Caption and tooltip are refreshed at the end, so callers need not do it.
void PhotoView::checkIncomplete(int row)
{
    const Photo* photo = photoAt(row);
    if (!photo)
        return;
    // Only a finished video's tail is read, so a large catalog still opens at once; photos are
    // never looked at.
    if (isVideoView() && !offlineEntries.contains(photo)
        && Mp4Fragments::isIncompleteRecording(videoOf(photo->get_fullpath())))
        incompleteEntries.insert(photo);
    else
        incompleteEntries.remove(photo);
    showEntryState(row);
}

// Builds caption and tooltip from the offline and incomplete sets without changing either, so the
// sets have to be updated before this is called. The caption is the bare file name, with a second
// line for an incomplete recording.
void PhotoView::showEntryState(int row)
{
    const Photo* photo = photoAt(row);
    QStandardItem* item = itemModel->item(row);
    if (!photo || !item)
        return;
    const QString fullpath = photo->get_fullpath();
    const QString path = QDir::toNativeSeparators(fullpath);
    const bool incomplete = incompleteEntries.contains(photo);
    item->setText(incomplete ? tr("%1\n(incomplete)").arg(strippedName(fullpath)) : strippedName(fullpath));
    // Whether a file that cannot be found is complete is not known.
    if (offlineEntries.contains(photo))
        item->setToolTip(tr("Offline: %1 cannot be found. The entry comes back when the file does.").arg(path));
    else if (incomplete)
        item->setToolTip(tr("Incomplete recording: %1 ended early. It plays up to its last complete part.").arg(path));
    else
        item->setToolTip(fullpath);
}

// One round of polling. An entry whose file is back takes its icon from the cache, or the
// placeholder stays until a batch started here has made the thumbnail.
void PhotoView::checkOffline()
{
    QVector<ThumbnailJob> due;
    for (int row = 0; row < photoList.size(); ++row) {
        if (!isOffline(row) || !QFileInfo::exists(photoList.at(row)->get_fullpath()))
            continue;
        setOffline(row, false);
        const QString path = photoList.at(row)->get_fullpath();
        const QString cacheName = ThumbnailCache::cacheNameFor(path);
        if (QFileInfo::exists(cacheName))
            itemModel->item(row)->setIcon(ThumbnailCache::iconFor(cacheName));
        else
            due.append({row, path, ThumbnailCache::sourceFor(path), cacheName});
    }
    // Tested after the loop, so the round in which the last entry comes back also ends the
    // polling.
    if (offlineEntries.isEmpty())
        offlineCheck->stop();
    if (!due.isEmpty()) {
        // Added to the total, not assigned, because earlier batches may still be running and
        // progress counts them all together. With 3 of 10 done and 2 files back, the signal says 3
        // of 12.
        thumbnailsTotal += due.size();
        makeThumbnails(due);
        emit thumbnailProgress(thumbnailsDone, thumbnailsTotal);
    }
}

// Starts one background batch that writes the cache files in the order of `jobs`. The worker gets
// its own copy of the jobs and does not touch the view; the callbacks pass the number finished
// through `reached`, and showArrivedThumbnails follows with `shown`.
void PhotoView::makeThumbnails(const QVector<ThumbnailJob>& jobs)
{
    auto batch = std::make_shared<ThumbnailBatch>();
    batch->jobs = jobs;
    ThumbnailBatch* shownBatch = batch.get(); // the view holds it until it is shown in full
    // The job touches files only; the cache file is what it hands over.
    batch->task = Background::run(
        this,
        [jobs](Background::Progress& progress) {
            int done = 0;
            for (const ThumbnailJob& job : jobs) {
                // Tested between two pictures, so cancelling takes effect after the one being
                // made. The value returned is the number of jobs worked through.
                if (progress.cancelled())
                    break;
                ThumbnailCache::writeThumbnail(job.sourcePath, job.cacheName);
                // A job counts as done whatever became of its picture. `reached` marks a position
                // in the list of jobs, so leaving a failure out would shift all the jobs after it.
                progress.report(++done, int(jobs.size()));
            }
            return done;
        },
        [this, shownBatch](int done) {
            // Sets the final count and shows the rest at once, without waiting for the batch
            // timer.
            shownBatch->reached = done;
            showArrivedThumbnails();
        },
        Background::Lane::Long);
    batch->task.onProgress([this, shownBatch](const Background::Report& report) {
        shownBatch->reached = report.done;
        if (!thumbnailBatch->isActive())
            thumbnailBatch->start();
    });
    thumbnailBatches.push_back(std::move(batch));
}

// Brings the icons up to date with the batches; called by the timer and at the end of a batch. In
// each batch `shown` catches up with `reached`: with 4 shown and 7 reached, jobs 4, 5 and 6 are
// handled now and are not looked at again.
void PhotoView::showArrivedThumbnails()
{
    // When the end of a batch leads here, a timer may still be pending for the same thumbnails;
    // this call covers them.
    thumbnailBatch->stop();
    for (auto it = thumbnailBatches.begin(); it != thumbnailBatches.end();) {
        ThumbnailBatch& batch = **it;
        for (; batch.shown < batch.reached; ++batch.shown) {
            const ThumbnailJob& arrived = batch.jobs.at(batch.shown);
            // Counted before the entry is looked up, so removed entries and undecodable pictures
            // count as well. Otherwise the number done would stay below the total and the progress
            // would not finish.
            ++thumbnailsDone;
            // Rows move when entries are removed meanwhile; an entry that is gone needs nothing.
            int row = arrived.row;
            // The stored row is a first guess and the path decides. If a job was made for row 5
            // and row 2 has been removed since, row 5 holds another path and the search finds the
            // entry at row 4.
            if (!photoAt(row) || photoAt(row)->get_fullpath() != arrived.mediaPath) {
                row = -1;
                for (int i = 0; i < photoList.size() && row < 0; ++i)
                    if (photoList.at(i)->get_fullpath() == arrived.mediaPath)
                        row = i;
            }
            // A source that cannot be decoded leaves no cache file and keeps the placeholder.
            if (row >= 0 && QFileInfo::exists(arrived.cacheName))
                itemModel->item(row)->setIcon(ThumbnailCache::iconFor(arrived.cacheName));
        }
        // A batch whose task is running has to stay, since its callbacks hold a plain pointer to
        // it.
        it = batch.task.isRunning() ? it + 1 : thumbnailBatches.erase(it);
    }
    // Copied before the reset so that the last signal reports, say, 12 of 12 and not 0 of 0, while
    // the next batch counts from zero again.
    const int done = thumbnailsDone;
    const int total = thumbnailsTotal;
    if (done >= total)
        thumbnailsDone = thumbnailsTotal = 0;
    emit thumbnailProgress(done, total);
}

// Writes the whole list, not just what changed, and returns whether the new catalog took the old
// one's place.
bool PhotoView::saveData()
{
    // This write covers whatever change was pending. Callers such as forgetFile have just started
    // the timer through removeEntry, and without the stop the same list would be written a second
    // time.
    catalogSave->stop();
    QDir().mkpath(ThumbnailCache::dataFolder());
    const QString path = catalogPath();
    // The old catalog stays in place until the new one is complete.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        bool written = false;
        {
            // The inner block limits the busy object to the write itself, so it is gone before a
            // warning box can open.
            WaitCursor busy;
            written = PhotoCatalog::write(file, photoList);
        }
        if (written && commitWhole(file)) {
            // A success arms the warning again: of several failures in a row the first is told,
            // and a failure after a good save is told anew.
            catalogWarned = false;
            return true;
        }
    }
    qWarning().noquote() << "ERROR: The library catalog could not be written:" << path;
    // Told once: the next change tries again without another box.
    if (!std::exchange(catalogWarned, true))
        dialogs->warning(this, QString(), tr("Cannot write file %1: %2.").arg(path, file.errorString()));
    return false;
}

// Fills the list from the catalog. Without a catalog, as on a first start, the list stays empty.
// Every way out sets catalogBound, since entriesChanged would otherwise schedule no save for the
// rest of the session.
void PhotoView::loadData()
{
    QDir().mkpath(ThumbnailCache::dataFolder());
    missingAtLoad.clear();
    const QString path = catalogPath();
    const QFileInfo info(path);
    // exists() follows links and is false for one that leads nowhere, so links are asked about
    // separately. Such a dangling link is thereby set aside too, instead of passing for a catalog
    // that is not there yet.
    if ((info.exists() || info.isSymLink()) && !isRegularFile(path)) {
        setAsideCatalog();
        catalogBound = true;
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogBound = true;
        return;
    }
    bool damaged = false;
    QVector<ThumbnailJob> missing;
    {
        WaitCursor busy;
        const QVector<PhotoCatalog::Record> records = PhotoCatalog::read(file, &damaged);
        for (const PhotoCatalog::Record& record : records) {
            // A null string and one of zero length both arrive here as an empty path, which names
            // no file.
            if (record.fullpath.isEmpty())
                continue;
            // A file that is away (a drive not mounted) keeps its entry: it is the user's record.
            if (!QFile::exists(record.fullpath)) {
                missingAtLoad << record.fullpath;
                appendEntry(new Photo(record.fullpath, record.caption), ThumbnailCache::placeholderIcon());
                setOffline(int(photoList.size()) - 1, true);
                continue;
            }
            // With a cached thumbnail the entry is complete at once. Just the others become jobs,
            // so opening a large list does not wait for any picture to be decoded.
            const QString cacheName = ThumbnailCache::cacheNameFor(record.fullpath);
            if (QFile::exists(cacheName)) {
                appendEntry(new Photo(record.fullpath, record.caption), ThumbnailCache::iconFor(cacheName));
                continue;
            }
            // The row is taken before the append: with 7 entries in the list, the size is 7 and
            // the new entry becomes row 7.
            missing.append(
                {int(photoList.size()), record.fullpath, ThumbnailCache::sourceFor(record.fullpath), cacheName});
            appendEntry(new Photo(record.fullpath, record.caption), ThumbnailCache::placeholderIcon());
        }
    }
    // Closed before keepDamagedCatalog copies the file or a later save replaces it.
    file.close();
    catalogBound = true;
    if (!missing.isEmpty()) {
        // The view is given to the single-shot timer as its context, so the call is dropped if the
        // view is destroyed before the event loop gets to it.
        thumbnailsTotal += missing.size();
        // Begun from the event loop, so the window is up before any decoding competes with it.
        QTimer::singleShot(0, this, [this, missing] {
            makeThumbnails(missing);
            emit thumbnailProgress(thumbnailsDone, thumbnailsTotal);
        });
    }
    if (damaged)
        keepDamagedCatalog();
}

// Appends the files in `folder` that carry one of the program's own names but are not in the list,
// and returns how many. It belongs after loadData: compared with a list not yet loaded, every
// matching file would seem unlisted and would get a second row.
int PhotoView::recoverUnlisted(const QString& folder)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return 0;
    // The names photos, composites and recordings get: a capture time stamp.
    static const QRegularExpression photoName(QStringLiteral("^\\d{15}(_stack|_stitch)?( \\(\\d+\\))?\\.jpg$"));
    // Photos may carry a _stack or _stitch mark and a number in brackets, as in
    // 123456789012345_stack (2).jpg; a video's name is the fifteen digits alone. Both expressions
    // are static, so they are built once.
    static const QRegularExpression videoName(QStringLiteral("^\\d{15}\\.mp4$"));
    const QRegularExpression& ownName = isVideoView() ? videoName : photoName;
    // Holds the paths in the same absolute, cleaned form as the `path` looked up below; in another
    // form a listed file would be taken for a new one. The set also spares a walk through the list
    // for each file in the folder.
    QSet<QString> listed;
    for (const Photo* photo : qAsConst(photoList))
        listed.insert(QDir::cleanPath(QFileInfo(photo->get_fullpath()).absoluteFilePath()));
    QVector<ThumbnailJob> due;
    int found = 0;
    // Sorted by name is sorted by the time stamp.
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name)) {
        const QString path = QDir::cleanPath(file.absoluteFilePath());
        // The name is tested first, as it needs no look at the file, so foreign files are passed
        // over cheaply. Empty files hold no picture or recording and are left out.
        if (!ownName.match(file.fileName()).hasMatch() || listed.contains(path) || !isRegularFile(path)
            || file.size() == 0)
            continue;
        // A recording's snapshot belongs to its video, not to the photos.
        if (!isVideoView()
            && QFileInfo::exists(file.absolutePath() + QLatin1Char('/') + file.completeBaseName()
                                 + QLatin1String(".mp4")))
            continue;
        const QString cacheName = ThumbnailCache::cacheNameFor(path);
        if (QFileInfo::exists(cacheName)) {
            appendEntry(new Photo(path), ThumbnailCache::iconFor(cacheName));
        } else {
            due.append({int(photoList.size()), path, ThumbnailCache::sourceFor(path), cacheName});
            appendEntry(new Photo(path), ThumbnailCache::placeholderIcon());
        }
        ++found;
    }
    if (!due.isEmpty()) {
        thumbnailsTotal += due.size();
        QTimer::singleShot(0, this, [this, due] {
            makeThumbnails(due);
            emit thumbnailProgress(thumbnailsDone, thumbnailsTotal);
        });
    }
    return found;
}

// Moves aside something that stands in the catalog's place without being a regular file. An empty
// name from moveAside counts as a failure, and the message then says nothing of a moved file.
void PhotoView::setAsideCatalog()
{
    const QString path = catalogPath();
    const QString aside = moveAside(path);
    if (!aside.isEmpty())
        dialogs->warning(this, tr("Library"),
                         tr("The library catalog %1 is not a regular file and was not read; it was moved aside to "
                            "%2. The library starts empty.")
                             .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside)));
    else
        dialogs->warning(this, tr("Library"),
                         tr("The library catalog %1 is not a regular file and was not read. The library starts "
                            "empty.")
                             .arg(QDir::toNativeSeparators(path)));
}

void PhotoView::keepDamagedCatalog()
{
    // The next save replaces the catalog with what could be read: keep the damaged one for
    // whoever can restore more from it.
    const QString path = catalogPath();
    // The damaged file is copied, not moved: the catalog stays in its place, so if the program
    // ends before the next save, the readable entries can still be loaded from it.
    const QString kept = damagedFileName(path);
    if (!QFile::copy(path, kept)) {
        dialogs->warning(this, tr("Library"),
                         tr("The library catalog %1 is damaged and could not be kept aside; only the "
                            "entries that could be read are shown.")
                             .arg(QDir::toNativeSeparators(path)));
        return;
    }
    dialogs->warning(this, tr("Library"),
                     tr("The library catalog %1 is damaged; only the entries that could be read are "
                        "shown. The damaged file was kept as %2.")
                         .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(kept)));
}

bool PhotoView::is_selection() const
{
    return selectionModel() && !selectionModel()->selectedIndexes().isEmpty();
}

// Takes the row out of the model and photoList together, so the rows behind it move up by one in
// both. No file is touched.
void PhotoView::removeEntry(int row)
{
    itemModel->removeRow(row);
    Photo* photo = photoList.takeAt(row);
    // The sets hold plain pointers, so the photo has to leave them before it is deleted. A Photo
    // created later at the same address would otherwise inherit the marks.
    offlineEntries.remove(photo);
    incompleteEntries.remove(photo);
    delete photo;
    entriesChanged();
}

void PhotoView::remove_selected_items()
{
    if (!is_selection())
        return;
    const auto answer =
        dialogs->question(this, tr("Remove Pictures"), tr("Do you really want to remove the selected photos?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;

    // The files go to the trash with their entries: a file left behind would be listed
    // again at the next start, since the library lists every photo the program took.
    QList<int> rows;
    // The rows are gathered before anything is deleted, because removing entries changes the
    // selection that is being walked.
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (index.row() < photoList.size() && !rows.contains(index.row()))
            rows.append(index.row());
    }
    discardEntries(rows);
}

// Plays a video in a window of its own, or hands a photo to the opener together with the whole
// list and its row. The file is checked first, so a problem is told in a message and not by an
// empty window.
void PhotoView::OpenItem(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Every row of the model is an entry of photoList.
    const Photo* photo = photoAt(index.row());
    if (!KESTROVA_EXPECT(photo))
        return;
    if (isVideoView()) {
        const QString path = videoOf(photo->get_fullpath());
        if (!QFileInfo::exists(path)) {
            dialogs->warning(this, tr("Open"),
                             tr("The video %1 no longer exists.").arg(QDir::toNativeSeparators(path)));
            return;
        }
        if (!isRegularFile(path)) {
            dialogs->warning(this, tr("Open"), SafePicture::describe(SafePicture::Problem::NotAFile, path));
            return;
        }
        auto* player = new Player(this, path);
        // Each open makes a new window; a closed one has no further use.
        player->setAttribute(Qt::WA_DeleteOnClose);
        player->showNormal();
        return;
    }
    // An empty preview window would only hide what is wrong with the file.
    const SafePicture::Header header = SafePicture::inspect(photo->get_fullpath());
    // Reporting and stopping are separate tests: a problem that still leaves the picture decodable
    // is told and the photo opens all the same, while another one ends here.
    if (header.problem != SafePicture::Problem::None)
        dialogs->warning(this, tr("Open"), SafePicture::describe(header.problem, photo->get_fullpath(), header.size));
    if (!SafePicture::decodable(header.problem))
        return;
    if (photoOpener())
        photoOpener()(this, photoList, index.row(), previewMap);
}

void PhotoView::mouseDoubleClickEvent(QMouseEvent* event)
{
    OpenItem(currentIndex());
    event->accept();
}

// Reports the entry under the mouse on each move, not just on a change, so receivers can get the
// same path many times. QListView's own handler is not called, so it starts no drag or rubber band
// from these moves.
void PhotoView::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    const Photo* photo = index.isValid() ? photoAt(index.row()) : nullptr;
    if (photo)
        emit mouseInItem(photo->get_fullpath());
    else
        emit mouseOutItem();
}

void PhotoView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        remove_selected_items();
        // Sent whatever the user answered, and also when nothing was selected, so a receiver
        // cannot take it as a sign that entries are gone.
        emit photoViewDeletePressed();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
    // Let the parent see the key too.
    event->ignore();
}

void PhotoView::enterEvent(QEvent* event)
{
    QListView::enterEvent(event);
}

void PhotoView::leaveEvent(QEvent* event)
{
    // No more moves arrive once the mouse has left the view, so without this the last mouseInItem
    // would stay in force.
    emit mouseOutItem();
    QListView::leaveEvent(event);
}

// The actions have no slots connected here; the menu returns the one chosen, and comparing
// pointers below finds the command to run.
void PhotoView::ShowContextMenu(const QPoint& pos)
{
    if (!currentIndex().isValid())
        return;
    QMenu menu(this);
    menu.addAction(openAction);
    menu.addAction(saveAsAction);
    menu.addAction(saveAllAction);
    if (!isVideoView()) {
        menu.addAction(copyAction);
        // Combining needs a selection of photos, not the item under the click.
        menu.addSeparator();
        // A picture the gate refuses would only fail the run: offered only when all pass.
        const QStringList selected = selectedPhotos();
        // The cheap conditions come first: with fewer than two photos selected, or a composite
        // already running, no file is inspected. all_of stops at the first picture refused.
        const bool several = selected.size() >= 2 && !runningComposite
                             && std::all_of(selected.begin(), selected.end(),
                                            [](const QString& path) { return PictureGate::inspect(path).accepted(); });
        for (QAction* combine : {focusStackAction, stitchAction, stitchUncroppedAction}) {
            combine->setEnabled(several);
            menu.addAction(combine);
        }
    }
    menu.addSeparator();
    menu.addAction(deleteAction);
    // Apart, so a slip of the mouse does not reach the whole list.
    menu.addSeparator();
    menu.addAction(deleteAllAction);

    const QAction* chosen = dialogs->execMenu(&menu, viewport()->mapToGlobal(pos));
    if (!chosen)
        return;
    // The commands act on the item under the click, which need not be the current one.
    const QModelIndex index = indexAt(pos);
    // A click beside the items gives -1. Commands for the selection or the whole list still work
    // then, while those for a single item end at the test for row < 0 below.
    const int row = (index.isValid() && photoAt(index.row())) ? index.row() : -1;
    if (!chosen->isEnabled())
        return;
    if (chosen == focusStackAction)
        combineSelected(Composite::Kind::FocusStack, true);
    else if (chosen == stitchAction || chosen == stitchUncroppedAction)
        combineSelected(Composite::Kind::Stitch, chosen == stitchAction);
    else if (chosen == saveAllAction)
        saveAll();
    else if (chosen == deleteAllAction)
        deleteAll();
    else if (row < 0)
        return;
    else if (chosen == openAction)
        OpenItem(index);
    else if (chosen == copyAction)
        copyItem(row);
    else if (chosen == deleteAction)
        deleteItem(row);
    else if (chosen == saveAsAction)
        saveItemAs(row);
}

// Puts the decoded picture on the clipboard, not the file or its path. Like deleteItem and
// saveItemAs it uses the row unchecked; ShowContextMenu calls them with rows that photoAt has
// found.
void PhotoView::copyItem(int row)
{
    QApplication::clipboard()->setImage(SafePicture::read(photoList.at(row)->get_fullpath()), QClipboard::Clipboard);
}

// Asks nothing beforehand, since the file normally goes to the trash; a question comes up only if
// that fails.
void PhotoView::deleteItem(int row)
{
    discardEntries({row});
}

// The question names the number of entries and has No as its default button, so pressing Enter by
// reflex deletes nothing.
void PhotoView::deleteAll()
{
    if (photoList.isEmpty())
        return;
    const auto answer = dialogs->question(this, tr("Delete All"),
                                          tr("Move all %1 files of this list to the trash?").arg(photoList.size()),
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    QList<int> rows;
    for (int row = 0; row < photoList.size(); ++row)
        rows << row;
    discardEntries(rows);
}

// Deletes the files of the given rows and then the entries whose files are all gone. The trash is
// tried first for each file; permanent deletion needs the user's consent, asked for at most once
// per call and valid for the remaining files.
void PhotoView::discardEntries(QList<int> rows)
{
    enum class ForGood { NotAsked, Yes, No };
    ForGood forGood = ForGood::NotAsked;
    QStringList failed;
    bool removed = false;
    // Highest row first, because each removal shifts the rows behind it. Of rows 2 and 5, removing
    // 2 first would turn 5 into 4, and the next step would hit the wrong entry.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : qAsConst(rows)) {
        const QString fullpath = photoList.at(row)->get_fullpath();
        // A video's snapshot is part of it.
        QStringList files{fullpath};
        if (ThumbnailCache::sourceFor(fullpath) != fullpath)
            files << ThumbnailCache::sourceFor(fullpath);
        bool allGone = true;
        for (const QString& file : qAsConst(files)) {
            // A file that is already gone counts as dealt with, so an entry whose file is missing
            // can be removed without a question.
            if (!QFileInfo::exists(file) || QFile::moveToTrash(file))
                continue;
            if (forGood == ForGood::NotAsked) {
                const auto answer =
                    dialogs->question(this, tr("Delete"),
                                      tr("%1 cannot be moved to the trash.\nDelete it and the other files that cannot "
                                         "be moved for good? They cannot be restored.")
                                          .arg(QDir::toNativeSeparators(file)),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
                forGood = answer == QMessageBox::Yes ? ForGood::Yes : ForGood::No;
            }
            // After a No, files that cannot be trashed are kept, but the loop goes on: later files
            // may still reach the trash. Files kept by choice are not put into `failed`, which
            // lists those that resisted deletion.
            if (forGood == ForGood::No) {
                allGone = false;
                continue;
            }
            if (!QFile::remove(file)) {
                allGone = false;
                failed << QDir::toNativeSeparators(file);
            }
        }
        if (!allGone)
            continue; // the entry stays with whatever is left of its files
        QFile::remove(ThumbnailCache::cacheNameFor(fullpath));
        removeEntry(row);
        removed = true;
    }
    // At once, not shortly after: an entry the user saw go must not come back after a crash.
    if (removed)
        saveData();
    if (!failed.isEmpty())
        dialogs->warning(
            this, tr("Delete"),
            tr("These files could not be deleted and stay in the list:\n%1").arg(failed.join(QLatin1Char('\n'))));
}

// Copies every entry's file into one folder of the user's choice. A failure does not stop the run;
// problems are collected and told together at the end.
void PhotoView::saveAll()
{
    qDebug().noquote() << QString(QStringLiteral("Photo dir = ") + GlobalSettings::instance()->photoDir);
    const QString folder = dialogs->existingDirectory(
        this, QStringLiteral("Photo"), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    if (folder.isEmpty())
        return;
    QStringList notMedia;
    QStringList failed;
    int written = 0;
    // Empty until the user lets an answer apply to all; from then on it replaces the question.
    std::optional<PhotoViewDialogs::Existing> forAll;
    for (const Photo* photo : qAsConst(photoList)) {
        const QString source = photo->get_fullpath();
        const QString name = strippedName(source);
        QString target = QDir(folder).filePath(name);
        // Comes before the question about existing files: when the chosen folder is the one the
        // photos are in, each file would otherwise be found in its own way.
        if (isSameFile(source, target))
            continue;
        if (MediaFiles::kindOf(source) == MediaFiles::Kind::None) {
            notMedia << QDir::toNativeSeparators(source);
            continue;
        }
        // Looked up afresh for each entry, so copies made earlier in this run count too. With
        // /a/1.jpg and /b/1.jpg in the list, the second finds the first one's copy and the user is
        // asked.
        if (MediaFiles::taken(target)) {
            PhotoViewDialogs::Existing answer = PhotoViewDialogs::Existing::Skip;
            if (forAll) {
                answer = *forAll;
            } else {
                bool applyToAll = false;
                answer = dialogs->existingFile(this, tr("Save All"), existingText(target), &applyToAll);
                if (applyToAll)
                    forAll = answer;
            }
            if (answer == PhotoViewDialogs::Existing::Skip)
                continue;
            if (answer == PhotoViewDialogs::Existing::KeepBoth)
                target = MediaFiles::freeFileName(folder, name);
        }
        QString error;
        if (copyReplacing(source, target, &error))
            ++written;
        else
            failed << QDir::toNativeSeparators(source) + QStringLiteral(": ") + error;
    }
    QStringList summary;
    if (!notMedia.isEmpty())
        summary << tr("These entries are missing or not pictures or videos, and were not saved:\n%1")
                       .arg(notMedia.join(QLatin1Char('\n')));
    if (!failed.isEmpty())
        summary << tr("These files could not be saved:\n%1").arg(failed.join(QLatin1Char('\n')));
    if (!summary.isEmpty())
        dialogs->warning(this, tr("Save All"), summary.join(QStringLiteral("\n\n")));
    // The folder is shown when at least one file was copied; a run that saved nothing opens no
    // window.
    if (written > 0)
        dialogs->openUrl(QUrl::fromLocalFile(folder));
}

// Saves one entry under a name the user chooses. The chosen suffix decides how: a picture with a
// different suffix is converted, everything else is copied byte for byte.
void PhotoView::saveItemAs(int row)
{
    const QString source = photoList.at(row)->get_fullpath();
    const MediaFiles::Kind kind = MediaFiles::kindOf(source);
    if (kind == MediaFiles::Kind::None) {
        dialogs->warning(
            this, tr("Save as"),
            tr("%1 is missing or not a picture or video, and was not saved.").arg(QDir::toNativeSeparators(source)));
        return;
    }
    const bool video = source.endsWith(QLatin1String(".mp4"));
    QString target =
        video
            ? dialogs->saveFileName(this, QString(), QStandardPaths::writableLocation(QStandardPaths::MoviesLocation),
                                    tr("Movies (*.mp4)"))
            : dialogs->saveFileName(this, QString(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                    QStringLiteral("*.jpg;;*.bmp;;*.png;;*.tif"));
    if (target.isEmpty())
        return;
    // A name without a suffix names no format: the file keeps its own.
    if (QFileInfo(target).suffix().isEmpty())
        target += QLatin1Char('.') + QFileInfo(source).suffix();
    // This and the next test need the finished name: for the source /p/1.jpg, a target typed as
    // /p/1 is recognized as the same file only after .jpg has been added.
    if (isSameFile(source, target))
        return;
    if (MediaFiles::taken(target)) {
        // There is a single file to decide about, so no place for an answer that applies to all is
        // passed.
        switch (dialogs->existingFile(this, tr("Save as"), existingText(target), nullptr)) {
        case PhotoViewDialogs::Existing::Replace:
            break;
        case PhotoViewDialogs::Existing::KeepBoth:
            target = MediaFiles::freeFileName(QFileInfo(target).absolutePath(), QFileInfo(target).fileName());
            break;
        case PhotoViewDialogs::Existing::Skip:
            return;
        }
    }
    QString error;
    bool saved = false;
    // Only a picture goes through the conversion; a video is always copied.
    if (kind == MediaFiles::Kind::Picture
        && QFileInfo(source).suffix().compare(QFileInfo(target).suffix(), Qt::CaseInsensitive) != 0) {
        // Reached when the suffixes differ in more than case. Saving 1.jpg as 2.png, or even as
        // 2.jpeg, decodes the picture and encodes it again; 2.JPG takes the plain copy below and
        // loses no quality.
        const SafePicture::Header header = SafePicture::inspect(source);
        const QImage picture = SafePicture::decodable(header.problem) ? SafePicture::read(source) : QImage();
        if (picture.isNull()) {
            // The header can be in order while the picture data does not decode. Problem::None
            // would then describe nothing wrong, so the message speaks of something that is not a
            // picture.
            const SafePicture::Problem problem =
                header.problem == SafePicture::Problem::None ? SafePicture::Problem::NotAPicture : header.problem;
            dialogs->warning(this, tr("Save as"), SafePicture::describe(problem, source, header.size));
            return;
        }
        saved = saveImageReplacing(picture, target, 90, &error);
    } else {
        saved = copyReplacing(source, target, &error);
    }
    if (!saved)
        dialogs->warning(this, tr("Save as"),
                         tr("%1 could not be saved as %2: %3")
                             .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target), error));
}

QStringList PhotoView::selectedPhotos() const
{
    if (!selectionModel())
        return {};
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (photoAt(index.row()) && !rows.contains(index.row()))
            rows << index.row();
    }
    // The selection comes in no promised order, so the rows are sorted and the composite gets its
    // inputs in the order of the list.
    std::sort(rows.begin(), rows.end());
    QStringList paths;
    for (int row : qAsConst(rows))
        paths << photoList.at(row)->get_fullpath();
    return paths;
}

// Starts combining the selected photos and returns; the result arrives later through `finished`.
// `runningComposite` doubles as the running flag, so one composite runs at a time in a view.
void PhotoView::combineSelected(Composite::Kind kind, bool crop)
{
    if (runningComposite)
        return;
    Composite::JobRequest request;
    request.kind = kind;
    request.inputs = selectedPhotos();
    request.crop = crop;
    request.output = Composite::suggestedOutput(kind, request.inputs);
    // Errors that need no work are told at once, without a progress dialog.
    const Composite::JobResult checked = Composite::checkJob(request);
    const QString title = kind == Composite::Kind::FocusStack ? tr("Focus Stack") : tr("Stitch");
    if (checked.outcome != Composite::Outcome::Done) {
        dialogs->warning(this, title, checked.message);
        return;
    }
    runningComposite = new CompositeRun(request, this);
    connect(runningComposite, &CompositeRun::finished, this, [this, title](const Composite::JobResult& result) {
        // Copied out before the pointer is cleared, as new_file needs the path. The run is
        // released with deleteLater because this code is called from its own signal.
        const QString output = runningComposite->request().output;
        runningComposite->deleteLater();
        // Cleared before any message box opens below, so the next composite does not depend on
        // that box being closed.
        runningComposite = nullptr;
        switch (result.outcome) {
        case Composite::Outcome::Done: {
            new_file(output);
            const QModelIndex added = itemModel->index(itemModel->rowCount() - 1, 0);
            setCurrentIndex(added);
            scrollTo(added);
            if (!result.notes.isEmpty())
                dialogs->warning(this, title, result.notes.join(QLatin1Char('\n')));
            break;
        }
        // The user ended the run, so there is nothing to tell and no entry to add.
        case Composite::Outcome::Cancelled:
            break;
        case Composite::Outcome::CannotCombine:
        case Composite::Outcome::BadInput:
            dialogs->warning(this, title, result.message);
            break;
        }
    });
    // Started after the connection is made, so a run that ends at once is still noticed.
    runningComposite->start();
}

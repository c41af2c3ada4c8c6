#pragma once

#include "app/Background.h"
#include "composite/CompositeJob.h"

#include <QList>
#include <QListView>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class CompositeRun;
class Photo;
class PhotoViewDialogs;
class PreviewWindow;
class QAction;
class QStandardItemModel;
class QTimer;

// A thumbnail list of the media library: the main window has one for photos
// ("PhotolistView") and one for videos ("VideolistView"). Row i of the item model and entry i
// of the photo list always describe the same file. The entries are kept across runs in a
// catalog named after the view's object name, read by loadData(); from then on every change
// reaches the catalog within a fraction of a second, so a crash or a kill loses no entry.
class PhotoView : public QListView
{
    Q_OBJECT

public:
    // Opens a photo entry: shows the preview window already recorded in `previews` for the
    // entry's path, or creates one over `list` at `index` and records it there. The preview
    // subsystem installs it; until then opening a photo shows nothing.
    using PhotoOpener =
        std::function<void(PhotoView* view, QList<Photo*>& list, int index, QMap<QString, PreviewWindow*>& previews)>;

    explicit PhotoView(QWidget* parent = nullptr);
    ~PhotoView() override;

    // `picture`, when given, is the file's picture already in memory: its thumbnail is made
    // from it instead of decoding the file. A file listed already is not listed twice: its
    // entry is brought up to date.
    void new_file(const QString& fullpath, const QImage& picture = QImage());
    // For a file about to be written under a name the program cannot recognise later (an
    // import): lists it at once, offline, and writes the catalog, so a kill during the write
    // never leaves the file unlisted. new_file() then brings the entry online; forgetFile()
    // takes it back when the write failed.
    void expectFile(const QString& fullpath);
    void forgetFile(const QString& fullpath);
    // Takes ownership of `photo`; makes its cached thumbnail if there is none yet.
    void appendIcon(Photo* photo, const QImage& picture = QImage());
    // Writes the catalog now. False (and the user told, once until a write succeeds again)
    // when it could not be written.
    bool saveData();
    // Reads the catalog and keeps it up to date from then on. Entries whose files are
    // missing stay, shown offline, and come back when their files do.
    void loadData();
    // Lists again the files in `folder` with the names this program gives its photos (or
    // videos) that the catalog lacks, in time order; answers how many.
    int recoverUnlisted(const QString& folder);
    // Whether the entry's file could not be found when last looked for.
    bool isOffline(int row) const;
    // Whether the entry's video, when last looked at, was a recording that ended early (a crash
    // or a full disk): it plays only up to its last complete part. Never for an offline entry.
    bool isIncomplete(int row) const;
    void remove_selected_items();
    void OpenItem(const QModelIndex& index);
    bool is_selection() const;
    void retranslateUi();

    // The entries in list order, owned by the view.
    QList<Photo*>& photos() { return photoList; }
    // Open preview windows by full path; the preview windows keep it up to date.
    QMap<QString, PreviewWindow*>& previews() { return previewMap; }
    QString catalogPath() const;
    // Entries whose files the last loadData() could not find; they are listed offline.
    QStringList missingFiles() const { return missingAtLoad; }

    // The photos of the selection in list order, and the focus stack or stitch of them that
    // runs now (null when none does). A run's result is added to the list when it succeeds.
    QStringList selectedPhotos() const;
    CompositeRun* compositeRun() const { return runningComposite; }

    // Thumbnails the catalog's entries still lack are made in the background once the event
    // loop runs; until each arrives its entry shows the placeholder. Both 0 when none is due.
    int thumbnailsMade() const { return thumbnailsDone; }
    int thumbnailsDue() const { return thumbnailsTotal; }

    static void setPhotoOpener(PhotoOpener opener);
    // Null restores the standard dialogs.
    void setDialogs(std::unique_ptr<PhotoViewDialogs> dialogs);

signals:
    void photoViewDeletePressed();
    void mouseInItem(const QString& fullpath);
    void mouseOutItem();
    // Once when the worker's work is queued, then as its thumbnails arrive (a few times a second).
    void thumbnailProgress(int made, int due);

public slots:
    void ShowContextMenu(const QPoint& pos);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool isVideoView() const;
    void appendEntry(Photo* photo, const QIcon& icon);
    // One catalog's missing thumbnails, made in order by one background job.
    struct ThumbnailJob
    {
        int row = 0; // where the entry was when asked; it may have moved since
        QString mediaPath;
        QString sourcePath;
        QString cacheName;
    };
    struct ThumbnailBatch
    {
        QVector<ThumbnailJob> jobs;
        int reached = 0; // jobs the worker has finished
        int shown = 0; // of those, the ones shown
        Background::Handle task;
    };
    void makeThumbnails(const QVector<ThumbnailJob>& jobs);
    // Shows the thumbnails that arrived since the last time, all in one repaint.
    void showArrivedThumbnails();
    void keepDamagedCatalog();
    // Moves aside what stands at the catalog's path when it is no regular file.
    void setAsideCatalog();
    // Every change to the entries ends here: the catalog is written shortly after.
    void entriesChanged();
    void setOffline(int row, bool offline);
    // Looks again whether the entry's video ended early and shows what it finds.
    void checkIncomplete(int row);
    // The caption and tooltip that say what is known of the entry's file.
    void showEntryState(int row);
    // Brings back offline entries whose files are there again.
    void checkOffline();
    // Moves the entries' files to the trash (or deletes them for good, if the user agrees
    // where there is no trash) and removes the entries whose files are all gone.
    void discardEntries(QList<int> rows);
    Photo* photoAt(int row) const;
    // The row listing `fullpath`, or -1.
    int rowOf(const QString& fullpath) const;
    void removeEntry(int row);
    void copyItem(int row);
    void deleteItem(int row);
    void deleteAll();
    void saveAll();
    void saveItemAs(int row);
    // Focus stack or stitch of the selected photos in the background; `crop` for stitching.
    void combineSelected(Composite::Kind kind, bool crop);

    QStandardItemModel* itemModel = nullptr; // child of the view
    QList<Photo*> photoList; // owned
    QMap<QString, PreviewWindow*> previewMap; // windows own themselves
    std::unique_ptr<PhotoViewDialogs> dialogs;
    CompositeRun* runningComposite = nullptr; // child of the view while it runs
    QStringList missingAtLoad;
    std::vector<std::shared_ptr<ThumbnailBatch>> thumbnailBatches;
    int thumbnailsDone = 0;
    int thumbnailsTotal = 0;
    QTimer* thumbnailBatch = nullptr; // child of the view
    QTimer* catalogSave = nullptr; // child of the view
    QTimer* offlineCheck = nullptr; // child of the view
    bool catalogBound = false; // loadData() ran: changes go to the catalog
    bool catalogWarned = false; // the user was told the catalog cannot be written
    QSet<const Photo*> offlineEntries;
    QSet<const Photo*> incompleteEntries;

    // Children of the view.
    QAction* openAction = nullptr;
    QAction* saveAsAction = nullptr;
    QAction* saveAllAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* deleteAction = nullptr;
    QAction* deleteAllAction = nullptr;
    QAction* focusStackAction = nullptr;
    QAction* stitchAction = nullptr;
    QAction* stitchUncroppedAction = nullptr;
};

#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <deque>
#include <mutex>

class QThread;

// Makes the cached thumbnails of library entries on a worker thread, one after another, so a
// large library without a cache shows at once and fills in. The worker touches files only.
// Results wait in a mailbox under a standard mutex (which ThreadSanitizer follows, unlike
// the event queue), and a queued signal tells the owner's thread to take them.
class ThumbnailMaker : public QObject
{
    Q_OBJECT

public:
    struct Job
    {
        int row = 0;       // where the entry was when asked; the receiver checks it still is
        QString mediaPath; // the entry
        QString sourcePath;
        QString cacheName;
    };
    struct Made
    {
        int row = 0;
        QString mediaPath;
        QString cacheName; // empty: the source cannot be decoded or the thumbnail not written
    };

    explicit ThumbnailMaker(QObject* parent = nullptr);
    // Drops the jobs not begun and waits for the one under way.
    ~ThumbnailMaker() override;

    // Queues jobs and starts the worker when it is idle. The cache folder must exist.
    void add(const QVector<Job>& jobs);
    // The results made since the last call, in the order made.
    QVector<Made> takeMade();

signals:
    // Emitted on the worker thread when a result lands in an empty mailbox.
    void arrived();

private:
    void work();

    std::mutex mutex;
    // Under `mutex`:
    std::deque<Job> queue;
    QVector<Made> made;
    bool running = false;
    bool stopping = false;

    QThread* worker = nullptr; // owner's thread only
};

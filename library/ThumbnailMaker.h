#pragma once

#include <QMutex>
#include <QObject>
#include <QQueue>
#include <QString>

class QThread;

// Makes the cached thumbnails of library entries on a worker thread, one after another, so a
// large library without a cache shows at once and fills in. The worker touches files only;
// every result comes back through made(), queued to the thread that owns the maker.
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

    explicit ThumbnailMaker(QObject* parent = nullptr);
    // Drops the jobs not begun and waits for the one under way.
    ~ThumbnailMaker() override;

    // Queues jobs and starts the worker when it is idle. The cache folder must exist.
    void add(const QList<Job>& jobs);

signals:
    // Emitted on the worker thread; `cacheName` is empty when the source cannot be decoded
    // or the thumbnail cannot be written.
    void made(int row, const QString& mediaPath, const QString& cacheName);

private:
    void work();

    QMutex mutex;
    QQueue<Job> queue; // guarded by mutex
    bool running = false; // guarded by mutex
    bool stopping = false; // guarded by mutex
    QThread* worker = nullptr; // GUI thread only
};

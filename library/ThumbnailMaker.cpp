#include "ThumbnailMaker.h"

#include "ThumbnailCache.h"

#include <QMutexLocker>
#include <QThread>

ThumbnailMaker::ThumbnailMaker(QObject* parent) : QObject(parent) {}

ThumbnailMaker::~ThumbnailMaker()
{
    {
        QMutexLocker lock(&mutex);
        stopping = true;
        queue.clear();
    }
    if (worker) {
        worker->wait();
        delete worker;
    }
}

void ThumbnailMaker::add(const QList<Job>& jobs)
{
    if (jobs.isEmpty())
        return;
    QMutexLocker lock(&mutex);
    for (const Job& job : jobs)
        queue.enqueue(job);
    if (running)
        return;
    running = true;
    lock.unlock();
    // A worker that found the queue empty has ended or is about to.
    if (worker) {
        worker->wait();
        delete worker;
    }
    worker = QThread::create([this] { work(); });
    worker->setObjectName(QStringLiteral("thumbnails"));
    worker->start(QThread::LowPriority);
}

void ThumbnailMaker::work()
{
    for (;;) {
        Job job;
        {
            QMutexLocker lock(&mutex);
            if (stopping || queue.isEmpty()) {
                running = false;
                return;
            }
            job = queue.dequeue();
        }
        const bool written = ThumbnailCache::writeThumbnail(job.sourcePath, job.cacheName);
        emit made(job.row, job.mediaPath, written ? job.cacheName : QString());
    }
}

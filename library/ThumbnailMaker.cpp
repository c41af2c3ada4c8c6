/*
 * Makes thumbnails one at a time on a low-priority thread that ends once its queue is empty and is
 * created anew for later jobs. add() fills the queue, work() drains it into a mailbox of results,
 * and takeMade() empties that mailbox. One mutex guards both lists and the two flags.
 */
#include "library/ThumbnailMaker.h"

#include "library/ThumbnailCache.h"

#include <QThread>

#include <utility>

ThumbnailMaker::ThumbnailMaker(QObject* parent) : QObject(parent) {}

ThumbnailMaker::~ThumbnailMaker()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        queue.clear();
    }
    if (worker) {
        worker->wait();
        delete worker;
    }
    // The worker's last append is ordered before the members go, also for ThreadSanitizer,
    // which cannot follow QThread::wait.
    std::lock_guard<std::mutex> lock(mutex);
}

void ThumbnailMaker::add(const QVector<Job>& jobs)
{
    if (jobs.isEmpty())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const Job& job : jobs)
            queue.push_back(job);
        if (running)
            return;
        running = true;
    }
    // A worker that found the queue empty has ended or is about to.
    if (worker) {
        worker->wait();
        delete worker;
    }
    worker = QThread::create([this] { work(); });
    worker->setObjectName(QStringLiteral("thumbnails"));
    worker->start(QThread::LowPriority);
}

QVector<ThumbnailMaker::Made> ThumbnailMaker::takeMade()
{
    std::lock_guard<std::mutex> lock(mutex);
    return std::exchange(made, {});
}

void ThumbnailMaker::work()
{
    for (;;) {
        Job job;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopping || queue.empty()) {
                // Cleared under the lock that saw the queue empty, so add() either leaves its jobs
                // to this worker or knows that it must start another.
                running = false;
                return;
            }
            job = std::move(queue.front());
            queue.pop_front();
        }
        const bool written = ThumbnailCache::writeThumbnail(job.sourcePath, job.cacheName);
        std::lock_guard<std::mutex> lock(mutex);
        made.append({job.row, std::move(job.mediaPath), written ? std::move(job.cacheName) : QString()});
        // Later results join a mailbox already announced. The mutex is held here, so a directly
        // connected slot that calls takeMade() would deadlock.
        if (made.size() == 1)
            emit arrived();
    }
}

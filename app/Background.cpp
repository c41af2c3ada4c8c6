#include "app/Background.h"

#include "app/BackgroundTask.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFutureWatcher>
#include <QPointer>
#include <QThreadPool>

#include <unordered_map>

namespace Background {
namespace {

// Jobs handed to the pool, by number: the pool's task carries only the number, so the job
// itself crosses under `registryMutex`, which the worker takes before anything else.
std::mutex registryMutex;
std::unordered_map<quint64, std::shared_ptr<Detail::Job>> registry; // under registryMutex
quint64 lastNumber = 0; // under registryMutex
std::atomic_int inFlight{0};

const QEvent::Type progressEvent = QEvent::Type(QEvent::registerEventType());

// Lives on the context's thread as its child, so it goes with the context; reports and the
// end of the job reach the context through it.
class Guard : public QObject
{
public:
    Guard(QObject* context, std::shared_ptr<Detail::Job> job) : QObject(context), job(std::move(job))
    {
        std::lock_guard<std::mutex> lock(this->job->mutex);
        this->job->guard = this;
    }
    ~Guard() override
    {
        // From here on the worker posts nothing to this object; events already posted go
        // with it (QObject's destructor removes them).
        {
            std::lock_guard<std::mutex> lock(job->mutex);
            job->guard = nullptr;
        }
        job->cancelled = true;
        job->running = false;
        job->deliver = nullptr;
        job->progressReceiver = nullptr;
    }

    void watch(const QFuture<void>& future)
    {
        connect(&watcher, &QFutureWatcher<void>::finished, this, &Guard::finish);
        watcher.setFuture(future);
    }

protected:
    // The only events of our own type a guard gets are progress events. Not looked at: the
    // event is made on the worker and Qt hands it over out of the sanitizer's sight.
    void customEvent(QEvent* /*progress*/) override
    {
        Report report;
        {
            std::lock_guard<std::mutex> lock(job->mutex);
            job->reportPosted = false;
            report.done = job->latest.done;
            report.total = job->latest.total;
            // Text of its own: the worker replaces and frees its strings on its thread.
            report.stage = QString(job->latest.stage.unicode(), job->latest.stage.size());
        }
        if (job->running && job->progressReceiver)
            job->progressReceiver(report);
    }

private:
    void finish()
    {
        job->running = false;
        // The receivers may delete the context, and so this guard: keep what is needed.
        const std::function<void()> deliver = std::exchange(job->deliver, nullptr);
        job->progressReceiver = nullptr;
        deleteLater();
        if (deliver)
            deliver();
    }

    std::shared_ptr<Detail::Job> job;
    QFutureWatcher<void> watcher;
};

QThreadPool* poolFor(Lane lane)
{
    if (lane == Lane::Quick)
        return QThreadPool::globalInstance();
    // A pool of the application's: its destruction waits for the jobs still running, as
    // the global pool's does, before the program's libraries go.
    static QPointer<QThreadPool> longPool;
    if (!longPool) {
        longPool = new QThreadPool(QCoreApplication::instance());
        longPool->setObjectName(QStringLiteral("background-long"));
    }
    return longPool;
}

} // namespace

bool Progress::cancelled() const
{
    return job->cancelled;
}

void Progress::report(int done, int total, const QString& stage)
{
    std::lock_guard<std::mutex> lock(job->mutex);
    job->latest.done = done;
    job->latest.total = total;
    job->latest.stage = QString(stage.unicode(), stage.size());
    if (job->reportPosted || !job->guard)
        return;
    job->reportPosted = true;
    QCoreApplication::postEvent(job->guard, new QEvent(progressEvent));
}

void Handle::cancel() const
{
    if (job)
        job->cancelled = true;
}

bool Handle::isRunning() const
{
    return job && job->running;
}

void Handle::onProgress(std::function<void(const Report&)> receiver) const
{
    if (job && job->running)
        job->progressReceiver = std::move(receiver);
}

int workInFlight()
{
    return inFlight;
}

namespace Detail {
void execute(quint64 number)
{
    std::shared_ptr<Job> job;
    {
        std::lock_guard<std::mutex> lock(registryMutex);
        const auto it = registry.find(number);
        if (it == registry.end())
            return;
        job = std::move(it->second);
        registry.erase(it);
    }
    std::function<void(Progress&)> work;
    {
        std::lock_guard<std::mutex> lock(job->mutex);
        work = std::move(job->work);
    }
    Progress progress(job);
    if (work)
        work(progress);
    work = nullptr; // what the work holds goes before it counts as returned
    --inFlight;
}
} // namespace Detail

Handle start(QObject* context, std::shared_ptr<Detail::Job> job, Lane lane)
{
    auto* guard = new Guard(context, job);
    QThreadPool* pool = poolFor(lane);
    QFuture<void> future;
    {
        std::lock_guard<std::mutex> lock(registryMutex);
        const quint64 number = ++lastNumber;
        registry.emplace(number, job);
        ++inFlight;
        // Made under the lock the worker takes first: the pool's task is freed by the worker,
        // and the sanitizer sees it made before.
        future = Detail::startTask(pool, number);
    }
    guard->watch(future);
    return Handle(std::move(job));
}

} // namespace Background

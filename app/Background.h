#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

// The program's one way to run work off the GUI thread (the camera pipeline's real-time
// threads aside). The work runs on a thread of a pool; its result is handed to `done` on the
// thread of `context`, and only while `context` lives. The GUI thread never waits for a job.
//
// Everything that crosses between the two threads (the work with its captures, progress,
// the result) goes through one std::mutex per job, which ThreadSanitizer follows; Qt's own
// hand-offs (the pool's queue, the watcher's notification) it cannot follow and need not.
namespace Background {

// Quick jobs (a photo to write, a picture to read) never queue behind long ones (the
// thumbnails of a whole library, a focus stack): each lane has threads of its own.
enum class Lane { Quick, Long };

// The latest progress of a job: `done` of `total` steps, and what it is doing.
struct Report
{
    int done = 0;
    int total = 0;
    QString stage;
};

namespace Detail {
struct Job;
}

// What the work sees of its job, on its worker thread.
class Progress
{
public:
    explicit Progress(std::shared_ptr<Detail::Job> job) : job(std::move(job)) {}
    // The owner cancelled, or the context is gone: stop at the next step if that is safe.
    bool cancelled() const;
    // The context's thread hears of it soon; reports in between may be merged into the last.
    void report(int done, int total, const QString& stage = QString());

private:
    std::shared_ptr<Detail::Job> job;
};

// The owner's view of a job. Copies refer to the same job; a default handle to none.
class Handle
{
public:
    Handle() = default;
    // Asks the work to stop (Progress::cancelled()); `done` still gets what the work returns.
    void cancel() const;
    // True until `done` has run, or was dropped with the context.
    bool isRunning() const;
    // Calls `receiver` on the context's thread with the latest report, after reports.
    void onProgress(std::function<void(const Report&)> receiver) const;

private:
    friend Handle start(QObject*, std::shared_ptr<Detail::Job>, Lane);
    explicit Handle(std::shared_ptr<Detail::Job> job) : job(std::move(job)) {}
    std::shared_ptr<Detail::Job> job;
};

namespace Detail {
// Shared by the worker and the context's thread.
struct Job
{
    std::mutex mutex;
    std::atomic_bool cancelled{false};
    // Under `mutex`:
    std::function<void(Progress&)> work; // taken by the worker
    Report latest;
    bool reportPosted = false; // a progress event is on its way to the guard
    QObject* guard = nullptr; // while it lives; events are posted to it
    // Context's thread only:
    std::function<void()> deliver; // hands the stored result to `done`
    std::function<void(const Report&)> progressReceiver;
    bool running = true;
};

template <class R> struct TypedJob : Job
{
    std::optional<R> result; // under `mutex`
};
struct Nothing
{};
} // namespace Detail

// Jobs whose work has not returned yet, queued ones included, of the whole program. For tests
// and diagnostics: the program itself waits for results, not for this.
int workInFlight();

// Starts a prepared job; used by run().
Handle start(QObject* context, std::shared_ptr<Detail::Job> job, Lane lane);

// Runs `work` (callable as R() or R(Progress&)) on a worker; then `done(R)` (or `done()` for
// void) on the context's thread, unless the context was destroyed first. Destroying the
// context also cancels the job. The work must own what it uses: it may outlive the context.
template <class Work, class Done> Handle run(QObject* context, Work work, Done done, Lane lane = Lane::Quick)
{
    constexpr bool takesProgress = std::is_invocable_v<Work&, Progress&>;
    using R = std::conditional_t<takesProgress, std::invoke_result<Work&, Progress&>, std::invoke_result<Work&>>;
    using Result = typename R::type;
    using Stored = std::conditional_t<std::is_void_v<Result>, Detail::Nothing, Result>;

    auto job = std::make_shared<Detail::TypedJob<Stored>>();
    Detail::TypedJob<Stored>* typed = job.get(); // the worker and `deliver` hold the job
    std::function<void(Progress&)> wrapped = [typed, work = std::move(work)](Progress& progress) mutable {
        std::optional<Stored> made;
        if constexpr (std::is_void_v<Result>) {
            if constexpr (takesProgress)
                work(progress);
            else
                work();
            made.emplace();
        } else if constexpr (takesProgress) {
            made.emplace(work(progress));
        } else {
            made.emplace(work());
        }
        std::lock_guard<std::mutex> lock(typed->mutex);
        typed->result = std::move(made);
    };
    job->deliver = [typed, done = std::move(done)]() mutable {
        std::optional<Stored> result;
        {
            std::lock_guard<std::mutex> lock(typed->mutex);
            result = std::move(typed->result);
        }
        if (!result)
            return;
        if constexpr (std::is_void_v<Result>)
            done();
        else
            done(std::move(*result));
    };
    {
        std::lock_guard<std::mutex> lock(job->mutex);
        job->work = std::move(wrapped);
    }
    return start(context, std::move(job), lane);
}

} // namespace Background

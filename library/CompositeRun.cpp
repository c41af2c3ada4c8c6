#include "library/CompositeRun.h"

#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Progress steps of the dialog: fine enough for a smooth bar.
constexpr int progressSteps = 1000;
// How often the dialog looks at the worker's progress.
constexpr int poll_ms = 50;

std::mutex workersMutex;
std::condition_variable workersEnded;
int aliveWorkers = 0; // under workersMutex

} // namespace

struct CompositeRun::Shared
{
    std::atomic_bool cancelled{false};
    std::mutex mutex;
    // Under `mutex`:
    double fraction = 0.0;
    QString stage;
    bool done = false;
    Composite::JobResult result;
};

CompositeRun::CompositeRun(Composite::JobRequest request, QWidget* parent)
    : QObject(parent), job(std::move(request)), shared(std::make_shared<Shared>())
{
    dialog = new QProgressDialog(parent);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(job.kind == Composite::Kind::FocusStack ? tr("Focus Stack") : tr("Stitch"));
    dialog->setLabelText(tr("Starting"));
    dialog->setRange(0, progressSteps);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    connect(dialog, &QProgressDialog::canceled, this, &CompositeRun::cancel);
    pollTimer = new QTimer(this);
    pollTimer->setInterval(poll_ms);
    connect(pollTimer, &QTimer::timeout, this, &CompositeRun::poll);
}

CompositeRun::~CompositeRun()
{
    shared->cancelled = true;
    delete dialog;
}

int CompositeRun::workersAlive()
{
    std::lock_guard<std::mutex> lock(workersMutex);
    return aliveWorkers;
}

bool CompositeRun::waitForWorkers(int timeout_ms)
{
    std::unique_lock<std::mutex> lock(workersMutex);
    return workersEnded.wait_for(lock, std::chrono::milliseconds(timeout_ms), [] { return aliveWorkers == 0; });
}

void CompositeRun::start()
{
    if (running)
        return;
    running = true;
    {
        std::lock_guard<std::mutex> lock(workersMutex);
        ++aliveWorkers;
    }
    // The worker owns copies of what it needs and the shared state, so it may outlive the run.
    std::thread([state = shared, request = job] {
        Composite::Feedback feedback;
        feedback.progress = [&state](double fraction, const QString& stage) {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->fraction = fraction;
            state->stage = stage;
        };
        feedback.cancelled = [&state] { return state->cancelled.load(); };
        Composite::JobResult result = Composite::runJob(request, feedback);
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->result = std::move(result);
            state->done = true;
        }
        std::lock_guard<std::mutex> lock(workersMutex);
        --aliveWorkers;
        workersEnded.notify_all();
    }).detach();
    dialog->show();
    pollTimer->start();
}

void CompositeRun::cancel()
{
    shared->cancelled = true;
    if (dialog) {
        dialog->setLabelText(tr("Cancelling"));
        dialog->setCancelButton(nullptr);
    }
}

void CompositeRun::poll()
{
    // A modal progress dialog serves events inside setValue(), where the next tick may arrive.
    if (!running || updatingDialog)
        return;
    double fraction = 0.0;
    QString stage;
    bool done = false;
    Composite::JobResult result;
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        fraction = shared->fraction;
        // Text of its own, not shared: the worker replaces and frees its strings on its thread.
        stage = QString(shared->stage.unicode(), shared->stage.size());
        done = shared->done;
        if (done)
            result = std::move(shared->result);
    }
    if (done) {
        running = false;
        pollTimer->stop();
        if (dialog) {
            dialog->hide();
            dialog->deleteLater();
        }
        emit finished(result);
        return;
    }
    if (!dialog || shared->cancelled || stage.isEmpty())
        return;
    updatingDialog = true;
    dialog->setLabelText(stage);
    dialog->setValue(qBound(0, qRound(fraction * progressSteps), progressSteps));
    updatingDialog = false;
}

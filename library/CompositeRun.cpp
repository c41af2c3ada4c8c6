#include "CompositeRun.h"

#include <QProgressDialog>
#include <QThread>

namespace {

// Progress steps of the dialog: fine enough for a smooth bar.
constexpr int progressSteps = 1000;

std::atomic_int aliveWorkers{0};

// Lives on the worker thread; talks to the run only through its signals, which Qt delivers
// queued and drops once the run is gone.
class CompositeWorker : public QObject
{
    Q_OBJECT

public:
    CompositeWorker(Composite::JobRequest request, std::shared_ptr<std::atomic_bool> cancelled)
        : request(std::move(request)), cancelled(std::move(cancelled))
    {
        ++aliveWorkers;
    }
    ~CompositeWorker() override { --aliveWorkers; }

    void run()
    {
        Composite::Feedback feedback;
        feedback.progress = [this](double fraction, const QString& stage) { emit progressed(fraction, stage); };
        feedback.cancelled = [flag = cancelled] { return flag->load(); };
        emit finished(Composite::runJob(request, feedback));
    }

signals:
    void progressed(double fraction, const QString& stage);
    void finished(const Composite::JobResult& result);

private:
    const Composite::JobRequest request;
    const std::shared_ptr<std::atomic_bool> cancelled;
};

} // namespace

CompositeRun::CompositeRun(Composite::JobRequest request, QWidget* parent) : QObject(parent), job(std::move(request))
{
    qRegisterMetaType<Composite::JobResult>();
    dialog = new QProgressDialog(parent);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(job.kind == Composite::Kind::FocusStack ? tr("Focus Stack") : tr("Stitch"));
    dialog->setLabelText(tr("Starting"));
    dialog->setRange(0, progressSteps);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    connect(dialog, &QProgressDialog::canceled, this, &CompositeRun::cancel);
}

int CompositeRun::workersAlive()
{
    return aliveWorkers.load();
}

CompositeRun::~CompositeRun()
{
    cancelled->store(true);
    delete dialog;
}

void CompositeRun::start()
{
    if (running)
        return;
    running = true;
    auto* thread = new QThread; // deletes itself when it has finished
    auto* worker = new CompositeWorker(job, cancelled);
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &CompositeWorker::run);
    connect(worker, &CompositeWorker::finished, thread, &QThread::quit);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(worker, &CompositeWorker::progressed, this, &CompositeRun::showProgress);
    connect(worker, &CompositeWorker::finished, this, &CompositeRun::done);
    dialog->show();
    thread->start();
}

void CompositeRun::cancel()
{
    cancelled->store(true);
    if (dialog) {
        dialog->setLabelText(tr("Cancelling"));
        dialog->setCancelButton(nullptr);
    }
}

void CompositeRun::showProgress(double fraction, const QString& stage)
{
    // A modal progress dialog serves events inside setValue(), where the next report or the
    // end of the run may arrive: neither may touch the dialog before setValue() returns.
    if (!dialog || cancelled->load() || updatingDialog)
        return;
    updatingDialog = true;
    dialog->setLabelText(stage);
    dialog->setValue(qBound(0, qRound(fraction * progressSteps), progressSteps));
    updatingDialog = false;
}

void CompositeRun::done(const Composite::JobResult& result)
{
    running = false;
    if (dialog) {
        dialog->hide();
        dialog->deleteLater();
    }
    emit finished(result);
}

#include "CompositeRun.moc"

/*
 * Runs one composite job on a background lane and mirrors its progress in a modal dialog. start()
 * passes two lambdas: one works from a copy of the request, the other gives the result to end(),
 * which retires the dialog and emits finished. Reports reach showProgress(), which ignores them
 * once cancel() has set its flag.
 */
#include "library/CompositeRun.h"

namespace {
// Progress steps of the dialog: fine enough for a smooth bar.
constexpr int progressSteps = 1000;
} // namespace

CompositeRun::CompositeRun(Composite::JobRequest request, QWidget* parent) : QObject(parent), job(std::move(request))
{
    dialog = new QProgressDialog(parent);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(job.kind == Composite::Kind::FocusStack ? tr("Focus Stack") : tr("Stitch"));
    dialog->setLabelText(tr("Starting"));
    dialog->setRange(0, progressSteps);
    dialog->setMinimumDuration(0);
    // Left on, auto-reset and auto-close would hide the dialog on reaching 1000, though the job
    // may still be running; end() takes it down instead.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    connect(dialog, &QProgressDialog::canceled, this, &CompositeRun::cancel);
}

CompositeRun::~CompositeRun()
{
    task.cancel();
    delete dialog;
}

void CompositeRun::start()
{
    if (task.isRunning())
        return;
    // The job owns a copy of the request, so it may outlive the run.
    task = Background::run(
        this,
        [request = job](Background::Progress& progress) {
            Composite::Feedback feedback;
            feedback.progress = [&progress](double fraction, const QString& stage) {
                // A fraction of 0.25 becomes step 250; anything above 1 stays at 1000.
                progress.report(qBound(0, qRound(fraction * progressSteps), progressSteps), progressSteps, stage);
            };
            feedback.cancelled = [&progress] { return progress.cancelled(); };
            return Composite::runJob(request, feedback);
        },
        [this](const Composite::JobResult& result) { end(result); }, Background::Lane::Long);
    task.onProgress([this](const Background::Report& report) { showProgress(report); });
    dialog->show();
}

void CompositeRun::cancel()
{
    cancelled = true;
    task.cancel();
    if (dialog) {
        dialog->setLabelText(tr("Cancelling"));
        dialog->setCancelButton(nullptr);
    }
}

void CompositeRun::showProgress(const Background::Report& report)
{
    // A modal progress dialog serves events inside setValue(), where the next report may arrive.
    if (!dialog || cancelled || updatingDialog || report.stage.isEmpty())
        return;
    // A report that arrives while this is set is dropped, not queued.
    updatingDialog = true;
    dialog->setLabelText(report.stage);
    dialog->setValue(report.done);
    updatingDialog = false;
}

void CompositeRun::end(const Composite::JobResult& result)
{
    if (dialog) {
        dialog->hide();
        dialog->deleteLater();
    }
    // Emitted last, so the modal dialog is already hidden when a receiver reacts.
    emit finished(result);
}

#pragma once

#include "CompositeJob.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>

#include <atomic>
#include <memory>

class QWidget;

// One focus stack or stitch started from the library: the job runs on a worker thread while a
// window-modal progress dialog (child of `parent`) shows how far it is and offers to cancel.
// `finished` arrives once, on the GUI thread, with the job's result; by then the output file
// exists if and only if the result is Done. Deleting the run cancels the job; the worker then
// ends on its own and nothing it reports arrives any more.
class CompositeRun : public QObject
{
    Q_OBJECT

public:
    CompositeRun(Composite::JobRequest request, QWidget* parent);
    ~CompositeRun() override;

    void start();
    void cancel();
    QProgressDialog* progressDialog() const { return dialog; }
    const Composite::JobRequest& request() const { return job; }
    // Worker threads not yet ended, of all runs: a run deleted early leaves its worker to finish.
    static int workersAlive();

signals:
    void finished(const Composite::JobResult& result);

private:
    void showProgress(double fraction, const QString& stage);
    void done(const Composite::JobResult& result);

    Composite::JobRequest job;
    QPointer<QProgressDialog> dialog; // child of the parent widget; deleted when the run ends
    // Shared with the worker, which may outlive the run by the time it takes to notice.
    std::shared_ptr<std::atomic_bool> cancelled = std::make_shared<std::atomic_bool>(false);
    bool running = false;
    bool updatingDialog = false;
};

Q_DECLARE_METATYPE(Composite::JobResult)

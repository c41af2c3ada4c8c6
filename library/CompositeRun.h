#pragma once

#include "composite/CompositeJob.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>

#include <memory>

class QTimer;
class QWidget;

// One focus stack or stitch started from the library: the job runs on a worker thread while a
// window-modal progress dialog (child of `parent`) shows how far it is and offers to cancel.
// `finished` arrives once, on the GUI thread, with the job's result; by then the output file
// exists if and only if the result is Done. Deleting the run cancels the job; the worker then
// ends on its own at its next step, and nothing it reports arrives any more.
//
// The worker shares one small state with the run, under a std::mutex, and the run reads it on
// a timer: no Qt object crosses the threads, and ThreadSanitizer sees every hand-over.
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
    // Waits at most `timeout_ms` for every worker to end; false when some still run. For the
    // end of the program, after the windows (and so the runs) are gone.
    static bool waitForWorkers(int timeout_ms);

signals:
    void finished(const Composite::JobResult& result);

private:
    struct Shared;
    void poll();

    Composite::JobRequest job;
    std::shared_ptr<Shared> shared;
    QPointer<QProgressDialog> dialog; // child of the parent widget; deleted when the run ends
    QTimer* pollTimer = nullptr;      // child
    bool running = false;
    bool updatingDialog = false;
};

#pragma once

#include "app/Background.h"
#include "composite/CompositeJob.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>

class QWidget;

// One focus stack or stitch started from the library: the job runs in the background while a
// window-modal progress dialog (child of `parent`) shows how far it is and offers to cancel.
// `finished` arrives once, on the GUI thread, with the job's result; by then the output file
// exists if and only if the result is Done. Deleting the run cancels the job; the job then
// ends on its own at its next step, and nothing it reports arrives any more.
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

signals:
    void finished(const Composite::JobResult& result);

private:
    void showProgress(const Background::Report& report);
    void end(const Composite::JobResult& result);

    Composite::JobRequest job;
    QPointer<QProgressDialog> dialog; // child of the parent widget; deleted when the run ends
    Background::Handle task;
    bool cancelled = false;
    bool updatingDialog = false;
};

#pragma once

#include "timer/TimerClock.h"

#include <QDialog>

#include <functional>
#include <memory>

class QTimer;

namespace Ui {
class MyTimer;
}

// Takes a series of photos or video clips at a fixed interval, from a chosen start time until the
// chosen number has been taken (0: until Stop).
//
// The dialog captures nothing itself and knows nothing of the main window. Whoever opens it
// connects its two signals with Qt::DirectConnection, so every capture runs synchronously inside
// the dialog's tick:
//   doCapture()    -> MainWindow::doCapturePhoto()      take one photo now
//   doRecord(bool) -> MainWindow::doTimedVideo(bool)    true: start a clip now, false: stop it
// then shows it modal, with the main window as parent. The receiver silently ignores commands it
// cannot serve (no camera, no picture yet); the dialog never asks.
//
// A clip is ended from the event loop once its length has passed on the steady clock, so frames,
// the recording status, Stop and close all work meanwhile. Every doRecord(true)
// is followed by exactly one doRecord(false): Stop() ends a clip at once; a close lets the clip run
// to its length and then ends it. The only exception is the dialog being deleted in the middle of a
// clip; the main window stops its own recording when it closes.
//
// Closing the dialog in any way (Close, title bar, Escape, end of a run) stops its ticks without
// calling Stop(), detaches it from its parent and deletes it once control is back in the event loop.
class MyTimer : public QDialog
{
    Q_OBJECT

public:
    using WarningHandler = std::function<void(const QString& title, const QString& text)>;

    // clock: null means the system clock.
    explicit MyTimer(QWidget* parent = nullptr, std::shared_ptr<TimerClock> clock = nullptr);
    ~MyTimer() override;

    // Replaces the modal warning box (the start-time warning); for tests.
    void setWarningHandler(WarningHandler handler);

signals:
    void doCapture();
    void doRecord(bool on);

public slots:
    void Start();
    void Stop();
    void timeoutslot();
    void setPhotoRadio(bool checked);
    // Escape would only hide the dialog and leave its run going unseen: close it instead.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Phase { Idle, Waiting, Running };

    qint64 secondsToStart() const;
    void setSettingsEnabled(bool enabled);
    void showCount(int count);
    // Takes one photo, or starts one clip; `first` is the run's first capture.
    void capture(bool first);
    // After a capture: ends the run when it was the last, else starts the interval after the first.
    void captured(bool first);
    void endClip();

    std::unique_ptr<Ui::MyTimer> ui;
    std::shared_ptr<TimerClock> clock;
    WarningHandler warn;
    QTimer* timer = nullptr; // child of the dialog
    QTimer* clipTimer = nullptr; // single shot, ends the clip
    Phase phase = Phase::Idle;
    qint32 remaining = 0; // captures still to take after the current one; below 0 with total 0
    qint64 clipEnd = 0; // on the steady clock
    bool inClip = false;
    bool firstClip = false;
    bool tickDuringClip = false;
    bool closed = false;
};

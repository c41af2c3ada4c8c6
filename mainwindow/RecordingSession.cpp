#include "mainwindow/RecordingSession.h"

#include <utility>

RecordingSession::RecordingSession(std::function<QString()> newFile) : newFile(std::move(newFile)) {}

void RecordingSession::begin(Step& step)
{
    const QString file = newFile();
    if (file.isEmpty()) {
        state_ = State::Idle;
        step.uncheckVideo = true;
        return;
    }
    current = file;
    state_ = State::Starting;
    step.start = file;
}

void RecordingSession::closingDone(Step& step)
{
    if (!unconfirmed.isEmpty() || !closingFiles.isEmpty())
        return;
    if (state_ == State::WaitingToStart)
        begin(step);
    else if (state_ == State::Closing)
        state_ = State::Idle;
}

RecordingSession::Step RecordingSession::start()
{
    Step step;
    if (state_ == State::Idle)
        begin(step);
    else if (state_ == State::Closing)
        state_ = State::WaitingToStart; // two files must not share the recorder
    return step;
}

RecordingSession::Step RecordingSession::stop()
{
    Step step;
    step.uncheckVideo = true;
    switch (state_) {
    case State::Starting:
        // The recorder has not opened it yet: a stop now would reach no file.
        unconfirmed = current;
        current.clear();
        state_ = State::Closing;
        break;
    case State::Recording:
        closingFiles.insert(current);
        step.stop = current;
        current.clear();
        state_ = State::Closing;
        break;
    case State::WaitingToStart:
        state_ = State::Closing;
        closingDone(step);
        break;
    case State::Idle:
    case State::Closing:
        break;
    }
    return step;
}

bool RecordingSession::timerStart()
{
    if ((state_ == State::Starting || state_ == State::Recording) && !timedClip)
        return false;
    timedClip = true;
    return true;
}

RecordingSession::Step RecordingSession::timerStop()
{
    // The timer also stops between clips, when there is nothing of its own to stop.
    if (!timedClip)
        return {};
    timedClip = false;
    return stop();
}

RecordingSession::Step RecordingSession::started(const QString& file)
{
    Step step;
    if (file.isEmpty())
        return step;
    if (file == current && state_ == State::Starting) {
        state_ = State::Recording;
    } else if (file == unconfirmed) {
        unconfirmed.clear();
        closingFiles.insert(file);
        step.stop = file;
    }
    return step;
}

RecordingSession::Step RecordingSession::closed(const QString& file)
{
    Step step;
    step.announce = file;
    if (file.isEmpty())
        return step;
    if (file == current) {
        // Ended without a stop: the camera was lost.
        current.clear();
        state_ = State::Idle;
        step.uncheckVideo = true;
        return step;
    }
    closingFiles.remove(file);
    if (file == unconfirmed)
        unconfirmed.clear();
    closingDone(step);
    return step;
}

RecordingSession::Step RecordingSession::failed(const QString& file)
{
    Step step;
    if (file.isEmpty())
        return step;
    if (file == current) {
        current.clear();
        state_ = State::Idle;
        step.uncheckVideo = true;
    } else if (file == unconfirmed) {
        // A start held behind this file would show a recording the user was told has failed.
        unconfirmed.clear();
        if (state_ == State::WaitingToStart)
            state_ = State::Closing;
        closingDone(step);
        step.uncheckVideo = true;
    } else if (closingFiles.remove(file)) {
        // Failed while it was being finished: nothing of it is left to announce.
        closingDone(step);
    }
    return step;
}

RecordingSession::Step RecordingSession::windowClosing()
{
    if (state_ == State::Idle)
        return {};
    return stop();
}

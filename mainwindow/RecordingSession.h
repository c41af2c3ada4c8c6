#pragma once

#include <QSet>
#include <QString>

#include <functional>

// Which video file the window is recording, which ones are still being closed, and what the
// window has to do next. The recorder names the file in every status, a stopped file reports
// its end up to some hundred ms later, and a start or stop may arrive while the previous one is
// on its way: this class keeps track of files, not of a single "recording" flag.
//
// The window tells it what happened by calling the event functions below, in the order things
// happen on the GUI thread, and carries out the Step each returns (start, stop, announce,
// uncheck). It owns no widget and sends nothing itself, so it runs without a window or camera.
//
// States:
//   Idle            nothing asked for, every file the recorder closed has been announced.
//   Starting        a new file was handed to the recorder; its status 1 has not come back.
//   Recording       the recorder confirmed the file (status 1) and writes into it.
//   Closing         no recording wanted; stopped files have not reported their status 0 yet,
//                   or one was stopped before its start was confirmed (it is stopped as soon as
//                   its status 1 arrives).
//   WaitingToStart  as Closing, but a recording is wanted: it begins once the last of the
//                   closing files has been announced, so the two never share the recorder.
//
// Transitions:
//   Idle      --start-->         Starting (a new file), or stays Idle when none can be made
//   Starting  --status 1-->      Recording
//   Starting  --stop-->          Closing (the file is stopped when its status 1 arrives)
//   Recording --stop-->          Closing (the file is stopped now)
//   Closing   --start-->         WaitingToStart;  WaitingToStart --stop--> Closing
//   Closing   --last status 0--> Idle;  WaitingToStart --last status 0--> Starting (a new file)
//   Starting/Recording --status 0 of its own file--> Idle (ended without a stop: camera lost)
//   any       --failure of the file being started--> Idle (a held start is dropped as well)
//   Closing/WaitingToStart --failure of the last closing file--> as its status 0, nothing announced
// A status for a file the session is not waiting for changes no state; a status 0 is always
// announced, so no completed file is lost from the library.
class RecordingSession
{
public:
    enum class State { Idle, Starting, Recording, Closing, WaitingToStart };

    // What the window does after an event, in this order: uncheck the Video action, stop the
    // recorder, start it on a new file, add a completed file to the video list.
    struct Step
    {
        bool uncheckVideo = false; // no recording is wanted any more (stopped, ended or failed)
        QString stop; // the file the recorder must close (stopCapture() closes the open one)
        QString start; // the new file the recorder must open (startCapture(start))
        QString announce; // a completed file, for the video list
    };

    // newFile is called when a recording is to begin now: it makes the file's name (and the
    // snapshot that goes with it) and returns its path, or an empty string when nothing can be
    // recorded (no picture yet); the session then stays idle and unchecks Video.
    explicit RecordingSession(std::function<QString()> newFile);

    State state() const { return state_; }
    // The file being started or recorded; empty in the other states.
    QString currentFile() const { return current; }

    // The user asks for a recording (also a timer start that timerStart() accepted).
    Step start();
    // The user stops the recording, or drops a start that waits for a closing file.
    Step stop();
    // The timer wants a clip. False while the user's own recording is starting or running:
    // the timer must not replace it. Otherwise the clip is the timer's, and the window goes on
    // with start().
    bool timerStart();
    // The timer ends its clip. Stops only a clip the timer started, never the user's recording.
    Step timerStop();
    // The recorder's statuses for a file: 1 opened, 0 completed and closed (also a file kept
    // incomplete after a failure), -1 could not be created or lost every frame.
    Step started(const QString& file);
    Step closed(const QString& file);
    Step failed(const QString& file);
    // The window is closing: a held start is dropped and the current file is stopped; the
    // window then waits for Idle.
    Step windowClosing();

private:
    // Makes the new file and enters Starting, or stays Idle when none can be made.
    void begin(Step& step);
    // Leaves Closing or WaitingToStart once nothing is left to close.
    void closingDone(Step& step);

    std::function<QString()> newFile;
    State state_ = State::Idle;
    QString current; // Starting and Recording: the file
    QString unconfirmed; // stopped before its status 1 came back; closed when it does
    QSet<QString> closingFiles; // stopped, their status 0 not yet back
    bool timedClip = false; // the recording asked for was started by the timer
};

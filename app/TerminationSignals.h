#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM (shutdown, logout, kill), SIGINT (Ctrl+C) and SIGHUP (the terminal went away) are
// turned into the requested() signal on the GUI thread, so the program can end as if quit
// instead of dropping what it has not written yet. The handler only writes a byte to a socket
// (all a signal handler may safely do); the notifier reads it in the event loop. While the
// object lives it owns the three signals; afterwards (or when no socket pair could be made)
// they have their default action.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    // Emitted once per signal received.
    void requested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* notifier = nullptr;
};

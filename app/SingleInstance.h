#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// One window of the program per user session. Two windows would each write their own library
// catalogs and calibrations over the other's, so the first start holds a lock file and answers
// on a local socket; a later start asks it to bring its window forward, and ends.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        First, // the lock is ours: go on, and listen()
        Raised, // another start holds it and has brought its window forward
        NoAnswer, // another start holds it but did not answer in time
        Unguarded, // no lock can be kept in `folder`: go on without one
    };

    SingleInstance();
    ~SingleInstance() override;

    // Takes the lock "<name>.lock" in `folder` (a private folder of the user's session), or
    // asks its holder, on the socket "<name>.socket" there, to raise its window. A lock left by
    // a process that has died is taken over. Waits up to `answerMs` for an answer. Needs an
    // application object.
    Claim claim(const QString& folder, const QString& name, int answerMs);
    // After First: answers later starts from the event loop. False when the socket cannot be
    // made (later starts then report that nobody answers).
    bool listen();
    // Answers no more; the lock is kept until this object goes. Call before the application
    // object goes.
    void stopListening();

    QString lockPath() const { return m_lockPath; }
    QString serverName() const { return m_serverName; }
    QString listenError() const { return m_listenError; }

signals:
    // A later start asks for the window.
    void raiseRequested();

private:
    bool askToRaise(int waitMs);
    void answer();

    QString m_lockPath;
    QString m_serverName;
    QString m_listenError;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

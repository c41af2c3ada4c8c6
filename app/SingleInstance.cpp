#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

namespace {
// One line each way: the request of a later start, and the answer once the window is forward.
const QByteArray kRaise = QByteArrayLiteral("raise\n");
const QByteArray kRaised = QByteArrayLiteral("raised\n");
// A line longer than any request ends the conversation.
constexpr qint64 kMaxLine = 64;
constexpr int kRetry_ms = 100;
} // namespace

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim(const QString& folder, const QString& name, int answerMs)
{
    if (folder.isEmpty())
        return Claim::Unguarded;
    m_lockPath = folder + QLatin1Char('/') + name + QStringLiteral(".lock");
    m_serverName = folder + QLatin1Char('/') + name + QStringLiteral(".socket");
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // Only a holder that has died leaves a stale lock: a live first start may be busy for any
    // length of time, and must not lose its lock to a second one.
    m_lock->setStaleLockTime(0);
    QDeadlineTimer deadline(answerMs);
    for (;;) {
        if (m_lock->tryLock(0))
            return Claim::First;
        if (m_lock->error() != QLockFile::LockFailedError) {
            m_lock.reset();
            return Claim::Unguarded;
        }
        // The holder may be starting (no socket yet) or ending (the lock is free in a moment):
        // ask, and try the lock again, until the time is up.
        if (askToRaise(int(deadline.remainingTime())))
            return Claim::Raised;
        if (deadline.hasExpired())
            return Claim::NoAnswer;
        QThread::msleep(kRetry_ms);
    }
}

bool SingleInstance::askToRaise(int waitMs)
{
    QDeadlineTimer deadline(waitMs);
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(kRaise);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() < kMaxLine) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
        answer += socket.readAll();
    }
    return answer == kRaised;
}

bool SingleInstance::listen()
{
    m_server = std::make_unique<QLocalServer>();
    // A socket left by a start that was killed: the lock is ours, so nobody answers on it.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName)) {
        m_listenError = m_server->errorString();
        m_server.reset();
        return false;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::answer);
    return true;
}

void SingleInstance::stopListening()
{
    m_server.reset();
}

void SingleInstance::answer()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxLine)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(kMaxLine);
            if (line == kRaise) {
                emit raiseRequested();
                socket->write(kRaised);
            }
            // Sends what is written first.
            socket->disconnectFromServer();
        });
    }
}

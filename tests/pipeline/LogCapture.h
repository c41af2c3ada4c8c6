#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <condition_variable>
#include <mutex>

// Records every debug/warning line while it exists (one instance at a time), from any
// thread, and passes the lines on to the previous handler.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int count(const QString& line) const;
    bool contains(const QString& line) const { return count(line) > 0; }
    int countStartingWith(const QString& prefix) const;
    // Waits up to timeoutMs until line has been written at least `times` times in all.
    bool waitFor(const QString& line, int timeoutMs, int times = 1);
    QStringList lines() const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    mutable std::mutex mutex;
    std::condition_variable written;
    QStringList recorded;
    QtMessageHandler previous = nullptr;
};

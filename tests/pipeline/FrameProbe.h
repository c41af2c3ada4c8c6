#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPair>
#include <QSize>
#include <QString>
#include <QVector>

#include <condition_variable>
#include <mutex>

class ProcessingThread;

// Keeps what a processing thread emits. It receives on the emitting thread (direct
// connections) and stores under its own lock, so any thread may read it: Qt's queued
// delivery synchronises through futexes that ThreadSanitizer cannot see.
class FrameProbe : public QObject
{
    Q_OBJECT

public:
    using Status = QPair<QString, int>;

    explicit FrameProbe(ProcessingThread* source, bool keepImages = true);
    ~FrameProbe() override;

    int frameCount() const;
    QImage lastImage() const; // null unless keepImages
    QVector<int> numbers() const; // synthetic frame numbers, -1 where none
    QVector<QSize> sizes() const;
    QVector<qint64> arrivalsMs() const; // since construction, one per frame
    QVector<Status> statuses() const;

    // Wait until `count` frames / statuses have arrived in all; false on time-out. The bounds
    // only have to hold on a busy machine under a sanitizer: a wait ends when the event comes.
    bool waitForFrames(int count, int timeoutMs = 60000);
    bool waitForStatus(int count, int timeoutMs = 60000);

public slots:
    void onFrame(const QImage& frame);
    void onStatus(const QString& fileName, int status);

private:
    const bool keepImages;
    QElapsedTimer clock;
    mutable std::mutex mutex;
    std::condition_variable arrived;
    QImage last;
    QVector<int> frameNumbers;
    QVector<QSize> frameSizes;
    QVector<qint64> arrivals;
    QVector<Status> received;
};

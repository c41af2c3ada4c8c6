#include "pipeline/ImageBuffer.h"
#include "CountingSemaphore.h"
#include "LogCapture.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {
cv::Mat frameWithId(int id)
{
    return cv::Mat(1, 1, CV_32SC1, cv::Scalar(id));
}

int idOf(const cv::Mat& frame)
{
    return frame.empty() ? -1 : frame.at<int>(0, 0);
}

bool arrives(std::future<cv::Mat>& f)
{
    return f.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
}

// Adds frames 0..count-1 on a thread of its own. Each add notes how many takes had begun when
// it returned: an add that had to wait for room returns only after a take, whatever the
// machine's speed, so the notes show a wait without timing one.
struct Producer
{
    Producer(ImageBuffer& buffer, int count)
        : buffer(buffer), thread([this, count] {
              for (int i = 0; i < count; ++i) {
                  this->buffer.addFrame(frameWithId(i));
                  takesAtAdd.push_back(takesBegun.load());
                  added.release();
              }
          })
    {}

    // The take is announced before it starts, so a waiting add always sees it.
    cv::Mat take()
    {
        ++takesBegun;
        return buffer.getFrame();
    }

    std::vector<int> join()
    {
        thread.join();
        return takesAtAdd;
    }

    ImageBuffer& buffer;
    CountingSemaphore added; // released after each add
    std::atomic<int> takesBegun{0};
    std::vector<int> takesAtAdd; // the thread's own until join()
    std::thread thread; // last: starts once the members above exist
};

// Runs a call that must not hang; a hang ends the test run with a clear message.
template <typename F> void mustReturn(F call, const char* what)
{
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(20)) == std::future_status::timeout)
        qFatal("%s did not return", what);
}
} // namespace

class TestImageBuffer : public QObject
{
    Q_OBJECT

private slots:
    void sixthAddWaitsForATake();
    void takeWaitsForAnAdd();
    void orderKeptAcrossThreads();
    void clearBuffer_data();
    void clearBuffer();
    void clearDoesNotHangOnADrainingConsumer();
    void clearLetsAWaitingProducerOn();
    void queuedFrameIsItsOwnCopy();
    void finishedProducerReleasesTheConsumer();
};

void TestImageBuffer::sixthAddWaitsForATake()
{
    ImageBuffer buffer(5);
    Producer producer(buffer, 6);
    QVERIFY(producer.added.tryAcquire(5, 60000));
    QCOMPARE(buffer.getSizeOfImageBuffer(), 5);

    QCOMPARE(idOf(producer.take()), 0);
    QCOMPARE(producer.join(), (std::vector<int>{0, 0, 0, 0, 0, 1}));
    QCOMPARE(buffer.getSizeOfImageBuffer(), 5);
    for (int i = 1; i < 6; ++i)
        QCOMPARE(idOf(buffer.getFrame()), i);
    QCOMPARE(buffer.getSizeOfImageBuffer(), 0);
}

void TestImageBuffer::takeWaitsForAnAdd()
{
    ImageBuffer buffer(5);
    // A take that did not wait would return the empty frame, or nothing.
    auto taken = std::async(std::launch::async, [&] { return buffer.getFrame(); });
    buffer.addFrame(cv::Mat()); // an empty frame is not queued
    buffer.addFrame(frameWithId(7));
    QVERIFY(arrives(taken));
    QCOMPARE(idOf(taken.get()), 7);
    QCOMPARE(buffer.getSizeOfImageBuffer(), 0);
}

void TestImageBuffer::orderKeptAcrossThreads()
{
    ImageBuffer buffer(5);
    const int frames = 300;
    std::thread producer([&] {
        for (int i = 0; i < frames; ++i)
            buffer.addFrame(frameWithId(i));
    });
    for (int i = 0; i < frames; ++i) {
        const int queued = buffer.getSizeOfImageBuffer();
        QVERIFY(queued >= 0 && queued <= 5);
        QCOMPARE(idOf(buffer.getFrame()), i);
    }
    producer.join();
}

void TestImageBuffer::clearBuffer_data()
{
    QTest::addColumn<int>("queued");
    QTest::addColumn<QString>("line");
    QTest::newRow("empty") << 0 << "WARNING: Could not clear image buffer: already empty.";
    QTest::newRow("three-frames") << 3 << "Image buffer successfully cleared.";
    QTest::newRow("full") << 5 << "Image buffer successfully cleared.";
}

void TestImageBuffer::clearBuffer()
{
    QFETCH(int, queued);
    QFETCH(QString, line);
    LogCapture log;
    ImageBuffer buffer(5);
    for (int i = 0; i < queued; ++i)
        buffer.addFrame(frameWithId(i));

    buffer.clearBuffer();
    QCOMPARE(log.lines(), QStringList{line});
    QCOMPARE(buffer.getSizeOfImageBuffer(), 0);

    // The counts are back to an empty queue: a take waits, and five adds go through.
    auto taken = std::async(std::launch::async, [&] { return buffer.getFrame(); });
    buffer.addFrame(frameWithId(42));
    QVERIFY(arrives(taken));
    QCOMPARE(idOf(taken.get()), 42);

    Producer producer(buffer, 6);
    QVERIFY(producer.added.tryAcquire(5, 60000));
    QCOMPARE(idOf(producer.take()), 0);
    QCOMPARE(producer.join(), (std::vector<int>{0, 0, 0, 0, 0, 1}));
}

void TestImageBuffer::clearDoesNotHangOnADrainingConsumer()
{
    // A consumer may empty the queue between the clearer's look and its gates, then wait
    // on the empty queue holding its own gate.
    LogCapture log;
    ImageBuffer buffer(5);
    constexpr int kStop = 1 << 20;
    std::vector<int> consumed;
    std::thread consumer([&] {
        for (int id = idOf(buffer.getFrame()); id != kStop; id = idOf(buffer.getFrame()))
            consumed.push_back(id);
    });
    for (int round = 0; round < 500; ++round) {
        buffer.addFrame(frameWithId(2 * round));
        buffer.addFrame(frameWithId(2 * round + 1));
        mustReturn([&] { buffer.clearBuffer(); }, "clearBuffer");
    }
    buffer.addFrame(frameWithId(kStop));
    mustReturn([&] { consumer.join(); }, "the consumer");
    QCOMPARE(buffer.getSizeOfImageBuffer(), 0);
    // No frame twice, none out of order, none empty.
    for (std::size_t i = 0; i < consumed.size(); ++i) {
        QVERIFY(consumed[i] >= 0 && consumed[i] < 1000);
        if (i > 0)
            QVERIFY2(consumed[i] > consumed[i - 1], qPrintable(QString::number(consumed[i])));
    }
    // And after 500 clears the queue still holds exactly five frames before it blocks.
    Producer producer(buffer, 6);
    QVERIFY(producer.added.tryAcquire(5, 60000));
    QCOMPARE(idOf(producer.take()), 0);
    QCOMPARE(producer.join(), (std::vector<int>{0, 0, 0, 0, 0, 1}));
}

void TestImageBuffer::clearLetsAWaitingProducerOn()
{
    // The capture loop may sit on a full queue when the size changes: the clear must neither
    // wait for it nor lose the frame it brings next.
    LogCapture log;
    ImageBuffer buffer(5);
    Producer producer(buffer, 6);
    QVERIFY(producer.added.tryAcquire(5, 60000));
    mustReturn([&] { buffer.clearBuffer(); }, "clearBuffer");
    QVERIFY(producer.added.tryAcquire(1, 60000));
    QCOMPARE(producer.join(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    QCOMPARE(buffer.getSizeOfImageBuffer(), 1);
    QCOMPARE(idOf(buffer.getFrame()), 5);
    QCOMPARE(log.lines(), QStringList{"Image buffer successfully cleared."});
}

void TestImageBuffer::queuedFrameIsItsOwnCopy()
{
    // A real camera writes the next frame into the same memory.
    ImageBuffer buffer(5);
    cv::Mat camera(4, 4, CV_8UC3, cv::Scalar(10, 20, 30));
    buffer.addFrame(camera);
    camera.setTo(cv::Scalar(99, 99, 99));
    const cv::Mat taken = buffer.getFrame();
    QCOMPARE(taken.at<cv::Vec3b>(3, 3), cv::Vec3b(10, 20, 30));
}

void TestImageBuffer::finishedProducerReleasesTheConsumer()
{
    ImageBuffer buffer(5);
    buffer.addFrame(frameWithId(1));
    buffer.addFrame(frameWithId(2));
    // The third take can only return once the producer is finished: it notes whether the
    // finish had begun by then.
    std::atomic<bool> finishing{false};
    auto taken = std::async(std::launch::async, [&] {
        std::vector<int> ids;
        for (int i = 0; i < 3; ++i)
            ids.push_back(idOf(buffer.getFrame()));
        ids.push_back(finishing.load() ? 1 : 0);
        return ids;
    });
    QVERIFY(!buffer.isProducerFinished());

    finishing = true;
    buffer.setProducerFinished();
    QVERIFY(taken.wait_for(std::chrono::seconds(60)) == std::future_status::ready);
    QCOMPARE(taken.get(), (std::vector<int>{1, 2, -1, 1}));
    QVERIFY(buffer.isProducerFinished());
    // And every later take returns at once.
    auto again = std::async(std::launch::async, [&] { return buffer.getFrame(); });
    QVERIFY(arrives(again));
    QVERIFY(again.get().empty());
}

QTEST_GUILESS_MAIN(TestImageBuffer)
#include "tst_imagebuffer.moc"

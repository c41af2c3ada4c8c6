/*
 * Support code for tests that need isolated settings, special files or hostile conditions. State
 * changes here are process-wide: environment variables, Qt's test mode, and the file size limit
 * that an object lowers and its destructor restores. Two helpers run work that may block on a
 * FIFO, and past a deadline both free it by briefly opening the writing ends. The PNG builder
 * assembles its image from checksummed chunks, so only the stated dimensions disagree with the
 * data.
 */
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <thread>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

quint32 crc32(const QByteArray& data)
{
    // Bit-by-bit CRC-32 as PNG uses it; empty input gives 0.
    quint32 crc = 0xffffffffu;
    for (const char c : data) {
        // Without the cast, a byte such as 0x89 could sign-extend and flip the upper 24 bits too.
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk;
    QDataStream out(&chunk, QIODevice::WriteOnly);
    out << quint32(data.size());
    chunk += type + data;
    // The checksum covers type and data but not the length field.
    const quint32 crc = crc32(type + data);
    // A second stream in Append mode is needed because `out` still stands at offset 4, just after
    // the length, and would overwrite the type.
    QDataStream tail(&chunk, QIODevice::Append);
    tail << crc;
    return chunk;
}

} // namespace

namespace TestSupport {

void useProgramIdentity()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvalin"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvalin"));
}

void usePrivateHome(const QString& dir)
{
    qputenv("HOME", QFile::encodeName(dir));
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QFile::encodeName(dir + QLatin1Char('/') + QString::fromLatin1(variable)));
    // Inherited values could otherwise point media folders outside `dir`.
    for (const char* variable : {"XDG_DOCUMENTS_DIR", "XDG_PICTURES_DIR", "XDG_VIDEOS_DIR"})
        qunsetenv(variable);
    QStandardPaths::setTestModeEnabled(true);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool makeFifo(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // An existing file at `path` makes this fail, so false can also mean the name was taken.
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool isFifo(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

namespace {
// A writer that comes and goes: a blocked open returns, and the reader finds the file empty.
void openOtherEnds(const QStringList& fifos)
{
    for (const QString& fifo : fifos) {
        // With O_NONBLOCK, opening a FIFO nobody is reading fails at once instead of blocking this
        // helper as well.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
}
} // namespace

bool endsWithoutWaitingOn(const QStringList& fifos, const std::function<void()>& work, int ms)
{
    std::future<void> done = std::async(std::launch::async, work);
    const bool inTime = done.wait_for(std::chrono::milliseconds(ms)) == std::future_status::ready;
    // Repeated every 100 ms because work may open several FIFOs in turn, or one of them again.
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
        openOtherEnds(fifos);
    // Rethrows here whatever `work` threw.
    done.get();
    return inTime;
}

bool returnsWithoutWaitingOn(const QStringList& fifos, const std::function<void()>& work, int ms)
{
    std::atomic<bool> finished{false};
    std::atomic<bool> letGo{false};
    std::thread watch([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!finished && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Skipped when work finished before the deadline, which leaves `letGo` false.
        while (!finished) {
            letGo = true;
            openOtherEnds(fifos);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    work();
    finished = true;
    // The watcher uses these locals by reference, so it must end before they do.
    watch.join();
    return !letGo;
}

FileSizeLimit::FileSizeLimit(quint64 bytes)
{
    std::signal(SIGXFSZ, SIG_IGN); // fail the write instead of killing the process
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    savedCurrent = limit.rlim_cur;
    // Only the soft limit drops; the hard one stays, so the destructor can raise it again.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = savedCurrent;
    setrlimit(RLIMIT_FSIZE, &limit);
}

QByteArray pngBomb()
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out << quint32(20000) << quint32(20000) << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    // Sixteen rows, each a filter byte plus 3 bytes for 20000 pixels: 16 * 60001 = 960016 bytes,
    // which compress to very little.
    const QByteArray rows(16 * (1 + 3 * 20000), '\0');
    const QByteArray zlib = qCompress(rows).mid(4); // without Qt's length prefix
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", zlib)
           + pngChunk("IEND", QByteArray());
}

} // namespace TestSupport

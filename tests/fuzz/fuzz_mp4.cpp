// The reader of recordings' box layout on arbitrary bytes, as a crash or a full disk may leave
// a file: never crash, read the same from memory as from a file, and a cut leaves exactly the
// fragments it found, with nothing half-written after them.
#include "pipeline/Mp4Fragments.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QString inputPath;

bool sameLayout(const Mp4Layout& a, const Mp4Layout& b)
{
    return a.isMp4 == b.isMp4 && a.hasMovie == b.hasMovie && a.fragmented == b.fragmented && a.finished == b.finished
           && a.fragments == b.fragments && a.frames == b.frames && a.completeEnd == b.completeEnd;
}

qint64 sizeOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.size() : -1;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every input is written and cut: memory is many times faster than a disk for that.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/kestrova-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/kestrova-fuzz-XXXXXX"));
    if (!dir.isValid())
        std::abort();
    inputPath = dir.filePath(QStringLiteral("input.mp4"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const Mp4Layout layout = Mp4Fragments::readLayout(buffer);
    if (layout.fragments < 0 || layout.frames < 0 || layout.completeEnd < 0 || layout.completeEnd > bytes.size())
        std::abort();

    QFile file(inputPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    if (!sameLayout(Mp4Fragments::readLayout(inputPath), layout))
        std::abort();
    // Only a file that was never finished may be called incomplete.
    if (Mp4Fragments::isIncompleteRecording(inputPath) && layout.finished)
        std::abort();

    Mp4Layout seen;
    const bool cut = Mp4Fragments::cutToCompleteFragments(inputPath, &seen);
    if (!sameLayout(seen, layout))
        std::abort();
    const qint64 left = sizeOf(inputPath);
    if (!cut || layout.finished) {
        if (left != bytes.size())
            std::abort();
        return 0;
    }
    const Mp4Layout after = Mp4Fragments::readLayout(inputPath);
    if (left != layout.completeEnd || after.fragments != layout.fragments || after.frames != layout.frames
        || after.completeEnd != left)
        std::abort();
    return 0;
}

#pragma once

#include <QString>

namespace TestSupport {
// Writes `bytes` to `path`, creating parent folders; returns false on failure.
bool writeFile(const QString& path, const QByteArray& bytes);
// Reads the whole file, or an empty array when it cannot be read.
QByteArray readFile(const QString& path);

// While it exists, this process cannot write files past `bytes`: a full disk as far as the
// code under test can tell (writes fail part-way, with EFBIG).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(quint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    quint64 savedCurrent = 0;
};
} // namespace TestSupport

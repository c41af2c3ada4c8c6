#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace TestSupport {
// The program's identity ("Orvalin"), which names its settings store and data folders, with
// Qt's test locations, so a test run by hand never touches the user's own settings.
void useProgramIdentity();

// Points HOME and the XDG folders of this process into `dir` and turns on Qt's test locations:
// for tests that build the whole program, whose media folders follow the home folder.
void usePrivateHome(const QString& dir);

// Writes `bytes` to `path`, creating parent folders; returns false on failure.
bool writeFile(const QString& path, const QByteArray& bytes);
// Reads the whole file, or an empty array when it cannot be read.
QByteArray readFile(const QString& path);

// A PNG whose header states 20000 x 20000 pixels. Only its first rows are in the file: a
// reader that believes the header allocates the whole picture before it finds out.
QByteArray pngBomb();

// Makes a FIFO at `path`; false when it cannot be made.
bool makeFifo(const QString& path);
// True when `path` itself (not what a link points to) is a FIFO.
bool isFifo(const QString& path);
// Runs `work` on a thread of its own and waits up to `ms` for it to end. Work still waiting
// after that, as code that opens one of `fifos` for reading does, is let go by opening the
// other end of each, so a test of code that would hang ends all the same. Returns whether
// `work` had ended in time.
bool endsWithoutWaitingOn(const QStringList& fifos, const std::function<void()>& work, int ms = 20000);
// The same for work that must run on the calling thread (widgets, the settings singleton):
// another thread opens the other ends after `ms`.
bool returnsWithoutWaitingOn(const QStringList& fifos, const std::function<void()>& work, int ms = 20000);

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

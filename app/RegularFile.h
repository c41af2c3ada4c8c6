#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// True only for a plain file (after following links). Opening a FIFO blocks until a writer
// appears, and a device or socket is no picture: paths from catalogs and folders are checked
// with this before anything opens them.
inline bool isRegularFile(const QString& path)
{
    struct stat info;
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// The name a file of ours that cannot be used is kept under, beside it: "<path>.damaged", or
// with a time stamp added when that name is taken already.
QString damagedFileName(const QString& path);

// Renames what is at `path` to damagedFileName(path) without opening it, for something that is
// not a plain file (a FIFO, a folder, a device). Returns the new name, empty when it could not
// be moved.
QString moveAside(const QString& path);

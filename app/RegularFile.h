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

#pragma once

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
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

// A free name beside `path` for keeping a file the program will not read or overwrite:
// "<path>.damaged", or with a time stamp added when that is taken.
inline QString asideName(const QString& path)
{
    QString aside = path + QLatin1String(".damaged");
    if (QFileInfo(aside).exists() || QFileInfo(aside).isSymLink())
        aside += QLatin1Char('-') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    return aside;
}

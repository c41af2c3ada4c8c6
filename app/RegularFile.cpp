#include "app/RegularFile.h"

#include <QDateTime>
#include <QFileInfo>

#include <cstdio>

QString damagedFileName(const QString& path)
{
    QString kept = path + QLatin1String(".damaged");
    if (QFileInfo::exists(kept))
        kept += QLatin1Char('-') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    return kept;
}

QString moveAside(const QString& path)
{
    // Not QFile::rename: when renaming fails it falls back to copying, which opens the file.
    const QString kept = damagedFileName(path);
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) != 0)
        return QString();
    return kept;
}

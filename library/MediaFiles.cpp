/*
 * Decides from a file's leading bytes whether it counts as video or picture, and finds an unused
 * name for a new copy by probing numbered candidates until taken() says no.
 */
#include "library/MediaFiles.h"

#include "app/RegularFile.h"
#include "library/SafePicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace MediaFiles {

Kind kindOf(const QString& path)
{
    if (!isRegularFile(path))
        return Kind::None;
    // MP4 (ISO base media) files open with their "ftyp" box: a size, then the type.
    QFile file(path);
    // A file shorter than eight bytes yields a shorter slice here, which fails the comparison and
    // falls through to the picture test.
    if (file.open(QIODevice::ReadOnly) && file.read(8).mid(4) == "ftyp")
        return Kind::Video;
    const SafePicture::Problem problem = SafePicture::inspect(path).problem;
    if (SafePicture::decodable(problem) || problem == SafePicture::Problem::TooLarge)
        return Kind::Picture;
    return Kind::None;
}

bool taken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString freeFileName(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (!taken(dir.filePath(name)))
        return dir.filePath(name);
    // Only the last suffix is split off: "a.tar.gz" is tried next as "a.tar (2).gz".
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = dir.filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
        if (!taken(candidate))
            return candidate;
    }
}

} // namespace MediaFiles

#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// Small pictures for the library lists, kept in the per-user data folder beside the catalogs
// and made once per source file.
namespace ThumbnailCache {

constexpr int thumbnailWidth = 144;

// The per-user data folder of the catalogs and the cache (not created here).
QString dataFolder();

// The picture a thumbnail is made from: the file itself, or for an ".mp4" video the
// still picture the recorder writes beside it (same path, "jpg" in place of "mp4").
QString sourceFor(const QString& mediaPath);

// Where the thumbnail of a media file is cached. The name carries a digest of the source's
// full path, so same-named files in different folders never share a thumbnail; the source's
// suffix is kept and selects the format. A base name too long for a file name is cut short.
QString cacheNameFor(const QString& mediaPath);

// The source decoded straight at thumbnail width (the height follows the aspect ratio);
// null when it cannot be decoded.
QImage makeThumbnail(const QString& sourcePath);

// Makes the cached thumbnail of a media file unless one exists, from `picture` when the caller
// has the file's picture in memory (no decoding), else from the file. Answers the cache file's
// name, or an empty string when there is none (the source could not be decoded or written).
QString ensureThumbnail(const QString& mediaPath, const QImage& picture = QImage());

// The work of ensureThumbnail() with the names already known, for a background job: makes
// `cacheName` from `picture` or else from `sourcePath` unless it exists; false when there is
// none. The cache folder must exist.
bool writeThumbnail(const QString& sourcePath, const QString& cacheName, const QImage& picture = QImage());

// An icon showing a cached thumbnail file. The file is read when the icon is first drawn
// or measured, so a long list starts without decoding thousands of thumbnails.
QIcon iconFor(const QString& cacheName);

// What an entry without a thumbnail shows (missing or undecodable file): an icon of the
// thumbnail's size, so the list keeps its layout.
QIcon placeholderIcon();

} // namespace ThumbnailCache

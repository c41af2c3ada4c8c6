#include "library/ThumbnailCache.h"

#include "library/SafePicture.h"
#include "pipeline/Utf8Prefix.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>

namespace {

class CachedThumbnailEngine : public QIconEngine
{
public:
    explicit CachedThumbnailEngine(const QString& file) : file(file) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }
    QIconEngine* clone() const override { return new CachedThumbnailEngine(file); }
    QString key() const override { return QStringLiteral("CachedThumbnailEngine"); }

private:
    const QIcon& loaded()
    {
        if (!isLoaded) {
            isLoaded = true;
            icon = QIcon(QPixmap(file));
        }
        return icon;
    }

    QString file;
    QIcon icon;
    bool isLoaded = false;
};

} // namespace

namespace ThumbnailCache {

QIcon iconFor(const QString& cacheName)
{
    return QIcon(new CachedThumbnailEngine(cacheName));
}

QIcon placeholderIcon()
{
    static const QIcon icon = [] {
        QPixmap picture(thumbnailWidth, thumbnailWidth * 3 / 4);
        picture.fill(QColor(0xe0, 0xe0, 0xe0));
        QPainter painter(&picture);
        painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 3));
        painter.drawRect(picture.rect().adjusted(1, 1, -2, -2));
        const QRect cross = picture.rect().adjusted(52, 34, -52, -34);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
        return QIcon(picture);
    }();
    return icon;
}

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString sourceFor(const QString& mediaPath)
{
    if (mediaPath.endsWith(QLatin1String(".mp4")))
        return mediaPath.left(mediaPath.length() - 3) + QLatin1String("jpg");
    return mediaPath;
}

namespace {
// The longest file name the file systems in use take (bytes).
constexpr int maxNameBytes = 255;
} // namespace

QString cacheNameFor(const QString& mediaPath)
{
    const QFileInfo source(sourceFor(mediaPath));
    const QByteArray digest =
        QCryptographicHash::hash(source.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex();
    const QString suffix = source.suffix().isEmpty() ? QString() : QLatin1Char('.') + source.suffix();
    QString name = source.completeBaseName() + QLatin1Char('-') + QString::fromLatin1(digest.left(16)) + suffix;
    // A long base name is cut to fit, and the whole digest keeps the cut names apart; names
    // that fit keep the form they always had, so existing caches stay valid.
    if (name.toUtf8().size() > maxNameBytes) {
        const QByteArray tail = "-" + digest + utf8Prefix(suffix.toUtf8(), 16);
        const QByteArray base = utf8Prefix(source.completeBaseName().toUtf8(), maxNameBytes - tail.size());
        name = QString::fromUtf8(base) + QString::fromUtf8(tail);
    }
    return dataFolder() + QLatin1Char('/') + name;
}

namespace {
// The height a picture of `full` size has at thumbnail width.
int thumbnailHeight(QSize full)
{
    return qMax(1, qRound(full.height() * qreal(thumbnailWidth) / full.width()));
}

QImage thumbnailOf(const QImage& picture)
{
    return picture.scaled(QSize(thumbnailWidth, thumbnailHeight(picture.size())), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}
} // namespace

QImage makeThumbnail(const QString& sourcePath)
{
    // A FIFO would block the reader for ever, a bomb take gigabytes.
    if (!SafePicture::decodable(SafePicture::inspect(sourcePath).problem))
        return QImage();
    QImageReader reader(sourcePath);
    const QSize full = reader.size();
    if (full.isValid() && full.width() > 0 && full.height() > 0) {
        reader.setScaledSize(QSize(thumbnailWidth, thumbnailHeight(full)));
    }
    QImage image = reader.read();
    if (image.isNull())
        return image;
    if (image.width() != thumbnailWidth)
        image = image.scaledToWidth(thumbnailWidth, Qt::FastTransformation);
    return image;
}

bool writeThumbnail(const QString& sourcePath, const QString& cacheName, const QImage& picture)
{
    if (QFile::exists(cacheName))
        return true;
    const QImage thumbnail = picture.isNull() ? makeThumbnail(sourcePath) : thumbnailOf(picture);
    if (thumbnail.isNull())
        return false;
    // The cache can always be made again, so no sync to disk (one per thumbnail made a large
    // library take minutes): only a rename from a temporary name, so a file cut short by a
    // crash is never taken for a thumbnail.
    QTemporaryFile file(QFileInfo(cacheName).absolutePath() + QLatin1String("/.thumbnail-XXXXXX"));
    if (!file.open())
        return false;
    const QByteArray format = QFileInfo(cacheName).suffix().toLower().toLatin1();
    if (!thumbnail.save(&file, format.isEmpty() ? nullptr : format.constData()) || !file.flush())
        return false;
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(cacheName).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

QString ensureThumbnail(const QString& mediaPath, const QImage& picture)
{
    const QString cacheName = cacheNameFor(mediaPath);
    if (QFile::exists(cacheName))
        return cacheName;
    QDir().mkpath(dataFolder());
    return writeThumbnail(sourceFor(mediaPath), cacheName, picture) ? cacheName : QString();
}

} // namespace ThumbnailCache

#include "ThumbnailCache.h"

#include "SafePicture.h"
#include "SaveFileCommit.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QStandardPaths>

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

QString cacheNameFor(const QString& mediaPath)
{
    const QFileInfo source(sourceFor(mediaPath));
    const QByteArray digest =
        QCryptographicHash::hash(source.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    QString name = source.completeBaseName() + QLatin1Char('-') + QString::fromLatin1(digest);
    if (!source.suffix().isEmpty())
        name += QLatin1Char('.') + source.suffix();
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

QString ensureThumbnail(const QString& mediaPath, const QImage& picture)
{
    const QString cacheName = cacheNameFor(mediaPath);
    if (QFile::exists(cacheName))
        return cacheName;
    const QImage thumbnail = picture.isNull() ? makeThumbnail(sourceFor(mediaPath)) : thumbnailOf(picture);
    if (thumbnail.isNull())
        return QString();
    QDir().mkpath(dataFolder());
    // Written whole or not at all: a half-written file would be reused forever.
    QSaveFile file(cacheName);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    const QByteArray format = QFileInfo(cacheName).suffix().toLower().toLatin1();
    if (!thumbnail.save(&file, format.isEmpty() ? nullptr : format.constData()) || !commitWhole(file))
        return QString();
    return cacheName;
}

} // namespace ThumbnailCache

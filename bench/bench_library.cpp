// Start-up cost of the library lists and the cost of making one thumbnail.
// Prints a table; nothing passes or fails.
#include "library/PhotoCatalog.h"
#include "library/PhotoView.h"
#include "library/ThumbnailCache.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Times each run on its own and returns the middle of the sorted times, so one slow run, such as
// the first with cold caches, does not shift the figure. With 5 runs it picks index 2, with 9 runs
// index 4; an even count would give the upper of the two middle values. `runs` must be at least 1,
// as an empty list has no middle to read.
double medianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A camera-sized picture with smooth detail, compressing about as well as a real photo.
QImage cameraPicture()
{
    // Red stays within 28 to 228 and green within 38 to 218, so neither needs clamping. Blue does
    // pass 255 and is wrapped by the mask: at the bottom right corner 251 + 143 = 394 becomes 138.
    QImage image(3264, 2448, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int r = 128 + int(100 * std::sin(x / 180.0) * std::cos(y / 150.0));
            const int g = 128 + int(90 * std::sin((x + y) / 300.0));
            const int b = (x / 13 + y / 17) & 0xff;
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true); // keep the user's own catalogs out of it
    QApplication app(argc, argv);
    QTemporaryDir media;
    QDir().mkpath(ThumbnailCache::dataFolder());

    std::printf("%-58s %12s\n", "library benchmark", "median ms");

    // Catalog of 5000 entries whose thumbnails are all cached already.
    const int entries = 5000;
    {
        QImage thumbnail(144, 108, QImage::Format_RGB32);
        thumbnail.fill(Qt::darkGreen);
        QVector<PhotoCatalog::Record> records;
        for (int i = 0; i < entries; ++i) {
            // The number is padded to six digits, so entry 42 becomes 000042.jpg.
            const QString path = media.filePath(QStringLiteral("%1.jpg").arg(i, 6, 10, QLatin1Char('0')));
            QFile source(path);
            source.open(QIODevice::WriteOnly);
            source.write("never decoded at start-up");
            source.close();
            thumbnail.save(ThumbnailCache::cacheNameFor(path), "jpg");
            records.append({path, QString()});
        }
        // The base name matches the object name given to the views below. The enclosing block ends
        // before any view loads, so the QFile is closed and its data flushed by then.
        QFile catalog(ThumbnailCache::dataFolder() + QStringLiteral("/BenchView.db"));
        catalog.open(QIODevice::WriteOnly);
        PhotoCatalog::writeRecords(catalog, entries, records);
    }
    std::vector<std::unique_ptr<PhotoView>> views; // destroyed (and saved) outside the timing
    const double load = medianMs(5, [&] {
        views.push_back(std::make_unique<PhotoView>());
        views.back()->setObjectName(QStringLiteral("BenchView"));
        views.back()->loadData();
    });
    // The thumbnails are read as they are first drawn: the first screenful costs this much more.
    const double firstPaint = medianMs(5, [&] {
        // A new view for each run, so no run starts with thumbnails that an earlier view has
        // already drawn.
        views.push_back(std::make_unique<PhotoView>());
        views.back()->setObjectName(QStringLiteral("BenchView"));
        views.back()->resize(620, 800);
        views.back()->loadData();
        // grab() renders the widget into a pixmap without showing a window, which brings the first
        // paint inside the timed part.
        views.back()->grab();
    });
    for (auto& view : views) {
        if (view->photos().size() != entries)
            std::printf("unexpected entry count %d\n", int(view->photos().size()));
        // Views save when they are destroyed, so they are renamed first and no longer carry the
        // name of the benchmark's catalog.
        view->setObjectName(QStringLiteral("BenchViewDiscard"));
    }
    // Destroys the views while the data folder still exists; it is removed at the end of main.
    views.clear();
    std::printf("%-58s %12.1f\n", "load catalog, 5000 entries, thumbnails cached", load);
    std::printf("%-58s %12.1f\n", "  the same, then first paint of a 620x800 view", firstPaint);

    // One thumbnail from a 3264x2448 JPEG.
    const QString big = media.filePath(QStringLiteral("big.jpg"));
    cameraPicture().save(big, "jpg", 95);
    std::printf("%-58s %12lld\n", "(JPEG file size, bytes)", QFileInfo(big).size());
    // The baseline decodes all 7,990,272 pixels before scaling down without smoothing.
    const double full = medianMs(9, [&] {
        const QImage thumbnail = QImage(big).scaledToWidth(ThumbnailCache::thumbnailWidth, Qt::FastTransformation);
        Q_UNUSED(thumbnail);
    });
    const double reduced = medianMs(9, [&] {
        const QImage thumbnail = ThumbnailCache::makeThumbnail(big);
        Q_UNUSED(thumbnail);
    });
    std::printf("%-58s %12.1f\n", "thumbnail of 3264x2448 JPEG, full decode then scale", full);
    std::printf("%-58s %12.1f\n", "thumbnail of 3264x2448 JPEG, reduced-size decode", reduced);

    // Removes the catalog and the cached thumbnails together; the source pictures go with `media`
    // when it leaves scope.
    QDir(ThumbnailCache::dataFolder()).removeRecursively();
    return 0;
}

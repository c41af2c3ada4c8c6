#include "LibraryFixture.h"
#include "library/Photo.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoView.h"
#include "TestSupport.h"
#include "library/ThumbnailCache.h"

#include <QCryptographicHash>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

// The thumbnail cache's names, and thumbnails made on the worker thread after a list shows.
class TestThumbnails : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::useProgramIdentity(); }
    void init() { QDir(ThumbnailCache::dataFolder()).removeRecursively(); }

    void everyBaseNameGetsACachedThumbnail_data();
    void everyBaseNameGetsACachedThumbnail();
    void namesThatFitKeepTheirOldForm();
    void uncachedCatalogFillsInAfterLoading();
    void closingWhileThumbnailsAreMade();

private:
    // A catalog of `count` pictures of distinct colours (every tenth one a text file named
    // .jpg), for a view named "PhotolistView", with no thumbnails cached.
    QStringList writeLibrary(int count);
    static QColor colourOf(int i) { return QColor::fromHsv((i * 37) % 360, 220, 220); }
    // The thumbnail files in the cache folder.
    static int cachedCount() { return QDir(ThumbnailCache::dataFolder()).entryList({"*.jpg"}, QDir::Files).size(); }

    QTemporaryDir dir;
};

QStringList TestThumbnails::writeLibrary(int count)
{
    QStringList paths;
    QVector<PhotoCatalog::Record> records;
    for (int i = 0; i < count; ++i) {
        const QString path = dir.filePath(QStringLiteral("library/%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        if (i % 10 == 9)
            TestSupport::writeFile(path, "not a picture");
        else
            writePicture(path, colourOf(i), QSize(64, 48));
        paths << path;
        records.append({path, QString()});
    }
    QDir().mkpath(ThumbnailCache::dataFolder());
    QFile catalog(ThumbnailCache::dataFolder() + QStringLiteral("/PhotolistView.db"));
    if (!catalog.open(QIODevice::WriteOnly) || !PhotoCatalog::writeRecords(catalog, count, records))
        return {};
    return paths;
}

void TestThumbnails::everyBaseNameGetsACachedThumbnail_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::newRow("short") << QStringLiteral("slide");
    QTest::newRow("ascii-234") << QString(234, QLatin1Char('a'));
    QTest::newRow("ascii-251") << QString(251, QLatin1Char('b'));
    // Two bytes a character in UTF-8: the cut must not split one.
    QTest::newRow("two-byte-125") << QString(125, QChar(0x00e9));
    QTest::newRow("three-byte-83") << QString(83, QChar(0x6c34));
    // Outside the basic plane: surrogate pairs in the string, four bytes on disk.
    QString emoji;
    for (int i = 0; i < 62; ++i)
        emoji += QString::fromUcs4(U"\U0001F52C");
    QTest::newRow("four-byte-62") << emoji;
}

void TestThumbnails::everyBaseNameGetsACachedThumbnail()
{
    QFETCH(QString, baseName);
    // Same name in two folders, and a second name that differs only at its very end.
    const QString first = dir.filePath(QStringLiteral("one/") + baseName + QStringLiteral(".jpg"));
    const QString twin = dir.filePath(QStringLiteral("two/") + baseName + QStringLiteral(".jpg"));
    const QString endVariant =
        baseName.left(baseName.size() - (QChar(baseName.back()).isLowSurrogate() ? 2 : 1)) + QLatin1Char('z');
    const QString sibling = dir.filePath(QStringLiteral("one/") + endVariant + QStringLiteral(".jpg"));
    QVERIFY(writePicture(first, Qt::red));
    QVERIFY(writePicture(twin, Qt::green));
    QVERIFY(writePicture(sibling, Qt::blue));

    QStringList names;
    for (const QString& path : {first, twin, sibling}) {
        const QString cacheName = ThumbnailCache::ensureThumbnail(path);
        QVERIFY2(!cacheName.isEmpty(), qPrintable(path));
        QCOMPARE(cacheName, ThumbnailCache::cacheNameFor(path));
        const QString fileName = QFileInfo(cacheName).fileName();
        QVERIFY2(QFile::encodeName(fileName).size() <= 255, qPrintable(fileName));
        // Still recognisable by its beginning, and of the source's format.
        QVERIFY2(fileName.startsWith(baseName.left(4)), qPrintable(fileName));
        QVERIFY(fileName.endsWith(QLatin1String(".jpg")));
        QCOMPARE(QImage(cacheName).width(), ThumbnailCache::thumbnailWidth);
        names << cacheName;
    }
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 3);
    QVERIFY(sameColour(QImage(names[0]).pixelColor(70, 50), Qt::red));
    QVERIFY(sameColour(QImage(names[1]).pixelColor(70, 50), Qt::green));
    QVERIFY(sameColour(QImage(names[2]).pixelColor(70, 50), Qt::blue));
    // No temporary files are left behind.
    QCOMPARE(QDir(ThumbnailCache::dataFolder()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

void TestThumbnails::namesThatFitKeepTheirOldForm()
{
    // Caches made by earlier versions must still be found: base name, 16 hex digits of the
    // SHA-1 of the source's absolute path, the source's suffix.
    const QString video = dir.filePath(QStringLiteral("clip 1.mp4"));
    const QString source = dir.filePath(QStringLiteral("clip 1.jpg"));
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    QCOMPARE(ThumbnailCache::cacheNameFor(video),
             ThumbnailCache::dataFolder() + QStringLiteral("/clip 1-") + digest + QStringLiteral(".jpg"));
}

void TestThumbnails::uncachedCatalogFillsInAfterLoading()
{
    const QStringList paths = writeLibrary(300);
    QCOMPARE(paths.size(), 300);
    PhotoView view;
    view.setObjectName(QStringLiteral("PhotolistView"));
    auto script = std::make_shared<DialogScript>();
    view.setDialogs(std::make_unique<FakeDialogs>(script));
    QList<QPair<int, int>> progress;
    connect(&view, &PhotoView::thumbnailProgress, this, [&](int made, int due) { progress.append({made, due}); });

    view.loadData();
    // Listed at once, every entry with the placeholder; nothing was decoded yet.
    const auto* model = qobject_cast<QStandardItemModel*>(view.model());
    QCOMPARE(model->rowCount(), 300);
    QCOMPARE(cachedCount(), 0);
    const qint64 placeholder = ThumbnailCache::placeholderIcon().cacheKey();
    for (int row = 0; row < 300; ++row)
        QCOMPARE(model->item(row)->icon().cacheKey(), placeholder);
    QCOMPARE(view.thumbnailsDue(), 300);
    QVERIFY(progress.isEmpty());

    // Taken away before the thumbnails arrive: the rows after them move up.
    view.selectionModel()->select(model->index(0, 0), QItemSelectionModel::Select);
    view.selectionModel()->select(model->index(1, 0), QItemSelectionModel::Select);
    view.remove_selected_items();
    QCOMPARE(model->rowCount(), 298);
    view.resize(640, 480);
    view.show();

    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last() == qMakePair(300, 300), 60000);
    QCOMPARE(progress.first(), qMakePair(0, 300));
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY(progress[i].first > progress[i - 1].first && progress[i].second == 300);
    QCOMPARE(view.thumbnailsDue(), 0);
    // The text files get none, nor the two removed ones, which went to the trash.
    QCOMPARE(cachedCount(), 268);
    // Each entry shows its own picture, the unreadable ones the placeholder.
    for (int row = 0; row < model->rowCount(); ++row) {
        const int i = row + 2;
        const QIcon icon = model->item(row)->icon();
        if (i % 10 == 9) {
            QCOMPARE(icon.cacheKey(), placeholder);
            continue;
        }
        const QImage shown = icon.pixmap(view.iconSize()).toImage();
        QVERIFY2(sameColour(shown.pixelColor(shown.width() / 2, shown.height() / 2), colourOf(i)),
                 qPrintable(paths[i]));
    }
    QVERIFY(script->warnings.isEmpty());
}

void TestThumbnails::closingWhileThumbnailsAreMade()
{
    QCOMPARE(writeLibrary(300).size(), 300);
    int made = 0;
    {
        PhotoView view;
        view.setObjectName(QStringLiteral("PhotolistView"));
        connect(&view, &PhotoView::thumbnailProgress, this, [&](int done, int) { made = done; });
        view.loadData();
        QTRY_VERIFY_WITH_TIMEOUT(made >= 1, 30000);
    }
    // The worker stops once the view is gone: at most the picture in hand is still written,
    // and what it wrote is whole.
    const int cached = cachedCount();
    auto* pool = qApp->findChild<QThreadPool*>(QStringLiteral("background-long"));
    QVERIFY(pool);
    QVERIFY(pool->waitForDone(60000));
    QVERIFY2(cachedCount() <= cached + 1, qPrintable(QStringLiteral("%1 then %2").arg(cached).arg(cachedCount())));
    for (const QString& name : QDir(ThumbnailCache::dataFolder()).entryList({"*.jpg"}, QDir::Files))
        QVERIFY(!QImage(ThumbnailCache::dataFolder() + QLatin1Char('/') + name).isNull());
    QCOMPARE(QDir(ThumbnailCache::dataFolder()).entryList({".thumbnail-*"}, QDir::Files | QDir::Hidden).size(), 0);
}

QTEST_MAIN(TestThumbnails)
#include "tst_thumbnails.moc"

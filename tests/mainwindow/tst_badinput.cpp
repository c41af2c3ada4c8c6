// The real window started against bad input: damaged catalogs, entries that are no pictures,
// odd names and media folders that cannot be used. For each the window comes up, the user is
// told what is wrong, and no file of the user changes.
#include "library/Photo.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoView.h"
#include "TestSupport.h"
#include "library/ThumbnailCache.h"
#include "WindowFixture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QStatusBar>

#include <filesystem>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Run as root (CI images are), permissions are overridden and nothing is read-only. Before
// main, so every thread the program starts inherits it, the process gives up that override.
const bool permissionsApply = [] {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[2]{};
    if (syscall(SYS_capget, &header, caps) != 0)
        return false;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        caps[cap / 32].effective &= ~(1u << (cap % 32));
    return syscall(SYS_capset, &header, caps) == 0;
}();

using Hashes = QMap<QString, QByteArray>;

// Every plain file below `root` (FIFOs are never opened).
Hashes hashFiles(const QString& root)
{
    Hashes hashes;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            hashes.insert(path, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return hashes;
}

QByteArray jpegBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpg");
    return bytes;
}

QByteArray catalogOf(const QStringList& paths)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVector<PhotoCatalog::Record> records;
    for (const QString& path : paths)
        records.append({path, QString()});
    PhotoCatalog::writeRecords(buffer, records.size(), records);
    return bytes;
}

// How the photo catalog's one entry is made in the photo folder.
enum class Entry { None, File, Fifo, Missing, RawName };
} // namespace
Q_DECLARE_METATYPE(Entry)

class TestBadInput : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    QString photoFolder() const { return home.filePath(QStringLiteral("photos")); }
    QString videoFolder() const { return home.filePath(QStringLiteral("videos")); }

    // Everything the window has said: its dialogs, the status bar and its message.
    static QString told(const WindowFixture& f)
    {
        return f.dialogs->messages.join(QLatin1Char('\n')) + QLatin1Char('\n') + f.statusText() + QLatin1Char('\n')
               + f.window->statusBar()->currentMessage();
    }

    // Files that existed are unchanged; new ones appear only in the program's data folder
    // (thumbnails, a damaged catalog kept aside), the cache folder (GStreamer's registry) and
    // in `alsoAllowed`.
    void verifyUserFilesKept(const Hashes& before, const QString& alsoAllowed = QString())
    {
        const Hashes after = hashFiles(home.path());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(QStringLiteral("changed: ") + it.key()));
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (before.contains(it.key()) || it.key().startsWith(ThumbnailCache::dataFolder() + QLatin1Char('/'))
                || it.key().startsWith(home.filePath(QStringLiteral("XDG_CACHE_HOME/"))))
                continue;
            QVERIFY2(!alsoAllowed.isEmpty() && it.key().startsWith(alsoAllowed),
                     qPrintable(QStringLiteral("written: ") + it.key()));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        TestSupport::useProgramIdentity();
        TestSupport::usePrivateHome(home.path());
    }

    void init()
    {
        WindowFixture::resetStore();
        // Not through Qt, which cannot name a file whose name is not UTF-8.
        std::error_code failed;
        for (const auto& entry : std::filesystem::directory_iterator(QFile::encodeName(home.path()).toStdString()))
            std::filesystem::remove_all(entry.path(), failed);
        QVERIFY2(!failed, failed.message().c_str());
        QVERIFY(QDir().mkpath(photoFolder()));
        QVERIFY(QDir().mkpath(videoFolder()));
        GlobalSettings::instance()->setPhotoDir(photoFolder());
        GlobalSettings::instance()->setVideoDir(videoFolder());
    }

    void libraryAtStart_data()
    {
        QTest::addColumn<QByteArray>("catalog"); // written as it is; empty: one entry for the file
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QByteArray>("name"); // of the entry's file, raw bytes
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("answer"); // part of what the user is told

        QByteArray garbage(4096, '\0');
        quint32 seed = 19;
        for (char& c : garbage)
            c = char((seed = seed * 1103515245u + 12345u) >> 24);
        const QByteArray whole = catalogOf({QStringLiteral("/a/first.jpg"), QStringLiteral("/a/second.jpg")});
        QByteArray huge = catalogOf({QStringLiteral("/a/first.jpg")});
        huge.replace(4, 4, QByteArray("\x7f\xff\xff\xf0", 4));

        const QByteArray jpeg = jpegBytes(64, 48);
        QTest::newRow("catalog-garbage") << garbage << Entry::None << QByteArray() << QByteArray() << "damaged";
        QTest::newRow("catalog-truncated")
            << whole.left(whole.size() - 9) << Entry::None << QByteArray() << QByteArray() << "damaged";
        QTest::newRow("catalog-huge-length") << huge << Entry::None << QByteArray() << QByteArray() << "damaged";
        QTest::newRow("missing-file") << QByteArray() << Entry::Missing << QByteArray("gone.jpg") << QByteArray()
                                      << "does not exist any more";
        QTest::newRow("empty-jpg") << QByteArray() << Entry::File << QByteArray("empty.jpg") << QByteArray()
                                   << "not a picture";
        QTest::newRow("truncated-jpeg") << QByteArray() << Entry::File << QByteArray("half.jpg")
                                        << jpeg.left(jpeg.size() - 10) << "cut short";
        QTest::newRow("text-named-jpg") << QByteArray() << Entry::File << QByteArray("notes.jpg")
                                        << QByteArray("shopping list: milk, eggs\n") << "not a picture";
        QTest::newRow("png-bomb") << QByteArray() << Entry::File << QByteArray("bomb.png") << TestSupport::pngBomb()
                                  << "too large to show: 20000 x 20000";
        QTest::newRow("fifo") << QByteArray() << Entry::Fifo << QByteArray("pipe.jpg") << QByteArray()
                              << "not a regular file";
        // Odd names are nothing wrong: the picture is listed and shown with its size.
        QTest::newRow("name-spaces") << QByteArray() << Entry::File << QByteArray("my photo 1.jpg") << jpeg << "64*48";
        QTest::newRow("name-quotes") << QByteArray() << Entry::File << QByteArray("it's \"best\".jpg") << jpeg
                                     << "64*48";
        QTest::newRow("name-newline") << QByteArray() << Entry::File << QByteArray("two\nlines.jpg") << jpeg << "64*48";
        // Qt cannot name a file whose name is not UTF-8: the entry is reported as missing.
        QTest::newRow("name-invalid-utf8")
            << QByteArray() << Entry::RawName << QByteArray("bad\xff\xfe.jpg") << jpeg << "does not exist any more";
    }

    void libraryAtStart()
    {
        QFETCH(QByteArray, catalog);
        QFETCH(Entry, entry);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, answer);

        const QByteArray rawPath = QFile::encodeName(photoFolder()) + '/' + name;
        const QString path = QFile::decodeName(rawPath);
        if (entry == Entry::File)
            QVERIFY(TestSupport::writeFile(path, content));
        if (entry == Entry::Fifo)
            QCOMPARE(::mkfifo(rawPath.constData(), 0600), 0);
        if (entry == Entry::RawName) {
            const int fd = ::open(rawPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
            ::close(fd);
        }
        const QString catalogPath = ThumbnailCache::dataFolder() + QStringLiteral("/PhotolistView.db");
        QVERIFY(TestSupport::writeFile(catalogPath, entry == Entry::None ? catalog : catalogOf({path})));
        const Hashes before = hashFiles(home.path());

        WindowFixture f;
        f.open();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        auto* photos = f.find<PhotoView>("PhotolistView");
        const bool listed = photos->model()->rowCount() == 1;
        // An entry whose file is away stays listed, offline: its drive may only be unmounted.
        QCOMPARE(listed, entry != Entry::None || QByteArray(QTest::currentDataTag()) == "catalog-truncated");
        if (listed) {
            emit photos->mouseInItem(path);
            if (!answer.contains(QLatin1Char('*'))) // what is wrong is also said on opening
                photos->OpenItem(photos->model()->index(0, 0));
        }
        QTRY_VERIFY2_WITH_TIMEOUT(told(f).contains(answer), qPrintable(told(f)), kTick);
        if (!answer.contains(QLatin1Char('*')))
            QVERIFY2(told(f).contains(entry == Entry::None ? catalogPath : path), qPrintable(told(f)));
        // A message in the status bar stands alone, not over the size label.
        if (!f.window->statusBar()->currentMessage().isEmpty()) {
            for (const QLabel* label : f.window->statusBar()->findChildren<QLabel*>())
                QVERIFY2(!label->isVisible() || label->x() > f.window->statusBar()->width() / 2,
                         qPrintable(label->text()));
        }
        if (listed)
            emit photos->mouseOutItem();
        verifyUserFilesKept(before);
        // Whatever could not be read stays readable for whoever can restore it.
        if (entry == Entry::None)
            QCOMPARE(TestSupport::readFile(catalogPath + QStringLiteral(".damaged")), catalog);
    }

    void mediaFolders_data()
    {
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("deleted"); // else read-only
        QTest::addColumn<QString>("answer");
        QTest::newRow("photo-folder-read-only") << false << false << "could not be saved";
        QTest::newRow("video-folder-read-only") << true << false << "could not be recorded";
        QTest::newRow("photo-folder-deleted") << false << true << "did not exist and was made";
        QTest::newRow("video-folder-deleted") << true << true << "did not exist and was made";
    }

    void mediaFolders()
    {
        QFETCH(bool, video);
        QFETCH(bool, deleted);
        QFETCH(QString, answer);
        const QString folder = video ? videoFolder() : photoFolder();
        QVERIFY(TestSupport::writeFile(folder + QStringLiteral("/earlier.jpg"), jpegBytes(32, 24)));

        WindowFixture f({cv::Size(640, 480)});
        f.plugMicroscope(0x9320);
        f.open();
        QTRY_VERIFY_WITH_TIMEOUT(f.hasPicture(), kTick);
        if (deleted) {
            QVERIFY(QDir(folder).removeRecursively());
        } else {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            QFile probe(folder + QStringLiteral("/probe"));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                if (permissionsApply)
                    QSKIP("read-only folders are written all the same here");
                QSKIP("root's override of permissions could not be given up");
            }
        }
        const Hashes before = hashFiles(home.path());

        auto* list = f.find<PhotoView>(video ? "VideolistView" : "PhotolistView");
        if (video) {
            QAction* record = f.find("actionVideo");
            record->setChecked(true);
            QTest::qWait(1000);
            record->setChecked(false);
            QTRY_VERIFY_WITH_TIMEOUT(!record->isChecked(), kTick);
        } else {
            f.find("actionPhoto")->trigger();
        }
        QTRY_VERIFY2_WITH_TIMEOUT(told(f).contains(answer), qPrintable(told(f)), kTick);
        QVERIFY2(told(f).contains(QDir::toNativeSeparators(folder)), qPrintable(told(f)));
        if (deleted) {
            // The new file is whole and listed.
            QTRY_COMPARE_WITH_TIMEOUT(list->model()->rowCount(), 1, 20000);
            const QString made = list->photos().first()->get_fullpath();
            QVERIFY(QFileInfo(made).size() > 0);
            verifyUserFilesKept(before, folder + QLatin1Char('/'));
        } else {
            QCOMPARE(list->model()->rowCount(), 0);
            verifyUserFilesKept(before);
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("earlier.jpg")});
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
};

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"

/*
 * Builds real main windows against a throwaway settings store and checks what a user would find:
 * menus, toolbar, title, icon, messages and files left on disk. A test first puts the store, the
 * settings.ini or the thumbnail catalog into the state it needs, then has makeWindow() build a
 * window that starts from that state, and finally looks widgets up by object name. The store file
 * and the GlobalSettings instance are shared by the whole process, so init() wipes the files
 * before each test and makeWindow() drops the instance before each window. Tests about messages
 * pass in a recorder that collects the texts, so no modal box can block the run.
 */
#include "app/GlobalSettings.h"
#include "mainwindow/MagLineEdit.h"
#include "IsolatedWindow.h"
#include "mainwindow/MainWindow.h"
#include "annotation/DiagramScene.h"
#include "PreviewFixture.h"
#include "library/PhotoCatalog.h"
#include "preview/PreviewWindow.h"
#include "TestSupport.h"
#include "library/ThumbnailCache.h"
#include "mainwindow/UserDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QGraphicsRectItem>
#include <QPointer>
#include <QRegularExpression>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Menu entries as text, separators as "-".
QStringList entries(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Remembers the window's messages instead of showing them.
class RecordedDialogs : public UserDialogs
{
public:
    // Only the text is kept, without the title or whether it was an information or a warning, so
    // tests match on wording and on how many messages came.
    QStringList messages;
    void information(QWidget*, const QString&, const QString& text) override { messages << text; }
    void warning(QWidget*, const QString&, const QString& text) override { messages << text; }
};

// Asks QSettings for the path instead of composing it, so raw bytes written by a test land in the
// very file the program opens. Each call creates and destroys a store object on that file.
QString storeFile()
{
    return QSettings(QStringLiteral("Orvalin"), QStringLiteral("Settings")).fileName();
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Stands in for the application folder and holds settings.ini and the brand icon. It lives as
    // long as the test object, so a file put here outlasts its test unless init() removes it.
    QTemporaryDir appDir;

    // Builds a window that reads the store as the test left it. Without an argument env.dialogs
    // becomes null, replacing whatever isolatedEnvironment() put there.
    std::unique_ptr<MainWindow> makeWindow(std::shared_ptr<UserDialogs> dialogs = nullptr)
    {
        // Values set on the instance before this call are lost. A test that needs them must write
        // them to the store or, like initialStates(), build its window itself.
        GlobalSettings::resetInstance();
        MainWindowEnvironment env = isolatedEnvironment();
        env.dialogs = std::move(dialogs);
        return std::make_unique<MainWindow>(nullptr, env);
    }

private slots:
    void initTestCase()
    {
        // QtTest runs this before the first init(), which deletes whatever storeFile() names. The
        // identity must be in place by then, because it decides which path that is.
        TestSupport::useProgramIdentity();
        GlobalSettings::setApplicationDir(appDir.path());
    }

    // Runs before every test function and every data row. The store may have been left as a
    // folder, as a damaged file or as a normal one, so each form is removed in its own way.
    void init()
    {
        // Removed first: a store that cannot be parsed is never written, so clear() would not do.
        QDir(storeFile()).removeRecursively();
        // The name under which a folder found in the store's place is moved aside; a leftover
        // would still be there for the next data row.
        QDir(storeFile() + QStringLiteral(".damaged")).removeRecursively();
        QFile::remove(storeFile());
        QSettings(QStringLiteral("Orvalin"), QStringLiteral("Settings")).clear();
        // Without this file the title and the icon fall back to the built-in ones, which the
        // fallback tests rely on.
        QFile::remove(appDir.filePath(QStringLiteral("settings.ini")));
    }

    // The other tests and the code behind the form reach widgets by these names, so renaming one
    // in the form shows up here with the missing name as the failure message.
    void formHasItsNamedObjects()
    {
        auto w = makeWindow();
        QCOMPARE(w->objectName(), QStringLiteral("MainWindow"));
        for (const char* name :
             {"centralWidget",    "frameLabel",    "tabWidget",        "phototab",         "videotab",
              "PhotolistView",    "VideolistView", "menuBar",          "mainToolBar",      "statusBar",
              "menuFile",         "menuOptions",   "menuPreview_Size", "menuDate_Time_2",  "menuLanguage",
              "menuCrossing",     "menuCapture",   "menuHelp",         "verticalLayout_2", "horizontalLayout",
              "verticalLayout_3", "verticalLayout"})
            QVERIFY2(w->findChild<QObject*>(QString::fromLatin1(name)), name);
        // The lookup above accepts any QObject. Comparing class names proves that the form creates
        // the program's own widgets and not their plain base classes.
        QCOMPARE(w->findChild<QObject*>(QStringLiteral("frameLabel"))->metaObject()->className(), "FrameLabel");
        QCOMPARE(w->findChild<QObject*>(QStringLiteral("PhotolistView"))->metaObject()->className(), "PhotoView");
        QCOMPARE(w->minimumSize(), QSize(844, 545));
        auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("Photo"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Video"));
        QCOMPARE(tabs->currentIndex(), 0);
        // Equal minimum and maximum fix the width of the tab column, so only the live view grows
        // with the window.
        QCOMPARE(tabs->minimumWidth(), 180);
        QCOMPARE(tabs->maximumWidth(), 180);
    }

    // Whole lists are compared, so an added, missing or moved entry fails just as a changed text
    // does.
    void menusInOrder()
    {
        auto w = makeWindow();
        QCOMPARE(entries(w->findChild<QMenu*>(QStringLiteral("menuFile"))),
                 (QStringList{"Photos Directory", "Videos Directory", "-", "Import", "-", "Exit"}));

        auto* menuBar = w->findChild<QMenuBar*>(QStringLiteral("menuBar"));
        QStringList titles;
        for (QAction* a : menuBar->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"File", "Options", "Capture", "Help"}));

        QCOMPARE(entries(w->findChild<QMenu*>(QStringLiteral("menuOptions"))),
                 (QStringList{"Camera", "Camera Controls…", "-", "Resolution", "Date/Time", "Language", "Crossing",
                              "Scale Bar", "-", "Fullscreen mode"}));
        QCOMPARE(entries(w->findChild<QMenu*>(QStringLiteral("menuPreview_Size"))),
                 (QStringList{"320*240", "640*480", "720*480", "800*600", "1280*720", "1280*960", "1280*1024",
                              "1920*1080", "1600*1200", "2048*1536", "2320*1744", "2592*1944", "2816*2112 (6M)",
                              "3072*2304 (7M)", "3264*2448 (8M)", "3488*2616 (9M)", "-", "Frame Rate"}));
        QCOMPARE(entries(w->findChild<QMenu*>(QStringLiteral("menuDate_Time_2"))), (QStringList{"On", "Off"}));
        QCOMPARE(entries(w->findChild<QMenu*>(QStringLiteral("menuCrossing"))), (QStringList{"On", "Off"}));
        QCOMPARE(entries(w->findChild<QMenu*>(QStringLiteral("menuCapture"))), (QStringList{"Photo", "Video"}));
        QCOMPARE(entries(w->findChild<QMenu*>(QStringLiteral("menuHelp"))), (QStringList{"About us..."}));

        // The status tip carries the language key, which cannot be derived from the visible text:
        // "English" goes with "Language_Eng". Both lists are filled in the same pass, so equal
        // positions belong to the same entry.
        QStringList keys;
        QStringList texts;
        for (QAction* a : w->findChild<QMenu*>(QStringLiteral("menuLanguage"))->actions()) {
            keys << a->statusTip();
            texts << a->text();
        }
        QCOMPARE(texts,
                 (QStringList{"English", "Deutsch", "French", "Spanish", "Russian", "Italian", "Portugese", "Dutch",
                              "Polski", "Japanese", "Korean", "Chinese", "Ukrainian", "Lithuanian", "Hungarian"}));
        QCOMPARE(keys.first(), QStringLiteral("Language_Eng"));
        QCOMPARE(keys.at(6), QStringLiteral("Language_Portuguese"));
        QCOMPARE(keys.last(), QStringLiteral("Language_Hungarian"));
    }

    // Flattens the bar into strings: "-" for a separator, the action text for a button, the class
    // name for an embedded widget.
    void toolBarInOrder()
    {
        auto w = makeWindow();
        auto* bar = w->findChild<QToolBar*>(QStringLiteral("mainToolBar"));
        QCOMPARE(bar->iconSize(), QSize(32, 32));
        QStringList items;
        for (QAction* a : bar->actions()) {
            // widgetForAction() returns a tool button for ordinary actions too, so a widget counts
            // as embedded only when it is not a button.
            if (a->isSeparator())
                items << QStringLiteral("-");
            else if (QWidget* widget = bar->widgetForAction(a); widget && !qobject_cast<QAbstractButton*>(widget))
                items << QString::fromLatin1(widget->metaObject()->className());
            else
                items << a->text();
        }
        QCOMPARE(items, (QStringList{"Photo", "-", "Video", "-", "Timer", "-", "Fullscreen mode", "-", "Import", "-",
                                     "QWidget", "QLabel", "MagLineEdit"}));
        auto* edit = w->findChild<MagLineEdit*>();
        QCOMPARE(edit->text(), QStringLiteral("None"));
        QCOMPARE(edit->width(), 88);
    }

    void initialStates()
    {
        // makeWindow() is not used here because it would reset the instance again and discard the
        // two values set below.
        GlobalSettings::resetInstance();
        GlobalSettings::instance()->showDateTime = true; // stored On must not show before a camera connects
        GlobalSettings::instance()->showCrossing = false;
        auto w = std::make_unique<MainWindow>(nullptr, isolatedEnvironment());
        // Covers the separator and the frame rate entry as well as the sizes: without a camera the
        // whole menu is hidden.
        for (QAction* a : w->findChild<QMenu*>(QStringLiteral("menuPreview_Size"))->actions())
            QVERIFY2(!a->isVisible(), qPrintable(a->text()));
        QVERIFY(w->findChild<QAction*>(QStringLiteral("actionOff"))->isChecked());
        QVERIFY(!w->findChild<QAction*>(QStringLiteral("actionON"))->isChecked());
        QVERIFY(w->findChild<QAction*>(QStringLiteral("actionOff_2"))->isChecked());
        QVERIFY(!w->findChild<QAction*>(QStringLiteral("actionDisplay_crossing"))->isChecked());
        QVERIFY(w->findChild<QAction*>(QStringLiteral("actionEnglish"))->isChecked());
        QVERIFY(w->findChild<QAction*>(QStringLiteral("actionVideo"))->isCheckable());
        QVERIFY(!w->findChild<QAction*>(QStringLiteral("actionVideo"))->isChecked());
        QVERIFY(w->findChild<QAction*>(QStringLiteral("action640_480"))->isChecked());
        QVERIFY(!w->findChild<QAction*>(QStringLiteral("action800_600"))->isEnabled());
        QCOMPARE(w->findChild<QAction*>(QStringLiteral("action720_480"))->toolTip(), QStringLiteral("720*480 (D1)"));
    }

    void dropDownMenusKeepThePlatformLook()
    {
        auto w = makeWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The bar's gradient ends in black on the right; a menu that inherited it is dark there.
        auto* menuBar = w->findChild<QMenuBar*>(QStringLiteral("menuBar"));
        // Sampled eight pixels in from the right end at half height, where the gradient is
        // darkest. This first proves that the style is applied at all; otherwise the light menus
        // below would prove nothing.
        const QImage bar = menuBar->grab().toImage();
        QVERIFY(bar.pixelColor(bar.width() - 8, bar.height() / 2).lightness() < 60);
        for (const char* name : {"menuFile", "menuOptions", "menuLanguage", "menuHelp"}) {
            auto* menu = w->findChild<QMenu*>(QString::fromLatin1(name));
            // The menu is never popped up, so it has to be given its proper size before it is
            // grabbed.
            menu->adjustSize();
            const QImage picture = menu->grab().toImage();
            // Neither black nor orange on either side: a plain light background.
            for (int x : {4, picture.width() - 4}) {
                // The two limits catch different colours: black has a lightness of 0, while a full
                // orange has an HSL saturation of 255.
                const QColor c = picture.pixelColor(x, picture.height() - 4);
                QVERIFY2(c.lightness() > 150 && c.hslSaturation() < 60, name);
            }
        }
        // Nothing to choose before a camera is connected.
        QVERIFY(!w->findChild<QMenu*>(QStringLiteral("menuPreview_Size"))->menuAction()->isEnabled());
    }

    void title_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("title");
        // A null array stands for "no file at all", which title() tells apart with isNull().
        QTest::newRow("fallback") << QByteArray() << "Kestrova Plus";
        QTest::newRow("branded") << QByteArray("[settings]\nAppname=Lab Scope\n") << "Lab Scope";
    }

    void title()
    {
        QFETCH(QByteArray, ini);
        // For the null row nothing is written, and init() has already removed any earlier file.
        // The file must exist before the window is built, since the title is checked right after
        // construction.
        if (!ini.isNull())
            QVERIFY(TestSupport::writeFile(appDir.filePath(QStringLiteral("settings.ini")), ini));
        auto w = makeWindow();
        QTEST(w->windowTitle(), "title");
    }

    void iconFallsBackToBuiltIn()
    {
        // No mainicon.png in the working directory: the built-in microscope is used.
        auto w = makeWindow();
        const QImage expected = QIcon(QStringLiteral(":/new/res/microscope.png")).pixmap(32).toImage();
        // If the resource were missing, both sides of the next comparison could be null images and
        // compare equal.
        QVERIFY(!expected.isNull());
        QCOMPARE(w->windowIcon().pixmap(32).toImage(), expected);

        // A branded icon file that exists is used instead.
        QImage red(32, 32, QImage::Format_ARGB32);
        red.fill(Qt::red);
        const QString iconPath = appDir.filePath(QStringLiteral("brand.png"));
        QVERIFY(red.save(iconPath));
        // Written only after the icon itself was saved, and with an absolute path, so the result
        // does not depend on the working directory.
        QVERIFY(TestSupport::writeFile(appDir.filePath(QStringLiteral("settings.ini")),
                                       "[settings]\nAppname=X\nIcon=" + iconPath.toUtf8() + "\n"));
        auto branded = makeWindow();
        QCOMPARE(branded->windowIcon().pixmap(32).toImage().pixelColor(5, 5), QColor(Qt::red));
    }

    // Looks for the timer instead of waiting for it to fire. One match among all the window's
    // timers is enough; a single-shot timer is excluded because it would poll once and stop.
    void cameraPollRunsEvery1500ms()
    {
        auto w = makeWindow();
        bool found = false;
        for (QTimer* t : w->findChildren<QTimer*>())
            found |= t->isActive() && t->interval() == 1500 && !t->isSingleShot();
        QVERIFY(found);
    }

    void closingWritesTheNineKeys()
    {
        auto w = makeWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->close();
        // Opened after close(), so it shows what the window wrote. The store was empty before the
        // test, so the count holds nothing but this window's keys.
        QSettings store(QStringLiteral("Orvalin"), QStringLiteral("Settings"));
        QCOMPARE(store.allKeys().size(), 9);
        QVERIFY(store.contains(QStringLiteral("Directorys/Photo")));
        QVERIFY(store.contains(QStringLiteral("LastDeviceType")));
    }

    void cancelledPreviewCloseKeepsTheMainWindow()
    {
        PreviewFixture::ScopedDialogs dialogs;
        // The dialog asking about unsaved changes is answered by the fixture: first Cancel, later
        // Discard.
        dialogs->saveAnswer = QMessageBox::Cancel;
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("annotated.png"));
        QVERIFY(PreviewFixture::writePicture(picture, QSize(64, 48), 2835));
        auto w = makeWindow();
        w->show();
        // The preview has no parent, so the main window does not own it. The guarded pointer turns
        // null if closing deletes the preview, and the last check accepts either a deleted or a
        // hidden one.
        QPointer<PreviewWindow> preview = new PreviewWindow(nullptr, picture);
        QVERIFY(PreviewFixture::waitForPicture(preview));
        preview->show();
        // An added item makes the picture count as changed; it is what makes closing ask a
        // question.
        preview->scene()->addItem(new QGraphicsRectItem(1, 1, 10, 10));

        QVERIFY(!w->close());
        // Exactly one question: cancelling must stop the close without asking again.
        QCOMPARE(dialogs->saveQuestions, 1);
        QVERIFY(w->isVisible());
        QVERIFY(preview && preview->isVisible());

        dialogs->saveAnswer = QMessageBox::Discard;
        QVERIFY(w->close());
        QVERIFY(!preview || !preview->isVisible());
    }

    void unreadableSettingsAreToldAndLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QByteArray noise;
        // A fixed formula instead of random bytes keeps failures repeatable: the values start 7,
        // 158, 58 (309 modulo 251). As 151 and 251 share no factor, every value from 0 to 250
        // turns up.
        for (int i = 0; i < 2048; ++i)
            noise.append(char((i * 151 + 7) % 251));
        QTest::newRow("noise") << noise;
        QTest::newRow("a-picture") << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01");
        QTest::newRow("unclosed-section") << QByteArray("[General\nSystemMagnification=3\n");
        // This row is well-formed and only its values are unusable: 1e38 still fits a float but is
        // far beyond the limit of 1e6 checked below, and the size is negative.
        QTest::newRow("values-out-of-range")
            << QByteArray("[General]\nSystemMagnification=1e38\nVideoSize=@Size(-640 -480)\n");
    }

    // Each kind of damage must lead to one message, usable values in memory and an untouched file,
    // so that the user can still rescue its contents.
    void unreadableSettingsAreToldAndLeftAlone()
    {
        QFETCH(QByteArray, contents);
        QVERIFY(TestSupport::writeFile(storeFile(), contents));
        auto dialogs = std::make_shared<RecordedDialogs>();
        auto w = makeWindow(dialogs);
        w->show();
        // Waits with the event loop running, so the message may also come some time after show().
        QTRY_COMPARE(dialogs->messages.size(), 1);
        QVERIFY2(dialogs->messages.first().contains(QStringLiteral("could not be read")),
                 qPrintable(dialogs->messages.first()));
        // Whatever could be read is in range.
        const GlobalSettings* settings = GlobalSettings::instance();
        QVERIFY(settings->systemMagnification >= 0.0f && settings->systemMagnification <= 1e6f);
        QVERIFY(settings->videoSize.width() > 0 && settings->videoSize.width() <= 32768);
        QVERIFY(settings->videoSize.height() > 0 && settings->videoSize.height() <= 32768);
        // Started and closed without a change: the file is as it was.
        QVERIFY(w->close());
        // Compared byte for byte: even rewriting the same settings in another layout would fail.
        QCOMPARE(TestSupport::readFile(storeFile()), contents);
        // Closing must not add a second message about the same file.
        QCOMPARE(dialogs->messages.size(), 1);
    }

    void unwritableSettingsAreToldOnce_data()
    {
        QTest::addColumn<bool>("folderInPlace");
        QTest::newRow("folder-in-its-place") << true;
        QTest::newRow("full-disk") << false;
    }

    // The two rows end differently: a folder in the store's place is cleared away and saving then
    // works, while on a full disk saving keeps failing and may be mentioned only once.
    void unwritableSettingsAreToldOnce()
    {
        QFETCH(bool, folderInPlace);
        // Named once: a store object made later would retry the write when it goes away.
        const QString store = storeFile();
        if (folderInPlace)
            QVERIFY(QDir().mkpath(store));
        else
            QVERIFY(TestSupport::writeFile(store, "[General]\nShowCrossing=true\n"));
        auto dialogs = std::make_shared<RecordedDialogs>();
        auto w = makeWindow(dialogs);
        w->show();
        // A folder in its place is no store: it is moved aside, said at start, and the
        // settings are then saved where they belong.
        if (folderInPlace) {
            QTRY_COMPARE_WITH_TIMEOUT(dialogs->messages.size(), 1, 20000);
            QVERIFY2(dialogs->messages.first().contains(QStringLiteral("moved aside")),
                     qPrintable(dialogs->messages.first()));
            QVERIFY(QFileInfo(store + QStringLiteral(".damaged")).isDir());
        }
        // Lets late start-up messages arrive before the list is cleared, so what is counted
        // afterwards comes from closing.
        QTest::qWait(50);
        dialogs->messages.clear();
        // Gives closing a changed value to save; without a change the file would be left alone.
        GlobalSettings::instance()->setSystemMagnification(12.0f);
        // Closes the same window twice, as the point is that the second failure stays silent.
        for (int attempt = 0; attempt < 2; ++attempt) {
            std::unique_ptr<TestSupport::FileSizeLimit> fullDisk;
            // A limit of 8 is less than the nine characters of "[General]", so no usable store
            // fits. The object dies at the end of each pass, which keeps the limit away from the
            // checks below.
            if (!folderInPlace)
                fullDisk = std::make_unique<TestSupport::FileSizeLimit>(8);
            w->show();
            QVERIFY(w->close());
        }
        if (folderInPlace) {
            QVERIFY(dialogs->messages.isEmpty());
            QVERIFY(QFileInfo(store).isFile());
            return;
        }
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY2(dialogs->messages.first().contains(QStringLiteral("cannot be saved")),
                 qPrintable(dialogs->messages.first()));
        // The failed saves must leave the old contents whole, not cut short or empty.
        QCOMPARE(TestSupport::readFile(store), QByteArray("[General]\nShowCrossing=true\n"));
    }

    void libraryThumbnailsAreMadeAfterTheWindowShows()
    {
        // 300 catalog entries whose thumbnails were never made.
        QTemporaryDir media;
        QVector<PhotoCatalog::Record> records;
        QImage picture(64, 48, QImage::Format_RGB32);
        for (int i = 0; i < 300; ++i) {
            const QString path = media.filePath(QStringLiteral("%1.jpg").arg(i));
            // The index serves as the hue, which stays valid up to 359, so 300 pictures get 300
            // different colours.
            picture.fill(QColor::fromHsv(i, 200, 200));
            QVERIFY(picture.save(path));
            records.append({path, QString()});
        }
        const QString cache = ThumbnailCache::dataFolder();
        // Thumbnails of earlier runs would spoil the counts, so the folder starts empty and
        // receives just the catalog.
        QDir(cache).removeRecursively();
        QDir().mkpath(cache);
        {
            // The inner block closes the file, so the whole catalog is on disk before the window
            // is built and reads it.
            QFile catalog(cache + QStringLiteral("/PhotolistView.db"));
            QVERIFY(catalog.open(QIODevice::WriteOnly));
            QVERIFY(PhotoCatalog::writeRecords(catalog, 300, records));
        }
        // Counts only JPEG files; the catalog lies in the same folder but ends in .db.
        const auto thumbnails = [&cache] { return QDir(cache).entryList({"*.jpg"}, QDir::Files).size(); };

        auto w = makeWindow(std::make_shared<RecordedDialogs>());
        QStringList shown;
        // Connected before show(), so the first text recorded is the opening "0 of 300".
        connect(w->statusBar(), &QStatusBar::messageChanged, this, [&](const QString& text) { shown << text; });
        w->show();
        // The window is up before a single thumbnail was made.
        QCOMPARE(thumbnails(), 0);
        // No event loop runs between show() and the check above, but here it does, for up to a
        // minute.
        QTRY_COMPARE_WITH_TIMEOUT(thumbnails(), 300, 60000);
        // An empty text means the status bar was cleared, which ends the progress.
        QTRY_VERIFY(!shown.isEmpty() && shown.last().isEmpty());
        QCOMPARE(shown.first(), QStringLiteral("Making thumbnails: 0 of 300"));
        // Counting up between, as they arrive.
        const QRegularExpression counting(QStringLiteral("^Making thumbnails: (\\d+) of 300$"));
        int previous = 0;
        // Skips the first text, checked above, and the last, which is empty. Numbers may be
        // skipped but must rise strictly: 5, 9, 12 passes, 5, 5 does not.
        for (int i = 1; i + 1 < shown.size(); ++i) {
            const QRegularExpressionMatch match = counting.match(shown[i]);
            QVERIFY2(match.hasMatch() && match.captured(1).toInt() > previous, qPrintable(shown[i]));
            previous = match.captured(1).toInt();
        }
        // The window goes first, so nothing works in the folder while it is removed, and no status
        // message can reach the list captured by reference once that is gone.
        w.reset();
        QDir(cache).removeRecursively();
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

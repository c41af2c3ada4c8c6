/*
 * Checks the program's start-up from inside a running application: the delayed first window, the
 * private folders it uses and the choice of translation. The first step redirects the home and
 * configures the application, and the later tests rely on both. The window test joins an
 * application-wide event filter, a polling timer and a hand-over callback, so it sees when a
 * window shows and that events keep flowing before that. The translation test copies one fixture
 * under different names and reads the language setting back.
 */
#include "mainwindow/MainWindow.h"
#include "app/GlobalSettings.h"
#include "app/StartUp.h"
#include "TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTranslator>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Records when the first top-level window becomes visible.
class ShowWatcher : public QObject
{
public:
    QElapsedTimer clock;
    // -1 means nothing has shown yet; it also keeps later Show events from overwriting the first
    // time.
    qint64 firstShownAt = -1;
    // Set by the test's probe timer, not by the event filter.
    bool visibleDuringWait = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the application and meets events of objects that are no widgets, so
        // isWidgetType() has to come before the cast.
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()
            && firstShownAt < 0)
            firstShownAt = clock.elapsed();
        // Returning false passes the event on; true would swallow it and the window would not show
        // properly.
        return false;
    }
};

class TestStartUp : public QObject
{
    Q_OBJECT

private:
    // Run by hand too, the window this test builds must find its settings, catalogs and
    // media folders here, never in the user's own home.
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        TestSupport::usePrivateHome(home.path());
        StartUp::configureApplication(*qApp);
        GlobalSettings::resetInstance();
    }

    void windowAppearsNoEarlierThanTwoSeconds()
    {
        ShowWatcher watcher;
        qApp->installEventFilter(&watcher);
        // Ticks during the wait prove that events are served and nothing is visible yet.
        int ticks = 0;
        QTimer probe;
        std::unique_ptr<MainWindow> window;
        connect(&probe, &QTimer::timeout, this, [&] {
            // A tick may still come after the window was handed over.
            if (window)
                return;
            ++ticks;
            if (!QApplication::topLevelWidgets().isEmpty()) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    watcher.visibleDuringWait |= w->isVisible();
            }
        });
        probe.start(100);

        QTranslator translator;
        watcher.clock.start();
        // The callback takes ownership: without the move into the test's own pointer the window
        // would be destroyed when the callback ends.
        StartUp::showMainWindowAfter(2000, false, &translator, QString(),
                                     [&window](std::unique_ptr<MainWindow> shown) { window = std::move(shown); });
        QVERIFY(!window); // nothing waits in the call
        QTRY_VERIFY_WITH_TIMEOUT(window, 60000);
        probe.stop();
        qApp->removeEventFilter(&watcher);

        QVERIFY(window->isVisible());
        // The clock started just before the call, so the time counts from the request; a value
        // still at -1 fails here too.
        QVERIFY(watcher.firstShownAt >= 2000);
        QVERIFY(ticks >= 1); // events were served during the wait
        QVERIFY(!watcher.visibleDuringWait);
    }

    void everythingStaysInThePrivateHome()
    {
        const QString inside = QDir(home.path()).canonicalPath();
        for (const QString& folder : {GlobalSettings::instance()->photoDir, GlobalSettings::instance()->videoDir,
                                      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                      QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)})
            QVERIFY2(QDir(folder).absolutePath().startsWith(inside), qPrintable(folder));
    }

    void translationFromStoredLanguageOrLocale_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("fileName"); // the fixture's name in the program folder; empty: none
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("languageAfter");
        const QString locale = QLocale::system().name();
        QTest::newRow("stored-language") << "Language_German"
                                         << "Language_German.qm" << true << "Language_German";
        // With the system locale de_DE, the fixture is copied as de_DE.qm and the setting must
        // change from Language_Gone to de_DE.
        QTest::newRow("locale-fallback") << "Language_Gone" << locale + ".qm" << true << locale;
        QTest::newRow("nothing-found") << "Language_German"
                                       << "" << false << "Language_German";
    }

    void translationFromStoredLanguageOrLocale()
    {
        QFETCH(QString, stored);
        QFETCH(QString, fileName);
        QTemporaryDir programDir;
        if (!fileName.isEmpty())
            QVERIFY(QFile::copy(QStringLiteral(FIXTURE_QM), programDir.filePath(fileName)));
        GlobalSettings::setApplicationDir(programDir.path());
        GlobalSettings::instance()->language = stored;
        QTranslator translator;

        const bool loaded = StartUp::installTranslation(&translator);
        // Undone before the checks, because a failing check returns at once and would leave the
        // translator and the program folder set for the next row.
        QCoreApplication::removeTranslator(&translator);
        GlobalSettings::setApplicationDir(QString());

        QTEST(loaded, "loaded");
        QTEST(GlobalSettings::instance()->language, "languageAfter");
        // Asks the translator object directly, so this works although it is no longer installed.
        QCOMPARE(translator.translate("MainWindow", "Photo"), loaded ? QStringLiteral("Foto") : QString());
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"

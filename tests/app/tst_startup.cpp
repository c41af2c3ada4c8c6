#include "MainWindow.h"
#include "GlobalSettings.h"
#include "StartUp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

// Records when the first top-level window becomes visible.
class ShowWatcher : public QObject
{
public:
    QElapsedTimer clock;
    qint64 firstShownAt = -1;
    bool visibleDuringWait = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && firstShownAt < 0)
            firstShownAt = clock.elapsed();
        return false;
    }
};

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp::configureApplication(*qApp);
    }

    void windowAppearsNoEarlierThanTwoSeconds()
    {
        ShowWatcher watcher;
        qApp->installEventFilter(&watcher);
        // Ticks during the wait prove that events are served and nothing is visible yet.
        int ticks = 0;
        QTimer probe;
        connect(&probe, &QTimer::timeout, this, [&] {
            ++ticks;
            if (!QApplication::topLevelWidgets().isEmpty()) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    watcher.visibleDuringWait |= w->isVisible();
            }
        });
        probe.start(100);

        QTranslator translator;
        watcher.clock.start();
        std::unique_ptr<MainWindow> window = StartUp::showMainWindow(false, &translator);
        probe.stop();
        qApp->removeEventFilter(&watcher);

        QVERIFY(window->isVisible());
        QVERIFY(watcher.firstShownAt >= 2000);
        QVERIFY(ticks >= 1); // events were served during the wait
        QVERIFY(!watcher.visibleDuringWait);
    }

    void missingTranslationInstallsNothing()
    {
        QTemporaryDir empty;
        GlobalSettings::setApplicationDir(empty.path());
        GlobalSettings::instance()->language = QStringLiteral("Language_German");
        QTranslator translator;
        QVERIFY(!StartUp::installTranslation(&translator));
        QCOMPARE(GlobalSettings::instance()->language, QStringLiteral("Language_German"));
        GlobalSettings::setApplicationDir(QString());
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"

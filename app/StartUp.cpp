#include "StartUp.h"

#include "GlobalSettings.h"
#include "MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QLocale>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

namespace StartUp {

void prepareToolkit()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void configureApplication(QApplication& app)
{
    QFont font(QStringLiteral("Arial"), 12, QFont::Normal, false);
    app.setFont(font);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvalin"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("Orvalin"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvalin"));
}

bool installTranslation(QTranslator* translator)
{
    GlobalSettings* settings = GlobalSettings::instance();
    QString language = settings->language;
    const QString systemLocale = QLocale::system().name();
    const QString dir = GlobalSettings::applicationDir() + QStringLiteral("/");
    bool loaded = translator->load(dir + language);
    if (!loaded) {
        language = systemLocale;
        loaded = translator->load(dir + language);
    }
    if (!loaded)
        return false;
    QCoreApplication::installTranslator(translator);
    settings->language = language;
    return true;
}

void waitMinimumStartTime(int minimumMs)
{
    // An event loop with a timer instead of a busy wait: same visible behaviour,
    // pending events are served, and no core spins for two seconds.
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    // A coarse timer may fire a little early; go round until the time has really passed.
    for (qint64 left = minimumMs; left > 0; left = minimumMs - clock.elapsed()) {
        QTimer::singleShot(static_cast<int>(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

std::unique_ptr<MainWindow> showMainWindow(bool translationLoaded, QTranslator* translator)
{
    waitMinimumStartTime(2000);
    auto window = std::make_unique<MainWindow>(nullptr);
    window->setLanguage(translationLoaded, translator);
    window->show();
    return window;
}

int run(int argc, char** argv)
{
    prepareToolkit();
    QApplication app(argc, argv);
    configureApplication(app);
    GlobalSettings::instance();
    auto* translator = new QTranslator(&app);
    const bool loaded = installTranslation(translator);
    std::unique_ptr<MainWindow> window = showMainWindow(loaded, translator);
    const int code = QApplication::exec();
    window.reset();
    return code;
}

} // namespace StartUp

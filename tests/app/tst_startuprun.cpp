// The whole start-up as main() runs it: the window appears, and run() returns the exit code of
// the event loop. A program of its own, because run() makes the application object itself.
#include "mainwindow/MainWindow.h"
#include "app/StartUp.h"
#include "TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {
constexpr int kExitCode = 7;
bool windowShown = false;

// Runs while run() makes its application object: ends the loop with a code of our own once the
// main window is on screen.
void quitOnceTheWindowShows()
{
    // Also runs for the core application that reads the command line first: no cast to
    // QApplication here, the object may be neither yet.
    QCoreApplication* app = QCoreApplication::instance();
    auto* poll = new QTimer(app);
    QObject::connect(poll, &QTimer::timeout, app, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<MainWindow*>(widget) && widget->isVisible()) {
                windowShown = true;
                QCoreApplication::exit(kExitCode);
            }
    });
    poll->start(100);
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(quitOnceTheWindowShows)

int main(int argc, char** argv)
{
    // Run by hand too, the window must find its settings, catalogs and media folders here.
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    TestSupport::usePrivateHome(home.path());

    const int code = StartUp::run(argc, argv);
    if (!windowShown || code != kExitCode) {
        std::fprintf(stderr, "FAIL: window shown %d, run() returned %d instead of %d\n", int(windowShown), code,
                     kExitCode);
        return 1;
    }
    std::printf("PASS: the window was shown and run() returned the loop's exit code\n");
    return 0;
}

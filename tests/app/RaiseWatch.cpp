// Loaded into the real program by the single-window test (LD_PRELOAD). Once the main window
// shows, it is minimised and another window of the program takes the focus, as when the user
// works elsewhere: "WATCH: away" on standard output. Each time the main window is back, not
// minimised and the active window, "WATCH: raised" follows, and it is sent away again.
#include "MainWindowHook.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {
void say(const char* line)
{
    std::printf("WATCH: %s\n", line);
    std::fflush(stdout);
}

bool isForward(QWidget* window)
{
    return !(window->windowState() & Qt::WindowMinimized) && QApplication::activeWindow() == window;
}

void sendAway(QWidget* window, QWidget* elsewhere)
{
    window->showMinimized();
    elsewhere->show();
    elsewhere->activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == elsewhere && !isForward(window); }, 20000))
        return say("the main window could not be sent away");
    say("away");
}

void watch(QMainWindow* window)
{
    auto* elsewhere = new QWidget;
    elsewhere->setWindowTitle(QStringLiteral("elsewhere"));
    elsewhere->resize(200, 100);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, elsewhere, &QObject::deleteLater);
    sendAway(window, elsewhere);
    auto* poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [window, elsewhere] {
        if (!isForward(window))
            return;
        say("raised");
        sendAway(window, elsewhere);
    });
    poll->start(50);
}

struct Registration
{
    Registration() { qAddPreRoutine(MainWindowHook::install<watch>); }
} registration;
} // namespace

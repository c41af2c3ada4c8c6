#pragma once

// For the libraries the tests load into the real program (LD_PRELOAD): hands the main window
// over once it is on screen.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

namespace MainWindowHook {

inline QMainWindow* shownMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("MainWindow") && widget->isVisible())
            return qobject_cast<QMainWindow*>(widget);
    return nullptr;
}

// Calls `shown` from the event loop once the main window shows. Meant for qAddPreRoutine().
template <void (*shown)(QMainWindow*)> void install()
{
    // The program makes a core application for its command line first: wait for the real one.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll] {
        if (QMainWindow* window = shownMainWindow()) {
            poll->stop();
            shown(window);
        }
    });
    poll->start(100);
}

} // namespace MainWindowHook

// Loaded into the real program by the end-to-end test (LD_PRELOAD). On the offscreen platform
// a program takes no input from outside, so this plays the user's keys from inside the
// process, to the window that has the focus, as the window system would deliver them.
// Space takes a photo, Ctrl+R starts and after two seconds stops a recording, Ctrl+Q quits.
// With KEYDRIVER_END=signal it says "KEYDRIVER: recording" on standard output instead of the
// second Ctrl+R, and leaves the ending to the test. With KEYDRIVER_END=magnification it only
// types a magnification into the tool bar's field (see play()).
#include "MainWindowHook.h"

#include <QAbstractItemView>
#include <QImage>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {
void fail(const char* why)
{
    std::fprintf(stderr, "KEYDRIVER: %s\n", why);
    QCoreApplication::exit(3);
}

void press(QMainWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(focus, key, modifiers);
}

void play(QMainWindow* window)
{
    auto* live = window->findChild<QLabel*>(QStringLiteral("frameLabel"));
    auto* video = window->findChild<QAction*>(QStringLiteral("actionVideo"));
    if (!live || !video)
        return fail("the window has no live view or no Video command");
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        return fail("the window did not become active");
    if (!QTest::qWaitFor([&] { return !live->property("frame").value<QImage>().isNull(); }, 20000))
        return fail("no picture from the source");

    if (qEnvironmentVariable("KEYDRIVER_END") == QLatin1String("magnification")) {
        // Says what the field shows at the start, types a new value into it and leaves the
        // ending to the test, with the value not yet applied.
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("magnificationEdit"));
        if (!field)
            return fail("the window has no magnification field");
        std::printf("KEYDRIVER: field %s\n", qPrintable(field->text()));
        field->setFocus(Qt::MouseFocusReason);
        if (!QTest::qWaitFor([&] { return field->hasFocus(); }, 10000))
            return fail("the magnification field took no focus");
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("129.065"));
        std::printf("KEYDRIVER: typed\n");
        std::fflush(stdout);
        return;
    }

    auto* photos = window->findChild<QAbstractItemView*>(QStringLiteral("PhotolistView"));
    auto* videos = window->findChild<QAbstractItemView*>(QStringLiteral("VideolistView"));
    if (!photos || !videos)
        return fail("the window has no photo or video list");
    const int photosBefore = photos->model()->rowCount();
    const int videosBefore = videos->model()->rowCount();

    press(window, Qt::Key_Space);
    if (!QTest::qWaitFor([&] { return photos->model()->rowCount() > photosBefore; }, 10000))
        return fail("Space did not take a photo");
    press(window, Qt::Key_R, Qt::ControlModifier);
    if (!QTest::qWaitFor([&] { return video->isChecked(); }, 10000))
        return fail("Ctrl+R did not start a recording");
    QTest::qWait(2000);
    if (qEnvironmentVariable("KEYDRIVER_END") == QLatin1String("signal")) {
        // The test stops the program from outside, with the recording still running.
        std::printf("KEYDRIVER: recording\n");
        std::fflush(stdout);
        return;
    }
    press(window, Qt::Key_R, Qt::ControlModifier);
    // The finished file reaches the list after the recorder has closed it.
    if (!QTest::qWaitFor([&] { return !video->isChecked() && videos->model()->rowCount() > videosBefore; }, 30000))
        return fail("the recording did not settle after the second Ctrl+R");
    press(window, Qt::Key_Q, Qt::ControlModifier);
}

struct Registration
{
    Registration() { qAddPreRoutine(MainWindowHook::install<play>); }
} registration;
} // namespace

/*
 * Plays the user's part for tests of the preview window: answers its dialogs, drags on its picture
 * and waits for it to load, show or close. A test creates a ScopedDialogs, sets the answers,
 * triggers a command and then reads what was asked. Pointers returned by the lookups belong to the
 * window and go with it.
 */
#include "PreviewFixture.h"

#include "preview/PreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

namespace PreviewFixture {

QMessageBox::StandardButton FakeDialogs::askSaveChanges()
{
    ++saveQuestions;
    return saveAnswer;
}

QString FakeDialogs::saveFileName(QWidget*, const QString& caption, const QString& filter, QString* selectedFilter)
{
    // Logged before the answer is given, so a cancelled dialog leaves its trace too.
    fileCaptions << caption;
    fileFilters << filter;
    if (selectedFilter)
        *selectedFilter = filterAnswer;
    return fileName;
}

void FakeDialogs::warning(QWidget*, const QString& title, const QString& text)
{
    warnings << title + QLatin1Char('|') + text;
}

QColor FakeDialogs::color(const QColor&, QWidget*)
{
    return colorAnswer;
}

bool FakeDialogs::font(const QFont&, QWidget*, QFont* chosen)
{
    // No answer set means cancelled: the caller's font stays untouched.
    if (!fontAnswer)
        return false;
    *chosen = *fontAnswer;
    return true;
}

bool FakeDialogs::magnification(QWidget*, const QString& title, const QString& prompt, double maximum, double* value)
{
    magnificationTitles << title;
    magnificationPrompts << prompt;
    magnificationMaxima << maximum;
    if (!magnificationAnswer)
        return false;
    *value = *magnificationAnswer;
    return true;
}

PreviewDialogs::ScaleAnswer FakeDialogs::askForScale(QWidget*, const QString& unitName)
{
    scaleQuestions << unitName;
    return scaleAnswer;
}

ScopedDialogs::ScopedDialogs() : m_dialogs(new FakeDialogs)
{
    // Ownership passes to the slot; m_dialogs stays a plain pointer for setting answers and
    // reading logs.
    PreviewDialogs::install(std::unique_ptr<PreviewDialogs>(m_dialogs));
}

ScopedDialogs::~ScopedDialogs()
{
    // Takes the fake out of the slot, so later tests do not meet its answers.
    PreviewDialogs::install(nullptr);
}

bool writePicture(const QString& path, const QSize& size, int dotsPerMeter, const QColor& fill)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image.save(path);
}

namespace {
void sendMouse(QWidget* viewport, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // Sent to the viewport, not the view, because that is where a graphics view receives its mouse
    // events.
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}
} // namespace

QGraphicsView* view(PreviewWindow* window)
{
    return child<QGraphicsView>(window, "pictureView");
}

void drag(PreviewWindow* window, QPointF from, QPointF to)
{
    // Qualified because the local variable hides the function of the same name.
    QGraphicsView* view = PreviewFixture::view(window);
    QWidget* viewport = view->viewport();
    const QPoint a = view->mapFromScene(from);
    const QPoint b = view->mapFromScene(to);
    sendMouse(viewport, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    // A 400-pixel drag moves to 100, 200, 300 and 400, so the last move reaches the end point
    // before the release.
    constexpr int steps = 4;
    for (int i = 1; i <= steps; ++i)
        sendMouse(viewport, QEvent::MouseMove, a + (b - a) * i / steps, Qt::NoButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
}

QAction* action(PreviewWindow* window, const QString& text)
{
    const QList<QAction*> actions = window->findChildren<QAction*>();
    for (QAction* a : actions) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

bool closeAndWait(PreviewWindow* window)
{
    QPointer<PreviewWindow> guard(window);
    waitForPicture(window); // a window still reading its picture refuses to close
    window->close();
    // Deferred deletion normally waits for the event loop; forcing it here lets the guard tell at
    // once whether the window went.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return guard.isNull();
}

bool waitForPicture(PreviewWindow* window)
{
    return QTest::qWaitFor([window] { return !window->isLoading(); }, 30000);
}

bool showAndWait(PreviewWindow* window)
{
    window->resize(900, 700);
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

} // namespace PreviewFixture

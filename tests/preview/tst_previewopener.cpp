// Opening photos from the library: one preview window per photo, brought forward when the
// photo is opened again, also after the window moved to it with Next.
#include "PreviewFixture.h"

#include "app/GlobalSettings.h"
#include "library/Photo.h"
#include "library/PhotoView.h"
#include "preview/PreviewOpener.h"
#include "preview/PreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

using namespace PreviewFixture;

namespace {
// Filters all top-level widgets of the application, shown or hidden, so a count covers every
// preview window still alive. The list is a snapshot and owns nothing.
QList<PreviewWindow*> previewWindows()
{
    QList<PreviewWindow*> windows;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* w : widgets) {
        if (auto* preview = qobject_cast<PreviewWindow*>(w))
            windows << preview;
    }
    return windows;
}

// visualRect() answers in viewport coordinates, so the clicks go to the viewport and not to the
// view. A single click comes before the double click, as with a real mouse.
void doubleClickRow(PhotoView* view, int row)
{
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}
} // namespace

class TestPreviewOpener : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void doubleClickOpensOneWindowPerPhoto();
    void windowsOutliveTheirLibraryView();

private:
    PhotoView* makeView();

    QTemporaryDir m_dir;
    QStringList m_paths;
    // Guarded because windowsOutliveTheirLibraryView() deletes the view itself: the pointer then
    // reads null and cleanup() deletes nothing twice.
    QPointer<PhotoView> m_view;
};

void TestPreviewOpener::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char* name : {"one.png", "two.png"}) {
        m_paths << m_dir.filePath(QLatin1String(name));
        QVERIFY(writePicture(m_paths.last(), QSize(90, 60), 2835));
    }
    installPreviewOpener();
}

void TestPreviewOpener::cleanup()
{
    // Runs after a failed test too, so no window is left over for the next one to count. The
    // windows go while the view, if any, still exists.
    qDeleteAll(previewWindows());
    delete m_view.data();
}

PhotoView* TestPreviewOpener::makeView()
{
    m_view = new PhotoView;
    m_view->setObjectName(QStringLiteral("PhotolistView"));
    for (const QString& path : qAsConst(m_paths))
        m_view->new_file(path);
    m_view->resize(400, 300);
    m_view->show();
    // Null tells the caller that the view never got on screen; QVERIFY cannot be used here, since
    // it returns without a value.
    return QTest::qWaitForWindowExposed(m_view) ? m_view.data() : nullptr;
}

void TestPreviewOpener::doubleClickOpensOneWindowPerPhoto()
{
    PhotoView* view = makeView();
    QVERIFY(view);

    doubleClickRow(view, 0);
    QCOMPARE(previewWindows().size(), 1);
    PreviewWindow* first = previewWindows().first();
    QCOMPARE(first->picturePath(), m_paths.at(0));
    QCOMPARE(view->previews().value(m_paths.at(0)), first);
    QVERIFY(!first->isMaximized());

    doubleClickRow(view, 0);
    QCOMPARE(previewWindows().size(), 1);
    // The second double click adds no window; the maximized state shows that it reached the
    // existing one.
    QVERIFY(first->isMaximized());

    // The window moves on to the second photo: that photo now brings it forward, the first
    // one opens a window of its own.
    QVERIFY(waitForPicture(first));
    action(first, "Next")->trigger();
    QVERIFY(waitForPicture(first));
    // The entry moved with the window, from the first path to the second, so a lookup for the
    // first photo finds nothing.
    QCOMPARE(view->previews().keys(), QStringList{m_paths.at(1)});
    doubleClickRow(view, 1);
    QCOMPARE(previewWindows().size(), 1);
    doubleClickRow(view, 0);
    QCOMPARE(previewWindows().size(), 2);
    QCOMPARE(view->previews().size(), 2);

    // Closing takes out the entry for the path the window shows now, not the one it was opened
    // with; what remains belongs to the second window.
    QVERIFY(closeAndWait(first));
    QCOMPARE(view->previews().keys(), QStringList{m_paths.at(0)});
}

void TestPreviewOpener::windowsOutliveTheirLibraryView()
{
    PhotoView* view = makeView();
    QVERIFY(view);
    doubleClickRow(view, 0);
    QCOMPARE(previewWindows().size(), 1);
    QPointer<PreviewWindow> window = previewWindows().first();

    delete view;
    // Without the library there is nothing to move to and no map to leave.
    action(window, "Next")->trigger();
    QCOMPARE(window->picturePath(), m_paths.at(0));
    QVERIFY(closeAndWait(window));
}

QTEST_MAIN(TestPreviewOpener)
#include "tst_previewopener.moc"

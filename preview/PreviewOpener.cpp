#include "preview/PreviewOpener.h"

#include "library/Photo.h"
#include "library/PhotoView.h"
#include "preview/PreviewWindow.h"
#include "app/SoftAssert.h"

#include <QApplication>

void openPhotoPreview(PhotoView* view, QList<Photo*>& list, int index, QMap<QString, PreviewWindow*>& previews)
{
    // The library view passes one of its own rows.
    if (!KESTROVA_EXPECT(index >= 0 && index < list.size() && list.at(index)))
        return;
    const QString path = list.at(index)->get_fullpath();
    if (PreviewWindow* open = previews.value(path)) {
        if (QWidget* active = QApplication::activeWindow())
            active->showMinimized();
        open->showMaximized();
        open->raise();
        open->activateWindow();
        return;
    }
    auto* window = new PreviewWindow(nullptr, list, index, previews); // deletes itself on close
    // The window keeps pointers to the view's list and map; they go with the view.
    if (view)
        QObject::connect(view, &QObject::destroyed, window, &PreviewWindow::detachLibrary);
    window->show();
    previews.insert(path, window);
}

void installPreviewOpener()
{
    PhotoView::setPhotoOpener(&openPhotoPreview);
}

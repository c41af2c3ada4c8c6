#pragma once

#include <QList>
#include <QMap>
#include <QString>

class Photo;
class PhotoView;
class PreviewWindow;

// Opens entry `index` of a library view's photo list: the preview window already showing that
// photo comes forward maximized, otherwise a new window is shown and entered in `previews`.
// Fits PhotoView::setPhotoOpener.
void openPhotoPreview(PhotoView* view, QList<Photo*>& list, int index, QMap<QString, PreviewWindow*>& previews);

// Makes every library view open its photos with openPhotoPreview.
void installPreviewOpener();

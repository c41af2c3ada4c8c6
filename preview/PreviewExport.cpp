// Exports of the annotated picture: image files, PDF and the clipboard.
#include "PreviewWindow.h"

#include "SaveFileCommit.h"

#include "DiagramScene.h"
#include "PictureFile.h"
#include "PreviewDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QUrl>

namespace {
// What a high-resolution PDF printer page gives: 1200 dpi with 10 pt margins.
constexpr int kPdfResolution = 1200;
constexpr qreal kPdfMarginPt = 10;
} // namespace

QImage PreviewWindow::renderScene()
{
    const QRectF rect = m_scene->sceneRect();
    QImage image(int(rect.width()), int(rect.height()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    m_scene->render(&painter);
    painter.end();
    return image;
}

bool PreviewWindow::saveRenderingAs(const QString& caption, const QString& filter)
{
    const QString name = PreviewDialogs::current().saveFileName(this, caption, filter);
    return !name.isEmpty() && PictureFile::save(renderScene(), name);
}

bool PreviewWindow::saveRenderingAsImage()
{
    return saveRenderingAs(QStringLiteral("Save image..."),
                           QStringLiteral("*.jpg;;*.bmp;;*.png;;*.tif"));
}

void PreviewWindow::saveJPG()
{
    saveRenderingAsImage();
}

void PreviewWindow::savePNG()
{
    saveRenderingAs(QStringLiteral("Save a PNG image..."), QStringLiteral("Images (*.png)"));
}

void PreviewWindow::savePDF()
{
    const QString name = PreviewDialogs::current().saveFileName(
        this, QStringLiteral("Save a PDF image..."), QStringLiteral("PDF files (*.pdf)"));
    if (name.isEmpty())
        return;
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A3));
        writer.setPageMargins(QMarginsF(kPdfMarginPt, kPdfMarginPt, kPdfMarginPt, kPdfMarginPt),
                              QPageLayout::Point);
        writer.setResolution(kPdfResolution);
        QPainter painter(&writer);
        if (!painter.isActive()) {
            file.cancelWriting();
            return;
        }
        m_scene->render(&painter);
        painter.end();
    }
    commitWhole(file);
}

void PreviewWindow::saveSVG() {}

void PreviewWindow::copyToClip()
{
    QApplication::clipboard()->setImage(renderScene(), QClipboard::Clipboard);
}

void PreviewWindow::copyFileUrl()
{
    auto* mime = new QMimeData; // the clipboard takes it
    mime->setUrls({QUrl::fromLocalFile(m_picturePath)});
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

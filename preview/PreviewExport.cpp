// Exports of the annotated picture: image files, PDF and the clipboard.
#include "preview/PreviewWindow.h"
#include "preview/StatusMessage.h"

#include "app/SaveFileCommit.h"

#include "annotation/DiagramScene.h"
#include "preview/PictureFile.h"
#include "preview/PreviewDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStatusBar>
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

QString PreviewWindow::askExportName(const QString& caption, const QString& filter)
{
    QString chosenFilter;
    QString name = PreviewDialogs::current().saveFileName(this, caption, filter, &chosenFilter);
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    // A bare name gets the extension of the filter chosen, as the user expects.
    if (chosenFilter.isEmpty())
        chosenFilter = filter.section(QStringLiteral(";;"), 0, 0);
    const QRegularExpressionMatch suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(chosenFilter);
    if (suffix.hasMatch())
        name += QLatin1Char('.') + suffix.captured(1);
    return name;
}

void PreviewWindow::reportExport(const QString& name, bool saved, const QString& reason)
{
    const QString shown = QDir::toNativeSeparators(name);
    if (saved) {
        statusBar()->showMessage(tr("Saved to %1").arg(shown), kStatusMessageMs);
        return;
    }
    PreviewDialogs::current().warning(
        this, tr("Save"),
        tr("The picture could not be saved to\n%1\n%2")
            .arg(shown, reason.isEmpty() ? tr("This file type cannot be written.") : reason));
}

bool PreviewWindow::saveRenderingAs(const QString& caption, const QString& filter)
{
    const QString name = askExportName(caption, filter);
    if (name.isEmpty())
        return false;
    QString reason;
    const bool saved = PictureFile::save(renderScene(), name, -1, &reason);
    reportExport(name, saved, reason);
    return saved;
}

bool PreviewWindow::saveRenderingAsImage()
{
    return saveRenderingAs(QStringLiteral("Save image..."), QStringLiteral("*.jpg;;*.bmp;;*.png;;*.tif"));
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
    const QString name = askExportName(QStringLiteral("Save a PDF image..."), QStringLiteral("PDF files (*.pdf)"));
    if (name.isEmpty())
        return;
    QSaveFile file(name);
    bool saved = file.open(QIODevice::WriteOnly);
    if (saved) {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A3));
        writer.setPageMargins(QMarginsF(kPdfMarginPt, kPdfMarginPt, kPdfMarginPt, kPdfMarginPt), QPageLayout::Point);
        writer.setResolution(kPdfResolution);
        QPainter painter(&writer);
        saved = painter.isActive();
        if (saved) {
            m_scene->render(&painter);
            painter.end();
        }
    }
    saved = saved && commitWhole(file);
    reportExport(name, saved, file.errorString());
}

void PreviewWindow::saveSVG() {}

void PreviewWindow::copyToClip()
{
    QApplication::clipboard()->setImage(renderScene(), QClipboard::Clipboard);
    statusBar()->showMessage(tr("Picture copied to the clipboard"), kStatusMessageMs);
}

void PreviewWindow::copyFileUrl()
{
    auto* mime = new QMimeData; // the clipboard takes it
    mime->setUrls({QUrl::fromLocalFile(m_picturePath)});
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
    statusBar()->showMessage(tr("File copied to the clipboard"), kStatusMessageMs);
}

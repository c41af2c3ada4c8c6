// Exports of the annotated picture: image files, PDF and the clipboard.
#include "preview/PreviewWindow.h"
#include "preview/StatusMessage.h"

#include "app/SaveFileCommit.h"

#include "annotation/DiagramScene.h"
#include "measurement/MeasureAbstract.h"
#include "measurement/PictureDensity.h"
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

#include <algorithm>

namespace {
// What a high-resolution PDF printer page gives: 1200 dpi with 10 pt margins.
constexpr int kPdfResolution = 1200;
constexpr qreal kPdfMarginPt = 10;

// An image in memory cannot say "no density": an unknown magnification goes as an
// uncalibrated photo carries it, half the base, which reads back as unknown.
constexpr double unknownMagnificationFactor = 0.5;

constexpr PictureDensity::Format densityFormats[] = {PictureDensity::Format::Jpeg, PictureDensity::Format::Png,
                                                     PictureDensity::Format::Tiff, PictureDensity::Format::Bmp};

// "JPEG, PNG, TIFF, BMP": the formats whose density field holds `dotsPerMeter`.
QString formatsHolding(double dotsPerMeter)
{
    QStringList names;
    for (PictureDensity::Format format : densityFormats) {
        if (dotsPerMeter <= PictureDensity::maxDotsPerMeter(format))
            names << QLatin1String(PictureDensity::nameOf(format));
    }
    return names.join(QLatin1String(", "));
}
} // namespace

double PreviewWindow::exportDensity() const
{
    const MeasureAbstract* scale = scaleRecord();
    if (scale->magnification >= 1.0)
        return PictureDensity::densityFor(scale->magnification);
    // Unknown stays unknown and measures as it did: a density below the base (a camera's
    // 72 dpi) is what the lengths rest on; a picture without one, or reset, has none.
    const float base = MeasureAbstract::baseResolution();
    return scale->pixelsPerMeter < base ? double(scale->pixelsPerMeter) : 0.0;
}

QString PreviewWindow::exportRefusal(const QString& name) const
{
    const double magnification = scaleRecord()->magnification;
    const QByteArray writerFormat = PictureFile::formatFor(name);
    // Uncalibrated pictures lose nothing; a format that cannot be written at all is
    // reported by the write.
    if (magnification < 1.0 || writerFormat.isEmpty())
        return QString();
    const PictureDensity::Format format = PictureDensity::formatNamed(writerFormat);
    const double density = exportDensity();
    QString reason;
    if (format == PictureDensity::Format::Unknown) {
        reason =
            tr("%1 files cannot store the picture's magnification.").arg(QString::fromLatin1(writerFormat.toUpper()));
    } else if (density > PictureDensity::maxDotsPerMeter(format)) {
        reason = tr("%1 files can store a magnification of at most %2; this picture's is %3.")
                     .arg(QLatin1String(PictureDensity::nameOf(format)),
                          QString::number(PictureDensity::maxMagnificationTwoDecimals(format), 'f', 2),
                          QString::number(magnification, 'f', 3));
    } else {
        return QString();
    }
    return reason + QLatin1Char('\n') + tr("Formats that keep it: %1.").arg(formatsHolding(density));
}

QImage PreviewWindow::renderScene()
{
    const QRectF rect = m_scene->sceneRect();
    QImage image(int(rect.width()), int(rect.height()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // What the image is pasted or saved with, so it measures like the picture.
    const double density = exportDensity();
    const double carried = density > 0.0 ? density : PictureDensity::densityFor(unknownMagnificationFactor);
    const int dotsPerMeter =
        qRound(std::min(carried, PictureDensity::maxDotsPerMeter(PictureDensity::Format::Unknown)));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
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
    QString reason = exportRefusal(name);
    bool saved = false;
    if (reason.isEmpty()) {
        const QImage image = renderScene();
        // The density goes in exactly where the format has a field for it.
        if (PictureDensity::formatNamed(PictureFile::formatFor(name)) != PictureDensity::Format::Unknown)
            saved = PictureFile::saveWithDensity(image, name, exportDensity(), -1, &reason);
        else
            saved = PictureFile::save(image, name, -1, &reason);
    }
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

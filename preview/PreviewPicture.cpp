// Picture loading, navigation through the library, magnification and closing.
#include "preview/PreviewWindow.h"

#include "annotation/DiagramScene.h"
#include "app/GlobalSettings.h"
#include "measurement/MeasureAbstract.h"
#include "library/Photo.h"
#include "preview/PictureFile.h"
#include "preview/PreviewDialogs.h"
#include "preview/ResultsDock.h"
#include "library/SafePicture.h"
#include "app/Background.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The magnification dialog's own upper end, where a picture's format allows more.
constexpr double maxEnteredMagnification = 9999.99;

// A format's limit as the dialogs take values: two decimals, rounded down so that the value
// shown is one the format can carry.
QString limitText(PictureDensity::Format format)
{
    return QString::number(PictureDensity::maxMagnificationTwoDecimals(format), 'f', 2);
}
} // namespace

MeasureAbstract* PreviewWindow::scaleRecord() const
{
    return m_scene->scaleRecord();
}

void PreviewWindow::startLoading(const QString& path, bool replacing)
{
    // Measuring needs every pixel, so the picture is decoded whole (the library refuses the
    // ones too large for that). It is read and decoded in the background while this thread
    // goes on painting and serving timers, so the live view does not stop; meanwhile the
    // view takes no input, so nothing can act on a window whose picture is half changed.
    struct Loaded
    {
        QByteArray bytes;
        QImage image;
    };
    m_loading = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_view->setInteractive(false);
    Background::run(
        this,
        [path] {
            Loaded loaded;
            loaded.bytes = PictureFile::readAll(path);
            loaded.image = QImage::fromData(loaded.bytes);
            return loaded;
        },
        [this, replacing](const Loaded& loaded) { pictureLoaded(loaded.bytes, loaded.image, replacing); });
}

void PreviewWindow::endLoading()
{
    if (!std::exchange(m_loading, false))
        return;
    m_view->setInteractive(true);
    QGuiApplication::restoreOverrideCursor();
}

void PreviewWindow::pictureLoaded(const QByteArray& bytes, const QImage& image, bool replacing)
{
    endLoading();
    const QPixmap pixmap = QPixmap::fromImage(image);
    m_image = image;
    m_pictureFormat = PictureDensity::formatOf(bytes);
    // The magnification comes from the density the file states, read exactly; the screen the
    // window is on plays no part.
    PictureDensity::Density density = PictureDensity::read(bytes);
    if (m_pictureFormat == PictureDensity::Format::Unknown && !image.isNull())
        density.dotsPerMeter = image.dotsPerMeterX();
    scaleRecord()->setPicture(density, pixmap.width(), pixmap.height());
    m_magChangedByUser = false;
    MagnificationChanged(float(scaleRecord()->magnification));

    if (replacing) {
        m_scene->clear();
        // A scale bar of the old picture may have been explained; it is gone.
        statusBar()->clearMessage();
    }
    showPicture(pixmap);
    updateTitle();
    m_resultsDock->setPicturePath(m_picturePath);
    m_resultsDock->refresh();
    // A window shown before its first picture arrived is fitted to it now.
    if (isVisible() && !m_fitted) {
        m_fitted = true;
        QMetaObject::invokeMethod(this, &PreviewWindow::fitToWindow, Qt::QueuedConnection);
    }
}

bool PreviewWindow::fitsInto(PictureDensity::Format format, double magnification, const QString& refusal)
{
    if (magnification <= PictureDensity::maxMagnification(format))
        return true;
    PreviewDialogs::current().warning(this, tr("Magnification"),
                                      refusal.arg(limitText(format), QString::number(magnification, 'f', 2)));
    return false;
}

bool PreviewWindow::pictureCanCarry(double magnification)
{
    return fitsInto(m_pictureFormat, magnification,
                    tr("This picture's file can store a magnification of at most %1. %2 was not applied."));
}

bool PreviewWindow::photosCanCarry(double magnification)
{
    return fitsInto(PictureDensity::Format::Jpeg, magnification,
                    tr("Photos can store a magnification of at most %1. %2 was not applied."));
}

void PreviewWindow::applyCalibration(float mag)
{
    // Below 1 the calibration gave no magnification; the picture keeps its own.
    if (!(mag >= 1.0f) || !pictureCanCarry(mag))
        return;
    m_scene->setMagnification(double(mag));
    m_magChangedByUser = true;
    MagnificationChanged(mag);
}

void PreviewWindow::showPicture(const QPixmap& pixmap)
{
    m_scene->setSceneRect(0, 0, pixmap.width(), pixmap.height());
    m_scene->addPixmap(pixmap);
}

QMessageBox::StandardButton PreviewWindow::askAboutAnnotations()
{
    switch (PreviewDialogs::current().askSaveChanges()) {
    case QMessageBox::Save:
        // Annotations that did not reach a file are not given up.
        return saveRenderingAsImage() ? QMessageBox::Save : QMessageBox::Cancel;
    case QMessageBox::Discard:
        return QMessageBox::Discard;
    default:
        return QMessageBox::Cancel;
    }
}

bool PreviewWindow::NewPicture(const QString& path)
{
    // One picture at a time: the one on its way is shown first.
    if (m_loading || !QFileInfo::exists(path))
        return false;
    // Moving through the library reaches every entry, FIFOs and bombs included.
    const SafePicture::Header header = SafePicture::inspect(path);
    if (!SafePicture::decodable(header.problem)) {
        PreviewDialogs::current().warning(this, tr("Open"), SafePicture::describe(header.problem, path, header.size));
        return false;
    }
    // After a Save the window stays on the picture just saved.
    if (m_scene->items().size() > 1 && askAboutAnnotations() != QMessageBox::Discard)
        return false;

    releaseItems();
    removeFromPreviews();
    m_picturePath = path;
    if (m_previews)
        m_previews->insert(path, this);

    startLoading(path, true);
    return true;
}

void PreviewWindow::priorPic()
{
    if (!m_list || m_index < 1 || m_index >= m_list->size())
        return;
    if (NewPicture(m_list->at(m_index - 1)->get_fullpath()))
        --m_index;
    updateNavigation();
}

void PreviewWindow::nextPic()
{
    if (!m_list || m_index < 0 || m_index >= m_list->size() - 1)
        return;
    if (NewPicture(m_list->at(m_index + 1)->get_fullpath()))
        ++m_index;
    updateNavigation();
}

void PreviewWindow::showMagnification(float mag)
{
    // Only shown: the record keeps its full value, so a calibrated line reads what was typed.
    const QString text = mag < 1.0f ? tr("None") : QString::number(double(mag), 'f', 3);
    m_fillingMagField = true;
    m_magField->setText(text);
    m_fillingMagField = false;
}

void PreviewWindow::MagnificationChanged(float mag)
{
    showMagnification(mag);
    m_scene->update();
    if (m_resultsDock)
        m_resultsDock->refresh();
    showScaleState();
    explainHiddenScaleBar();
}

void PreviewWindow::showScaleState()
{
    const MeasureAbstract* scale = scaleRecord();
    const bool inPixels = scale->unit() != scale->chosenUnit();
    m_scaleStateLabel->setVisible(inPixels);
    if (inPixels)
        m_scaleStateLabel->setToolTip(tr("The magnification of this picture is unknown. Calibrate it or set its "
                                         "magnification to measure in %1.")
                                          .arg(MeasureAbstract::unitName(scale->chosenUnit())));
}

void PreviewWindow::SysMagnificationChanged(float) {}

void PreviewWindow::doChangeMagnification(const QString& text)
{
    if (m_fillingMagField)
        return;
    const float a = text.toFloat();
    if (!(a >= 1.0f) || !std::isfinite(a))
        return;
    const double limit = PictureDensity::maxMagnification(m_pictureFormat);
    if (a > limit) {
        // Typed key by key: a message box at every keystroke would be worse. The field goes
        // back to the magnification in force, so it never shows one that is not.
        statusBar()->showMessage(
            tr("This picture's file can store a magnification of at most %1.").arg(limitText(m_pictureFormat)));
        QMetaObject::invokeMethod(
            this, [this] { showMagnification(float(scaleRecord()->magnification)); }, Qt::QueuedConnection);
        return;
    }
    statusBar()->clearMessage();
    m_scene->setMagnification(double(a));
    m_scene->update();
    m_resultsDock->refresh();
    showScaleState();
    m_magChangedByUser = true;
}

void PreviewWindow::AdjustMag()
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        adjustMagnification(PreviewToolBar::MagnificationCommand(action->data().toInt()));
}

void PreviewWindow::adjustMagnification(PreviewToolBar::MagnificationCommand command)
{
    // The range offered is the one the file takes: the picture's own, or a photo's (JPEG) for
    // the capture magnification.
    const auto ask = [this](const QString& title, PictureDensity::Format format, double* value) {
        const double maximum = std::min(maxEnteredMagnification, PictureDensity::maxMagnificationTwoDecimals(format));
        const QString prompt = tr("Input accurate magnification; otherwise measurement value will not "
                                  "be correct!\n\n Set magnification:(1.00~%1)")
                                   .arg(QString::number(maximum, 'f', 2));
        return PreviewDialogs::current().magnification(this, title, prompt, maximum, value);
    };
    GlobalSettings* settings = GlobalSettings::instance();
    double value = 1.0;
    switch (command) {
    case PreviewToolBar::SetPictureMagnification:
        if (!ask(tr("Set Picture Maginification"), m_pictureFormat, &value) || !pictureCanCarry(value))
            return;
        m_scene->setMagnification(value);
        m_magChangedByUser = true;
        MagnificationChanged(float(value));
        break;
    case PreviewToolBar::SetCaptureMagnification:
        if (!ask(tr("Set Capture Maginification"), PictureDensity::Format::Jpeg, &value) || !photosCanCarry(value))
            return;
        settings->setSystemMagnification(float(value));
        break;
    case PreviewToolBar::ResetPictureMagnification:
        scaleRecord()->resetMagnification();
        m_magChangedByUser = true;
        MagnificationChanged(GlobalSettings::notCalibrated);
        break;
    case PreviewToolBar::ResetCaptureMagnification:
        settings->setSystemMagnification(GlobalSettings::notCalibrated);
        break;
    case PreviewToolBar::Calibration:
        if (!MeasureAbstract::isLengthUnit(scaleRecord()->chosenUnit())) {
            // The ruler button does not stay pressed for a tool that did not start.
            m_toolBar->showMode(m_scene->mode());
            PreviewDialogs::current().warning(
                this, tr("Calibration"),
                tr("Calibration needs a length unit: a length in pixels says nothing about the "
                   "size of the object. Choose mm, cm or inch in the Unit menu first."));
            return;
        }
        applyMode(DiagramScene::Calibrate);
        break;
    }
}

void PreviewWindow::readStyles()
{
    // Without a readable file the records keep their defaults with the fallback colours.
    StyleFile::load(GlobalSettings::instance()->penStylePath, m_lineStyle, m_measureStyle, m_noteStyle);
}

void PreviewWindow::writeStyles()
{
    // A file that cannot be written is skipped: the styles of this window are lost.
    StyleFile::save(GlobalSettings::instance()->penStylePath, m_lineStyle, m_measureStyle, m_noteStyle);
}

void PreviewWindow::writeMagnificationToFile()
{
    switch (PictureFile::writeMagnification(m_picturePath, scaleRecord()->magnification)) {
    case PictureFile::DensityWrite::Written:
    case PictureFile::DensityWrite::Unchanged:
        m_magChangedByUser = false;
        break;
    case PictureFile::DensityWrite::NoDensityField:
        writeMagnificationByReencoding();
        break;
    case PictureFile::DensityWrite::Failed:
        break;
    }
}

void PreviewWindow::writeMagnificationByReencoding()
{
    // Formats whose density field is not rewritten in place go through the image writer.
    const double ppm = std::round(double(scaleRecord()->pixelsPerMeter));
    if (!(ppm >= 1.0) || ppm > PictureDensity::maxDotsPerMeter(PictureDensity::Format::Unknown))
        return;
    const int n = int(ppm);
    QImage image(m_picturePath);
    if (image.isNull() || image.dotsPerMeterX() == n)
        return;
    image.setDotsPerMeterX(n);
    image.setDotsPerMeterY(n);
    if (PictureFile::save(image, m_picturePath))
        m_magChangedByUser = false;
}

void PreviewWindow::removeFromPreviews()
{
    if (!m_previews)
        return;
    const auto it = m_previews->find(m_picturePath);
    if (it != m_previews->end() && it.value() == this)
        m_previews->erase(it);
}

void PreviewWindow::closeEvent(QCloseEvent* event)
{
    // A close from the window manager is no input and reaches a window still loading.
    if (m_loading) {
        event->ignore();
        return;
    }
    writeStyles();
    if (m_magChangedByUser)
        writeMagnificationToFile();

    if (m_scene->items().size() > 1 && askAboutAnnotations() == QMessageBox::Cancel) {
        event->ignore();
        return;
    }
    removeFromPreviews();
    event->accept();
}

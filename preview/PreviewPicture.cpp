// Picture loading, navigation through the library, magnification and closing.
#include "PreviewWindow.h"

#include "DiagramScene.h"
#include "GlobalSettings.h"
#include "MeasureAbstract.h"
#include "Photo.h"
#include "PictureFile.h"
#include "PreviewDialogs.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QUndoStack>

#include <climits>
#include <cmath>

MeasureAbstract* PreviewWindow::scaleRecord() const
{
    return m_scene->scaleRecord();
}

QPixmap PreviewWindow::loadPicture(const QString& path)
{
    const QImage image(path);
    QPixmap pixmap = QPixmap::fromImage(image);
    // A picture that does not decode still needs the screen's resolution.
    const int dpi = pixmap.isNull() ? QPixmap(1, 1).logicalDpiX() : pixmap.logicalDpiX();
    scaleRecord()->setPicture(dpi, image.dotsPerMeterX(), pixmap.width(), pixmap.height());
    return pixmap;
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
    if (!QFileInfo::exists(path))
        return false;
    // After a Save the window stays on the picture just saved.
    if (m_scene->items().size() > 1 && askAboutAnnotations() != QMessageBox::Discard)
        return false;

    releaseItems();
    removeFromPreviews();
    m_picturePath = path;
    if (m_previews)
        m_previews->insert(path, this);

    const QPixmap pixmap = loadPicture(path);
    m_magChangedByUser = false;
    MagnificationChanged(float(scaleRecord()->magnification));

    m_scene->clear();
    showPicture(pixmap);
    return true;
}

void PreviewWindow::priorPic()
{
    if (!m_list || m_index < 1 || m_index >= m_list->size())
        return;
    if (NewPicture(m_list->at(m_index - 1)->get_fullpath()))
        --m_index;
}

void PreviewWindow::nextPic()
{
    if (!m_list || m_index < 0 || m_index >= m_list->size() - 1)
        return;
    if (NewPicture(m_list->at(m_index + 1)->get_fullpath()))
        ++m_index;
}

void PreviewWindow::showMagnification(float mag)
{
    const QString text = mag < 1.0f ? tr("None") : QString::number(double(mag), 'f', 3);
    m_fillingMagField = true;
    if (m_magField->text() == text)
        doChangeMagnification(text); // an unchanged text raises no textChanged
    else
        m_magField->setText(text);
    m_fillingMagField = false;
}

void PreviewWindow::MagnificationChanged(float mag)
{
    showMagnification(mag);
    m_scene->update();
}

void PreviewWindow::SysMagnificationChanged(float) {}

void PreviewWindow::doChangeMagnification(const QString& text)
{
    const float a = text.toFloat();
    if (!(a >= 1.0f) || !std::isfinite(a))
        return;
    m_scene->setMagnification(double(a));
    m_scene->update();
    if (!m_fillingMagField)
        m_magChangedByUser = true;
}

void PreviewWindow::AdjustMag()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QString prompt = tr("Input accurate magnification; otherwise measurement value will not "
                              "be correct!\n\n Set magnification:(1.00~9999.99)");
    GlobalSettings* settings = GlobalSettings::instance();
    double value = 1.0;
    switch (action->data().toInt()) {
    case 0:
        if (!PreviewDialogs::current().magnification(this, tr("Set Picture Maginification"), prompt,
                                                     &value))
            return;
        m_scene->setMagnification(value);
        m_magChangedByUser = true;
        MagnificationChanged(float(value));
        break;
    case 1:
        if (!PreviewDialogs::current().magnification(this, tr("Set Capture Maginification"), prompt,
                                                     &value))
            return;
        settings->systemMagnification = float(value);
        emit settings->MagnificationChanged(float(value));
        break;
    case 2:
        scaleRecord()->resetMagnification();
        m_magChangedByUser = true;
        MagnificationChanged(0.99f);
        break;
    case 3:
        settings->systemMagnification = 0.99f;
        emit settings->MagnificationChanged(0.99f);
        break;
    case 5:
        m_scene->setMode(DiagramScene::Calibrate);
        break;
    default:
        break;
    }
}

void PreviewWindow::readStyles()
{
    // Without a readable file the records keep their defaults with the fallback colours.
    StyleFile::load(GlobalSettings::instance()->penStylePath, m_lineStyle, m_measureStyle,
                    m_noteStyle);
}

void PreviewWindow::writeStyles()
{
    // A file that cannot be written is skipped: the styles of this window are lost.
    StyleFile::save(GlobalSettings::instance()->penStylePath, m_lineStyle, m_measureStyle,
                    m_noteStyle);
}

void PreviewWindow::writeMagnificationToFile()
{
    const float ppm = scaleRecord()->pixelsPerMeter;
    if (!(ppm >= 1.0f) || ppm > float(INT_MAX))
        return;
    const int n = int(ppm);
    // The file as it is now: an annotated export saved over it is kept, a vanished or
    // undecodable file is not brought back.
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

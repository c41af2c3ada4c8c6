// The magnification field of the tool bar and the hover preview of library photos.
#include "MainWindow.h"

#include "FrameLabel.h"
#include "GlobalSettings.h"
#include "MagLineEdit.h"
#include "PictureDensity.h"
#include "UserDialogs.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

namespace {
QString magnificationText(float magnification)
{
    return QString::number(magnification, 'f', 3);
}
} // namespace

void MainWindow::SysMagnificationChanged(float)
{
    const float magnification = GlobalSettings::instance()->systemMagnification;
    magnificationEdit->setText(magnification < 1.0f
                                   ? QCoreApplication::translate("GlobalSettings", "None")
                                   : magnificationText(magnification));
}

void MainWindow::doMagnificationClicked(bool hasFocus)
{
    if (!hasFocus) {
        doChangeSysMagnification(magnificationEdit->text());
        return;
    }
    if (magnificationEdit->text() != tr("None"))
        return;
    env.dialogs->information(this, tr("Magnification"),
                             tr("To do measurement, please execute\ncalibration firstly, or confirm\n"
                                "that the current display magnification is suitable\nfor pictures to be taken!"));
    const float stored = GlobalSettings::instance()->systemMagnification;
    if (stored < 1.0f) {
        env.dialogs->information(this, tr("Magnification"),
                                 tr("No history magnification detected,\nplease execute calibration firstly!"));
        magnificationEdit->clear();
    } else {
        magnificationEdit->setText(magnificationText(stored));
    }
}

void MainWindow::doChangeSysMagnification(QString text)
{
    const QString current = magnificationEdit->text();
    if (current.isEmpty() || current == tr("None"))
        return;
    bool ok = false;
    const float value = text.toFloat(&ok);
    GlobalSettings* settings = GlobalSettings::instance();
    const double limit = PictureDensity::maxMagnification(PictureDensity::Format::Jpeg);
    if (ok && value > limit) {
        // A photo could not carry it: refuse rather than store something else.
        env.dialogs->warning(this, tr("Magnification"),
                             tr("Photos can store a magnification of at most %1. %2 was not applied.")
                                 .arg(QString::number(limit, 'f', 2), text));
        SysMagnificationChanged(settings->systemMagnification);
    } else if (ok && value >= 1.0f) {
        settings->setSystemMagnification(value);
    } else {
        magnificationEdit->setText(tr("None"));
    }
}

void MainWindow::doMouseInItem(const QString& path)
{
    hovering = true;
    if (!QFileInfo::exists(path))
        return;
    // Mouse moves repeat the same path many times a second: decode it once.
    if (hoverPreviewLabel->isVisible() && hoverPreviewPath == path)
        return;
    hoverPreviewPath = path;
    hoverPreviewLabel->setParent(ui->frameLabel);
    hoverPreviewLabel->setFixedSize(ui->frameLabel->width(), ui->frameLabel->height());
    hoverPreviewLabel->move(0, 0);
    const QPixmap picture(path);
    hoverPreviewLabel->setToolTip(QString::number(picture.width()) + QStringLiteral("*") +
                                  QString::number(picture.height()));
    hoverPreviewLabel->setPixmap(picture);
    statusLabel->setText(hoverPreviewLabel->toolTip());
    hoverPreviewLabel->show();
}

void MainWindow::doMouseOutItem()
{
    hovering = false;
    if (hoverPreviewLabel->isVisible()) {
        hoverPreviewLabel->clear();
        hoverPreviewPath.clear();
        hoverPreviewLabel->hide();
        hoverPreviewLabel->setFixedSize(0, 0);
        updateSizeInfo();
    }
}

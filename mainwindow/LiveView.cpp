// Feeding frames into the live view and switching its overlays.
#include "mainwindow/MainWindow.h"

#include "pipeline/Controller.h"
#include "mainwindow/FrameLabel.h"
#include "pipeline/ProcessingThread.h"
#include "app/GlobalSettings.h"
#include "ui_MainWindow.h"

#include <QPixmap>

void MainWindow::updateFrame(QImage frame, QImage shown)
{
    if (frame.isNull())
        return;
    ui->frameLabel->setFrame(frame, shown);
    videoSizeChanged(frame.width(), frame.height());
}

void MainWindow::takeLatestFrame()
{
    // Several announcements may be queued while only the newest frame waits: the rest find
    // the mailbox empty.
    if (!controller)
        return;
    QImage shown;
    QImage frame = controller->processingThread->takeLatestFrame(&shown);
    updateFrame(std::move(frame), std::move(shown));
}

void MainWindow::ShowCrossing()
{
    showCrossing = ui->actionDisplay_crossing->isChecked();
    GlobalSettings::instance()->showCrossing = showCrossing;
    ui->frameLabel->showCrossing = showCrossing;
}

void MainWindow::doShowDateTime(bool on)
{
    GlobalSettings::instance()->showDateTime = on;
    processingFlags.dateTimeOn = on;
    emit newProcessingFlags(processingFlags);
}

void MainWindow::doFullScreen(bool on)
{
    if (on) {
        ui->frameLabel->enterFullScreen();
        return;
    }
    // Only a text: the frame is kept apart from it.
    if (!ui->frameLabel->text().isEmpty())
        ui->frameLabel->setText(QString());
    ui->frameLabel->exitFullScreen();
    update();
    repaint();
}

void MainWindow::doFrameDbClik()
{
    ui->actionFullscreen_mode->toggle();
}

void MainWindow::doEscapeEvent()
{
    if (ui->frameLabel->isFullScreen())
        ui->actionFullscreen_mode->toggle();
}

void MainWindow::videoSizeChanged(int width, int height)
{
    const QString size = QString::number(width) + QStringLiteral("*") + QString::number(height);
    for (QAction* entry : ui->menuPreview_Size->actions()) {
        // A camera's own modes name a format too: the mode in use is checked, not every
        // format at this size.
        if (!entry->data().isValid() && !entry->menu() && entry->text().contains(size))
            entry->setChecked(true);
    }
    if (currentMode >= 0 && currentMode < modeActions.size())
        modeActions[currentMode]->setChecked(true);
    if (!hovering)
        statusLabel->setText(size);
}

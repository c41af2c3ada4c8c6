// Polling for a microscope, connecting its camera to the live view, and taking it down.
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include <QTimer>

void MainWindow::doCameraTimer()
{
    if (controller) {
        cameraTimer->stop();
        return;
    }
    // connectToCamera() lands with the pipeline.
}

void MainWindow::connectToCamera(int, int) {}

void MainWindow::disconnectCamera() {}

void MainWindow::updateSizeInfo() {}

void MainWindow::doPreviewSize(QAction*) {}

// Polling for a microscope (or opening a source file), connecting its camera to the live view, and taking it down.
#include "MainWindow.h"

#include "CaptureThread.h"
#include "Controller.h"
#include "DeviceLayer.h"
#include "FileCamera.h"
#include "FrameLabel.h"
#include "GlobalSettings.h"
#include "MicroscopeDetection.h"
#include "ProcessingThread.h"
#include "V4L2Camera.h"
#include "ui_MainWindow.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>


namespace {
struct TypeProbe
{
    unsigned vendorId;
    unsigned productId;
    int type;
};

// The microscope type numbers kept in the settings ("LastDeviceType"), named after the
// camera chip that identifies them.
enum MicroscopeType {
    kType6353 = 6, // the one with the 800*600 and 1600*1200 sizes
    kType6366 = 1,
    kType62C0 = 2,
    kType2205 = 4,
    kType6368 = 5,
    kUnknownType = 8
};

// First hit decides; an unreadable USB registry counts as a hit.
constexpr TypeProbe kTypeProbes[] = {
    {0x0C45, 0x6353, kType6353}, {0x0C45, 0x6366, kType6366}, {0x0C45, 0x62C0, kType62C0},
    {0x735F, 0x2205, kType2205}, {0x0C45, 0x6368, kType6368},
};

const CameraFactory& v4l2Cameras()
{
    static const V4L2CameraFactory factory;
    return factory;
}
} // namespace

void MainWindow::doCameraTimer()
{
    if (controller) {
        cameraTimer->stop();
        return;
    }
    const QSize size = GlobalSettings::instance()->videoSize;
    connectToCamera(size.width(), size.height());
}

void MainWindow::showLiveViewNotice(const QString& text)
{
    noDeviceLabel->hide();
    noDeviceLabel->setText(text);
    noDeviceLabel->adjustSize();
    ui->frameLabel->update();

    noDeviceLabel->setParent(ui->frameLabel);
    QPalette palette = noDeviceLabel->palette();
    palette.setColor(QPalette::All, QPalette::Window, Qt::white);
    palette.setColor(QPalette::All, QPalette::WindowText, Qt::black);
    noDeviceLabel->setPalette(palette);
    noDeviceLabel->move((ui->frameLabel->width() - noDeviceLabel->width()) / 2,
                        (ui->frameLabel->height() - noDeviceLabel->height()) / 2);
    noDeviceLabel->show();
    noDeviceLabel->repaint();

    menuBar()->show();
    setResolutionMenuEnabled(false);
    ui->actionPhoto->setEnabled(false);
    ui->actionVideo->setEnabled(false);
    ui->actionTimer->setEnabled(false);
    update();
    repaint();
}

void MainWindow::connectToCamera(int width, int height)
{
    if (controller)
        disconnectCamera();

    for (QAction* entry : ui->menuPreview_Size->actions()) {
        entry->setCheckable(true);
        entry->setVisible(false);
    }

    const DeviceLayer& devices = env.devices ? *env.devices : DeviceLayer::system();
    int type = kUnknownType;
    for (const TypeProbe& probe : kTypeProbes) {
        char ignored[kDeviceNameSize] = {};
        if (findDevice(probe.vendorId, probe.productId, ignored, devices) != 0) {
            type = probe.type;
            break;
        }
    }

    char name[512] = "None";
    QString unusedText;
    deviceIndex = foundId(unusedText, name, devices);
    qDebug() << name;

    GlobalSettings* settings = GlobalSettings::instance();
    int requestedWidth = 640;
    int requestedHeight = 480;
    QList<QAction*> offered{ui->action320_240, ui->action640_480};
    if (type != kUnknownType) {
        if (type == settings->lastDeviceType && width >= 1280) {
            requestedWidth = width;
            requestedHeight = height;
        } else {
            requestedWidth = 1280;
            requestedHeight = 1024;
        }
        if (type == kType6353) {
            ui->action800_600->setEnabled(true);
            offered << ui->action800_600 << ui->action1600_1200;
        }
    }
    for (QAction* entry : offered)
        entry->setVisible(true);
    ui->action320_240->setCheckable(true);
    ui->action320_240->setEnabled(true);
    settings->lastDeviceType = type;

    if (deviceIndex == -1) {
        showLiveViewNotice(tr("No device detected, please connect your Microscope directly to your PC USB port!"));
        return;
    }

    const CameraFactory& cameras = env.cameraFactory ? *env.cameraFactory : v4l2Cameras();
    if (!startPipeline(cameras, deviceIndex, requestedWidth, requestedHeight)) {
        // Found but not openable (no permission, or busy elsewhere): say so, and keep polling
        // so the camera connects by itself once the cause is gone.
        qWarning().noquote() << QStringLiteral("ERROR: Camera could not be opened: /dev/video%1").arg(deviceIndex);
        showLiveViewNotice(tr("The microscope was found, but its camera could not be opened.\n"
                              "Please check that you may use the camera (membership of the \"video\" group) "
                              "and that no other program is using it."));
    }
}

void MainWindow::connectToSource()
{
    if (controller)
        disconnectCamera();
    // A file has the one size it was made with: no size to choose.
    for (QAction* entry : ui->menuPreview_Size->actions()) {
        entry->setCheckable(true);
        entry->setVisible(false);
    }
    const QString name = QFileInfo(env.source).fileName();
    const FileCameraFactory files(QFile::encodeName(env.source).toStdString());
    const CameraFactory& cameras = env.cameraFactory ? *env.cameraFactory : static_cast<const CameraFactory&>(files);
    if (!startPipeline(cameras, 0, frameWidth, frameHeight)) {
        showLiveViewNotice(tr("The file %1 could not be opened as a video or a picture.").arg(name));
        return;
    }
    setResolutionMenuEnabled(false);
    sourceLabel->setText(tr("Source: %1").arg(name));
    sourceLabel->setToolTip(QDir::toNativeSeparators(QFileInfo(env.source).absoluteFilePath()));
    sourceLabel->show();
}

bool MainWindow::startPipeline(const CameraFactory& cameras, int index, int width, int height)
{
    noDeviceLabel->setParent(nullptr);
    noDeviceLabel->hide();
    statusLabel->clear();
    menuBar()->show();
    menuBar()->setEnabled(true);

    imageBufferSize = 5;
    controller = new Controller(cameras, index, imageBufferSize, width, height, 0, 0);

    if (!controller->captureThread->isCameraConnected()) {
        disconnectCamera();
        return false;
    }

    setResolutionMenuEnabled(true);
    ui->actionPhoto->setVisible(true);
    ui->actionPhoto->setEnabled(true);
    ui->actionVideo->setVisible(true);
    ui->actionVideo->setEnabled(true);
    ui->actionTimer->setVisible(true);
    ui->actionTimer->setEnabled(true);

    ProcessingThread* processing = controller->processingThread;
    connect(processing, &ProcessingThread::newFrame, this, &MainWindow::updateFrame, Qt::QueuedConnection);
    connect(processing, &ProcessingThread::captureStatus, this, &MainWindow::VideoCaptureStatus,
            Qt::QueuedConnection);
    connect(this, &MainWindow::startCapture, processing, &ProcessingThread::startAvi, Qt::QueuedConnection);
    connect(this, &MainWindow::stopCapture, processing, &ProcessingThread::stopAvi, Qt::QueuedConnection);
    qRegisterMetaType<ProcessingFlags>("ProcessingFlags");
    connect(this, &MainWindow::newProcessingFlags, processing, &ProcessingThread::updateProcessingFlags,
            Qt::QueuedConnection);
    qRegisterMetaType<ProcessingSettings>("ProcessingSettings");
    qRegisterMetaType<TaskData>("TaskData");
    connect(this, &MainWindow::newTaskData, processing, &ProcessingThread::updateTaskData, Qt::QueuedConnection);

    GlobalSettings* settings = GlobalSettings::instance();
    const bool unchanged = ui->actionON->isChecked() == settings->showDateTime;
    ui->actionON->setChecked(settings->showDateTime);
    // The new processing thread starts with every flag off; a choice made before it existed
    // must reach it even when the menu already shows it.
    if (unchanged)
        doShowDateTime(settings->showDateTime);
    updateSizeInfo();

    // Lowest, not idle: on Linux the idle class runs only when a core is otherwise free, so a
    // busy machine would stall the live view and make recordings play too fast.
    controller->captureThread->start(QThread::LowestPriority);
    processing->start(QThread::InheritPriority);
    return true;
}

void MainWindow::disconnectCamera()
{
    if (!controller)
        return;
    ProcessingThread* processing = controller->processingThread;
    CaptureThread* capture = controller->captureThread;
    disconnect(processing, &ProcessingThread::newFrame, this, &MainWindow::updateFrame);
    disconnect(this, &MainWindow::newProcessingFlags, processing, nullptr);
    disconnect(this, &MainWindow::newTaskData, processing, nullptr);

    if (processing->isRunning())
        controller->stopProcessingThread();
    if (capture->isRunning())
        controller->stopCaptureThread();
    controller->clearImageBuffer();
    if (!processing->isRunning() && !capture->isRunning()) {
        if (capture->isCameraConnected())
            controller->disconnectCamera();
        controller->deleteProcessingThread();
        controller->deleteCaptureThread();
    }
    delete controller;
    controller = nullptr;
    setResolutionMenuEnabled(false);
}

void MainWindow::setResolutionMenuEnabled(bool enabled)
{
    // Without a camera the sizes offered mean nothing: a grey entry says so, an empty menu does not.
    if (ui)
        ui->menuPreview_Size->menuAction()->setEnabled(enabled);
}

void MainWindow::updateSizeInfo()
{
    if (!controller)
        return;
    frameWidth = controller->getInputSourceWidth();
    frameHeight = controller->getInputSourceHeight();
    videoSizeChanged(frameWidth, frameHeight);
    // A file's size says nothing about the microscope's: keep the stored one.
    if (env.source.isEmpty())
        GlobalSettings::instance()->videoSize = QSize(frameWidth, frameHeight);
}

void MainWindow::doPreviewSize(QAction* action)
{
    if (!controller)
        return;
    const QString text = action->text();
    const int star = text.indexOf(QLatin1Char('*'));
    const int width = text.left(star).toInt();
    const QString rest = text.mid(star + 1);
    const int height = rest.left(rest.indexOf(QLatin1Char(' '))).toInt();
    controller->captureThread->changeSize(width, height, 0, 0);
    updateSizeInfo();
}

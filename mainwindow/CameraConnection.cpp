// Polling for a microscope (or opening a source file), connecting its camera to the live view, and taking it down.
#include "mainwindow/MainWindow.h"

#include "platform/CameraControls.h"
#include "mainwindow/CameraControlsDialog.h"
#include "platform/CameraList.h"
#include "platform/CaptureModes.h"
#include "pipeline/CaptureThread.h"
#include "pipeline/Controller.h"
#include "platform/DeviceLayer.h"
#include "pipeline/FileCamera.h"
#include "mainwindow/FrameLabel.h"
#include "app/GlobalSettings.h"
#include "pipeline/MicroscopeDetection.h"
#include "pipeline/ProcessingThread.h"
#include "app/SoftAssert.h"
#include "pipeline/V4L2Camera.h"
#include "ui_MainWindow.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace {
// Only a USB camera has the vendor and product ids the microscope table is searched by; others
// count as unknown.
MicroscopeType cameraType(const CameraEntry& camera)
{
    return camera.usb ? microscopeType(camera.vendorId, camera.productId) : kUnknownType;
}

// The mode an unknown camera starts in: the stored size where it offers it, else its largest
// size at 15 frames per second or more (MJPEG first), else its first.
int startingMode(const QVector<CaptureMode>& modes, QSize stored)
{
    // The size alone decides here: where several formats offer the stored size, the first in the
    // list wins, whatever its rate.
    for (int i = 0; i < modes.size(); ++i)
        if (QSize(modes[i].width, modes[i].height) == stored)
            return i;
    // Only modes in the first mode's format compete, and one that reports no rate (0) is let
    // through. With 640*480 at 30 fps, 1280*1024 at 15 and 1600*1200 at 5 in one format, the last
    // is skipped and index 1 wins. On equal areas the earlier mode stays.
    int best = -1;
    for (int i = 0; i < modes.size(); ++i) {
        if (modes[i].fourcc != modes.first().fourcc || (modes[i].bestRate() > 0 && modes[i].bestRate() < 15))
            continue;
        if (best < 0 || modes[i].width * modes[i].height > modes[best].width * modes[best].height)
            best = i;
    }
    // An empty list also ends here with 0, which is then no valid index, so callers must check for
    // modes first.
    return best < 0 ? 0 : best;
}

QString modeText(const CaptureMode& mode)
{
    // The rate is shown with three significant digits: 29.97 reads "30 fps" and 7.5 reads "7.5
    // fps". A mode without a known rate ends after its format name.
    QString text = QStringLiteral("%1*%2 %3").arg(mode.width).arg(mode.height).arg(mode.formatName);
    if (mode.bestRate() > 0)
        text += QStringLiteral(", %1 fps").arg(mode.bestRate(), 0, 'g', 3);
    return text;
}

// Built at the first call and kept until the program ends, so the reference stays valid for any
// pipeline made with it.
const CameraFactory& v4l2Cameras()
{
    static const V4L2CameraFactory factory;
    return factory;
}
} // namespace

// One polling tick. An attempt that fails leaves no controller, so the next tick tries again; a
// tick that finds a controller stops the timer, which ends the polling after a connection made
// here.
void MainWindow::doCameraTimer()
{
    if (controller) {
        cameraTimer->stop();
        return;
    }
    if (!env.source.isEmpty()) {
        connectToSource();
        return;
    }
    const QSize size = GlobalSettings::instance()->videoSize;
    connectToCamera(size.width(), size.height());
}

// Puts a message in the middle of the live view and greys what needs a camera. The label becomes a
// child of the frame label here, and startPipeline() takes it out again when a camera is tried.
void MainWindow::showLiveViewNotice(const QString& text)
{
    // The size must be settled before the centring below, which is computed once: a 400 pixel wide
    // notice in a 640 pixel wide view goes to x = 120. Changing the parent hides a widget in Qt,
    // hence the show() after it.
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

const DeviceLayer& MainWindow::devices() const
{
    return env.devices ? *env.devices : DeviceLayer::system();
}

// Clears the menu of fixed sizes before a connection; connectToCamera() then makes visible those
// that suit the camera it found.
void MainWindow::hideResolutionEntries()
{
    for (QAction* entry : ui->menuPreview_Size->actions()) {
        if (entry->menu())
            continue; // the frame-rate submenu
        entry->setCheckable(true);
        entry->setVisible(false);
    }
}

// Chooses a camera, then a size and rate for it, starts the pipeline and only then records which
// camera is in use. The width and height given matter only for a known microscope of the same type
// as last time; cameras with their own mode list go by the stored size. On failure a notice is
// shown and `controller` stays null, which is what lets the polling go on.
void MainWindow::connectToCamera(int width, int height)
{
    if (controller)
        disconnectCamera();

    hideResolutionEntries();
    clearCaptureModes();

    const DeviceLayer& layer = devices();
    GlobalSettings* settings = GlobalSettings::instance();

    // A camera picked in this session beats a microscope; one remembered from an earlier
    // session is used only when no microscope is there.
    std::optional<CameraEntry> camera = cameraWithIdentity(layer, sessionCamera);
    int type = kUnknownType;
    char name[512] = "None";
    bool detected = false; // found by the microscope table
    if (camera) {
        deviceIndex = camera->index;
        type = cameraType(*camera);
        qDebug() << camera->card;
    } else {
        type = attachedMicroscopeType(layer);
        QString unusedText;
        deviceIndex = foundId(unusedText, name, layer);
        qDebug() << name;
        // No microscope: only now may the camera remembered from an earlier session be used. If
        // that is missing too, deviceIndex stays -1 and the notice below is shown.
        if (deviceIndex == -1) {
            camera = cameraWithIdentity(layer, settings->camera);
            if (camera) {
                deviceIndex = camera->index;
                type = cameraType(*camera);
            }
        } else {
            detected = true;
            // The lookup may yield nothing although the index is valid, so the code below tests
            // `camera` before each use and falls back on `name` for messages.
            camera = cameraAtIndex(layer, deviceIndex);
        }
    }
    // Cameras the microscope table does not know offer what they report themselves.
    const bool ownModes =
        camera && !detected && !(camera->usb && isRecognisedMicroscope(camera->vendorId, camera->productId));
    // True when the camera doCameraLost() noted is back. A default QSize is invalid, so once
    // lostSize is cleared this is false even if both identities are empty.
    const bool returning = camera && camera->identity() == lostIdentity && lostSize.isValid();

    int requestedWidth = 640;
    int requestedHeight = 480;
    int requestedFourcc = 0;
    double requestedRate = 0;
    QList<QAction*> offered{ui->action320_240, ui->action640_480};
    if (ownModes) {
        // The node is opened just to list the modes and closed at the end of this statement,
        // before the pipeline opens the camera. If it cannot be opened the list stays empty and
        // the fixed sizes apply.
        int error = 0;
        if (std::unique_ptr<V4l2Node> node = layer.v4l2().open(camera->devicePath, error))
            captureModeList = captureModes(*node);
    }
    if (!captureModeList.isEmpty()) {
        offered.clear();
        currentMode = startingMode(captureModeList, returning ? lostSize : settings->videoSize);
        // The size alone may fit several modes that differ in format, and startingMode() would
        // take the first of them. The old index is better, but the list has been read afresh, so
        // it counts only if it is still in range and still has the lost size.
        if (returning && lostMode >= 0 && lostMode < captureModeList.size()
            && QSize(captureModeList[lostMode].width, captureModeList[lostMode].height) == lostSize)
            currentMode = lostMode;
        const CaptureMode& mode = captureModeList[currentMode];
        requestedWidth = mode.width;
        requestedHeight = mode.height;
        requestedFourcc = int(mode.fourcc);
        currentRate = returning && lostRate > 0 ? lostRate : mode.bestRate();
        requestedRate = currentRate;
        showCaptureModes();
    } else if (type != kUnknownType) {
        // A stored 1600*1200 is kept for the same type of microscope. A stored 640*480, or a
        // microscope of another type than last time, leads to 1280*1024.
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
    if (returning && captureModeList.isEmpty()) {
        // Back after an unplug: the size it had, not the one a fresh start would choose.
        requestedWidth = lostSize.width();
        requestedHeight = lostSize.height();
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

    const CameraFactory& factory = env.cameraFactory ? *env.cameraFactory : v4l2Cameras();
    if (!startPipeline(factory, deviceIndex, requestedWidth, requestedHeight, requestedFourcc, requestedRate)) {
        // Found but not openable: say why, and keep polling so the camera connects by itself
        // once the cause is gone.
        qWarning().noquote() << QStringLiteral("ERROR: Camera could not be opened: /dev/video%1").arg(deviceIndex);
        // The path comes from the camera entry or else from the video node with the same index. If
        // neither gives one the device has vanished, which the switch treats as Gone without
        // probing it.
        QString path = camera ? camera->devicePath : QString();
        for (const VideoNode& node : layer.video().nodes())
            if (path.isEmpty() && node.index == deviceIndex)
                path = node.devicePath;
        const QString what = camera ? camera->card : QString::fromUtf8(name);
        QString text;
        switch (path.isEmpty() ? CameraOpenFailure::Gone : diagnoseOpenFailure(layer.v4l2(), path)) {
        case CameraOpenFailure::Permission:
            text = tr("%1 could not be opened: you are not allowed to use the camera.\n"
                      "Add your user to the \"video\" group (sudo adduser $USER video), then log in again.")
                       .arg(what);
            break;
        case CameraOpenFailure::Busy:
            text = tr("%1 could not be opened: another program is using it.\n"
                      "Close that program; the picture appears here by itself.")
                       .arg(what);
            break;
        case CameraOpenFailure::Gone:
            text = tr("%1 could not be opened: it is no longer connected.\n"
                      "Plug it in again; the picture appears here by itself.")
                       .arg(what);
            break;
        case CameraOpenFailure::Unknown:
            text = tr("The microscope was found, but its camera could not be opened.\n"
                      "Please check that you may use the camera (membership of the \"video\" group) "
                      "and that no other program is using it.");
            break;
        }
        showLiveViewNotice(text);
        return;
    }
    // Set only after the pipeline runs, and before the calls below, which read them: the identity
    // is the key of the stored controls and the path is what gets opened. Without a camera entry
    // all three are empty and the controls stay disabled.
    cameraIdentity = camera ? camera->identity() : QString();
    cameraDevicePath = camera ? camera->devicePath : QString();
    cameraName = camera ? (camera->usb ? QStringLiteral("%1 (%2)").arg(camera->card, camera->usbId()) : camera->card)
                        : QString();
    // The return is complete. Left in place, these would make a later fresh connection of this
    // camera look like a return and override the stored size.
    lostIdentity.clear();
    lostSize = QSize();
    applyStoredControls();
    ui->actionCamera_Controls->setEnabled(!cameraDevicePath.isEmpty());
    bindCameraControls();
}

// Gives the connected camera the control values saved under its identity. A camera with nothing
// saved yields an empty map and is left untouched.
void MainWindow::applyStoredControls()
{
    const QMap<quint32, int> stored = GlobalSettings::instance()->cameraControls.value(cameraIdentity);
    if (stored.isEmpty() || cameraDevicePath.isEmpty())
        return;
    int error = 0;
    // A second, short-lived handle beside the streaming one; V4L2 allows a device to be opened
    // more than once. The control set takes it over and closes it at the end of this method, so
    // failing to open it costs only the restored values.
    std::unique_ptr<V4l2Node> node = devices().v4l2().open(cameraDevicePath, error);
    if (!node)
        return;
    CameraControlSet set(std::move(node));
    // apply() answers the ids that could not be set. They are logged with eight hex digits, so
    // 0x1234 appears as 0x00001234.
    for (quint32 id : set.apply(stored))
        qWarning().noquote()
            << QStringLiteral("WARNING: Camera control 0x%1 could not be restored.").arg(id, 8, 16, QLatin1Char('0'));
}

// Hands an existing dialog a control set for the current camera, or a null set when there is no
// controller, no path or the node cannot be opened. Call it after each change of `controller` or
// the camera fields, since the dialog otherwise keeps the set of the former camera.
void MainWindow::bindCameraControls()
{
    if (!controlsDialog)
        return;
    std::unique_ptr<CameraControlSet> set;
    if (controller && !cameraDevicePath.isEmpty()) {
        int error = 0;
        if (std::unique_ptr<V4l2Node> node = devices().v4l2().open(cameraDevicePath, error))
            set = std::make_unique<CameraControlSet>(std::move(node));
    }
    controlsDialog->setCamera(std::move(set), cameraIdentity, cameraName);
}

void MainWindow::doCameraControls()
{
    // Created at the first request and kept as a child of the window. Binding again at each
    // opening makes the dialog read the controls afresh.
    if (!controlsDialog) {
        controlsDialog = new CameraControlsDialog(this);
        controlsDialog->setObjectName(QStringLiteral("cameraControls"));
    }
    bindCameraControls();
    controlsDialog->show();
    controlsDialog->raise();
    controlsDialog->activateWindow();
}

// Lists the cameras present now, with the connected one checked. With a source file in use no
// camera is looked for, so the menu shows its disabled placeholder.
void MainWindow::rebuildCameraMenu()
{
    QMenu* menu = ui->menuCamera;
    menu->clear();
    const QVector<CameraEntry> cameras = env.source.isEmpty() ? listCameras(devices()) : QVector<CameraEntry>();
    if (cameras.isEmpty()) {
        menu->addAction(tr("No camera found"))->setEnabled(false);
        return;
    }
    auto* group = new QActionGroup(menu);
    for (const CameraEntry& camera : cameras) {
        QString text = QStringLiteral("%1 (%2)").arg(camera.card, camera.usb ? camera.usbId() : camera.devicePath);
        // Cameras with equal name and USB id would read alike, so the serial number, or the port
        // where there is none, is appended. Comparing addresses keeps a camera from matching
        // itself, which works because both loops walk the same vector.
        for (const CameraEntry& other : cameras)
            if (&other != &camera && other.card == camera.card && other.usbId() == camera.usbId())
                text += QStringLiteral(" \u2013 ") + (camera.serial.isEmpty() ? camera.port : camera.serial);
        QAction* entry = menu->addAction(text);
        entry->setCheckable(true);
        entry->setChecked(controller && camera.identity() == cameraIdentity);
        entry->setData(camera.identity());
        entry->setToolTip(camera.devicePath);
        group->addAction(entry);
        // Copied for the lambda, because the camera list is gone by the time the entry is clicked.
        const QString identity = camera.identity();
        connect(entry, &QAction::triggered, this, [this, identity] { chooseCamera(identity); });
    }
}

void MainWindow::chooseCamera(const QString& identity)
{
    if (controller && identity == cameraIdentity)
        return;
    if (!recordingIdle()) {
        // Switching would end the recording behind the user's back.
        statusBar()->showMessage(tr("Stop the recording before choosing another camera."), 5000);
        return;
    }
    // The session choice is what ranks above a microscope in connectToCamera(); the stored one
    // serves later sessions and counts only when no microscope is found.
    sessionCamera = identity;
    GlobalSettings::instance()->camera = identity;
    // A deliberate choice starts afresh, not with the size a camera had when it was unplugged.
    lostIdentity.clear();
    lostSize = QSize();
    const QSize size = GlobalSettings::instance()->videoSize;
    connectToCamera(size.width(), size.height());
    // Polling goes on until the chosen camera, or another that qualifies, can be opened.
    if (!controller)
        cameraTimer->start(pollInterval());
}

// Takes the pipeline down after an unplug and starts polling for the return. The signal arrives
// queued, so the camera may already have been disconnected; then there is nothing to do.
void MainWindow::doCameraLost()
{
    if (!controller)
        return;
    // Saved before anything is torn down: the identity is cleared below, and clearCaptureModes()
    // sets the mode to -1 and the rate to 0. connectToCamera() uses these four to resume as
    // before.
    lostIdentity = cameraIdentity;
    lostSize = QSize(frameWidth, frameHeight);
    lostMode = currentMode;
    lostRate = currentRate;
    // A running timer would go on firing at a camera that is not there.
    for (QDialog* dialog : findChildren<QDialog*>())
        if (dialog->inherits("MyTimer"))
            dialog->reject();
    disconnectCamera();
    cameraIdentity.clear();
    cameraDevicePath.clear();
    ui->frameLabel->clearFrame();
    clearCaptureModes();
    ui->actionCamera_Controls->setEnabled(false);
    // With the controller gone this passes a null set, so an open dialog drops its handle on the
    // unplugged device and says that no camera is connected.
    bindCameraControls();
    showLiveViewNotice(tr("No device detected, please connect your Microscope directly to your PC USB port!"));
    cameraTimer->start(pollInterval());
}

int MainWindow::pollInterval() const
{
    return env.pollInterval_ms > 0 ? env.pollInterval_ms : kCameraPollInterval_ms;
}

void MainWindow::clearCaptureModes()
{
    // Deleting an action also takes it out of the menu. The pointers are then dead, so modeActions
    // is emptied together with captureModeList, whose indices the actions carry.
    for (QAction* entry : modeActions) {
        resolutionGroup->removeAction(entry);
        delete entry;
    }
    modeActions.clear();
    captureModeList.clear();
    currentMode = -1;
    currentRate = 0;
    frameRateMenu->clear();
    frameRateMenu->menuAction()->setVisible(false);
}

// Adds one menu entry per mode of the camera. The entry's data is its index in captureModeList, by
// which doPreviewSize() tells it from a fixed size, and modeActions keeps the same order.
void MainWindow::showCaptureModes()
{
    for (int i = 0; i < captureModeList.size(); ++i) {
        auto* entry = new QAction(modeText(captureModeList[i]), ui->menuPreview_Size);
        entry->setCheckable(true);
        entry->setData(i);
        entry->setChecked(i == currentMode);
        resolutionGroup->addAction(entry);
        ui->menuPreview_Size->insertAction(frameRateMenu->menuAction(), entry);
        modeActions << entry;
    }
    showFrameRates();
}

// Rebuilds the rate submenu for the current mode; it must run again whenever the mode or the rate
// changes. A mode that lists no rates hides the submenu.
void MainWindow::showFrameRates()
{
    frameRateMenu->clear();
    if (currentMode < 0 || currentMode >= captureModeList.size())
        return;
    const QVector<double>& rates = captureModeList[currentMode].rates;
    frameRateMenu->menuAction()->setVisible(!rates.isEmpty());
    auto* group = new QActionGroup(frameRateMenu);
    for (double rate : rates) {
        QAction* entry = frameRateMenu->addAction(QStringLiteral("%1 fps").arg(rate, 0, 'g', 3));
        entry->setCheckable(true);
        // Rates are floating-point numbers, so they are compared with a tolerance; 29.97 and 30
        // differ by 0.03 and stay apart.
        entry->setChecked(qAbs(rate - currentRate) < 0.01);
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, rate] { chooseCaptureMode(currentMode, rate); });
    }
}

// Switches the running camera to a listed mode without rebuilding the pipeline. A rate of 0 stands
// for the mode's best, which is what a click on a size passes.
void MainWindow::chooseCaptureMode(int index, double rate)
{
    if (!controller)
        return;
    // The mode actions are made from captureModeList, so their index is always in it.
    if (!KESTROVA_EXPECT(index >= 0 && index < captureModeList.size() && index < modeActions.size()))
        return;
    const CaptureMode& mode = captureModeList[index];
    currentMode = index;
    currentRate = rate > 0 ? rate : mode.bestRate();
    controller->captureThread->changeMode(mode.width, mode.height, int(mode.fourcc), currentRate);
    updateSizeInfo();
    // Keeps the menu right for callers other than the entry itself. setChecked() does not emit
    // triggered(), so this cannot start another change.
    modeActions[index]->setChecked(true);
    showFrameRates();
}

void MainWindow::connectToSource()
{
    if (controller)
        disconnectCamera();
    // A file has the one size it was made with: no size to choose.
    hideResolutionEntries();
    const QString name = QFileInfo(env.source).fileName();
    const FileCameraFactory files(QFile::encodeName(env.source).toStdString());
    const CameraFactory& cameras = env.cameraFactory ? *env.cameraFactory : static_cast<const CameraFactory&>(files);
    if (!startPipeline(cameras, 0, frameWidth, frameHeight)) {
        showLiveViewNotice(tr("The file %1 could not be opened as a video or a picture.").arg(name));
        return;
    }
    // startPipeline() has just enabled the size menu, so it must be disabled after that call, not
    // before.
    setResolutionMenuEnabled(false);
    sourceLabel->setText(tr("Source: %1").arg(name));
    sourceLabel->setToolTip(QDir::toNativeSeparators(QFileInfo(env.source).absoluteFilePath()));
    sourceLabel->show();
}

// Builds the controller, connects its threads with the window and starts them. False means the
// camera did not open and `controller` is null again. A zero fourcc together with a zero rate
// leaves the mode to the controller.
bool MainWindow::startPipeline(const CameraFactory& cameras, int index, int width, int height, int fourcc, double rate)
{
    noDeviceLabel->setParent(nullptr);
    noDeviceLabel->hide();
    statusLabel->clear();
    menuBar()->show();
    menuBar()->setEnabled(true);

    imageBufferSize = 5;
    controller = new Controller(cameras, index, imageBufferSize, width, height, 0, 0);

    // The half-made controller must go: elsewhere a non-null `controller` is taken to mean a
    // connected camera.
    if (!controller->captureThread->isCameraConnected()) {
        disconnectCamera();
        return false;
    }
    if (fourcc != 0 || rate > 0)
        controller->captureThread->changeMode(width, height, fourcc, rate);

    setResolutionMenuEnabled(true);
    ui->actionPhoto->setVisible(true);
    ui->actionPhoto->setEnabled(true);
    ui->actionVideo->setVisible(true);
    ui->actionVideo->setEnabled(true);
    ui->actionTimer->setVisible(true);
    ui->actionTimer->setEnabled(true);

    ProcessingThread* processing = controller->processingThread;
    connect(processing, &ProcessingThread::frameReady, this, &MainWindow::takeLatestFrame, Qt::QueuedConnection);
    // Direct, so the size is set at once in the window's thread without waiting for the processing
    // thread's event loop. The signal reports only changes, hence the call below for the size at
    // the start.
    connect(ui->frameLabel, &FittedLabel::screenSizeChanged, processing, &ProcessingThread::setScreenSize,
            Qt::DirectConnection);
    processing->setScreenSize(ui->frameLabel->screenSize());
    connect(processing, &ProcessingThread::captureError, this, &MainWindow::videoCaptureError, Qt::QueuedConnection);
    connect(processing, &ProcessingThread::captureStatus, this, &MainWindow::VideoCaptureStatus, Qt::QueuedConnection);
    connect(processing, &ProcessingThread::cameraLost, this, &MainWindow::doCameraLost, Qt::QueuedConnection);
    connect(this, &MainWindow::startCapture, processing, &ProcessingThread::startAvi, Qt::QueuedConnection);
    connect(this, &MainWindow::stopCapture, processing, &ProcessingThread::stopAvi, Qt::QueuedConnection);
    // Arguments of a queued connection are copied into an event, which Qt can do only for
    // registered types; without this the signal would be dropped at run time.
    qRegisterMetaType<ProcessingFlags>("ProcessingFlags");
    connect(this, &MainWindow::newProcessingFlags, processing, &ProcessingThread::updateProcessingFlags,
            Qt::QueuedConnection);
    qRegisterMetaType<ProcessingSettings>("ProcessingSettings");
    qRegisterMetaType<TaskData>("TaskData");
    connect(this, &MainWindow::newTaskData, processing, &ProcessingThread::updateTaskData, Qt::QueuedConnection);

    GlobalSettings* settings = GlobalSettings::instance();
    // Compared before setChecked(), which emits a change signal only if the state differs.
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

// Stops both threads and deletes the controller; without a controller it does nothing, so it may
// be called at any time. It also serves startPipeline() when the threads were never started, hence
// the isRunning() tests.
void MainWindow::disconnectCamera()
{
    if (!controller)
        return;
    ProcessingThread* processing = controller->processingThread;
    CaptureThread* capture = controller->captureThread;
    // Cut first, so that the threads do not announce more frames or a loss to the window while
    // they are being stopped.
    disconnect(processing, &ProcessingThread::frameReady, this, &MainWindow::takeLatestFrame);
    disconnect(processing, &ProcessingThread::cameraLost, this, &MainWindow::doCameraLost);
    disconnect(this, &MainWindow::newProcessingFlags, processing, nullptr);
    disconnect(this, &MainWindow::newTaskData, processing, nullptr);

    if (processing->isRunning())
        controller->stopProcessingThread();
    if (capture->isRunning())
        controller->stopCaptureThread();
    controller->clearImageBuffer();
    // Destroying a QThread that still runs aborts the program, so the threads are deleted only
    // when both have ended.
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

// Reads the size back from the controller, since the camera may have settled on another than was
// asked for. doCameraLost() relies on the fields set here.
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
    if (!controller || action->actionGroup() != resolutionGroup)
        return; // the frame-rate submenu's entries answer for themselves
    if (action->data().isValid()) {
        chooseCaptureMode(action->data().toInt(), 0);
        return;
    }
    const QString text = action->text();
    // Fixed entries carry their size only in their text. For one that begins "640*480 ", the star
    // is at 3, the left part gives 640 and the rest up to the space gives 480. Without a space
    // indexOf() gives -1 and left(-1) keeps the whole rest, so the height is still read.
    // Translated texts must keep this form.
    const int star = text.indexOf(QLatin1Char('*'));
    const int width = text.left(star).toInt();
    const QString rest = text.mid(star + 1);
    const int height = rest.left(rest.indexOf(QLatin1Char(' '))).toInt();
    controller->captureThread->changeSize(width, height, 0, 0);
    updateSizeInfo();
}

// Photo, video, folder, import and About commands of the main window.
#include "mainwindow/MainWindow.h"

#include "timer/MyTimer.h"

#include "mainwindow/FrameLabel.h"
#include "app/GlobalSettings.h"
#include "mainwindow/MagLineEdit.h"
#include "library/PhotoView.h"
#include "mainwindow/UserDialogs.h"
#include "ui_MainWindow.h"

#include "measurement/PictureDensity.h"
#include "measurement/ScaleBar.h"
#include "app/Background.h"
#include "app/SaveFileCommit.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

namespace {
QString captureStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmmsszzz"));
}

// Long enough to read a file name.
constexpr int kPhotoMessage_ms = 4000;

// An uncalibrated photo is marked by half the base density, which reads back as unknown.
constexpr double uncalibratedDensityFactor = 0.5;

// The photo as JPEG bytes whose density stands for the magnification.
bool encodePhoto(const QImage& image, double magnification, QByteArray* bytes)
{
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(95);
    if (!writer.write(image))
        return false;
    // The image writer stores density in 16-bit dots per inch, which wraps above about 683.
    const double factor = magnification >= 1.0 ? magnification : uncalibratedDensityFactor;
    return PictureDensity::write(*bytes, PictureDensity::densityFor(factor)) == PictureDensity::Result::Ok;
}

// `name` in `folder`, or the first of "name (2).ext", "name (3).ext", ... that is not taken,
// as file managers do: an import never puts a different picture under an existing entry.
QString freeFileName(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (!dir.exists(name))
        return dir.filePath(name);
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        if (!dir.exists(candidate))
            return dir.filePath(candidate);
    }
}

// Makes a media folder that is gone (deleted, or a drive not mounted); true when it had to.
bool remakeFolder(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return false;
    return QDir().mkpath(folder);
}

// Wait cursor for the duration of a library update.
struct WaitCursor
{
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};
} // namespace

void MainWindow::doCapturePhoto()
{
    if (!liveViewHasPicture())
        return;
    const QString folder = GlobalSettings::instance()->photoDir + QStringLiteral("/");
    const bool folderMade = remakeFolder(folder);
    const QString path = folder + captureStamp() + QStringLiteral(".jpg");
    qDebug() << path;

    // The frame is shared, not copied; encoding and writing happen on a worker, so the window
    // never waits for JPEG at camera sizes.
    const QImage image = ui->frameLabel->frame();
    // The density is base x magnification, the base a constant of the program: a photo
    // measures the same whichever screen it was taken on.
    const double magnification = double(magnificationEdit->text().toFloat());
    const bool scaleBar = GlobalSettings::instance()->scaleBarInPhotos;
    struct Outcome
    {
        QImage photo;
        bool saved = false;
    };
    ++photosWriting;
    Background::run(
        this,
        [image, magnification, scaleBar, path] {
            Outcome made;
            made.photo = scaleBar ? ScaleBar::burnInto(image, magnification) : image;
            QByteArray bytes;
            made.saved = encodePhoto(made.photo, magnification, &bytes) && writeWholeFile(path, bytes);
            return made;
        },
        [this, path, folder, folderMade](const Outcome& outcome) {
            --photosWriting;
            // Announce only a photo that exists: an entry for a file that was never written
            // would show the user a picture they do not have.
            if (!outcome.saved) {
                qWarning().noquote() << "ERROR: Photo could not be saved:" << path;
                env.dialogs->warning(this, tr("Photo"),
                                     tr("The photo could not be saved to\n%1\nPlease check that the folder exists "
                                        "and that you may write to it.")
                                         .arg(QDir::toNativeSeparators(folder)));
            } else {
                ui->PhotolistView->new_file(path, outcome.photo); // the thumbnail from the picture in memory
                // A folder that vanished and came back empty would puzzle the user: say why.
                ui->statusBar->showMessage(
                    folderMade ? tr("Photo saved: %1. The photo folder %2 was missing and was made again.")
                                     .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(folder))
                               : tr("Photo saved: %1").arg(QFileInfo(path).fileName()),
                    kPhotoMessage_ms);
            }
            if (photosWriting == 0)
                emit photosSettled();
            checkSettled();
        });
}

void MainWindow::doCaptureVideo(bool on)
{
    if (on)
        requestRecording();
    else
        requestStop();
}

void MainWindow::doTimedVideo(bool on)
{
    if (!on) {
        // The dialog also stops between clips; that must not end a video it did not start.
        if (timedClip)
            requestStop();
        timedClip = false;
        return;
    }
    // The timer must not replace a video the user is recording.
    if (!recordingFile.isEmpty() && !stopRequested && !timedClip) {
        env.dialogs->warning(this, tr("Video"),
                             tr("A video is already being recorded, so the timed clip was not started."));
        return;
    }
    timedClip = true;
    requestRecording();
}

bool MainWindow::recordingIdle() const
{
    return recordingFile.isEmpty() && closingFiles.isEmpty() && !startWaiting;
}

void MainWindow::setVideoChecked(bool checked)
{
    const QSignalBlocker block(ui->actionVideo);
    ui->actionVideo->setChecked(checked);
}

void MainWindow::requestRecording()
{
    if (!liveViewHasPicture()) {
        setVideoChecked(false);
        return;
    }
    setVideoChecked(true);
    if (!recordingFile.isEmpty() && !stopRequested)
        return; // already recording
    if (!recordingFile.isEmpty() || !closingFiles.isEmpty()) {
        // The previous file is still closing: start once it has reached the list.
        startWaiting = true;
        showRecordingState();
        return;
    }
    beginRecording();
}

void MainWindow::beginRecording()
{
    const QString folder = GlobalSettings::instance()->videoDir + QStringLiteral("/");
    if (remakeFolder(folder))
        ui->statusBar->showMessage(tr("The video folder %1 was missing and was made again.")
                                       .arg(QDir::toNativeSeparators(folder)),
                                   kPhotoMessage_ms);
    const QString base = folder + captureStamp();
    ui->frameLabel->frame().save(base + QStringLiteral(".jpg"));
    recordingFile = base + QStringLiteral(".mp4");
    recordingStarted = false;
    stopRequested = false;
    showRecordingState();
    emit startCapture(recordingFile);
}

void MainWindow::requestStop()
{
    setVideoChecked(false);
    if (startWaiting) {
        startWaiting = false;
    } else if (!recordingFile.isEmpty()) {
        if (recordingStarted) {
            closingFiles.insert(recordingFile);
            recordingFile.clear();
            emit stopCapture();
        } else {
            stopRequested = true; // the start is still on its way: stop as soon as it is confirmed
        }
    }
    showRecordingState();
    if (recordingIdle())
        emit recordingsSettled();
}

void MainWindow::VideoCaptureStatus(QString aviFilename, int Status)
{
    if (Status > 0) {
        if (aviFilename != recordingFile)
            return;
        recordingStarted = true;
        if (stopRequested) {
            stopRequested = false;
            closingFiles.insert(recordingFile);
            recordingFile.clear();
            emit stopCapture();
        }
        showRecordingState();
        return;
    }
    if (Status < 0) {
        if (aviFilename == recordingFile) {
            recordingFile.clear();
            stopRequested = false;
            setVideoChecked(false);
        }
        showRecordingState();
        // The recorder could not open its file: say so and leave the action unchecked.
        env.dialogs->warning(this, tr("Video"),
                             tr("The video could not be recorded to\n%1\nPlease check that the folder exists "
                                "and that you may write to it.")
                                 .arg(QDir::toNativeSeparators(aviFilename)));
        if (recordingIdle())
            emit recordingsSettled();
        return;
    }
    closingFiles.remove(aviFilename);
    if (aviFilename == recordingFile) {
        // Ended without a stop: the camera was lost.
        recordingFile.clear();
        stopRequested = false;
        setVideoChecked(false);
    }
    if (!aviFilename.isEmpty()) {
        WaitCursor wait;
        ui->VideolistView->new_file(aviFilename);
    }
    if (startWaiting && recordingFile.isEmpty() && closingFiles.isEmpty()) {
        startWaiting = false;
        if (liveViewHasPicture())
            beginRecording();
        else
            setVideoChecked(false);
    }
    showRecordingState();
    if (recordingIdle())
        emit recordingsSettled();
}

void MainWindow::showRecordingState()
{
    const bool blinking = !recordingFile.isEmpty() && recordingStarted && !stopRequested;
    if (blinking && !recordBlinkTimer->isActive()) {
        recordingClock.start();
        recordBlinkTimer->start(500);
        connect(recordBlinkTimer, &QTimer::timeout, this, &MainWindow::doIconTimer, Qt::UniqueConnection);
    } else if (!blinking && recordBlinkTimer->isActive()) {
        disconnect(recordBlinkTimer, &QTimer::timeout, this, &MainWindow::doIconTimer);
        recordBlinkTimer->stop();
        ui->actionVideo->setIcon(QIcon(QStringLiteral(":/new/res/32/video-camera.png")));
    }
    recordingLabel->setVisible(blinking);
    if (blinking)
        showRecordingTime();
    // A timed run started now would replace the running recording.
    ui->actionTimer->setEnabled(ui->actionVideo->isEnabled() && recordingIdle());
}

void MainWindow::doIconTimer()
{
    static bool toggle = false;
    ui->actionVideo->setIcon(QIcon(toggle ? QStringLiteral(":/new/res/32/video-camera.png")
                                          : QStringLiteral(":/new/res/32/video-camera1.png")));
    toggle = !toggle;
    showRecordingTime();
}

void MainWindow::showRecordingTime()
{
    const qint64 seconds = recordingClock.isValid() ? recordingClock.elapsed() / 1000 : 0;
    const QLatin1Char zero('0');
    // Minutes go on past 59: a long recording reads 75:03, not 15:03.
    const QString elapsed = QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, zero).arg(seconds % 60, 2, 10, zero);
    recordingLabel->setText(tr("Recording %1 - %2").arg(elapsed, QFileInfo(recordingFile).fileName()));
}

void MainWindow::doSelPhotoDir()
{
    GlobalSettings* settings = GlobalSettings::instance();
    qDebug().noquote() << "Photo dir = " + settings->photoDir;
    settings->setPhotoDir(env.dialogs->existingDirectory(this, QStringLiteral("Photo"), settings->photoDir));
    updateToolTips();
}

void MainWindow::doSelVideoDir()
{
    GlobalSettings* settings = GlobalSettings::instance();
    qDebug().noquote() << "Video dir = " + settings->videoDir;
    settings->setVideoDir(env.dialogs->existingDirectory(this, QStringLiteral("Video"), settings->videoDir));
    updateToolTips();
}

void MainWindow::doImport()
{
    const QStringList files =
        env.dialogs->openFileNames(this, tr("Select Image Files"), tr("Jpeg Files (*.jpg);;PNG file(*.png)"));
    if (files.isEmpty())
        return;
    const QString folder = GlobalSettings::instance()->photoDir;
    QStringList unreadable;
    QStringList notCopied;
    {
        WaitCursor wait;
        QDir().mkpath(folder);
        for (const QString& file : files) {
            // An entry that is no picture would sit in the list as a blank.
            if (QImage(file).isNull()) {
                unreadable << QDir::toNativeSeparators(file);
                continue;
            }
            const QString destination = freeFileName(folder, QFileInfo(file).fileName());
            QFile source(file);
            if (!source.copy(destination)) {
                notCopied << QDir::toNativeSeparators(file) + QStringLiteral(": ") + source.errorString();
                continue;
            }
            ui->PhotolistView->new_file(destination);
        }
    }
    if (!unreadable.isEmpty())
        env.dialogs->warning(this, tr("Import"),
                             tr("These files are not pictures this program can read and were not "
                                "imported:\n%1")
                                 .arg(unreadable.join(QLatin1Char('\n'))));
    if (!notCopied.isEmpty())
        env.dialogs->warning(this, tr("Import"),
                             tr("These pictures could not be copied into the photo folder %1:\n%2")
                                 .arg(QDir::toNativeSeparators(folder), notCopied.join(QLatin1Char('\n'))));
}

void MainWindow::about()
{
    const GlobalSettings* settings = GlobalSettings::instance();
    const QString name = settings->appName.isEmpty() ? QStringLiteral("Kestrova Plus") : settings->appName;
    const QString version = settings->version.isEmpty() ? QStringLiteral("3.1.2") : settings->version;
    env.dialogs->about(this, tr("About us..."),
                       QStringLiteral("<h4>%1</h4><p>Version %2</p>%3").arg(name, version, settings->copyright));
}

void MainWindow::doTimer()
{
    // A new dialog each time; it deletes itself when closed.
    auto* dialog = new MyTimer(this, env.timerClock);
    connect(dialog, &MyTimer::doCapture, this, &MainWindow::doCapturePhoto, Qt::DirectConnection);
    connect(dialog, &MyTimer::doRecord, this, &MainWindow::doTimedVideo, Qt::DirectConnection);
    dialog->setModal(true);
    dialog->show();
}

// Photo, video, folder, import and About commands of the main window.
#include "MainWindow.h"

#include "MyTimer.h"

#include "FrameLabel.h"
#include "GlobalSettings.h"
#include "MagLineEdit.h"
#include "PhotoView.h"
#include "UserDialogs.h"
#include "ui_MainWindow.h"

#include "PictureDensity.h"
#include "SaveFileCommit.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QTimer>

namespace {
QString captureStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmmsszzz"));
}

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
    QDir().mkpath(folder);
    const QString path = folder + captureStamp() + QStringLiteral(".jpg");
    qDebug() << path;

    const QImage image = ui->frameLabel->pixmap(Qt::ReturnByValue).toImage();
    // The density is base x magnification, the base a constant of the program: a photo
    // measures the same whichever screen it was taken on.
    const float magnification = magnificationEdit->text().toFloat();
    QByteArray bytes;

    // Announce only a photo that exists: an entry for a file that was never written
    // would show the user a picture they do not have.
    if (!encodePhoto(image, double(magnification), &bytes) || !writeWholeFile(path, bytes)) {
        qWarning().noquote() << "ERROR: Photo could not be saved:" << path;
        env.dialogs->warning(this, tr("Photo"),
                             tr("The photo could not be saved to\n%1\nPlease check that the folder exists "
                                "and that you may write to it.")
                                 .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    WaitCursor wait;
    ui->PhotolistView->new_file(path);
}

void MainWindow::doCaptureVideo(bool on)
{
    if (!liveViewHasPicture())
        return;
    if (!on) {
        if (recordBlinkTimer->isActive())
            emit stopCapture();
        else if (recordingRequested)
            stopRequested = true; // the start is still on its way: stop as soon as it is confirmed
        return;
    }
    const QString folder = GlobalSettings::instance()->videoDir + QStringLiteral("/");
    QDir().mkpath(folder);
    const QString base = folder + captureStamp();
    ui->frameLabel->pixmap(Qt::ReturnByValue).save(base + QStringLiteral(".jpg"));
    recordingRequested = true;
    stopRequested = false;
    emit startCapture(base + QStringLiteral(".mp4"));
}

void MainWindow::VideoCaptureStatus(QString aviFilename, int Status)
{
    recordingRequested = false;
    if (Status > 0) {
        recordBlinkTimer->start(500);
        connect(recordBlinkTimer, &QTimer::timeout, this, &MainWindow::doIconTimer, Qt::UniqueConnection);
        if (stopRequested) {
            stopRequested = false;
            emit stopCapture();
        }
        return;
    }
    stopRequested = false;
    disconnect(recordBlinkTimer, &QTimer::timeout, this, &MainWindow::doIconTimer);
    recordBlinkTimer->stop();
    ui->actionVideo->setIcon(QIcon(QStringLiteral(":/new/res/32/video-camera.png")));
    // A recording can also end without the user (the camera was lost): show the action idle.
    if (ui->actionVideo->isChecked()) {
        const QSignalBlocker block(ui->actionVideo);
        ui->actionVideo->setChecked(false);
    }
    if (Status < 0) {
        // The recorder could not open its file: say so and leave the action unchecked.
        emit recordingEnded();
        env.dialogs->warning(this, tr("Video"),
                             tr("The video could not be recorded to\n%1\nPlease check that the folder exists "
                                "and that you may write to it.")
                                 .arg(QDir::toNativeSeparators(aviFilename)));
        return;
    }
    if (!aviFilename.isEmpty()) {
        WaitCursor wait;
        ui->VideolistView->new_file(aviFilename);
    }
    emit recordingEnded();
}

void MainWindow::doIconTimer()
{
    static bool toggle = false;
    ui->actionVideo->setIcon(QIcon(toggle ? QStringLiteral(":/new/res/32/video-camera.png")
                                          : QStringLiteral(":/new/res/32/video-camera1.png")));
    toggle = !toggle;
}

void MainWindow::doSelPhotoDir()
{
    GlobalSettings* settings = GlobalSettings::instance();
    qDebug().noquote() << "Photo dir = " + settings->photoDir;
    settings->setPhotoDir(env.dialogs->existingDirectory(this, QStringLiteral("Photo"), settings->photoDir));
}

void MainWindow::doSelVideoDir()
{
    GlobalSettings* settings = GlobalSettings::instance();
    qDebug().noquote() << "Video dir = " + settings->videoDir;
    settings->setVideoDir(env.dialogs->existingDirectory(this, QStringLiteral("Video"), settings->videoDir));
}

void MainWindow::doImport()
{
    const QStringList files =
        env.dialogs->openFileNames(this, tr("Select Image Files"), tr("Jpeg Files (*.jpg);;PNG file(*.png)"));
    if (files.isEmpty())
        return;
    WaitCursor wait;
    for (const QString& file : files) {
        const QString destination =
            GlobalSettings::instance()->photoDir + QStringLiteral("/") + QFileInfo(file).fileName();
        QFile::copy(file, destination);
        if (QFileInfo::exists(destination))
            ui->PhotolistView->new_file(destination);
    }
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
    connect(dialog, &MyTimer::doRecord, this, &MainWindow::doCaptureVideo, Qt::DirectConnection);
    dialog->setModal(true);
    dialog->show();
}

// Photo, video, folder, import and About commands of the main window.
#include "mainwindow/MainWindow.h"

#include "timer/MyTimer.h"

#include "mainwindow/FrameLabel.h"
#include "app/GlobalSettings.h"
#include "mainwindow/MagLineEdit.h"
#include "library/MediaFiles.h"
#include "library/PhotoView.h"
#include "library/WaitCursor.h"
#include "mainwindow/UserDialogs.h"
#include "ui_MainWindow.h"

#include "measurement/PictureDensity.h"
#include "measurement/ScaleBar.h"
#include "pipeline/Controller.h"
#include "pipeline/ProcessingThread.h"
#include "preview/PictureFile.h"
#include "app/Background.h"
#include "app/SaveFileCommit.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
constexpr int kSnapshotQuality = -1; // the JPEG writer's own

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

// Makes a media folder that is not there (never used yet, deleted, or a drive not mounted);
// true when it had to.
bool remakeFolder(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return false;
    return QDir().mkpath(folder);
}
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
    const double magnification = double(GlobalSettings::instance()->systemMagnification);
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
                ui->statusBar->showMessage(folderMade
                                               ? tr("Photo saved: %1. The photo folder %2 did not exist and was made.")
                                                     .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(folder))
                                               : tr("Photo saved: %1").arg(QFileInfo(path).fileName()),
                                           kPhotoMessage_ms);
            }
            if (photosWriting == 0)
                emit photosSettled();
            checkSettled();
        });
}

namespace {
// Holds the moment a recording command was given while the window carries it out: the
// recording runs from the press, not from whenever the request reaches the recorder (the
// snapshot is saved first, and the recorder may be busy with a frame). A command that leads
// nowhere leaves no time behind for a later one.
class CommandTime
{
public:
    explicit CommandTime(qint64& slot) : slot(slot) { slot = ProcessingThread::ticks(ProcessingThread::Clock::now()); }
    ~CommandTime() { slot = 0; }
    CommandTime(const CommandTime&) = delete;
    CommandTime& operator=(const CommandTime&) = delete;

private:
    qint64& slot;
};
} // namespace

void MainWindow::doCaptureVideo(bool on)
{
    const CommandTime asked(recordingAskedAt);
    if (on)
        requestRecording();
    else
        followRecording(recording.stop());
}

void MainWindow::doTimedVideo(bool on)
{
    const CommandTime asked(recordingAskedAt);
    if (!on) {
        followRecording(recording.timerStop());
        return;
    }
    if (!recording.timerStart()) {
        env.dialogs->warning(this, tr("Video"),
                             tr("A video is already being recorded, so the timed clip was not started."));
        return;
    }
    requestRecording();
}

bool MainWindow::recordingIdle() const
{
    return recording.state() == RecordingSession::State::Idle;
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
    followRecording(recording.start());
}

QString MainWindow::newRecordingFile()
{
    if (!liveViewHasPicture())
        return QString();
    const QString folder = GlobalSettings::instance()->videoDir + QStringLiteral("/");
    if (remakeFolder(folder))
        ui->statusBar->showMessage(
            tr("The video folder %1 did not exist and was made.").arg(QDir::toNativeSeparators(folder)),
            kPhotoMessage_ms);
    const QString base = folder + captureStamp();
    // The snapshot is the video's thumbnail; the video is recorded without it if need be.
    const QString snapshot = base + QStringLiteral(".jpg");
    QString error;
    if (!PictureFile::save(ui->frameLabel->frame(), snapshot, kSnapshotQuality, &error))
        ui->statusBar->showMessage(
            tr("The video's snapshot %1 could not be saved: %2").arg(QDir::toNativeSeparators(snapshot), error),
            kPhotoMessage_ms);
    return base + QStringLiteral(".mp4");
}

void MainWindow::followRecording(const RecordingSession::Step& step)
{
    if (step.uncheckVideo)
        setVideoChecked(false);
    const qint64 at = recordingAskedAt;
    if (!step.stop.isEmpty())
        emit stopCapture(at);
    if (!step.start.isEmpty())
        emit startCapture(step.start, at);
    if (!step.announce.isEmpty()) {
        WaitCursor wait;
        ui->VideolistView->new_file(step.announce);
    }
    showRecordingState();
    if (recordingIdle())
        emit recordingsSettled();
}

void MainWindow::videoCaptureError(const QString& fileName, const QString& reason)
{
    recordingErrors.insert(fileName, reason);
}

void MainWindow::VideoCaptureStatus(QString aviFilename, int Status)
{
    const QString reason = recordingErrors.take(aviFilename);
    const QString path = QDir::toNativeSeparators(aviFilename);
    if (Status == ProcessingThread::CaptureStarted) {
        followRecording(recording.started(aviFilename));
    } else if (Status == ProcessingThread::CaptureClosed) {
        followRecording(recording.closed(aviFilename));
    } else if (Status == ProcessingThread::CaptureIncomplete) {
        // What was recorded up to the failure is kept and listed; the recording is over.
        followRecording(recording.closed(aviFilename));
        env.dialogs->warning(
            this, tr("Video"),
            tr("The recording %1 stopped early:\n%2\nThe video keeps what was recorded until then.").arg(path, reason));
    } else {
        followRecording(recording.failed(aviFilename));
        // Nothing of the file is left: say why; the action is left unchecked.
        env.dialogs->warning(this, tr("Video"),
                             reason.isEmpty()
                                 ? tr("The video could not be recorded to\n%1\nPlease check that the folder exists "
                                      "and that you may write to it.")
                                       .arg(path)
                                 : tr("The video could not be recorded to\n%1\n%2").arg(path, reason));
    }
}

void MainWindow::showRecordingState()
{
    const bool blinking = recording.state() == RecordingSession::State::Recording;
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
    const QString file = QFileInfo(recording.currentFile()).fileName();
    // The rate frames really go into the file at: it drops when the camera or the machine slows.
    const double fps = controller ? controller->processingThread->recordingRate() : 0.0;
    recordingLabel->setText(fps > 0
                                ? tr("Recording %1 · %2 fps - %3").arg(elapsed, locale().toString(fps, 'f', 1), file)
                                : tr("Recording %1 - %2").arg(elapsed, file));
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
        if (remakeFolder(folder))
            ui->statusBar->showMessage(
                tr("The photo folder %1 did not exist and was made.").arg(QDir::toNativeSeparators(folder)),
                kPhotoMessage_ms);
        for (const QString& file : files) {
            // An entry that is no picture would sit in the list as a blank.
            if (QImage(file).isNull()) {
                unreadable << QDir::toNativeSeparators(file);
                continue;
            }
            const QString destination = MediaFiles::freeFileName(folder, QFileInfo(file).fileName());
            // An imported picture keeps its own name, which nothing could recognise as ours
            // after a crash: it is in the catalog before it is on disk.
            ui->PhotolistView->expectFile(destination);
            QFile source(file);
            if (!source.copy(destination)) {
                ui->PhotolistView->forgetFile(destination);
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
    const QString version = settings->version.isEmpty() ? QStringLiteral(KESTROVA_VERSION) : settings->version;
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

#pragma once

#include "mainwindow/RecordingSession.h"
#include "platform/CaptureModes.h"
#include "pipeline/FrameRecords.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QMainWindow>
#include <QString>

#include <memory>

class CameraControlsDialog;
class CameraFactory;
class Controller;
class DeviceLayer;
class FittedLabel;
class MagLineEdit;
class QMenu;
struct NamedCalibration;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QTimer;
class QTranslator;
class TimerClock;
class UserDialogs;

namespace Ui {
class MainWindow;
}

// What the window needs from the world outside the process: the modal dialogs, the camera
// and the device tree. The product uses the real ones; tests hand in their own.
struct MainWindowEnvironment
{
    std::shared_ptr<UserDialogs> dialogs;
    std::shared_ptr<TimerClock> timerClock; // null: the system clock
    std::shared_ptr<CameraFactory> cameraFactory; // null: V4L2 cameras through OpenCV
    const DeviceLayer* devices = nullptr; // null: the machine's /sys and /dev; must outlive the window
    // A video or picture file used as the camera instead of polling for a microscope; empty:
    // poll. With a source, cameraFactory (when set) makes its cameras.
    QString source;
    // How often to look for a camera while none is connected; 0: every 1.5 s.
    int pollInterval_ms = 0;
};

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    MainWindow(QWidget* parent, MainWindowEnvironment environment);
    ~MainWindow() override;

    void initGui();
    void connectMySlots();
    void connectToCamera(int width, int height);
    // Opens the source file of the environment as the camera.
    void connectToSource();
    void disconnectCamera();
    void updateSizeInfo();
    void setLanguage(bool loaded, QTranslator* translator);
    // The end of a close without its questions, for a program told to stop by the system:
    // settings written, recordings stopped; exitSettled() follows (at once, if nothing is
    // on its way) when photos being written are listed and recordings completed and listed.
    // Open previews are left as they are.
    void settleForExit();

signals:
    void newProcessingFlags(ProcessingFlags p_flags);
    void newTaskData(TaskData taskData);
    // `at`: when the user (or the timer) asked, in ProcessingThread::ticks.
    void startCapture(QString filename, qint64 at);
    void stopCapture(qint64 at);
    // No recording runs and every completed file has reached the video list.
    void recordingsSettled();
    // Every photo asked for is written and listed (or reported).
    void photosSettled();
    // After settleForExit(): every photo asked for is written and listed (or reported), and
    // every recording completed and listed (or given up after a time-out).
    void exitSettled();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void doTimer();
    void updateFrame(QImage frame, QImage shown = QImage());
    // Shows the newest frame the processing thread has waiting.
    void takeLatestFrame();
    void about();
    void doCapturePhoto();
    void doCaptureVideo(bool on);
    void doTimedVideo(bool on);
    void doShowDateTime(bool on);
    void doFullScreen(bool on);
    void doEscapeEvent();
    void doPreviewSize(QAction* action);
    void doLang(QAction* action);
    void videoSizeChanged(int width, int height);
    void VideoCaptureStatus(QString aviFilename, int Status);
    // Why a recording failed; its status follows.
    void videoCaptureError(const QString& fileName, const QString& reason);
    void doFrameDbClik();
    void doIconTimer();
    void doCameraTimer();
    void doSelVideoDir();
    void doSelPhotoDir();
    void doMouseInItem(const QString& path);
    void doMouseOutItem();
    void SysMagnificationChanged(float magnification);
    void doChangeSysMagnification(QString text);
    void doMagnificationClicked(bool hasFocus);
    // Shows the magnification in force (the stored one) in the field.
    void showMagnification();
    void ShowCrossing();
    void doImport();
    void doCameraControls();
    // The processing thread found the camera gone.
    void doCameraLost();

private:
    // Why the field's text cannot become the magnification; empty when it can.
    QString magnificationRefusal(const QString& text) const;
    // A value typed into the field but not yet applied (the program is told to end while the
    // field has the focus) is kept, quietly.
    void keepTypedMagnification();
    bool liveViewHasPicture() const;
    bool closeOtherWindows();
    void requestRecording();
    // Saves the snapshot of a new recording and names its file; empty without a picture.
    QString newRecordingFile();
    // Carries out what the recording session answered to an event.
    void followRecording(const RecordingSession::Step& step);
    bool recordingIdle() const;
    void setVideoChecked(bool checked);
    // Blink, Video and Timer follow the recording state.
    void showRecordingState();
    // Centres a notice over the live view and disables the capture commands.
    void showLiveViewNotice(const QString& text);
    void setResolutionMenuEnabled(bool enabled);
    // Each connection shows only the sizes its camera offers.
    void hideResolutionEntries();
    // Builds the pipeline on the camera `cameras` opens and wires it to the window; false
    // (and no pipeline) when the camera cannot be opened.
    // A pixel format or frame rate of 0 keeps the camera's own.
    bool startPipeline(const CameraFactory& cameras, int index, int width, int height, int fourcc = 0, double rate = 0);
    const DeviceLayer& devices() const;
    int pollInterval() const;
    // The camera menu lists the capture devices present now; the pick is remembered.
    void rebuildCameraMenu();
    void chooseCamera(const QString& identity);
    // Sets the values the user gave this camera before, once it is open.
    void applyStoredControls();
    // Points an open controls dialog at the connected camera, or at none.
    void bindCameraControls();
    // The sizes and frame rates a camera outside the microscope table reports.
    void clearCaptureModes();
    void showCaptureModes();
    void showFrameRates();
    void chooseCaptureMode(int index, double rate);
    void retranslateCameraTexts();
    // Tool tips that name the key of a command and the folder of a folder command.
    void updateToolTips();
    // Options → "Scale Bar" and the list of named calibrations at the magnification field.
    void createMeasuringOptions();
    // Sets the capture magnification from a named calibration, scaled to the live view's
    // width when the camera delivers another size than the calibration was made at.
    void doNamedCalibration(const NamedCalibration& calibration);
    void showRecordingTime();
    // Ends a settleForExit() once nothing is left on its way, and then the close that asked.
    void checkSettled();
    void giveUpOnRecording();
    // "Making thumbnails: n of m" in the status bar while the library lists make them.
    void showThumbnailProgress();
    // Settings that cannot be read or written, told once per run.
    void reportSettingsProblems();

    std::unique_ptr<Ui::MainWindow> ui;
    MainWindowEnvironment env;
    QLabel* statusLabel = nullptr;
    QString thumbnailProgressText; // the status bar message showThumbnailProgress() last set
    QLabel* recordingLabel = nullptr; // elapsed time and file while recording
    QLabel* sourceLabel = nullptr; // names the source file; hidden with a microscope
    QElapsedTimer recordingClock;
    QHash<QString, QString> recordingErrors; // by file, until its status arrives
    qint64 recordingAskedAt = 0; // when the command being carried out was given; 0: now
    QTimer* recordBlinkTimer = nullptr;
    // How often the window looks for a microscope while none is connected.
    static constexpr int kCameraPollInterval_ms = 1500;
    QTimer* cameraTimer = nullptr;
    QLabel* noDeviceLabel = nullptr; // no parent while hidden: deleted by the destructor
    QLabel* magnificationLabel = nullptr;
    FittedLabel* hoverPreviewLabel = nullptr; // no parent while hidden: deleted by the destructor
    QString hoverPreviewPath;
    Controller* controller = nullptr; // owned; dismantled by disconnectCamera()
    QAction* importAction = nullptr;
    int deviceIndex = -1;
    int imageBufferSize = 0;
    QActionGroup* resolutionGroup = nullptr;
    QActionGroup* languageGroup = nullptr;
    QActionGroup* dateTimeGroup = nullptr;
    ProcessingFlags processingFlags{};
    bool showCrossing = true;
    bool hovering = false;
    MagLineEdit* magnificationEdit = nullptr;
    QMenu* calibrationsMenu = nullptr; // offered by the magnification field
    QAction* scaleBarLiveAction = nullptr;
    QAction* scaleBarPhotoAction = nullptr;
    int frameWidth = 640;
    int frameHeight = 480;
    QTranslator* translator = nullptr;
    // Which files are being recorded and closed; the window carries out what it answers.
    RecordingSession recording{[this] { return newRecordingFile(); }};

    int photosWriting = 0; // photos being encoded and written
    bool settling = false; // settleForExit() waits for photos and recordings
    bool applyingMagnification = false; // a refusal of the field's text is being shown
    bool recordingGivenUp = false; // the recorder did not finish in time
    bool closeWhenSettled = false; // a close waits for the settling
    bool settledForClose = false; // the close made again once settled: no second settling
    QTimer* exitDeadline = nullptr; // child; ends the wait for the recorder
    int hoverRequest = 0; // the newest hover decode; older results are dropped
    QString cameraIdentity; // of the connected camera; empty with none or a file
    QString cameraDevicePath;
    QString cameraName; // card name and USB ids, for the controls dialog
    QString sessionCamera; // picked from the camera menu in this session
    QString lostIdentity; // the camera that was lost, and how it ran
    QSize lostSize;
    int lostMode = -1;
    double lostRate = 0;
    QVector<CaptureMode> captureModeList; // offered by a camera outside the table
    int currentMode = -1;
    double currentRate = 0;
    QList<QAction*> modeActions;
    QMenu* frameRateMenu = nullptr;
    CameraControlsDialog* controlsDialog = nullptr;
};

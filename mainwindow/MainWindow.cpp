/*
 * Builds the main window, wires its actions and takes it through closing. The constructor fills
 * the form, loads the library lists, recovers files they lack and then starts either camera
 * polling or the given source. Closing runs in stages: closeEvent() closes the other windows,
 * settleForExit() saves the settings and winds up a recording, and checkSettled() stores the lists
 * once photos and recordings are done and closes the window again if the first attempt had to be
 * refused. The flags settling, closeWhenSettled and settledForClose carry this state between the
 * event and later signals.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/FrameLabel.h"
#include "app/GlobalSettings.h"
#include "mainwindow/MagLineEdit.h"
#include "library/PhotoView.h"
#include "library/PhotoViewDialogs.h"
#include "preview/PreviewOpener.h"
#include "mainwindow/UserDialogs.h"
#include "ui_MainWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QSizePolicy>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <utility>

namespace {
// The library lists warn through the window's dialogs, like every other message of the window.
class LibraryDialogs : public PhotoViewDialogs
{
public:
    explicit LibraryDialogs(std::shared_ptr<UserDialogs> dialogs) : dialogs(std::move(dialogs)) {}
    void warning(QWidget* parent, const QString& title, const QString& text) override
    {
        dialogs->warning(parent, title, text);
    }

private:
    // Shared ownership, because each library list gets its own adapter around the window's one
    // dialogs object.
    std::shared_ptr<UserDialogs> dialogs;
};

// Long enough to read a list of names.
constexpr int kLibraryMessage_ms = 15000;

// How long the exit waits for the recorder to finish its files.
constexpr int kRecordingCloseTimeoutMs = 30000;
} // namespace

MainWindow::MainWindow(QWidget* parent) : MainWindow(parent, MainWindowEnvironment{}) {}

// The order matters: env.dialogs must exist before initGui(), whose calibration set-up may warn,
// and the form before anything that touches ui. connectMySlots() comes after initGui() so that
// taking over stored states does not run the slots.
MainWindow::MainWindow(QWidget* parent, MainWindowEnvironment environment)
    : QMainWindow(parent), ui(new Ui::MainWindow), env(std::move(environment))
{
    if (!env.dialogs)
        env.dialogs = std::make_shared<UserDialogs>();
    showCrossing = GlobalSettings::instance()->showCrossing;

    // Library entries open their photos in preview windows.
    installPreviewOpener();
    ui->setupUi(this);
    initGui();

    // Given before loadData() so that a warning raised while loading already goes through the
    // window's dialogs.
    ui->PhotolistView->setDialogs(std::make_unique<LibraryDialogs>(env.dialogs));
    ui->VideolistView->setDialogs(std::make_unique<LibraryDialogs>(env.dialogs));
    ui->PhotolistView->loadData();
    ui->VideolistView->loadData();

    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->actionPhoto, &QAction::triggered, this, &MainWindow::doCapturePhoto);
    connect(ui->actionVideo, &QAction::toggled, this, &MainWindow::doCaptureVideo);
    // actionON and actionOff share an exclusive group, so choosing Off unchecks ON and arrives
    // here as toggled(false).
    connect(ui->actionON, &QAction::toggled, this, &MainWindow::doShowDateTime);
    connect(ui->actionFullscreen_mode, &QAction::toggled, this, &MainWindow::doFullScreen);
    connectMySlots();

    statusLabel = new QLabel(this);
    statusLabel->setMinimumSize(statusLabel->sizeHint());
    statusLabel->setAlignment(Qt::AlignHCenter);
    ui->statusBar->addWidget(statusLabel);
    ui->statusBar->setStyleSheet(QStringLiteral("QStatusBar::item{border:0px}"));
    ui->statusBar->setSizeGripEnabled(false);
    recordingLabel = new QLabel(this);
    recordingLabel->setObjectName(QStringLiteral("recordingLabel"));
    recordingLabel->hide();
    ui->statusBar->addPermanentWidget(recordingLabel);
    sourceLabel = new QLabel(this);
    sourceLabel->setObjectName(QStringLiteral("sourceLabel"));
    sourceLabel->hide();
    ui->statusBar->addPermanentWidget(sourceLabel);
    updateToolTips();
    // Photos and videos the catalogs lack (the program was killed before it could list
    // them) are listed again; entries whose files are away stay, shown offline. Told once
    // the window is up: a message shown before would leave the size label visible underneath.
    const int recovered = ui->PhotolistView->recoverUnlisted(GlobalSettings::instance()->photoDir)
                          + ui->VideolistView->recoverUnlisted(GlobalSettings::instance()->videoDir);
    const QStringList missing = ui->PhotolistView->missingFiles() + ui->VideolistView->missingFiles();
    QStringList notes;
    if (recovered > 0)
        notes << tr("%n photo(s) or video(s) missing from the library were found in the media folders and listed "
                    "again.",
                    "", recovered);
    if (!missing.isEmpty()) {
        // Names at most five files: with seven missing, five are listed, followed by "...", while
        // the count still says 7.
        QStringList named = missing.mid(0, 5);
        if (missing.size() > named.size())
            named << QStringLiteral("...");
        notes << tr("%n library entries are offline because their files cannot be found: %1", "", missing.size())
                     .arg(QDir::toNativeSeparators(named.join(QStringLiteral(", "))));
    }
    if (!notes.isEmpty()) {
        const QString message = notes.join(QLatin1Char(' '));
        QTimer::singleShot(0, this, [this, message] { ui->statusBar->showMessage(message, kLibraryMessage_ms); });
    }

    // A given source is connected directly below; the polling timer is started here only without
    // one.
    connect(cameraTimer, &QTimer::timeout, this, &MainWindow::doCameraTimer);
    if (env.source.isEmpty())
        cameraTimer->start(pollInterval());
    else
        connectToSource();

    adjustSize();
    // Told once the window is up, so the message has a window to stand over.
    QTimer::singleShot(0, this, &MainWindow::reportSettingsProblems);
}

// Adds up both lists. thumbnailProgressText remembers the text last shown, so that when no
// thumbnails are due the status bar is cleared only if it still shows that text.
void MainWindow::showThumbnailProgress()
{
    const int made = ui->PhotolistView->thumbnailsMade() + ui->VideolistView->thumbnailsMade();
    const int due = ui->PhotolistView->thumbnailsDue() + ui->VideolistView->thumbnailsDue();
    if (due == 0) {
        // Another message that took its place stays.
        if (!thumbnailProgressText.isEmpty() && ui->statusBar->currentMessage() == thumbnailProgressText)
            ui->statusBar->clearMessage();
        thumbnailProgressText.clear();
        return;
    }
    thumbnailProgressText = tr("Making thumbnails: %1 of %2").arg(made).arg(due);
    ui->statusBar->showMessage(thumbnailProgressText);
}

// Runs once the window is up and again at the end of closing, after the settings were saved, so
// that a failed write can still be told.
void MainWindow::reportSettingsProblems()
{
    GlobalSettings* settings = GlobalSettings::instance();
    const QString path = QDir::toNativeSeparators(settings->storePath());
    switch (settings->takeProblem()) {
    case GlobalSettings::Problem::None:
        break;
    case GlobalSettings::Problem::Unreadable:
        env.dialogs->warning(this, tr("Settings"),
                             tr("The settings file %1 could not be read in full: default settings are used in "
                                "place of what is unreadable or out of range. The file is left as it is until "
                                "you change a setting.")
                                 .arg(path));
        break;
    case GlobalSettings::Problem::NotAFile:
        // An empty set-aside path means the object is still in the way, so the text says that
        // saving will fail; otherwise it names the new place.
        env.dialogs->warning(
            this, tr("Settings"),
            settings->setAsideStorePath().isEmpty()
                ? tr("The settings file %1 is not a regular file and was not read. Default settings are used, "
                     "and they cannot be saved until it is removed.")
                      .arg(path)
                : tr("The settings file %1 is not a regular file and was not read; it was moved aside to %2. "
                     "Default settings are used.")
                      .arg(path, QDir::toNativeSeparators(settings->setAsideStorePath())));
        break;
    case GlobalSettings::Problem::Unwritable:
        env.dialogs->warning(this, tr("Settings"),
                             tr("The settings cannot be saved to %1 (a folder in its place, a full disk or no "
                                "permission).")
                                 .arg(path));
        break;
    }
}

MainWindow::~MainWindow()
{
    // Widgets going away move the focus, and a focus leaving the magnification field applies
    // it: nothing may reach this half-destroyed window from here on.
    if (magnificationEdit)
        magnificationEdit->disconnect(this);
    GlobalSettings::instance()->disconnect(this);
    // Deleting a child takes it off its parent's list, so the QObject clean-up does not delete it
    // a second time.
    delete recordBlinkTimer;
    recordBlinkTimer = nullptr;
    delete cameraTimer;
    cameraTimer = nullptr;
    delete noDeviceLabel;
    noDeviceLabel = nullptr;
    disconnectCamera();
    delete dateTimeGroup;
    delete resolutionGroup;
    delete languageGroup;
    ui.reset();
    // It has no parent until the first hover, so without this line it would leak if no photo was
    // ever hovered.
    delete hoverPreviewLabel;
}

// Expects setupUi() to have run and showCrossing to be read from the settings. Creates the timers,
// action groups, tool bar widgets and labels that the other methods use.
void MainWindow::initGui()
{
    const GlobalSettings* settings = GlobalSettings::instance();
    setWindowTitle(settings->appName.isEmpty() ? QStringLiteral("Kestrova Plus") : settings->appName);

    recordBlinkTimer = new QTimer(this);
    recordBlinkTimer->setObjectName(QStringLiteral("recordBlinkTimer"));
    cameraTimer = new QTimer(this);
    // Closing a large recording can take seconds; the exit never hangs on a recorder that stalled.
    exitDeadline = new QTimer(this);
    exitDeadline->setSingleShot(true);
    connect(exitDeadline, &QTimer::timeout, this, &MainWindow::giveUpOnRecording);
    connect(this, &MainWindow::recordingsSettled, this, &MainWindow::checkSettled);
    frameWidth = 640;
    frameHeight = 480;

    noDeviceLabel = new QLabel;
    noDeviceLabel->setAutoFillBackground(true);
    noDeviceLabel->setStyleSheet(QStringLiteral("border-width:4px"));
    noDeviceLabel->setAlignment(Qt::AlignCenter);
    QFont noticeFont = noDeviceLabel->font();
    noticeFont.setWeight(QFont::Bold);
    noticeFont.setPointSize(14);
    noDeviceLabel->setFont(noticeFont);
    noDeviceLabel->setWordWrap(true);
    QPalette noticePalette = noDeviceLabel->palette();
    noticePalette.setColor(QPalette::All, QPalette::Window, Qt::white);
    noticePalette.setColor(QPalette::All, QPalette::WindowText, Qt::black);
    noDeviceLabel->setPalette(noticePalette);
    noDeviceLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    noDeviceLabel->hide();

    // Action groups are exclusive by default: checking one entry unchecks the others of its group.
    resolutionGroup = new QActionGroup(this);
    languageGroup = new QActionGroup(this);
    dateTimeGroup = new QActionGroup(this);
    dateTimeGroup->addAction(ui->actionON);
    dateTimeGroup->addAction(ui->actionOff);
    ui->mainToolBar->addSeparator();
    auto* crossingGroup = new QActionGroup(this);
    crossingGroup->addAction(ui->actionDisplay_crossing);
    crossingGroup->addAction(ui->actionOff_2);

    ui->mainToolBar->setIconSize(QSize(32, 32));

    magnificationLabel = new QLabel(tr("Magnification: "));
    magnificationEdit = new MagLineEdit(this);
    magnificationLabel->setBuddy(magnificationEdit);
    magnificationEdit->setObjectName(QStringLiteral("magnificationEdit"));
    // Both ways end in doChangeSysMagnification(): Enter directly, the loss of focus through
    // doMagnificationClicked().
    connect(magnificationEdit, &MagLineEdit::focussed, this, &MainWindow::doMagnificationClicked);
    connect(magnificationEdit, &QLineEdit::returnPressed, this,
            [this] { doChangeSysMagnification(magnificationEdit->text()); });
    magnificationEdit->setFixedWidth(88);
    // The stored magnification is the one in force from the start: the field, the scale bar and
    // the photos all use it.
    showMagnification();

    // Takes up the free width, which pushes the magnification label and field to the far end of
    // the tool bar.
    auto* spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // A relative icon name is resolved against the working directory, as it always was.
    QIcon icon(settings->iconFile);
    // An icon made from a missing file is not null but offers no sizes, so both are tested before
    // the built-in one is used.
    if (icon.isNull() || icon.availableSizes().isEmpty())
        icon = QIcon(QStringLiteral(":/new/res/microscope.png"));
    setWindowIcon(icon);

    importAction = new QAction(QIcon(QStringLiteral(":/new/res/32/import.png")), tr("Import"), this);
    ui->menuFile->insertSeparator(ui->actionExit);
    ui->menuFile->insertAction(ui->actionExit, importAction);
    ui->menuFile->insertSeparator(ui->actionExit);
    ui->mainToolBar->addAction(importAction);
    ui->mainToolBar->addSeparator();
    connect(importAction, &QAction::triggered, this, &MainWindow::doImport);

    // Window-wide keys; the live view carries the capture keys into its full-screen window.
    ui->actionPhoto->setShortcut(QKeySequence(Qt::Key_Space));
    ui->actionVideo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    ui->actionFullscreen_mode->setShortcut(QKeySequence(Qt::Key_F11));
    importAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    ui->actionExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ui->frameLabel->addActions({ui->actionPhoto, ui->actionVideo, ui->actionFullscreen_mode});
    ui->menuFile->setToolTipsVisible(true);

    ui->mainToolBar->addWidget(spacer);
    ui->mainToolBar->addWidget(magnificationLabel);
    ui->mainToolBar->addWidget(magnificationEdit);

    // setChecked() does not emit triggered(), the signal ShowCrossing() is connected to, so the
    // stored setting is not written back.
    if (showCrossing)
        ui->actionDisplay_crossing->setChecked(true);
    else
        ui->actionOff_2->setChecked(true);
    ui->frameLabel->showCrossing = showCrossing;
    createMeasuringOptions();

    // The entries start hidden. frameRateMenu is added after this loop, which keeps its action out
    // of the exclusive resolution group.
    for (QAction* entry : ui->menuPreview_Size->actions()) {
        entry->setCheckable(true);
        resolutionGroup->addAction(entry);
        entry->setVisible(false);
    }
    setResolutionMenuEnabled(false);
    frameRateMenu = new QMenu(ui->menuPreview_Size);
    frameRateMenu->setObjectName(QStringLiteral("menuFrame_Rate"));
    ui->menuPreview_Size->addMenu(frameRateMenu);
    frameRateMenu->menuAction()->setVisible(false);
    retranslateCameraTexts();
    // A file is the camera: nothing to choose or adjust.
    ui->menuCamera->menuAction()->setEnabled(env.source.isEmpty());
    rebuildCameraMenu(); // an empty menu would not open; it is listed afresh each time it does
    // One group makes the check marks set by setLanguage() exclude each other.
    for (QAction* entry : ui->menuLanguage->actions())
        languageGroup->addAction(entry);

    // Shown over the live view with the same proportions and bars.
    hoverPreviewLabel = new FittedLabel;
    hoverPreviewLabel->hide();
    hoverPreviewLabel->setAutoFillBackground(true);
    hoverPreviewLabel->setPalette(ui->frameLabel->palette());
}

// Both crossing entries lead to ShowCrossing(), which reads the resulting check mark instead of
// asking which entry was chosen. The hover signals are taken from the photo list alone, so videos
// get no preview.
void MainWindow::connectMySlots()
{
    connect(ui->actionAbout_us, &QAction::triggered, this, &MainWindow::about);
    connect(ui->menuPreview_Size, &QMenu::triggered, this, &MainWindow::doPreviewSize);
    connect(ui->menuLanguage, &QMenu::triggered, this, &MainWindow::doLang);
    connect(ui->frameLabel, &FrameLabel::onMouseDoubleClickE, this, &MainWindow::doFrameDbClik);
    connect(ui->frameLabel, &FrameLabel::onExitFullScreen, this, &MainWindow::doEscapeEvent);
    connect(ui->actionTimer, &QAction::triggered, this, &MainWindow::doTimer);
    connect(ui->menuCamera, &QMenu::aboutToShow, this, &MainWindow::rebuildCameraMenu);
    connect(ui->actionCamera_Controls, &QAction::triggered, this, &MainWindow::doCameraControls);
    connect(ui->actionPhotos_Directory, &QAction::triggered, this, &MainWindow::doSelPhotoDir);
    connect(ui->actionVideos_Directory, &QAction::triggered, this, &MainWindow::doSelVideoDir);
    connect(ui->PhotolistView, &PhotoView::mouseInItem, this, &MainWindow::doMouseInItem);
    connect(ui->PhotolistView, &PhotoView::mouseOutItem, this, &MainWindow::doMouseOutItem);
    connect(ui->PhotolistView, &PhotoView::thumbnailProgress, this, &MainWindow::showThumbnailProgress);
    connect(ui->VideolistView, &PhotoView::thumbnailProgress, this, &MainWindow::showThumbnailProgress);
    connect(GlobalSettings::instance(), &GlobalSettings::MagnificationChanged, this,
            &MainWindow::SysMagnificationChanged);
    connect(ui->actionDisplay_crossing, &QAction::triggered, this, &MainWindow::ShowCrossing);
    connect(ui->actionOff_2, &QAction::triggered, this, &MainWindow::ShowCrossing);
}

// A close that must wait is refused and repeated. First pass: settleForExit() leaves settling set,
// so the event is ignored; when the last file has arrived, checkSettled() sets settledForClose and
// calls close(). Second pass: the flag is true, settling is skipped and the event is accepted.
void MainWindow::closeEvent(QCloseEvent* event)
{
    // Taken and cleared at once: if another window refuses to close now, the next attempt settles
    // afresh.
    const bool settled = std::exchange(settledForClose, false);
    // A preview that keeps unsaved work open keeps the program, and this window, running.
    if (!closeOtherWindows()) {
        event->ignore();
        return;
    }
    if (!settled) {
        settleForExit();
        // False here means that nothing was pending and checkSettled() has already finished within
        // the call.
        if (settling) {
            // Photos or recordings are still on their way to the library: the window closes
            // once the last has arrived.
            closeWhenSettled = true;
            event->ignore();
            return;
        }
    }
    reportSettingsProblems();
    event->accept();
}

// Starts the winding up; the end is reported by exitSettled(), possibly before this returns. A
// second call while one is running does nothing, so closing again does not restart the deadline.
void MainWindow::settleForExit()
{
    if (settling)
        return;
    settling = true;
    recordingGivenUp = false;
    // Before saving, so a value still being typed is written with the rest.
    keepTypedMagnification();
    GlobalSettings::instance()->saveSettings();
    if (!recordingIdle()) {
        // The recorder finishes every file and the library takes it before anything closes.
        exitDeadline->start(kRecordingCloseTimeoutMs);
        followRecording(recording.windowClosing());
    }
    checkSettled();
}

// Returns until no photo is being written and the recorder is idle or given up on. The deadline
// excuses the recorder only: photos are waited for without a limit.
void MainWindow::checkSettled()
{
    if (!settling || photosWriting > 0 || !(recordingIdle() || recordingGivenUp))
        return;
    // Cleared before the signal and close() below, so a repeated call from either does not save
    // and announce twice.
    settling = false;
    exitDeadline->stop();
    // Written here, where a failure can still be shown, and not as the lists are destroyed.
    ui->PhotolistView->saveData();
    ui->VideolistView->saveData();
    emit exitSettled();
    // Cleared before closing, since close() may be refused by another window and must not repeat
    // by itself.
    if (std::exchange(closeWhenSettled, false)) {
        settledForClose = true;
        close();
    }
}

void MainWindow::giveUpOnRecording()
{
    qWarning().noquote() << "WARNING: The recording did not finish in time; closing without it.";
    // Lifts the recorder's condition only; if a photo is still being written, checkSettled() waits
    // on.
    recordingGivenUp = true;
    checkSettled();
}

// Returns false as soon as one window refuses; those closed before it stay closed.
bool MainWindow::closeOtherWindows()
{
    // Closing one window may delete or open others, so look again after each.
    QSet<QWidget*> closed;
    for (;;) {
        QWidget* open = nullptr;
        // The list is fetched anew in each round, so a window opened by closing another is found
        // as well.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != this && widget->isVisible() && widget->windowType() != Qt::Desktop
                && !closed.contains(widget)) {
                open = widget;
                break;
            }
        if (!open)
            return true;
        // Remembered before close(), which may delete the window. The pointer is only compared,
        // and a window still visible after accepting is not asked again, which would loop forever.
        closed.insert(open);
        if (!open->close())
            return false;
    }
}

// Run again after a language change, since the tips are built from the translated action texts.
void MainWindow::updateToolTips()
{
    for (QAction* action :
         {ui->actionPhoto, ui->actionVideo, ui->actionFullscreen_mode, ui->actionTimer, importAction, ui->actionExit}) {
        QString text = action->text();
        // The mnemonic mark would show in a tip: a text "&Photo" with the Space key becomes "Photo
        // (Space)".
        text.remove(QLatin1Char('&'));
        action->setToolTip(action->shortcut().isEmpty()
                               ? text
                               : tr("%1 (%2)").arg(text, action->shortcut().toString(QKeySequence::NativeText)));
    }
    const GlobalSettings* settings = GlobalSettings::instance();
    ui->actionPhotos_Directory->setToolTip(tr("Current folder: %1").arg(QDir::toNativeSeparators(settings->photoDir)));
    ui->actionVideos_Directory->setToolTip(tr("Current folder: %1").arg(QDir::toNativeSeparators(settings->videoDir)));
}

// Goes by the frame the live view holds, not by whether a camera is connected.
bool MainWindow::liveViewHasPicture() const
{
    return !ui->frameLabel->frame().isNull();
}

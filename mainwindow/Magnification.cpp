// The magnification field of the tool bar and the hover preview of library photos.
#include "mainwindow/MainWindow.h"

#include "mainwindow/FrameLabel.h"
#include "measurement/CalibrationDialogs.h"
#include "app/GlobalSettings.h"
#include "app/Background.h"
#include "measurement/NamedCalibration.h"
#include "mainwindow/MagLineEdit.h"
#include "measurement/PictureDensity.h"
#include "library/SafePicture.h"
#include "mainwindow/UserDialogs.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QPixmap>
#include <QScopedValueRollback>

#include <memory>

namespace {
// Fixed notation with three decimals, so 40 becomes "40.000". keepTypedMagnification() compares
// the field with this same form to tell a typed value from a shown one.
QString magnificationText(float magnification)
{
    return QString::number(magnification, 'f', 3);
}
} // namespace

// Ignores the value the signal brings and reads the setting again, so the scale bar and the field
// show the number that is stored.
void MainWindow::SysMagnificationChanged(float)
{
    ui->frameLabel->scaleBarMagnification = double(GlobalSettings::instance()->systemMagnification);
    ui->frameLabel->update();
    showMagnification();
}

void MainWindow::showMagnification()
{
    const float magnification = GlobalSettings::instance()->systemMagnification;
    magnificationEdit->setText(magnification < 1.0f ? QCoreApplication::translate("GlobalSettings", "None")
                                                    : magnificationText(magnification));
}

// Driven by MagLineEdit::focussed(): losing the focus applies what the field holds, a mouse press
// only checks whether it still shows the placeholder.
void MainWindow::doMagnificationClicked(bool hasFocus)
{
    if (!hasFocus) {
        doChangeSysMagnification(magnificationEdit->text());
        return;
    }
    if (magnificationEdit->text() != tr("None"))
        return;
    // The field shows the magnification in force, so "None" means none is stored: one message,
    // then an empty field to type one into.
    magnificationEdit->clear();
    env.dialogs->information(this, tr("Magnification"),
                             tr("No history magnification detected,\nplease execute calibration firstly!"));
}

// Reached by Enter and by the field losing the focus. The placeholder and an empty field leave the
// setting alone; other text is stored or refused with a message, and the field then shows the
// value in force.
void MainWindow::doChangeSysMagnification(QString text)
{
    if (applyingMagnification)
        return; // the message below took the focus away: that is no new entry
    const QString current = magnificationEdit->text();
    if (current == tr("None") || current == QCoreApplication::translate("GlobalSettings", "None"))
        return;
    GlobalSettings* settings = GlobalSettings::instance();
    if (current.isEmpty()) {
        showMagnification(); // nothing typed: the value in force stays, and shows
        return;
    }
    const QString refusal = magnificationRefusal(text);
    if (refusal.isEmpty()) {
        const float value = text.trimmed().toFloat();
        // Leaving an untouched "40.000" parses to the stored 40 and sets nothing.
        if (value != settings->systemMagnification)
            settings->setSystemMagnification(value);
        showMagnification(); // "40" shows as 40.000, as every value in force does
        return;
    }
    // Back to the value in force before the message: a field showing what was refused would
    // look applied.
    const QScopedValueRollback<bool> busy(applyingMagnification, true);
    showMagnification();
    env.dialogs->warning(this, tr("Magnification"), refusal);
}

// Returns an empty string for a usable value, otherwise the message to show. Both the field and
// the exit ask it first, so typed text outside 1 to the limit is not stored.
QString MainWindow::magnificationRefusal(const QString& text) const
{
    bool ok = false;
    // toFloat() reads the C locale whatever the interface language: "12.5" passes, "12,5" does
    // not.
    const float value = text.trimmed().toFloat(&ok);
    const double limit = PictureDensity::maxMagnification(PictureDensity::Format::Jpeg);
    if (ok && value > limit) {
        // A photo could not carry it: refuse rather than store something else.
        return tr("Photos can store a magnification of at most %1. %2 was not applied.")
            .arg(QString::number(limit, 'f', 2), text);
    }
    // Written as a negated comparison so that "nan", which converts but is not at least 1, is
    // refused too.
    if (!ok || !(value >= 1.0f)) {
        return tr("\"%1\" is not a magnification. Type a number from 1 to %2, for example 40 or 12.5.")
            .arg(text, QString::number(limit, 'f', 2));
    }
    return QString();
}

// Called by settleForExit() before the settings are saved, for text typed but not yet applied by
// Enter or a focus change. With 40 stored the field shows "40.000", so "12.5" differs and is
// stored; the placeholder differs from the empty string too but is refused as no number.
void MainWindow::keepTypedMagnification()
{
    const QString typed = magnificationEdit->text();
    const float stored = GlobalSettings::instance()->systemMagnification;
    const QString shown = stored < 1.0f ? QString() : magnificationText(stored);
    // Nobody is there to read a message now: a value that cannot be used is dropped.
    if (typed != shown && magnificationRefusal(typed).isEmpty())
        GlobalSettings::instance()->setSystemMagnification(typed.trimmed().toFloat());
}

// Needs the magnification field and the form's menus, and env.dialogs for the warning at its end.
// Builds the scale bar menu, the calibration menu and the button inside the field that opens it.
void MainWindow::createMeasuringOptions()
{
    GlobalSettings* settings = GlobalSettings::instance();
    auto* scaleBarMenu = new QMenu(tr("Scale Bar"), this);
    scaleBarMenu->setObjectName(QStringLiteral("menuScaleBar"));
    scaleBarLiveAction = scaleBarMenu->addAction(tr("Show in Live View"));
    scaleBarLiveAction->setObjectName(QStringLiteral("actionScaleBarLive"));
    scaleBarLiveAction->setCheckable(true);
    // Set before toggled() is connected, so taking over the stored state does not write it back.
    scaleBarLiveAction->setChecked(settings->showScaleBar);
    scaleBarPhotoAction = scaleBarMenu->addAction(tr("Burn into Photos"));
    scaleBarPhotoAction->setObjectName(QStringLiteral("actionScaleBarPhotos"));
    scaleBarPhotoAction->setCheckable(true);
    scaleBarPhotoAction->setChecked(settings->scaleBarInPhotos);
    ui->menuOptions->insertMenu(ui->menuCrossing->menuAction(), scaleBarMenu);
    // After "Crossing": move the crossing menu back in front.
    ui->menuOptions->insertMenu(scaleBarMenu->menuAction(), ui->menuCrossing);
    ui->frameLabel->showScaleBar = settings->showScaleBar;
    ui->frameLabel->scaleBarMagnification = double(settings->systemMagnification);
    connect(scaleBarLiveAction, &QAction::toggled, this, [this](bool on) {
        GlobalSettings::instance()->showScaleBar = on;
        ui->frameLabel->showScaleBar = on;
        ui->frameLabel->update();
    });
    connect(scaleBarPhotoAction, &QAction::toggled, this,
            [](bool on) { GlobalSettings::instance()->scaleBarInPhotos = on; });

    calibrationsMenu = new QMenu(this);
    calibrationsMenu->setObjectName(QStringLiteral("captureCalibrationsMenu"));
    CalibrationStore* store = CalibrationStore::shared();
    CalibrationMenu::attach(calibrationsMenu, store, this,
                            [this](const NamedCalibration& c) { doNamedCalibration(c); });
    QAction* list =
        magnificationEdit->addAction(QIcon(QStringLiteral(":/new/res/32/kruler2.png")), QLineEdit::TrailingPosition);
    list->setObjectName(QStringLiteral("namedCalibrationsAction"));
    list->setToolTip(tr("Named calibrations"));
    connect(list, &QAction::triggered, this, [this] {
        calibrationsMenu->popup(magnificationEdit->mapToGlobal(QPoint(0, magnificationEdit->height())));
    });
    if (!store->loadError().isEmpty())
        env.dialogs->warning(this, tr("Named Calibrations"), CalibrationMenu::problemText(*store));
}

// Asks the calibration for its value at the width of the current live frame, or at 0 without a
// frame, and stores it if a photo can carry it. Refreshing the field is left to
// SysMagnificationChanged().
void MainWindow::doNamedCalibration(const NamedCalibration& calibration)
{
    const QImage live = ui->frameLabel->frame();
    const int width = live.isNull() ? 0 : live.width();
    const double value = calibration.magnificationAt(width);
    GlobalSettings* settings = GlobalSettings::instance();
    const double limit = PictureDensity::maxMagnification(PictureDensity::Format::Jpeg);
    const QString shown = QString::number(value, 'f', 3);
    // The same range as for typed values; the negated comparison also refuses a value that is not
    // a number.
    if (!(value >= 1.0) || value > limit) {
        env.dialogs->warning(this, tr("Magnification"),
                             tr("Calibration \"%1\" gives the camera's picture a magnification of %2, which a "
                                "photo cannot carry (1 to %3). It was not applied.")
                                 .arg(calibration.name, shown, QString::number(limit, 'f', 2)));
        return;
    }
    settings->setSystemMagnification(float(value));
    constexpr int kCalibrationMessage_ms = 10000;
    if (calibration.needsScaling(width)) {
        ui->statusBar->showMessage(tr("Calibration \"%1\" was made at %2 pixels wide; scaled to the camera's %3 "
                                      "pixels: magnification %4.")
                                       .arg(calibration.name)
                                       .arg(calibration.resolution.width())
                                       .arg(width)
                                       .arg(shown),
                                   kCalibrationMessage_ms);
    } else {
        ui->statusBar->showMessage(tr("Calibration \"%1\" applied: magnification %2.").arg(calibration.name, shown),
                                   kCalibrationMessage_ms);
    }
}

void MainWindow::doMouseInItem(const QString& path)
{
    // Set even for a file that is gone: while it holds, videoSizeChanged() leaves the status label
    // alone.
    hovering = true;
    if (!QFileInfo::exists(path))
        return;
    // Mouse moves repeat the same path many times a second: look at it once.
    if (hoverPreviewPath == path)
        return;
    hoverPreviewPath = path;
    // Gives this hover its own number, so a picture still being decoded for an earlier one is
    // recognised as stale.
    ++hoverRequest;
    hoverPreviewLabel->clear();
    // The problem found here decides whether decoding is tried at all. On refusal the path stays
    // remembered, so further mouse moves do not inspect the file again.
    const SafePicture::Header header = SafePicture::inspect(path);
    if (!SafePicture::decodable(header.problem)) {
        hoverPreviewLabel->hide();
        statusLabel->setText(SafePicture::describe(header.problem, path, header.size));
        return;
    }
    // The label has no parent until the first hover; a changed parent hides a widget, so show()
    // has to come later.
    hoverPreviewLabel->setParent(ui->frameLabel);
    hoverPreviewLabel->setFixedSize(ui->frameLabel->width(), ui->frameLabel->height());
    hoverPreviewLabel->move(0, 0);
    const QString size =
        QString::number(header.size.width()) + QStringLiteral("*") + QString::number(header.size.height());
    hoverPreviewLabel->setToolTip(size);
    statusLabel->setText(header.problem == SafePicture::Problem::None
                             ? size
                             : size + QStringLiteral("  ") + SafePicture::describe(header.problem, path));
    hoverPreviewLabel->show();

    // Decoded at the size shown and off the GUI thread: a large picture neither freezes the
    // window nor takes the memory of its full size.
    const QSize shown = hoverPreviewLabel->size() * hoverPreviewLabel->devicePixelRatioF();
    // Copied into the callback below. If moving from one photo to the next raises the number from
    // 1 to 2, the late result of 1 no longer matches and is dropped.
    const int request = hoverRequest;
    Background::run(
        this, [path, shown] { return SafePicture::read(path, shown); },
        [this, request, path](const QImage& picture) {
            if (request != hoverRequest || !hovering)
                return;
            if (picture.isNull()) {
                hoverPreviewLabel->hide();
                statusLabel->setText(SafePicture::describe(SafePicture::Problem::NotAPicture, path));
                return;
            }
            // The worker returns a QImage because QPixmap belongs to the GUI thread; the
            // conversion happens here.
            hoverPreviewLabel->setPixmap(QPixmap::fromImage(picture));
        });
}

void MainWindow::doMouseOutItem()
{
    hovering = false;
    if (hoverPreviewPath.isEmpty())
        return;
    // Makes a decode still under way stale even if the mouse is over a photo again by the time it
    // ends.
    ++hoverRequest;
    // Forgetting the path lets the same photo be previewed on the next visit.
    hoverPreviewPath.clear();
    hoverPreviewLabel->clear();
    hoverPreviewLabel->hide();
    hoverPreviewLabel->setFixedSize(0, 0);
    updateSizeInfo();
}

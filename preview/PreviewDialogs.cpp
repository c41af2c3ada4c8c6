/*
 * Asks the user modal questions and returns the answers. Callers get the dialogs through
 * current(): the installed object if there is one, otherwise a shared standard one. Answers given
 * through a pointer are written only when the user accepts, so the caller's value survives a
 * cancel.
 */
#include "preview/PreviewDialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QPushButton>

namespace {
// Owns the replacement set by install(); null until then.
std::unique_ptr<PreviewDialogs>& installed()
{
    static std::unique_ptr<PreviewDialogs> dialogs;
    return dialogs;
}
} // namespace

PreviewDialogs::~PreviewDialogs() = default;

QMessageBox::StandardButton PreviewDialogs::askSaveChanges()
{
    // Save is the default button, and Escape counts as Cancel.
    return QMessageBox::warning(nullptr, QObject::tr("Kestrova Pro"),
                                QObject::tr("The Image has been modified.\n"
                                            "Do you want to save the changes?"),
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
}

QString PreviewDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                                     QString* selectedFilter)
{
    // Cancelling gives an empty name.
    return QFileDialog::getSaveFileName(parent, caption, QString(), filter, selectedFilter);
}

void PreviewDialogs::warning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

QColor PreviewDialogs::color(const QColor& initial, QWidget* parent)
{
    // Cancelling gives an invalid colour, which the caller can test with isValid().
    return QColorDialog::getColor(initial, parent, QString());
}

bool PreviewDialogs::font(const QFont& initial, QWidget* parent, QFont* chosen)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent, QString());
    if (ok)
        *chosen = font;
    return ok;
}

bool PreviewDialogs::magnification(QWidget* parent, const QString& title, const QString& prompt, double maximum,
                                   double* value)
{
    bool ok = false;
    // Starts at 1.00 and accepts 1.00 up to `maximum` with two decimals, so an accepted answer is
    // never below 1, the range PictureFile treats as unknown.
    const double v = QInputDialog::getDouble(parent, title, prompt, 1.00, 1.00, maximum, 2, &ok);
    if (ok)
        *value = v;
    return ok;
}

PreviewDialogs::ScaleAnswer PreviewDialogs::askForScale(QWidget* parent, const QString& unitName)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("PreviewDialogs", "Magnification Unknown"),
                    QCoreApplication::translate("PreviewDialogs",
                                                "The magnification of this picture is unknown, so its lengths "
                                                "are shown in pixels. To measure in %1, calibrate the picture on "
                                                "something of known length or type its magnification.")
                        .arg(unitName),
                    QMessageBox::Cancel, parent);
    QPushButton* calibrate =
        box.addButton(QCoreApplication::translate("PreviewDialogs", "Calibrate\u2026"), QMessageBox::AcceptRole);
    QPushButton* type = box.addButton(QCoreApplication::translate("PreviewDialogs", "Type magnification\u2026"),
                                      QMessageBox::AcceptRole);
    box.setDefaultButton(calibrate);
    box.exec();
    // Both added buttons have the same role, so the one clicked is told by its pointer. Cancel and
    // Escape fall through to the last return.
    if (box.clickedButton() == calibrate)
        return ScaleAnswer::Calibrate;
    if (box.clickedButton() == type)
        return ScaleAnswer::TypeMagnification;
    return ScaleAnswer::Cancel;
}

// The reference to an installed object is good only until the next install().
PreviewDialogs& PreviewDialogs::current()
{
    static PreviewDialogs standard;
    return installed() ? *installed() : standard;
}

// Takes ownership and destroys the object installed before. Passing null brings the standard
// dialogs back.
void PreviewDialogs::install(std::unique_ptr<PreviewDialogs> dialogs)
{
    installed() = std::move(dialogs);
}

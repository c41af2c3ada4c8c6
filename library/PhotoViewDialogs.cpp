/*
 * Shows the real Qt boxes, file dialogs, menu and desktop opener behind virtual methods, so a
 * subclass can answer in their place. Except for openUrl(), a call returns only once the user has
 * answered, and events go on being delivered meanwhile, so the caller's state may have changed by
 * then.
 */
#include "library/PhotoViewDialogs.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QUrl>

PhotoViewDialogs::~PhotoViewDialogs() = default;

QMessageBox::StandardButton PhotoViewDialogs::question(QWidget* parent, const QString& title, const QString& text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton)
{
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

void PhotoViewDialogs::warning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

QString PhotoViewDialogs::existingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir, QFileDialog::ShowDirsOnly);
}

QString PhotoViewDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

// `applyToAll` may be null: the box then has no check box and nothing is written back.
PhotoViewDialogs::Existing PhotoViewDialogs::existingFile(QWidget* parent, const QString& title, const QString& text,
                                                          bool* applyToAll)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    const QPushButton* replace = box.addButton(tr("Replace"), QMessageBox::DestructiveRole);
    QPushButton* keepBoth = box.addButton(tr("Keep both"), QMessageBox::AcceptRole);
    QPushButton* skip = box.addButton(tr("Skip"), QMessageBox::RejectRole);
    // Enter loses nothing and still saves; Escape or closing the box leaves the file out.
    box.setDefaultButton(keepBoth);
    box.setEscapeButton(skip);
    if (applyToAll)
        box.setCheckBox(new QCheckBox(tr("Apply to all"), &box));
    box.exec();
    // Read whichever button closed the box, so Escape with the box ticked answers Skip and true.
    // The check box belongs to `box`, so it has to be read before this method returns.
    if (applyToAll)
        *applyToAll = box.checkBox()->isChecked();
    if (box.clickedButton() == replace)
        return Existing::Replace;
    if (box.clickedButton() == keepBoth)
        return Existing::KeepBoth;
    // Escape counts as a click on the escape button, so it ends here too and never replaces a
    // file.
    return Existing::Skip;
}

QAction* PhotoViewDialogs::execMenu(QMenu* menu, const QPoint& globalPos)
{
    return menu->exec(globalPos);
}

void PhotoViewDialogs::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

#include "library/PhotoViewDialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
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
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QAction* PhotoViewDialogs::execMenu(QMenu* menu, const QPoint& globalPos)
{
    return menu->exec(globalPos);
}

void PhotoViewDialogs::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

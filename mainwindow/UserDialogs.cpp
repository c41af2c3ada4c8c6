/*
 * Passes each question straight to one of Qt's static dialog functions and returns its answer,
 * keeping no state between calls.
 */
#include "mainwindow/UserDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

void UserDialogs::information(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

void UserDialogs::warning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

void UserDialogs::about(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::about(parent, title, text);
}

QString UserDialogs::existingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    // Cancelling returns an empty string, so a caller has to test for it before storing the
    // folder.
    return QFileDialog::getExistingDirectory(parent, caption, dir, QFileDialog::ShowDirsOnly);
}

QStringList UserDialogs::openFileNames(QWidget* parent, const QString& caption, const QString& filter)
{
    // Cancelling returns an empty list.
    return QFileDialog::getOpenFileNames(parent, caption, QString(), filter);
}
